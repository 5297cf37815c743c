// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "boxedit.h"

#include "boxreader.h"
#include "inplace.h"
#include "lexer.h"
#include "shapereader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace quorvel {

namespace {

using Choice = FlagTerm::Choice;
using inplace::TextEdits;
using inplace::withQualifiers;

// The same branches, in any order.
bool sameBranches(const MessageBoxRequest& a, const MessageBoxRequest& b) {
    if (a.branches.size() != b.branches.size()) {
        return false;
    }
    return std::ranges::all_of(a.branches, [&](const BoxCaseBranch& x) {
        return std::ranges::any_of(b.branches, [&](const BoxCaseBranch& y) {
            return x.labels == y.labels && x.statement == y.statement;
        });
    });
}

// The message as the generator writes it: a message that the window hands back unchanged
// is written alike, though the generator drops the blanks at its ends.
std::string messageSource(const MessageBoxRequest& r) {
    if (r.messageIsCode) {
        return boxCodeArgument(trimmedText(r.message), r.function);
    }
    std::string out = "'";
    appendLiteralText(out, r.message, r.breakLines, false, 0, lineJoinFor(r.lineBreakPiece));
    out += '\'';
    return out;
}

std::string captionSource(const MessageBoxRequest& r) {
    return r.captionIsCode ? boxCodeArgument(trimmedText(r.caption), r.function)
                           : quotedText(r.caption);
}

bool sameFlags(const MessageBoxRequest& a, const MessageBoxRequest& b) {
    for (int i = 0; i < kBoxCarriedFlagCount; ++i) {
        if (carriesFlag(a, i) != carriesFlag(b, i)) {
            return false;
        }
    }
    return a.buttonSet == b.buttonSet && a.help == b.help && a.icon == b.icon &&
           a.defaultButton == b.defaultButton && a.modality == b.modality &&
           a.otherFlags == b.otherFlags;
}

bool hasUpperCase(std::string_view spelling) {
    return std::ranges::any_of(spelling, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A name written as code spells its kind: in lower case where the call wrote in lower case
// (mb_iconerror), otherwise as the tables spell it.
std::string styled(std::string_view name, bool lower) {
    std::string out(name);
    if (lower) {
        std::ranges::transform(out, out.begin(), [](char c) { return pascal::lowered(c); });
    }
    return out;
}

// --- Flags

// A choice of the flags: a group of choices, or one of the flags of their own or carried.
struct Slot {
    Choice choice;
    int other = -1; // the flag, an index into kBoxOtherFlags or kBoxCarriedFlags
};

// In the order the generated flags list them.
constexpr std::array<Slot, 5 + kBoxOtherFlagCount + kBoxCarriedFlagCount> kSlots{{
    {Choice::ButtonSet},
    {Choice::Help},
    {Choice::Icon},
    {Choice::DefaultButton},
    {Choice::Modality},
    {Choice::OtherFlag, 0},
    {Choice::OtherFlag, 1},
    {Choice::OtherFlag, 2},
    {Choice::OtherFlag, 3},
    {Choice::CarriedFlag, 0},
    {Choice::CarriedFlag, 1},
    {Choice::CarriedFlag, 2},
    {Choice::CarriedFlag, 3},
}};
static_assert(kBoxOtherFlagCount == 4 && kBoxCarriedFlagCount == 4);

bool holds(const FlagTerm& term, Slot slot) {
    return term.choice == slot.choice &&
           ((slot.choice != Choice::OtherFlag && slot.choice != Choice::CarriedFlag) ||
            term.entry == slot.other);
}

const BoxFlag& flagOf(Choice choice, int entry) {
    switch (choice) {
    case Choice::ButtonSet:
        return kBoxButtonSets[entry].flag;
    case Choice::Help:
        return kBoxHelpFlag;
    case Choice::Icon:
        return kBoxIcons[entry];
    case Choice::DefaultButton:
        return kBoxDefaultButtons[entry];
    case Choice::Modality:
        return kBoxModalities[entry];
    case Choice::CarriedFlag:
        return kBoxCarriedFlags[entry];
    case Choice::OtherFlag:
    case Choice::Number:
        break;
    }
    return kBoxOtherFlags[entry];
}

// The entry of the slot's table that the request chooses; nothing where the flags need no
// name for it (no icon, no Help, a flag of its own unticked, a choice of the value 0 but
// the button set's).
std::optional<int> chosen(const MessageBoxRequest& r, Slot slot) {
    switch (slot.choice) {
    case Choice::ButtonSet:
        return r.buttonSet;
    case Choice::Help:
        return r.help ? std::optional<int>(0) : std::nullopt;
    case Choice::Icon:
        return r.icon == kNoBoxIcon ? std::nullopt : std::optional<int>(r.icon);
    case Choice::DefaultButton:
        return r.defaultButton == 0 ? std::nullopt : std::optional<int>(r.defaultButton);
    case Choice::Modality:
        return r.modality == 0 ? std::nullopt : std::optional<int>(r.modality);
    case Choice::CarriedFlag:
        return carriesFlag(r, slot.other) ? std::optional<int>(slot.other) : std::nullopt;
    case Choice::OtherFlag:
    case Choice::Number:
        break;
    }
    return r.otherFlags[slot.other] ? std::optional<int>(slot.other) : std::nullopt;
}

// The operator between two terms as the flags write it, with its blanks where they stand on
// one line ("+", " or "); " or " where the flags have one term.
std::string operatorStyle(std::string_view text, const std::vector<FlagTerm>& terms) {
    const auto blanks = [](std::string_view s) {
        return s.find_first_not_of(" \t") == std::string_view::npos;
    };
    for (std::size_t i = 1; i < terms.size(); ++i) {
        const FlagTerm& term = terms[i];
        if (!term.op || term.group != terms[i - 1].group) {
            continue;
        }
        const std::string_view op = term.op->of(text);
        const std::string_view before =
            text.substr(terms[i - 1].span.end, term.op->begin - terms[i - 1].span.end);
        const std::string_view after = text.substr(term.op->end, term.span.begin - term.op->end);
        if (blanks(before) && blanks(after)) {
            return std::string(before) + std::string(op) + std::string(after);
        }
        return " " + std::string(op) + " ";
    }
    return " or ";
}

// Whether every name among the flags is written in lower case.
bool namesInLowerCase(std::string_view text, const std::vector<FlagTerm>& terms) {
    bool any = false;
    for (const FlagTerm& term : terms) {
        if (term.choice != Choice::Number) {
            any = true;
            if (hasUpperCase(inplace::lastName(term.span.of(text)))) {
                return false;
            }
        }
    }
    return any;
}

// The names of the request's flags in the generator's order, joined by op.
std::string flagNames(const MessageBoxRequest& r, std::string_view op, bool lower) {
    std::string out;
    for (const Slot slot : kSlots) {
        const std::optional<int> entry = chosen(r, slot);
        if (!entry) {
            continue;
        }
        out += out.empty() ? "" : op;
        out += styled(flagOf(slot.choice, *entry).identifier, lower);
    }
    return out;
}

// Whether each choice is held by one name at most: the flags can be changed term by term.
bool termByTerm(const std::vector<FlagTerm>& terms) {
    if (std::ranges::any_of(
            terms, [](const FlagTerm& t) { return t.choice == Choice::Number || t.entry < 0; })) {
        return false;
    }
    return std::ranges::all_of(kSlots, [&](Slot slot) {
        return std::ranges::count_if(terms, [&](const FlagTerm& t) { return holds(t, slot); }) <= 1;
    });
}

void rewriteFlags(TextEdits& edits, std::string_view text, const CallParts& parts,
                  const MessageBoxRequest& after) {
    const std::vector<FlagTerm>& terms = parts.flags;
    const std::string op = operatorStyle(text, terms);
    const bool lower = namesInLowerCase(text, terms);
    if (terms.empty()) {
        // The flags left to their default: written after the caption.
        std::string flags(inplace::commaStyle(text, parts));
        flags += boxFlagsText(after);
        edits.insert(parts.arguments.back().end, std::move(flags));
        return;
    }
    const Span whole = parts.arguments.back();
    if (!termByTerm(terms)) {
        edits.replace(whole, flagNames(after, op, lower));
        return;
    }
    std::vector<bool> removed(terms.size());
    std::vector<std::optional<std::string>> replaced(terms.size());
    std::string added;
    for (const Slot slot : kSlots) {
        const auto term =
            std::ranges::find_if(terms, [&](const FlagTerm& t) { return holds(t, slot); });
        const std::optional<int> entry = chosen(after, slot);
        if (term == terms.end()) {
            if (entry && flagOf(slot.choice, *entry).value != 0) {
                added += op;
                added += styled(flagOf(slot.choice, *entry).identifier, lower);
            }
            continue;
        }
        const auto at = static_cast<std::size_t>(term - terms.begin());
        if (entry) {
            if (*entry != term->entry) {
                const std::string_view spelling = term->span.of(text);
                replaced[at] =
                    withQualifiers(spelling, styled(flagOf(slot.choice, *entry).identifier,
                                                    !hasUpperCase(inplace::lastName(spelling))));
            }
        } else if (flagOf(slot.choice, term->entry).value != 0) {
            removed[at] = true; // a name of the value 0 (MB_DEFBUTTON1) stays as written
        }
    }
    const auto firstKept = std::ranges::find(removed, false);
    const auto kept = static_cast<std::size_t>(firstKept - removed.begin());
    // A term removed goes with the operator after it where it stands before the first term
    // that stays, else with the one before it; in the parentheses where it stands.
    bool removable = firstKept != removed.end();
    for (std::size_t i = 0; i < terms.size() && removable; ++i) {
        removable = !removed[i] || terms[i].group == terms[i < kept ? i + 1 : i - 1].group;
    }
    if (!removable) {
        // No term stays, or one would leave its parentheses unpaired: the flags anew.
        edits.replace(whole, flagNames(after, op, lower));
        return;
    }
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (replaced[i]) {
            edits.replace(terms[i].span, std::move(*replaced[i]));
        } else if (removed[i] && i < kept) {
            edits.replace(Span{terms[i].span.begin, terms[i + 1].span.begin}, {});
        } else if (removed[i]) {
            edits.replace(Span{terms[i - 1].span.end, terms[i].span.end}, {});
        }
    }
    if (!added.empty()) {
        edits.insert(whole.end, std::move(added));
    }
}

// --- Texts

// The message as a literal where a literal of the read call stood: in the line-break form
// that the old literal used, where it used one.
std::string messageLiteral(const MessageBoxRequest& after, std::string_view oldSource) {
    if (!after.breakLines) {
        std::string out = "'";
        appendMessageText(out, after.message, false, false);
        out += '\'';
        return out;
    }
    return inplace::quotedWith(trimmedText(after.message),
                               inplace::lineBreakPieceOf(oldSource).value_or("#13#10"));
}

// A message or caption changed: the code inside its conversion where it had one, and no
// conversion added where it had none, except around code where a literal stood.
void rewriteText(TextEdits& edits, std::size_t callBegin, Span argument,
                 const std::optional<Span>& inside, bool wasCode, bool isCode,
                 std::string_view code, const std::string& literal, BoxFunction function) {
    std::string source;
    Span span = argument;
    if (isCode && inside && !boxCodeConvertsItself(code)) {
        span = *inside;
        source = code;
    } else if (isCode) {
        source = wasCode ? std::string(code) : boxCodeArgument(code, function);
    } else {
        span = inside ? *inside : argument;
        source = literal;
    }
    edits.replace(span, edits.placed(source, callBegin));
}

// --- Results

// The result compared with, spelled as the old one was: by its ID name, its other name,
// its modal result or its number, in lower case where the old one was.
std::string resultLike(std::string_view spelling, int result) {
    const std::string_view old = inplace::lastName(spelling);
    const BoxResult& to = kBoxResults[result];
    if (!old.empty() && (pascal::isDigit(old.front()) || old.front() == '$')) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, old.front() == '$' ? "$%X" : "%d", to.value);
        return buffer;
    }
    std::string_view name = to.identifier;
    for (const BoxResult& from : kBoxResults) {
        if (pascal::sameName(old, from.otherName)) {
            name = to.otherName;
        } else if (!from.modalResult.empty() && pascal::sameName(old, from.modalResult) &&
                   !to.modalResult.empty()) {
            name = to.modalResult;
        }
    }
    return withQualifiers(spelling, styled(name, !hasUpperCase(old)));
}

} // namespace

std::optional<std::string> editedInPlace(std::string_view text, const LeadingMessageBoxCall& call,
                                         const MessageBoxRequest& after) {
    const MessageBoxRequest& before = call.request;
    const CallParts& parts = call.parts;
    const bool takesHandle = boxFunctionInfo(before.function).takesHandle;
    const std::size_t arguments = parts.arguments.size();
    if (before.shape != after.shape || before.embedded != after.embedded ||
        before.function != after.function ||
        !(arguments == (takesHandle ? 4u : 3u) ||
          (!takesHandle && arguments == 2 && parts.flags.empty()))) {
        return std::nullopt;
    }
    if (before.shape == CallShape::MessageCase &&
        (before.returnValues != after.returnValues || !sameBranches(before, after) ||
         before.elsePart != after.elsePart)) {
        return std::nullopt;
    }
    const std::size_t first = takesHandle ? 1 : 0;
    TextEdits edits(text);
    if (takesHandle && trimmedText(before.handle) != trimmedText(after.handle)) {
        edits.replace(parts.arguments[0],
                      edits.placed(std::string(trimmedText(after.handle)), call.begin));
    }
    if (messageSource(before) != messageSource(after)) {
        const Span message = parts.arguments[first];
        const Span old = parts.messageInside.value_or(message);
        rewriteText(edits, call.begin, message, parts.messageInside, before.messageIsCode,
                    after.messageIsCode, trimmedText(after.message),
                    messageLiteral(after, old.of(text)), before.function);
    }
    if (captionSource(before) != captionSource(after)) {
        const Span caption = parts.arguments[first + 1];
        const Span old = parts.captionInside.value_or(caption);
        rewriteText(edits, call.begin, caption, parts.captionInside, before.captionIsCode,
                    after.captionIsCode, trimmedText(after.caption),
                    inplace::quotedWith(after.caption,
                                        inplace::lineBreakPieceOf(old.of(text)).value_or("#13#10")),
                    before.function);
    }
    if (!sameFlags(before, after)) {
        rewriteFlags(edits, text, parts, after);
    }
    if (before.shape == CallShape::MessageThen) {
        if (before.comparison != after.comparison && parts.comparison) {
            edits.replace(*parts.comparison, after.comparison == Comparison::NotEqual ? "<>" : "=");
        }
        const auto ticked = std::ranges::find(after.returnValues, true);
        if (before.returnValues != after.returnValues && parts.compared &&
            ticked != after.returnValues.end()) {
            edits.replace(*parts.compared,
                          resultLike(parts.compared->of(text),
                                     static_cast<int>(ticked - after.returnValues.begin())));
        }
    }
    return edits.applied();
}

std::vector<BoxLockedPart> lockedParts(std::string_view text, const LeadingMessageBoxCall& call) {
    std::vector<BoxLockedPart> locked;
    const bool takesHandle = boxFunctionInfo(call.request.function).takesHandle;
    for (auto& [index, directive] : inplace::argumentsWithDirectives(text, call.parts)) {
        const std::size_t slot = index + (takesHandle ? 0 : 1);
        const BoxPart part = slot == 0   ? BoxPart::Handle
                             : slot == 1 ? BoxPart::Message
                             : slot == 2 ? BoxPart::Caption
                                         : BoxPart::Flags;
        locked.push_back(BoxLockedPart{part, std::move(directive)});
    }
    return locked;
}

std::optional<std::string> lockedChange(std::string_view text, const LeadingMessageBoxCall& call,
                                        const MessageBoxRequest& after) {
    const MessageBoxRequest& before = call.request;
    for (const BoxLockedPart& locked : lockedParts(text, call)) {
        bool same = true;
        const char* what = "";
        switch (locked.part) {
        case BoxPart::Handle:
            same = trimmedText(before.handle) == trimmedText(after.handle);
            what = "the handle holds";
            break;
        case BoxPart::Message:
            same = messageSource(before) == messageSource(after);
            what = "the text holds";
            break;
        case BoxPart::Caption:
            same = captionSource(before) == captionSource(after);
            what = "the caption holds";
            break;
        case BoxPart::Flags:
            same = sameFlags(before, after);
            what = "the flags hold";
            break;
        }
        if (!same) {
            return std::string(what) + " the compiler directive " + locked.directive +
                   " and cannot be changed";
        }
    }
    return std::nullopt;
}

std::optional<std::string> keepingArguments(std::string_view text,
                                            const LeadingMessageBoxCall& call,
                                            const MessageBoxRequest& after,
                                            std::string_view generated) {
    const LeadingMessageBoxReading reading = readLeadingMessageBoxCall(generated);
    const auto* written = std::get_if<LeadingMessageBoxCall>(&reading);
    if (written == nullptr) {
        return std::nullopt;
    }
    const MessageBoxRequest& before = call.request;
    const CallParts& old = call.parts;
    const CallParts& now = written->parts;
    // The arguments by what they hold: the handle where the function takes one, the message,
    // the caption, the flags where the call has them.
    const auto slots = [](const MessageBoxRequest& r, const CallParts& parts) {
        std::array<std::optional<Span>, 4> at{};
        std::size_t i = 0;
        if (boxFunctionInfo(r.function).takesHandle && i < parts.arguments.size()) {
            at[0] = parts.arguments[i++];
        }
        for (std::size_t slot = 1; slot < at.size() && i < parts.arguments.size(); ++slot) {
            at[slot] = parts.arguments[i++];
        }
        return at;
    };
    const auto from = slots(before, old);
    const auto to = slots(written->request, now);
    const std::string_view indentation = indentationAt(text, call.begin);
    TextEdits edits(generated);
    const auto keep = [&](std::size_t slot, bool same) {
        if (from[slot] && to[slot] && same) {
            edits.replace(*to[slot], reading::codeText(from[slot]->of(text), indentation));
        }
    };
    if (before.function == after.function) {
        edits.replace(now.name, reading::codeText(old.name.of(text), indentation));
    }
    keep(0, trimmedText(before.handle) == trimmedText(after.handle));
    keep(1, messageSource(before) == messageSource(after) && before.function == after.function);
    keep(2, captionSource(before) == captionSource(after) && before.function == after.function);
    keep(3, sameFlags(before, after));
    return edits.applied();
}

} // namespace quorvel
