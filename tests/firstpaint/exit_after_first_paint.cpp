// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Preloaded into a Qt Widgets program (LD_PRELOAD), this library ends the program once a
// top-level window has been painted for the first time; it is how the start-up is measured
// (bench/startup.sh) and how tests run a program up to its first paint. The programs
// themselves know nothing of it.
//
// A window's children are painted in the same pass, after the window itself, and the
// painted pixels are sent to the display before the pass ends; the request to end waits in
// the queue behind it. The process ends there and then, without taking its windows down,
// so that what is measured is the start-up alone.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class ExitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) {
            return false;
        }
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            },
            Qt::QueuedConnection);
        return false;
    }
};

// Runs as the application object is built: from then on every event passes the filter.
void installExitAfterFirstPaint() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new ExitAfterFirstPaint(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installExitAfterFirstPaint)
