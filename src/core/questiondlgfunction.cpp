// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "questiondlgfunction.h"

#include "calledit.h"
#include "inplace.h"
#include "lexer.h"
#include "literal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorvel::questiondlg {

namespace {

using inplace::TextEdits;

// The breakLines flag counts only for literal text: two messages that are the same code are equal
// whatever their flags say.
bool sameMessage(const QuestionRequest& a, const QuestionRequest& b) {
    return a.messageIsCode == b.messageIsCode && a.message == b.message &&
           (a.messageIsCode || a.breakLines == b.breakLines);
}

// Compares the argument as it would be written, so a context left blank equals one typed as 0, and
// a change in the kind of help shows only if the written code differs.
bool sameHelp(const QuestionRequest& a, const QuestionRequest& b) {
    return helpCode(a) == helpCode(b);
}

// The request that generated text stands for; an embedded call is generated as the plain
// call.
std::optional<QuestionRequest> requestAfter(const LeadingQuestionCall& call,
                                            const std::string& generated) {
    // Reading the generated text back gives a request built by the same reader as the call's own,
    // so the two can be compared field by field.
    QuestionReading reading = readQuestionCall(generated);
    auto* after = std::get_if<QuestionRequest>(&reading);
    if (after == nullptr) {
        return std::nullopt;
    }
    // The generated text stands alone, so the reader cannot know that the call sat inside another
    // statement; the flag is carried over from the old call. An if or case shape drops it, which
    // makes sameStatement see a different shape.
    after->embedded = call.request.embedded && after->shape == CallShape::Message;
    return std::move(*after);
}

// The message where a literal stood: in the line-break piece that the old literal used.
std::string messageLike(std::string_view oldSource, const QuestionRequest& after) {
    if (after.messageIsCode || !after.breakLines) {
        return messageCode(after);
    }
    const std::optional<std::string> piece = inplace::lineBreakPieceOf(oldSource);
    // Without a recognised piece in the old literal, the line breaks are written as #13#10.
    return inplace::quotedWith(after.message, piece ? *piece : "#13#10");
}

// The shapes' parts that must agree for an edit in place: the shape, and a case's branches.
bool sameStatement(const QuestionRequest& before, const QuestionRequest& after) {
    // An embedded call has no if or case of its own to edit, so it counts as the plain call
    // whatever its shape field holds.
    const auto shapeOf = [](const QuestionRequest& r) {
        return r.embedded ? CallShape::Message : r.shape;
    };
    if (shapeOf(before) != shapeOf(after)) {
        return false;
    }
    if (shapeOf(after) != CallShape::MessageCase) {
        return true;
    }
    // The size check also guards the loop below, which indexes both branch lists with one counter.
    if (comparedResults(before) != comparedResults(after) || before.elsePart != after.elsePart ||
        before.branches.size() != after.branches.size()) {
        return false;
    }
    for (std::size_t b = 0; b < before.branches.size(); ++b) {
        if (before.branches[b].statement != after.branches[b].statement) {
            return false;
        }
    }
    return true;
}

// Picks the smallest edit that gives the new list: an insertion when buttons were only appended,
// the whole argument when the count changed otherwise, and single buttons when the count is the
// same.
void editButtons(TextEdits& edits, std::string_view text, const LeadingQuestionCall& call,
                 const QuestionRequest& after) {
    const std::vector<QuestionButton>& old = call.request.buttons;
    const std::vector<QuestionButton>& now = after.buttons;
    if (old == now) {
        return;
    }
    // True when the old list is an unchanged prefix of the new one: [mrYes, mrNo] becoming [mrYes,
    // mrNo, mrCancel] inserts ", mrCancel" after mrNo. An empty old list has no last button to
    // insert after, and the spans must pair up with the buttons because back() is taken from them.
    const bool kept = now.size() > old.size() && !old.empty() &&
                      call.buttons.size() == old.size() &&
                      std::equal(old.begin(), old.end(), now.begin());
    if (kept) {
        // Buttons added after the others: each written after the last one, as it is written.
        std::string added;
        for (std::size_t i = old.size(); i < now.size(); ++i) {
            added += ", " + buttonCode(now[i]);
        }
        edits.insert(call.buttons.back().whole.end, std::move(added));
        return;
    }
    if (old.size() != now.size() || old.empty() || call.buttons.size() != old.size()) {
        // Buttons added or taken away: the list is written anew.
        edits.replace(call.parts.arguments[3], buttonsCode(after));
        return;
    }
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (old[i] == now[i]) {
            continue;
        }
        // The old button with only its result exchanged: if that equals the new one, caption and
        // markers are unchanged. For mrYes, 'Save' becoming mrOk, 'Save' only the mrYes span is
        // replaced; if 'Save' changes too, the whole button is rewritten.
        QuestionButton resultOnly = old[i];
        resultOnly.result = now[i].result;
        if (resultOnly == now[i]) {
            edits.replace(call.buttons[i].result,
                          inplace::withQualifiers(call.buttons[i].result.of(text), now[i].result));
        } else {
            edits.replace(call.buttons[i].whole, buttonCode(now[i]));
        }
    }
}

} // namespace

std::optional<std::string> editedInPlace(std::string_view text, const LeadingQuestionCall& call,
                                         const QuestionRequest& after) {
    const QuestionRequest& before = call.request;
    const CallParts& parts = call.parts;
    // The edits below index arguments 0 to 4, so any other count has to be turned away first.
    if (!sameStatement(before, after) || parts.arguments.size() != 5) {
        return std::nullopt;
    }
    TextEdits edits(text);
    if (before.caption != after.caption) {
        edits.replace(parts.arguments[0], textCode(after.caption));
    }
    if (!sameMessage(before, after)) {
        edits.replace(parts.arguments[1], messageLike(parts.arguments[1].of(text), after));
    }
    if (dialogTypeFor(before.dialogTypeIndex).identifier !=
        dialogTypeFor(after.dialogTypeIndex).identifier) {
        edits.replace(parts.arguments[2],
                      inplace::withQualifiers(parts.arguments[2].of(text),
                                              dialogTypeFor(after.dialogTypeIndex).identifier));
    }
    editButtons(edits, text, call, after);
    if (!sameHelp(before, after)) {
        edits.replace(parts.arguments[4], helpCode(after));
    }
    // Only the if shape has a comparison to rewrite; for a case, sameStatement has already
    // required equal compared results.
    if (!before.embedded && after.shape == CallShape::MessageThen) {
        if (parts.comparison && before.comparison != after.comparison) {
            edits.replace(*parts.comparison, after.comparison == Comparison::NotEqual ? "<>" : "=");
        }
        if (parts.compared && comparedResults(before) != comparedResults(after)) {
            const std::vector<std::string> result = comparedResults(after);
            // There is one operand to replace, so exactly one result is needed. Returning here
            // discards the edits collected so far, and the caller writes the whole call instead.
            if (result.size() != 1) {
                return std::nullopt;
            }
            edits.replace(*parts.compared,
                          inplace::withQualifiers(parts.compared->of(text), result.front()));
        }
    }
    std::optional<std::string> applied = edits.applied();
    return applied;
}

std::vector<QuestionLockedPart> lockedParts(std::string_view text,
                                            const LeadingQuestionCall& call) {
    std::vector<QuestionLockedPart> out;
    for (auto& [index, directive] : inplace::argumentsWithDirectives(text, call.parts)) {
        // Keeps the cast within QuestionPart, whose enumerators follow the order of the call's
        // arguments.
        if (index < 5) {
            out.push_back({static_cast<QuestionPart>(index), std::move(directive)});
        }
    }
    return out;
}

std::optional<std::string> lockedChange(std::string_view text, const LeadingQuestionCall& call,
                                        const QuestionRequest& after) {
    const QuestionRequest& before = call.request;
    // Indexed by QuestionPart, so the rows must keep its order: Caption is row 0 and Help is row
    // 4.
    const std::array<std::pair<bool, const char*>, 5> parts{{
        {before.caption == after.caption, "the caption holds"},
        {sameMessage(before, after), "the message holds"},
        {before.dialogTypeIndex == after.dialogTypeIndex, "the dialog type holds"},
        {before.buttons == after.buttons, "the buttons hold"},
        {sameHelp(before, after), "the help context holds"},
    }};
    // A directive in an unchanged argument blocks nothing; the first changed argument that holds
    // one gives the message.
    for (const QuestionLockedPart& locked : lockedParts(text, call)) {
        const auto& [same, what] = parts[static_cast<std::size_t>(locked.part)];
        if (!same) {
            return std::string(what) + " the compiler directive " + locked.directive +
                   " and cannot be changed";
        }
    }
    return std::nullopt;
}

namespace {

// Tries the in-place edit first and falls back to replacing the call from begin to end with the
// generated text, so a result always comes back. The call passed in must hold a
// LeadingQuestionCall, as the pointer is dereferenced unchecked.
std::string edited(std::string_view text, const AnyLeadingCall& any, const std::string& generated) {
    const LeadingQuestionCall& call = *any.as<LeadingQuestionCall>();
    if (const std::optional<QuestionRequest> after = requestAfter(call, generated)) {
        if (std::optional<std::string> inPlace = editedInPlace(text, call, *after)) {
            return std::move(*inPlace);
        }
    }
    return spliceCall(text, call.begin, call.end, generated);
}

// Generated text that cannot be read back gives no reason, the same answer as a change that is
// allowed.
std::optional<std::string> locked(std::string_view text, const AnyLeadingCall& any,
                                  const std::string& generated) {
    const LeadingQuestionCall& call = *any.as<LeadingQuestionCall>();
    const std::optional<QuestionRequest> after = requestAfter(call, generated);
    return after ? lockedChange(text, call, *after) : std::nullopt;
}

// The two reading lambdas name kFunction inside its own initializer; this works because their
// bodies run only when called, and the object has static storage, so they need no capture.
const DialogFunction kFunction{
    "questiondlg",
    kFunctionName,
    "QuestionDlg",
    [](std::string_view name) { return pascal::sameName(name, kFunctionName); },
    [](std::string_view text) { return anyReading(kFunction, readQuestionCall(text)); },
    [](std::string_view text) {
        return anyLeadingReading(kFunction, readLeadingQuestionCall(text));
    },
    [](const AnyRequest& request) { return generate(*request.as<QuestionRequest>()); },
    [](const AnyRequest&) { return kFunctionName; },
    edited,
    locked,
};

} // namespace

// Returns a reference to the one row in this unit, so its address is the same on each call.
const DialogFunction& callFunction() {
    return kFunction;
}

} // namespace quorvel::questiondlg
