// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen --call input in-process: the input dialogs' options, the names they share
// with other functions' options (-s, --function), refusals, and --edit of their calls.

#include "cli/options.h"
#include "cli_cases.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using quorvel::cli::execute;
using quorvel::cli::Outcome;

// The strings are taken by value and stay in this frame until execute returns, because argv holds
// bare pointers into them. No program name is put in front: {"--call", "input"} hands over two
// entries.
Outcome run(std::vector<std::string> args) {
    std::vector<char*> argv;
    // The loop variable has to be a reference: a copy would be destroyed at the end of its turn
    // and leave a dangling pointer in argv.
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return execute(argv);
}

// The rows fill the fields by position, so a new field belongs at the end and needs a default, as
// file has; put in the middle, it would shift the values of the rows after it.
struct InputCase {
    std::string name;
    std::vector<std::string> args;
    // 0 goes with a call written, 1 with a request or a call that is refused (BoxInTheThenShape),
    // 2 with a bad command line (UnknownFunction).
    int status;
    std::string out; // the text written, for status 0 and --edit
    std::string err; // a part of standard error; empty: nothing there
    // The bytes of the file that the argument "@FILE" names, written when the case runs.
    std::string file = {};
};

// googletest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of InputCase. Without it a failure would show the bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class InputCommandLine : public testing::TestWithParam<InputCase> {};

// The case's file, if it has one, is written first, since the arguments need its path; then the
// command line runs, the file goes, and the three parts of the Outcome are compared.
TEST_P(InputCommandLine, WritesOrRefuses) {
    const InputCase& c = GetParam();
    std::vector<std::string> args = c.args;
    std::string path;
    // An empty file field means that the case has no file, so a row cannot ask for an empty file
    // this way. The path then stays empty too, which is what the removal below goes by.
    if (!c.file.empty()) {
        // A file of the test's own: other processes run the other cases at the same time.
        path = quorvel::testing_cli::tempFile("input-" + std::to_string(getpid()) + ".pas", c.file);
        // Whole arguments are compared, so "--edit", "@FILE" gets the path, while "--edit=@FILE"
        // would be left as it stands.
        std::ranges::replace(args, std::string("@FILE"), path);
    }
    const Outcome r = run(args);
    // The text is already in r, so the file can go before the checks, whatever they find.
    if (!path.empty()) {
        std::remove(path.c_str());
    }
    // EXPECT lets the later checks run after a wrong status, and the error text printed with it
    // usually tells why the run was refused.
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    // The empty text needs its own branch: find("") succeeds in any string, so a case that asks
    // for silence would pass whatever was written.
    if (c.err.empty()) {
        EXPECT_EQ(r.err, "");
    } else {
        // A part is enough here because a message may hold the path, which differs from process to
        // process: the edit case looks for ":1:26:" onward.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

// The lambda turns the name field into the test's name, so names must be unique in this list and
// made of letters, digits and underscores. In EditRefusedGivesTheTextBack, 1:26 is the comma after
// 'B': "x := " takes 5 columns, "PasswordBox(" 12 and "'A', 'B'" 8, which makes 25.
INSTANTIATE_TEST_SUITE_P(
    Options, InputCommandLine,
    testing::Values(
        InputCase{"StartUpState", {"--call", "input"}, 0, "if InputQuery('', '', S) then", ""},
        InputCase{"EveryOptionOfTheBox",
                  {"--call", "input", "--function", "box", "-s", "assign", "--caption", "T", "-m",
                   "It's", "--default", "D", "--assign-to", "Name"},
                  0,
                  "Name := InputBox('T', 'It''s', 'D');",
                  ""},
        InputCase{"CodeTexts",
                  {"--call", "input", "--caption-code", "SCap", "--prompt-code",
                   "Format(SAsk, [N])", "--variable", "Answer", "-s", "not-then"},
                  0,
                  "if not InputQuery(SCap, Format(SAsk, [N]), Answer) then Exit;",
                  ""},
        InputCase{"MaskedForm",
                  {"--call", "input", "--function", "masked", "--mask", "Hide", "-s", "call"},
                  0,
                  "InputQuery('', '', Hide, S);",
                  ""},
        InputCase{"PromptsOneALine",
                  {"--call", "input", "--function", "prompts", "--prompt", "User\nPIN",
                   "--variable", "V", "--close-query", "Check"},
                  0,
                  "if InputQuery('', ['User', 'PIN'], V, Check) then",
                  ""},
        InputCase{"MessageShapeIsThePlainCall",
                  {"--call", "input", "-s", "message", "--function", "password"},
                  0,
                  "PasswordBox('', '');",
                  ""},
        // -m and --prompt set the same input: the last one given counts.
        InputCase{"PromptAfterMessage",
                  {"--call", "input", "-m", "first", "--prompt", "second"},
                  0,
                  "if InputQuery('', 'second', S) then",
                  ""},
        // A name that two functions' rows share is one option: its prefix names it alone,
        // the last one given counts, whichever row takes it, and a value that the called
        // function's row refused is refused for its reason.
        InputCase{"PrefixOfASharedName",
                  {"--call", "input", "--func", "box", "-s", "assign"},
                  0,
                  "S := InputBox('', '', '');",
                  ""},
        InputCase{"LastFunctionGivenCounts",
                  {"--function", "box", "--function", "query", "--call", "input"},
                  0,
                  "if InputQuery('', '', S) then",
                  ""},
        InputCase{"TheMessageBoxKeepsItsFunction",
                  {"--call", "messagebox", "--function", "api", "-m", "x", "-s", "message"},
                  0,
                  "MessageBox(0, 'x',\r\n  '', MB_OK or MB_ICONINFORMATION);",
                  ""},
        InputCase{"LastFunctionGivenIsTheInputDialogs",
                  {"--function", "api", "--function", "box", "--call", "messagebox", "-m", "x"},
                  2,
                  "",
                  "unknown name 'box' in --function (known: application api ansi wide)"},
        InputCase{"UnknownFunction",
                  {"--call", "input", "--function", "api2"},
                  2,
                  "",
                  "unknown name 'api2' in --function (known: application api ansi wide); "
                  "unknown name 'api2' in --function (known: showmessage fmt pos); "
                  "unknown name 'api2' in --function (known: query masked prompts box password)"},
        InputCase{"ShapeOfTheInputDialogsOnly",
                  {"--call", "messagedlg", "-m", "x", "-s", "assign"},
                  2,
                  "",
                  "unknown shape 'assign' (known: message then case)"},
        InputCase{"ShapeOfTheOthersOnly",
                  {"--call", "input", "-s", "case"},
                  2,
                  "",
                  "unknown name 'case' in --shape (known: call assign then not-then)"},
        InputCase{"ButtonsRefused",
                  {"--call", "input", "-b", "ok"},
                  2,
                  "",
                  "option '--buttons' applies to"},
        InputCase{"BoxInTheThenShape",
                  {"--call", "input", "--function", "box"},
                  1,
                  "",
                  "quorvel-gen: InputBox answers a string: the if shapes take InputQuery's forms"},
        InputCase{"VariableOfTwoExpressions",
                  {"--call", "input", "--variable", "A; B"},
                  1,
                  "",
                  "the variable is not one expression"},
        InputCase{"FromACallFile",
                  {"--from-call", "@FILE", "--default", "example.org"},
                  0,
                  "Host := Dialogs.InputBox('Server', 'Host', 'example.org');",
                  "",
                  "  Host := Dialogs.InputBox('Server', 'Host', 'localhost');\n"},
        InputCase{"EditInPlace",
                  {"--edit", "@FILE", "--variable", "Y", "-s", "not-then"},
                  0,
                  "  IF not INPUTQUERY('A','B',Y) THEN\r\n    Go;\r\n",
                  "",
                  "  IF INPUTQUERY('A','B',X) THEN\r\n    Go;\r\n"},
        InputCase{"EditRefusedGivesTheTextBack",
                  {"--edit", "@FILE", "--caption", "C"},
                  1,
                  "x := PasswordBox('A', 'B', V);\n",
                  ":1:26: PasswordBox takes a caption and a prompt alone",
                  "x := PasswordBox('A', 'B', V);\n"}),
    [](const auto& info) { return info.param.name; });

} // namespace
