// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The functions whose calls quorvel-gen writes, one row each, in the order of CallKind and of
// Request's alternatives. Each function's options are read by its own unit
// (messagedlgoptions.cpp, messageboxoptions.cpp); the row is how the rest of the command
// line reaches that unit. The first row's function is the one written without --call.
#pragma once

#include "cli/options.h"
#include "core/anycall.h"
#include "core/messagebox.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct CallFunction {
    CallKind kind;
    std::string_view name;       // --call's name for it
    std::string_view identifier; // its identifier, as code calls it
    std::string_view called;     // how messages call it
    // The request the options make of read, a request of this function read from a call,
    // or else of the function's start-up state. Reads the names of -b, -r and
    // --default-button and the message file; throws UsageError or MessageTooLarge.
    Request (*requestFor)(const Options& options, std::optional<Request> read);
    // Why a request of this function that the generator refuses is not ready, beyond the
    // not-ready message: a line each, or nothing.
    std::string (*problems)(const Request& request);
    // The identifier of the function that a call read of it calls.
    std::string_view (*calledIn)(const Request& request);
    // The reader of its calls that refuses a text calling no function, for --call's
    // function; none where the reader of any function's calls refuses it the same way.
    AnyCallReading (*readCall)(std::string_view text);
    AnyLeadingCallReading (*readLeadingCall)(std::string_view text);
    // Its part of the usage, after the options of the first function; none for the first.
    std::string (*usage)();
};

// Every row, in CallKind's order.
[[nodiscard]] std::span<const CallFunction> callFunctions();
[[nodiscard]] const CallFunction& callFunction(CallKind kind);
// The kind of a request: its alternative's.
[[nodiscard]] CallKind kindOf(const Request& request);
// --call's name of the function kind.
[[nodiscard]] std::string callName(int kind);

} // namespace quorvel::cli
