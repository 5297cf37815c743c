// TaskMessageDlg and TaskMessageDlgPos call sites (Delphi). The format and the rules of
// this sample are in README.md beside this file.
//@ site TaskApplicationTitleFormat function=TaskMessageDlg from=public
  If Not FileExists(FileName) Then
    TaskMessageDlg(Application.Title, Format(strNoSuchFile, [FileName]), mtError, [mbOK], 0);
//@ site TaskSpacesInsideHashTenThirteen function=TaskMessageDlg from=public
          TaskMessageDlg( 'Something went wrong', e.Message + #10+#13 + 'The changes are undone.', mtInformation, [ mbOK ], 0 );
//@ site TaskElsePolishOkCancel function=TaskMessageDlg from=public
  end else TaskMessageDlg('Błąd', 'Zły login lub hasło. Spróbuj jeszcze raz', mtError, mbOKCancel, 0);
//@ site TaskDefaultButtonAssigned function=TaskMessageDlg from=public
      Res := TaskMessageDlg(sNoMemoryTitle, Format(sNoMemoryFile, [Settings.MemoryFile]),
        mtConfirmation, [mbYes, mbNo, mbCancel], 0, mbNo);
//@ site TaskCustomCaptions function=TaskMessageDlg from=public
 Answer := TaskMessageDlg('Close scene', 'Save the scene before closing it?',
  mtConfirmation, [mbYes, mbNo, mbCancel], 0, mbCancel, ['Save', 'Don''t Save', 'Cancel']);
 case Answer of
  mrYes: Result := ccSave;
  mrNo: Result := ccDrop;
 else
  Result := ccStay;
 end;
//@ site TaskLookupTitle function=TaskMessageDlg from=public
  TaskMessageDlg(L('dialog.diagnostics.title'), SelfTest, mtInformation, [mbOK], 0);
//@ site TaskScopedType function=TaskMessageDlg from=public
    TaskMessageDlg(C_Title, 'No file can be checked here.', TMsgDlgType.mtError, [mbOK], 0);
    Exit;
//@ site TaskUsageSLineBreak function=TaskMessageDlg from=public
      TaskMessageDlg(Application.Title +' usage', Application.Title +'.exe '+
        '[--mode | --file | --help]'+ sLineBreak +
        '  --mode [fast | full]'+ sLineBreak +
        '  --file FILE', mtInformation, [mbOK], 0);
//@ site TaskComparedWithIdYes function=TaskMessageDlg from=public
  if (TaskMessageDlg(Lang.Format(ID_NEW_BUILD, [Build]),
    Lang[ID_ASK_DOWNLOAD], mtConfirmation, mbYesNo, 0) = idYes) then
  begin
//@ site TaskInsideAndSpanish function=TaskMessageDlg from=public
  if ( Horarios.RecordCount > 0 ) and ( TaskMessageDlg( 'Confirmación', '¿Eliminar el registro actual?', mtConfirmation, [ mbYes, mbNo ], 0 ) = mrYes ) then
    Horarios.Delete;
//@ site TaskFrench function=TaskMessageDlg from=public
  TaskMessageDlg('Enregistrement', 'Les données ont été enregistrées.', mtInformation, [mbOK], 0);
//@ site TaskGermanCaseResult function=TaskMessageDlg from=public
  case TaskMessageDlg('Beenden', 'Änderungen speichern?', mtConfirmation, mbYesNoCancel, 0) of
    mrYes: Speichern;
    mrCancel: CanClose := False;
  end;
//@ site TaskQualified function=TaskMessageDlg from=public
  Vcl.Dialogs.TaskMessageDlg(SCheckTitle, SCheckDone, mtInformation, [mbOK], 0);
//@ site TaskHelpContext function=TaskMessageDlg from=public
  TaskMessageDlg(SImportTitle, SImportBad, mtWarning, [mbOK, mbHelp], HC_IMPORT);
//@ site TaskPosFixed function=TaskMessageDlgPos from=public
  TaskMessageDlgPos('Go on', 'Go on with the run?', mtWarning, mbYesNoCancel, 0, 10, 10);
//@ site TaskPosComparedMin function=TaskMessageDlgPos from=public
    addIdx:= TaskMessageDlgPos('Choice','Add the chosen rows too ?',
                          mtConfirmation,[mbNo,mbYes],0,
                          Min(Left+5, Screen.Width-380),Top+25) = mrYes;
//@ site TaskPosDefaultButton function=TaskMessageDlgPos from=public
  if TaskMessageDlgPos(STitle, SAsk, mtConfirmation, [mbYes, mbNo], 0, P.X, P.Y, mbNo) = mrYes then
//@ site TaskPosFrench function=TaskMessageDlgPos from=public
  TaskMessageDlgPos('Info', 'Cliquez à nouveau pour confirmer.', mtInformation, [mbOK], 0, Left, Top);
