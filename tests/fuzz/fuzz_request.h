// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The dialog request a fuzz input stands for, shared by the fuzz targets that generate.
#pragma once

#include "core/generator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quorvel::fuzz {

// Three bytes of flags (the ticked buttons, then the ticked return values, then Break
// Lines), one byte each for the dialog type index, the call shape and the help context's
// length (low four bits), then the help context and the message. When the length byte's
// high bit is set, the message is long: the first half of the message bytes repeated to at
// least n KiB, then the second half likewise, n being 1 plus the length byte's bits 4 to 6.
// The generator sizes its result from the start of a message, so a plain first half and a
// second half full of line breaks or apostrophes make it grow its result on the way.
inline DialogRequest requestFrom(const std::uint8_t* data, std::size_t size) {
    DialogRequest r;
    auto byte = [&](std::size_t i) -> std::uint8_t { return i < size ? data[i] : 0; };
    const std::uint32_t bits = byte(0) | byte(1) << 8 | byte(2) << 16;
    for (int i = 0; i < kButtonCount; ++i) {
        r.buttons[i] = bits >> i & 1;
    }
    for (int i = 0; i < kReturnValueCount; ++i) {
        r.returnValues[i] = bits >> (kButtonCount + i) & 1;
    }
    r.breakLines = bits >> 21 & 1;
    r.dialogTypeIndex = static_cast<std::int8_t>(byte(3));
    r.shape = static_cast<CallShape>(byte(4) % 3);
    const std::size_t start = std::min<std::size_t>(size, 6);
    const std::size_t helpLength = std::min<std::size_t>(byte(5) % 16, size - start);
    r.helpContext.assign(reinterpret_cast<const char*>(data) + start, helpLength);
    const std::string_view text(reinterpret_cast<const char*>(data) + start + helpLength,
                                size - start - helpLength);
    if ((byte(5) & 0x80) == 0) {
        r.message = text;
        return r;
    }
    const std::size_t partSize = ((byte(5) >> 4 & 7) + 1) * 1024;
    for (std::string_view part : {text.substr(0, text.size() / 2), text.substr(text.size() / 2)}) {
        const std::size_t until = r.message.size() + partSize;
        while (!part.empty() && r.message.size() < until) {
            r.message += part;
        }
    }
    return r;
}

} // namespace quorvel::fuzz
