// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The largest message the programs read from a file or a stream. A reader stops at this
// size and refuses the message, so that an endless source (a device, a pipe that never
// closes) ends in a clear error instead of taking all of the machine's memory. The man
// pages, the usage texts and the README name it as kMaxMessageSizeText says.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} << 20;
inline constexpr std::string_view kMaxMessageSizeText = "256 MiB";

} // namespace quorvel
