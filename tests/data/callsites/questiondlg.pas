// QuestionDlg call sites (Lazarus). The format and the rules of this sample are in
// README.md beside this file.
//@ site QuestionAssignedOverLines function=QuestionDlg from=lazarus
      r:=QuestionDlg('Replace or go to',
        'The handler "'+HandlerName+'" exists already. Replace it or go to it?',
        mtConfirmation,[mrYes,'Replace',mrIgnore,'Go to it',mrCancel],0);
//@ site QuestionAssignedVariableKind function=QuestionDlg from=lazarus
  Res := QuestionDlg('Question trial', aText, Kind,
    [mrYes,'&Yes','IsDefault',mrNo,'&No',mrCancel,'Cancel','IsCancel'], 0);
//@ site QuestionPortugueseLabels function=QuestionDlg from=public
    if QuestionDlg('Confirmação','Excluir o cadastro',mtConfirmation,
      [mrYes,'Sim', mrNo,'Não'],0) = mrYes then
         Conta.Exclui(Conta.Id);
//@ site QuestionIsDefaultIsCancelSameButton function=QuestionDlg from=public
  res := QuestionDlg(TitleText, Msg, mtError, [mrClose, CloseText,
    'IsDefault', 'IsCancel'], 0);
//@ site QuestionWrapperNoLabels function=QuestionDlg from=public
      Result := QuestionDlg(Caption, Text, mtConfirmation, [mrNo, mrYes, mrCancel], 0);
//@ site QuestionNotEqualExitMarkersFirst function=QuestionDlg from=public
        if QuestionDlg('Remove', Msg, mtWarning,
           [mrNo, 'Keep', 'IsCancel', 'IsDefault',
            mrYes, 'Remove'], 0) <> mrYes then Exit;
//@ site QuestionSLineBreakTwice function=QuestionDlg from=public
  if QuestionDlg('Awake', 'Quit the program? ' + sLineBreak +
  sLineBreak + 'The machine may go to sleep again.',
  mtWarning, [mrYes, '&Yes', mrNo, '&No', 'IsDefault'], 0) = mrYes then
    Result := True
  else
    Result := False;
//@ site QuestionScopedTypeConstantsCompared function=QuestionDlg from=public
    Result :=
      QuestionDlg('Sound library not loaded', Format(Msg, [S1, S2]), TMsgDlgType.mtConfirmation,
         [GoOnClicked, 'Go on without sound', 'IsDefault',
         StopClicked, 'Try again', 'IsCancel'], 0)
      = GoOnClicked;
//@ site QuestionInParenthesesNoLabels function=QuestionDlg from=public
  if (QuestionDlg('Confirmação', 'Remover mesmo "' + Nome + '"?',
     mtConfirmation, [mrNo, mrYes], 0) = mrYes) then
  begin
//@ site QuestionCaseFormatSLineBreak function=QuestionDlg from=public
  case QuestionDlg('Empty table',
    Format('CAUTION: this removes the %d row(s) of "%s" for good.' +
      sLineBreak + sLineBreak + 'Export a copy first.',
      [Total, Title]),
    mtWarning,
    [mrYes, 'Export first', mrNo, 'Empty it', mrCancel, 'Cancel', 'IsCancel', 'IsDefault'], 0) of
    mrYes: ExportCopy;
    mrNo: EmptyTable;
  end;
//@ site QuestionEmptyCaptionOkCancel function=QuestionDlg from=public
  if QuestionDlg('', sReplacePreset, mtWarning, [mrOk, mrCancel], 0) = mrOk then begin
//@ site QuestionResultFormatCaption function=QuestionDlg from=public
  Result := QuestionDlg('Disconnect',
    Format('Disconnect %d session(s)?', [ActiveCount]),
    mtConfirmation,
    [mrOK, 'Disconnect', mrCancel, 'Cancel', 'IsCancel'], 0) = mrOK;
//@ site QuestionLoneCrConcat function=QuestionDlg from=public
      Result:=QuestionDlg('Units missing',
        'Some units of the project were not found:'#13
        +Missing,mtWarning,[mrIgnore,mrAbort],0);
      if Result<>mrIgnore then exit;
//@ site QuestionCaretMAndDoubledApostrophe function=QuestionDlg from=public
    res := QuestionDlg('Caution!', 'Some changes are not saved'^M'What now?'^M,
      mtWarning, [mrOk, 'Save them', mrIgnore, 'Drop them', mrCancel, 'Don''t close'], 0);
//@ site QuestionHelpKeyword function=QuestionDlg from=public
  if QuestionDlg(rsSyncTitle, rsSyncAsk, mtConfirmation,
    [mrYes, rsSyncNow, mrNo, rsLater], 'sync-help') = mrYes then
    Sync;
//@ site QuestionHelpKeywordEmpty function=QuestionDlg from=public
  Answer := QuestionDlg('Print', 'Print both sides?', mtConfirmation, [mrYes, mrNo], '');
//@ site QuestionFrenchLabels function=QuestionDlg from=public
  case QuestionDlg('Fermeture', 'Enregistrer les modifications avant de quitter ?',
    mtConfirmation, [mrYes, 'Enregistrer', mrNo, 'Ne pas enregistrer', mrCancel, 'Annuler', 'IsCancel'], 0) of
    mrYes: Enregistrer;
    mrCancel: CanClose := False;
  end;
//@ site QuestionGermanLabels function=QuestionDlg from=public
  if QuestionDlg('Löschen', 'Soll der Eintrag wirklich gelöscht werden?', mtWarning,
    [mrYes, '&Löschen', mrNo, '&Behalten', 'IsDefault'], 0) = mrYes then
//@ site QuestionPolishLabels function=QuestionDlg from=public
  if QuestionDlg('Zamknięcie', 'Zapisać zmiany?', mtConfirmation,
    [mrYes, 'Tak', mrNo, 'Nie', mrCancel, 'Anuluj', 'IsCancel'], 0) = mrYes then
//@ site QuestionLowerCaseMarkers function=QuestionDlg from=public
  r := QuestionDlg('Sync', 'Upload now?', mtConfirmation, [mrYes, 'Upload', 'isdefault', mrNo, 'Later', 'iscancel'], 0);
//@ site QuestionResourceLabels function=QuestionDlg from=public
  case QuestionDlg(rsFileChanged, Format(rsReload, [FName]), mtConfirmation,
    [mrYes, rsReloadIt, mrNo, rsKeepMine, 'IsDefault'], 0) of
    mrYes: Reload;
  end;
//@ site QuestionModalResultNumbers function=QuestionDlg from=public
  if QuestionDlg('Update', 'Install the update?', mtInformation, [mrYes, 'Install', mrNo, 'Skip', 100, 'Changes'], 0) = 100 then
    ShowChanges;
//@ site QuestionMrAllMrNoToAll function=QuestionDlg from=public
      case QuestionDlg('Copy', Format('Replace %s?', [Dest]), mtConfirmation,
        [mrYes, 'Replace', mrYesToAll, 'Replace all', mrNo, 'Skip', mrNoToAll, 'Skip all'], 0) of
        mrYesToAll: All := True;
        mrNoToAll: None := True;
      end;
//@ site QuestionStatementOnly function=QuestionDlg from=public
  QuestionDlg('About', SAboutText, mtInformation, [mrOk, 'Close'], 0);
//@ site QuestionHelpCtxNonZero function=QuestionDlg from=public
  if QuestionDlg(SCaption, SText, mtWarning, [mrRetry, mrAbort], 120) = mrRetry then
