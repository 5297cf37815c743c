// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A call at the start of a longer text: read as the call alone is read, with the place of
// its own text, and text after it only where a statement may follow.

#include "core/callreader.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

namespace {

using quorvel::CallError;
using quorvel::DialogRequest;
using quorvel::LeadingCall;

void expectSameRequest(const DialogRequest& a, const DialogRequest& b) {
    EXPECT_EQ(a.message, b.message);
    EXPECT_EQ(a.messageIsCode, b.messageIsCode);
    EXPECT_EQ(a.embedded, b.embedded);
    EXPECT_EQ(a.buttons, b.buttons);
    EXPECT_EQ(a.returnValues, b.returnValues);
    EXPECT_EQ(a.dialogTypeIndex, b.dialogTypeIndex);
    EXPECT_EQ(a.helpContext, b.helpContext);
    EXPECT_EQ(a.breakLines, b.breakLines);
    EXPECT_EQ(a.shape, b.shape);
}

struct LeadingCase {
    std::string name;
    std::string text;
    std::string call; // the call's own text, as the reading places it
};

void PrintTo(const LeadingCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadingCallText : public testing::TestWithParam<LeadingCase> {};

// The call's text lies where the reading says, and holds the request that readCall reads
// from it alone.
TEST_P(LeadingCallText, IsPlacedAndReadAsTheCallAlone) {
    const LeadingCase& c = GetParam();
    const quorvel::LeadingCallReading reading = quorvel::readLeadingCall(c.text);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        FAIL() << "not read: " << quorvel::describe(*error);
    }
    const LeadingCall& read = std::get<LeadingCall>(reading);
    ASSERT_LE(read.begin, read.end);
    ASSERT_LE(read.end, c.text.size());
    EXPECT_EQ(c.text.substr(read.begin, read.end - read.begin), c.call);

    const quorvel::CallReading alone = quorvel::readCall(c.call);
    ASSERT_TRUE(std::holds_alternative<DialogRequest>(alone));
    expectSameRequest(read.request, std::get<DialogRequest>(alone));
}

const std::string kCall = "MessageDlg('Hi', mtWarning, [mbYes, mbNo], 0)";

INSTANTIATE_TEST_SUITE_P(
    Table, LeadingCallText,
    testing::Values(
        LeadingCase{"CallAlone", kCall, kCall},
        LeadingCase{"CallWithItsSemicolon", kCall + ";", kCall + ";"},
        LeadingCase{"IndentedWithFinalLineBreak", "    " + kCall + ";\n", kCall + ";"},
        LeadingCase{"StatementsAfterTheSemicolon", "  " + kCall + ";\r\n  Close;\r\n", kCall + ";"},
        LeadingCase{"CommentAfterACallWithoutSemicolon", kCall + " // ask\n", kCall},
        LeadingCase{"UnclosedCommentAfterTheSemicolon", kCall + "; { later", kCall + ";"},
        LeadingCase{"CommentsAndByteOrderMarkBefore",
                    "\xEF\xBB\xBF{ ask }\n  (* twice *) " + kCall + ";", kCall + ";"},
        LeadingCase{"IfUpToThen", "  if " + kCall + " = mrYes then\n    Save;\n",
                    "if " + kCall + " = mrYes then"},
        LeadingCase{"IfWithBeginOnItsLine", "if (" + kCall + " = mrNo) then begin\n  Exit;\nend;",
                    "if (" + kCall + " = mrNo) then"},
        LeadingCase{"CaseWithItsSemicolon",
                    "case " + kCall + " of\n  mrYes: Save;\n  mrNo: ;\nend;\nClose;",
                    "case " + kCall + " of\n  mrYes: Save;\n  mrNo: ;\nend;"},
        LeadingCase{"CaseAtTheEndWithoutSemicolon", "case " + kCall + " of mrYes: ; end\n",
                    "case " + kCall + " of mrYes: ; end"}),
    [](const auto& info) { return info.param.name; });

// Text that is none of the three shapes holds its first MessageDlg call inside an expression
// or another statement: the reading places that call alone, from its name to its closing
// parenthesis, and reads it as readCall reads the call alone, as an embedded call.
TEST(LeadingCallText, CallInsideAnotherStatementIsPlacedAlone) {
    const std::string qualified = "Dialogs." + kCall;
    for (const auto& [text, call] : std::initializer_list<std::pair<std::string, std::string>>{
             {kCall + " = mrYes then", kCall},
             {kCall + "\nClose;", kCall},
             {"  Answer := " + kCall + ";\n", kCall},
             {"Result := " + qualified + " = mrYes;", qualified},
             {"if not (" + kCall + " = mrYes) then Exit;", kCall},
             {"while " + kCall + " = mrRetry do Work;", kCall},
             {"if " + kCall + " in [mrYes, mrAll] then", kCall},
             {"ShowMessage('MessageDlg(x)'); { MessageDlg( } " + kCall + ";", kCall},
         }) {
        const quorvel::LeadingCallReading reading = quorvel::readLeadingCall(text);
        ASSERT_TRUE(std::holds_alternative<LeadingCall>(reading)) << text;
        const LeadingCall& read = std::get<LeadingCall>(reading);
        EXPECT_EQ(text.substr(read.begin, read.end - read.begin), call) << text;
        EXPECT_TRUE(read.request.embedded) << text;
        EXPECT_EQ(read.request.shape, quorvel::CallShape::Message) << text;

        const quorvel::CallReading alone = quorvel::readCall(text);
        ASSERT_TRUE(std::holds_alternative<DialogRequest>(alone)) << text;
        expectSameRequest(read.request, std::get<DialogRequest>(alone));
    }
}

// What readCall refuses inside the call, readLeadingCall refuses the same way.
TEST(LeadingCallText, RefusesTheCallAsReadCallDoes) {
    for (const std::string text :
         {"", "ShowMessage('Hi');", "MessageDlg(Msg, mtError, Buttons, 0);",
          "if MessageDlg('Hi', mtError, [mbOK], 0) <> 8 then", "case MessageDlg('x'",
          "Ok := MessageDlg('Hi', mtError, [mbOK], 0) = 9;"}) {
        const quorvel::LeadingCallReading leading = quorvel::readLeadingCall(text);
        const quorvel::CallReading whole = quorvel::readCall(text);
        ASSERT_TRUE(std::holds_alternative<CallError>(leading)) << text;
        ASSERT_TRUE(std::holds_alternative<CallError>(whole)) << text;
        EXPECT_EQ(quorvel::describe(std::get<CallError>(leading)),
                  quorvel::describe(std::get<CallError>(whole)));
    }
}

} // namespace
