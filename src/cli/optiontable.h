// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's options, one row each: its names, whether it takes a value, the step that
// takes its value into Options and what a shell's completion offers for that value. The
// table holds the options of the command line and of the inputs that calls share, then
// each function's own (functions.h), in the functions' order; parseOptions() (options.h)
// reads the command line by this table alone, and the build writes the shells' completions
// from it.
#pragma once

#include "cli/options.h"
#include "completion/completion.h"

#include <span>
#include <string_view>
#include <vector>

namespace quorvel::cli {

enum class Value {
    None,     // no value: "--break-lines", "-l"
    Required, // "--shape then", "--shape=then", "-s then", "-sthen"
    // "--edit=FILE", or else FILE as the next argument unless that one starts with '-' and
    // is not "-" itself; none is standard input ("-").
    OptionalPath,
};

// Which calls an option of the shared rows applies to.
enum class Scope {
    Every,  // the command line's own options, and the message, which every call has
    Chosen, // the functions whose row names it (CommandLineFunction::shared)
};

struct OptionRow {
    const char* name; // the long name, without "--"
    char letter;      // the short name, or 0 for none
    Value value;
    Scope scope; // of a shared row; a function's own rows apply to it alone
    // The input it sets, where other options set it too: of those the last one given
    // counts, and only it is in effect. Empty for an option that sets an input alone.
    std::string_view input;
    // Takes the value (empty for Value::None) into options, checked as far as it can be
    // without the call's function; throws UsageError for a bad value.
    void (*take)(Options& options, std::string_view value);
    // The names, or the file, that a shell offers for the value, from the vocabulary that
    // take reads; none offers nothing (any text), or what each function offers for it
    // (CommandLineFunction::offered). --edit's FILE is a file without it.
    completion::Values (*offer)() = nullptr;
};

// An option of the table and the function whose own option it is (none for a shared one).
struct TableOption {
    const OptionRow* row;
    const CommandLineFunction* owner;
};

// Every row, in the order that messages list them.
[[nodiscard]] std::span<const TableOption> optionTable();

// The command line as the shells' completions take it: every option of the table, its
// values as the function written without --call takes them, and where --call names
// another function whose names differ, that function's.
[[nodiscard]] completion::Program completionProgram();

// Refuses an option in effect that does not apply to function, the first in the table's
// order.
void refuseOptionsOfOtherFunctions(const Options& options, const CommandLineFunction& function);

} // namespace quorvel::cli
