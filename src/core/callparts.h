// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the readers of every dialog function share: where the parts of a call stand in the
// text it was read from, so that an edit can rewrite the parts whose value changed and leave
// every other byte as it was written, and why a text cannot be read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Where and why the text of a call cannot be read back. line and column count from 1;
// the column counts characters (UTF-8 sequences; a tab is one) from the start of the line.
struct CallError {
    int line = 0;
    int column = 0;
    std::string message; // what was found and why it cannot be read, without the position
};

// The blanks and tabs that begin the line on which offset stands, up to offset: what a
// call's code text loses at the start of its continuation lines, and what the generated
// lines get back when they take the call's place.
[[nodiscard]] std::string_view indentationAt(std::string_view text, std::size_t offset);

// "LINE:COLUMN: message"
[[nodiscard]] std::string describe(const CallError& error);

// A part's text: byte offsets into the text read, from the part's first token to the end
// of its last; empty (begin == end) where a part has no tokens.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;

    [[nodiscard]] std::string_view of(std::string_view text) const {
        return text.substr(begin, end - begin);
    }
    bool operator==(const Span&) const = default;
};

// A set of buttons as written: a literal "[a, b]" with its elements, or a constant.
struct SetPart {
    Span whole;
    bool literal = false;
    std::vector<Span> elements; // of a literal, in the order written
};

// A branch of a case: its labels, and its statement from the ':' to the end of its ';'
// (or of the statement, where it has none).
struct BranchPart {
    Span whole; // from the first label to the end of the branch
    std::vector<Span> labels;
};

// A term of a message box's flags as written: a flag's name (its qualifiers included) or a
// number, the operator that joins it to the term before, and the choice it stands for.
struct FlagTerm {
    enum class Choice {
        ButtonSet,
        Help,
        Icon,
        DefaultButton,
        Modality,
        OtherFlag,
        CarriedFlag,
        Number
    };
    Span span;              // without a unary '+' before it
    std::optional<Span> op; // the 'or' or '+' before it; none for the first term
    Choice choice = Choice::Number;
    // The entry of the choice's table that the name names (kBoxButtonSets, kBoxIcons, an
    // alias's icon, kBoxDefaultButtons, kBoxModalities, kBoxOtherFlags or an alias's flag,
    // kBoxCarriedFlags); -1 for a number.
    int entry = -1;
    // The parentheses it stands in, numbered from 1 in the order they open; 0 outside any.
    // Two terms one after the other have no parenthesis between them where it is the same.
    int group = 0;
};

// The parts of one call read from a text.
struct CallParts {
    Span name;                   // the function's name, its qualifiers included
    Span close;                  // the ')' that closes the call
    std::vector<Span> arguments; // each argument, in the order written
    // The argument sets of buttons, as written: one set, or several joined by '+'.
    std::vector<SetPart> sets;
    std::optional<Span> comparison; // the if shape's '=' or '<>'
    std::optional<Span> compared;   // and the value compared with
    std::vector<BranchPart> branches;
    std::optional<Span> elsePart; // from 'else' or 'otherwise' to the end of its statements
    std::optional<Span> caseEnd;  // the case's 'end'
    // A message box's flags, term by term, in the order written.
    std::vector<FlagTerm> flags;
    // The code inside the function's conversion ("PChar(" and ")") where a message box's
    // message or caption was read as that code.
    std::optional<Span> messageInside;
    std::optional<Span> captionInside;
};

// A part of a call read that holds a compiler directive (its first one, as written): no
// value of a window can stand for it, so it cannot be changed. Part names the function's
// parts.
template <typename Part> struct LockedPartOf {
    Part part;
    std::string directive;
};

} // namespace quorvel
