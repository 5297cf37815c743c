// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The code generator: readiness, the call fragments and the three call templates.

#include "core/generator.h"
#include "requests.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

using quorvel::CallShape;
using quorvel::DialogRequest;

using namespace quorvel::test;

// Compares the generated calls and their fragments with exact expected text, down to indentation,
// trailing blanks and CR LF. Small helpers build requests by value, and tables feed them to
// parameterized tests: whole calls first, then readiness, then the message fragment in its code
// and preview forms. Plain tests cover the other fragments, the preview's codes and the
// normalizing of line breaks. Long inputs are built in loops beside their expected result, so that
// patterns fall at many offsets of the blocks the text is processed in.
DialogRequest inputsA(CallShape shape) {
    DialogRequest r;
    r.message = "Hello";
    r.shape = shape;
    return r;
}

// Two lines, two buttons and two results, so the order of lists, the break between lines and the
// choice of the compared result all show in the output.
DialogRequest inputsB(CallShape shape, bool breakLines = true) {
    DialogRequest r =
        requestWith("Save the changes?\r\nUnsaved edits are lost.", {bYes, bNo}, {rYes, rNo});
    r.dialogTypeIndex = 2; // Confirmation
    r.breakLines = breakLines;
    r.shape = shape;
    return r;
}

// The message as a Pascal expression: the literal is closed at the break, #13#10 is added and a
// new literal is opened.
const std::string kBMessage = "'Save the changes?' + #13#10 + 'Unsaved edits are lost.'";

struct GenerationCase {
    // Becomes part of the test's name, so within one instantiation it must be unique and made of
    // letters, digits and underscores.
    std::string name;
    DialogRequest request;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const GenerationCase& c, std::ostream* os) {
    *os << c.name;
}

// One fixture for two tables, WorkedExamples and Places. The plain tests further down that use the
// same suite name run as a separate suite, since instantiated ones carry their table's prefix.
class Generation : public testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, GivesTheExactText) {
    const auto text = quorvel::generate(GetParam().request);
    // Fatal, as the line after it dereferences the optional, which is empty for a request that is
    // not ready.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, GetParam().expected);
}

// The second line is indented by two blanks in a plain call, three after "if" and five after
// "case", and the "if" form leaves a blank before its last line break. The B rows compare with
// mrNo because it is the last ticked result. In the joined rows the break disappears with nothing
// in its place, giving "changes?Unsaved".
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Generation,
    testing::Values(
        GenerationCase{"A_Message", inputsA(CallShape::Message),
                       "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0);"},
        GenerationCase{"A_Then", inputsA(CallShape::MessageThen),
                       "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then"},
        GenerationCase{"A_Case", inputsA(CallShape::MessageCase),
                       "case MessageDlg('Hello',\r\n     mtInformation, [mbOk], 0) of\r\n"
                       "  mrOk: ;\r\nend;"},
        GenerationCase{"B_Message", inputsB(CallShape::Message),
                       "MessageDlg(" + kBMessage + ",\r\n  mtConfirmation, [mbYes,mbNo], 0);"},
        GenerationCase{"B_Then", inputsB(CallShape::MessageThen),
                       "if MessageDlg(" + kBMessage +
                           ",\r\n   mtConfirmation, [mbYes,mbNo], 0) = mrNo \r\n   then"},
        GenerationCase{"B_Case", inputsB(CallShape::MessageCase),
                       "case MessageDlg(" + kBMessage +
                           ",\r\n     mtConfirmation, [mbYes,mbNo], 0) of\r\n"
                           "  mrYes: ;\r\n  mrNo: ;\r\nend;"},
        GenerationCase{"B_Message_Joined", inputsB(CallShape::Message, false),
                       "MessageDlg('Save the changes?Unsaved edits are lost.',\r\n"
                       "  mtConfirmation, [mbYes,mbNo], 0);"},
        GenerationCase{"B_Then_Joined", inputsB(CallShape::MessageThen, false),
                       "if MessageDlg('Save the changes?Unsaved edits are lost.',\r\n"
                       "   mtConfirmation, [mbYes,mbNo], 0) = mrNo \r\n   then"},
        GenerationCase{"B_Case_Joined", inputsB(CallShape::MessageCase, false),
                       "case MessageDlg('Save the changes?Unsaved edits are lost.',\r\n"
                       "     mtConfirmation, [mbYes,mbNo], 0) of\r\n"
                       "  mrYes: ;\r\n  mrNo: ;\r\nend;"}),
    [](const auto& info) { return info.param.name; });

// Takes the request by value and returns the changed copy, so a table row can be built in one
// expression.
DialogRequest withShape(DialogRequest r, CallShape shape) {
    r.shape = shape;
    return r;
}

DialogRequest withMessage(DialogRequest r, std::string message) {
    r.message = std::move(message);
    return r;
}

// The help context goes in as typed, blanks included: " 4x%s " gives two blanks after the comma
// and one before the bracket. Only an empty or all-blank one is replaced, by 0.
DialogRequest withHelp(DialogRequest r, std::string help) {
    r.helpContext = std::move(help);
    return r;
}

// The places are filled as they stand: nothing inside a fragment is interpreted.
INSTANTIATE_TEST_SUITE_P(
    Places, Generation,
    testing::Values(
        GenerationCase{"NoButtonsAtLevel3",
                       withShape(requestWith("Hi", {}, {rOk}), CallShape::Message),
                       "MessageDlg('Hi',\r\n  mtInformation, [], 0);"},
        GenerationCase{"NothingTickedAtLevel1",
                       withShape(requestWith("Hi", {}, {}), CallShape::Message),
                       "MessageDlg('Hi',\r\n  mtInformation, [], 0);"},
        GenerationCase{"BlankMessage",
                       withShape(requestWith(" \r\n\t ", {bOk}, {}), CallShape::Message),
                       "MessageDlg('',\r\n  mtInformation, [mbOk], 0);"},
        GenerationCase{"PercentSigns", withMessage(inputsA(CallShape::Message), "100% %s %d %%"),
                       "MessageDlg('100% %s %d %%',\r\n  mtInformation, [mbOk], 0);"},
        GenerationCase{"HelpContextAsTyped", withHelp(inputsA(CallShape::Message), " 4x%s "),
                       "MessageDlg('Hello',\r\n  mtInformation, [mbOk],  4x%s );"},
        // An empty or blank help context would leave the call without its argument.
        GenerationCase{"EmptyHelpContext", withHelp(inputsA(CallShape::MessageThen), ""),
                       "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then"},
        GenerationCase{"BlankHelpContext", withHelp(inputsA(CallShape::Message), " \t\r\n "),
                       "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0);"},
        GenerationCase{
            "ThenTestsLastTicked",
            withShape(requestWith("Q", {bOk}, {rAll, rOk, rYes}), CallShape::MessageThen),
            "if MessageDlg('Q',\r\n   mtInformation, [mbOk], 0) = mrAll \r\n   then"},
        GenerationCase{"Apostrophes",
                       withShape(requestWith("It's 'x'", {bOk}, {rOk}), CallShape::Message),
                       "MessageDlg('It''s ''x''',\r\n  mtInformation, [mbOk], 0);"}),
    [](const auto& info) { return info.param.name; });

// A ticked result that no ticked button gives, in a shape that compares the result: the
// comparison never holds. mrCancel never counts (the close box gives it), nor does a call
// that compares nothing.
TEST(UnreachableResults, NamesEachTickedResultNoTickedButtonGives) {
    struct Row {
        const char* name;
        DialogRequest request;
        // Empty where nothing is unreachable.
        std::string expected;
    };
    // The shape decides whether results are compared at all, so each row states its own.
    const auto shaped = [](DialogRequest r, CallShape shape) {
        r.shape = shape;
        return r;
    };
    // Built ahead of the table because the flag needs a statement of its own. Its shape would
    // otherwise compare mrOk, which Yes alone cannot give; being embedded is what leaves the
    // expected text empty.
    DialogRequest embedded = shaped(requestWith("Q", {bYes}, {rOk}), CallShape::MessageThen);
    embedded.embedded = true;
    // The temporary vector lives until the loop ends, so the reference to each row stays valid. In
    // the second row rAll is passed before rNoToAll but named after it: the text follows the
    // generation order, and its wording changes to the plural.
    for (const Row& row : std::vector<Row>{
             {"OkLeftOnBesideYesNo",
              shaped(requestWith("Q", {bYes, bNo}, {rOk}), CallShape::MessageThen),
              "mrOk cannot come back: OK is not a button"},
             {"SeveralInACase",
              shaped(requestWith("Q", {bYes, bHelp}, {rYes, rAll, rNoToAll, rCancel}),
                     CallShape::MessageCase),
              "mrNoToAll, mrAll cannot come back: NoToAll, All are not buttons"},
             {"EachGivenByItsButton",
              shaped(requestWith(
                         "Q", {bOk, bAbort, bRetry, bIgnore, bYes, bNo, bYesToAll, bNoToAll, bAll},
                         {rOk, rAbort, rRetry, rIgnore, rYes, rNo, rYesToAll, rNoToAll, rAll}),
                     CallShape::MessageCase),
              ""},
             {"CancelWithoutItsButton",
              shaped(requestWith("Q", {bOk}, {rCancel}), CallShape::MessageThen), ""},
             {"PlainCallComparesNothing",
              shaped(requestWith("Q", {bYes}, {rOk}), CallShape::Message), ""},
             {"InsideAStatement", embedded, ""},
         }) {
        EXPECT_EQ(quorvel::unreachableText(quorvel::unreachableResults(row.request)), row.expected)
            << row.name;
    }
}

TEST(Generation, CaseListsEveryTickedReturnValueInGenerationOrder) {
    // Only OK is ticked as a button, yet all ten results are listed: generating does not leave out
    // those that cannot come back.
    DialogRequest r = requestWith("Q", {bOk}, {});
    r.returnValues.fill(true);
    r.shape = CallShape::MessageCase;
    // The order is fixed by the generator, with mrIgnore before mrRetry.
    EXPECT_EQ(*quorvel::generate(r), "case MessageDlg('Q',\r\n     mtInformation, [mbOk], 0) of\r\n"
                                     "  mrOk: ;\r\n  mrCancel: ;\r\n  mrAbort: ;\r\n"
                                     "  mrIgnore: ;\r\n  mrRetry: ;\r\n  mrYes: ;\r\n"
                                     "  mrNo: ;\r\n  mrYesToAll: ;\r\n  mrNoToAll: ;\r\n"
                                     "  mrAll: ;\r\nend;");
}

// Guards against a length limit or a cut in the middle of the message.
TEST(Generation, LongMessageIsInsertedWhole) {
    DialogRequest r = inputsA(CallShape::Message);
    r.message.assign(100000, 'x');
    // The apostrophe replaces one x, leaving 50000 before it and 49999 after it, and is doubled in
    // the output.
    r.message[50000] = '\'';
    const std::string expected = "MessageDlg('" + std::string(50000, 'x') + "''" +
                                 std::string(49999, 'x') + "',\r\n  mtInformation, [mbOk], 0);";
    EXPECT_EQ(*quorvel::generate(r), expected);
}

// Readiness: the level, and which shapes a request at that level is refused by.
struct ReadinessCase {
    std::string name;
    DialogRequest request;
    // 0 is no text, whatever is ticked; 1 is text alone; 2 adds a button without a result, 3 a
    // result without a button, and 4 has both.
    int level;
};

void PrintTo(const ReadinessCase& c, std::ostream* os) {
    *os << c.name;
}

class Readiness : public testing::TestWithParam<ReadinessCase> {};

TEST_P(Readiness, GradesAndRefusesBelowTheShapesNeed) {
    const ReadinessCase& c = GetParam();
    EXPECT_EQ(quorvel::readinessLevel(c.request), c.level);
    for (CallShape shape : {CallShape::Message, CallShape::MessageThen, CallShape::MessageCase}) {
        // A copy, as the parameter is const and each shape is tried on the same request. The shape
        // a row was built with therefore plays no part.
        DialogRequest r = c.request;
        r.shape = shape;
        // A plain call needs only text. The two comparing shapes need level 4, so a request at
        // level 2 or 3 is still refused by them.
        const bool ready = c.level >= (shape == CallShape::Message ? 1 : 4);
        EXPECT_EQ(quorvel::isReady(r), ready) << quorvel::callShapeInfo(shape).caption;
        // generate must give text exactly when isReady says so, since callers may rely on either
        // one.
        EXPECT_EQ(quorvel::generate(r).has_value(), ready) << quorvel::callShapeInfo(shape).caption;
    }
}

// Readiness looks at the message as typed: blanks alone reach level 4 although trimming leaves
// nothing of them, and the call then holds an empty literal, as the BlankMessage row shows. The
// start-up state already has a button and a result ticked, so text alone takes it from 0 to 4.
INSTANTIATE_TEST_SUITE_P(
    Levels, Readiness,
    testing::Values(ReadinessCase{"StartUpState", DialogRequest{}, 0},
                    ReadinessCase{"EmptyEverythingTicked",
                                  requestWith("", {bOk, bAll}, {rOk, rAll}), 0},
                    ReadinessCase{"TextOnly", requestWith("x", {}, {}), 1},
                    ReadinessCase{"ButtonNoReturn", requestWith("x", {bHelp}, {}), 2},
                    ReadinessCase{"ReturnNoButton", requestWith("x", {}, {rAll}), 3},
                    ReadinessCase{"Both", requestWith("x", {bAll}, {rNoToAll}), 4},
                    ReadinessCase{"BlanksCountAsText", requestWith(" \t\r\n", {bOk}, {rOk}), 4},
                    ReadinessCase{"StartUpWithText", inputsA(CallShape::Message), 4}),
    [](const auto& info) { return info.param.name; });

// The message fragment in its code and preview variants.
struct MessageCase {
    std::string name;
    std::string message;
    // When false, a CR LF pair is dropped in both variants and the lines run together.
    bool breakLines;
    // Apostrophes are doubled and breaks spelled out as Pascal code, without the outer quotes,
    // which belong to the call's template.
    std::string code;    // forPreview false
    // Trimmed like the code, but with apostrophes single and breaks kept as CR LF.
    std::string preview; // forPreview true
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageFragment : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageFragment, TrimsAndHandlesLineBreaks) {
    const MessageCase& c = GetParam();
    DialogRequest r;
    r.message = c.message;
    r.breakLines = c.breakLines;
    EXPECT_EQ(quorvel::messageFragment(r, false), c.code);
    EXPECT_EQ(quorvel::messageFragment(r, true), c.preview);
    // The text already in the string must survive: the function appends and does not assign.
    std::string appended = "<";
    quorvel::appendMessageFragment(appended, r, false);
    EXPECT_EQ(appended, "<" + c.code);
}

// Stands inside an open literal, so it begins by closing it and ends by opening the next. Two
// breaks in a row give it twice, with an empty literal in between.
const std::string kJoin = "' + #13#10 + '";

// Only a CR directly followed by LF is a break. In "a\r\r\nb" the first CR stays as it is and the
// pair after it is replaced. Trimming takes control characters and blanks off both ends but keeps
// 7F and the bytes from 80 up, which a comparison of signed chars would wrongly count as below a
// blank. The row with a NUL gives its length, as the string would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Fragments, MessageFragment,
    testing::Values(
        MessageCase{"TwoLinesJoined", "Hello\r\nWorld", false, "HelloWorld", "HelloWorld"},
        MessageCase{"TwoLinesBroken", "Hello\r\nWorld", true, "Hello" + kJoin + "World",
                    "Hello\r\nWorld"},
        MessageCase{"EndsTrimmed", "\r\n \t\x01Hi\r\n\r\n \x1f", true, "Hi", "Hi"},
        MessageCase{"HighBytesKept", "\xa0\xc3\xa9t\xc3\xa9\xff", true, "\xa0\xc3\xa9t\xc3\xa9\xff",
                    "\xa0\xc3\xa9t\xc3\xa9\xff"},
        MessageCase{"DelKept",
                    "\x7f"
                    "a\x7f",
                    false,
                    "\x7f"
                    "a\x7f",
                    "\x7f"
                    "a\x7f"},
        MessageCase{"OnlyBlanks", " \t\r\n \r\n", true, "", ""},
        MessageCase{"Empty", "", true, "", ""},
        MessageCase{"EmptyLineInside", "a\r\n\r\nb", true, "a" + kJoin + kJoin + "b", "a\r\n\r\nb"},
        MessageCase{"EmptyLineInsideJoined", "a\r\n\r\nb", false, "ab", "ab"},
        MessageCase{"InnerLeadingSpacesKept", "a\r\n   b", true, "a" + kJoin + "   b", "a\r\n   b"},
        MessageCase{"LoneBreaksKept", "a\rb\nc\n\rd", true, "a\rb\nc\n\rd", "a\rb\nc\n\rd"},
        MessageCase{"CrBeforePair", "a\r\r\nb", true, "a\r" + kJoin + "b", "a\r\r\nb"},
        MessageCase{"PercentLiteral", "%s%%", true, "%s%%", "%s%%"},
        MessageCase{"ApostrophesDoubledForCode", "'a'\r\n''", true, "''a''" + kJoin + "''''",
                    "'a'\r\n''"},
        MessageCase{"ApostrophesJoined", "it's\r\nme'", false, "it''sme''", "it'sme'"},
        MessageCase{"JoinTextTyped", "x' + #13#10 + 'y", false, "x'' + #13#10 + ''y",
                    "x' + #13#10 + 'y"},
        MessageCase{"NulInside", std::string("a\0b", 3), false, std::string("a\0b", 3),
                    std::string("a\0b", 3)}),
    [](const auto& info) { return info.param.name; });

// Long messages are copied in blocks of 16 and chunks of 64 bytes: a CR LF pair and an
// apostrophe at every offset across them, also a pair split between two chunks, and a
// second pair among the last bytes, which take another path.
TEST(MessageFragment, BreaksAndApostrophesAtEveryOffsetOfALongMessage) {
    for (std::size_t at = 0; at < 200; ++at) {
        SCOPED_TRACE(at);
        // The leading letter keeps trimming away from the start, so offsets in the message are
        // offsets in what is copied. With at equal to 62 the head is 63 bytes long, which puts the
        // CR at 63 and the LF at 64, on either side of a chunk's edge.
        const std::string head = "a" + std::string(at, 'x');
        const std::string body(300, 'y');
        DialogRequest r;
        // The final z keeps the second pair from being trimmed as trailing blanks.
        r.message = head + "\r\n'" + body + "'\r\nz";
        r.breakLines = true;
        EXPECT_EQ(quorvel::messageFragment(r, false),
                  head + kJoin + "''" + body + "''" + kJoin + "z");
        // Nothing is trimmed or joined here, so the preview is the message unchanged.
        EXPECT_EQ(quorvel::messageFragment(r, true), r.message);
        r.breakLines = false;
        // With breakLines off both pairs vanish, while the apostrophes are still doubled for code.
        EXPECT_EQ(quorvel::messageFragment(r, false), head + "''" + body + "''z");
        EXPECT_EQ(quorvel::messageFragment(r, true), head + "'" + body + "'z");
    }
}

// Trimming reads blocks of 16 bytes from either end: runs of blanks of every length
// across them, around a text and alone.
TEST(MessageFragment, TrimsBlankRunsOfEveryLength) {
    // Seven characters, a length that shares no factor with 16, so a given place in a block meets
    // a different blank in the next block. The run holds a CR LF pair too, which must be trimmed
    // and not turned into a break.
    const std::string blanks = " \t\r\n\x01\x1f ";
    for (std::size_t before = 0; before < 40; ++before) {
        // No trailing blanks, as many as in front, and enough to make 40 in all, so the two ends
        // fall differently within their blocks.
        for (std::size_t after : {std::size_t{0}, before, 40 - before}) {
            SCOPED_TRACE(testing::Message() << before << " " << after);
            std::string lead;
            std::string trail;
            for (std::size_t i = 0; i < before; ++i) {
                lead += blanks[i % blanks.size()];
            }
            for (std::size_t i = 0; i < after; ++i) {
                trail += blanks[i % blanks.size()];
            }
            DialogRequest r;
            // The inner blank and the A0 byte must stay. The literal is split because b is a hex
            // digit and would be read as part of \xa0.
            r.message = lead +
                        "a \xa0"
                        "b" +
                        trail;
            EXPECT_EQ(quorvel::messageFragment(r, false), "a \xa0"
                                                          "b");
            // With no text between them the scans from both ends cover the same blanks, and the
            // result must be empty; in the first round the message itself is empty.
            r.message = lead + trail;
            EXPECT_EQ(quorvel::messageFragment(r, false), "");
        }
    }
}

// A message whose first part holds no break or apostrophe and whose rest is full of
// them outgrows what its start suggests.
TEST(MessageFragment, MessageDenserFurtherOnIsWhole) {
    DialogRequest r;
    r.breakLines = true;
    // Ten thousand bytes that are copied one for one, so an output size guessed from them would be
    // too small for what follows.
    r.message = std::string(10000, 'x');
    std::string expected = r.message;
    for (int i = 0; i < 3000; ++i) {
        // Three bytes become sixteen, two for the apostrophe and fourteen for the join. The
        // message of 19001 bytes gives 58001.
        r.message += "'\r\n";
        expected += "''" + kJoin;
    }
    // Ends the message with text, or the last break would be trimmed away and the expected text
    // would not match.
    r.message += "x";
    expected += "x";
    EXPECT_EQ(quorvel::messageFragment(r, false), expected);
}

// The names are joined by commas without blanks, and an empty list gives an empty string, which
// the call shows as [].
TEST(ButtonsFragment, ListsTickedInGenerationOrder) {
    EXPECT_EQ(quorvel::buttonsFragment(requestWith("", {}, {})), "");
    EXPECT_EQ(quorvel::buttonsFragment(requestWith("", {bHelp}, {})), "mbHelp");
    // Ticked as No, Yes, Cancel but listed as Cancel, Yes, No: the order of ticking leaves no
    // trace.
    EXPECT_EQ(quorvel::buttonsFragment(requestWith("", {bNo, bYes, bCancel}, {})),
              "mbCancel,mbYes,mbNo");
    DialogRequest all;
    all.buttons.fill(true);
    EXPECT_EQ(quorvel::buttonsFragment(all), "mbOk,mbCancel,mbAbort,mbIgnore,mbRetry,mbHelp,"
                                             "mbYes,mbNo,mbYesToAll,mbNoToAll,mbAll");
}

// This is the result the "if" shape compares with. Last means last in the generator's order, so
// ticking Yes and then OK still gives mrYes. With nothing ticked it is empty.
TEST(ReturnValueFragment, IsTheLastTickedInGenerationOrder) {
    EXPECT_EQ(quorvel::returnValueFragment(requestWith("", {}, {})), "");
    EXPECT_EQ(quorvel::returnValueFragment(requestWith("", {}, {rYes, rOk})), "mrYes");
    EXPECT_EQ(quorvel::returnValueFragment(requestWith("", {}, {rAbort, rCancel})), "mrAbort");
    EXPECT_EQ(quorvel::returnValueFragment(requestWith("", {}, {rYesToAll, rNoToAll})),
              "mrNoToAll");
    DialogRequest all;
    all.returnValues.fill(true);
    EXPECT_EQ(quorvel::returnValueFragment(all), "mrAll");
}

TEST(DialogType, IdentifierAndPreviewCodeFollowTheItemIndex) {
    struct Row {
        // The place in the list of types. Anything outside 0 to 4 falls back to mtInformation.
        int index;
        const char* identifier;
        // Not the index itself: confirmation is item 2 with code 3, and information is item 3 with
        // code 2. Passing the index on as the code would swap these two.
        int code;
    };
    // The values just outside the range and the two extremes of a 32-bit int all take the
    // fallback, so an index must be checked at both ends before it is used in a lookup.
    for (const Row& row :
         {Row{0, "mtWarning", 0}, Row{1, "mtError", 1}, Row{2, "mtConfirmation", 3},
          Row{3, "mtInformation", 2}, Row{4, "mtCustom", 4}, Row{-1, "mtInformation", 2},
          Row{5, "mtInformation", 2}, Row{INT32_MIN, "mtInformation", 2},
          Row{INT32_MAX, "mtInformation", 2}}) {
        DialogRequest r;
        r.dialogTypeIndex = row.index;
        EXPECT_EQ(quorvel::dialogTypeFragment(r), row.identifier) << row.index;
        EXPECT_EQ(quorvel::previewDialogTypeCode(row.index), row.code) << row.index;
    }
}

// The bits follow a numbering of their own and not the generation order: Yes and No have 1 and 2,
// while OK, generated first, has 4.
TEST(PreviewButtons, SetsEachTickedButtonsBit) {
    EXPECT_EQ(quorvel::previewButtons(requestWith("", {}, {})), 0);
    // A new request has OK ticked, which is where the 4 comes from.
    EXPECT_EQ(quorvel::previewButtons(DialogRequest{}), 4); // OK
    EXPECT_EQ(quorvel::previewButtons(requestWith("", {bYes, bNo}, {})), 1 | 2);
    EXPECT_EQ(quorvel::previewButtons(requestWith("", {bAbort, bRetry, bIgnore}, {})),
              16 | 32 | 64);
    EXPECT_EQ(quorvel::previewButtons(requestWith("", {bAll, bNoToAll, bYesToAll, bHelp}, {})),
              128 | 256 | 512 | 1024);
    DialogRequest all;
    all.buttons.fill(true);
    // All eleven bits, 2047 in decimal. The rows above account for every one but 8, which leaves
    // that for Cancel.
    EXPECT_EQ(quorvel::previewButtons(all), 0x7FF);
}

TEST(NormalizeLineBreaks, MakesEveryBreakCrLf) {
    EXPECT_EQ(quorvel::normalizeLineBreaks(""), "");
    EXPECT_EQ(quorvel::normalizeLineBreaks("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    // LF before CR is two breaks, as only CR followed by LF counts as a pair.
    EXPECT_EQ(quorvel::normalizeLineBreaks("\n\r"), "\r\n\r\n");
    // Read as a lone CR, a CR LF pair and a lone LF, hence three breaks.
    EXPECT_EQ(quorvel::normalizeLineBreaks("\r\r\n\n"), "\r\n\r\n\r\n");
    EXPECT_EQ(quorvel::normalizeLineBreaks("\r"), "\r\n");
    // The lengths are given because of the leading NUL. Only the LF grows, from one byte to two,
    // and the NUL and FF pass through.
    EXPECT_EQ(quorvel::normalizeLineBreaks(std::string("\0\xff\n", 3)),
              std::string("\0\xff\r\n", 4));
}

// The output pane's reading: U+2028, then CR, then LF, each optional, make one break.
TEST(NormalizeLineBreaks, LineSeparatorBreaksWhenAsked) {
    using quorvel::LineSeparator;
    struct Row {
        std::string text;
        // The result without the second argument: the separator stays as text while CR and LF
        // around it are still normalized.
        std::string kept;
        // The result when the separator counts as a break.
        std::string breaks;
    };
    // U+2028 in UTF-8.
    const std::string ls = "\xe2\x80\xa8";
    // The order within one break matters. A separator followed by CR LF is a single break, but a
    // CR followed by a separator is two, because the separator can only open a break. E2 80 A9
    // shares two bytes with the separator and must stay, as must a sequence cut short at the end
    // of the text, where the missing bytes must not be read.
    for (const Row& row : {
             Row{"a" + ls + "b", "a" + ls + "b", "a\r\nb"},
             Row{"a" + ls + "\r\nb", "a" + ls + "\r\nb", "a\r\nb"},
             Row{"a" + ls + "\nb", "a" + ls + "\r\nb", "a\r\nb"},
             Row{"a\r" + ls + "b", "a\r\n" + ls + "b", "a\r\n\r\nb"},
             Row{ls + ls, ls + ls, "\r\n\r\n"},
             Row{"\xe2\x82\xac\xe2\x80\xa9", "\xe2\x82\xac\xe2\x80\xa9",
                 "\xe2\x82\xac\xe2\x80\xa9"},
             Row{"a\xe2\x80", "a\xe2\x80", "a\xe2\x80"},
             Row{"a\xe2", "a\xe2", "a\xe2"},
         }) {
        SCOPED_TRACE(testing::PrintToString(row.text));
        EXPECT_EQ(quorvel::normalizeLineBreaks(row.text), row.kept);
        EXPECT_EQ(quorvel::normalizeLineBreaks(row.text, LineSeparator::Breaks), row.breaks);
    }
}

// Long texts go through in blocks: breaks at every offset, and a text whose breaks all
// come after a long first line.
TEST(NormalizeLineBreaks, LongTextsAreWhole) {
    std::string text;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        // Lengths run from 1 to 37 and the breaks repeat every four lines. As 37 and 4 share no
        // factor, each length meets each break within 148 lines, which 300 lines cover twice. Each
        // line begins with an x, so a break ending in CR cannot join up with the one after it.
        const std::string line(static_cast<std::size_t>(i % 37 + 1), 'x');
        const char* const breaks[] = {"\n", "\r", "\r\n", "\n\r"};
        text += line + breaks[i % 4];
        // The fourth kind, LF then CR, counts as two breaks.
        expected += line + (i % 4 == 3 ? "\r\n\r\n" : "\r\n");
    }
    EXPECT_EQ(quorvel::normalizeLineBreaks(text), expected);

    // The first half needs no extra room and the second doubles, so 20000 bytes become 30000. Room
    // estimated from the first line alone would not be enough.
    text = std::string(10000, 'x') + std::string(10000, '\n');
    expected = std::string(10000, 'x');
    for (int i = 0; i < 10000; ++i) {
        expected += "\r\n";
    }
    EXPECT_EQ(quorvel::normalizeLineBreaks(text), expected);
}

} // namespace
