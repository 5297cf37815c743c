// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Drives the platform's modal message windows (the message dialog, the message box) from
// a test: opens one, hands it over once it is up and active, and closes what stays open.
#pragma once

#include "platform/widgets/tmessageform.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

namespace quorvel::testing {

// What runMessageForm returns when the window was still open after the drive.
constexpr int kStillOpen = -1;

inline const QString kHelpError = QString::fromUtf8("Aucune aide contextuelle n'est installée");

// Calls open, which shows a modal message window and returns its result, and once the
// window is up and active hands it to drive. A window still open afterwards is closed with
// kStillOpen, so no check can leave the test waiting. A window that never shows, or never
// becomes active, fails the test (naming what, the function called) and is closed too.
inline int runMessageForm(const char* what, const std::function<int()>& open,
                          const std::function<void(platform::TMessageForm&)>& drive) {
    bool shown = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        shown = true;
        QPointer<platform::TMessageForm> form =
            qobject_cast<platform::TMessageForm*>(QApplication::activeModalWidget());
        if (!form) {
            const QByteArray message = QByteArray(what) + " showed no message window";
            QTest::qFail(message.constData(), __FILE__, __LINE__);
            if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
            return;
        }
        if (QTest::qWaitForWindowActive(form)) {
            drive(*form);
        } else {
            QTest::qFail("the message window never became active", __FILE__, __LINE__);
        }
        if (form && form->isVisible()) {
            form->done(kStillOpen);
        }
    });
    timer.start(0);
    const ModalsExpected expected;
    const int result = open();
    if (!shown) {
        const QByteArray message = QByteArray(what) + " returned without showing a window";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return result;
}

// Types a key where a user's key goes: to the widget with the focus.
inline void press(platform::TMessageForm& form, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
    QTest::keyClick(target, key, modifiers);
}

// The window's button captions, in its order.
inline QStringList captions(const platform::TMessageForm& form) {
    QStringList list;
    for (const QPushButton* b : form.buttons()) {
        list << b->text();
    }
    return list;
}

// The clipboard's plain text as its bytes.
inline QByteArray clipboardBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QStringLiteral("text/plain")) : QByteArray();
}

} // namespace quorvel::testing
