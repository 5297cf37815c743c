// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Where a control of a window's design stands once the window is laid out: the design is
// drawn for a 13-pixel text height, and a window whose font has another one scales every
// edge by that height over 13, each rounded to the nearest pixel, halves away from zero.
// With the faces the program installs the factor is 1; on a machine where "Tahoma" comes
// out as another face, the expectation follows the window.
#pragma once

#include "platform/look/fonts.h"

#include <QRect>
#include <QWidget>
#include <cmath>

namespace quorvel::testing {

inline QRect asLaidOut(const QWidget& window, const QRect& design) {
    const int height = platform::textHeight(window.font());
    const auto scaled = [height](int v) {
        return static_cast<int>(
            std::lround(static_cast<double>(v) * height / platform::kDesignTextHeight));
    };
    const QPoint topLeft(scaled(design.x()), scaled(design.y()));
    const QPoint end(scaled(design.x() + design.width()), scaled(design.y() + design.height()));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

} // namespace quorvel::testing
