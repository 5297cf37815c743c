// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The yardstick for the application's start-up: a plain Qt Widgets window of the main
// window's outer size (416 x 561 client area plus the 16-pixel menu bar), shown and left
// to the event loop. startup.sh ends it right after its first paint, as it ends the
// application.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(416, 577);
    window.show();
    return QApplication::exec();
}
