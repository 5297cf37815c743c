// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen: the code generator for scripts and editors. It takes the main window's
// inputs as options and writes the generated call to standard output.

#include "cli/options.h"
#include "core/binarystreams.h"
#include "core/exitstatus.h"

#include <csignal>
#include <cstdio>
#include <new>
#include <span>

int main(int argc, char** argv) {
    using namespace quorvel;
    using namespace quorvel::cli;
#ifdef SIGPIPE
    // A reader that has gone away is a standard output that cannot be written (status 3),
    // not a reason to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    useBinaryStandardStreams();
    try {
        const Outcome outcome = execute(std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
        // What standard error cannot take is lost: there is no other place to say so.
        (void)writeAll(stderr, outcome.err);
        // The output is built whole before any of it is written.
        if (!outcome.out.empty() && !writeAll(stdout, outcome.out)) {
            sayCannotWrite(kProgram);
            return kExitOutput;
        }
        return outcome.status;
    } catch (const std::bad_alloc&) {
        // Whatever was being built is freed by now; the message needs no memory of its own.
        std::fputs("quorvel-gen: out of memory\n", stderr);
        return kExitNoMemory;
    }
}
