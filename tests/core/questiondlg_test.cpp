// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QuestionDlg: the exact texts its requests generate, the requests hand-written calls of
// each form read as, the calls it refuses and where, and edits in place.

#include "callsite.h"
#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/questiondlgfunction.h"
#include "editcase.h"
#include "textforms.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::questiondlg;

// Builds one button for the tables below. Without a caption the button is a bare result, as in
// button("mrNo"), while button("100", "Later") stands for the list entries 100, 'Later'. Rows that
// need a flag but no caption pass {} in the caption's place, which makes an empty optional and not
// an empty caption.
QuestionButton button(std::string result, std::optional<std::string> caption = std::nullopt,
                      bool isDefault = false, bool isCancel = false, bool captionIsCode = false) {
    // The caption starts out as nullopt and is filled in below only if one was given, so a button
    // without a caption compares equal to one read from a call that writes none.
    QuestionButton b{std::move(result), std::nullopt, isDefault, isCancel};
    if (caption) {
        // The flag travels inside the caption: true has the text written bare, as rsGo, and false
        // has it quoted, as 'Save'. For a button without a caption captionIsCode has no effect.
        b.caption = QuestionText{std::move(*caption), captionIsCode};
    }
    return b;
}

// --- Exact texts

struct GenerateCase {
    // Becomes part of the test's name through the lambda at the end of the table, so it has to be
    // unique there and hold nothing but letters, digits and underscores.
    std::string name;
    // Runs on a request that already has its caption and message, so a row states just its
    // differences and can also take something away, as NoMessage does.
    std::function<void(QuestionRequest&)> change;
    std::string expected; // empty: not ready
};

// GoogleTest finds this overload by the argument's type and prints a failing row by its name
// instead of dumping its bytes.
void PrintTo(const GenerateCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionGenerate : public testing::TestWithParam<GenerateCase> {};

// Starts from a default request with a caption and a message, lets the row change it and compares
// the generated text to the byte, CR LF line ends and trailing blanks included.
TEST_P(QuestionGenerate, WritesTheExactText) {
    QuestionRequest request;
    request.caption = {"Close", false};
    request.message = "Save the changes?";
    GetParam().change(request);
    const std::optional<std::string> text = generate(request);
    // A missing text becomes the empty string here, which is how a row with an empty expected text
    // asks for a request that generates nothing.
    EXPECT_EQ(text.value_or(""), GetParam().expected);
}

// The three Then rows show how the compared result is chosen. A ticked result comes first: with
// mrNo ticked the text says = mrNo although mrYes is the default button. With nothing ticked the
// default button's result is used, so the unchanged request compares with mrYes. With no default
// either, the first button counts, here mrRetry. The tick is set through resultIndex with MRNO, so
// the lookup does not depend on the case of the letters.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionGenerate,
    testing::Values(
        GenerateCase{"StartUpThenComparesWithTheDefault", [](QuestionRequest&) {},
                     "if QuestionDlg('Close', 'Save the changes?',\r\n"
                     "   mtConfirmation, [mrYes, 'IsDefault', mrNo, 'IsCancel'], 0) = mrYes \r\n"
                     "   then"},
        GenerateCase{"CaptionsAndMarkersPlain",
                     [](QuestionRequest& r) {
                         // The plain statement has no if or case in front, ends in a semicolon and
                         // indents its second line by two blanks, where the if form uses three.
                         r.shape = CallShape::Message;
                         // Within the list a button's result comes first, then its caption, then
                         // its marker: mrYes, 'Save', 'IsDefault'.
                         r.buttons = {button("mrYes", "Save", true), button("mrNo", "Discard"),
                                      button("mrCancel", "Cancel", false, true)};
                     },
                     "QuestionDlg('Close', 'Save the changes?',\r\n"
                     "  mtConfirmation, [mrYes, 'Save', 'IsDefault', mrNo, 'Discard', "
                     "mrCancel, 'Cancel', 'IsCancel'], 0);"},
        GenerateCase{"CaseHasABranchPerButton",
                     [](QuestionRequest& r) {
                         r.shape = CallShape::MessageCase;
                         // The result mrYes is given twice on purpose of the check: the list keeps
                         // all three buttons, but the case has one branch for mrYes and one for
                         // 100, since Pascal does not allow a case label twice.
                         r.buttons = {button("mrYes"), button("100", "Later"), button("mrYes")};
                     },
                     "case QuestionDlg('Close', 'Save the changes?',\r\n"
                     "     mtConfirmation, [mrYes, 100, 'Later', mrYes], 0) of\r\n"
                     "  mrYes: ;\r\n  100: ;\r\nend;"},
        GenerateCase{"ThenWithoutDefaultComparesWithTheFirst",
                     [](QuestionRequest& r) {
                         // Neither button is marked as the default, so the comparison falls to the
                         // first one, mrRetry.
                         r.buttons = {button("mrRetry"), button("mrAbort")};
                         r.comparison = Comparison::NotEqual;
                         r.dialogTypeIndex = 1;
                     },
                     "if QuestionDlg('Close', 'Save the changes?',\r\n"
                     "   mtError, [mrRetry, mrAbort], 0) <> mrRetry \r\n   then"},
        GenerateCase{"ThenComparesWithTheResultTicked",
                     [](QuestionRequest& r) { r.returnValues[resultIndex(r, "MRNO")] = true; },
                     "if QuestionDlg('Close', 'Save the changes?',\r\n"
                     "   mtConfirmation, [mrYes, 'IsDefault', mrNo, 'IsCancel'], 0) = mrNo \r\n"
                     "   then"},
        GenerateCase{"CodeTextsKeywordAndApostrophes",
                     [](QuestionRequest& r) {
                         r.shape = CallShape::Message;
                         // Marked as code, the caption is written as the bare name rsTitle. With
                         // false it would be a string in quotes.
                         r.caption = {"rsTitle", true};
                         // Holds both things a Pascal string literal cannot take as they are: the
                         // apostrophe is doubled, and the line break leaves the quotes and becomes
                         // #13#10 between two strings joined by +.
                         r.message = "Don't\r\ngo";
                         r.breakLines = true;
                         r.buttons = {button("mrOk", "rsGo", false, false, true),
                                      button("mrCancel", "Won't")};
                         r.help = HelpKind::Keyword;
                         // A keyword takes the place of the numeric help context as the last
                         // argument and is quoted like other text, so its apostrophe is doubled
                         // too.
                         r.helpKeyword = "it's-help";
                     },
                     "QuestionDlg(rsTitle, 'Don''t' + #13#10 + 'go',\r\n"
                     "  mtConfirmation, [mrOk, rsGo, mrCancel, 'Won''t'], 'it''s-help');"},
        GenerateCase{"BlankHelpContextIsZero",
                     [](QuestionRequest& r) {
                         r.shape = CallShape::Message;
                         // Blanks alone count as no context. The argument is still written, as 0,
                         // and the request stays ready.
                         r.helpContext = "  ";
                         r.buttons = {button("mrOk")};
                     },
                     "QuestionDlg('Close', 'Save the changes?',\r\n"
                     "  mtConfirmation, [mrOk], 0);"},
        GenerateCase{"NoMessage", [](QuestionRequest& r) { r.message.clear(); }, ""},
        GenerateCase{"NoButton", [](QuestionRequest& r) { r.buttons.clear(); }, ""},
        GenerateCase{"TwoDefaults",
                     [](QuestionRequest& r) {
                         // Two default buttons make the request not ready, in line with the
                         // reader, which refuses a call that marks two.
                         r.buttons = {button("mrYes", {}, true), button("mrNo", {}, true)};
                     },
                     ""},
        GenerateCase{"CaptionCodeNotOneExpression",
                     [](QuestionRequest& r) {
                         // Code is written into the call as it stands, so a comma outside brackets
                         // would split the caption into two arguments and shift those after it.
                         // Such a request generates nothing.
                         r.caption = {"a, b", true};
                     },
                     ""}),
    [](const auto& info) { return info.param.name; });

// --- Hand-written calls read

struct ReadCase {
    std::string name;
    std::string text;
    // The shape after an embedded call has been counted as Message, see the test below.
    CallShape shape;
    // In the order of the list, with names the reader knows in their usual spelling: MRCLOSE in
    // the text is expected as mrClose.
    std::vector<QuestionButton> buttons;
    // What comparedResults gives, in the order the call names them. It can hold a result that no
    // button has, as mrCancel in the case row, and is empty in the rows of shape Message.
    std::vector<std::string> compared;
    std::string help; // as the call writes it
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionRead : public testing::TestWithParam<ReadCase> {};

// Reads the row's call and checks it against the row, then generates a call from the request and
// reads that one too. The second half compares requests and not texts, because the generated call
// need not share the layout or spelling of the hand-written one.
TEST_P(QuestionRead, ReadsTheButtonsAndWhatIsCompared) {
    const ReadCase& c = GetParam();
    const QuestionReading reading = readQuestionCall(c.text);
    const auto* request = std::get_if<QuestionRequest>(&reading);
    // The message after << is evaluated only when the check fails, and then the variant does hold
    // the error, so std::get cannot throw here.
    ASSERT_NE(request, nullptr) << describe(std::get<CallError>(reading));
    // An embedded call counts as Message whatever its shape field says. The row that begins with
    // Done := expects Message and no compared results even though = GoOn follows the call.
    EXPECT_EQ(request->embedded ? CallShape::Message : request->shape, c.shape);
    EXPECT_EQ(request->buttons, c.buttons);
    EXPECT_EQ(comparedResults(*request), c.compared);
    EXPECT_EQ(helpCode(*request), c.help);
    // What it generates means the same: it reads back as the same request.
    const std::optional<std::string> text = generate(*request);
    // Has to end the test on failure, since the text is dereferenced in the next line.
    ASSERT_TRUE(text);
    const QuestionReading again = readQuestionCall(*text);
    const auto* back = std::get_if<QuestionRequest>(&again);
    ASSERT_NE(back, nullptr) << *text;
    EXPECT_EQ(back->buttons, request->buttons);
    EXPECT_EQ(comparedResults(*back), comparedResults(*request));
    EXPECT_EQ(back->caption, request->caption);
    EXPECT_EQ(back->message, request->message);
}

// The list is flat, so the reader decides entry by entry where a button begins. In [mrYes,
// 'ISCANCEL', 'Upload', 'isdefault', mrNo] the two markers and the caption all belong to mrYes,
// and mrNo, a known result, opens the next button. In GoOn, rsGoOn, 'IsDefault', Stop the unknown
// name rsGoOn becomes GoOn's caption as code, and Stop, which follows the marker, is a new result.
// Joined literals such as 'No' + '!' read as the plain text No!, while a Format call stays code.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionRead,
    testing::Values(
        ReadCase{"MarkersInAnyCaseAndOrder",
                 "x := Dialogs.questiondlg('Sync', 'Now?', mtConfirmation,\n"
                 "  [mrYes, 'ISCANCEL', 'Upload', 'isdefault', mrNo], 0);",
                 CallShape::Message,
                 {button("mrYes", "Upload", true, true), button("mrNo")},
                 {},
                 "0"},
        ReadCase{"ConstantResultsAndCodeCaptions",
                 "Done := QuestionDlg(T, M, TMsgDlgType.mtWarning,\n"
                 "  [GoOn, rsGoOn, 'IsDefault', Stop, 'Stop', MRCLOSE, CloseText], Ctx) = GoOn;",
                 CallShape::Message,
                 {button("GoOn", "rsGoOn", true, false, true), button("Stop", "Stop"),
                  button("mrClose", "CloseText", false, false, true)},
                 {},
                 "Ctx"},
        ReadCase{"NumberComparedAndKeyword",
                 "if (QuestionDlg('U', 'Install?', mtInformation,\n"
                 "  [mrYes, 'Install', 100, 'Changes'], 'up-help') = 100) then Show;",
                 CallShape::MessageThen,
                 {button("mrYes", "Install"), button("100", "Changes")},
                 {"100"},
                 "'up-help'"},
        ReadCase{"ReturnValueFirstNotEqual",
                 "if mrok <> QuestionDlg('', 'Go?', mtCustom, [mrOk, mrCancel], '') then Exit;",
                 CallShape::MessageThen,
                 {button("mrOk"), button("mrCancel")},
                 {"mrOk"},
                 "''"},
        ReadCase{"CaseOfFormattedCaptions",
                 "case QuestionDlg(rsT, Format(rsQ, [N]), mtConfirmation,\n"
                 "    [mrYes, Format(rsA, [N]), mrNo, 'No' + '!', 'IsCancel'], 0) of\n"
                 "  mrYes: A;\n  mrNo, mrCancel: B;\nend;",
                 CallShape::MessageCase,
                 {button("mrYes", "Format(rsA, [N])", false, false, true),
                  button("mrNo", "No!", false, true)},
                 {"mrYes", "mrNo", "mrCancel"},
                 "0"}),
    [](const auto& info) { return info.param.name; });

// --- Refusals, with where they stand

struct RefusalCase {
    std::string name;
    std::string text;
    // The text describe gives: line and column, both counted from 1, and then the reason.
    std::string error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class QuestionRefusal : public testing::TestWithParam<RefusalCase> {};

// The call must give an error and no request, and both its place and its wording are compared.
TEST_P(QuestionRefusal, SaysWhereAndWhy) {
    const QuestionReading reading = readQuestionCall(GetParam().text);
    const auto* error = std::get_if<CallError>(&reading);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(describe(*error), GetParam().error);
}

// The place is not always that of the entry that broke the rule. A second caption is reported at
// the caption itself, 1:49, but a second default at the result of its button: 2:24 is mrNo, not
// the marker after it. In UnclosedList the 0 meant as the help context is taken as one more entry,
// because numbers can be results, so the error comes at the closing parenthesis in column 48.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionRefusal,
    testing::Values(
        RefusalCase{"SecondCaption", "QuestionDlg('a', 'b', mtWarning, [mrYes, 'Yes', 'Sure'], 0);",
                    "1:49: a second caption for the button 'mrYes'; a button has one caption"},
        RefusalCase{
            "TwoDefaults",
            "QuestionDlg('a', 'b', mtWarning,\n  [mrYes, 'IsDefault', mrNo, 'isDefault'], 0);",
            "2:24: only one button can be the default"},
        RefusalCase{"TwoCancels",
                    "QuestionDlg('a', 'b', mtWarning, [mrYes, 'IsCancel', mrNo, 'IsCancel'], 0);",
                    "1:54: only one button can be the cancel button"},
        RefusalCase{"CaptionBeforeAnyResult",
                    "QuestionDlg('a', 'b', mtWarning, ['Yes', mrYes], 0);",
                    "1:35: expected a result such as 'mrYes' before the button's caption, found "
                    "''Yes''"},
        RefusalCase{"DialogTypeVariable", "QuestionDlg('a', 'b', Kind, [mrOk], 0);",
                    "1:23: 'Kind' is not a dialog type the window offers"},
        RefusalCase{"ButtonsNotAList", "QuestionDlg('a', 'b', mtWarning, Btns, 0);",
                    "1:34: expected '[' to open the buttons, found 'Btns'"},
        RefusalCase{"UnclosedList", "QuestionDlg('a', 'b', mtWarning, [mrOk, 'OK', 0);",
                    "1:48: expected ']' to close the buttons, found ')'"}),
    [](const auto& info) { return info.param.name; });

// --- Edits in place

using EditCase = test::EditCaseOf<QuestionRequest>;

class QuestionInPlace : public testing::TestWithParam<EditCase> {};

TEST_P(QuestionInPlace, RewritesOnlyThePartThatChanged) {
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_EQ(
        (test::edited<LeadingQuestionCall, QuestionRequest>(GetParam().text, GetParam().change)),
        GetParam().expected);
}

// The spacing is uneven: a blank before some commas, none after mrNo, and none around the plus
// signs. A rewrite that reaches beyond the changed part would even this out and so fail the
// comparison. The indent before the call and the statement after it must survive as well.
const std::string kCall = "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
                          "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay'], 0) = mrYes then\n"
                          "    Close;\n";

// The expected texts show how small the replaced part is. A new caption for the second button
// turns mrNo,'Stay' into mrNo, 'Keep' with the generator's blank, while a new result leaves the
// caption alone and gives mrIgnore,'Stay'. A new message is written afresh with blanks around the
// plus signs, yet keeps sLineBreak for its line break instead of #13#10.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionInPlace,
    testing::Values(
        EditCase{"NothingChanged", kCall, [](QuestionRequest&) {}, kCall},
        EditCase{"Caption", kCall, [](QuestionRequest& r) { r.caption.text = "End"; },
                 "  if QuestionDlg('End' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay'], 0) = mrYes then\n"
                 "    Close;\n"},
        EditCase{"MessageKeepsItsLineBreakPiece", kCall,
                 [](QuestionRequest& r) { r.message = "Go?\r\nReally?"; },
                 "  if QuestionDlg('Quit' , 'Go?' + sLineBreak + 'Really?', mtWarning,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay'], 0) = mrYes then\n"
                 "    Close;\n"},
        EditCase{"DialogType", kCall, [](QuestionRequest& r) { r.dialogTypeIndex = 1; },
                 "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtError,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay'], 0) = mrYes then\n"
                 "    Close;\n"},
        EditCase{"OneButtonsCaption", kCall,
                 [](QuestionRequest& r) { r.buttons[1].caption->text = "Keep"; },
                 "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrNo, 'Keep'], 0) = mrYes then\n"
                 "    Close;\n"},
        EditCase{"OneButtonsResult", kCall,
                 [](QuestionRequest& r) { r.buttons[1].result = "mrIgnore"; },
                 "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrIgnore,'Stay'], 0) = mrYes then\n"
                 "    Close;\n"},
        EditCase{
            "ButtonAdded", kCall,
            [](QuestionRequest& r) { r.buttons.push_back(button("mrCancel", {}, false, true)); },
            "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
            "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay', mrCancel, 'IsCancel'], 0) = "
            "mrYes then\n"
            "    Close;\n"},
        EditCase{"HelpKeyword", kCall,
                 [](QuestionRequest& r) {
                     // Kind and keyword are set together: the kind selects which help value is
                     // written as the last argument, here 'quit' in place of 0.
                     r.help = HelpKind::Keyword;
                     r.helpKeyword = "quit";
                 },
                 "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay'], 'quit') = mrYes then\n"
                 "    Close;\n"},
        EditCase{"ComparedResultAndOperator", kCall,
                 [](QuestionRequest& r) {
                     // The request read from the call already has mrYes ticked. Without clearing,
                     // mrNo would be compared in addition to it and not in its place.
                     r.returnValues.clear();
                     r.returnValues[resultIndex(r, "mrNo")] = true;
                     r.comparison = Comparison::NotEqual;
                 },
                 "  if QuestionDlg('Quit' , 'Leave now?'+sLineBreak+'Sure?', mtWarning,\n"
                 "      [mrYes, 'Leave' ,'IsDefault', mrNo,'Stay'], 0) <> mrNo then\n"
                 "    Close;\n"}),
    [](const auto& info) { return info.param.name; });

// A changed argument that holds a directive is refused, the text given back; the others edit.
TEST(QuestionInPlace, ADirectiveFixesItsArgument) {
    // The directives stand inside the second argument, and {$ENDIF} touches the comma before
    // mtWarning. The button list has no directive next to it.
    const std::string text =
        "QuestionDlg('a', {$IFDEF X}'b'{$ELSE}'c'{$ENDIF}, mtWarning, [mrOk], 0);";
    const AnyLeadingCallReading reading = readAnyLeadingCall(text);
    const auto* call = callIn<LeadingQuestionCall>(reading);
    ASSERT_NE(call, nullptr);
    // Each edit works on its own copy of the request as read, so the three changes do not add up.
    QuestionRequest message = call->request;
    message.message = "d";
    EXPECT_EQ(editRefusal(text, readCallOf(reading), generate(message)).value_or(""),
              "the message holds the compiler directive {$IFDEF X} and cannot be changed");
    // A directive beside a comma fixes the arguments on both sides of it.
    QuestionRequest type = call->request;
    type.dialogTypeIndex = 1;
    // A refused edit shows as the input text coming back unchanged. The reason is available
    // separately from editRefusal.
    EXPECT_EQ(editedText(text, readCallOf(reading), generate(type)), text);
    QuestionRequest buttons = call->request;
    buttons.buttons.push_back(button("mrCancel"));
    // The list can still grow although other arguments of the same call are fixed, and the
    // directives come through untouched.
    EXPECT_EQ(editedText(text, readCallOf(reading), generate(buttons)),
              "QuestionDlg('a', {$IFDEF X}'b'{$ELSE}'c'{$ENDIF}, mtWarning, [mrOk, mrCancel], 0);");
}

// Every QuestionDlg site of the fixed sample that is read comes back byte for byte when
// nothing changed, with CR LF line ends too, and what it generates reads as what it read.
// A compared result that no button gives: named, so that the page's note and quorvel-gen's
// warning can say so. mrCancel, a result given by a button whatever its spelling, and a
// button whose result cannot be placed are not.
TEST(QuestionUnreachable, NamesTheComparedResultsNoButtonGives) {
    struct Row {
        const char* call;
        // Empty where nothing is to be reported.
        std::string expected;
    };
    // The wording follows the number of names, it for one and them for two, and mrYes is left out
    // of the second row because a button gives it. In the third row the button written as 6 counts
    // as giving mrYes. GoOn is a constant whose value the reader cannot know, so it might equal
    // mrAll and nothing is claimed.
    for (const Row& row : std::vector<Row>{
             {"if QuestionDlg('T', 'Q', mtConfirmation, [mrYes, 'Save', mrNo, 'Drop'], 0) = "
              "mrAll then",
              "mrAll cannot come back: no button gives it"},
             {"case QuestionDlg('T', 'Q', mtConfirmation, [mrYes, 'Save'], 0) of mrYes: A; "
              "mrNo: B; mrRetry: C; end;",
              "mrNo, mrRetry cannot come back: no button gives them"},
             {"if QuestionDlg('T', 'Q', mtConfirmation, [6, 'Save', mrNo, 'Drop'], 0) = mrYes "
              "then",
              ""},
             {"if QuestionDlg('T', 'Q', mtConfirmation, [mrYes, 'Save'], 0) = mrCancel then", ""},
             {"if QuestionDlg('T', 'Q', mtConfirmation, [GoOn, 'Go'], 0) = mrAll then", ""},
             {"QuestionDlg('T', 'Q', mtConfirmation, [mrYes, 'Save'], 0);", ""},
         }) {
        const QuestionReading reading = readQuestionCall(row.call);
        const auto* request = std::get_if<QuestionRequest>(&reading);
        // Ends the whole test, not just this row, so the call is printed to show where it stopped.
        ASSERT_NE(request, nullptr) << row.call;
        EXPECT_EQ(unreachableText(unreachableResults(*request)), row.expected) << row.call;
    }
}

// Takes each site through reading, generating and editing with an unchanged request.
TEST(QuestionSample, ReadSitesComeBackByteForByte) {
    int read = 0;
    for (const test::CallSite& site : test::readSitesOf<LeadingQuestionCall>()) {
        // The same site runs in its own form and with CR LF line ends, so an edit that wrote line
        // ends of its own would show in one of them.
        for (const std::string& text : {site.text, quorvel::test::withCrLf(site.text)}) {
            const AnyLeadingCallReading reading = readAnyLeadingCall(text);
            const auto* call = callIn<LeadingQuestionCall>(reading);
            ASSERT_NE(call, nullptr) << site.name;
            // The generated call may be laid out differently from the site. editedText has to find
            // that no part differs in meaning and hand back the original bytes.
            EXPECT_EQ(editedText(text, readCallOf(reading), generate(call->request)), text)
                << site.name;
        }
        // Counts sites and not texts: the two line-end forms of a site add one.
        ++read;
    }
    // Guards against a loop that checks little or nothing: if the sample were empty or fewer sites
    // were read, the comparisons above would still pass.
    EXPECT_GE(read, 24);
}

} // namespace
