// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The call reader: generated calls come back as the same text, hand-written calls are
// read as the request they express, and text no request can express is refused at the
// place that shows why.

#include "core/callreader.h"
#include "core/generator.h"
#include "requests.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace {

using quorvel::CallError;
using quorvel::CallShape;
using quorvel::DialogRequest;

using namespace quorvel::test;

// Dialog-type items.
enum DialogTypeItem { tWarning, tError, tConfirmation, tInformation, tCustom };

// ---------------------------------------------------------------------------------------
// Generated calls: read back, every one generates the same bytes again.

DialogRequest request(std::string message, std::initializer_list<Button> buttons,
                      std::initializer_list<Return> returns, CallShape shape,
                      bool breakLines = false, std::string help = "0", int dialogType = 3) {
    // Gives the message, buttons and return values to requestWith and then sets the fields the
    // round trip varies. The default dialog type 3 is tInformation in the enum above, and -1
    // stands for no item selected.
    DialogRequest r = requestWith(std::move(message), buttons, returns);
    r.shape = shape;
    r.breakLines = breakLines;
    r.helpContext = std::move(help);
    r.dialogTypeIndex = dialogType;
    return r;
}

struct RoundTripCase {
    std::string name;
    // Serves as both the input and the source of the expected values: the text it generates is
    // what the reading has to give back.
    DialogRequest request;
};

// Keeps failure reports to the case's name. GoogleTest would otherwise print the bytes of the
// whole request, and it finds this overload only in the namespace of RoundTripCase.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedCall : public testing::TestWithParam<RoundTripCase> {};

// The message and the return values are not compared one by one, because the text need not hold
// them as they were: joined lines lose their breaks, and a plain call states no return value.
// Equal text after a second generation is the measure instead, and the fields that the text does
// show are checked after it.
TEST_P(GeneratedCall, ReadsBackToTheSameText) {
    const DialogRequest& original = GetParam().request;
    const auto text = quorvel::generate(original);
    ASSERT_TRUE(text.has_value());
    const DialogRequest back = read(*text);
    EXPECT_EQ(quorvel::generate(back), text) << *text;
    EXPECT_EQ(back.shape, original.shape);
    EXPECT_EQ(back.buttons, original.buttons);
    // Compared with the fragment generated from the original and not with its field, since the
    // reader can only return what was written, and the field may have been replaced or adjusted on
    // the way.
    EXPECT_EQ(back.helpContext, quorvel::helpContextFragment(original));
    // The index itself may differ. A request with no item selected has -1, yet its text names a
    // type, and reading gives that type's own index.
    EXPECT_EQ(quorvel::dialogTypeFragment(back), quorvel::dialogTypeFragment(original));
}

// Deduced as a std::initializer_list. At namespace scope its array lives as long as the program,
// so the loops below may iterate it at any time.
const auto kShapes = {CallShape::Message, CallShape::MessageThen, CallShape::MessageCase};

// Every shape with Break Lines on and off, over messages and help contexts that each
// hold something the reader must carry through unchanged.
std::vector<RoundTripCase> everyShapeOf(const std::string& name, const DialogRequest& base) {
    // Three shapes with two settings each make six cases for one base request.
    std::vector<RoundTripCase> cases;
    for (CallShape shape : kShapes) {
        for (bool breakLines : {false, true}) {
            // Copied afresh for each combination. The shape and breakLines that the base came with
            // are overwritten, so the values passed to request() for them do not matter here.
            DialogRequest r = base;
            r.shape = shape;
            r.breakLines = breakLines;
            const char* shapeName = shape == CallShape::Message       ? "Message"
                                    : shape == CallShape::MessageThen ? "Then"
                                                                      : "Case";
            // The parts are joined with underscores, as in 'TwoLines_Case_Broken', which keeps the
            // name valid and unique for GoogleTest as long as the base names differ.
            cases.push_back({name + "_" + shapeName + (breakLines ? "_Broken" : "_Joined"), r});
        }
    }
    return cases;
}

// Ten messages and seventeen help contexts make 27 bases, and six cases for each give 162 tests.
std::vector<RoundTripCase> generatedCalls() {
    const std::initializer_list<Button> yesNo{bYes, bNo};
    const std::initializer_list<Return> yesNoReturns{rYes, rNo};
    std::vector<RoundTripCase> cases;
    // Moves the cases out of the temporary vector, which the range-based for keeps alive until the
    // loop ends.
    auto add = [&](const std::string& name, const DialogRequest& base) {
        for (RoundTripCase& c : everyShapeOf(name, base)) {
            cases.push_back(std::move(c));
        }
    };
    add("StartUpHello", request("Hello", {bOk}, {rOk}, CallShape::Message));
    // With Break Lines on, this text has to come back as two pieces around #13#10, and with it off
    // as one joined literal.
    add("TwoLines", request("Save the changes?\r\nUnsaved edits are lost.", yesNo, yesNoReturns,
                            CallShape::Message, false, "0", tConfirmation));
    // Has empty lines at the start, in the middle and at the end, and indented text between them,
    // so the trimming at the ends can be told from what has to stay inside.
    add("EmptyLinesAndIndents",
        request("\r\n  a\r\n\r\n\r\n   b  \r\n", {bAll}, {rAll}, CallShape::Message));
    // Apostrophes stand next to each other, at the ends and on both sides of the line break, where
    // a doubled one could be confused with the quote that closes a literal.
    add("Apostrophes", request("'It''s' '\r\n'", yesNo, yesNoReturns, CallShape::Message));
    // The text looks like Pascal: a quote that seems to end the string, character codes and three
    // kinds of comment. Inside the literal none of it may be taken for code.
    add("PascalInsideTheText", request("' + #13#10 + ' {x} (* y *) // z #39 sLineBreak", {bOk},
                                       {rOk}, CallShape::Message));
    // The length is passed because the text holds a NUL, at which a construction from the bare
    // pointer would stop. It has to be changed together with the text. The bytes above \x7f
    // include some that are not valid UTF-8.
    add("ControlAndHighBytes", request(std::string("\x01\t\0\x7f\xff\xc3\xa9\x80 end", 13), {bOk},
                                       {rOk}, CallShape::Message));
    add("OnlyBlanks", request(" \r\n\t", {bOk}, {rOk}, CallShape::Message));
    add("KeywordsInText", request("end; else case of then", {bOk}, {rOk}, CallShape::Message));
    add("NoItemSelected", request("x", {bOk}, {rOk}, CallShape::Message, false, "0", -1));
    // Covers the eleven buttons together. The list of return values is one shorter because mbHelp
    // has no return value to go with it.
    add("EveryButton",
        request(
            "x",
            {bOk, bCancel, bAbort, bIgnore, bRetry, bHelp, bYes, bNo, bYesToAll, bNoToAll, bAll},
            {rOk, rCancel, rAbort, rIgnore, rRetry, rYes, rNo, rYesToAll, rNoToAll, rAll},
            CallShape::Message, false, "0", tCustom));
    // The help context is free text that goes into the call as it is, so these hold things that
    // could mislead the search for the closing parenthesis: single quotes, comment openers without
    // an end, a lone '*' or '}', brackets and a semicolon.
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
        // Yes and No are both ticked so that the case shape has two branches to carry behind the
        // unusual help context.
        add(name, request("Hi", yesNo, yesNoReturns, CallShape::Message, false, help));
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, GeneratedCall, testing::ValuesIn(generatedCalls()),
                         [](const auto& info) { return info.param.name; });

// The trailing and leading blanks and breaks go, while the empty line and the two blanks before
// 'fine' stay. With Break Lines off, "a" and "b" are joined as "ab", and the reader cannot tell
// that there ever was a break, so the flag comes back off as well.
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

// A message of one blank generates the empty literal ''. The reader turns that back into a blank,
// not into an empty string, and the last check makes sure that this request is ready to be
// generated again.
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
    // Takes off the final CR LF, one character at a time. The message field drops line breaks at
    // its end, so with it the comparison of the messages below would fail.
    message.pop_back();
    message.pop_back();
    // Break Lines has to be on here: joined lines would come back without their breaks and not
    // equal to the message.
    const DialogRequest original = request(message, {bOk}, {rOk}, CallShape::MessageCase, true);
    const DialogRequest back = read(*quorvel::generate(original));
    EXPECT_EQ(back.message, message);
    EXPECT_EQ(quorvel::generate(back), quorvel::generate(original));
}

// ---------------------------------------------------------------------------------------
// Calls as people write them.

// Each text, read and generated again, gives the call the window writes for it: every
// field the text states shows there.
class HandWrittenCall : public testing::TestWithParam<HandWrittenCase> {};

TEST_P(HandWrittenCall, ReadsAsTheRequestItExpresses) {
    // Goes through the request and nothing else, so the spacing, letter case and comments of the
    // hand-written text survive only where a field holds them.
    const DialogRequest r = read(GetParam().text);
    EXPECT_EQ(quorvel::generate(r), GetParam().generated);
}

using H = HandWrittenCase;

// Layout has no place in the request and is written anew, with two exceptions. The unit names
// before MessageDlg itself are kept, while those before the dialog type and the buttons are
// dropped. A comment in the help context stays with it, as '0{)}' shows, and the parenthesis
// inside that comment does not close the call. A line comment may end at LF, CR or CR LF, and a
// byte order mark before the call is skipped and not written back.
INSTANTIATE_TEST_SUITE_P(
    Layout, HandWrittenCall,
    testing::Values(
        H{"OnOneLine", "MessageDlg('Hi', mtWarning, [mbOK], 0);",
          "MessageDlg('Hi',\r\n  mtWarning, [mbOk], 0);"},
        H{"WithoutSemicolon", "MessageDlg('Hi', mtWarning, [mbOK], 0)",
          "MessageDlg('Hi',\r\n  mtWarning, [mbOk], 0);"},
        H{"SpacesTabsAndBreaks",
          "\t\r\n  MessageDlg (\n'Hi'\t,\r\n   mtError ,[ mbYes ,mbNo ] ,0\r\n )\t;\r\n\r\n",
          "MessageDlg('Hi',\r\n  mtError, [mbYes,mbNo], 0);"},
        H{"CommentsBetweenEveryToken",
          "{a}MessageDlg{b}({c}'Hi'(*d*),// e\r\nmtError{$IFDEF X}(*,*),[//]\r\nmbOK{}]"
          "(**), 0{)})//;\r\n;{end}",
          "MessageDlg('Hi',\r\n  mtError, [mbOk], 0{)});"},
        H{"LineCommentsEndAtEveryLineBreak",
          "MessageDlg('Hi', // lf\nmtError, // cr\r[mbOK], // cr lf\r\n0 // cr\r)//\r;",
          "MessageDlg('Hi',\r\n  mtError, [mbOk], 0);"},
        H{"AnyLetterCase", "MESSAGEDLG('Hi', MTCONFIRMATION, [MBok, mbnotoall], 0)",
          "MessageDlg('Hi',\r\n  mtConfirmation, [mbOk,mbNoToAll], 0);"},
        H{"QualifiedNames",
          "Vcl.Dialogs.MessageDlg('Hi', TMsgDlgType.mtCustom, "
          "[TMsgDlgBtn.mbYes, System.UITypes.TMsgDlgBtn.mbNo], 0)",
          "Vcl.Dialogs.MessageDlg('Hi',\r\n  mtCustom, [mbYes,mbNo], 0);"},
        H{"ByteOrderMark", "\xEF\xBB\xBFMessageDlg('Hi', mtWarning, [], 0);",
          "MessageDlg('Hi',\r\n  mtWarning, [], 0);"},
        H{"Utf8Text", "MessageDlg('Grüße', mtInformation, [mbOK], 0)",
          "MessageDlg('Grüße',\r\n  mtInformation, [mbOk], 0);"}),
    [](const auto& info) { return info.param.name; });

// The named sets are replaced by their buttons, and sets joined with '+' become one. The result is
// a set of flags, not a list, so a repeated button appears once and the order written is lost:
// 'mbYesNo + [mbHelp]' gives [mbHelp,mbYes,mbNo], and Cancel comes before Yes and No.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HandWrittenCall,
    testing::Values(
        H{"YesNo", "MessageDlg('Q', mtError, mbYesNo, 0)",
          "MessageDlg('Q',\r\n  mtError, [mbYes,mbNo], 0);"},
        H{"YesNoCancel", "MessageDlg('Q', mtError, mbYesNoCancel, 0)",
          "MessageDlg('Q',\r\n  mtError, [mbCancel,mbYes,mbNo], 0);"},
        H{"YesAllNoAll", "MessageDlg('Q', mtError, mbYesAllNoAll, 0)",
          "MessageDlg('Q',\r\n  mtError, [mbYes,mbNo,mbYesToAll,mbNoToAll], 0);"},
        H{"OKCancel", "MessageDlg('Q', mtError, mbOKCancel, 0)",
          "MessageDlg('Q',\r\n  mtError, [mbOk,mbCancel], 0);"},
        H{"AbortRetryIgnore", "MessageDlg('Q', mtError, TMsgDlgButtons.mbAbortRetryIgnore, 0)",
          "MessageDlg('Q',\r\n  mtError, [mbAbort,mbIgnore,mbRetry], 0);"},
        H{"AbortIgnore", "MessageDlg('Q', mtError, MBABORTIGNORE, 0)",
          "MessageDlg('Q',\r\n  mtError, [mbAbort,mbIgnore], 0);"},
        H{"SetsJoined", "MessageDlg('Q', mtError, mbYesNo + [mbHelp] + [], 0)",
          "MessageDlg('Q',\r\n  mtError, [mbHelp,mbYes,mbNo], 0);"},
        H{"NoButtons", "MessageDlg('Q', mtError, [ ], 0)", "MessageDlg('Q',\r\n  mtError, [], 0);"},
        H{"RepeatedButton", "MessageDlg('Q', mtError, [mbAll, mbAll], 0)",
          "MessageDlg('Q',\r\n  mtError, [mbAll], 0);"}),
    [](const auto& info) { return info.param.name; });

// Pieces made of literals and codes are turned into text and written as one literal: #72 is 'H'
// and #0105 is 'i', so together they give 'Hi', and #233 becomes the two UTF-8 bytes of the
// letter. #39 and #$27 are both an apostrophe and come back doubled. Line breaks are the
// exception, since the piece that wrote them is remembered. Where one literal cannot stand for the
// text, as with LF before CR, a NUL or a blank at the end, the expression is kept as code.
INSTANTIATE_TEST_SUITE_P(
    MessageText, HandWrittenCall,
    testing::Values(H{"PiecesJoinedByCrLf", "MessageDlg('a'#13#10'b', mtError, [], 0)",
                      "MessageDlg('a' + #13#10 + 'b',\r\n  mtError, [], 0);"},
                    // A line break keeps the piece that wrote it: the text the program shows
                    // is the same on every platform.
                    H{"LoneCr", "MessageDlg('a' + #13 + 'b', mtError, [], 0)",
                      "MessageDlg('a' + #13 + 'b',\r\n  mtError, [], 0);"},
                    H{"LoneLf", "MessageDlg('a'#10'b', mtError, [], 0)",
                      "MessageDlg('a' + #10 + 'b',\r\n  mtError, [], 0);"},
                    // Characters that no one piece writes are kept as written, as code.
                    H{"LfCrIsKeptAsWritten", "MessageDlg('a'#10#13'b', mtError, [], 0)",
                      "MessageDlg('a'#10#13'b',\r\n  mtError, [], 0);"},
                    H{"HexCodes", "MessageDlg('a'#$0D#$0a'b', mtError, [], 0)",
                      "MessageDlg('a' + #$0D#$0a + 'b',\r\n  mtError, [], 0);"},
                    H{"LineBreakConstant", "MessageDlg('a' + sLineBreak + 'b', mtError, [], 0)",
                      "MessageDlg('a' + sLineBreak + 'b',\r\n  mtError, [], 0);"},
                    H{"LineBreakConstantWithoutPlus",
                      "MessageDlg('a' System.SLINEBREAK 'b'sLineBreak'c', mtError, [], 0)",
                      "MessageDlg('a' System.SLINEBREAK 'b'sLineBreak'c',\r\n  mtError, [], 0);"},
                    H{"LineEnding", "MessageDlg('a' + LineEnding + 'b', mtError, [], 0)",
                      "MessageDlg('a' + LineEnding + 'b',\r\n  mtError, [], 0);"},
                    H{"BlanksAtTheEndsKept",
                      "MessageDlg('Clear previous entries ', mtError, [], 0)",
                      "MessageDlg('Clear previous entries ',\r\n  mtError, [], 0);"},
                    H{"NulKept", "MessageDlg('a'#0, mtError, [], 0)",
                      "MessageDlg('a'#0,\r\n  mtError, [], 0);"},
                    H{"ApostropheCodes", "MessageDlg(#39'It'#39#$27's'#39, mtError, [], 0)",
                      "MessageDlg('''It''''s''',\r\n  mtError, [], 0);"},
                    H{"CodesAloneAndLeadingZeros", "MessageDlg(#72#0105, mtError, [], 0)",
                      "MessageDlg('Hi',\r\n  mtError, [], 0);"},
                    H{"CodesAreUnicode",
                      "MessageDlg('caf'#233' '#$20AC' '#$1F600' '#255, mtError, [], 0)",
                      "MessageDlg('caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xc3\xbf',\r\n"
                      "  mtError, [], 0);"},
                    H{"CodesInsideAStringAreText", "MessageDlg('#39 + sLineBreak', mtError, [], 0)",
                      "MessageDlg('#39 + sLineBreak',\r\n  mtError, [], 0);"},
                    H{"DoubledApostrophes", "MessageDlg('''It''''s''', mtError, [], 0)",
                      "MessageDlg('''It''''s''',\r\n  mtError, [], 0);"}),
    [](const auto& info) { return info.param.name; });

// The help context is taken as text up to the parenthesis that closes the call, so brackets and
// strings inside it have to be followed: the ')' in 'a)b' ends nothing. Blanks on the same line
// stay, but with a line break around the value it is trimmed. A line comment at the end is
// dropped, as it would hide the closing parenthesis once that is on the same line. An empty
// argument becomes 0, and an opener that nothing closes is an ordinary character.
INSTANTIATE_TEST_SUITE_P(
    HelpContext, HandWrittenCall,
    testing::Values(H{"Expression", "MessageDlg('Q', mtError, [], Ord(hcDelete) * (2 + 1))",
                      "MessageDlg('Q',\r\n  mtError, [], Ord(hcDelete) * (2 + 1));"},
                    H{"StringWithParenthesis", "MessageDlg('Q', mtError, [], Lookup('a)b'))",
                      "MessageDlg('Q',\r\n  mtError, [], Lookup('a)b'));"},
                    H{"NoSpaceAfterComma", "MessageDlg('Q', mtError, [],12)",
                      "MessageDlg('Q',\r\n  mtError, [], 12);"},
                    H{"SpacesKept", "MessageDlg('Q', mtError, [],   12  )",
                      "MessageDlg('Q',\r\n  mtError, [],   12  );"},
                    H{"Empty", "MessageDlg('Q', mtError, [],)",
                      "MessageDlg('Q',\r\n  mtError, [], 0);"},
                    H{"OnItsOwnLine", "MessageDlg('Q', mtError, [],\r\n    HelpCtx\r\n  )",
                      "MessageDlg('Q',\r\n  mtError, [], HelpCtx);"},
                    H{"LineCommentAfter", "MessageDlg('Q', mtError, [], 0 // none yet\n);",
                      "MessageDlg('Q',\r\n  mtError, [], 0);"},
                    H{"LineCommentAfterEndsAtCr", "MessageDlg('Q', mtError, [], 0 // no\r);",
                      "MessageDlg('Q',\r\n  mtError, [], 0);"},
                    H{"LineCommentAfterEndsAtCrLf", "MessageDlg('Q', mtError, [], 0 // no\r\n);",
                      "MessageDlg('Q',\r\n  mtError, [], 0);"},
                    H{"CommentsKept", "MessageDlg('Q', mtError, [], {topic} 7 (* here *))",
                      "MessageDlg('Q',\r\n  mtError, [], {topic} 7 (* here *));"},
                    H{"UnclosedOpenersArePlain", "MessageDlg('Q', mtError, [], a'b{c(*d)",
                      "MessageDlg('Q',\r\n  mtError, [], a'b{c(*d);"}),
    [](const auto& info) { return info.param.name; });

// For an 'if' the reading ends at 'then': what follows is not looked at, not even for an unclosed
// string or comment. For a case the branches are read up to its own 'end', so the 'end' and 'else'
// of nested begin, case, try and if statements must not be taken for it, nor words inside strings
// and comments. A branch without a semicolon before 'end' gains one, and parentheses around the
// call or the comparison are dropped.
INSTANTIATE_TEST_SUITE_P(
    Shapes, HandWrittenCall,
    testing::Values(
        H{"ThenWithStatement",
          "if MessageDlg('Q', mtWarning, mbYesNo, 0) = mrYes then\r\n  DeleteFile(Name)\r\n"
          "else\r\n  Exit; { anything at all, even 'unclosed",
          "if MessageDlg('Q',\r\n   mtWarning, [mbYes,mbNo], 0) = mrYes \r\n   then"},
        H{"ThenInParentheses",
          "IF (Dialogs.MessageDlg('Q', mtWarning, mbYesNo, 0) = System.UITypes.mrNo) THEN",
          "if Dialogs.MessageDlg('Q',\r\n   mtWarning, [mbYes,mbNo], 0) = mrNo \r\n   then"},
        H{"ThenCallInParentheses", "if ((MessageDlg('Q', mtWarning, mbYesNo, 0)) = mrYes) then",
          "if MessageDlg('Q',\r\n   mtWarning, [mbYes,mbNo], 0) = mrYes \r\n   then"},
        H{"CaseLabelLists",
          "case MessageDlg('Q', mtWarning, mbYesAllNoAll, 0) of\r\n"
          "  mrYes, mrYesToAll: ;\r\n  mrNo,mrNoToAll:;\r\nend;",
          "case MessageDlg('Q',\r\n     mtWarning, [mbYes,mbNo,mbYesToAll,mbNoToAll], 0) of\r\n"
          "  mrYes, mrYesToAll: ;\r\n  mrNo, mrNoToAll: ;\r\nend;"},
        H{"CaseStatements",
          "case MessageDlg('Q', mtWarning, mbYesNoCancel, 0) of\n"
          "  mrYes: begin Save; if Failed then Exit else Done := True; end;\n"
          "  mrNo: case Kind of 1: Beep; else Halt end;\n"
          "  mrCancel: try Log('end; else'); { end } finally Close end\n"
          "end",
          "case MessageDlg('Q',\r\n     mtWarning, [mbCancel,mbYes,mbNo], 0) of\r\n"
          "  mrCancel: try Log('end; else'); { end } finally Close end;\r\n"
          "  mrYes: begin Save; if Failed then Exit else Done := True; end;\r\n"
          "  mrNo: case Kind of 1: Beep; else Halt end;\r\nend;"},
        H{"CaseStatementsWithoutSemicolons",
          "case MessageDlg('Q', mtWarning, mbYesNo, 0) of\n"
          "  mrYes: if A then if B then C else D else E;\n"
          "  mrNo: repeat Step; Step until Done\n"
          "end;",
          "case MessageDlg('Q',\r\n     mtWarning, [mbYes,mbNo], 0) of\r\n"
          "  mrYes: if A then if B then C else D else E;\r\n"
          "  mrNo: repeat Step; Step until Done;\r\nend;"},
        H{"CaseOfCallInParentheses", "case (MessageDlg('Q', mtError, [mbOk], 0)) of mrOk: end",
          "case MessageDlg('Q',\r\n     mtError, [mbOk], 0) of\r\n  mrOk: ;\r\nend;"}),
    [](const auto& info) { return info.param.name; });

// What the generated text does not show: the message as written, and the return values.
// A literal whose blanks or line breaks at its ends the message field would drop is kept
// as written, as code.
TEST(HandWrittenCall, KeepsTheMessageAsWritten) {
    // The two leading blanks and the final line break would be lost in the message field. Keeping
    // the expression itself avoids that, and the flag records that it is code.
    const DialogRequest r = read("MessageDlg('  Hi'#13#10, mtError, [], 0)");
    EXPECT_EQ(r.message, "'  Hi'#13#10");
    EXPECT_TRUE(r.messageIsCode);
    // The break lies between two pieces of text, where the field can hold it, so this one stays a
    // plain message. Break Lines is switched on, or generating it would join the lines.
    const DialogRequest lines = read("MessageDlg('Hi'#13#10'there', mtError, [], 0)");
    EXPECT_EQ(lines.message, "Hi\r\nthere");
    EXPECT_TRUE(lines.breakLines);
    EXPECT_FALSE(lines.messageIsCode);
    // An empty literal becomes one blank, the field text from which '' is generated.
    EXPECT_EQ(read("MessageDlg('', mtError, [], 0)").message, " ");
}

// A plain call compares with nothing, so its ticks are derived from the buttons: mbYesNoCancel
// gives Cancel, Yes and No. mbHelp adds none, and when no button gives one, as with [mbHelp] or
// [], OK is ticked as the fallback.
TEST(HandWrittenCall, PlainCallGetsTheReturnValuesOfItsButtons) {
    struct Row {
        const char* buttons;
        // Built with requestWith for its return values. The empty message and button list in it
        // are not compared.
        DialogRequest expected;
    };
    for (const Row& row :
         {Row{"mbYesNoCancel", requestWith("", {}, {rCancel, rYes, rNo})},
          Row{"[mbAll, mbHelp]", requestWith("", {}, {rAll})},
          Row{"[mbHelp]", requestWith("", {}, {rOk})}, Row{"[]", requestWith("", {}, {rOk})}}) {
        // The std::string makes the '+' a concatenation: a string literal and a const char* cannot
        // be added.
        const DialogRequest r =
            read("MessageDlg('Q', mtError, " + std::string(row.buttons) + ", 0)");
        EXPECT_EQ(r.returnValues, row.expected.returnValues) << row.buttons;
    }
}

TEST(HandWrittenCall, CaseWithoutBranchesHasNoReturnValues) {
    // 'of end' without a branch is accepted as a case. Its return values are stated by the labels,
    // of which there are none, so the rule for a plain call, with its fallback to OK, does not
    // apply.
    const DialogRequest r = read("case MessageDlg('Q', mtWarning, mbYesNo, 0) of end");
    EXPECT_EQ(r.shape, CallShape::MessageCase);
    // Looks at the whole array, so a tick left over from the defaults of the request would be
    // found too.
    EXPECT_TRUE(std::ranges::none_of(r.returnValues, [](bool v) { return v; }));
}

// ---------------------------------------------------------------------------------------
// Text that no request can express: refused at the place that shows why.

struct RefusedCase {
    std::string name;
    std::string text;
    // Counted from 1, like the column. CR, LF and CR LF each end one line.
    int line;
    // Counts characters and not bytes, and a tab is one column.
    int column;
    // The whole message, compared exactly, so a change to its wording in the reader has to be made
    // in the table as well.
    std::string message;
};

// As for the other case types, a failure shows the name instead of the bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedText : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedText, NamesTheLineColumnAndWhatWasFound) {
    const RefusedCase& c = GetParam();
    const quorvel::CallReading reading = quorvel::readCall(c.text);
    // An accepted text ends the test here, before std::get would throw on a reading that holds a
    // request.
    ASSERT_TRUE(std::holds_alternative<CallError>(reading));
    const CallError& error = std::get<CallError>(reading);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.column, c.column);
    EXPECT_EQ(error.message, c.message);
}

using R = RefusedCase;

// The position is that of the token which could not be accepted: in "MessageDlg('Hi' mtError" the
// missing comma is reported at column 17, where mtError starts. An unclosed string or comment is
// reported at its opener, and a text that ends too early one column past its last character. A
// return value may be written as a number only where Delphi and Lazarus agree on it, so 6 passes
// as a case label and 11 does not. In '日本' the two characters take two columns, although each is
// three bytes of UTF-8. Found text is shortened when long, and a control character is shown as its
// code.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedText,
    testing::Values(
        R{"NoText", "", 1, 1, "expected a MessageDlg call, found the end of the text"},
        R{"OnlyComments", "  { nothing }\r\n  // here\r\n", 3, 1,
          "expected a MessageDlg call, found the end of the text"},
        R{"AnotherFunction", "ShowMessage('Hi');", 1, 1,
          "expected a MessageDlg call, found 'ShowMessage'"},
        R{"PositionedDialog", "  Dialogs.ShowMessagePos('Hi', 10, 10);", 1, 3,
          "expected a MessageDlg call, found 'Dialogs.ShowMessagePos'"},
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
        R{"ThreeArguments", "MessageDlg('Hi', mtError, [mbYes])", 1, 34,
          "expected ',' after the buttons, found ')'"},
        R{"NoMessage", "MessageDlg(, mtError, [mbOK], 0)", 1, 12, "expected a message, found ','"},
        R{"MessageNotOneExpression", "MessageDlg(Names[1, mtError, [mbOK], 0)", 1, 12,
          "the message is not one expression: a '[' is not closed"},
        // A name that ends in a '.' is no sLineBreak, however it begins.
        R{"MessageDotWithoutName", "MessageDlg(sLineBreak. ., mtError, [mbOK], 0)", 1, 12,
          "the message is not one expression: a '.' has no name after it"},
        R{"DefaultButtonUnknown", "MessageDlg('Hi', mtError, [mbOK], 0, mbClose)", 1, 38,
          "'mbClose' is not a button the window offers"},
        R{"DefaultButtonVariable", "MessageDlg('Hi', mtError, [mbOK], 0, DefaultBtn)", 1, 38,
          "'DefaultBtn' is not a button the window offers"},
        R{"SevenArguments", "MessageDlg('T', 'Hi', mtError, [mbOK], 0, mbOK, 1)", 1, 47,
          "expected ')' after the default button, found ','"},
        R{"CallNotClosed", "MessageDlg('Hi', mtError, [mbYes], (0", 1, 38,
          "expected ')' to close the call, found the end of the text"},
        // A number above 7 is a different return value in Delphi and in Lazarus.
        R{"ComparedWithNumber", "if MessageDlg('Hi', mtError, [mbOK], 0) = 8 then", 1, 43,
          "'8' is mrClose in Delphi but mrAll in Lazarus: compare with the return value's name"},
        R{"ComparedWithNumberInAnAssignment", "Ok := MessageDlg('Hi', mtError, [mbOK], 0) = 10;", 1,
          46,
          "'10' is mrTryAgain in Delphi but mrYesToAll in Lazarus: compare with the return "
          "value's name"},
        R{"ComparedWithSystemNameOfNoLazarusValue",
          "if MessageDlg('Hi', mtError, [mbOK], 0) <> Windows.ID_CLOSE then", 1, 44,
          "'Windows.ID_CLOSE' is mrClose in Delphi but mrAll in Lazarus: compare with the return "
          "value's name"},
        R{"ComparedWithDelphisLastNumber", "if $E = MessageDlg('Hi', mtError, [mbOK], 0) then", 1,
          4,
          "'$E' is mrYesToAll in Delphi but no return value in Lazarus: compare with the return "
          "value's name"},
        R{"ComparedWithZero", "Ok := 0 <> MessageDlg('Hi', mtError, [mbOK], 0);", 1, 7,
          "'0' is not a return value the window offers"},
        R{"EmbeddedCallWithButtonsVariable", "Answer := MessageDlg(Msg, mtError, Buttons, 0);", 1,
          36, "expected '[' or a set of buttons such as 'mbYesNo', found 'Buttons'"},
        R{"ReturnValueNone", "if MessageDlg('Hi', mtError, [mbOK], 0) = mrNone then", 1, 43,
          "'mrNone' is not a return value the window offers"},
        R{"CaseLabelTwice",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: ;\n  mrNo, mrYes: ;\nend;", 3, 9,
          "'mrYes' labels an earlier branch of the case too"},
        R{"CaseLabelClose",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: ;\n  mrClose: ;\nend;", 3, 3,
          "'mrClose' is not a return value the window offers"},
        R{"CaseLabelNumber", "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  6: ;\n  11: ;\nend;",
          3, 3,
          "'11' is mrContinue in Delphi but mrClose in Lazarus: compare with the return value's "
          "name"},
        R{"CaseNotEnded", "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: begin Beep;", 2,
          21, "expected 'end' to close the case, found the end of the text"},
        R{"CaseStatementsRunOn", "case MessageDlg('Hi', mtError, mbYesNo, 0) of mrYes: A; B; end",
          1, 57, "'B' is not a return value the window offers"},
        R{"UnclosedStringInBranch",
          "case MessageDlg('Hi', mtError, mbYesNo, 0) of\n  mrYes: Log('oops);\nend;", 2, 14,
          "string not closed before the end of its line"},
        R{"ColumnsCountCharactersAndTabs", "MessageDlg('日本語',\r\n\t\tmtBogus, [mbOK], 0)", 2, 3,
          "'mtBogus' is not a dialog type the window offers"},
        R{"ColumnAfterWideCharacters", "MessageDlg('日本', mtBogus, [], 0)", 1, 18,
          "'mtBogus' is not a dialog type the window offers"},
        R{"LoneCrEndsALine", "MessageDlg('Hi',\r\r\n  mtBogus, [], 0)", 3, 3,
          "'mtBogus' is not a dialog type the window offers"},
        R{"FoundTextShownShortAndPlain",
          "MessageDlg('Hi', mtError, [mbOK " + std::string(60, 'x') + "], 0);", 1, 33,
          "expected ',' or ']' after the button, found "
          "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
        R{"ControlCharactersShownAsCodes", std::string("MessageDlg('Hi', mtError, [mbOK\x7f], 0)"),
          1, 32, "expected ',' or ']' after the button, found '#127'"}),
    [](const auto& info) { return info.param.name; });

TEST(RefusedText, IsDescribedWithItsPosition) {
    const quorvel::CallReading reading = quorvel::readCall("\n\n    ShowMessage('Hi')");
    ASSERT_TRUE(std::holds_alternative<CallError>(reading));
    EXPECT_EQ(quorvel::describe(std::get<CallError>(reading)),
              "3:5: expected a MessageDlg call, found 'ShowMessage'");
}

// Any bytes are read or refused, never more: no position before the text's start.
TEST(RefusedText, AnyBytesGiveAnErrorInsideTheText) {
    // The length 38 takes in the NUL after the closing parenthesis, which a construction from the
    // pointer alone would cut off together with what follows the first one. That last NUL does not
    // stop the call from being read.
    const std::string nul("MessageDlg('a\0b', mtError, [mbOK], \0)\0", 38);
    // The NUL given as the help context is kept like any other character, and the blank before it
    // is not part of the value.
    EXPECT_EQ(read(nul).helpContext, std::string("\0", 1));
    // Each text breaks off or goes wrong at another stage: before any name, inside a string, a
    // comment or a character code, after 'if', and after the label of a case that has no 'end'.
    for (const std::string& text :
         {std::string("\0\0\0", 3), std::string("\xff\xfe\x80'", 4), std::string(1, '\''),
          std::string("{"), std::string("(*"), std::string("#"), std::string("#$"),
          std::string("if"), std::string("case MessageDlg('x', mtError, [], 0) of mrOk:")}) {
        const quorvel::CallReading reading = quorvel::readCall(text);
        ASSERT_TRUE(std::holds_alternative<CallError>(reading)) << text;
        const CallError& error = std::get<CallError>(reading);
        // Lines and columns start at 1, so a lower value would point before the text.
        EXPECT_GE(error.line, 1);
        EXPECT_GE(error.column, 1);
        EXPECT_FALSE(error.message.empty());
    }
}

// Deep nesting and long runs of openers read as any other text: nothing is read
// recursively, and nothing is searched again for every opener.
TEST(LargeText, IsReadOrRefusedWhole) {
    // 1,048,576 levels, far more than a call stack would hold if one level of nesting took one
    // call of a function.
    constexpr std::size_t kDepth = 1 << 20;
    // The parentheses make up the help context and are balanced, so the last ')' is the one that
    // closes the call.
    const std::string call =
        "MessageDlg('x', mtError, [], " + std::string(kDepth, '(') + std::string(kDepth, ')') + ")";
    // Adds the same depth around the comparison, which tests the parentheses before the call and
    // those after it along with the ones inside.
    const std::string nested =
        "if " + std::string(kDepth, '(') + call + " = mrOk" + std::string(kDepth, ')') + " then";
    // The help context comes back with its parentheses, 2,097,152 characters, while those around
    // the comparison are not part of it.
    EXPECT_EQ(read(nested).helpContext.size(), 2 * kDepth);

    // None of the braces is closed, so they count as plain characters. The number of apostrophes
    // is even, so they pair up and leave the final ')' outside a string, where it closes the call.
    const std::string openers = "MessageDlg('x', mtError, [], " + std::string(kDepth, '{') +
                                std::string(kDepth / 2, '\'') + ")";
    EXPECT_EQ(read(openers).helpContext.size(), kDepth + kDepth / 2);

    std::string apostrophes = "MessageDlg('";
    // Between the outer quotes each pair of apostrophes stands for one, so 4,194,304 of them give
    // a message of 2,097,152. An odd number would leave the literal unclosed.
    apostrophes.append(4 * kDepth, '\'');
    apostrophes += "', mtError, [], 0)";
    EXPECT_EQ(read(apostrophes).message, std::string(2 * kDepth, '\''));

    // Here the braces stand where a comment may begin, unlike in the help context above, so the
    // first one opens a comment that never ends and the error points to it.
    const quorvel::CallReading unclosed = quorvel::readCall(std::string(4 * kDepth, '{'));
    ASSERT_TRUE(std::holds_alternative<CallError>(unclosed));
    EXPECT_EQ(quorvel::describe(std::get<CallError>(unclosed)),
              "1:1: comment not closed before the end of the text");
}

} // namespace
