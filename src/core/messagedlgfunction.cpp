// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "messagedlgfunction.h"

#include "calledit.h"
#include "callreader.h"
#include "dialogedit.h"
#include "generator.h"
#include "lexer.h"
#include "vocabulary.h"

#include <algorithm>
#include <utility>

namespace quorvel::messagedlg {

namespace {

const DialogRequest& requestOf(const AnyRequest& request) {
    return *request.as<DialogRequest>();
}

// The request that generated text stands for, read as a MessageDlg call; an embedded call
// is generated as the plain call.
std::optional<DialogRequest> requestAfter(const LeadingCall& call, const std::string& generated) {
    CallReading reading = readCall(generated);
    auto* after = std::get_if<DialogRequest>(&reading);
    if (after == nullptr) {
        return std::nullopt;
    }
    if (call.request.embedded && after->shape == CallShape::Message) {
        after->embedded = true;
    }
    return std::move(*after);
}

// The changed parts rewritten in place, or else the generated call in the call's place,
// with the arguments whose value did not change in the text they had.
std::string edited(std::string_view text, const AnyLeadingCall& any, const std::string& generated) {
    const LeadingCall& call = *any.as<LeadingCall>();
    std::optional<DialogRequest> after = requestAfter(call, generated);
    if (!after) {
        return spliceCall(text, call.begin, call.end, generated);
    }
    if (std::optional<std::string> inPlace = editedInPlace(text, call, *after)) {
        return std::move(*inPlace);
    }
    const std::optional<std::string> kept = keepingArguments(text, call, *after, generated);
    return spliceCall(text, call.begin, call.end, kept ? *kept : generated);
}

std::optional<std::string> locked(std::string_view text, const AnyLeadingCall& any,
                                  const std::string& generated) {
    const LeadingCall& call = *any.as<LeadingCall>();
    const std::optional<DialogRequest> after = requestAfter(call, generated);
    return after ? lockedChange(text, call, *after) : std::nullopt;
}

const DialogFunction kFunction{
    "messagedlg",
    "MessageDlg",
    "MessageDlg",
    [](std::string_view name) {
        return std::ranges::any_of(kDialogVariants, [name](const DialogVariantInfo& info) {
            return pascal::sameName(name, info.identifier);
        });
    },
    [](std::string_view text) { return anyReading(kFunction, readCall(text)); },
    [](std::string_view text) { return anyLeadingReading(kFunction, readLeadingCall(text)); },
    [](const AnyRequest& request) { return generate(requestOf(request)); },
    [](const AnyRequest& request) -> std::string_view {
        return variantInfo(requestOf(request).variant).identifier;
    },
    edited,
    locked,
};

} // namespace

const DialogFunction& callFunction() {
    return kFunction;
}

} // namespace quorvel::messagedlg
