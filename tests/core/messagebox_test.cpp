// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box's call: its vocabulary, the exact text generated for a request, the
// readiness rule, calls written by hand read and generated back, the refusals, and every
// request's text reading back to itself.

#include "core/boxreader.h"
#include "core/boxvocabulary.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/messagebox.h"

#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using quorvel::BoxFunction;
using quorvel::CallError;
using quorvel::CallShape;
using quorvel::Comparison;
using quorvel::MessageBoxRequest;

// The enumerators run from 0 to 6 and serve as indexes into kBoxButtonSets as well as values of
// buttonSet, so their order must follow that table. The vocabulary test also holds each one equal
// to the numeric value of its set's flag. The enum is unscoped, so the values convert to int
// without a cast.
enum Set { okSet, okCancel, abortRetryIgnore, yesNoCancel, yesNo, retryCancel, cancelTryContinue };

// The start-up state with the message and caption, the set and exactly the given results
// ticked.
MessageBoxRequest box(std::string message, std::string caption, Set set,
                      std::initializer_list<int> results) {
    // Fields not set below keep their start-up values, and many expected texts rest on that:
    // Application's own method, the information icon, the 'if ... then' shape and the '='
    // comparison.
    MessageBoxRequest r;
    r.message = std::move(message);
    r.caption = std::move(caption);
    r.buttonSet = set;
    // The start-up state already has IDOK ticked, as the StartUpState case shows. Without this
    // reset a request for {kIdYes} would carry OK as well, and box(..., {}) could not stand for a
    // request with no result ticked.
    r.returnValues = {};
    for (int result : results) {
        // A result is the index of its own tick, so the order of the list is lost and a repeated
        // result changes nothing.
        r.returnValues[result] = true;
    }
    return r;
}

// The request is taken by value, so the change works on a copy and the result can be written in
// place as an argument of testing::Values. The change must take the request by reference, or its
// edits would be lost.
template <typename F> MessageBoxRequest with(MessageBoxRequest r, F change) {
    change(r);
    return r;
}

// Reads a text that is expected to be accepted. A refusal is recorded as a failure together with
// the text, but the calling test runs on.
MessageBoxRequest read(std::string_view text) {
    const quorvel::MessageBoxReading reading = quorvel::readMessageBoxCall(text);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        ADD_FAILURE() << "not read: " << quorvel::describe(*error) << "\n" << text;
        // FAIL() returns void and cannot be used in a function that returns a value, hence
        // ADD_FAILURE and a default request. That request has no message and is not ready, so a
        // caller that generates from it gets no text.
        return {};
    }
    return std::get<MessageBoxRequest>(reading);
}

using namespace quorvel; // the vocabulary's indexes

// ---------------------------------------------------------------------------------------
// Vocabulary

TEST(BoxVocabulary, EachSetShowsItsButtonsAndGivesTheirResults) {
    struct Row {
        Set set;
        std::vector<int> buttons; // left to right
        // The scan below collects results by rising index, so this order can differ from that of
        // the buttons. MB_YESNOCANCEL shows Yes, No, Cancel but lists Cancel, Yes, No.
        std::vector<int> results; // in numeric order
    };
    const std::vector<Row> rows{
        {okSet, {kBoxOk}, {kIdOk}},
        {okCancel, {kBoxOk, kBoxCancel}, {kIdOk, kIdCancel}},
        {abortRetryIgnore, {kBoxAbort, kBoxRetry, kBoxIgnore}, {kIdAbort, kIdRetry, kIdIgnore}},
        {yesNoCancel, {kBoxYes, kBoxNo, kBoxCancel}, {kIdCancel, kIdYes, kIdNo}},
        {yesNo, {kBoxYes, kBoxNo}, {kIdYes, kIdNo}},
        {retryCancel, {kBoxRetry, kBoxCancel}, {kIdCancel, kIdRetry}},
        {cancelTryContinue,
         {kBoxCancel, kBoxTryAgain, kBoxContinue},
         {kIdCancel, kIdTryAgain, kIdContinue}},
    };
    for (const Row& row : rows) {
        // The enumerator is used first as a table index and then, on the next line, as the flag's
        // value. Moving a row of the table without its value breaks one of the two.
        const BoxButtonSet& set = kBoxButtonSets[row.set];
        EXPECT_EQ(set.flag.value, static_cast<std::uint32_t>(row.set));
        // Only the first buttonCount entries of the set's array are meaningful, so the copy stops
        // there and leaves out the unused tail.
        EXPECT_EQ(std::vector<int>(set.buttons.begin(), set.buttons.begin() + set.buttonCount),
                  row.buttons)
            << set.flag.identifier;
        EXPECT_EQ(boxButtonCount(row.set, false), static_cast<int>(row.buttons.size()));
        // Help counts as one more button to the box: MB_YESNO has 2 without it and 3 with it. The
        // default button's range is measured against this count.
        EXPECT_EQ(boxButtonCount(row.set, true), static_cast<int>(row.buttons.size()) + 1);
        std::vector<int> given;
        // Every result is tried, not just the expected ones, so a set that claims a result too
        // many fails as surely as one that lacks a result.
        for (int i = 0; i < kBoxResultCount; ++i) {
            if (boxSetGives(row.set, i)) {
                given.push_back(i);
            }
        }
        EXPECT_EQ(given, row.results) << set.flag.identifier;
    }
}

// The box's own captions (Try Again, Continue) take accelerators that no other button of
// their box takes, Help included.
TEST(BoxVocabulary, OwnCaptionsHaveAcceleratorsOfTheirOwnInTheirBox) {
    // Gives the character after the caption's '&' in lower case, since accelerators do not depend
    // on case, or '\0' for a caption without one. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    const auto key = [](int button) {
        const std::string_view caption = kBoxButtons[button].caption;
        const std::size_t amp = caption.find('&');
        return amp == std::string_view::npos
                   ? '\0'
                   : static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
    };
    for (const BoxButtonSet& set : kBoxButtonSets) {
        std::vector<int> buttons(set.buttons.begin(), set.buttons.begin() + set.buttonCount);
        // Help is not part of a set's own buttons but can be added to it, so it is checked as
        // though it were shown in each box.
        buttons.push_back(kBoxHelp);
        for (int own : buttons) {
            // Only Try Again and Continue are held to the rule. Two other buttons that share a key
            // are not reported, and sets with neither button pass without a check.
            if (own != kBoxTryAgain && own != kBoxContinue) {
                continue;
            }
            // Checked apart from the comparison below, because a missing accelerator, '\0',
            // differs from every real key and would pass there unnoticed.
            EXPECT_NE(key(own), '\0') << kBoxButtons[own].caption;
            for (int other : buttons) {
                // Buttons are compared by index, which skips only the button itself. In
                // MB_CANCELTRYCONTINUE, Try Again is held against Cancel, Continue and Help.
                if (other != own) {
                    EXPECT_NE(key(own), key(other))
                        << set.flag.identifier << ": " << kBoxButtons[own].caption << ", "
                        << kBoxButtons[other].caption;
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Generation

struct GenerationCase {
    // Also becomes the last part of the test's name through the lambda that ends the suite, so it
    // must be unique there and hold only letters, digits and underscores, as GoogleTest requires.
    std::string name;
    MessageBoxRequest request;
    std::string expected;
};

// GoogleTest finds this overload by the argument's type and prints the name in its messages.
// Without it a struct that has no stream operator is shown as raw bytes.
void PrintTo(const GenerationCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxGeneration : public testing::TestWithParam<GenerationCase> {};

TEST_P(BoxGeneration, WritesExactlyTheTemplate) {
    // generate returns an optional, so a request it refuses compares unequal to the expected
    // string and the case fails without being dereferenced.
    EXPECT_EQ(quorvel::generate(GetParam().request), GetParam().expected);
}

// Each text breaks with CR LF after the message. The second line is indented by 3 blanks after 'if
// ', 5 after 'case ' and 2 for the plain call, so changing an indent touches all cases of that
// shape. A literal's outer blanks are dropped, as '  Hello ' becomes 'Hello', and its quotes are
// doubled.
INSTANTIATE_TEST_SUITE_P(
    Templates, BoxGeneration,
    testing::Values(
        GenerationCase{"StartUpState",
                       with(MessageBoxRequest{}, [](MessageBoxRequest& r) { r.message = "Hi"; }),
                       "if Application.MessageBox('Hi',\r\n"
                       "   '', MB_OK or MB_ICONINFORMATION) = IDOK\r\n"
                       "   then"},
        GenerationCase{"StartUpThen", box("  Hello ", "Title", okSet, {kIdOk}),
                       "if Application.MessageBox('Hello',\r\n"
                       "   'Title', MB_OK or MB_ICONINFORMATION) = IDOK\r\n"
                       "   then"},
        GenerationCase{"PlainEveryFlagInOrder",
                       with(box("It's", "A'b", yesNoCancel, {}),
                            [](MessageBoxRequest& r) {
                                r.shape = CallShape::Message;
                                r.help = true;
                                r.icon = kBoxIconWarning;
                                // The default button counts from 0, so 3 is written as
                                // MB_DEFBUTTON4. It is in range only because Help makes a fourth
                                // button beside Yes, No and Cancel.
                                r.defaultButton = 3;
                                r.modality = 1;
                                // The four places are, in order, MB_SETFOREGROUND, MB_TOPMOST,
                                // MB_RIGHT and MB_RTLREADING, and the text names them in that same
                                // order after the modality.
                                r.otherFlags = {true, true, true, true};
                            }),
                       "Application.MessageBox('It''s',\r\n"
                       "  'A''b', MB_YESNOCANCEL or MB_HELP or MB_ICONWARNING or MB_DEFBUTTON4 "
                       "or MB_SYSTEMMODAL or MB_SETFOREGROUND or MB_TOPMOST or MB_RIGHT or "
                       "MB_RTLREADING);"},
        GenerationCase{"ZeroValuesLeftOutButTheSet",
                       with(box("x", "", okSet, {}),
                            [](MessageBoxRequest& r) {
                                r.shape = CallShape::Message;
                                // With no icon, the first button as default and no modality, these
                                // parts are all zero and go unnamed. MB_OK is zero too, but the
                                // set is always written, so the flags argument is never empty.
                                r.icon = kNoBoxIcon;
                            }),
                       "Application.MessageBox('x',\r\n  '', MB_OK);"},
        GenerationCase{"ThenTakesTheLastTickedTheSetGives",
                       with(box("Save?", "Editor", yesNo, {kIdOk, kIdYes, kIdNo, kIdTryAgain}),
                            [](MessageBoxRequest& r) {
                                // OK, Yes, No and Try Again are ticked, yet MB_YESNO gives only
                                // Yes and No. The 'if' shape has room for one result and takes the
                                // last of those two, hence IDNO.
                                r.icon = kBoxIconQuestion;
                                r.defaultButton = 1;
                                r.modality = 2;
                            }),
                       "if Application.MessageBox('Save?',\r\n"
                       "   'Editor', MB_YESNO or MB_ICONQUESTION or MB_DEFBUTTON2 or "
                       "MB_TASKMODAL) = IDNO\r\n"
                       "   then"},
        GenerationCase{"NotEqual",
                       with(box("Go on?", "", okCancel, {kIdOk}),
                            [](MessageBoxRequest& r) { r.comparison = Comparison::NotEqual; }),
                       "if Application.MessageBox('Go on?',\r\n"
                       "   '', MB_OKCANCEL or MB_ICONINFORMATION) <> IDOK\r\n"
                       "   then"},
        GenerationCase{"CaseInNumericOrderGivenOnly",
                       with(box("Keep?", "T", yesNoCancel, {kIdNo, kIdOk, kIdYes, kIdCancel}),
                            [](MessageBoxRequest& r) { r.shape = CallShape::MessageCase; }),
                       "case Application.MessageBox('Keep?',\r\n"
                       "     'T', MB_YESNOCANCEL or MB_ICONINFORMATION) of\r\n"
                       "  IDCANCEL: ;\r\n"
                       "  IDYES: ;\r\n"
                       "  IDNO: ;\r\n"
                       "end;"},
        GenerationCase{
            "CaseTryAgainContinue",
            with(box("Disk", "", cancelTryContinue, {kIdCancel, kIdTryAgain, kIdContinue}),
                 [](MessageBoxRequest& r) {
                     r.shape = CallShape::MessageCase;
                     r.icon = kBoxIconError;
                     r.help = true;
                     // Index 3 is the Help button here, after Cancel, Try Again and Continue. Help
                     // takes part in the default button but gets no case label.
                     r.defaultButton = 3;
                 }),
            "case Application.MessageBox('Disk',\r\n"
            "     '', MB_CANCELTRYCONTINUE or MB_HELP or MB_ICONERROR or "
            "MB_DEFBUTTON4) of\r\n"
            "  IDCANCEL: ;\r\n"
            "  IDTRYAGAIN: ;\r\n"
            "  IDCONTINUE: ;\r\n"
            "end;"},
        GenerationCase{"BreakLines",
                       with(box("One\r\nTwo's", "", okSet, {kIdOk}),
                            [](MessageBoxRequest& r) {
                                // With this set, a line break in the message splits the literal
                                // and is written as #13#10, joined by ' + '. The next case leaves
                                // it unset, and the same kind of break vanishes: 'One' and 'Two'
                                // become 'OneTwo'.
                                r.breakLines = true;
                                r.shape = CallShape::Message;
                            }),
                       "Application.MessageBox('One' + #13#10 + 'Two''s',\r\n"
                       "  '', MB_OK or MB_ICONINFORMATION);"},
        GenerationCase{"LineBreaksWithoutBreakLines",
                       with(box("One\r\nTwo", "", okSet, {kIdOk}),
                            [](MessageBoxRequest& r) { r.shape = CallShape::Message; }),
                       "Application.MessageBox('OneTwo',\r\n"
                       "  '', MB_OK or MB_ICONINFORMATION);"},
        GenerationCase{"ApiWithHandle",
                       with(box("Hi", "Cap", okSet, {kIdOk}),
                            [](MessageBoxRequest& r) {
                                r.function = BoxFunction::Api;
                                // The handle is written as the first argument, and only for the
                                // functions that are called without Application. It is code, so it
                                // goes in without quotes.
                                r.handle = "Handle";
                            }),
                       "if MessageBox(Handle, 'Hi',\r\n"
                       "   'Cap', MB_OK or MB_ICONINFORMATION) = IDOK\r\n"
                       "   then"},
        GenerationCase{
            "AnsiCodeConverted",
            with(box("Format(rsCannotOpen, [FileName])", "Application.Title", okSet, {kIdOk}),
                 [](MessageBoxRequest& r) {
                     r.function = BoxFunction::Ansi;
                     // Marked as code, the message and caption are not quoted but wrapped in the
                     // pointer type of the function, PAnsiChar for MessageBoxA. The handle is left
                     // alone and comes out as the start-up value 0.
                     r.messageIsCode = true;
                     r.captionIsCode = true;
                     r.shape = CallShape::Message;
                 }),
            "MessageBoxA(0, PAnsiChar(Format(rsCannotOpen, [FileName])),\r\n"
            "  PAnsiChar(Application.Title), MB_OK or MB_ICONINFORMATION);"},
        GenerationCase{"WideCodeThatConvertsItselfKept",
                       with(box("PWideChar(WideString(S))", "nil", yesNo, {kIdYes}),
                            [](MessageBoxRequest& r) {
                                // Neither argument is wrapped again: the message is already one
                                // whole conversion, and nil is a pointer as it stands.
                                r.function = BoxFunction::Wide;
                                r.handle = "Self.Handle";
                                r.messageIsCode = true;
                                r.captionIsCode = true;
                                r.shape = CallShape::MessageCase;
                            }),
                       "case MessageBoxW(Self.Handle, PWideChar(WideString(S)),\r\n"
                       "     nil, MB_YESNO or MB_ICONINFORMATION) of\r\n"
                       "  IDYES: ;\r\n"
                       "end;"},
        GenerationCase{"EmbeddedIsThePlainCallWithoutSemicolon",
                       with(box("Sure?", "", yesNo, {kIdYes}),
                            [](MessageBoxRequest& r) {
                                // Embedded overrides the shape: Yes is ticked and the shape is
                                // still 'if ... then', but only the bare call comes out. The
                                // semicolon is left off because the call stands inside a larger
                                // expression.
                                r.embedded = true;
                                r.message = "E.Message";
                                r.messageIsCode = true;
                            }),
                       "Application.MessageBox(PChar(E.Message),\r\n"
                       "  '', MB_YESNO or MB_ICONINFORMATION)"}),
    [](const auto& info) { return info.param.name; });

TEST(BoxCodeArgument, WrapsCodeThatDoesNotConvertItself) {
    struct Row {
        std::string code;
        BoxFunction function;
        std::string expected;
    };
    // Code stays as it is only when it is nil or when one conversion spans it from end to end, in
    // any letter case and even with another function's pointer type. 'PAnsiChar(A) + B' merely
    // begins with a conversion, so the whole is wrapped, and 'nilValue' is a longer identifier
    // than nil.
    for (const Row& row : std::vector<Row>{
             {"S", BoxFunction::Application, "PChar(S)"},
             {"'a' + S", BoxFunction::Api, "PChar('a' + S)"},
             {"S", BoxFunction::Wide, "PWideChar(S)"},
             {"pchar(S)", BoxFunction::Wide, "pchar(S)"},
             {"PAnsiChar(A) + B", BoxFunction::Ansi, "PAnsiChar(PAnsiChar(A) + B)"},
             {"PChar(A)(B)", BoxFunction::Application, "PChar(PChar(A)(B))"},
             {"NIL", BoxFunction::Application, "NIL"},
             {"nilValue", BoxFunction::Application, "PChar(nilValue)"},
         }) {
        EXPECT_EQ(quorvel::boxCodeArgument(row.code, row.function), row.expected) << row.code;
    }
}

TEST(BoxFlags, ValueIsTheSumOfTheNamesWritten) {
    MessageBoxRequest r = box("x", "", retryCancel, {kIdRetry});
    r.help = true;
    r.icon = kBoxIconError;
    // The third button counted from 0, which is Help beside Retry and Cancel. It adds 0x200.
    r.defaultButton = 2;
    r.modality = 2;
    r.otherFlags = {false, true, false, true};
    // The parts share no bits, so their sum equals the names joined by 'or': 0x5 for the set,
    // 0x4000 for Help, 0x10 for the icon, 0x200 for the default button, 0x2000 for the modality,
    // then 0x40000 and 0x100000 for the second and fourth other flags. Together they make
    // 0x146215.
    EXPECT_EQ(quorvel::boxFlagsValue(r),
              0x5u + 0x4000 + 0x10 + 0x200 + 0x2000 + 0x40000 + 0x100000);
}

// ---------------------------------------------------------------------------------------
// Readiness

struct ReadinessCase {
    std::string name;
    MessageBoxRequest request;
    // Ready means both that isReady accepts the request and that generate returns a text for it.
    bool ready;
};

void PrintTo(const ReadinessCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxReadiness : public testing::TestWithParam<ReadinessCase> {};

TEST_P(BoxReadiness, RefusesWhatTheShapeCannotTake) {
    EXPECT_EQ(quorvel::isReady(GetParam().request), GetParam().ready);
    // Ties the two functions together: generate must return a text exactly when isReady says so. A
    // rule added to only one of them fails here.
    EXPECT_EQ(quorvel::generate(GetParam().request).has_value(), GetParam().ready);
}

// Makes a change for with() that sets only the shape. The shape is captured by value because the
// returned lambda outlives the parameter.
const auto shaped = [](CallShape shape) {
    return [shape](MessageBoxRequest& r) { r.shape = shape; };
};

// The refusals turn on what the set can give, not on what is ticked: MB_YESNO with OK and Cancel
// ticked has no usable result for 'if' or 'case'. The plain call and the embedded one need none.
// Blanks alone count as a message, while an empty one does not.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoxReadiness,
    testing::Values(
        ReadinessCase{"StartUpStateHasNoMessage", MessageBoxRequest{}, false},
        ReadinessCase{"BlanksAreAMessage", box(" \r\n", "", okSet, {kIdOk}), true},
        ReadinessCase{"PlainNeedsNoResult",
                      with(box("x", "", yesNo, {}), shaped(CallShape::Message)), true},
        ReadinessCase{"ThenNeedsAResultTheSetGives", box("x", "", yesNo, {kIdOk, kIdCancel}),
                      false},
        ReadinessCase{"CaseNeedsAResultTheSetGives",
                      with(box("x", "", okCancel, {kIdYes}), shaped(CallShape::MessageCase)),
                      false},
        ReadinessCase{
            "EmbeddedIsPlain",
            with(box("x", "", yesNo, {}), [](MessageBoxRequest& r) { r.embedded = true; }), true},
        ReadinessCase{
            "DefaultButtonBeyondTheSet",
            with(box("x", "", yesNo, {kIdYes}), [](MessageBoxRequest& r) { r.defaultButton = 2; }),
            false},
        ReadinessCase{"HelpCountsAsAButton",
                      with(box("x", "", yesNo, {kIdYes}),
                           [](MessageBoxRequest& r) {
                               // The same index is refused for MB_YESNO in the case above, where
                               // only 0 and 1 exist. Help makes index 2 valid.
                               r.defaultButton = 2;
                               r.help = true;
                           }),
                      true},
        ReadinessCase{
            "SetOutOfTable",
            with(box("x", "", yesNo, {kIdYes}), [](MessageBoxRequest& r) { r.buttonSet = 7; }),
            false},
        ReadinessCase{"CodeCaptionNotOneExpression",
                      with(box("x", "A, B", okSet, {kIdOk}),
                           [](MessageBoxRequest& r) { r.captionIsCode = true; }),
                      false},
        ReadinessCase{"EmptyHandle",
                      with(box("x", "", okSet, {kIdOk}),
                           [](MessageBoxRequest& r) {
                               r.function = BoxFunction::Api;
                               // A handle of blanks counts as empty. That matters only where the
                               // function takes a handle, and the next case shows an empty one
                               // accepted for Application's method.
                               r.handle = " ";
                           }),
                      false},
        ReadinessCase{
            "HandleUnusedByTheApplicationForm",
            with(box("x", "", okSet, {kIdOk}), [](MessageBoxRequest& r) { r.handle = ""; }), true}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Calls written by hand

struct HandWritten {
    std::string name;
    std::string text;
    // The text in the generator's own form. It differs from the input in line breaks, order of
    // flags and names used, while the meaning of the call stays.
    std::string generated;
};

void PrintTo(const HandWritten& c, std::ostream* os) {
    *os << c.name;
}

class BoxHandWritten : public testing::TestWithParam<HandWritten> {};

TEST_P(BoxHandWritten, IsReadAndGeneratedBack) {
    const MessageBoxRequest request = read(GetParam().text);
    const auto generated = quorvel::generate(request);
    // Stops the test before the dereferences below. It also catches a refused text, since read
    // then returns a request without a message, which generates nothing.
    ASSERT_TRUE(generated.has_value());
    EXPECT_EQ(*generated, GetParam().generated);
    // An embedded call is generated without its semicolon. Read alone, that text would be a plain
    // call and come back with a ';' added, so the second round could not match.
    if (!request.embedded) {
        // The generated form must be a fixed point: reading it and generating again may change
        // nothing.
        EXPECT_EQ(quorvel::generate(read(*generated)), generated);
    }
}

// Flags are reduced to a value and named anew: 36 is $24, so MB_YESNO ($4) with MB_ICONQUESTION
// ($20), and $5103 splits into $3, $4000, $100 and $1000. Aliases such as MB_ICONSTOP come back
// under one name, and MB_DEFBUTTON1, being zero, disappears. A reversed comparison is turned
// round, so '6 <> call' ends in '<> IDYES'. The statement after 'then' is not kept, whereas a case
// keeps its branches and its else part.
INSTANTIATE_TEST_SUITE_P(
    Forms, BoxHandWritten,
    testing::Values(
        HandWritten{"DefaultFlags", "Application.MessageBox('Done', 'Copy');",
                    "Application.MessageBox('Done',\r\n  'Copy', MB_OK);"},
        HandWritten{"QualifiedOrAnyOrder",
                    "Forms.Application.MessageBox('Quit?', 'App', MB_ICONQUESTION or MB_YESNO)",
                    "Forms.Application.MessageBox('Quit?',\r\n  'App', MB_YESNO or "
                    "MB_ICONQUESTION);"},
        HandWritten{"PlusAndAliases",
                    "application.messagebox('Bad', 'Err', mb_iconstop + MB_OK + MB_DEFBUTTON1);",
                    "Application.MessageBox('Bad',\r\n  'Err', MB_OK or MB_ICONERROR);"},
        HandWritten{"DecimalNumber", "Application.MessageBox('n', 'c', 36);",
                    "Application.MessageBox('n',\r\n  'c', MB_YESNO or MB_ICONQUESTION);"},
        HandWritten{"HexNumberWithNamesAndParentheses",
                    "Application.MessageBox('n', 'c', ($5103 or MB_TOPMOST) + MB_ICONASTERISK);",
                    "Application.MessageBox('n',\r\n  'c', MB_YESNOCANCEL or MB_HELP or "
                    "MB_ICONINFORMATION or MB_DEFBUTTON2 or MB_SYSTEMMODAL or MB_TOPMOST);"},
        HandWritten{"ApiWithPCharCode",
                    "Windows.MessageBox(Handle, PChar(E.Message), PChar(Application.Title),\n"
                    "  MB_OK or MB_ICONEXCLAMATION);",
                    "Windows.MessageBox(Handle, PChar(E.Message),\r\n"
                    "  PChar(Application.Title), MB_OK or MB_ICONWARNING);"},
        HandWritten{"WideKeepsItsConversion",
                    "MessageBoxW(0, PWideChar(WideString(S)), 'T', MB_OK);",
                    "MessageBoxW(0, PWideChar(WideString(S)),\r\n  'T', MB_OK);"},
        HandWritten{"AnsiWithAnotherConversionKept", "MessageBoxA(0, PChar(Msg), nil, MB_OK)",
                    "MessageBoxA(0, PChar(Msg),\r\n  nil, MB_OK);"},
        HandWritten{"ConversionSpelledOtherwiseKeptWhole",
                    "MessageBox(0, pchar(S), PChar (T), MB_OK);",
                    "MessageBox(0, pchar(S),\r\n  PChar (T), MB_OK);"},
        HandWritten{"ConversionOfAConversionKept",
                    "Application.MessageBox(PChar(PChar(S)), PChar(nil), MB_OK);",
                    "Application.MessageBox(PChar(PChar(S)),\r\n  PChar(nil), MB_OK);"},
        HandWritten{"AnyHandleExpression", "MessageBoxA(Screen.ActiveForm.Handle, 'x', 'y', 0);",
                    "MessageBoxA(Screen.ActiveForm.Handle, 'x',\r\n  'y', MB_OK);"},
        HandWritten{"LiteralPiecesAndLineBreaks",
                    "Application.MessageBox('Line one'#13#10'it''s two', '', MB_OK);",
                    "Application.MessageBox('Line one' + #13#10 + 'it''s two',\r\n  '', MB_OK);"},
        HandWritten{"IfWithIdLowerCase",
                    "if Application.MessageBox('Del?', 'X', MB_YESNO) = idyes then Delete;",
                    "if Application.MessageBox('Del?',\r\n   'X', MB_YESNO) = IDYES\r\n   then"},
        HandWritten{"ModalResultCompared",
                    "if Application.MessageBox('Del?', 'X', MB_YESNO) = mrNo then Exit;",
                    "if Application.MessageBox('Del?',\r\n   'X', MB_YESNO) = IDNO\r\n   then"},
        HandWritten{"ReversedNotEqualNumber",
                    "if (6 <> MessageBox(0, 'Go?', 'X', MB_YESNO or MB_ICONWARNING)) then Exit;",
                    "if MessageBox(0, 'Go?',\r\n   'X', MB_YESNO or MB_ICONWARNING) <> IDYES\r\n"
                    "   then"},
        HandWritten{"InsideAnExpression",
                    "Answer := Application.MessageBox(PChar(S), 'Q', MB_YESNOCANCEL) + 1;",
                    "Application.MessageBox(PChar(S),\r\n  'Q', MB_YESNOCANCEL)"},
        HandWritten{"CaseWithStatementsAndElse",
                    "case Application.MessageBox('Save?', 'Ed', MB_YESNOCANCEL or "
                    "MB_ICONQUESTION) of\n"
                    "  IDYES: Save;\n"
                    "  IDNO: begin Discard; Close; end;\n"
                    "else\n"
                    "  Abort;\n"
                    "end;",
                    "case Application.MessageBox('Save?',\r\n"
                    "     'Ed', MB_YESNOCANCEL or MB_ICONQUESTION) of\r\n"
                    "  IDYES: Save;\r\n"
                    "  IDNO: begin Discard; Close; end;\r\n"
                    "  else\r\n"
                    "  Abort;\r\n"
                    "end;"}),
    [](const auto& info) { return info.param.name; });

// The statement around a call, given back with the generated call in its place, reads as
// the same call again.
TEST(BoxHandWritten, CallInsideAStatementIsGivenBackInPlace) {
    // This text breaks lines with a bare LF and indents the second line by 4 blanks. The generator
    // uses CR LF and 2 blanks, so the final comparison also covers how the call is fitted to its
    // surroundings.
    const std::string text = "  Result := Application.MessageBox(PChar(Msg),\n"
                             "    PChar(Caption), MB_OKCANCEL) = IDOK;";
    const auto reading = quorvel::readLeadingMessageBoxCall(text);
    ASSERT_TRUE(std::holds_alternative<quorvel::LeadingMessageBoxCall>(reading));
    const auto& call = std::get<quorvel::LeadingMessageBoxCall>(reading);
    EXPECT_TRUE(call.request.embedded);
    // The range is half-open and covers the bare call: it begins at offset 12, after '  Result :=
    // ', and ends just past the closing parenthesis. The comparison with IDOK and the semicolon
    // stay outside and survive the splice.
    EXPECT_EQ(text.substr(call.begin, call.end - call.begin),
              "Application.MessageBox(PChar(Msg),\n    PChar(Caption), MB_OKCANCEL)");
    const auto generated = quorvel::generate(call.request);
    ASSERT_TRUE(generated.has_value());
    // spliceCall takes over the text's LF and adds the statement's indent of 2 to the 2 blanks
    // that the generator wrote. The result is the original text, character for character.
    EXPECT_EQ(quorvel::spliceCall(text, call.begin, call.end, *generated),
              "  Result := Application.MessageBox(PChar(Msg),\n"
              "    PChar(Caption), MB_OKCANCEL) = IDOK;");
}

// ---------------------------------------------------------------------------------------
// Refusals

struct RefusalCase {
    std::string name;
    std::string text;
    // Lines and columns count from 1, so an error at the very start of the text is at 1, 1.
    int line;
    int column;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(BoxRefusal, SaysWhereAndWhy) {
    const quorvel::MessageBoxReading reading = quorvel::readMessageBoxCall(GetParam().text);
    // Must be an ASSERT: std::get on the other alternative would throw, and the test would end
    // with an exception instead of a plain failure.
    ASSERT_TRUE(std::holds_alternative<CallError>(reading));
    const CallError& error = std::get<CallError>(reading);
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_EQ(error.column, GetParam().column);
    EXPECT_EQ(error.message, GetParam().message);
}

// An unknown name is reported at its own column: the flags begin at 34, and 'MB_OK or ' takes 9
// more, giving 43. A bad value made of several parts is reported where the flags begin. The
// message shows only the part that fits nothing: $400001 leaves $400000 once $1 is taken as a set,
// and the icons $20 + $30 give $50. A result that the set cannot give is reported at the result
// itself, on either side of the comparison.
INSTANTIATE_TEST_SUITE_P(
    Reasons, BoxRefusal,
    testing::Values(
        // A mask that the system's headers declare beside the flags is no flag.
        RefusalCase{"UnknownFlagName", "Application.MessageBox('a', 'b', MB_OK or MB_TYPEMASK);", 1,
                    43, "'MB_TYPEMASK' is not a message box flag the window offers"},
        RefusalCase{"NumberNoNameCovers", "Application.MessageBox('a', 'b',\n  $400001);", 2, 3,
                    "no message box flag has the value $400000"},
        RefusalCase{"UserIconBesideAnIcon", "MessageBox(0, 'a', 'b', MB_ICONERROR or MB_USERICON);",
                    1, 25, "no icon has the value $90"},
        RefusalCase{"NoSuchButtonSet", "Application.MessageBox('a', 'b', 7);", 1, 34,
                    "no button set has the value $7"},
        RefusalCase{"IconValueOfNoIcon", "Application.MessageBox('a', 'b', $50);", 1, 34,
                    "no icon has the value $50"},
        RefusalCase{"TwoIconsAdded",
                    "Application.MessageBox('a', 'b', MB_ICONQUESTION + MB_ICONWARNING);", 1, 34,
                    "no icon has the value $50"},
        RefusalCase{"BothModalities",
                    "Application.MessageBox('a', 'b', MB_SYSTEMMODAL or MB_TASKMODAL);", 1, 34,
                    "no modality has the value $3000"},
        RefusalCase{"VariableFlags", "Application.MessageBox('a', 'b', Flags);", 1, 34,
                    "'Flags' is not a message box flag the window offers"},
        RefusalCase{"DefaultBeyondTheSet",
                    "Application.MessageBox('a', 'b', MB_YESNO or MB_DEFBUTTON3);", 1, 46,
                    "the default button 'MB_DEFBUTTON3' is beyond the box's 2 buttons"},
        RefusalCase{"ComparedWithAResultTheSetCannotGive",
                    "if Application.MessageBox('a', 'b', MB_YESNO) = IDOK then", 1, 49,
                    "'IDOK' is not a result of MB_YESNO, whose buttons cannot give it"},
        RefusalCase{"ReversedResultTheSetCannotGive",
                    "if IDCANCEL = MessageBox(0, 'a', 'b', MB_OK) then", 1, 4,
                    "'IDCANCEL' is not a result of MB_OK, whose buttons cannot give it"},
        RefusalCase{"CaseLabelTheSetCannotGive",
                    "case Application.MessageBox('a', 'b', MB_OKCANCEL) of\n"
                    "  IDOK: ;\n"
                    "  IDRETRY: ;\n"
                    "end;",
                    3, 3, "'IDRETRY' is not a result of MB_OKCANCEL, whose buttons cannot give it"},
        RefusalCase{"ComparedInsideAnExpression",
                    "Result := (Application.MessageBox('a', 'b', MB_OKCANCEL)) = IDNO;", 1, 61,
                    "'IDNO' is not a result of MB_OKCANCEL, whose buttons cannot give it"},
        RefusalCase{"ResultNumberOfNoResult", "if Application.MessageBox('a', 'b', MB_OK) = 8 then",
                    1, 46, "'8' is not a result the window offers"},
        RefusalCase{"ApiWithoutFlags", "MessageBox(0, 'a', 'b');", 1, 23,
                    "expected ',' after the caption, found ')'"},
        RefusalCase{"NoHandle", "MessageBox(, 'a', 'b', MB_OK);", 1, 12,
                    "expected a window handle such as '0', found ','"},
        RefusalCase{"HandleNotOneExpression", "MessageBoxW(0; 1, 'a', 'b', MB_OK);", 1, 13,
                    "the handle is not one expression: it holds a ';' outside brackets: more "
                    "than one expression"},
        RefusalCase{"NoCallAtAll", "ShowMessage('a');", 1, 1,
                    "expected a MessageBox call, found 'ShowMessage'"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Round trip

// Every combination of set, Help, shape, function and text kind: the text generated reads
// back as a request that generates the same text.
TEST(BoxRoundTrip, EveryRequestsTextReadsBackToItself) {
    for (int set = 0; set < kBoxButtonSetCount; ++set) {
        for (bool help : {false, true}) {
            for (CallShape shape :
                 {CallShape::Message, CallShape::MessageThen, CallShape::MessageCase}) {
                for (const BoxFunctionInfo& function : kBoxFunctions) {
                    // The variant's two bits choose the kinds of text: bit 0 makes the message
                    // code and switches the handle, bit 1 makes the caption code. The four
                    // variants thus cover each pairing of literal and code.
                    for (int variant = 0; variant < 4; ++variant) {
                        MessageBoxRequest r;
                        r.buttonSet = set;
                        r.help = help;
                        r.shape = shape;
                        r.function = function.function;
                        r.handle = variant % 2 ? "Self.Handle" : "0";
                        r.message = variant & 1 ? "Format(rsX, [N])" : "It's\r\ndone";
                        r.messageIsCode = variant & 1;
                        // Only variant 2 keeps the line break of its literal message. Variant 0
                        // has the same message and loses the break when generated, which is why
                        // the test compares texts and not the fields of the two requests.
                        r.breakLines = variant == 2;
                        r.caption = variant & 2 ? "PChar(Title)" : "Cap";
                        r.captionIsCode = variant & 2;
                        r.icon = variant - 1;
                        // The last button of the box, the highest index that the readiness rule
                        // allows. For MB_YESNO with Help the count is 3 and the index 2.
                        r.defaultButton = boxButtonCount(set, help) - 1;
                        r.modality = variant % 3;
                        // Each variant sets a different one of the four flags, so mixing up two of
                        // them on the way back changes the value compared below.
                        r.otherFlags = {variant == 0, variant == 1, variant == 2, variant == 3};
                        r.comparison = variant == 3 ? Comparison::NotEqual : Comparison::Equal;
                        // With every result ticked, each set has at least one that it gives, so
                        // the 'if' and 'case' shapes are always ready. The generator leaves out
                        // the results that the set cannot give.
                        r.returnValues.fill(true);
                        const auto text = quorvel::generate(r);
                        ASSERT_TRUE(text.has_value());
                        const MessageBoxRequest back = read(*text);
                        EXPECT_EQ(quorvel::generate(back), text);
                        // Checks the flags as a number too, because equal texts alone would not
                        // show a flag that generation had dropped from both.
                        EXPECT_EQ(quorvel::boxFlagsValue(back), quorvel::boxFlagsValue(r));
                        EXPECT_EQ(back.function, r.function);
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Either function

TEST(AnyCall, TellsWhichFunctionTheTextCallsFirst) {
    struct Row {
        std::string text;
        // Holds a view of a string literal, which lives as long as the program, so the row may be
        // copied freely.
        std::string_view function; // its --call name; empty where refused
    };
    // The first real call decides. Names inside a comment or a string literal do not count, and a
    // call nested in the statement after 'then' comes too late. WriteLn is no dialog function, so
    // both readers must refuse it.
    for (const Row& row : std::vector<Row>{
             {"MessageDlg('a', mtWarning, [mbOK], 0);", "messagedlg"},
             {"Application.MessageBox('a', 'b', MB_OK);", "messagebox"},
             {"MessageBoxW(0, 'a', 'b', MB_OK);", "messagebox"},
             {"{ MessageBox( } MessageDlg('MessageBox(', mtWarning, [mbOK], 0);", "messagedlg"},
             {"if MessageBox(0, 'a', 'b', MB_YESNO) = IDYES then MessageDlg('x', mtWarning, "
              "[mbOK], 0);",
              "messagebox"},
             {"ShowMessage('a');", "showmessage"},
             {"WriteLn('a');", ""},
         }) {
        const quorvel::AnyCallReading whole = quorvel::readAnyCall(row.text);
        const auto* request = std::get_if<quorvel::AnyRequest>(&whole);
        // A refusal is turned into an empty name, so one comparison covers rows that are read and
        // rows that are refused.
        EXPECT_EQ(request ? request->function()->name : "", row.function) << row.text;
        // The same row goes through the reader for a leading call, which must settle on the same
        // function as the reader of the whole text.
        const quorvel::AnyLeadingCallReading leading = quorvel::readAnyLeadingCall(row.text);
        const auto* call = std::get_if<quorvel::AnyLeadingCall>(&leading);
        EXPECT_EQ(call ? call->function().name : "", row.function) << row.text;
    }
}

} // namespace

namespace {

// The qualifiers of the function read stay while the function is of the same kind: they
// bind the call to the same unit's function.
TEST(BoxHandWritten, QualifierStaysWithItsKindOfFunction) {
    quorvel::MessageBoxRequest r = read("Windows.MessageBox(0, 'x', 'y', MB_OK);");
    // The qualifier includes its closing dot, so it can be put straight before the function's
    // name.
    EXPECT_EQ(r.qualifier, "Windows.");
    r.function = quorvel::BoxFunction::Ansi;
    EXPECT_EQ(quorvel::generate(r), "Windows.MessageBoxA(0, 'x',\r\n  'y', MB_OK);");
    // Application's method is of another kind, so 'Windows.' is dropped here, and the handle goes
    // with it because this form takes none.
    r.function = quorvel::BoxFunction::Application;
    EXPECT_EQ(quorvel::generate(r), "Application.MessageBox('x',\r\n  'y', MB_OK);");
    // 'Application.' belongs to the function's own name and is not part of the qualifier. Only
    // what stands before it is kept.
    EXPECT_EQ(read("Self.Application.MessageBox('x', 'y', MB_OK)").qualifier, "Self.");
}

} // namespace
