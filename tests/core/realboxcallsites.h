// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Message box calls (Application.MessageBox and the API's MessageBox) as public Object Pascal
// code writes them, sampled and rewritten as the MessageDlg sample is (realcallsites.h).
#pragma once

#include "callsite.h"

#include <vector>

namespace quorvel::test {

inline const std::vector<CallSite>& realMessageBoxSites() {
    using C = CallSite;
    // Neighbouring string literals are joined with nothing between them, so the Pascal text breaks
    // a line only where \n is written, and a literal cut for width must keep its own space. In
    // ComparedInsideAssignment the first piece ends with "MB_YESNO + " and the next begins with
    // MB_ICONQUESTION, which gives one Pascal line. A comma lost between the code and the third
    // string would merge the two. The rows with a refusal text pass a variable as the flags, and
    // the text quotes its name: Kind in the call, 'Kind' in the reason. Renaming one means
    // renaming the other.
    static const std::vector<CallSite> sites{
        C{"UnaryPlusBeforeFlags",
          "Application.MessageBox('Fill in the fields marked with a star!', 'Save Entry',\n"
          "  +MB_ICONEXCLAMATION + MB_OK);\n"
          "exit;",
          ""},
        C{"ComparedInsideAssignment",
          "Result := Application.MessageBox(PChar(Prompt), PChar(Title), MB_YESNO + "
          "MB_ICONQUESTION + MB_DEFBUTTON2) = IDYES;",
          ""},
        C{"LowerCaseNamesNoSpaces",
          "application.messagebox('Date range is not valid','Note',mb_ok + mb_iconinformation);",
          ""},
        C{"LineBreakConstantPieces",
          "Application.MessageBox(\n"
          "    'Level: higher is better' + sLineBreak +\n"
          "    'Limit: must stay above Level' + sLineBreak +\n"
          "    'Raw: the value in hex',\n"
          "    'Columns', MB_OK + MB_ICONINFORMATION);",
          ""},
        C{"CaseUnderscoredResults",
          "case Application.MessageBox('Keep the edits before leaving?'+#13+'No drops them, Cancel "
          "goes back.','Question.',MB_ICONQUESTION + MB_YESNOCANCEL) of\n"
          "  ID_YES:begin\n"
          "    Table.Post;\n"
          "    Action := caFree;\n"
          "  end;\n"
          "  ID_NO:begin\n"
          "    Table.Cancel;\n"
          "    Action := caFree;\n"
          "  end;\n"
          "end;",
          ""},
        C{"PlusNoSpaces",
          "Application.MessageBox('Enter the first day of the period', 'Information', "
          "MB_OK+MB_ICONEXCLAMATION);",
          ""},
        C{"ModalResultComparedPCharCaption",
          "if application.MessageBox('Book it now?!',pchar(TITLE),mb_YesNo + MB_iconquestion) = "
          "mryes then\n"
          "   Query.ExecSQL",
          ""},
        C{"InsideCaseBranchOfAnother",
          "0: Application.MessageBox(PChar('The system ran out of memory.'), 'Error', MB_OK or "
          "MB_ICONERROR);",
          ""},
        C{"SpacedCaption",
          "Application.MessageBox('The first number must be above zero.', 'N O T E', MB_OK + "
          "MB_ICONQUESTION);",
          ""},
        C{"HandleNoSpaces",
          "MessageBox(Handle,'The bridge component is missing; is it "
          "installed?','Hint...',MB_OK+MB_ICONWARNING);",
          ""},
        C{"IconAloneCaptionCode",
          "MessageBox(Handle, 'Select a row to edit.', PChar(Application.Title), MB_ICONWARNING);",
          ""},
        C{"LowerCaseOverTwoLines",
          "messageBox(handle, 'Wrong password',\n"
          "            'Exam', MB_OK or MB_ICONWARNING);",
          ""},
        C{"InformationPlusOk",
          "MessageBox(Handle,'Could not change the data!','System',MB_ICONINFORMATION+MB_OK);", ""},
        C{"CaptionOfTheForm",
          "messageBox(handle,'Item is inactive !',PChar(self.Caption),MB_ICONERROR+MB_OK);", ""},
        C{"UnderscoredYesOverTwoLines",
          "if MessageBox(Handle, 'Remove this kind?', 'Warning!',\n"
          "  MB_YESNO or MB_ICONQUESTION) = ID_YES then\n"
          "begin\n"
          "  Kinds.Delete;\n"
          "end;",
          ""},
        C{"CaseOfFormattedMessage",
          "case MessageBox(Handle,PChar(Format('Save the changes to \"%s\"?',[Tabs[Index]])),\n"
          "             'Question',MB_YESNOCANCEL+MB_ICONQUESTION)\n"
          "of\n"
          "  ID_YES:if not SaveFile then Exit;\n"
          "  ID_CANCEL:Exit;\n"
          "end;",
          ""},
        C{"ConstantCaptionUpperOr",
          "if MessageBox(Handle, 'Close the settings now to see the result?', cTip, MB_YESNO OR "
          "MB_ICONQUESTION) = ID_YES then\n"
          "begin\n"
          "  CloseSettings;\n"
          "end;",
          ""},
        C{"DefaultButtonWithoutIcon",
          "if application.MessageBox('Delete this row for good?','Careful',mb_YesNo + "
          "mb_DefButton2) = idYes then\n"
          "  begin\n"
          "    Rows.Delete;\n"
          "  end;",
          ""},
        C{"UpperCaseCall",
          "if APPLICATION.MESSAGEBOX('Write the transfer file?', 'Note',\n"
          "  mb_yesno + mb_iconquestion) = idyes then\n"
          "begin\n"
          "  WriteTransfer;\n"
          "end;",
          ""},
        C{"DecimalFlags",
          "if MessageBox(handle, pchar('Use it for every new marker?'), pchar(SWarnCaption), 36) = "
          "IDYES then begin\n"
          "  Store;\n"
          "end;",
          ""},
        C{"TaskModalComparedInAssignment",
          "Result := MessageBox(0, PChar('The server still has clients'),\n"
          "  PChar('Automation'), MB_YESNO or MB_TASKMODAL or\n"
          "  MB_ICONWARNING or MB_DEFBUTTON2) = IDYES;",
          ""},
        C{"ZeroFlagsEmptyCaption",
          "messagebox(0, pchar(format('%s.run failed', [self.ClassName])), '', 0);", ""},
        C{"AssignedResult",
          "Answer := MessageBox(0, PChar(Text), PChar('Remove the club ...'),\n"
          "  MB_ICONEXCLAMATION or MB_YESNO or MB_DEFBUTTON2);",
          ""},
        C{"NilCaption", "MessageBox(0, PChar(cBadCall), nil, 0);", ""},
        C{"AfterElse",
          "end else MessageBox(0, PChar('Postcode unknown'), PChar('Note'), MB_ICONINFORMATION or "
          "MB_OK);",
          ""},
        C{"ExceptionMessageJoined",
          "MessageBox(0, PChar('The script class is not registered.'#13#10 +\n"
          "  E.Message), 'Error', MB_OK or MB_ICONERROR or MB_TASKMODAL);",
          ""},
        C{"QualifiedWithNumberAndComment",
          "Windows.MessageBox(0, PChar(Tr('The file is too large to read.')), PChar(Tr('Guard')), "
          "48); // a warning",
          ""},
        C{"CaseOnItsOwnLineLowerLabel",
          "case Application.MessageBox('The program did not close',\n"
          "  'Confirm',\n"
          "  MB_RETRYCANCEL + MB_ICONINFORMATION)\n"
          "  of\n"
          "\n"
          "  idCancel:\n"
          "    begin\n"
          "      Result := urCancelled;\n"
          "      Exit;\n"
          "    end;\n"
          "end;",
          ""},
        C{"CaseWithoutIcon",
          "case Application.MessageBox(PChar(SaveQuestion), PChar(SConfirm), MB_YESNOCANCEL) of\n"
          " IDYES : begin\n"
          "          Leave := False;\n"
          "          FinishClick(Self);\n"
          "         end;\n"
          " IDCANCEL:Leave := False;\n"
          "end;",
          ""},
        C{"CaseJoinedMessage",
          "case Application.MessageBox('The chat service is still open; ' +\n"
          "                             'stop it first.' + #13 +\n"
          "                             'Go on?','Server',\n"
          "                             MB_YESNO + MB_ICONQUESTION) of\n"
          "  ID_YES : begin\n"
          "    StopChat;\n"
          "  end;\n"
          "end;",
          ""},
        C{"CaseCodeOverLines",
          "case Application.MessageBox(PChar(Texts.Get(TEXT_ID,\n"
          "                                            'ANOTHERKEY')),\n"
          "                            PChar(Texts.Get(TEXT_ID,\n"
          "                                            'CONFIRM')),\n"
          "                            MB_ICONQUESTION or MB_YESNOCANCEL) of\n"
          "  IDYES : Inc(Rounds);\n"
          "  IDNO  : Done:=True;\n"
          "end;",
          ""},
        C{"CaseTwoSpacesBeforeOf",
          "case Application.MessageBox('Remove this entry?', 'Removal', MB_YESNO + "
          "MB_ICONQUESTION)  of\n"
          "IDYES:\n"
          "  begin\n"
          "    Entries.Delete;\n"
          "  end;\n"
          "IDNO:\n"
          "  begin\n"
          "    Exit;\n"
          "  end;\n"
          "end;",
          ""},
        C{"CaseNumberLabels",
          "case Application.MessageBox('Keep the changes?', 'Question',\n"
          "  MB_YESNOCANCEL + MB_ICONQUESTION) of\n"
          "  6:\n"
          "    begin\n"
          "      SaveClick(Sender)\n"
          "    end;\n"
          "  7:\n"
          "    Transaction.Rollback;\n"
          "  2:\n"
          "    CanClose := false;\n"
          "end;",
          ""},
        C{"CaseMixedCaseFlags",
          "Case Application.MessageBox(PChar('Remove the chosen row?'),\n"
          "                            'Note', MB_YesNo + MB_IconExclamation) of\n"
          "IdYes:\n"
          "  begin\n"
          "    RemoveRow;\n"
          "  end;\n"
          "end;",
          ""},
        C{"CaseEmptyBranch",
          "case Application.MessageBox('The file changed. Save it?', PChar(Self.Caption), "
          "MB_YESNOCANCEL) of\n"
          "  IDYES :  SaveAction.Execute;\n"
          "  IDNO :  ;\n"
          "  IDCANCEL :\n"
          "    begin\n"
          "      Result := False;\n"
          "      Exit;\n"
          "    end;\n"
          "end;",
          ""},
        C{"CaseConstantCaption",
          "case Application.MessageBox('The plan changed. Save?', AppName, "
          "MB_ICONQUESTION+MB_YESNOCANCEL) of\n"
          "  ID_YES: begin\n"
          "    SavePlan;\n"
          "  end;\n"
          "  ID_CANCEL: Result:= False;\n"
          "end;",
          ""},
        C{"CaseTwoBranches",
          "case Application.MessageBox(PChar('Leave the program?'), 'Careful', "
          "MB_YESNO+MB_ICONQUESTION) of\n"
          "ID_YES: Application.Terminate;\n"
          "ID_NO : CanClose := False;\n"
          "end;",
          ""},
        C{"ExceptionText", "Application.MessageBox(Pchar(E.Message),'Error',MB_OK);", ""},
        C{"ResourceStrings",
          "Application.MessageBox(PChar(rsChangesTakeEffect), PChar(rsSettings),\n"
          "  MB_ICONWARNING + MB_OK);",
          ""},
        C{"CodeOverManyLines",
          "application.MessageBox(PChar(\n"
          "  'The files could not be copied to the drive!'\n"
          "  +\n"
          "  #10 + #10 + '-> Check that it is writable, or' +\n"
          "  #10 + '-> \"' + Drives.Items[Drives.ItemIndex] + '\"'), 'Setup', MB_OK);",
          ""},
        C{"MessageWithException",
          "Application.MessageBox(PChar('The query failed. Tell the administrator.' + #13 + #13 + "
          "E.Message), 'System error', MB_OK + MB_ICONERROR);",
          ""},
        C{"ApostropheInConvertedLiteral",
          "Application.MessageBox(PChar('Fill in the required fields, it''s needed!'), "
          "PChar('Note!'), MB_ICONWARNING + MB_OK);",
          ""},
        C{"ConvertedLiteralLowerFlag",
          "Application.MessageBox(PChar('No connection to the server'),'Error',mb_ok);", ""},
        C{"IconAloneMixedCase",
          "Application.MessageBox(PChar('Settings saved in ' + SaveDialog.FileName + '.'), "
          "'Connection',\n"
          "      mb_IconInformation);",
          ""},
        C{"SystemErrorText",
          "Application.MessageBox(PChar(SysErrorMessage(GetLastError())),\n"
          "                       'Run Error', MB_OK);",
          ""},
        C{"NumberFlagsLowerCase", "application.messageBox(pchar(E.Message), 'Warning', 48);", ""},
        C{"ApplicationHandleIndexedTexts",
          "MessageBox(application.handle, PChar(Texts[TXT_TABS]), PChar(Texts[TXT_ERROR]), MB_OK);",
          ""},
        C{"ApplicationHandleLowerPlus",
          "messagebox(application.Handle,'The source must not be "
          "empty!','Hint',mb_ok+mb_iconinformation);",
          ""},
        C{"CaseKeywordAloneOnLine",
          "Case\n"
          "  MessageBox(Application.Handle, 'Remove this customer?', 'Remove customer', MB_YESNO) "
          "of\n"
          "  idYes:\n"
          "    begin\n"
          "      RemoveCustomer;\n"
          "    end;\n"
          "end;",
          ""},
        C{"TitleJoinedNumberFlags",
          "MessageBox(Application.Handle, PChar(E.Message), PChar(Application.Title + ' - Error'), "
          "48);",
          ""},
        C{"ConvertedVariable", "MessageBox(Application.Handle,Pchar(Text),'Careful!',MB_OK);", ""},
        C{"LowerConversions",
          "MessageBox(Application.Handle, pchar(Msg),pchar('Hint!'), MB_OK + MB_ICONWARNING);", ""},
        C{"RaiseOnNo",
          "if MessageBox(Application.Handle, PChar(S), PChar(Application.Title),\n"
          "  MB_YESNO or MB_ICONEXCLAMATION) = ID_NO then\n"
          "  raise Exception.Create(S);",
          ""},
        C{"SystemModal",
          "messagebox(application.Handle,'The tax number is "
          "incomplete!','CUSTOMERS',mb_ok+MB_ICONINFORMATION+MB_SYSTEMMODAL);",
          ""},
        C{"ComparisonOnNextLine",
          "if MessageBox(application.handle,'Store the settings?',pchar(Caption),mb_yesno or "
          "MB_DEFBUTTON2)=\n"
          "            idyes then begin\n"
          "  StoreSettings;\n"
          "end;",
          ""},
        C{"HandleAloneOnLine",
          "MessageBox(Application.Handle,\n"
          "  Pchar('The program is running already'), nil, MB_OK);",
          ""},
        C{"StopIconComparedWithOk",
          "if MessageBox(0,\n"
          "              'This needs a newer system',\n"
          "              'Unsupported System',\n"
          "              MB_OK or MB_ICONSTOP) = ID_OK then\n"
          "  Close;",
          ""},
        C{"ModalResultWithStopIcon",
          "if Application.MessageBox('The linked contracts are no longer valid.'\n"
          "     + #13#10 + 'Look for new ones?',\n"
          "     'Error', MB_YESNO + MB_ICONSTOP) = mrYes then begin\n"
          "  SearchContracts(nil);\n"
          "end;",
          ""},
        C{"SpaceBeforeParenthesis",
          "if application.MessageBox ('Do you really want this?','Careful',Mb_YesNo+MB_IconStop) = "
          "Id_yes then\n"
          "  begin\n"
          "    Apply;\n"
          "  end;",
          ""},
        C{"CaptionConverted",
          "messageBox(handle, 'Category saved', PChar('Note'),\n"
          "  MB_OK + MB_ICONINFORMATION);",
          ""},
        C{"RetryCompared",
          "if messageBox(Handle, 'A category of that name exists.',\n"
          "  'Note', MB_RETRYCANCEL + MB_ICONSTOP) = IDRETRY then\n"
          "  done := false;",
          ""},
        C{"ComparedWithNoInAssignment",
          "Result := MessageBox(Handle, PChar('The condition is wrong.'#13#10 + E.Message +\n"
          "  #13#10 + 'Cancel saving?'), 'Careful', MB_YESNO or MB_ICONSTOP) = IDNO",
          ""},
        C{"WideConversionOnApplication",
          "Application.MessageBox(PWideChar(Content), PWideChar(Application.Title), "
          "MB_ICONWARNING);",
          ""},
        C{"WideFunction", "MessageBoxW(0, PWideChar(AText), 'Error', MB_OK Or MB_ICONERROR);", ""},
        C{"ResourceStringCaption",
          "MessageBox(Application.Handle, PChar(Msg), PChar(rsInfo), MB_ICONINFORMATION or MB_OK);",
          ""},
        C{"ResultOfThreeButtons",
          "Result := MessageBox(Application.Handle, PChar(Msg), PChar(rsQuestion), MB_ICONQUESTION "
          "or MB_YESNOCANCEL);",
          ""},
        C{"TwoSpacesAroundCall",
          "if  Application.MessageBox('Text of the message','Title',MB_YESNOCANCEL or "
          "MB_ICONEXCLAMATION or MB_DEFBUTTON1)  = IDYES then\n"
          "begin\n"
          "  ShowMessage('Yes it is');\n"
          "end;",
          ""},
        C{"VariableFlagsWide",
          "Result := MessageBoxW(Handle, PWideChar(Text), PWideChar(Title), Flags);",
          "'Flags' is not a message box flag the window offers"},
        C{"FlagsParameterMainFormHandle",
          "Result:=Messagebox(Application.MainForm.Handle,Msg,'Failure',Kind);",
          "'Kind' is not a message box flag the window offers"},
        C{"FlagsParameterApplication", "Result:=Application.MessageBox(Msg,'Failure',Kind);",
          "'Kind' is not a message box flag the window offers"},
        C{"BareConstantsNotEqualModalResult",
          "if Application.MessageBox(msgUpgrade, msgAsk, MB_ICONQUESTION+MB_YESNO)<>mrYes then "
          "begin\n"
          "  Application.MessageBox(PChar(msgUpgradeLater), msgCareful, MB_ICONWARNING+MB_OK);\n"
          "  exit;\n"
          "end;",
          ""},
        C{"CharArrays", "Application.MessageBox(TextBuf, CaptionBuf, mb_OK or mb_IconExclamation);",
          ""},
        C{"ComparedWithNoOverTwoLines",
          "printed := Application.MessageBox(MSG_NO_ANSWER,\n"
          "  'The printer does not answer', MB_ICONQUESTION + MB_YESNO) = idNo;",
          ""}};
    // The list is a static local, so it is built on the first call and does not depend on the
    // order in which source files set up their globals; GoogleTest can ask for it while it
    // registers the cases. The function is inline, so source files that include this header share
    // one list, and the reference stays valid until the program's statics are destroyed. ValuesIn
    // copies the rows in their order. A case takes its name from its row and not from its
    // position, so a row put in the middle leaves the names of the others as they were.
    return sites;
}

} // namespace quorvel::test
