// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "functionpage.h"

#include <algorithm>
#include <vector>

namespace quorvel {

FunctionList pageFunctions() {
    static const std::vector<const DialogFunction*> functions = [] {
        std::vector<const DialogFunction*> out;
        for (const FunctionPage* page : functionPages()) {
            if (std::ranges::find(out, &page->call) == out.end()) {
                out.push_back(&page->call);
            }
        }
        return out;
    }();
    return functions;
}

} // namespace quorvel
