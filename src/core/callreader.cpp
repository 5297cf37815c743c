// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A tokenizer for the little of Object Pascal that a call needs, and a recursive-descent
// reader over its tokens. Every pass over the text is linear, whatever bytes it holds.

#include "callreader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace quorvel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The run-time library's line-break constant, usable in place of #13#10.
constexpr std::string_view kLineBreakConstant = "sLineBreak";

// ---------------------------------------------------------------------------------------
// Characters

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Letters, the underscore and every byte of a UTF-8 sequence: names may be in any script.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c);
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names and keywords compare in any letter case.
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return lowered(x) == lowered(y); });
}

// Index of the entry of a vocabulary table whose identifier is name, or -1.
template <typename Table> int indexOf(const Table& table, std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(table)); ++i) {
        if (sameName(table[i].identifier, name)) {
            return i;
        }
    }
    return -1;
}

constexpr int exactIndexOfButton(std::string_view identifier) {
    for (int i = 0; i < kButtonCount; ++i) {
        if (kDialogButtons[i].identifier == identifier) {
            return i;
        }
    }
    return -1;
}

constexpr bool setConstantsNameButtons() {
    for (const ButtonSetConstant& set : kButtonSetConstants) {
        for (std::string_view member : set.members) {
            if (!member.empty() && exactIndexOfButton(member) < 0) {
                return false;
            }
        }
    }
    return true;
}
static_assert(setConstantsNameButtons(), "every member of a set constant is a dialog button");

void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// ---------------------------------------------------------------------------------------
// Tokens

enum class TokenKind {
    Name,     // a name or a keyword
    Number,   // 12, $1F
    String,   // a quoted string, its apostrophes included
    CharCode, // #13, #$0D
    Symbol,   // punctuation of one or two characters, or any other single byte
    Unclosed, // the opener of a string or comment that is never closed, alone
    End,      // the end of the text
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t begin = 0; // byte offsets into the text
    std::size_t end = 0;
};

// Splits the text into tokens, passing over blanks (every byte up to 32) and comments
// ({ }, (* *), //). A string or comment that is not closed gives an Unclosed token of its
// opener alone, and the tokens after it follow as if the opener were a plain character.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {
        if (text_.starts_with(kByteOrderMark)) {
            pos_ = kByteOrderMark.size();
        }
    }

    Token next() {
        if (const auto unclosed = skipLayout()) {
            return *unclosed;
        }
        const std::size_t begin = pos_;
        if (pos_ == text_.size()) {
            return {TokenKind::End, begin, begin};
        }
        const char c = text_[pos_];
        if (isNameStart(c)) {
            return take(TokenKind::Name, skipWhile(pos_ + 1, isNameChar));
        }
        if (isDigit(c)) {
            return take(TokenKind::Number, skipWhile(pos_ + 1, isNameChar));
        }
        if (c == '$' && at(pos_ + 1, isHexDigit)) {
            return take(TokenKind::Number, skipWhile(pos_ + 1, isNameChar));
        }
        if (c == '#' && at(pos_ + 1, isDigit)) {
            return take(TokenKind::CharCode, skipWhile(pos_ + 1, isDigit));
        }
        if (c == '#' && text_.substr(pos_ + 1).starts_with('$') && at(pos_ + 2, isHexDigit)) {
            return take(TokenKind::CharCode, skipWhile(pos_ + 2, isHexDigit));
        }
        if (c == '\'') {
            return quotedString();
        }
        for (std::string_view pair : {":=", "<>", "<=", ">=", ".."}) {
            if (text_.substr(pos_).starts_with(pair)) {
                return take(TokenKind::Symbol, pos_ + 2);
            }
        }
        return take(TokenKind::Symbol, pos_ + 1);
    }

private:
    static constexpr std::size_t npos = std::string_view::npos;

    bool at(std::size_t i, bool (*test)(char)) const { return i < text_.size() && test(text_[i]); }

    std::size_t skipWhile(std::size_t i, bool (*test)(char)) const {
        while (at(i, test)) {
            ++i;
        }
        return i;
    }

    Token take(TokenKind kind, std::size_t end) {
        const Token token{kind, pos_, end};
        pos_ = end;
        return token;
    }

    // Passes over blanks and comments; stops at an unclosed comment's opener and returns it.
    std::optional<Token> skipLayout() {
        while (pos_ < text_.size()) {
            const std::string_view rest = text_.substr(pos_);
            if (isBlank(rest[0])) {
                ++pos_;
            } else if (rest.starts_with("//")) {
                pos_ = std::min(text_.find_first_of("\r\n", pos_), text_.size());
            } else if (rest.starts_with('{')) {
                if (!skipComment(1, "}", braceUnclosedFrom_)) {
                    return take(TokenKind::Unclosed, pos_ + 1);
                }
            } else if (rest.starts_with("(*")) {
                if (!skipComment(2, "*)", parenUnclosedFrom_)) {
                    return take(TokenKind::Unclosed, pos_ + 2);
                }
            } else {
                break;
            }
        }
        return std::nullopt;
    }

    // Passes over the comment whose opener of openerSize bytes starts at pos_, if closed.
    // Once no closer follows some point, none follows any later one: unclosedFrom keeps
    // that point so that a text full of openers is searched once, not once per opener.
    bool skipComment(std::size_t openerSize, std::string_view closer, std::size_t& unclosedFrom) {
        const std::size_t from = pos_ + openerSize;
        if (from >= unclosedFrom) {
            return false;
        }
        const std::size_t close = text_.find(closer, from);
        if (close == npos) {
            unclosedFrom = from;
            return false;
        }
        pos_ = close + closer.size();
        return true;
    }

    // A quoted string: any bytes but line breaks, an apostrophe written twice. Scanning
    // again after an unclosed one stays linear: every apostrophe after it on its line
    // pairs with a neighbour, so each later string on the line closes within its run.
    Token quotedString() {
        std::size_t i = pos_ + 1;
        while (true) {
            i = text_.find_first_of("'\r\n", i);
            if (i == npos || isLineBreak(text_[i])) {
                return take(TokenKind::Unclosed, pos_ + 1);
            }
            if (i + 1 < text_.size() && text_[i + 1] == '\'') {
                i += 2;
            } else {
                return take(TokenKind::String, i + 1);
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t braceUnclosedFrom_ = npos;
    std::size_t parenUnclosedFrom_ = npos;
};

// ---------------------------------------------------------------------------------------
// The reader

// Ends the reading: where, and what was found there.
struct Failure {
    std::size_t at;
    std::string message;
};

// A name with the qualifiers before it: "Dialogs.MessageDlg" spans the whole, and its
// identifier is "MessageDlg".
struct QualifiedName {
    std::size_t begin;
    std::size_t end;
    std::string_view identifier;
};

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// What was found, for a message: the text in apostrophes, cut short when long, control
// characters written as character codes.
std::string shown(std::string_view text) {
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

// Reads one call by recursive descent, one token ahead:
//
//   text      = call [";"] END
//             | "if" condition "then" ...anything
//             | "case" {"("} call {")"} "of" {branch} "end" [";"] END
//   condition = {"("} call {")"} "=" returnValue {")"}      (the parentheses balanced)
//   call      = name "(" message "," dialogType "," buttons "," helpContext ")"
//   message   = piece {["+"] piece}           piece = STRING | CHARCODE | sLineBreak
//   buttons   = set {"+" set}                 set = "[" [button {"," button}] "]" | constant
//   branch    = returnValue {"," returnValue} ":" statement [";"]
//
// where a name may carry qualifiers ("Dialogs.MessageDlg"), the help context is the raw
// text up to the call's closing parenthesis and a statement is passed over whole. Where
// text may follow the call, an END after a ';' stands for any text. The first token that
// does not fit ends the reading with a Failure.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text), lexer_(text) {
        advance();
        begin_ = token_.begin;
    }

    // Reads the call. With textMayFollow, any text may follow the ';' that ends a plain
    // call or a case; begin() and end() then say where the call's text lies.
    DialogRequest read(bool textMayFollow) {
        DialogRequest request;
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
            readCall(request);
            closeParentheses(open);
            expectKeyword("of", "after the call");
            readBranches(request);
        } else {
            request.shape = CallShape::Message;
            readCall(request);
            request.returnValues = returnValuesOfButtons(request);
        }
        const bool semicolon = isSymbol(";");
        if (semicolon) {
            advance();
        }
        end_ = consumedEnd_;
        if (token_.kind != TokenKind::End && !(semicolon && textMayFollow)) {
            unexpected(textMayFollow ? "';' or the end of the text after the call"
                                     : "the end of the text after the call");
        }
        return request;
    }

    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }

private:
    // --- Tokens

    void advance() {
        consumedEnd_ = token_.end;
        token_ = lexer_.next();
    }

    std::string_view spelling(std::size_t begin, std::size_t end) const {
        return text_.substr(begin, end - begin);
    }
    std::string_view spelling(const Token& token) const { return spelling(token.begin, token.end); }

    bool isSymbol(std::string_view symbol) const {
        return token_.kind == TokenKind::Symbol && spelling(token_) == symbol;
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

    [[noreturn]] void fail(std::size_t at, std::string message) const {
        throw Failure{at, std::move(message)};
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
        QualifiedName name{token_.begin, token_.end, spelling(token_)};
        advance();
        while (isSymbol(".")) {
            advance();
            if (token_.kind != TokenKind::Name) {
                unexpected("a name after '.'");
            }
            name.end = token_.end;
            name.identifier = spelling(token_);
            advance();
        }
        return name;
    }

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

    // --- The call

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

    // MessageDlg(<message>, <dialog type>, <buttons>, <help context>)
    void readCall(DialogRequest& request) {
        const std::string expectation = "a " + std::string(kDialogFunction) + " call";
        if (token_.kind != TokenKind::Name) {
            unexpected(expectation);
        }
        const QualifiedName name = readName();
        if (!sameName(name.identifier, kDialogFunction)) {
            unexpected(name, expectation);
        }
        expectSymbol("(", "after " + quoted(kDialogFunction));
        readMessage(request);
        expectSymbol(",", "after the message");
        request.dialogTypeIndex =
            readEntryOf(kDialogTypes, "a dialog type such as 'mtInformation'", "a dialog type");
        expectSymbol(",", "after the dialog type");
        readButtons(request);
        if (!isSymbol(",")) {
            unexpected("',' after the buttons");
        }
        const std::size_t afterComma = token_.end;
        advance();
        readHelpContext(request, afterComma);
        advance(); // the closing parenthesis
    }

    // (<call>) = <return value>, in any parentheses around the comparison or the call.
    void readCondition(DialogRequest& request) {
        std::size_t open = openParentheses();
        readCall(request);
        for (; open > 0 && isSymbol(")"); --open) {
            advance();
        }
        expectSymbol("=", "after the call");
        request.returnValues = {};
        request.returnValues[readReturnValue()] = true;
        closeParentheses(open);
    }

    // --- The message

    // The pieces of the literal text, with or without '+' between them, read as the
    // message field would hand the text over.
    void readMessage(DialogRequest& request) {
        std::string text;
        readPiece(text, "a literal text as the message");
        while (true) {
            if (isSymbol("+")) {
                advance();
                readPiece(text, "a literal text after '+'");
            } else if (token_.kind == TokenKind::String || token_.kind == TokenKind::CharCode ||
                       token_.kind == TokenKind::Name) {
                readPiece(text, "',' after the message");
            } else {
                break;
            }
        }
        request.message = normalizeLineBreaks(text);
        if (request.message.empty()) {
            request.message = " "; // generates '' again, where an empty field is refused
        }
        request.breakLines = request.message.find("\r\n") != std::string::npos;
    }

    // One piece of the literal text: a quoted string, a character code or sLineBreak.
    void readPiece(std::string& text, std::string_view expectation) {
        switch (token_.kind) {
        case TokenKind::String:
            appendString(text, spelling(token_));
            advance();
            return;
        case TokenKind::CharCode:
            appendCharCode(text);
            advance();
            return;
        case TokenKind::Name: {
            const QualifiedName name = readName();
            if (!sameName(name.identifier, kLineBreakConstant)) {
                unexpected(name, expectation);
            }
            text += "\r\n";
            return;
        }
        default:
            unexpected(expectation);
        }
    }

    // The characters of a quoted string: the text between its apostrophes, every
    // doubled apostrophe once.
    static void appendString(std::string& text, std::string_view quotedString) {
        std::string_view rest = quotedString.substr(1, quotedString.size() - 2);
        while (!rest.empty()) {
            const std::size_t quote = rest.find('\'');
            if (quote == std::string_view::npos) {
                text += rest;
                break;
            }
            text += rest.substr(0, quote + 1); // the first of the pair
            rest.remove_prefix(quote + 2);
        }
    }

    // The character a code such as #39 or #$27 stands for, a Unicode code point.
    void appendCharCode(std::string& text) const {
        std::string_view digits = spelling(token_).substr(1);
        const bool hex = digits.starts_with('$');
        if (hex) {
            digits.remove_prefix(1);
        }
        std::uint32_t code = 0;
        for (char c : digits) {
            const std::uint32_t digit = isDigit(c) ? c - '0' : lowered(c) - 'a' + 10;
            code = code * (hex ? 16 : 10) + digit;
            if (code > 0x10FFFF) {
                fail(token_.begin,
                     "character code " + shown(spelling(token_)) + " is beyond Unicode's range");
            }
        }
        if (code >= 0xD800 && code <= 0xDFFF) {
            fail(token_.begin, "character code " + shown(spelling(token_)) +
                                   " is half of a UTF-16 pair; write the character itself");
        }
        appendUtf8(text, code);
    }

    // --- Buttons

    // A set of buttons, or a '+' of them: [mbYes, mbNo], mbYesNo + [mbHelp].
    void readButtons(DialogRequest& request) {
        request.buttons = {};
        readButtonSet(request);
        while (isSymbol("+")) {
            advance();
            readButtonSet(request);
        }
    }

    void readButtonSet(DialogRequest& request) {
        if (!isSymbol("[")) {
            const ButtonSetConstant& set = kButtonSetConstants[readEntryOf(
                kButtonSetConstants, "'[' or a set of buttons such as 'mbYesNo'", "")];
            for (std::string_view member : set.members) {
                if (!member.empty()) {
                    request.buttons[indexOf(kDialogButtons, member)] = true;
                }
            }
            return;
        }
        advance();
        if (isSymbol("]")) {
            advance();
            return;
        }
        while (true) {
            request.buttons[readEntryOf(kDialogButtons, "a button such as 'mbOk'", "a button")] =
                true;
            if (isSymbol("]")) {
                advance();
                return;
            }
            expectSymbol(",", "or ']' after the button");
        }
    }

    // --- Help context

    // The raw text from `from` (just after the comma) up to the call's closing
    // parenthesis, which is left as the current token.
    void readHelpContext(DialogRequest& request, std::size_t from) {
        std::size_t depth = 0;
        std::size_t first = std::string_view::npos; // where the expression's first token begins
        std::size_t last = from;                    // and where its last one ends
        while (depth > 0 || !isSymbol(")")) {
            if (token_.kind == TokenKind::End) {
                unexpected("')' to close the call");
            }
            if (depth == 0 && isSymbol(",")) {
                fail(token_.begin, "expected ')' after the help context, found ',': "
                                   "a fifth argument cannot be expressed");
            }
            if (isSymbol("(")) {
                ++depth;
            } else if (isSymbol(")")) {
                --depth;
            }
            if (first == std::string_view::npos) {
                first = token_.begin;
            }
            last = token_.end;
            advance();
        }
        const std::size_t close = token_.begin;
        const std::size_t expressionBegin = std::min(first, close);
        const std::size_t expressionEnd = first == std::string_view::npos ? close : last;

        const std::string_view before = spelling(from, expressionBegin);
        std::size_t begin = from;
        if (before.find_first_of("\r\n") != std::string_view::npos) {
            begin = expressionBegin;
        } else if (before.starts_with(' ')) {
            ++begin; // the space the generator writes after the comma
        }
        std::size_t end = close;
        if (spelling(expressionEnd, close).find_first_of("\r\n") != std::string_view::npos) {
            end = expressionEnd;
        }
        request.helpContext = spelling(begin, std::max(begin, end));
    }

    // --- Return values and the case's branches

    int readReturnValue() {
        return readEntryOf(kReturnValues, "a return value such as 'mrOk'", "a return value");
    }

    // <return value> [, <return value>...]: <statement>; ... end
    void readBranches(DialogRequest& request) {
        request.returnValues = {};
        while (!isKeyword("end")) {
            if (token_.kind == TokenKind::End) {
                unexpected("'end' to close the case");
            }
            if (isKeyword("else")) {
                fail(token_.begin, "found 'else': a branch for the other results cannot be "
                                   "expressed, only branches for return values");
            }
            request.returnValues[readReturnValue()] = true;
            while (isSymbol(",")) {
                advance();
                request.returnValues[readReturnValue()] = true;
            }
            expectSymbol(":", "after the branch's return values");
            skipStatement();
            if (isSymbol(";")) {
                advance();
            } else if (!isAnyKeyword({"end", "else"})) {
                unexpected("';' or 'end' after the branch's statement");
            }
        }
        advance();
    }

    // Passes over a branch's statement up to the ';', 'end' or 'else' that ends it. Blocks
    // (begin, case, try, asm ... end; repeat ... until) are passed whole; an 'else' that
    // completes an 'if' of the statement belongs to that 'if'.
    void skipStatement() {
        std::size_t depth = 0;
        std::size_t openIfs = 0;
        while (true) {
            if (token_.kind == TokenKind::End || token_.kind == TokenKind::Unclosed) {
                unexpected("'end' to close the case");
            }
            if (depth == 0) {
                if (isSymbol(";") || isAnyKeyword({"end", "until"})) {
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

    // The return values of the buttons the dialog shows, a button and a return value
    // matching by caption; the start-up state's when none of them returns one.
    static std::array<bool, kReturnValueCount> returnValuesOfButtons(const DialogRequest& request) {
        std::array<bool, kReturnValueCount> values{};
        for (int b = 0; b < kButtonCount; ++b) {
            for (int v = 0; v < kReturnValueCount; ++v) {
                if (request.buttons[b] && kDialogButtons[b].caption == kReturnValues[v].caption) {
                    values[v] = true;
                }
            }
        }
        if (std::ranges::none_of(values, [](bool v) { return v; })) {
            return DialogRequest{}.returnValues;
        }
        return values;
    }

    std::string_view text_;
    Lexer lexer_;
    Token token_;
    std::size_t consumedEnd_ = 0; // where the token before the current one ends
    std::size_t begin_ = 0;       // where the call's text begins
    std::size_t end_ = 0;         // and where it ends, once read
};

// Line and column of a byte offset: CR LF, a lone CR and a lone LF each end a line; a
// column counts the characters before it on its line, bytes that continue a UTF-8
// sequence (and a byte order mark) not counted.
CallError errorAt(std::string_view text, std::size_t at, std::string message) {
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

} // namespace

CallReading readCall(std::string_view text) {
    try {
        return Reader(text).read(false);
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

LeadingCallReading readLeadingCall(std::string_view text) {
    try {
        Reader reader(text);
        DialogRequest request = reader.read(true);
        return LeadingCall{std::move(request), reader.begin(), reader.end()};
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

std::string describe(const CallError& error) {
    return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}

} // namespace quorvel
