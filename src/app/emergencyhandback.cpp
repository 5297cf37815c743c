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
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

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

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t kSignalCount = std::size(kSignals);

// The main thread's record of what arm() replaced.
struct sigaction previousAction[kSignalCount];
bool installed[kSignalCount] = {};
bool exitHookRegistered = false;

sigset_t ourSignals() noexcept {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

// Writes the whole input to standard output, over short writes, EINTR and an output that
// does not block; gives up only where it cannot be written.
void writeInput() noexcept {
    const char* at = inputData.load();
    std::size_t left = inputSize.load();
    while (left > 0) {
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
    }
}

// Ends the program by signal, as if no handler had been there.
[[noreturn]] void endBy(int signal) noexcept {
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
}

// Waits for the end of the program while another thread hands the input back; it ends the
// program when done.
void waitWhileHandingBack() noexcept {
    while (state.load() == kHandingBack) {
        ::pause();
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

// Runs with our signals blocked on the calling thread.
class SignalsHeld {
public:
    SignalsHeld() noexcept {
        const sigset_t set = ourSignals();
        ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t saved_;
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
            ::sigaction(kSignals[i], &previousAction[i], nullptr);
            installed[i] = false;
        }
    }
    std::set_terminate(previousTerminate.exchange(nullptr));
    inputData.store(nullptr);
    inputSize.store(0);
}

} // namespace quorvel::edit::emergency
