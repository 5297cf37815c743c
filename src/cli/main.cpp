// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen: the code generator for scripts and editors. It takes the main window's
// inputs as options and writes the generated call to standard output.

#include "cli/options.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <span>
#include <string_view>

namespace {

bool writeAll(std::FILE* file, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace quorvel::cli;
    // A reader that has gone away is a standard output that cannot be written (status 3),
    // not a reason to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const Outcome outcome = execute(std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
        writeAll(stderr, outcome.err);
        // The output is built whole before any of it is written.
        if (!outcome.out.empty() && !writeAll(stdout, outcome.out)) {
            std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram.data(),
                         std::strerror(errno));
            return kExitOutput;
        }
        return outcome.status;
    } catch (const std::bad_alloc&) {
        // Whatever was being built is freed by now; the message needs no memory of its own.
        std::fputs("quorvel-gen: out of memory\n", stderr);
        return kExitNoMemory;
    }
}
