// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Standard input and output as a filter needs them: every byte through unchanged. On
// Windows the C runtime opens them in text mode, which writes CR LF for each LF and ends the
// input at a ^Z byte; elsewhere they pass bytes as they are already.
#pragma once

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace quorvel {

inline void useBinaryStandardStreams() {
#ifdef _WIN32
    (void)_setmode(_fileno(stdin), _O_BINARY);
    (void)_setmode(_fileno(stdout), _O_BINARY);
#endif
}

} // namespace quorvel
