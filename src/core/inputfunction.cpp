// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "inputfunction.h"

#include "calledit.h"
#include "inputedit.h"
#include "inputreader.h"

#include <utility>

namespace quorvel::input {

namespace {

// The pointer is not tested, so the request must hold an InputRequest.
const InputRequest& requestOf(const AnyRequest& request) {
    return *request.as<InputRequest>();
}

// The request that generated text stands for; an embedded call is generated as the plain
// call.
std::optional<InputRequest> requestAfter(const LeadingInputCall& call,
                                         const std::string& generated) {
    // The new request is recovered by reading the generated text back, so edited and locked need
    // only that text.
    InputReading reading = readInputCall(generated);
    auto* after = std::get_if<InputRequest>(&reading);
    if (after == nullptr) {
        return std::nullopt;
    }
    // An embedded call generates as a bare call, so the mark is restored from the call read. For
    // another shape it stays false, and editedInPlace then declines.
    after->embedded = call.request.embedded && after->shape == InputShape::Call;
    return std::move(*after);
}

std::string edited(std::string_view text, const AnyLeadingCall& any, const std::string& generated) {
    const LeadingInputCall& call = *any.as<LeadingInputCall>();
    if (const std::optional<InputRequest> after = requestAfter(call, generated)) {
        if (std::optional<std::string> inPlace = editedInPlace(text, call, *after)) {
            return std::move(*inPlace);
        }
    }
    // Reached when the generated text cannot be read back or the change does not fit in place: the
    // whole call is replaced.
    return spliceCall(text, call.begin, call.end, generated);
}

// Kept apart from edited, which does not look at directives itself.
std::optional<std::string> locked(std::string_view text, const AnyLeadingCall& any,
                                  const std::string& generated) {
    const LeadingInputCall& call = *any.as<LeadingInputCall>();
    const std::optional<InputRequest> after = requestAfter(call, generated);
    return after ? lockedChange(text, call, *after) : std::nullopt;
}

// The lambdas can name the row inside its own initializer without a capture because it has static
// storage and they use it only when called.
const DialogFunction kFunction{
    "input",
    "InputQuery",
    "the input dialog",
    isInputName,
    [](std::string_view text) { return anyReading(kFunction, readInputCall(text)); },
    [](std::string_view text) { return anyLeadingReading(kFunction, readLeadingInputCall(text)); },
    [](const AnyRequest& request) { return generate(requestOf(request)); },
    [](const AnyRequest& request) {
        return inputFunctionInfo(requestOf(request).function).identifier;
    },
    edited,
    locked,
};

} // namespace

const DialogFunction& callFunction() {
    return kFunction;
}

} // namespace quorvel::input
