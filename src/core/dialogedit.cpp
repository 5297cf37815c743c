// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "dialogedit.h"

#include "boxvocabulary.h"
#include "casetext.h"
#include "inplace.h"
#include "lexer.h"
#include "shapereader.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace quorvel {

namespace {

using inplace::commaStyle;
using inplace::TextEdits;
using inplace::withQualifiers;

bool sameMessage(const DialogRequest& a, const DialogRequest& b) {
    return a.messageIsCode == b.messageIsCode && a.message == b.message &&
           (a.messageIsCode || a.breakLines == b.breakLines);
}

bool sameCaption(const DialogRequest& a, const DialogRequest& b) {
    return a.caption == b.caption && (!a.caption || a.captionIsCode == b.captionIsCode);
}

// The separator between two arguments as a new argument takes it from the text between
// two others: the comma and the layout after it, without the comments there. Where the
// text holds a line break, the new argument starts a line indented as the second of them.
std::string separatorLike(std::string_view between) {
    const std::size_t lastBreak = between.find_last_of("\r\n");
    if (lastBreak == std::string_view::npos) {
        return between.find(", ") != std::string_view::npos ? ", " : ",";
    }
    const std::size_t firstBreak = between.find_first_of("\r\n");
    const std::size_t breakEnd =
        between.substr(firstBreak).starts_with("\r\n") ? firstBreak + 2 : firstBreak + 1;
    // The blanks that begin the second argument's line (before a comma standing there).
    const std::string_view lastLine = between.substr(lastBreak + 1);
    return "," + std::string(between.substr(firstBreak, breakEnd - firstBreak)) +
           std::string(lastLine.substr(0, lastLine.find_first_not_of(" \t")));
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

// Where a part stands with the layout that goes with it when it is taken out: its whole
// lines where it stands on lines of its own, else itself and the blanks after it.
Span withItsLayout(std::string_view text, Span part) {
    std::size_t lineStart = part.begin;
    while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t')) {
        --lineStart;
    }
    std::size_t after = part.end;
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) {
        ++after;
    }
    const bool startsLine =
        lineStart == 0 || text[lineStart - 1] == '\n' || text[lineStart - 1] == '\r';
    const bool endsLine = after == text.size() || text[after] == '\r' || text[after] == '\n';
    if (startsLine && endsLine) {
        if (after < text.size() && text[after] == '\r') {
            ++after;
        }
        if (after < text.size() && text[after] == '\n') {
            ++after;
        }
        return Span{lineStart, after};
    }
    return Span{part.begin, after};
}

// The return value compared with (its name), spelled as the value it replaces was: as a
// number or a system result name (IDYES, ID_YES, in its letter case) where it was one and
// the new value has one, otherwise by its name, with the old one's qualifiers.
std::string comparedLike(std::string_view spelling, std::string_view name) {
    const std::string_view old = inplace::lastName(spelling);
    const auto result = std::ranges::find(kBoxResults, name, &BoxResult::modalResult);
    const bool number = !old.empty() && (pascal::isDigit(old.front()) || old.front() == '$');
    if (result == kBoxResults.end() || name.empty() || pascal::indexOf(kReturnValues, old) >= 0) {
        return withQualifiers(spelling, name);
    }
    if (number) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, old.front() == '$' ? "$%X" : "%d", result->value);
        return buffer;
    }
    const bool underscored = old.find('_') != std::string_view::npos;
    std::string written(underscored ? result->otherName : result->identifier);
    if (std::ranges::none_of(old, [](char c) { return c >= 'A' && c <= 'Z'; })) {
        std::ranges::transform(written, written.begin(), [](char c) { return pascal::lowered(c); });
    }
    return withQualifiers(spelling, written);
}

constexpr auto kReturnValueNames = casetext::namesOf(kReturnValues);

// A case's branches after the return values ticked changed: a branch none of whose values is
// ticked goes, its code kept as comment lines after the case as the generator writes them; a
// value no longer ticked leaves the labels of its branch; a value newly ticked gets an empty
// branch after the last one, laid out as that one. False where that cannot be done in place.
bool editBranches(TextEdits& edits, std::string_view text, const LeadingCall& call,
                  const DialogRequest& after) {
    const DialogRequest& before = call.request;
    const CallParts& parts = call.parts;
    if (parts.branches.size() != before.branches.size() || parts.branches.empty() ||
        before.elsePart != after.elsePart) {
        return false;
    }
    const auto& ticked = after.returnValues;
    bool anyGone = false;
    std::array<bool, kReturnValueCount> labelled{};
    for (std::size_t b = 0; b < before.branches.size(); ++b) {
        const BranchPart& part = parts.branches[b];
        // The labels in the order written, with the value each stands for.
        std::vector<int> values;
        for (const Span label : part.labels) {
            values.push_back(returnValueOf(inplace::lastName(label.of(text))));
        }
        if (std::ranges::any_of(values, [](int v) { return v < 0; })) {
            return false;
        }
        std::optional<std::size_t> lastKept;
        for (std::size_t l = 0; l < values.size(); ++l) {
            labelled[values[l]] = true;
            if (ticked[values[l]]) {
                lastKept = l;
            }
        }
        if (!lastKept) {
            edits.replace(withItsLayout(text, part.whole), {});
            anyGone = true;
            continue;
        }
        for (std::size_t l = 0; l < values.size(); ++l) {
            if (ticked[values[l]]) {
                continue;
            }
            edits.replace(l < *lastKept ? Span{part.labels[l].begin, part.labels[l + 1].begin}
                                        : Span{part.labels[l - 1].end, part.labels[l].end},
                          {});
        }
    }
    // New branches after the last one, laid out as it is.
    const BranchPart& last = parts.branches.back();
    std::string added;
    std::size_t lineStart = last.whole.begin;
    while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t')) {
        --lineStart;
    }
    const bool ownLine =
        lineStart == 0 || text[lineStart - 1] == '\n' || text[lineStart - 1] == '\r';
    for (int v = 0; v < kReturnValueCount; ++v) {
        if (ticked[v] && !labelled[v]) {
            if (ownLine) {
                added += lineBreakOf(text);
                added += text.substr(lineStart, last.whole.begin - lineStart);
            } else {
                added += ' ';
            }
            added += kReturnValueNames[v];
            added += ": ;";
        }
    }
    if (!added.empty()) {
        std::size_t at = last.whole.end;
        if (!text.substr(0, at).ends_with(';')) {
            added.insert(0, ";"); // the last statement had none before 'end' or 'else'
        } else if (ownLine) {
            // After the comments that end the last branch's line, which belong to it.
            const std::size_t lineEnd = std::min(text.find_first_of("\r\n", at), text.size());
            if (pascal::Lexer(text.substr(at, lineEnd - at)).next().kind ==
                pascal::TokenKind::End) {
                at = lineEnd;
            }
        }
        edits.insert(at, std::move(added));
    }
    if (anyGone) {
        std::string comments;
        casetext::appendUntickedBranches(comments, before.branches, ticked, kReturnValueNames);
        std::string placed = edits.placed(comments, call.begin);
        // Text after the case on its line goes on a line of its own, out of the comment.
        const std::string_view rest = text.substr(call.end);
        const std::size_t next = rest.find_first_not_of(" \t");
        if (next != std::string_view::npos && rest[next] != '\r' && rest[next] != '\n') {
            placed += edits.placed("\r\n", call.begin);
        }
        edits.insert(call.end, std::move(placed));
    }
    return true;
}

// The spans of a call's arguments by what they hold; an absent argument is nothing. A
// variant's title is its caption.
struct Roles {
    std::optional<Span> caption, message, type, buttons, help, defaultButton;
    std::optional<Span> positionX, positionY, helpFile, customCaptions;
};

// The parts of a call in the order its arguments hold them.
std::vector<DialogPart> argumentParts(const DialogRequest& request) {
    const DialogVariantInfo& variant = variantInfo(request.variant);
    std::vector<DialogPart> parts;
    if (request.caption || variant.title) {
        parts.push_back(DialogPart::Caption);
    }
    for (DialogPart part : {DialogPart::Message, DialogPart::DialogType, DialogPart::Buttons,
                            DialogPart::HelpContext}) {
        parts.push_back(part);
    }
    if (variant.position) {
        parts.push_back(DialogPart::PositionX);
        parts.push_back(DialogPart::PositionY);
    }
    if (variant.helpFile) {
        parts.push_back(DialogPart::HelpFile);
    }
    if (request.defaultButton >= 0) {
        parts.push_back(DialogPart::DefaultButton);
        if (request.customCaptions && variant.customCaptions) {
            parts.push_back(DialogPart::CustomCaptions);
        }
    }
    return parts;
}

std::optional<Roles> rolesOf(const DialogRequest& request, const CallParts& parts) {
    const std::vector<DialogPart> order = argumentParts(request);
    if (parts.arguments.size() != order.size()) {
        return std::nullopt;
    }
    Roles roles;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Span span = parts.arguments[i];
        switch (order[i]) {
        case DialogPart::Caption:
            roles.caption = span;
            break;
        case DialogPart::Message:
            roles.message = span;
            break;
        case DialogPart::DialogType:
            roles.type = span;
            break;
        case DialogPart::Buttons:
            roles.buttons = span;
            break;
        case DialogPart::HelpContext:
            roles.help = span;
            break;
        case DialogPart::PositionX:
            roles.positionX = span;
            break;
        case DialogPart::PositionY:
            roles.positionY = span;
            break;
        case DialogPart::HelpFile:
            roles.helpFile = span;
            break;
        case DialogPart::DefaultButton:
            roles.defaultButton = span;
            break;
        case DialogPart::CustomCaptions:
            roles.customCaptions = span;
            break;
        }
    }
    return roles;
}

// The variant's parts of two requests of one variant, compared where the variant has them.
bool samePosition(const DialogRequest& a, const DialogRequest& b) {
    return !variantInfo(a.variant).position ||
           (trimmedText(a.positionX) == trimmedText(b.positionX) &&
            trimmedText(a.positionY) == trimmedText(b.positionY));
}

bool sameHelpFile(const DialogRequest& a, const DialogRequest& b) {
    return !variantInfo(a.variant).helpFile ||
           (a.helpFileIsCode == b.helpFileIsCode && a.helpFile == b.helpFile);
}

// The custom captions written: none without a default button or where the variant has none.
std::optional<std::vector<CustomCaption>> writtenCaptions(const DialogRequest& request) {
    if (request.defaultButton < 0 || !variantInfo(request.variant).customCaptions) {
        return std::nullopt;
    }
    return request.customCaptions;
}

} // namespace

std::optional<std::string> editedInPlace(std::string_view text, const LeadingCall& call,
                                         const DialogRequest& after) {
    const DialogRequest& before = call.request;
    const CallParts& parts = call.parts;
    const bool hasCaption = before.caption.has_value();
    const std::optional<Roles> roles = rolesOf(before, parts);
    if (before.shape != after.shape || before.embedded != after.embedded || !roles ||
        before.variant != after.variant) {
        return std::nullopt;
    }
    if (before.shape == CallShape::MessageCase && before.elsePart != after.elsePart) {
        return std::nullopt;
    }
    const Span message = *roles->message;
    const Span type = *roles->type;
    const Span buttons = *roles->buttons;
    const Span help = *roles->help;
    // The argument that a default button follows.
    const Span beforeDefault = roles->helpFile    ? *roles->helpFile
                               : roles->positionY ? *roles->positionY
                                                  : help;
    // A variant's title is read as its caption whatever it holds; it cannot come or go.
    if (variantInfo(before.variant).title && (!before.caption || !after.caption)) {
        return std::nullopt;
    }

    TextEdits edits(text);
    if (!sameCaption(before, after)) {
        if (!after.caption) {
            // The caption goes with the separator after it.
            edits.replace(Span{parts.arguments[0].begin, message.begin}, {});
        } else if (!hasCaption) {
            // A new caption, before the message, with the separator the call writes between
            // its message and its type.
            edits.insert(message.begin, edits.placed(captionCodeText(after), call.begin) +
                                            separatorLike(edits.between(message, type)));
        } else {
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
                    std::ranges::find(ordered, kDialogButtons[index].identifier) == ordered.end()) {
                    ordered.push_back(kDialogButtons[index].identifier);
                }
            };
            for (const SetPart& set : parts.sets) {
                if (set.literal) {
                    for (const Span element : set.elements) {
                        take(inplace::lastName(element.of(text)));
                    }
                } else if (const int constant = pascal::indexOf(
                               kButtonSetConstants, inplace::lastName(set.whole.of(text)));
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
    if (!samePosition(before, after)) {
        if (trimmedText(before.positionX) != trimmedText(after.positionX)) {
            edits.replace(*roles->positionX,
                          edits.placed(std::string(trimmedText(after.positionX)), call.begin));
        }
        if (trimmedText(before.positionY) != trimmedText(after.positionY)) {
            edits.replace(*roles->positionY,
                          edits.placed(std::string(trimmedText(after.positionY)), call.begin));
        }
    }
    if (!sameHelpFile(before, after)) {
        edits.replace(*roles->helpFile, edits.placed(helpFileCodeText(after), call.begin));
    }
    // The buttons' own captions, after the default button: replaced, taken away with the
    // separator before them, or added after the default button (a new one writes them).
    const std::optional<std::vector<CustomCaption>> captionsBefore = writtenCaptions(before);
    const std::optional<std::vector<CustomCaption>> captionsAfter = writtenCaptions(after);
    std::string captionsAdded;
    if (captionsBefore != captionsAfter) {
        if (captionsBefore && captionsAfter) {
            edits.replace(*roles->customCaptions,
                          edits.placed(customCaptionsText(*captionsAfter), call.begin));
        } else if (captionsBefore && after.defaultButton >= 0) {
            edits.replace(Span{roles->defaultButton->end, roles->customCaptions->end}, {});
        } else if (captionsAfter) {
            captionsAdded = separatorLike(edits.between(buttons, help)) +
                            edits.placed(customCaptionsText(*captionsAfter), call.begin);
            if (before.defaultButton >= 0 && before.defaultButton == after.defaultButton) {
                edits.insert(roles->defaultButton->end, std::move(captionsAdded));
            } else if (before.defaultButton >= 0) {
                return std::nullopt; // the call is written anew, its other arguments kept
            }
        }
    }
    if (before.defaultButton != after.defaultButton) {
        if (after.defaultButton < 0) {
            // The default button goes with the separator before it.
            edits.replace(Span{beforeDefault.end, parts.arguments.back().end}, {});
        } else if (before.defaultButton < 0) {
            // A new last argument, with the separator the call writes before its last.
            // After the help context and the comments that end it, before the ')'; right after
            // its last token where a line comment follows it, which would hide the rest.
            std::size_t at = parts.close.begin;
            while (at > beforeDefault.end && pascal::isBlank(text[at - 1])) {
                --at;
            }
            if (text.substr(beforeDefault.end, at - beforeDefault.end).find("//") !=
                std::string_view::npos) {
                at = beforeDefault.end;
            }
            edits.insert(at, separatorLike(edits.between(buttons, help)) +
                                 std::string(kDialogButtons[after.defaultButton].identifier) +
                                 captionsAdded);
        } else {
            const Span button = *roles->defaultButton;
            edits.replace(button, withQualifiers(button.of(text),
                                                 kDialogButtons[after.defaultButton].identifier));
        }
    }
    if (before.shape == CallShape::MessageCase && before.returnValues != after.returnValues &&
        !editBranches(edits, text, call, after)) {
        return std::nullopt;
    }
    if (before.shape == CallShape::MessageThen) {
        if (before.comparison != after.comparison && parts.comparison) {
            edits.replace(*parts.comparison, after.comparison == Comparison::NotEqual ? "<>" : "=");
        }
        if (before.returnValues != after.returnValues && parts.compared) {
            edits.replace(*parts.compared,
                          comparedLike(parts.compared->of(text), returnValueFragment(after)));
        }
    }
    return edits.applied();
}

std::vector<LockedPart> lockedParts(std::string_view text, const LeadingCall& call) {
    std::vector<LockedPart> locked;
    const DialogRequest& request = call.request;
    if (!rolesOf(request, call.parts)) {
        return locked;
    }
    // The arguments' parts in their order.
    const std::vector<DialogPart> parts = argumentParts(request);
    for (auto& [index, directive] : inplace::argumentsWithDirectives(text, call.parts)) {
        locked.push_back(LockedPart{parts[index], std::move(directive)});
    }
    return locked;
}

std::optional<std::string> lockedChange(std::string_view text, const LeadingCall& call,
                                        const DialogRequest& after) {
    const DialogRequest& before = call.request;
    for (const LockedPart& locked : lockedParts(text, call)) {
        const auto [same, what] = [&]() -> std::pair<bool, const char*> {
            switch (locked.part) {
            case DialogPart::Caption:
                return {sameCaption(before, after), "the caption holds"};
            case DialogPart::Message:
                return {sameMessage(before, after), "the message holds"};
            case DialogPart::DialogType:
                return {before.dialogTypeIndex == after.dialogTypeIndex, "the dialog type holds"};
            case DialogPart::Buttons:
                return {before.buttons == after.buttons, "the buttons hold"};
            case DialogPart::HelpContext:
                return {helpContextFragment(before) == helpContextFragment(after),
                        "the help context holds"};
            case DialogPart::DefaultButton:
                return {before.defaultButton == after.defaultButton, "the default button holds"};
            case DialogPart::PositionX:
            case DialogPart::PositionY:
                return {before.variant == after.variant && samePosition(before, after),
                        "the position holds"};
            case DialogPart::HelpFile:
                return {before.variant == after.variant && sameHelpFile(before, after),
                        "the help file holds"};
            case DialogPart::CustomCaptions:
                return {writtenCaptions(before) == writtenCaptions(after),
                        "the custom button captions hold"};
            }
            return {true, ""};
        }();
        if (!same) {
            return std::string(what) + " the compiler directive " + locked.directive +
                   " and cannot be changed";
        }
    }
    return std::nullopt;
}

std::optional<std::string> keepingArguments(std::string_view text, const LeadingCall& call,
                                            const DialogRequest& after,
                                            std::string_view generated) {
    const LeadingCallReading reading = readLeadingCall(generated);
    const auto* written = std::get_if<LeadingCall>(&reading);
    if (written == nullptr) {
        return std::nullopt;
    }
    const DialogRequest& before = call.request;
    const std::optional<Roles> old = rolesOf(before, call.parts);
    const std::optional<Roles> now = rolesOf(written->request, written->parts);
    if (!old || !now) {
        return std::nullopt;
    }
    const std::string_view indentation = indentationAt(text, call.begin);
    // The text of a part of the call read, as source text stands in generated text: CR LF,
    // without the indentation of the line the call starts on.
    const auto source = [&](Span span) { return reading::codeText(span.of(text), indentation); };
    TextEdits edits(generated);
    if (before.variant == written->request.variant) {
        edits.replace(written->parts.name, source(call.parts.name));
    }
    const auto keep = [&](const std::optional<Span>& from, const std::optional<Span>& to,
                          bool same) {
        if (from && to && same) {
            edits.replace(*to, source(*from));
        }
    };
    keep(old->caption, now->caption, sameCaption(before, after));
    keep(old->message, now->message, sameMessage(before, after));
    keep(old->type, now->type, before.dialogTypeIndex == after.dialogTypeIndex);
    keep(old->buttons, now->buttons, before.buttons == after.buttons);
    keep(old->help, now->help, helpContextFragment(before) == helpContextFragment(after));
    keep(old->defaultButton, now->defaultButton, before.defaultButton == after.defaultButton);
    const bool sameVariant = before.variant == after.variant;
    keep(old->positionX, now->positionX,
         sameVariant && trimmedText(before.positionX) == trimmedText(after.positionX));
    keep(old->positionY, now->positionY,
         sameVariant && trimmedText(before.positionY) == trimmedText(after.positionY));
    keep(old->helpFile, now->helpFile, sameVariant && sameHelpFile(before, after));
    keep(old->customCaptions, now->customCaptions,
         writtenCaptions(before) == writtenCaptions(after));
    return edits.applied();
}

} // namespace quorvel
