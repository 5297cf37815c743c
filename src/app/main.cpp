// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The program: read the command line (commandline.h), initialise the application object,
// create the main window, run the message loop until the main window is closed. With
// --edit it is also a text editor's filter (editfilter.h).
#include "commandline.h"
#include "displaycheck.h"
#include "editfilter.h"
#include "forms/reMainForm.h"
#include "platform/look/appearance.h"
#include "platform/runtime/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#ifndef _WIN32
#include <xcb/xcb.h>
#endif

namespace {

using quorvel::app::CommandLine;

// Qt has a platform plug-in of this name, where Qt looks for one: in
// QT_QPA_PLATFORM_PLUGIN_PATH, then in the "platforms" folder of each folder of QT_PLUGIN_PATH
// and of Qt's own plug-in folder. A plug-in goes by the keys in its metadata, which Qt reads
// without loading the library (and leaves out where it was built for another Qt).
bool platformPluginInstalled(std::string_view name) {
    QStringList folders;
    if (QString direct = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !direct.isEmpty()) {
        folders << direct;
    }
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << folder + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QString family = key.section(QLatin1Char('-'), 0, 0);
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Qt's own are named after their family (libqxcb.so, libqwayland-egl.so): only
            // those files are read, which keeps the check cheap.
            if (!QLibrary::isLibrary(file.fileName()) || !file.fileName().contains(family)) {
                continue;
            }
            const QJsonObject metaData = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!metaData.value(QStringLiteral("IID"))
                     .toString()
                     .startsWith(QStringLiteral("org.qt-project.Qt.QPA.QPlatformIntegration"))) {
                continue;
            }
            const QJsonArray keys = metaData.value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue& each : keys) {
                if (each.toString().compare(key, Qt::CaseInsensitive) == 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Qt aborts when it cannot reach a display; say so in one line instead (displaycheck.h). X is
// the display -display names, or else DISPLAY.
bool displayReachable(const CommandLine& line) {
    const quorvel::app::DisplayEnvironment environment =
        quorvel::app::readDisplayEnvironment(line.platform);
    const quorvel::app::DisplayProbes probes{
        .wayland = [&] { return quorvel::app::waylandAnswers(environment); },
        .x =
            [&] {
#ifdef _WIN32
                // Windows has no X server; its own platform plug-in needs none.
                return false;
#else
                xcb_connection_t* connection =
                    xcb_connect(line.display ? line.display->c_str() : nullptr, nullptr);
                const bool ok = xcb_connection_has_error(connection) == 0;
                xcb_disconnect(connection);
                return ok;
#endif
            },
        .installed = platformPluginInstalled,
    };
    return quorvel::app::displayReachable(environment, probes);
}

// Writes --help's or --version's text; the exit status.
int answer(const std::string& text) {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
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
