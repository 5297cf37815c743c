// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/tbitbtn.h"

#include "platform/look/pictures.h"

#include <QKeyEvent>

namespace quorvel::platform {

// Keeps the picture's file names beside the icon made from them, so that a change of scale can
// make the icon again at the new size, and handles plain Enter itself before QPushButton sees the
// key.
TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::setPicture(const QStringList& files) {
    pictureFiles_ = files;
    setIcon(pictureIcon(files));
}

void TBitBtn::changeScale(int, int) {
    // The picture size is scaled by then.
    if (!pictureFiles_.isEmpty()) {
        setIcon(pictureIcon(pictureFiles_, iconSize().width()));
    }
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out first.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quorvel::platform
