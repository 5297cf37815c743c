// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The last resort of quorvel --edit on Windows: this program started again as a child, its
// standard output a pipe, raises a console control event on itself; what it wrote and how
// it ended. A program can raise only Ctrl+C and Ctrl+Break (GenerateConsoleCtrlEvent), and
// wine only Ctrl+C: the others go to the handler's own function, as Windows calls it.
#include "app/emergencyhandback.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

namespace emergency = quorvel::edit::emergency;

using namespace std::string_literals;

// CR LF, a NUL byte, a non-UTF-8 byte, a ^Z and no final line break: bytes as they come.
const std::string kInput = "  MessageDlg('Sure?', mtError, [mbOk], 0);\r\n\0Rest \x1a\xe9"s;
constexpr DWORD kConsoleEndStatus = 0xC000013AU; // STATUS_CONTROL_C_EXIT
constexpr int kNotEnded = 99;
constexpr int kCannotRaise = 77;

void writeOut(std::string_view text) {
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
                &written, nullptr);
}

// The event raised on this process; the child waits to be ended by it.
[[noreturn]] void raiseOnSelf(DWORD event) {
    // To the console's every process, the parent too, which takes it as handled. (A child
    // of its own process group, to which alone Ctrl+Break could go, has no console under
    // wine.)
    if (!::GenerateConsoleCtrlEvent(event, 0)) {
        std::_Exit(kCannotRaise);
    }
    ::Sleep(10000);
    std::_Exit(kNotEnded);
}

// What the child does, by the word after --child.
[[noreturn]] void child(std::string_view what) {
    if (what == "break" || what == "ctrl-c") {
        emergency::arm(kInput);
        raiseOnSelf(what == "break" ? CTRL_BREAK_EVENT : CTRL_C_EVENT);
    }
    if (what.starts_with("handler ")) {
        emergency::arm(kInput);
        emergency::consoleControl(std::strtoul(what.data() + 8, nullptr, 10));
        std::_Exit(kNotEnded);
    }
    if (what == "own-output") {
        emergency::arm(kInput);
        emergency::outputBegins();
        writeOut("own");
        raiseOnSelf(CTRL_C_EVENT);
    }
    if (what == "disarmed") {
        emergency::arm(kInput);
        emergency::disarm();
        raiseOnSelf(CTRL_C_EVENT);
    }
    if (what == "exit") {
        emergency::arm(kInput);
        std::exit(3);
    }
    std::_Exit(2);
}

struct Ending {
    std::string written;
    DWORD status = 0;
};

std::wstring self() {
    wchar_t path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, n);
}

// Runs this program with --child WHAT, its standard output into a pipe.
Ending run(const std::wstring& what) {
    Ending ending;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        ADD_FAILURE() << "CreatePipe: " << ::GetLastError();
        return ending;
    }
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = writeEnd;
    start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring line = L"\"" + self() + L"\" --child \"" + what + L"\"";
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &start, &process);
    ::CloseHandle(writeEnd);
    if (!started) {
        ADD_FAILURE() << "CreateProcess: " << ::GetLastError();
        ::CloseHandle(readEnd);
        return ending;
    }
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        ending.written.append(buffer, got);
    }
    ::CloseHandle(readEnd);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::GetExitCodeProcess(process.hProcess, &ending.status);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return ending;
}

BOOL WINAPI ignore(DWORD event) {
    return event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? TRUE : FALSE;
}

class ConsoleEvent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The children share a console, this process's; one of its own where it has none
        // (its output redirected under wine).
        // The children share this process's console, to which the events go: a console of
        // its own where it has no window's (under wine, one a program cannot raise events
        // on), its standard handles kept.
        if (::GetConsoleWindow() == nullptr) {
            const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
            const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
            const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
            ::FreeConsole();
            ::AllocConsole();
            ::SetStdHandle(STD_INPUT_HANDLE, input);
            ::SetStdHandle(STD_OUTPUT_HANDLE, output);
            ::SetStdHandle(STD_ERROR_HANDLE, error);
        }
        // This process outlives the Ctrl+C and Ctrl+Break a child raises on the console.
        ::SetConsoleCtrlHandler(ignore, TRUE);
    }
};

TEST_F(ConsoleEvent, CtrlCHandsTheInputBackAndEndsAsCtrlCDoes) {
    const Ending e = run(L"ctrl-c");
    EXPECT_EQ(e.written, kInput);
    EXPECT_EQ(e.status, kConsoleEndStatus);
}

TEST_F(ConsoleEvent, CtrlBreakHandsTheInputBack) {
    const Ending e = run(L"break");
    if (e.status == kCannotRaise) {
        GTEST_SKIP() << "Ctrl+Break cannot be raised here (wine raises only Ctrl+C)";
    }
    EXPECT_EQ(e.written, kInput);
    EXPECT_EQ(e.status, kConsoleEndStatus);
}

// The events only the system raises, given to the handler as Windows gives them.
TEST_F(ConsoleEvent, CloseLogoffAndShutdownHandTheInputBack) {
    for (const DWORD event :
         {CTRL_BREAK_EVENT, CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT}) {
        SCOPED_TRACE(event);
        const Ending e = run(L"handler " + std::to_wstring(event));
        EXPECT_EQ(e.written, kInput);
        EXPECT_EQ(e.status, kConsoleEndStatus);
    }
}

TEST_F(ConsoleEvent, NothingMoreOnceTheFilterWritesItsOwnOutputOrIsDisarmed) {
    // Ended by the system's own handler, whose status is Windows' (wine's is 0).
    const Ending own = run(L"own-output");
    EXPECT_EQ(own.written, "own");
    EXPECT_NE(own.status, static_cast<DWORD>(kNotEnded));
    const Ending disarmed = run(L"disarmed");
    EXPECT_EQ(disarmed.written, "");
    EXPECT_NE(disarmed.status, static_cast<DWORD>(kNotEnded));
    // An event the handler does not know is left to the next handler.
    const Ending unknown = run(L"handler 77");
    EXPECT_EQ(unknown.written, "");
    EXPECT_EQ(unknown.status, static_cast<DWORD>(kNotEnded));
}

TEST_F(ConsoleEvent, AnExitTheFilterDidNotReachHandsTheInputBackThroughTheHandle) {
    const Ending e = run(L"exit");
    EXPECT_EQ(e.written, kInput);
    EXPECT_EQ(e.status, 3U);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--child") {
        child(argv[2]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
