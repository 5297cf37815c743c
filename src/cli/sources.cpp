// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/sources.h"

#include "cli/functions.h"
#include "core/anycall.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/messagelimit.h"
#include "core/sourcetext.h"

#include <type_traits>
#include <variant>

namespace quorvel::cli {

std::string readFile(const std::string& path, std::string_view kind) {
    std::variant<std::string, SourceError> read = readSource(path, kind);
    if (const auto* error = std::get_if<SourceError>(&read)) {
        if (error->tooLarge) {
            throw MessageTooLarge{error->message};
        }
        throw UsageError{error->message};
    }
    return std::get<std::string>(std::move(read));
}

AnyLeadingCallReading leadingCallOf(std::string_view text, std::optional<CallKind> wanted) {
    AnyLeadingCallReading reading = readAnyLeadingCall(text);
    // A text that calls no function is refused by the reader of the one asked for.
    if (wanted && std::holds_alternative<CallError>(reading)) {
        if (const auto read = callFunction(*wanted).readLeadingCall) {
            reading = read(text);
        }
    }
    return reading;
}

namespace {

template <typename Reading>
Request requestOf(Reading reading, const std::string& path, std::optional<CallKind> wanted) {
    if (const auto* error = std::get_if<CallError>(&reading)) {
        throw UnreadableCall{sourceName(path) + ":" + describe(*error)};
    }
    Request request = std::visit(
        [](auto&& r) -> Request {
            using Read = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<Read, CallError>) {
                return {}; // handled above
            } else if constexpr (std::is_same_v<Read, DialogRequest> ||
                                 std::is_same_v<Read, MessageBoxRequest>) {
                return std::move(r);
            } else {
                return std::move(r.request); // a leading call
            }
        },
        std::move(reading));
    if (wanted && *wanted != kindOf(request)) {
        const CallFunction& read = callFunction(kindOf(request));
        throw UsageError{"--call " + callName(static_cast<int>(*wanted)) + ": " + sourceName(path) +
                         " holds a call of " + std::string(read.calledIn(request)) + ", not of " +
                         std::string(callFunction(*wanted).identifier)};
    }
    return request;
}

} // namespace

Request requestOfReading(AnyLeadingCallReading reading, const std::string& path,
                         std::optional<CallKind> wanted) {
    return requestOf(std::move(reading), path, wanted);
}

Request requestOfCallFile(const std::string& path, std::optional<CallKind> wanted,
                          const CodePage& page, TextEncoding* encoding) {
    const SourceText source(readFile(path, "call file"), page);
    if (encoding) {
        *encoding = source.encoding();
    }
    const std::string_view text = source.text();
    AnyCallReading reading = readAnyCall(text);
    // A text that calls no function is refused by the reader of the one asked for.
    if (wanted && std::holds_alternative<CallError>(reading)) {
        if (const auto read = callFunction(*wanted).readCall) {
            reading = read(text);
        }
    }
    Request request = requestOf(std::move(reading), path, wanted);
    // What the window's layout of the call would drop is refused, not dropped.
    if (const std::optional<CallError> lost = layoutRefusal(text, leadingCallOf(text, wanted))) {
        throw UnreadableCall{sourceName(path) + ":" + describe(*lost)};
    }
    return request;
}

} // namespace quorvel::cli
