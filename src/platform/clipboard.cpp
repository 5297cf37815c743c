// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quorvel::platform {

namespace {

const char* const kPlainText = "text/plain";

bool heldElsewhere = false;

// Whether the clipboard now holds what was just set. Where the platform tracks ownership
// (X11, Windows) owning it is the answer; elsewhere the clipboard must give the bytes back.
// Qt's setMimeData reports nothing itself: on X11 it only warns when the selection owner
// could not be set.
bool holds(const QClipboard& clipboard, const QByteArray& bytes) {
    if (clipboard.ownsClipboard()) {
        return true;
    }
    const QMimeData* now = clipboard.mimeData(QClipboard::Clipboard);
    return now && now->hasFormat(QLatin1String(kPlainText)) &&
           now->data(QLatin1String(kPlainText)) == bytes;
}

} // namespace

EClipboardException::EClipboardException() : Exception("Impossible d'ouvrir le Presse-papiers") {}

void setClipboardText(std::string_view text) {
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (heldElsewhere || !clipboard) {
        throw EClipboardException();
    }
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    // A new data object with the one format replaces every format the clipboard held. The
    // bytes go out unchanged: X clients asking for UTF8_STRING or text/plain get exactly them.
    auto* data = new QMimeData;
    data->setData(QLatin1String(kPlainText), bytes);
    clipboard->setMimeData(data, QClipboard::Clipboard);
    if (!holds(*clipboard, bytes)) {
        throw EClipboardException();
    }
}

void simulateClipboardHeldElsewhere(bool held) {
    heldElsewhere = held;
}

} // namespace quorvel::platform
