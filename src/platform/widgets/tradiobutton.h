// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QRadioButton>

namespace quorvel::platform {

// Radio button of a group in which only the selected button is a tab stop; the stop
// moves with the selection.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);
};

} // namespace quorvel::platform
