// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel --edit in-process: for each input, the text that goes back to the editor.

#include "app/editfilter.h"
#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/generator.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using quorvel::edit::CallText;

// ---------------------------------------------------------------------------------------
// The text handed back

struct HandBackCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    std::string name;
    std::string input;
    // With nullopt the input has to come back unchanged.
    std::optional<std::string> generated; // what the window last generated, CR LF between lines
    std::string expected;
};

void PrintTo(const HandBackCase& c, std::ostream* os) {
    *os << c.name;
}

class HandBack : public testing::TestWithParam<HandBackCase> {};

// Reading the call and putting the new text in its place are checked through the final string
// alone, byte for byte, so a wrong line break or a lost blank fails the row.
TEST_P(HandBack, PutsTheGeneratedTextInTheCallsPlace) {
    const HandBackCase& c = GetParam();
    EXPECT_EQ(CallText(c.input).handBack(c.generated), c.expected);
}

// Where a change cannot be written in place, the generated call takes the call's place: its
// lines in the input's line breaks and indentation.
class Splice : public testing::TestWithParam<HandBackCase> {};

TEST_P(Splice, PutsTheGeneratedLinesInTheInputsLayout) {
    const HandBackCase& c = GetParam();
    const auto call = quorvel::readCallOf(quorvel::readAnyLeadingCall(c.input));
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(quorvel::spliceCall(c.input, call->begin, call->end, *c.generated), c.expected);
}

// Only the part up to "then" is the call; the Save line after it must come through untouched. The
// two leading blanks are the indentation that the generated lines take on.
const std::string kThenIn =
    "  if MessageDlg('Save?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;\n";
// Adds mbCancel, so that a result taken from the input by mistake shows. The blank before the
// second CR LF belongs to the text and must be kept.
const std::string kThenGenerated =
    "if MessageDlg('Save?',\r\n   mtConfirmation, [mbYes,mbNo,mbCancel], 0) = mrYes \r\n   then";
// Has neither indentation nor a line break, so that rows can put their own around it.
const std::string kPlainIn = "MessageDlg('Hi', mtError, [mbOk], 0);";
// The two blanks of the second line are its own and add to the input's indentation: after an input
// indented by four, that line starts with six.
const std::string kPlainGenerated = "MessageDlg('Hi',\r\n  mtWarning, [mbOk], 0);";

// Replaces every LF of text by lineBreak.
std::string withBreaks(std::string text, const std::string& lineBreak) {
    std::string out;
    for (char c : text) {
        // Builds a new string instead of replacing in place, where the LF inside an inserted CR LF
        // could be met again. The text must hold lone LFs only: with CR LF as lineBreak, a CR LF
        // already there would become CR CR LF.
        out += c == '\n' ? lineBreak : std::string(1, c);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandBack,
    testing::Values(
        HandBackCase{"NothingGeneratedGivesTheInput", kThenIn, std::nullopt, kThenIn},
        // Start without a change writes what the call read generates: the input comes back
        // as it was written, not in the window's layout.
        HandBackCase{"NothingChangedGivesTheInput", kThenIn,
                     "if MessageDlg('Save?',\r\n   mtConfirmation, [mbYes,mbNo], 0) = mrYes "
                     "\r\n   then",
                     kThenIn},
        HandBackCase{
            "NothingChangedInABoxCallGivesTheInput",
            "x := Application.MessageBox('Go?', 'Q', MB_YESNO + MB_ICONQUESTION) = IDYES;",
            "Application.MessageBox('Go?',\r\n  'Q', MB_YESNO or MB_ICONQUESTION)",
            "x := Application.MessageBox('Go?', 'Q', MB_YESNO + MB_ICONQUESTION) = IDYES;"},
        HandBackCase{"UnreadableCallGivesTheInput", "  WriteLn('Hi');\n", kPlainGenerated,
                     "  WriteLn('Hi');\n"},
        // A change rewrites only the parts that changed, in the input's own style.
        HandBackCase{"ChangedPartsRewrittenInPlace", kThenIn, kThenGenerated,
                     "  if MessageDlg('Save?', mtConfirmation, [mbYes, mbNo, mbCancel], 0) = "
                     "mrYes then\n    Save;\n"},
        HandBackCase{"ChangedShapeRewritesTheStatement", kThenIn, kPlainGenerated,
                     "  MessageDlg('Hi',\n    mtWarning, [mbOk], 0);\n    Save;\n"}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Table, Splice,
    testing::Values(
        HandBackCase{"IndentedLinesWithFinalBreak", kThenIn, kThenGenerated,
                     "  if MessageDlg('Save?',\n"
                     "     mtConfirmation, [mbYes,mbNo,mbCancel], 0) = mrYes \n"
                     "     then\n"
                     "    Save;\n"},
        HandBackCase{"CrLfInputGetsCrLf", withBreaks(kThenIn, "\r\n"), kThenGenerated,
                     "  if MessageDlg('Save?',\r\n"
                     "     mtConfirmation, [mbYes,mbNo,mbCancel], 0) = mrYes \r\n"
                     "     then\r\n"
                     "    Save;\r\n"},
        HandBackCase{"LoneCrInputGetsLoneCr", withBreaks(kThenIn, "\r"), kThenGenerated,
                     "  if MessageDlg('Save?',\r"
                     "     mtConfirmation, [mbYes,mbNo,mbCancel], 0) = mrYes \r"
                     "     then\r"
                     "    Save;\r"},
        HandBackCase{"OneLineWithoutBreakGetsLfAndNoFinalBreak", kPlainIn, kPlainGenerated,
                     "MessageDlg('Hi',\n  mtWarning, [mbOk], 0);"},
        HandBackCase{"FinalBreakKept", kPlainIn + "\n", kPlainGenerated,
                     "MessageDlg('Hi',\n  mtWarning, [mbOk], 0);\n"},
        HandBackCase{"TabsIndentEveryLine", "\t\t" + kPlainIn + "\n", kPlainGenerated,
                     "\t\tMessageDlg('Hi',\n\t\t  mtWarning, [mbOk], 0);\n"},
        HandBackCase{"LinesAndCommentsBeforeTheCallKept",
                     "\xEF\xBB\xBF// ask first\n    { why } " + kPlainIn + "\n", kPlainGenerated,
                     "\xEF\xBB\xBF// ask first\n    { why } MessageDlg('Hi',\n"
                     "      mtWarning, [mbOk], 0);\n"},
        HandBackCase{"TextAfterTheSemicolonKept", "  " + kPlainIn + " // done\n  Close;\n",
                     kPlainGenerated,
                     "  MessageDlg('Hi',\n    mtWarning, [mbOk], 0); // done\n  Close;\n"},
        HandBackCase{"StatementAfterThenKeptWhenTheShapeChanges", kThenIn, kPlainGenerated,
                     "  MessageDlg('Hi',\n    mtWarning, [mbOk], 0);\n    Save;\n"},
        // A case's branch statements are part of the call's text: the generated case,
        // whose branches are empty, replaces them.
        HandBackCase{"CaseBranchesReplaced",
                     "case MessageDlg('Q', mtError, [mbYes, mbNo], 0) of\n"
                     "  mrYes: Save;\n  mrNo: ;\nend;\nClose;\n",
                     "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n"
                     "  mrYes: ;\r\n  mrNo: ;\r\nend;",
                     "case MessageDlg('Q',\n     mtError, [mbYes,mbNo], 0) of\n"
                     "  mrYes: ;\n  mrNo: ;\nend;\nClose;\n"},
        // The branches no longer ticked stay as comment lines after the case: a statement
        // after the case on its line goes on a line of its own, not into the comment.
        HandBackCase{"StatementAfterUntickedBranchesOnALineOfItsOwn",
                     "  case MessageDlg('Q', mtError, [mbYes, mbNo], 0) of mrYes: A; mrNo: B; "
                     "end; Done; { x }\n  Next;\n",
                     "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n"
                     "  mrYes: A;\r\nend;\r\n// mrNo: B;",
                     "  case MessageDlg('Q',\n       mtError, [mbYes,mbNo], 0) of\n"
                     "    mrYes: A;\n  end;\n  // mrNo: B;\n   Done; { x }\n  Next;\n"},
        HandBackCase{"BlanksAfterUntickedBranchesStayOnTheirLine",
                     "case MessageDlg('Q', mtError, [mbYes, mbNo], 0) of mrYes: A; mrNo: B; "
                     "end; \t\r\nNext;",
                     "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n"
                     "  mrYes: A;\r\nend;\r\n// mrNo: B;",
                     "case MessageDlg('Q',\r\n     mtError, [mbYes,mbNo], 0) of\r\n"
                     "  mrYes: A;\r\nend;\r\n// mrNo: B; \t\r\nNext;"},
        // A help context may hold line breaks of any kind: each is a line break of the input.
        HandBackCase{"EveryBreakOfTheGeneratedText", "  " + kPlainIn + "\r\n",
                     "MessageDlg('Hi',\r\n  mtError, [mbOk], a\rb\nc);",
                     "  MessageDlg('Hi',\r\n    mtError, [mbOk], a\r\n  b\r\n  c);\r\n"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// The input's encoding

// The call that Start writes for the call read, its help context changed to 7, or nothing
// changed.
std::string started(const CallText& text, bool changed = true) {
    const auto* call = quorvel::callIn<quorvel::LeadingCall>(text.reading());
    if (!call) {
        ADD_FAILURE() << "no call read";
        return {};
    }
    quorvel::DialogRequest request = call->request;
    if (changed) {
        request.helpContext = "7";
    }
    return *quorvel::generate(request);
}

struct EncodingCase {
    std::string name;
    std::string input;
    std::string page;
    std::string expected; // Start pressed, the help context changed to 7
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class InItsEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(InItsEncoding, TheCallComesBackInTheInputsEncoding) {
    const EncodingCase& c = GetParam();
    const CallText text(c.input, *quorvel::CodePage::find(c.page));
    const std::string generated = started(text);
    EXPECT_EQ(text.refusal(generated), std::nullopt);
    EXPECT_EQ(text.handBack(generated), c.expected);
    // Nothing changed, the input comes back as it was.
    EXPECT_EQ(text.handBack(started(text, false)), c.input);
}

const std::string k1252Then =
    "  if MessageDlg('Caf\xE9 \x80 l''ami', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n"
    "    Save; // d\xE9j\xE0 \x81\n";
const std::string k1252ThenBack =
    "  if MessageDlg('Caf\xE9 \x80 l''ami', mtConfirmation, [mbYes, mbNo], 7) = mrYes then\n"
    "    Save; // d\xE9j\xE0 \x81\n";

INSTANTIATE_TEST_SUITE_P(
    Table, InItsEncoding,
    testing::Values(EncodingCase{"Windows1252Lf", k1252Then, "windows-1252", k1252ThenBack},
                    EncodingCase{"Windows1252CrLf", withBreaks(k1252Then, "\r\n"), "windows-1252",
                                 withBreaks(k1252ThenBack, "\r\n")},
                    EncodingCase{"Windows1250Named",
                                 "\tx := MessageDlg('\xB3\xF3"
                                 "d\x9F', mtError, [mbOK], 0);\r\n",
                                 "windows-1250",
                                 "\tx := MessageDlg('\xB3\xF3"
                                 "d\x9F', mtError, [mbOK], 7);\r\n"},
                    EncodingCase{
                        "Utf8WithBomNoMatterThePage",
                        "\xEF\xBB\xBFMessageDlg('Caf\xC3\xA9 \xC5\x82', mtError, [mbOK], 0);\n",
                        "iso-8859-5",
                        "\xEF\xBB\xBFMessageDlg('Caf\xC3\xA9 \xC5\x82', mtError, [mbOK], 7);\n"}),
    [](const auto& info) { return info.param.name; });

TEST(CallText, RefusesWhatTheInputsEncodingCannotHold) {
    const CallText text(k1252Then);
    const std::string generated = "MessageDlg('\xC5\x82',\r\n  mtError, [mbOk], 0);";
    EXPECT_EQ(text.refusal(generated), "The character '\xC5\x82' (U+0142) cannot be written in "
                                       "windows-1252, the file's encoding.");
    // Should one come, the input goes back unchanged.
    EXPECT_EQ(text.handBack(generated), k1252Then);
    EXPECT_EQ(CallText(kPlainIn).refusal(generated), std::nullopt);
}

// Start refuses a change to a part that holds a compiler directive, as a sentence the
// window shows; the input goes back unchanged.
TEST(CallText, RefusesAChangeToAPartThatHoldsADirective) {
    const std::string input = "MessageDlg(S, mtWarning, [mbOK {$IFDEF X}, mbHelp{$ENDIF}], 0);";
    const CallText text(input);
    const std::string generated = "MessageDlg(S,\r\n  mtWarning, [mbOk], 0);";
    EXPECT_EQ(text.refusal(generated),
              "The buttons hold the compiler directive {$IFDEF X} and cannot be changed.");
    EXPECT_EQ(text.handBack(generated), input);
    EXPECT_EQ(text.refusal("MessageDlg(S,\r\n  mtError, [mbOk,mbHelp], 0);"), std::nullopt);
}

TEST(CallText, ReadsTheCallAtTheInputsStart) {
    const CallText text(kThenIn);
    const auto* call = quorvel::callIn<quorvel::LeadingCall>(text.reading());
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->request.message, "Save?");
    EXPECT_EQ(call->request.shape, quorvel::CallShape::MessageThen);
    EXPECT_EQ(text.input(), kThenIn);

    const CallText unreadable("MessageDlg('Hi', mtError, Buttons, 0);");
    const auto* error = std::get_if<quorvel::CallError>(&unreadable.reading());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(quorvel::describe(*error),
              "1:27: expected '[' or a set of buttons such as 'mbYesNo', found 'Buttons'");
}

} // namespace
