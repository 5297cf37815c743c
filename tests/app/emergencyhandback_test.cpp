// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The last resort of quorvel --edit, in a child process whose standard output is a pipe:
// what the child wrote and how it ended.
#include "app/emergencyhandback.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace emergency = quorvel::edit::emergency;

using namespace std::string_literals;

// CR LF, a NUL byte, a non-UTF-8 byte and no final line break: bytes as they come.
const std::string kInput = "  MessageDlg('Sure?', mtError, [mbOk], 0);\r\n\0Rest \xe9"s;

void writeOut(std::string_view text) {
    ASSERT_EQ(::write(STDOUT_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

struct Ending {
    std::string written;
    int status = 0; // as waitpid gives it
};

// Runs child in a forked process with standard output into a pipe and SIGTERM, SIGHUP and
// SIGINT at their default action (whatever this process inherited); whileWriting runs in
// this process once the child's first byte was read, before the rest is.
Ending run(const std::function<void()>& child,
           const std::function<void(pid_t)>& whileWriting = nullptr) {
    Ending ending;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return ending;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[1]);
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            std::signal(signal, SIG_DFL);
        }
        child();
        ::_exit(99);
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    bool first = true;
    for (;;) {
        const ssize_t got = ::read(pipeEnds[0], buffer, first ? 1 : sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        ending.written.append(buffer, static_cast<std::size_t>(got));
        if (first && whileWriting) {
            whileWriting(pid);
        }
        first = false;
    }
    ::close(pipeEnds[0]);
    while (::waitpid(pid, &ending.status, 0) < 0 && errno == EINTR) {
    }
    return ending;
}

bool diedBy(const Ending& ending, int signal) {
    return WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal;
}
bool exitedWith(const Ending& ending, int status) {
    return WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == status;
}

TEST(EmergencyHandBack, EachSignalWritesTheInputOnceThenEndsTheProgramByIt) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const Ending ending = run([&] {
            emergency::arm(kInput);
            std::raise(signal);
        });
        EXPECT_EQ(ending.written, kInput);
        EXPECT_TRUE(diedBy(ending, signal)) << ending.status;
    }
}

TEST(EmergencyHandBack, OnceTheOwnOutputHasBegunASignalOnlyEndsTheProgram) {
    const Ending ending = run([] {
        emergency::arm(kInput);
        emergency::outputBegins();
        writeOut("half of the ");
        std::raise(SIGTERM);
    });
    EXPECT_EQ(ending.written, "half of the ");
    EXPECT_TRUE(diedBy(ending, SIGTERM)) << ending.status;
}

TEST(EmergencyHandBack, DisarmedTheHandlersThatWereThereComeBack) {
    const Ending ending = run([] {
        std::signal(SIGHUP, [](int) {
            writeOut("own handler");
            ::_exit(3);
        });
        emergency::arm(kInput);
        emergency::disarm();
        std::raise(SIGHUP);
    });
    EXPECT_EQ(ending.written, "own handler");
    EXPECT_TRUE(exitedWith(ending, 3)) << ending.status;

    const Ending byDefault = run([] {
        emergency::arm(kInput);
        emergency::disarm();
        std::raise(SIGTERM);
    });
    EXPECT_EQ(byDefault.written, "");
    EXPECT_TRUE(diedBy(byDefault, SIGTERM)) << byDefault.status;
}

TEST(EmergencyHandBack, ASignalIgnoredAtTheStartStaysIgnored) {
    const Ending ending = run([] {
        std::signal(SIGHUP, SIG_IGN);
        emergency::arm(kInput);
        std::raise(SIGHUP);
        emergency::outputBegins();
        writeOut("still running");
        ::_exit(7);
    });
    EXPECT_EQ(ending.written, "still running");
    EXPECT_TRUE(exitedWith(ending, 7)) << ending.status;
}

TEST(EmergencyHandBack, AnExitWritesTheInputUnlessTheOwnOutputHasBegun) {
    const Ending armed = run([] {
        emergency::arm(kInput);
        std::exit(1);
    });
    EXPECT_EQ(armed.written, kInput);
    EXPECT_TRUE(exitedWith(armed, 1)) << armed.status;

    const Ending begun = run([] {
        emergency::arm(kInput);
        emergency::outputBegins();
        writeOut("own");
        std::exit(0);
    });
    EXPECT_EQ(begun.written, "own");
    EXPECT_TRUE(exitedWith(begun, 0)) << begun.status;
}

TEST(EmergencyHandBack, TerminateWritesTheInputThenRunsTheHandlerThatWasThere) {
    const Ending ending = run([] {
        std::set_terminate([] {
            writeOut(" then the old handler");
            ::_exit(4);
        });
        emergency::arm(kInput);
        std::terminate();
    });
    EXPECT_EQ(ending.written, kInput + " then the old handler");
    EXPECT_TRUE(exitedWith(ending, 4)) << ending.status;
}

// An input many times a pipe's buffer, read while the child writes it; in between, the
// child is interrupted. The whole input still comes once, and the program ends by its
// signal.
TEST(EmergencyHandBack, ALargeInputComesWholeThroughInterruptionsAndASlowReader) {
    static const std::string large = [] {
        std::string text;
        for (int i = 0; text.size() < (4u << 20); ++i) {
            text += "  Line" + std::to_string(i) + ";\r\n";
        }
        return text;
    }();
    const auto interrupt = [](int signal) {
        return [signal](pid_t child) {
            for (int i = 0; i < 20; ++i) {
                ::kill(child, signal);
                ::usleep(1000);
            }
        };
    };
    // Another handler that returns, without SA_RESTART: writes stop short or fail with EINTR.
    const auto ignoreUsr1 = [] {
        struct sigaction action {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGUSR1, &action, nullptr);
    };

    const Ending interrupted = run(
        [&] {
            ignoreUsr1();
            emergency::arm(large);
            std::raise(SIGTERM);
        },
        interrupt(SIGUSR1));
    EXPECT_TRUE(interrupted.written == large) << interrupted.written.size();
    EXPECT_TRUE(diedBy(interrupted, SIGTERM)) << interrupted.status;

    // Standard output that does not block: the writes wait for room.
    const Ending nonBlocking = run(
        [&] {
            ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
            emergency::arm(large);
            std::raise(SIGINT);
        },
        interrupt(0));
    EXPECT_TRUE(nonBlocking.written == large) << nonBlocking.written.size();
    EXPECT_TRUE(diedBy(nonBlocking, SIGINT)) << nonBlocking.status;

    // A signal while an exit hands the input back: the input comes whole, then that signal
    // ends the program.
    const Ending exitThenSignal = run(
        [&] {
            emergency::arm(large);
            std::exit(1);
        },
        interrupt(SIGHUP));
    EXPECT_TRUE(exitThenSignal.written == large) << exitThenSignal.written.size();
    EXPECT_TRUE(diedBy(exitThenSignal, SIGHUP)) << exitThenSignal.status;
}

} // namespace
