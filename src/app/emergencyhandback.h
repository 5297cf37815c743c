// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The last resort of quorvel --edit: a filter that is ended before it writes its own output
// still gives the input back. Once armed, SIGTERM, SIGHUP and SIGINT, an exit() that the
// program does not reach through its own end (the X connection lost: Qt's platform plug-in
// exits with status 1) and std::terminate (an exception nothing caught) first write the
// input, unchanged, to standard output; then the program ends as it was going to: by that
// signal, with that exit status, or through the terminate handler that was there before.
// Once the filter's own output has begun, nothing more is written: the input goes out once.
//
// On Windows the console's Ctrl+C and Ctrl+Break, its window closed, logoff and shutdown
// (a console control handler; a window program attaches to its parent's console for them)
// hand the input back through the inherited standard output handle, and the program ends
// with the status of a Ctrl+C (STATUS_CONTROL_C_EXIT).
//
// The signal handler does only async-signal-safe work: write(2) over a buffer prepared when
// the input was read, then the default action and the signal raised again; no allocation,
// no stdio, no Qt.
#pragma once

#include <string_view>

namespace quorvel::edit::emergency {

// From now on the program's end hands input back. input must stay unchanged and alive until
// disarm(). A signal that was ignored when the program started stays ignored (nohup, the
// SIGINT of a shell's background job). Called on the main thread.
void arm(std::string_view input) noexcept;

// The filter's own output begins: from now on a signal ends the program at once, and exit
// and terminate write nothing. Where the input is already being handed back on another
// thread (a signal that came first), does not return: that thread ends the program.
void outputBegins() noexcept;

// As before arm(): the signals' and the terminate handler are those that were there;
// nothing goes back any more. Called on the main thread.
void disarm() noexcept;

#ifdef _WIN32
// What the console control handler that arm() installs does with EVENT (CTRL_C_EVENT to
// CTRL_SHUTDOWN_EVENT): armed, writes the input and ends the program; otherwise returns
// false, leaving the event to the next handler. Called by Windows on a thread of its own;
// by tests for the events only the system raises.
bool consoleControl(unsigned long event) noexcept;
#endif

} // namespace quorvel::edit::emergency
