// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes the input dialogs' reader and generator. The input read as it stands, as a call
// written by hand, fails only with an error at a place in the text; a call read generates a
// text that reads back as a request generating the same text, and an edit that changes
// nothing gives the input back byte for byte. A request built from the input generates a
// text that reads back the same way.

#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/input.h"
#include "core/inputfunction.h"
#include "core/inputreader.h"
#include "core/lexer.h"
#include "core/text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace quorvel;
using namespace quorvel::input;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Whether code begins with its first token: comments before it stand outside the call read
// back (before a variable assigned, before the call's name).
bool startsWithItsToken(std::string_view code) {
    const std::string_view trimmed = trimmedText(code);
    pascal::Lexer lexer(trimmed, pascal::Lexer::Text::Piece);
    const pascal::Token first = lexer.next();
    return first.kind == pascal::TokenKind::End || first.begin == 0;
}

// The generated text reads back as a request that generates it again. Code that is literal
// pieces alone (#32) reads back as the literal, which is written in the generator's own way
// (' '), and comments before a variable assigned stand outside the call read back: with
// such code, the text written for the request read is the one that comes back.
void roundTrip(const InputRequest& request) {
    const std::optional<std::string> text = generate(request);
    if (!text) {
        return;
    }
    const auto readBack = [&request](const std::string& written) {
        const InputReading reading = readInputCall(written);
        check(std::holds_alternative<InputRequest>(reading));
        InputRequest read = std::get<InputRequest>(reading);
        read.embedded = request.embedded;
        return generate(read);
    };
    const std::optional<std::string> again = readBack(*text);
    const bool code =
        request.caption.isCode || request.prompt.isCode ||
        (request.function == InputFunction::InputBox && request.defaultValue.isCode) ||
        !startsWithItsToken(request.assignee);
    if (!code) {
        check(again == text);
    } else {
        check(again && readBack(*again) == again);
    }
}

// A request from the input's bytes: its first bytes choose, the rest split at '|' into its
// texts.
InputRequest requestOf(std::string_view data) {
    InputRequest r;
    if (data.size() < 3) {
        return r;
    }
    const auto choice = static_cast<unsigned char>(data[0]);
    const auto codes = static_cast<unsigned char>(data[1]);
    r.function = kInputFunctions[choice % kInputFunctions.size()].function;
    r.shape = kInputShapes[(choice / 8) % kInputShapes.size()].shape;
    r.embedded = (choice & 0x80) != 0;
    r.exits = (codes & 0x40) == 0;
    // Every text as the fields and the options hand it over: its line breaks CR LF.
    std::string parts[7];
    std::size_t at = 2;
    for (std::string& part : parts) {
        const std::size_t bar = std::min(data.find('|', at), data.size());
        part = normalizeLineBreaks(data.substr(at, bar - at));
        at = std::min(bar + 1, data.size());
    }
    r.caption = {parts[0], (codes & 1) != 0};
    r.prompt = {parts[1], (codes & 2) != 0};
    r.defaultValue = {parts[2], (codes & 4) != 0};
    r.variable = parts[3].empty() ? "S" : parts[3];
    r.assignee = parts[4].empty() ? "S" : parts[4];
    r.mask = parts[5].empty() ? "True" : parts[5];
    r.closeQuery = parts[6];
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes), size);

    const InputReading whole = readInputCall(raw);
    if (const auto* error = std::get_if<CallError>(&whole)) {
        check(error->line >= 1 && error->column >= 1 && !error->message.empty());
    } else {
        roundTrip(std::get<InputRequest>(whole));
    }

    const AnyLeadingCallReading leading = callFunction().readLeadingCall(raw);
    if (const auto* call = std::get_if<AnyLeadingCall>(&leading)) {
        check(call->begin <= call->end && call->end <= raw.size());
        const InputRequest& request = *call->request.as<InputRequest>();
        roundTrip(request);
        // An edit that changes nothing gives the text back.
        const std::optional<ReadCall> read = readCallOf(leading);
        check(editedText(raw, read, generate(request)) == raw);
    } else {
        const CallError& error = std::get<CallError>(leading);
        check(error.line >= 1 && error.column >= 1 && !error.message.empty());
    }

    roundTrip(requestOf(raw));
    return 0;
}
