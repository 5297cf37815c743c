// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A sample text in the forms a user's file may have it: UTF-8 or Windows-1252, with LF or
// with CR LF line ends. For any test, with or without GoogleTest.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::test {

// text's bytes with every LF (one not after a CR) written as CR LF.
inline std::string withCrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

// UTF-8 text in Windows-1252, or nothing where it holds a character that code page lacks.
inline std::optional<std::string> inWindows1252(std::string_view text) {
    // The characters of bytes 80 to 9F; 0 where the code page leaves the byte undefined.
    static constexpr std::uint16_t kHigh[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0) {
            return std::nullopt;
        }
        if (lead >= 0xC0) {
            length = lead >= 0xE0 ? 3 : 2;
            if (i + length > text.size()) {
                return std::nullopt;
            }
            code = lead & (lead >= 0xE0 ? 0x0F : 0x1F);
            for (std::size_t k = 1; k < length; ++k) {
                code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            }
        } else if (lead >= 0x80) {
            return std::nullopt;
        }
        i += length;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        const auto* at = std::find(std::begin(kHigh), std::end(kHigh), code);
        if (code == 0 || at == std::end(kHigh)) {
            return std::nullopt;
        }
        out += static_cast<char>(0x80 + (at - std::begin(kHigh)));
    }
    return out;
}

// One form of a text: its name ("UTF-8, LF" and so on; tag, the same without blanks or
// punctuation, fits a test's name) and its bytes.
struct TextForm {
    const char* name;
    const char* tag;
    std::string bytes;
    bool windows1252 = false;
};

// The UTF-8 text with LF line ends in the forms that differ from one another: UTF-8 with
// LF and with CR LF, and Windows-1252 with each where every character fits that code page
// and one is not ASCII (an ASCII text is the same bytes in both). A text without a line
// break has its LF form only, in each encoding.
inline std::vector<TextForm> textForms(const std::string& text) {
    const bool breaks = text.find('\n') != std::string::npos;
    std::vector<TextForm> forms{{"UTF-8, LF", "Utf8Lf", text}};
    if (breaks) {
        forms.push_back({"UTF-8, CR LF", "Utf8CrLf", withCrLf(text)});
    }
    if (const auto ansi = inWindows1252(text); ansi && *ansi != text) {
        forms.push_back({"Windows-1252, LF", "Windows1252Lf", *ansi, true});
        if (breaks) {
            forms.push_back({"Windows-1252, CR LF", "Windows1252CrLf", withCrLf(*ansi), true});
        }
    }
    return forms;
}

// bytes with CR, LF, tab, backslash and every byte outside printable ASCII written as C
// escapes, for a failure message.
inline std::string escaped(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (b < 0x20 || b >= 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// Where actual first differs from expected, for a failure message: the byte offset and the
// bytes of each from a little before there, escaped; empty when they are equal.
inline std::string firstDifference(std::string_view expected, std::string_view actual) {
    if (expected == actual) {
        return {};
    }
    const auto at = static_cast<std::size_t>(
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first -
        expected.begin());
    const std::size_t from = at < 20 ? 0 : at - 20;
    auto around = [&](std::string_view text) {
        return escaped(text.substr(std::min(from, text.size()), 60));
    };
    return "differs at byte " + std::to_string(at) + " of " + std::to_string(expected.size()) +
           " (" + std::to_string(actual.size()) + " given back); from byte " +
           std::to_string(from) + ":\n  expected: " + around(expected) +
           "\n  given:    " + around(actual);
}

} // namespace quorvel::test
