// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Window placement.
#pragma once

class QWidget;

namespace quorvel::platform {

// Centres the window on the desktop when it is first shown: its outer frame's left edge
// at (desktop width - frame width) / 2 and its top at (desktop height - frame height) / 2,
// integer division. The user may move it afterwards.
void placeDesktopCenter(QWidget* window);

} // namespace quorvel::platform
