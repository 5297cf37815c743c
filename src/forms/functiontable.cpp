// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The window's column of the table of functions (functiontable.h). This file defines
// functionPages() and nothing else: a program built with rows of its own compiles its own
// copy of it, which the linker then takes in place of the library's.

#include "functiontable.h"

#include "forms/functionpage.h"

#define QUORVEL_DECLARE_ROW(NAME)                                                                  \
    namespace quorvel::NAME {                                                                      \
    const FunctionPage& page();                                                                    \
    }
QUORVEL_DIALOG_FUNCTIONS(QUORVEL_DECLARE_ROW)
#undef QUORVEL_DECLARE_ROW

namespace quorvel {

std::span<const FunctionPage* const> functionPages() {
#define QUORVEL_ROW(NAME) &NAME::page(),
    static const FunctionPage* const rows[] = {QUORVEL_DIALOG_FUNCTIONS(QUORVEL_ROW)};
#undef QUORVEL_ROW
    return rows;
}

} // namespace quorvel
