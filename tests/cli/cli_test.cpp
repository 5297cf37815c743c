// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen as a process: its exit statuses and streams, standard input, and endless or
// huge input under an address-space limit. The options themselves are tested in-process.

#include "cli_cases.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quorvel::testing_cli;

// Far longer than any case needs even on a loaded machine: only there so that a child that
// never ends fails its test instead of hanging the suite.
constexpr auto kDeadline = std::chrono::seconds(20); // within the test's ctest timeout

// Every member has its initialiser, so that a designated initialiser may name only some.
struct Child {
    std::vector<std::string> args{};
    std::string input{};                  // fed to standard input, which then closes
    bool endlessInput = false;            // feed input over and over until the child stops
    std::optional<rlim_t> addressSpace{}; // RLIMIT_AS of the child, in bytes
};

struct Result {
    int status = -1; // the exit status, or 128 + the signal that ended the child
    std::string out;
    std::string err;
};

// Runs quorvel-gen as child says, feeding its standard input and draining both outputs
// together so that no pipe fills up.
Result run(Child child) {
    if (child.endlessInput) { // in blocks large enough to keep the pipe full
        while (!child.input.empty() && child.input.size() < 65536) {
            child.input += child.input;
        }
    }
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    std::vector<std::string> argv{QUORVEL_GEN};
    argv.insert(argv.end(), child.args.begin(), child.args.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);
    // A child that stops reading must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec. The child starts with SIGPIPE at
        // its default action, as from a shell.
        struct sigaction defaultAction {};
        defaultAction.sa_handler = SIG_DFL;
        sigaction(SIGPIPE, &defaultAction, nullptr);
        if (child.addressSpace) {
            const rlimit limit{*child.addressSpace, *child.addressSpace};
            if (setrlimit(RLIMIT_AS, &limit) != 0) {
                _exit(126);
            }
        }
        if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0) {
            _exit(126);
        }
        execv(cargv[0], cargv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        for (int fd : {in[1], out[0], err[0]}) {
            close(fd);
        }
        return {};
    }

    Result result;
    std::size_t written = 0;
    int inFd = in[1];
    if (child.input.empty()) {
        close(inFd);
        inFd = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ADD_FAILURE() << "quorvel-gen did not end within " << kDeadline.count() << " s; killed";
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (poll(fds, inFd >= 0 ? 3 : 2, static_cast<int>(left.count())) < 0) {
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
            const ssize_t put =
                (fds[2].revents & POLLOUT)
                    ? write(inFd, child.input.data() + written, child.input.size() - written)
                    : -1;
            if (put > 0) {
                written += put;
            }
            if (written == child.input.size() && child.endlessInput) {
                written = 0;
            }
            if (put <= 0 || written == child.input.size()) {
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

// Each exit status reaches the shell with exactly its streams.
struct StatusCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class ExitStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, ReachesTheShellWithItsStreams) {
    const Result r = run({.args = GetParam().args});
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.out, GetParam().out);
    EXPECT_EQ(r.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Process, ExitStatus,
                         testing::Values(StatusCase{"Written", {"-m", "Hello"}, 0, kA_Then, ""},
                                         StatusCase{"Refused", {}, 1, "", kNotReady},
                                         StatusCase{
                                             "BadUsage",
                                             {"--bogus"},
                                             2,
                                             "",
                                             "quorvel-gen: unknown option '--bogus'\n"
                                             "Try 'quorvel-gen --help' for more information.\n"}),
                         [](const auto& info) { return info.param.name; });

TEST(StandardInput, DashReadsStandardInput) {
    const Result r = run({.args = {"-l", "-s", "message", "-f", "-"}, .input = kArbitrary});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kArbitraryGenerated);
}

// The call of --from-call read from standard input; an unreadable one is named by where
// it was read from, and nothing is written.
TEST(StandardInput, CallFromStandardInput) {
    const Result r = run({.args = {"--from-call", "-", "-s", "message"},
                          .input = "MessageDlg('Hello', mtWarning, mbYesNo, 0);\n"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "MessageDlg('Hello',\r\n  mtWarning, [mbYes,mbNo], 0);");
    EXPECT_EQ(r.err, "");

    const Result unreadable =
        run({.args = {"--from-call", "-"}, .input = "\n  WriteLn('Hello');\n"});
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_EQ(unreadable.err, "quorvel-gen: standard input:2:3: expected a MessageDlg call, "
                              "found 'WriteLn'\n");
}

TEST(StandardInput, LargeInputThroughStandardInput) {
    std::string message;
    while (message.size() < (4u << 20)) {
        message += std::string(79, 'm') + '\n';
    }
    const Result r = run({.args = {"-s", "message", "-f", "-"}, .input = message});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string joined;
    for (char c : message) {
        if (c != '\n') {
            joined += c;
        }
    }
    EXPECT_EQ(r.out, "MessageDlg('" + joined + "',\r\n  mtInformation, [mbOk], 0);");
}

// Address-space limits cannot be tested under AddressSanitizer: it reserves terabytes of
// shadow memory at start, which no such limit allows.
#define SKIP_UNDER_ADDRESS_SANITIZER()                                                             \
    if (QUORVEL_SANITIZE) {                                                                        \
        GTEST_SKIP() << "address-space limits cannot work under AddressSanitizer, which "          \
                        "reserves its shadow memory at start";                                     \
    }

constexpr rlim_t kMiB = 1 << 20;

// An endless message stops at the limit with status 4, instead of growing until memory runs
// out: a limit of 1 GiB leaves room for a 256 MiB message, but not for an endless one.
struct EndlessCase {
    std::string name;
    Child child;
    std::string err;
};

void PrintTo(const EndlessCase& c, std::ostream* os) {
    *os << c.name;
}

class EndlessInput : public testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessInput, StopsAtTheLimitWithItsOwnStatus) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    Child child = GetParam().child;
    child.addressSpace = 1024 * kMiB;
    const Result r = run(child);
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EndlessInput,
    testing::Values(
        EndlessCase{"EndlessFile",
                    {.args = {"-f", "/dev/zero"}},
                    "quorvel-gen: message larger than 256 MiB in message file '/dev/zero'\n"},
        EndlessCase{"EndlessPipe",
                    {.args = {"-f", "-"}, .input = "y\n", .endlessInput = true},
                    "quorvel-gen: message larger than 256 MiB on standard input\n"},
        EndlessCase{"EndlessCallFile",
                    {.args = {"--from-call", "/dev/zero"}},
                    "quorvel-gen: message larger than 256 MiB in call file '/dev/zero'\n"},
        EndlessCase{"EndlessCallPipe",
                    {.args = {"--from-call", "-", "-m", "Hello"},
                     .input = "MessageDlg('",
                     .endlessInput = true},
                    "quorvel-gen: message larger than 256 MiB on standard input\n"}),
    [](const auto& info) { return info.param.name; });

// Memory that runs out ends in status 5 and a message, with nothing on standard output: a
// 32 MiB message of short lines, with Break Lines, makes a call of some 240 MB, which an
// address space of 128 MiB cannot hold.
TEST(Limits, OutOfMemoryHasItsOwnStatus) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    std::string message;
    message.reserve(32 * kMiB);
    while (message.size() < 32 * kMiB) {
        message += "a\n";
    }
    const std::string path = tempFile("short-lines", message);
    message = {};

    // The limit leaves room for quorvel-gen itself: a small message goes through.
    const Result small =
        run({.args = {"-l", "-s", "message", "-m", "a\nb"}, .addressSpace = 128 * kMiB});
    EXPECT_EQ(small.status, 0) << small.err;

    const Result r = run({.args = {"-l", "-s", "message", "-f", path}, .addressSpace = 128 * kMiB});
    EXPECT_EQ(r.status, 5) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quorvel-gen: out of memory\n");
}

} // namespace
