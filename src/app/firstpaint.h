// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// For start-up measurements (bench/startup.sh): with QUORVEL_EXIT_AFTER_FIRST_PAINT=1 in
// the environment, a program ends once its window has been painted for the first time.
// The window's children are painted in the same pass, after the window itself, and the
// painted pixels are sent to the display before the pass ends; the request to end waits
// in the queue behind it. The process ends there and then, without taking its windows
// down, so that what is measured is the start-up alone.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace quorvel {

inline void quitAfterFirstPaintIfAsked(QWidget* window) {
    class QuitAfterFirstPaint : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        std::fflush(nullptr);
                        std::_Exit(EXIT_SUCCESS);
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
    };
    if (qEnvironmentVariableIntValue("QUORVEL_EXIT_AFTER_FIRST_PAINT") == 1) {
        window->installEventFilter(new QuitAfterFirstPaint(window));
    }
}

} // namespace quorvel
