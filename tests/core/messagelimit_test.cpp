// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The readers that keep to the message limit: the whole source or nothing past the limit,
// and messages that name the source that could not be read.

#include "core/messagelimit.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>

namespace {

using quorvel::readAtMost;
using quorvel::readSource;
using quorvel::SourceError;

// A file in the test's temporary folder holding bytes; its path.
std::string tempFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing::TempDir() + "quorvel-limit-" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The limited reader: a file of size bytes against a limit.
struct ReadCase {
    std::string name;
    std::size_t size;
    std::size_t limit;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadsAtMost : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsAtMost, TheWholeFileOrNothingPastTheLimit) {
    const ReadCase& c = GetParam();
    std::string bytes(c.size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    std::FILE* file = std::fopen(tempFile("read-" + c.name, bytes).c_str(), "rb");
    ASSERT_NE(file, nullptr);
    const std::optional<std::string> text = readAtMost(file, c.limit);
    EXPECT_FALSE(std::ferror(file));
    if (c.size <= c.limit) {
        EXPECT_EQ(text, bytes);
    } else {
        EXPECT_EQ(text, std::nullopt);
        // One byte past the limit tells enough; the rest is not read.
        EXPECT_EQ(std::ftell(file), static_cast<long>(c.limit + 1));
    }
    std::fclose(file);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ReadsAtMost,
    testing::Values(ReadCase{"EmptyWithNoRoom", 0, 0}, ReadCase{"OneByteWithNoRoom", 1, 0},
                    ReadCase{"ExactlyTheLimit", 5, 5}, ReadCase{"OneByteOver", 6, 5},
                    ReadCase{"ManyBuffersExactlyTheLimit", 200000, 200000},
                    ReadCase{"ManyBuffersOneByteOver", 200001, 200000},
                    ReadCase{"LimitAtABufferEnd", 65537, 65536}, ReadCase{"FarOver", 300000, 1000},
                    ReadCase{"WellUnder", 1000, 300000}),
    [](const auto& info) { return info.param.name; });

TEST(ReadsAtMost, StopsOnAnEndlessSource) {
    std::FILE* zero = std::fopen("/dev/zero", "rb");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(readAtMost(zero, 1 << 20), std::nullopt);
    std::fclose(zero);
}

TEST(ReadSource, ReadsAFileWhole) {
    const std::string bytes("a\0b\r\nc", 6);
    const auto read = readSource(tempFile("whole", bytes), "call file");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), bytes);
}

// A source that cannot be opened or read is named with its kind and its path as given.
TEST(ReadSource, NamesWhatCannotBeRead) {
    const auto missing = readSource("/nonexistent/quorvel", "call file");
    ASSERT_TRUE(std::holds_alternative<SourceError>(missing));
    EXPECT_FALSE(std::get<SourceError>(missing).tooLarge);
    EXPECT_EQ(std::get<SourceError>(missing).message,
              "cannot open call file '/nonexistent/quorvel': No such file or directory");

    const auto folder = readSource("/", "message file");
    ASSERT_TRUE(std::holds_alternative<SourceError>(folder));
    EXPECT_FALSE(std::get<SourceError>(folder).tooLarge);
#ifdef _WIN32
    // Windows' C runtime does not open a folder at all.
    EXPECT_EQ(std::get<SourceError>(folder).message,
              "cannot open message file '/': Permission denied");
#else
    EXPECT_EQ(std::get<SourceError>(folder).message,
              "cannot read message file '/': Is a directory");
#endif
}

TEST(ReadSource, StandardInputGoesByItsName) {
    EXPECT_EQ(quorvel::sourceName("-"), "standard input");
    EXPECT_EQ(quorvel::sourceName("./-"), "./-");
    EXPECT_EQ(quorvel::sourceName("old.pas"), "old.pas");
}

} // namespace
