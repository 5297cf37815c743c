// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "showmessagefunction.h"

#include "calledit.h"
#include "showmessage.h"

#include <utility>

namespace quorvel::showmessage {

namespace {

// The result of as is dereferenced untested, so request must hold a ShowMessageRequest.
const ShowMessageRequest& requestOf(const AnyRequest& request) {
    return *request.as<ShowMessageRequest>();
}

// The request that generated text stands for, standing where the call read stood.
std::optional<ShowMessageRequest> requestAfter(const LeadingShowMessageCall& call,
                                               const std::string& generated) {
    ShowMessageReading reading = readShowMessageCall(generated);
    auto* after = std::get_if<ShowMessageRequest>(&reading);
    if (after == nullptr) {
        return std::nullopt;
    }
    // generated is read on its own, away from the source text, so embedded is carried over from
    // the call it replaces.
    after->embedded = call.request.embedded;
    return std::move(*after);
}

std::string edited(std::string_view text, const AnyLeadingCall& any, const std::string& generated) {
    const LeadingShowMessageCall& call = *any.as<LeadingShowMessageCall>();
    if (const std::optional<ShowMessageRequest> after = requestAfter(call, generated)) {
        if (std::optional<std::string> inPlace = editedInPlace(text, call, *after)) {
            return std::move(*inPlace);
        }
    }
    return spliceCall(text, call.begin, call.end, generated);
}

// An empty result has two causes: generated did not read as a request, or lockedChange itself
// returned nothing.
std::optional<std::string> locked(std::string_view text, const AnyLeadingCall& any,
                                  const std::string& generated) {
    const LeadingShowMessageCall& call = *any.as<LeadingShowMessageCall>();
    const std::optional<ShowMessageRequest> after = requestAfter(call, generated);
    return after ? lockedChange(text, call, *after) : std::nullopt;
}

// The entries are positional, so their order must follow DialogFunction's. The two reading lambdas
// name kFunction inside its own initialiser, without a capture, because it has static storage and
// they need it only once called.
const DialogFunction kFunction{
    "showmessage",
    "ShowMessage",
    "ShowMessage",
    isShowMessageName,
    [](std::string_view text) { return anyReading(kFunction, readShowMessageCall(text)); },
    [](std::string_view text) {
        return anyLeadingReading(kFunction, readLeadingShowMessageCall(text));
    },
    [](const AnyRequest& request) { return generate(requestOf(request)); },
    [](const AnyRequest& request) {
        return showFunctionInfo(requestOf(request).function).identifier;
    },
    edited,
    locked,
};

} // namespace

// Hands out the one static row by reference, not a copy.
const DialogFunction& callFunction() {
    return kFunction;
}

} // namespace quorvel::showmessage
