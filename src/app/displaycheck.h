// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Whether Qt will find a display to open the window on. Qt aborts the program when none of
// the platform plug-ins it tries can start; quorvel asks first, before QApplication, and says
// so in one line instead. The check tries the plug-ins in Qt's own order and asks of each what
// the plug-in itself would: for Wayland, whether a connect() to the compositor's socket
// succeeds, the socket named the way libwayland names it; for X, whether the X server
// answers. Only once a server has answered is Qt asked whether it has the plug-in. Nothing
// here waits on a server: a socket that takes the connection but never speaks counts as
// answering, as it does for the plug-in's own connect().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::app {

// What the check reads of the command line and the environment; an unset variable is
// nullopt, a set but empty one "".
struct DisplayEnvironment {
    // -platform's value, or else QT_QPA_PLATFORM's where that is not empty.
    std::optional<std::string> platform = std::nullopt;
    std::optional<std::string> waylandDisplay = std::nullopt; // WAYLAND_DISPLAY
    std::optional<std::string> waylandSocket = std::nullopt;  // WAYLAND_SOCKET
    std::optional<std::string> runtimeDir = std::nullopt;     // XDG_RUNTIME_DIR
    std::optional<std::string> sessionType = std::nullopt;    // XDG_SESSION_TYPE
};

// The environment of this process, with -platform's value where the command line gave one.
[[nodiscard]] DisplayEnvironment readDisplayEnvironment(const std::optional<std::string>& platform);

// The platform plug-ins Qt tries, in its order, by the names its plug-ins go by (lower case,
// without the arguments after ':'): those the platform names, separated by ';'; or else
// Wayland where WAYLAND_DISPLAY is set (even empty) or XDG_SESSION_TYPE is "wayland", and
// X after it in any case.
[[nodiscard]] std::vector<std::string> platformsToTry(const DisplayEnvironment& environment);

// The Wayland socket that the plug-in connects to: WAYLAND_DISPLAY, or "wayland-0" where it
// is unset; a name that is not an absolute path lies in XDG_RUNTIME_DIR, which must be one
// itself. nullopt where there is no such path, or it is too long for a socket address.
[[nodiscard]] std::optional<std::string> waylandSocketPath(const DisplayEnvironment& environment);

// A Wayland compositor answers: WAYLAND_SOCKET, where it is set, is the number of an open
// descriptor (the one the compositor handed over); or else a connect() to the socket of
// waylandSocketPath succeeds. A missing path, a stale socket that nobody listens on, a file
// or a folder that is not a socket do not answer. Never blocks.
[[nodiscard]] bool waylandAnswers(const DisplayEnvironment& environment);

// What the check asks of the system; main gives the real ones, tests their own.
struct DisplayProbes {
    std::function<bool()> wayland;                   // a compositor answers (waylandAnswers)
    std::function<bool()> x;                         // the X server answers
    std::function<bool(std::string_view)> installed; // Qt has a platform plug-in of this name
};

// The first plug-in of platformsToTry that can start finds a display: a Wayland one (any
// name that starts with "wayland") where a compositor answers and the plug-in is installed,
// "xcb" where the X server answers and the plug-in is installed; any other plug-in reports
// for itself, so it counts as found. false where none can: Qt would abort.
[[nodiscard]] bool displayReachable(const DisplayEnvironment& environment,
                                    const DisplayProbes& probes);

} // namespace quorvel::app
