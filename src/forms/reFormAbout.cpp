// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reFormAbout.h"

#include "platform/look/placement.h"
#include "platform/look/scaling.h"
#include "ui_reFormAbout.h"

#include <QKeyEvent>

namespace quorvel {

// Builds a fixed-size dialog from its stored layout, then scales and places it; its key handler
// overrides the dialog's usual keys.
TFormAbout::TFormAbout(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::TFormAbout>()) {
    platform::takeFontHeightAsBuilt(this);
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Comes after setupUi, which gives the window the size that is fixed here.
    setFixedSize(size());
    platform::scaleToScreen(this, this);
    platform::placeDesktopCenter(this);
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // The window has no buttons: Enter and Escape do nothing.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Keeps the key from QDialog, whose own handler would close the window on Escape.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace quorvel
