// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "testmain.h"

#include "platform/widgets/tmessageform.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace quorvel::testing {

namespace {

int expectedDepth = 0;
bool skippedAsUnavailable = false;

// The texts a window shows: a message dialog's message, else its labels' texts in the order
// they were made.
QString shownText(const QWidget& window) {
    if (const auto* dialog = qobject_cast<const platform::TMessageForm*>(&window)) {
        return dialog->messageText()->text();
    }
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->isVisibleTo(&window)) {
            texts << label->text();
        }
    }
    return texts.join(QLatin1String(" | "));
}

void closeWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->reject();
    }
    if (window->isVisible()) {
        window->hide();
    }
}

} // namespace

ModalsExpected::ModalsExpected() {
    ++expectedDepth;
}

ModalsExpected::~ModalsExpected() {
    --expectedDepth;
}

ModalWatch::ModalWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

ModalWatch::~ModalWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() && expectedDepth == 0) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->isModal()) {
            watch(window, QThread::currentThread()->loopLevel());
        }
    }
    return false;
}

// A modal window blocks the test once an event loop of its own runs (exec): one level deeper
// than where it was shown. Shown without one, it is the test's to drive, and is watched on
// until it closes.
void ModalWatch::watch(QWidget* window, int shownAtLevel) {
    const int delayMs = 50;
    QTimer::singleShot(delayMs, window, [this, window, shownAtLevel] {
        if (!window->isVisible()) {
            return;
        }
        if (QThread::currentThread()->loopLevel() <= shownAtLevel) {
            watch(window, shownAtLevel);
            return;
        }
        const QByteArray message =
            QStringLiteral("a modal window opened where the test expects none: \"%1\": %2")
                .arg(window->windowTitle(), shownText(*window))
                .toUtf8();
        if (QTest::currentTestFunction()) {
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        } else {
            stray_ = true;
            qCritical("%s", message.constData());
        }
        closeWindow(window);
    });
}

void noteSkippedAsUnavailable() {
    skippedAsUnavailable = true;
}

int exitStatus(int status, const ModalWatch& watch) {
    if (status == 0 && watch.sawStrayWindow()) {
        return 1;
    }
    if (status == kSkippedStatus) {
        return status + 1; // that many failures: not to be read as skipped
    }
    if (status == 0 && skippedAsUnavailable) {
        return kSkippedStatus;
    }
    return status;
}

} // namespace quorvel::testing
