// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The files' encodings: the code pages' bytes read and written back, every byte of every
// page coming back as it was; the characters a page cannot hold, and what is said of them;
// the pages' names; which bytes are UTF-8; and a file's text read and replaced in its own
// encoding.

#include "core/codepage.h"
#include "core/sourcetext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

using quorvel::CodePage;
using quorvel::SourceText;
using quorvel::Unencodable;

// Holds the code pages and the source texts to literal byte strings, mostly through tables whose
// rows are looped over inside one test. Pages are fetched by name through a lookup that throws
// where the name finds nothing, so a mistyped row fails its test instead of dereferencing null.
// The results of a write, bytes or a problem, are flattened into one string with the problem after
// "unencodable: ", so a single comparison covers either outcome. What is expected of the default
// page is worked out from the running system, since on Windows it depends on the machine.
const CodePage& page(std::string_view name) {
    const CodePage* found = CodePage::find(name);
    if (!found) {
        throw std::logic_error("no page " + std::string(name));
    }
    return *found;
}

// The parameter hides the function page inside the body. A failed encoding comes back as text that
// differs from the expected bytes, so the test's output shows the reason and no exception is
// thrown.
std::string encoded(const CodePage& page, std::string_view utf8) {
    auto out = page.encode(utf8);
    if (const auto* problem = std::get_if<Unencodable>(&out)) {
        return "unencodable: " + quorvel::unencodableMessage(*problem);
    }
    return std::get<std::string>(out);
}

// The page a file that is not UTF-8 is read in when none is named: Windows-1252, and on
// Windows the system's ANSI code page where it is one of the pages known.
std::string systemAnsiPage() {
#ifdef _WIN32
    // GetACP gives a number, so 1250 becomes "windows-1250". A system set to UTF-8 reports 65001,
    // and "windows-65001" is no known page, which leads to the fallback below.
    const std::string system = "windows-" + std::to_string(GetACP());
    if (CodePage::find(system) != nullptr) {
        return system;
    }
#endif
    return "windows-1252";
}

TEST(CodePages, EveryByteOfEveryPageComesBack) {
    // Nine Windows pages and fifteen ISO ones. The check is fatal because the loop below would
    // pass over an empty list without testing anything.
    ASSERT_EQ(CodePage::all().size(), 24u); // 1250 to 1258, ISO-8859-1 to 16 without 12
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        // From 128 up the value turns negative where char is signed, but the bit pattern is kept.
        // The string starts with a NUL, which does no harm as its length is stored.
        all += static_cast<char>(byte);
    }
    for (const CodePage& p : CodePage::all()) {
        SCOPED_TRACE(std::string(p.name()));
        const std::string text = p.decode(all);
        // Undefined bytes must decode to real code points too, or this would fail for the pages
        // that have gaps.
        EXPECT_TRUE(quorvel::isValidUtf8(text));
        EXPECT_EQ(encoded(p, text), all);
        // Each byte alone, and no two bytes read as the same character.
        std::vector<char32_t> seen;
        for (int byte = 0; byte < 256; ++byte) {
            // The constructor taking a count and a character: for byte 0 it gives a string of one
            // NUL, where building from a C string would give an empty one.
            const std::string one(1, static_cast<char>(byte));
            EXPECT_EQ(encoded(p, p.decode(one)), one) << "byte " << byte;
            // The cast to unsigned char keeps the index between 0 and 255.
            seen.push_back(p.character(static_cast<unsigned char>(byte)));
        }
        // Sorting brings equal characters side by side, which is what adjacent_find needs to see a
        // duplicate. Two bytes sharing a character could not both be written back.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    }
}

// One text in its two forms, checked in both directions: bytes decoded to utf8 and utf8 encoded to
// bytes.
struct Known {
    std::string_view page;
    std::string utf8;
    std::string bytes;
};

TEST(CodePages, KnownCharactersHaveTheirBytes) {
    const std::vector<Known> known{
        {"windows-1252", "caf\u00e9 \u20ac l'a", "caf\xE9 \x80 l'a"},
        {"windows-1252", "\u201cq\u201d \u2013", "\x93q\x94 \x96"},
        {"windows-1250", "\u0142\u00f3d\u017a", "\xB3\xF3\x64\x9F"},
        {"windows-1251", "\u0416\u044f \u0401", "\xC6\xFF \xA8"},
        {"windows-1253", "\u03a9\u03b1", "\xD9\xE1"},
        {"iso-8859-7", "\u03a9\u03b1", "\xD9\xE1"},
        {"windows-1255", "\u05d0\u05ea", "\xE0\xFA"},
        {"windows-1256", "\u0627", "\xC7"},
        {"iso-8859-1", "\u00ff\u00a0", "\xFF\xA0"},
        {"iso-8859-15", "\u20ac\u0153", "\xA4\xBD"},
        {"iso-8859-2", "\u0142", "\xB3"},
        // Undefined bytes: the C1 control of their number up to 9F (Windows-1252's gaps as
        // Windows reads them), a private-use character above.
        {"windows-1252", "\u0081\u008d\u008f\u0090\u009d", "\x81\x8D\x8F\x90\x9D"},
        {"iso-8859-3", "\uf7a5\uf7ae\uf7be\uf7c3\uf7d0\uf7e3\uf7f0",
         "\xA5\xAE\xBE\xC3\xD0\xE3\xF0"},
        {"windows-1253", "\uf7aa\uf7d2\uf7ff", "\xAA\xD2\xFF"},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(std::string(k.page) + " " + k.utf8);
        EXPECT_EQ(page(k.page).decode(k.bytes), k.utf8);
        EXPECT_EQ(encoded(page(k.page), k.utf8), k.bytes);
    }
}

TEST(CodePages, WhatAPageCannotHoldIsNamedWhereItStands) {
    struct Case {
        std::string_view page;
        std::string utf8;
        std::size_t offset;
        // The code point has at least four hex digits, as in U+00A5, and more where needed, as in
        // U+1F600. A control character is given by number alone, without the quoted character.
        std::string message;
    };
    // Where several characters fail, the first is reported: in the first row U+0142 cannot be
    // written either, but U+017C comes before it. U+0080 has no byte in windows-1252 because byte
    // 80 is the euro sign there.
    const std::vector<Case> cases{
        {"windows-1252", "Za\u017c\u00f3\u0142\u0107", 2,
         "The character '\u017c' (U+017C) cannot be written in windows-1252, the file's "
         "encoding."},
        {"windows-1252", "\u00e9\u0142", 2,
         "The character '\u0142' (U+0142) cannot be written in windows-1252, the file's "
         "encoding."},
        {"iso-8859-1", "\u20ac", 0,
         "The character '\u20ac' (U+20AC) cannot be written in iso-8859-1, the file's encoding."},
        {"windows-1252", "a\U0001F600", 1,
         "The character '\U0001F600' (U+1F600) cannot be written in windows-1252, the file's "
         "encoding."},
        // The stand-ins of undefined bytes belong to their own pages only, and a real
        // character never becomes an undefined byte.
        {"windows-1252", "\u0080", 0,
         "The character U+0080 cannot be written in windows-1252, the file's encoding."},
        {"windows-1252", "\uf7a5", 0,
         "The character '\uf7a5' (U+F7A5) cannot be written in windows-1252, the file's "
         "encoding."},
        {"iso-8859-3", "\u00a5", 0,
         "The character '\u00a5' (U+00A5) cannot be written in iso-8859-3, the file's encoding."},
        // Bytes that are not UTF-8.
        {"windows-1252", "ok \xE9t\xE9", 3,
         "A byte 0xE9 that is not UTF-8 cannot be written in windows-1252, the file's "
         "encoding."},
        {"windows-1252", "\xC3", 0,
         "A byte 0xC3 that is not UTF-8 cannot be written in windows-1252, the file's "
         "encoding."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        // Calls encode directly, as the offset is needed besides the message.
        const auto out = page(c.page).encode(c.utf8);
        const auto* problem = std::get_if<Unencodable>(&out);
        // Fatal, because the next lines dereference the pointer. It ends the whole test, so the
        // rows after a failing one are not tried.
        ASSERT_NE(problem, nullptr);
        EXPECT_EQ(problem->offset, c.offset);
        EXPECT_EQ(quorvel::unencodableMessage(*problem), c.message);
    }
}

TEST(CodePages, NamesInTheirSpellings) {
    const std::vector<std::pair<std::string_view, std::string_view>> named{
        {"windows-1252", "windows-1252"}, {"WINDOWS-1252", "windows-1252"},
        {"cp1252", "windows-1252"},       {"CP1250", "windows-1250"},
        {"Windows-1258", "windows-1258"}, {"iso-8859-1", "iso-8859-1"},
        {"ISO-8859-16", "iso-8859-16"},   {"iso8859-15", "iso-8859-15"},
        {"ISO8859-2", "iso-8859-2"},
    };
    // Case does not matter, and "cp" or a missing hyphen after "iso" is accepted, but name() gives
    // the one canonical spelling.
    for (const auto& [name, canonical] : named) {
        const CodePage* found = CodePage::find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name(), canonical);
    }
    // Near misses: numbers just outside the ranges, the gap at 12, and known names with a
    // character added, which show that the whole name must match and not just its start.
    for (std::string_view unknown :
         {"", "iso-8859-12", "iso-8859-17", "windows-1249", "windows-12520", "cp-1252", "utf-8",
          "latin1", "1252", "windows 1252", "iso-8859-1 "}) {
        EXPECT_EQ(CodePage::find(unknown), nullptr) << "'" << unknown << "'";
    }
    EXPECT_EQ(CodePage::ansi().name(), systemAnsiPage());
}

TEST(CodePages, TheOptionThenTheVariableThenTheAnsiPage) {
    // Gives the page's name or the error message, whichever alternative the result holds.
    const auto chosen = [](std::optional<std::string_view> option, const char* environment) {
        auto out = quorvel::chosenCodePage(option, environment);
        if (const auto* message = std::get_if<std::string>(&out)) {
            return *message;
        }
        return std::string(std::get<const CodePage*>(out)->name());
    };
    EXPECT_EQ(chosen(std::nullopt, nullptr), systemAnsiPage());
    // An empty variable counts as not set, while an empty option, tested below, is an error.
    EXPECT_EQ(chosen(std::nullopt, ""), systemAnsiPage());
    EXPECT_EQ(chosen(std::nullopt, "cp1250"), "windows-1250");
    EXPECT_EQ(chosen("iso-8859-7", "cp1250"), "iso-8859-7");
    // Once an option is given the variable is not looked at, so its unknown name raises no error.
    EXPECT_EQ(chosen("iso-8859-7", "bogus"), "iso-8859-7");
    // The list ends both messages and follows the pages' order, so a page added or moved changes
    // this text, and an added one also the count of 24 in the first test.
    const std::string known = " (known: windows-1250 windows-1251 windows-1252 windows-1253 "
                              "windows-1254 windows-1255 windows-1256 windows-1257 windows-1258 "
                              "iso-8859-1 iso-8859-2 iso-8859-3 iso-8859-4 iso-8859-5 iso-8859-6 "
                              "iso-8859-7 iso-8859-8 iso-8859-9 iso-8859-10 iso-8859-11 "
                              "iso-8859-13 iso-8859-14 iso-8859-15 iso-8859-16)";
    EXPECT_EQ(chosen("utf-8", nullptr), "unknown encoding 'utf-8'" + known);
    EXPECT_EQ(chosen("", "cp1250"), "unknown encoding ''" + known);
    // The variable is named in the message only when the bad name came from it.
    EXPECT_EQ(chosen(std::nullopt, "klingon"),
              "unknown encoding 'klingon' in QUORVEL_ENCODING" + known);
}

TEST(Utf8, StrictlyValid) {
    // The rows sit on either side of each limit. E0 9F BF would stand for U+07FF, which fits in
    // two bytes, and F0 8F BF BF for U+FFFF, which fits in three, so both are overlong. ED 9F BF
    // is the last sequence before the surrogates and ED A0 80 the first inside them.
    const std::vector<std::pair<std::string, bool>> cases{
        {"", true},
        {"plain ASCII\r\n", true},
        {"\xEF\xBB\xBF", true}, // a BOM alone
        {"\xEF\xBB\xBFMessageDlg", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
        {"\xED\x9F\xBF", true},     // U+D7FF, below the surrogates
        {"\xEE\x80\x80", true},     // U+E000, above them
        {"caf\xE9", false},         // Windows-1252
        {"\xC3", false},            // cut short
        {"\xE2\x82", false},
        {"\xF0\x9F\x98", false},
        {"\xE2\x82 ", false},
        {"\xC0\xAF", false}, // overlong
        {"\xC1\xBF", false},
        {"\xE0\x80\xAF", false},
        {"\xE0\x9F\xBF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xF0\x8F\xBF\xBF", false},
        {"\xED\xA0\x80", false}, // surrogates
        {"\xED\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\x80", false}, // a continuation byte alone
        {"\xBF", false},
        {"\xC3\xA9\xA9", false},
        {"\xEF\xBB", false}, // a BOM cut short
    };
    for (const auto& [bytes, valid] : cases) {
        // PrintToString escapes the bytes that are not printable, so a failing row can be told
        // from the output.
        EXPECT_EQ(quorvel::isValidUtf8(bytes), valid) << testing::PrintToString(bytes);
    }
}

std::string written(const SourceText& source, std::string_view whole) {
    auto out = source.written(whole);
    if (const auto* problem = std::get_if<Unencodable>(&out)) {
        return "unencodable: " + quorvel::unencodableMessage(*problem);
    }
    return std::get<std::string>(out);
}

TEST(SourceTexts, Utf8KeepsItsBomAndItsBytes) {
    // The literal is split after the BOM because the letter a is a hex digit and would be taken
    // into \xBF. The page named here has no effect: bytes that are valid UTF-8 are read as UTF-8.
    const SourceText source("\xEF\xBB\xBF"
                            "a \xC3\xA9 b",
                            page("windows-1250"));
    EXPECT_EQ(source.encodingName(), "UTF-8");
    // The text leaves the BOM out, and writing puts it back in front, so callers work on text
    // without it.
    EXPECT_EQ(source.text(), "a \xC3\xA9 b");
    EXPECT_EQ(written(source, source.text()), source.bytes());
    EXPECT_EQ(written(source, "a \xC5\x82\xE2\x82\xAC b"), "\xEF\xBB\xBF"
                                                           "a \xC5\x82\xE2\x82\xAC b");
    // Without a BOM in the bytes none is added, and text and bytes are the same.
    const SourceText plain("a \xC3\xA9 b", page("windows-1250"));
    EXPECT_EQ(plain.text(), plain.bytes());
    EXPECT_EQ(written(plain, "x \xC3\xA9 b"), "x \xC3\xA9 b");
}

TEST(SourceTexts, ACodePageFileIsReadAndWrittenInItsPage) {
    // Around the changed part: a Windows-1252 letter, gap bytes and a last byte; all come
    // back as they were.
    const std::string bytes = "\xE9\x81"
                              "A('\xE9')\x9D\r\n\xFF";
    // E9 opens a three-byte sequence but only one continuation byte follows before the A, so the
    // bytes are not UTF-8 and the given page is used.
    const SourceText source(bytes, CodePage::ansi());
    EXPECT_EQ(source.encodingName(), "windows-1252");
    const std::string text(source.text());
    EXPECT_EQ(text, "\u00e9\u0081A('\u00e9')\u009d\r\n\u00ff");
    EXPECT_EQ(written(source, text), bytes);
    std::string changed = text;
    // The search takes the letter together with the apostrophe, which finds the one inside the
    // quotes and not the one at the start. The 2 is that letter's length in UTF-8, so the
    // apostrophe stays.
    changed.replace(changed.find("\u00e9'"), 2, "\u00e9 \u20ac");
    EXPECT_EQ(written(source, changed), "\xE9\x81"
                                        "A('\xE9 \x80')\x9D\r\n\xFF");
    // One character the page lacks refuses the whole text: the result is the problem and no partly
    // written bytes.
    changed.replace(changed.find('A'), 1, "\u0142");
    EXPECT_EQ(written(source, changed),
              "unencodable: The character '\u0142' (U+0142) cannot be written in windows-1252, "
              "the file's encoding.");
    // In the page named instead.
    const SourceText polish("A('\xB3')", page("windows-1250"));
    // Byte B3 is U+0142 in windows-1250 but U+00B3 in windows-1252, so this shows which page was
    // used.
    EXPECT_EQ(polish.text(), "A('\u0142')");
    EXPECT_EQ(written(polish, "A('\u0142\u00f3')"), "A('\xB3\xF3')");
}

} // namespace
