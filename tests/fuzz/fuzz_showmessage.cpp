// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes the ShowMessage family's reader and in-place writer. The input is read as a whole
// text and as the start of a longer one: the reader must fail only with an error at a
// place in the text. A call read must lie inside the text, and what its request generates
// must read back as a request that generates the same bytes; an edit that changes nothing
// gives the text back byte for byte, and one that changes the message or the function
// keeps every byte before and after the call.

#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/showmessage.h"
#include "core/showmessagefunction.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace quorvel;

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void checkError(const CallError& error, std::string_view text) {
    check(error.line >= 1 && error.column >= 1 && !error.message.empty());
    check(static_cast<std::size_t>(error.line) <= text.size() + 1);
}

// The request's text reads back as a request writing the same bytes.
void roundTrip(const ShowMessageRequest& request) {
    const std::optional<std::string> generated = generate(request);
    if (!generated) {
        return;
    }
    ShowMessageReading back = readShowMessageCall(*generated);
    auto* again = std::get_if<ShowMessageRequest>(&back);
    check(again != nullptr);
    again->embedded = request.embedded; // a call without its ';' reads as one standing alone
    check(generate(*again) == generated);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ShowMessageReading whole = readShowMessageCall(text);
    if (const auto* error = std::get_if<CallError>(&whole)) {
        checkError(*error, text);
    } else {
        roundTrip(std::get<ShowMessageRequest>(whole));
    }

    const AnyLeadingCallReading leading =
        anyLeadingReading(showmessage::callFunction(), readLeadingShowMessageCall(text));
    if (const auto* error = std::get_if<CallError>(&leading)) {
        checkError(*error, text);
        return 0;
    }
    const auto& any = std::get<AnyLeadingCall>(leading);
    check(any.begin <= any.end && any.end <= text.size());
    const ShowMessageRequest& request = *any.request.as<ShowMessageRequest>();
    roundTrip(request);
    const std::optional<ReadCall> call = readCallOf(leading);
    check(editedText(text, call, call->generated) == text);
    // Changes of the message and of the function leave the text around the call alone.
    ShowMessageRequest changed = request;
    changed.message = "Changed 'text'";
    changed.messageIsCode = false;
    changed.function = static_cast<ShowFunction>((static_cast<int>(request.function) + 1) % 3);
    const std::optional<std::string> generated = generate(changed);
    check(generated.has_value());
    const std::string edited = editedText(text, call, generated);
    const std::string_view after = text.substr(any.end);
    check(edited.starts_with(text.substr(0, any.begin)) && edited.ends_with(after));
    return 0;
}
