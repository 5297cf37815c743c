// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "literal.h"

#include "text.h"
#include "textscan.h"

#include <array>
#include <cstring>

namespace quorvel {

namespace {

// Appends text (trimmed) with every CR LF pair replaced by lineJoin and, when Stops holds
// the apostrophe, every apostrophe doubled; then leaves room for after more bytes. Stops
// are the bytes where the plain copy halts: CR, and the apostrophe in the code variant.
template <char... Stops>
void appendReplaced(std::string& out, std::string_view text, std::string_view lineJoin,
                    std::size_t after) {
    constexpr bool doubleApostrophes = ((Stops == '\'') || ...);
    if (lineJoin.size() > textscan::kBlockSize) {
        // A join longer than a block (a qualified line-break constant): byte by byte.
        out.reserve(out.size() + text.size() + after);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (doubleApostrophes && text[i] == '\'') {
                out += "''";
            } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                out += lineJoin;
                ++i;
            } else {
                out += text[i];
            }
        }
        return;
    }
    // The join padded to a block, so that it is written with one block store.
    std::array<char, textscan::kBlockSize> join{};
    std::copy(lineJoin.begin(), lineJoin.end(), join.begin());
    // Each CR of the text's head is taken for the start of a pair.
    const std::size_t joinGrowth = lineJoin.size() > 2 ? lineJoin.size() - 2 : 0;
    out.reserve(out.size() + after +
                textscan::expectedSize<'\r', '\''>(text, {joinGrowth, doubleApostrophes}));

    textscan::appendTransformed<Stops...>(out, text, [&](textscan::Cursor& c) {
        if (doubleApostrophes && *c.in == '\'') {
            std::memcpy(c.out, "''", 2);
            c.out += 2;
            c.in += 1;
        } else if (c.end - c.in >= 2 && c.in[1] == '\n') {
            std::memcpy(c.out, join.data(), join.size());
            c.out += lineJoin.size();
            c.in += 2;
        } else {
            *c.out++ = '\r'; // a CR that begins no pair stays
            c.in += 1;
        }
    });
}

} // namespace

void appendLiteralText(std::string& out, std::string_view message, bool breakLines, bool forPreview,
                       std::size_t after, std::string_view lineJoin) {
    const std::string_view text = trimmedText(message);
    if (!forPreview) {
        appendReplaced<'\r', '\''>(out, text, breakLines ? lineJoin : "", after);
    } else if (!breakLines) {
        appendReplaced<'\r'>(out, text, "", after);
    } else {
        // The preview keeps the line breaks and every apostrophe: a plain copy.
        out.reserve(out.size() + text.size() + after);
        out += text;
    }
}

void appendMessageText(std::string& out, std::string_view message, bool breakLines,
                       bool forPreview) {
    appendLiteralText(out, message, breakLines, forPreview, 0);
}

std::string lineJoinFor(std::string_view piece) {
    if (piece.empty()) {
        return std::string(kCodeLineJoin);
    }
    return "' + " + std::string(piece) + " + '";
}

std::string quotedText(std::string_view text) {
    std::string out = "'";
    appendReplaced<'\r', '\''>(out, normalizeLineBreaks(text), kCodeLineJoin, 1);
    out += '\'';
    return out;
}

std::string literalCode(std::string_view text, bool breakLines) {
    std::string out = "'";
    appendMessageText(out, text, breakLines, false);
    out += '\'';
    return out;
}

} // namespace quorvel
