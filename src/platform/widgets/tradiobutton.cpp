// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/tradiobutton.h"

namespace quorvel::platform {

// Switches the focus policy with the checked state; an unchecked button still takes focus by
// click.
TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    auto follow = [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(this, &QAbstractButton::toggled, this, follow);
    // The signal reports changes only, so the starting state is applied by hand.
    follow(isChecked());
}

} // namespace quorvel::platform
