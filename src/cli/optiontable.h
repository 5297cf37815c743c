// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's options, one row each: its names, whether it takes a value, the functions
// whose calls it applies to and the step that takes its value into Options. parseOptions()
// (options.h) reads the command line by this table alone.
#pragma once

#include "cli/options.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quorvel::cli {

// The functions an option applies to, a bit for each CallKind.
using Functions = std::uint32_t;
[[nodiscard]] constexpr Functions functionsOf(CallKind kind) {
    return Functions{1} << static_cast<unsigned>(kind);
}
// An option of the command line itself, or of an input that every function's call holds.
inline constexpr Functions kEveryFunction = ~Functions{0};

enum class Value {
    None,     // no value: "--break-lines", "-l"
    Required, // "--shape then", "--shape=then", "-s then", "-sthen"
    // "--edit=FILE", or else FILE as the next argument unless that one starts with '-' and
    // is not "-" itself; none is standard input ("-").
    OptionalPath,
};

struct OptionRow {
    const char* name; // the long name, without "--"
    char letter;      // the short name, or 0 for none
    Value value;
    Functions functions;
    // The input it sets, where other options set it too: of those the last one given
    // counts, and only it is in effect. Empty for an option that sets an input alone.
    std::string_view input;
    // Takes the value (empty for Value::None) into options, checked as far as it can be
    // without the call's function; throws UsageError for a bad value.
    void (*take)(Options& options, std::string_view value);
};

// Every row, in the order that messages list them.
[[nodiscard]] std::span<const OptionRow> optionTable();

// Refuses an option in effect that does not apply to the function kind, the first in the
// table's order.
void refuseOptionsOfOtherFunctions(const Options& options, CallKind kind);

} // namespace quorvel::cli
