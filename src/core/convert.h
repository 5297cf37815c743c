// Text to integer, as the preview converts the help-context field.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// Base of the exceptions whose message the error box shows as it stands.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not an integer: "'<text>' n'est pas une valeur entière correcte".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The signed 32-bit value of text, or nothing. Leading spaces, one sign, then decimal
// digits or a hexadecimal number ("$", "x", "X", "0x", "0X" and up to eight significant
// digits, read as 32 bits two's complement); nothing may follow.
bool tryStrToInt(std::string_view text, std::int32_t& value);

// As tryStrToInt, throwing EConvertError for a text that does not convert.
std::int32_t strToInt(std::string_view text);

std::string convertErrorMessage(std::string_view text);

} // namespace quorvel
