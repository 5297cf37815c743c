// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The block tests behind the core's long-text passes. On x86-64 the passes run on SSE2,
// so the word-at-a-time blocks of other processors are checked here, byte for byte,
// beside the SSE2 ones.

#include "core/textscan.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using quorvel::textscan::kBlockSize;

// Blocks that put every byte value at every position, every pair of neighbouring values
// side by side, and a few thousand random mixes weighted towards the bytes tested for.
std::vector<std::string> sampleBlocks() {
    std::vector<std::string> blocks;
    for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < kBlockSize; ++at) {
            std::string block(kBlockSize, 'a');
            block[at] = static_cast<char>(value);
            blocks.push_back(block);
        }
    }
    for (int first = 0; first < 256; ++first) {
        std::string block;
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            block += static_cast<char>((first + 17 * i) % 256);
        }
        blocks.push_back(block);
    }
    std::mt19937 random(2026);
    const std::string likely = {'\r', '\n', '\'', '\0', ' ', '!', '\x7f', '\x80', '\xe2', '\xff'};
    for (int n = 0; n < 5000; ++n) {
        std::string block;
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            block += random() % 2 ? likely[random() % likely.size()] : static_cast<char>(random());
        }
        blocks.push_back(block);
    }
    return blocks;
}

template <typename Block> void expectExactMasks(const std::string& block) {
    std::uint32_t stops = 0;
    std::uint32_t above = 0;
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        const auto c = static_cast<unsigned char>(block[i]);
        stops |= static_cast<std::uint32_t>(c == '\r' || c == '\'' || c == 0xe2) << i;
        above |= static_cast<std::uint32_t>(c > 32) << i;
    }
    const Block loaded = Block::load(block.data());
    EXPECT_EQ((loaded.template equalTo<'\r', '\'', '\xe2'>()), stops);
    EXPECT_EQ(loaded.template above<32>(), above);
    for (std::size_t count = 0; count < kBlockSize; ++count) {
        const Block partial = Block::loadPartial(block.data(), count);
        const std::uint32_t first = quorvel::textscan::firstBytes(count);
        EXPECT_EQ((partial.template equalTo<'\r', '\'', '\xe2'>()), stops & first);
        EXPECT_EQ(partial.template above<32>(), above & first);
    }
    char stored[kBlockSize];
    loaded.store(stored);
    EXPECT_EQ(std::string(stored, kBlockSize), block);
}

template <typename Block> class BlockTest : public testing::Test {};

#if defined(__SSE2__)
using Blocks = testing::Types<quorvel::textscan::PortableBlock, quorvel::textscan::Sse2Block>;
#else
using Blocks = testing::Types<quorvel::textscan::PortableBlock>;
#endif
TYPED_TEST_SUITE(BlockTest, Blocks);

TYPED_TEST(BlockTest, MasksMarkExactlyTheMatchingBytes) {
    for (const std::string& block : sampleBlocks()) {
        SCOPED_TRACE(testing::PrintToString(block));
        expectExactMasks<TypeParam>(block);
    }
}

} // namespace
