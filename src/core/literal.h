// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A literal text argument as Pascal source, for every dialog function's generator: in
// quotes, apostrophes doubled, line breaks joined as Break Lines says.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// What Break Lines puts between two quoted lines of the generated code.
inline constexpr std::string_view kCodeLineJoin = "' + #13#10 + '";

// What Break Lines puts between two quoted lines for a line-break piece ("sLineBreak"):
// "' + sLineBreak + '"; kCodeLineJoin for none.
[[nodiscard]] std::string lineJoinFor(std::string_view piece);

// Appends a message text as it stands between the quotes of the generated call: without
// the bytes of code 32 or less at its ends, every apostrophe doubled, every CR LF as lineJoin
// with Break Lines and dropped without; for the preview, the characters themselves (line
// breaks kept with Break Lines). Makes room for after more bytes first, so that a long
// message is written into its final buffer once.
void appendLiteralText(std::string& out, std::string_view message, bool breakLines, bool forPreview,
                       std::size_t after = 0, std::string_view lineJoin = kCodeLineJoin);

// The same with no room made beyond the text.
void appendMessageText(std::string& out, std::string_view message, bool breakLines,
                       bool forPreview);

// Literal text as code: in quotes, every apostrophe doubled and every CR LF written as
// ' + #13#10 + '.
[[nodiscard]] std::string quotedText(std::string_view text);

// A message text as the literal that the generator writes for it, quotes included: what a
// message field switched to code shows.
[[nodiscard]] std::string literalCode(std::string_view text, bool breakLines);

} // namespace quorvel
