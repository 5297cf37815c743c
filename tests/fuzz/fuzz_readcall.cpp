// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes the call reader. A request built from the input, its message as the message
// field hands it over, is generated, read back and generated again: the two texts must be
// the same bytes. The input is also read as it stands, as a call written by hand: the
// reader must not fail in any other way than with an error at a place in the text, and
// what it reads must pass the same round trip.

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
