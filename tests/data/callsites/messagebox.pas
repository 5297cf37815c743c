// Message box call sites: Application.MessageBox, the system's MessageBox, MessageBoxA
// and MessageBoxW, and the three-argument form of a host or of 'with Application do'.
// The format and the rules of this sample are in README.md beside this file.
//@ site BoxLowerCaseIconOnlyOverLines function=MessageBox from=lazarus
        Application.MessageBox('The chosen device cannot print right now!',
          'Caution',mb_iconexclamation);
    end;
//@ site BoxAbortRetryIgnoreNoIcon function=MessageBox from=lazarus
  Application.MessageBox('Body', 'Heading', MB_ABORTRETRYIGNORE);
  DebugLn('after the box');
//@ site BoxFlagsZero function=MessageBox from=lazarus
  Application.MessageBox('Body', 'Heading', 0);
//@ site ApiHandlePlusWarning function=MessageBox from=public
    MessageBox(Handle,'The helper part was not found; is the program set up right?','Note...',MB_OK+MB_ICONWARNING);
//@ site ApiHandleIconOnlyTitle function=MessageBox from=public
    MessageBox(Handle, 'Pick a signal to edit first.', PChar(Application.Title), MB_ICONWARNING);
    Exit;
//@ site ApiLowerCaseOrOverLines function=MessageBox from=public
              messageBox(handle, 'Неверный пароль',
                          'Вход', MB_OK or MB_ICONWARNING);
//@ site ApiChineseIconPlusOk function=MessageBox from=public
       MessageBox(Handle,'保存失败!','提示',MB_ICONINFORMATION+MB_OK);
       Exit;
//@ site ApiLowerCaseSelfCaption function=MessageBox from=public
      messageBox(handle,'Produto inativo !',PChar(self.Caption),MB_ICONERROR+MB_OK);
      Abort;
//@ site ApiComparedIdYesUnderscoreOverLines function=MessageBox from=public
    if MessageBox(Handle, 'Удалить запись?', 'Внимание!',
      MB_YESNO or MB_ICONQUESTION) = ID_YES then
    begin
      Data.Delete;
//@ site ApiCaseFormatPChar function=MessageBox from=public
    case MessageBox(Handle,PChar(Format('Save the changes in "%s"?',[Tabs[i]])),
                 'Question',MB_YESNOCANCEL+MB_ICONQUESTION)
    of
      ID_YES: SaveTab(i);
      ID_NO: ;
      ID_CANCEL: Exit;
    end;
//@ site ApiConstantCaptionOrUpper function=MessageBox from=public
  if MessageBox(Handle, 'Close the settings now and see the result?', c_strTip, MB_YESNO OR MB_ICONQUESTION) = ID_YES then
  begin
    CloseSettings;
  end;
//@ site ApiQualifiedWindows function=MessageBox from=public
  Windows.MessageBox(0, 'The service is not running.', 'Service', MB_OK or MB_ICONSTOP);
//@ site ApiQualifiedWinapiWindows function=MessageBox from=public
  Winapi.Windows.MessageBox(Handle, PChar(SNoAccess), PChar(Caption), MB_ICONERROR);
//@ site ApiZeroHandleSystemModal function=MessageBox from=public
  MessageBox(0, 'The program is running already.', 'Notes', MB_OK or MB_ICONINFORMATION or MB_SYSTEMMODAL);
//@ site ApiZeroHandleTaskModalTopmost function=MessageBox from=public
    MessageBox(0, PChar(Msg), 'Setup', MB_ICONERROR or MB_TASKMODAL or MB_TOPMOST);
//@ site ApiSetForeground function=MessageBox from=public
  MessageBox(0, 'Backup finished.', 'Backup', MB_ICONINFORMATION or MB_SETFOREGROUND);
//@ site ApiServiceNotification function=MessageBox from=public
  MessageBox(0, PChar(SServiceFailed), 'Service', MB_OK or MB_ICONERROR or MB_SERVICE_NOTIFICATION);
//@ site ApiDefaultDesktopOnly function=MessageBox from=public
  MessageBox(0, 'Locked.', 'Guard', MB_OK or MB_DEFAULT_DESKTOP_ONLY);
//@ site ApiUserIcon function=MessageBox from=public
  MessageBox(Handle, 'Custom picture', 'Demo', MB_OK or MB_USERICON);
//@ site ApiNoFocus function=MessageBox from=public
  MessageBox(Handle, 'Going on in the back.', 'Info', MB_OK or MB_NOFOCUS);
//@ site ApiMessageBoxA function=MessageBox from=public
  MessageBoxA(0, PAnsiChar(AnsiString(Msg)), 'Loader', MB_OK);
//@ site ApiMessageBoxWComparedNumber function=MessageBox from=public
  if MessageBoxW(0, PWideChar(WideString(Msg)), 'Loader', MB_YESNO) = 6 then
    Continue;
//@ site ApiGetActiveWindow function=MessageBox from=public
  MessageBox(GetActiveWindow, PChar(E.Message), 'Failure', MB_ICONERROR);
//@ site ApiApplicationHandle function=MessageBox from=public
  MessageBox(Application.Handle, 'Restart to finish.', 'Update', MB_OK + MB_ICONINFORMATION);
//@ site ApiNilCaption function=MessageBox from=public
  MessageBox(Handle, 'No title here', nil, MB_OK);
//@ site ApiHexFlags function=MessageBox from=public
  MessageBox(0, 'Check', 'Hex', $24);
//@ site ApiDecimalFlags function=MessageBox from=public
  if MessageBox(0, 'Go on?', 'Number', 36) = IDYES then
//@ site ApiCancelTryContinue function=MessageBox from=public
  case MessageBox(Handle, PChar(SCopyFailed), 'Copy', MB_CANCELTRYCONTINUE or MB_ICONWARNING) of
    IDTRYAGAIN: goto Again;
    IDCONTINUE: ;
    IDCANCEL: Exit;
  end;
//@ site ApiHelpFlag function=MessageBox from=public
  MessageBox(Handle, 'See the manual.', 'Help', MB_OK or MB_HELP);
//@ site ApiRightRtlReading function=MessageBox from=public
  MessageBox(Handle, PChar(Text), PChar(Title), MB_OK or MB_RIGHT or MB_RTLREADING);
//@ site AppExclamationPlusUnary function=MessageBox from=public
  Application.MessageBox('Fill in every field with a star!', 'Save',
    +MB_ICONEXCLAMATION + MB_OK);
//@ site AppYesNoComparedIdYes function=MessageBox from=public
  if Application.MessageBox('Leave the program?', 'Exit', MB_YESNO + MB_ICONQUESTION) = IDYES then
    Application.Terminate;
//@ site AppYesNoComparedIdYesDefButton2 function=MessageBox from=public
  if Application.MessageBox(PChar(SDropAll), PChar(Caption), MB_YESNO or MB_ICONWARNING or MB_DEFBUTTON2) = IDYES then
//@ site AppComparedIdNoExit function=MessageBox from=public
  if Application.MessageBox('Post the entry?', 'Question', MB_YESNO + MB_ICONQUESTION) = IDNO then
    Exit;
//@ site AppComparedMrYes function=MessageBox from=public
  if Application.MessageBox('Remove this line?', 'Confirm', mb_YesNo + mb_IconQuestion) = mrYes then
    Lines.Delete(Row);
//@ site AppComparedNumberSix function=MessageBox from=public
  if Application.MessageBox('Send the mail now?', 'Mail', 4 + 32) = 6 then
    SendMail;
//@ site AppComparedNumberOne function=MessageBox from=public
  if Application.MessageBox('Start the import?', 'Import', MB_OKCANCEL) = 1 then
//@ site AppComparedIdOkLowerCase function=MessageBox from=public
  if application.messagebox('Save first?','Note',mb_okcancel+mb_iconquestion)=idok then
//@ site AppCaseUnderscoredResults function=MessageBox from=public
  case Application.MessageBox('Keep the edits?'+#13+'No drops them, Cancel goes back.','Question',MB_ICONQUESTION + MB_YESNOCANCEL) of
    ID_YES: Table.Post;
    ID_NO: Table.Cancel;
    ID_CANCEL: Abort;
  end;
//@ site AppFrenchHashCrLf function=MessageBox from=public
  Application.MessageBox('Le fichier est introuvable.'#13#10'Vérifiez le chemin.', 'Erreur', MB_OK + MB_ICONERROR);
//@ site AppGermanPChar function=MessageBox from=public
  Application.MessageBox(PChar('Bitte zuerst einen Kunden wählen.'), 'Hinweis', MB_OK or MB_ICONINFORMATION);
//@ site AppPolishQuestion function=MessageBox from=public
  if Application.MessageBox('Czy zakończyć pracę programu?', 'Pytanie', MB_YESNO + MB_ICONQUESTION) = IDYES then
//@ site AppPortugueseOrFlags function=MessageBox from=public
  if Application.MessageBox('Deseja realmente excluir?', 'Atenção', MB_YESNO or MB_ICONQUESTION or MB_DEFBUTTON2) = IDNO then
    Abort;
//@ site AppSpanishIconStop function=MessageBox from=public
  Application.MessageBox('No se pudo conectar con el servidor.', 'Error', MB_ICONSTOP);
//@ site AppPCharFormat function=MessageBox from=public
  Application.MessageBox(PChar(Format(SCannotOpen, [FileName])), PChar(Application.Title), MB_OK or MB_ICONERROR);
//@ site AppPCharExceptMessage function=MessageBox from=public
    on E: Exception do
      Application.MessageBox(PChar(E.Message), 'Failure', MB_ICONERROR);
//@ site AppSLineBreakPieces function=MessageBox from=public
  Application.MessageBox(
    'Level: higher is better' + sLineBreak +
    'Limit: must stay above Level',
    'Columns', MB_OK + MB_ICONINFORMATION);
//@ site AppInsideCaseBranch function=MessageBox from=public
    0: Application.MessageBox(PChar('Out of memory.'), 'Failure', MB_OK or MB_ICONERROR);
//@ site AppResultAssignedBoolean function=MessageBox from=public
  Result := Application.MessageBox(PChar(Prompt), PChar(Title), MB_YESNO + MB_ICONQUESTION + MB_DEFBUTTON2) = IDYES;
//@ site AppAssignedThenCase function=MessageBox from=public
  Answer := Application.MessageBox(PChar(SAskSave), 'Editor', MB_YESNOCANCEL or MB_ICONQUESTION);
  case Answer of
    IDYES: Save;
    IDCANCEL: Exit;
  end;
//@ site AppIconAliasHand function=MessageBox from=public
  Application.MessageBox('Access denied.', 'Login', MB_OK or MB_ICONHAND);
//@ site AppIconAliasAsterisk function=MessageBox from=public
  Application.MessageBox('Ready.', 'Scan', MB_ICONASTERISK);
//@ site AppRetryCancelWhile function=MessageBox from=public
  while not Reader.Ready do
    if Application.MessageBox('Insert the card.', 'Reader', MB_RETRYCANCEL + MB_ICONEXCLAMATION) = IDCANCEL then
      Exit;
//@ site AppSpacedCaption function=MessageBox from=public
  Application.MessageBox('The first number must be above zero.', 'N O T E', MB_OK + MB_ICONWARNING);
//@ site AppEmptyCaption function=MessageBox from=public
  Application.MessageBox('Done', '', MB_OK);
//@ site AppIfdefInside function=MessageBox from=public
  Application.MessageBox(PChar(SBadVersion), 'Version',
    MB_OK {$IFDEF MSWINDOWS} or MB_TOPMOST {$ENDIF});
//@ site AppConstantsForFlags function=MessageBox from=public
  Application.MessageBox(PChar(SNotSaved), PChar(STitle), MB_ASK_FLAGS);
//@ site AppFlagsVariable function=MessageBox from=public
  Result := Application.MessageBox(PChar(AText), PChar(ACaption), AFlags);
//@ site AppQualifiedForms function=MessageBox from=public
  Forms.Application.MessageBox('Closed.', 'Link', MB_OK);
//@ site AppLineCommentInside function=MessageBox from=public
  if Application.MessageBox(PChar(SDelete), 'Delete', // ask first
       MB_YESNO or MB_ICONQUESTION) <> IDYES then
    Exit;
//@ site AppNotEqualIdYes function=MessageBox from=public
  if Application.MessageBox('Replace the file?', 'Save', MB_YESNO) <> IdYes then Exit;
//@ site AppTabIndented function=MessageBox from=public
	if Application.MessageBox('Reset the counters?', 'Reset', MB_YESNO or MB_ICONQUESTION) = IDYES then
		ResetCounters;
//@ site AppSelfQualified function=MessageBox from=public
  if Self.Application.MessageBox('Quit?', 'Quit', MB_YESNO) = IDYES then
//@ site WithApplicationDo function=MessageBox from=public
  with Application do
    MessageBox('The disk is full.', 'Store', MB_OK or MB_ICONERROR);
//@ site WithApplicationDoCompared function=MessageBox from=public
  with Application do
    if MessageBox(PChar(SAskQuit), PChar(Title), MB_YESNO + MB_ICONQUESTION) = IDYES then
      Terminate;
//@ site WithApplicationBeginBlock function=MessageBox from=public
  with Application do
  begin
    MessageBox(PChar(SWelcome), PChar(Title), MB_OK);
    Run;
  end;
//@ site HostMessageBoxStatement function=MessageBox from=public
  Host.MessageBox(PChar(SPluginLoaded), 'Plug-in', MB_OK or MB_ICONINFORMATION);
//@ site HostMessageBoxCompared function=MessageBox from=public
  if Host.MessageBox('Apply the filter to every layer?', 'Filter', MB_YESNO) = IDYES then
    ApplyAll;
//@ site HostInterfaceCall function=MessageBox from=public
  FHost.Services.MessageBox(PChar(E.Message), PChar(FName), MB_ICONERROR);
//@ site BoxFormMethodThreeArguments function=MessageBox from=public
  if MessageBox('Save the layout?', 'Layout', MB_YESNO) = IDYES then
    SaveLayout;
