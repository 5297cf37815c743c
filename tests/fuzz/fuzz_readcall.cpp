// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes the call reader. A request built from the input, its message as the message
// field hands it over, is generated, read back and generated again: the two texts must be
// the same bytes. The input is also read as it stands, as a call written by hand: the
// reader must not fail in any other way than with an error at a place in the text, and
// what it reads must pass the same round trip. Read as the start of a longer text, the
// input gives the call that readCall reads from the text the reading places it in.

#include "core/callreader.h"
#include "core/generator.h"
#include "fuzz_request.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using quorvel::CallError;
using quorvel::DialogRequest;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Help-context texts that cannot come back. The reader finds the end of the help context
// by the call's closing parenthesis, outside parentheses and before any fifth argument,
// so a parenthesis, a comma or a line break in it ends it elsewhere; and after "//" the
// rest of the line, the closing parenthesis included, is a comment in the generated
// code itself.
bool helpContextComesBack(std::string_view help) {
    return help.find_first_of("(),\r\n") == std::string_view::npos &&
           help.find("//") == std::string_view::npos;
}

bool sameRequest(const DialogRequest& a, const DialogRequest& b) {
    return a.message == b.message && a.buttons == b.buttons && a.returnValues == b.returnValues &&
           a.dialogTypeIndex == b.dialogTypeIndex && a.helpContext == b.helpContext &&
           a.breakLines == b.breakLines && a.shape == b.shape;
}

// Reads raw as the start of a longer text: the call's text lies inside it and holds, read
// alone, the same request; a text readCall reads whole is read the same way.
void checkLeading(std::string_view raw, const quorvel::CallReading& whole) {
    const quorvel::LeadingCallReading leading = quorvel::readLeadingCall(raw);
    if (const auto* error = std::get_if<CallError>(&leading)) {
        check(error->line >= 1 && error->column >= 1 && !error->message.empty());
        check(!std::holds_alternative<DialogRequest>(whole));
        return;
    }
    const quorvel::LeadingCall& call = std::get<quorvel::LeadingCall>(leading);
    check(call.begin <= call.end && call.end <= raw.size());
    const quorvel::CallReading alone =
        quorvel::readCall(raw.substr(call.begin, call.end - call.begin));
    check(std::holds_alternative<DialogRequest>(alone));
    check(sameRequest(std::get<DialogRequest>(alone), call.request));
    if (const auto* request = std::get_if<DialogRequest>(&whole)) {
        check(sameRequest(*request, call.request));
    }
}

// Reads text, which the generator wrote for a request, and checks that generating the
// request read gives text again; returns that request.
DialogRequest readBack(const std::string& text) {
    const quorvel::CallReading reading = quorvel::readCall(text);
    check(std::holds_alternative<DialogRequest>(reading));
    const DialogRequest& read = std::get<DialogRequest>(reading);
    check(quorvel::generate(read) == text);
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DialogRequest r = quorvel::fuzz::requestFrom(data, size);
    r.message = quorvel::normalizeLineBreaks(r.message);
    if (const auto text = quorvel::generate(r); text && helpContextComesBack(r.helpContext)) {
        const DialogRequest read = readBack(*text);
        check(read.shape == r.shape);
        check(read.buttons == r.buttons);
        check(read.helpContext == r.helpContext);
    }

    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const quorvel::CallReading reading = quorvel::readCall(raw);
    checkLeading(raw, reading);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        check(error->line >= 1 && error->column >= 1 && !error->message.empty());
        return 0;
    }
    const DialogRequest& handWritten = std::get<DialogRequest>(reading);
    if (const auto text = quorvel::generate(handWritten);
        text && helpContextComesBack(handWritten.helpContext)) {
        readBack(*text);
    }
    return 0;
}
