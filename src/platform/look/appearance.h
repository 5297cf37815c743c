// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// How the application's windows look and which desktop entry they belong to.
#pragma once

namespace quorvel::platform {

// Initialises the application object: everything that decides how the program's windows
// look and which desktop entry they belong to: the style, the window icon, the desktop
// file name and the font substitutes (installFontSubstitutes). Call it once, right after
// the QApplication exists: the program does, and so does every test that shows a window
// (QUORVEL_TEST_MAIN), so that both see the same fonts and sizes.
void initializeApplication();

} // namespace quorvel::platform
