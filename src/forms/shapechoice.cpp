// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "shapechoice.h"

#include <QRadioButton>

namespace quorvel {

void showShape(const ShapeButtons& buttons, CallShape shape, bool embedded) {
    // Set on each call, so a later call that is not embedded enables both again. Disabling does
    // not stop setChecked: the shape passed in is checked even when embedded.
    buttons.messageThen->setEnabled(!embedded);
    buttons.messageCase->setEnabled(!embedded);
    switch (shape) {
    case CallShape::Message:
        buttons.message->setChecked(true);
        break;
    case CallShape::MessageThen:
        buttons.messageThen->setChecked(true);
        break;
    case CallShape::MessageCase:
        buttons.messageCase->setChecked(true);
        break;
    }
}

CallShape shapeOf(const ShapeButtons& buttons) {
    if (buttons.message->isChecked()) {
        return CallShape::Message;
    }
    if (buttons.messageCase->isChecked()) {
        return CallShape::MessageCase;
    }
    // Reached without looking at messageThen, so this is also the answer if no button is checked.
    return CallShape::MessageThen;
}

} // namespace quorvel
