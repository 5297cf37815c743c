// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "dialogedit.h"

#include "inplace.h"
#include "lexer.h"

#include <algorithm>
#include <vector>

namespace quorvel {

namespace {

using inplace::commaStyle;
using inplace::TextEdits;
using inplace::withQualifiers;

// The same branches, in any order.
bool sameBranches(const DialogRequest& a, const DialogRequest& b) {
    if (a.branches.size() != b.branches.size()) {
        return false;
    }
    return std::ranges::all_of(a.branches, [&](const CaseBranch& x) {
        return std::ranges::any_of(b.branches, [&](const CaseBranch& y) {
            return x.labels == y.labels && x.statement == y.statement;
        });
    });
}

bool sameMessage(const DialogRequest& a, const DialogRequest& b) {
    return a.messageIsCode == b.messageIsCode && a.message == b.message &&
           (a.messageIsCode || a.breakLines == b.breakLines);
}

bool sameCaption(const DialogRequest& a, const DialogRequest& b) {
    return a.caption == b.caption && (!a.caption || a.captionIsCode == b.captionIsCode);
}

// The last name of a qualified name: mbOk of TMsgDlgBtn.mbOk.
std::string_view lastName(std::string_view spelling) {
    const std::size_t dot = spelling.find_last_of('.');
    return dot == std::string_view::npos ? spelling : spelling.substr(dot + 1);
}

// The message or caption as source where a literal of the read call stood: in the line-break
// form that the old literal used, where it used one.
std::string literalLike(std::string_view text, std::string_view oldSource,
                        const DialogRequest& after, bool breakLines) {
    const std::optional<std::string> piece = inplace::lineBreakPieceOf(oldSource);
    if (!breakLines) {
        // The lines run together, as the generator writes them.
        DialogRequest joined = after;
        joined.breakLines = false;
        return "'" + messageFragment(joined, false) + "'";
    }
    return inplace::quotedWith(text, piece ? *piece : "#13#10");
}

} // namespace

std::optional<std::string> editedInPlace(std::string_view text, const LeadingCall& call,
                                         const DialogRequest& after) {
    const DialogRequest& before = call.request;
    const CallParts& parts = call.parts;
    const bool hasCaption = before.caption.has_value();
    const std::size_t expected = (hasCaption ? 5u : 4u) + (before.defaultButton >= 0 ? 1u : 0u);
    if (before.shape != after.shape || before.embedded != after.embedded ||
        parts.arguments.size() != expected || hasCaption != after.caption.has_value() ||
        (before.defaultButton >= 0) != (after.defaultButton >= 0)) {
        return std::nullopt;
    }
    if (before.shape == CallShape::MessageCase &&
        (before.returnValues != after.returnValues || !sameBranches(before, after) ||
         before.elsePart != after.elsePart)) {
        return std::nullopt;
    }
    const std::size_t first = hasCaption ? 1 : 0;
    const Span message = parts.arguments[first];
    const Span type = parts.arguments[first + 1];
    const Span help = parts.arguments[first + 3];

    TextEdits edits(text);
    if (!sameCaption(before, after)) {
        const Span caption = parts.arguments[0];
        std::string source;
        if (after.captionIsCode || before.captionIsCode) {
            source = captionCodeText(after);
        } else {
            source = inplace::quotedWith(
                *after.caption, inplace::lineBreakPieceOf(caption.of(text)).value_or("#13#10"));
        }
        edits.replace(caption, edits.placed(source, call.begin));
    }
    if (!sameMessage(before, after)) {
        std::string source;
        if (after.messageIsCode || before.messageIsCode) {
            source = messageCodeText(after);
        } else {
            source = literalLike(messageFragment(after, true), message.of(text), after,
                                 after.breakLines);
        }
        edits.replace(message, edits.placed(source, call.begin));
    }
    if (before.dialogTypeIndex != after.dialogTypeIndex) {
        edits.replace(type, withQualifiers(type.of(text), dialogTypeFragment(after)));
    }
    if (before.buttons != after.buttons) {
        std::vector<std::string_view> names;
        for (int i = 0; i < kButtonCount; ++i) {
            if (after.buttons[i]) {
                names.push_back(kDialogButtons[i].identifier);
            }
        }
        const std::string_view separator = commaStyle(text, parts);
        if (parts.sets.size() == 1 && parts.sets[0].literal) {
            inplace::rewriteSetLiteral(edits, text, parts.sets[0], names, separator);
        } else {
            // A set constant, or sets joined by '+', that no longer match: a set literal of
            // the buttons they named that stay, in their order, then those added.
            std::vector<std::string_view> ordered;
            const auto take = [&](std::string_view name) {
                const int index = pascal::indexOf(kDialogButtons, name);
                if (index >= 0 && after.buttons[index] &&
                    std::ranges::find(ordered, kDialogButtons[index].identifier) ==
                        ordered.end()) {
                    ordered.push_back(kDialogButtons[index].identifier);
                }
            };
            for (const SetPart& set : parts.sets) {
                if (set.literal) {
                    for (const Span element : set.elements) {
                        take(lastName(element.of(text)));
                    }
                } else if (const int constant =
                               pascal::indexOf(kButtonSetConstants, lastName(set.whole.of(text)));
                           constant >= 0) {
                    for (std::string_view member : kButtonSetConstants[constant].members) {
                        take(member);
                    }
                }
            }
            for (std::string_view name : names) {
                take(name);
            }
            names = std::move(ordered);
            std::string literal = "[";
            for (std::size_t i = 0; i < names.size(); ++i) {
                literal += i > 0 ? separator : "";
                literal += names[i];
            }
            literal += ']';
            edits.replace(Span{parts.sets.front().whole.begin, parts.sets.back().whole.end},
                          std::move(literal));
        }
    }
    if (helpContextFragment(before) != helpContextFragment(after)) {
        edits.replace(help, std::string(helpContextFragment(after)));
    }
    if (before.defaultButton != after.defaultButton && after.defaultButton >= 0) {
        const Span button = parts.arguments.back();
        edits.replace(button, withQualifiers(button.of(text),
                                             kDialogButtons[after.defaultButton].identifier));
    }
    if (before.shape == CallShape::MessageThen) {
        if (before.comparison != after.comparison && parts.comparison) {
            edits.replace(*parts.comparison,
                          after.comparison == Comparison::NotEqual ? "<>" : "=");
        }
        if (before.returnValues != after.returnValues && parts.compared) {
            edits.replace(*parts.compared, withQualifiers(parts.compared->of(text),
                                                          returnValueFragment(after)));
        }
    }
    return edits.applied();
}

} // namespace quorvel
