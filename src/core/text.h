// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Text helpers that every part of the system uses on UTF-8 text in std::string: the lowest
// layer of the core, below the vocabularies, the requests, the generators and the readers.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The text's own line break: its first one (CR LF, LF or a lone CR); LF when it has none.
[[nodiscard]] std::string_view lineBreakOf(std::string_view text);

// Text without the bytes of code 32 or less at either end.
[[nodiscard]] std::string_view trimmedText(std::string_view text);

// Whether U+2028 (LINE SEPARATOR) ends a line as well as CR and LF.
enum class LineSeparator : bool { Kept, Breaks };

// Every line break as CR LF. A break is read as a U+2028 if one stands there (only with
// LineSeparator::Breaks), then a CR if one stands there, then an LF if one stands there:
// so CR LF, a lone CR and a lone LF are one break each, while LF CR and CR CR are two.
// The message field and quorvel-gen hand their lines over this way; the output pane
// splits its lines this way, U+2028 included.
[[nodiscard]] std::string normalizeLineBreaks(std::string_view text,
                                              LineSeparator lineSeparator = LineSeparator::Kept);

} // namespace quorvel
