// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The ShowMessage family: requests and the exact texts they generate, hand-written calls
// read back, refusals with where, and edits written in place.

#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/showmessage.h"
#include "core/showmessagefunction.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

using namespace quorvel;

// These tests take ShowMessage, ShowMessageFmt and ShowMessagePos calls through writing, reading,
// refusal and editing. Each group is a table of cases fed to one parameterised test: a request
// goes to generate, a text goes to a reader, and an edit reads a text, changes a copy of the
// request and writes it back into that text. Reading and generating meet in the middle two steps,
// since a call read must also generate a known text. The closing test pins down how a compiler
// directive blocks a change to the part that holds it. The helper here fills in the message alone,
// so a case shows just the fields that differ from a new request.
ShowMessageRequest message(std::string text) {
    ShowMessageRequest r;
    r.message = std::move(text);
    return r;
}

// ---- Requests and their texts

struct GenerateCase {
    // Becomes the last part of the test's full name, so it has to be unique in its table and made
    // of letters and digits.
    const char* name;
    // A function and not a finished request, so each case can set several fields in place; it runs
    // inside the test body.
    std::function<ShowMessageRequest()> request;
    std::optional<std::string> text; // none: not ready
};

// Adds nothing to its base; the separate class ties this test to its own table and parameter type.
class Generates : public testing::TestWithParam<GenerateCase> {};

TEST_P(Generates, TheExactText) {
    // Both sides are optionals, so a case without a text passes only when generate returns none;
    // an empty string would fail it.
    EXPECT_EQ(generate(GetParam().request()), GetParam().text);
}

// The lambda at the end of the table names each test after its case, as in
// Table/Generates.TheExactText/Plain; without it the tests would be numbered.
INSTANTIATE_TEST_SUITE_P(
    Table, Generates,
    testing::Values(GenerateCase{"Plain", [] { return message("Hello"); }, "ShowMessage('Hello');"},
                    GenerateCase{"ApostropheDoubledBlanksTrimmed",
                                 [] { return message("  It's done \r\n"); },
                                 "ShowMessage('It''s done');"},
                    GenerateCase{"LinesJoinedWithBreakLines",
                                 [] {
                                     // With breakLines set, the break between the two lines is
                                     // written as a piece of its own. No lineBreakPiece is given
                                     // here, so the default #13#10 appears; the next case leaves
                                     // breakLines off and gets 'OneTwo'.
                                     ShowMessageRequest r = message("One\r\nTwo");
                                     r.breakLines = true;
                                     return r;
                                 },
                                 "ShowMessage('One' + #13#10 + 'Two');"},
                    GenerateCase{"LinesRunTogetherWithout", [] { return message("One\r\nTwo"); },
                                 "ShowMessage('OneTwo');"},
                    GenerateCase{"ThePieceReadKept",
                                 [] {
                                     ShowMessageRequest r = message("One\r\nTwo");
                                     r.breakLines = true;
                                     // Replaces the default #13#10, so a call that was read with
                                     // another spelling of the break can be written with that same
                                     // spelling.
                                     r.lineBreakPiece = "sLineBreak";
                                     return r;
                                 },
                                 "ShowMessage('One' + sLineBreak + 'Two');"},
                    GenerateCase{"Code",
                                 [] {
                                     ShowMessageRequest r = message(" 'Count: ' + IntToStr(N) ");
                                     // The message is now an expression: its outer blanks go, but
                                     // its apostrophes are neither doubled nor wrapped in further
                                     // quotes.
                                     r.messageIsCode = true;
                                     return r;
                                 },
                                 "ShowMessage('Count: ' + IntToStr(N));"},
                    GenerateCase{"FmtWithoutArgumentsWritesAnEmptyArray",
                                 [] {
                                     // The doubled percent sign passes through untouched, as
                                     // generating doesn't interpret the format. The arguments are
                                     // left unset, and the call still gets its second parameter as
                                     // [].
                                     ShowMessageRequest r = message("100%%");
                                     r.function = ShowFunction::Fmt;
                                     return r;
                                 },
                                 "ShowMessageFmt('100%%', []);"},
                    GenerateCase{"FmtArguments",
                                 [] {
                                     ShowMessageRequest r = message("%d of %s");
                                     r.function = ShowFunction::Fmt;
                                     // The brackets belong to the field's value, so the text goes
                                     // into the call as it stands, and a variable's name would fit
                                     // there as well.
                                     r.arguments = "[Count, Name]";
                                     return r;
                                 },
                                 "ShowMessageFmt('%d of %s', [Count, Name]);"},
                    GenerateCase{"PosDefaultsToTheCorner",
                                 [] {
                                     ShowMessageRequest r = message("Here");
                                     // X and Y keep the values a new request has, which are
                                     // written as 0, 0.
                                     r.function = ShowFunction::Pos;
                                     return r;
                                 },
                                 "ShowMessagePos('Here', 0, 0);"},
                    GenerateCase{"QualifiedAndInsideAStatement",
                                 [] {
                                     ShowMessageRequest r = message("a");
                                     // The qualifier carries its own closing dot and is put
                                     // directly before the function's name.
                                     r.qualifier = "Vcl.Dialogs.";
                                     // An embedded call is part of a larger statement, so it's
                                     // written without the closing semicolon.
                                     r.embedded = true;
                                     return r;
                                 },
                                 "Vcl.Dialogs.ShowMessage('a')"},
                    GenerateCase{"NoMessage", [] { return ShowMessageRequest{}; }, std::nullopt},
                    GenerateCase{"CodeNotOneExpression",
                                 [] {
                                     // A semicolon ends a statement and can't stand inside an
                                     // expression, so as code this message gives no text at all.
                                     ShowMessageRequest r = message("A; B");
                                     r.messageIsCode = true;
                                     return r;
                                 },
                                 std::nullopt},
                    GenerateCase{"FmtArgumentsNotOneExpression",
                                 [] {
                                     ShowMessageRequest r = message("%d");
                                     r.function = ShowFunction::Fmt;
                                     // The bracket is never closed. Arguments are checked as one
                                     // expression in the same way as a message given as code.
                                     r.arguments = "[A";
                                     return r;
                                 },
                                 std::nullopt},
                    GenerateCase{"PosWithoutY",
                                 [] {
                                     ShowMessageRequest r = message("a");
                                     r.function = ShowFunction::Pos;
                                     // A blank position counts as missing. It isn't turned back
                                     // into the default 0, so the request isn't ready.
                                     r.y = " ";
                                     return r;
                                 },
                                 std::nullopt}),
    [](const auto& info) { return info.param.name; });

// ---- Hand-written calls read back

struct ReadCase {
    const char* name;
    std::string text;
    // Differs from the text wherever the layout does: "  showmessage ( 'Done'  )" generates
    // ShowMessage('Done'); with the standard letter case, no inner blanks and a semicolon.
    std::string generated; // what the request read writes again
    ShowFunction function = ShowFunction::Plain;
    // True when the argument can't be held as plain text. 'Top' + LineEnding + 'Bottom' is still
    // text in two lines, while 'Count: ' + IntToStr(N) is code.
    bool messageIsCode = false;
};

// Every case here has to be readable; calls that must fail have their own fixture and table below.
class ReadsBack : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsBack, WhatTheCallMeans) {
    const ReadCase& c = GetParam();
    // Kept in a named variable because the pointer taken next points into it.
    const ShowMessageReading reading = readShowMessageCall(c.text);
    const auto* request = std::get_if<ShowMessageRequest>(&reading);
    // The streamed part runs only when the assertion fails. That matters, because
    // std::get<CallError> would throw on a reading that holds a request.
    ASSERT_NE(request, nullptr) << describe(std::get<CallError>(reading));
    EXPECT_EQ(request->function, c.function);
    EXPECT_EQ(request->messageIsCode, c.messageIsCode);
    // generate returns an optional, so a request that was read but isn't ready to be written fails
    // here too.
    EXPECT_EQ(generate(*request), c.generated);
    // Any function's reader finds it, and an edit that changes nothing gives the text back.
    const AnyLeadingCallReading any = readAnyLeadingCall(c.text);
    ASSERT_TRUE(std::holds_alternative<AnyLeadingCall>(any));
    // Compares addresses: the general reader has to hand back the very object that callFunction
    // returns, not an equal one.
    EXPECT_EQ(&std::get<AnyLeadingCall>(any).function(), &showmessage::callFunction());
    const std::optional<ReadCall> call = readCallOf(any);
    // Passing the call's own generated text stands for an edit without a change. For "
    // showmessage ( 'Done'  )" the result must keep the small letters and odd blanks, although the
    // generated text has neither.
    EXPECT_EQ(editedText(c.text, call, call->generated), c.text);
}

using F = ShowFunction;

// Calls found inside an if, a begin block or an anonymous method generate without a semicolon, as
// embedded ones. 'One'#13#10'Two' gains its plus signs, and a line feed inside code comes out as a
// carriage return and line feed. Comments and directives inside an argument make it code and are
// kept in it.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadsBack,
    testing::Values(
        ReadCase{"Plain", "ShowMessage('Saved.');", "ShowMessage('Saved.');"},
        ReadCase{"LetterCaseAndBlanks", "  showmessage ( 'Done'  )", "ShowMessage('Done');"},
        ReadCase{"Qualified", "Dialogs.ShowMessage('Copied.');", "Dialogs.ShowMessage('Copied.');"},
        ReadCase{"TwoQualifiers", "FMX.Dialogs.ShowMessage(STapAgain);",
                 "FMX.Dialogs.ShowMessage(STapAgain);", F::Plain, true},
        ReadCase{"ConcatenationIsCode", "ShowMessage('Count: ' + IntToStr(N));",
                 "ShowMessage('Count: ' + IntToStr(N));", F::Plain, true},
        ReadCase{"FormatCallIsCode", "ShowMessage(Format('%d rows in %s',\n    [Rows, Table]));",
                 "ShowMessage(Format('%d rows in %s',\r\n    [Rows, Table]));", F::Plain, true},
        ReadCase{"LineEndingPiecesAreLines", "ShowMessage('Top' + LineEnding + 'Bottom');",
                 "ShowMessage('Top' + LineEnding + 'Bottom');"},
        ReadCase{"CharCodesWithoutPlus", "ShowMessage('One'#13#10'Two');",
                 "ShowMessage('One' + #13#10 + 'Two');"},
        ReadCase{"DoubledApostrophe", "ShowMessage('Can''t');", "ShowMessage('Can''t');"},
        ReadCase{"EmptyLiteral", "ShowMessage('');", "ShowMessage('');"},
        ReadCase{"CommentInside", "ShowMessage({ once } SHello);", "ShowMessage({ once } SHello);",
                 F::Plain, true},
        ReadCase{"DirectiveInsideCode", "ShowMessage('v' + Ver {$IFDEF X} + 'x'{$ENDIF});",
                 "ShowMessage('v' + Ver {$IFDEF X} + 'x'{$ENDIF});", F::Plain, true},
        ReadCase{"InsideIfThenElse", "if Ok then ShowMessage('Yes') else ShowMessage('No');",
                 "ShowMessage('Yes')"},
        ReadCase{"InsideBeginEnd", "begin\n  ShowMessage('Busy');\n  Exit;\nend;",
                 "ShowMessage('Busy')"},
        ReadCase{"InsideAnonymousMethod",
                 "TThread.Queue(nil, procedure begin ShowMessage(R); end);", "ShowMessage(R)",
                 F::Plain, true},
        ReadCase{"Fmt", "ShowMessageFmt('%s is %d', [Name, Age]);",
                 "ShowMessageFmt('%s is %d', [Name, Age]);", F::Fmt},
        ReadCase{"FmtArgumentsAVariable", "showmessagefmt(SFormat,Args);",
                 "ShowMessageFmt(SFormat, Args);", F::Fmt, true},
        ReadCase{"Pos", "ShowMessagePos('Tip', P.X - 4, P.Y + Btn.Height);",
                 "ShowMessagePos('Tip', P.X - 4, P.Y + Btn.Height);", F::Pos}),
    [](const auto& info) { return info.param.name; });

// ---- Refusals

struct RefusedCase {
    const char* name;
    std::string text;
    int line;
    // Counted from 1, like the line. In ShowMessage('%d', [N]); the name takes columns 1 to 11 and
    // the bracket 12, so the comma after '%d' is at 17.
    int column;
    std::string message;
};

class Refuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refuses, WithWhereAndWhy) {
    const ShowMessageReading reading = readShowMessageCall(GetParam().text);
    const auto* error = std::get_if<CallError>(&reading);
    // Has to stop the test, as the checks below read through the pointer.
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->line, GetParam().line);
    EXPECT_EQ(error->column, GetParam().column);
    EXPECT_EQ(error->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refuses,
    testing::Values(
        RefusedCase{"FormatArgumentsOfPlain", "ShowMessage('%d', [N]);", 1, 17,
                    "'ShowMessage' takes one argument, the message; format arguments go to "
                    "ShowMessageFmt"},
        RefusedCase{"FmtWithoutArguments", "  ShowMessageFmt('%d');", 1, 22,
                    "expected ',' after the message, found ')'"},
        RefusedCase{"PosWithoutY", "ShowMessagePos('a',\n  10);", 2, 5,
                    "expected ',' after the X position, found ')'"},
        RefusedCase{"PosWithAFourthArgument", "ShowMessagePos('a', 1, 2, []);", 1, 25,
                    "expected ')' after the last argument of 'ShowMessagePos', found ','"},
        RefusedCase{"NoMessage", "ShowMessage();", 1, 13, "expected a message, found ')'"},
        RefusedCase{"NoCall", "WriteLn('a');", 1, 1,
                    "expected a ShowMessage call, found 'WriteLn'"}),
    [](const auto& info) { return info.param.name; });

// ---- Edits in place

struct EditCase {
    const char* name;
    std::string text;
    // Receives a copy of the request that was read and alters just the fields the case is about.
    std::function<void(ShowMessageRequest&)> change;
    // The whole source text after the edit, including what stands before and behind the call.
    std::string expected;
};

class EditsInPlace : public testing::TestWithParam<EditCase> {};

TEST_P(EditsInPlace, OnlyTheChangedParts) {
    const EditCase& c = GetParam();
    const AnyLeadingCallReading reading = readAnyLeadingCall(c.text);
    const std::optional<ReadCall> call = readCallOf(reading);
    ASSERT_TRUE(call.has_value());
    // A copy, so the request inside the call stays as it was read while the case changes this one.
    ShowMessageRequest after = *call->call.request.as<ShowMessageRequest>();
    c.change(after);
    const std::optional<std::string> generated = generate(after);
    // An edit needs a text to write, so a change that leaves the request unfinished ends the test
    // here.
    ASSERT_TRUE(generated.has_value());
    // No refusal means the edit may be written; the result is compared only after this question
    // has been asked.
    EXPECT_EQ(editRefusal(c.text, call, generated), std::nullopt);
    EXPECT_EQ(editedText(c.text, call, generated), c.expected);
}

// Arguments that didn't change keep their blanks, comments and letter case. In
// PositionChangedAloneOverLines the new Y has a carriage return and line feed, but the result uses
// the source's plain line feed and starts the added line with two blanks, like the line the call
// begins on.
INSTANTIATE_TEST_SUITE_P(
    Table, EditsInPlace,
    testing::Values(
        EditCase{"NothingChanged", "  dialogs.showmessage ( {a} 'Hi' ) // x\n  Exit;\n",
                 [](ShowMessageRequest&) {}, "  dialogs.showmessage ( {a} 'Hi' ) // x\n  Exit;\n"},
        EditCase{"MessageChangedNameKept", "  if Ok then showmessage ( 'Hi' )\n  else Exit;\n",
                 [](ShowMessageRequest& r) { r.message = "Bye"; },
                 "  if Ok then showmessage ( 'Bye' )\n  else Exit;\n"},
        EditCase{"MessageKeepsItsLineBreakPiece", "ShowMessage('a' + LineEnding + 'b');\r\n",
                 [](ShowMessageRequest& r) { r.message = "x\r\ny\r\nz"; },
                 "ShowMessage('x' + LineEnding + 'y' + LineEnding + 'z');\r\n"},
        EditCase{"MessageToCode", "  ShowMessage('Hi');",
                 [](ShowMessageRequest& r) {
                     r.message = "SHello";
                     // Needed together with the new message; as plain text, SHello would be
                     // written in quotes.
                     r.messageIsCode = true;
                 },
                 "  ShowMessage(SHello);"},
        EditCase{"FunctionToFmt", "Dialogs.ShowMessage('%d done' {n});",
                 [](ShowMessageRequest& r) {
                     r.function = ShowFunction::Fmt;
                     // The new argument goes directly behind the message, so the comment {n} now
                     // follows [N].
                     r.arguments = "[N]";
                 },
                 "Dialogs.ShowMessageFmt('%d done', [N] {n});"},
        EditCase{"FunctionToPosWithTheCallsComma", "ShowMessageFmt('a',[]);",
                 [](ShowMessageRequest& r) {
                     r.function = ShowFunction::Pos;
                     r.x = "X";
                     // The source has no blank after its comma, and the comma added between X and
                     // Y copies that: 'a',X,Y.
                     r.y = "Y";
                 },
                 "ShowMessagePos('a',X,Y);"},
        EditCase{"FunctionToPlain", "  ShowMessagePos('a', X {c}, Y);",
                 [](ShowMessageRequest& r) { r.function = ShowFunction::Plain; },
                 "  ShowMessage('a');"},
        EditCase{"PositionChangedAloneOverLines", "  ShowMessagePos('a',\n    X,\n    Y);",
                 [](ShowMessageRequest& r) { r.y = "Y +\r\n2"; },
                 "  ShowMessagePos('a',\n    X,\n    Y +\n  2);"},
        EditCase{"ArgumentsChanged", "ShowMessageFmt(S, [A]) ;",
                 [](ShowMessageRequest& r) { r.arguments = "[A, B]"; },
                 "ShowMessageFmt(S, [A, B]) ;"}),
    [](const auto& info) { return info.param.name; });

// A part that holds a directive cannot change; the rest can.
TEST(ShowMessageEdit, ADirectiveFixesItsPart) {
    const std::string text = "ShowMessagePos('a', L {$IFDEF W}+ 1{$ENDIF} + 0, Y);";
    const LeadingShowMessageReading reading = readLeadingShowMessageCall(text);
    // Throws when the text wasn't read, which GoogleTest reports as a failure. The reference
    // points into the reading, so that has to stay alive.
    const auto& call = std::get<LeadingShowMessageCall>(reading);
    const std::vector<ShowLockedPart> locked = lockedParts(text, call);
    // Just X is locked; the message and Y stay free. Stopping here also keeps locked[0] from being
    // read on an empty list.
    ASSERT_EQ(locked.size(), 1U);
    EXPECT_EQ(locked[0].part, ShowPart::X);
    // The part is reported with the directive that opens it, not with the {$ENDIF} further on.
    EXPECT_EQ(locked[0].directive, "{$IFDEF W}");
    ShowMessageRequest after = call.request;
    after.y = "Z";
    // No result means that the change touches no locked part.
    EXPECT_EQ(lockedChange(text, call, after), std::nullopt);
    // X comes back with its directives and uneven blanks, as only the text of Y is replaced.
    EXPECT_EQ(editedInPlace(text, call, after),
              "ShowMessagePos('a', L {$IFDEF W}+ 1{$ENDIF} + 0, Z);");
    // A plain call has no position, so this change would delete X together with its directive,
    // although X itself was never edited.
    after.function = ShowFunction::Plain;
    EXPECT_EQ(lockedChange(text, call, after),
              "the X position holds the compiler directive {$IFDEF W} and cannot be changed");
}

} // namespace
