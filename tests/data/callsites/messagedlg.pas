// MessageDlg, MessageDlgPos and MessageDlgPosHelp call sites. The format and the rules
// of this sample are in README.md beside this file.
//@ site DlgCaptionFormConcatQuotedName function=MessageDlg from=lazarus
    MessageDlg('Cannot open','The file is missing: "'+LayoutFile+'"',mtError,
               [mbCancel],0);
    exit;
//@ site DlgCaptionFormLoneCrExceptMessage function=MessageDlg from=lazarus
      MessageDlg('Cannot open','File: "'+LayoutFile+'"'#13+Err.Message,mtError,
                 [mbCancel],0);
//@ site DlgCaptionFormOverThreeLines function=MessageDlg from=lazarus
      MessageDlg('Failure',
        'Could not write the page'+LineEnding
        +E.Message,mtError,[mbCancel],0);
//@ site DlgCaptionFormFormatAssertYesNo function=MessageDlg from=lazarus
    if MessageDlg('Bundler', Format('Do you really want to drop the flavour [%s]?', [Flavour.Title]), mtConfirmation, mbYesNo, 0) = mrYes then
//@ site DlgCaptionFormFormatErrorOk function=MessageDlg from=lazarus
      MessageDlg('Bundler', Format('A flavour called [%s] is there already.', [NewTitle]), mtError, [mbOK], 0);
//@ site DlgCaptionFormFormatProbe function=MessageDlg from=lazarus
    MessageDlg('Probe', Format('Could not read the image: %s', [Job.Failure]), mtError, [mbOK], 0);
//@ site DlgThenOnOwnLineCaptionForm function=MessageDlg from=lazarus
  then MessageDlg('Probe', 'Start-up said: ' + LineEnding + Said,
                  mtInformation, [mbOK], 0);
//@ site DlgThenLongLiteralCaptionForm function=MessageDlg from=lazarus
  then MessageDlg('Caution', 'The link timed out; the probe goes on, but later steps may fail as well',
                  mtWarning, [mbOK], 0);
//@ site DlgNotEqualThenOnNextLine function=MessageDlg from=lazarus
    if MessageDlg('Probe', Question, mtConfirmation, [mbYes, mbNo], 0) <> mrYes
    then exit;
//@ site DlgCaptionFormNoSpaces function=MessageDlg from=lazarus
      MessageDlg('Failure','Failure: '+Ex.Message,mtError,[mbOk],0);
//@ site DlgCaptionFormTwoLines function=MessageDlg from=lazarus
    MessageDlg('No picture','Load a picture first, then store it',mtError,
      [mbCancel],0);
//@ site DlgComparedMixedCaseButtons function=MessageDlg from=lazarus
      if MessageDlg('Really remove the rule '+RuleTree.Selected.text,mtWarning,[mbYes,MbNo],0)=mrYes then
//@ site DlgCaptionFormThreeButtons function=MessageDlg from=lazarus
      MessageDlg('Heading','Body',mtInformation,[mbOk,mbCancel,mbYes],0);
//@ site DlgSpaceBeforeParenCaptionForm function=MessageDlg from=lazarus
    if MessageDlg ('No comment given.', 'Do you want to go on anyway?', mtConfirmation,
                   [mbYes, mbNo],0) <> mrYes then exit;
//@ site DlgCaptionFormVariableError function=MessageDlg from=lazarus
  MessageDlg('Checker', Report, mtError, [mbOK], 0);
//@ site DlgCaptionFormFormatOpenedOverLines function=MessageDlg from=lazarus
          if MessageDlg('Checker', Format(
            sOpenAllFiles,[Chosen.Count]), mtConfirmation, [mbYes, mbNo], 0) = mrYes then
//@ site DlgOnExceptionDo function=MessageDlg from=lazarus
      on E: EStreamError do MessageDlg('Checker',Format(sCannotStore,[StoreDialog.FileName]),mtError, [mbOk],0);
//@ site DlgPlainErrorOk function=MessageDlg from=lazarus
    MessageDlg('Nothing to fit', mtError, [mbOK], 0);
//@ site DlgCaptionFormLowerOk function=MessageDlg from=lazarus
      MessageDlg('Note','The output name must not be empty',mtInformation,[mbok],0);
//@ site DlgCaptionFormQuotedPath function=MessageDlg from=lazarus
    MessageDlg('Viewer missing','Cannot find the viewer program "'+ViewerExe+'"',
      mtError,[mbCancel],0);
//@ site DlgCaptionFormOverLines function=MessageDlg from=lazarus
      MessageDlg('Cannot open the page',
        'The page '+PageName+' could not be opened.'+LineEnding
        +Err.Message,mtError,[mbCancel],0);
//@ site DlgSpaceBeforeParenSLineBreak function=MessageDlg from=lazarus
      MessageDlg ('Cannot open the page'+sLineBreak+
                  Err.Message, mtError, [mbOK], 0);
//@ site DlgFormatWithSkipHint function=MessageDlg from=lazarus
    MessageDlg('Runner', Format('A job is running already: %s', [FJob.{%H-}Command]), mtError, [mbOK], 0);
//@ site DlgHelpKeywordEmpty function=MessageDlg from=lazarus
      MessageDlg('Failure', E.Message, mtError, [mbOK], '');
//@ site DlgCaptionFormDatabaseOverLines function=MessageDlg from=lazarus
        MessageDlg('Failure', 'The store reported a problem. Its own words: ' +
          E.Message, mtError, [mbOK], 0);
//@ site DlgTwoSpacesBeforeParen function=MessageDlg from=lazarus
   MessageDlg  ('Heading', 'Two buttons this time ...', mtError, [mbOK,mbCancel], 0);
//@ site DlgTwoSpacesBeforeParenFourButtons function=MessageDlg from=lazarus
   MessageDlg  ('Caution, only half done', mtWarning, [mbYes, mbNo, mbOK,mbCancel], 0);
//@ site DlgCanCloseAssigned function=MessageDlg from=lazarus
  CanClose := MessageDlg('Leave the program?', mtConfirmation, [mbYes, mbNo], 0) = mrYes;
//@ site DlgWrapperAllVariables function=MessageDlg from=lazarus
  Res := MessageDlg('Trial run', aText, Kind, Choice, 0);
//@ site DlgCancelOnlyExcept function=MessageDlg from=lazarus
      MessageDlg('Failure',E.Message,mtError,[mbCancel],0);
//@ site DlgSpaceBeforeParenCancel function=MessageDlg from=lazarus
      MessageDlg ('Failure',E.Message,mtError,[mbCancel],0);
//@ site DlgSpaceBeforeParenOverLines function=MessageDlg from=lazarus
          MessageDlg ('No default set',
            'The default program is not set, so the first one found starts.',
            mtInformation,[mbOk],0);
//@ site DlgDoubledApostropheConcat function=MessageDlg from=lazarus
          MessageDlg ('Not found','Can''t find the main program '+FirstExe,
            mtError,[mbCancel],0);
//@ site DlgLineEndingThenOverLines function=MessageDlg from=lazarus
  if MessageDlg('This adds every file below the folder ' + LineEnding +
                'to the book. Go on?', mtConfirmation, [mbYes, mbNo], 0) = mrNo then exit;
//@ site DlgCancelOnlyPlain function=MessageDlg from=lazarus
    MessageDlg('Give the book a file name first!', mtError, [mbCancel], 0);
//@ site DlgCancelYesCompared function=MessageDlg from=lazarus
    if MessageDlg('The viewer was not found at '+ ViewerName +' Build it with the builder?', mtError, [mbCancel, mbYes], 0) = mrYes then
//@ site DlgAssignedOverLines function=MessageDlg from=lazarus
    Answer := MessageDlg('The book has changes; keep them?', mtConfirmation,
                         [mbYes, mbNo, mbCancel], 0);
//@ site DlgInsideAndNoSpace function=MessageDlg from=lazarus
    and (MessageDlg('The file is there already! Replace it?', mtWarning, [mbYes, mbNo],0) = mrNo) then Exit;
//@ site DlgPosCompareOverLines function=MessageDlgPos from=lazarus
  a:=MessageDlgPos('Put "'+Wanted+'" in place of "'+Found+'"?',mtconfirmation,
            [mbYes,mbYesToAll,mbNo,mbCancel],0,X,Y);
//@ site DlgYesNoConfirmed function=MessageDlg from=public
  if MessageDlg('Remove the selected rows?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then
  begin
    Rows.DeleteSelected;
  end;
//@ site DlgMbYesNoConstant function=MessageDlg from=public
  if MessageDlg('Start a new game?', mtConfirmation, mbYesNo, 0) = mrYes then
    NewGame;
//@ site DlgComparedWithIdYes function=MessageDlg from=public
  SaveAnswer := MessageDlg(Format(sKeepEdits, [FDocName]),
    mtConfirmation, mbYesNoCancel, 0);
  case SaveAnswer of
    idYes: SaveDocument(Self);
    idNo: {nothing};
    idCancel: Abort;
  end;
//@ site DlgComparedWithNumberOne function=MessageDlg from=public
rc:=messagedlg('Send the summary to the spreadsheet?'
    ,mtWarning,[mbok,mbCancel],0);
if rc = 1 then begin
//@ site DlgComparedWithSix function=MessageDlg from=public
  if MessageDlg('Clear the whole list?', mtConfirmation, [mbYes, mbNo], 0) = 6 then
    List.Clear;
//@ site DlgComparedWithIDYESUpper function=MessageDlg from=public
  if MessageDlg('Overwrite the old backup?', mtWarning, [mbYes, mbNo], 0) = IDYES then
    Backup.Replace;
//@ site DlgIfdefInsideCall function=MessageDlg from=public
  MessageDlg('Cannot reach the server.' + sLineBreak +
    {$IFDEF DEBUG}
    'Reason: ' + E.Message + sLineBreak +
    {$ENDIF}
    'Check the network settings.', mtError, [mbOK], 0);
//@ site DlgIfdefAroundButtons function=MessageDlg from=public
  if MessageDlg(SQuitNow, mtConfirmation,
    {$IFDEF FPC}[mbYes, mbNo]{$ELSE}mbYesNo{$ENDIF}, 0) = mrYes then
    Close;
//@ site DlgQualifiedDialogs function=MessageDlg from=public
  if Dialogs.MessageDlg('Drop the changes?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then
    Table.Cancel;
//@ site DlgQualifiedVclDialogs function=MessageDlg from=public
  Vcl.Dialogs.MessageDlg('The report is empty.', mtInformation, [mbOK], 0);
//@ site DlgScopedEnums function=MessageDlg from=public
  if MessageDlg('Stop the upload?', TMsgDlgType.mtConfirmation,
    [TMsgDlgBtn.mbYes, TMsgDlgBtn.mbNo], 0) = mrYes then
    Upload.Cancel;
//@ site DlgMbCloseButton function=MessageDlg from=public
  MessageDlg('The licence has run out.', mtWarning, [mbClose], 0);
//@ site DlgMrCloseCompared function=MessageDlg from=public
  if MessageDlg(SLostLink, mtError, [mbRetry, mbClose], 0) = mrClose then
    Application.Terminate;
//@ site DlgFrenchAccents function=MessageDlg from=public
  if MessageDlg('Voulez-vous vraiment supprimer cet élément ?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then
    Supprimer;
//@ site DlgGermanUmlauts function=MessageDlg from=public
  MessageDlg('Die Datei konnte nicht geöffnet werden. Bitte prüfen Sie den Pfad.', mtError, [mbOK], 0);
//@ site DlgPolishCaptionForm function=MessageDlg from=public
  if MessageDlg('Pytanie', 'Czy na pewno usunąć zaznaczoną pozycję?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then
    UsunPozycje;
//@ site DlgFrenchConcatNoSpaces function=MessageDlg from=public
    MessageDlg('Le champ "'+Champ+'" est obligatoire.',mtWarning,[mbOk],0);
//@ site DlgResultInExitAssigned function=MessageDlg from=public
  Result := MessageDlg(Format(SAskOverwrite, [FileName]), mtConfirmation,
    [mbYes, mbNo], 0) = mrYes;
//@ site DlgCaseYesNoCancelBlocks function=MessageDlg from=public
  case MessageDlg('Save the changes to ' + Sheet.Name + '?', mtConfirmation,
    [mbYes, mbNo, mbCancel], 0) of
    mrYes:
      begin
        Sheet.Save;
        CanClose := True;
      end;
    mrNo: CanClose := True;
  else
    CanClose := False;
  end;
//@ site DlgCaseWithElseLine function=MessageDlg from=public
case MessageDlg(Msg, mtWarning, [mbAbort, mbRetry, mbIgnore], 0) of
  mrAbort: Halt;
  mrRetry: goto Again;
else ;
end;
//@ site DlgWhileRetry function=MessageDlg from=public
  while not Port.Open do
    if MessageDlg('The port is busy.', mtError, [mbRetry, mbCancel], 0) <> mrRetry then
      Break;
//@ site DlgRepeatUntil function=MessageDlg from=public
  repeat
    TryConnect;
  until Connected or (MessageDlg('No answer. Try again?', mtWarning, [mbYes, mbNo], 0) = mrNo);
//@ site DlgInSet function=MessageDlg from=public
  if MessageDlg(SReplaceAll, mtConfirmation, [mbYes, mbYesToAll, mbNo, mbCancel], 0) in [mrYes, mrYesToAll] then
    DoReplace;
//@ site DlgNotEqualNoThenSpace function=MessageDlg from=public
  if MessageDlg('Delete '+IntToStr(Grid.SelectedRows.Count)+' record(s)?',mtConfirmation,[mbYes,mbNo],0)<>mrYes then Exit;
//@ site DlgDefaultButtonNo function=MessageDlg from=public
  if MessageDlg('Empty the recycle folder?', mtWarning, [mbYes, mbNo], 0, mbNo) = mrYes then
    EmptyRecycle;
//@ site DlgExceptionClassName function=MessageDlg from=public
    on E: Exception do
      MessageDlg(E.ClassName + ': ' + E.Message, mtError, [mbOK], 0);
//@ site DlgHashCrLfPieces function=MessageDlg from=public
  MessageDlg('The import finished.'#13#10'Rows read: ' + IntToStr(Count) + #13#10 +
    'Rows skipped: ' + IntToStr(Skipped), mtInformation, [mbOK], 0);
//@ site DlgHashTenOnly function=MessageDlg from=public
  MessageDlg('Line one'#10'Line two', mtInformation, [mbOK], 0);
//@ site DlgResourceStringOnly function=MessageDlg from=public
  MessageDlg(rsNoPrinterInstalled, mtError, [mbOK], 0);
//@ site DlgQuotedNameTranslationCall function=MessageDlg from=public
  if MessageDlg(_('Discard the draft?'), mtConfirmation, [mbYes, mbNo], 0) <> mrYes then
    Exit;
//@ site DlgHelpContextNumber function=MessageDlg from=public
  MessageDlg('The serial number is not valid.', mtError, [mbOK, mbHelp], 1042);
//@ site DlgHelpContextConstant function=MessageDlg from=public
  MessageDlg(SBadSerial, mtError, [mbOK, mbHelp], HC_SERIAL);
//@ site DlgInsideNotOperator function=MessageDlg from=public
  if not (MessageDlg('Go on without a backup?', mtWarning, [mbYes, mbNo], 0) = mrYes) then
    Exit;
//@ site DlgEqualFirstOperand function=MessageDlg from=public
  if mrYes = MessageDlg('Print the label now?', mtConfirmation, [mbYes, mbNo], 0) then
    PrintLabel;
//@ site DlgMbOkCancelCompared function=MessageDlg from=public
  if MessageDlg('The form will be reset.', mtWarning, mbOKCancel, 0) = mrOk then
    ResetForm;
//@ site DlgAbortRetryIgnoreConstant function=MessageDlg from=public
  Choice := MessageDlg(Format('Cannot copy %s.', [Src]), mtError, mbAbortRetryIgnore, 0);
//@ site DlgCustomTypeLowerCase function=MessageDlg from=public
  messagedlg('Version ' + AppVersion, mtcustom, [mbok], 0);
//@ site DlgUpperCaseEverything function=MessageDlg from=public
  IF MESSAGEDLG('EXIT THE PROGRAM?', MTCONFIRMATION, [MBYES, MBNO], 0) = MRYES THEN
    APPLICATION.TERMINATE;
//@ site DlgTabsIndented function=MessageDlg from=public
	if MessageDlg('Remove the tag?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then
		Tags.Remove(Current);
//@ site DlgBlockCommentInside function=MessageDlg from=public
  MessageDlg('Wrong code', mtError, [mbOK], 0 { no help });
//@ site DlgParenCommentAfter function=MessageDlg from=public
  MessageDlg(SDone, mtInformation, [mbOK], 0); (* finished *)
//@ site DlgLineCommentBetweenArgs function=MessageDlg from=public
  if MessageDlg(SResetAll, // asks before the reset
                mtConfirmation, [mbYes, mbNo], 0) = mrYes then
    ResetAll;
//@ site DlgAnsiFormatFloat function=MessageDlg from=public
  MessageDlg('Total: ' + FormatFloat('#,##0.00', Total), mtInformation, [mbOK], 0);
//@ site DlgQuotedStr function=MessageDlg from=public
  MessageDlg('Unknown unit ' + QuotedStr(UnitName) + '.', mtError, [mbOK], 0);
//@ site DlgIntToStrConcat function=MessageDlg from=public
  MessageDlg(IntToStr(Done) + ' of ' + IntToStr(Total) + ' files sent.', mtInformation, [mbOK], 0);
//@ site DlgHash39Quote function=MessageDlg from=public
  MessageDlg('Cannot read '#39 + Path + #39'.', mtError, [mbOK], 0);
//@ site DlgExitAfterThenBlock function=MessageDlg from=public
  if Edit1.Text = '' then
  begin
    MessageDlg('Type a name first.', mtWarning, [mbOK], 0);
    Edit1.SetFocus;
    Exit;
  end;
//@ site DlgElseBranch function=MessageDlg from=public
  if Saved then
    StatusBar.SimpleText := 'Saved'
  else
    MessageDlg('Nothing was saved.', mtWarning, [mbOK], 0);
//@ site DlgInsideWithDo function=MessageDlg from=public
  with TfrmSetup.Create(nil) do
  try
    if ShowModal = mrOk then
      MessageDlg('The new settings apply after a restart.', mtInformation, [mbOK], 0);
  finally
    Free;
  end;
//@ site DlgCaptionFormApplicationTitle function=MessageDlg from=public
  if MessageDlg(Application.Title, SConfirmQuit, mtConfirmation, [mbYes, mbNo], 0) = mrYes then
    Close;
//@ site DlgCaptionFormDefaultButton function=MessageDlg from=public
  if MessageDlg('Update', 'A newer version is out. Get it now?', mtInformation,
    [mbYes, mbNo], 0, mbYes) = mrYes then
    OpenURL(DownloadPage);
//@ site DlgCaptionFormHelpKeyword function=MessageDlg from=public
  MessageDlg(rsSetupTitle, rsPathMissing, mtWarning, [mbOK, mbHelp], 'setup-paths');
//@ site DlgCaptionFormSLineBreakTwice function=MessageDlg from=public
  MessageDlg('Restore', 'The backup was put back.' + sLineBreak + sLineBreak +
    'Restart the program to see it.', mtInformation, [mbOK], 0);
//@ site DlgExprResultAssignedBoolean function=MessageDlg from=public
  Confirmed := MessageDlg(SSendNow, mtConfirmation, [mbYes, mbNo], 0) = mrYes;
//@ site DlgExitFunctionCall function=MessageDlg from=public
  Exit(MessageDlg(SConfirmMerge, mtConfirmation, [mbYes, mbNo], 0) = mrYes);
//@ site DlgArgumentOfFunction function=MessageDlg from=public
  Log.Add('Answer: ' + IntToStr(MessageDlg(SAskLog, mtConfirmation, [mbYes, mbNo], 0)));
//@ site DlgButtonsVariable function=MessageDlg from=public
  Result := MessageDlg(AText, mtConfirmation, Btns, 0);
//@ site DlgDlgTypeFromArray function=MessageDlg from=public
  MessageDlg(Msg, DlgTypes[Level], [mbOK], 0);
//@ site DlgSpanishInverted function=MessageDlg from=public
  if MessageDlg('¿Desea guardar los cambios?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then
    Guardar;
//@ site DlgGermanEszett function=MessageDlg from=public
  if MessageDlg('Soll die Größe übernommen werden?', mtConfirmation, [mbYes,mbNo], 0) = mrNo then
    exit;
//@ site DlgFrenchCaptionFormAssigned function=MessageDlg from=public
  Rep := MessageDlg('Attention', 'Le fichier a été modifié. Enregistrer ?', mtWarning,
    [mbYes, mbNo, mbCancel], 0);
//@ site DlgMbYesToAllInCase function=MessageDlg from=public
      case MessageDlg(Format(SOverwriteFile, [Dest]), mtConfirmation,
        [mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel], 0) of
        mrYesToAll: OverwriteAll := True;
        mrNo: Continue;
        mrNoToAll: SkipAll := True;
        mrCancel: Exit;
      end;
//@ site DlgMbAllButton function=MessageDlg from=public
  if MessageDlg('Mark every entry?', mtConfirmation, [mbOK, mbAll, mbCancel], 0) = mrAll then
    MarkAll;
//@ site DlgPosScreenCenter function=MessageDlgPos from=public
  Answer := MessageDlgPos('Export the overview to the spreadsheet?'
    ,mtWarning,[mbok,mbCancel],0,screen.Width div 3,screen.Height div 3);
//@ site DlgPosCaseFormat function=MessageDlgPos from=public
            Case MessageDlgPos(format(Texts[TXT_REPLACE_PROMPT],
                    [Needle]),
                    mtConfirmation, [mbYes, mbNo, mbCancel, mbAll],
                    0, At.x, At.y) Of
                mrYes: Action := raReplace;
                mrNo: Action := raSkip;
                mrAll: Action := raReplaceAll;
            Else
                Action := raCancel;
            End;
//@ site DlgPosComparedMainFormThird function=MessageDlgPos from=public
    if MessageDlgPos('Keep the edited shapes?', mtConfirmation, [mbYes, mbNo], 0, ((Application.MainForm.Width div 3) + Application.MainForm.Left), ((Application.MainForm.Height div 3) + Application.MainForm.Top)) = mrYes then
      StoreShapes;
//@ site DlgPosFixedNumbers function=MessageDlgPos from=public
  MessageDlgPos('Here?', mtConfirmation, [mbYes, mbNo], 0, 100, 100);
//@ site DlgPosDefaultButton function=MessageDlgPos from=public
  MessageDlgPos('Is this the right place?', mtConfirmation, mbYesNoCancel, 0, 120, 80, mbYes);
//@ site DlgPosPointFields function=MessageDlgPos from=public
  if MessageDlgPos(SDeleteColumn, mtWarning, [mbOK, mbCancel], 0, P.X, P.Y) <> mrOk then
    Exit;
//@ site DlgPosFrenchLeftTop function=MessageDlgPos from=public
  MessageDlgPos('Sélectionnez d''abord une couleur.', mtInformation, [mbOK], 0, Left + 20, Top + 40);
//@ site DlgPosHelpEmptyFile function=MessageDlgPosHelp from=public
  if MessageDlgPosHelp('Is the window in its place?', mtConfirmation, [mbYes, mbNo], 0, 40, 40, '') = mrYes then
    Placed := True;
//@ site DlgPosHelpFileName function=MessageDlgPosHelp from=public
  MessageDlgPosHelp(SBadLicence, mtError, [mbOK, mbHelp], 310, X, Y, 'manual.chm');
//@ site DlgPosHelpApplicationHelpFile function=MessageDlgPosHelp from=public
  Res := MessageDlgPosHelp(Format(SNoDriver, [Dev]), mtWarning,
    [mbRetry, mbCancel, mbHelp], HC_DRIVERS, -1, -1, Application.HelpFile);
