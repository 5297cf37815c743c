// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes line-break normalising against a plain reference: the text read a byte at a
// time, as the output pane splits its lines.

#include "core/generator.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Each break is a U+2028 if one stands there (when it counts), then a CR if one stands
// there, then an LF if one stands there; it becomes CR LF.
std::string reference(std::string_view text, bool lineSeparator) {
    constexpr std::string_view kLineSeparator = "\xe2\x80\xa8";
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool separator = lineSeparator && text.substr(i, 3) == kLineSeparator;
        if (!separator && text[i] != '\r' && text[i] != '\n') {
            out += text[i++];
            continue;
        }
        if (separator) {
            i += 3;
        }
        if (i < text.size() && text[i] == '\r') {
            ++i;
        }
        if (i < text.size() && text[i] == '\n') {
            ++i;
        }
        out += "\r\n";
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (quorvel::normalizeLineBreaks(text) != reference(text, false) ||
        quorvel::normalizeLineBreaks(text, quorvel::LineSeparator::Breaks) !=
            reference(text, true)) {
        std::abort();
    }
    return 0;
}
