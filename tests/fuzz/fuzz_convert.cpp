// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes the help-context conversion against a plain reference: the same rules written
// as "the whole number must fit", where the conversion checks before each digit.

#include "core/convert.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Takes the input bytes as text and converts it with tryStrToInt and with reference, which must
// agree on the value and on whether there is one. Then strToInt must return that same value, or
// throw EConvertError when there is none. Any mismatch aborts, which the fuzzer reports as a
// crash.
bool isDigit(char c, int base) {
    if (c >= '0' && c <= '9') {
        return true;
    }
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Needs a character isDigit accepted. Setting bit 0x20 lowers a letter, so 'F' gives 102 - 97 + 10
// = 15.
int digitValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

std::optional<std::int32_t> reference(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return std::nullopt;
    }
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') {
        ++i;
    }
    std::string_view rest = text.substr(i);
    int base = 10;
    // One prefix at most: without the break, "$x1F" would lose both marks and pass.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (rest.starts_with(prefix)) {
            base = 16;
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    // Saturate well above every bound, so that a long run of digits cannot overflow.
    constexpr std::uint64_t kCap = std::uint64_t{1} << 40;
    std::uint64_t value = 0;
    for (char c : rest) {
        if (!isDigit(c, base)) {
            return std::nullopt;
        }
        // Below the cap, value * 16 + 15 stays under 2^45. The loop runs on after saturating, so a
        // bad late character still rejects the text.
        value = value >= kCap ? kCap : value * base + digitValue(c);
    }
    if (base == 16) {
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
        std::uint32_t bits = static_cast<std::uint32_t>(value);
        // Hex covers all 32 bits: "$FFFFFFFF" gives -1 and "-$FFFFFFFF" gives 1, by unsigned
        // wraparound.
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (value > (negative ? 2147483648u : 2147483647u)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                              : static_cast<std::int64_t>(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> converted = quorvel::tryStrToInt(text);
    if (converted != reference(text)) {
        std::abort();
    }
    try {
        // An empty converted equals no number, so returning where tryStrToInt refused aborts too.
        if (quorvel::strToInt(text) != converted) {
            std::abort();
        }
    } catch (const quorvel::EConvertError& error) {
        if (converted || quorvel::convertErrorMessage(text) !=
                             "'" + std::string(text) + "' n'est pas une valeur entière correcte") {
            std::abort();
        }
    }
    return 0;
}
