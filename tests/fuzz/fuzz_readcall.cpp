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
//
// The same holds for the message box: a request built from the input generates a text
// that reads back as a request generating the same text and passing the same flags, and
// the input read as a message box call, or as a call of either function, fails only with
// an error at a place in the text and otherwise passes the same round trip.

#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/generator.h"
#include "core/messagebox.h"
#include "core/pascalcode.h"
#include "fuzz_request.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

using quorvel::CallError;
using quorvel::DialogRequest;
using quorvel::MessageBoxRequest;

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
                a.branches[i].carriedLabel != b.branches[i].carriedLabel ||
                a.branches[i].statement != b.branches[i].statement) {
                return false;
            }
        }
    }
    return a.buttons == b.buttons && a.returnValues == b.returnValues &&
           a.dialogTypeIndex == b.dialogTypeIndex &&
           quorvel::helpContextFragment(a) == quorvel::helpContextFragment(b) &&
           a.breakLines == b.breakLines && a.shape == b.shape &&
           a.messageIsCode == b.messageIsCode && a.captionIsCode == b.captionIsCode &&
           a.caption.has_value() == b.caption.has_value() && a.defaultButton == b.defaultButton &&
           a.comparison == b.comparison && a.closeButton == b.closeButton &&
           a.closeResult == b.closeResult;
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

// ---------------------------------------------------------------------------------------
// The message box

// A message box request: byte 0 the button set (bits 0 to 2), Help (bit 3) and the icon
// (bits 4 to 6); byte 1 the default button (bits 0 and 1, kept within the box's buttons),
// the modality (bits 2 and 3) and the other flags (bits 4 to 7); byte 2 and bit 0 of byte 3
// the ticked results; byte 3 the shape (bits 1 and 2), the function (bits 3 and 4), '<>'
// (bit 5), an embedded call (bit 6) and Break Lines (bit 7); byte 4 a code message (bit 0)
// and a code caption (bit 1). The rest is the message, then after a '|' the caption, then
// after another '|' the handle, each with CR LF line breaks as the page's fields hand them
// over.
MessageBoxRequest boxRequestFrom(const std::uint8_t* data, std::size_t size) {
    auto byte = [&](std::size_t i) -> unsigned { return i < size ? data[i] : 0u; };
    MessageBoxRequest r;
    r.buttonSet = static_cast<int>(byte(0) & 7) % quorvel::kBoxButtonSetCount;
    r.help = byte(0) >> 3 & 1;
    r.icon = static_cast<int>(byte(0) >> 4 & 7) % (quorvel::kBoxIconCount + 1) - 1;
    r.defaultButton =
        std::min(static_cast<int>(byte(1) & 3), quorvel::boxButtonCount(r.buttonSet, r.help) - 1);
    r.modality = static_cast<int>(byte(1) >> 2 & 3) % quorvel::kBoxModalityCount;
    for (int i = 0; i < quorvel::kBoxOtherFlagCount; ++i) {
        r.otherFlags[i] = byte(1) >> (4 + i) & 1;
    }
    const unsigned results = byte(2) | (byte(3) & 1) << 8;
    for (int i = 0; i < quorvel::kBoxResultCount; ++i) {
        r.returnValues[i] = results >> i & 1;
    }
    r.shape = static_cast<quorvel::CallShape>((byte(3) >> 1 & 3) % 3);
    r.function = static_cast<quorvel::BoxFunction>(byte(3) >> 3 & 3);
    r.comparison = byte(3) >> 5 & 1 ? quorvel::Comparison::NotEqual : quorvel::Comparison::Equal;
    r.embedded = byte(3) >> 6 & 1;
    r.breakLines = byte(3) >> 7 & 1;
    r.messageIsCode = byte(4) & 1;
    r.captionIsCode = byte(4) >> 1 & 1;
    const std::size_t start = std::min<std::size_t>(size, 5);
    std::string_view text(reinterpret_cast<const char*>(data) + start, size - start);
    const std::size_t bar = text.find('|');
    r.message = quorvel::normalizeLineBreaks(text.substr(0, bar));
    if (bar != std::string_view::npos) {
        text.remove_prefix(bar + 1);
        const std::size_t second = text.find('|');
        r.caption = quorvel::normalizeLineBreaks(text.substr(0, second));
        if (second != std::string_view::npos) {
            r.handle = quorvel::normalizeLineBreaks(text.substr(second + 1));
        }
    }
    return r;
}

// Reads text, which the generator wrote for a message box request, as read does.
MessageBoxRequest readBox(const std::string& text, bool embedded) {
    if (!embedded) {
        const quorvel::MessageBoxReading reading = quorvel::readMessageBoxCall(text);
        check(std::holds_alternative<MessageBoxRequest>(reading));
        return std::get<MessageBoxRequest>(reading);
    }
    const std::string statement = "Answer := " + text + ";";
    const quorvel::LeadingMessageBoxReading reading = quorvel::readLeadingMessageBoxCall(statement);
    check(std::holds_alternative<quorvel::LeadingMessageBoxCall>(reading));
    const quorvel::LeadingMessageBoxCall& call = std::get<quorvel::LeadingMessageBoxCall>(reading);
    check(call.request.embedded);
    check(statement.substr(call.begin, call.end - call.begin) == text);
    return call.request;
}

// Reads text as readBox does, and checks that generating the request read gives text again.
MessageBoxRequest readBoxBack(const std::string& text, bool embedded) {
    MessageBoxRequest request = readBox(text, embedded);
    check(quorvel::generate(request) == text);
    return request;
}

void checkBox(const std::uint8_t* data, std::size_t size) {
    const MessageBoxRequest r = boxRequestFrom(data, size);
    if (const auto text = quorvel::generate(r)) {
        const MessageBoxRequest read = readBoxBack(*text, r.embedded);
        check(read.shape == (r.embedded ? quorvel::CallShape::Message : r.shape));
        check(quorvel::boxFlagsValue(read) == quorvel::boxFlagsValue(r));
        check(read.function == r.function);
        check(read.shape != quorvel::CallShape::MessageThen || read.comparison == r.comparison);
    }

    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const quorvel::MessageBoxReading reading = quorvel::readMessageBoxCall(raw);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        check(error->line >= 1 && error->column >= 1 && !error->message.empty());
    } else {
        const MessageBoxRequest& handWritten = std::get<MessageBoxRequest>(reading);
        if (const auto text = quorvel::generate(handWritten)) {
            readBoxBack(*text, handWritten.embedded);
        }
    }
    const quorvel::LeadingMessageBoxReading leading = quorvel::readLeadingMessageBoxCall(raw);
    if (const auto* call = std::get_if<quorvel::LeadingMessageBoxCall>(&leading)) {
        check(call->begin <= call->end && call->end <= raw.size());
        const quorvel::MessageBoxReading alone =
            quorvel::readMessageBoxCall(raw.substr(call->begin, call->end - call->begin));
        check(std::holds_alternative<MessageBoxRequest>(alone));
    } else {
        check(!std::holds_alternative<MessageBoxRequest>(reading));
    }
    const quorvel::AnyCallReading any = quorvel::readAnyCall(raw);
    if (const auto* error = std::get_if<CallError>(&any)) {
        check(error->line >= 1 && error->column >= 1 && !error->message.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkBox(data, size);
    DialogRequest r = quorvel::fuzz::requestFrom(data, size);
    r.message = quorvel::normalizeLineBreaks(r.message);
    addCodeForms(r, data, size);
    if (const auto text = quorvel::generate(r); text && helpContextComesBack(r)) {
        const DialogRequest read = ::read(*text, r.embedded);
        check(read.shape == (r.embedded ? quorvel::CallShape::Message : r.shape));
        check(read.buttons == r.buttons);
        check(read.helpContext == quorvel::helpContextFragment(r));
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
