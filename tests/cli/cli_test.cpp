// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen end to end: the bytes it writes, what it says on standard error and its
// exit status, for a table of command lines.

#include <cerrno>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs quorvel-gen with args, feeding input to its standard input.
Result run(const std::vector<std::string>& args, const std::string& input = {}) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<std::string> argv{QUORVEL_GEN};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QUORVEL_GEN, &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn: " << std::strerror(spawned);
        return {};
    }

    // Feed the input and drain both outputs together, so that no pipe fills up.
    Result result;
    std::size_t written = 0;
    int inFd = in[1];
    if (input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (poll(fds, inFd >= 0 ? 3 : 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        char buffer[65536];
        for (int k = 0; k < 2; ++k) {
            if (fds[k].revents == 0) {
                continue;
            }
            const ssize_t got = read(fds[k].fd, buffer, sizeof buffer);
            if (got > 0) {
                (k == 0 ? result.out : result.err).append(buffer, got);
            } else {
                (k == 0 ? outOpen : errOpen) = false;
            }
        }
        if (inFd >= 0 && fds[2].revents != 0) {
            const ssize_t put = (fds[2].revents & POLLOUT)
                                    ? write(inFd, input.data() + written, input.size() - written)
                                    : -1;
            if (put > 0) {
                written += put;
            }
            if (put <= 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    if (inFd >= 0) {
        close(inFd);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string tempFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing::TempDir() + "quorvel-gen-" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const std::string kA_Then =
    "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then";
const std::string kA_Message = "MessageDlg('Hello',\r\n  mtInformation, [mbOk], 0);";
const std::string kA_Case =
    "case MessageDlg('Hello',\r\n     mtInformation, [mbOk], 0) of\r\n  mrOk: ;\r\nend;";
const std::string kNotReady = "You have not entered all the necessary data.\n";

struct OutputCase {
    std::string name;
    std::vector<std::string> args;
    std::string expected;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

class Generates : public testing::TestWithParam<OutputCase> {};

TEST_P(Generates, WritesExactlyTheGeneratedText) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().expected);
    EXPECT_EQ(r.err, "");
}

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
                   "  mrOk: ;\r\n  mrIgnore: ;\r\n  mrRetry: ;\r\nend;"},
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
                   "MessageDlg('T',\r\n  mtInformation, [mbOk], );"},
        OutputCase{"ApostrophesAndPercent",
                   {"-s", "message", "-m", "it's 100% %s"},
                   "MessageDlg('it''s 100% %s',\r\n  mtInformation, [mbOk], 0);"},
        OutputCase{"EndOfOptions", {"-m", "Hello", "--"}, kA_Then}),
    [](const auto& info) { return info.param.name; });

struct FailureCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string errorPart; // the error message must contain this
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class Fails : public testing::TestWithParam<FailureCase> {};

TEST_P(Fails, WritesNothingAndSaysWhy) {
    const Result r = run(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().errorPart), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, Fails,
    testing::Values(
        FailureCase{"EmptyMessage", {}, 1, kNotReady},
        FailureCase{"NoButtonForThen", {"-m", "x", "-b", ""}, 1, kNotReady},
        FailureCase{"NoReturnForCase", {"-m", "x", "-r", "", "-s", "case"}, 1, kNotReady},
        FailureCase{"EmptyMessageForMessage", {"-s", "message", "-m", ""}, 1, kNotReady}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    BadUsage, Fails,
    testing::Values(
        FailureCase{"UnknownLongOption", {"--bogus", "-m", "x"}, 2, "--bogus"},
        FailureCase{"UnknownShortOption", {"-m", "x", "-z"}, 2, "-z"},
        FailureCase{"UnknownButton", {"-m", "x", "-b", "ok,okay"}, 2, "okay"},
        FailureCase{"EmptyNameInList", {"-m", "x", "-b", "ok,,no"}, 2, "--buttons"},
        FailureCase{"HelpIsNoReturnValue", {"-m", "x", "-r", "help"}, 2, "help"},
        FailureCase{"UnknownShape", {"-m", "x", "-s", "if"}, 2, "'if'"},
        FailureCase{"UnknownType", {"-m", "x", "-t", "fatal"}, 2, "fatal"},
        FailureCase{"TypeNotInteger", {"-m", "x", "-t", "1.5"}, 2, "1.5"},
        FailureCase{"TypeBeyondInteger", {"-m", "x", "-t", "99999999999"}, 2, "99999999999"},
        FailureCase{"MissingValue", {"-m"}, 2, "-m"},
        FailureCase{"MissingLongValue", {"-m", "x", "--buttons"}, 2, "--buttons"},
        FailureCase{"FlagWithValue", {"-m", "x", "--break-lines=yes"}, 2, "--break-lines"},
        FailureCase{"PositionalArgument", {"-m", "x", "Hello"}, 2, "Hello"},
        FailureCase{"DashAlone", {"-"}, 2, "'-'"},
        FailureCase{"ArgumentAfterEndOfOptions", {"--", "-m"}, 2, "-m"},
        FailureCase{"MissingFile", {"-f", "/nonexistent/quorvel"}, 2, "/nonexistent/quorvel"},
        FailureCase{"DirectoryAsFile", {"-f", "/"}, 2, "'/'"}),
    [](const auto& info) { return info.param.name; });

TEST(Usage, HelpPrintsTheUsage) {
    const std::string usage =
        "quorvel-gen [OPTION]...\n"
        "  -s, --shape SHAPE         message | then | case                       (default then)\n"
        "  -m, --message TEXT        the message text                            (default empty)\n"
        "  -f, --message-file FILE   read the message text from FILE; - reads standard input\n"
        "  -b, --buttons LIST        dialog buttons, comma-separated, any order, any case:\n"
        "                            ok cancel abort ignore retry help yes no yestoall notoall "
        "all;\n"
        "                            an empty LIST ticks none                    (default ok)\n"
        "  -r, --returns LIST        return values, the same names without help (default ok)\n"
        "  -t, --type TYPE           warning | error | confirmation | information | custom,\n"
        "                            or the list's item index as a number (-1: no item "
        "selected)\n"
        "                                                                        (default "
        "information)\n"
        "  -c, --help-context TEXT   the help-context field's text, used as typed (default 0)\n"
        "  -l, --break-lines         tick Break Lines\n"
        "  -h, --help                usage;  --version\n";
    for (const char* option : {"--help", "-h"}) {
        const Result r = run({"-m", "x", option, "--bogus"});
        EXPECT_EQ(r.status, 0) << option;
        EXPECT_EQ(r.out, usage) << option;
        EXPECT_EQ(r.err, "") << option;
    }
}

TEST(Usage, VersionPrintsTheProjectVersion) {
    const Result r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "quorvel-gen " QUORVEL_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(Usage, BadUsageSuggestsHelp) {
    const Result r = run({"--bogus"});
    EXPECT_EQ(r.err, "quorvel-gen: unknown option '--bogus'\n"
                     "Try 'quorvel-gen --help' for more information.\n");
}

// Bytes of every value pass through; only the line breaks change, and the two ends are
// trimmed as in the message field.
const std::string kArbitrary("\0\x01 a\0\x01\xff\xfe\xc3\xa9\tx\ry\nz\r\n\x7f'\x02", 21);
const std::string kArbitraryGenerated =
    "MessageDlg('" + std::string("a\0\x01\xff\xfe\xc3\xa9\tx", 9) +
    "' + #13#10 + 'y' + #13#10 + 'z' + #13#10 + '\x7f''',\r\n  mtInformation, [mbOk], 0);";

TEST(MessageFile, ReadsArbitraryBytesFromAFile) {
    const std::string path = tempFile("arbitrary", kArbitrary);
    const Result r = run({"-l", "-s", "message", "--message-file", path});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kArbitraryGenerated);
}

TEST(MessageFile, DashReadsStandardInput) {
    const Result r = run({"-l", "-s", "message", "-f", "-"}, kArbitrary);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kArbitraryGenerated);
}

TEST(MessageFile, LastMessageOptionWins) {
    const std::string path = tempFile("hello", "Hello\n");
    EXPECT_EQ(run({"-m", "Bye", "-f", path}).out, kA_Then);
    EXPECT_EQ(run({"-f", path, "-m", "Bye"}).out,
              "if MessageDlg('Bye',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then");
    // A file that is replaced before it is read is never opened.
    EXPECT_EQ(run({"-f", "/nonexistent/quorvel", "-m", "Hello"}).out, kA_Then);
}

TEST(MessageFile, LargeInputThroughStandardInput) {
    std::string message;
    while (message.size() < (4u << 20)) {
        message += std::string(79, 'm') + '\n';
    }
    const Result r = run({"-s", "message", "-f", "-"}, message);
    EXPECT_EQ(r.status, 0) << r.err;
    std::string joined;
    for (char c : message) {
        if (c != '\n') {
            joined += c;
        }
    }
    EXPECT_EQ(r.out, "MessageDlg('" + joined + "',\r\n  mtInformation, [mbOk], 0);");
}

TEST(MessageFile, EmptyFileIsRefused) {
    const Result r = run({"-f", tempFile("empty", "")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, kNotReady);
}

} // namespace
