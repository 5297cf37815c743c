// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The window's column of the table of functions (functiontable.h). This file defines
// functionPages() and nothing else: a program built with rows of its own compiles its own
// copy of it, which the linker then takes in place of the library's.

#include "functiontable.h"

#include "forms/functionpage.h"

#include <iterator>
#include <vector>

#define QUORVEL_DECLARE_ROW(NAME)                                                                  \
    namespace quorvel::NAME {                                                                      \
    const FunctionPage& page();                                                                    \
    }
QUORVEL_DIALOG_FUNCTIONS(QUORVEL_DECLARE_ROW)
#undef QUORVEL_DECLARE_ROW

namespace quorvel {

std::span<const FunctionPage* const> functionPages() {
#define QUORVEL_ROW(NAME) &NAME::page(),
    static const std::vector<const FunctionPage*> pages = [] {
        const FunctionPage* const rows[] = {QUORVEL_DIALOG_FUNCTIONS(QUORVEL_ROW)};
        // The rows' pages, then their further pages, so that each row's tab keeps its place.
        std::vector<const FunctionPage*> out(std::begin(rows), std::end(rows));
        for (const FunctionPage* row : rows) {
            for (const FunctionPage* page = row; page->next != nullptr;) {
                page = &page->next();
                out.push_back(page);
            }
        }
        return out;
    }();
#undef QUORVEL_ROW
    return pages;
}

} // namespace quorvel
