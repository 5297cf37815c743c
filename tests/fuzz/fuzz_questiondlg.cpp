// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes QuestionDlg's reader and in-place writer. The input is read as a whole text and as
// the start of a longer one: the reader must fail only with an error at a place in the
// text. A call read must lie inside the text, and what its request generates must read back
// as a request that generates the same bytes; an edit that changes nothing gives the text
// back byte for byte, and one that changes the message or the buttons keeps every byte
// before and after the call.

#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/questiondlg.h"
#include "core/questiondlgfunction.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace quorvel;
using namespace quorvel::questiondlg;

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
void roundTrip(const QuestionRequest& request) {
    const std::optional<std::string> generated = generate(request);
    if (!generated) {
        return;
    }
    QuestionReading back = readQuestionCall(*generated);
    auto* again = std::get_if<QuestionRequest>(&back);
    check(again != nullptr);
    again->embedded = request.embedded; // a call without its ';' reads as one standing alone
    check(generate(*again) == generated);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const QuestionReading whole = readQuestionCall(text);
    if (const auto* error = std::get_if<CallError>(&whole)) {
        checkError(*error, text);
    } else {
        roundTrip(std::get<QuestionRequest>(whole));
    }

    const AnyLeadingCallReading leading = callFunction().readLeadingCall(text);
    if (const auto* error = std::get_if<CallError>(&leading)) {
        checkError(*error, text);
        return 0;
    }
    const auto& any = std::get<AnyLeadingCall>(leading);
    check(any.begin <= any.end && any.end <= text.size());
    const QuestionRequest& request = *any.request.as<QuestionRequest>();
    roundTrip(request);
    const std::optional<ReadCall> call = readCallOf(leading);
    check(editedText(text, call, call->generated) == text);
    // Changes of the message and of the buttons leave the text around the call alone.
    QuestionRequest changed = request;
    changed.message = "Changed 'text'";
    changed.messageIsCode = false;
    changed.buttons.push_back(QuestionButton{"mrAll", QuestionText{"&All", false}, false, false});
    if (const std::optional<std::string> generated = generate(changed)) {
        const std::string edited = editedText(text, call, generated);
        check(edited.starts_with(text.substr(0, any.begin)) &&
              edited.ends_with(text.substr(any.end)));
    }
    return 0;
}
