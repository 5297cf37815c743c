// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "text.h"

#include "textscan.h"

#include <array>
#include <cstring>

namespace quorvel {

std::string_view lineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n') {
        return "\n";
    }
    return text.substr(at + 1).starts_with('\n') ? "\r\n" : "\r";
}

std::string_view trimmedText(std::string_view text) {
    text.remove_prefix(textscan::findFirstAbove<32>(text));
    return text.substr(0, textscan::findEndOfLastAbove<32>(text));
}

namespace {

// Appends text with every line break as CR LF; Stops are CR, LF and, when U+2028 ends a
// line too, its lead byte.
template <char... Stops> void appendNormalized(std::string& out, std::string_view text) {
    constexpr bool lineSeparators = ((Stops == '\xe2') || ...);
    // A break grows by one byte at most (a lone CR or LF becomes CR LF), so each stop
    // byte of the text's head makes room for one.
    std::array<std::size_t, sizeof...(Stops)> growth;
    growth.fill(1);
    out.reserve(out.size() + textscan::expectedSize<Stops...>(text, growth));

    textscan::appendTransformed<Stops...>(out, text, [](textscan::Cursor& c) {
        // One break: a U+2028 if one stands here, then a CR, then an LF, each optional.
        const char* p = c.in;
        if (lineSeparators && *p == '\xe2') {
            if (c.end - p < 3 || p[1] != '\x80' || p[2] != '\xa8') {
                *c.out++ = *c.in++; // the lead byte of another character
                return;
            }
            p += 3;
        }
        if (p < c.end && *p == '\r') {
            ++p;
        }
        if (p < c.end && *p == '\n') {
            ++p;
        }
        std::memcpy(c.out, "\r\n", 2);
        c.out += 2;
        c.in = p;
    });
}

} // namespace

std::string normalizeLineBreaks(std::string_view text, LineSeparator lineSeparator) {
    std::string out;
    if (lineSeparator == LineSeparator::Breaks) {
        appendNormalized<'\r', '\n', '\xe2'>(out, text);
    } else {
        appendNormalized<'\r', '\n'>(out, text);
    }
    return out;
}

} // namespace quorvel
