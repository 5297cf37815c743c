// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The call reader: generated calls come back as the same text, hand-written calls are
// read as the request they express, and text no request can express is refused at the
// place that shows why.

#include "core/callreader.h"
#include "core/generator.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace {

using quorvel::CallError;
using quorvel::CallShape;
using quorvel::DialogRequest;

// Indexes into the vocabulary tables, in generation order.
enum Button { bOk, bCancel, bAbort, bIgnore, bRetry, bHelp, bYes, bNo, bYesToAll, bNoToAll, bAll };
enum Return { rOk, rCancel, rAbort, rIgnore, rRetry, rYes, rNo, rYesToAll, rNoToAll, rAll };
enum DialogTypeItem { tWarning, tError, tConfirmation, tInformation, tCustom };

// The request read from text; fails the test with the error when there is none.
DialogRequest read(std::string_view text) {
    const quorvel::CallReading reading = quorvel::readCall(text);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        ADD_FAILURE() << "not read: " << quorvel::describe(*error);
        return {};
    }
    return std::get<DialogRequest>(reading);
}

// ---------------------------------------------------------------------------------------
// Generated calls: read back, every one generates the same bytes again.

DialogRequest request(std::string message, std::initializer_list<Button> buttons,
                      std::initializer_list<Return> returns, CallShape shape,
                      bool breakLines = false, std::string help = "0", int dialogType = 3) {
    DialogRequest r;
    r.message = std::move(message);
    r.buttons = {};
    r.returnValues = {};
    for (Button b : buttons) {
        r.buttons[b] = true;
    }
    for (Return v : returns) {
        r.returnValues[v] = true;
    }
    r.shape = shape;
    r.breakLines = breakLines;
    r.helpContext = std::move(help);
    r.dialogTypeIndex = dialogType;
    return r;
}

struct RoundTripCase {
    std::string name;
    DialogRequest request;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedCall : public testing::TestWithParam<RoundTripCase> {};

TEST_P(GeneratedCall, ReadsBackToTheSameText) {
    const DialogRequest& original = GetParam().request;
    const auto text = quorvel::generate(original);
    ASSERT_TRUE(text.has_value());
    const DialogRequest back = read(*text);
    EXPECT_EQ(quorvel::generate(back), text) << *text;
    EXPECT_EQ(back.shape, original.shape);
    EXPECT_EQ(back.buttons, original.buttons);
    EXPECT_EQ(back.helpContext, original.helpContext);
    EXPECT_EQ(quorvel::dialogTypeFragment(back), quorvel::dialogTypeFragment(original));
}

const auto kShapes = {CallShape::Message, CallShape::MessageThen, CallShape::MessageCase};

// Every shape with Break Lines on and off, over messages and help contexts that each
// hold something the reader must carry through unchanged.
std::vector<RoundTripCase> everyShapeOf(const std::string& name, const DialogRequest& base) {
    std::vector<RoundTripCase> cases;
    for (CallShape shape : kShapes) {
        for (bool breakLines : {false, true}) {
            DialogRequest r = base;
            r.shape = shape;
            r.breakLines = breakLines;
            const char* shapeName = shape == CallShape::Message       ? "Message"
                                    : shape == CallShape::MessageThen ? "Then"
                                                                      : "Case";
            cases.push_back({name + "_" + shapeName + (breakLines ? "_Broken" : "_Joined"), r});
        }
    }
    return cases;
}

std::vector<RoundTripCase> generatedCalls() {
    const std::initializer_list<Button> yesNo{bYes, bNo};
    const std::initializer_list<Return> yesNoReturns{rYes, rNo};
    std::vector<RoundTripCase> cases;
    auto add = [&](const std::string& name, const DialogRequest& base) {
        for (RoundTripCase& c : everyShapeOf(name, base)) {
            cases.push_back(std::move(c));
        }
    };
    add("StartUpHello", request("Hello", {bOk}, {rOk}, CallShape::Message));
    add("TwoLines", request("Save the changes?\r\nUnsaved edits are lost.", yesNo, yesNoReturns,
                            CallShape::Message, false, "0", tConfirmation));
    add("EmptyLinesAndIndents",
        request("\r\n  a\r\n\r\n\r\n   b  \r\n", {bAll}, {rAll}, CallShape::Message));
    add("Apostrophes", request("'It''s' '\r\n'", yesNo, yesNoReturns, CallShape::Message));
    add("PascalInsideTheText", request("' + #13#10 + ' {x} (* y *) // z #39 sLineBreak", {bOk},
                                       {rOk}, CallShape::Message));
    add("ControlAndHighBytes", request(std::string("\x01\t\0\x7f\xff\xc3\xa9\x80 end", 13), {bOk},
                                       {rOk}, CallShape::Message));
    add("OnlyBlanks", request(" \r\n\t", {bOk}, {rOk}, CallShape::Message));
    add("KeywordsInText", request("end; else case of then", {bOk}, {rOk}, CallShape::Message));
    add("NoItemSelected", request("x", {bOk}, {rOk}, CallShape::Message, false, "0", -1));
    add("EveryButton",
        request(
            "x",
            {bOk, bCancel, bAbort, bIgnore, bRetry, bHelp, bYes, bNo, bYesToAll, bNoToAll, bAll},
            {rOk, rCancel, rAbort, rIgnore, rRetry, rYes, rNo, rYesToAll, rNoToAll, rAll},
            CallShape::Message, false, "0", tCustom));
    for (const auto& [name, help] : std::initializer_list<std::pair<const char*, const char*>>{
             {"EmptyHelp", ""},
             {"SpacesAroundHelp", "  7 "},
             {"SpaceHelp", " "},
             {"TabHelp", "\t"},
             {"NameHelp", "HelpCtx_Delete + 1"},
             {"ApostropheHelp", "'"},
             {"StringHelp", "'a' + 'b''c'"},
             {"QuotesHelp", "x'y'z'"},
             {"BraceHelp", "{"},
             {"ClosedBraceHelp", "{ topic }"},
             {"ClosingBraceHelp", "} 1"},
             {"ParenStarHelp", "*"},
             {"SlashHelp", "1 / 2 /"},
             {"SemicolonHelp", "; end"},
             {"QuoteThenBraceHelp", "'{"},
             {"BracketsHelp", "a[1]"},
             {"NotANumberHelp", "4x%s"}}) {
        add(name, request("Hi", yesNo, yesNoReturns, CallShape::Message, false, help));
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratedCall, testing::ValuesIn(generatedCalls()),
                         [](const auto& info) { return info.param.name; });

TEST(GeneratedCall, CarriesTheMessageAsTheFieldHandsItOver) {
    const DialogRequest back = read(*quorvel::generate(
        request(" \r\nIt's\r\n\r\n  fine \r\n", {bOk}, {rOk}, CallShape::Message, true)));
    EXPECT_EQ(back.message, "It's\r\n\r\n  fine");
    EXPECT_TRUE(back.breakLines);

    const DialogRequest joined =
        read(*quorvel::generate(request("a\r\nb", {bOk}, {rOk}, CallShape::Message, false)));
    EXPECT_EQ(joined.message, "ab");
    EXPECT_FALSE(joined.breakLines);
}

TEST(GeneratedCall, EmptyMessageComesBackAsTheFieldTextThatGeneratesIt) {
    const DialogRequest back =
        read(*quorvel::generate(request(" ", {bOk}, {rOk}, CallShape::MessageThen)));
    EXPECT_EQ(back.message, " ");
    EXPECT_TRUE(quorvel::isReady(back));
}

TEST(GeneratedCall, LongMessageComesBackWhole) {
    std::string message;
    for (int i = 0; i < 20000; ++i) {
        message += "line " + std::to_string(i) + " isn't short\r\n";
    }
    message.pop_back();
    message.pop_back();
    const DialogRequest original = request(message, {bOk}, {rOk}, CallShape::MessageCase, true);
    const DialogRequest back = read(*quorvel::generate(original));
    EXPECT_EQ(back.message, message);
    EXPECT_EQ(quorvel::generate(back), quorvel::generate(original));
}

// ---------------------------------------------------------------------------------------
// Calls as people write them.

struct HandWrittenCase {
    std::string name;
    std::string text;
    CallShape shape;
    std::string message;
    int dialogType;
    std::vector<Button> buttons;
    std::vector<Return> returns;
    std::string help = "0";
};

void PrintTo(const HandWrittenCase& c, std::ostream* os) {
    *os << c.name;
}

class HandWrittenCall : public testing::TestWithParam<HandWrittenCase> {};

TEST_P(HandWrittenCall, ReadsAsTheRequestItExpresses) {
    const HandWrittenCase& c = GetParam();
    const DialogRequest r = read(c.text);
    EXPECT_EQ(r.shape, c.shape);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.breakLines, c.message.find("\r\n") != std::string::npos);
    EXPECT_EQ(r.dialogTypeIndex, c.dialogType);
    std::array<bool, quorvel::kButtonCount> buttons{};
    for (Button b : c.buttons) {
        buttons[b] = true;
    }
    EXPECT_EQ(r.buttons, buttons);
    std::array<bool, quorvel::kReturnValueCount> returns{};
    for (Return v : c.returns) {
        returns[v] = true;
    }
    EXPECT_EQ(r.returnValues, returns);
    EXPECT_EQ(r.helpContext, c.help);
}

using H = HandWrittenCase;
constexpr auto kMessage = CallShape::Message;
constexpr auto kThen = CallShape::MessageThen;
constexpr auto kCase = CallShape::MessageCase;

INSTANTIATE_TEST_SUITE_P(
    Layout, HandWrittenCall,
    testing::Values(
        H{"OnOneLine",
          "MessageDlg('Hi', mtWarning, [mbOK], 0);",
          kMessage,
          "Hi",
          tWarning,
          {bOk},
          {rOk}},
        H{"WithoutSemicolon",
          "MessageDlg('Hi', mtWarning, [mbOK], 0)",
          kMessage,
          "Hi",
          tWarning,
          {bOk},
          {rOk}},
        H{"SpacesTabsAndBreaks",
          "\t\r\n  MessageDlg (\n'Hi'\t,\r\n   mtError ,[ mbYes ,mbNo ] ,0\r\n )\t;\r\n\r\n",
          kMessage,
          "Hi",
          tError,
          {bYes, bNo},
          {rYes, rNo}},
        H{"CommentsBetweenEveryToken",
          "{a}MessageDlg{b}({c}'Hi'(*d*),// e\r\nmtError{$IFDEF X}(*,*),[//]\r\nmbOK{}]"
          "(**), 0{)})//;\r\n;{end}",
          kMessage,
          "Hi",
          tError,
          {bOk},
          {rOk},
          "0{)}"},
        H{"AnyLetterCase",
          "MESSAGEDLG('Hi', MTCONFIRMATION, [MBok, mbnotoall], 0)",
          kMessage,
          "Hi",
          tConfirmation,
          {bOk, bNoToAll},
          {rOk, rNoToAll}},
        H{"QualifiedNames",
          "Vcl.Dialogs.MessageDlg('Hi', TMsgDlgType.mtCustom, "
          "[TMsgDlgBtn.mbYes, System.UITypes.TMsgDlgBtn.mbNo], 0)",
          kMessage,
          "Hi",
          tCustom,
          {bYes, bNo},
          {rYes, rNo}},
        H{"ByteOrderMark",
          "\xEF\xBB\xBFMessageDlg('Hi', mtWarning, [], 0);",
          kMessage,
          "Hi",
          tWarning,
          {},
          {rOk}},
        H{"Utf8Text",
          "MessageDlg('Grüße', mtInformation, [mbOK], 0)",
          kMessage,
          "Grüße",
          tInformation,
          {bOk},
          {rOk}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Buttons, HandWrittenCall,
    testing::Values(
        H{"YesNo",
          "MessageDlg('Q', mtConfirmation, mbYesNo, 0)",
          kMessage,
          "Q",
          tConfirmation,
          {bYes, bNo},
          {rYes, rNo}},
        H{"YesNoCancel",
          "MessageDlg('Q', mtConfirmation, mbYesNoCancel, 0)",
          kMessage,
          "Q",
          tConfirmation,
          {bYes, bNo, bCancel},
          {rYes, rNo, rCancel}},
        H{"YesAllNoAll",
          "MessageDlg('Q', mtConfirmation, mbYesAllNoAll, 0)",
          kMessage,
          "Q",
          tConfirmation,
          {bYes, bYesToAll, bNo, bNoToAll},
          {rYes, rYesToAll, rNo, rNoToAll}},
        H{"OKCancel",
          "MessageDlg('Q', mtConfirmation, mbOKCancel, 0)",
          kMessage,
          "Q",
          tConfirmation,
          {bOk, bCancel},
          {rOk, rCancel}},
        H{"AbortRetryIgnore",
          "MessageDlg('Q', mtError, TMsgDlgButtons.mbAbortRetryIgnore, 0)",
          kMessage,
          "Q",
          tError,
          {bAbort, bRetry, bIgnore},
          {rAbort, rRetry, rIgnore}},
        H{"AbortIgnore",
          "MessageDlg('Q', mtError, MBABORTIGNORE, 0)",
          kMessage,
          "Q",
          tError,
          {bAbort, bIgnore},
          {rAbort, rIgnore}},
        H{"SetsJoined",
          "MessageDlg('Q', mtError, mbYesNo + [mbHelp] + [], 0)",
          kMessage,
          "Q",
          tError,
          {bYes, bNo, bHelp},
          {rYes, rNo}},
        H{"NoButtons", "MessageDlg('Q', mtError, [ ], 0)", kMessage, "Q", tError, {}, {rOk}},
        H{"HelpAloneReturnsNothing",
          "MessageDlg('Q', mtError, [mbHelp], 0)",
          kMessage,
          "Q",
          tError,
          {bHelp},
          {rOk}},
        H{"RepeatedButton",
          "MessageDlg('Q', mtError, [mbAll, mbAll], 0)",
          kMessage,
          "Q",
          tError,
          {bAll},
          {rAll}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    MessageText, HandWrittenCall,
    testing::Values(H{"PiecesJoinedByCrLf",
                      "MessageDlg('a'#13#10'b', mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\nb",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"LoneCr",
                      "MessageDlg('a' + #13 + 'b', mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\nb",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"LoneLf",
                      "MessageDlg('a'#10'b', mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\nb",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"LfCrIsTwoBreaks",
                      "MessageDlg('a'#10#13'b', mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\n\r\nb",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"HexCodes",
                      "MessageDlg('a'#$0D#$0a'b', mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\nb",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"LineBreakConstant",
                      "MessageDlg('a' + sLineBreak + 'b', mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\nb",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"LineBreakConstantWithoutPlus",
                      "MessageDlg('a' System.SLINEBREAK 'b'sLineBreak, mtError, [mbOK], 0)",
                      kMessage,
                      "a\r\nb\r\n",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"ApostropheCodes",
                      "MessageDlg(#39'It'#39#$27's'#39, mtError, [mbOK], 0)",
                      kMessage,
                      "'It''s'",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"CodesAloneAndLeadingZeros",
                      "MessageDlg(#72#0105, mtError, [mbOK], 0)",
                      kMessage,
                      "Hi",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"CodesAreUnicode",
                      "MessageDlg('caf'#233' '#$20AC' '#$1F600' '#255, mtError, [mbOK], 0)",
                      kMessage,
                      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xc3\xbf",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"CodesInsideAStringAreText",
                      "MessageDlg('#39 + sLineBreak', mtError, [mbOK], 0)",
                      kMessage,
                      "#39 + sLineBreak",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"DoubledApostrophes",
                      "MessageDlg('''It''''s''', mtError, [mbOK], 0)",
                      kMessage,
                      "'It''s'",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"EmptyStringIsOneSpace",
                      "MessageDlg('', mtError, [mbOK], 0)",
                      kMessage,
                      " ",
                      tError,
                      {bOk},
                      {rOk}},
                    H{"EndsKeptAsWritten",
                      "MessageDlg('  Hi'#13#10, mtError, [mbOK], 0)",
                      kMessage,
                      "  Hi\r\n",
                      tError,
                      {bOk},
                      {rOk}}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    HelpContext, HandWrittenCall,
    testing::Values(
        H{"Expression",
          "MessageDlg('Q', mtError, [mbOK], Ord(hcDelete) * (2 + 1))",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "Ord(hcDelete) * (2 + 1)"},
        H{"StringWithParenthesis",
          "MessageDlg('Q', mtError, [mbOK], Lookup('a)b'))",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "Lookup('a)b')"},
        H{"NoSpaceAfterComma",
          "MessageDlg('Q', mtError, [mbOK],12)",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "12"},
        H{"SpacesKept",
          "MessageDlg('Q', mtError, [mbOK],   12  )",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "  12  "},
        H{"Empty", "MessageDlg('Q', mtError, [mbOK],)", kMessage, "Q", tError, {bOk}, {rOk}, ""},
        H{"OnItsOwnLine",
          "MessageDlg('Q', mtError, [mbOK],\r\n    HelpCtx\r\n  )",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "HelpCtx"},
        H{"LineCommentAfter",
          "MessageDlg('Q', mtError, [mbOK], 0 // none yet\n);",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "0"},
        H{"CommentsKept",
          "MessageDlg('Q', mtError, [mbOK], {topic} 7 (* here *))",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "{topic} 7 (* here *)"},
        H{"UnclosedOpenersArePlain",
          "MessageDlg('Q', mtError, [mbOK], a'b{c(*d)",
          kMessage,
          "Q",
          tError,
          {bOk},
          {rOk},
          "a'b{c(*d"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Shapes, HandWrittenCall,
    testing::Values(
        H{"ThenWithStatement",
          "if MessageDlg('Q', mtWarning, mbYesNo, 0) = mrYes then\r\n  DeleteFile(Name)\r\n"
          "else\r\n  Exit; { anything at all, even 'unclosed",
          kThen,
          "Q",
          tWarning,
          {bYes, bNo},
          {rYes}},
        H{"ThenInParentheses",
          "IF (Dialogs.MessageDlg('Q', mtWarning, mbYesNo, 0) = System.UITypes.mrNo) THEN",
          kThen,
          "Q",
          tWarning,
          {bYes, bNo},
          {rNo}},
        H{"ThenCallInParentheses",
          "if ((MessageDlg('Q', mtWarning, mbYesNo, 0)) = mrYes) then",
          kThen,
          "Q",
          tWarning,
          {bYes, bNo},
          {rYes}},
        H{"CaseLabelLists",
          "case MessageDlg('Q', mtWarning, mbYesAllNoAll, 0) of\r\n"
          "  mrYes, mrYesToAll: ;\r\n  mrNo,mrNoToAll:;\r\nend;",
          kCase,
          "Q",
          tWarning,
          {bYes, bYesToAll, bNo, bNoToAll},
          {rYes, rYesToAll, rNo, rNoToAll}},
        H{"CaseStatements",
          "case MessageDlg('Q', mtWarning, mbYesNoCancel, 0) of\n"
          "  mrYes: begin Save; if Failed then Exit else Done := True; end;\n"
          "  mrNo: case Kind of 1: Beep; else Halt end;\n"
          "  mrCancel: try Log('end; else'); { end } finally Close end\n"
          "end",
          kCase,
          "Q",
          tWarning,
          {bYes, bNo, bCancel},
          {rYes, rNo, rCancel}},
        H{"CaseStatementsWithoutSemicolons",
          "case MessageDlg('Q', mtWarning, mbYesNo, 0) of\n"
          "  mrYes: if A then if B then C else D else E;\n"
          "  mrNo: repeat Step; Step until Done\n"
          "end;",
          kCase,
          "Q",
          tWarning,
          {bYes, bNo},
          {rYes, rNo}},
        H{"CaseWithoutBranches",
          "case MessageDlg('Q', mtWarning, mbYesNo, 0) of end",
          kCase,
          "Q",
          tWarning,
          {bYes, bNo},
          {}},
        H{"CaseOfCallInParentheses",
          "case (MessageDlg('Q', mtError, [mbOk], 0)) of mrOk: end",
          kCase,
          "Q",
          tError,
          {bOk},
          {rOk}}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Text that no request can express: refused at the place that shows why.

struct RefusedCase {
    std::string name;
    std::string text;
    int line;
    int column;
    std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedText : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedText, NamesTheLineColumnAndWhatWasFound) {
    const RefusedCase& c = GetParam();
    const quorvel::CallReading reading = quorvel::readCall(c.text);
    ASSERT_TRUE(std::holds_alternative<CallError>(reading));
    const CallError& error = std::get<CallError>(reading);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.message, c.message);
}

using R = RefusedCase;

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedText,
    testing::Values(
        R{"NoText", "", 1, 1, "expected a MessageDlg call, found the end of the text"},
        R{"OnlyComments", "  { nothing }\r\n  // here\r\n", 3, 1,
          "expected a MessageDlg call, found the end of the text"},
        R{"AnotherFunction", "ShowMessage('Hi');", 1, 1,
          "expected a MessageDlg call, found 'ShowMessage'"},
        R{"PositionedDialog", "  Dialogs.MessageDlgPos('Hi', mtError, [mbOK], 0, 10, 10);", 1, 3,
          "expected a MessageDlg call, found 'Dialogs.MessageDlgPos'"},
        R{"Assignment", "Answer := MessageDlg('Hi', mtError, [mbOK], 0);", 1, 1,
          "expected a MessageDlg call, found 'Answer'"},
        R{"MessageVariable", "MessageDlg(Msg, mtError, [mbOK], 0)", 1, 12,
          "expected a literal text as the message, found 'Msg'"},
        R{"MessageFormatted", "MessageDlg(Format('%d', [N]), mtError, [mbOK], 0)", 1, 12,
          "expected a literal text as the message, found 'Format'"},
        R{"MessageNumber", "MessageDlg(42, mtError, [mbOK], 0)", 1, 12,
          "expected a literal text as the message, found '42'"},
        R{"MessageJoinedToAVariable", "MessageDlg('Hi ' + Name, mtError, [mbOK], 0)", 1, 20,
          "expected a literal text after '+', found 'Name'"},
        R{"MissingComma", "MessageDlg('Hi' mtError, [mbOK], 0)", 1, 17,
          "expected ',' after the message, found 'mtError'"},
        R{"UnclosedString", "MessageDlg('Hi, mtError, [mbOK], 0);\r\nBeep;", 1, 12,
          "string not closed before the end of its line"},
        R{"UnclosedBrace", "MessageDlg('Hi', { mtError, [mbOK], 0);", 1, 18,
          "comment not closed before the end of the text"},
        R{"UnclosedParenStar", "MessageDlg('Hi', mtError, (*) [mbOK], 0);", 1, 27,
          "comment not closed before the end of the text"},
        R{"CodeBeyondUnicode", "MessageDlg('a'#$110000, mtError, [mbOK], 0)", 1, 15,
          "character code '#$110000' is beyond Unicode's range"},
        R{"CodeOfASurrogate", "MessageDlg(#$D83D#$DE00, mtError, [mbOK], 0)", 1, 12,
          "character code '#$D83D' is half of a UTF-16 pair; write the character itself"},
        R{"UnknownDialogType", "MessageDlg('Hi', mtQuestion, [mbOK], 0)", 1, 18,
          "'mtQuestion' is not a dialog type the window offers"},
        R{"DialogTypeByNumber", "MessageDlg('Hi', 2, [mbOK], 0)", 1, 18,
          "expected a dialog type such as 'mtInformation', found '2'"},
        R{"TypeFollowedByButton", "MessageDlg('Hi', mtWarning mbOk, [mbOK], 0)", 1, 28,
          "expected ',' after the dialog type, found 'mbOk'"},
        R{"UnknownButton", "MessageDlg('Hi', mtError, [mbOK, mbClose], 0)", 1, 34,
          "'mbClose' is not a button the window offers"},
        R{"ButtonWithoutBrackets", "MessageDlg('Hi', mtError, mbOK, 0)", 1, 27,
          "expected '[' or a set of buttons such as 'mbYesNo', found 'mbOK'"},
        R{"ButtonsVariable", "MessageDlg('Hi', mtError, Buttons, 0)", 1, 27,
          "expected '[' or a set of buttons such as 'mbYesNo', found 'Buttons'"},
        R{"ButtonRange", "MessageDlg('Hi', mtError, [mbYes..mbNo], 0)", 1, 33,
          "expected ',' or ']' after the button, found '..'"},
        R{"FifthArgument", "MessageDlg('Hi', mtError, [mbYes, mbNo], 0, mbNo)", 1, 43,
          "expected ')' after the help context, found ',': a fifth argument cannot be "
          "expressed"},
        R{"ThreeArguments", "MessageDlg('Hi', mtError, [mbYes])", 1, 34,
          "expected ',' after the buttons, found ')'"},
        R{"CallNotClosed", "MessageDlg('Hi', mtError, [mbYes], (0", 1, 38,
          "expected ')' to close the call, found the end of the text"},
        R{"NotEqual", "if MessageDlg('Hi', mtError, [mbOK], 0) <> mrOk then", 1, 41,
          "expected '=' after the call, found '<>'"},
        R{"Greater", "if MessageDlg('Hi', mtError, [mbOK], 0) >= mrOk then", 1, 41,
          "expected '=' after the call, found '>='"},
        R{"ComparedWithNumber", "if MessageDlg('Hi', mtError, [mbOK], 0) = 1 then", 1, 43,
          "expected a return value such as 'mrOk', found '1'"},
        R{"NoThen", "if MessageDlg('Hi', mtError, [mbOK], 0) = mrOk and Ready then", 1, 48,
          "expected 'then' after the comparison, found 'and'"},
        R{"Negated", "if not (MessageDlg('Hi', mtError, [mbOK], 0) = mrOk) then", 1, 4,
          "expected a MessageDlg call, found 'not'"},
        R{"ReturnValueNone", "if MessageDlg('Hi', mtError, [mbOK], 0) = mrNone then", 1, 43,
          "'mrNone' is not a return value the window offers"},
        R{"CaseElse",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\r\n  mrYes: ;\r\n  else Exit;\r\nend;", 3,
          3,
          "found 'else': a branch for the other results cannot be expressed, only branches for "
          "return values"},
        R{"CaseElseAfterStatement",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\r\n  mrYes: Beep else Exit;\r\nend;", 2,
          15,
          "found 'else': a branch for the other results cannot be expressed, only branches for "
          "return values"},
        R{"CaseLabelClose",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: ;\n  mrClose: ;\nend;", 3, 3,
          "'mrClose' is not a return value the window offers"},
        R{"CaseLabelNumber", "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  6: ;\nend;", 2, 3,
          "expected a return value such as 'mrOk', found '6'"},
        R{"CaseWithoutOf", "case MessageDlg('Hi', mtError, mbYesNo, 0) do", 1, 44,
          "expected 'of' after the call, found 'do'"},
        R{"CaseNotEnded", "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: begin Beep;", 2,
          21, "expected 'end' to close the case, found the end of the text"},
        R{"CaseStatementsRunOn", "case MessageDlg('Hi', mtError, mbYesNo, 0) of mrYes: A; B; end",
          1, 57, "'B' is not a return value the window offers"},
        R{"UnclosedStringInBranch",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: Log('oops);\nend;", 2, 14,
          "string not closed before the end of its line"},
        R{"MoreAfterTheCall", "MessageDlg('Hi', mtError, [mbOK], 0); Beep;", 1, 39,
          "expected the end of the text after the call, found 'Beep'"},
        R{"TwoCalls", "MessageDlg('Hi', mtError, [mbOK], 0)\nMessageDlg('Hi', mtError, [mbOK], 0)",
          2, 1, "expected the end of the text after the call, found 'MessageDlg'"},
        R{"PlainCallInParentheses", "(MessageDlg('Hi', mtError, [mbOK], 0));", 1, 1,
          "expected a MessageDlg call, found '('"},
        R{"ColumnsCountCharactersAndTabs", "MessageDlg('日本語',\r\n\t\tmtBogus, [mbOK], 0)", 2, 3,
          "'mtBogus' is not a dialog type the window offers"},
        R{"ColumnAfterWideCharacters", "MessageDlg('日本', mtBogus, [], 0)", 1, 18,
          "'mtBogus' is not a dialog type the window offers"},
        R{"LoneCrEndsALine", "MessageDlg('Hi',\r\r\n  mtBogus, [], 0)", 3, 3,
          "'mtBogus' is not a dialog type the window offers"},
        R{"FoundTextShownShortAndPlain",
          "MessageDlg('Hi', mtError, [mbOK], 0); " + std::string(60, 'x'), 1, 39,
          "expected the end of the text after the call, found "
          "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
        R{"ControlCharactersShownAsCodes", std::string("MessageDlg('Hi', mtError, [mbOK], 0)\x7f"),
          1, 37, "expected the end of the text after the call, found '#127'"}),
    [](const auto& info) { return info.param.name; });

TEST(RefusedText, IsDescribedWithItsPosition) {
    const quorvel::CallReading reading = quorvel::readCall("\n\n    ShowMessage('Hi')");
    ASSERT_TRUE(std::holds_alternative<CallError>(reading));
    EXPECT_EQ(quorvel::describe(std::get<CallError>(reading)),
              "3:5: expected a MessageDlg call, found 'ShowMessage'");
}

// Any bytes are read or refused, never more: no position before the text's start.
TEST(RefusedText, AnyBytesGiveAnErrorInsideTheText) {
    const std::string nul("MessageDlg('a\0b', mtError, [mbOK], \0)\0", 38);
    EXPECT_EQ(read(nul).helpContext, std::string("\0", 1));
    for (const std::string& text :
         {std::string("\0\0\0", 3), std::string("\xff\xfe\x80'", 4), std::string(1, '\''),
          std::string("{"), std::string("(*"), std::string("#"), std::string("#$"),
          std::string("if"), std::string("case MessageDlg('x', mtError, [], 0) of mrOk:")}) {
        const quorvel::CallReading reading = quorvel::readCall(text);
        ASSERT_TRUE(std::holds_alternative<CallError>(reading)) << text;
        const CallError& error = std::get<CallError>(reading);
        EXPECT_GE(error.line, 1);
        EXPECT_GE(error.column, 1);
        EXPECT_FALSE(error.message.empty());
    }
}

} // namespace
