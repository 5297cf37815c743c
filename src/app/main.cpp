// The program: initialise the application object, create the main window, run the
// message loop until the main window is closed.
#include "forms/reMainForm.h"
#include "platform/application.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// Qt aborts when it cannot reach a display; say so in one line instead.
bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((platform && *platform && std::string_view(platform) != "xcb") ||
        std::getenv("WAYLAND_DISPLAY")) {
        return true; // another platform plug-in reports for itself
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!displayReachable()) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "quorvel: cannot open a window: no display is reachable%s%s%s\n",
                     display ? " (DISPLAY=" : " (DISPLAY is not set", display ? display : "", ")");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/quorvel.svg")));
    // Ties the window to the installed desktop entry (and so to its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    quorvel::platform::installFontSubstitutes();

    int status = 1;
    quorvel::platform::guard([&] {
        quorvel::TMainForm mainForm;
        mainForm.show();
        status = QApplication::exec();
    });
    return status;
}
