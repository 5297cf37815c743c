// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the readers of the two dialog functions' calls share: the tokens, names and text
// arguments of a call, the three shapes a call stands in (plain, if, case), a call inside
// an expression, and where a failure lies. Internal to the core. Every pass over the text
// is linear, whatever bytes it holds.
#pragma once

#include "callparts.h"
#include "callreader.h"
#include "generator.h"
#include "inplace.h"
#include "lexer.h"
#include "pascalcode.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel::reading {

using namespace pascal;

// Ends the reading: where, and what was found there. A failure inside the call's arguments
// or at the value its result is compared with is committed: the text is refused. Any
// other ends only the reading of the text as one of the three shapes.
struct Failure {
    std::size_t at;
    std::string message;
    bool committed;
};

// A name with the qualifiers before it: "Dialogs.MessageDlg" spans the whole, its
// identifier is "MessageDlg" and its qualifier "Dialogs".
struct QualifiedName {
    std::size_t begin;
    std::size_t end;
    std::string_view identifier;
    std::string_view qualifier; // the name before the identifier's '.', if any
};

inline std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// What was found, for a message: the text in apostrophes, cut short when long, control
// characters written as character codes.
inline std::string shown(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::size_t cut = std::min(text.size(), kLongest);
    while (cut > 0 && cut < text.size() && isUtf8Continuation(text[cut])) {
        --cut;
    }
    std::string out;
    for (char c : text.substr(0, cut)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) {
            out += '#' + std::to_string(byte);
        } else {
            out += c;
        }
    }
    if (cut < text.size()) {
        out += "...";
    }
    return quoted(out);
}

// Source text as a request keeps it: every line break CR LF, and the continuation lines
// without the indentation of the line on which the call starts, where they begin with it.
inline std::string codeText(std::string_view raw, std::string_view indentation) {
    const std::string normalized = normalizeLineBreaks(raw);
    if (indentation.empty()) {
        return normalized;
    }
    std::string out;
    out.reserve(normalized.size());
    const std::string_view text = normalized;
    std::size_t pos = 0;
    while (true) {
        const std::size_t lineBreak = text.find("\r\n", pos);
        std::string_view line = text.substr(
            pos, lineBreak == std::string_view::npos ? std::string_view::npos : lineBreak - pos);
        if (pos > 0 && line.starts_with(indentation)) {
            line.remove_prefix(indentation.size());
        }
        out += line;
        if (lineBreak == std::string_view::npos) {
            return out;
        }
        out += "\r\n";
        pos = lineBreak + 2;
    }
}

inline std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number past every value a call's numbers name, at which a number's value stops growing.
inline constexpr std::uint64_t kNumberCap = std::uint64_t{1} << 40;

// The value of a number token's digits, decimal or '$' hexadecimal, kNumberCap at most;
// nothing when a character of it is not a digit.
inline std::optional<std::uint64_t> numberValue(std::string_view digits) {
    const bool isHex = digits.starts_with('$');
    std::uint64_t value = 0;
    for (char c : digits.substr(isHex ? 1 : 0)) {
        if (!(isHex ? isHexDigit(c) : isDigit(c))) {
            return std::nullopt;
        }
        const std::uint64_t digit = isDigit(c) ? static_cast<std::uint64_t>(c - '0')
                                               : static_cast<std::uint64_t>(lowered(c) - 'a' + 10);
        value = std::min(value * (isHex ? 16 : 10) + digit, kNumberCap);
    }
    return value;
}

// Reads the tokens of one call, one token ahead: names with their qualifiers, entries of
// the vocabulary tables, the text arguments (literal pieces or code), arguments passed
// over whole and statements passed over and kept as their text.
class TokenReader {
public:
    explicit TokenReader(std::string_view text) : text_(text), lexer_(text) {
        advance();
        begin_ = token_.begin;
        indentation_ = indentationAt(text_, begin_);
    }

    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }
    const CallParts& parts() const { return parts_; }

protected:
    // --- Tokens

    void advance() {
        consumedEnd_ = token_.end;
        token_ = lexer_.next();
    }

    std::string_view spelling(std::size_t begin, std::size_t end) const {
        return text_.substr(begin, end - begin);
    }
    std::string_view spelling(const Token& token) const { return spelling(token.begin, token.end); }

    bool isSymbol(std::string_view symbol) const { return isSymbol(token_, symbol); }
    bool isSymbol(const Token& token, std::string_view symbol) const {
        return token.kind == TokenKind::Symbol && spelling(token) == symbol;
    }
    bool isAnySymbol(std::initializer_list<std::string_view> symbols) const {
        return std::ranges::any_of(symbols, [this](auto s) { return isSymbol(s); });
    }
    bool isKeyword(std::string_view keyword) const {
        return token_.kind == TokenKind::Name && sameName(spelling(token_), keyword);
    }
    bool isAnyKeyword(std::initializer_list<std::string_view> keywords) const {
        return std::ranges::any_of(keywords, [this](auto k) { return isKeyword(k); });
    }

    void expectSymbol(std::string_view symbol, std::string_view where) {
        if (!isSymbol(symbol)) {
            unexpected(quoted(symbol) + " " + std::string(where));
        }
        advance();
    }
    void expectKeyword(std::string_view keyword, std::string_view where) {
        if (!isKeyword(keyword)) {
            unexpected(quoted(keyword) + " " + std::string(where));
        }
        advance();
    }

    // A value and the operator after it, which compare with what follows them: a call
    // inside an expression compared the other way round ('6 = MessageDlg(...)').
    struct ComparedBefore {
        Token value;
        Token comparison;
    };

    [[noreturn]] void fail(std::size_t at, std::string message) const {
        throw Failure{at, std::move(message), committed_};
    }

    [[noreturn]] void failExpecting(std::size_t at, std::string_view expectation,
                                    std::string_view found) const {
        fail(at, "expected " + std::string(expectation) + ", found " + std::string(found));
    }

    // "expected <expectation>, found <the current token>"
    [[noreturn]] void unexpected(std::string_view expectation) const {
        switch (token_.kind) {
        case TokenKind::Unclosed:
            fail(token_.begin, text_[token_.begin] == '\''
                                   ? "string not closed before the end of its line"
                                   : "comment not closed before the end of the text");
        case TokenKind::End:
            failExpecting(token_.begin, expectation, "the end of the text");
        default:
            failExpecting(token_.begin, expectation, shown(spelling(token_)));
        }
    }

    // "expected <expectation>, found <the name read>"
    [[noreturn]] void unexpected(const QualifiedName& name, std::string_view expectation) const {
        failExpecting(name.begin, expectation, shown(spelling(name.begin, name.end)));
    }

    // The current name with its qualifiers; the current token is a name.
    QualifiedName readName() {
        QualifiedName name{token_.begin, token_.end, spelling(token_), {}};
        advance();
        while (isSymbol(".")) {
            advance();
            if (token_.kind != TokenKind::Name) {
                unexpected("a name after '.'");
            }
            name.end = token_.end;
            name.qualifier = name.identifier;
            name.identifier = spelling(token_);
            advance();
        }
        return name;
    }

    // The identifier of the name that begins with token first, its qualifiers read from
    // lexer, which stands just after first; empty when first is no name, or when a '.' of
    // its qualifiers has no name after it, which makes it no name either.
    std::string_view qualifiedIdentifier(Token first, Lexer lexer) const {
        if (first.kind != TokenKind::Name) {
            return {};
        }
        std::string_view identifier = spelling(first);
        for (Token t = lexer.next(); t.kind == TokenKind::Symbol && spelling(t) == ".";
             t = lexer.next()) {
            t = lexer.next();
            if (t.kind != TokenKind::Name) {
                return {};
            }
            identifier = spelling(t);
        }
        return identifier;
    }

    // The identifier of the current name with its qualifiers, read ahead without moving on.
    std::string_view peekIdentifier() const { return qualifiedIdentifier(token_, lexer_); }

    // The index of the vocabulary table's entry that the current name names. A name the
    // table does not hold fails as "'X' is not <entry> the window offers", or as
    // "expected <expectation>, found 'X'" when entry is empty; a token that is no name
    // always fails as the latter.
    template <typename Table>
    int readEntryOf(const Table& table, std::string_view expectation, std::string_view entry) {
        if (token_.kind != TokenKind::Name) {
            unexpected(expectation);
        }
        const QualifiedName name = readName();
        const int index = indexOf(table, name.identifier);
        if (index >= 0) {
            return index;
        }
        if (entry.empty()) {
            unexpected(name, expectation);
        }
        fail(name.begin, shown(spelling(name.begin, name.end)) + " is not " + std::string(entry) +
                             " the window offers");
    }

    // How many arguments the call holds whose first argument begins at the current token,
    // read ahead: the commas outside parentheses and brackets, up to the parenthesis that
    // closes the call; 0 where that parenthesis comes first.
    int argumentsAhead() const {
        Lexer lexer = lexer_;
        std::size_t parentheses = 0;
        std::size_t brackets = 0;
        int count = 0;
        for (Token t = token_; t.kind != TokenKind::End; t = lexer.next()) {
            const std::string_view s = t.kind == TokenKind::Symbol ? spelling(t) : "";
            if (s == ")" && parentheses == 0) {
                break;
            }
            count = std::max(count, 1);
            if (s == "," && parentheses == 0 && brackets == 0) {
                ++count;
            } else if (s == "(") {
                ++parentheses;
            } else if (s == ")") {
                --parentheses;
            } else if (s == "[") {
                ++brackets;
            } else if (s == "]" && brackets > 0) {
                --brackets;
            }
        }
        return count;
    }

    std::size_t openParentheses() {
        std::size_t open = 0;
        for (; isSymbol("("); ++open) {
            advance();
        }
        return open;
    }

    void closeParentheses(std::size_t open) {
        for (; open > 0; --open) {
            expectSymbol(")", "to close the parenthesis");
        }
    }

    // --- Where a call's arguments stand: each from its first token to the end of its last

    // An argument begins at the current token.
    void argumentBegins() { argumentBegin_ = token_.begin; }
    // The argument has been read, up to the token consumed last.
    void argumentRead() {
        parts_.arguments.push_back(Span{argumentBegin_, std::max(argumentBegin_, consumedEnd_)});
    }
    // The argument has been read; the ',' expected after it, and the next argument begins.
    void nextArgument(std::string_view where) {
        argumentRead();
        expectSymbol(",", where);
        argumentBegins();
    }

    // --- The message and the caption

    struct TextArgument {
        std::string text; // the literal's characters, or the code text
        bool isCode = false;
        // Where a literal's source stands: from just after the '(' or ',' (from) to the end of
        // its last token (lastEnd) and the ',' or ')' after it (end).
        std::size_t from = 0;
        std::size_t lastEnd = 0;
        std::size_t end = 0;
        // Its line-break pieces as written, in their order: #13#10 (one piece), #10, #13,
        // sLineBreak or LineEnding with their qualifiers.
        std::vector<std::string_view> pieces;
    };

    // The characters that a line-break piece stands for: CR LF for the line-break constants,
    // the codes' characters for character codes.
    static std::string lineBreakOfPiece(std::string_view piece) {
        if (!piece.starts_with('#')) {
            return "\r\n";
        }
        std::string out;
        for (std::size_t at = 0; at < piece.size();) {
            const std::size_t next = std::min(piece.find('#', at + 1), piece.size());
            out += static_cast<char>(charCodeValue(piece.substr(at, next - at)));
            at = next;
        }
        return out;
    }

    // Whether a literal's characters come back exactly as the field hands them over and the
    // generator writes them: without blanks at its ends where the field trims them (a
    // message's), and with every line break the same piece (the first one that it uses),
    // pieceUsed. Otherwise the literal is kept as written, as code.
    static bool comesBackExactly(const TextArgument& literal, std::string_view pieceUsed,
                                 bool trims) {
        const std::string_view text = literal.text;
        if (text.find_first_of("\r\n") == std::string_view::npos) {
            return !trims || trimmedText(text).size() == text.size();
        }
        const std::string normalized = normalizeLineBreaks(text);
        const std::string_view kept = trims ? trimmedText(normalized) : normalized;
        const std::string breaks = lineBreakOfPiece(pieceUsed);
        // kept with each CR LF written as breaks, compared with text as it goes.
        std::size_t at = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (kept[i] == '\r' && i + 1 < kept.size() && kept[i + 1] == '\n') {
                if (text.substr(at, breaks.size()) != breaks) {
                    return false;
                }
                at += breaks.size();
                ++i;
            } else if (at >= text.size() || text[at++] != kept[i]) {
                return false;
            }
        }
        return at == text.size();
    }

    // A literal argument as code where its characters would not come back exactly, or where
    // its line breaks are written with a piece other than #13#10 and the request has no
    // place for that piece (canHoldPiece false); the piece it uses, where it keeps one.
    // A message is trimmed (trims), a caption is not.
    std::optional<std::string> keepExactly(TextArgument& argument, bool canHoldPiece,
                                           bool trims = true) const {
        if (argument.isCode) {
            return std::nullopt;
        }
        const std::vector<std::string_view>& pieces = argument.pieces;
        std::optional<std::string> piece;
        if (!pieces.empty()) {
            piece = std::string(pieces.front());
        }
        const bool plain = !piece || *piece == "#13#10";
        // One piece for every line break, so that the one written means what each meant.
        const bool uniform =
            std::ranges::all_of(pieces, [&](std::string_view p) { return p == pieces.front(); });
        if (!uniform || !comesBackExactly(argument, piece.value_or("#13#10"), trims) ||
            (!plain && !canHoldPiece)) {
            argument.text = codeOfArgument(argument.from, argument.lastEnd, argument.end);
            argument.isCode = true;
            return std::nullopt;
        }
        return plain ? std::nullopt : piece;
    }

    // Sets request's message from the argument read: code as written; a literal as the
    // message field hands it over, with Break Lines ticked where it holds a line break.
    // A literal whose characters the field would change is kept as written, as code; the
    // line-break piece it uses is kept where the request has a place for it.
    template <typename Request> void takeMessage(Request& request, TextArgument message) const {
        constexpr bool holdsPiece = requires {
            request.lineBreakPiece;
        };
        const std::optional<std::string> piece = keepExactly(message, holdsPiece);
        if constexpr (holdsPiece) {
            request.lineBreakPiece = piece.value_or("");
        }
        request.messageIsCode = message.isCode;
        if (message.isCode) {
            request.message = std::move(message.text);
            return;
        }
        request.message = normalizeLineBreaks(message.text);
        if (request.message.empty()) {
            request.message = " "; // generates '' again, where an empty field is refused
        }
        request.breakLines = request.message.find("\r\n") != std::string::npos;
    }

    bool atPiece() const {
        return token_.kind == TokenKind::String || token_.kind == TokenKind::CharCode ||
               isLineBreakConstant(peekIdentifier());
    }

    bool atArgumentEnd() const { return isSymbol(",") || isSymbol(")"); }

    // The pieces of a literal text that stand here, with or without '+' between them, into
    // argument; whether any stood here.
    bool readPieces(TextArgument& argument) {
        undecodable_.reset();
        if (!atPiece()) {
            return false;
        }
        readPiece(argument);
        while (true) {
            if (isSymbol("+") && nextIsPiece()) {
                advance();
                readPiece(argument);
            } else if (atPiece()) {
                readPiece(argument);
            } else {
                return true;
            }
        }
    }

    // The literal text of those pieces, read from `from` up to here, where its argument
    // ends; a character code in it that stands for no character refuses it.
    TextArgument literalRead(TextArgument argument, std::size_t from) {
        if (undecodable_) {
            throw *undecodable_;
        }
        argument.from = from;
        argument.lastEnd = consumedEnd_;
        argument.end = token_.begin;
        return argument;
    }

    // A message or caption: the pieces of a literal text, with or without '+' between them,
    // or else any expression, kept as its code text.
    TextArgument readText(std::string_view what) {
        const std::size_t from = consumedEnd_; // just after the '(' or ','
        if (atArgumentEnd()) {
            unexpected("a " + std::string(what));
        }
        TextArgument argument;
        if (readPieces(argument)) {
            if (atArgumentEnd()) {
                return literalRead(std::move(argument), from);
            }
            if (token_.kind == TokenKind::Name || token_.kind == TokenKind::Number) {
                unexpected("',' after the " + std::string(what));
            }
        }
        return readExpression(what, from);
    }

    // An element of a list in brackets that is text: the pieces of a literal text, with or
    // without '+' between them, or else any expression up to the ',' or ']' that ends it
    // outside parentheses and brackets, kept as its code text. unclosed is what a list
    // that does not end wants ("']' to close the buttons"); notOneExpression begins the
    // refusal of code that is not one expression.
    TextArgument readElementText(std::string_view unclosed, std::string_view notOneExpression) {
        const std::size_t from = consumedEnd_; // just after the '[' or ','
        const auto atEnd = [this] { return isSymbol(",") || isSymbol("]"); };
        TextArgument argument;
        if (readPieces(argument) && atEnd()) {
            return literalRead(std::move(argument), from);
        }
        std::size_t parentheses = 0;
        std::size_t brackets = 0;
        std::size_t lastEnd = consumedEnd_;
        while (parentheses > 0 || brackets > 0 || !atEnd()) {
            if (token_.kind == TokenKind::End || token_.kind == TokenKind::Unclosed ||
                (isSymbol(")") && parentheses == 0)) {
                unexpected(unclosed);
            }
            if (isSymbol("(")) {
                ++parentheses;
            } else if (isSymbol(")")) {
                --parentheses;
            } else if (isSymbol("[")) {
                ++brackets;
            } else if (isSymbol("]")) {
                --brackets;
            }
            lastEnd = token_.end;
            advance();
        }
        argument = TextArgument{};
        argument.text = codeOfArgument(from, lastEnd, token_.begin);
        argument.isCode = true;
        if (const auto problem = expressionProblem(argument.text)) {
            fail(from, std::string(notOneExpression) + *problem);
        }
        return argument;
    }

    // The code text of an argument from `from` (just after the '(' or ',') up to the comma
    // or parenthesis that ends it at argumentEnd; lastEnd is where its last token ends.
    std::string codeOfArgument(std::size_t from, std::size_t lastEnd,
                               std::size_t argumentEnd) const {
        std::size_t begin = from;
        while (isBlank(text_[begin])) {
            ++begin;
        }
        std::size_t end = argumentEnd;
        if (endsInLineComment(spelling(lastEnd, end))) {
            end = lastEnd; // the comment would hide the rest of the call's line
        }
        return codeText(trimmedRight(spelling(begin, std::max(begin, end))), indentation_);
    }

    // Any expression, from `from` (just after the '(' or ',') up to the comma or parenthesis
    // that ends the argument, kept as its code text.
    TextArgument readExpression(std::string_view what, std::size_t from) {
        TextArgument argument;
        const std::size_t lastEnd = passArgument(false).last.value_or(token_.end);
        std::size_t begin = from;
        while (isBlank(text_[begin])) {
            ++begin;
        }
        argument.text = codeOfArgument(from, lastEnd, token_.begin);
        argument.isCode = true;
        if (const auto problem = expressionProblem(argument.text)) {
            fail(begin, "the " + std::string(what) + " is not one expression: " + *problem);
        }
        return argument;
    }

    // Whether the token after the current one begins a piece of literal text.
    bool nextIsPiece() const {
        Lexer lexer = lexer_;
        const Token next = lexer.next();
        return next.kind == TokenKind::String || next.kind == TokenKind::CharCode ||
               isLineBreakConstant(qualifiedIdentifier(next, lexer));
    }

    // One piece of the literal text: a quoted string, a character code or sLineBreak.
    void readPiece(TextArgument& argument) {
        switch (token_.kind) {
        case TokenKind::String:
            appendStringText(argument.text, spelling(token_));
            advance();
            return;
        case TokenKind::CharCode: {
            const std::uint32_t code = charCodeValue(spelling(token_));
            std::vector<std::string_view>& pieces = argument.pieces;
            if (code == 10 && !pieces.empty() && pieces.back().starts_with('#') &&
                pieces.back().data() + pieces.back().size() == text_.data() + token_.begin &&
                charCodeValue(pieces.back()) == 13) {
                // #13#10 written together: one piece.
                pieces.back() = spelling(
                    static_cast<std::size_t>(pieces.back().data() - text_.data()), token_.end);
            } else if (code == 10 || code == 13) {
                pieces.push_back(spelling(token_));
            }
            appendCharCode(argument.text);
            advance();
            return;
        }
        default: {
            const QualifiedName name = readName(); // sLineBreak or LineEnding, as atPiece found
            argument.pieces.push_back(spelling(name.begin, name.end));
            argument.text += "\r\n";
            return;
        }
        }
    }

    // The character a code such as #39 or #$27 stands for, a Unicode code point.
    // A code that stands for no character fails the text only if the text turns out to be
    // literal pieces alone (undecodable_); as part of code it is kept as written.
    void appendCharCode(std::string& text) {
        const std::uint32_t code = charCodeValue(spelling(token_));
        if (code > 0x10FFFF && !undecodable_) {
            undecodable_ =
                Failure{token_.begin,
                        "character code " + shown(spelling(token_)) + " is beyond Unicode's range",
                        committed_};
        } else if (isSurrogate(code) && !undecodable_) {
            undecodable_ = Failure{token_.begin,
                                   "character code " + shown(spelling(token_)) +
                                       " is half of a UTF-16 pair; write the character itself",
                                   committed_};
        } else if (code <= 0x10FFFF && !isSurrogate(code)) {
            appendUtf8(text, code);
        }
    }

    // Where an argument's tokens begin and end; nothing for an argument without tokens.
    struct ArgumentTokens {
        std::optional<std::size_t> first;
        std::optional<std::size_t> last;
    };

    // Passes over the tokens of an argument up to the ',' or ')' that ends it, outside
    // parentheses and brackets, which is left as the current token. With unclosedIsText a
    // quote or comment opener that is never closed is a plain character of the argument.
    ArgumentTokens passArgument(bool unclosedIsText) {
        ArgumentTokens tokens;
        std::size_t parentheses = 0;
        std::size_t brackets = 0;
        while (parentheses > 0 || !(isSymbol(")") || (brackets == 0 && isSymbol(",")))) {
            if (token_.kind == TokenKind::End ||
                (token_.kind == TokenKind::Unclosed && !unclosedIsText)) {
                unexpected("')' to close the call");
            }
            if (isSymbol("(")) {
                ++parentheses;
            } else if (isSymbol(")")) {
                --parentheses;
            } else if (isSymbol("[")) {
                ++brackets;
            } else if (isSymbol("]") && brackets > 0) {
                --brackets;
            }
            if (!tokens.first) {
                tokens.first = token_.begin;
            }
            tokens.last = token_.end;
            advance();
        }
        return tokens;
    }

    // The statement of a branch whose ':' ends at colonEnd and whose statement ends at
    // statementEnd, its ';' included, with what follows up to next: the blanks after the
    // ':' up to a line break dropped, a ';' added where the statement had none, and the
    // layout at its end dropped.
    std::string statementText(std::size_t colonEnd, std::size_t statementEnd, bool semicolon,
                              std::size_t next) const {
        std::size_t from = colonEnd;
        while (from < next && (text_[from] == ' ' || text_[from] == '\t')) {
            ++from;
        }
        const std::size_t end = std::max(from, statementEnd);
        std::string raw(spelling(from, end));
        if (!semicolon) {
            raw += ';'; // so that the branch may stand before another
        }
        raw += spelling(end, std::max(end, next));
        return codeText(trimmedRight(raw), indentation_);
    }

    // The function's name with its qualifiers and the '(' after it. isFunction(identifier)
    // says whether the name is one the reader reads; if not, or where no name stands, the
    // refusal says what was wanted (expectation). shownName(name) is the name's spelling
    // in the refusal that wants the '(' after it.
    template <typename IsFunction, typename ShownName>
    QualifiedName readCallName(std::string_view expectation, IsFunction isFunction,
                               ShownName shownName) {
        if (token_.kind != TokenKind::Name) {
            unexpected(expectation);
        }
        const QualifiedName name = readName();
        if (!isFunction(name.identifier)) {
            unexpected(name, expectation);
        }
        expectSymbol("(", "after " + quoted(shownName(name)));
        return name;
    }
    template <typename IsFunction>
    QualifiedName readCallName(std::string_view expectation, IsFunction isFunction) {
        return readCallName(expectation, isFunction,
                            [](const QualifiedName& name) { return name.identifier; });
    }

    // Begins reading the arguments of the call named name: from now a failure refuses the
    // text. The qualifiers as written, up to own (the function's own name by default);
    // none where a byte order mark stands in them: such qualifiers name no unit, and written
    // at the start of a text the mark would be read as the text's own.
    std::string_view beginArguments(const QualifiedName& name) {
        return beginArguments(name, name.identifier);
    }
    std::string_view beginArguments(const QualifiedName& name, std::string_view own) {
        committed_ = true;
        parts_.name = Span{name.begin, name.end};
        parts_.arguments.clear();
        const std::string_view qualifier =
            spelling(name.begin, static_cast<std::size_t>(own.data() - text_.data()));
        return qualifier.find(kByteOrderMark) == std::string_view::npos ? qualifier
                                                                         : std::string_view();
    }

    // Ends a call's statement: its ';', where it has one, is the statement's, and nothing
    // may follow but, with textMayFollow, text after the ';'.
    void endStatement(bool textMayFollow) {
        const bool semicolon = isSymbol(";");
        if (semicolon) {
            advance();
        }
        end_ = consumedEnd_;
        if (token_.kind != TokenKind::End && !(semicolon && textMayFollow)) {
            unexpected(textMayFollow ? "';' or the end of the text after the call"
                                     : "the end of the text after the call");
        }
    }

    // Passes over a statement up to the ';', 'end', 'else' or 'otherwise' that ends it.
    // Blocks (begin, case, try, asm ... end; repeat ... until) are passed whole; an 'else'
    // that completes an 'if' of the statement belongs to that 'if'.
    void skipStatement() {
        std::size_t depth = 0;
        std::size_t openIfs = 0;
        while (true) {
            if (token_.kind == TokenKind::End || token_.kind == TokenKind::Unclosed) {
                unexpected("'end' to close the case");
            }
            if (depth == 0) {
                if (isSymbol(";") || isAnyKeyword({"end", "until", "otherwise"})) {
                    return;
                }
                if (isKeyword("else")) {
                    if (openIfs == 0) {
                        return;
                    }
                    --openIfs;
                } else if (isKeyword("if")) {
                    ++openIfs;
                }
            }
            if (isAnyKeyword({"begin", "case", "try", "asm", "repeat"})) {
                ++depth;
            } else if (isAnyKeyword({"end", "until"})) {
                --depth;
            }
            advance();
        }
    }

    std::string_view text_;
    Lexer lexer_;
    // The first character code of the text argument being read that stands for no character.
    std::optional<Failure> undecodable_;
    Token token_;
    std::size_t consumedEnd_ = 0;   // where the token before the current one ends
    std::size_t begin_ = 0;         // where the call's text begins
    std::size_t end_ = 0;           // and where it ends, once read
    std::string_view indentation_;  // of the line on which the call begins
    bool committed_ = false;        // a failure now refuses the text
    CallParts parts_;               // where the parts read stand
    std::size_t argumentBegin_ = 0; // where the argument being read begins
};

// Reads one call in one of its three shapes by recursive descent:
//
//   text      = call [";"] END
//             | "if" condition "then" ...anything
//             | "case" {"("} call {")"} "of" {branch} [else] "end" [";"] END
//   condition = {"("} call {")"} compare returnValue {")"}      (the parentheses balanced)
//             | {"("} returnValue compare {"("} call {")"} {")"}
//   compare   = "=" | "<>"
//   branch    = returnValue {"," returnValue} ":" statement [";"]
//   else      = ("else" | "otherwise") {statement [";"]}
//
// Where text may follow the call, an END after a ';' stands for any text. The first token
// that does not fit ends the reading with a Failure. Text that is none of the three shapes
// may hold the call inside an expression or another statement: readEmbedded reads its
// first call alone.
//
// Derived reads what is the function's own: the call (readCall, and readArguments after
// its name and '('), whether a name is the function's (isFunctionName), the return values
// (atReturnValue, readReturnValue, returnValueName, checkReturnValue with the call read),
// those a plain call stands for (returnValuesOfCall) and what may follow a call inside an
// expression (checkEmbeddedComparison, at the token after its ')', and checkComparedBefore,
// with the two tokens before its name). Request has the fields shape,
// comparison, embedded, returnValues, branches (with labels and statement) and elsePart.
template <typename Derived, typename Request> class ShapeReader : public TokenReader {
public:
    using TokenReader::TokenReader;

    // Reads the text as one of the three shapes. With textMayFollow, any text may follow the
    // ';' that ends a plain call or a case; begin() and end() then say where the call's text
    // lies.
    Request readShape(bool textMayFollow) {
        Request request;
        if (isKeyword("if")) {
            advance();
            request.shape = CallShape::MessageThen;
            readCondition(request);
            if (!isKeyword("then")) {
                unexpected("'then' after the comparison");
            }
            end_ = token_.end;
            return request; // whatever follows is the statement the call guards
        }
        if (isKeyword("case")) {
            advance();
            request.shape = CallShape::MessageCase;
            const std::size_t open = openParentheses();
            self().readCall(request);
            closeParentheses(open);
            expectKeyword("of", "after the call");
            committed_ = true; // the branches' labels are the values compared with
            readBranches(request);
        } else {
            request.shape = CallShape::Message;
            self().readCall(request);
            request.returnValues = Derived::returnValuesOfCall(request);
        }
        endStatement(textMayFollow);
        return request;
    }

    // The first call of the function in the text, read as a plain call that stands inside
    // an expression or another statement; nothing when the text holds no such call.
    std::optional<Request> readEmbedded() {
        std::size_t nameBegin = 0;
        std::string_view qualifier;
        bool afterDot = false; // the current name qualifies by the one before
        // The last two tokens, '(' passed over, and those before the current name with its
        // qualifiers: a value and an operator there compare with the call's result.
        ComparedBefore last;
        ComparedBefore beforeName;
        const auto passed = [&] {
            if (!isSymbol("(")) {
                last = {last.comparison, token_};
            }
        };
        while (token_.kind != TokenKind::End) {
            if (token_.kind != TokenKind::Name) {
                afterDot = false;
                passed();
                advance();
                continue;
            }
            if (!afterDot) {
                nameBegin = token_.begin;
                qualifier = {};
                beforeName = last;
            }
            passed();
            const QualifiedName name{nameBegin, token_.end, spelling(token_), qualifier};
            advance();
            afterDot = isSymbol(".");
            if (afterDot) {
                qualifier = name.identifier;
                advance();
            } else if (self().isFunctionName(name.identifier) && isSymbol("(")) {
                begin_ = nameBegin;
                indentation_ = indentationAt(text_, begin_);
                Request request;
                request.shape = CallShape::Message;
                request.embedded = true;
                advance();
                self().readArguments(request, name);
                end_ = consumedEnd_;
                request.returnValues = Derived::returnValuesOfCall(request);
                self().checkComparedBefore(request, beforeName);
                self().checkEmbeddedComparison(request);
                return request;
            }
        }
        return std::nullopt;
    }

protected:
    Derived& self() { return static_cast<Derived&>(*this); }

    // (<call>) <compare> <return value>, in any parentheses around the comparison or the
    // call; or <return value> <compare> <call>.
    void readCondition(Request& request) {
        std::size_t open = openParentheses();
        int value = -1;
        std::size_t at = 0;
        if (self().atReturnValue()) {
            at = token_.begin;
            value = self().readReturnValue();
            parts_.compared = Span{at, consumedEnd_};
            readComparison(request, "after the return value");
            const std::size_t inner = openParentheses();
            self().readCall(request);
            closeParentheses(inner);
            committed_ = true;
        } else {
            self().readCall(request);
            for (; open > 0 && isSymbol(")"); --open) {
                advance();
            }
            readComparison(request, "after the call");
            committed_ = true;
            at = token_.begin;
            value = self().readReturnValue();
            parts_.compared = Span{at, consumedEnd_};
        }
        self().checkReturnValue(request, value, at);
        committed_ = false;
        self().compareWith(request, value);
        closeParentheses(open);
    }

    // The if's value, read as readReturnValue gives it; Derived may read values beyond its
    // table's and mark them its own way, here and as a branch's label.
    void compareWith(Request& request, int value) {
        request.returnValues = {};
        request.returnValues[value] = true;
    }

    // False where the value labels an earlier branch.
    template <typename Branch> bool takeLabel(Request& request, Branch& branch, int value) {
        if (request.returnValues[value]) {
            return false;
        }
        branch.labels[value] = request.returnValues[value] = true;
        return true;
    }

    void readComparison(Request& request, std::string_view where) {
        parts_.comparison = Span{token_.begin, token_.end};
        if (isSymbol("<>")) {
            request.comparison = Comparison::NotEqual;
        } else if (!isSymbol("=")) {
            unexpected("'=' or '<>' " + std::string(where));
        }
        advance();
    }

    // <return value> [, <return value>...]: <statement>; ... [else ...] end
    void readBranches(Request& request) {
        request.returnValues = {};
        while (!isKeyword("end")) {
            if (token_.kind == TokenKind::End) {
                unexpected("'end' to close the case");
            }
            if (isAnyKeyword({"else", "otherwise"})) {
                readElsePart(request);
                break;
            }
            typename decltype(Request::branches)::value_type branch;
            BranchPart part;
            part.whole.begin = token_.begin;
            while (true) {
                const std::size_t at = token_.begin;
                const int value = self().readReturnValue();
                part.labels.push_back(Span{at, consumedEnd_});
                self().checkReturnValue(request, value, at);
                if (!self().takeLabel(request, branch, value)) {
                    fail(at, quoted(self().returnValueName(value)) +
                                 " labels an earlier branch of the case too");
                }
                if (!isSymbol(",")) {
                    break;
                }
                advance();
            }
            expectSymbol(":", "after the branch's return values");
            const std::size_t colonEnd = consumedEnd_;
            skipStatement();
            const std::size_t statementEnd = std::max(colonEnd, consumedEnd_);
            const bool semicolon = isSymbol(";");
            if (semicolon) {
                advance();
            } else if (!isAnyKeyword({"end", "else", "otherwise"})) {
                unexpected("';' or 'end' after the branch's statement");
            }
            branch.statement = statementText(colonEnd, semicolon ? consumedEnd_ : statementEnd,
                                             semicolon, token_.begin);
            request.branches.push_back(std::move(branch));
            part.whole.end = semicolon ? consumedEnd_ : statementEnd;
            parts_.branches.push_back(std::move(part));
        }
        parts_.caseEnd = Span{token_.begin, token_.end};
        advance(); // 'end'
    }

    // else <statement>; ... up to the case's 'end', kept from the keyword on.
    void readElsePart(Request& request) {
        const std::size_t from = token_.begin;
        advance();
        while (!isKeyword("end")) {
            skipStatement();
            if (isSymbol(";")) {
                advance();
            } else if (!isKeyword("end")) {
                unexpected("';' or 'end' after the statement");
            }
        }
        request.elsePart = codeText(trimmedRight(spelling(from, token_.begin)), indentation_);
        parts_.elsePart = Span{from, std::max(from, consumedEnd_)};
    }
};

// The call the text holds, and where its text lies: the text read as one of the three
// shapes, or else its first call as a call inside an expression or statement.
template <typename Request> struct Reading {
    Request request;
    std::size_t begin;
    std::size_t end;
    CallParts parts;
};

template <typename Reader> auto readTextWith(std::string_view text, bool textMayFollow) {
    using Request = decltype(std::declval<Reader&>().readShape(false));
    Reader shape(text);
    try {
        Request request = shape.readShape(textMayFollow);
        return Reading<Request>{std::move(request), shape.begin(), shape.end(), shape.parts()};
    } catch (const Failure& failure) {
        if (failure.committed) {
            throw;
        }
        Reader embedded(text);
        if (std::optional<Request> request = embedded.readEmbedded()) {
            return Reading<Request>{std::move(*request), embedded.begin(), embedded.end(),
                                    embedded.parts()};
        }
        throw;
    }
}

// Line and column of a byte offset: CR LF, a lone CR and a lone LF each end a line; a
// column counts the characters before it on its line, bytes that continue a UTF-8
// sequence (and a byte order mark) not counted.
inline CallError errorAt(std::string_view text, std::size_t at, std::string message) {
    std::size_t line = 1;
    std::size_t lineStart = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < at; ++i) {
        column += isUtf8Continuation(text[i]) ? 0 : 1;
    }
    auto clamped = [](std::size_t n) {
        return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
    };
    return CallError{clamped(line), clamped(column), std::move(message)};
}

// The call that the whole text holds, or where and why the text holds none: Result is the
// request or CallError.
template <typename Reader, typename Result> Result readWholeWith(std::string_view text) {
    try {
        return readTextWith<Reader>(text, false).request;
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

// The call at the start of a longer text, with where its text lies: Result is the Leading
// call or CallError.
template <typename Reader, typename Leading, typename Result>
Result readLeadingWith(std::string_view text) {
    try {
        auto reading = readTextWith<Reader>(text, true);
        return Leading{std::move(reading.request), reading.begin, reading.end,
                       std::move(reading.parts)};
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

} // namespace quorvel::reading
