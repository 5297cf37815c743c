// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/tedit.h"

#include "platform/runtime/textconv.h"

#include <QKeyEvent>
#include <limits>

namespace quorvel::platform {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // no length limit (Qt's default is 32767)
}

std::string TEdit::Text() const {
    return toUtf8(text());
}

void TEdit::SetText(std::string_view utf8) {
    setText(toUnicode(utf8));
}

int TEdit::characterCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    if (mods == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1; // Ctrl+A .. Ctrl+Z send codes 1 to 26
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return -1;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.at(0) == QChar(0x7F)) {
        return -1; // Delete and keys without text send no character
    }
    const char16_t c = text.at(0).unicode();
    return c < 256 ? c : '?'; // beyond what a char holds: a character the field rejects
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const int code = characterCode(*event);
    if (code < 0 || !onKeyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char key = static_cast<char>(code);
    onKeyPress_(this, key);
    if (key == 0 || key == '\t') {
        event->accept(); // a single-line field inserts no tab
        return;
    }
    if (key == static_cast<char>(code)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler swapped the character: the field receives the new one.
    QKeyEvent swapped(event->type(), 0, Qt::NoModifier,
                      QString(QChar(static_cast<unsigned char>(key))));
    QLineEdit::keyPressEvent(&swapped);
}

} // namespace quorvel::platform
