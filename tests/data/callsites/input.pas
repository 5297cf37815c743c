// InputQuery, InputBox and PasswordBox call sites. The format and the rules of this
// sample are in README.md beside this file.
//@ site QueryMaskFalseVariant function=InputQuery from=lazarus
  if InputQuery('Bundler', 'Type the name of the new flavour', false, NewTitle) then
  begin
//@ site QueryMaskFalseItem function=InputQuery from=lazarus
  if InputQuery('Bundler', 'Type the name of the new entry', false, NewTitle) then
//@ site QueryStatementSpacesInside function=InputQuery from=lazarus
      InputQuery(  'New node',  'Its caption ?', NodeText  );
//@ site QueryPromptFromCopy function=InputQuery from=lazarus
    if InputQuery('Change the value', copy(Line, 1, At - 1), Value) then begin
//@ site BoxEmptyCaptionCalcArguments function=InputBox from=lazarus
        s1 := InputBox('', Parser.Calc(p1), Parser.Calc(p2));
//@ site QueryAndTrim function=InputQuery from=public
  if InputQuery('Filter', 'Name of the preset', s) and (Trim(s) <> '') then
    if cbPreset.Items.IndexOf(s) = -1 then begin
      cbPreset.Items.Add(s);
      cbPreset.ItemIndex := Pred(cbPreset.Items.Count);
    end;
//@ site QueryResourceStringsAndCheck function=InputQuery from=public
  if InputQuery(sTagTitle, sTagPrompt, ATag) and (ATag <> '') then
  begin
//@ site QueryNoSpaceAssignBefore function=InputQuery from=public
  S:= Ed.MarginText;
  if InputQuery('Margins', 'numbers with spaces between', S) then
  begin
    Ed.MarginText:= S;
    Ed.Update;
  end;
//@ site QueryEmptyPrompt function=InputQuery from=public
    args := '';
    if InputQuery('Arguments', '', args) then
      if args <> '' then FRunner.Parameters.DelimitedText := args;
//@ site QueryCzechSpaceBeforeComma function=InputQuery from=public
                                 if InputQuery('Identifikace dokladu' ,'doklad', mNumber)  then begin
//@ site QueryFrenchResourceStrings function=InputQuery from=public
         if InputQuery(rsCOMMENT_TITLE, rsCOMMENT_PROMPT, s) then
            grdStations.Cells[COL_NOTE, grdStations.Row]:=s;
//@ site QueryArrayFormWithCallback function=InputQuery from=public
  if InputQuery('Store preset', prompts, values,
    function (const Values: array of string): Boolean
    begin
      Result := Presets.IndexOf(Values[0]) = -1;
      if not Result then
        ShowMessage('That name is taken.');
    end) then
//@ site QueryLowerCaseHexAddress function=InputQuery from=public
    a:=inttohex(Browser.Address,8);
    if inputquery('Move the base','Give the address of this part',a) then
    begin
//@ site QueryCyrillic function=InputQuery from=public
  if InputQuery('Новая точка', 'Введите координату X', S) then
  begin
//@ site QueryAssignedToBoolean function=InputQuery from=public
    Pressed := InputQuery('Search', 'Enter a word', Needle);
    if Pressed then
//@ site QueryGermanUmlaut function=InputQuery from=public
  Anzahl:='10';
  if InputQuery('Wie viele Einträge?', 'Anzahl',Anzahl) then begin
//@ site QueryLowerCaseAccented function=InputQuery from=public
  if inputquery('Find by code', 'Type the worker''s código:', wCode) then
     wItem := Store.ByCode(strtoint(wCode));
//@ site QueryNotExit function=InputQuery from=public
  if not InputQuery('Rename', 'New name:', NewName) then
    Exit;
//@ site QueryNotExitOneLine function=InputQuery from=public
  if not InputQuery(SRenameCaption, SRenamePrompt, NewName) then Exit;
//@ site QueryStatementOnly function=InputQuery from=public
  InputQuery('Server', 'Host name', Host);
//@ site QueryPropertyValue function=InputQuery from=public
  Value := Node.Text;
  if InputQuery('Edit', 'Text of the node', Value) then
    Node.Text := Value;
//@ site QueryResultAssigned function=InputQuery from=public
  Result := InputQuery('Password', 'Enter the password', APass);
//@ site QueryResultAssignedAndLength function=InputQuery from=public
  Result := InputQuery(Title, Prompt, Text) and (Length(Text) > 0);
//@ site QueryRepeatUntil function=InputQuery from=public
  repeat
    if not InputQuery('Age', 'How old are you?', S) then Exit;
  until TryStrToInt(S, Age);
//@ site QueryWhileLoop function=InputQuery from=public
  while InputQuery('Add', 'Next item (empty to stop)', Item) and (Item <> '') do
  begin
    Items.Add(Item);
    Item := '';
  end;
//@ site QueryBoolMaskTrue function=InputQuery from=public
  if InputQuery('Log in', 'Password:', True, Pwd) then
    Connect(User, Pwd);
//@ site QueryBoolMaskVariable function=InputQuery from=public
  Ok := InputQuery(ACaption, APrompt, AMask, AValue);
//@ site QueryArrayFormLiteral function=InputQuery from=public
  if InputQuery('New user', ['Name', 'E-mail'], Fields) then
    AddUser(Fields[0], Fields[1]);
//@ site QueryArrayFormPasswordMarker function=InputQuery from=public
  if InputQuery('Sign in', ['User', #31'Password'], Values) then
//@ site QueryArrayFormVariables function=InputQuery from=public
  if not InputQuery(SLoginTitle, Prompts, Answers) then
    Abort;
//@ site QueryArrayFormOverLines function=InputQuery from=public
  if InputQuery('Size of the grid',
                ['Columns', 'Rows'],
                Dims) then
  begin
    Cols := StrToInt(Dims[0]);
    Rows := StrToInt(Dims[1]);
  end;
//@ site QueryArrayFormCallbackNamed function=InputQuery from=public
  if InputQuery('Range', ['From', 'To'], Bounds, CheckBounds) then
//@ site QueryFormatPrompt function=InputQuery from=public
  if InputQuery('Rename', Format('New name for %s:', [OldName]), NewName) then
//@ site QueryConcatPrompt function=InputQuery from=public
  if InputQuery(Application.Title, 'Value for ' + Key + ':', Val) then
//@ site QueryFrenchAccents function=InputQuery from=public
  if InputQuery('Réglage', 'Entrez la durée (en secondes) :', Duree) then
    Temps := StrToIntDef(Duree, 30);
//@ site QueryPolish function=InputQuery from=public
  if InputQuery('Nowa kategoria', 'Podaj nazwę kategorii:', Nazwa) then
//@ site QuerySpanish function=InputQuery from=public
  if InputQuery('Buscar', 'Número de la factura:', Numero) then
//@ site QueryQualifiedDialogs function=InputQuery from=public
  if Dialogs.InputQuery('Goto', 'Line number', LineText) then
    GotoLine(StrToInt(LineText));
//@ site QueryQualifiedVcl function=InputQuery from=public
  if Vcl.Dialogs.InputQuery(SCaption, SPrompt, S) then
//@ site QueryInCaseBranch function=InputQuery from=public
    COL_NAME:
      begin
        s := Grid.Cells[COL_NAME, Grid.Row];
        if InputQuery('Name', 'Station name', s) then
          Grid.Cells[COL_NAME, Grid.Row] := s;
      end;
//@ site QueryIfElse function=InputQuery from=public
  if InputQuery('Width', 'Pixels', W) then
    Img.Width := StrToInt(W)
  else
    Img.Width := 100;
//@ site QueryUpperCase function=InputQuery from=public
  IF INPUTQUERY('CODE', 'ENTER CODE', CODE) THEN
//@ site QuerySpaceBeforeParen function=InputQuery from=public
  if InputQuery ('Goto', 'Page', PageNo) then
//@ site QueryNoSpaces function=InputQuery from=public
  if InputQuery('Tag','Name',TagName)then
//@ site QueryTranslationFunction function=InputQuery from=public
  if InputQuery(_('New folder'), _('Folder name:'), Folder) then
//@ site QueryArrayIndexValue function=InputQuery from=public
  if InputQuery('Column', 'Title of column ' + IntToStr(i), Titles[i]) then
//@ site QueryRecordField function=InputQuery from=public
  if InputQuery('Port', 'TCP port', Cfg.PortText) then
//@ site QueryIfdefInside function=InputQuery from=public
  if InputQuery('Connect',
    {$IFDEF FPC}'Host (Lazarus build)'{$ELSE}'Host'{$ENDIF}, Host) then
//@ site QueryCommentAfter function=InputQuery from=public
  if InputQuery('Key', 'Licence key', Key) then // asked once
    StoreKey(Key);
//@ site QueryHashCrLfPrompt function=InputQuery from=public
  if InputQuery('Split', 'Where to split?'#13#10'(a number of lines)', N) then
//@ site QuerySLineBreakPrompt function=InputQuery from=public
  if InputQuery('Import', 'Separator' + sLineBreak + '(one character)', Sep) then
//@ site QueryBeginOnThenLine function=InputQuery from=public
  if InputQuery('Zoom','Percent',Z) then begin
    Zoom:=StrToInt(Z);
    Repaint;
  end;
//@ site QueryWithInTryExcept function=InputQuery from=public
  try
    if InputQuery('Divide', 'By', D) then
      ShowMessage(FloatToStr(X / StrToFloat(D)));
  except
    on E: EZeroDivide do ShowMessage('Not by zero');
  end;
//@ site QueryInAnd function=InputQuery from=public
  if (Grid.Row > 0) and InputQuery('Note', 'Note for this row', Note) then
//@ site QueryExitResult function=InputQuery from=public
  Exit(InputQuery(SAskTitle, SAskPrompt, Answer));
//@ site BoxAssignedLowerCase function=InputBox from=public
  value := inputbox('Offset', 'Type the new start offset', '');
  if(value <> '') then
//@ site BoxAssignedThenUsed function=InputBox from=public
  addr := InputBox('Block an address', 'Address to block:', '');
  Socket.Send('BLOCK ' + addr);
//@ site BoxSpanishAccents function=InputBox from=public
  Codigo := InputBox('Nuevo centro', 'Código:', '');
  if Codigo = '' then Exit;
//@ site BoxDefaultFromVariable function=InputBox from=public
  Titulo := InputBox('Nuevo centro', 'Título:', Codigo);
//@ site BoxTranslationFunctions function=InputBox from=public
  profile := InputBox(_('New profile'),_('Profile name :'),'');
//@ site BoxDefaultSameVariable function=InputBox from=public
      Search := InputBox('Search','Note number:', Search);
//@ site BoxDefaultIntToStr function=InputBox from=public
  Count := StrToInt(InputBox('Count', 'How many?', IntToStr(Count)));
//@ site BoxStrToIntDef function=InputBox from=public
  N := StrToIntDef(InputBox('Players', 'Number of players', '2'), 2);
//@ site BoxInsideIf function=InputBox from=public
  if InputBox('Confirm', 'Type DELETE to go on', '') = 'DELETE' then
    WipeAll;
//@ site BoxAsArgument function=InputBox from=public
  Memo1.Lines.Add(InputBox('Line', 'Text to add', ''));
//@ site BoxPropertyAssigned function=InputBox from=public
  Caption := InputBox('Title', 'Window title', Caption);
//@ site BoxFrench function=InputBox from=public
  Nom := InputBox('Identité', 'Votre prénom :', '');
//@ site BoxGerman function=InputBox from=public
  Wert := InputBox('Eingabe', 'Bitte Größe eingeben:', '100');
//@ site BoxPolish function=InputBox from=public
  Imie := InputBox('Dane', 'Podaj imię:', '');
//@ site BoxLowerCaseNoSpaces function=InputBox from=public
s:=inputbox('name','your name','');
//@ site BoxUpperCase function=InputBox from=public
  S := INPUTBOX('KEY', 'ENTER KEY', '');
//@ site BoxQualified function=InputBox from=public
  Host := Dialogs.InputBox('Server', 'Host', 'localhost');
//@ site BoxOverLines function=InputBox from=public
  Reply := InputBox(Application.Title,
                    'Describe the fault in a few words:',
                    '');
//@ site BoxConcatPrompt function=InputBox from=public
  NewVal := InputBox('Edit', 'New value for ' + Field.DisplayName, Field.AsString);
//@ site BoxFormatPrompt function=InputBox from=public
  Answer := InputBox(SQuestion, Format(SHowMany, [ItemName]), '1');
//@ site BoxTrimmed function=InputBox from=public
  Name := Trim(InputBox('Name', 'Who are you?', ''));
//@ site BoxLineBreakPrompt function=InputBox from=public
  Txt := InputBox('Split', 'Lines per page' + sLineBreak + '(0 for no split)', '0');
//@ site BoxInCase function=InputBox from=public
  case StrToIntDef(InputBox('Menu', '1 new, 2 open, 3 quit', '1'), 0) of
    1: NewFile;
    2: OpenFile;
    3: Close;
  end;
//@ site BoxSpaceBeforeParen function=InputBox from=public
  s := InputBox ('Rename', 'New name', OldName);
//@ site BoxInWith function=InputBox from=public
  with Items.Add do
    Caption := InputBox('Item', 'Caption', 'Item ' + IntToStr(Index));
//@ site BoxResultAssigned function=InputBox from=public
  Result := InputBox(ACaption, APrompt, ADefault);
//@ site BoxEmptyDefaultHashCr function=InputBox from=public
  s := InputBox('Note', 'Short note:'#13'(optional)', '');
//@ site BoxDoubledApostrophe function=InputBox from=public
  S := InputBox('Who', 'What''s your name?', '');
//@ site BoxCommentInside function=InputBox from=public
  Port := InputBox('Port', 'TCP port', '8080' { default });
//@ site BoxInsideThenSameLine function=InputBox from=public
  if Name = '' then Name := InputBox('Name', 'Give a name', 'Untitled');
//@ site BoxPasswordLikeHash function=InputBox from=public
  Pin := InputBox('PIN', #31'Enter the PIN', '');
//@ site PasswordResultAssigned function=PasswordBox from=public
    Result := PasswordBox('Vault', 'Master password:', Master);
//@ site PasswordNotOverLines function=PasswordBox from=public
    if not PasswordBox('New vault', 'Choose a master password:',
          Master) then
      Exit(False);
//@ site PasswordTwoArguments function=PasswordBox from=public
  Pwd := PasswordBox('Log in', 'Password');
//@ site PasswordTwoArgumentsIf function=PasswordBox from=public
  if PasswordBox(SLoginCaption, SLoginPrompt) <> Secret then
    Halt;
//@ site PasswordGerman function=PasswordBox from=public
  Kennwort := PasswordBox('Anmeldung', 'Kennwort für ' + Benutzer + ':');
//@ site PasswordLowerCase function=PasswordBox from=public
  p:=passwordbox('key','key');
