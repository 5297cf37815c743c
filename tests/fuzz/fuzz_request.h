// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The dialog request a fuzz input stands for, shared by the fuzz targets that generate.
#pragma once

#include "core/generator.h"

#include <algorithm>
#include <cstdint>

namespace quorvel::fuzz {

// Three bytes of flags (the ticked buttons, then the ticked return values, then Break
// Lines), one byte each for the dialog type index, the call shape and the help context's
// length, then the help context and the message.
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
    r.message.assign(reinterpret_cast<const char*>(data) + start + helpLength,
                     size - start - helpLength);
    return r;
}

} // namespace quorvel::fuzz
