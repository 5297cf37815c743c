// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "inplace.h"

#include "callreader.h"
#include "lexer.h"
#include "text.h"

#include <algorithm>

namespace quorvel::inplace {

using namespace pascal;

// Keeps a view, not a copy, so the text must outlive this object. Every span handed over counts in
// the unedited text, whatever was recorded before.
TextEdits::TextEdits(std::string_view text) : text_(text) {}

// Only records the edit; order and bounds are checked in applied(), so edits may come in any
// order.
void TextEdits::replace(Span span, std::string text) {
    edits_.push_back(Edit{span, std::move(text)});
}

// Sorts pointers, which leaves the recorded edits untouched, then copies the text up to each edit,
// the edit's own text, and at last the rest.
std::optional<std::string> TextEdits::applied() const {
    std::vector<const Edit*> order;
    order.reserve(edits_.size());
    for (const Edit& e : edits_) {
        order.push_back(&e);
    }
    // An insertion comes before a replacement that begins where it stands.
    std::ranges::stable_sort(order, [](const Edit* a, const Edit* b) {
        // With an insertion at 5 and a replacement of 5 to 8, the other order would move at to 8
        // and the insertion would count as an overlap. The stable sort keeps insertions at one
        // place in the order they were recorded.
        return a->span.begin != b->span.begin ? a->span.begin < b->span.begin
                                              : a->span.end < b->span.end;
    });
    std::string out;
    std::size_t at = 0;
    for (const Edit* e : order) {
        // Spans that merely touch pass, since begin may equal at. The two other tests keep the
        // substr and the subtraction below in range.
        if (e->span.begin < at || e->span.end < e->span.begin || e->span.end > text_.size()) {
            return std::nullopt;
        }
        out += text_.substr(at, e->span.begin - at);
        out += e->text;
        at = e->span.end;
    }
    out += text_.substr(at);
    return out;
}

// Only the pair CR LF is translated; a lone CR or LF is copied as it is. In a text with LF breaks
// and a call indented by four blanks, "a CR LF b" becomes a, LF, four blanks, b.
std::string TextEdits::placed(std::string_view text, std::size_t callBegin) const {
    const std::string_view lineBreak = lineBreakOf(text_);
    const std::string_view indentation = indentationAt(text_, callBegin);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            out += lineBreak;
            out += indentation;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Spans that overlap or come in the wrong order give an empty view; without the test the unsigned
// subtraction would wrap around.
std::string_view TextEdits::between(Span first, Span second) const {
    if (second.begin < first.end) {
        return {};
    }
    return text_.substr(first.end, second.begin - first.end);
}

// Kept elements stay in the source's order; only added ones follow the order of names. With
// [mbYes, mbNo, mbCancel] and the names mbCancel, mbYes, mbHelp, the edits cut "mbNo, " and insert
// ", mbHelp" after mbCancel, giving [mbYes, mbCancel, mbHelp].
void rewriteSetLiteral(TextEdits& edits, std::string_view text, const SetPart& set,
                       const std::vector<std::string_view>& names, std::string_view separator) {
    const auto wanted = [&](std::string_view name) {
        return std::ranges::any_of(names, [&](std::string_view n) { return sameName(n, name); });
    };
    // The name an element stands for: its last identifier (TMsgDlgBtn.mbOk is mbOk).
    const auto nameOf = [&](Span element) { return lastName(element.of(text)); };
    const std::vector<Span>& elements = set.elements;
    // Taken verbatim from the source, so a line break or a comment between the first two elements
    // is repeated before each added name.
    const std::string_view own =
        elements.size() >= 2 ? text.substr(elements[0].end, elements[1].begin - elements[0].end)
                             : separator;
    std::vector<bool> kept(elements.size());
    std::vector<std::string_view> present;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const std::string_view name = nameOf(elements[i]);
        // A name written twice stays once where it stays at all.
        kept[i] = wanted(name) && std::ranges::none_of(present, [&](std::string_view p) {
                      return sameName(p, name);
                  });
        if (kept[i]) {
            present.push_back(name);
        }
    }
    // A removed element goes with the separator after it; the last one kept, with the
    // separator before the removed ones that follow it.
    std::optional<std::size_t> lastKept;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (kept[i]) {
            lastKept = i;
        }
    }
    std::string added;
    for (std::string_view name : names) {
        if (std::ranges::none_of(present, [&](std::string_view p) { return sameName(p, name); })) {
            // The first added name needs a separator only when it follows a kept element. present
            // does not grow here, so names should hold each name once.
            if (lastKept || !added.empty()) {
                added += own;
            }
            added += name;
        }
    }
    if (!lastKept) {
        // Nothing kept: the new elements take the old ones' place, or stand after the '['.
        if (!elements.empty()) {
            // One replacement covers all the old elements with their separators; with no names to
            // add it leaves the brackets without elements.
            edits.replace(Span{elements.front().begin, elements.back().end}, std::move(added));
        } else if (!added.empty()) {
            edits.insert(set.whole.begin + 1, std::move(added));
        }
        return;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (kept[i]) {
            continue;
        }
        // A kept element still follows, so elements[i + 1] exists, and cutting up to its start
        // takes the separator between them.
        if (i < *lastKept) {
            edits.replace(Span{elements[i].begin, elements[i + 1].begin}, {});
        } else {
            // Here i is greater than *lastKept, so elements[i - 1] exists. Keeping only a of [a,
            // b, c] cuts ", b" and then ", c": the spans touch but do not overlap.
            edits.replace(Span{elements[i - 1].end, elements[i].end}, {});
        }
    }
    if (!added.empty()) {
        // This may stand where the cut of the next element begins; applied() puts the insertion
        // first, so both go through.
        edits.insert(elements[*lastKept].end, std::move(added));
    }
}

std::string withQualifiers(std::string_view spelling, std::string_view identifier) {
    const std::size_t dot = spelling.find_last_of('.');
    if (dot == std::string_view::npos) {
        return std::string(identifier);
    }
    return std::string(spelling.substr(0, dot + 1)) + std::string(identifier);
}

// The first gap that is exactly "," or starts with ", " decides. Other gaps, such as a comma
// followed by a line break, are passed over, and a call with fewer than two arguments gets ", ".
std::string_view commaStyle(std::string_view text, const CallParts& parts) {
    for (std::size_t i = 0; i + 1 < parts.arguments.size(); ++i) {
        const std::string_view between = text.substr(
            parts.arguments[i].end, parts.arguments[i + 1].begin - parts.arguments[i].end);
        if (between == ",") {
            return ",";
        }
        if (between.starts_with(", ")) {
            return ", ";
        }
    }
    return ", ";
}

std::optional<std::string> lineBreakPieceOf(std::string_view source) {
    std::vector<std::string> pieces = lineBreakPiecesOf(source);
    if (pieces.empty()) {
        return std::nullopt;
    }
    return std::move(pieces.front());
}

// Works on tokens, so only character codes and names can count as pieces. At an unclosed token the
// reading stops, and the pieces found before it are returned.
std::vector<std::string> lineBreakPiecesOf(std::string_view source) {
    std::vector<std::string> pieces;
    Lexer lexer(source);
    for (Token t = lexer.next(); t.kind != TokenKind::End && t.kind != TokenKind::Unclosed;
         t = lexer.next()) {
        const std::string_view spelling = source.substr(t.begin, t.end - t.begin);
        if (t.kind == TokenKind::CharCode) {
            // The value decides, not the spelling; the piece itself keeps the source's spelling.
            const std::uint32_t code = charCodeValue(spelling);
            if (code == 13) {
                // Looks ahead on a copy, so that a token which does not complete the pair is read
                // again by the main loop. The two codes must adjoin: "#13 #10" gives two pieces,
                // "#13#10" one.
                Lexer after = lexer;
                const Token next = after.next();
                if (next.kind == TokenKind::CharCode && next.begin == t.end &&
                    charCodeValue(source.substr(next.begin, next.end - next.begin)) == 10) {
                    pieces.emplace_back(source.substr(t.begin, next.end - t.begin));
                    lexer = after;
                    continue;
                }
                pieces.emplace_back(spelling);
            } else if (code == 10) {
                pieces.emplace_back(spelling);
            }
        } else if (t.kind == TokenKind::Name) {
            // A name with its qualifiers: System.sLineBreak.
            std::size_t end = t.end;
            std::string_view last = spelling;
            // lexer moves on only after a dot with a name behind it. In "System.sLineBreak + 'b'"
            // the '+' is read on the copy alone and stays for the main loop. Only the last name is
            // tested, so the qualifiers do not matter.
            Lexer ahead = lexer;
            for (Token dot = ahead.next();
                 dot.kind == TokenKind::Symbol && source.substr(dot.begin, 1) == ".";
                 dot = ahead.next()) {
                const Token name = ahead.next();
                if (name.kind != TokenKind::Name) {
                    break;
                }
                last = source.substr(name.begin, name.end - name.begin);
                end = name.end;
                lexer = ahead;
            }
            if (isLineBreakConstant(last)) {
                pieces.emplace_back(source.substr(t.begin, end - t.begin));
            }
        }
    }
    return pieces;
}

// A break at the start or end of the text leaves an empty literal '' beside it, so the result
// always begins and ends with a quote. With the piece #10, "it's CR LF ok" becomes 'it''s' + #10 +
// 'ok'.
std::string quotedWith(std::string_view text, std::string_view lineBreak) {
    std::string out = "'";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            out += "' + ";
            out += lineBreak;
            out += " + '";
        } else if (text[i] == '\'') {
            out += "''";
        } else {
            out += text[i];
        }
    }
    out += '\'';
    return out;
}

// The spans returned count from the start of text, not of within, and include the directive's
// brackets. A comment or directive not closed inside within ends at its end.
std::vector<Span> directivesIn(std::string_view text, Span within) {
    std::vector<Span> found;
    const std::size_t end = std::min(within.end, text.size());
    std::size_t i = within.begin;
    const auto closeAt = [&](std::string_view closer, std::size_t from) {
        const std::size_t at = text.substr(0, end).find(closer, from);
        return at == std::string_view::npos ? end : at + closer.size();
    };
    while (i < end) {
        const char c = text[i];
        if (c == '\'') {
            // A string runs to its closing quote or, unclosed, to the end of its line.
            std::size_t j = i + 1;
            while (j < end && text[j] != '\'' && text[j] != '\r' && text[j] != '\n') {
                ++j;
            }
            // A doubled apostrophe needs no case of its own: 'Don''t' reads as two strings back to
            // back. After an unclosed string i may pass end, which just ends the loop.
            i = j + 1;
        } else if (c == '/' && i + 1 < end && text[i + 1] == '/') {
            const std::size_t lineEnd = text.substr(0, end).find_first_of("\r\n", i);
            i = lineEnd == std::string_view::npos ? end : lineEnd;
        } else if (c == '{') {
            const std::size_t close = closeAt("}", i + 1);
            if (i + 1 < end && text[i + 1] == '$') {
                found.push_back(Span{i, close});
            }
            i = close;
        } else if (c == '(' && i + 1 < end && text[i + 1] == '*') {
            // The search starts behind the opening star, so that "(*)" is not taken as already
            // closed.
            const std::size_t close = closeAt("*)", i + 2);
            if (i + 2 < end && text[i + 2] == '$') {
                found.push_back(Span{i, close});
            }
            i = close;
        } else {
            ++i;
        }
    }
    return found;
}

// The result is a view into spelling and lives no longer than the text behind it.
std::string_view lastName(std::string_view spelling) {
    const std::size_t dot = spelling.find_last_of('.');
    return dot == std::string_view::npos ? spelling : spelling.substr(dot + 1);
}

std::vector<std::pair<std::size_t, std::string>> argumentsWithDirectives(std::string_view text,
                                                                         const CallParts& parts) {
    std::vector<std::pair<std::size_t, std::string>> found;
    const std::vector<Span>& arguments = parts.arguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The range runs from the end of the previous argument, or of the call's name, to the
        // start of the next one or the closing bracket. In F(a, {$IFDEF X} b) the directive lies
        // in the ranges of both a and b, so indices 0 and 1 are reported.
        const Span around{i == 0 ? parts.name.end : arguments[i - 1].end,
                          i + 1 < arguments.size() ? arguments[i + 1].begin : parts.close.begin};
        if (const std::vector<Span> directives = directivesIn(text, around); !directives.empty()) {
            found.emplace_back(i, std::string(directives.front().of(text)));
        }
    }
    return found;
}

} // namespace quorvel::inplace
