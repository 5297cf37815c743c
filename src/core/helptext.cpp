// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "core/helptext.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::string_view kDefault = "(default";

// The columns text takes: its characters, each UTF-8 lead byte counted once.
std::size_t columns(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Appends paragraph to out as lines that start in column indent, the first line's start
// already written up to column at.
void wrap(std::string& out, std::string_view paragraph, std::size_t indent, std::size_t at) {
    bool lineEmpty = true;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        // The next word and the blanks before it.
        std::size_t word = paragraph.find_first_not_of(' ', start);
        if (word == std::string_view::npos) {
            break;
        }
        std::size_t end = std::min(paragraph.find(' ', word), paragraph.size());
        // "(default X)" stays on one line.
        if (paragraph.substr(word, end - word) == kDefault && end < paragraph.size()) {
            end = std::min(paragraph.find(' ', end + 1), paragraph.size());
        }
        const std::string_view blanks = paragraph.substr(start, word - start);
        const std::string_view text = paragraph.substr(word, end - word);
        if (!lineEmpty && at + columns(blanks) + columns(text) > kHelpWidth) {
            out += '\n';
            out.append(indent, ' ');
            at = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += blanks;
            at += columns(blanks);
        }
        out += text;
        at += columns(text);
        lineEmpty = false;
        start = end;
    }
    out += '\n';
}

} // namespace

std::string laidOutHelp(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            wrap(out, line, 0, 0);
            continue;
        }
        const std::string_view heading = line.substr(0, tab);
        out += heading;
        std::size_t at = columns(heading);
        if (at + 2 > kHelpColumn) {
            out += '\n';
            at = 0;
        }
        out.append(kHelpColumn - at, ' ');
        wrap(out, line.substr(tab + 1), kHelpColumn, kHelpColumn);
    }
    return out;
}

} // namespace quorvel
