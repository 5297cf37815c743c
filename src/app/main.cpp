// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The program: initialise the application object, create the main window, run the
// message loop until the main window is closed. With --edit it is also a text editor's
// filter (editfilter.h).
#include "editfilter.h"
#include "firstpaint.h"
#include "forms/reMainForm.h"
#include "platform/look/appearance.h"
#include "platform/look/fonts.h"
#include "platform/runtime/application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Qt's Wayland platform plug-in is installed.
bool waylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

// Qt aborts when it cannot reach a display; say so in one line instead. Unless another
// platform plug-in is named, Qt tries Wayland where WAYLAND_DISPLAY is set and its plug-in
// is installed, and X otherwise.
bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::string_view(platform) != "xcb") {
        return true; // another platform plug-in reports for itself
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (ok) {
        return true;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool xcbNamed = platform && *platform;
    return !xcbNamed && wayland && *wayland && waylandPluginInstalled();
}

} // namespace

int main(int argc, char* argv[]) {
    // The filter reads its call before anything heavy; a call it cannot read opens nothing.
    quorvel::edit::Filter edit(argc, argv);
    if (const std::optional<int> status = edit.readInput()) {
        return *status;
    }
    if (!displayReachable()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "quorvel: cannot open a window: no display is reachable%s%s%s\n",
                     display ? " (DISPLAY=" : " (DISPLAY is not set", display ? display : "", ")");
        return edit.handBack(1);
    }
    // The font configuration is read meanwhile on a thread of its own.
    quorvel::platform::startReadingFontConfiguration();
    QApplication app(argc, argv);
    quorvel::platform::initializeApplication();

    int status = 1;
    quorvel::platform::guard([&] {
        quorvel::TMainForm mainForm;
        edit.load(mainForm);
        quorvel::quitAfterFirstPaintIfAsked(&mainForm);
        mainForm.show();
        status = QApplication::exec();
        edit.keep(mainForm);
    });
    return edit.handBack(status);
}
