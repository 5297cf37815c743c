// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg's variants (dialogvariants.h): the exact text of each, calls written by hand
// read back, what cannot be written or read, and edits in place.

#include "core/calledit.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/generator.h"
#include "editcase.h"
#include "requests.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using quorvel::CallShape;
using quorvel::CustomCaption;
using quorvel::DialogRequest;
using quorvel::DialogVariant;
using namespace quorvel::test;

// The start-up request with a message and a variant.
DialogRequest variantRequest(DialogVariant variant, std::string message = "Here?") {
    // Starts from a new request, which already has the information type, the OK button and help
    // context 0; that is why mtInformation, [mbOk], 0 appears in so many expected texts below.
    DialogRequest r;
    r.message = std::move(message);
    r.variant = variant;
    // This shape writes the bare call as a statement with its semicolon. Cases that want an if or
    // a case around it overwrite the shape.
    r.shape = CallShape::Message;
    return r;
}

// ---- Requests and the exact text written ----------------------------------------------

struct TextCase {
    std::string name;
    // Called once in the test body, so every test builds a request of its own.
    std::function<DialogRequest()> request;
    std::optional<std::string> expected; // none: refused
};

// GoogleTest looks this function up by the parameter's type, so it has to stay in the same
// namespace as the type. The table gives its tests no names, so they are numbered, and this output
// tells which case failed.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it binds the round-trip test to the table of requests.
class VariantText : public testing::TestWithParam<TextCase> {};

TEST_P(VariantText, IsWrittenExactlyAndReadsBackToItsRequest) {
    const DialogRequest request = GetParam().request();
    const std::optional<std::string> text = quorvel::generate(request);
    // Stops on a mismatch, so the text read back below is known to be the expected one.
    ASSERT_EQ(text, GetParam().expected);
    // An expected refusal ends here, as there is no text to read back.
    if (!text) {
        return;
    }
    // What is read back writes the same text and names the same variant's parts.
    const DialogRequest back = read(*text);
    // Compares texts and not fields, because a request may change in form on the way: " Left + 20
    // " is written without its outer blanks and can't come back with them.
    EXPECT_EQ(quorvel::generate(back), text);
    EXPECT_EQ(back.variant, request.variant);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VariantText,
    testing::Values(
        TextCase{"Pos",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Pos);
                     // The outer blanks are dropped when the position is written, while those
                     // inside the expression stay.
                     r.positionX = " Left + 20 ";
                     r.positionY = "Top";
                     return r;
                 },
                 "MessageDlgPos('Here?',\r\n  mtInformation, [mbOk], 0, Left + 20, Top);"},
        TextCase{"PosWithoutY",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Pos);
                     // Y is left unset, and this variant has no default for it, so nothing is
                     // written.
                     r.positionX = "10";
                     return r;
                 },
                 std::nullopt},
        TextCase{"PosTakesNoCaption",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Pos);
                     r.positionX = r.positionY = "10";
                     // The position is complete, so the title alone causes the refusal: this
                     // variant's call has no argument to hold one.
                     r.caption = "Title";
                     return r;
                 },
                 std::nullopt},
        TextCase{"PosPositionNotOneExpression",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Pos);
                     // The open bracket makes this less than a whole expression; written as it is,
                     // it would swallow the arguments after it.
                     r.positionX = "Min(1, 2";
                     r.positionY = "0";
                     return r;
                 },
                 std::nullopt},
        TextCase{"PosHelpWithItsFileQuotedAndADefaultButton",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::PosHelp);
                     // Wraps the call in an if that compares the result with mrOk, the result of
                     // the one button here that closes the dialog with an answer.
                     r.shape = CallShape::MessageThen;
                     r.positionX = r.positionY = "-1";
                     // Given as plain text, so it's quoted and its apostrophe doubled:
                     // 'Don''t.chm'.
                     r.helpFile = "Don't.chm";
                     // Added to the OK button that is already ticked, which gives [mbOk,mbHelp].
                     r.buttons[bHelp] = true;
                     r.defaultButton = bOk;
                     return r;
                 },
                 "if MessageDlgPosHelp('Here?',\r\n   mtInformation, [mbOk,mbHelp], 0, -1, -1, "
                 "'Don''t.chm', mbOk) = mrOk \r\n   then"},
        TextCase{"PosHelpFileAsCode",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::PosHelp);
                     r.positionX = "X";
                     r.positionY = "Y";
                     r.helpFile = "Application.HelpFile";
                     // Without this the expression would be written as a quoted file name.
                     r.helpFileIsCode = true;
                     return r;
                 },
                 "MessageDlgPosHelp('Here?',\r\n  mtInformation, [mbOk], 0, X, Y, "
                 "Application.HelpFile);"},
        TextCase{"TaskWithoutATitleWritesAnEmptyOne",
                 [] { return variantRequest(DialogVariant::Task); },
                 "TaskMessageDlg('', 'Here?',\r\n  mtInformation, [mbOk], 0);"},
        TextCase{"TaskTitleAsCodeInACase",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Task);
                     // Writes a case statement with one branch for each result value ticked, here
                     // just mrOk.
                     r.shape = CallShape::MessageCase;
                     r.caption = "Application.Title";
                     // The title follows the same rule as other texts that may be code: it's
                     // written without quotes.
                     r.captionIsCode = true;
                     return r;
                 },
                 "case TaskMessageDlg(Application.Title, 'Here?',\r\n     mtInformation, "
                 "[mbOk], 0) of\r\n  mrOk: ;\r\nend;"},
        TextCase{"TaskPos",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::TaskPos);
                     r.caption = "Go on";
                     r.positionX = "P.X";
                     r.positionY = "P.Y";
                     // The default button comes after both coordinates, so the tail of the call
                     // reads 0, P.X, P.Y, mbOk.
                     r.defaultButton = bOk;
                     return r;
                 },
                 "TaskMessageDlgPos('Go on', 'Here?',\r\n  mtInformation, [mbOk], 0, P.X, P.Y, "
                 "mbOk);"},
        TextCase{"TaskCustomCaptionsLiteralAndCode",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Task);
                     r.caption = "Close";
                     // Clears the ticked OK button first; otherwise mbOk would be written in front
                     // of mbYes and mbNo.
                     r.buttons = {};
                     r.buttons[bYes] = r.buttons[bNo] = true;
                     r.defaultButton = bNo;
                     // The flag beside each caption tells whether it's code: "Don't Save" with
                     // false becomes 'Don''t Save', and "SKeep" with true stays a bare name.
                     r.customCaptions =
                         std::vector<CustomCaption>{{"Don't Save", false}, {"SKeep", true}};
                     return r;
                 },
                 "TaskMessageDlg('Close', 'Here?',\r\n  mtInformation, [mbYes,mbNo], 0, mbNo, "
                 "['Don''t Save', SKeep]);"},
        TextCase{"MessageDlgCustomCaptions",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::MessageDlg);
                     r.defaultButton = bOk;
                     // The same list works for the plain variant, as long as a default button is
                     // set and there is no title.
                     r.customCaptions = std::vector<CustomCaption>{{"Fine", false}};
                     return r;
                 },
                 "MessageDlg('Here?',\r\n  mtInformation, [mbOk], 0, mbOk, ['Fine']);"},
        TextCase{"CustomCaptionsNeedADefaultButton",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Task);
                     // The list comes after the default button in the call, and arguments can't be
                     // skipped, so without that button it has no place to go.
                     r.customCaptions = std::vector<CustomCaption>{{"Fine", false}};
                     return r;
                 },
                 std::nullopt},
        TextCase{"CustomCaptionsNotWithTheLazarusCaption",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::MessageDlg);
                     // The only difference from MessageDlgCustomCaptions that matters: with a
                     // title as well, the two can't be written in one call.
                     r.caption = "Title";
                     r.defaultButton = bOk;
                     r.customCaptions = std::vector<CustomCaption>{{"Fine", false}};
                     return r;
                 },
                 std::nullopt},
        TextCase{"CustomCaptionsNotWithPos",
                 [] {
                     DialogRequest r = variantRequest(DialogVariant::Pos);
                     // Position and default button are both valid, which leaves the caption list
                     // as the reason for the refusal.
                     r.positionX = r.positionY = "0";
                     r.defaultButton = bOk;
                     r.customCaptions = std::vector<CustomCaption>{{"Fine", false}};
                     return r;
                 },
                 std::nullopt}));

// ---- Calls written by hand --------------------------------------------------------------

struct ReadCase {
    std::string name;
    std::string text;
    // Expected even when the source spells the name in small letters, as in dialogs.messagedlgpos.
    DialogVariant variant;
    std::string x, y;                 // the position read
    std::optional<std::string> title; // the title (caption) read
    std::string helpFile;             // as read
    // None means that the call has no list at all, while an empty vector means it has an empty
    // one, written []. The two must not be mixed up, or an edit would add or drop an argument.
    std::optional<std::vector<CustomCaption>> captions;
    std::string generated; // what the window writes from it
};

// Shows the case by its name in the output, as the tests of this table are numbered too.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Its cases state each part they expect, so a part read wrongly is named by its own check.
class HandWrittenVariant : public testing::TestWithParam<ReadCase> {};

TEST_P(HandWrittenVariant, ReadsItsPartsAndIsWrittenInTheWindowsLayout) {
    const ReadCase& c = GetParam();
    // The helper reports a failure itself when the text can't be read and returns a new request,
    // so the checks below still run and may fail as well.
    const DialogRequest r = read(c.text);
    EXPECT_EQ(r.variant, c.variant);
    EXPECT_EQ(r.positionX, c.x);
    EXPECT_EQ(r.positionY, c.y);
    // Compares just the title's text. Whether it was taken as code shows in the generated call,
    // where T has no quotes and Save's is written 'Save''s'.
    EXPECT_EQ(r.caption, c.title);
    EXPECT_EQ(r.helpFile, c.helpFile);
    // Compares the flags along with the texts, so 'A' + 'B' has to come back as the plain caption
    // AB, and Format(SDrop, [N]) as code.
    EXPECT_EQ(r.customCaptions, c.captions);
    EXPECT_EQ(quorvel::generate(r), c.generated);
}

// Buttons are written in the order of the Button list, not that of the source: [mbYes, mbNo,
// mbHelp] becomes [mbHelp,mbYes,mbNo]. The set names mbYesNo and mbYesNoCancel are spelled out
// button by button, and prefixes such as TMsgDlgBtn. are dropped. The call taken from an
// assignment is written without a semicolon, as it's only part of that statement.
INSTANTIATE_TEST_SUITE_P(
    Table, HandWrittenVariant,
    testing::Values(
        ReadCase{"PosQualifiedLowerCase",
                 "dialogs.messagedlgpos('Sure?', mtWarning, mbYesNo, 0, (Screen.Width div 3), "
                 "Top);",
                 DialogVariant::Pos, "(Screen.Width div 3)", "Top", std::nullopt, "", std::nullopt,
                 "dialogs.MessageDlgPos('Sure?',\r\n  mtWarning, [mbYes,mbNo], 0, (Screen.Width "
                 "div 3), Top);"},
        ReadCase{"PosPositionOverLinesWithAComment",
                 "if MessageDlgPos(S, mtError, [mbOK], 0,\n    Left + { inside } 10,\n    Top) "
                 "= mrOk then",
                 DialogVariant::Pos, "Left + { inside } 10", "Top", std::nullopt, "", std::nullopt,
                 "if MessageDlgPos(S,\r\n   mtError, [mbOk], 0, Left + { inside } 10, Top) = "
                 "mrOk \r\n   then"},
        ReadCase{"PosHelpFileLiteralAndDefaultButton",
                 "MessageDlgPosHelp('Go?', mtConfirmation, [mbYes, mbNo, mbHelp], 12, 1, 2, "
                 "'app.chm', mbNo);",
                 DialogVariant::PosHelp, "1", "2", std::nullopt, "app.chm", std::nullopt,
                 "MessageDlgPosHelp('Go?',\r\n  mtConfirmation, [mbHelp,mbYes,mbNo], 12, 1, 2, "
                 "'app.chm', mbNo);"},
        ReadCase{"TaskTitleMadeOfPiecesInAnAssignment",
                 "Answer := TaskMessageDlg('Save' + #39 + 's', Msg, mtConfirmation, "
                 "mbYesNoCancel, 0);",
                 DialogVariant::Task, "", "", std::string("Save's"), "", std::nullopt,
                 "TaskMessageDlg('Save''s', Msg,\r\n  mtConfirmation, [mbCancel,mbYes,mbNo], "
                 "0)"},
        ReadCase{"TaskCustomCaptionsOverLines",
                 "TaskMessageDlg(T, M, mtWarning, [mbYes, mbNo], 0, mbNo,\n  ['Keep', "
                 "Format(SDrop, [N]), 'A' + 'B']);",
                 DialogVariant::Task, "", "", std::string("T"), "",
                 std::vector<CustomCaption>{
                     {"Keep", false}, {"Format(SDrop, [N])", true}, {"AB", false}},
                 "TaskMessageDlg(T, M,\r\n  mtWarning, [mbYes,mbNo], 0, mbNo, ['Keep', "
                 "Format(SDrop, [N]), 'AB']);"},
        ReadCase{"MessageDlgCustomCaptionsEmptyList",
                 "MessageDlg(M, mtWarning, [mbOK], 0, mbOK, []);", DialogVariant::MessageDlg, "",
                 "", std::nullopt, "", std::vector<CustomCaption>{},
                 "MessageDlg(M,\r\n  mtWarning, [mbOk], 0, mbOk, []);"},
        ReadCase{"TaskPosScopedNames",
                 "TaskMessageDlgPos(STitle, SAsk, TMsgDlgType.mtConfirmation, "
                 "[TMsgDlgBtn.mbYes], 0, P.X, P.Y, TMsgDlgBtn.mbYes)",
                 DialogVariant::TaskPos, "P.X", "P.Y", std::string("STitle"), "", std::nullopt,
                 "TaskMessageDlgPos(STitle, SAsk,\r\n  mtConfirmation, [mbYes], 0, P.X, P.Y, "
                 "mbYes);"}));

struct RefusedCase {
    std::string name;
    std::string text;
    std::string message; // "LINE:COLUMN: message"
};

// Prints the name alone, which keeps the long source text out of the failure heading.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// Separate from the fixture above, whose test counts a call that can't be read as a failure.
class RefusedVariant : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedVariant, NamesWhereAndWhy) {
    // Calls the reader directly, because the read helper would fail the test on the very error
    // expected here.
    const quorvel::CallReading reading = quorvel::readCall(GetParam().text);
    const auto* error = std::get_if<quorvel::CallError>(&reading);
    // Ends the test when the call was read after all, before the pointer is used.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(quorvel::describe(*error), GetParam().message);
}

// The column is that of the token found. In MessageDlgPos(S, mtError, [mbOK], 0); the help context
// is at 35, so the missing position is reported at the bracket, 36. The last case shows that
// captions can be read only from a list written in the call, not from a variable.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedVariant,
    testing::Values(
        RefusedCase{"PosWithoutItsPosition", "MessageDlgPos(S, mtError, [mbOK], 0);",
                    "1:36: expected ',' and the position X after the help context, found ')'"},
        RefusedCase{"PosWithoutY", "MessageDlgPos(S, mtError, [mbOK], 0, 10);",
                    "1:40: expected ',' and the position Y after the position X, found ')'"},
        RefusedCase{"PosHelpWithoutItsFile", "MessageDlgPosHelp(S, mtError, [mbOK], 0, 1, 2);",
                    "1:46: expected ',' and the help file after the position, found ')'"},
        RefusedCase{"PosArgumentBeyondTheDefaultButton",
                    "MessageDlgPos(S, mtError, [mbOK], 0, 1, 2, mbOK, 3);",
                    "1:48: expected ')' to close the call, found ','"},
        RefusedCase{"TaskCaptionsNotClosed",
                    "TaskMessageDlg(T, S, mtError, [mbOK], 0, mbOK, ['A', 'B');",
                    "1:57: expected ']' to close the button captions, found ')'"},
        RefusedCase{"TaskCaptionsInAVariable",
                    "TaskMessageDlg(T, S, mtError, [mbOK], 0, mbOK, Captions);",
                    "1:48: expected '[' and the buttons' captions, found 'Captions'"}));

// ---- Edits in place -------------------------------------------------------------------

using EditCase = EditCaseOf<DialogRequest>;

// Fixes the kind of call that the shared edit helper works on, so the test passes just a text and
// a change.
std::string editedCall(const std::string& text, const std::function<void(DialogRequest&)>& change) {
    return edited<quorvel::LeadingCall>(text, change);
}

// The cases give a source text, a change to the request and the whole text expected afterwards.
class VariantInPlace : public testing::TestWithParam<EditCase> {};

TEST_P(VariantInPlace, RewritesOnlyThePartThatChanged) {
    EXPECT_EQ(editedCall(GetParam().text, GetParam().change), GetParam().expected);
}

// Spreads the call over two lines, with a comment behind its last argument and a statement after
// it, so that any rewriting beyond the changed part shows up.
const std::string kPos = "  if MessageDlgPos(SDelete, mtWarning, [mbOK, mbCancel], 0, P.X,\n"
                         "                   P.Y { below }) <> mrOk then\n    Exit;\n";
// Its buttons stand in another order than the one generated for a new call, so edits elsewhere
// also prove that the button list is left as typed.
const std::string kTask =
    " Answer := TaskMessageDlg('Close scene', 'Save it?',\n  mtConfirmation, [mbYes, mbNo, "
    "mbCancel], 0, mbCancel, ['Save', 'Don''t Save', 'Cancel']);\n";

// An argument added at the end goes behind the comment of the one before it: P.Y { below },
// mbCancel. A change of variant lays the call out anew, with a line break after the message, but
// reuses the source text of the arguments it keeps, such as mbYesNo, HC_X and the comment { msg }.
// In that case the second line gets four blanks, two more than the call's own line.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantInPlace,
    testing::Values(
        EditCase{"NothingChangedComesBackByteForByte", kPos, [](DialogRequest&) {}, kPos},
        EditCase{"NothingChangedInATaskWithCaptions", kTask, [](DialogRequest&) {}, kTask},
        EditCase{"PositionXChanged", kPos, [](DialogRequest& r) { r.positionX = "P.X + 8"; },
                 "  if MessageDlgPos(SDelete, mtWarning, [mbOK, mbCancel], 0, P.X + 8,\n"
                 "                   P.Y { below }) <> mrOk then\n    Exit;\n"},
        EditCase{"PositionYChangedKeepsTheCommentAfterIt", kPos,
                 [](DialogRequest& r) { r.positionY = "Top"; },
                 "  if MessageDlgPos(SDelete, mtWarning, [mbOK, mbCancel], 0, P.X,\n"
                 "                   Top { below }) <> mrOk then\n    Exit;\n"},
        EditCase{"DefaultButtonAddedAfterThePosition", kPos,
                 [](DialogRequest& r) { r.defaultButton = bCancel; },
                 "  if MessageDlgPos(SDelete, mtWarning, [mbOK, mbCancel], 0, P.X,\n"
                 "                   P.Y { below }, mbCancel) <> mrOk then\n    Exit;\n"},
        EditCase{"HelpFileChanged",
                 "MessageDlgPosHelp(S, mtError, [mbOK, mbHelp], 310, X, Y, 'manual.chm');",
                 [](DialogRequest& r) { r.helpFile = "guide.chm"; },
                 "MessageDlgPosHelp(S, mtError, [mbOK, mbHelp], 310, X, Y, 'guide.chm');"},
        EditCase{"TitleChanged", kTask, [](DialogRequest& r) { r.caption = "Close the scene"; },
                 " Answer := TaskMessageDlg('Close the scene', 'Save it?',\n  mtConfirmation, "
                 "[mbYes, mbNo, mbCancel], 0, mbCancel, ['Save', 'Don''t Save', 'Cancel']);\n"},
        EditCase{"CustomCaptionsChanged", kTask,
                 [](DialogRequest& r) {
                     (*r.customCaptions)[1] = {"Drop", false};
                 },
                 " Answer := TaskMessageDlg('Close scene', 'Save it?',\n  mtConfirmation, "
                 "[mbYes, mbNo, mbCancel], 0, mbCancel, ['Save', 'Drop', 'Cancel']);\n"},
        EditCase{"CustomCaptionsTakenAway", kTask,
                 [](DialogRequest& r) { r.customCaptions.reset(); },
                 " Answer := TaskMessageDlg('Close scene', 'Save it?',\n  mtConfirmation, "
                 "[mbYes, mbNo, mbCancel], 0, mbCancel);\n"},
        EditCase{"DefaultButtonTakenAwayWithTheCaptions", kTask,
                 [](DialogRequest& r) {
                     // The value -1 stands for no default button.
                     r.defaultButton = -1;
                     // Has to go along with the default button, since a caption list without one
                     // is refused.
                     r.customCaptions.reset();
                 },
                 " Answer := TaskMessageDlg('Close scene', 'Save it?',\n  mtConfirmation, "
                 "[mbYes, mbNo, mbCancel], 0);\n"},
        EditCase{"CustomCaptionsAddedAfterTheDefaultButton",
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0, mbNo);",
                 [](DialogRequest& r) {
                     // The default button is already in the call, so only the list is added. One
                     // caption for two buttons is accepted, so the lengths needn't match.
                     r.customCaptions = std::vector<CustomCaption>{{"Yes!", false}};
                 },
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0, mbNo, ['Yes!']);"},
        EditCase{"CustomCaptionsAddedWithANewDefaultButton",
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0);",
                 [](DialogRequest& r) {
                     // Set in the same edit as the captions, because the list can't be written
                     // without it; the two are added in that order, mbNo and then ['Yes!'].
                     r.defaultButton = bNo;
                     r.customCaptions = std::vector<CustomCaption>{{"Yes!", false}};
                 },
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0, mbNo, ['Yes!']);"},
        EditCase{"VariantChangedKeepsTheArgumentsText",
                 "  MessageDlgPos(SHere { msg }, mtConfirmation, mbYesNo, HC_X, 100, 100);",
                 [](DialogRequest& r) { r.variant = DialogVariant::MessageDlg; },
                 "  MessageDlg(SHere { msg },\n    mtConfirmation, mbYesNo, HC_X);"},
        EditCase{"TurnedIntoAPositionedCall", "MessageDlg(S, mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) {
                     // Both coordinates have to be set with the new variant, or there would be no
                     // text to write. The source's spelling mbOK survives, where a newly generated
                     // call would have mbOk.
                     r.variant = DialogVariant::Pos;
                     r.positionX = "10";
                     r.positionY = "20";
                 },
                 "MessageDlgPos(S,\n  mtWarning, [mbOK], 0, 10, 20);"}));

} // namespace
