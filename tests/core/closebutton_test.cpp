// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// mbClose and mrClose, which the window has no box for: read where a call holds them,
// written back by the generator (the button after mbHelp, the result after the ticked ones)
// and kept byte for byte by the editor until a change takes them away.

#include "core/callreader.h"
#include "core/generator.h"
#include "editcase.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

using quorvel::CallShape;
using quorvel::DialogRequest;

int button(std::string_view name) {
    for (int i = 0; i < quorvel::kButtonCount; ++i) {
        if (quorvel::kDialogButtons[i].identifier == name) {
            return i;
        }
    }
    return -1;
}

int result(std::string_view name) {
    for (int i = 0; i < quorvel::kReturnValueCount; ++i) {
        if (quorvel::kReturnValues[i].identifier == name) {
            return i;
        }
    }
    return -1;
}

DialogRequest read(const std::string& text) {
    quorvel::CallReading reading = quorvel::readCall(text);
    if (const auto* error = std::get_if<quorvel::CallError>(&reading)) {
        ADD_FAILURE() << text << ": " << quorvel::describe(*error);
        return {};
    }
    return std::get<DialogRequest>(std::move(reading));
}

// A call read: what it carries, the buttons of the window's boxes it names, and the
// generated text.
struct ReadCase {
    std::string name;
    std::string text;
    bool closeButton;
    bool closeResult;
    std::string buttons;   // buttonsFragment
    std::string generated; // what --from-call writes
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class CloseRead : public testing::TestWithParam<ReadCase> {};

TEST_P(CloseRead, CarriesThemAndWritesThemBack) {
    const DialogRequest request = read(GetParam().text);
    EXPECT_EQ(request.closeButton, GetParam().closeButton);
    EXPECT_EQ(request.closeResult, GetParam().closeResult);
    DialogRequest boxes = request;
    boxes.closeButton = false;
    EXPECT_EQ(quorvel::buttonsFragment(boxes), GetParam().buttons);
    EXPECT_EQ(quorvel::generate(request).value_or("(none)"), GetParam().generated);
    // What is written reads back as the same request.
    const DialogRequest again = read(GetParam().generated);
    EXPECT_EQ(again.closeButton, request.closeButton);
    EXPECT_EQ(again.closeResult, request.closeResult);
    EXPECT_EQ(again.buttons, request.buttons);
    EXPECT_EQ(again.returnValues, request.returnValues);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseRead,
    testing::Values(
        ReadCase{"AloneInTheSet",
                 "MessageDlg('The licence has run out.', mtWarning, [mbClose], 0);", true, false,
                 "", "MessageDlg('The licence has run out.',\r\n  mtWarning, [mbClose], 0);"},
        // Written after mbHelp, where both libraries put it in their buttons' order.
        ReadCase{"AfterHelp",
                 "MessageDlg('Hi', mtError, [MBCLOSE, mbYes, Dialogs.TMsgDlgBtn.mbHelp, mbOK], 0)",
                 true, false, "mbOk,mbHelp,mbYes",
                 "MessageDlg('Hi',\r\n  mtError, [mbOk,mbHelp,mbClose,mbYes], 0);"},
        ReadCase{"BesideASetConstant", "MessageDlg('Hi', mtError, mbYesNo + [mbClose], 0);", true,
                 false, "mbYes,mbNo", "MessageDlg('Hi',\r\n  mtError, [mbClose,mbYes,mbNo], 0);"},
        ReadCase{"Compared",
                 "if MessageDlg(SLostLink, mtError, [mbRetry, mbClose], 0) = mrClose then\r\n"
                 "  Application.Terminate;",
                 true, true, "mbRetry",
                 "if MessageDlg(SLostLink,\r\n   mtError, [mbRetry,mbClose], 0) = mrClose \r\n"
                 "   then"},
        ReadCase{"ComparedFirstWithQualifiers",
                 "if Controls.mrClose <> MessageDlg('Hi', mtError, [mbOK], 0) then", false, true,
                 "mbOk", "if MessageDlg('Hi',\r\n   mtError, [mbOk], 0) <> mrClose \r\n   then"},
        // A case's branch keeps its label; mrClose's branch comes after the ticked ones.
        ReadCase{"CaseLabel",
                 "case MessageDlg('Hi', mtError, [mbRetry, mbClose], 0) of\r\n"
                 "  mrClose, mrCancel: Stop;\r\n  mrRetry: Again;\r\nend;",
                 true, true, "mbRetry",
                 "case MessageDlg('Hi',\r\n     mtError, [mbRetry,mbClose], 0) of\r\n"
                 "  mrCancel, mrClose: Stop;\r\n  mrRetry: Again;\r\nend;"},
        ReadCase{"CaseLabelAlone",
                 "case MessageDlg('Hi', mtError, [mbOK, mbClose], 0) of\r\n"
                 "  mrClose: Stop;\r\n  mrOk: Go;\r\nend;",
                 true, true, "mbOk",
                 "case MessageDlg('Hi',\r\n     mtError, [mbOk,mbClose], 0) of\r\n"
                 "  mrOk: Go;\r\n  mrClose: Stop;\r\nend;"}),
    [](const auto& info) { return info.param.name; });

// The carried result in the shapes it was not read in, and beside what the window ticks.
TEST(CloseGenerate, TheResultCarriedStaysTheComparedOneAndGetsABranch) {
    DialogRequest request = read("if MessageDlg('Hi', mtError, [mbOK, mbClose], 0) = mrClose then");
    request.returnValues[result("mrOk")] = true;
    EXPECT_EQ(quorvel::generate(request).value_or(""),
              "if MessageDlg('Hi',\r\n   mtError, [mbOk,mbClose], 0) = mrClose \r\n   then");
    request.shape = CallShape::MessageCase;
    EXPECT_EQ(quorvel::generate(request).value_or(""),
              "case MessageDlg('Hi',\r\n     mtError, [mbOk,mbClose], 0) of\r\n"
              "  mrOk: ;\r\n  mrClose: ;\r\nend;");
    // Alone, it is enough for the shapes that compare.
    request.returnValues = {};
    EXPECT_TRUE(quorvel::isReady(request));
    quorvel::clearClose(request);
    EXPECT_FALSE(quorvel::isReady(request));
    EXPECT_EQ(quorvel::closeNoteText(request), "");
    // Its button alone is a set to write.
    request = read("MessageDlg('Hi', mtError, [mbClose], 0);");
    EXPECT_EQ(quorvel::closeNoteText(request), "mbClose");
    EXPECT_EQ(quorvel::previewButtons(request), 1u << quorvel::kCloseButtonBit);
}

// The numbers stay refused: 8 and 11 are each a different result in the two libraries.
TEST(CloseRead, NumbersOfTheCloseResultStayRefused) {
    for (const char* text : {"if MessageDlg('Hi', mtError, [mbClose], 0) = 8 then",
                             "if MessageDlg('Hi', mtError, [mbClose], 0) = 11 then"}) {
        EXPECT_TRUE(std::holds_alternative<quorvel::CallError>(quorvel::readCall(text))) << text;
    }
}

std::string edited(const std::string& text, const std::function<void(DialogRequest&)>& change) {
    return quorvel::test::edited<quorvel::LeadingCall>(text, change);
}

using EditCase = quorvel::test::EditCaseOf<DialogRequest>;

class CloseEdit : public testing::TestWithParam<EditCase> {};

TEST_P(CloseEdit, RewritesOnlyThePartThatChanged) {
    EXPECT_EQ(edited(GetParam().text, GetParam().change), GetParam().expected);
}

const std::string kIf =
    "  if MessageDlg(SLostLink, mtError, [mbRetry,  mbClose], 0) = MRCLOSE then\n"
    "    Application.Terminate;\n";
const std::string kCase = "case MessageDlg(S, mtError, [mbRetry, mbClose], 0) of\n"
                          "  mrClose, mrRetry: Stop; // both\n"
                          "  mrCancel: Drop;\n"
                          "end;";

INSTANTIATE_TEST_SUITE_P(
    Table, CloseEdit,
    testing::Values(
        EditCase{"IfUnchanged", kIf, [](DialogRequest&) {}, kIf},
        EditCase{"CaseUnchanged", kCase, [](DialogRequest&) {}, kCase},
        EditCase{"SetConstantUnchanged", "MessageDlg(S, mtError, mbOKCancel + [mbClose], 0);",
                 [](DialogRequest&) {}, "MessageDlg(S, mtError, mbOKCancel + [mbClose], 0);"},
        // A result ticked beside the carried one changes nothing that is written.
        EditCase{"IfResultTicked", kIf,
                 [](DialogRequest& r) { r.returnValues[result("mrRetry")] = true; }, kIf},
        EditCase{"ButtonTickedKeepsClose", kIf,
                 [](DialogRequest& r) { r.buttons[button("mbHelp")] = true; },
                 "  if MessageDlg(SLostLink, mtError, [mbRetry,  mbClose,  mbHelp], 0) = "
                 "MRCLOSE then\n    Application.Terminate;\n"},
        EditCase{"ButtonTickedBesideASetConstant",
                 "MessageDlg(S, mtError, mbOKCancel + [mbClose], 0);",
                 [](DialogRequest& r) { r.buttons[button("mbHelp")] = true; },
                 "MessageDlg(S, mtError, [mbOk, mbCancel, mbClose, mbHelp], 0);"},
        // Cleared, each goes from where it stands: the button from its set, the result from
        // the comparison (the ticked one compared instead) and from the case's labels.
        EditCase{"IfCleared", kIf,
                 [](DialogRequest& r) {
                     quorvel::clearClose(r);
                     r.returnValues[result("mrRetry")] = true;
                 },
                 "  if MessageDlg(SLostLink, mtError, [mbRetry], 0) = mrRetry then\n"
                 "    Application.Terminate;\n"},
        EditCase{"CaseCleared", kCase, [](DialogRequest& r) { quorvel::clearClose(r); },
                 "case MessageDlg(S, mtError, [mbRetry], 0) of\n"
                 "  mrRetry: Stop; // both\n"
                 "  mrCancel: Drop;\n"
                 "end;"},
        EditCase{"CaseBranchOfCloseAloneGoes",
                 "case MessageDlg(S, mtError, [mbOK, mbClose], 0) of\n  mrOk: Go;\n"
                 "  mrClose: Stop;\nend;",
                 [](DialogRequest& r) { r.closeResult = false; },
                 "case MessageDlg(S, mtError, [mbOK, mbClose], 0) of\n  mrOk: Go;\nend;\n"
                 "// mrClose: Stop;"}),
    [](const auto& info) { return info.param.name; });

} // namespace
