// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's command line in-process: for a table of command lines, the bytes it would
// write, what it would say on standard error and its exit status.

#include "cli/options.h"
#include "cli_cases.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using quorvel::cli::execute;
using quorvel::cli::Outcome;
using namespace quorvel::testing_cli;

// Runs one command line inside the test process. The parameter is a copy that lives until execute
// returns, because argv borrows the strings' characters. Nothing is spawned, so what a run leaves
// behind in the process, such as getopt's place or an environment variable, is still there for the
// next run; EachCommandLineIsReadAfresh and the Encoding tests depend on that.
Outcome run(std::vector<std::string> args) {
    std::vector<char*> argv;
    // A reference is needed here: pointers into a loop copy would dangle as soon as the turn
    // ended. The non-const data() gives the char* that argv holds, and the characters end in a
    // null byte.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    // The arguments begin with the first option, without a program name before it, unlike the argv
    // that main receives. A test that builds its own array for execute has to do the same.
    return execute(argv);
}

#ifdef _WIN32
// Windows' C runtime sets and clears a variable with _putenv_s (an empty value clears it).
int setenv(const char* name, const char* value, int /*overwrite*/) {
    // _putenv_s returns 0 on success, as the POSIX function does, so ASSERT_EQ(setenv(...), 0)
    // works on either platform. It replaces an existing value, which is what the third argument,
    // passed as 1 by the tests, asks for.
    return _putenv_s(name, value);
}
// Takes the POSIX name so that the Encoding test can end with the same line on either platform.
// The result is 0 when the variable was cleared.
int unsetenv(const char* name) {
    return _putenv_s(name, "");
}
#endif

// The start-up state with the message Hello, in the message shape: type information, the OK button
// and help context 0 are the defaults. The break inside the call is CR LF, the second line is
// indented by two, and no line break follows the semicolon.
const std::string kA_Message = "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0);";
// The same request in the case shape. The arguments go on five columns in, as many as "case "
// takes, and each ticked return value gets a branch; here that is mrOk alone.
const std::string kA_Case =
    "case MessageDlg('Hello',\r\n     mtInformation, [mbOk], 0) of\r\n  mrOk: ;\r\nend;";
// The last line of a bad command line's report. It ends in a line break, and the tests that look
// for it at the end of standard error rely on nothing being written after it.
const std::string kTryHelp = "Try 'quorvel-gen --help' for more information.\n";

// A command line that must succeed. The status is no field, since the test asks for 0 in each
// case. A row that leaves err out asks for an empty standard error, so an unexpected warning fails
// it.
struct OutputCase {
    std::string name;
    std::vector<std::string> args;
    // The whole output, compared byte for byte: CR LF inside the call and no line break after its
    // last line.
    std::string expected;
    std::string err = {}; // a warning, where the call is written all the same
};

// Lets googletest name the case when it prints the parameter; without an overload for this type it
// would print the struct's bytes.
void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

// Shared by several tables below, for MessageDlg, the message box, ShowMessage and MessageDlg's
// variants. Each instantiation needs a prefix of its own, and a case's name need be unique only
// within its prefix: StartUpState in one table does not clash with names in the others.
class Generates : public testing::TestWithParam<OutputCase> {};

// Both streams are compared in full, not searched. The checks don't stop at the first failure, so
// a wrong status, a wrong text and a stray message are reported together.
TEST_P(Generates, WritesExactlyTheGeneratedText) {
    const Outcome r = run(GetParam().args);
    // The error text goes with the status because a refused command line writes no call: without
    // it the failure would show only a number and an empty output.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().expected);
    EXPECT_EQ(r.err, GetParam().err);
}

// Lists come out in a fixed order, whatever the order given: "-b No,YES" writes [mbYes,mbNo], and
// the then shape compares with the last ticked result in that order, so "-r yes,no" gives mrNo.
// The type's index counts from 0 through warning, error, confirmation, information, custom, so 4
// is mtCustom; -1 and 5 name no item and give mtInformation. Without -l the line breaks of a
// message vanish ("a\rb\nc" gives 'abc'); with it CR, LF and CR LF each become one #13#10.
INSTANTIATE_TEST_SUITE_P(
    Options, Generates,
    testing::Values(
        OutputCase{"StartUpStateWithHello", {"-m", "Hello"}, kA_Then},
        OutputCase{"LongMessageOption", {"--message", "Hello"}, kA_Then},
        OutputCase{"ValueAfterEquals", {"--message=Hello", "--shape=case"}, kA_Case},
        OutputCase{"AttachedShortValues", {"-mHello", "-smessage"}, kA_Message},
        OutputCase{"EqualsInsideValue",
                   {"--message=a=b", "-s", "message"},
                   "MessageDlg('a=b',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"ShapeAnyCase", {"-m", "Hello", "-s", "CASE"}, kA_Case},
        OutputCase{"LastOptionWins",
                   {"-m", "Bye", "-s", "case", "-m", "Hello", "-s", "message"},
                   kA_Message},
        OutputCase{"WorkedExampleB",
                   {"-m", "Save the changes?\nUnsaved edits are lost.", "-l", "-b", "No,YES", "-r",
                    "yes,no", "-t", "confirmation"},
                   "if MessageDlg('Save the changes?' + #13#10 + 'Unsaved edits are lost.',"
                   "\r\n   mtConfirmation, [mbYes,mbNo], 0) = mrNo \r\n   then"},
        OutputCase{"EveryKindOfBreak",
                   {"-lsmessage", "-m", "a\rb\nc\r\nd"},
                   "MessageDlg('a' + #13#10 + 'b' + #13#10 + 'c' + #13#10 + 'd',\r\n"
                   "  mtInformation, [mbOk], 0);"},
        OutputCase{"GroupedFlagThenValueOption",
                   {"-s", "message", "-lm", "a\nb"},
                   "MessageDlg('a' + #13#10 + 'b',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"BreaksJoinedWithoutBreakLines",
                   {"-s", "message", "-m", "a\rb\nc"},
                   "MessageDlg('abc',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"EmptyButtonList",
                   {"-s", "message", "-b", "", "-m", "Hi"},
                   "MessageDlg('Hi',\r\n  mtInformation, [], 0);"},
        OutputCase{"AllButtons",
                   {"-s", "message", "-m", "Hi", "-b",
                    "all,notoall,yestoall,no,yes,help,retry,ignore,abort,cancel,ok"},
                   "MessageDlg('Hi',\r\n  mtInformation, [mbOk,mbCancel,mbAbort,mbIgnore,"
                   "mbRetry,mbHelp,mbYes,mbNo,mbYesToAll,mbNoToAll,mbAll], 0);"},
        OutputCase{"ReturnsCase",
                   {"-s", "case", "-m", "Q", "-r", "retry,OK,ignore"},
                   "case MessageDlg('Q',\r\n     mtInformation, [mbOk], 0) of\r\n"
                   "  mrOk: ;\r\n  mrIgnore: ;\r\n  mrRetry: ;\r\nend;",
                   "quorvel-gen: warning: mrIgnore, mrRetry cannot come back: Ignore, Retry are "
                   "not buttons\n"},
        OutputCase{"TypeByIndex",
                   {"-s", "message", "-m", "T", "-t", "4"},
                   "MessageDlg('T',\r\n  mtCustom, [mbOk], 0);"},
        OutputCase{"TypeNoItem",
                   {"-s", "message", "-m", "T", "-t", "warning", "-t", "-1"},
                   "MessageDlg('T',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"TypeOutOfList",
                   {"-s", "message", "-m", "T", "--type=+5"},
                   "MessageDlg('T',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"TypeName",
                   {"-s", "message", "-m", "T", "-tError"},
                   "MessageDlg('T',\r\n  mtError, [mbOk], 0);"},
        OutputCase{"HelpContextAsTyped",
                   {"-s", "message", "-m", "T", "-c", " $x %s"},
                   "MessageDlg('T',\r\n  mtInformation, [mbOk],  $x %s);"},
        OutputCase{"EmptyHelpContext",
                   {"-s", "message", "-m", "T", "--help-context="},
                   "MessageDlg('T',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"EmptyHelpContextShortOption",
                   {"-s", "message", "-m", "T", "-c", ""},
                   "MessageDlg('T',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"BlankHelpContext",
                   {"-s", "message", "-m", "T", "-c", "  "},
                   "MessageDlg('T',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"ApostrophesAndPercent",
                   {"-s", "message", "-m", "it's 100% %s"},
                   "MessageDlg('it''s 100% %s',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"EndOfOptions", {"-m", "Hello", "--"}, kA_Then},
        // The argument after an option that takes a value is its value, whatever it looks like.
        OutputCase{"ValuesThatLookLikeOptions",
                   {"-s", "message", "-c", "--", "-m", "--help"},
                   "MessageDlg('--help',\r\n  mtInformation, [mbOk], --);"},
        OutputCase{"UnambiguousPrefixes",
                   {"--sh", "message", "--ty=error", "--message", "T", "--break", "--ret="},
                   "MessageDlg('T',\r\n  mtError, [mbOk], 0);"},
        // A code message stands as written: trimmed, line breaks as CR LF, apostrophes kept
        // single, and Break Lines leaves it alone.
        OutputCase{"MessageCode",
                   {"-s", "message", "--message-code", "Format(SCannotOpen, [Name])"},
                   "MessageDlg(Format(SCannotOpen, [Name]),\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"MessageCodeOverLines",
                   {"-l", "-s", "message", "--message-code", " 'It''s ' +\n  Name\r{ who } "},
                   "MessageDlg('It''s ' +\r\n  Name\r\n{ who },\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"TextAfterMessageCodeWins",
                   {"-s", "message", "--message-code", "SHello", "-m", "it's"},
                   "MessageDlg('it''s',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"MessageCodeAfterTextWins",
                   {"-s", "message", "-m", "it's", "--message-code", "SHello"},
                   "MessageDlg(SHello,\r\n  mtInformation, [mbOk], 0);"},
        // The caption goes first, literal text quoted as a message is, with its line breaks
        // always joined.
        OutputCase{"Caption",
                   {"-s", "message", "-m", "Hi", "--caption", "It's\nhere"},
                   "MessageDlg('It''s' + #13#10 + 'here', 'Hi',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"EmptyCaption",
                   {"-s", "message", "-m", "Hi", "--caption="},
                   "MessageDlg('', 'Hi',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"CaptionCodeInCase",
                   {"-s", "case", "-m", "Hi", "--caption-code", "Application.Title"},
                   "case MessageDlg(Application.Title, 'Hi',\r\n     mtInformation, [mbOk], 0) "
                   "of\r\n  mrOk: ;\r\nend;"},
        OutputCase{"CaptionTextAfterCodeWins",
                   {"-s", "message", "-m", "Hi", "--caption-code", "T", "--caption", "T"},
                   "MessageDlg('T', 'Hi',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"CaptionCodeAfterTextWins",
                   {"-s", "message", "-m", "Hi", "--caption", "T", "--caption-code", "T"},
                   "MessageDlg(T, 'Hi',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"DefaultButton",
                   {"-m", "Hi", "-b", "yes,no", "-r", "yes", "--default-button", "NO"},
                   "if MessageDlg('Hi',\r\n   mtInformation, [mbYes,mbNo], 0, mbNo) = mrYes "
                   "\r\n   then"},
        // It is checked against the buttons the command line ends with.
        OutputCase{"DefaultButtonBeforeItsButton",
                   {"--default-button", "cancel", "-s", "message", "-m", "Hi", "-b", "ok,cancel"},
                   "MessageDlg('Hi',\r\n  mtInformation, [mbOk,mbCancel], 0, mbCancel);"},
        OutputCase{
            "DefaultButtonNoneWins",
            {"-s", "message", "-m", "Hi", "--default-button", "ok", "--default-button", "none"},
            "MessageDlg('Hi',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"CompareNotEqual",
                   {"-m", "Hello", "--compare", "ne"},
                   "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) <> mrOk \r\n   then"},
        OutputCase{
            "CompareLastWins", {"-m", "Hello", "--compare", "NE", "--compare", "eq"}, kA_Then},
        OutputCase{"EveryFormTogether",
                   {"--caption-code", "SConfirm", "--message-code", "Format(SDelete, [Name])", "-b",
                    "yes,no,cancel", "-r", "yes", "-c", "HelpID", "--default-button", "cancel",
                    "--compare", "ne", "-t", "confirmation"},
                   "if MessageDlg(SConfirm, Format(SDelete, [Name]),\r\n   mtConfirmation, "
                   "[mbCancel,mbYes,mbNo], HelpID, mbCancel) <> mrYes \r\n   then"}),
    [](const auto& info) { return info.param.name; });

// The message box (--call messagebox): every option of its own, and the shared ones.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, Generates,
    testing::Values(
        OutputCase{"StartUpState",
                   {"--call", "messagebox", "-m", "Hi"},
                   "if Application.MessageBox('Hi',\r\n   '', MB_OK or MB_ICONINFORMATION) = "
                   "IDOK\r\n   then"},
        OutputCase{"EveryChoiceInCase",
                   {"--call",
                    "messagebox",
                    "-m",
                    "It's",
                    "--caption",
                    "Title",
                    "-b",
                    "yesnocancel,help",
                    "-r",
                    "no,yes",
                    "--icon",
                    "question",
                    "--default-button",
                    "4",
                    "--modality",
                    "task",
                    "--flags",
                    "topmost,rtlreading",
                    "-s",
                    "case"},
                   "case Application.MessageBox('It''s',\r\n     'Title', MB_YESNOCANCEL or "
                   "MB_HELP or MB_ICONQUESTION or MB_DEFBUTTON4 or MB_TASKMODAL or MB_TOPMOST or "
                   "MB_RTLREADING) of\r\n  IDYES: ;\r\n  IDNO: ;\r\nend;"},
        // The if compares with the last ticked result in numeric order.
        OutputCase{"ThenTakesTheLastResult",
                   {"--call", "messagebox", "-m", "Hi", "-b", "abortretryignore", "-r",
                    "ignore,abort", "--flags", "right", "--flags", "", "--flags",
                    "SETFOREGROUND,right"},
                   "if Application.MessageBox('Hi',\r\n   '', MB_ABORTRETRYIGNORE or "
                   "MB_ICONINFORMATION or MB_SETFOREGROUND or MB_RIGHT) = IDIGNORE\r\n   then"},
        OutputCase{"NoIconSystemModalNotEqual",
                   {"--call", "messagebox", "-m", "Hi", "--icon", "none", "-b", "okcancel", "-r",
                    "cancel", "--compare", "ne", "--modality", "system"},
                   "if Application.MessageBox('Hi',\r\n   '', MB_OKCANCEL or MB_SYSTEMMODAL) <> "
                   "IDCANCEL\r\n   then"},
        // Help counts as a button for the default; names go in any case and order.
        OutputCase{"DefaultButtonOnHelp",
                   {"--call=MessageBox", "-s", "case", "-m", "Hi", "-b", "HELP,RetryCancel",
                    "--default-button", "3", "-r", "retry,cancel"},
                   "case Application.MessageBox('Hi',\r\n     '', MB_RETRYCANCEL or MB_HELP or "
                   "MB_ICONINFORMATION or MB_DEFBUTTON3) of\r\n  IDCANCEL: ;\r\n  IDRETRY: "
                   ";\r\nend;"},
        OutputCase{"HandleAloneSelectsTheApi",
                   {"--call", "messagebox", "-s", "message", "-m", "Hi", "--handle", "Handle"},
                   "MessageBox(Handle, 'Hi',\r\n  '', MB_OK or MB_ICONINFORMATION);"},
        OutputCase{"WideFormConvertsCode",
                   {"--call", "messagebox", "-s", "message", "--function", "wide", "--message-code",
                    "S", "--caption-code", "Application.Title"},
                   "MessageBoxW(0, PWideChar(S),\r\n  PWideChar(Application.Title), MB_OK or "
                   "MB_ICONINFORMATION);"},
        OutputCase{"AnsiFormKeepsItsOwnConversion",
                   {"--call", "messagebox", "-s", "message", "--function", "ansi", "--message-code",
                    "PChar(S)", "--caption", "It's", "--handle", "Self.Handle"},
                   "MessageBoxA(Self.Handle, PChar(S),\r\n  'It''s', MB_OK or "
                   "MB_ICONINFORMATION);"},
        OutputCase{"BreakLinesInTheMessage",
                   {"--call", "messagebox", "-s", "message", "-l", "-m", "a\nb", "--icon",
                    "warning", "-b", "yesno", "--default-button", "2"},
                   "Application.MessageBox('a' + #13#10 + 'b',\r\n  '', MB_YESNO or "
                   "MB_ICONWARNING or MB_DEFBUTTON2);"},
        // Without --call the default is MessageDlg.
        OutputCase{"MessageDlgStaysTheDefault",
                   {"--call", "messagebox", "--call", "messagedlg", "-m", "Hello"},
                   kA_Then}),
    [](const auto& info) { return info.param.name; });

// A command line that must fail. The expected status is fixed by the fixture that runs the row, 1
// in Refuses and 2 in RejectsCommandLine, so a row has to stand in a table of the right fixture.
struct FailureCase {
    std::string name;
    std::vector<std::string> args;
    // The two fixtures read this differently. Refuses puts it after kNotReady and compares the
    // whole error, so there an empty part means that nothing follows the not-ready message.
    // RejectsCommandLine looks for it anywhere in the error, so there an empty part would match
    // anything and check nothing.
    std::string errorPart; // the error message must contain this
};

// The overload for the failure tables; it must stay in the namespace of FailureCase, where
// argument-dependent lookup finds it.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// An incomplete request: status 1, nothing written, the not-ready message and then, as
// errorPart, why a message or caption given as code cannot stand in its place.
class Refuses : public testing::TestWithParam<FailureCase> {};

// Unlike RejectsCommandLine, this expects no program name before the not-ready message beyond what
// kNotReady itself holds, and no pointer to --help after the reasons.
TEST_P(Refuses, WritesNothingAndSaysWhy) {
    const Outcome r = run(GetParam().args);
    // Status 1 separates a request that was understood but is incomplete from a command line that
    // could not be understood, which gives 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Comparing the whole error also fixes the order and the number of the reasons. In
    // BothCodesBad the message's reason comes before the caption's, although the caption option is
    // given first.
    EXPECT_EQ(r.err, kNotReady + GetParam().errorPart);
}

// What counts as incomplete depends on the shape. The then shape needs a button and the case shape
// a return value, while the message shape takes an empty button list, as EmptyButtonList in the
// table above shows; an empty message is refused there too. Code is checked as one expression: " {
// later }\n" holds a comment alone and counts as empty, and in "A, B" the comma stands outside
// brackets, so it is two. A comma inside brackets, as in "Format(SDelete, [Name])", is no
// obstacle.
INSTANTIATE_TEST_SUITE_P(
    Requests, Refuses,
    testing::Values(FailureCase{"EmptyMessage", {}, ""},
                    FailureCase{"NoButtonForThen", {"-m", "x", "-b", ""}, ""},
                    FailureCase{"NoReturnForCase", {"-m", "x", "-r", "", "-s", "case"}, ""},
                    FailureCase{"EmptyMessageForMessage", {"-s", "message", "-m", ""}, ""},
                    FailureCase{"EmptyMessageCode",
                                {"--message-code", ""},
                                "quorvel-gen: the message code is not one expression: it is "
                                "empty\n"},
                    FailureCase{"CommentAloneAsMessageCode",
                                {"-s", "message", "--message-code", " { later }\n"},
                                "quorvel-gen: the message code is not one expression: it is "
                                "empty\n"},
                    FailureCase{"UnclosedBracketInMessageCode",
                                {"--message-code", "Format(S, [A]"},
                                "quorvel-gen: the message code is not one expression: a '(' is "
                                "not closed\n"},
                    FailureCase{"TwoExpressionsAsMessageCode",
                                {"--message-code", "A, B"},
                                "quorvel-gen: the message code is not one expression: it holds "
                                "a ',' outside brackets: more than one expression\n"},
                    FailureCase{"OpenStringAsCaptionCode",
                                {"-m", "Hi", "--caption-code", "'Title"},
                                "quorvel-gen: the caption code is not one expression: a string "
                                "is not closed before the end of its line\n"},
                    FailureCase{"BothCodesBad",
                                {"--caption-code", "A;", "--message-code", ")"},
                                "quorvel-gen: the message code is not one expression: ')' "
                                "closes no '('\nquorvel-gen: the caption code is not one "
                                "expression: it holds a ';' outside brackets: more than one "
                                "expression\n"},
                    // Code that reads says nothing when something else is missing.
                    FailureCase{"GoodCodeWithoutButton",
                                {"--message-code", "SHello", "--caption-code", "SHi", "-b", ""},
                                ""},
                    // The message box: its start-up result, OK, is not one of Yes and No.
                    FailureCase{"BoxSetGivesNoTickedResult",
                                {"--call", "messagebox", "-m", "x", "-b", "yesno", "-s", "case"},
                                "quorvel-gen: the case shape needs a result the button set "
                                "yesno gives (yes,no), ticked with -r\n"},
                    FailureCase{"BoxHandleNotOneExpression",
                                {"--call", "messagebox", "-m", "x", "--handle", "A,"},
                                "quorvel-gen: the handle code is not one expression: it holds "
                                "a ',' outside brackets: more than one expression\n"},
                    FailureCase{"BoxEmptyMessage", {"--call", "messagebox", "--caption", "T"}, ""}),
    [](const auto& info) { return info.param.name; });

// A bad command line: status 2, nothing written, the problem named on standard error after
// the program's name, and the pointer to --help.
class RejectsCommandLine : public testing::TestWithParam<FailureCase> {};

// The error is checked in three pieces, its start, a part of its middle and its end, so that a row
// needs to give only the words that matter to it. The output must stay empty: none of these rows
// uses --edit, under which the input would be written back.
TEST_P(RejectsCommandLine, WritesNothingAndNamesTheProblem) {
    const Outcome r = run(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    // The program's name comes first so that a message can be told apart from those of other
    // programs in a pipeline.
    EXPECT_TRUE(r.err.starts_with("quorvel-gen: ")) << r.err;
    // The part may be as short as one word, such as "okay". A row that has to tell two messages
    // about the same option apart must give more of the text.
    EXPECT_NE(r.err.find(GetParam().errorPart), std::string::npos) << r.err;
    // The line break put before the pointer makes sure that it stands on a line of its own, after
    // the problem.
    EXPECT_TRUE(r.err.ends_with("\n" + kTryHelp)) << r.err;
}

// Many rows give no message and still expect 2, not 1: a bad command line is reported before the
// request is looked at for completeness. "ok," holds two names, the second of them empty, whereas
// a wholly empty list is allowed for MessageDlg. Help counts as a button: yesno,help shows 2 + 1 =
// 3, so default button 4 is beyond it, while yesnocancel,help shows 4 and EveryChoiceInCase may
// use 4. "--f" could be --function, --flags or --from-call, so it is ambiguous.
INSTANTIATE_TEST_SUITE_P(
    BadUsage, RejectsCommandLine,
    testing::Values(
        FailureCase{"UnknownLongOption", {"--bogus", "-m", "x"}, "unknown option '--bogus'"},
        FailureCase{"NonUtf8LongOption", {"--\xe9t\xe9"}, "unknown option '--\xe9t\xe9'"},
        FailureCase{"EmptyLongName", {"--=x"}, "unknown option '--'"},
        FailureCase{"AmbiguousPrefix", {"--mess=x"}, "'--mess' is ambiguous"},
        FailureCase{"AmbiguousWithExactName", {"--he"}, "'--he' is ambiguous"},
        FailureCase{"UnknownShortOption", {"-m", "x", "-z"}, "unknown option '-z'"},
        FailureCase{"UnknownShortOptionInGroup", {"-m", "x", "-lq"}, "unknown option '-q'"},
        FailureCase{"ColonAsShortOption", {"-:"}, "unknown option '-:'"},
        FailureCase{"QuestionMarkAsShortOption", {"-?"}, "unknown option '-?'"},
        FailureCase{"UnknownButton", {"-m", "x", "-b", "ok,okay"}, "okay"},
        FailureCase{"EmptyNameInList", {"-m", "x", "-b", "ok,,no"}, "--buttons"},
        FailureCase{"EmptyNameAtListEnd", {"-b", "ok,"}, "unknown name '' in --buttons"},
        FailureCase{"HelpIsNoReturnValue", {"-m", "x", "-r", "help"}, "help"},
        FailureCase{"UnknownShape", {"-m", "x", "-s", "if"}, "'if'"},
        FailureCase{"EmptyShape", {"-s", ""}, "unknown shape ''"},
        FailureCase{"UnknownType", {"-m", "x", "-t", "fatal"}, "fatal"},
        FailureCase{"TypeNotInteger", {"-m", "x", "-t", "1.5"}, "1.5"},
        FailureCase{"TypeWithTwoSigns", {"-t", "+-1"}, "'+-1' is not an integer"},
        FailureCase{"TypeBeyondInteger", {"-m", "x", "-t", "99999999999"}, "99999999999"},
        FailureCase{"MissingLongValue", {"-m", "x", "--buttons"}, "'--buttons' needs a value"},
        FailureCase{"MissingLongValueAfterPrefix", {"--butt"}, "'--buttons' needs a value"},
        FailureCase{"FlagWithValue", {"-m", "x", "--break-lines=yes"}, "--break-lines"},
        FailureCase{"PrefixOfFlagWithValue", {"--break=yes"}, "'--break-lines' takes no value"},
        FailureCase{"VersionWithValue", {"--version=1"}, "'--version' takes no value"},
        FailureCase{"PositionalArgument", {"-m", "x", "Hello"}, "Hello"},
        // Options after an argument are not looked for: the argument is the error.
        FailureCase{"ArgumentBeforeHelp", {"hello", "--help"}, "unexpected argument 'hello'"},
        FailureCase{"DashAlone", {"-"}, "'-'"},
        FailureCase{"ArgumentAfterEndOfOptions", {"--", "-m"}, "-m"},
        FailureCase{"MissingFile", {"-f", "/nonexistent/quorvel"}, "/nonexistent/quorvel"},
        FailureCase{"MissingCallFile",
                    {"--from-call", "/nonexistent/quorvel"},
                    "cannot open call file '/nonexistent/quorvel'"},
        FailureCase{"CallAndMessageBothFromStandardInput",
                    {"-f", "-", "--from-call", "-"},
                    "cannot both come from standard input"},
        FailureCase{"DirectoryAsFile", {"-f", "/"}, "'/'"},
        FailureCase{"AmbiguousCaptionPrefix", {"--cap=x"}, "'--cap' is ambiguous"},
        FailureCase{"UnknownDefaultButton",
                    {"-m", "x", "--default-button", "okay"},
                    "unknown button 'okay' in --default-button"},
        FailureCase{"DefaultButtonNotShown",
                    {"-m", "x", "--default-button", "Cancel"},
                    "--default-button 'cancel' is not one of the dialog's buttons (ok)\n"},
        FailureCase{"DefaultButtonWithoutButtons",
                    {"-m", "x", "--default-button", "ok", "-b", ""},
                    "--default-button 'ok' is not one of the dialog's buttons (none)\n"},
        FailureCase{"UnknownComparison", {"--compare", "<>"}, "unknown comparison '<>'"},
        FailureCase{"CompareForCase",
                    {"-m", "x", "-s", "case", "--compare", "ne"},
                    "--compare applies only to the then shape, not to the case shape\n"},
        FailureCase{"CompareEqForMessage",
                    {"--compare", "eq", "-m", "x", "-s", "message"},
                    "--compare applies only to the then shape, not to the message shape\n"},
        FailureCase{"UnknownCall", {"--call", "writeln"}, "unknown name 'writeln' in --call"},
        FailureCase{"AmbiguousFPrefix", {"--f=x"}, "'--f' is ambiguous"},
        // The message box's own options and names.
        FailureCase{"BoxResultTheSetCannotGive",
                    {"--call", "messagebox", "-r", "ok", "-m", "x", "-b", "yesno"},
                    "--returns 'ok' is a result the button set yesno cannot give (it gives "
                    "yes,no)\n"},
        FailureCase{"BoxDefaultButtonBeyondTheSet",
                    {"--call", "messagebox", "--default-button", "3", "-b", "okcancel"},
                    "--default-button 3 is beyond the box's buttons (okcancel shows 2)\n"},
        FailureCase{"BoxDefaultButtonBeyondTheSetWithHelp",
                    {"--call", "messagebox", "--default-button", "4", "-b", "yesno,help"},
                    "--default-button 4 is beyond the box's buttons (yesno,help shows 3)\n"},
        FailureCase{"BoxDefaultButtonByName",
                    {"--call", "messagebox", "--default-button", "ok"},
                    "--default-button 'ok' is not a button number of the message box (1 to 4)"},
        FailureCase{"BoxDefaultButtonZero",
                    {"--call", "messagebox", "--default-button", "0"},
                    "--default-button '0' is not a button number"},
        FailureCase{"BoxDefaultButtonFive",
                    {"--call", "messagebox", "--default-button", "5"},
                    "--default-button '5' is not a button number"},
        FailureCase{"DialogButtonsForTheBox",
                    {"--call", "messagebox", "-b", "ok,cancel"},
                    "unknown name 'cancel' in --buttons (known: ok okcancel"},
        FailureCase{"BoxSetForTheDialog", {"-b", "yesno"}, "unknown name 'yesno' in --buttons"},
        FailureCase{"TwoBoxSets",
                    {"--call", "messagebox", "-b", "ok,yesno"},
                    "--buttons names two button sets, 'ok' and 'yesno'"},
        FailureCase{"HelpWithoutBoxSet",
                    {"--call", "messagebox", "-b", "help"},
                    "--buttons names no button set"},
        FailureCase{"EmptyBoxSet", {"--call", "messagebox", "-b", ""}, "unknown name ''"},
        FailureCase{"DialogResultForTheBox",
                    {"--call", "messagebox", "-b", "yesnocancel", "-r", "yestoall"},
                    "unknown name 'yestoall' in --returns"},
        FailureCase{"UnknownIcon", {"--call", "messagebox", "--icon", "stop"}, "'stop' in --icon"},
        FailureCase{"UnknownModality", {"--modality", "window"}, "'window' in --modality"},
        FailureCase{"UnknownFlag", {"--flags", "topmost,bold"}, "'bold' in --flags"},
        FailureCase{
            "UnknownFunction", {"--function", "messageboxa"}, "'messageboxa' in --function"},
        FailureCase{"HandleForTheApplicationForm",
                    {"--call", "messagebox", "--function", "application", "--handle", "H"},
                    "--handle applies only to the API forms"},
        // Options of the other function.
        FailureCase{"TypeForTheBox",
                    {"--call", "messagebox", "-t", "error"},
                    "option '--type' applies to MessageDlg, not to the message box"},
        FailureCase{"HelpContextForTheBox",
                    {"-c", "0", "--call", "messagebox"},
                    "option '--help-context' applies to MessageDlg"},
        FailureCase{"NoCaptionForTheBox",
                    {"--call", "messagebox", "--no-caption"},
                    "option '--no-caption' applies to MessageDlg"},
        FailureCase{"IconForTheDialog",
                    {"-m", "x", "--icon", "error"},
                    "option '--icon' applies to the message box (--call messagebox), not to "
                    "MessageDlg"},
        FailureCase{"ModalityForTheDialog",
                    {"--call", "messagedlg", "--modality", "task"},
                    "option '--modality' applies to the message box"},
        FailureCase{"FlagsForTheDialog", {"--flags", ""}, "option '--flags' applies"},
        FailureCase{"FunctionForTheDialog",
                    {"--function", "api"},
                    "unknown name 'api' in --function (known: messagedlg pos poshelp task "
                    "taskpos)"},
        FailureCase{"HandleForTheDialog", {"--handle", "0"}, "option '--handle' applies"}),
    [](const auto& info) { return info.param.name; });

// Every option that takes a value, short and long, without it.
std::vector<FailureCase> missingValues() {
    // The rows are built in code because they follow one pattern: the option alone as the whole
    // command line, and an error that names it.
    std::vector<FailureCase> cases;
    // An option added to the command line with a value of its own belongs in this list too. The
    // option must stand last in its row: the next argument would be taken as its value, even one
    // that looks like an option, as ValuesThatLookLikeOptions shows.
    for (const std::string option : {"-s",
                                     "-m",
                                     "-f",
                                     "-b",
                                     "-r",
                                     "-t",
                                     "-c",
                                     "--shape",
                                     "--message",
                                     "--message-file",
                                     "--buttons",
                                     "--returns",
                                     "--type",
                                     "--help-context",
                                     "--from-call",
                                     "--message-code",
                                     "--caption",
                                     "--caption-code",
                                     "--default-button",
                                     "--compare",
                                     "--call",
                                     "--icon",
                                     "--modality",
                                     "--flags",
                                     "--function",
                                     "--handle"}) {
        // Cuts the leading dashes, one or two: "-s" gives "s" and "--help-context" gives
        // "help-context".
        std::string name = option.substr(option.find_first_not_of('-'));
        // googletest allows only letters, digits and underscores in a parameter's name, so the
        // inner dashes have to go as well: "help-context" becomes "helpcontext". std::remove moves
        // the kept characters to the front and returns the new end; erase then cuts off what is
        // left behind it.
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        // The prefix tells the short options' tests from the long ones', as in Short_s and
        // Long_shape, and keeps the names unique. The expected error quotes the option as it was
        // typed, with its dashes, so "-s" is not reported as '--shape'.
        cases.push_back({(option.starts_with("--") ? "Long_" : "Short_") + name,
                         {option},
                         "option '" + option + "' needs a value"});
    }
    // The rows go by value to testing::ValuesIn, which keeps a copy of its own, so nothing refers
    // to this vector afterwards.
    return cases;
}

// ShowMessage (--call showmessage): its own options, each argument option selecting its
// function, and --function, a name the message box has too.
INSTANTIATE_TEST_SUITE_P(
    ShowMessage, Generates,
    testing::Values(
        OutputCase{"Plain", {"--call", "showmessage", "-m", "It's"}, "ShowMessage('It''s');"},
        OutputCase{"BreakLines",
                   {"--call", "showmessage", "-l", "-m", "A\nB"},
                   "ShowMessage('A' + #13#10 + 'B');"},
        OutputCase{"Code",
                   {"--call", "showmessage", "--message-code", "'N: ' + IntToStr(N)"},
                   "ShowMessage('N: ' + IntToStr(N));"},
        OutputCase{"FunctionFmt",
                   {"--call", "showmessage", "-m", "100%%", "--function", "fmt"},
                   "ShowMessageFmt('100%%', []);"},
        OutputCase{"ArgsSelectFmt",
                   {"--call", "showmessage", "-m", "%d", "--args", "[N]"},
                   "ShowMessageFmt('%d', [N]);"},
        OutputCase{"FunctionByPrefix",
                   {"--call", "showmessage", "-m", "a", "--func=POS", "--y", "Top"},
                   "ShowMessagePos('a', 0, Top);"},
        OutputCase{"XSelectsPos",
                   {"--call", "showmessage", "-m", "a", "--x", "P.X - 2"},
                   "ShowMessagePos('a', P.X - 2, 0);"},
        // The message box keeps its --function.
        OutputCase{"MessageBoxFunctionStill",
                   {"--call", "messagebox", "-m", "a", "-s", "message", "--function", "wide"},
                   "MessageBoxW(0, 'a',\r\n  '', MB_OK or MB_ICONINFORMATION);"}),
    [](const auto& info) { return info.param.name; });

// Each refused argument is called by the part it fills, "the X position code" or "the format
// arguments code". The rows need no --function, since --x selects the position form and --args the
// format form by themselves. An unclosed '[' is refused as an unclosed '(' is.
INSTANTIATE_TEST_SUITE_P(
    ShowMessage, Refuses,
    testing::Values(FailureCase{"NoMessage", {"--call", "showmessage"}, ""},
                    FailureCase{"PositionNotOneExpression",
                                {"--call", "showmessage", "-m", "a", "--x", "A, B"},
                                "quorvel-gen: the X position code is not one expression: it "
                                "holds a ',' outside brackets: more than one expression\n"},
                    FailureCase{"ArgumentsNotOneExpression",
                                {"--call", "showmessage", "-m", "a", "--args", "[A"},
                                "quorvel-gen: the format arguments code is not one expression: "
                                "a '[' is not closed\n"}),
    [](const auto& info) { return info.param.name; });

// --function is one option with a list of names for each function called. A name in none of the
// lists gives one reason for each list that could not take it, joined by "; ", as bogus does. A
// name that another function knows is refused with the called function's list: api belongs to the
// message box, so for ShowMessage the names offered are showmessage, fmt and pos. --args selects
// fmt and --x selects pos, so the two together contradict each other.
INSTANTIATE_TEST_SUITE_P(
    ShowMessage, RejectsCommandLine,
    testing::Values(
        FailureCase{"UnknownFunction",
                    {"--call", "showmessage", "-m", "a", "--function", "bogus"},
                    "unknown name 'bogus' in --function (known: application api ansi wide); "
                    "unknown name 'bogus' in --function (known: showmessage fmt pos)"},
        FailureCase{"BoxFunctionForShowMessage",
                    {"--call", "showmessage", "-m", "a", "--function", "api"},
                    "unknown name 'api' in --function (known: showmessage fmt pos)"},
        FailureCase{"FmtForTheBox",
                    {"--call", "messagebox", "-m", "a", "--function", "fmt"},
                    "unknown name 'fmt' in --function (known: application api ansi wide)"},
        FailureCase{"ArgsOfAnotherFunction",
                    {"--call", "showmessage", "-m", "a", "--function", "pos", "--args", "[]"},
                    "--args applies only to --function fmt, not to --function pos"},
        FailureCase{"ArgsAndPosition",
                    {"--call", "showmessage", "-m", "a", "--args", "[]", "--x", "1"},
                    "--args and --x or --y name two functions"},
        FailureCase{"ShapeOfAnother",
                    {"--call", "showmessage", "-m", "a", "-s", "message"},
                    "option '--shape' applies to MessageDlg and the message box"},
        FailureCase{"PositionForMessageDlg",
                    {"-m", "a", "--x", "1"},
                    "--x applies to --function pos, poshelp or taskpos, not to MessageDlg"}),
    [](const auto& info) { return info.param.name; });

// Runs the generated rows through the same checks as the tables written by hand. The full name of
// one is MissingValue/RejectsCommandLine.WritesNothingAndNamesTheProblem/Long_shape, which a test
// filter can pick out.
INSTANTIATE_TEST_SUITE_P(MissingValue, RejectsCommandLine, testing::ValuesIn(missingValues()),
                         [](const auto& info) { return info.param.name; });

// A ticked result that no ticked button gives is written all the same, with a warning on
// standard error and status 0; the same under --edit. A call that compares nothing, or
// compares mrCancel, is not warned of.
TEST(Warnings, AComparisonThatCanNeverHold) {
    // A row needs no status and no output: the loop asks for status 0 and for some output in each
    // case, and only the warning differs.
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    // The warning for one result, in the singular. It is used by two rows here and again by the
    // --edit run at the end, which must say the same.
    const std::string dead = "quorvel-gen: warning: mrOk cannot come back: OK is not a button\n";
    // The first row leaves -r at its default, ok, while the buttons are Yes and No, so the
    // comparison with mrOk can never hold. In the second, mrYes can come back and stays out of the
    // warning, which names mrOk and mrAll in the plural. QuestionDlg takes its results from
    // --answer: with mrYes as the one answer, -r mrAll is warned of and -r mrYes is not.
    for (const Row& row : std::vector<Row>{
             {{"-m", "Hi", "-b", "yes,no", "-s", "then"}, dead},
             {{"-m", "Hi", "-b", "yes", "-r", "ok,yes,all", "-s", "case"},
              "quorvel-gen: warning: mrOk, mrAll cannot come back: OK, All are not buttons\n"},
             {{"-m", "Hi", "-b", "yes,no", "-s", "message"}, ""},
             {{"-m", "Hi", "-b", "yes", "-r", "cancel,yes", "-s", "case"}, ""},
             {{"--call", "messagebox", "-m", "Hi"}, ""},
             {{"--call", "questiondlg", "-m", "Hi", "--answer", "mrYes", "-r", "mrAll"},
              "quorvel-gen: warning: mrAll cannot come back: no button gives it\n"},
             {{"--call", "questiondlg", "-m", "Hi", "--answer", "mrYes", "-r", "mrYes"}, ""},
         }) {
        const Outcome r = run(row.args);
        EXPECT_EQ(r.status, 0) << r.err;
        // The exact text is left to the Generates tables, where ReturnsCase compares both the call
        // and its warning.
        EXPECT_FALSE(r.out.empty());
        // The fourth argument labels a failure, so a row needs at least four. The shortest one,
        // for the message box, has exactly four, and there the label is "Hi".
        EXPECT_EQ(r.err, row.err) << row.args[3];
    }
    // A call written by hand, with a space after each comma and mbOK in its own spelling, so that
    // the edited text shows which parts were rewritten and which were kept.
    const std::string call = "if MessageDlg('Hi', mtWarning, [mbOK], 0) = mrOk then\n";
    const std::string file = ::testing::TempDir() + "warned.pas";
    // Binary mode keeps the line break a single LF on Windows as well; in text mode it would
    // become CR LF in the file and the edited text would no longer match the one expected below.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    // This one has to stop the test, because fputs and fclose must not be given a null pointer.
    ASSERT_NE(f, nullptr);
    std::fputs(call.c_str(), f);
    // Closing writes out what is still in the stream's buffer; before that, the run below could
    // read an empty file.
    std::fclose(f);
    // The buttons change and the comparison does not, so mrOk is left without a button that gives
    // it. The warning therefore comes from the call as edited, not from the call as it was read,
    // where OK was still a button.
    const Outcome edited = run({"--edit", file, "-b", "yes,no"});
    EXPECT_EQ(edited.status, 0);
    // Only the button set is rewritten. It follows the spacing of the call around it, [mbYes,
    // mbNo], and not the generated layout, which would give [mbYes,mbNo] and a CR LF after the
    // message.
    EXPECT_EQ(edited.out, "if MessageDlg('Hi', mtWarning, [mbYes, mbNo], 0) = mrOk then\n");
    EXPECT_EQ(edited.err, dead);
}

// The usage, laid out to fit an 80-column terminal.
TEST(Usage, HelpPrintsTheUsage) {
    // The whole usage is held here, so a change to the text that --help prints has to be made here
    // as well. Its last character must be a line break, on which the loop that measures the lines
    // depends.
    const std::string usage =
        "quorvel-gen [OPTION]...\n"
        "Writes the dialog call that quorvel's window writes.\n"
        "      --call FUNCTION       messagedlg | messagebox | showmessage | questiondlg\n"
        "                            | input: the function called; without it the call\n"
        "                            of --from-call decides (default messagedlg)\n"
        "      --from-call FILE      start from the call in FILE, not the start-up\n"
        "                            state; the other options change it; - reads\n"
        "                            standard input; at most 256 MiB; the call is\n"
        "                            written in FILE's encoding\n"
        "      --edit [FILE]         edit the call at the start of FILE as the other\n"
        "                            options say: the whole text back, only the changed\n"
        "                            parts rewritten; - or no FILE reads standard input;\n"
        "                            after --, FILE may start with -\n"
        "      --encoding NAME       FILE's code page where it is not UTF-8:\n"
        "                            windows-1250 to windows-1258, iso-8859-1 to\n"
        "                            iso-8859-16 (default windows-1252, on Windows the\n"
        "                            system's ANSI code page where it is one of these;\n"
        "                            or QUORVEL_ENCODING)\n"
        "  -s, --shape SHAPE         message | then | case (default then)\n"
        "  -m, --message TEXT        the message text (default empty)\n"
        "  -f, --message-file FILE   read the message text from FILE; - reads standard\n"
        "                            input; at most 256 MiB\n"
        "      --message-code EXPR   the message as a Pascal expression, written as it\n"
        "                            stands; of -m, -f and --message-code the last one\n"
        "                            counts\n"
        "      --caption TEXT        a caption before the message (the Lazarus form)\n"
        "      --caption-code EXPR   the caption as a Pascal expression\n"
        "      --no-caption          no caption: the Delphi form; of the three the last\n"
        "                            counts\n"
        "  -b, --buttons LIST        dialog buttons, comma-separated, any order, any\n"
        "                            case: ok cancel abort ignore retry help yes no\n"
        "                            yestoall notoall all; an empty LIST ticks none\n"
        "                            (default ok)\n"
        "  -r, --returns LIST        return values, the same names without help\n"
        "                            (default ok)\n"
        "  -t, --type TYPE           warning | error | confirmation | information |\n"
        "                            custom, or the list's item index as a number (-1:\n"
        "                            no item selected) (default information)\n"
        "  -c, --help-context TEXT   the help-context field's text as typed; blank: 0\n"
        "                            (default 0)\n"
        "      --default-button NAME\n"
        "                            the dialog's default, one of its buttons\n"
        "                            (default none)\n"
        "      --compare OP          eq | ne: the then shape's = or <> (default eq)\n"
        "  -l, --break-lines         tick Break Lines\n"
        "MessageDlg's variants take the options above (not --caption with pos and\n"
        "poshelp), and these:\n"
        "      --function FORM       messagedlg | pos | poshelp | task | taskpos:\n"
        "                            MessageDlg, MessageDlgPos, MessageDlgPosHelp,\n"
        "                            TaskMessageDlg, TaskMessageDlgPos\n"
        "                            (default messagedlg); the title of task and taskpos\n"
        "                            is the caption (default empty)\n"
        "      --x EXPR, --y EXPR    the position of pos, poshelp and taskpos, as code\n"
        "      --help-file TEXT      the help file of poshelp; --help-file-code EXPR as\n"
        "                            code (default empty)\n"
        "      --custom-caption TEXT\n"
        "                            a button's own caption after the default button,\n"
        "                            one each, in the buttons' order (messagedlg without\n"
        "                            a caption, and task); --custom-caption-code EXPR as\n"
        "                            code; --no-custom-captions for none\n"
        "The message box (--call messagebox) takes -s, -m, -f, --message-code, --compare\n"
        "and -l as above, not -t, -c or --no-caption, and these:\n"
        "      --caption TEXT        the box's title; --caption-code EXPR as code\n"
        "                            (default empty)\n"
        "  -b, --buttons SET[,help]  one button set, and help to add Help, any case: ok\n"
        "                            okcancel abortretryignore yesnocancel yesno\n"
        "                            retrycancel canceltrycontinue (default ok)\n"
        "  -r, --returns LIST        results, comma-separated, any case, only those the\n"
        "                            set gives: ok cancel abort retry ignore yes no\n"
        "                            tryagain continue (default ok)\n"
        "      --default-button N    1 to 4, Help counted, within the box's buttons\n"
        "                            (default 1)\n"
        "      --icon ICON           none | error | question | warning | information\n"
        "                            (default information)\n"
        "      --modality MODE       application | system | task (default application)\n"
        "      --flags LIST          setforeground,topmost,right,rtlreading; empty for\n"
        "                            none\n"
        "      --function FORM       application | api | ansi | wide:\n"
        "                            Application.MessageBox, or the API's MessageBox,\n"
        "                            MessageBoxA, MessageBoxW (default application)\n"
        "      --handle EXPR         the API forms' window handle; alone it selects api\n"
        "                            (default 0)\n"
        "ShowMessage (--call showmessage) takes -m, -f, --message-code and -l as above,\n"
        "and these:\n"
        "      --function NAME       showmessage | fmt | pos: ShowMessage,\n"
        "                            ShowMessageFmt or ShowMessagePos\n"
        "                            (default showmessage)\n"
        "      --args EXPR           ShowMessageFmt's format arguments as code ('[Count,\n"
        "                            Name]'); alone it selects fmt (default [])\n"
        "      --x EXPR, --y EXPR    ShowMessagePos's position as code; alone they\n"
        "                            select pos (default 0, 0)\n"
        "QuestionDlg (--call questiondlg, Lazarus) takes -s, -m, -f, --message-code, -l,\n"
        "--caption, --caption-code and --compare as above, and these:\n"
        "      --answer BUTTON       a button, once for each, in their order:\n"
        "                            RESULT[=CAPTION|:CODE][,default][,cancel], RESULT\n"
        "                            an mr name (mrNone mrOk mrCancel mrAbort mrRetry\n"
        "                            mrIgnore mrYes mrNo mrAll mrNoToAll mrYesToAll\n"
        "                            mrClose), a number or a constant (default --answer\n"
        "                            mrYes,default --answer mrNo,cancel)\n"
        "  -r, --returns LIST        results compared with, comma-separated (default the\n"
        "                            default button's)\n"
        "      --dialog-type TYPE    warning | error | confirmation | information |\n"
        "                            custom (default confirmation)\n"
        "      --context EXPR        the help context (default 0)\n"
        "      --keyword TEXT        a help keyword in its place\n"
        "The input dialogs (--call input) take -m, -f and --message-code as the prompt,\n"
        "--caption and --caption-code, not the other options above, and these:\n"
        "      --function FORM       query | masked | prompts | box | password:\n"
        "                            InputQuery(Caption, Prompt, Value), its Lazarus\n"
        "                            form with MaskInput, its form with an array of\n"
        "                            prompts and of values, InputBox(Caption, Prompt,\n"
        "                            Default), Lazarus's PasswordBox(Caption, Prompt)\n"
        "                            (default query)\n"
        "  -s, --shape SHAPE         call | assign | then | not-then: the call alone,\n"
        "                            assigned, in 'if ... then', in 'if not ... then\n"
        "                            Exit;'; message is call (default then)\n"
        "      --prompt TEXT         the prompt, as -m; --prompt-code EXPR as code; for\n"
        "                            prompts one a line\n"
        "      --default TEXT        InputBox's default; --default-code EXPR as code\n"
        "                            (default empty)\n"
        "      --variable EXPR       InputQuery's variable (default S)\n"
        "      --assign-to EXPR      what the assign shape assigns to (default S)\n"
        "      --mask EXPR           the masked form's MaskInput (default True)\n"
        "      --close-query EXPR    the prompts' form's close query (default none)\n"
        "  -h, --help                print this usage and exit\n"
        "      --version             print the version and exit\n"
        "Long options may be shortened to a prefix that names one option alone. After\n"
        "--, one argument may follow: --edit's FILE.\n"
        "Exit status: 0 written; 1 the request is not complete for its shape, the call\n"
        "file holds no call that can be read, or its encoding cannot hold the call\n"
        "written; 2 bad command line or unreadable file; 3 standard output not writable;\n"
        "4 message or call file larger than 256 MiB; 5 out of memory. Under --edit the\n"
        "input is written back unchanged with 1, 2 and 4, where it can be read.\n";
    // The two spellings of the option must print the same text. An option before it does not get
    // in its way.
    for (const char* option : {"--help", "-h"}) {
        // --bogus comes after the help option and would be a usage error by itself. Status 0 and
        // an empty standard error show that reading stops at the help option, before the unknown
        // one is looked at.
        const Outcome r = run({"-m", "x", option, "--bogus"});
        EXPECT_EQ(r.status, 0) << option;
        EXPECT_EQ(r.out, usage) << option;
        EXPECT_EQ(r.err, "") << option;
    }
    // Walks from line to line: start is the first character of a line, end its line break, and the
    // next line begins one beyond it. The text must end in a line break. If it did not, find would
    // return npos for the last line, end + 1 would wrap round to 0, and the loop would begin again
    // without end.
    for (std::size_t start = 0, end; start < usage.size(); start = end + 1) {
        end = usage.find('\n', start);
        // end - start leaves the line break out, so 79 characters are allowed, one fewer than the
        // terminal has columns. The length is counted in bytes, which equals the columns because
        // the text is plain ASCII. A line that is too long is printed with the failure.
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    }
}

// --version alone is a complete command line: it asks for no message, where an empty command line
// would be refused with status 1.
TEST(Usage, VersionPrintsTheProjectVersion) {
    const Outcome r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    // QUORVEL_VERSION must be a macro that expands to a string literal, since it is joined with
    // the literals on both sides of it at compile time. The build has to define it with its
    // quotation marks.
    EXPECT_EQ(r.out, "quorvel-gen (Quorvel) " QUORVEL_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

// Compares the whole error once, where RejectsCommandLine looks at its start, a part of it and its
// end. This settles that there are exactly two lines, with nothing between the problem and the
// pointer to --help.
TEST(Usage, BadUsageSuggestsHelp) {
    const Outcome r = run({"--bogus"});
    EXPECT_EQ(r.err, "quorvel-gen: unknown option '--bogus'\n" + kTryHelp);
}

// getopt_long keeps its place between calls; a parse abandoned inside a group of short
// options must not leak into the next one. The abandoned arguments stay alive, so that a
// parse that goes on where the last one stopped reads them rather than freed memory.
TEST(Usage, EachCommandLineIsReadAfresh) {
    // In "-lqm" the flag l is taken, q is unknown and ends the parse, and m is never reached, nor
    // is "Bye", which would have been its value.
    std::string abandoned[] = {"-lqm", "Bye"};
    // This array is built here and not by run, whose copies of the strings are gone once it
    // returns. Both strings live until the end of the test.
    char* abandonedArgv[] = {abandoned[0].data(), abandoned[1].data()};
    // Status 2 confirms that the parse did stop at the unknown q; otherwise the next line would
    // prove nothing.
    EXPECT_EQ(execute(abandonedArgv).status, 2);
    // A place kept from the abandoned group would make this parse begin at its m and not at "-s",
    // so the text would differ from kA_Message.
    EXPECT_EQ(run({"-s", "message", "-m", "Hello"}).out, kA_Message);
    // The other way to leave a parse early, this time with success: reading stops at --help.
    EXPECT_EQ(run({"-m", "Bye", "--help"}).status, 0);
    // The values are attached to their options here, so this run needs its place inside an
    // argument, the very state that the earlier parse could have left wrong.
    EXPECT_EQ(run({"-smessage", "-mHello"}).out, kA_Message);
}

// --edit's FILE: the argument after it unless that one starts with '-', or the one argument
// after "--", whatever it looks like. An argument beyond it is refused, and the error
// carries the FILE taken.
TEST(EditFile, MayFollowTheEndOfOptions) {
    // Describes what parsing alone must yield, so that the rule for FILE is checked without a file
    // having to exist.
    struct Case {
        std::vector<std::string> args;
        // No value means that --edit was not given at all. "-" means that it was given without a
        // FILE, or with "-" itself, and stands for standard input. The two must not be mixed up,
        // since "--" may be followed by an argument in the second case only.
        std::optional<std::string> editFile;
        std::string error; // empty: read without one
    };
    // After "--" the argument is taken even if it looks like an option, as "--help" is in the
    // second row. When --edit already has its FILE, by a space, by '=' or as a plain "-", an
    // argument after "--" is one too many. In the last row no --edit is there to take "a.pas", so
    // it is refused and no FILE is carried.
    const std::vector<Case> cases{
        {{"--edit", "--", "-odd-name.pas"}, "-odd-name.pas", ""},
        {{"-m", "x", "--edit", "--", "--help"}, "--help", ""},
        {{"--edit", "--"}, "-", ""},
        {{"--edit", "--", "a.pas", "b.pas"}, "a.pas", "unexpected argument 'b.pas'"},
        {{"--edit", "a.pas", "--", "b.pas"}, "a.pas", "unexpected argument 'b.pas'"},
        {{"--edit=a.pas", "--", "b.pas"}, "a.pas", "unexpected argument 'b.pas'"},
        {{"--edit", "-", "--", "b.pas"}, "-", "unexpected argument 'b.pas'"},
        {{"--", "a.pas"}, std::nullopt, "unexpected argument 'a.pas'"},
    };
    // Each turn works on a copy, because cases is const and parseOptions is handed char pointers.
    // The copy lives until the end of the turn, longer than the parse that reads it.
    for (Case c : cases) {
        // Adds the arguments to any failure in this turn. The checks below are the same lines for
        // each row and would not tell by themselves which one failed.
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<char*> argv;
        for (std::string& a : c.args) {
            argv.push_back(a.data());
        }
        try {
            // Calls the parser directly, since the Outcome of a whole run does not show which FILE
            // was taken, and a run would also try to open it.
            const quorvel::cli::Options options = quorvel::cli::parseOptions(argv);
            // Reached only if nothing was thrown, so a row that expects an error fails here, and
            // the failure shows the message it was waiting for.
            EXPECT_EQ(c.error, "");
            EXPECT_EQ(options.editFile, c.editFile);
        } catch (const quorvel::cli::UsageError& error) {
            // The message is the bare problem. The program's name in front and the pointer to
            // --help, which the other tests see on standard error, are not part of it.
            EXPECT_EQ(error.message, c.error);
            // The FILE must survive the error: under --edit a bad command line still gives the
            // input back where it can be read, and for that the name has to be known.
            EXPECT_EQ(error.editFile, c.editFile);
        }
    }
    // And the file is edited: without another option, its text comes back.
    const std::string path = tempFile("edit-after-end", "MessageDlg('Hi', mtError, [mbOk], 0);");
    // The message given is the one the call already holds, so nothing in it changes and the text
    // comes back as it was, with its single space after the comma and no generated line break.
    const Outcome r = run({"-m", "Hi", "--edit", "--", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "MessageDlg('Hi', mtError, [mbOk], 0);");
}

// Shows that the bytes of a message file reach the literal with nothing lost on the way.
// kArbitrary and kArbitraryGenerated are a pair: the second is what the first gives with these
// options, so one cannot be changed without the other.
TEST(MessageFile, ReadsArbitraryBytesFromAFile) {
    // -l is given so that line breaks in the file would be written as #13#10 and could be
    // compared; without it they would be joined away.
    const Outcome r =
        run({"-l", "-s", "message", "--message-file", tempFile("arbitrary", kArbitrary)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kArbitraryGenerated);
}

// The options that set the message replace one another by their order on the command line, not by
// their kind: a file beats a text before it and loses to a text after it.
TEST(MessageFile, LastMessageOptionWins) {
    // The text ends in a line break, yet the run below must give exactly what -m Hello gives:
    // without -l the break leaves no trace in the literal.
    const std::string path = tempFile("hello", "Hello\n");
    EXPECT_EQ(run({"-m", "Bye", "-f", path}).out, kA_Then);
    EXPECT_EQ(run({"-f", path, "-m", "Bye"}).out,
              "if MessageDlg('Bye',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then");
    // A file that is replaced before it is read is never opened.
    EXPECT_EQ(run({"-f", "/nonexistent/quorvel", "-m", "Hello"}).out, kA_Then);
}

// An empty file is read without trouble and gives an empty message, so this is an incomplete
// request with status 1. A file that cannot be opened is a usage error with status 2, as
// MissingFile shows.
TEST(MessageFile, EmptyFileIsRefused) {
    const Outcome r = run({"-f", tempFile("empty", "")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Nothing follows the not-ready message: the reasons that can come after it concern code, and
    // a message from a file is text.
    EXPECT_EQ(r.err, kNotReady);
}

// --from-call: the call in a file gives the starting request, and the other options change
// it wherever they stand. CALL in the arguments and in the error stands for the call file.
struct FromCallCase {
    // Also part of the name of the file that the test writes, besides being the name of the test,
    // so it must suit a file name too.
    std::string name;
    std::string call; // the call file's bytes
    // CALL is replaced wherever it stands in an argument, which lets a row use "--from-call=CALL"
    // as well as two separate arguments. It has to be in capitals.
    std::vector<std::string> args;
    // 1 when the call cannot be read, is refused by its shape or cannot be held by the file's
    // encoding; 2 when the options are bad or do not suit the call that was read.
    int status;
    std::string out;
    // The whole of standard error. CALL is filled in here too, since errors about the call file
    // begin with its path.
    std::string err;
};

// Names the case in a failure report, where the bytes of a struct with a whole call file in it
// would be of no use.
void PrintTo(const FromCallCase& c, std::ostream* os) {
    *os << c.name;
}

// Serves --edit as well as --from-call: in either case a call file is written and its path goes
// into the arguments. The tables differ in what they expect back, the generated layout or the
// file's own text with parts rewritten.
class FromCall : public testing::TestWithParam<FromCallCase> {};

// The call file is written first, because its path is needed twice, in the arguments before the
// run and in the expected error after it.
TEST_P(FromCall, StartsFromTheCallInTheFile) {
    const FromCallCase& c = GetParam();
    // The bytes are handed on as the row gives them, among them bytes that are not UTF-8 and, for
    // EmptyCallFile, none at all.
    const std::string path = tempFile("call-" + c.name, c.call);
    // Takes its text by value and returns the changed copy, so the row stays as it is. The path is
    // captured by reference, which holds because the lambda is used in this function alone.
    auto filled = [&path](std::string text) {
        // The search goes on behind the path just put in, not at its start. A path that itself
        // contained CALL would otherwise be replaced within itself again and again.
        for (std::size_t at = text.find("CALL"); at != std::string::npos;
             at = text.find("CALL", at + path.size())) {
            // 4 is the length of "CALL". In "--from-call=CALL" the match is at 12, after the '=':
            // the search minds case and passes over the "call" in the option's name.
            text.replace(at, 4, path);
        }
        return text;
    };
    std::vector<std::string> args;
    for (const std::string& arg : c.args) {
        // Arguments without CALL come back unchanged, so they need no test of their own.
        args.push_back(filled(arg));
    }
    const Outcome r = run(args);
    EXPECT_EQ(r.status, c.status);
    // The expected output is compared as it stands, without filling in the path: a written call
    // never names the file it was read from.
    EXPECT_EQ(r.out, c.out);
    // The error expected by UnreadableCall begins "quorvel-gen: CALL:2:27:" and is compared with
    // the real path in that place.
    EXPECT_EQ(r.err, filled(c.err));
}

// Written by hand: indented, with LF line breaks, a space between the buttons and a statement
// after the then. What the generator writes from it has none of these, which makes it easy to see
// that the call was read and written anew.
const std::string kSaveCall =
    "  if MessageDlg('Save?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;\n";

INSTANTIATE_TEST_SUITE_P(
    Options, FromCall,
    testing::Values(
        FromCallCase{
            "GeneratedCallComesBackUnchanged", kA_Case, {"--from-call", "CALL"}, 0, kA_Case, ""},
        FromCallCase{"HandWrittenCallInTheGeneratedLayout",
                     kSaveCall,
                     {"--from-call", "CALL"},
                     0,
                     "if MessageDlg('Save?',\r\n   mtConfirmation, [mbYes,mbNo], 0) = mrYes \r\n"
                     "   then",
                     ""},
        FromCallCase{
            "OptionsChangeTheCall",
            kSaveCall,
            {"--from-call", "CALL", "-b", "yes,no,cancel", "-r", "yes,no,cancel", "-s", "case"},
            0,
            "case MessageDlg('Save?',\r\n     mtConfirmation, [mbCancel,mbYes,mbNo], 0) "
            "of\r\n  mrCancel: ;\r\n  mrYes: ;\r\n  mrNo: ;\r\nend;",
            ""},
        FromCallCase{"OptionsBeforeItChangeItToo",
                     kSaveCall,
                     {"-s", "message", "-m", "Sure?", "--from-call=CALL"},
                     0,
                     "MessageDlg('Sure?',\r\n  mtConfirmation, [mbYes,mbNo], 0);",
                     ""},
        FromCallCase{"OptionsLeftOutKeepTheCallsValues",
                     "MessageDlg('Gone', mtWarning, mbAbortRetryIgnore, 7);",
                     {"--from-call", "CALL", "-s", "case"},
                     0,
                     "case MessageDlg('Gone',\r\n     mtWarning, [mbAbort,mbIgnore,mbRetry], 7) "
                     "of\r\n  mrAbort: ;\r\n  mrIgnore: ;\r\n  mrRetry: ;\r\nend;",
                     ""},
        // A message given as text replaces one written as code, and is quoted again.
        FromCallCase{"MessageReplacesCodeMessage",
                     "MessageDlg(Format(SCannotOpen, [Name]), mtError, [mbOK], 0);",
                     {"--from-call", "CALL", "-m", "Can't open"},
                     0,
                     "MessageDlg('Can''t open',\r\n  mtError, [mbOk], 0);",
                     ""},
        FromCallCase{"CodeMessageKeptAsWritten",
                     "MessageDlg(Format(SCannotOpen, [Name]), mtError, [mbOK], 0);",
                     {"--from-call", "CALL", "-s", "message"},
                     0,
                     "MessageDlg(Format(SCannotOpen, [Name]),\r\n  mtError, [mbOk], 0);",
                     ""},
        FromCallCase{
            "LastCallFileCounts",
            kSaveCall,
            {"--from-call", "/nonexistent/quorvel", "--from-call", "CALL", "-s", "message"},
            0,
            "MessageDlg('Save?',\r\n  mtConfirmation, [mbYes,mbNo], 0);",
            ""},
        // A call that reads but that its shape cannot take is refused as any request is.
        FromCallCase{"ReadableCallThatIsRefused",
                     "if MessageDlg('Hi', mtError, [], 0) = mrOk then",
                     {"--from-call", "CALL"},
                     1,
                     "",
                     kNotReady},
        FromCallCase{"ItsRefusalMendedByAnOption",
                     "if MessageDlg('Hi', mtError, [], 0) = mrOk then",
                     {"--from-call", "CALL", "-b", "ok"},
                     0,
                     "if MessageDlg('Hi',\r\n   mtError, [mbOk], 0) = mrOk \r\n   then",
                     ""},
        FromCallCase{"UnreadableCall",
                     "// ask\nMessageDlg('Hi', mtError, Buttons, 0);",
                     {"--from-call", "CALL", "-b", "ok"},
                     1,
                     "",
                     "quorvel-gen: CALL:2:27: expected '[' or a set of buttons such as "
                     "'mbYesNo', found 'Buttons'\n"},
        // Text around the call: the call inside it, written without a ';' of its own.
        FromCallCase{"TextAfterAPlainCall",
                     "MessageDlg('Hi', mtError, [mbOK], 0);\nClose;\n",
                     {"--from-call", "CALL"},
                     0,
                     "MessageDlg('Hi',\r\n  mtError, [mbOk], 0)",
                     ""},
        // The new forms' options replace what the call holds, and leaving a button out
        // takes it away as the call's default button, as unticking it in the window does.
        FromCallCase{"MessageCodeReplacesCodeMessage",
                     "MessageDlg(Format(SCannotOpen, [Name]), mtError, [mbOK], 0);",
                     {"--from-call", "CALL", "--message-code", "SCannotRead"},
                     0,
                     "MessageDlg(SCannotRead,\r\n  mtError, [mbOk], 0);",
                     ""},
        FromCallCase{"CaptionCodeReplacesCaption",
                     "MessageDlg('Title', Msg, mtConfirmation, mbYesNo, 0);",
                     {"--from-call", "CALL", "--caption-code", "Caption"},
                     0,
                     "MessageDlg(Caption, Msg,\r\n  mtConfirmation, [mbYes,mbNo], 0);",
                     ""},
        FromCallCase{"NoCaptionGivesTheDelphiForm",
                     "MessageDlg('Title', Msg, mtConfirmation, mbYesNo, 0);",
                     {"--from-call", "CALL", "--no-caption"},
                     0,
                     "MessageDlg(Msg,\r\n  mtConfirmation, [mbYes,mbNo], 0);",
                     ""},
        FromCallCase{"CaptionAfterNoCaptionCounts",
                     "MessageDlg(Msg, mtConfirmation, mbYesNo, 0);",
                     {"--from-call", "CALL", "--no-caption", "--caption", "Title"},
                     0,
                     "MessageDlg('Title', Msg,\r\n  mtConfirmation, [mbYes,mbNo], 0);",
                     ""},
        FromCallCase{"CompareReplacesNotEqual",
                     "if MessageDlg('Hi', mtError, [mbOK], 0) <> mrOk then Exit;",
                     {"--from-call", "CALL", "--compare", "eq"},
                     0,
                     "if MessageDlg('Hi',\r\n   mtError, [mbOk], 0) = mrOk \r\n   then",
                     ""},
        FromCallCase{"CompareOnReversedComparison",
                     "if mrOk = MessageDlg('Hi', mtError, [mbOK], 0) then Exit;",
                     {"--from-call", "CALL", "--compare", "ne"},
                     0,
                     "if MessageDlg('Hi',\r\n   mtError, [mbOk], 0) <> mrOk \r\n   then",
                     ""},
        FromCallCase{"DefaultButtonReplaced",
                     "MessageDlg(Msg, mtWarning, [mbYes, mbNo], 0, mbNo);",
                     {"--from-call", "CALL", "--default-button", "yes"},
                     0,
                     "MessageDlg(Msg,\r\n  mtWarning, [mbYes,mbNo], 0, mbYes);",
                     ""},
        FromCallCase{"DefaultButtonCheckedAgainstTheCallsButtons",
                     "MessageDlg(Msg, mtWarning, [mbYes, mbNo], 0);",
                     {"--from-call", "CALL", "--default-button", "cancel"},
                     2,
                     "",
                     "quorvel-gen: --default-button 'cancel' is not one of the dialog's buttons "
                     "(yes,no)\n" +
                         kTryHelp},
        FromCallCase{"DefaultButtonNone",
                     "MessageDlg(Msg, mtWarning, [mbYes, mbNo], 0, mbNo);",
                     {"--from-call", "CALL", "--default-button", "none"},
                     0,
                     "MessageDlg(Msg,\r\n  mtWarning, [mbYes,mbNo], 0);",
                     ""},
        FromCallCase{"ButtonsWithoutTheDefaultButtonDropIt",
                     "MessageDlg(Msg, mtWarning, [mbYes, mbNo], 0, mbNo);",
                     {"--from-call", "CALL", "-b", "yes,cancel"},
                     0,
                     "MessageDlg(Msg,\r\n  mtWarning, [mbCancel,mbYes], 0);",
                     ""},
        FromCallCase{"DefaultButtonOutsideTheCallsSetStays",
                     "MessageDlg(Msg, mtWarning, [mbYes, mbNo], 0, mbCancel);",
                     {"--from-call", "CALL", "-b", "yes"},
                     0,
                     "MessageDlg(Msg,\r\n  mtWarning, [mbYes], 0, mbCancel);",
                     ""},
        FromCallCase{"CompareOnCallInsideAStatement",
                     "Result := MessageDlg('Hi', mtError, [mbOK], 0) = mrOk;",
                     {"--from-call", "CALL", "--compare", "ne"},
                     2,
                     "",
                     "quorvel-gen: --compare applies only to the then shape; the call read "
                     "stands inside a statement and is written as a plain call\n" +
                         kTryHelp},
        FromCallCase{"EmptyCallFile",
                     "",
                     {"--from-call", "CALL"},
                     1,
                     "",
                     "quorvel-gen: CALL:1:1: expected a MessageDlg call, found the end of the "
                     "text\n"}),
    [](const auto& info) { return info.param.name; });

// A message box call in the call file decides the function when --call is not given.
const std::string kSaveBoxCall = "  if Application.MessageBox(PChar(Msg), 'Title', MB_YESNO or "
                                 "MB_ICONQUESTION) = IDYES then\n    Save;\n";
// The generated form of kSaveBoxCall. PChar(Msg) is code and is kept as written, and the statement
// after the then is not taken over. Nothing stands between IDYES and the line break, whereas
// MessageDlg's then shape has a space there.
const std::string kSaveBoxThen = "if Application.MessageBox(PChar(Msg),\r\n   'Title', MB_YESNO "
                                 "or MB_ICONQUESTION) = IDYES\r\n   then";

// Results come in numeric order, IDCANCEL 2, IDYES 6, IDNO 7, not in the order of -r. A set of two
// buttons cannot keep MB_DEFBUTTON3, so yesno falls back to the first button, for which no flag is
// written. What conflicts decides the status: a result named with -r that the call's set cannot
// give is a bad command line, 2; a result read from the call that a new set no longer gives leaves
// the request incomplete, 1.
INSTANTIATE_TEST_SUITE_P(
    MessageBox, FromCall,
    testing::Values(
        FromCallCase{"CallReadDecides", kSaveBoxCall, {"--from-call", "CALL"}, 0, kSaveBoxThen, ""},
        FromCallCase{"CallNamedAsRead",
                     kSaveBoxCall,
                     {"--call", "messagebox", "--from-call", "CALL"},
                     0,
                     kSaveBoxThen,
                     ""},
        FromCallCase{"OptionsChangeTheCall",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "-b", "yesnocancel", "--default-button", "3", "-s",
                      "case", "-r", "yes,no,cancel"},
                     0,
                     "case Application.MessageBox(PChar(Msg),\r\n     'Title', MB_YESNOCANCEL or "
                     "MB_ICONQUESTION or MB_DEFBUTTON3) of\r\n  IDCANCEL: ;\r\n  IDYES: ;\r\n  "
                     "IDNO: ;\r\nend;",
                     ""},
        FromCallCase{"HandleAloneSelectsTheApi",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "--handle", "Handle", "-s", "message"},
                     0,
                     "MessageBox(Handle, PChar(Msg),\r\n  'Title', MB_YESNO or MB_ICONQUESTION);",
                     ""},
        FromCallCase{"FunctionAndTextsReplaced",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "--function", "wide", "-m", "Sure?", "--caption-code",
                      "SConfirm", "--compare", "ne"},
                     0,
                     "if MessageBoxW(0, 'Sure?',\r\n   PWideChar(SConfirm), MB_YESNO or "
                     "MB_ICONQUESTION) <> IDYES\r\n   then",
                     ""},
        // The handle replaces the call's and keeps its form; a set too small for the call's
        // default button makes the first one the default.
        FromCallCase{"SmallerSetDropsTheDefaultButton",
                     "MessageBoxA(0, 'x', 'y', MB_YESNOCANCEL + MB_DEFBUTTON3);",
                     {"--from-call", "CALL", "--handle", "Self.Handle", "-b", "yesno"},
                     0,
                     "MessageBoxA(Self.Handle, 'x',\r\n  'y', MB_YESNO);",
                     ""},
        FromCallCase{"ResultsTheNewSetCannotGive",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "-b", "okcancel"},
                     1,
                     "",
                     kNotReady + "quorvel-gen: the then shape needs a result the button set "
                                 "okcancel gives (ok,cancel), ticked with -r\n"},
        FromCallCase{"ResultCheckedAgainstTheCallsSet",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "-r", "ok"},
                     2,
                     "",
                     "quorvel-gen: --returns 'ok' is a result the button set yesno cannot give "
                     "(it gives yes,no)\n" +
                         kTryHelp},
        FromCallCase{"DefaultButtonCheckedAgainstTheCallsSet",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "--default-button", "3"},
                     2,
                     "",
                     "quorvel-gen: --default-button 3 is beyond the box's buttons (yesno shows "
                     "2)\n" +
                         kTryHelp},
        FromCallCase{"BoxCallForMessageDlg",
                     kSaveBoxCall,
                     {"--call", "messagedlg", "--from-call", "CALL"},
                     2,
                     "",
                     "quorvel-gen: --call messagedlg: CALL holds a call of Application.MessageBox, "
                     "not of MessageDlg\n" +
                         kTryHelp},
        FromCallCase{"DialogCallForMessageBox",
                     "MessageDlg('Hi', mtError, [mbOK], 0);",
                     {"--from-call", "CALL", "--call", "messagebox"},
                     2,
                     "",
                     "quorvel-gen: --call messagebox: CALL holds a call of MessageDlg, not of "
                     "MessageBox\n" +
                         kTryHelp},
        FromCallCase{"DialogOptionForTheBoxRead",
                     kSaveBoxCall,
                     {"--from-call", "CALL", "-t", "error"},
                     2,
                     "",
                     "quorvel-gen: option '--type' applies to MessageDlg, not to the message "
                     "box\n" +
                         kTryHelp},
        FromCallCase{"BoxOptionForTheDialogRead",
                     "MessageDlg('Hi', mtError, [mbOK], 0);",
                     {"--from-call", "CALL", "--icon", "error"},
                     2,
                     "",
                     "quorvel-gen: option '--icon' applies to the message box (--call "
                     "messagebox), not to MessageDlg\n" +
                         kTryHelp},
        // A text that calls neither is refused by the reader of the function asked for.
        FromCallCase{"NeitherCallForMessageBox",
                     "WriteLn('x');",
                     {"--call", "messagebox", "--from-call", "CALL"},
                     1,
                     "",
                     "quorvel-gen: CALL:1:1: expected a MessageBox call, found 'WriteLn'\n"},
        FromCallCase{"NeitherCallWithoutCall",
                     "WriteLn('x');",
                     {"--from-call", "CALL"},
                     1,
                     "",
                     "quorvel-gen: CALL:1:1: expected a MessageDlg call, found 'WriteLn'\n"}),
    [](const auto& info) { return info.param.name; });

// A call file that is not UTF-8 is read in its code page, and the call goes out in it; the
// options' texts are UTF-8. A character the page cannot hold is refused.
const std::string k1252Call = "  if MessageDlg('Caf\xE9 \x80 l''ami', mtConfirmation, [mbYes, "
                              "mbNo], 0) = mrYes then\r\n    Save;\r\n";
// The same bytes in the generated layout. In windows-1252 E9 is an e with an acute accent and 80
// the euro sign. Neither is valid UTF-8 where it stands, so the file is read in its code page, and
// the call has to come out in the same one.
const std::string k1252Then = "if MessageDlg('Caf\xE9 \x80 l''ami',\r\n   mtConfirmation, "
                              "[mbYes,mbNo], 0) = mrYes \r\n   then";
// This refusal has no program name in front and no pointer to --help behind it. The message is
// itself UTF-8, whatever the file's encoding is, and names the character twice, as itself and by
// its code point.
const std::string kCannotHoldL = "The character '\u0142' (U+0142) cannot be written in "
                                 "windows-1252, the file's encoding.\n";

// The literals are split after some \x escapes because an escape takes in every hex digit that
// follows: "\xC7a" would be read as one number. In windows-1250 the message's z with a dot becomes
// BF, its o with an acute F3 and its crossed l B3. Byte 81 has no character in windows-1252 and
// still comes back unchanged. Utf8FileWithBom names iso-8859-7, which could not hold the crossed
// l; the message goes through, since the page counts only for a file that is not UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Encodings, FromCall,
    testing::Values(
        FromCallCase{"Windows1252CallComesBackInItsBytes",
                     k1252Call,
                     {"--from-call", "CALL"},
                     0,
                     k1252Then,
                     ""},
        FromCallCase{"Utf8MessageWrittenInTheFilesPage",
                     k1252Call,
                     {"--from-call", "CALL", "-m", "D\u00e9j\u00e0 vu \u20ac, l'\u00e9t\u00e9"},
                     0,
                     "if MessageDlg('D\xE9j\xE0 vu \x80, l''\xE9t\xE9',\r\n   mtConfirmation, "
                     "[mbYes,mbNo], 0) = mrYes \r\n   then",
                     ""},
        FromCallCase{"Utf8CaptionAndMessageFromLfFile",
                     "MessageDlg('\xC7"
                     "a va? \x81', mtWarning, [mbOK], 0);\n",
                     {"--from-call", "CALL", "--caption", "R\u00e9sum\u00e9"},
                     0,
                     "MessageDlg('R\xE9sum\xE9', '\xC7"
                     "a va? \x81',\r\n  mtWarning, [mbOk], 0);",
                     ""},
        FromCallCase{"CharacterThePageCannotHold",
                     k1252Call,
                     {"--from-call", "CALL", "-m", "\u0142\u00f3d\u017a"},
                     1,
                     "",
                     kCannotHoldL},
        FromCallCase{"CodePageNamed",
                     "MessageDlg('\xB3\xF3"
                     "d\x9F', mtError, [mbOK], 0);",
                     {"--encoding", "windows-1250", "--from-call", "CALL", "-s", "case", "-m",
                      "Za\u017c\u00f3\u0142\u0107 \u0142\u00f3d\u017a"},
                     0,
                     "case MessageDlg('Za\xBF\xF3\xB3\xE6 \xB3\xF3"
                     "d\x9F',\r\n     mtError, "
                     "[mbOk], 0) of\r\n  mrOk: ;\r\nend;",
                     ""},
        FromCallCase{"CodePageNamedWithEqualsAndCase",
                     "MessageDlg('\xB3', mtError, [mbOK], 0);",
                     {"--from-call", "CALL", "--encoding=CP1250", "-s", "message"},
                     0,
                     "MessageDlg('\xB3',\r\n  mtError, [mbOk], 0);",
                     ""},
        // A UTF-8 file, its BOM left out of the call: UTF-8 out, any character held.
        FromCallCase{
            "Utf8FileWithBom",
            "\xEF\xBB\xBFMessageDlg('Caf\xC3\xA9', mtError, [mbOK], 0);\n",
            {"--from-call", "CALL", "--encoding", "iso-8859-7", "-m", "\u0142\u00f3d\u017a \u20ac"},
            0,
            "MessageDlg('\u0142\u00f3d\u017a \u20ac',\r\n  mtError, [mbOk], 0);",
            ""},
        FromCallCase{"UnknownEncoding",
                     k1252Call,
                     {"--from-call", "CALL", "--encoding", "latin1"},
                     2,
                     "",
                     "quorvel-gen: unknown encoding 'latin1' (known: windows-1250 windows-1251 "
                     "windows-1252 windows-1253 windows-1254 windows-1255 windows-1256 "
                     "windows-1257 windows-1258 iso-8859-1 iso-8859-2 iso-8859-3 iso-8859-4 "
                     "iso-8859-5 iso-8859-6 iso-8859-7 iso-8859-8 iso-8859-9 iso-8859-10 "
                     "iso-8859-11 iso-8859-13 iso-8859-14 iso-8859-15 iso-8859-16)\n" +
                         kTryHelp}),
    [](const auto& info) { return info.param.name; });

// QUORVEL_ENCODING names the page where --encoding does not; an unknown name there is a
// usage error too, though no file needs a page.
TEST(Encoding, TheVariableNamesThePageAndTheOptionWins) {
    // Byte B3 is a crossed l in windows-1250 and a superscript three in windows-1252. Alone it is
    // not valid UTF-8, so the file cannot be read without a code page and the choice of page
    // matters.
    const std::string path = tempFile("call-1250", "MessageDlg('\xB3', mtError, [mbOK], 0);");
    const std::string l = "MessageDlg('\xB3',\r\n  mtError, [mbOk], 0);";
    // Stops the test if the variable cannot be set, since the runs below would then be reading
    // with the default page and would show nothing about the variable.
    ASSERT_EQ(setenv("QUORVEL_ENCODING", "windows-1250", 1), 0);
    // Reading and writing use the same page, so B3 comes back whatever the page is. This run shows
    // that the variable's name is accepted; which of the two settings wins is shown by the message
    // given further down.
    Outcome r = run({"--from-call", path, "-s", "message"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, l);
    r = run({"--from-call", path, "-s", "message", "--encoding", "windows-1252"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "MessageDlg('\xB3',\r\n  mtError, [mbOk], 0);"); // ³, the same byte
    // Here the choice of page shows. The crossed l exists in windows-1250, which the variable
    // still names, but not in windows-1252, which the option names by its short form cp1252. The
    // refusal proves that the option won.
    r = run({"--from-call", path, "-s", "message", "-m", "\u0142", "--encoding", "cp1252"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, kCannotHoldL);
    // From here on the variable holds a name that is not known, which the two runs after it meet
    // with and without --encoding.
    ASSERT_EQ(setenv("QUORVEL_ENCODING", "ebcdic", 1), 0);
    // No call file is given, so no page would be needed, and the message is complete. Status 2
    // therefore comes from the variable alone.
    r = run({"-m", "x"});
    EXPECT_EQ(r.status, 2);
    // Only the start is compared, as the list of known names goes on. "in QUORVEL_ENCODING" tells
    // the user that the name came from the environment; for the option those words are left out,
    // as in UnknownEncoding.
    EXPECT_TRUE(r.err.starts_with("quorvel-gen: unknown encoding 'ebcdic' in QUORVEL_ENCODING "
                                  "(known: windows-1250 "))
        << r.err;
    // With --encoding given, the unknown name in the variable does no harm, though the variable is
    // still set.
    r = run({"-m", "x", "--encoding", "iso-8859-2"});
    EXPECT_EQ(r.status, 0);
    // The variable belongs to the whole process. Left at the unknown name, it would make later
    // runs without --encoding in the same process end with status 2.
    ASSERT_EQ(unsetenv("QUORVEL_ENCODING"), 0);
}

} // namespace

namespace {

// quorvel-gen --edit: the call read and written back in the text's encoding, the text
// around it byte for byte; what the encoding cannot hold, and an unknown encoding, give the
// text back unchanged.
TEST(Encoding, EditWritesTheCallBackInTheTextsEncoding) {
    // The text around the call is hard to carry through a conversion: 81 has no character in
    // windows-1252, FF stands in a comment at the end, and the line breaks are CR LF. All of it
    // has to come back as it was.
    const std::string input = "// d\xE9j\xE0 \x81\r\n  MessageDlg('Caf\xE9', mtError, [mbOK], 0);"
                              "\r\n  Done; // \xFF\r\n";
    const std::string path = tempFile("edit-1252", input);
    // The message is given in UTF-8 and written in the file's page: the accented letters become
    // E9, the euro sign 80, and the apostrophe is doubled for the literal. The rest of the call
    // keeps its form, mbOK with its capital K included.
    Outcome r = run({"--edit", path, "-m", "L'\u00e9t\u00e9 \u20ac"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "// d\xE9j\xE0 \x81\r\n  MessageDlg('L''\xE9t\xE9 \x80', mtError, [mbOK], "
                     "0);\r\n  Done; // \xFF\r\n");
    // OK is already the call's one button, so the option changes nothing and the set isn't
    // rewritten. The output equals the input, where a newly written set would read mbOk.
    r = run({"--edit", path, "-b", "ok"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, input);
    // The crossed l has no byte in windows-1252. Status 1 comes with the whole input on standard
    // output and the reason on standard error, so a caller that puts the output in the text's
    // place loses nothing.
    r = run({"--edit", path, "-m", "\u0142"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, input);
    EXPECT_EQ(r.err, kCannotHoldL);
    // A usage error, which gives no output elsewhere in these tests, still returns the text under
    // --edit. The file can be read although the encoding's name is unknown, because its bytes are
    // passed on without being decoded.
    r = run({"--edit", path, "--encoding", "cp437", "-m", "x"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, input);
    EXPECT_TRUE(r.err.starts_with("quorvel-gen: unknown encoding 'cp437' (known: ")) << r.err;
}

} // namespace

// MessageDlg's variants (--function and the options of their parts).
INSTANTIATE_TEST_SUITE_P(
    Variants, Generates,
    testing::Values(
        OutputCase{
            "PosWithItsPosition",
            {"-m", "Hi", "--function", "pos", "--x", "Left + 20", "--y", "Top", "-s", "message"},
            "MessageDlgPos('Hi',\r\n  mtInformation, [mbOk], 0, Left + 20, Top);"},
        OutputCase{"PosHelpWithItsFileAsCode",
                   {"-m", "Hi", "--function", "poshelp", "--x", "-1", "--y", "-1", "--help-file",
                    "a.chm", "--help-file-code", "Application.HelpFile", "-s", "message"},
                   "MessageDlgPosHelp('Hi',\r\n  mtInformation, [mbOk], 0, -1, -1, "
                   "Application.HelpFile);"},
        OutputCase{"TaskTitleFromTheCaptionAndCustomCaptions",
                   {"-m", "Hi", "--function", "task", "--caption", "Close", "-b", "yes,no", "-r",
                    "yes", "--default-button", "no", "--custom-caption", "Don't",
                    "--custom-caption-code", "SKeep"},
                   "if TaskMessageDlg('Close', 'Hi',\r\n   mtInformation, [mbYes,mbNo], 0, mbNo, "
                   "['Don''t', SKeep]) = mrYes \r\n   then"},
        OutputCase{"TaskPosWithoutATitle",
                   {"-m", "Hi", "--function", "taskpos", "--x", "1", "--y", "2", "-s", "message"},
                   "TaskMessageDlgPos('', 'Hi',\r\n  mtInformation, [mbOk], 0, 1, 2);"},
        OutputCase{"FunctionPrefixAndTheMessageBoxsOwn",
                   {"--call", "messagebox", "-m", "Hi", "--func", "wide", "-s", "message"},
                   "MessageBoxW(0, 'Hi',\r\n  '', MB_OK or MB_ICONINFORMATION);"}),
    [](const auto& info) { return info.param.name; });

// These options suit the chosen function, or are let through to it, and the request still cannot
// be written, so the status is 1 and the reason follows the not-ready message. The position needs
// both of its halves: --x 10 without --y is not completed with a 0, as ShowMessagePos does it.
// Custom captions come after the default button in the argument list, so they cannot be written
// without one.
INSTANTIATE_TEST_SUITE_P(
    Variants, Refuses,
    testing::Values(FailureCase{"PosWithoutItsPosition",
                                {"-m", "x", "--function", "pos", "--x", "10"},
                                "quorvel-gen: MessageDlgPos needs the position X and Y\n"},
                    FailureCase{"PosPositionNotOneExpression",
                                {"-m", "x", "--function", "pos", "--x", "(1", "--y", "2"},
                                "quorvel-gen: the position X is not one expression: a '(' is "
                                "not closed\n"},
                    FailureCase{"CustomCaptionsWithoutADefaultButton",
                                {"-m", "x", "--custom-caption", "Fine"},
                                "quorvel-gen: custom button captions need a default button\n"},
                    FailureCase{
                        "PosWithACaption",
                        {"-m", "x", "--function", "pos", "--x", "1", "--y", "2", "--caption", "T"},
                        "quorvel-gen: MessageDlgPos takes no caption\n"}),
    [](const auto& info) { return info.param.name; });

// An option for a part that the chosen variant does not have is a usage error, status 2, and the
// message lists the variants that do have it. It names the function that would be called, so
// --function task is reported as TaskMessageDlg. Without --call the list of MessageDlg's own names
// comes first when a name is unknown to all of them.
INSTANTIATE_TEST_SUITE_P(
    Variants, RejectsCommandLine,
    testing::Values(
        FailureCase{"UnknownFunctionNamesEachRowsNames",
                    {"-m", "x", "--function", "bogus"},
                    "(known: messagedlg pos poshelp task taskpos); unknown name 'bogus' in "
                    "--function (known: application api ansi wide)"},
        FailureCase{"PositionOfAVariantWithoutOne",
                    {"-m", "x", "--y", "1"},
                    "--y applies to --function pos, poshelp or taskpos, not to MessageDlg"},
        FailureCase{"HelpFileOfAVariantWithoutOne",
                    {"-m", "x", "--function", "task", "--help-file", "a.chm"},
                    "--help-file applies to --function poshelp, not to TaskMessageDlg"},
        FailureCase{"CustomCaptionsOfPos",
                    {"-m", "x", "--function", "pos", "--custom-caption", "A"},
                    "--custom-caption applies to --function messagedlg or task, not to "
                    "MessageDlgPos"},
        FailureCase{"MessageDlgsFunctionForTheMessageBox",
                    {"--call", "messagebox", "-m", "x", "--function", "pos"},
                    "unknown name 'pos' in --function (known: application api ansi wide)"}),
    [](const auto& info) { return info.param.name; });

// An assignment with a set constant, a position and a comment behind it. Each is something that
// writing the call anew could lose, so an edit that rewrites too much shows at once.
const std::string kPosCall =
    "  Answer := MessageDlgPos(SHere, mtConfirmation, mbYesNo, 0, P.X, P.Y); // asks\n";

// The same call file gives different results by option: --edit changes the text in place, while
// --from-call writes the call in the generated layout with CR LF. Turned into a task, the call
// loses its position, gets the caption as its first argument and keeps mbYesNo as written. Its new
// line break is an LF, like the text's own, and the next line is indented by four, two more than
// the statement's own two. TaskReadKeepsItsFunction shows that a variant read from the file stays
// without --function.
INSTANTIATE_TEST_SUITE_P(
    Variants, FromCall,
    testing::Values(
        FromCallCase{"PosEditedWithoutAnOptionComesBackByteForByte",
                     kPosCall,
                     {"--edit", "CALL"},
                     0,
                     kPosCall,
                     ""},
        FromCallCase{"PosPositionEditedInPlace",
                     kPosCall,
                     {"--edit", "CALL", "--y", "P.Y + 4"},
                     0,
                     "  Answer := MessageDlgPos(SHere, mtConfirmation, mbYesNo, 0, P.X, P.Y + 4); "
                     "// asks\n",
                     ""},
        FromCallCase{"PosTurnedIntoATaskKeepsItsArguments",
                     kPosCall,
                     {"--edit", "CALL", "--function", "task", "--caption", "Place"},
                     0,
                     "  Answer := TaskMessageDlg('Place', SHere,\n    mtConfirmation, mbYesNo, "
                     "0); // asks\n",
                     ""},
        FromCallCase{
            "TaskReadKeepsItsFunction",
            "TaskMessageDlg(T, 'Go on?', mtWarning, [mbOK], 0);",
            {"--from-call", "CALL", "-s", "then"},
            0,
            "if TaskMessageDlg(T, 'Go on?',\r\n   mtWarning, [mbOk], 0) = mrOk \r\n   then",
            ""}),
    [](const auto& info) { return info.param.name; });
