// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// How quorvel and quorvel-gen end: their exit statuses, and the writing of the output whose
// failure one of them reports. No Qt; the standard library's stdio alone.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace quorvel {

// The exit statuses, the same in both programs.
inline constexpr int kExitOk = 0;       // the output was written: the call, the edited text,
                                        // the usage or the version
inline constexpr int kExitRefused = 1;  // nothing generated or edited: the request is not
                                        // complete enough for its shape, no call could be
                                        // read, the encoding cannot hold the call written or
                                        // no window could open; under --edit the input was
                                        // written back unchanged
inline constexpr int kExitUsage = 2;    // a bad command line or a file that cannot be read
inline constexpr int kExitOutput = 3;   // standard output cannot be written
inline constexpr int kExitTooLarge = 4; // the message or the input is larger than
                                        // kMaxMessageBytes
inline constexpr int kExitNoMemory = 5; // memory ran out

// Writes the whole of text to file and flushes it; false, with errno telling why, when not
// all of it could be written.
[[nodiscard]] inline bool writeAll(std::FILE* file, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

// Says on standard error that standard output cannot be written, and why (errno), in the
// program's name. Allocates nothing, so that a failed hand-back throws nothing either.
inline void sayCannotWrite(std::string_view program) {
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n",
                 static_cast<int>(program.size()), program.data(), std::strerror(errno));
}

} // namespace quorvel
