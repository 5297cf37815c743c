// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QPushButton>

namespace quorvel::platform {

// Push button with a picture beside its caption. While it has the focus, Enter (main or
// keypad) held without Shift, Ctrl or Alt presses it, as Space does.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvel::platform
