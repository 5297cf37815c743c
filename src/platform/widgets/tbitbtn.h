// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "platform/look/scaling.h"

#include <QPushButton>
#include <QStringList>

namespace quorvel::platform {

// Push button with a picture beside its caption. While it has the focus, Enter (main or
// keypad) held without Shift, Ctrl or Alt presses it, as Space does.
class TBitBtn : public QPushButton, public ScalableControl {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    // The picture, from its picture files (pictureIcon). When its window is scaled, it is
    // made again for the picture size the window gives it.
    void setPicture(const QStringList& files);
    void changeScale(int numerator, int denominator) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList pictureFiles_;
};

} // namespace quorvel::platform
