// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The layout of both programs' --help texts: lines of at most kHelpWidth columns, every
// option's description in one column, wrapped at blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// The widest line of a --help text, so that it reads in an 80-column terminal.
inline constexpr std::size_t kHelpWidth = 79;
// The column in which options' descriptions start.
inline constexpr std::size_t kHelpColumn = 28;

// Lays out text, in which every line is a paragraph. A paragraph "HEADING\tTEXT" is an
// option: HEADING as it stands (with its own indent), TEXT from kHelpColumn on, on the
// heading's line where the heading leaves it room. Any other paragraph is wrapped from
// column 0. Runs of blanks inside TEXT stay, except at the breaks; "(default X)" is not
// broken; a word wider than the room it has stands alone on its line.
[[nodiscard]] std::string laidOutHelp(std::string_view text);

} // namespace quorvel
