// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "convert.h"

#include "texts.h"

namespace quorvel {

namespace {

// Converts text to a signed 32-bit integer in one left-to-right pass over spaces, sign, prefix and
// digits. Failure travels as an empty optional, which the throwing variant turns into an exception
// quoting the text. Hexadecimal input fills a bit pattern, while decimal input must fit the signed
// range.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::int32_t> tryStrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }

    const std::string_view rest = text.substr(i);
    std::size_t prefix = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        prefix = 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        prefix = 2;
    }

    const std::string_view digits = rest.substr(prefix);
    // Without this, blank text, a lone sign or a bare "0x" would skip the loops and yield 0.
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t v = 0;
    if (prefix > 0) {
        for (char c : digits) {
            const int d = hexDigit(c);
            // Tested before multiplying, so v never exceeds 32 bits; leading zeros keep v at 0 and
            // use up none of the eight digits.
            if (d < 0 || v > 0xFFFFFFFu) {
                return std::nullopt;
            }
            v = v * 16 + static_cast<unsigned>(d);
        }
        auto bits = static_cast<std::uint32_t>(v);
        // Unsigned negation wraps, so "-$FFFFFFFF" gives 1.
        if (negative) {
            bits = 0u - bits;
        }
        return static_cast<std::int32_t>(bits);
    }

    for (char c : digits) {
        // This cap lets v reach 2147483649 at most; the exact limit depends on the sign and is
        // tested after the loop.
        if (c < '0' || c > '9' || v > 214748364u) {
            return std::nullopt;
        }
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    // Negated in 64 bits because 2147483648 has no positive 32-bit signed form.
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(v)
                                              : static_cast<std::int64_t>(v));
}

std::string convertErrorMessage(std::string_view text) {
    constexpr std::string_view pattern = kNotAnIntegerMessage;
    constexpr std::size_t at = pattern.find("%1");
    static_assert(at != std::string_view::npos, "the message names where the text stands");
    std::string message(pattern.substr(0, at));
    // The pattern is already split, so a "%1" inside text stays as written.
    message += text;
    message += pattern.substr(at + 2);
    return message;
}

std::int32_t strToInt(std::string_view text) {
    const std::optional<std::int32_t> value = tryStrToInt(text);
    if (!value) {
        throw EConvertError(convertErrorMessage(text));
    }
    return *value;
}

} // namespace quorvel
