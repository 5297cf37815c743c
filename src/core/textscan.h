// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Block-wise search and copy for the core's passes over long texts: trimming, the message
// fragment and line-break normalising. Internal to the core.
//
// Those passes look for a few stop bytes (CR, LF, an apostrophe, the lead byte of U+2028)
// in text that is mostly free of them, and copy everything between them unchanged. Done a
// byte at a time, or with a library search and copy restarted at every stop, they cost
// several times a plain copy of the text. Here the text is read in blocks of 16 bytes: a
// few compares test a block for all the stop bytes at once and give one bit per byte, and
// the blocks are stored whole; only where a bit is set does anything else happen. SSE2,
// which every x86-64 processor has, tests a block with one instruction per stop byte;
// elsewhere two 64-bit words stand in, with tests that are exact for every byte.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel::textscan {

inline constexpr std::size_t kBlockSize = 16;

// Sixteen bytes, tested word by word: plain C++ for any processor. Bit i of each mask
// stands for byte i of the block.
class PortableBlock {
public:
    static PortableBlock load(const char* p) {
        PortableBlock block;
        std::memcpy(block.bytes_, p, kBlockSize);
        return block;
    }
    // The first count (< 16) bytes at p, then zero bytes, which no test below matches.
    static PortableBlock loadPartial(const char* p, std::size_t count) {
        PortableBlock block{};
        std::memcpy(block.bytes_, p, count);
        return block;
    }
    void store(char* p) const { std::memcpy(p, bytes_, kBlockSize); }

    // The bytes equal to one of Set.
    template <char... Set> [[nodiscard]] std::uint32_t equalTo() const {
        return mask([](std::uint64_t w) {
            // A byte of w ^ c is zero exactly where w's byte equals c. Adding 0x7f to its
            // low seven bits sets its high bit unless they are all clear, and no byte can
            // carry into the next; or-ing in the byte's own high bit leaves that bit
            // clear exactly for a zero byte.
            std::uint64_t found = 0;
            ((found |= ~((((w ^ splat(Set)) & kLow7) + kLow7) | (w ^ splat(Set)))), ...);
            return found & kHigh;
        });
    }

    // The bytes whose unsigned value is above Floor.
    template <unsigned char Floor> [[nodiscard]] std::uint32_t above() const {
        static_assert(Floor < 0x80);
        return mask([](std::uint64_t w) {
            // The low seven bits plus 127 - Floor reach the high bit exactly when they
            // exceed Floor; a byte with its own high bit set is above Floor anyway.
            return (((w & kLow7) + splat(static_cast<char>(0x7f - Floor))) | w) & kHigh;
        });
    }

private:
    static constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
    static constexpr std::uint64_t kHigh = 0x8080808080808080ull;

    static constexpr std::uint64_t splat(char c) {
        return 0x0101010101010101ull * static_cast<unsigned char>(c);
    }

    // Word k holds bytes 8k to 8k+7, byte 8k in the lowest bits whatever the byte order.
    std::uint64_t word(int k) const {
        std::uint64_t w = 0;
        for (int i = 7; i >= 0; --i) {
            w = w << 8 | static_cast<unsigned char>(bytes_[8 * k + i]);
        }
        return w;
    }

    // Applies a test that sets the high bit of each matching byte of a word, and gathers
    // those bits into one bit per byte: the multiplication moves the high bit of byte i
    // to bit 56 + i, with no two products meeting.
    template <typename Test> std::uint32_t mask(Test test) const {
        auto gather = [](std::uint64_t high) {
            return static_cast<std::uint32_t>(((high >> 7) * 0x0102040810204080ull) >> 56);
        };
        return gather(test(word(0))) | gather(test(word(1))) << 8;
    }

    char bytes_[kBlockSize];
};

#if defined(__SSE2__)
// Sixteen bytes in one SSE2 register.
class Sse2Block {
public:
    static Sse2Block load(const char* p) {
        return Sse2Block(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    static Sse2Block loadPartial(const char* p, std::size_t count) {
        char bytes[kBlockSize] = {};
        std::memcpy(bytes, p, count);
        return load(bytes);
    }
    void store(char* p) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes_); }

    template <char... Set> [[nodiscard]] std::uint32_t equalTo() const {
        __m128i found = _mm_setzero_si128();
        ((found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes_, _mm_set1_epi8(Set)))), ...);
        return static_cast<std::uint32_t>(_mm_movemask_epi8(found));
    }

    template <unsigned char Floor> [[nodiscard]] std::uint32_t above() const {
        // A byte is at most Floor exactly where the unsigned maximum of it and Floor is
        // Floor.
        const __m128i floor = _mm_set1_epi8(static_cast<char>(Floor));
        const __m128i atMost = _mm_cmpeq_epi8(_mm_max_epu8(bytes_, floor), floor);
        return static_cast<std::uint32_t>(_mm_movemask_epi8(atMost)) ^ 0xffffu;
    }

private:
    explicit Sse2Block(__m128i bytes) : bytes_(bytes) {}
    __m128i bytes_;
};

using Block = Sse2Block;
#else
using Block = PortableBlock;
#endif

// The mask of a block's first count bytes.
constexpr std::uint32_t firstBytes(std::size_t count) {
    return (std::uint32_t{1} << count) - 1;
}

// Position of the first byte of text above Floor, or text.size().
template <unsigned char Floor> std::size_t findFirstAbove(std::string_view text) {
    std::size_t at = 0;
    for (; text.size() - at >= kBlockSize; at += kBlockSize) {
        if (const std::uint32_t found = Block::load(text.data() + at).above<Floor>()) {
            return at + static_cast<std::size_t>(std::countr_zero(found));
        }
    }
    const std::size_t left = text.size() - at;
    if (left == 0) {
        return text.size(); // and the empty text may have no bytes to point at
    }
    const std::uint32_t found =
        Block::loadPartial(text.data() + at, left).above<Floor>() & firstBytes(left);
    return found ? at + static_cast<std::size_t>(std::countr_zero(found)) : text.size();
}

// One past the last byte of text above Floor, or 0.
template <unsigned char Floor> std::size_t findEndOfLastAbove(std::string_view text) {
    std::size_t end = text.size();
    for (; end >= kBlockSize; end -= kBlockSize) {
        if (const std::uint32_t found =
                Block::load(text.data() + end - kBlockSize).above<Floor>()) {
            // Bit 15 stands for the block's last byte, the one just before end.
            return end - static_cast<std::size_t>(std::countl_zero(found << 16));
        }
    }
    if (end == 0) {
        return 0;
    }
    const std::uint32_t found =
        Block::loadPartial(text.data(), end).above<Floor>() & firstBytes(end);
    return found ? static_cast<std::size_t>(32 - std::countl_zero(found)) : 0;
}

// A copy in progress from text to a raw output buffer.
struct Cursor {
    const char* in;
    const char* end; // of the text
    char* out;
    char* limit; // the output buffer holds kSlack bytes past it
};

enum class Halt {
    AtStop,    // c.in points at a byte of the set
    AtEnd,     // the text is copied
    OutOfRoom, // c.out has reached c.limit
};

// Copies text from c.in to c.out until a byte of Set (not copied yet), the end of the
// text or the end of the room, a block at a time. Each block is stored whole, even the
// one that holds the stop or the text's last bytes: the caller writes over what lies
// past the cursor.
template <char... Set> Halt copyUntil(Cursor& c) {
    static_assert(((Set != '\0') && ...), "a partial block is padded with zero bytes");
    const char* in = c.in;
    char* out = c.out;
    // As many whole blocks as both the text and the room allow: a block may begin
    // anywhere below the limit.
    const std::size_t room =
        out < c.limit ? (static_cast<std::size_t>(c.limit - out) + kBlockSize - 1) / kBlockSize : 0;
    std::size_t blocks = std::min(static_cast<std::size_t>(c.end - in) / kBlockSize, room);
    Halt halt = Halt::OutOfRoom;
    for (; blocks != 0; --blocks) {
        const Block block = Block::load(in);
        block.store(out);
        if (const std::uint32_t stops = block.equalTo<Set...>()) {
            const int at = std::countr_zero(stops);
            in += at;
            out += at;
            halt = Halt::AtStop;
            break;
        }
        in += kBlockSize;
        out += kBlockSize;
    }
    const auto left = static_cast<std::size_t>(c.end - in);
    if (halt != Halt::AtStop && left == 0) {
        halt = Halt::AtEnd;
    } else if (halt != Halt::AtStop && left < kBlockSize && out < c.limit) {
        // The text's last bytes, fewer than a block.
        const Block block = Block::loadPartial(in, left);
        block.store(out);
        const std::uint32_t stops = block.equalTo<Set...>() & firstBytes(left);
        const std::size_t at = stops ? static_cast<std::size_t>(std::countr_zero(stops)) : left;
        in += at;
        out += at;
        halt = stops ? Halt::AtStop : Halt::AtEnd;
    }
    c.in = in;
    c.out = out;
    return halt;
}

// Four blocks, the step of copyHandling; one 64-bit mask covers them.
inline constexpr std::size_t kChunkSize = 4 * kBlockSize;

// The bytes of the chunk at p that equal one of Set, bit i for byte i.
template <char... Set> std::uint64_t chunkStops(const char* p) {
    std::uint64_t stops = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const std::uint32_t block = Block::load(p + k * kBlockSize).equalTo<Set...>();
        stops |= std::uint64_t{block} << (k * kBlockSize);
    }
    return stops;
}

inline void copyChunk(const char* from, char* to) {
    for (std::size_t k = 0; k < 4; ++k) {
        Block::load(from + k * kBlockSize).store(to + k * kBlockSize);
    }
}

// The mask of a chunk's first count bytes: all of them from 64 on.
constexpr std::uint64_t chunkBytesBefore(std::size_t count) {
    return count >= kChunkSize ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// What a handler of a stop byte may do: write up to one block at c.out, move c.out on by
// at most a block, and consume from one byte to one block of text.
//
// An output buffer holds this much past its limit: every byte of the last chunk begun
// below the limit may be a stop that a handler writes a block for, and a chunk is stored
// whole past them.
inline constexpr std::size_t kSlack = kChunkSize * kBlockSize + kChunkSize;

// Copies text from c.in to c.out, handing each byte of Set to onStop(Cursor&), which
// writes what stands for it and moves the cursor past it (see kSlack); ends at the end
// of the text or of the room.
//
// The text goes through in chunks at fixed steps, whatever their stops turn into, so
// that a chunk's loads and tests never wait for the work on the stops before it. A chunk
// without stops is stored as it was read. In a chunk with stops, the piece before each
// stop and the rest after the last are each copied as a whole chunk from where they
// begin (read again from the nearest cache), the next copy writing over what ran past:
// whole-block stores of a fixed count, never a byte loop. Only the last few chunks,
// where such a copy could read past the text, go through copyUntil.
template <char... Set, typename OnStop> Halt copyHandling(Cursor& c, OnStop& onStop) {
    const char* in = c.in;
    char* out = c.out;
    // Bytes at the start of this chunk that a handler took with the stop before it.
    std::size_t taken = 0;
    // Every copy begins inside the chunk and reads a whole chunk from there.
    while (static_cast<std::size_t>(c.end - in) >= 2 * kChunkSize && out < c.limit) {
        std::uint64_t stops = chunkStops<Set...>(in);
        if ((stops | taken) == 0) {
            copyChunk(in, out);
            in += kChunkSize;
            out += kChunkSize;
            continue;
        }
        std::size_t pos = taken; // in the chunk: everything before it is written
        stops &= ~chunkBytesBefore(pos);
        while (stops != 0) {
            const auto at = static_cast<std::size_t>(std::countr_zero(stops));
            copyChunk(in + pos, out);
            c.in = in + at;
            c.out = out + (at - pos);
            onStop(c);
            pos = static_cast<std::size_t>(c.in - in);
            out = c.out;
            stops &= ~chunkBytesBefore(pos);
        }
        if (pos < kChunkSize) {
            copyChunk(in + pos, out);
            out += kChunkSize - pos;
            taken = 0;
        } else {
            taken = pos - kChunkSize;
        }
        in += kChunkSize;
    }
    c.in = in + taken;
    c.out = out;
    Halt halt = copyUntil<Set...>(c);
    for (; halt == Halt::AtStop; halt = copyUntil<Set...>(c)) {
        onStop(c);
    }
    return halt;
}

// Bytes that text likely becomes when each byte of Stops grows by its growth (in Stops'
// order): the growth of the whole chunks in the text's first 4 KiB, scaled to the whole
// text, and a sixteenth more. A text whose stops crowd further on only grows its string
// once more.
template <char... Stops>
std::size_t expectedSize(std::string_view text,
                         const std::array<std::size_t, sizeof...(Stops)>& growth) {
    const std::size_t sampled = std::min<std::size_t>(text.size(), 4096) / kChunkSize * kChunkSize;
    std::size_t sampleGrowth = 0;
    for (std::size_t at = 0; at < sampled; at += kChunkSize) {
        std::size_t i = 0;
        ((sampleGrowth += growth[i++] * static_cast<std::size_t>(
                                            std::popcount(chunkStops<Stops>(text.data() + at)))),
         ...);
    }
    const double scale =
        sampled == 0 ? 0.0 : static_cast<double>(text.size()) / static_cast<double>(sampled);
    const std::size_t size =
        text.size() + static_cast<std::size_t>(scale * static_cast<double>(sampleGrowth));
    return size + size / 16;
}

// Appends text to out through copyHandling. The chunks are written to a buffer that stays
// in the processor's nearest cache and appended to out from there 4 KiB at a time:
// std::string offers no room that it has not filled first, and filling it would cost
// more than this second copy out of the cache does.
template <char... Stops, typename OnStop>
void appendTransformed(std::string& out, std::string_view text, OnStop onStop) {
    constexpr std::size_t kBufferSize = 4096;
    char buffer[kBufferSize + kSlack];
    Cursor c{text.data(), text.data() + text.size(), nullptr, buffer + kBufferSize};
    Halt halt = Halt::OutOfRoom;
    while (halt != Halt::AtEnd) {
        c.out = buffer;
        halt = copyHandling<Stops...>(c, onStop);
        out.append(buffer, static_cast<std::size_t>(c.out - buffer));
    }
}

} // namespace quorvel::textscan
