// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "inputreader.h"

#include "inplace.h"
#include "shapereader.h"

#include <utility>

namespace quorvel::input {

namespace {

using namespace reading;

// Turns Pascal text that holds an input dialog call into an InputRequest, with the spans of its
// parts, or into a CallError. Both public functions go through readText, which first tries the
// text as a whole shape and, if that fails before a call is committed to, starts a second reader
// that looks for the first call anywhere. Either way readArguments fills the request in argument
// order and settles which form of the function it is. Failures travel as exceptions and become
// CallError values only in the two public functions.
constexpr std::string_view kExpectation = "a call of InputQuery, InputBox or PasswordBox";

bool isFunctionName(std::string_view identifier) {
    return sameName(identifier, "InputQuery") || sameName(identifier, "InputBox") ||
           sameName(identifier, "PasswordBox");
}

// The literal prompts that an array's code holds, one a line, where every element is quoted
// strings and character codes alone, none of them a line break; nothing otherwise.
std::optional<std::string> literalPrompts(std::string_view code) {
    // Read as a piece, so that byte order mark bytes at its start count as a name and rule out a
    // literal, not as something to skip.
    Lexer lexer(code, Lexer::Text::Piece);
    const auto symbol = [&](const Token& t, std::string_view s) {
        return t.kind == TokenKind::Symbol && code.substr(t.begin, t.end - t.begin) == s;
    };
    if (!symbol(lexer.next(), "[")) {
        return std::nullopt;
    }
    std::string lines;
    bool empty = true; // the element being read has no piece yet
    for (Token t = lexer.next();; t = lexer.next()) {
        const std::string_view spelling = code.substr(t.begin, t.end - t.begin);
        if (t.kind == TokenKind::String) {
            // Neighbouring pieces join into one line: ['Name:', 'Age'#58] gives "Name:", a CR LF
            // from the comma, then "Age" and the colon of #58.
            appendStringText(lines, spelling);
            empty = false;
        } else if (t.kind == TokenKind::CharCode) {
            const std::uint32_t c = charCodeValue(spelling);
            // A break inside an element would look like the start of another prompt. A surrogate
            // has no UTF-8 form of its own, so even a pair written as two codes leaves the array
            // as code.
            if (c == 10 || c == 13 || c == 0 || c > 0x10FFFF || isSurrogate(c)) {
                return std::nullopt;
            }
            appendUtf8(lines, c);
            empty = false;
        } else if (!empty && symbol(t, ",")) {
            lines += "\r\n";
            empty = true;
        } else if (!empty && symbol(t, "]")) {
            // Text after the bracket, as in ['A'] + Rest, means that the array is only part of an
            // expression.
            return lexer.next().kind == TokenKind::End ? std::optional(lines) : std::nullopt;
        } else {
            // Also reached by [], by a missing element or trailing comma (empty is still true), by
            // names and operators, and by the end of the text, which is what stops the loop on an
            // unclosed array.
            return std::nullopt;
        }
    }
}

// Good for one read: call readShape or readEmbedded once on a fresh reader, then ask for the range
// and the parts.
class InputReader : public TokenReader {
public:
    using TokenReader::TokenReader;

    // To be asked for after the read, since the base's parts are taken over at this moment. The
    // reference lives as long as the reader.
    const InputParts& inputParts() {
        extra_.call = parts();
        return extra_;
    }

    // The text as one of the shapes; with textMayFollow any text may follow the ';' that
    // ends a plain call or an assignment.
    InputRequest readShape(bool textMayFollow) {
        InputRequest request;
        if (isKeyword("if")) {
            advance();
            const bool negated = isKeyword("not");
            if (negated) {
                extra_.notWord = Span{token_.begin, token_.end};
                advance();
            }
            // Kept so that the error about a string answer points at the call, not at the 'then'
            // already reached.
            const std::size_t at = token_.begin;
            readCall(request);
            // "if InputQuery(...) and Ready then" fails here; readArguments has cleared committed_
            // by now, so readText can still find the call as an embedded one.
            if (!isKeyword("then")) {
                unexpected("'then' after the call");
            }
            const InputFunctionInfo& function = inputFunctionInfo(request.function);
            if (!function.answersBoolean) {
                // Set after readCall, which clears it. Without it readText would fall back to the
                // embedded search, accept the same call as a plain one and lose this message.
                committed_ = true;
                fail(at, std::string(function.identifier) +
                             " answers a string, which 'if' cannot test as it stands");
            }
            // The range ends with 'then' unless an Exit below extends it.
            end_ = token_.end;
            advance();
            request.shape = negated ? InputShape::NotThen : InputShape::Then;
            request.exits = false;
            if (negated && isKeyword("exit")) {
                // Exit alone: the statement the shape writes.
                Lexer after = lexer_;
                // Peeks with a copy of the lexer, so nothing is consumed when the Exit is not
                // alone: for "Exit(0)" the next token is '(', exits stays false and the range
                // still ends at 'then'.
                const Token next = after.next();
                if (next.kind == TokenKind::End || isSymbol(next, ";")) {
                    const std::size_t from = token_.begin;
                    advance();
                    if (isSymbol(";")) {
                        advance();
                    }
                    end_ = consumedEnd_;
                    extra_.exit = Span{from, end_};
                    request.exits = true;
                }
            }
            return request; // whatever follows is the statement the call guards
        }
        if (token_.kind != TokenKind::Name) {
            unexpected(kExpectation);
        }
        // Decided before anything is consumed, because an assignment needs its first name intact
        // for the designator.
        if (isFunctionName(peekIdentifier())) {
            request.shape = InputShape::Call;
            readCall(request);
        } else {
            const std::size_t from = token_.begin;
            readDesignator();
            if (!isSymbol(":=")) {
                unexpected("':=' after the variable");
            }
            // The span covers the designator alone, while the text kept below may hold more: for
            // "S {name} := InputBox(...)" the span is "S" and the text starts out as "S {name}".
            extra_.assignee = Span{from, consumedEnd_};
            // Its comments and directives up to the ':=' kept, but a '//' comment, which
            // would hide the rest of the line.
            std::size_t end = token_.begin;
            if (endsInLineComment(spelling(consumedEnd_, end))) {
                end = consumedEnd_;
            }
            request.assignee = codeText(trimmedRight(spelling(from, end)), indentation_);
            advance();
            request.shape = InputShape::Assign;
            readCall(request);
        }
        endStatement(textMayFollow);
        return request;
    }

    // The first call in the text, read as a plain call inside an expression or statement.
    std::optional<InputRequest> readEmbedded() {
        // Start of the dotted name being read: for Dialogs.InputBox it stays at Dialogs while the
        // identifier tested is the last one, InputBox.
        std::size_t nameBegin = 0;
        bool afterDot = false;
        while (token_.kind != TokenKind::End) {
            if (token_.kind != TokenKind::Name) {
                afterDot = false;
                advance();
                continue;
            }
            if (!afterDot) {
                nameBegin = token_.begin;
            }
            // Built before advance() replaces the token, as the test for '(' needs the token after
            // the name.
            const QualifiedName name{nameBegin, token_.end, spelling(token_), {}};
            advance();
            afterDot = isSymbol(".");
            if (afterDot) {
                advance();
            } else if (isFunctionName(name.identifier) && isSymbol("(")) {
                // The range and the indentation move to the call before its arguments are read, so
                // the text in front of it stays outside.
                begin_ = nameBegin;
                indentation_ = indentationAt(text_, begin_);
                InputRequest request;
                request.shape = InputShape::Call;
                request.embedded = true;
                advance();
                readArguments(request, name);
                end_ = consumedEnd_;
                return request;
            }
        }
        return std::nullopt;
    }

private:
    // A variable's designator: a name with its fields, indices and dereferences.
    void readDesignator() {
        advance();
        while (true) {
            if (isSymbol(".")) {
                advance();
                if (token_.kind != TokenKind::Name) {
                    unexpected("a name after '.'");
                }
                advance();
            } else if (isSymbol("^")) {
                advance();
            } else if (isSymbol("[")) {
                // The first pass sees the opening '[' and makes this 1, so the unsigned count
                // cannot drop below zero. A[B[1]] goes 1, 2, 1, 0 and the loop ends past the last
                // ']'.
                std::size_t depth = 0;
                do {
                    // Stops an unclosed index at the statement's end; at the end of the text the
                    // loop would otherwise have no way out.
                    if (token_.kind == TokenKind::End || isSymbol(";")) {
                        unexpected("']' to close the index");
                    }
                    depth += isSymbol("[") ? 1 : 0;
                    depth -= isSymbol("]") ? 1 : 0;
                    advance();
                } while (depth > 0);
            } else {
                return;
            }
        }
    }

    void readCall(InputRequest& request) {
        readArguments(request, readCallName(kExpectation, &isFunctionName));
    }

    // A caption, prompt or default: literal text as the field holds it, or code. A literal
    // that holds a directive, or whose characters would not come back as written, is code.
    InputText takeText(TextArgument argument, std::string* piece) {
        if (!argument.isCode &&
            !inplace::directivesIn(text_, Span{argument.from, argument.end}).empty()) {
            argument.text = codeOfArgument(argument.from, argument.lastEnd, argument.end);
            argument.isCode = true;
        }
        const std::optional<std::string> kept = keepExactly(argument, piece != nullptr, false);
        // Only the prompt passes a place for its piece; the caption and the default pass null.
        if (piece != nullptr) {
            *piece = kept.value_or("");
        }
        if (argument.isCode) {
            return InputText{std::move(argument.text), true};
        }
        return InputText{normalizeLineBreaks(argument.text), false};
    }

    // Code up to the ',' or ')' that ends the argument: any one expression, or with
    // methodToo an anonymous method.
    std::string readCode(std::string_view what, bool methodToo) {
        // Begins right after the '(' or ',' and not at the token, so the range takes in a comment
        // that precedes the argument.
        const std::size_t from = consumedEnd_;
        if (atArgumentEnd()) {
            unexpected("the " + std::string(what));
        }
        if (methodToo && isAnyKeyword({"function", "procedure"})) {
            const std::size_t lastEnd = passArgument(false).last.value_or(token_.end);
            return codeOfArgument(from, lastEnd, token_.begin);
        }
        return readExpression(what, from).text;
    }

    // The prompts' array as written: literal prompts, or code.
    void readPrompts(InputRequest& request) {
        const std::size_t from = consumedEnd_;
        const std::size_t lastEnd = passArgument(false).last.value_or(token_.end);
        const std::string code = codeOfArgument(from, lastEnd, token_.begin);
        // Directives are looked for first because the lexer passes over them as comments, and
        // literalPrompts would drop them unnoticed.
        const std::optional<std::string> lines =
            inplace::directivesIn(code, Span{0, code.size()}).empty() ? literalPrompts(code)
                                                                      : std::nullopt;
        request.prompt = lines ? InputText{*lines, false} : InputText{code, true};
    }

    void readArguments(InputRequest& request, const QualifiedName& name) {
        request.qualifier = std::string(beginArguments(name));
        const bool box = sameName(name.identifier, "InputBox");
        const bool password = sameName(name.identifier, "PasswordBox");
        // InputQuery is provisional here: its prompts and masked forms show only once the array
        // and the fourth argument have been seen.
        request.function = box        ? InputFunction::InputBox
                           : password ? InputFunction::PasswordBox
                                      : InputFunction::InputQuery;
        argumentBegins();
        request.caption = takeText(readText("caption"), nullptr);
        nextArgument("after the caption");
        bool array = false;
        if (!box && !password && isSymbol("[")) {
            array = true;
            readPrompts(request);
        } else {
            request.prompt = takeText(readText("prompt"), &request.promptPiece);
        }
        if (password) {
            argumentRead();
            if (isSymbol(",")) {
                fail(token_.begin, "PasswordBox takes a caption and a prompt alone, found a "
                                   "third argument");
            }
        } else if (box) {
            nextArgument("after the prompt");
            request.defaultValue = takeText(readText("default"), nullptr);
            argumentRead();
        } else {
            nextArgument("after the prompt");
            // Its role is still open: a mask if a plain fourth argument follows, otherwise the
            // variable or the values.
            std::string third = readCode(array ? "values" : "variable", false);
            if (isSymbol(",")) {
                nextArgument("after the variable");
                // Tested before readCode consumes the keyword.
                const bool method = isAnyKeyword({"function", "procedure"});
                std::string fourth = readCode("variable", true);
                // InputQuery('A', 'B', '*', S) has neither an array nor a method, so '*' is the
                // mask and S the variable. With a method in fourth place the third argument holds
                // the values and the method is the close query.
                if (array || method) {
                    request.function = InputFunction::InputQueryPrompts;
                    request.variable = std::move(third);
                    request.closeQuery = std::move(fourth);
                } else {
                    request.function = InputFunction::InputQueryMasked;
                    request.mask = std::move(third);
                    request.variable = std::move(fourth);
                }
            } else {
                // With three arguments only a bracketed array tells the prompts' form; an array
                // passed by name reads as a plain InputQuery with a prompt in code.
                request.function = array ? InputFunction::InputQueryPrompts : request.function;
                request.variable = std::move(third);
            }
            argumentRead();
        }
        // Happens when a method in fourth place reveals the form after the second argument was
        // already read as an ordinary prompt. It is taken again from its recorded span, index 1
        // after the caption, and the piece found for the literal goes.
        if (request.function == InputFunction::InputQueryPrompts && !array) {
            // The prompts as written, whatever they are.
            request.prompt =
                InputText{codeOfArgument(parts_.arguments[1].begin, parts_.arguments[1].end,
                                         parts_.arguments[1].end),
                          true};
            request.promptPiece.clear();
        }
        if (!isSymbol(")")) {
            unexpected("')' to close the call");
        }
        parts_.close = Span{token_.begin, token_.end};
        advance();
        // The call is complete, so a failure in the text after it may still lead to the embedded
        // reading.
        committed_ = false;
    }

    InputParts extra_;
};

struct Read {
    InputRequest request;
    std::size_t begin;
    std::size_t end;
    InputParts parts;
};

Read readText(std::string_view text, bool textMayFollow) {
    InputReader shape(text);
    try {
        InputRequest request = shape.readShape(textMayFollow);
        return Read{std::move(request), shape.begin(), shape.end(), shape.inputParts()};
    } catch (const Failure& failure) {
        // A committed failure concerns the call itself, and a second search must not hide it.
        if (failure.committed) {
            throw;
        }
        // A fresh reader, as the first has already moved through the text. A failure thrown while
        // it reads a call replaces the first one.
        InputReader embedded(text);
        if (std::optional<InputRequest> request = embedded.readEmbedded()) {
            return Read{std::move(*request), embedded.begin(), embedded.end(),
                        embedded.inputParts()};
        }
        // No call was found anywhere, so the shape's own failure is reported.
        throw;
    }
}

} // namespace

bool isInputName(std::string_view name) {
    return isFunctionName(name);
}

InputReading readInputCall(std::string_view text) {
    try {
        return readText(text, false).request;
    } catch (Failure& failure) {
        // Caught by non-const reference so that the message can be moved out.
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

LeadingInputReading readLeadingInputCall(std::string_view text) {
    try {
        Read read = readText(text, true);
        // For an embedded call begin may lie well inside the text, so callers must use the range
        // and not assume that the call starts at offset 0.
        return LeadingInputCall{std::move(read.request), read.begin, read.end,
                                std::move(read.parts)};
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

} // namespace quorvel::input
