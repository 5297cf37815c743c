// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The encodings of the files the programs edit: UTF-8, and the single-byte code pages in
// which Object Pascal sources are often kept (Windows-1250 to 1258, the ANSI code pages,
// and ISO-8859-1 to 16). Text inside the programs is UTF-8; a page's bytes are read into
// it and written back from it here.
//
// Reading a page's bytes and writing the text back gives every byte back as it was, for
// all 256 bytes of every page. A byte that the page leaves undefined reads as a character
// that no other byte of the page gives: a byte from 80 to 9F as the C1 control of the
// same number (U+0080 to U+009F, as Windows reads the gaps of Windows-1252), a byte from
// A0 to FF as the private-use character U+F700 plus the byte (U+F7A0 to U+F7FF). Only
// that character is written as that byte.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

// The byte order mark that may open a UTF-8 file.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf8Name = "UTF-8";

// Whether bytes are UTF-8 throughout: no overlong form, no surrogate, nothing above
// U+10FFFF, no sequence cut short. A BOM is valid UTF-8 like any other character.
[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// Whether bytes begin with kUtf8Bom.
[[nodiscard]] bool startsWithBom(std::string_view bytes);

// A text that an encoding cannot hold: the first character of it that the encoding has no
// byte for, or a byte that is not UTF-8 at all.
struct Unencodable {
    std::size_t offset = 0;            // where it starts in the UTF-8 text, in bytes
    std::optional<char32_t> character; // the character; nothing for a byte that is not UTF-8
    unsigned char byte = 0;            // without a character, that byte
    std::string_view encoding;         // the encoding's name, as CodePage::name() gives it
};

// What the programs say for it, the window and quorvel-gen alike, for instance "The
// character 'ł' (U+0142) cannot be written in windows-1252, the file's encoding."
[[nodiscard]] std::string unencodableMessage(const Unencodable& problem);

// One of the single-byte code pages; all() lists them.
class CodePage {
public:
    // Every page, Windows-1250 to 1258, then ISO-8859-1 to 16.
    [[nodiscard]] static std::span<const CodePage> all();
    // The page a name names, in any letter case: windows-1252 or cp1252, iso-8859-1 or
    // iso8859-1; nothing for another name.
    [[nodiscard]] static const CodePage* find(std::string_view name);
    // The page the programs take for a file that is not UTF-8 when no other is named: on
    // Windows the system's ANSI code page where it is one of these, else Windows-1252.
    [[nodiscard]] static const CodePage& ansi();

    // Its name: "windows-1252", "iso-8859-1".
    [[nodiscard]] std::string_view name() const;
    // The character byte reads as (see above for the bytes the page leaves undefined).
    [[nodiscard]] char32_t character(unsigned char byte) const;
    // The page's bytes as UTF-8.
    [[nodiscard]] std::string decode(std::string_view bytes) const;
    // utf8 in the page's bytes, or the first character (or byte not UTF-8) it cannot hold.
    [[nodiscard]] std::variant<std::string, Unencodable> encode(std::string_view utf8) const;

    std::size_t index; // into all()
};

// The names all() has, each after a blank: " windows-1250 windows-1251 ...".
[[nodiscard]] std::string codePageNames();

// The page the programs read a file that is not UTF-8 in: the one option names
// (--encoding), or else the one environment names (QUORVEL_ENCODING, unless unset or
// empty), or else CodePage::ansi(). A name that names no page gives the usage error's
// text: "unknown encoding 'x' (known: ...)", with " in QUORVEL_ENCODING" after the name
// where it came from there.
[[nodiscard]] std::variant<const CodePage*, std::string>
chosenCodePage(std::optional<std::string_view> option, const char* environment);

inline constexpr std::string_view kEncodingVariable = "QUORVEL_ENCODING";

} // namespace quorvel
