// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What a text holds that must not get lost when a call read from it is given back, found by
// a scan of its own (not the reader's): the names outside a vocabulary and the strings'
// text. For the core's tests of real call sites.
#pragma once

#include "callsite.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "textforms.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel::test {

inline void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

inline char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

struct Contents {
    std::map<std::string, int> names; // outside the vocabulary, in lower case, and how often
    std::vector<std::string> strings; // the text of each quoted string
    std::string characters;           // every string's and character code's text in turn
};

inline Contents contentsOf(std::string_view text, const std::set<std::string>& vocabulary) {
    Contents c;
    std::size_t i = 0;
    auto skipTo = [&](std::string_view closer) {
        const std::size_t at = text.find(closer, i);
        i = at == std::string_view::npos ? text.size() : at + closer.size();
    };
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("{")) {
            skipTo("}");
        } else if (rest.starts_with("(*")) {
            skipTo("*)");
        } else if (rest.starts_with("//")) {
            skipTo("\n");
        } else if (rest.starts_with("'")) {
            std::string s;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
                    s += '\'';
                    ++i;
                } else if (text[i] == '\'') {
                    ++i;
                    break;
                } else {
                    s += text[i];
                }
            }
            c.characters += s;
            c.strings.push_back(std::move(s));
        } else if (rest.starts_with("#")) {
            const bool hex = rest.starts_with("#$");
            std::uint32_t code = 0;
            for (i += hex ? 2 : 1; i < text.size() && isNameChar(text[i]); ++i) {
                const char d = lowered(text[i]);
                code = code * (hex ? 16 : 10) +
                       static_cast<std::uint32_t>(d <= '9' ? d - '0' : d - 'a' + 10);
            }
            appendUtf8(c.characters, code);
        } else if (isNameChar(text[i]) && !(text[i] >= '0' && text[i] <= '9')) {
            std::string name;
            for (; i < text.size() && isNameChar(text[i]); ++i) {
                name += lowered(text[i]);
            }
            if (name == "slinebreak") {
                c.characters += "\r\n";
            } else if (!vocabulary.contains(name)) {
                ++c.names[name];
            }
        } else {
            ++i;
        }
    }
    return c;
}

// Every name of the input outside the vocabulary (names in lower case) is in the output as
// often, and every string's text stands in the output's text (line breaks may have become
// CR LF).
inline void expectNothingLost(const std::string& input, const std::string& output,
                              const std::set<std::string>& vocabulary) {
    const Contents in = contentsOf(input, vocabulary);
    const Contents out = contentsOf(output, vocabulary);
    for (const auto& [name, count] : in.names) {
        const auto found = out.names.find(name);
        EXPECT_GE(found == out.names.end() ? 0 : found->second, count)
            << "name lost: " << name << "\n"
            << output;
    }
    for (const std::string& s : in.strings) {
        EXPECT_NE(out.characters.find(s), std::string::npos) << "text lost: " << s << "\n"
                                                             << output;
    }
}

// An edit that changes nothing (the call read generated again, as Start without a change
// writes it) gives the text back byte for byte: with LF, with CR LF line ends, and in
// Windows-1252 where the text's characters fit that code page.
template <typename ReadLeading>
void expectUnchangedWithoutEdit(const std::string& text, ReadLeading readLeading) {
    for (const TextForm& entry : textForms(text)) {
        const char* form = entry.name;
        const std::string& input = entry.bytes;
        const auto reading = readLeading(input);
        const auto* error = std::get_if<CallError>(&reading);
        ASSERT_EQ(error, nullptr) << form << ": not read: " << describe(*error);
        const std::optional<ReadCall> read = readCallOf(readAnyLeadingCall(input));
        ASSERT_TRUE(read.has_value()) << form;
        EXPECT_EQ(editedText(input, read, read->generated), input) << form;
    }
}

// Checks a call site with a function's readers: readLeading (a call at the start of a longer
// text, giving Leading) and readWhole. The site is refused by both for the reason its row
// names, or read, given back in its text losing nothing outside the vocabulary, and its text
// given back reads again to the same generated call.
template <typename Leading, typename ReadLeading, typename ReadWhole>
void expectGivenBackOrRefused(const CallSite& site, ReadLeading readLeading, ReadWhole readWhole,
                              const std::set<std::string>& vocabulary) {
    const auto leading = readLeading(site.text);
    const auto whole = readWhole(site.text);
    if (!site.refusal.empty()) {
        ASSERT_TRUE(std::holds_alternative<CallError>(leading));
        ASSERT_TRUE(std::holds_alternative<CallError>(whole));
        EXPECT_EQ(std::get<CallError>(leading).message, site.refusal);
        EXPECT_EQ(std::get<CallError>(whole).message, site.refusal);
        return;
    }
    if (const auto* error = std::get_if<CallError>(&leading)) {
        FAIL() << "not read: " << describe(*error);
    }
    EXPECT_FALSE(std::holds_alternative<CallError>(whole));
    const Leading& call = std::get<Leading>(leading);
    const auto generated = generate(call.request);
    ASSERT_TRUE(generated.has_value());
    const std::string output = spliceCall(site.text, call.begin, call.end, *generated);
    expectNothingLost(site.text, output, vocabulary);
    expectUnchangedWithoutEdit(site.text, readLeading);

    const auto again = readLeading(output);
    ASSERT_TRUE(std::holds_alternative<Leading>(again)) << output;
    EXPECT_EQ(generate(std::get<Leading>(again).request), generated) << output;
}

} // namespace quorvel::test
