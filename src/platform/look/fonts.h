// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Maps the faces the windows ask for ("Tahoma", "Courier New", "Times New Roman") to
// metric-compatible faces present on the system, and scales a window's layout to the
// text height of its font.
#pragma once

#include <QString>

class QFont;

namespace quorvel::platform {

// Where fonts-wine puts its Tahoma (not registered with fontconfig): the build's
// QUORVEL_WINE_FONT_DIR.
inline constexpr const char* kWineFontDir = QUORVEL_WINE_FONT_DIR;

// Registers the substitutions; call once after the QApplication exists. "Tahoma" is
// loaded from fontDir when the system has no face of that name, else replaced by a close
// sans face; "Courier New" becomes "Liberation Mono", "Times New Roman" "Liberation Serif".
void installFontSubstitutes(const QString& fontDir = QString::fromLatin1(kWineFontDir));

// The windows' layouts are drawn for a font whose text height is this many pixels
// ("Tahoma" 11 px at 96 dots per inch).
inline constexpr int kDesignTextHeight = 13;

// The text height of a font as the system's text metrics give it: the face's Windows
// ascent and descent at the font's pixel size, each rounded, added; the face's own line
// height where it has no such metrics.
int textHeight(const QFont& font);

} // namespace quorvel::platform
