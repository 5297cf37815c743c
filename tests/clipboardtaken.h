// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A clipboard held by another program, for tests on any platform: while a ClipboardTakenBack
// lives, whatever is put on the clipboard is at once replaced by the text the clipboard held
// when it was made, as when another program takes the clipboard right back. Setting the
// clipboard then leaves it holding something else, which is how the program finds that it
// could not take the clipboard.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QString>

namespace quorvel::testing {

class ClipboardTakenBack {
public:
    ClipboardTakenBack() : held_(QGuiApplication::clipboard()->text()) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        connection_ = QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [this] {
            if (!restoring_) {
                restoring_ = true;
                QGuiApplication::clipboard()->setText(held_);
                restoring_ = false;
            }
        });
    }
    ~ClipboardTakenBack() { QObject::disconnect(connection_); }
    ClipboardTakenBack(const ClipboardTakenBack&) = delete;
    ClipboardTakenBack& operator=(const ClipboardTakenBack&) = delete;

private:
    QString held_;
    bool restoring_ = false;
    QMetaObject::Connection connection_;
};

} // namespace quorvel::testing
