// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The window's column of the table of functions (functiontable.h). This file defines
// functionPages() and nothing else: a program built with rows of its own compiles its own
// copy of it, which the linker then takes in place of the library's.

#include "functiontable.h"

#include "forms/functionpage.h"

#include <cstddef>
#include <iterator>
#include <span>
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
        // The table's own rows' pages, then their further pages, then the rows a build adds
        // (QUORVEL_EXTRA_FUNCTIONS) with theirs: each row's tab keeps its place.
#define QUORVEL_COUNT(NAME) +1
        constexpr std::size_t extraRows = 0 QUORVEL_EXTRA_FUNCTIONS(QUORVEL_COUNT);
#undef QUORVEL_COUNT
        const std::size_t ownRows = std::size(rows) - extraRows;
        std::vector<const FunctionPage*> out;
        const auto take = [&out](std::span<const FunctionPage* const> some) {
            out.insert(out.end(), some.begin(), some.end());
            for (const FunctionPage* row : some) {
                for (const FunctionPage* page = row; page->next != nullptr;) {
                    page = &page->next();
                    out.push_back(page);
                }
            }
        };
        take(std::span(rows).first(ownRows));
        take(std::span(rows).subspan(ownRows));
        return out;
    }();
#undef QUORVEL_ROW
    return pages;
}

} // namespace quorvel
