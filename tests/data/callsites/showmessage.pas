// ShowMessage, ShowMessageFmt and ShowMessagePos call sites. The format and the rules of
// this sample are in README.md beside this file.
//@ site MsgSpaceBeforeParen function=ShowMessage from=lazarus
   ShowMessage ('A first plain try!');
//@ site MsgParenAloneOnLine function=ShowMessage from=lazarus
    ShowMessage(
      'The width and the height must both be given.');
//@ site MsgSpacesInsideParens function=ShowMessage from=lazarus
      ShowMessage(  'The top node stays'  );
//@ site MsgSpacesInsideParensExit function=ShowMessage from=lazarus
    begin
      ShowMessage(  'Nothing is chosen'  );
      Exit;
    end;
//@ site MsgLiteralPlain function=ShowMessage from=lazarus
    ShowMessage('Kinds do not match');
//@ site MsgShortLiteral function=ShowMessage from=lazarus
  ShowMessage('Qux');
//@ site MsgConcatFileName function=ShowMessage from=lazarus
  ShowMessage('The book '+BookNameEdit.FileName+' is written.');
//@ site MsgLiteralInElse function=ShowMessage from=lazarus
  if not ForceDirectories(CfgDir) then
    ShowMessage('Cannot make the settings folder');
//@ site MsgLiteralQuotedFile function=ShowMessage from=lazarus
  ShowMessage('Plot written to "plot.svg"');
//@ site MsgConcatIntToStrPosition function=ShowMessage from=lazarus
    ShowMessage('Finder.LookUp failed at '+Src.Filename+'('+IntToStr(Row)+','+IntToStr(Col)+')');
//@ site MsgNoSemicolonBeforeEnd function=ShowMessage from=lazarus
  if Accepted then
    ShowMessage('Well done, the item landed here :)')
//@ site MsgGermanNoSemicolon function=ShowMessage from=lazarus
    ShowMessage('Ungültige Eingabe der Menge!')
//@ site MsgLiteralElse function=ShowMessage from=lazarus
  else
    ShowMessage('Otherwise');
//@ site MsgExceptConcat function=ShowMessage from=lazarus
      on E: Exception do
        ShowMessage('Cannot parse the extra switches: '+E.Message);
//@ site MsgNotSelected function=ShowMessage from=lazarus
    ShowMessage('Failure! No sheet is chosen.');
//@ site MsgConcatFolderPlusVariable function=ShowMessage from=lazarus
        ShowMessage('Could not make the folder '+FTargetDir+Sub);
//@ site MsgLongLiteral function=ShowMessage from=lazarus
    ShowMessage('The builder seems set up for packages, but the widget library was not found. Run the set-up again or fix the paths by hand.');
//@ site MsgLineEndingContinued function=ShowMessage from=lazarus
      ShowMessage('Neither the small store nor the server store could be used. '+LineEnding+
        'The program stops here.');
//@ site MsgCaretControlCharacters function=ShowMessage from=lazarus
  ShowMessage('I said do NOT press it!'^m^m'Game''s up!');
//@ site MsgEnglishNoSemicolon function=ShowMessage from=lazarus
    ShowMessage('Wrong input of the month!');
//@ site MsgConcatCells function=ShowMessage from=lazarus
        ShowMessage('The left edge must be a number. Found: '+Grid.Cells[2,k]);
//@ site MsgTwoArgumentsFormatStyle function=ShowMessage from=lazarus
      ShowMessage('Syntax fine: %d statements',[FCount])
//@ site MsgTwoArgumentsFormatStyleSemicolon function=ShowMessage from=lazarus
      ShowMessage('Syntax: %d faults in %d statements',[FFaults,FCount]);
//@ site MsgScriptErrorLineEnding function=ShowMessage from=lazarus
    ShowMessage('Macro failure: '+Failure.Message+LineEnding+
      'at line '+IntToStr(Failure.Line));
//@ site MsgLiteralWithPercent function=ShowMessage from=lazarus
    ShowMessage('Untick the 100% box first.');
//@ site MsgTodoLiteral function=ShowMessage from=lazarus
  ShowMessage('To do: run the lookup again on this page.');
//@ site MsgConcatTwoEdits function=ShowMessage from=lazarus
      ShowMessage('Cannot add the name ' + edtName.Text + ' with the note ' + edtNote.Text + ' to the store. Check that it exists and the key is right.');
//@ site MsgConcatSemicolonInText function=ShowMessage from=lazarus
      ShowMessage('Cannot set the new mark: ' + edtMark.Text + ';');
//@ site MsgConcatFieldAsString function=ShowMessage from=lazarus
    ShowMessage('The mark is: '+Query.Fields[0].AsString);
//@ site MsgLowerCaseConcatDetails function=ShowMessage from=lazarus
      showmessage('Cannot reach the store. Details: '+E.ClassName+'/'+E.Message);
//@ site MsgLowerCaseNoSemicolon function=ShowMessage from=lazarus
      showmessage('The link test worked.')
//@ site MsgLowerCaseWithSemicolon function=ShowMessage from=lazarus
    showmessage('The amount given is not valid.');
//@ site MsgIfThenHashCrLfChain function=ShowMessage from=lazarus
  if (Key=vk_F1) then showmessage('Colour Scheme Part'+#13#10#13#10+'Written by:'+#13#10+'the team');
//@ site MsgConcatCurDir function=ShowMessage from=lazarus
      ShowMessage('No such file: '+FaceFile+' in '+GetCurrentDirUTF8);
//@ site MsgDropFailed function=ShowMessage from=lazarus
    ShowMessage('the drop did not work, the drag check was wrong');
//@ site MsgLowerCaseAbortWording function=ShowMessage from=lazarus
      showmessage('Unknown store kind '+KindChosen+'. Stopping here, please mend the code!');
//@ site MsgPdfWritten function=ShowMessage from=lazarus
  ShowMessage('Document made: '+Doc.FileName);
//@ site MsgSelectFirst function=ShowMessage from=lazarus
    ShowMessage('Pick the curve to remove from the list first.')
//@ site MsgPlainInBeginEnd function=ShowMessage from=lazarus
  begin
    ShowMessage('Enter both a name and a note');
    exit;
  end;
//@ site MsgConcatUrl function=ShowMessage from=lazarus
  ShowMessage('Chosen link: '+Viewer.LinkInfo);
//@ site MsgFmtNoSemicolonLineEnding function=ShowMessageFmt from=lazarus
   ShowMessageFmt ('The show stops here'+LineEnding+'%s'+LineEnding+'See you!', [MainWin.Caption]);
//@ site MsgFmtSumStrToInt function=ShowMessageFmt from=lazarus
  ShowMessageFmt('Total: %d', [StrToInt(Left.Value) + StrToInt(Right.Value)]);
//@ site MsgFmtInBrackets function=ShowMessageFmt from=lazarus
        ShowMessageFmt('The routine is in [%s] already', [UnitFile]);
//@ site MsgLiteralSimple function=ShowMessage from=public
  ShowMessage('Saved.');
//@ site MsgLiteralExclamation function=ShowMessage from=public
  ShowMessage('Hello world!');
//@ site MsgVariableOnly function=ShowMessage from=public
  ShowMessage(Msg);
//@ site MsgExceptionMessage function=ShowMessage from=public
  except
    on E: Exception do
      ShowMessage(E.Message);
  end;
//@ site MsgEditText function=ShowMessage from=public
  ShowMessage(Edit1.Text);
//@ site MsgIntToStr function=ShowMessage from=public
  ShowMessage(IntToStr(Counter));
//@ site MsgFloatToStr function=ShowMessage from=public
  ShowMessage(FloatToStr(Average));
//@ site MsgConcatIntToStr function=ShowMessage from=public
  ShowMessage('Found ' + IntToStr(Hits) + ' matches.');
//@ site MsgFormatCall function=ShowMessage from=public
  ShowMessage(Format('%d rows copied to %s', [Copied, Target]));
//@ site MsgFormatOverTwoLines function=ShowMessage from=public
  ShowMessage(Format('The file %s holds %d lines and %d words.',
    [ExtractFileName(Path), Lines, Words]));
//@ site MsgSLineBreakJoin function=ShowMessage from=public
  ShowMessage('Name: ' + Person.Name + sLineBreak + 'Age: ' + IntToStr(Person.Age));
//@ site MsgHashCrLf function=ShowMessage from=public
  ShowMessage('First line'#13#10'Second line');
//@ site MsgHashCrLfSpaced function=ShowMessage from=public
  ShowMessage('Done.' + #13#10 + 'The log is in ' + LogPath);
//@ site MsgHashCrOnly function=ShowMessage from=public
  ShowMessage('Ready'#13'Press a key');
//@ site MsgHashCrHashCrNoPlus function=ShowMessage from=public
  ShowMessage('Step one'#13#13'Step two');
//@ site MsgLineEndingJoin function=ShowMessage from=public
  ShowMessage('Build failed' + LineEnding + Output.Text);
//@ site MsgLowerCaseCall function=ShowMessage from=public
  showmessage('ok');
//@ site MsgUpperCaseCall function=ShowMessage from=public
  SHOWMESSAGE('RECORD SAVED');
//@ site MsgMixedCaseCall function=ShowMessage from=public
  Showmessage('Please wait...');
//@ site MsgSpaceBeforeParenConcat function=ShowMessage from=public
  ShowMessage ('Value: ' + IntToStr(Value));
//@ site MsgNoSemicolonInIfElse function=ShowMessage from=public
  if Ok then
    ShowMessage('Connected')
  else
    ShowMessage('Not connected');
//@ site MsgInTryFinally function=ShowMessage from=public
  try
    Report.Print;
    ShowMessage('Sent to the printer.');
  finally
    Report.Free;
  end;
//@ site MsgInCaseBranch function=ShowMessage from=public
  case Level of
    0: ShowMessage('Easy');
    1: ShowMessage('Normal');
  else
    ShowMessage('Hard');
  end;
//@ site MsgExitAfter function=ShowMessage from=public
  if Trim(edtUser.Text) = '' then
  begin
    ShowMessage('Enter the user name');
    edtUser.SetFocus;
    Exit;
  end;
//@ site MsgBoolToStr function=ShowMessage from=public
  ShowMessage(BoolToStr(Flag, True));
//@ site MsgDateToStr function=ShowMessage from=public
  ShowMessage('Today is ' + DateToStr(Date));
//@ site MsgFormatDateTime function=ShowMessage from=public
  ShowMessage(FormatDateTime('dd/mm/yyyy hh:nn', Now));
//@ site MsgStringListText function=ShowMessage from=public
  ShowMessage(Names.Text);
//@ site MsgCommaText function=ShowMessage from=public
  ShowMessage(List.CommaText);
//@ site MsgResourceString function=ShowMessage from=public
  ShowMessage(rsNoDataFound);
//@ site MsgTranslationFunction function=ShowMessage from=public
  ShowMessage(_('The profile name is taken.'));
//@ site MsgTranslateLookup function=ShowMessage from=public
  ShowMessage(Lang['msg.saved']);
//@ site MsgPropertyChain function=ShowMessage from=public
  ShowMessage(Self.Caption);
//@ site MsgApplicationExeName function=ShowMessage from=public
  ShowMessage(Application.ExeName);
//@ site MsgQuotedStrConcat function=ShowMessage from=public
  ShowMessage('Cannot find ' + QuotedStr(Key));
//@ site MsgDoubledApostrophe function=ShowMessage from=public
  ShowMessage('Can''t delete the last page.');
//@ site MsgDoubledApostropheAround function=ShowMessage from=public
    ShowMessage('Cannot close the busy window ''' + Caption + '''.');
//@ site MsgHash39 function=ShowMessage from=public
  ShowMessage('Field '#39 + FieldName + #39' is empty');
//@ site MsgFrenchAccents function=ShowMessage from=public
  ShowMessage('Opération terminée avec succès.');
//@ site MsgFrenchConcat function=ShowMessage from=public
  ShowMessage('Le fichier ' + Nom + ' a été créé.');
//@ site MsgGermanUmlauts function=ShowMessage from=public
  ShowMessage('Bitte wählen Sie zuerst einen Eintrag aus.');
//@ site MsgGermanConcat function=ShowMessage from=public
  ShowMessage('Fehler beim Öffnen: ' + E.Message);
//@ site MsgPolishText function=ShowMessage from=public
  ShowMessage('Błędny login lub hasło. Spróbuj ponownie.');
//@ site MsgPolishConcat function=ShowMessage from=public
  ShowMessage('Zapisano ' + IntToStr(Ile) + ' pozycji.');
//@ site MsgPortuguese function=ShowMessage from=public
  ShowMessage('Nenhum registro selecionado');
//@ site MsgSpanish function=ShowMessage from=public
  ShowMessage('Código no válido, inténtelo otra vez.');
//@ site MsgCyrillic function=ShowMessage from=public
      ShowMessage('Значение X вне поля');
//@ site MsgChinese function=ShowMessage from=public
  ShowMessage('保存成功');
//@ site MsgWithDoBlock function=ShowMessage from=public
  with Query do
  begin
    Open;
    ShowMessage(IntToStr(RecordCount) + ' records');
  end;
//@ site MsgInsideOnExceptionDo function=ShowMessage from=public
  except
    on E: EDatabaseError do ShowMessage('Database: ' + E.Message);
  end;
//@ site MsgIfdefInside function=ShowMessage from=public
  ShowMessage('Build ' + BuildNo
    {$IFDEF DEBUG} + ' (debug)'{$ENDIF}
    );
//@ site MsgIfdefAround function=ShowMessage from=public
  {$IFDEF MSWINDOWS}
  ShowMessage('Running on Windows');
  {$ELSE}
  ShowMessage('Running elsewhere');
  {$ENDIF}
//@ site MsgQualifiedDialogs function=ShowMessage from=public
  Dialogs.ShowMessage('Copied to the clipboard.');
//@ site MsgQualifiedVclDialogs function=ShowMessage from=public
  Vcl.Dialogs.ShowMessage(SNotReady);
//@ site MsgQualifiedFmxDialogs function=ShowMessage from=public
  FMX.Dialogs.ShowMessage('Tap again to leave');
//@ site MsgBlockCommentInside function=ShowMessage from=public
  ShowMessage({ shown once } SWelcome);
//@ site MsgTrailingLineComment function=ShowMessage from=public
  ShowMessage('Check the cable'); // TODO: better text
//@ site MsgParenthesisedAgain function=ShowMessage from=public
  ShowMessage((SNoLicence));
//@ site MsgIfThenOneLine function=ShowMessage from=public
  if Count = 0 then ShowMessage('The list is empty.');
//@ site MsgIfNotThenOneLine function=ShowMessage from=public
  if not FileExists(Cfg) then ShowMessage('No settings file, the defaults apply.');
//@ site MsgNestedFormatAndLineBreak function=ShowMessage from=public
  ShowMessage(Format(SCopyDone, [Count]) + sLineBreak + Format(SCopySkipped, [Skipped]));
//@ site MsgMultiLineConcatPlusFirst function=ShowMessage from=public
  ShowMessage('Usage:'
    + sLineBreak + '  tool -i FILE'
    + sLineBreak + '  tool -h');
//@ site MsgMultiLineConcatPlusLast function=ShowMessage from=public
  ShowMessage('Keys:' + #13#10 +
              'F2 - rename' + #13#10 +
              'F5 - refresh' + #13#10 +
              'Del - delete');
//@ site MsgStringFunctionChain function=ShowMessage from=public
  ShowMessage(UpperCase(Trim(edtCode.Text)));
//@ site MsgCopyPos function=ShowMessage from=public
  ShowMessage(Copy(Line, 1, Pos('=', Line) - 1));
//@ site MsgVariantField function=ShowMessage from=public
  ShowMessage(VarToStr(Table['Name']));
//@ site MsgFieldByName function=ShowMessage from=public
  ShowMessage(qryMain.FieldByName('TITLE').AsString);
//@ site MsgInLoop function=ShowMessage from=public
  for i := 0 to Memo1.Lines.Count - 1 do
    ShowMessage(Memo1.Lines[i]);
//@ site MsgStringHelper function=ShowMessage from=public
  ShowMessage(Total.ToString);
//@ site MsgStringHelperFormat function=ShowMessage from=public
  ShowMessage('Answer: %d'.Format([Answer]));
//@ site MsgTabsAndSpaces function=ShowMessage from=public
	ShowMessage('Tab indented call');
//@ site MsgNoSpacesConcat function=ShowMessage from=public
ShowMessage('x='+IntToStr(x)+' y='+IntToStr(y));
//@ site MsgDebugLeftOver function=ShowMessage from=public
  ShowMessage('here');
//@ site MsgDebugNumbers function=ShowMessage from=public
  ShowMessage('1');
//@ site MsgPCharConversion function=ShowMessage from=public
  ShowMessage(string(Buffer));
//@ site MsgSysErrorMessage function=ShowMessage from=public
  ShowMessage(SysErrorMessage(GetLastError));
//@ site MsgAnonymousThreadSynchronize function=ShowMessage from=public
  TThread.Synchronize(nil,
    procedure
    begin
      ShowMessage('Download finished');
    end);
//@ site MsgQueueLambda function=ShowMessage from=public
  TThread.Queue(nil, procedure begin ShowMessage(Reply); end);
//@ site MsgAfterThenElseOnOneLine function=ShowMessage from=public
  if Valid then ShowMessage('Valid') else ShowMessage('Invalid');
//@ site MsgBeginEndOneLine function=ShowMessage from=public
  if Busy then begin ShowMessage('Busy, try later'); Exit; end;
//@ site MsgCommentBlockBefore function=ShowMessage from=public
  { tell the user }
  ShowMessage(SFinished);
//@ site MsgHexCharCode function=ShowMessage from=public
  ShowMessage('Tab'#$09'separated');
//@ site MsgEmptyString function=ShowMessage from=public
  ShowMessage('');
//@ site MsgLongConcatOverLines function=ShowMessage from=public
  ShowMessage('The settings could not be stored in ' + IniPath + '. ' +
    'Check that the folder is writable and that no other copy of the ' +
    'program holds the file.');
//@ site MsgCallInsideWithAndTry function=ShowMessage from=public
  with TIniFile.Create(IniName) do
  try
    ShowMessage(ReadString('Main', 'Greeting', 'Hi'));
  finally
    Free;
  end;
//@ site MsgOnlyCharCode function=ShowMessage from=public
  ShowMessage(#13#10);
//@ site MsgConcatChar function=ShowMessage from=public
  ShowMessage(Key + ' = ' + Chr(Ord(Key) + 1));
//@ site MsgAnsiString function=ShowMessage from=public
  ShowMessage(UTF8ToAnsi(Caption));
//@ site MsgReturnInProcedure function=ShowMessage from=public
procedure TfrmMain.btnAboutClick(Sender: TObject);
begin
  ShowMessage('Notes 1.2 - a small note keeper');
end;
//@ site MsgBoolExpression function=ShowMessage from=public
  ShowMessage(IfThen(Found, 'Found', 'Not found'));
//@ site MsgConcatNumbersFormatFloat function=ShowMessage from=public
  ShowMessage('Price: ' + FormatFloat('0.00', Price) + ' EUR');
//@ site MsgFrenchDoubledApostrophe function=ShowMessage from=public
  ShowMessage('Impossible d''ouvrir le fichier.');
//@ site MsgFrenchGuillemets function=ShowMessage from=public
  ShowMessage('Le champ « Nom » est vide.');
//@ site MsgGermanQuote function=ShowMessage from=public
  ShowMessage('Der Eintrag "' + Name + '" wurde gelöscht.');
//@ site MsgCzech function=ShowMessage from=public
  ShowMessage('Doklad nebyl nalezen');
//@ site MsgPolishWithDiacritics function=ShowMessage from=public
  ShowMessage('Nie można zapisać pliku: ' + Plik);
//@ site MsgRussianConcat function=ShowMessage from=public
        ShowMessage('Неверный пароль, попытка ' + IntToStr(N));
//@ site MsgAfterDoubleCheck function=ShowMessage from=public
  if (A > 0) and (B > 0) then
    ShowMessage('Both are positive')
  else if A > 0 then
    ShowMessage('Only A is positive');
//@ site MsgAsResultOfCase function=ShowMessage from=public
  case Key of
    #13: ShowMessage('Enter');
    #27: ShowMessage('Escape');
  end;
//@ site MsgFmtLiteral function=ShowMessageFmt from=public
  ShowMessageFmt('%d files copied', [Count]);
//@ site MsgFmtHashCrLf function=ShowMessageFmt from=public
  ShowMessageFmt('Some units failed:'#13#10#13#10'%s', [Failed.Text]);
//@ site MsgFmtResourceString function=ShowMessageFmt from=public
    ShowMessageFmt(stCannotOpenStore, [StoreName, SysErrorMessage(GetLastError)]);
//@ site MsgFmtInElse function=ShowMessageFmt from=public
    else ShowMessageFmt('Ein Feld "%s" gibt es schon', [NewField])
//@ site MsgFmtOverLines function=ShowMessageFmt from=public
      ShowMessageFmt('%s is not a valid value ' +
                     'for the user field', [UserName]);
//@ site MsgFmtExceptMessage function=ShowMessageFmt from=public
        ShowMessageFmt('Cannot change the portable mode: %s', [E.Message]);
//@ site MsgFmtHex function=ShowMessageFmt from=public
    showmessagefmt('%x',[(256-Sum) and $ff]);
//@ site MsgFmtPortuguese function=ShowMessageFmt from=public
  ShowMessageFmt('O formulário %s está em %d, %d', [Caption, Left, Top]);
//@ site MsgFmtIfdef function=ShowMessageFmt from=public
  {$IFDEF MSWINDOWS}
    ShowMessageFmt(SStoreOpenError, [WideCharToString(StoreName), SysErrorMessage(GetLastError)]);
  {$ELSE}
    ShowMessageFmt(SStoreOpenError, [StoreName, 'unknown']);
  {$ENDIF}
//@ site MsgFmtTwoDigitsUpper function=ShowMessageFmt from=public
        ShowMessageFmt('A0:%D, B0:%D', [A[0], B[0]]);
//@ site MsgPosVariables function=ShowMessagePos from=public
  ShowMessagePos(HelpText, At.X, At.Y);
//@ site MsgPosLowerCase function=ShowMessagePos from=public
    Showmessagepos('Could not start the hook',left,top);
//@ site MsgPosFrenchExpressions function=ShowMessagePos from=public
         ShowMessagePos('Choisissez la couleur de la courbe',P.X-Btn.Width,P.Y+Btn.height);
//@ site MsgPosFixed function=ShowMessagePos from=public
  ShowMessagePos('Top left', 10, 10);
//@ site MsgPosMouse function=ShowMessagePos from=public
  ShowMessagePos(Item.Hint, Mouse.CursorPos.X, Mouse.CursorPos.Y);
//@ site MsgPosClientToScreen function=ShowMessagePos from=public
  with ClientToScreen(Point(Button1.Left, Button1.Top + Button1.Height)) do
    ShowMessagePos(SHint, X, Y);
