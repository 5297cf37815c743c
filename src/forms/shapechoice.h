// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A page's three call-shape buttons: "Message", "Message... Then", "Message... Case".
#pragma once

#include "core/vocabulary.h"

class QRadioButton;

namespace quorvel {

struct ShapeButtons {
    QRadioButton* message;
    QRadioButton* messageThen;
    QRadioButton* messageCase;
};

// Checks the button of shape; a call inside another statement is written as the plain call
// alone, so there only "Message" can be chosen.
void showShape(const ShapeButtons& buttons, CallShape shape, bool embedded);

// The shape whose button is checked (the three form one group, so exactly one is).
[[nodiscard]] CallShape shapeOf(const ShapeButtons& buttons);

} // namespace quorvel
