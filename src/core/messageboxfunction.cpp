// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "messageboxfunction.h"

#include "boxedit.h"
#include "boxreader.h"
#include "calledit.h"
#include "messagebox.h"

#include <utility>

namespace quorvel::messagebox {

namespace {

// Makes the message box available as one row of callbacks, which unwrap the type-erased request or
// call and pass it to the reader, generator and editors. An edit reads the generated text back
// into a request and compares that with the call in the source. edited then tries rewrites from
// the smallest to the largest, while locked gives nothing when the generated text cannot be read.
const MessageBoxRequest& requestOf(const AnyRequest& request) {
    return *request.as<MessageBoxRequest>();
}

// The request that generated text stands for; an embedded call is generated as the plain
// call.
std::optional<MessageBoxRequest> requestAfter(const LeadingMessageBoxCall& call,
                                              const std::string& generated) {
    MessageBoxReading reading = readMessageBoxCall(generated);
    auto* after = std::get_if<MessageBoxRequest>(&reading);
    if (after == nullptr) {
        return std::nullopt;
    }
    // The plain text cannot show that the call sat inside other code, so the flag comes from the
    // old call. An if or case shape clears it.
    after->embedded = call.request.embedded && after->shape == CallShape::Message;
    return std::move(*after);
}

std::string edited(std::string_view text, const AnyLeadingCall& any, const std::string& generated) {
    const LeadingMessageBoxCall& call = *any.as<LeadingMessageBoxCall>();
    if (const std::optional<MessageBoxRequest> after = requestAfter(call, generated)) {
        if (std::optional<std::string> inPlace = editedInPlace(text, call, *after)) {
            return std::move(*inPlace);
        }
        if (std::optional<std::string> kept = keepingArguments(text, call, *after, generated)) {
            return spliceCall(text, call.begin, call.end, *kept);
        }
    }
    // Reached when the generated text does not read back or neither gentler rewrite applies; the
    // old arguments' spelling is then lost.
    return spliceCall(text, call.begin, call.end, generated);
}

std::optional<std::string> locked(std::string_view text, const AnyLeadingCall& any,
                                  const std::string& generated) {
    const LeadingMessageBoxCall& call = *any.as<LeadingMessageBoxCall>();
    const std::optional<MessageBoxRequest> after = requestAfter(call, generated);
    return after ? lockedChange(text, call, *after) : std::nullopt;
}

// The lambdas can name kFunction inside its own initializer because they use it only when called.
const DialogFunction kFunction{
    "messagebox",
    "MessageBox",
    "the message box",
    isMessageBoxName,
    [](std::string_view text) { return anyReading(kFunction, readMessageBoxCall(text)); },
    [](std::string_view text) {
        return anyLeadingReading(kFunction, readLeadingMessageBoxCall(text));
    },
    [](const AnyRequest& request) { return generate(requestOf(request)); },
    [](const AnyRequest& request) {
        return boxFunctionInfo(requestOf(request).function).identifier;
    },
    edited,
    locked,
};

} // namespace

const DialogFunction& callFunction() {
    return kFunction;
}

} // namespace quorvel::messagebox
