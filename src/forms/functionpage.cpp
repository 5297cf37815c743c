// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "functionpage.h"

#include <vector>

namespace quorvel {

FunctionList pageFunctions() {
    static const std::vector<const DialogFunction*> functions = [] {
        std::vector<const DialogFunction*> out;
        for (const FunctionPage* page : functionPages()) {
            out.push_back(&page->call);
        }
        return out;
    }();
    return functions;
}

} // namespace quorvel
