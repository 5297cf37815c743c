// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The ShowMessage family's in-place writer (showmessage.h).

#include "inplace.h"
#include "showmessage.h"
#include "text.h"

#include <initializer_list>

namespace quorvel {

namespace {

using inplace::TextEdits;

// The count of arguments a call of function takes, message included. editedInPlace checks it
// against the spans that were read before it indexes them, so a new enumerator needs its count
// here, its parts in partAt and its text in sourceOf.
std::size_t argumentCount(ShowFunction function) {
    switch (function) {
    case ShowFunction::Plain:
        return 1;
    case ShowFunction::Fmt:
        return 2;
    case ShowFunction::Pos:
        return 3;
    }
    return 1;
}

// The part the i-th argument of a call of function holds.
ShowPart partAt(ShowFunction function, std::size_t i) {
    // The message comes first in each of the three functions; i must be below
    // argumentCount(function), as the later positions are not checked. For Fmt, 1 is the
    // arguments; for Pos, 1 is X and 2 is Y.
    if (i == 0) {
        return ShowPart::Message;
    }
    if (function == ShowFunction::Fmt) {
        return ShowPart::Arguments;
    }
    return i == 1 ? ShowPart::X : ShowPart::Y;
}

// The source a part of a request writes.
std::string sourceOf(const ShowMessageRequest& request, ShowPart part) {
    // Parts are compared through this text and not through the raw fields, so a difference that is
    // not written is no change: empty format arguments and "[]" both give "[]".
    switch (part) {
    case ShowPart::Message:
        return showMessageSource(request);
    case ShowPart::Arguments:
        return showArgumentsSource(request);
    case ShowPart::X:
        return std::string(trimmedText(request.x));
    case ShowPart::Y:
        return std::string(trimmedText(request.y));
    }
    return {};
}

// The message as source where the read call's message stood: a literal in the line-break
// form that the old literal used, where it used one.
std::string messageLike(const ShowMessageRequest& after, std::string_view oldSource) {
    // Code and a message without line breaking have no break form to carry over, so the
    // generator's own text serves.
    if (after.messageIsCode || !after.breakLines) {
        return showMessageSource(after);
    }
    // The break piece comes from the old literal first, then from the request's lineBreakPiece,
    // and is #13#10 where neither has one.
    const std::optional<std::string> piece = inplace::lineBreakPieceOf(oldSource);
    const std::string text = normalizeLineBreaks(after.message);
    return inplace::quotedWith(trimmedText(text), piece ? *piece
                                                  : after.lineBreakPiece.empty()
                                                      ? std::string("#13#10")
                                                      : after.lineBreakPiece);
}

} // namespace

std::vector<ShowLockedPart> lockedParts(std::string_view text, const LeadingShowMessageCall& call) {
    std::vector<ShowLockedPart> locked;
    // The index is a position in the call as read, so that call's function, not the wanted one,
    // turns it into a part.
    for (auto& [index, directive] : inplace::argumentsWithDirectives(text, call.parts)) {
        locked.push_back(
            ShowLockedPart{partAt(call.request.function, index), std::move(directive)});
    }
    return locked;
}

// Reports the first locked part whose written source would change; locked parts that stay the same
// do not stand in the way.
std::optional<std::string> lockedChange(std::string_view text, const LeadingShowMessageCall& call,
                                        const ShowMessageRequest& after) {
    const ShowMessageRequest& before = call.request;
    for (const ShowLockedPart& locked : lockedParts(text, call)) {
        // A part the function no longer has changes too.
        const bool kept = locked.part == ShowPart::Message || before.function == after.function;
        // With another function, everything after the message is rewritten, so a locked argument
        // there counts as changed even if its text is equal: from Fmt to Pos, locked format
        // arguments are reported without a comparison.
        if (kept && sourceOf(before, locked.part) == sourceOf(after, locked.part)) {
            continue;
        }
        const char* what = locked.part == ShowPart::Message     ? "the message holds"
                           : locked.part == ShowPart::Arguments ? "the format arguments hold"
                           : locked.part == ShowPart::X         ? "the X position holds"
                                                                : "the Y position holds";
        return std::string(what) + " the compiler directive " + locked.directive +
               " and cannot be changed";
    }
    return std::nullopt;
}

std::optional<std::string> editedInPlace(std::string_view text, const LeadingShowMessageCall& call,
                                         const ShowMessageRequest& after) {
    const ShowMessageRequest& before = call.request;
    const CallParts& parts = call.parts;
    // No edit below adds or drops the ';' or alters qualifiers, so such a change gives nothing.
    // The count check also guarantees that arguments[0] and back() exist.
    if (before.embedded != after.embedded || before.qualifier != after.qualifier ||
        parts.arguments.size() != argumentCount(before.function)) {
        return std::nullopt;
    }
    TextEdits edits(text);
    const auto place = [&](const std::string& source) { return edits.placed(source, call.begin); };
    // The name is touched only for another function; otherwise its spelling, such as
    // "showmessage", stays as typed.
    if (before.function != after.function) {
        edits.replace(parts.name,
                      inplace::withQualifiers(parts.name.of(text),
                                              showFunctionInfo(after.function).identifier));
    }
    const Span message = parts.arguments[0];
    // Both sides are compared in the generator's form, but messageLike supplies the new text, so
    // the old literal's break form survives the edit.
    if (sourceOf(before, ShowPart::Message) != sourceOf(after, ShowPart::Message)) {
        edits.replace(message, place(messageLike(after, message.of(text))));
    }
    // The same function means the same part at each index, so arguments are compared one by one
    // and the text between them stays. Plain has no index 1 and skips the loop.
    if (before.function == after.function) {
        for (std::size_t i = 1; i < parts.arguments.size(); ++i) {
            const ShowPart part = partAt(before.function, i);
            if (sourceOf(before, part) != sourceOf(after, part)) {
                edits.replace(parts.arguments[i], place(sourceOf(after, part)));
            }
        }
        return edits.applied();
    }
    // Another function: its arguments after the message take the place of the old ones,
    // with the call's own comma.
    const std::string_view comma = inplace::commaStyle(text, parts);
    // Stays empty for Plain, which makes the replacement below a plain removal.
    std::string rest;
    const auto add = [&](ShowPart part) {
        rest += comma;
        rest += place(sourceOf(after, part));
    };
    if (after.function == ShowFunction::Fmt) {
        add(ShowPart::Arguments);
    } else if (after.function == ShowFunction::Pos) {
        add(ShowPart::X);
        add(ShowPart::Y);
    }
    // The span starts where the message ends, so it takes in the old commas and does not overlap
    // the message's own edit. From Fmt to Plain, ", [Count]" goes; from Plain to Pos, the span is
    // empty and X and Y are inserted after the message.
    edits.replace(Span{message.end, parts.arguments.back().end}, std::move(rest));
    return edits.applied();
}

} // namespace quorvel
