// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's part of each dialog function: the options it has of its own, the shared
// ones it takes, and how its unit builds its request from them. The program's table of
// functions (functiontable.h) gives one row per function, in the functions' order; the
// first row's function is the one written without --call.
#pragma once

#include "cli/options.h"
#include "cli/optiontable.h"
#include "core/dialogfunction.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct CommandLineFunction {
    const DialogFunction& call;
    // Its own options, and the names of the shared options of Scope::Chosen it takes.
    std::span<const OptionRow> own;
    std::span<const std::string_view> shared;
    // The request the options make of read, a request of this function read from a call,
    // or else of the function's start-up state. Reads the names of -b, -r and
    // --default-button and the message file; throws UsageError or MessageTooLarge.
    Request (*requestFor)(const Options& options, std::optional<Request> read);
    // Why a request of this function that the generator refuses is not ready, beyond the
    // not-ready message: a line each, or nothing.
    std::string (*problems)(const Request& request);
    // Its part of the usage, after the options of the first function; none for the first.
    std::string (*usage)();
    // What to warn of in a request that is written all the same (a comparison that can never
    // hold, say): a line each without the program's name, or nothing. None: never anything.
    std::string (*warnings)(const Request& request) = nullptr;
    // The names a shell's completion offers for the value of a shared option (by its long
    // name) in this function's calls, such as its buttons for --buttons; none where the
    // row's own offer holds.
    std::optional<completion::Values> (*offered)(std::string_view option) = nullptr;
};

// Every row, in the functions' order: the program's table, defined where the program is
// built (functions/commandline.cpp).
[[nodiscard]] std::span<const CommandLineFunction* const> commandLineFunctions();
// The row of a request's function.
[[nodiscard]] const CommandLineFunction& commandLineFunction(const DialogFunction& function);
// The function written without --call.
[[nodiscard]] const CommandLineFunction& firstFunction();
// --call's name of the i-th function.
[[nodiscard]] std::string callName(int i);

} // namespace quorvel::cli
