// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the in-place writers of the dialog functions share: the edits of a text, each
// replacing one span, and the layout of the place a part is written into. Internal to the
// core.
#pragma once

#include "callparts.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::inplace {

// Replacements of spans of one text, applied together. Spans may not overlap; an insertion
// is the replacement of an empty span.
class TextEdits {
public:
    explicit TextEdits(std::string_view text);

    void replace(Span span, std::string text);
    void insert(std::size_t at, std::string text) { replace(Span{at, at}, std::move(text)); }

    [[nodiscard]] bool empty() const { return edits_.empty(); }

    // The text with every replacement made, or nothing where two of them overlap.
    [[nodiscard]] std::optional<std::string> applied() const;

    // New text written where a span of the text was: its CR LF line breaks as the text's
    // own (its first line break, LF where it has none), each followed by the indentation of
    // the line on which the call starts.
    [[nodiscard]] std::string placed(std::string_view text, std::size_t callBegin) const;

    // The text between two spans: the separator that the text writes between them.
    [[nodiscard]] std::string_view between(Span first, Span second) const;

private:
    struct Edit {
        Span span;
        std::string text;
    };
    std::string_view text_;
    std::vector<Edit> edits_;
};

// Rewrites a set literal to hold names (in their order) in place of the names it holds:
// each element whose name stays is kept as written, a removed one goes with its separator,
// and an added one is appended with the set's own separator (the one after its first
// element; separator where it has one element or none). nameOf gives the name an element
// of the set stands for, compared in any letter case.
void rewriteSetLiteral(TextEdits& edits, std::string_view text, const SetPart& set,
                       const std::vector<std::string_view>& names, std::string_view separator);

// Text to replace a name with: its last identifier changed, its qualifiers kept
// (TMsgDlgType.mtWarning becomes TMsgDlgType.mtError).
[[nodiscard]] std::string withQualifiers(std::string_view spelling, std::string_view identifier);
// The last name of a qualified name: mbOk of TMsgDlgBtn.mbOk.
[[nodiscard]] std::string_view lastName(std::string_view spelling);

// The separator after a comma between two of the call's arguments: ", " where the call
// writes a blank after its commas, "," where it does not.
[[nodiscard]] std::string_view commaStyle(std::string_view text, const CallParts& parts);

// The line-break piece that a literal text's source uses first: sLineBreak or LineEnding as
// written (qualifiers included), #13#10, #10 or #13; nothing where it uses none.
[[nodiscard]] std::optional<std::string> lineBreakPieceOf(std::string_view source);
// Every line-break piece of a literal text's source, in its order.
[[nodiscard]] std::vector<std::string> lineBreakPiecesOf(std::string_view source);

// A literal text as source: in quotes, apostrophes doubled, each CR LF written as the piece
// lineBreak between quoted lines ("'a' + #13#10 + 'b'").
[[nodiscard]] std::string quotedWith(std::string_view text, std::string_view lineBreak);

// The compiler directives ({$...} and (*$...*)) in text[within], in their order: comments
// and strings passed over as Pascal reads them.
[[nodiscard]] std::vector<Span> directivesIn(std::string_view text, Span within);

// The arguments of a call that hold a compiler directive, by their index among the call's
// arguments, each with its first directive: an argument's text taken with what stands
// between it and its neighbours, so that a directive beside a comma counts for both.
[[nodiscard]] std::vector<std::pair<std::size_t, std::string>>
argumentsWithDirectives(std::string_view text, const CallParts& parts);

} // namespace quorvel::inplace
