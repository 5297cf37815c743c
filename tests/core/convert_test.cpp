// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The help-context conversion: which texts become a 32-bit integer, and the error for
// those that do not.

#include "core/convert.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using quorvel::EConvertError;

// Runs a table of texts through the conversion functions and checks that they agree. tryStrToInt
// is asked first and must give the case's value. If there is one, strToInt must return the same
// number; otherwise convertErrorMessage must quote the text and strToInt must throw with that
// message. The three tables at the end feed this one test body.
struct ConversionCase {
    std::string text;
    std::optional<std::int32_t> value; // nothing: the text does not convert
};

// Control and high bytes as \xNN, so that every case's name stays one readable line.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    constexpr char kHex[] = "0123456789abcdef";
    *os << '"';
    // Read as unsigned because plain char may be signed: 0xe9 would turn negative and its shifted
    // value could not index kHex. Here it gives 14 and 9, printed as \xe9.
    for (unsigned char ch : c.text) {
        if (ch < 32 || ch >= 127) {
            *os << "\\x" << kHex[ch >> 4] << kHex[ch & 15];
        } else {
            *os << ch;
        }
    }
    *os << '"';
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, ConvertsOrFailsWithTheFieldText) {
    const ConversionCase& c = GetParam();
    ASSERT_EQ(quorvel::tryStrToInt(c.text), c.value);
    if (c.value) {
        EXPECT_EQ(quorvel::strToInt(c.text), *c.value);
        return;
    }
    const std::string message = "'" + c.text + "' n'est pas une valeur entière correcte";
    EXPECT_EQ(quorvel::convertErrorMessage(c.text), message);
    // The exception carries the message as a C string: it ends at a NUL of the text.
    EXPECT_THROW(
        {
            try {
                (void)quorvel::strToInt(c.text);
            } catch (const EConvertError& error) {
                EXPECT_STREQ(error.what(), message.c_str());
                // Thrown again so that EXPECT_THROW around this handler sees it; an exception
                // swallowed here would count as none.
                throw;
            }
        },
        EConvertError);
}

// Leading zeros neither change the base nor count towards overflow. The range is uneven:
// 2147483648 fails, with or without a plus sign, while -2147483648 converts.
INSTANTIATE_TEST_SUITE_P(
    Decimal, Conversion,
    testing::Values(ConversionCase{"0", 0}, ConversionCase{"00042", 42}, ConversionCase{"007", 7},
                    ConversionCase{"-5", -5}, ConversionCase{"+5", 5}, ConversionCase{" 42", 42},
                    ConversionCase{"   -7", -7}, ConversionCase{"2147483647", 2147483647},
                    ConversionCase{"-2147483648", INT32_MIN},
                    ConversionCase{"0000000002147483647", 2147483647},
                    ConversionCase{"2147483648", {}}, ConversionCase{"-2147483649", {}},
                    ConversionCase{"+2147483648", {}}, ConversionCase{"21474836470", {}},
                    ConversionCase{"99999999999999999999", {}}));

// The digits fill a 32-bit pattern that is read as signed, so $FFFFFFFF is -1. A minus sign then
// negates with wrap-around: -$FFFFFFFF gives 1 and -$80000000 stays INT32_MIN. Nine significant
// digits overflow, and a prefix needs a digit after it.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, Conversion,
    testing::Values(ConversionCase{"$2A", 42}, ConversionCase{"x2A", 42}, ConversionCase{"X2a", 42},
                    ConversionCase{"0x2a", 42}, ConversionCase{"0X2a", 42},
                    ConversionCase{"-$10", -16}, ConversionCase{" +$10", 16},
                    ConversionCase{"$FFFFFFFF", -1}, ConversionCase{"$7FFFFFFF", INT32_MAX},
                    ConversionCase{"$80000000", INT32_MIN}, ConversionCase{"-$80000000", INT32_MIN},
                    ConversionCase{"-$FFFFFFFF", 1}, ConversionCase{"$000000000001", 1},
                    ConversionCase{"$100000000", {}}, ConversionCase{"$FFFFFFFF0", {}},
                    ConversionCase{"$", {}}, ConversionCase{"0x", {}}, ConversionCase{"x", {}},
                    ConversionCase{"-$", {}}, ConversionCase{"$G", {}}, ConversionCase{"$$1", {}},
                    ConversionCase{"0$1", {}}, ConversionCase{"$0x1", {}}));

// Spaces are skipped in front but not behind, and a leading tab is refused. The last case passes
// its length because a plain C string would end at the NUL and leave a valid 4; its literal is
// split so that \0 and 2 do not merge into one octal escape.
INSTANTIATE_TEST_SUITE_P(Malformed, Conversion,
                         testing::Values(ConversionCase{"", {}}, ConversionCase{"   ", {}},
                                         ConversionCase{"-", {}}, ConversionCase{"+", {}},
                                         ConversionCase{"42 ", {}}, ConversionCase{"\t42", {}},
                                         ConversionCase{"1.5", {}}, ConversionCase{"--5", {}},
                                         ConversionCase{"+-5", {}}, ConversionCase{"- 5", {}},
                                         ConversionCase{"4 2", {}}, ConversionCase{"12a", {}},
                                         ConversionCase{"\xe9", {}},
                                         ConversionCase{std::string("4\0"
                                                                    "2",
                                                                    3),
                                                        {}}));

} // namespace
