// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "codepage.h"

#include "codepagetables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace quorvel {

namespace {

namespace tables = codepage_tables;

// Converts text between UTF-8 and the single-byte code pages in kTables, and picks the page to
// use. One rule, readAs, fixes what a byte reads as; decode applies it directly, and encode
// searches kReverse, its inverse, which is built from the same rule at compile time. A CodePage
// holds just an index, shared by kTables, kReverse and kPages, so the three must stay in the same
// order. UTF-8 input, whether being validated or encoded, goes through characterAt, which decides
// what is well formed. chosenCodePage ties a user's setting to a page through find, with ansi as
// the default.
constexpr std::size_t kPageCount = tables::kTables.size();

// What byte reads as in table: its character, or for a byte the page leaves undefined the
// C1 control or private-use character that stands for it.
constexpr char32_t readAs(const tables::Table& table, unsigned byte) {
    const char32_t c = table.codePoints[byte];
    if (c != tables::kUndefined) {
        return c;
    }
    // An undefined 0x81 reads as U+0081, an undefined 0xD2 as 0xF700 + 0xD2 = U+F7D2. From A0 up
    // the byte's own number would not do: U+00D2 is an ordinary letter that the page may give for
    // another byte.
    return byte < 0xA0 ? char32_t{byte} : char32_t{0xF700 + byte};
}

// A page's bytes 80 to FF by the character each reads as, for writing text back.
struct Entry {
    char32_t character;
    unsigned char byte;
};
using Reverse = std::array<Entry, 128>;

constexpr std::array<Reverse, kPageCount> kReverse = [] {
    std::array<Reverse, kPageCount> all{};
    for (std::size_t page = 0; page < kPageCount; ++page) {
        for (unsigned byte = 0x80; byte < 0x100; ++byte) {
            all[page][byte - 0x80] = {readAs(tables::kTables[page], byte),
                                      static_cast<unsigned char>(byte)};
        }
        // encode's binary search needs this order, and roundTrips relies on it to look at the
        // first entry and at neighbours alone.
        std::sort(all[page].begin(), all[page].end(),
                  [](const Entry& a, const Entry& b) { return a.character < b.character; });
    }
    return all;
}();

// Every page reads bytes 00 to 7F as ASCII and its other bytes as characters outside ASCII,
// each byte as a character of its own: so writing a text back gives each byte back, and
// ASCII needs no table.
constexpr bool roundTrips() {
    for (std::size_t page = 0; page < kPageCount; ++page) {
        for (unsigned byte = 0; byte < 0x80; ++byte) {
            if (readAs(tables::kTables[page], byte) != byte) {
                return false;
            }
        }
        const Reverse& reverse = kReverse[page];
        // The entries are sorted, so the first holds the smallest character and this one test
        // covers all 128.
        if (reverse[0].character < 0x80) {
            return false;
        }
        // Equal characters stand side by side after the sort. If two bytes shared one, encode
        // could give back just one of them and the other would be changed on saving.
        for (std::size_t i = 1; i < reverse.size(); ++i) {
            if (reverse[i - 1].character == reverse[i].character) {
                return false;
            }
        }
    }
    return true;
}
// A table that breaks these rules stops the build, so decode and encode do not test for them at
// run time.
static_assert(roundTrips());

constexpr std::array<CodePage, kPageCount> kPages = [] {
    std::array<CodePage, kPageCount> pages{};
    for (std::size_t i = 0; i < kPageCount; ++i) {
        // The index is the page's position in kTables too; the methods use it there and in
        // kReverse without a bounds check.
        pages[i].index = i;
    }
    return pages;
}();

// Takes c as a valid code point and does not check it. For example U+0142 is below 0x800: 0xC0 | 5
// gives C5 and 0x80 | 2 gives 82.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character that starts at text[at] (a byte from 80 up) and its length in bytes, or
// nothing where the bytes there are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> characterAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // The lead is read before any length check, so at must be below text.size().
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    // The second byte's range, narrower after some leads: no overlong form, no surrogate,
    // nothing above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could begin nothing but overlong forms of ASCII, so the leads start at C2. A
    // continuation byte, 80 to BF, standing here matches no branch and is refused.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        // E0 9F BF would be U+07FF, which two bytes can hold, and ED A0 80 would be U+D800, the
        // first surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        // F0 8F BF BF would be U+FFFF, which three bytes can hold, and F4 90 80 80 would be
        // U+110000.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    // Must come before the loop, which reads up to length bytes without looking at the end of the
    // text.
    if (text.size() - at < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            return std::nullopt;
        }
        // Six more bits for each following byte: C5 82 starts as 5, then (5 << 6) | 2 gives 0x142.
        c = (c << 6) | (next & 0x3F);
    }
    return std::pair{c, length};
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as much of b as a is long. Only A to Z
    // are folded, whatever the locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char ch) {
                   return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
               };
               return lower(x) == lower(y);
           });
}

} // namespace

bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // ASCII is passed over here because characterAt refuses a lead below C2.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const auto character = characterAt(bytes, i);
        if (!character) {
            return false;
        }
        i += character->second;
    }
    return true;
}

bool startsWithBom(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom);
}

std::string unencodableMessage(const Unencodable& problem) {
    const std::string where =
        " cannot be written in " + std::string(problem.encoding) + ", the file's encoding.";
    char number[16];
    if (!problem.character) {
        std::snprintf(number, sizeof number, "0x%02X", static_cast<unsigned>(problem.byte));
        return "A byte " + std::string(number) + " that is not UTF-8" + where;
    }
    const char32_t c = *problem.character;
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(c));
    // A control character shows nothing between quotes: its number alone names it.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        return "The character " + std::string(number) + where;
    }
    std::string shown;
    appendUtf8(shown, c);
    return "The character '" + shown + "' (" + number + ")" + where;
}

std::span<const CodePage> CodePage::all() {
    return kPages;
}

const CodePage* CodePage::find(std::string_view name) {
    for (const CodePage& page : kPages) {
        const std::string_view own = page.name();
        if (equalsIgnoringCase(name, own)) {
            return &page;
        }
        // The other spellings: cp1252 for windows-1252, iso8859-1 for iso-8859-1.
        constexpr std::string_view windows = "windows-";
        constexpr std::string_view iso = "iso-8859";
        // The part after the prefix is kept: "windows-1252" leaves "1252", which makes "cp1252".
        if (own.starts_with(windows) &&
            equalsIgnoringCase(name, "cp" + std::string(own.substr(windows.size())))) {
            return &page;
        }
        // This prefix ends before the second hyphen, so "iso-8859-1" leaves "-1" and makes
        // "iso8859-1".
        if (own.starts_with(iso) &&
            equalsIgnoringCase(name, "iso8859" + std::string(own.substr(iso.size())))) {
            return &page;
        }
    }
    return nullptr;
}

const CodePage& CodePage::ansi() {
    // Worked out once, on the first call, and kept for the life of the program.
    static const CodePage* const page = [] {
#ifdef _WIN32
        // The system's own ANSI code page, where it is one of the pages known.
        if (const CodePage* system = find("windows-" + std::to_string(GetACP()))) {
            return system;
        }
#endif
        // The result is dereferenced below, so windows-1252 must stay in kTables.
        return find("windows-1252");
    }();
    return *page;
}

std::string_view CodePage::name() const {
    return tables::kTables[index].name;
}

char32_t CodePage::character(unsigned char byte) const {
    return readAs(tables::kTables[index], byte);
}

std::string CodePage::decode(std::string_view bytes) const {
    std::string out;
    // A lower bound: bytes from 80 up take at least two bytes in UTF-8, and the string grows for
    // them.
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            out += ch;
        } else {
            appendUtf8(out, character(byte));
        }
    }
    return out;
}

std::variant<std::string, Unencodable> CodePage::encode(std::string_view utf8) const {
    const Reverse& reverse = kReverse[index];
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        const auto read = characterAt(utf8, i);
        if (!read) {
            // The offset and byte are those where the sequence starts, even if a later byte in it
            // is the wrong one.
            return Unencodable{i, std::nullopt, static_cast<unsigned char>(utf8[i]), name()};
        }
        const auto [c, length] = *read;
        const auto* found = std::lower_bound(
            reverse.begin(), reverse.end(), c,
            [](const Entry& entry, char32_t wanted) { return entry.character < wanted; });
        // lower_bound stops at the first entry not below c, which may be a greater character or
        // the end, so both tests are needed.
        if (found == reverse.end() || found->character != c) {
            return Unencodable{i, c, 0, name()};
        }
        out += static_cast<char>(found->byte);
        // The input moves on by the character's UTF-8 length, while the output gained one byte.
        i += length;
    }
    return out;
}

std::string codePageNames() {
    std::string out;
    for (const CodePage& page : kPages) {
        out += ' ';
        out += page.name();
    }
    return out;
}

std::variant<const CodePage*, std::string> chosenCodePage(std::optional<std::string_view> option,
                                                          const char* environment) {
    std::string_view name;
    std::string_view where;
    // An option that is given wins even when it is empty or names no page: that ends in the error
    // below, not in a fall back to the environment.
    if (option) {
        name = *option;
    } else if (environment != nullptr && *environment != '\0') {
        name = environment;
        where = kEncodingVariable;
    } else {
        return &CodePage::ansi();
    }
    if (const CodePage* page = CodePage::find(name)) {
        return page;
    }
    // where stays empty for a name from the option, which leaves out the " in ..." part. The list
    // brings its own leading blank, so none follows "known:".
    return "unknown encoding '" + std::string(name) + "'" +
           (where.empty() ? "" : " in " + std::string(where)) + " (known:" + codePageNames() + ")";
}

} // namespace quorvel
