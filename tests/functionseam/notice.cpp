// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "notice.h"

#include "core/calledit.h"
#include "core/lexer.h"
#include "core/literal.h"

#include <optional>
#include <variant>

namespace quorvel::notice {

namespace {

using namespace pascal;

// Reads and writes one-line calls of the form Notice('text'); and offers both directions as a
// single DialogFunction. readLeading parses a call at the start of a text and records its range,
// readWhole builds on it and refuses anything after the call, and generated turns a request back
// into code. The lambdas in kFunction wrap these for callers, who reach them through callFunction.
constexpr std::string_view kName = "Notice";

// The text's line and column (from 1) at offset.
CallError errorAt(std::string_view text, std::size_t at, std::string message) {
    CallError error{1, 1, std::move(message)};
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    return error;
}

// A literal of one quoted string, its doubled apostrophes made single.
std::string unquoted(std::string_view quoted) {
    std::string out;
    // The bounds leave out the outer apostrophes. At a doubled one the first is copied and the
    // extra step passes the second, so 'It''s' gives It's.
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        out += quoted[i];
        if (quoted[i] == '\'') {
            ++i;
        }
    }
    return out;
}

std::variant<NoticeCall, CallError> readLeading(std::string_view text) {
    Lexer lexer(text);
    const Token name = lexer.next();
    if (name.kind != TokenKind::Name ||
        !sameName(text.substr(name.begin, name.end - name.begin), kName)) {
        return errorAt(text, name.begin, "expected a call of Notice");
    }
    const auto symbol = [&](const Token& t, std::string_view s) {
        return t.kind == TokenKind::Symbol && text.substr(t.begin, t.end - t.begin) == s;
    };
    if (const Token open = lexer.next(); !symbol(open, "(")) {
        return errorAt(text, open.begin, "expected '(' after Notice");
    }
    const Token literal = lexer.next();
    if (literal.kind != TokenKind::String) {
        return errorAt(text, literal.begin, "expected the message as one quoted string");
    }
    const Token close = lexer.next();
    if (!symbol(close, ")")) {
        return errorAt(text, close.begin, "expected ')' after the message");
    }
    NoticeCall call{
        {unquoted(text.substr(literal.begin, literal.end - literal.begin))}, name.begin, 0};
    Lexer after = lexer;
    const Token semicolon = after.next();
    // The semicolon is optional but counts as part of the call: Notice('a'); ends at 12,
    // Notice('a') at 11. Generated text brings its own, so splicing over this range does not leave
    // two.
    call.end = symbol(semicolon, ";") ? semicolon.end : close.end;
    return call;
}

std::variant<NoticeRequest, CallError> readWhole(std::string_view text) {
    std::variant<NoticeCall, CallError> leading = readLeading(text);
    if (auto* error = std::get_if<CallError>(&leading)) {
        return std::move(*error);
    }
    NoticeCall& call = std::get<NoticeCall>(leading);
    Lexer rest(text.substr(call.end), Lexer::Text::Piece);
    if (const Token t = rest.next(); t.kind != TokenKind::End) {
        // The second lexer counts from the end of the call, so its offset is shifted back before
        // the line and column are worked out in the full text.
        return errorAt(text, call.end + t.begin, "expected nothing after the call");
    }
    return std::move(call.request);
}

std::optional<std::string> generated(const AnyRequest& any) {
    // The request must hold a NoticeRequest, as the pointer is used unchecked.
    const NoticeRequest& request = *any.as<NoticeRequest>();
    if (request.message.empty()) {
        return std::nullopt;
    }
    return std::string(kName) + "(" + quotedText(request.message) + ");";
}

// The readers name kFunction inside its own initializer, which works because they run only when
// called later.
const DialogFunction kFunction{
    "notice",
    kName,
    "Notice",
    [](std::string_view name) { return sameName(name, kName); },
    [](std::string_view text) { return anyReading(kFunction, readWhole(text)); },
    [](std::string_view text) { return anyLeadingReading(kFunction, readLeading(text)); },
    generated,
    [](const AnyRequest&) { return kName; },
    // A changed message rewrites the whole call.
    [](std::string_view text, const AnyLeadingCall& call, const std::string& written) {
        return spliceCall(text, call.begin, call.end, written);
    },
    [](std::string_view, const AnyLeadingCall&, const std::string&) -> std::optional<std::string> {
        return std::nullopt;
    },
};

} // namespace

const DialogFunction& callFunction() {
    return kFunction;
}

} // namespace quorvel::notice
