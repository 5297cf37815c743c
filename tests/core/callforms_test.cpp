// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The forms of a call beyond the window's own: a message or caption as code, the caption
// argument, the default button, '<>' and the reversed comparison, a call inside another
// statement, and a case's statements and else part. Each is generated as exact text, read
// from hand-written code and read back from what it generates.

#include "core/calledit.h"
#include "core/callreader.h"
#include "core/generator.h"
#include "core/pascalcode.h"
#include "requests.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

namespace {

using quorvel::CallError;
using quorvel::CallShape;
using quorvel::Comparison;
using quorvel::DialogRequest;

using namespace quorvel::test;

// The call generated from text, and what is generated from the text with that call in the
// place of the call read, its lines indented as the call's first line (as an editor's
// filter hands it back): the same text again.
void expectReadsBackToItself(const std::string& text) {
    // The reading is a variant, so the type it holds is checked before std::get, which throws on
    // the wrong one. A failed ASSERT returns from this helper alone: the test that called it goes
    // on, already marked as failed.
    const quorvel::LeadingCallReading reading = quorvel::readLeadingCall(text);
    ASSERT_TRUE(std::holds_alternative<quorvel::LeadingCall>(reading)) << text;
    const quorvel::LeadingCall& call = std::get<quorvel::LeadingCall>(reading);
    const auto generated = quorvel::generate(call.request);
    ASSERT_TRUE(generated.has_value()) << text;
    // The range from begin to end is replaced and the text around it stays. For an assignment such
    // as 'Answer := MessageDlg(...);' the second reading therefore meets the assignment again. The
    // generated call read by itself would lose that: a bare call counts as a whole statement and
    // is generated with a ';', an embedded one without.
    const std::string handedBack = quorvel::spliceCall(text, call.begin, call.end, *generated);
    const quorvel::LeadingCallReading again = quorvel::readLeadingCall(handedBack);
    ASSERT_TRUE(std::holds_alternative<quorvel::LeadingCall>(again)) << handedBack;
    // Compares optionals, so a second generation that gives nothing fails here as well: generated
    // is known to hold text by now.
    EXPECT_EQ(quorvel::generate(std::get<quorvel::LeadingCall>(again).request), generated)
        << handedBack;
}

// ---------------------------------------------------------------------------------------
// Generation

struct GenerationCase {
    // Becomes the suffix of the test's name, so GoogleTest needs it unique within the table and
    // made of letters, digits and underscores.
    std::string name;
    DialogRequest request;
    // Compared byte for byte: the CR LF breaks, the indentation and the blank after 'mrOk' at the
    // end of a line count as much as the words.
    std::string expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of GenerationCase. Without it a failing case is reported as the raw bytes of the struct.
void PrintTo(const GenerationCase& c, std::ostream* os) {
    *os << c.name;
}

class NewFormGeneration : public testing::TestWithParam<GenerationCase> {};

// The exact text, and it reads back to a request that generates it again.
TEST_P(NewFormGeneration, GivesTheExactTextThatReadsBack) {
    const auto text = quorvel::generate(GetParam().request);
    // Ends the test before the dereferences below when the request generated nothing.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GetParam().expected);
    // An embedded call needs a statement around it to be read back as embedded. On its own it
    // would be taken for a plain call and come back with a semicolon.
    expectReadsBackToItself(GetParam().request.embedded ? "Answer := " + *text + ";" : *text);
}

// Fields not set here keep the defaults of DialogRequest, and the expected texts depend on them:
// mtInformation, the set [mbOk], help context 0 and the return value mrOk.
DialogRequest hello(CallShape shape) {
    DialogRequest r;
    r.message = "Hello";
    r.shape = shape;
    return r;
}

// Takes the request by value and edits that copy, so a table row can state its request as one
// expression. The change has to take its parameter by reference, or its edits are lost.
template <typename Change> DialogRequest with(DialogRequest r, Change change) {
    change(r);
    return r;
}

DialogRequest codeMessage(std::string code, CallShape shape = CallShape::Message) {
    DialogRequest r = hello(shape);
    r.message = std::move(code);
    // Marks the message as a Pascal expression, which goes into the call as it stands. Without the
    // flag 'rsBody' would be generated as a quoted literal.
    r.messageIsCode = true;
    return r;
}

// Blanks and breaks around a code message are dropped, while a break inside it stays, whatever
// breakLines says. In a literal caption "It's" becomes 'It''s' and its line break #13#10. An empty
// caption still takes the first argument's place, unlike an absent one. The line after the message
// is indented by two blanks in a plain call, three after 'if' and five after 'case'. NotEqual
// shows where there is a comparison to write, so a plain call ignores it. Embedded overrides the
// shape: the request for a case gives a bare call without 'case', branches or semicolon.
INSTANTIATE_TEST_SUITE_P(
    Table, NewFormGeneration,
    testing::Values(
        GenerationCase{"CodeMessage", codeMessage("  Format(SDelete, [Name])\r\n"),
                       "MessageDlg(Format(SDelete, [Name]),\r\n  mtInformation, [mbOk], 0);"},
        GenerationCase{"CodeMessageIgnoresBreakLines",
                       with(codeMessage("'Line one' +\r\n  Name", CallShape::MessageThen),
                            [](DialogRequest& r) { r.breakLines = true; }),
                       "if MessageDlg('Line one' +\r\n  Name,\r\n   mtInformation, [mbOk], 0) = "
                       "mrOk \r\n   then"},
        GenerationCase{
            "LiteralCaption",
            with(hello(CallShape::Message), [](DialogRequest& r) { r.caption = "It's\r\nhere"; }),
            "MessageDlg('It''s' + #13#10 + 'here', 'Hello',\r\n  mtInformation, "
            "[mbOk], 0);"},
        GenerationCase{
            "EmptyCaption",
            with(hello(CallShape::MessageThen), [](DialogRequest& r) { r.caption = ""; }),
            "if MessageDlg('', 'Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then"},
        GenerationCase{
            "CodeCaptionAndMessage",
            with(codeMessage("rsBody", CallShape::MessageCase),
                 [](DialogRequest& r) {
                     // With captionIsCode set on the next line this is written without quotes, as
                     // the first argument before the message.
                     r.caption = "Application.Title";
                     r.captionIsCode = true;
                 }),
            "case MessageDlg(Application.Title, rsBody,\r\n     mtInformation, [mbOk], 0) "
            "of\r\n  mrOk: ;\r\nend;"},
        GenerationCase{
            "DefaultButtonOutsideTheSet",
            with(hello(CallShape::Message), [](DialogRequest& r) { r.defaultButton = bNo; }),
            "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0, mbNo);"},
        GenerationCase{"DefaultButtonBeforeTheComparison",
                       with(requestWith("Sure?", {bYes, bNo}, {rYes}),
                            [](DialogRequest& r) {
                                // The default button is the last argument, after the help context,
                                // so the call ends in 'HelpCtx, mbNo)' and the comparison with
                                // mrYes follows the closing parenthesis.
                                r.defaultButton = bNo;
                                r.helpContext = "HelpCtx";
                            }),
                       "if MessageDlg('Sure?',\r\n   mtInformation, [mbYes,mbNo], HelpCtx, mbNo) = "
                       "mrYes \r\n   then"},
        GenerationCase{
            "CaptionAndDefaultButtonInACase",
            with(requestWith("Sure?", {bYes, bNo}, {rYes, rNo}),
                 [](DialogRequest& r) {
                     // Replaces the shape that requestWith gave. The two ticked return values then
                     // become two empty branches, mrYes and mrNo, where an 'if' would have
                     // compared with one.
                     r.shape = CallShape::MessageCase;
                     r.caption = "Q";
                     r.defaultButton = bYes;
                 }),
            "case MessageDlg('Q', 'Sure?',\r\n     mtInformation, [mbYes,mbNo], 0, mbYes) "
            "of\r\n  mrYes: ;\r\n  mrNo: ;\r\nend;"},
        GenerationCase{
            "NotEqual",
            with(hello(CallShape::MessageThen),
                 [](DialogRequest& r) { r.comparison = Comparison::NotEqual; }),
            "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) <> mrOk \r\n   then"},
        GenerationCase{"NotEqualLeavesTheOtherShapes",
                       with(hello(CallShape::Message),
                            [](DialogRequest& r) { r.comparison = Comparison::NotEqual; }),
                       "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0);"},
        GenerationCase{
            "EmbeddedIsThePlainCallWithoutSemicolon",
            with(hello(CallShape::MessageCase), [](DialogRequest& r) { r.embedded = true; }),
            "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0)"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Hand-written calls of each form

class NewFormReading : public testing::TestWithParam<HandWrittenCase> {};

TEST_P(NewFormReading, GivesTheCallThatReadsBackToItself) {
    // Reads the whole text into a request and generates from that alone, so whatever the request
    // does not hold is missing from the result. A statement after 'then', for example, does not
    // come back.
    const auto text = quorvel::generate(read(GetParam().text));
    // An optional without a value is unequal to any string, so a request that generates nothing
    // fails here without a check of its own.
    EXPECT_EQ(text, GetParam().generated);
    // Starts from the hand-written text, not from the generated one, because an embedded call can
    // be recognised only with the statement around it.
    expectReadsBackToItself(GetParam().text);
}

using H = HandWrittenCase;

// A row whose result has neither a semicolon nor an 'if' or 'case' was read as embedded. That
// happens when the text around the call fits none of the three shapes: an assignment, 'not',
// 'while', 'in', '>=', a condition that goes on after the comparison, or a second statement.
// Reversed operands are turned round, so 'mrYes = MessageDlg(...)' gives 'MessageDlg(...) =
// mrYes'. Buttons and branches come out in a fixed order: [mbRetry, mbCancel] becomes
// [mbCancel,mbRetry]. A comment after a branch moves with that branch, as mrNo's two comments do
// when mrYes goes before it.
INSTANTIATE_TEST_SUITE_P(
    Table, NewFormReading,
    testing::Values(
        H{"Constant", "MessageDlg(SConfirmDelete, mtConfirmation, mbYesNo, 0);",
          "MessageDlg(SConfirmDelete,\r\n  mtConfirmation, [mbYes,mbNo], 0);"},
        H{"Formatted", "MessageDlg(Format(rsCannotCopy, [Src, Dst]), mtError, [mbOK], 0)",
          "MessageDlg(Format(rsCannotCopy, [Src, Dst]),\r\n  mtError, [mbOk], 0);"},
        H{"JoinedOverLinesAndIndented",
          "    MessageDlg('File ' + FileName +\n      ' exists.'#13#10 + sLineBreak, mtError, "
          "[mbOK], 0);",
          "MessageDlg('File ' + FileName +\r\n  ' exists.'#13#10 + sLineBreak,\r\n  mtError, "
          "[mbOk], 0);"},
        H{"CommentsInsideKept", "MessageDlg({why} E.Message (* text *), mtError, [mbOK], 0)",
          "MessageDlg({why} E.Message (* text *),\r\n  mtError, [mbOk], 0);"},
        H{"LineCommentAtTheEndDropped",
          "MessageDlg(E.Message // from the server\n, mtError, [], 0)",
          "MessageDlg(E.Message,\r\n  mtError, [], 0);"},
        H{"LiteralThenNameIsCode", "MessageDlg('Row ' + IntToStr(Row), mtError, [], 0)",
          "MessageDlg('Row ' + IntToStr(Row),\r\n  mtError, [], 0);"},
        H{"CaptionLiteral", "MessageDlg('Title', 'Sure?', mtConfirmation, mbYesNo, 0)",
          "MessageDlg('Title', 'Sure?',\r\n  mtConfirmation, [mbYes,mbNo], 0);"},
        H{"CaptionWithHelpKeyword", "MessageDlg(rsHead, rsBody, mtInformation, [mbOK], '')",
          "MessageDlg(rsHead, rsBody,\r\n  mtInformation, [mbOk], '');"},
        H{"CaptionQualifiedType", "MessageDlg('', Msg, TMsgDlgType.mtWarning, [mbOK], 0)",
          "MessageDlg('', Msg,\r\n  mtWarning, [mbOk], 0);"},
        H{"CaptionAndDefaultButton",
          "MessageDlg(Caption, Msg, mtWarning, [mbOK, mbCancel], 0, TMsgDlgBtn.mbCancel)",
          "MessageDlg(Caption, Msg,\r\n  mtWarning, [mbOk,mbCancel], 0, mbCancel);"},
        H{"DefaultButton", "MessageDlg(S, mtWarning, mbYesNo, 0, mbNo)",
          "MessageDlg(S,\r\n  mtWarning, [mbYes,mbNo], 0, mbNo);"},
        H{"DefaultButtonOutsideTheSet", "MessageDlg(S, mtError, [mbOk], 0, mbNo)",
          "MessageDlg(S,\r\n  mtError, [mbOk], 0, mbNo);"},
        H{"HelpContextWithBracketsBeforeDefault", "MessageDlg(S, mtError, [mbOk], Ids[1, 2], mbOk)",
          "MessageDlg(S,\r\n  mtError, [mbOk], Ids[1, 2], mbOk);"},
        H{"NotEqual", "if MessageDlg(S, mtWarning, mbYesNo, 0) <> mrYes then Exit;",
          "if MessageDlg(S,\r\n   mtWarning, [mbYes,mbNo], 0) <> mrYes \r\n   then"},
        H{"Reversed", "if mrYes = MessageDlg(S, mtWarning, mbYesNo, 0) then",
          "if MessageDlg(S,\r\n   mtWarning, [mbYes,mbNo], 0) = mrYes \r\n   then"},
        H{"ReversedNotEqualInParentheses",
          "if (System.UITypes.mrOk <> (MessageDlg('Q', mtError, mbOKCancel, 0))) then",
          "if MessageDlg('Q',\r\n   mtError, [mbOk,mbCancel], 0) <> mrOk \r\n   then"},
        H{"Assigned", "Answer := MessageDlg(S, mtWarning, mbYesNoCancel, 0);",
          "MessageDlg(S,\r\n  mtWarning, [mbCancel,mbYes,mbNo], 0)"},
        H{"ComparedInAnAssignment",
          "Result := Dialogs.MessageDlg('Q', mtConfirmation, mbYesNo, 0, mbNo) = mrYes;",
          "MessageDlg('Q',\r\n  mtConfirmation, [mbYes,mbNo], 0, mbNo)"},
        H{"Negated", "if not (MessageDlg('Q', mtConfirmation, mbYesNo, 0) = mrYes) then Exit;",
          "MessageDlg('Q',\r\n  mtConfirmation, [mbYes,mbNo], 0)"},
        H{"InAnExpression", "if Modified and (MessageDlg(S, mtWarning, mbYesNo, 0) = mrNo) then",
          "MessageDlg(S,\r\n  mtWarning, [mbYes,mbNo], 0)"},
        H{"WhileLoop", "while MessageDlg(S, mtError, [mbRetry, mbCancel], 0) = mrRetry do",
          "MessageDlg(S,\r\n  mtError, [mbCancel,mbRetry], 0)"},
        H{"InASet", "MessageDlg(S, mtWarning, mbYesAllNoAll, 0) in [mrYes, mrYesToAll]",
          "MessageDlg(S,\r\n  mtWarning, [mbYes,mbNo,mbYesToAll,mbNoToAll], 0)"},
        H{"OtherOperator", "if MessageDlg('Q', mtError, [mbOK], 0) >= mrOk then",
          "MessageDlg('Q',\r\n  mtError, [mbOk], 0)"},
        H{"ThenNotRightAfterTheComparison",
          "if MessageDlg('Q', mtError, [mbOK], 0) = mrOk and Ready then",
          "MessageDlg('Q',\r\n  mtError, [mbOk], 0)"},
        H{"CaseWithoutOf", "case MessageDlg('Q', mtError, mbYesNo, 0) do",
          "MessageDlg('Q',\r\n  mtError, [mbYes,mbNo], 0)"},
        H{"StatementAfterTheCall", "MessageDlg(42, mtError, [mbOK], 0); Beep;",
          "MessageDlg(42,\r\n  mtError, [mbOk], 0)"},
        H{"PlainCallInParentheses", "(MessageDlg('Q', mtError, [mbOK], 0));",
          "MessageDlg('Q',\r\n  mtError, [mbOk], 0)"},
        H{"FirstOfTwoCalls", "MessageDlg(A, mtError, [mbOK], 0)\nMessageDlg(B, mtError, [mbOK], 0)",
          "MessageDlg(A,\r\n  mtError, [mbOk], 0)"},
        H{"CaseElse",
          "case MessageDlg('Q', mtError, mbYesNo, 0) of\r\n  mrYes: Go;\r\n  else\r\n    Stop;\r\n"
          "    Log;\r\nend;",
          "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n  mrYes: Go;\r\n  else\r\n"
          "    Stop;\r\n    Log;\r\nend;"},
        H{"CaseOtherwiseWithoutSemicolons",
          "case MessageDlg('Q', mtError, mbYesNo, 0) of mrYes: Go otherwise Stop end",
          "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n  mrYes: Go;\r\n"
          "  otherwise Stop\r\nend;"},
        H{"CaseCommentsBetweenBranches",
          "case MessageDlg('Q', mtError, mbYesNo, 0) of\n  mrNo: ; // nothing\n  // the other\n"
          "  mrYes: Go;\nend;",
          "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n  mrYes: Go;\r\n"
          "  mrNo: ; // nothing\r\n  // the other\r\nend;"}),
    [](const auto& info) { return info.param.name; });

// What the generated text does not show of a call read.
TEST(NewFormReading, KeepsWhatTheTextHolds) {
    // A name is no literal, so the message holds the bare expression 'Msg' and the flag is what
    // tells it from the text "Msg".
    const DialogRequest code = read("MessageDlg(Msg, mtError, [mbOK], 0)");
    EXPECT_TRUE(code.messageIsCode);
    EXPECT_EQ(code.message, "Msg");
    EXPECT_FALSE(code.breakLines);

    // Two strings before the dialog type make the first one the caption. The lone #13 appears in
    // the message as CR LF, the line break of the field's text.
    const DialogRequest caption = read("MessageDlg('', 'a'#13'b', mtError, [mbOK], 0)");
    // The optional holds an empty string here. A call without a caption argument would leave it
    // without a value, and the two generate different calls.
    EXPECT_EQ(caption.caption, std::optional<std::string>(""));
    EXPECT_FALSE(caption.captionIsCode);
    EXPECT_EQ(caption.message, "a\r\nb");

    // The default button need not be among the dialog's buttons: mbAll is accepted beside the set
    // [mbOK].
    EXPECT_EQ(read("MessageDlg('', mtError, [mbOK], 0, mbAll)").defaultButton, bAll);
    // -1 stands for a call that names no default button, so that it is told apart from the index
    // of a real one.
    EXPECT_EQ(read("MessageDlg('', mtError, [mbOK], 0)").defaultButton, -1);
    EXPECT_TRUE(read("X := MessageDlg('', mtError, [mbOK], 0)").embedded);
    // With the return value on the left it is still the one that gets ticked, and no other. The
    // expected request serves for its array of return values alone.
    EXPECT_EQ(read("if mrNo <> MessageDlg('', mtError, [mbOK], 0) then").returnValues,
              requestWith("", {}, {rNo}).returnValues);
}

// ---------------------------------------------------------------------------------------
// A case's code, edited

// Labels at two blanks past the case, as the window writes them, so that the call read
// and generated again gives its lines back with the layout they had.
const std::string kCaseRead = "  case MessageDlg('Save?', mtConfirmation, mbYesNoCancel, 0) of\n"
                              "    mrYes, mrNo: begin\n"
                              "        Save;\n"
                              "      end; // both\n"
                              "    mrCancel:\n"
                              "      Abort;\n"
                              "    else\n"
                              "      Beep;\n"
                              "  end;";

// The head that the tests below share. The set lists mbCancel first because generation has its own
// button order, whatever order the constant mbYesNoCancel suggests.
const std::string kCaseHead =
    "case MessageDlg('Save?',\r\n     mtConfirmation, [mbCancel,mbYes,mbNo], 0) of\r\n";

// The case read starts two blanks in and the generated one at the margin, so the lines of the
// branches move left by two: 'Save;' goes from eight blanks to six. The mrCancel branch moves up
// because branches follow the order of the return values, and a branch with two labels moves as a
// whole. The else part stays last.
TEST(CaseCode, ComesBackInGenerationOrderWithItsLayout) {
    EXPECT_EQ(quorvel::generate(read(kCaseRead)), kCaseHead + "  mrCancel:\r\n"
                                                              "    Abort;\r\n"
                                                              "  mrYes, mrNo: begin\r\n"
                                                              "      Save;\r\n"
                                                              "    end; // both\r\n"
                                                              "  else\r\n"
                                                              "    Beep;\r\n"
                                                              "end;");
}

TEST(CaseCode, FollowsTheTickedReturnValues) {
    // The body is what follows kCaseHead: the buttons are left alone in these rows, so the head
    // stays the same.
    struct Row {
        const char* name;
        std::initializer_list<Return> unticked;
        std::initializer_list<Return> ticked;
        std::string body;
    };
    // The request keeps the statements read apart from the ticks. A ticked value without a branch
    // gets an empty one, and a branch stays while one of its labels is ticked, losing the others:
    // without mrYes the list 'mrYes, mrNo' becomes 'mrNo'. A branch with no ticked label left is
    // not thrown away but written as line comments after the closing 'end;', where its statements
    // can be recovered. The else part is untouched by the ticks.
    for (const Row& row : {
             Row{"new value gets an empty branch, unticked branch becomes comments",
                 {rCancel},
                 {rOk},
                 "  mrOk: ;\r\n  mrYes, mrNo: begin\r\n      Save;\r\n    end; // both\r\n"
                 "  else\r\n    Beep;\r\nend;\r\n// mrCancel:\r\n//     Abort;"},
             Row{"label list keeps the labels still ticked",
                 {rYes},
                 {},
                 "  mrCancel:\r\n    Abort;\r\n  mrNo: begin\r\n      Save;\r\n    end; // both\r\n"
                 "  else\r\n    Beep;\r\nend;"},
             Row{"every value unticked but one",
                 {rYes, rNo},
                 {},
                 "  mrCancel:\r\n    Abort;\r\n  else\r\n    Beep;\r\nend;\r\n"
                 "// mrYes, mrNo: begin\r\n//       Save;\r\n//     end; // both"},
         }) {
        // Read anew for each row, so that the ticks changed by one row do not reach the next.
        DialogRequest r = read(kCaseRead);
        for (Return v : row.unticked) {
            // A Return enumerator is the index of its value in returnValues.
            r.returnValues[v] = false;
        }
        for (Return v : row.ticked) {
            r.returnValues[v] = true;
        }
        EXPECT_EQ(quorvel::generate(r), kCaseHead + row.body) << row.name;
    }
}

// ---------------------------------------------------------------------------------------
// Code text

TEST(CodeText, IsOneExpressionOrSaysWhyNot) {
    // A problem without a value means that the code is accepted as one expression.
    struct Row {
        std::string code;
        std::optional<std::string> problem;
    };
    // A comma or semicolon counts as a separator outside brackets only, so 'Format(S, [A, B])'
    // passes and 'A, B' does not. A line comment is refused at the very end, where it would
    // swallow the comma that follows in the call, but not when a later line closes it. Code points
    // are checked when the code is made of literal pieces alone, since it is then turned into
    // text: #$110000 is one past the last code point, and #55296 is $D800, the first surrogate.
    // With a name beside it the same code is left as written.
    for (const Row& row : {
             Row{"SConfirm", std::nullopt},
             Row{"Format(S, [A, B]) + ' ok' { note }", std::nullopt},
             Row{"'It''s ' + #13#10 + Name", std::nullopt},
             Row{"  \r\n ", "it is empty"},
             Row{"{ only a comment }", "it is empty"},
             Row{"Format(S, [A]", "a '(' is not closed"},
             Row{"Items[1", "a '[' is not closed"},
             Row{"A)", "')' closes no '('"},
             Row{"F(A]", "']' closes no '['"},
             Row{"'open", "a string is not closed before the end of its line"},
             Row{"A { open", "a comment is not closed"},
             Row{"A, B", "it holds a ',' outside brackets: more than one expression"},
             Row{"A; B", "it holds a ';' outside brackets: more than one expression"},
             Row{"Msg // why", "it ends in a '//' comment, which would hide the rest of the line"},
             Row{"Msg // why\r\n + Tail", std::nullopt},
             Row{"'Row ' + #9 Count", "'Count' follows the literal text without an operator"},
             Row{"'a' sLineBreak 'b' + Name 'c'", std::nullopt},
             // A name is known by its last identifier, as the call reader knows it.
             Row{"'a' System.sLineBreak 'b'", std::nullopt},
             Row{"'a' sLineBreak.Tail",
                 "'sLineBreak' follows the literal text without an operator"},
             Row{"E.Message + Self.Owner.Name + Items[0].Caption", std::nullopt},
             Row{"sLineBreak. .", "a '.' has no name after it"},
             Row{"Items[0]. Caption", std::nullopt},
             Row{"Items[0].", "a '.' has no name after it"},
             Row{" *Count", "it starts with '*', which would open a comment after the call's '('"},
             // Bytes that begin a file as its byte order mark are a name inside a call.
             Row{"\xEF\xBB\xBF", std::nullopt},
             // Literal pieces alone are read as the text they stand for.
             Row{"'a' + #$110000", "the character code '#$110000' is beyond Unicode's range"},
             Row{"#55296", "the character code '#55296' is half of a UTF-16 pair"},
             Row{"#$110000 + Name", std::nullopt},
         }) {
        // The code is the failure message because the rows have no names.
        EXPECT_EQ(quorvel::expressionProblem(row.code), row.problem) << row.code;
    }
}

TEST(CodeText, IsNotReadyWhenItIsNoExpression) {
    DialogRequest r = codeMessage("Format(S, [A]");
    // One unclosed bracket is enough to bring the readiness down to its lowest level checked here,
    // and generation then gives no text.
    EXPECT_EQ(quorvel::readinessLevel(r), 0);
    EXPECT_FALSE(quorvel::generate(r));
    // A blank is a valid literal message, which generates '', but as code it is an empty
    // expression and is refused.
    r.message = " ";
    EXPECT_FALSE(quorvel::generate(r));
    r.message = "S";
    EXPECT_TRUE(quorvel::generate(r));
    // The message is valid by now, so a refusal from here on is due to the caption: its code has
    // to be one expression as well.
    r.caption = "Title(";
    r.captionIsCode = true;
    EXPECT_FALSE(quorvel::generate(r));
    r.captionIsCode = false; // the same text as a literal caption is fine
    EXPECT_TRUE(quorvel::generate(r));
}

TEST(CodeText, PreviewShowsLiteralsAndMarksTheRest) {
    struct Row {
        std::string code;
        std::string preview;
    };
    for (const Row& row : {
             Row{"'File ' + FileName + ' exists.'", "File \u00abFileName\u00bb exists."},
             Row{"Format(S, [A + B])", "\u00abFormat(S, [A + B])\u00bb"},
             Row{"'It''s'#10'ok' + sLineBreak + E.Message", "It's\r\nok\r\n\u00abE.Message\u00bb"},
             Row{"Format(S, [A]", "\u00abFormat(S, [A]\u00bb"},
             // sLineBreak in any case, with or without its unit's name, as the reader reads
             // it; LineEnding is a name like any other.
             Row{"'a' + SLINEBREAK + Name", "a\r\n\u00abName\u00bb"},
             Row{"'a' + System.sLineBreak + Name", "a\r\n\u00abName\u00bb"},
             Row{"E.Message + System.sLineBreak", "\u00abE.Message\u00bb\r\n"},
             Row{"'a' System.sLineBreak 'b' + Name", "a\r\nb\u00abName\u00bb"},
             Row{"'a' + LineEnding + Name", "a\u00abLineEnding\u00bb\u00abName\u00bb"},
             Row{"'a' + System.sLineBreak.Tail", "a\u00abSystem.sLineBreak.Tail\u00bb"},
         }) {
        EXPECT_EQ(quorvel::codePreviewText(row.code), row.preview) << row.code;
    }
}

TEST(CodeText, OfAPlainMessageIsItsLiteral) {
    // Break Lines is off at first, so the two lines are joined without a blank between them, and
    // the blank at the end is dropped: "It's" and "fine" give 'It''sfine'.
    DialogRequest r = requestWith("It's\r\nfine ", {bOk}, {rOk});
    EXPECT_EQ(quorvel::messageCodeText(r), "'It''sfine'");
    r.breakLines = true;
    EXPECT_EQ(quorvel::messageCodeText(r), "'It''s' + #13#10 + 'fine'");
    // The breakLines flag set above is still on, but it has no effect on code, which comes back
    // with its outer blanks removed.
    r.message = "  Name  ";
    r.messageIsCode = true;
    EXPECT_EQ(quorvel::messageCodeText(r), "Name");
}

} // namespace
