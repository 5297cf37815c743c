// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "calledit.h"

#include "inplace.h"
#include "shapereader.h"

namespace quorvel {

namespace {

// Whether the last line of text is a '//' comment: a case whose unticked branches stay as
// comment lines after it.
bool endsInLineComment(std::string_view text) {
    const std::size_t at = text.find_last_of("\r\n");
    return text.substr(at == std::string_view::npos ? 0 : at + 1).starts_with("//");
}

// Whether text holds nothing but blanks and tabs up to its first line break or its end.
bool blankToLineEnd(std::string_view text) {
    const std::size_t at = text.find_first_not_of(" \t");
    return at == std::string_view::npos || text[at] == '\r' || text[at] == '\n';
}

} // namespace

std::optional<ReadCall> readCallOf(const AnyLeadingCallReading& reading) {
    const auto* call = std::get_if<AnyLeadingCall>(&reading);
    if (call == nullptr) {
        return std::nullopt;
    }
    return ReadCall{call->begin, call->end, call->function().generate(call->request), *call};
}

std::string spliceCall(std::string_view text, std::size_t begin, std::size_t end,
                       std::string_view generated) {
    const std::string_view lineBreak = lineBreakOf(text);
    const std::string_view indentation = indentationAt(text, begin);

    std::string out(text.substr(0, begin));
    out.reserve(text.size() + generated.size());
    for (std::size_t i = 0; i < generated.size(); ++i) {
        if (generated[i] != '\r' && generated[i] != '\n') {
            out += generated[i];
            continue;
        }
        if (generated[i] == '\r' && i + 1 < generated.size() && generated[i + 1] == '\n') {
            ++i;
        }
        out += lineBreak;
        out += indentation;
    }
    // Text after the call on its line goes on a line of its own where the generated text
    // ends in a comment line, which would hide it.
    const std::string_view after = text.substr(end);
    if (endsInLineComment(generated) && !blankToLineEnd(after)) {
        out += lineBreak;
        out += indentation;
    }
    out += after;
    return out;
}

namespace {

// The texts of the compiler directives in text[within], in their order.
std::vector<std::string_view> directiveTexts(std::string_view text, Span within) {
    std::vector<std::string_view> texts;
    for (const Span d : inplace::directivesIn(text, within)) {
        texts.push_back(d.of(text));
    }
    return texts;
}

// The edited text and why it cannot be written, if it cannot.
struct Edit {
    std::string text;
    std::optional<std::string> refusal;
};

Edit edit(std::string_view text, const std::optional<ReadCall>& call,
          const std::optional<std::string>& generated) {
    if (!call || !generated || generated == call->generated) {
        return {std::string(text), std::nullopt};
    }
    const DialogFunction& function = call->call.function();
    if (std::optional<std::string> problem = function.lockedChange(text, call->call, *generated)) {
        return {std::string(text), std::move(problem)};
    }
    std::string out = function.edited(text, call->call, *generated);
    // Every directive of the call stays, in its order: what could not be kept in its place
    // is refused, not dropped.
    const std::size_t after = text.size() - call->end;
    const std::vector<std::string_view> before = directiveTexts(text, Span{call->begin, call->end});
    if (!before.empty() && before != directiveTexts(out, Span{call->begin, out.size() - after})) {
        return {std::string(text), "the call holds the compiler directive " +
                                       std::string(before.front()) +
                                       ", which this change cannot keep in its place"};
    }
    return {std::move(out), std::nullopt};
}

} // namespace

std::optional<std::string> editRefusal(std::string_view text, const std::optional<ReadCall>& call,
                                       const std::optional<std::string>& generated) {
    return edit(text, call, generated).refusal;
}

std::string editedText(std::string_view text, const std::optional<ReadCall>& call,
                       const std::optional<std::string>& generated) {
    return edit(text, call, generated).text;
}

std::optional<CallError> layoutRefusal(std::string_view text,
                                       const AnyLeadingCallReading& reading) {
    const std::optional<ReadCall> call = readCallOf(reading);
    if (!call || !call->generated) {
        return std::nullopt;
    }
    const std::vector<Span> directives = inplace::directivesIn(text, Span{call->begin, call->end});
    std::vector<std::string_view> written =
        directiveTexts(*call->generated, Span{0, call->generated->size()});
    // The directives the generated text keeps (inside code it carries) are the first ones
    // in order; the first one it lacks is where the call is refused.
    std::size_t kept = 0;
    for (const Span d : directives) {
        if (kept < written.size() && written[kept] == d.of(text)) {
            ++kept;
            continue;
        }
        return reading::errorAt(text, d.begin,
                                "the compiler directive " + std::string(d.of(text)) +
                                    " has no place in the window's layout of the call");
    }
    return std::nullopt;
}

} // namespace quorvel
