// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "emergencyhandback.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <iterator>
#ifdef _WIN32
#include <algorithm>
#include <climits>
#include <windows.h>
#else
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace quorvel::edit::emergency {

namespace {

// Where the hand-back stands. Only kArmed hands the input back, and only the one caller
// that moves it on to kHandingBack writes.
enum State : int {
    kIdle,        // not armed
    kArmed,       // the input goes back when the program ends
    kOwnOutput,   // the filter writes its own output
    kHandingBack, // the input is being written
    kHandedBack,  // the input was written
};

std::atomic<int> state{kIdle};
// The input, set while the state is kIdle.
std::atomic<const char*> inputData{nullptr};
std::atomic<std::size_t> inputSize{0};
// A signal that came while another caller was writing the input: that caller ends the
// program by it once the input is out.
std::atomic<int> pendingSignal{0};
std::atomic<std::terminate_handler> previousTerminate{nullptr};

static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<const char*>::is_always_lock_free);
static_assert(std::atomic<std::size_t>::is_always_lock_free);
static_assert(std::atomic<std::terminate_handler>::is_always_lock_free);

#ifdef _WIN32
// Windows has no SIGHUP, and its console's Ctrl+C, Ctrl+Break, close, logoff and shutdown
// come to a console control handler (onConsoleControl) rather than as signals; SIGTERM is
// only raised by the program itself.
constexpr int kSignals[] = {SIGTERM};
using SignalHandler = void (*)(int);
// The standard output the program inherited, taken when armed, which the console control
// handler writes to.
std::atomic<HANDLE> outputHandle{INVALID_HANDLE_VALUE};
bool consoleHandlerInstalled = false;
// How Windows ends a program at a console's Ctrl+C (STATUS_CONTROL_C_EXIT).
constexpr UINT kConsoleEndStatus = 0xC000013AU;
#else
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
#endif
constexpr std::size_t kSignalCount = std::size(kSignals);

// The main thread's record of what arm() replaced.
#ifdef _WIN32
SignalHandler previousAction[kSignalCount];
#else
struct sigaction previousAction[kSignalCount];
#endif
bool installed[kSignalCount] = {};
bool exitHookRegistered = false;

#ifndef _WIN32
sigset_t ourSignals() noexcept {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}
#endif

// Writes the whole input to standard output, over short writes, EINTR and an output that
// does not block; gives up only where it cannot be written.
void writeInput() noexcept {
    const char* at = inputData.load();
    std::size_t left = inputSize.load();
    while (left > 0) {
#ifdef _WIN32
        // The inherited handle itself, as the C runtime's descriptor 1 may already be closed.
        DWORD written = 0;
        if (::WriteFile(outputHandle.load(), at,
                        static_cast<DWORD>(std::min<std::size_t>(left, INT_MAX)), &written,
                        nullptr) &&
            written > 0) {
            at += written;
            left -= written;
        } else {
            return;
        }
#else
        const ssize_t written = ::write(STDOUT_FILENO, at, left);
        if (written > 0) {
            at += written;
            left -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd output{STDOUT_FILENO, POLLOUT, 0};
            ::poll(&output, 1, -1);
        } else {
            return;
        }
#endif
    }
}

// Ends the program by signal, as if no handler had been there.
[[noreturn]] void endBy(int signal) noexcept {
#ifdef _WIN32
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal); // not reached: the default action of these signals ends the program
#else
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal); // not reached: the default action of these signals ends the program
#endif
}

// Waits for the end of the program while another thread hands the input back; it ends the
// program when done.
void waitWhileHandingBack() noexcept {
    while (state.load() == kHandingBack) {
#ifdef _WIN32
        ::Sleep(10);
#else
        ::pause();
#endif
    }
}

// Writes the input where the state is kArmed; true if this caller wrote it.
bool handBack() noexcept {
    int expected = kArmed;
    if (!state.compare_exchange_strong(expected, kHandingBack)) {
        return false;
    }
    writeInput();
    state.store(kHandedBack);
    return true;
}

// After an exit's or terminate's hand-back: a signal that came meanwhile ends the program.
void endByPendingSignal() noexcept {
    if (const int signal = pendingSignal.load()) {
        endBy(signal);
    }
}

void onSignal(int signal) {
    const int savedErrno = errno;
    if (handBack()) {
        endBy(signal);
    }
    if (state.load() == kHandingBack) {
        // The code this handler interrupted, or another thread, is writing the input: it ends
        // the program by this signal when it is done, unless it finished meanwhile.
        int none = 0;
        pendingSignal.compare_exchange_strong(none, signal);
        if (state.load() == kHandingBack) {
            errno = savedErrno;
            return;
        }
    }
    endBy(signal);
}

#ifdef _WIN32
BOOL WINAPI onConsoleControl(DWORD event) noexcept {
    return consoleControl(event) ? TRUE : FALSE;
}
#endif

void onExit() {
    if (handBack()) {
        endByPendingSignal();
    } else {
        waitWhileHandingBack();
    }
}

[[noreturn]] void onTerminate() {
    if (handBack()) {
        endByPendingSignal();
    } else {
        waitWhileHandingBack();
    }
    if (const std::terminate_handler previous = previousTerminate.load()) {
        previous();
    }
    std::abort();
}

// Runs with our signals blocked on the calling thread (Windows cannot block them: its
// handlers run on a thread of their own, which the states above keep apart).
class SignalsHeld {
public:
#ifdef _WIN32
    SignalsHeld() noexcept {} // NOLINT(modernize-use-equals-default): a guard's variable is used
#else
    SignalsHeld() noexcept {
        const sigset_t set = ourSignals();
        ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~SignalsHeld() {
        ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
    }
#endif
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

#ifndef _WIN32
private:
    sigset_t saved_;
#endif
};

} // namespace

void arm(std::string_view input) noexcept {
    const SignalsHeld held;
    if (state.load() != kIdle) {
        return;
    }
    inputData.store(input.data());
    inputSize.store(input.size());
    pendingSignal.store(0);
    state.store(kArmed);

#ifdef _WIN32
    outputHandle.store(::GetStdHandle(STD_OUTPUT_HANDLE));
    // A window program (quorvel.exe) started from a console has none of its own: attached to
    // its parent's, it hears that console's events too. Its standard handles stay as they were.
    if (::GetConsoleWindow() == nullptr) {
        const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
        const HANDLE output = outputHandle.load();
        const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
        if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
            ::SetStdHandle(STD_INPUT_HANDLE, input);
            ::SetStdHandle(STD_OUTPUT_HANDLE, output);
            ::SetStdHandle(STD_ERROR_HANDLE, error);
        }
    }
    consoleHandlerInstalled = ::SetConsoleCtrlHandler(onConsoleControl, TRUE) != 0;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        const SignalHandler previous = std::signal(kSignals[i], onSignal);
        installed[i] = previous != SIG_ERR && previous != SIG_IGN;
        if (previous == SIG_IGN) {
            std::signal(kSignals[i], SIG_IGN);
        }
        previousAction[i] = previous;
    }
#else
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_mask = ourSignals();
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction& previous = previousAction[i];
        installed[i] = ::sigaction(kSignals[i], nullptr, &previous) == 0 &&
                       !(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_IGN &&
                       ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
#endif
    previousTerminate.store(std::set_terminate(onTerminate));
    if (!exitHookRegistered) {
        exitHookRegistered = std::atexit(onExit) == 0;
    }
}

void outputBegins() noexcept {
    int expected = kArmed;
    if (!state.compare_exchange_strong(expected, kOwnOutput)) {
        waitWhileHandingBack();
    }
}

void disarm() noexcept {
    const SignalsHeld held;
    // A signal on another thread may move the state on meanwhile: only the armed states
    // go back to kIdle, and where the input is being handed back that thread ends the program.
    int expected = state.load();
    while ((expected == kArmed || expected == kOwnOutput) &&
           !state.compare_exchange_weak(expected, kIdle)) {
    }
    if (expected != kArmed && expected != kOwnOutput) {
        waitWhileHandingBack();
        return;
    }
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (installed[i]) {
#ifdef _WIN32
            std::signal(kSignals[i], previousAction[i]);
#else
            ::sigaction(kSignals[i], &previousAction[i], nullptr);
#endif
            installed[i] = false;
        }
    }
#ifdef _WIN32
    if (consoleHandlerInstalled) {
        ::SetConsoleCtrlHandler(onConsoleControl, FALSE);
        consoleHandlerInstalled = false;
    }
#endif
    std::set_terminate(previousTerminate.exchange(nullptr));
    inputData.store(nullptr);
    inputSize.store(0);
}

#ifdef _WIN32
// The console's Ctrl+C and Ctrl+Break, its window closed, the user's logoff and the system's
// shutdown. Windows ends the program, where no handler took the event, as at Ctrl+C.
bool consoleControl(unsigned long event) noexcept {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return false;
    }
    if (handBack() || state.load() == kHandingBack) {
        // Where another thread is writing the input, the program ends once it is out.
        waitWhileHandingBack();
        ::TerminateProcess(::GetCurrentProcess(), kConsoleEndStatus);
    }
    return false;
}
#endif

} // namespace quorvel::edit::emergency
