// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel's command line in-process: for each command line, what the program does, its
// own options and the arguments it leaves to QApplication.

#include "app/commandline.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// A command line as main receives it: the program's name, the arguments, a null at the end.
class Argv {
public:
    // The program's name goes in first, so the caller's arguments begin at index 1, as they do in
    // main.
    explicit Argv(const std::vector<std::string>& args) : storage_{"quorvel"} {
        storage_.insert(storage_.end(), args.begin(), args.end());
        // Pointers are taken only once storage_ is complete. A later insertion could move the
        // strings, and a short string keeps its characters inside the object itself, so pointers
        // taken earlier would dangle.
        for (std::string& arg : storage_) {
            pointers_.push_back(arg.data());
        }
        // The null goes into pointers_ alone, so argc() does not count it. For {"--edit"} storage_
        // holds 2 strings and pointers_ 3 entries, and argv()[argc()] is the null.
        pointers_.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(storage_.size()); }
    // The array and the characters are writable, as main's are, so the reader can close gaps in
    // place. The pointers lead into storage_ and are valid only while this object lives.
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> storage_;
    std::vector<char*> pointers_;
};

using quorvel::app::CommandLine;
using Action = CommandLine::Action;

// One row of the table: a command line and everything expected after reading it. The fields are
// compared for usage errors too, so a row with an error also fixes what was found besides it.
struct CommandLineCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits and underscores.
    std::string name;
    std::vector<std::string> argv; // after the program's name
    Action action;
    // Empty in the rows that expect Run, Help or Version; the rows with Action::Usage give the
    // exact message.
    std::string error;
    bool edit;
    // "-" where the command line names no file, also in the rows without --edit.
    std::string path;
    std::vector<std::string> left; // what QApplication gets after the program's name
    // Defaulted, so that only rows with a -platform or -display have to spell these two out. No
    // value means the option was absent.
    std::optional<std::string> platform = std::nullopt;
    std::optional<std::string> display = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failure would show the row as raw bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadsCommandLine : public testing::TestWithParam<CommandLineCase> {};

// Reads one row and checks both results of the call: the returned CommandLine, and the argc and
// argv it has rewritten in place for QApplication.
TEST_P(ReadsCommandLine, TakesItsOwnAndLeavesQtsToQt) {
    const CommandLineCase& c = GetParam();
    // Has to outlive the checks below, since argv points into it.
    Argv args(c.argv);
    // A variable of its own because the call lowers it. For "--edit -platform xcb -reverse" it
    // goes in as 5 and comes back as 4: the name and the three arguments left to Qt.
    int argc = args.argc();
    char** argv = args.argv();
    const CommandLine line = quorvel::app::readCommandLine(argc, argv);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.edit, c.edit);
    EXPECT_EQ(line.path, c.path);
    EXPECT_EQ(line.platform, c.platform);
    EXPECT_EQ(line.display, c.display);
    std::vector<std::string> left;
    // Uses the lowered argc, so arguments that were taken out must no longer appear before it.
    // Index 0 is the program's name, checked separately.
    for (int i = 1; i < argc; ++i) {
        left.emplace_back(argv[i]);
    }
    // The std::string makes this a comparison of characters; two plain pointers would be compared
    // by address.
    EXPECT_EQ(argv[0], std::string("quorvel"));
    EXPECT_EQ(left, c.left);
    // The terminating null has to move down with the arguments, since main's contract puts it at
    // argv[argc] for whatever count remains.
    EXPECT_EQ(argv[argc], nullptr);
}

// For rows in which nothing is left to QApplication: the collecting loop adds nothing and argc has
// come down to 1.
const std::vector<std::string> kNone;

// Rows differ in small ways that fix the order of decisions. After --qwindowtitle, "--help" is
// that option's value, so the action stays Run. In "-h --bogus" help comes first and the unknown
// option is not reported, while in "--bogus --help" the error comes first and wins. A Qt option
// that lacks its value stays in the list, as "--style" does, but an unknown option is taken out. A
// repeated --edit keeps the first file, "a.pas".
INSTANTIATE_TEST_SUITE_P(
    Table, ReadsCommandLine,
    testing::Values(
        CommandLineCase{"Nothing", {}, Action::Run, "", false, "-", kNone},
        // Qt's options in the forms Qt reads: the value after them, whatever it looks like.
        CommandLineCase{
            "QtOptionsStay",
            {"-style", "fusion", "--style=windows", "-reverse", "--qwindowtitle", "--help",
             "-stylesheet=a.qss", "--qmljsdebugger", "port:1", "-widgetcount"},
            Action::Run,
            "",
            false,
            "-",
            {"-style", "fusion", "--style=windows", "-reverse", "--qwindowtitle", "--help",
             "-stylesheet=a.qss", "--qmljsdebugger", "port:1", "-widgetcount"}},
        CommandLineCase{
            "LastPlatformAndDisplayCount",
            {"-platform", "xcb", "--display", ":1", "--platform", "offscreen", "-display", ":2"},
            Action::Run,
            "",
            false,
            "-",
            {"-platform", "xcb", "--display", ":1", "--platform", "offscreen", "-display", ":2"},
            "offscreen",
            ":2"},
        CommandLineCase{"EditReadsStandardInput", {"--edit"}, Action::Run, "", true, "-", kNone},
        CommandLineCase{"EditDash", {"--edit", "-"}, Action::Run, "", true, "-", kNone},
        CommandLineCase{"EditFile", {"--edit", "old.pas"}, Action::Run, "", true, "old.pas", kNone},
        CommandLineCase{"AttachedFileMayStartWithADash",
                        {"--edit=-x.pas"},
                        Action::Run,
                        "",
                        true,
                        "-x.pas",
                        kNone},
        CommandLineCase{"QtOptionAfterEditIsNoFile",
                        {"--edit", "-platform", "xcb", "-reverse"},
                        Action::Run,
                        "",
                        true,
                        "-",
                        {"-platform", "xcb", "-reverse"},
                        "xcb"},
        CommandLineCase{"EndOfOptions", {"--edit", "--"}, Action::Run, "", true, "-", kNone},
        // The one argument after "--" is the FILE of an --edit without one, whatever it
        // looks like; no other may follow.
        CommandLineCase{"FileAfterEndOfOptions",
                        {"--edit", "-reverse", "--", "-odd-name.pas"},
                        Action::Run,
                        "",
                        true,
                        "-odd-name.pas",
                        {"-reverse"}},
        CommandLineCase{"HelpAfterEndOfOptionsIsAFile",
                        {"--edit", "--", "--help"},
                        Action::Run,
                        "",
                        true,
                        "--help",
                        kNone},
        CommandLineCase{"SecondArgumentAfterEndOfOptions",
                        {"--edit", "--", "a.pas", "b.pas"},
                        Action::Usage,
                        "unexpected argument 'b.pas'",
                        true,
                        "a.pas",
                        kNone},
        CommandLineCase{"EditWithFileBeforeEndOfOptions",
                        {"--edit=a.pas", "--", "b.pas"},
                        Action::Usage,
                        "unexpected argument 'b.pas'",
                        true,
                        "a.pas",
                        kNone},
        CommandLineCase{"ShortHelp", {"-h", "--bogus"}, Action::Help, "", false, "-", kNone},
        CommandLineCase{
            "Help", {"-reverse", "--help", "--bogus"}, Action::Help, "", false, "-", {"-reverse"}},
        CommandLineCase{"Version", {"--version", "--help"}, Action::Version, "", false, "-", kNone},
        // The first error counts; --edit and its FILE are still found after it.
        CommandLineCase{"UnknownLongOption",
                        {"--bogus", "--help", "--edit", "old.pas"},
                        Action::Usage,
                        "unknown option '--bogus'",
                        true,
                        "old.pas",
                        kNone},
        CommandLineCase{"UnknownShortOption",
                        {"-z", "--bogus"},
                        Action::Usage,
                        "unknown option '-z'",
                        false,
                        "-",
                        kNone},
        CommandLineCase{"LongerNameThanOurs",
                        {"--editor"},
                        Action::Usage,
                        "unknown option '--editor'",
                        false,
                        "-",
                        kNone},
        CommandLineCase{"QtOptionWithEqualsWhereQtTakesNone",
                        {"-platform=xcb"},
                        Action::Usage,
                        "unknown option '-platform=xcb'",
                        false,
                        "-",
                        kNone},
        CommandLineCase{"QtOptionWithoutItsValue",
                        {"-reverse", "--style"},
                        Action::Usage,
                        "option '--style' needs a value",
                        false,
                        "-",
                        {"-reverse", "--style"}},
        CommandLineCase{"OurFlagWithValue",
                        {"--help=all"},
                        Action::Usage,
                        "option '--help' takes no value",
                        false,
                        "-",
                        kNone},
        CommandLineCase{"StrayArgument",
                        {"--edit", "a.pas", "b.pas"},
                        Action::Usage,
                        "unexpected argument 'b.pas'",
                        true,
                        "a.pas",
                        kNone},
        CommandLineCase{"StrayArgumentWithoutEdit",
                        {"old.pas"},
                        Action::Usage,
                        "unexpected argument 'old.pas'",
                        false,
                        "-",
                        kNone},
        CommandLineCase{
            "DashAlone", {"-"}, Action::Usage, "unexpected argument '-'", false, "-", kNone},
        CommandLineCase{"ArgumentAfterEndOfOptions",
                        {"--", "-reverse"},
                        Action::Usage,
                        "unexpected argument '-reverse'",
                        false,
                        "-",
                        kNone},
        CommandLineCase{"EditTwice",
                        {"--edit", "a.pas", "--edit"},
                        Action::Usage,
                        "--edit may be given only once",
                        true,
                        "a.pas",
                        kNone}),
    [](const auto& info) { return info.param.name; });

// The code page of an input that is not UTF-8: --encoding's, the last one given, or else
// QUORVEL_ENCODING's, or else Windows-1252. An unknown name is a usage error that names it;
// --edit is still found after it, so that the input goes back unchanged.
TEST(Encoding, TheOptionThenTheVariable) {
    // A row that expects a page and a row that expects an error share one field; the action the
    // reader returns decides what it is compared with.
    struct Case {
        std::vector<std::string> argv;
        // Null removes the variable, while "" sets it to nothing; the first two rows expect the
        // default page for both.
        const char* environment;
        std::string page; // or the usage error
        bool edit = false;
    };
    // The exact tail of each unknown-name message, names and order included, so a change to the
    // list the program prints has to be made here too.
    const std::string known = " (known: windows-1250 windows-1251 windows-1252 windows-1253 "
                              "windows-1254 windows-1255 windows-1256 windows-1257 windows-1258 "
                              "iso-8859-1 iso-8859-2 iso-8859-3 iso-8859-4 iso-8859-5 iso-8859-6 "
                              "iso-8859-7 iso-8859-8 iso-8859-9 iso-8859-10 iso-8859-11 "
                              "iso-8859-13 iso-8859-14 iso-8859-15 iso-8859-16)";
    // The option beats the variable so fully that "bogus" in the variable goes unreported beside a
    // valid --encoding. Names are matched in any case and by alias: "ISO-8859-2" gives iso-8859-2,
    // and cp1250 followed by cp1257 gives windows-1257. In the last row "--edit" is consumed as
    // the value of --encoding, so edit stays false.
    const std::vector<Case> cases{
        {{"--edit"}, nullptr, "windows-1252", true},
        {{"--edit"}, "", "windows-1252", true},
        {{"--edit", "--encoding", "windows-1250"}, nullptr, "windows-1250", true},
        {{"--encoding=ISO-8859-2", "--edit", "a.pas"}, "cp1251", "iso-8859-2", true},
        {{"--encoding", "cp1250", "--encoding", "cp1257"}, nullptr, "windows-1257"},
        {{"--edit", "a.pas"}, "windows-1253", "windows-1253", true},
        {{"--encoding", "windows-1250"}, "bogus", "windows-1250"},
        {{"--encoding", "utf-8", "--edit", "a.pas"},
         nullptr,
         "unknown encoding 'utf-8'" + known,
         true},
        {{"--edit", "--encoding="}, nullptr, "unknown encoding ''" + known, true},
        {{"--edit"}, "latin1", "unknown encoding 'latin1' in QUORVEL_ENCODING" + known, true},
        {{"--edit", "--encoding"}, nullptr, "option '--encoding' needs a value", true},
        {{"--encoding", "--edit"}, nullptr, "unknown encoding '--edit'" + known},
    };
    for (const Case& c : cases) {
        Argv args(c.argv);
        int argc = args.argc();
        if (c.environment) {
            // Has to happen before the command line is read. The 1 overwrites what an earlier row
            // has set, and a failure ends the test, as the rows would then be checked against the
            // wrong environment.
            ASSERT_EQ(setenv("QUORVEL_ENCODING", c.environment, 1), 0);
        } else {
            // Clears what an earlier row, or the shell that started the test, has left behind.
            ASSERT_EQ(unsetenv("QUORVEL_ENCODING"), 0);
        }
        const CommandLine line = quorvel::app::readCommandLine(argc, args.argv());
        // Adds the row's arguments to each failure reported until the end of this pass, as the
        // checks themselves do not say which row they belong to.
        SCOPED_TRACE(testing::PrintToString(c.argv));
        // No row has an option of Qt's, so just the program's name may remain, after a usage error
        // as well.
        EXPECT_EQ(argc, 1);
        EXPECT_EQ(line.edit, c.edit);
        // Choosing by the actual action still catches a wrong one: an unexpected error text does
        // not equal a page name, nor a page name an error text.
        if (line.action == Action::Usage) {
            EXPECT_EQ(line.error, c.page);
        } else {
            EXPECT_EQ(line.action, Action::Run);
            EXPECT_EQ(line.page->name(), c.page);
        }
    }
    ASSERT_EQ(unsetenv("QUORVEL_ENCODING"), 0);
}

// The usage tells both pages, every option of the table and only those, in lines that fit
// an 80-column terminal; the version line is "PROGRAM (PACKAGE) VERSION".
TEST(Answers, UsageAndVersion) {
    const std::string usage = quorvel::app::usage();
    // Fixes the whole first line, its line break included, so nothing can be added to the synopsis
    // unnoticed.
    EXPECT_TRUE(usage.starts_with("quorvel [--edit [FILE]] [--encoding NAME] [QT-OPTION]...\n"))
        << usage;
    for (const char* part :
         {"MessageDlg", "MessageBox", "--edit [FILE]", "--encoding NAME", "QUORVEL_ENCODING",
          "Qt's standard options", "at most 256 MiB", "Exit status:"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    // Collects the long names while the table is searched for in the text; the regular expression
    // below then checks the other direction, from the text to the table.
    std::set<std::string> named;
    for (const quorvel::app::OwnOption& option : quorvel::app::ownOptions()) {
        // A letter of 0 means there is no short form. Letter 'h' with the name "help" gives "-h,
        // --help"; without a letter it would be "--help".
        const std::string form = option.letter != 0 ? "-" + std::string(1, option.letter) + ", --" +
                                                          std::string(option.name)
                                                    : "--" + std::string(option.name);
        // The two spaces in front tie the form to an indented entry, and the one behind keeps
        // "--edit" from being found in a longer name such as "--editor".
        EXPECT_NE(usage.find("  " + form + " "), std::string::npos) << form;
        named.emplace(option.name);
    }
    // The group holds the name without its dashes, as the table has it. A name starts with a small
    // letter and ends before the first character that is neither a small letter nor a dash, so
    // "--edit [FILE]" yields "edit".
    const std::regex longName("--([a-z][a-z-]*)");
    // The iterator refers to both usage and longName, so they have to be named objects that
    // outlive the loop.
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), longName);
         it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(named.contains((*it)[1].str())) << (*it)[0].str();
    }
    // Each line is found by the line break behind it, and the loop ends when start reaches the
    // size after the last one, so the text has to end in a line break.
    for (std::size_t start = 0, end; start < usage.size(); start = end + 1) {
        end = usage.find('\n', start);
        // The break is not counted: a line of 79 bytes passes and one of 80 fails.
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    }
    // Would catch a replacement field in the style of std::format that reached the text unfilled.
    EXPECT_EQ(usage.find('{'), std::string::npos) << usage;
    // QUORVEL_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(quorvel::app::version(), "quorvel (Quorvel) " QUORVEL_VERSION "\n");
}

} // namespace
