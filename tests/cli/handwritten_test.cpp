// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Calls written by hand, in the forms real code writes and the generator never does, read
// by quorvel-gen --from-call in-process: for each, the exact text written back, or the exact
// refusal. Reading back what was generated cannot tell a reader that mistakes one of these
// forms, so each row holds the text the window writes for it: letter case, a result
// compared with a number, the reversed comparison, continuation lines indented less than
// the call, every alias and spelling of a flag, qualifiers, comments, odd layout and the
// ways a line break is written.

#include "cli/options.h"
#include "cli_cases.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using quorvel::cli::execute;
using quorvel::cli::Outcome;
using namespace quorvel::testing_cli;

struct HandWritten {
    std::string name;
    std::string call;                // the call file's bytes
    std::vector<std::string> extras; // options after --from-call CALL
    int status;
    std::string out;
    std::string err; // CALL stands for the call file's path
};

void PrintTo(const HandWritten& c, std::ostream* os) {
    *os << c.name;
}

// Read and written back as out.
HandWritten reads(std::string name, std::string call, std::string out,
                  std::vector<std::string> extras = {}) {
    return {std::move(name), std::move(call), std::move(extras), 0, std::move(out), ""};
}

// Refused where and why: "LINE:COLUMN: why".
HandWritten refused(std::string name, std::string call, const std::string& where) {
    return {std::move(name), std::move(call), {}, 1, "", "quorvel-gen: CALL:" + where + "\n"};
}

class HandWrittenCall : public testing::TestWithParam<HandWritten> {};

TEST_P(HandWrittenCall, IsWrittenBackExactlyOrRefusedForItsReason) {
    const HandWritten& c = GetParam();
    const std::string path = tempFile("hand-" + c.name, c.call);
    std::vector<std::string> args{"--from-call", path};
    args.insert(args.end(), c.extras.begin(), c.extras.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    const Outcome r = execute(argv);
    std::string err = c.err;
    if (const std::size_t at = err.find("CALL"); at != std::string::npos) {
        err.replace(at, 4, path);
    }
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, err);
}

const std::string kYesNoThen =
    "if MessageDlg('Q',\r\n   mtError, [mbYes,mbNo], 0) = mrYes \r\n   then";

INSTANTIATE_TEST_SUITE_P(
    MessageDlg, HandWrittenCall,
    testing::Values(
        // Letter case: every name of the vocabulary in upper or mixed case.
        reads("UpperCaseThen",
              "IF MESSAGEDLG('Sure?', MTWARNING, [MBYES, MBNO], 0) = MRYES THEN\n"
              "  SAVE;",
              "if MessageDlg('Sure?',\r\n   mtWarning, [mbYes,mbNo], 0) = mrYes \r\n   then"),
        reads("MixedCaseButtonsAndDefault",
              "messagedlg('x', MtError, [MbOk, mbcancel], 0, MBCANCEL)",
              "MessageDlg('x',\r\n  mtError, [mbOk,mbCancel], 0, mbCancel);"),
        reads("UpperCaseSetConstantCaptionAndDefault",
              "MESSAGEDLG('T', 'Q', MTCONFIRMATION, MBYESNOCANCEL, 0, MBNO)",
              "MessageDlg('T', 'Q',\r\n  mtConfirmation, [mbCancel,mbYes,mbNo], 0, mbNo);"),
        reads("UpperCaseOkCancelConstantCustomType", "MessageDlg('x', MTCUSTOM, MBOKCANCEL, 0)",
              "MessageDlg('x',\r\n  mtCustom, [mbOk,mbCancel], 0);"),
        reads("UpperCaseCase",
              "CASE MESSAGEDLG('Q', MTCONFIRMATION, MBYESNOCANCEL, 0) OF\n"
              "  MRYES: SAVE;\n"
              "  MRNO, MRCANCEL: EXIT;\n"
              "END;",
              "case MessageDlg('Q',\r\n     mtConfirmation, [mbCancel,mbYes,mbNo], 0) of\r\n"
              "  mrCancel, mrNo: EXIT;\r\n  mrYes: SAVE;\r\nend;"),
        // A result compared with a number or a system result name of 1 to 7, which every
        // library gives mrOk to mrNo, either way round: the return value of that value.
        reads("ComparedWithHexNumber", "if (MessageDlg('Q', mtError, mbYesNo, 0) = $6) then",
              kYesNoThen),
        reads("NotEqualNumber", "if MessageDlg('Q', mtError, mbYesNo, 0) <> 7 then",
              "if MessageDlg('Q',\r\n   mtError, [mbYes,mbNo], 0) <> mrNo \r\n   then"),
        reads("ReversedNumber", "if 6 = MessageDlg('Q', mtError, mbYesNo, 0) then", kYesNoThen),
        reads("ReversedNumberNotEqualInParentheses",
              "if (1 <> (MessageDlg('Q', mtError, mbOKCancel, 0))) then Exit;",
              "if MessageDlg('Q',\r\n   mtError, [mbOk,mbCancel], 0) <> mrOk \r\n   then"),
        reads("ReversedNumberInAnAssignment",
              "Ok := 6 = Dialogs.MessageDlg('Q', mtError, mbYesNo, 0);",
              "Dialogs.MessageDlg('Q',\r\n  mtError, [mbYes,mbNo], 0)"),
        reads("SystemNamesInEveryCase",
              "case MessageDlg('Q', mtError, mbAbortRetryIgnore, 0) of\n"
              "  IDABORT: Halt;\n  id_Retry, Windows.idIgnore: ;\nend;",
              "case MessageDlg('Q',\r\n     mtError, [mbAbort,mbIgnore,mbRetry], 0) of\r\n"
              "  mrAbort: Halt;\r\n  mrIgnore, mrRetry: ;\r\nend;"),
        // Above 7 a value is a different return value in Delphi and in Lazarus.
        refused("ComparedWithEight", "if MessageDlg('Q', mtError, mbYesNo, 0) = 8 then",
                "1:43: '8' is mrClose in Delphi but mrAll in Lazarus: compare with the return "
                "value's name"),
        refused("ReversedSystemCloseInAnAssignment",
                "Closed := IDCLOSE = MessageDlg('Q', mtError, [mbOK], 0);",
                "1:11: 'IDCLOSE' is mrClose in Delphi but mrAll in Lazarus: compare with the "
                "return value's name"),
        // mbClose and mrClose, which the window has no box for, are carried: until -b or -r
        // gives the set or the results anew.
        reads("CloseCarried",
              "if MessageDlg(SLostLink, mtError, [mbClose, mbRetry], 0) = mrClose then\n"
              "  Application.Terminate;",
              "if MessageDlg(SLostLink,\r\n   mtError, [mbRetry,mbClose], 0) = mrClose \r\n"
              "   then"),
        reads("CloseButtonReplacedByTheSetGiven",
              "if MessageDlg(SLostLink, mtError, [mbClose, mbRetry], 0) = mrClose then",
              "if MessageDlg(SLostLink,\r\n   mtError, [mbRetry,mbHelp], 0) = mrClose \r\n"
              "   then",
              {"-b", "retry,help"}),
        reads("CloseResultReplacedByTheResultsGiven",
              "case MessageDlg(SLostLink, mtError, [mbClose, mbRetry], 0) of\n"
              "  mrClose: Halt;\n  mrRetry: ;\nend;",
              "case MessageDlg(SLostLink,\r\n     mtError, [mbRetry,mbClose], 0) of\r\n"
              "  mrRetry: ;\r\nend;\r\n// mrClose: Halt;",
              {"-r", "retry"}),
        // The reversed comparison comes back in the window's order.
        reads("ReversedUpperCaseNotEqual",
              "if MRNO <> MessageDlg('Q', mtError, mbYesNo, 0) then Exit;",
              "if MessageDlg('Q',\r\n   mtError, [mbYes,mbNo], 0) <> mrNo \r\n   then"),
        reads(
            "ReversedQualifiedInParentheses",
            "if (mrCancel = (Dialogs.MessageDlg('Q', mtError, mbOKCancel, 0))) then",
            "if Dialogs.MessageDlg('Q',\r\n   mtError, [mbOk,mbCancel], 0) = mrCancel \r\n   then"),
        reads("ReversedEveryNameQualified",
              "if System.UITypes.mrYes = Vcl.Dialogs.MessageDlg('Q', "
              "System.UITypes.TMsgDlgType.mtError, [System.UITypes.TMsgDlgBtn.mbYes, mbNo], 0) "
              "then",
              "if Vcl.Dialogs.MessageDlg('Q',\r\n   mtError, [mbYes,mbNo], 0) = mrYes \r\n   then"),
        reads("UnitQualifiedTypeSetAndDefault",
              "MessageDlg('Q', Dialogs.mtError, UITypes.mbOKCancel, 0, Vcl.Dialogs.mbCancel);",
              "MessageDlg('Q',\r\n  mtError, [mbOk,mbCancel], 0, mbCancel);"),
        // Continuation lines indented less than the line the call starts on stay as they
        // are; only the call's own indentation is taken off a line.
        reads("CodeContinuationAtTheMargin",
              "    MessageDlg('File ' + FileName +\n' exists.', mtError, [mbOK], 0);",
              "MessageDlg('File ' + FileName +\r\n' exists.',\r\n  mtError, [mbOk], 0);"),
        reads("CodeContinuationLessIndented",
              "    MessageDlg('File ' + FileName +\n  ' exists.', mtError, [mbOK], 0);",
              "MessageDlg('File ' + FileName +\r\n  ' exists.',\r\n  mtError, [mbOk], 0);"),
        reads("CodeContinuationTabsThenBlanks",
              "\t\tMessageDlg(Format(SAsk,\n\t  [Name]), mtError, [mbOK], 0);",
              "MessageDlg(Format(SAsk,\r\n\t  [Name]),\r\n  mtError, [mbOk], 0);"),
        reads("CaseBranchesAndElseLessIndented",
              "    case MessageDlg(Msg, mtConfirmation, mbYesNoCancel, 0) of\n"
              "  mrYes: Save;\n"
              " mrNo:\n"
              "begin\n"
              "  Discard;\n"
              "end;\n"
              "  else\n"
              "Beep;\n"
              "    end;",
              "case MessageDlg(Msg,\r\n     mtConfirmation, [mbCancel,mbYes,mbNo], 0) of\r\n"
              "  mrYes: Save;\r\n  mrNo:\r\nbegin\r\n  Discard;\r\nend;\r\n  else\r\nBeep;\r\n"
              "end;"),
        // Comments and layout: a code message keeps its comments, a '//' comment inside it
        // included; the literal arguments and the vocabulary are written anew.
        reads("LineCommentInsideCodeMessage",
              "MessageDlg('a' + // first\n  Name, mtError, [mbOK], 0);",
              "MessageDlg('a' + // first\r\n  Name,\r\n  mtError, [mbOk], 0);"),
        reads("LineCommentAfterEveryArgument",
              "MessageDlg('Q', // the question\n  mtError, // type\n  [mbOK], // buttons\n  0);",
              "MessageDlg('Q',\r\n  mtError, [mbOk], 0);"),
        reads("CommentsInsideTheButtonSet",
              "MessageDlg('Q', mtError, [ { first } mbYes (* second *), // rest\n mbNo ], 0);",
              "MessageDlg('Q',\r\n  mtError, [mbYes,mbNo], 0);"),
        reads("EveryTokenOnItsOwnLine",
              "MessageDlg\n(\n'Q'\n,\nmtError\n,\n[\nmbYes\n,\nmbNo\n]\n,\n0\n)\n;",
              "MessageDlg('Q',\r\n  mtError, [mbYes,mbNo], 0);"),
        reads("IfShapeOverLines", "if\nMessageDlg('Q', mtError, mbYesNo, 0)\n=\nmrYes\nthen\n  Go;",
              kYesNoThen),
        reads("IfShapeWithoutBlanks", "if MessageDlg('Q',mtError,mbYesNo,0)=mrYes then",
              kYesNoThen),
        reads("CaseShapeOverLines",
              "case\nMessageDlg('Q', mtError, mbYesNo, 0)\nof\nmrYes: Go;\nend;",
              "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n  mrYes: Go;\r\nend;"),
        // The ways a line break is written: sLineBreak in any case and with any unit's name,
        // the codes alone or run together; LineEnding is a name like any other, so the
        // message holding it is code.
        reads("EveryLineBreakSpelling",
              "MessageDlg('a' + SLINEBREAK + 'b'#13#10'c'#13'd'#10'e' + System.sLineBreak + 'f' "
              "+ SysUtils.sLineBreak + 'g', mtError, [mbOK], 0);",
              // Line breaks of several pieces: kept as written, as code.
              "MessageDlg('a' + SLINEBREAK + 'b'#13#10'c'#13'd'#10'e' + System.sLineBreak + 'f' "
              "+ SysUtils.sLineBreak + 'g',\r\n  mtError, [mbOk], 0);"),
        reads("LineBreakInTheCaption",
              "MessageDlg('T' + sLineBreak + 'U', 'Q', mtError, [mbOK], 0);",
              "MessageDlg('T' + sLineBreak + 'U', 'Q',\r\n  mtError, [mbOk], 0);"),
        // Free Pascal's LineEnding is a line-break piece like sLineBreak, and is kept.
        reads("LineEndingKept", "MessageDlg('a' + LineEnding + 'b', mtError, [mbOK], 0);",
              "MessageDlg('a' + LineEnding + 'b',\r\n  mtError, [mbOk], 0);"),
        reads("QualifiedLineBreakInCodeKept",
              "MessageDlg('a' + System.sLineBreak + Name, mtError, [mbOK], 0);",
              "MessageDlg('a' + System.sLineBreak + Name,\r\n  mtError, [mbOk], 0);"),
        // A directive that chooses between two parts of the call cannot be read.
        refused("DirectiveChoosesTheType",
                "MessageDlg('a', {$IFDEF FPC}mtWarning{$ELSE}mtError{$ENDIF}, [mbOK], 0);",
                "1:45: expected ',' after the dialog type, found 'mtError'")),
    [](const auto& info) { return info.param.name; });

const std::string kYesNoBoxThen =
    "if Application.MessageBox('x',\r\n   'y', MB_YESNO) = IDYES\r\n   then";

// The message box's flags in every spelling: the generated text names each choice once.
std::string boxFlags(const std::string& flags) {
    return "MessageBox(0, 'x',\r\n  'y', " + flags + ");";
}

INSTANTIATE_TEST_SUITE_P(
    MessageBox, HandWrittenCall,
    testing::Values(
        // Letter case of the function, the flags and the results.
        reads("UpperCaseThen",
              "IF APPLICATION.MESSAGEBOX('x', 'y', MB_OKCANCEL OR MB_ICONWARNING) = IDOK THEN",
              "if Application.MessageBox('x',\r\n   'y', MB_OKCANCEL or MB_ICONWARNING) = IDOK\r\n"
              "   then"),
        reads("MixedCaseSetAndResult",
              "if Application.MessageBox('x', 'y', Mb_OkCancel) = IdCancel then",
              "if Application.MessageBox('x',\r\n   'y', MB_OKCANCEL) = IDCANCEL\r\n   then"),
        reads("UpperCaseModalResult", "if Application.MessageBox('x', 'y', MB_YESNO) = MRYES then",
              kYesNoBoxThen),
        reads("LowerCaseUnderscoredResult",
              "if Application.MessageBox('x', 'y', MB_YESNO) = id_yes then", kYesNoBoxThen),
        reads("UpperCaseCase",
              "CASE APPLICATION.MESSAGEBOX('x', 'y', MB_ABORTRETRYIGNORE) OF\n"
              "  IDABORT: HALT;\n"
              "  IDRETRY, IDIGNORE: ;\n"
              "END;",
              "case Application.MessageBox('x',\r\n     'y', MB_ABORTRETRYIGNORE) of\r\n"
              "  IDABORT: HALT;\r\n  IDRETRY, IDIGNORE: ;\r\nend;"),
        // A result compared with a number: decimal or '$' hexadecimal, either way round.
        reads("ComparedWithNumber", "if Application.MessageBox('x', 'y', MB_YESNO) = 6 then",
              kYesNoBoxThen),
        reads("ComparedWithHexNumber",
              "if Application.MessageBox('x', 'y', MB_CANCELTRYCONTINUE) = $a then",
              "if Application.MessageBox('x',\r\n   'y', MB_CANCELTRYCONTINUE) = IDTRYAGAIN\r\n"
              "   then"),
        reads("ComparedWithHexNumberLeadingZero",
              "if Application.MessageBox('x', 'y', MB_CANCELTRYCONTINUE) = $0B then",
              "if Application.MessageBox('x',\r\n   'y', MB_CANCELTRYCONTINUE) = IDCONTINUE\r\n"
              "   then"),
        reads("ComparedWithDecimalLeadingZero",
              "if Application.MessageBox('x', 'y', MB_YESNO) <> 07 then",
              "if Application.MessageBox('x',\r\n   'y', MB_YESNO) <> IDNO\r\n   then"),
        reads("ReversedNumber", "if 2 = MessageBox(0, 'x', 'y', MB_OKCANCEL) then",
              "if MessageBox(0, 'x',\r\n   'y', MB_OKCANCEL) = IDCANCEL\r\n   then"),
        reads("ReversedUpperCaseNotEqual", "if IDYES <> MessageBox(0, 'x', 'y', MB_YESNO) then",
              "if MessageBox(0, 'x',\r\n   'y', MB_YESNO) <> IDYES\r\n   then"),
        reads("ReversedModalResultInParentheses",
              "if (mrNo = (MessageBox(0, 'x', 'y', MB_YESNO))) then",
              "if MessageBox(0, 'x',\r\n   'y', MB_YESNO) = IDNO\r\n   then"),
        reads("ReversedEveryNameQualified",
              "if Windows.IDYES = Windows.MessageBoxW(0, 'x', 'y', LCLType.MB_YESNO) then",
              "if Windows.MessageBoxW(0, 'x',\r\n   'y', MB_YESNO) = IDYES\r\n   then"),
        refused("NumberOfNoResult", "Result := MessageBox(0, 'a', 'b', MB_OK) = 8;",
                "1:44: '8' is not a result the window offers"),
        // Inside a statement the reversed comparison is checked as the other way round is.
        refused("ReversedNumberOfNoResultInAnAssignment",
                "Result := 8 = MessageBox(0, 'a', 'b', MB_OK);",
                "1:11: '8' is not a result the window offers"),
        refused("ReversedResultTheSetCannotGiveInAnAssignment",
                "Result := IDCANCEL = MessageBox(0, 'a', 'b', MB_OK);",
                "1:11: 'IDCANCEL' is not a result of MB_OK, whose buttons cannot give it"),
        reads("ReversedInAnAssignment", "Result := IDOK = MessageBox(0, 'a', 'b', MB_OKCANCEL);",
              "MessageBox(0, 'a',\r\n  'b', MB_OKCANCEL)"),
        // A case's labels in every spelling come back as the names, in numeric order.
        reads("CaseLabelsOfEverySpelling",
              "case MessageBox(0, 'x', 'y', MB_YESNOCANCEL) of\n"
              "  6: Save;\n"
              "  ID_NO: Drop;\n"
              "  mrCancel: Exit;\n"
              "end;",
              "case MessageBox(0, 'x',\r\n     'y', MB_YESNOCANCEL) of\r\n  IDCANCEL: Exit;\r\n"
              "  IDYES: Save;\r\n  IDNO: Drop;\r\nend;"),
        reads("CaseLabelsTryAgainContinue",
              "case MessageBoxW(0, 'x', 'y', MB_CANCELTRYCONTINUE) of\n"
              "  idtryagain: Again;\n"
              "  11: Go;\n"
              "end;",
              "case MessageBoxW(0, 'x',\r\n     'y', MB_CANCELTRYCONTINUE) of\r\n"
              "  IDTRYAGAIN: Again;\r\n  IDCONTINUE: Go;\r\nend;"),
        // Every alias of an icon, in any case, alone or with the name it stands for.
        reads("AliasHand", "MessageBox(0, 'x', 'y', MB_ICONHAND);",
              boxFlags("MB_OK or MB_ICONERROR")),
        reads("AliasHandLowerCaseWithItsName",
              "MessageBox(0, 'x', 'y', mb_iconhand or MB_ICONERROR);",
              boxFlags("MB_OK or MB_ICONERROR")),
        reads("AliasStopWithAliasHand", "MessageBox(0, 'x', 'y', MB_ICONSTOP or MB_ICONHAND);",
              boxFlags("MB_OK or MB_ICONERROR")),
        reads("AliasExclamation", "MessageBox(0, 'x', 'y', MB_ICONEXCLAMATION or MB_OKCANCEL);",
              boxFlags("MB_OKCANCEL or MB_ICONWARNING")),
        reads("AliasExclamationWithItsName",
              "MessageBox(0, 'x', 'y', MB_ICONWARNING or MB_ICONEXCLAMATION);",
              boxFlags("MB_OK or MB_ICONWARNING")),
        reads("AliasAsteriskMixedCase", "MessageBox(0, 'x', 'y', Mb_IconAsterisk);",
              boxFlags("MB_OK or MB_ICONINFORMATION")),
        // '+' adds: an alias added to its own name is another value.
        refused("AliasAddedToItsName",
                "MessageBox(0, 'x', 'y', MB_ICONASTERISK + MB_ICONINFORMATION);",
                "1:25: no icon has the value $80"),
        // Numbers: '$' hexadecimal with upper- or lower-case digits, leading zeros, decimal.
        reads("HexUpperCaseDigits", "MessageBox(0, 'x', 'y', $C0024);",
              boxFlags("MB_YESNO or MB_ICONQUESTION or MB_TOPMOST or MB_RIGHT")),
        reads("HexLowerCaseDigits", "MessageBox(0, 'x', 'y', $c0024);",
              boxFlags("MB_YESNO or MB_ICONQUESTION or MB_TOPMOST or MB_RIGHT")),
        reads("DecimalOfTheSameValue", "MessageBox(0, 'x', 'y', 786468);",
              boxFlags("MB_YESNO or MB_ICONQUESTION or MB_TOPMOST or MB_RIGHT")),
        reads("HexNumbersAddedWithAName",
              "MessageBox(0, 'x', 'y', $1d0000 + $4 or MB_ICONQUESTION);",
              boxFlags("MB_YESNO or MB_ICONQUESTION or MB_SETFOREGROUND or MB_TOPMOST or "
                       "MB_RIGHT or MB_RTLREADING")),
        reads("HexLeadingZeros", "MessageBox(0, 'x', 'y', $00000024);",
              boxFlags("MB_YESNO or MB_ICONQUESTION")),
        reads("DecimalLeadingZeros", "MessageBox(0, 'x', 'y', 0036);",
              boxFlags("MB_YESNO or MB_ICONQUESTION")),
        reads("OrInEveryCaseAndPlus",
              "MessageBox(0, 'x', 'y', MB_YESNO + MB_ICONQUESTION Or MB_DEFBUTTON2 OR MB_TOPMOST);",
              boxFlags("MB_YESNO or MB_ICONQUESTION or MB_DEFBUTTON2 or MB_TOPMOST")),
        // Qualifiers of the function, the application object and the flags.
        reads(
            "QualifiedFlagsAndHandle",
            "Windows.MessageBox(Windows.HWND(0), 'x', 'y', Windows.MB_OK or Windows.MB_ICONERROR);",
            "Windows.MessageBox(Windows.HWND(0), 'x',\r\n  'y', MB_OK or MB_ICONERROR);"),
        reads("TwoUnitNames", "Winapi.Windows.MessageBox(0, 'x', 'y', Winapi.Windows.MB_OK);",
              "Winapi.Windows.MessageBox(0, 'x',\r\n  'y', MB_OK);"),
        reads("ApplicationQualified", "Vcl.Forms.Application.MessageBox('x', 'y', LCLType.MB_OK);",
              "Vcl.Forms.Application.MessageBox('x',\r\n  'y', MB_OK);"),
        // Comments: those of the literal texts and the flags go, code keeps its own.
        reads("CommentsEverywhere",
              "Application.MessageBox({ text } 'a', (* title *) 'b', // flags\n"
              " MB_OK { ok } or (* warn *) MB_ICONWARNING);",
              "Application.MessageBox('a',\r\n  'b', MB_OK or MB_ICONWARNING);"),
        reads("CommentsInTheHandleAndCode",
              "MessageBox({ wnd } Handle { h }, PChar(Msg { why }), 'b', MB_OK);",
              "MessageBox({ wnd } Handle { h }, PChar(Msg { why }),\r\n  'b', MB_OK);"),
        reads("EveryTokenOnItsOwnLine",
              "MessageBoxA(Self.Handle,\n'a',\n'b',\nMB_OK\n+\nMB_ICONHAND\n)\n;",
              "MessageBoxA(Self.Handle, 'a',\r\n  'b', MB_OK or MB_ICONERROR);"),
        // Continuation lines indented less than the call.
        reads("CodeContinuationLessIndented",
              "    Application.MessageBox(PChar('File ' + FileName +\n  ' exists.'), 'T', MB_OK);",
              "Application.MessageBox(PChar('File ' + FileName +\r\n  ' exists.'),\r\n  'T', "
              "MB_OK);"),
        reads("CaseBranchesLessIndented",
              "    case Application.MessageBox('x', 'y', MB_YESNO) of\n"
              " IDYES: Save;\n"
              "IDNO:\n"
              "  begin\n"
              " Discard;\n"
              "  end;\n"
              "    end;",
              "case Application.MessageBox('x',\r\n     'y', MB_YESNO) of\r\n  IDYES: Save;\r\n"
              "  IDNO:\r\n  begin\r\n Discard;\r\n  end;\r\nend;"),
        // Line breaks in the text and the caption; LineEnding makes the text code.
        reads("LineBreakSpellings",
              "Application.MessageBox('a'#13#10'b' + sLineBreak + 'c' + System.sLineBreak + 'd', "
              "'e' + SLINEBREAK + 'f'#10'g', MB_OK);",
              "Application.MessageBox(PChar('a'#13#10'b' + sLineBreak + 'c' + System.sLineBreak + "
              "'d'),\r\n  PChar('e' + SLINEBREAK + 'f'#10'g'), MB_OK);"),
        // Free Pascal's LineEnding is kept between the text's lines, as sLineBreak would be.
        reads("LineEndingKept", "Application.MessageBox('a' + LineEnding + 'b', 'c', MB_OK);",
              "Application.MessageBox('a' + LineEnding + 'b',\r\n  'c', MB_OK);"),
        reads("QualifiedLineBreakKept",
              "Application.MessageBox('a'+System.sLineBreak+'b', 'c', MB_OK);",
              "Application.MessageBox('a' + System.sLineBreak + 'b',\r\n  'c', MB_OK);"),
        reads("QualifiedLineBreakInCodeKept",
              "MessageBoxW(0, PWideChar(E.Message + System.sLineBreak), 'c', MB_OK);",
              "MessageBoxW(0, PWideChar(E.Message + System.sLineBreak),\r\n  'c', MB_OK);"),
        // The application object's three arguments, through another object or bare inside
        // 'with Application do': that form, under the name it was called by, unless the
        // function changes.
        reads("HostMethodCompared", "if Host.MessageBox('Apply?', 'Filter', MB_YESNO) = IDYES then",
              "if Host.MessageBox('Apply?',\r\n   'Filter', MB_YESNO) = IDYES\r\n   then"),
        reads("InterfaceChainWithoutButtonSet",
              "FHost.Services.MessageBox(PChar(E.Message), PChar(FName), MB_ICONERROR);",
              "FHost.Services.MessageBox(PChar(E.Message),\r\n  PChar(FName), MB_OK or "
              "MB_ICONERROR);"),
        reads("BareInsideWithApplication",
              "with Application do\n  MessageBox('Full.', 'Store', MB_OK or MB_ICONERROR);",
              "MessageBox('Full.',\r\n  'Store', MB_OK or MB_ICONERROR)"),
        reads("HostMethodWithoutFlags", "Host.MessageBox('a', 'b');",
              "Host.MessageBox('a',\r\n  'b', MB_OK);"),
        reads("HostMethodMadeTheApisCall", "Host.MessageBox('a', 'b', MB_OK);",
              "MessageBox(0, 'a',\r\n  'b', MB_OK);", {"--function", "api"}),
        reads("HostMethodMadeTheApplicationsAgain", "Host.MessageBox('a', 'b', MB_OK);",
              "Host.MessageBox('a',\r\n  'b', MB_OK);", {"--function", "application"}),
        // The flags the system's headers declare that the page has no control for: kept,
        // after the others, whether named or in a number; Windows NT 3.x's name of
        // MB_SERVICE_NOTIFICATION is MB_TOPMOST's value.
        reads("EveryCarriedFlagNamed",
              "MessageBox(0, 'x', 'y', MB_SERVICE_NOTIFICATION or MB_NOFOCUS or "
              "MB_DEFAULT_DESKTOP_ONLY + MB_USERICON or MB_TOPMOST);",
              boxFlags("MB_OK or MB_TOPMOST or MB_USERICON or MB_NOFOCUS or "
                       "MB_DEFAULT_DESKTOP_ONLY or MB_SERVICE_NOTIFICATION")),
        reads("CarriedFlagsInANumber", "MessageBox(0, 'x', 'y', $228084);",
              boxFlags("MB_YESNO or MB_USERICON or MB_NOFOCUS or MB_DEFAULT_DESKTOP_ONLY or "
                       "MB_SERVICE_NOTIFICATION")),
        reads("ServiceNotificationOfNt3", "MessageBox(0, 'x', 'y', MB_SERVICE_NOTIFICATION_NT3X);",
              boxFlags("MB_OK or MB_TOPMOST")),
        reads("IconChosenInPlaceOfTheUsersIcon", "MessageBox(0, 'x', 'y', MB_OK or MB_USERICON);",
              boxFlags("MB_OK or MB_ICONWARNING"), {"--icon", "warning"}),
        reads("OtherChoicesKeepTheUsersIcon", "MessageBox(0, 'x', 'y', MB_OK or MB_USERICON);",
              boxFlags("MB_OK or MB_USERICON"), {"--icon", "none"}),
        refused("DirectiveChoosesTheFlags",
                "Application.MessageBox('a', 'b', {$IFDEF X}MB_OK{$ELSE}MB_YESNO{$ENDIF});",
                "1:56: expected ')' after the flags, found 'MB_YESNO'")),
    [](const auto& info) { return info.param.name; });

} // namespace
