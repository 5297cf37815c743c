// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// How the application's windows look and which desktop entry they belong to.
#pragma once

namespace quorvel::platform {

// The dynamic property that narrows the tabs of a tab widget that has it set: each tab
// after the first has half the style's room beside its caption, the first all of it, so
// that more captions fit a fixed width while the first tab looks and stands as it would
// alone.
inline constexpr char kNarrowTabsProperty[] = "narrowTabs";

// Initialises the application object: everything that decides how the program's windows
// look and which desktop entry they belong to: the style, the window icon, the desktop
// file name and the font substitutes (installFontSubstitutes). Call it once, right after
// the QApplication exists: the program does, and so does every test that shows a window
// (QUORVEL_TEST_MAIN), so that both see the same fonts and sizes.
void initializeApplication();

} // namespace quorvel::platform
