// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "inputedit.h"

#include "inplace.h"
#include "text.h"

#include <vector>

namespace quorvel::input {

namespace {

// An argument of the call as the generator writes it, and the literal it holds, if any.
struct Argument {
    std::string_view name; // as refusals name it
    std::string source;
    // Points into the request given to argumentsOf, which has to outlive the list. Set only where
    // the literal may be written again with another line-break piece.
    const InputText* literal = nullptr;
};

// Lists the arguments in the order inputCallText writes them, because editedInPlace pairs them by
// index with those found in the text. Sources are in generated form, so a difference in outer
// blanks or in the line-break piece does not count as a change.
std::vector<Argument> argumentsOf(const InputRequest& r) {
    std::vector<Argument> out;
    const auto text = [&](std::string_view name, const InputText& t) {
        out.push_back({name, inputTextSource(t), t.isCode ? nullptr : &t});
    };
    const auto code = [&](std::string_view name, std::string_view c) {
        out.push_back({name, std::string(trimmedText(c)), nullptr});
    };
    text("caption", r.caption);
    if (r.function == InputFunction::InputQueryPrompts) {
        // No literal is kept for the array: its lines become separate elements, so there is no
        // line-break piece to carry over.
        out.push_back({"prompts", promptSource(r), nullptr});
    } else {
        out.push_back({"prompt", inputTextSource(r.prompt), r.prompt.isCode ? nullptr : &r.prompt});
    }
    switch (r.function) {
    case InputFunction::InputBox:
        text("default", r.defaultValue);
        break;
    case InputFunction::PasswordBox:
        break;
    case InputFunction::InputQuery:
        code("variable", r.variable);
        break;
    case InputFunction::InputQueryMasked:
        code("mask", r.mask);
        code("variable", r.variable);
        break;
    case InputFunction::InputQueryPrompts:
        code("values", r.variable);
        // Adding or removing the close query changes the length of the list, which editedInPlace
        // answers with nothing.
        if (!trimmedText(r.closeQuery).empty()) {
            code("close query", r.closeQuery);
        }
        break;
    }
    return out;
}

bool isIfShape(InputShape shape) {
    return shape == InputShape::Then || shape == InputShape::NotThen;
}

} // namespace

std::optional<std::string> editedInPlace(std::string_view text, const LeadingInputCall& call,
                                         const InputRequest& after) {
    const InputRequest& before = call.request;
    const InputParts& parts = call.parts;
    const std::vector<Argument> from = argumentsOf(before);
    const std::vector<Argument> to = argumentsOf(after);
    // The two if shapes count as one, as the step from one to the other is only the word "not".
    const bool sameShape =
        before.shape == after.shape || (isIfShape(before.shape) && isIfShape(after.shape));
    // The equal sizes also guard the loop below, which uses one index for both lists and for the
    // arguments in the text.
    if (before.function != after.function || before.embedded != after.embedded || !sameShape ||
        before.qualifier != after.qualifier || from.size() != to.size() ||
        parts.call.arguments.size() != from.size()) {
        return std::nullopt;
    }
    inplace::TextEdits edits(text);
    for (std::size_t i = 0; i < from.size(); ++i) {
        // An unchanged argument keeps its own spelling and layout in the text, even where the
        // generator would write it differently.
        if (from[i].source == to[i].source) {
            continue;
        }
        const Span argument = parts.call.arguments[i];
        std::string source = to[i].source;
        if (to[i].literal != nullptr) {
            // A literal in the line-break piece of the literal it replaces.
            const std::optional<std::string> piece = inplace::lineBreakPieceOf(argument.of(text));
            // The source held in the list uses #13#10, so the literal is generated again with the
            // piece found in the old argument; #13#10 remains where none is found.
            source = inputTextSource(*to[i].literal, piece.value_or("#13#10"));
        }
        edits.replace(argument, edits.placed(source, call.begin));
    }
    // Only blanks around the variable differing is no change, so both sides are trimmed before
    // they are compared.
    if (before.shape == InputShape::Assign && parts.assignee &&
        trimmedText(before.assignee) != trimmedText(after.assignee)) {
        edits.replace(*parts.assignee,
                      edits.placed(std::string(trimmedText(after.assignee)), call.begin));
    }
    if (before.shape == InputShape::Then && after.shape == InputShape::NotThen) {
        // "if InputQuery(...) then" becomes "if not InputQuery(...) then"; the blank is part of
        // the insertion.
        edits.insert(parts.call.name.begin, "not ");
    } else if (before.shape == InputShape::NotThen && after.shape == InputShape::Then &&
               parts.notWord) {
        // The span runs from "not" up to the name, so the blank between them goes too.
        edits.replace(Span{parts.notWord->begin, parts.call.name.begin}, "");
    }
    // The spans used above are positions in the unchanged text, which is why the edits are
    // gathered and the result is taken only here.
    return edits.applied();
}

std::vector<InputLockedPart> lockedParts(std::string_view text, const LeadingInputCall& call) {
    const std::vector<Argument> arguments = argumentsOf(call.request);
    std::vector<InputLockedPart> locked;
    for (auto& [index, directive] : inplace::argumentsWithDirectives(text, call.parts.call)) {
        // The index comes from the call as it stands in the text and the names from the request,
        // so one without a counterpart is skipped.
        if (index < arguments.size()) {
            locked.push_back({std::string(arguments[index].name), std::move(directive)});
        }
    }
    return locked;
}

// Reports the first locked argument that would change. Sources are compared as in editedInPlace,
// so an argument that is left alone there is no obstacle here.
std::optional<std::string> lockedChange(std::string_view text, const LeadingInputCall& call,
                                        const InputRequest& after) {
    const std::vector<Argument> from = argumentsOf(call.request);
    const std::vector<Argument> to = argumentsOf(after);
    for (auto& [index, directive] : inplace::argumentsWithDirectives(text, call.parts.call)) {
        if (index >= from.size()) {
            continue;
        }
        // Another function counts as a change even where the source is equal, since the whole call
        // is then written anew. So does a dropped argument: a close query at index 3 is no longer
        // there when the new list has 3 entries.
        const bool same = index < to.size() && from[index].source == to[index].source &&
                          call.request.function == after.function;
        if (!same) {
            return "the " + std::string(from[index].name) + " holds the compiler directive " +
                   directive + " and cannot be changed";
        }
    }
    return std::nullopt;
}

} // namespace quorvel::input
