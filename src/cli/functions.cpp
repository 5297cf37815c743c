// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/functions.h"

#include <stdexcept>

namespace quorvel::cli {

const CommandLineFunction& commandLineFunction(const DialogFunction& function) {
    for (const CommandLineFunction* row : commandLineFunctions()) {
        // Rows are matched by address, not by name, so function must be the very object the row
        // refers to; an equal copy would not be found.
        if (&row->call == &function) {
            return *row;
        }
    }
    throw std::logic_error("no command-line row for " + std::string(function.name));
}

const CommandLineFunction& firstFunction() {
    return *commandLineFunctions().front();
}

// i counts from 0 and is not checked against the table's size.
std::string callName(int i) {
    return std::string(commandLineFunctions()[static_cast<std::size_t>(i)]->call.name);
}

} // namespace quorvel::cli
