// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The application object: the application title, the error box for an exception that
// escapes an event handler, and the guard that every handler runs through. (How the
// application looks is set up by initializeApplication: look/appearance.h.)
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quorvel::platform {

// The default application title for an executable path: the file name without its folder
// and without everything from its first period on, every character after the first in
// lower case.
QString applicationTitleFor(const QString& executablePath);

// The title of this run (from QCoreApplication's executable path).
QString applicationTitle();

// What the error box shows for an exception's message: a full stop is appended when the
// message is not empty and its last character sorts after '.'.
QString errorBoxText(const QString& message);

// Shows the error box (application title, error icon, one OK button), modal; focus
// returns where it was afterwards.
void showErrorBox(const QString& message);

// Where the message of an exception that escaped a handler goes: showErrorBox unless
// another reporter is installed (tests capture the message instead of showing a box).
// An empty reporter restores the error box; returns the reporter it replaces.
using ErrorReporter = std::function<void(const QString& message)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Hands message to the current reporter.
void reportError(const QString& message);

// Runs an event handler. An exception that escapes it ends the handler and is reported in
// the error box; nothing crosses into Qt. Memory that ran out (std::bad_alloc) is reported
// as kOutOfMemoryMessage (core/texts.h), and the program runs on.
void guard(const std::function<void()>& handler) noexcept;

} // namespace quorvel::platform
