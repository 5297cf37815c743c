// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes the call reader. A request built from the input, its message as the message
// field hands it over, is generated, read back and generated again: the two texts must be
// the same bytes. The input is also read as it stands, as a call written by hand: the
// reader must not fail in any other way than with an error at a place in the text, and
// what it reads must pass the same round trip. Read as the start of a longer text, the
// input gives the call that readCall reads from the text the reading places it in.
//
// Beyond the fields the window's controls set, the request may hold a code message, a
// caption (literal or code), a default button, the '<>' comparison and an embedded call.
// An embedded call is read back from a statement that holds it, as an editor's selection
// would hold it.

#include "core/callreader.h"
#include "core/generator.h"
#include "core/pascalcode.h"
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
// by the call's closing parenthesis, outside parentheses, or by the comma before a default
// button, outside parentheses and brackets; so a parenthesis, a comma or a line break in
// it ends it elsewhere, and so does a bracket before a default button. After "//" the rest
// of the line, the closing parenthesis included, is a comment in the generated code itself.
bool helpContextComesBack(const DialogRequest& r) {
    const std::string_view help = r.helpContext;
    return help.find_first_of("(),\r\n") == std::string_view::npos &&
           help.find("//") == std::string_view::npos &&
           (r.defaultButton < 0 || help.find_first_of("[]") == std::string_view::npos);
}

// Equal requests. Code text read from an indented call lacks that indentation on its
// continuation lines, which the call read alone keeps: compareCode says whether to compare
// it. Whether the call is embedded depends on the text around it, and is not compared.
bool sameRequest(const DialogRequest& a, const DialogRequest& b, bool compareCode = true) {
    const bool code =
        a.messageIsCode || (a.caption && a.captionIsCode) || !a.branches.empty() || a.elsePart;
    if (compareCode || !code) {
        if (a.message != b.message || a.caption != b.caption || a.elsePart != b.elsePart ||
            a.branches.size() != b.branches.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.branches.size(); ++i) {
            if (a.branches[i].labels != b.branches[i].labels ||
                a.branches[i].statement != b.branches[i].statement) {
                return false;
            }
        }
    }
    return a.buttons == b.buttons && a.returnValues == b.returnValues &&
           a.dialogTypeIndex == b.dialogTypeIndex && a.helpContext == b.helpContext &&
           a.breakLines == b.breakLines && a.shape == b.shape &&
           a.messageIsCode == b.messageIsCode && a.captionIsCode == b.captionIsCode &&
           a.caption.has_value() == b.caption.has_value() && a.defaultButton == b.defaultButton &&
           a.comparison == b.comparison;
}

// Whether the line on which offset stands has no indentation before it.
bool startsItsLine(std::string_view text, std::size_t offset) {
    const std::size_t lineBreak = text.substr(0, offset).find_last_of("\r\n");
    const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
    return lineStart == offset || (text[lineStart] != ' ' && text[lineStart] != '\t');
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
    check(
        sameRequest(std::get<DialogRequest>(alone), call.request, startsItsLine(raw, call.begin)));
    if (const auto* request = std::get_if<DialogRequest>(&whole)) {
        check(sameRequest(*request, call.request));
    }
}

// Reads text, which the generator wrote for a request; returns the request read. An
// embedded call is read from an assignment that holds it.
DialogRequest read(const std::string& text, bool embedded) {
    if (!embedded) {
        const quorvel::CallReading reading = quorvel::readCall(text);
        check(std::holds_alternative<DialogRequest>(reading));
        return std::get<DialogRequest>(reading);
    }
    const std::string statement = "Answer := " + text + ";";
    const quorvel::LeadingCallReading reading = quorvel::readLeadingCall(statement);
    check(std::holds_alternative<quorvel::LeadingCall>(reading));
    const quorvel::LeadingCall& call = std::get<quorvel::LeadingCall>(reading);
    check(call.request.embedded);
    check(statement.substr(call.begin, call.end - call.begin) == text);
    return call.request;
}

// Reads text as read does, and checks that generating the request read gives text again.
DialogRequest readBack(const std::string& text, bool embedded) {
    DialogRequest request = read(text, embedded);
    check(quorvel::generate(request) == text);
    return request;
}

// The fields beyond the window's controls, from bits the window's fields leave unused:
// byte 4 above the shape (byte 4 / 3) and the flag bytes' top two bits. A caption takes
// the message's text up to its first '|', if it has one.
void addCodeForms(DialogRequest& r, const std::uint8_t* data, std::size_t size) {
    auto byte = [&](std::size_t i) -> unsigned { return i < size ? data[i] : 0u; };
    const unsigned extras = byte(4) / 3;
    r.messageIsCode = extras & 1;
    if (extras & 2) {
        const std::size_t bar = r.message.find('|');
        r.caption = bar == std::string::npos ? "" : r.message.substr(0, bar);
        r.message.erase(0, bar == std::string::npos ? 0 : bar + 1);
        r.captionIsCode = extras & 4;
    }
    r.comparison = extras & 8 ? quorvel::Comparison::NotEqual : quorvel::Comparison::Equal;
    r.embedded = extras & 16;
    const int defaultButton = static_cast<int>((extras >> 5 & 3) * 4 + (byte(2) >> 6)) - 1;
    r.defaultButton = defaultButton < quorvel::kButtonCount ? defaultButton : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DialogRequest r = quorvel::fuzz::requestFrom(data, size);
    r.message = quorvel::normalizeLineBreaks(r.message);
    addCodeForms(r, data, size);
    if (const auto text = quorvel::generate(r); text && helpContextComesBack(r)) {
        const DialogRequest read = ::read(*text, r.embedded);
        check(read.shape == (r.embedded ? quorvel::CallShape::Message : r.shape));
        check(read.buttons == r.buttons);
        check(read.helpContext == r.helpContext);
        check(read.defaultButton == r.defaultButton);
        check(read.caption.has_value() == r.caption.has_value());
        check(read.shape != quorvel::CallShape::MessageThen || read.comparison == r.comparison);
        // Code of literal pieces alone reads back as the literal, which may be written
        // otherwise; any other code comes back as it was.
        if (read.messageIsCode == r.messageIsCode && read.captionIsCode == r.captionIsCode) {
            check(quorvel::generate(read) == text);
        }
        // Whatever it became, what was read generates itself again.
        const auto again = quorvel::generate(read);
        check(again.has_value());
        readBack(*again, read.embedded);
    }

    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const quorvel::CallReading reading = quorvel::readCall(raw);
    checkLeading(raw, reading);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        check(error->line >= 1 && error->column >= 1 && !error->message.empty());
        return 0;
    }
    const DialogRequest& handWritten = std::get<DialogRequest>(reading);
    check(!handWritten.messageIsCode || !quorvel::expressionProblem(handWritten.message));
    if (const auto text = quorvel::generate(handWritten);
        text && helpContextComesBack(handWritten)) {
        readBack(*text, handWritten.embedded);
    }
    return 0;
}
