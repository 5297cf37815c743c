// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The program: read the command line (commandline.h), initialise the application object,
// create the main window, run the message loop until the main window is closed. With
// --edit it is also a text editor's filter (editfilter.h).
#include "commandline.h"
#include "editfilter.h"
#include "forms/reMainForm.h"
#include "platform/look/appearance.h"
#include "platform/runtime/application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <xcb/xcb.h>

namespace {

using quorvel::app::CommandLine;

// Qt's Wayland platform plug-in is installed.
bool waylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// Qt aborts when it cannot reach a display; say so in one line instead. The platform
// plug-in is the one -platform names, or else QT_QPA_PLATFORM; unless another one is named,
// Qt tries Wayland where WAYLAND_DISPLAY is set and its plug-in is installed, and X
// otherwise, on the display -display names or else DISPLAY.
bool displayReachable(const CommandLine& line) {
    const char* platform = line.platform ? line.platform->c_str() : std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform) != "xcb") {
        return true; // another platform plug-in reports for itself
    }
    xcb_connection_t* connection =
        xcb_connect(line.display ? line.display->c_str() : nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (ok) {
        return true;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool xcbNamed = platform && *platform;
    return !xcbNamed && wayland && *wayland && waylandPluginInstalled();
}

// Writes --help's or --version's text; the exit status.
int answer(const std::string& text) {
    std::signal(SIGPIPE, SIG_IGN);
    if (!quorvel::writeAll(stdout, text)) {
        quorvel::sayCannotWrite("quorvel");
        return quorvel::kExitOutput;
    }
    return quorvel::kExitOk;
}

} // namespace

int main(int argc, char* argv[]) {
    const CommandLine line = quorvel::app::readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        return answer(quorvel::app::usage());
    case CommandLine::Action::Version:
        return answer(quorvel::app::version());
    case CommandLine::Action::Usage:
    case CommandLine::Action::Run:
        break;
    }
    quorvel::edit::Filter edit(line.edit, line.path, *line.page);
    if (line.action == CommandLine::Action::Usage) {
        // An editor's filter loses nothing: the input goes back unchanged.
        std::fprintf(stderr, "quorvel: %s\nTry 'quorvel --help' for more information.\n",
                     line.error.c_str());
        return edit.giveBack(quorvel::kExitUsage);
    }
    // The filter reads its call before anything heavy; a call it cannot read opens nothing.
    if (const std::optional<int> status = edit.readInput()) {
        return *status;
    }
    if (!displayReachable(line)) {
        const char* display = line.display ? line.display->c_str() : std::getenv("DISPLAY");
        const char* named = line.display ? " (-display " : " (DISPLAY=";
        std::fprintf(stderr, "quorvel: cannot open a window: no display is reachable%s%s%s\n",
                     display ? named : " (DISPLAY is not set", display ? display : "", ")");
        return edit.handBack(quorvel::kExitRefused);
    }
    QApplication app(argc, argv);
    quorvel::platform::initializeApplication();

    int status = quorvel::kExitRefused;
    std::optional<int> handedBack;
    quorvel::platform::guard([&] {
        try {
            quorvel::TMainForm mainForm;
            edit.load(mainForm);
            mainForm.show();
            status = QApplication::exec();
            edit.keep(mainForm);
        } catch (...) {
            // An exception left the window (memory ran out, say): the input goes back
            // unchanged before the error box says why.
            handedBack = edit.handBack(status);
            throw;
        }
    });
    return handedBack ? *handedBack : edit.handBack(status);
}
