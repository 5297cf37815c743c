// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "callparts.h"

namespace quorvel {

std::string_view indentationAt(std::string_view text, std::size_t offset) {
    // Finds the LF of a CR LF, or a lone CR: with "a\r\n  f" and offset 5, the break is at 2 and
    // the line starts at 3.
    const std::size_t lastBreak = text.substr(0, offset).find_last_of("\r\n");
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    std::size_t end = lineStart;
    while (end < offset && (text[end] == ' ' || text[end] == '\t')) {
        ++end;
    }
    // A view into text, not a copy: it must not outlive the characters text refers to.
    return text.substr(lineStart, end - lineStart);
}

std::string describe(const CallError& error) {
    return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}

} // namespace quorvel
