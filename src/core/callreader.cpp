// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A recursive-descent reader over the tokens of a call. Every pass over the text is
// linear, whatever bytes it holds.

#include "callreader.h"

#include "lexer.h"
#include "pascalcode.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace quorvel {

namespace {

using namespace pascal;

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

// ---------------------------------------------------------------------------------------
// The reader

// Ends the reading: where, and what was found there. A failure inside the call's arguments
// or at the value its result is compared with is committed: the text is refused. Any
// other ends only the reading of the text as one of the three shapes.
struct Failure {
    std::size_t at;
    std::string message;
    bool committed;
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

// Source text as a request keeps it: every line break CR LF, and the continuation lines
// without the indentation of the line on which the call starts, where they begin with it.
std::string codeText(std::string_view raw, std::string_view indentation) {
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

std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads one call by recursive descent, one token ahead:
//
//   text      = call [";"] END
//             | "if" condition "then" ...anything
//             | "case" {"("} call {")"} "of" {branch} [else] "end" [";"] END
//   condition = {"("} call {")"} compare returnValue {")"}      (the parentheses balanced)
//             | {"("} returnValue compare {"("} call {")"} {")"}
//   compare   = "=" | "<>"
//   call      = name "(" [text ","] text "," dialogType "," buttons "," helpContext
//               ["," button] ")"
//   text      = piece {["+"] piece} | expression
//   piece     = STRING | CHARCODE | sLineBreak
//   buttons   = set {"+" set}                 set = "[" [button {"," button}] "]" | constant
//   branch    = returnValue {"," returnValue} ":" statement [";"]
//   else      = ("else" | "otherwise") {statement [";"]}
//
// where a name may carry qualifiers ("Dialogs.MessageDlg"), the help context is the raw
// text up to the comma or parenthesis that ends it, statements are passed over whole and
// kept as their text, and an expression is any text up to the argument's end. The call
// takes a caption before the message when it has six arguments, or five whose third is a
// dialog type. Where text may follow the call, an END after a ';' stands for any text.
// The first token that does not fit ends the reading with a Failure.
//
// Text that is none of the three shapes may hold the call inside an expression or another
// statement: readEmbedded reads its first MessageDlg call alone.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text), lexer_(text) {
        advance();
        begin_ = token_.begin;
        indentation_ = indentationAt(text_, begin_);
    }

    // Reads the text as one of the three shapes. With textMayFollow, any text may follow the
    // ';' that ends a plain call or a case; begin() and end() then say where the call's text
    // lies.
    DialogRequest readShape(bool textMayFollow) {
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
            committed_ = true; // the branches' labels are the values compared with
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

    // The first MessageDlg call of the text, read as a plain call that stands inside an
    // expression or another statement; nothing when the text holds no such call.
    std::optional<DialogRequest> readEmbedded() {
        std::size_t nameBegin = 0;
        bool afterDot = false; // the current name qualifies by the one before
        while (token_.kind != TokenKind::End) {
            if (token_.kind != TokenKind::Name) {
                afterDot = false;
                advance();
                continue;
            }
            if (!afterDot) {
                nameBegin = token_.begin;
            }
            const bool dialogFunction = sameName(spelling(token_), kDialogFunction);
            advance();
            afterDot = isSymbol(".");
            if (afterDot) {
                advance();
            } else if (dialogFunction && isSymbol("(")) {
                begin_ = nameBegin;
                indentation_ = indentationAt(text_, begin_);
                DialogRequest request;
                request.shape = CallShape::Message;
                request.embedded = true;
                advance();
                readArguments(request);
                end_ = consumedEnd_;
                request.returnValues = returnValuesOfButtons(request);
                refuseNumberComparedWith();
                return request;
            }
        }
        return std::nullopt;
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

    // MessageDlg(<arguments>)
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
        readArguments(request);
    }

    // How many arguments the call holds, and whether its third is a dialog type, read
    // ahead from its first token: the arguments are split at the commas outside
    // parentheses and brackets, up to the parenthesis that closes the call.
    struct ArgumentCount {
        int count = 1;
        bool thirdIsDialogType = false;
    };

    ArgumentCount countArguments() const {
        ArgumentCount result;
        Lexer lexer = lexer_;
        std::size_t parentheses = 0;
        std::size_t brackets = 0;
        // The third argument, while it is a name with qualifiers: 1 after a name, 2 after a
        // dot, 0 before anything, -1 once it is anything else.
        int third = 0;
        std::string_view identifier;
        for (Token t = token_; t.kind != TokenKind::End; t = lexer.next()) {
            const std::string_view s = spelling(t);
            const bool symbol = t.kind == TokenKind::Symbol;
            if (symbol && s == ")" && parentheses == 0) {
                break;
            }
            if (symbol && s == "," && parentheses == 0 && brackets == 0) {
                ++result.count;
                continue;
            }
            if (symbol && s == "(") {
                ++parentheses;
            } else if (symbol && s == ")") {
                --parentheses;
            } else if (symbol && s == "[") {
                ++brackets;
            } else if (symbol && s == "]" && brackets > 0) {
                --brackets;
            }
            if (result.count == 3 && third >= 0) {
                if (t.kind == TokenKind::Name && third != 1) {
                    third = 1;
                    identifier = s;
                } else if (symbol && s == "." && third == 1) {
                    third = 2;
                } else {
                    third = -1;
                }
            }
        }
        result.thirdIsDialogType =
            third == 1 && identifier.size() > 2 && sameName(identifier.substr(0, 2), "mt");
        return result;
    }

    // <caption>, <message>, <dialog type>, <buttons>, <help context>, <default button>,
    // the caption and the default button optional; then the closing parenthesis.
    void readArguments(DialogRequest& request) {
        committed_ = true;
        const ArgumentCount arguments = countArguments();
        if (arguments.count >= 6 || (arguments.count == 5 && arguments.thirdIsDialogType)) {
            TextArgument caption = readText("caption");
            request.caption = std::move(caption.text);
            request.captionIsCode = caption.isCode;
            expectSymbol(",", "after the caption");
        }
        TextArgument message = readText("message");
        request.messageIsCode = message.isCode;
        if (message.isCode) {
            request.message = std::move(message.text);
        } else {
            request.message = normalizeLineBreaks(message.text);
            if (request.message.empty()) {
                request.message = " "; // generates '' again, where an empty field is refused
            }
            request.breakLines = request.message.find("\r\n") != std::string::npos;
        }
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
        if (isSymbol(",")) {
            advance();
            request.defaultButton = readEntryOf(
                kDialogButtons, "a button such as 'mbOk' as the default button", "a button");
            if (!isSymbol(")")) {
                unexpected("')' after the default button");
            }
        }
        advance(); // the closing parenthesis
        committed_ = false;
    }

    // (<call>) <compare> <return value>, in any parentheses around the comparison or the
    // call; or <return value> <compare> <call>.
    void readCondition(DialogRequest& request) {
        std::size_t open = openParentheses();
        int value = -1;
        if (token_.kind == TokenKind::Name && !sameName(peekIdentifier(), kDialogFunction) &&
            indexOf(kReturnValues, peekIdentifier()) >= 0) {
            value = readReturnValue();
            readComparison(request, "after the return value");
            const std::size_t inner = openParentheses();
            readCall(request);
            closeParentheses(inner);
        } else {
            readCall(request);
            for (; open > 0 && isSymbol(")"); --open) {
                advance();
            }
            readComparison(request, "after the call");
            committed_ = true;
            value = readReturnValue();
            committed_ = false;
        }
        request.returnValues = {};
        request.returnValues[value] = true;
        closeParentheses(open);
    }

    void readComparison(DialogRequest& request, std::string_view where) {
        if (isSymbol("<>")) {
            request.comparison = Comparison::NotEqual;
        } else if (!isSymbol("=")) {
            unexpected("'=' or '<>' " + std::string(where));
        }
        advance();
    }

    // After an embedded call: a comparison of its result with a number cannot be expressed.
    void refuseNumberComparedWith() {
        while (isSymbol(")")) {
            advance();
        }
        if (isAnySymbol({"=", "<>", "<", ">", "<=", ">="})) {
            advance();
            if (token_.kind == TokenKind::Number) {
                committed_ = true;
                unexpected("a return value such as 'mrOk'");
            }
        }
    }

    // --- The message and the caption

    struct TextArgument {
        std::string text; // the literal's characters, or the code text
        bool isCode = false;
    };

    bool atPiece() const {
        return token_.kind == TokenKind::String || token_.kind == TokenKind::CharCode ||
               sameName(peekIdentifier(), kLineBreakConstant);
    }

    bool atArgumentEnd() const { return isSymbol(",") || isSymbol(")"); }

    // A message or caption: the pieces of a literal text, with or without '+' between them,
    // or else any expression, kept as its code text.
    TextArgument readText(std::string_view what) {
        const std::size_t from = consumedEnd_; // just after the '(' or ','
        if (atArgumentEnd()) {
            unexpected("a " + std::string(what));
        }
        TextArgument argument;
        undecodable_.reset();
        if (atPiece()) {
            readPiece(argument.text);
            while (true) {
                if (isSymbol("+") && nextIsPiece()) {
                    advance();
                    readPiece(argument.text);
                } else if (atPiece()) {
                    readPiece(argument.text);
                } else if (atArgumentEnd()) {
                    if (undecodable_) {
                        throw *undecodable_;
                    }
                    return argument;
                } else if (token_.kind == TokenKind::Name || token_.kind == TokenKind::Number) {
                    unexpected("',' after the " + std::string(what));
                } else {
                    break;
                }
            }
        }
        // An expression: everything up to the comma or parenthesis that ends the argument.
        const std::size_t lastEnd = passArgument(false).last.value_or(token_.end);
        std::size_t begin = from;
        while (isBlank(text_[begin])) {
            ++begin;
        }
        std::size_t end = token_.begin;
        if (endsInLineComment(spelling(lastEnd, end))) {
            end = lastEnd; // the comment would hide the rest of the call's line
        }
        argument.text = codeText(trimmedRight(spelling(begin, end)), indentation_);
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
               sameName(qualifiedIdentifier(next, lexer), kLineBreakConstant);
    }

    // One piece of the literal text: a quoted string, a character code or sLineBreak.
    void readPiece(std::string& text) {
        switch (token_.kind) {
        case TokenKind::String:
            appendStringText(text, spelling(token_));
            advance();
            return;
        case TokenKind::CharCode:
            appendCharCode(text);
            advance();
            return;
        default:
            readName(); // sLineBreak, as atPiece found
            text += "\r\n";
            return;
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

    // --- Help context

    // The raw text from `from` (just after the comma) up to the call's closing parenthesis
    // or the comma before a default button, which is left as the current token.
    void readHelpContext(DialogRequest& request, std::size_t from) {
        const ArgumentTokens tokens = passArgument(true);
        const std::size_t close = token_.begin;
        const std::size_t expressionBegin = tokens.first.value_or(close);
        const std::size_t expressionEnd = tokens.last.value_or(close);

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

    // <return value> [, <return value>...]: <statement>; ... [else ...] end
    void readBranches(DialogRequest& request) {
        request.returnValues = {};
        while (!isKeyword("end")) {
            if (token_.kind == TokenKind::End) {
                unexpected("'end' to close the case");
            }
            if (isAnyKeyword({"else", "otherwise"})) {
                readElsePart(request);
                break;
            }
            CaseBranch branch;
            while (true) {
                const std::size_t at = token_.begin;
                const int value = readReturnValue();
                if (request.returnValues[value]) {
                    fail(at, quoted(kReturnValues[value].identifier) +
                                 " labels an earlier branch of the case too");
                }
                branch.labels[value] = request.returnValues[value] = true;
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
        }
        advance(); // 'end'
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

    // else <statement>; ... up to the case's 'end', kept from the keyword on.
    void readElsePart(DialogRequest& request) {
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
    // The first character code of the text argument being read that stands for no character.
    std::optional<Failure> undecodable_;
    Token token_;
    std::size_t consumedEnd_ = 0;  // where the token before the current one ends
    std::size_t begin_ = 0;        // where the call's text begins
    std::size_t end_ = 0;          // and where it ends, once read
    std::string_view indentation_; // of the line on which the call begins
    bool committed_ = false;       // a failure now refuses the text
};

// The call the text holds, and where its text lies: the text read as one of the three
// shapes, or else its first MessageDlg call as a call inside an expression or statement.
struct Reading {
    DialogRequest request;
    std::size_t begin;
    std::size_t end;
};

Reading readText(std::string_view text, bool textMayFollow) {
    Reader shape(text);
    try {
        DialogRequest request = shape.readShape(textMayFollow);
        return {std::move(request), shape.begin(), shape.end()};
    } catch (const Failure& failure) {
        if (failure.committed) {
            throw;
        }
        Reader embedded(text);
        if (std::optional<DialogRequest> request = embedded.readEmbedded()) {
            return {std::move(*request), embedded.begin(), embedded.end()};
        }
        throw;
    }
}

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
        return readText(text, false).request;
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

LeadingCallReading readLeadingCall(std::string_view text) {
    try {
        Reading reading = readText(text, true);
        return LeadingCall{std::move(reading.request), reading.begin, reading.end};
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

std::string_view indentationAt(std::string_view text, std::size_t offset) {
    const std::size_t lastBreak = text.substr(0, offset).find_last_of("\r\n");
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    std::size_t end = lineStart;
    while (end < offset && (text[end] == ' ' || text[end] == '\t')) {
        ++end;
    }
    return text.substr(lineStart, end - lineStart);
}

std::string describe(const CallError& error) {
    return std::to_string(error.line) + ":" + std::to_string(error.column) + ": " + error.message;
}

} // namespace quorvel
