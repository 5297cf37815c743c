// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "pascalcode.h"

#include "lexer.h"
#include "text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

namespace {

using pascal::Token;
using pascal::TokenKind;

// Judges whether a piece of Pascal source can stand as one argument, and renders such a piece for
// the preview. expressionProblem walks the tokens once with a stack of open brackets and a watch
// on the leading literal text. codePreviewText asks it first and splits the code at its top-level
// '+' only when no problem was found, so its bracket depth cannot fall below zero. Both know a
// dotted name by its last identifier.
bool isSymbol(std::string_view code, const Token& token, char symbol) {
    return token.kind == TokenKind::Symbol && token.end - token.begin == 1 &&
           code[token.begin] == symbol;
}

// The result is a view into code and lives no longer than it. Comments are not blanks and stay;
// code of blanks alone gives an empty view.
std::string_view trimmedCode(std::string_view code) {
    while (!code.empty() && pascal::isBlank(code.front())) {
        code.remove_prefix(1);
    }
    while (!code.empty() && pascal::isBlank(code.back())) {
        code.remove_suffix(1);
    }
    return code;
}

// Why the character code token cannot stand for a character, or nothing when it can.
std::optional<std::string> characterCodeProblem(std::string_view spelling) {
    const std::uint32_t code = pascal::charCodeValue(spelling);
    if (code > 0x10FFFF) {
        return "the character code '" + std::string(spelling) + "' is beyond Unicode's range";
    }
    // For example #$D83D lies in the surrogate range and is no character by itself.
    if (pascal::isSurrogate(code)) {
        return "the character code '" + std::string(spelling) + "' is half of a UTF-16 pair";
    }
    return std::nullopt;
}

} // namespace

// The first problem met in the token walk wins; the checks after the loop run only when the walk
// found none.
std::optional<std::string> expressionProblem(std::string_view code) {
    pascal::Lexer lexer(code, pascal::Lexer::Text::Piece);
    std::string open; // the brackets not closed yet
    bool any = false;
    // While the code so far is pieces of literal text: a name or number after them would
    // stand there without an operator.
    bool literalSoFar = true;
    // A '+' clears this, so 'Total: ' + Count passes, while 'Total: ' Count is reported at Count.
    // Strings and character codes may follow each other directly, as in 'a'#13'b'.
    bool afterPiece = false;
    // A character code that stands for no character: text of literal pieces alone cannot
    // hold one, as it is read as the text it stands for.
    std::optional<std::string> undecodable;
    // Only blanks and comments can lie behind this offset, which lets the '//' check at the end
    // look at the tail alone.
    std::size_t lastEnd = 0;
    for (Token t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        any = true;
        lastEnd = t.end;
        if (t.kind == TokenKind::Unclosed) {
            return code[t.begin] == '\'' ? "a string is not closed before the end of its line"
                                         : "a comment is not closed";
        }
        const std::string_view spelling = code.substr(t.begin, t.end - t.begin);
        // A name with its qualifiers is one token here, known by its last identifier, as
        // sLineBreak is a piece of literal text with or without its unit's name.
        std::string_view identifier = spelling;
        if (t.kind == TokenKind::Name) {
            // The copy looks ahead, and lexer takes its position only after a whole ".Name", so
            // the token behind the name is still read by the loop. For System.sLineBreak,
            // identifier ends as sLineBreak.
            pascal::Lexer ahead = lexer;
            for (Token dot = ahead.next(); isSymbol(code, dot, '.'); dot = ahead.next()) {
                const Token name = ahead.next();
                if (name.kind != TokenKind::Name) {
                    return "a '.' has no name after it";
                }
                identifier = code.substr(name.begin, name.end - name.begin);
                lastEnd = name.end;
                lexer = ahead;
            }
        } else if (isSymbol(code, t, '.')) {
            // A '.' behind something other than a name, such as a closing bracket. lexer itself
            // does not move here, so the name is the loop's next token.
            pascal::Lexer ahead = lexer;
            if (ahead.next().kind != TokenKind::Name) {
                return "a '.' has no name after it";
            }
        }
        if (literalSoFar) {
            const bool piece =
                t.kind == TokenKind::String || t.kind == TokenKind::CharCode ||
                (t.kind == TokenKind::Name && pascal::isLineBreakConstant(identifier));
            if (afterPiece && !piece &&
                (t.kind == TokenKind::Name || t.kind == TokenKind::Number)) {
                return "'" + std::string(spelling) +
                       "' follows the literal text without an operator";
            }
            // Once a token is neither a piece nor '+', this stays false and the later tokens are
            // no longer checked for a missing operator.
            literalSoFar = piece || isSymbol(code, t, '+');
            afterPiece = piece;
            // Only remembered, as a later token may still show that the code is more than literal
            // text: #$D83D alone is refused at the end, #$D83D + Name is not.
            if (t.kind == TokenKind::CharCode && !undecodable) {
                undecodable = characterCodeProblem(spelling);
            }
        }
        if (isSymbol(code, t, '(') || isSymbol(code, t, '[')) {
            open += code[t.begin];
        } else if (isSymbol(code, t, ')') || isSymbol(code, t, ']')) {
            const char opener = code[t.begin] == ')' ? '(' : '[';
            // The closing bracket must match the innermost open one, so "([)]" fails at ')', where
            // '[' is on top.
            if (open.empty() || open.back() != opener) {
                return "'" + std::string(1, code[t.begin]) + "' closes no '" +
                       std::string(1, opener) + "'";
            }
            open.pop_back();
        } else if (open.empty() && (isSymbol(code, t, ',') || isSymbol(code, t, ';'))) {
            return "it holds a '" + std::string(1, code[t.begin]) +
                   "' outside brackets: more than one expression";
        }
    }
    if (!any) {
        return "it is empty";
    }
    if (trimmedCode(code).starts_with('*')) {
        return "it starts with '*', which would open a comment after the call's '('";
    }
    // Names the innermost bracket still open.
    if (!open.empty()) {
        return "a '" + std::string(1, open.back()) + "' is not closed";
    }
    if (pascal::endsInLineComment(code.substr(lastEnd))) {
        return "it ends in a '//' comment, which would hide the rest of the line";
    }
    if (literalSoFar && undecodable) {
        return undecodable;
    }
    return std::nullopt;
}

// For 'Hi ' + Name + #33 the three operands give Hi, a blank, «Name» and then !, as #33 decodes to
// the exclamation mark.
std::string codePreviewText(std::string_view code) {
    const std::string_view trimmed = trimmedCode(code);
    if (expressionProblem(code)) {
        return "\u00ab" + normalizeLineBreaks(trimmed) + "\u00bb";
    }
    // The operands of the top-level '+', each as its tokens.
    std::vector<std::vector<Token>> operands(1);
    std::size_t depth = 0;
    pascal::Lexer lexer(code, pascal::Lexer::Text::Piece);
    for (Token t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        if (isSymbol(code, t, '(') || isSymbol(code, t, '[')) {
            ++depth;
        } else if (isSymbol(code, t, ')') || isSymbol(code, t, ']')) {
            --depth;
        } else if (depth == 0 && isSymbol(code, t, '+')) {
            operands.emplace_back();
            continue;
        }
        // A '+' inside brackets lands here too, so (A + B) stays one operand.
        operands.back().push_back(t);
    }
    std::string out;
    for (const std::vector<Token>& operand : operands) {
        if (operand.empty()) {
            continue; // a unary '+'
        }
        std::string literal;
        // One token that is not literal ends the loop and drops the text gathered so far; the
        // operand then shows whole as source.
        bool isLiteral = true;
        for (std::size_t i = 0; i < operand.size() && isLiteral; ++i) {
            const Token& t = operand[i];
            std::string_view spelling = code.substr(t.begin, t.end - t.begin);
            // A name with its qualifiers, known by its last identifier as the reader knows
            // sLineBreak with or without its unit's name.
            while (t.kind == TokenKind::Name && i + 2 < operand.size() &&
                   isSymbol(code, operand[i + 1], '.') && operand[i + 2].kind == TokenKind::Name) {
                // t still refers to the name's first token, while i and spelling move on to its
                // last identifier.
                i += 2;
                spelling = code.substr(operand[i].begin, operand[i].end - operand[i].begin);
            }
            if (t.kind == TokenKind::String) {
                pascal::appendStringText(literal, spelling);
            } else if (t.kind == TokenKind::CharCode &&
                       pascal::charCodeValue(spelling) <= 0x10FFFF &&
                       !pascal::isSurrogate(pascal::charCodeValue(spelling))) {
                pascal::appendUtf8(literal, pascal::charCodeValue(spelling));
            } else if (t.kind == TokenKind::Name && pascal::isLineBreakConstant(spelling)) {
                literal += "\r\n";
            } else {
                isLiteral = false;
            }
        }
        if (isLiteral) {
            out += literal;
        } else {
            out += "\u00ab";
            // Taken from the first token to the last, so blanks and comments between them stay and
            // those around the operand go.
            out += code.substr(operand.front().begin, operand.back().end - operand.front().begin);
            out += "\u00bb";
        }
    }
    return normalizeLineBreaks(out);
}

} // namespace quorvel
