// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A tokenizer for the little of Object Pascal that a call needs. Internal to the core: the
// call reader and the checks of code text share it. Every pass over the text is linear,
// whatever bytes it holds.
#pragma once

#include "vocabulary.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::pascal {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The run-time library's line-break constant, usable in place of #13#10.
inline constexpr std::string_view kLineBreakConstant = "sLineBreak";

// ---------------------------------------------------------------------------------------
// Characters

inline bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

inline bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Letters, the underscore and every byte of a UTF-8 sequence: names may be in any script.
inline bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

inline bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}

inline bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

inline char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names and keywords compare in any letter case.
inline bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

// Whether an identifier is a line-break constant: the run-time library's sLineBreak, or
// Free Pascal's LineEnding.
inline bool isLineBreakConstant(std::string_view identifier) {
    return sameName(identifier, kLineBreakConstant) || sameName(identifier, "LineEnding");
}

// Index of the entry of a vocabulary table whose identifier is name, or -1.
template <typename Table> int indexOf(const Table& table, std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(table)); ++i) {
        if (sameName(table[i].identifier, name)) {
            return i;
        }
    }
    return -1;
}

inline void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The characters of a quoted string, its apostrophes included: the text between them,
// every doubled apostrophe once.
inline void appendStringText(std::string& text, std::string_view quotedString) {
    std::string_view rest = quotedString.substr(1, quotedString.size() - 2);
    while (!rest.empty()) {
        const std::size_t quote = rest.find('\'');
        if (quote == std::string_view::npos) {
            text += rest;
            break;
        }
        text += rest.substr(0, quote + 1); // the first of the pair
        rest.remove_prefix(quote + 2);
    }
}

// The code point a character code such as #39 or #$27 stands for; any value beyond
// Unicode's range as 0x110000.
inline std::uint32_t charCodeValue(std::string_view charCode) {
    std::string_view digits = charCode.substr(1);
    const bool hex = digits.starts_with('$');
    if (hex) {
        digits.remove_prefix(1);
    }
    std::uint32_t code = 0;
    for (char c : digits) {
        const std::uint32_t digit = isDigit(c) ? static_cast<std::uint32_t>(c - '0')
                                               : static_cast<std::uint32_t>(lowered(c) - 'a' + 10);
        code = code * (hex ? 16 : 10) + digit;
        if (code > 0x10FFFF) {
            return 0x110000;
        }
    }
    return code;
}

inline bool isSurrogate(std::uint32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// Whether text that holds only blanks and comments ends in a line comment.
inline bool endsInLineComment(std::string_view rest) {
    std::size_t i = 0;
    while (i < rest.size()) {
        if (isBlank(rest[i])) {
            ++i;
            continue;
        }
        if (rest.substr(i).starts_with("//")) {
            return true; // it runs to the end of its line, and only layout follows
        } else if (rest[i] == '{') {
            i = rest.find('}', i);
        } else if (rest.substr(i).starts_with("(*")) {
            i = rest.find("*)", i + 2);
            i = i == std::string_view::npos ? i : i + 1;
        } else {
            return false;
        }
        i = i == std::string_view::npos ? rest.size() : i + 1;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Tokens

enum class TokenKind {
    Name,     // a name or a keyword
    Number,   // 12, $1F
    String,   // a quoted string, its apostrophes included
    CharCode, // #13, #$0D
    Symbol,   // punctuation of one or two characters, or any other single byte
    Unclosed, // the opener of a string or comment that is never closed, alone
    End,      // the end of the text
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t begin = 0; // byte offsets into the text
    std::size_t end = 0;
};

// Splits the text into tokens, passing over blanks (every byte up to 32) and comments
// ({ }, (* *), //). A string or comment that is not closed gives an Unclosed token of its
// opener alone, and the tokens after it follow as if the opener were a plain character.
class Lexer {
public:
    // Whether the text is a whole file, whose byte order mark is no token, or a piece of
    // code taken from inside one, where those bytes are part of a name as anywhere else.
    enum class Text { File, Piece };

    explicit Lexer(std::string_view text, Text kind = Text::File) : text_(text) {
        if (kind == Text::File && text_.starts_with(kByteOrderMark)) {
            pos_ = kByteOrderMark.size();
        }
    }

    Token next() {
        if (const auto unclosed = skipLayout()) {
            return *unclosed;
        }
        const std::size_t begin = pos_;
        if (pos_ == text_.size()) {
            return {TokenKind::End, begin, begin};
        }
        const char c = text_[pos_];
        if (isNameStart(c)) {
            return take(TokenKind::Name, skipWhile(pos_ + 1, isNameChar));
        }
        if (isDigit(c)) {
            return take(TokenKind::Number, skipWhile(pos_ + 1, isNameChar));
        }
        if (c == '$' && at(pos_ + 1, isHexDigit)) {
            return take(TokenKind::Number, skipWhile(pos_ + 1, isNameChar));
        }
        if (c == '#' && at(pos_ + 1, isDigit)) {
            return take(TokenKind::CharCode, skipWhile(pos_ + 1, isDigit));
        }
        if (c == '#' && text_.substr(pos_ + 1).starts_with('$') && at(pos_ + 2, isHexDigit)) {
            return take(TokenKind::CharCode, skipWhile(pos_ + 2, isHexDigit));
        }
        if (c == '\'') {
            return quotedString();
        }
        for (std::string_view pair : {":=", "<>", "<=", ">=", ".."}) {
            if (text_.substr(pos_).starts_with(pair)) {
                return take(TokenKind::Symbol, pos_ + 2);
            }
        }
        return take(TokenKind::Symbol, pos_ + 1);
    }

private:
    static constexpr std::size_t npos = std::string_view::npos;

    bool at(std::size_t i, bool (*test)(char)) const { return i < text_.size() && test(text_[i]); }

    std::size_t skipWhile(std::size_t i, bool (*test)(char)) const {
        while (at(i, test)) {
            ++i;
        }
        return i;
    }

    Token take(TokenKind kind, std::size_t end) {
        const Token token{kind, pos_, end};
        pos_ = end;
        return token;
    }

    // Passes over blanks and comments; stops at an unclosed comment's opener and returns it.
    std::optional<Token> skipLayout() {
        while (pos_ < text_.size()) {
            const std::string_view rest = text_.substr(pos_);
            if (isBlank(rest[0])) {
                ++pos_;
            } else if (rest.starts_with("//")) {
                pos_ = std::min(text_.find_first_of("\r\n", pos_), text_.size());
            } else if (rest.starts_with('{')) {
                if (!skipComment(1, "}", braceUnclosedFrom_)) {
                    return take(TokenKind::Unclosed, pos_ + 1);
                }
            } else if (rest.starts_with("(*")) {
                if (!skipComment(2, "*)", parenUnclosedFrom_)) {
                    return take(TokenKind::Unclosed, pos_ + 2);
                }
            } else {
                break;
            }
        }
        return std::nullopt;
    }

    // Passes over the comment whose opener of openerSize bytes starts at pos_, if closed.
    // Once no closer follows some point, none follows any later one: unclosedFrom keeps
    // that point so that a text full of openers is searched once, not once per opener.
    bool skipComment(std::size_t openerSize, std::string_view closer, std::size_t& unclosedFrom) {
        const std::size_t from = pos_ + openerSize;
        if (from >= unclosedFrom) {
            return false;
        }
        const std::size_t close = text_.find(closer, from);
        if (close == npos) {
            unclosedFrom = from;
            return false;
        }
        pos_ = close + closer.size();
        return true;
    }

    // A quoted string: any bytes but line breaks, an apostrophe written twice. Scanning
    // again after an unclosed one stays linear: every apostrophe after it on its line
    // pairs with a neighbour, so each later string on the line closes within its run.
    Token quotedString() {
        std::size_t i = pos_ + 1;
        while (true) {
            i = text_.find_first_of("'\r\n", i);
            if (i == npos || isLineBreak(text_[i])) {
                return take(TokenKind::Unclosed, pos_ + 1);
            }
            if (i + 1 < text_.size() && text_[i + 1] == '\'') {
                i += 2;
            } else {
                return take(TokenKind::String, i + 1);
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t braceUnclosedFrom_ = npos;
    std::size_t parenUnclosedFrom_ = npos;
};

} // namespace quorvel::pascal
