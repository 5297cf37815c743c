// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Window placement.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QString;
class QWidget;

namespace quorvel::platform {

// The part of the window's screen that windows may take: the screen less its panels and
// docks (the screen the window is on, or else the primary screen). Empty without a screen.
QRect availableArea(const QWidget& window);

// The frame the window manager gives the window, in the window's own pixels, as well as it
// can be told before the window is shown: the frame it has once framed; before that, on X,
// the window manager's own estimate (asked for with _NET_REQUEST_FRAME_EXTENTS, which
// makes the window's native window); else the frame of another framed window of the
// application; else none.
QMargins expectedFrameMargins(QWidget* window);

// Places the window when it is first shown: its outer frame centred on the desktop, its
// left edge at (desktop width - frame width) / 2 and its top at (desktop height - frame
// height) / 2, integer division, where the frame so placed lies wholly in the available
// area (availableArea); otherwise centred in that area alike, and a frame wider or taller
// than the area put at the area's left or top edge, so that its title bar and menu stay on
// the screen. The frame is the window's own once the window manager has given it, and
// until then expectedFrameMargins. The user may move the window afterwards.
void placeDesktopCenter(QWidget* window);

// The same with the frame's left edge at x and its top at y, each where given: a window
// that a program places by coordinates.
void placeAt(QWidget* window, std::optional<int> x, std::optional<int> y);

// The width a window needs for a window manager to show the whole of title in its title
// bar beside the window's icon and buttons, as well as Qt can tell before the window is
// framed: the title in the title font, taken bold as title bars often draw it, and room
// for the icon and three buttons (which some window managers show even on a window that
// has only a close box) at the title bar's height each, plus one more for the margins.
int titleBarWidth(const QWidget& window, const QString& title);

} // namespace quorvel::platform
