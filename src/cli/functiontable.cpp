// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's column of the table of functions (functiontable.h). This file defines
// commandLineFunctions() and nothing else: a program built with rows of its own compiles
// its own copy of it, which the linker then takes in place of the library's.

#include "functiontable.h"

#include "cli/functions.h"

#define QUORVEL_DECLARE_ROW(NAME)                                                                  \
    namespace quorvel::NAME {                                                                      \
    const cli::CommandLineFunction& commandLine();                                                 \
    }
QUORVEL_DIALOG_FUNCTIONS(QUORVEL_DECLARE_ROW)
#undef QUORVEL_DECLARE_ROW

namespace quorvel::cli {

std::span<const CommandLineFunction* const> commandLineFunctions() {
#define QUORVEL_ROW(NAME) &NAME::commandLine(),
    static const CommandLineFunction* const rows[] = {QUORVEL_DIALOG_FUNCTIONS(QUORVEL_ROW)};
#undef QUORVEL_ROW
    return rows;
}

} // namespace quorvel::cli
