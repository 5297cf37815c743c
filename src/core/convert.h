// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Text to integer, as the preview converts the help-context field.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// Base of the exceptions whose message the error box shows as it stands. The message is
// kept whole: what() ends at a NUL byte that the text may hold.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    [[nodiscard]] const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not an integer: kNotAnIntegerMessage (texts.h) with the text in it.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The signed 32-bit value of text, or nothing. Leading spaces, one sign, then decimal
// digits or a hexadecimal number ("$", "x", "X", "0x", "0X" and up to eight significant
// digits, read as 32 bits two's complement); nothing may follow.
[[nodiscard]] std::optional<std::int32_t> tryStrToInt(std::string_view text);

// As tryStrToInt, throwing EConvertError for a text that does not convert.
[[nodiscard]] std::int32_t strToInt(std::string_view text);

[[nodiscard]] std::string convertErrorMessage(std::string_view text);

} // namespace quorvel
