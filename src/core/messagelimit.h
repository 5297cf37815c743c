// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The largest message the programs read from a file or a stream, and the readers that keep
// to it. A reader stops at this size and refuses the message, so that an endless source (a
// device, a pipe that never closes) ends in a clear error instead of taking all of the
// machine's memory. The man pages, the usage texts and the README name it as
// kMaxMessageSizeText says.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} << 20;
inline constexpr std::string_view kMaxMessageSizeText = "256 MiB";

// The path that names standard input, and how messages name it.
inline constexpr std::string_view kStandardInputPath = "-";
inline constexpr std::string_view kStandardInputName = "standard input";

// file's bytes up to its end, or nothing when it holds more than limit bytes; it reads at
// most limit + 1 of them. A read error shows in std::ferror(file).
[[nodiscard]] std::optional<std::string> readAtMost(std::FILE* file, std::size_t limit);

// Why a source could not be read: the message names it ("cannot open message file 'x':
// No such file or directory", "message larger than 256 MiB on standard input").
struct SourceError {
    bool tooLarge = false; // past kMaxMessageBytes; otherwise it could not be opened or read
    std::string message;
};

// The bytes of the file at path, or of standard input for "-", up to kMaxMessageBytes.
// kind names a file in the messages ("message file"); standard input is named as such.
[[nodiscard]] std::variant<std::string, SourceError> readSource(const std::string& path,
                                                                std::string_view kind);

// How messages name the source at path: standard input by that name, a file as given.
[[nodiscard]] std::string sourceName(std::string_view path);

} // namespace quorvel
