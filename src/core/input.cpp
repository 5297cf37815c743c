// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "input.h"

#include "inplace.h"
#include "inputreader.h"
#include "lexer.h"
#include "pascalcode.h"
#include "text.h"

#include <algorithm>
#include <cctype>

namespace quorvel::input {

namespace {

// An anonymous method as the close query: its first token the word function or procedure,
// as the reader finds it.
bool isAnonymousMethod(std::string_view code) {
    // Looks at the first token alone; the body behind it is left to methodProblem, to which
    // inputProblem sends the text when this answers true.
    pascal::Lexer lexer(code, pascal::Lexer::Text::Piece);
    const pascal::Token first = lexer.next();
    const std::string_view word = code.substr(first.begin, first.end - first.begin);
    return first.kind == pascal::TokenKind::Name &&
           (pascal::sameName(word, "function") || pascal::sameName(word, "procedure"));
}

// Why an anonymous method cannot stand as an argument, or nothing when it can: its strings
// and comments closed, its parentheses and brackets paired, no ',' outside them, and no
// '//' comment at its end, which would hide the rest of the call's line.
std::optional<std::string> methodProblem(std::string_view code) {
    using namespace pascal;
    Lexer lexer(code, Lexer::Text::Piece);
    // Both kinds share one stack, so their nesting order counts: in "([)]" the ')' meets '[' on
    // top and is refused.
    std::string open; // the brackets open, innermost last
    // The end of the last token before End; what follows it can only be blanks and comments, which
    // the check after the loop examines.
    std::size_t lastEnd = 0;
    for (Token t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        lastEnd = t.end;
        const std::string_view spelling = code.substr(t.begin, t.end - t.begin);
        // Tested ahead of the symbol test, whose continue would otherwise pass over this kind.
        if (t.kind == TokenKind::Unclosed) {
            return std::string("the close query holds a string or comment that is not closed");
        }
        // Brackets and commas inside a string literal belong to a token of another kind, so they
        // never reach the pairing below.
        if (t.kind != TokenKind::Symbol) {
            continue;
        }
        if (spelling == "(" || spelling == "[") {
            open += spelling[0];
        } else if (spelling == ")" || spelling == "]") {
            // The empty test comes first because back() on an empty string is undefined.
            if (open.empty() || open.back() != (spelling == ")" ? '(' : '[')) {
                return std::string("the close query closes a bracket it did not open");
            }
            open.pop_back();
        } else if (spelling == "," && open.empty()) {
            // At the top level a ',' would begin a further argument of the generated call. In
            // "function(A, B: Integer)" the stack holds '(' at the comma, so that one passes.
            return std::string("the close query holds a ',' outside brackets");
        }
    }
    if (!open.empty()) {
        return std::string("the close query leaves a bracket open");
    }
    // inputCallText writes ')' straight after the close query, so a '//' comment there would
    // swallow it. One between earlier tokens ends at its own line break and does no harm.
    if (endsInLineComment(code.substr(lastEnd))) {
        return std::string("the close query ends in a '//' comment");
    }
    return std::nullopt;
}

// The words Pascal reserves, which name no variable.
bool isReservedWord(std::string_view name) {
    // Compared with the first name of an assigned variable only; a word after a '.' is tested by
    // designatorProblem for its token kind alone.
    static constexpr std::string_view kWords[] = {"and",
                                                  "array",
                                                  "as",
                                                  "asm",
                                                  "begin",
                                                  "case",
                                                  "class",
                                                  "const",
                                                  "constructor",
                                                  "destructor",
                                                  "div",
                                                  "do",
                                                  "downto",
                                                  "else",
                                                  "end",
                                                  "except",
                                                  "exports",
                                                  "file",
                                                  "finalization",
                                                  "finally",
                                                  "for",
                                                  "function",
                                                  "goto",
                                                  "if",
                                                  "implementation",
                                                  "in",
                                                  "inherited",
                                                  "initialization",
                                                  "inline",
                                                  "interface",
                                                  "is",
                                                  "label",
                                                  "library",
                                                  "mod",
                                                  "nil",
                                                  "not",
                                                  "object",
                                                  "of",
                                                  "on",
                                                  "operator",
                                                  "or",
                                                  "packed",
                                                  "procedure",
                                                  "program",
                                                  "property",
                                                  "raise",
                                                  "record",
                                                  "repeat",
                                                  "resourcestring",
                                                  "set",
                                                  "shl",
                                                  "shr",
                                                  "string",
                                                  "then",
                                                  "threadvar",
                                                  "to",
                                                  "try",
                                                  "type",
                                                  "unit",
                                                  "until",
                                                  "uses",
                                                  "var",
                                                  "while",
                                                  "with",
                                                  "xor"};
    return std::ranges::any_of(kWords,
                               [name](std::string_view w) { return pascal::sameName(w, name); });
}

// Why code is not a variable that the assign shape can assign to, or nothing when it is: a
// name with its fields, indices and dereferences (Cfg.Items[I]^.Text).
std::optional<std::string> designatorProblem(std::string_view code) {
    // The general test comes first and the token walk narrows its result: A + B is one expression,
    // yet the walk refuses it at '+', which is neither '.', '[' nor '^'.
    if (auto problem = expressionProblem(code)) {
        return "the variable assigned is not one expression: " + *problem;
    }
    using namespace pascal;
    Lexer lexer(code, Lexer::Text::Piece);
    const auto symbol = [&](const Token& t, std::string_view s) {
        return t.kind == TokenKind::Symbol && code.substr(t.begin, t.end - t.begin) == s;
    };
    const std::string notAVariable = "the variable assigned is not a variable";
    Token t = lexer.next();
    // A name that begins with a byte order mark (after blanks or comments too) is none.
    if (t.kind != TokenKind::Name || isReservedWord(code.substr(t.begin, t.end - t.begin)) ||
        code.substr(t.begin).starts_with(kByteOrderMark)) {
        // The variable has to start with its name, so (P)^ is refused here for its opening
        // parenthesis.
        return notAVariable;
    }
    // The name with its qualifiers, up to the first index or dereference: one of the
    // family's own there reads as its call.
    std::string_view leading = code.substr(t.begin, t.end - t.begin);
    bool qualifying = true;
    for (t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        if (symbol(t, ".")) {
            t = lexer.next();
            if (t.kind != TokenKind::Name) {
                return notAVariable;
            }
            // Each qualifier overwrites the one before: Dialogs.InputBox leaves leading at
            // InputBox, while in A[0].InputBox qualifying is already false and leading stays A.
            if (qualifying) {
                leading = code.substr(t.begin, t.end - t.begin);
            }
            continue;
        }
        // Anything but a '.' ends the qualified name for good; a '.' that comes later does not set
        // this back.
        qualifying = false;
        if (symbol(t, "[")) {
            // Skips the index up to its matching ']'. In Items[A[1]] depth runs 1, 2, 1, 0. What
            // lies between is not judged here, except that a ';' is refused.
            int depth = 1;
            while (depth > 0) {
                t = lexer.next();
                // End has to stop the scan: with a ']' missing, depth would never reach 0.
                if (t.kind == TokenKind::End || symbol(t, ";")) {
                    return notAVariable;
                }
                depth += symbol(t, "[") ? 1 : symbol(t, "]") ? -1 : 0;
            }
        } else if (!symbol(t, "^")) {
            return notAVariable;
        }
    }
    // Waits for the end of the loop, since only then is leading the last of the qualifiers.
    if (isInputName(leading)) {
        return notAVariable;
    }
    return std::nullopt;
}

// Puts the field's name in front of the reason, so that the message tells which field to change.
// Used for the fields that are always code and, through textProblem, for texts marked as code.
std::optional<std::string> codeProblem(std::string_view what, std::string_view code) {
    if (const auto problem = expressionProblem(code)) {
        return "the " + std::string(what) + " is not one expression: " + *problem;
    }
    return std::nullopt;
}

// A literal needs no check: inputTextSource quotes or encodes whatever characters it holds.
std::optional<std::string> textProblem(std::string_view what, const InputText& text) {
    return text.isCode ? codeProblem(what, text.text) : std::nullopt;
}

// Always writes the separator, so it may be used only once the caption, the first argument, is in
// out.
void appendArgument(std::string& out, std::string_view source) {
    out += ", ";
    out += source;
}

} // namespace

// The reference points into the constant table and stays valid for the whole run. A value the
// table lacks gets the first row, InputQuery.
const InputFunctionInfo& inputFunctionInfo(InputFunction function) {
    for (const InputFunctionInfo& info : kInputFunctions) {
        if (info.function == function) {
            return info;
        }
    }
    return kInputFunctions.front();
}

// Found as in inputFunctionInfo; the fallback row here is Call, which fits a function of either
// result type.
const InputShapeInfo& inputShapeInfo(InputShape shape) {
    for (const InputShapeInfo& info : kInputShapes) {
        if (info.shape == shape) {
            return info;
        }
    }
    return kInputShapes.front();
}

// Reports the first problem found: the shape, then the arguments, then the variable assigned.
// Fields that the chosen function or shape does not write are passed over, so a faulty mask does
// not stop a PasswordBox.
std::optional<std::string> inputProblem(const InputRequest& request) {
    const InputFunctionInfo& function = inputFunctionInfo(request.function);
    // An embedded call is written without its shape, so the shape cannot conflict with the
    // function. InputBox with the shape Then is refused when it stands alone and accepted when
    // embedded.
    if (!request.embedded && inputShapeInfo(request.shape).needsBoolean &&
        !function.answersBoolean) {
        return std::string(function.identifier) +
               " answers a string: the if shapes take InputQuery's forms";
    }
    if (auto problem = textProblem("caption", request.caption)) {
        return problem;
    }
    if (auto problem = textProblem("prompt", request.prompt)) {
        return problem;
    }
    if (request.function == InputFunction::InputBox) {
        if (auto problem = textProblem("default", request.defaultValue)) {
            return problem;
        }
    }
    if (request.function == InputFunction::InputQueryMasked) {
        if (auto problem = codeProblem("mask", request.mask)) {
            return problem;
        }
    }
    // The functions that answer a Boolean are also those that inputCallText gives a variable
    // argument; a new table row has to keep the two together or this test must change.
    if (function.answersBoolean) {
        if (auto problem = codeProblem("variable", request.variable)) {
            return problem;
        }
    }
    // Blank means no close query. inputCallText leaves the argument out by the same test, and the
    // two have to agree.
    if (request.function == InputFunction::InputQueryPrompts &&
        !trimmedText(request.closeQuery).empty()) {
        // An anonymous method holds statements rather than one expression, so it gets the bracket
        // and comma check instead.
        if (auto problem = isAnonymousMethod(request.closeQuery)
                               ? methodProblem(request.closeQuery)
                               : codeProblem("close query", request.closeQuery)) {
            return problem;
        }
    }
    // No other shape writes the assignee, so its state is of no concern to them.
    if (!request.embedded && request.shape == InputShape::Assign) {
        if (auto problem = designatorProblem(request.assignee)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::string inputTextSource(const InputText& text, std::string_view piece) {
    if (text.isCode) {
        return std::string(trimmedText(text.text));
    }
    const std::string_view chars = text.text;
    // The loop below would write nothing for an empty literal and leave a gap between two commas.
    if (chars.empty()) {
        return "''";
    }
    // Quoted runs, control characters as their codes beside them, line breaks as piece
    // joined to what stands around them by " + ".
    std::string out;
    // Whether out currently ends inside an open quote.
    bool quoted = false;
    bool joinNext = false; // a line break was written: what follows is joined by " + "
    const auto close = [&] {
        if (quoted) {
            out += '\'';
            quoted = false;
        }
    };
    // The " + " is held back until something follows, so a literal ending in a line break has no
    // operator left hanging: a line "a" with its break gives 'a' + #13#10.
    const auto join = [&] {
        if (joinNext) {
            out += " + ";
            joinNext = false;
        }
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Unsigned, because the bytes of a UTF-8 sequence may be negative as char and would then
        // pass for control characters below 32.
        const auto c = static_cast<unsigned char>(chars[i]);
        // Tested before the control characters, which would otherwise take the pair apart. A CR or
        // LF on its own falls through and is written as #13 or #10.
        if (c == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') {
            ++i;
            close();
            // Nothing is added at the very start, nor after another line break, where join()
            // writes the pending operator. So "a", two breaks and "b" give 'a' + #13#10 + #13#10 +
            // 'b', and a leading break gives #13#10 + 'b'.
            out += out.empty() || joinNext ? "" : " + ";
            join();
            out += piece;
            joinNext = true;
            continue;
        }
        // Character codes stand directly against quoted runs without an operator: a tab between a
        // and b gives 'a'#9'b'.
        if (c < 32 || c == 127) {
            close();
            join();
            out += '#' + std::to_string(c);
            continue;
        }
        if (!quoted) {
            join();
            out += '\'';
            quoted = true;
        }
        // An apostrophe is doubled to stay inside the quotes: it's becomes 'it''s'.
        out += c == '\'' ? "''" : std::string(1, static_cast<char>(c));
    }
    close();
    return out;
}

// Code in the prompts' form stands for the whole array already, so it takes the plain path and
// gets no brackets.
std::string promptSource(const InputRequest& request) {
    if (request.function != InputFunction::InputQueryPrompts || request.prompt.isCode) {
        return inputTextSource(request.prompt,
                               request.promptPiece.empty() ? "#13#10" : request.promptPiece);
    }
    std::string out = "[";
    const std::string_view lines = request.prompt.text;
    std::size_t at = 0;
    // Leaves after the last line rather than before it, so an empty prompt still gives [''] and a
    // trailing line break adds an empty prompt: "A" with its break gives ['A', ''].
    while (true) {
        const std::size_t lineBreak = lines.find("\r\n", at);
        // On the last line lineBreak is npos, and substr cuts the oversized count down to what
        // remains.
        const std::string_view line = lines.substr(at, lineBreak - at);
        // at is 0 on the first pass only; after that it is at least 2, past a line break.
        out += at == 0 ? "" : ", ";
        out += inputTextSource(InputText{std::string(line), false});
        if (lineBreak == std::string_view::npos) {
            break;
        }
        at = lineBreak + 2;
    }
    out += ']';
    return out;
}

// Checks nothing itself: the fields are written as they come, so a request should have passed
// inputProblem, as generate sees to. The order of the arguments must stay the same as in
// argumentsOf of the in-place writer.
std::string inputCallText(const InputRequest& r) {
    const InputFunctionInfo& function = inputFunctionInfo(r.function);
    std::string out = r.qualifier;
    out += function.identifier;
    out += '(';
    out += inputTextSource(r.caption);
    appendArgument(out, promptSource(r));
    switch (r.function) {
    case InputFunction::InputBox:
        appendArgument(out, inputTextSource(r.defaultValue));
        break;
    case InputFunction::PasswordBox:
        break;
    case InputFunction::InputQueryMasked:
        appendArgument(out, trimmedText(r.mask));
        appendArgument(out, trimmedText(r.variable));
        break;
    case InputFunction::InputQuery:
        appendArgument(out, trimmedText(r.variable));
        break;
    case InputFunction::InputQueryPrompts:
        appendArgument(out, trimmedText(r.variable));
        // A blank close query must not reach appendArgument, which would leave a ',' before the
        // closing parenthesis.
        if (!trimmedText(r.closeQuery).empty()) {
            appendArgument(out, trimmedText(r.closeQuery));
        }
        break;
    }
    out += ')';
    return out;
}

// The reason for a refusal is dropped here; a caller that wants to show it asks inputProblem.
std::optional<std::string> generate(const InputRequest& request) {
    if (inputProblem(request)) {
        return std::nullopt;
    }
    const std::string call = inputCallText(request);
    // Comes before the shapes, since the surrounding text already supplies the statement and a ';'
    // would break it.
    if (request.embedded) {
        return call;
    }
    switch (request.shape) {
    case InputShape::Call:
        return call + ';';
    case InputShape::Assign:
        return std::string(trimmedText(request.assignee)) + " := " + call + ';';
    case InputShape::Then:
        return "if " + call + " then";
    case InputShape::NotThen:
        // Without exits the text stops at "then", leaving the guarded statement to what already
        // follows the call.
        return "if not " + call + (request.exits ? " then Exit;" : " then");
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here.
    return std::nullopt;
}

} // namespace quorvel::input
