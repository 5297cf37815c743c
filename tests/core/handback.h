// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The text an editor's filter hands back for a call read from a longer text, for the
// core's tests.
#pragma once

#include "core/callreader.h"

#include <algorithm>
#include <string>

namespace quorvel::test {

// text with generated in the place of the call read from it, each line of generated after
// the first indented as the line on which the call starts.
inline std::string handBack(const std::string& text, const LeadingCall& call,
                            const std::string& generated) {
    const std::size_t lineBreak = text.find_last_of("\r\n", call.begin);
    const std::size_t lineStart = lineBreak == std::string::npos ? 0 : lineBreak + 1;
    const std::size_t indentEnd = std::min(text.find_first_not_of(" \t", lineStart), call.begin);
    const std::string indentation = text.substr(lineStart, indentEnd - lineStart);
    std::string out = text.substr(0, call.begin);
    for (char c : generated) {
        out += c;
        if (c == '\n') {
            out += indentation;
        }
    }
    out += text.substr(call.end);
    return out;
}

} // namespace quorvel::test
