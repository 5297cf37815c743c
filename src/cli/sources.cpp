// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/sources.h"

#include "cli/functions.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/messagelimit.h"
#include "core/sourcetext.h"

#include <variant>
#include <vector>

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

namespace {

// The functions' rows of the core, in the table's order.
FunctionList callFunctions() {
    static const std::vector<const DialogFunction*> functions = [] {
        std::vector<const DialogFunction*> out;
        for (const CommandLineFunction* function : commandLineFunctions()) {
            out.push_back(&function->call);
        }
        return out;
    }();
    return functions;
}

} // namespace

AnyLeadingCallReading leadingCallOf(std::string_view text, const CommandLineFunction* wanted) {
    AnyLeadingCallReading reading = readAnyLeadingCall(text, callFunctions());
    // A text that calls no function is refused by the reader of the one asked for.
    if (wanted && std::holds_alternative<CallError>(reading)) {
        reading = wanted->call.readLeadingCall(text);
    }
    return reading;
}

namespace {

// The request of a reading, checked against the function --call names.
Request requestOf(const std::variant<Request, CallError>& reading, const std::string& path,
                  const CommandLineFunction* wanted) {
    if (const auto* error = std::get_if<CallError>(&reading)) {
        throw UnreadableCall{sourceName(path) + ":" + describe(*error)};
    }
    const Request& request = std::get<Request>(reading);
    const DialogFunction& read = *request.function();
    if (wanted && &wanted->call != &read) {
        throw UsageError{"--call " + std::string(wanted->call.name) + ": " + sourceName(path) +
                         " holds a call of " + std::string(read.calledIn(request)) + ", not of " +
                         std::string(wanted->call.identifier)};
    }
    return request;
}

} // namespace

Request requestOfReading(const AnyLeadingCallReading& reading, const std::string& path,
                         const CommandLineFunction* wanted) {
    if (const auto* call = std::get_if<AnyLeadingCall>(&reading)) {
        return requestOf(call->request, path, wanted);
    }
    return requestOf(std::get<CallError>(reading), path, wanted);
}

Request requestOfCallFile(const std::string& path, const CommandLineFunction* wanted,
                          const CodePage& page, TextEncoding* encoding) {
    const SourceText source(readFile(path, "call file"), page);
    if (encoding) {
        *encoding = source.encoding();
    }
    const std::string_view text = source.text();
    AnyCallReading reading = readAnyCall(text, callFunctions());
    // A text that calls no function is refused by the reader of the one asked for.
    if (wanted && std::holds_alternative<CallError>(reading)) {
        reading = wanted->call.readCall(text);
    }
    Request request = requestOf(reading, path, wanted);
    // What the window's layout of the call would drop is refused, not dropped.
    if (const std::optional<CallError> lost = layoutRefusal(text, leadingCallOf(text, wanted))) {
        throw UnreadableCall{sourceName(path) + ":" + describe(*lost)};
    }
    return request;
}

} // namespace quorvel::cli
