// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Window placement.
#pragma once

class QString;
class QWidget;

namespace quorvel::platform {

// Centres the window on the desktop when it is first shown: its outer frame's left edge
// at (desktop width - frame width) / 2 and its top at (desktop height - frame height) / 2,
// integer division. The user may move it afterwards.
void placeDesktopCenter(QWidget* window);

// The width a window needs for a window manager to show the whole of title in its title
// bar beside the window's icon and buttons, as well as Qt can tell before the window is
// framed: the title in the title font, taken bold as title bars often draw it, and room
// for the icon and three buttons (which some window managers show even on a window that
// has only a close box) at the title bar's height each, plus one more for the margins.
int titleBarWidth(const QWidget& window, const QString& title);

} // namespace quorvel::platform
