// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A file's text as the programs read it and write it back, in the file's own encoding:
// UTF-8 where the whole of it is valid UTF-8 (a BOM kept aside and written back), otherwise
// the single-byte code page the user chose (codepage.h). The text to read is UTF-8 either
// way; what is written back goes into the file's encoding, and the bytes around it stay
// exactly as they were.
#pragma once

#include "codepage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

// How text is written in a file's encoding.
class TextEncoding {
public:
    // UTF-8, or page.
    explicit TextEncoding(const CodePage* page = nullptr) : page_(page) {}

    // "UTF-8", or the code page's name.
    [[nodiscard]] std::string_view name() const { return page_ ? page_->name() : kUtf8Name; }
    // utf8 in the encoding: as it stands for UTF-8 (no BOM added), or in the code page,
    // unless it holds a character the page cannot hold.
    [[nodiscard]] std::variant<std::string, Unencodable> encode(std::string_view utf8) const;

private:
    const CodePage* page_;
};

class SourceText {
public:
    // bytes: the whole input; page: the code page for an input that is not UTF-8.
    SourceText(std::string bytes, const CodePage& page);

    // The input as it came.
    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    // Its text in UTF-8, without a BOM.
    [[nodiscard]] std::string_view text() const;
    // Its encoding.
    [[nodiscard]] TextEncoding encoding() const { return TextEncoding(page_); }
    [[nodiscard]] std::string_view encodingName() const { return encoding().name(); }
    // utf8 in the input's encoding (TextEncoding::encode).
    [[nodiscard]] std::variant<std::string, Unencodable> encode(std::string_view utf8) const {
        return encoding().encode(utf8);
    }
    // A whole text like text() in the input's encoding: the input's own bytes when it is
    // text() as read; otherwise, for UTF-8, the text after the input's BOM, if it has one;
    // for a code page, the text in the page, unless it holds a character the page cannot
    // hold. Since every byte of a page reads as a character of its own that is written back
    // as that byte, the bytes of whatever text it kept from text() come back as they were.
    [[nodiscard]] std::variant<std::string, Unencodable> written(std::string_view whole) const;

private:
    std::string bytes_;
    const CodePage* page_ = nullptr; // nothing for UTF-8
    std::string decoded_;            // with a page: the text in UTF-8
};

} // namespace quorvel
