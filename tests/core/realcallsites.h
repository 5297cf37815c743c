// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg calls as public Object Pascal code writes them: one row for each call site of a
// sample taken from several projects, Delphi and Lazarus, rewritten with names and texts of
// our own, each with the code around it that its site had, and the reason it is refused
// where the reader refuses it. The sample is fixed: a site is never changed to suit a reader.
#pragma once

#include "callsite.h"

#include <vector>

namespace quorvel::test {

// Feeds the MessageDlg test, where each row becomes one case that expects the call to be read and
// given back, or refused. The rows vary the argument list: message alone or caption before it,
// buttons as a bracketed set, as two sets joined or as a constant such as mbYesNo, and an optional
// default button after the help context. Many fragments begin before the call or run on past it,
// through a condition, an assignment or a whole case statement. Eight rows carry a refusal text,
// for three causes: a list that ends after the buttons, a default button before the help context,
// and a type held in a variable.
inline const std::vector<CallSite>& realMessageDlgSites() {
    using C = CallSite;
    // A // comment in the Pascal text runs up to the next \n, so that escape decides what is code.
    // In AssignedWithCommentInMessage, without the \n after ' older one', the '?', the type, the
    // buttons and the closing parenthesis would all fall inside the comment.
    // DefaultBeforeHelpContext passes [mbOk],mbOk,0: mbOk stands where the help context is due and
    // 0 in the default button's place, hence a reason ending in found '0'. WrapperVariables holds
    // both type and buttons in variables, and its reason names DlgType, the earlier one. Accented,
    // Cyrillic and Chinese texts are typed directly, so this file's encoding matters.
    static const std::vector<CallSite> sites{
        C{"CaptionFormInAnOr",
          "if (OldAction = NewAction) or\n"
          "   (MessageDlg(rsKeyTaken,\n"
          "               Format(rsKeyTakenBy, [KeyName, OldAction]) + LineEnding +\n"
          "               Format(rsKeyReassign, [NewAction]),\n"
          "               mtConfirmation, [mbYes, mbNo], 0) = mrYes) then",
          ""},
        C{"DefaultButtonComparedNoSpaces",
          "if MessageDlg('Really drop the rows?',mtConfirmation,mbYesNo,0,mbYes)=mrYes then\n"
          "  Rows.ApplyUpdates(0);",
          ""},
        C{"TwoSpacesAfterMessage",
          "if MessageDlg('Quit now?',  mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n"
          "begin\n"
          "  Action := caFree;\n"
          "end;",
          ""},
        C{"VariableWarning", "MessageDlg(Txt, mtWarning, [mbOK], 0);", ""},
        C{"LowerCaseButton", "MessageDlg('No record was found.', mtInformation, [mbok], 0);", ""},
        C{"SpacesInsideParentheses",
          "if MessageDlg( Question, mtConfirmation, [ mbYes, mbNo ], 0 ) = mrYes then", ""},
        C{"FormatOverTwoLines",
          "if MessageDlg(Format(SConfirmMove, [Count, Source.Name, Target]),\n"
          "    mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n"
          "begin\n"
          "  Store.Move(Source, Target);\n"
          "end;",
          ""},
        C{"EmptyCaptionLowerCase",
          "if messagedlg('','Delete the entry?',mtInformation ,[mbOK, mbCancel],0)=mrok then  "
          "Query.Delete;",
          ""},
        C{"AfterThenOnItsOwnLine",
          "if PickFolder(Path, [sdAllowCreate], 1000)\n"
          "        then MessageDlg(NewPathText+' '+Path, mtInformation,\n"
          "          [mbOK], 0);",
          ""},
        C{"FormatWithLoneCrInside",
          "MessageDlg(Format('%d change(s) applied and %d refused.'#13+\n"
          "  'Run the panel as administrator to change them all.',\n"
          "  [Applied, Refused]), mtWarning, [mbOk], 0)",
          ""},
        C{"FormatOfResourceString",
          "MessageDlg(Format(rsToolStartFailed, [Failure.Message]), mtError, [mbOK], 0);", ""},
        C{"NotEqualExitAfterFormat",
          "if MessageDlg(Format(rsUniqueLines,[Count])+#13#10+rsRemove,\n"
          "    mtWarning,[mbYes,mbNo],0)<>mrYes then exit;",
          ""},
        C{"NotEqualExitNoSpaces",
          "if MessageDlg(rsRemove,mtWarning,[mbYes,mbNo],0)<>mrYes then exit;", ""},
        C{"AssignedYesNoCancel",
          "Answer := MessageDlg(Format(sKeepChanges, [FDocName]),\n"
          "  mtConfirmation, mbYesNoCancel, 0);",
          ""},
        C{"FormatOfObjectText",
          "MessageDlg(Format(Texts.FolderHint,[Setup.BaseDir]),mtInformation,[mbOK],0);", ""},
        C{"FormatQuestion",
          "if MessageDlg(Format('Overwrite the contents of %s?', [Target]),\n"
          "              mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n"
          "  Bucket.Fetch(Target);",
          ""},
        C{"FormatQuotedName",
          "if MessageDlg(Format('Remove client \"%s\"?', [Client.Name.Value]),\n"
          "              mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n"
          "begin\n"
          "  FControl.Remove(Client);\n"
          "end;",
          ""},
        C{"CaseCaptionFormNestedIfs",
          "case MessageDlg(Doc.Title, Doc.Describe+' was changed. Save it?', mtConfirmation, "
          "mbYesNoCancel, 0) of\n"
          "  mrYes :\n"
          "    if Doc.HasPath then\n"
          "      Store(Doc, Doc.Path, true)\n"
          "    else if AskPath(Doc, NewPath) then\n"
          "    begin\n"
          "      Doc.Path := NewPath;\n"
          "      Store(Doc, Doc.Path, true);\n"
          "    end;\n"
          "  mrNo : Result := True;\n"
          "  mrCancel : Result := False;\n"
          "end;",
          ""},
        C{"CaseOkNoBlocks",
          "case MessageDlg('Keep the changes to this record?',mtConfirmation,[mbOk,mbNo],0) of\n"
          "  mrOk: begin\n"
          "          SaveButton.Click;\n"
          "          if Table.State in [dsBrowse] then\n"
          "            CanClose := True;\n"
          "         end;\n"
          "  mrNo: begin\n"
          "          UndoButton.Click;\n"
          "          CanClose := true;\n"
          "        end;\n"
          "end;",
          ""},
        C{"CaseFormatThreeWays",
          "case MessageDlg(Format(RSSave, [ExtractFileName(trim(Page.Caption))]), mtWarning,\n"
          "    [mbYes, mbNo, mbCancel], 0) of\n"
          "  mrYes:\n"
          "  begin\n"
          "    if Page.Untitled then\n"
          "      if not AskName(Page) then\n"
          "      begin\n"
          "        Stop := True;\n"
          "        Exit;\n"
          "      end;\n"
          "    Stop := not Page.Save;\n"
          "  end;\n"
          "  mrNo: Stop     := False;\n"
          "  mrCancel: Stop := True;\n"
          "end;",
          ""},
        C{"CaseParenthesisedConstantUpperButtons",
          "case MessageDLG((SaveQuestion), mtConfirmation, [MBYes, MBNo, MBAbort], 0) of\n"
          "  mrYes   : begin\n"
          "        ApplyButton.Click;   // keep\n"
          "        CanClose := True;\n"
          "  end;\n"
          "  mrNo    : CanClose := True;\n"
          "  mrAbort : CanClose := False;             // stay\n"
          "end;",
          ""},
        C{"CaseOneBranchLowerCase",
          "case MessageDlg('Remove this code?', mtConfirmation,[mbyes,mbno], 0) of\n"
          "                 mryes: begin\n"
          "                   Package.Call('codes_del', [Grid.Selected.Id]);\n"
          "                 end;\n"
          "end;",
          ""},
        C{"CaseCaptionJoinedMessage",
          "case MessageDlg('Saving',\n"
          "    'Save the changes to \"' +\n"
          "    FilePath + '\"?', mtCustom, [mbYes, mbNo, mbCancel], 0) of\n"
          "  mrYes : SaveClick(Sender);    // save\n"
          "  mrNo : Skip := True;       // no\n"
          "  mrCancel : exit;             // back\n"
          "end;",
          ""},
        C{"CaseElseAbort",
          "case MessageDlg(LoadFmt(5627, [GameName, Missing]),\n"
          "                mtConfirmation, [mbOk, mbCancel, mbIgnore], 0) of\n"
          "  mrOk: begin\n"
          "       {ShowSetup('Games');}\n"
          "          ShowSetup(':');\n"
          "          Abort;\n"
          "       end;\n"
          "  mrIgnore:\n"
          "        ;\n"
          "else\n"
          "  Abort;\n"
          "end;",
          ""},
        C{"CaseCaptionLongJoin",
          "case MessageDlg('Viewer',\n"
          "              Where + List + sLineBreak + sLineBreak\n"
          "              + 'A missing data set stops the run, ' + 'so the window may close.' + "
          "sLineBreak + sLineBreak\n"
          "              + 'Continue anyway?',\n"
          "              mtWarning, [mbYes, mbNo], 0) of\n"
          "  mrYes: Run;\n"
          "  mrNo: Exit;\n"
          "end;",
          ""},
        C{"CaseAsmInBlock",
          "case MessageDlg(ErrText + #13#10#13#10 + 'Debug this call?',\n"
          "                mtError, [mbYes, mbNo, mbNoToAll], 0) of\n"
          "  mrYes    : begin\n"
          "               asm int 3 end; {break}\n"
          "               TCheck(Func)(Value, Code);\n"
          "             end;\n"
          "  MrNoToAll: StopOnFailure := false;\n"
          "end;",
          ""},
        C{"CaseLoneCrMessage",
          "case MessageDlg('You asked for the options in a file.'#13'Remove the ones kept in the "
          "registry?', mtWarning, mbYesNoCancel, 0) of\n"
          "  mrYes:\n"
          "    begin\n"
          "      Store := TRegStore.Create(Root);\n"
          "      try\n"
          "        Store.EraseAll;\n"
          "      finally\n"
          "        Store.Free;\n"
          "      end;\n"
          "    end;\n"
          "  mrCancel: Exit;\n"
          "end;",
          ""},
        C{"AssignedQualifiedOverLines",
          "Choice := MessageDlg(\n"
          "  'There are unsaved changes. Save before leaving?',\n"
          "  TMsgDlgType.mtConfirmation,\n"
          "  [TMsgDlgBtn.mbYes, TMsgDlgBtn.mbNo, TMsgDlgBtn.mbCancel],\n"
          "  0\n"
          ");",
          ""},
        C{"AssignedFormat",
          "Choice := MessageDlg(Format('Delete %s for good?', [Name]), mtConfirmation,\n"
          "              [mbYes, mbNo], 0);",
          ""},
        C{"AssignedComparison",
          "Halt := MessageDlg('Stop the run?', mtConfirmation,\n"
          "                  [mbYes, mbNo], 0) = mrYes;",
          ""},
        C{"AssignedQualifiedTextCall",
          "Confirmed := MessageDlg(TSetupTexts.Text(TSetupTextId.RebuildIndex),\n"
          "  mtConfirmation, [mbYes, mbNo], 0) = mrYes;",
          ""},
        C{"AssignedDefaultSpaces",
          "Answer := MessageDlg( Note, mtWarning, [mbYes, mbNo], 0, mbYes );", ""},
        C{"AssignedCaptionForm",
          "Reply:= MessageDlg('Save?', 'The picture was changed; save it?', mtConfirmation,\n"
          "                 [mbYes, mbNo, mbIgnore], 0);",
          ""},
        C{"AssignedOkCancelCustom",
          "Reply := MessageDlg('Rooting needs an outgroup. Continue?', mtCustom, mbOkCancel, 0)",
          ""},
        C{"ResultComparedYesNo",
          "Result := MessageDlg(Question, mtConfirmation, mbYesNo, 0) = mrYes;", ""},
        C{"AssignedWithCommentInMessage",
          "Res       := messagedlg('Replace ' + TargetName + ' made ' +\n"
          "                   DateTimeToStr(Made)\n"
          "                   // + ' older one'\n"
          "                   + '?', mtConfirmation, [mbYes, mbNo, mbCancel], 0);",
          ""},
        C{"AssignedOkCancel",
          "Reply := MessageDlg('Delete this decoy?', mtConfirmation, mbOKCancel, 0);", ""},
        C{"NotEqualMixedCase",
          "If MessageDlg('Really delete this row?', mtconfirmation,[mbYes,mbNo],0) <> mrYes then\n"
          "begin\n"
          "  Exit;\n"
          "end;",
          ""},
        C{"NotEqualConstantOverLines",
          "if MessageDlg(SConfirmRemoval,\n"
          "  mtConfirmation, [mbYes, mbNo], 0) <> mrYes then\n"
          "  Exit;",
          ""},
        C{"NotEqualTabs",
          "\tif MessageDlg('Compact database ' + FConnName + '?', mtConfirmation, [mbYes, mbNo], "
          "0) <> mrYes then\n"
          "\t\tExit;",
          ""},
        C{"NotEqualExitSameLine",
          "if MessageDlg('Drop the selected profile?',mtConfirmation,[mbYes,mbNo],0) <> mrYes then "
          "exit;",
          ""},
        C{"NotEqualWideText",
          "if MessageDlg('Remove chapter 「' + Ch.Title + '」?', mtConfirmation,\n"
          "  [mbYes, mbNo], 0) <> mrYes then\n"
          "  Exit;",
          ""},
        C{"NotEqualAccents",
          "if MessageDlg('Supprimer définitivement cet élément ?', mtConfirmation, [mbYes, mbNo], "
          "0) <> mrYes then\n"
          "  Exit;",
          ""},
        C{"NotEqualVariable",
          "if MessageDlg(PromptText, mtConfirmation, [mbYes, mbNo], 0) <> mrYes then Exit;", ""},
        C{"NotEqualFormatOverLines",
          "if MessageDlg(Format('Removing %d frames.' + sLineBreak + sLineBreak +\n"
          "               'They come back on leaving the setup.' + sLineBreak + sLineBreak +\n"
          "               'Continue?', [Frames.Count]),\n"
          "    mtConfirmation,\n"
          "    [mbYes, mbNo],\n"
          "    0\n"
          "  ) <> mrYes then\n"
          "begin\n"
          "  Exit;\n"
          "end;",
          ""},
        C{"CaptionFormWithErrorText",
          "MessageDlg(Editors[I].Instance.Title, E.Message, mtError, [mbOK], 0);", ""},
        C{"ResourceStringInformation", "MessageDlg(rsRestartNeeded, mtInformation, [mbOK], 0);",
          ""},
        C{"QualifiedDefaultButton",
          "MessageDlg(rsEmptyPassword, TMsgDlgType.mtError,\n"
          "  [TMsgDlgBtn.mbOK], 0, TMsgDlgBtn.mbOK);",
          ""},
        C{"CaptionFormDefaultNotEqual",
          "if MessageDlg(rsWarning,rsKindChanged,mtWarning,\n"
          "   [mbOK,mbCancel],0,mbCancel)<>mrOk then\n"
          "begin\n"
          "  exit;\n"
          "end;",
          ""},
        C{"DefaultOutsideTheSet",
          "MessageDlg(Format(rsRunFailed,[Code and $FFFF]),mtError,[mbOk],0,mbNo);", ""},
        C{"DefaultOutsideTheSetJoined",
          "MessageDlg(rsError+Gap+SysErrorMessage(Code),mtError,[mbOk],0,mbNo);", ""},
        C{"CaseUpperCaseLabels",
          "case MessageDlg(rsSAVE, mtConfirmation, [mbYES, mbNO, mbCANCEL],0) of\n"
          "  mrYES    : Result:= 2;\n"
          "  mrNO     : Result:= 3;\n"
          "  mrCANCEL : Result:= 0;\n"
          "end;",
          ""},
        C{"CaptionFormHelpKeyword",
          "MessageDlg(rsSetupHead, rsSetupFirst,\n"
          "  mtInformation, [mbOK], '');",
          ""},
        C{"ResourceStringWait", "MessageDlg(rsWaitForTheEnd, mtInformation, [mbOK], 0);", ""},
        C{"CaptionFormDefaultCompared",
          "if MessageDlg(rsWarning, rsOverwrite,\n"
          "              mtWarning, [mbYes, mbNo], 0, mbNo) = mrYes then begin\n"
          "  Editor.Clear;\n"
          "end;",
          ""},
        C{"NegatedDefaultButton",
          "if not (MessageDlg(SBothFilesGiven, mtWarning, [mbYes, mbNo], 0, mbNo) = mrYes) then\n"
          "begin\n"
          "  Result := False;\n"
          "end;",
          ""},
        C{"ResultInParentheses",
          "result := (MessageDlg(AText, mtConfirmation, [mbYes, mbNo], 0, mbNo) = mrYes);", ""},
        C{"InsideAndNotEqual",
          "if Doc.Signed and (MessageDlg('Saving breaks the signature of the ' +\n"
          "  'document. Save anyway?', mtConfirmation, [mbYes, mbNo], 0, mbNo) <> mrYes) then\n"
          "  Exit;",
          ""},
        C{"CanCloseDefaultUpper",
          "CanClose := MessageDlg('Leave the calculator?', mtConfirmation, [mbYes, mbNo], 0, mbNO) "
          "= mrYes;",
          ""},
        C{"SetConstantDefault",
          "if MessageDlg('Remove the payment?', mtWarning, mbYesNo, 0, mbNo) = mrYes then\n"
          "begin\n"
          "  Payments.Remove;\n"
          "end;",
          ""},
        C{"DefaultComparedSimple",
          "if MessageDlg('Delete this group for good?', mtWarning, [mbYes, mbNo], 0, mbNo) = mrYes "
          "then",
          ""},
        C{"EmptyCaptionFormatNotEqual",
          "if MessageDlg('', Format(SDropLink, [Links.Text]), mtConfirmation, mbYesNo, 0, mbNo) <> "
          "mrYes then exit;",
          ""},
        C{"ComparedWithNo",
          "if MessageDlg('Start a new file?', mtConfirmation, [mbYes, mbNo], 0, mbNo) = mrNo then "
          "Exit;",
          ""},
        C{"FormatOverLinesError",
          "MessageDlg(format('The add-in \"%s\" (%s) failed to update.',\n"
          "    [Addins[t].Title, Addins[t].Path]), mtError, [mbOK], 0);",
          ""},
        C{"LiteralError", "MessageDlg('The channel name cannot be empty.', mtError, [mbOK], 0);",
          ""},
        C{"LiteralPlusErrorText",
          "MessageDlg('Something went wrong, tell the administrator: ' + e.Message, mtError, "
          "[mbOK], 0);",
          ""},
        C{"LiteralWithCrAndLfCodes",
          "MessageDlg('Wrong login.'+#13+#10+'Check the user and the password.', mtError, [mbOK], "
          "0);",
          ""},
        C{"CaptionFormParameter",
          "MessageDlg('Start-up options', ParamStr(1), mtError, [mbOK], 0);", ""},
        C{"LineBreakConstantsAndText",
          "MessageDlg('Could not print the invoice:' + sLineBreak + sLineBreak + E.Message, "
          "mtError, [mbOK], 0);",
          ""},
        C{"ExceptionText", "MessageDlg(E.Message, mtError, [mbOK], 0);", ""},
        C{"SpaceBeforeParenthesis", "MessageDlg (E.Message, mtError, [mbOk], 0);", ""},
        C{"FormatOfLiteral", "MessageDlg(Format('SQueryOpen', [TableName]), mtError, [mbOK], 0);",
          ""},
        C{"LiteralPlusException", "MessageDlg('Bad input: ' + E.Message, mtError, [mbOK], 0);", ""},
        C{"ConstantYesNo",
          "if MessageDlg(rsClearAll, mtConfirmation, mbYesNo, 0) = mrYes then\n"
          "begin\n"
          "  Changed(Sender);\n"
          "end;",
          ""},
        C{"CyrillicYesNo",
          "if MessageDlg('Закрыть программу?', mtConfirmation, mbYesNo, 0) = mrYes then\n"
          "  Close;",
          ""},
        C{"InsideACaseBranch",
          "epOther:\n"
          "  if MessageDlg('.abc belongs to another program. Go on?', mtConfirmation, mbYesNo, 0) "
          "= mrYes then\n"
          "  begin\n"
          "    Register('.abc');\n"
          "  end;",
          ""},
        C{"InsideOrAndParentheses",
          "if (Length(Shots) = 0) or\n"
          "   ((Length(Shots) > 0) and (MessageDlg('The picture changed. Close anyway?', "
          "mtConfirmation, mbYesNo, 0) = mrYes))  then\n"
          "  ModalResult := mrCancel;",
          ""},
        C{"ConstantNamedMessage",
          "if MessageDlg(Message, mtConfirmation, mbYesNo, 0) = mrYes then\n"
          "  Associate();",
          ""},
        C{"LiteralYesNo",
          "if MessageDlg('Build the monthly report?', mtConfirmation, mbYesNo, 0) = mrYes then",
          ""},
        C{"LoneCrThenExit",
          "if MessageDlg('Add more programs?'+#13 +' No goes on to writing them.', mtConfirmation, "
          "mbYesNo, 0) = mrYes then Exit;",
          ""},
        C{"QualifiedCallWide",
          "if Dialogs.MessageDlg('清除全部？', mtConfirmation, mbYesNo, 0) = mrYes then\n"
          "begin\n"
          "  Log.Clear;\n"
          "end;",
          ""},
        C{"ComparisonInParentheses",
          "if (MessageDlg('Close the loan simulation?', mtConfirmation, mbYesNo, 0) = mrYes) then\n"
          "  Close;",
          ""},
        C{"InsideAndChain",
          "if (Item <> nil) and (Item.ID <> 0) and (MessageDlg(Format(SSureDelete, [Item.Name, "
          "Item.ID]), mtConfirmation, mbYesNo, 0) = mrYes) then begin\n"
          "  Remove(Item);\n"
          "end;",
          ""},
        C{"ExceptionNoSpaces", "MessageDlg(e.Message,mtError,[mbOK],0);", ""},
        C{"ExceptionComparedOk", "if MessageDlg(E.Message, mtWarning, [mbOk], 0)=mrOk then exit;",
          ""},
        C{"ExceptionJoinedConstants",
          "MessageDlg(E.Message + CRLF + CRLF + NEEDS_OPTION + OPTION_NAME, mtError, [mbOk], 0);",
          ""},
        C{"ExceptionLowerWarning", "MessageDlg(E.message, mtWarning, [mbOK], 0);", ""},
        C{"ExceptionLowerCall", "messageDlg(e.message, mtError, [mbOK],0);", ""},
        C{"LiteralWarningYesNo",
          "if MessageDlg('The student must resit; enter that grade now?', mtWarning, [mbYes, "
          "mbNo], 0) = mrYes then\n"
          "begin\n"
          "  Resit;\n"
          "end;",
          ""},
        C{"ConstantInParentheses",
          "if (MessageDlg(RsInstallNow, mtWarning, [mbYes, mbNo], 0) = mrYes) then\n"
          "begin\n"
          "  Application.Terminate;\n"
          "end;",
          ""},
        C{"ResultCaptionForm",
          "Result := MessageDlg('Flasher', STR_CHIP_MISMATCH, mtWarning, [mbYes, mbNo], 0) = "
          "mrYes;",
          ""},
        C{"ComparedWithNoLongJoin",
          "if MessageDlg('Cancelling now leaves the data half done; ' +\n"
          "                'restore it from a back-up first.' +\n"
          "                #13#10#13#10 +\n"
          "                'Cancel anyway?',\n"
          "                mtWarning, [mbYes, mbNo], 0) = mrNo then\n"
          "  KeepGoing := False;",
          ""},
        C{"NegatedConstant",
          "if not (MessageDlg(LongListText, mtWarning, [mbYes, mbNo], 0) = mrYes) then\n"
          "  Exit;",
          ""},
        C{"ThenElseOnOneLine",
          "if MessageDlg(SFolderNotEmpty, mtWarning, [mbYes, mbNo], 0)=mrYes then\n"
          "  ClearFolder(Path) else exit;",
          ""},
        C{"ThenOnNextLine",
          "if (MessageDlg('Record ids need fixing. Go on?', mtWarning, [mbYes, mbNo], 0) = mrYes)\n"
          "then FixIds();",
          ""},
        C{"MessageOnItsOwnLines",
          "if MessageDlg('This entry is gone for good. Agreed?',\n"
          "                  mtWarning, [mbYes, mbNo], 0) = mrYes then begin\n"
          "  Remove;\n"
          "end;",
          ""},
        C{"AssignedFormatIndexed",
          "LoadAll := MessageDlg(Format(SFileChanged, [Newer[0]]),\n"
          "  mtWarning, [mbYes, mbNo], 0) = mrYes;",
          ""},
        C{"IntToStrJoined",
          "MessageDlg(IntToStr(Done) + ' entries handled',\n"
          "    mtInformation, [mbOK], 0);",
          ""},
        C{"ThenElseBothCalls",
          "if Server.Upload(Data) then\n"
          "  MessageDlg('Files sent.', mtInformation, [mbOK], 0)\n"
          "else\n"
          "  MessageDlg('The files could not be sent.', mtError, [mbOK], 0);",
          ""},
        C{"LowerCaseEverything", "messagedlg('The service runs.', mtinformation, [mbok], 0);", ""},
        C{"LiteralInformation", "MessageDlg('Nothing to update.', mtInformation, [mbOk], 0);", ""},
        C{"ConstantBeforeElse",
          "if Supplier = '' then\n"
          "  MessageDlg(SNoSupplierChosen,\n"
          "             mtInformation, [mbOk], 0)\n"
          "else\n"
          "  Search(Supplier);",
          ""},
        C{"LfCodesJoined",
          "MessageDlg('Jane Roe' + #10 + '+00 0000 0000' + #10 +'jane@example.org',\n"
          "  mtInformation, [mbOK], 0);",
          ""},
        C{"CaptionFormLiterals",
          "MessageDlg('Missing data', 'Every field must be filled in',\n"
          "  mtInformation, [mbOK], 0);",
          ""},
        C{"CaseSaveDialogWith",
          "case MessageDlg(LoadFmt(5682, [Path]), mtInformation, mbYesNoCancel, 0) of\n"
          " mrYes: with TSaveDialog.Create(Application) do\n"
          "         try\n"
          "          Title:=LoadText(770);\n"
          "          Execute;\n"
          "         finally\n"
          "          Free;\n"
          "         end;\n"
          " mrCancel: Abort;\n"
          "end;",
          ""},
        C{"CaseElseAfterBranches",
          "case MessageDlg('The file is not saved, save it now?', mtWarning, mbYesNoCancel, 0) of\n"
          "  mrYes:\n"
          "    begin\n"
          "      SaveClick(nil);\n"
          "      Result := not Changed;\n"
          "    end;\n"
          "  mrNo: Result := True;\n"
          "else\n"
          "  Result := False;\n"
          "end;",
          ""},
        C{"CaseNumberLabels",
          "case MessageDlg('Go on?', mtConfirmation, mbYesNoCancel, 0) of\n"
          "  6: ShowMessage('Fine!');\n"
          "  7:\n"
          "    begin\n"
          "      ShowMessage('Bye');\n"
          "      Close;\n"
          "    end;\n"
          "  else\n"
          "    ShowMessage('Nothing then');\n"
          "end;",
          ""},
        C{"CaseWideTextComments",
          "case MessageDlg('文件已存在，继续？', mtConfirmation, mbYesNoCancel, 0) of\n"
          "  mrYes: Fetch(Url, Target, True); //go on\n"
          "  mrNo: Fetch(Url, Target, False); //anew\n"
          "  mrCancel: Exit; //stop\n"
          "end;",
          ""},
        C{"CaseRetryBlocks",
          "case MessageDlg('Loading failed. Try again?', mtConfirmation, mbYesNoCancel, 0) of\n"
          "  mrYes: LoadFile(Name, Editor);\n"
          "  mrNo: begin\n"
          "      Closing := True;\n"
          "      DeleteFile(Name);\n"
          "    end;\n"
          "  mrCancel: begin\n"
          "      DeleteFile(Name);\n"
          "      Closing := False;\n"
          "    end;\n"
          "end;",
          ""},
        C{"CaseWindowsIds",
          "case MessageDlg (\n"
          "  'The document ' + Name + ' has changed.' +\n"
          "  #13#13 + 'Save the changes?',\n"
          "  mtConfirmation, mbYesNoCancel, 0) of\n"
          "idYes:\n"
          "  Result := SaveAs;\n"
          "idNo:\n"
          "  Result := True;\n"
          "else // idCancel:\n"
          "  Result := False;\n"
          "end;",
          ""},
        C{"CaseTwoBranches",
          "case MessageDlg(Question, mtConfirmation, mbYesNoCancel, 0) of\n"
          "  mrYes: WithAlpha := True;\n"
          "  mrCancel: Exit;\n"
          "end;",
          ""},
        C{"CaseEmptyLineBeforeEnd",
          "case MessageDlg('The page changed. Save it?', mtConfirmation, mbYesNoCancel, 0) of\n"
          "   mrYes:\n"
          "   begin\n"
          "     result := SavePage(Page);\n"
          "   end;\n"
          "   mrNo:\n"
          "     result := true;\n"
          "   mrCancel:\n"
          "   begin\n"
          "     result := false;\n"
          "   end;\n"
          "\n"
          "end;",
          ""},
        C{"CaseEmptyBlock",
          "case MessageDlg('Leave without saving?', mtInformation, mbYesNoCancel, 0) of\n"
          "  mrCancel:\n"
          "    begin\n"
          "      Abort;\n"
          "    end;\n"
          "  mrYes:\n"
          "    begin\n"
          "      SaveClick(Sender);\n"
          "    end;\n"
          "  mrNo:\n"
          "    begin\n"
          "\n"
          "    end;\n"
          "end;",
          ""},
        C{"CaseTabsAndBlankLines",
          "case MessageDlg('Add a record?', mtCustom,\n"
          "\t                   mbYesNoCancel, 0) of\n"
          "\t  mrYes:Table.Insert;\n"
          "\n"
          "\t  mrNo:Abort;\n"
          "\n"
          "\t  mrCancel:Abort;\n"
          "end;",
          ""},
        C{"NotEqualNoSpaceBefore",
          "if MessageDlg('Yes ends the request; it cannot be undone.', mtConfirmation, "
          "[mbYes,mbNo],0)<> mrYes then\n"
          "  System.Exit ;",
          ""},
        C{"ConcatenatedFieldValue",
          "if MessageDLG('Remove the employee: '+#13+Deps.FieldByName('Name').AsString+' "
          "?',mtConfirmation, [mbYes,mbNo],0)=mrYes then\n"
          "  Deps.Delete;",
          ""},
        C{"ComparedWithNoLowerCase",
          "if messagedlg('LEAVE THIS SCREEN?',\n"
          "mtconfirmation, [mbyes,mbno],0) = mrno then\n"
          "  abort\n"
          "else\n"
          "  action := cafree;",
          ""},
        C{"NotEqualInParenthesesJoined",
          "if (MessageDlg('Really leave the ' +\n"
          "    'input file as it is?',\n"
          "    mtConfirmation, [mbYes,mbNo],0) <> mrYes) then\n"
          "begin\n"
          "  Edit.SetFocus;\n"
          "end;",
          ""},
        C{"TranslatedText",
          "if MessageDlg(_('The threshold is below 255. Raise it to 255?'),mtConfirmation, "
          "[mbYes,mbNo],0)=mrYes then\n"
          "begin\n"
          "  Limit.Value:=255;\n"
          "end;",
          ""},
        C{"PCharLiteralReversedButtons",
          "if Messagedlg(PChar('Leave the program?'),mtconfirmation, [mbno,mbyes],0) = mryes then\n"
          "begin\n"
          "  modalResult:=mrcancel;\n"
          "end;",
          ""},
        C{"PCharDoubleSpace",
          "if  Messagedlg(Pchar('Compute the month end?'),mtInformation,[mbYES,mbNo],0)=mrYes "
          "then\n"
          "  Compute:=true\n"
          "else\n"
          "  Compute:=false;",
          ""},
        C{"PCharException", "MessageDlg(PChar(Ex.Message), mtError, [mbOk], 0);", ""},
        C{"PCharJoinedOverLines",
          "MessageDlg(PChar('No data in the products for ' + Product),\n"
          "mtInformation,[mbOk],0);",
          ""},
        C{"PCharArray", "messagedlg(pchar(Texts[461]), mtWarning, [mbOK], 0);", ""},
        C{"ComparedWithApiConstant",
          "if MessageDlg(PChar('Remove the entry ['+Entry+']?'),  mtConfirmation, [mbYes, mbNo], "
          "0) = IDYES then\n"
          "begin\n"
          "  Restart := True;\n"
          "end;",
          ""},
        C{"PCharCodesJoined",
          "MessageDlg(PChar('Saved as: '+#10+#13+ExtractFileName(Target)+'.kml'), mtInformation, "
          "[mbOK], 0);",
          ""},
        C{"ThreeArguments",
          "MessageDlg(pchar(User.Name + ', you may not see this.'), mtinformation, [mbok]);",
          "expected ',' after the buttons, found ')'"},
        C{"OkCancelFunctionsJoined",
          "if MessageDlg('Trouble found (Recommended) ' +\n"
          "              'See \"' + ExtractRelativePath(BaseDir, Name) + '\" for more.', mtError, "
          "mbOKCancel, 0) = mrOK then\n"
          "begin\n"
          "  Tabs.CloseAll;\n"
          "end;",
          ""},
        C{"OkCancelFieldValue",
          "if MessageDlg('Copy the data of '+People.Value+' ?',\n"
          "  mtConfirmation, mbOKCancel, 0) = mrOK then begin\n"
          "  Copy;\n"
          "end;",
          ""},
        C{"ResultOkCancel",
          "Result := MessageDlg('Cancel every download?',mtConfirmation, mbOKCancel, 0) = mrOK;",
          ""},
        C{"ConstantOkCancel",
          "if MessageDlg(SRestoreDefaults, mtConfirmation, mbOKCancel, 0) = mrOk then\n"
          "  Schedule.Text := DefaultSchedule\n"
          "else\n"
          "  Schedule.Clear;",
          ""},
        C{"ResultCaptionFormInParentheses",
          "Result := (MessageDlg('Delete?', 'Really delete this story?', mtConfirmation, "
          "mbOKCancel, 0) = mrOk);",
          ""},
        C{"CustomOkCancel",
          "if MessageDlg('Change the batch, sure?', mtCustom, mbOKCancel, 0) = mrOK then\n"
          "BEGIN\n"
          "  Save;\n"
          "END;",
          ""},
        C{"OkCancelParenthesesOverLines",
          "if (MessageDlg('Open the exported file now?',\n"
          "    mtConfirmation, mbOKCancel, 0) = mrOK) then\n"
          "begin\n"
          "  Open;\n"
          "end;",
          ""},
        C{"LfCrJoinedCustom",
          "if MessageDlg('Copying the file'+#10#13+'File '+ExtractFileName(Source)+' is there "
          "already. Overwrite?', mtCustom, mbOKCancel, 0) = mrOK then\n"
          "begin\n"
          "  Overwrite;\n"
          "end;",
          ""},
        C{"JoinedQuestionOkCancel",
          "if MessageDlg('Filter every log by: ' + Pattern+'?',mtConfirmation, mbOKCancel, 0) = "
          "mrOk then\n"
          "  ShowLogs(Pattern);",
          ""},
        C{"CaptionFromApplication",
          "if MessageDlg(Application.Title,'The player is missing. Open the download "
          "page?',mtConfirmation,mbYesNo,0)=mrYes then\n"
          "begin\n"
          "  OpenPage;\n"
          "end;",
          ""},
        C{"DefaultBeforeHelpContext",
          "MessageDlg(Application.Title,'The list cannot be shown.',mtInformation,[mbOk],mbOk,0);",
          "expected a button such as 'mbOk' as the default button, found '0'"},
        C{"CaptionFromApplicationFormat",
          "if MessageDlg(Application.Title, Format(SDeleteRow, [Row]), mtConfirmation, mbYesNo, 0) "
          "= mrYes then\n"
          "  Grid.DeleteRow(Row);",
          ""},
        C{"ApplicationTitleJoined",
          "MessageDlg(Application.Title + CHR(10) + CHR(10) + 'Error: ' + Ex.ClassName + ' - ' + "
          "Ex.Message, mtError, [mbOk], 0);",
          ""},
        C{"CaptionFromApplicationJoined",
          "MessageDlg(Application.Title, 'A new version of ' + Application.Title +\n"
          "  ' is out.' + LineEnding +\n"
          "  'Use Check for updates in the Help menu.', mtInformation, [mbOK], 0);",
          ""},
        C{"CaptionFromApplicationDefault",
          "MessageDlg(Application.Title, rsBadPlugin, mtError, [mbOK], 0, mbOK);", ""},
        C{"ApplicationTitleLineBreaks",
          "MessageDlg(Application.Title+' cannot open the script:'+sLineBreak+sLineBreak+Name, "
          "mtError, [mbOk], 0);",
          ""},
        C{"DefaultBeforeHelpContextConstant",
          "Messagedlg(Application.Title,MSG_OFFLINE,mtInformation,[mbok],mbok,0);",
          "expected a button such as 'mbOk' as the default button, found '0'"},
        C{"DefaultBeforeHelpContextWarning",
          "Messagedlg(Application.Title,'Note: '+E.Message,mtWarning,[mbok],mbok,0);",
          "expected a button such as 'mbOk' as the default button, found '0'"},
        C{"DefaultBeforeHelpContextWarningAgain",
          "Messagedlg(Application.Title,'Note:'+E.Message,mtWarning,[mbok],mbok,0);",
          "expected a button such as 'mbOk' as the default button, found '0'"},
        C{"QualifiedLowerCaseUnitText",
          "dialogs.MessageDlg(app_texts.SNameMissing,mterror,[mbOk],0);", ""},
        C{"QualifiedLowerCaseUnitTextAgain",
          "dialogs.MessageDlg(app_texts.SMailMissing,mterror,[mbOk],0);", ""},
        C{"QualifiedCaptionForm",
          "Dialogs.MessageDlg(rs_error, rs_noFolderChosen, mtError, [mbOK], 0);", ""},
        C{"QualifiedThenOnNextLine",
          "if Dialogs.MessageDlg('Really cancel?',\n"
          "  mtConfirmation, [mbYes, mbNo], 0, mbYes) = mrYes\n"
          "  then\n"
          "    RemoveForm.Hide;",
          ""},
        C{"QualifiedTwiceSpaces",
          "if Vcl.Dialogs.MessageDlg( 'Delete the selected item?', mtConfirmation,\n"
          "  [ mbYes, mbNo ], 0, mbNo ) = mrYes then\n"
          "begin\n"
          "  Tree.DeleteSelected( );\n"
          "end;",
          ""},
        C{"QualifiedUpperUnitDefault",
          "VCL.Dialogs.MessageDlg('Nothing to export!', mtWarning, [mbOk], 0, mbOk);", ""},
        C{"QualifiedNoSpaces",
          "if Dialogs.MessageDlg('Delete?',mtConfirmation,\n"
          "    [mbYes, mbNo], 0, mbYes) = mrYes then begin\n"
          "  Buyer.Delete;\n"
          "end;",
          ""},
        C{"QualifiedQuestion",
          "if Dialogs.MessageDlg('Save the translation?',\n"
          "  mtConfirmation, [mbYes, mbNo], 0, mbYes) = mrYes then",
          ""},
        C{"WrapperVariables",
          "Result := Dialogs.MessageDlg(aCaption, aMsg, DlgType, Buttons, HelpCtx);",
          "'DlgType' is not a dialog type the window offers: a type held in a variable or computed "
          "cannot be read"},
        C{"ThenElseIf",
          "if MessageDlg('Save the changes to this template?', mtConfirmation, [mbYes, mbNo, "
          "mbCancel], 0) = mrYes then\n"
          "  SaveTemplate\n"
          "else if ModalResult = mrCancel then\n"
          "  Exit;",
          ""},
        C{"CaseCaptionFormComment",
          "case MessageDlg('Viewer', 'The macro changed. Save it?',\n"
          "  mtConfirmation, [mbYes, mbNo, mbCancel], 0) of\n"
          "  mrYes:\n"
          "    begin\n"
          "      SaveMacro.Execute;\n"
          "      // a cancelled save leaves it changed\n"
          "      Result := not Modified;\n"
          "    end;\n"
          "  mrNo: Result := True;\n"
          "  mrCancel: Result := False;\n"
          "end;",
          ""},
        C{"AssignedNoSpaces",
          "Res:=MessageDlg('Save the changes?', mtConfirmation, [mbYes, mbNo, mbCancel], 0);", ""},
        C{"CaseAlignedStatements",
          "case MessageDlg(Format(Tr('msg.save', 'Save %s?'), [Tab.Caption]),\n"
          "  mtConfirmation, [mbYes, mbNo, mbCancel], 0) of\n"
          "  mrYes:    Result := DoSave(Tab);\n"
          "  mrNo:     Result := True;\n"
          "  mrCancel: Result := False;\n"
          "end;",
          ""},
        C{"AssignedThreeButtons",
          "Answer := MessageDlg('Save the changes?', mtConfirmation, [mbYes, mbNo, mbCancel], 0);",
          ""},
        C{"AssignedUpperName",
          "MR := MessageDlg('Keep the edits?', mtConfirmation, [mbYes, mbNo, mbCancel], 0);", ""},
        C{"CaseCapitalised",
          "Case MessageDlg('The font changed. Save it?', mtConfirmation, [mbYes, mbNo, mbCancel], "
          "0) of\n"
          " mrYes: SaveAction.Execute(NIL);\n"
          " mrCancel: Result := False;\n"
          "end;",
          ""},
        C{"DefaultYesOverLines",
          "if MessageDlg('Hello. Leave now?',\n"
          "  mtWarning, [mbYes, mbNo], 0, mbYes) = mrYes then\n"
          "begin\n"
          "  Close;\n"
          "end;",
          ""},
        C{"LiteralWarningOk", "MessageDlg('Choose a log file name!', mtWarning, [mbOK], 0);", ""},
        C{"ConstantsJoinedError",
          "MessageDlg('Cannot write the log:'+CRLF+LogName+CRLF+CRLF+'Logging is off now.', "
          "mtError, [mbOK], 0);",
          ""},
        C{"CanCloseInParentheses",
          "CanClose := (MessageDlg('Close without saving?', mtConfirmation, [mbYes, mbNo], 0) = "
          "mrYes);",
          ""},
        C{"ComparedWithApiConstantUnderscore",
          "if MessageDlg('Leave the program?', mtConfirmation, [mbYes, mbNo], 0) = id_YES then\n"
          "begin\n"
          "  Application.Terminate;\n"
          "end",
          ""},
        C{"DefaultNotEqualExit",
          "if MessageDlg('Cancel the receipt?',mtConfirmation,[mbYes,mbNo],0,mbYes) <> mrYes then "
          "exit;",
          ""},
        C{"InsideAndJoinedOverLines",
          "if Found and (MessageDlg('Some keys have left or right states.'+\n"
          "    '  Going on clears them. Go on?', mtConfirmation, mbOKCancel, 0) = mrCancel) then\n"
          "  Exit;",
          ""},
        C{"VariableYesNo",
          "if MessageDlg(Msg, mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n"
          "  Orders.Show(Item);",
          ""},
        C{"VariableYesCancelNotEqual",
          "if MessageDlg(Msg, mtConfirmation, [mbYes,mbCancel],0) <> mrYes then exit;", ""},
        C{"VariableErrorInDirective",
          "{$else}\n"
          "            MessageDlg(Msg, mtError, [mbOk], 0);\n"
          "{$endif}",
          ""},
        C{"ConstantInformation", "MessageDlg(msgPaidInFull, mtInformation, [mbOK], 0);", ""},
        C{"WrapperVariableTypeAndButtons", "Result := MessageDlg(Msg, DlgType, Buttons, 0);",
          "'DlgType' is not a dialog type the window offers: a type held in a variable or "
          "computed cannot be read"},
        C{"VariableInformation", "MessageDlg(Msg, mtInformation, [mbOK], 0);", ""},
        C{"ConstantErrorNoSpaces", "MessageDlg(MsgLoginBroken,mtError,[mbOk],0);", ""},
        C{"QualifiedThreeArguments",
          "Dialogs.MessageDlg(msg_sql_error+' \"'+ObjectId+'\" !',mtWarning,[mbOk]);",
          "expected ',' after the buttons, found ')'"},
        C{"SpaceBeforeParenthesisTabUpper",
          "If MessageDlg ('Print the bill?', mtConfirmation\t, [MbOk, MbCancel],0 ) = MROK  THEN\n"
          "    Finance.Print ;",
          ""},
        C{"SpaceBeforeParenthesisWide", "MessageDlg ('錯誤: '+E.Message, mtError,[mbOK], 0);", ""},
        C{"SpaceBeforeParenthesisJoined", "MessageDlg (LoadText + KeysName, mtWarning, [mbOk], 0);",
          ""},
        C{"SpacesEverywhere",
          "messagedlg ( 'Bad factor ' + format + ' !!!', mtWarning ,  [mbOk] ,0 );", ""},
        C{"SpaceBeforeParenthesisCompared",
          "if MessageDlg ('Export done. Open the file?', mtConfirmation, [mbYes, mbNo], 0) = mrYes "
          "then\n"
          "begin\n"
          "  Open;\n"
          "end;",
          ""},
        C{"SpaceBeforeParenthesisLong",
          "MessageDlg ('The code is wrong; check it and type it again', mtError, [mbOk], 0);", ""},
        C{"LoneCrOverLines",
          "MessageDlg ('Inherited forms'#13 +\n"
          "  'a small demo of \"forms\"',\n"
          "  mtInformation, [mbOK], 0)",
          ""},
        C{"ButtonSetsJoined",
          "if messageDlg ('Approve number '+Grid.Fields[0].AsString+' now '+ '?', mtInformation,  "
          "[mbYes]+[mbNo],0) = mrYes\n"
          "then begin\n"
          "  Approve;\n"
          "end;",
          ""}};
    // Each call returns the same constant list, filled the first time through, so a caller can
    // keep the reference but cannot add or alter rows through it; a new site goes into the
    // initializer above. Near copies need names of their own, because GoogleTest stops on a
    // repeated case name: DefaultBeforeHelpContextWarning and DefaultBeforeHelpContextWarningAgain
    // differ in their code by just the space after 'Note:'. The refusal texts repeat the reader's
    // wording, and the one about the default button stands in four rows, so a change to that
    // message has to be carried into all four.
    return sites;
}

} // namespace quorvel::test
