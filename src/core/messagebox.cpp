// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "messagebox.h"

#include "boxreader.h"
#include "casetext.h"
#include "pascalcode.h"
#include "shapereader.h"
#include "shapetext.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

// Turns a message box request into Pascal source text and reads such text back into a request.
// Writing starts in generate, which refuses a request that isReady rejects, then lets the shape
// writer call back for the call, the result name and the case branches. Reading goes through
// BoxReader, which takes the arguments in order, evaluates the flags to one number and splits that
// number into the request's choices. Both directions share the vocabulary tables, and the choices
// are held as indexes into them, so an index has to be checked before it is used. The reader drops
// a text's conversion only where boxCodeArgument would write the same one back.
constexpr auto kBoxResultNames = casetext::namesOf(kBoxResults);

// The range is half open: with a count of 3, the indexes 0 to 2 pass, while -1 and 3 do not.
bool inRange(int index, int count) {
    return index >= 0 && index < count;
}

// Whether the request's choices all name an entry of their tables.
bool choicesInTables(const MessageBoxRequest& r) {
    // The functions below use these choices as subscripts without a further check, so they depend
    // on this test. Having no icon is a value of its own, not an index, and is let through before
    // the range is tested.
    return inRange(r.buttonSet, kBoxButtonSetCount) &&
           (r.icon == kNoBoxIcon || inRange(r.icon, kBoxIconCount)) &&
           inRange(r.defaultButton, kBoxDefaultButtonCount) &&
           inRange(r.modality, kBoxModalityCount) &&
           inRange(static_cast<int>(r.function), static_cast<int>(kBoxFunctions.size()));
}

// Whether they do, and the default button is one of the box's buttons.
bool choicesValid(const MessageBoxRequest& r) {
    // The table check has to come first, as it keeps an out-of-range button set from reaching
    // boxButtonCount. The help choice goes into the count because it can make one more default
    // button possible.
    return choicesInTables(r) && r.defaultButton < boxButtonCount(r.buttonSet, r.help);
}

// A call inside another expression or statement has no if or case of its own to write, so the
// shape stored in the request is ignored for it.
CallShape writtenShape(const MessageBoxRequest& request) {
    return request.embedded ? CallShape::Message : request.shape;
}

// The code of a text argument: literal pieces in quotes, or code in its conversion.
void appendTextArgument(std::string& out, const std::string& text, bool isCode, bool breakLines,
                        BoxFunction function, std::string_view lineJoin = kCodeLineJoin) {
    // The function matters only for code, as it picks the conversion; breakLines and lineJoin
    // matter only for a literal. Blanks around code are trimmed so that they do not end up inside
    // the conversion's parentheses.
    if (isCode) {
        out += boxCodeArgument(trimmedText(text), function);
    } else {
        out += '\'';
        appendLiteralText(out, text, breakLines, false, 0, lineJoin);
        out += '\'';
    }
}

// The call's first line and the start of its second, up to its closing parenthesis.
void appendCall(std::string& out, const MessageBoxRequest& r, std::string_view prefix,
                std::string_view indent) {
    // Every shape gets its call from here. The prefix is whatever stands before the call on its
    // first line, and the indent starts the line that holds the caption and the flags.
    const BoxFunctionInfo& function = boxFunctionInfo(r.function);
    out += prefix;
    // calledAs holds the whole name as it was read, qualifiers included, so neither the stored
    // qualifier nor the function's own name is added to it.
    if (r.function == BoxFunction::Application && r.calledAs) {
        out += *r.calledAs;
    } else {
        // A qualifier is reused only between functions of the same kind. "Windows." read before
        // MessageBox stays when another API form is chosen, but is dropped for the application
        // object's form, where it would name the wrong thing.
        if (boxFunctionInfo(r.qualified).takesHandle == function.takesHandle) {
            out += r.qualifier;
        }
        out += function.identifier;
    }
    out += '(';
    if (function.takesHandle) {
        out += trimmedText(r.handle);
        out += ", ";
    }
    appendTextArgument(out, r.message, r.messageIsCode, r.breakLines, r.function,
                       lineJoinFor(r.lineBreakPiece));
    out += ",\r\n";
    out += indent;
    // Unlike the message, a literal caption is quoted in one go, without the breakLines choice or
    // a line join of its own.
    if (r.captionIsCode) {
        out += boxCodeArgument(trimmedText(r.caption), r.function);
    } else {
        out += quotedText(r.caption);
    }
    out += ", ";
    out += boxFlagsText(r);
    out += ')';
}

} // namespace

std::array<bool, kBoxResultCount> givenResults(const MessageBoxRequest& request) {
    std::array<bool, kBoxResultCount> given{};
    // An unknown button set gives no results at all, which also keeps boxSetGives from being asked
    // about it.
    if (!inRange(request.buttonSet, kBoxButtonSetCount)) {
        return given;
    }
    for (int i = 0; i < kBoxResultCount; ++i) {
        // Ticks that the set cannot give are masked here and stay in the request, so they count
        // again once a fitting button set is chosen.
        given[i] = request.returnValues[i] && boxSetGives(request.buttonSet, i);
    }
    return given;
}

bool isReady(const MessageBoxRequest& r) {
    // An empty caption is accepted while an empty message is not. Texts are checked as expressions
    // only when they are code, and the handle only for a function that takes one, so a stale
    // handle does not block the application object's form.
    if (!choicesValid(r) || r.message.empty() ||
        (r.messageIsCode && expressionProblem(r.message)) ||
        (r.captionIsCode && expressionProblem(r.caption)) ||
        (boxFunctionInfo(r.function).takesHandle && expressionProblem(r.handle))) {
        return false;
    }
    // A plain or embedded call needs no result. The if and case shapes must have at least one to
    // compare with, and generate relies on that when it looks for the last one.
    return writtenShape(r) == CallShape::Message ||
           std::ranges::any_of(givenResults(r), [](bool b) { return b; });
}

bool carriesFlag(const MessageBoxRequest& r, int flag) {
    // A carried flag counts as an icon when its value has bits in the icon mask. Only such a flag
    // gives way to a chosen icon; the other carried flags are passed whatever the icon is. The
    // index must be within kBoxCarriedFlags.
    const bool icon = (kBoxCarriedFlags[flag].value & kBoxIconMask) != 0;
    return r.carriedFlags[flag] && !(icon && r.icon != kNoBoxIcon);
}

std::string boxFlagsText(const MessageBoxRequest& r) {
    if (!choicesInTables(r)) {
        return {};
    }
    // The button set's name is written even when its value is 0, so the argument is never empty
    // for valid choices. With the OK set, help and every other choice at value 0, the text is
    // "MB_OK or MB_HELP".
    std::string out(kBoxButtonSets[r.buttonSet].flag.identifier);
    const auto add = [&out](const BoxFlag& flag) {
        // Leaving out names of value 0 does not change the number passed, since or-ing 0 has no
        // effect.
        if (flag.value != 0) {
            out += " or ";
            out += flag.identifier;
        }
    };
    if (r.help) {
        add(kBoxHelpFlag);
    }
    if (r.icon != kNoBoxIcon) {
        add(kBoxIcons[r.icon]);
    }
    add(kBoxDefaultButtons[r.defaultButton]);
    add(kBoxModalities[r.modality]);
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        if (r.otherFlags[i]) {
            add(kBoxOtherFlags[i]);
        }
    }
    for (int i = 0; i < kBoxCarriedFlagCount; ++i) {
        if (carriesFlag(r, i)) {
            add(kBoxCarriedFlags[i]);
        }
    }
    return out;
}

std::uint32_t boxFlagsValue(const MessageBoxRequest& r) {
    if (!choicesInTables(r)) {
        return 0;
    }
    // This must combine the same choices as boxFlagsText, or the number would differ from the
    // written call. Both ask carriesFlag about the carried flags for that reason.
    std::uint32_t value =
        kBoxButtonSets[r.buttonSet].flag.value | (r.help ? kBoxHelpFlag.value : 0) |
        (r.icon == kNoBoxIcon ? 0 : kBoxIcons[r.icon].value) |
        kBoxDefaultButtons[r.defaultButton].value | kBoxModalities[r.modality].value;
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        value |= r.otherFlags[i] ? kBoxOtherFlags[i].value : 0;
    }
    for (int i = 0; i < kBoxCarriedFlagCount; ++i) {
        value |= carriesFlag(r, i) ? kBoxCarriedFlags[i].value : 0;
    }
    return value;
}

bool boxCodeConvertsItself(std::string_view code) {
    using pascal::TokenKind;
    // The code is judged by its tokens rather than its characters, so a parenthesis inside a
    // string literal is not counted as one.
    pascal::Lexer lexer(code, pascal::Lexer::Text::Piece);
    const pascal::Token first = lexer.next();
    const auto spelling = [code](const pascal::Token& t) {
        return code.substr(t.begin, t.end - t.begin);
    };
    if (first.kind != TokenKind::Name) {
        return false;
    }
    pascal::Token t = lexer.next();
    // A single name passes only if it is nil. Any other lone name, such as S, still needs the
    // conversion.
    if (t.kind == TokenKind::End) {
        return pascal::sameName(spelling(first), "nil");
    }
    // From here on, the code must begin with a character pointer type directly followed by an
    // opening parenthesis; a type name followed by anything else is not a conversion.
    if (std::ranges::none_of(kCharPointerTypes,
                             [&](auto type) { return pascal::sameName(spelling(first), type); }) ||
        t.kind != TokenKind::Symbol || spelling(t) != "(") {
        return false;
    }
    // The conversion's parenthesis closes at the code's last token.
    std::size_t depth = 1;
    // The step reads one more token after the parenthesis that brings the depth to 0, so t is then
    // whatever follows the conversion. For "PChar(A) + B" that is the '+', and the answer is
    // false; for "PChar(F(X))" it is the end, and the answer is true. An unclosed "PChar(A" ends
    // with depth 1 and is false too.
    for (t = lexer.next(); t.kind != TokenKind::End && depth > 0; t = lexer.next()) {
        if (t.kind == TokenKind::Symbol && spelling(t) == "(") {
            ++depth;
        } else if (t.kind == TokenKind::Symbol && spelling(t) == ")") {
            --depth;
        }
    }
    return depth == 0 && t.kind == TokenKind::End;
}

std::string boxCodeArgument(std::string_view code, BoxFunction function) {
    // The code is used as given, blanks included, so callers trim it first. Not wrapping code that
    // already converts itself keeps a call that is read and written again from gaining a
    // conversion each time.
    if (boxCodeConvertsItself(code)) {
        return std::string(code);
    }
    std::string out(boxFunctionInfo(function).conversion);
    out += '(';
    out += code;
    out += ')';
    return out;
}

std::optional<std::string> generate(const MessageBoxRequest& r) {
    if (!isReady(r)) {
        return std::nullopt;
    }
    // Computed once and used for both the result name and the branches, so the two agree on which
    // results count.
    const std::array<bool, kBoxResultCount> given = givenResults(r);
    std::string out;
    shapetext::appendShaped(
        out, writtenShape(r), r.embedded, r.comparison,
        [&](std::string& o, std::string_view before, std::string_view indentation) {
            appendCall(o, r, before, indentation);
        },
        [&] {
            // The last result the box gives.
            int last = 0;
            // The highest given index wins. With none given, last stays 0, which isReady lets
            // through only for a plain call.
            for (int i = 0; i < kBoxResultCount; ++i) {
                last = given[i] ? i : last;
            }
            return kBoxResults[last].identifier;
        },
        "\r\n   ",
        [&](std::string& o) {
            // The branches of given results go before the "end;" that closes the case, and what is
            // kept of the unticked ones goes after it, outside the statement.
            casetext::appendBranches(o, r.branches, r.elsePart, given, kBoxResultNames);
            o += "end;";
            casetext::appendUntickedBranches(o, r.branches, given, kBoxResultNames);
        });
    return out;
}

// ---------------------------------------------------------------------------------------
// The reader

namespace {

using namespace reading;

std::string hex(std::uint64_t value) {
    // The longest text is '$', 16 hexadecimal digits and the terminating zero, 18 characters in
    // all, so 24 are enough. A value of 255 becomes "$FF", as Pascal writes it.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "$%llX", static_cast<unsigned long long>(value));
    return buffer;
}

// Message box calls:
//
//   call  = name "(" [handle ","] text "," text ["," flags] ")"
//   flags = term {("or" | "+") term}          term = "(" flags ")" | ["+"] (NAME | NUMBER)
//
// where a text is read as MessageDlg's message is, the handle is any expression, and the
// flags are evaluated as Pascal evaluates them ('or' and '+' alike from the left) and the
// value decoded into the choices.
class BoxReader : public ShapeReader<BoxReader, MessageBoxRequest> {
public:
    using ShapeReader::ShapeReader;

private:
    // The base is instantiated with this class and needs its private members, such as readCall,
    // which nothing within the class calls.
    friend class ShapeReader<BoxReader, MessageBoxRequest>;

    // A flags value past every name's bits, kept from growing further.
    static constexpr std::uint64_t kBeyond = kNumberCap;

    static bool isFunctionName(std::string_view identifier) {
        return sameName(identifier, kBoxFunctionName) ||
               sameName(identifier, boxFunctionInfo(BoxFunction::Ansi).identifier) ||
               sameName(identifier, boxFunctionInfo(BoxFunction::Wide).identifier);
    }

    void readCall(MessageBoxRequest& request) {
        readArguments(request,
                      readCallName("a " + std::string(kBoxFunctionName) + " call", &isFunctionName));
    }

    static BoxFunction functionOf(const QualifiedName& name) {
        for (const BoxFunctionInfo& info : kBoxFunctions) {
            // The application object's entry is skipped because its form is told by the qualifier:
            // the plain MessageBox name gives BoxFunction::Application behind the application
            // object and BoxFunction::Api otherwise. The Ansi and Wide names keep their own
            // function whatever the qualifier is.
            if (info.function != BoxFunction::Application &&
                sameName(name.identifier, info.identifier)) {
                return sameName(name.qualifier, kApplicationObject) &&
                               info.function == BoxFunction::Api
                           ? BoxFunction::Application
                           : info.function;
            }
        }
        return BoxFunction::Api;
    }

    // [<handle>,] <text>, <caption> [, <flags>], then the closing parenthesis.
    void readArguments(MessageBoxRequest& request, const QualifiedName& name) {
        // The function has to be settled before any argument is read, as it decides whether a
        // handle comes first, which conversion the texts use and whether the flags may be left
        // out.
        request.function = functionOf(name);
        // The qualifiers before the function's own name: before "Application" for the
        // application object's.
        request.qualifier = std::string(beginArguments(
            name, request.function == BoxFunction::Application ? name.qualifier : name.identifier));
        // parts_ describes one call only, so what an earlier call left there is cleared before the
        // flags and texts of this one are recorded.
        parts_.flags.clear();
        parts_.messageInside.reset();
        parts_.captionInside.reset();
        argumentBegins();
        request.qualified = request.function;
        // MessageBox with the application object's three arguments, bare or through another
        // object: that form under the name it was called by. A number first is a window
        // handle: the API's call that lacks its flags.
        if (request.function == BoxFunction::Api && sameName(name.identifier, kBoxFunctionName) &&
            token_.kind != TokenKind::Number && argumentsAhead() <= 3) {
            request.function = request.qualified = BoxFunction::Application;
            // The qualifier is already part of calledAs, so it is cleared here to keep it in one
            // place.
            request.qualifier.clear();
            request.calledAs = codeText(spelling(name.begin, name.end), indentation_);
        }
        if (boxFunctionInfo(request.function).takesHandle) {
            if (atArgumentEnd()) {
                unexpected("a window handle such as '0'");
            }
            request.handle = readExpression("handle", consumedEnd_).text;
            nextArgument("after the handle");
        }
        takeMessage(request, readBoxText("message", request.function, parts_.messageInside));
        nextArgument("after the message");
        TextArgument caption = readBoxText("caption", request.function, parts_.captionInside);
        keepExactly(caption, false, false);
        request.captionIsCode = caption.isCode;
        // A literal caption gets the line breaks that the request's texts use, while code stays as
        // it was written.
        request.caption =
            caption.isCode ? std::move(caption.text) : normalizeLineBreaks(caption.text);
        // Only the application object's form may end after the caption. The value 0 still goes
        // through setFlags, so that every choice is set and none keeps its start-up value, such as
        // the start-up icon.
        if (request.function == BoxFunction::Application && isSymbol(")")) {
            argumentRead();
            setFlags(request, 0, {}); // the flags' default, MB_OK
        } else {
            nextArgument("after the caption");
            readFlags(request);
            argumentRead();
        }
        if (!isSymbol(")")) {
            unexpected("')' after the flags");
        }
        // The parenthesis's place is noted before advance moves token_ past it.
        parts_.close = Span{token_.begin, token_.end};
        advance();
        committed_ = false;
    }

    // A text argument. Code that is the function's own conversion as a whole, spelled as the
    // generator spells it ("PChar(" and ")" around code without blanks at its ends that does
    // not convert itself), is kept without it, as the generator writes it back in it; any
    // other code is kept as written.
    // inside is set to where that code stands.
    TextArgument readBoxText(std::string_view what, BoxFunction function,
                             std::optional<Span>& inside) {
        // Kept from before the read, since readText moves on to the end of the argument.
        const std::size_t begin = token_.begin;
        TextArgument argument = readText(what);
        if (!argument.isCode) {
            return argument;
        }
        const std::string_view code = argument.text;
        const std::string_view conversion = boxFunctionInfo(function).conversion;
        // The size test comes before the subscript so that a character after the conversion's name
        // is sure to exist. For "PChar(S)" the name has 5 characters and the code 8, which leaves
        // 8 - 5 - 2 = 1 character inside, starting at offset 6.
        if (!code.starts_with(conversion) || code.size() < conversion.size() + 2 ||
            code[conversion.size()] != '(' || !code.ends_with(')')) {
            return argument;
        }
        const std::string_view inner =
            code.substr(conversion.size() + 1, code.size() - conversion.size() - 2);
        // "PChar(A) + F(B)" begins and ends like a conversion, but its inside would be "A) + F(B",
        // which is no expression, so it is kept whole. The last comparison writes the argument
        // again and demands the same text, which makes dropping the conversion reversible.
        if (inner != trimmedText(inner) || expressionProblem(inner) ||
            boxCodeConvertsItself(inner) || boxCodeArgument(inner, function) != code) {
            return argument; // the parentheses do not pair, or the generator writes it otherwise
        }
        // inner is a view into argument.text, so it is copied to a new string before that text is
        // replaced. Neither code nor inner may be used after this line.
        argument.text = std::string(inner);
        // The code stands as written from just after "PChar(" up to the argument's ')'.
        inside = Span{begin + conversion.size() + 1, std::max(begin, consumedEnd_ - 1)};
        return argument;
    }

    // --- Flags

    // A term of the flags, its value and where it is written.
    struct Term {
        std::size_t at;
        std::uint64_t value;
    };

    // <term> {("or" | "+") <term>}, parentheses nested to any depth without recursion.
    void readFlags(MessageBoxRequest& request) {
        // One entry per open parenthesis, with the outermost level at the bottom. A level starts
        // as 0 with plus unset, so its first term is or-ed into 0 and comes out unchanged.
        struct Level {
            std::uint64_t value = 0;
            bool plus = false; // the operator before the next term
            int group = 0;     // as FlagTerm numbers it
        };
        std::vector<Level> levels(1);
        std::vector<Term> terms;
        const auto apply = [](Level& level, std::uint64_t value) {
            // The two operators differ once bits overlap: $10 or $10 stays $10, while $10 + $10 is
            // $20. Sums stop at kBeyond, so a long chain of additions cannot wrap round to a small
            // value that looks valid.
            level.value = level.plus ? std::min(level.value + value, kBeyond) : level.value | value;
        };
        std::optional<Span> op;
        int groups = 0;
        while (true) {
            while (isSymbol("(")) {
                // The number is never reused, so two parentheses side by side get different
                // groups, and 0 is left for terms outside any parenthesis.
                levels.push_back(Level{0, false, ++groups});
                advance();
            }
            // The reference points into parts_.flags and holds only until the next term is added,
            // which is after this pass has finished with it.
            FlagTerm& part = parts_.flags.emplace_back();
            // An operator standing before an opening parenthesis is recorded with the first term
            // inside it; the call's first term has none.
            part.op = op;
            part.group = levels.back().group;
            const Term term = readFlagTerm(part);
            terms.push_back(term);
            apply(levels.back(), term.value);
            // A closed level becomes one operand of the level around it, combined by the operator
            // waiting there. In "$10 + ($20 or $20)" the inner level gives $20 and the outer one
            // $30. The outermost level is never popped, so the call's own ')' is left for
            // readArguments.
            while (levels.size() > 1 && isSymbol(")")) {
                const std::uint64_t value = levels.back().value;
                levels.pop_back();
                apply(levels.back(), value);
                advance();
            }
            if (isKeyword("or") || isSymbol("+")) {
                levels.back().plus = isSymbol("+");
                op = Span{token_.begin, token_.end};
                advance();
                continue;
            }
            if (levels.size() > 1) {
                unexpected("')' to close the parenthesis");
            }
            break;
        }
        setFlags(request, levels.back().value, terms);
    }

    // A flag's name or a number, with or without a unary '+' before it; part is told where
    // it stands and what it names.
    Term readFlagTerm(FlagTerm& part) {
        if (isSymbol("+")) {
            advance();
        }
        // The place is taken after a leading '+', so messages and the recorded span point at the
        // name or number itself.
        const std::size_t at = token_.begin;
        if (token_.kind == TokenKind::Number) {
            const std::optional<std::uint64_t> value = numberValue(spelling(token_));
            if (!value) {
                fail(at, shown(spelling(token_)) + " is not a number");
            }
            advance();
            part.span = Span{at, consumedEnd_};
            return {at, *value};
        }
        if (token_.kind != TokenKind::Name) {
            unexpected("a flag such as 'MB_OK'");
        }
        const QualifiedName name = readName();
        part.span = Span{name.begin, name.end};
        // Only the identifier is looked up, so a qualified name such as Windows.MB_OK is read as
        // MB_OK, while its span covers the qualifier too. A number, in the branch above, leaves
        // the part's choice and entry untouched.
        if (const auto value = flagValue(name.identifier)) {
            std::tie(part.choice, part.entry) = flagChoice(name.identifier);
            return {at, *value};
        }
        fail(at, shown(spelling(name.begin, name.end)) +
                     " is not a message box flag the window offers");
    }

    // The result is optional because 0 is a real flag value: MB_OK gives 0, and an unknown name
    // gives nothing.
    static std::optional<std::uint32_t> flagValue(std::string_view identifier) {
        const auto find = [identifier](const auto& table) -> std::optional<std::uint32_t> {
            for (const auto& entry : table) {
                if (sameName(entry.identifier, identifier)) {
                    return entry.value;
                }
            }
            return std::nullopt;
        };
        std::optional<std::uint32_t> value;
        for (const BoxButtonSet& set : kBoxButtonSets) {
            if (sameName(set.flag.identifier, identifier)) {
                value = set.flag.value;
            }
        }
        for (const BoxFlagAlias& alias : kBoxIconAliases) {
            if (sameName(alias.identifier, identifier)) {
                // An alias holds no value of its own but the index of the icon it stands for.
                value = kBoxIcons[alias.icon].value;
            }
        }
        if (sameName(kBoxHelpFlag.identifier, identifier)) {
            value = kBoxHelpFlag.value;
        }
        for (const BoxOtherFlagAlias& alias : kBoxOtherFlagAliases) {
            if (sameName(alias.identifier, identifier)) {
                value = kBoxOtherFlags[alias.flag].value;
            }
        }
        for (auto found : {find(kBoxIcons), find(kBoxDefaultButtons), find(kBoxModalities),
                           find(kBoxOtherFlags), find(kBoxCarriedFlags)}) {
            // The condition tests whether a table had the name, not whether its value is nonzero,
            // so a flag of value 0 is found as well.
            value = found ? found : value;
        }
        return value;
    }

    // The choice that a flag's name (one flagValue knows) stands for, and its table's entry.
    static std::pair<FlagTerm::Choice, int> flagChoice(std::string_view identifier) {
        using Choice = FlagTerm::Choice;
        const auto find = [identifier](const auto& table) {
            for (int i = 0; i < static_cast<int>(table.size()); ++i) {
                if (sameName(table[i].identifier, identifier)) {
                    return i;
                }
            }
            return -1;
        };
        for (int i = 0; i < kBoxButtonSetCount; ++i) {
            if (sameName(kBoxButtonSets[i].flag.identifier, identifier)) {
                return {Choice::ButtonSet, i};
            }
        }
        for (const BoxFlagAlias& alias : kBoxIconAliases) {
            if (sameName(alias.identifier, identifier)) {
                return {Choice::Icon, alias.icon};
            }
        }
        if (sameName(kBoxHelpFlag.identifier, identifier)) {
            return {Choice::Help, 0};
        }
        if (const int i = find(kBoxIcons); i >= 0) {
            return {Choice::Icon, i};
        }
        if (const int i = find(kBoxDefaultButtons); i >= 0) {
            return {Choice::DefaultButton, i};
        }
        if (const int i = find(kBoxModalities); i >= 0) {
            return {Choice::Modality, i};
        }
        if (const int i = find(kBoxCarriedFlags); i >= 0) {
            return {Choice::CarriedFlag, i};
        }
        for (const BoxOtherFlagAlias& alias : kBoxOtherFlagAliases) {
            if (sameName(alias.identifier, identifier)) {
                return {Choice::OtherFlag, alias.flag};
            }
        }
        // The other tables that flagValue searches have been ruled out by now, so a name it
        // accepted must be in this one. An unknown name would come back with the entry -1.
        return {Choice::OtherFlag, find(kBoxOtherFlags)};
    }

    // The choices the flags value stands for; terms say where its parts are written.
    void setFlags(MessageBoxRequest& request, std::uint64_t value, const std::vector<Term>& terms) {
        // Where the bits in mask come from: the first term that holds any, or the first term.
        const auto where = [&](std::uint64_t mask) {
            // Used only to place error messages. A bit that arose from a carry may be in no term,
            // and then the first term is blamed; with no terms at all, the current token is.
            for (const Term& term : terms) {
                if (term.value & mask) {
                    return term.at;
                }
            }
            return terms.empty() ? token_.begin : terms.front().at;
        };
        std::uint64_t named = kBoxButtonSetMask | kBoxIconMask | kBoxDefaultButtonMask |
                              kBoxModalityMask | kBoxHelpFlag.value | kBoxCarriedMask;
        for (const BoxFlag& flag : kBoxOtherFlags) {
            named |= flag.value;
        }
        // Bits outside every known mask are refused rather than dropped, since the request has
        // nowhere to keep them and the written call would lose them.
        if (const std::uint64_t unnamed = value & ~named) {
            fail(where(unnamed), "no message box flag has the value " + hex(unnamed));
        }
        // The carried flags that a term holds; a '+' that carries into such a bit
        // (MB_ICONASTERISK + MB_ICONINFORMATION) names none of them.
        std::uint64_t written = 0;
        for (const Term& term : terms) {
            written |= term.value;
        }
        // MB_ICONASTERISK and MB_ICONINFORMATION are both $40. Their sum is $80, the bit of
        // MB_USERICON, but no term holds that bit, so it is not carried; it stays in value and the
        // icon lookup below refuses it.
        const std::uint64_t carried = value & written & kBoxCarriedMask;
        for (int i = 0; i < kBoxCarriedFlagCount; ++i) {
            request.carriedFlags[i] = (carried & kBoxCarriedFlags[i].value) != 0;
        }
        // MB_USERICON is an icon of its own: beside another it makes an icon of no name.
        if ((carried & kBoxIconMask) != 0 && (value & kBoxIconMask & ~carried) != 0) {
            fail(where(kBoxIconMask), "no icon has the value " + hex(value & kBoxIconMask));
        }
        // Without this, a lone MB_USERICON would reach the icon lookup and fail. With its bit
        // removed, the icon becomes kNoBoxIcon, and carriesFlag then lets the flag be written
        // back.
        value &= ~carried; // the choices' bits alone
        const auto group = [&](std::uint32_t mask, const auto& table, std::string_view what) {
            for (int i = 0; i < static_cast<int>(table.size()); ++i) {
                // The masked bits are compared as one number, not bit by bit, as each group holds
                // a single choice. MB_ICONHAND ($10) or MB_ICONQUESTION ($20) gives $30, which is
                // looked up as one icon.
                if ((value & mask) == table[i].value) {
                    return i;
                }
            }
            fail(where(mask), "no " + std::string(what) + " has the value " + hex(value & mask));
        };
        // The button sets keep their flag one level deeper than the other tables, so the flags are
        // copied out in the same order. The index that group returns is therefore valid for
        // kBoxButtonSets too.
        std::array<BoxFlag, kBoxButtonSetCount> sets{};
        std::ranges::transform(kBoxButtonSets, sets.begin(),
                               [](const BoxButtonSet& set) { return set.flag; });
        request.buttonSet = group(kBoxButtonSetMask, sets, "button set");
        // No icon bits means no icon, which has no table entry to find and so must not go through
        // group.
        request.icon =
            (value & kBoxIconMask) == 0 ? kNoBoxIcon : group(kBoxIconMask, kBoxIcons, "icon");
        request.defaultButton = group(kBoxDefaultButtonMask, kBoxDefaultButtons, "default button");
        request.modality = group(kBoxModalityMask, kBoxModalities, "modality");
        request.help = (value & kBoxHelpFlag.value) != 0;
        for (int i = 0; i < kBoxOtherFlagCount; ++i) {
            request.otherFlags[i] = (value & kBoxOtherFlags[i].value) != 0;
        }
        // Checked last because the count needs both the button set and help. MB_OK or
        // MB_DEFBUTTON2 has one button and default index 1, so it is refused.
        const int buttons = boxButtonCount(request.buttonSet, request.help);
        if (request.defaultButton >= buttons) {
            fail(where(kBoxDefaultButtonMask),
                 "the default button " +
                     quoted(kBoxDefaultButtons[request.defaultButton].identifier) +
                     " is beyond the box's " + std::to_string(buttons) +
                     (buttons == 1 ? " button" : " buttons"));
        }
    }

    // --- Results

    static int resultNamed(std::string_view identifier) {
        for (int i = 0; i < kBoxResultCount; ++i) {
            // A result may be written by its identifier, its other name or its modal result. Some
            // results have no modal result, and the empty field is skipped so that it cannot match
            // an empty name.
            if (sameName(kBoxResults[i].identifier, identifier) ||
                sameName(kBoxResults[i].otherName, identifier) ||
                (!kBoxResults[i].modalResult.empty() &&
                 sameName(kBoxResults[i].modalResult, identifier))) {
                return i;
            }
        }
        return -1;
    }

    bool atReturnValue() const {
        // Any number counts, even one that stands for no result, so that reading it ends in a
        // clear refusal from resultNumbered. A name has to be a known result, and the box
        // functions' names are ruled out first.
        return token_.kind == TokenKind::Number ||
               (token_.kind == TokenKind::Name && !isFunctionName(peekIdentifier()) &&
                resultNamed(peekIdentifier()) >= 0);
    }

    // The result a number token stands for, or a failure.
    int resultNumbered(const Token& token) const {
        const std::optional<std::uint64_t> value = numberValue(spelling(token));
        for (int i = 0; i < kBoxResultCount; ++i) {
            // An optional without a value equals no number, so a spelling that numberValue cannot
            // read also ends at the failure below.
            if (value == static_cast<std::uint64_t>(kBoxResults[i].value)) {
                return i;
            }
        }
        fail(token.begin, shown(spelling(token)) + " is not a result the window offers");
    }

    int readReturnValue() {
        // Kept before the name is read, so that a failure points at its start and not past it.
        const std::size_t at = token_.begin;
        if (token_.kind == TokenKind::Number) {
            const int result = resultNumbered(token_);
            advance();
            return result;
        }
        if (token_.kind != TokenKind::Name) {
            unexpected("a result such as 'IDOK'");
        }
        const QualifiedName name = readName();
        const int index = resultNamed(name.identifier);
        if (index < 0) {
            fail(at, shown(spelling(name.begin, name.end)) + " is not a result the window offers");
        }
        return index;
    }

    static std::string_view returnValueName(int value) { return kBoxResults[value].identifier; }

    void checkReturnValue(const MessageBoxRequest& request, int value, std::size_t at) const {
        // An IDYES compared with an MB_OK box could never match, so it is refused where it is
        // written. The button set must already have been read.
        if (!boxSetGives(request.buttonSet, value)) {
            fail(at, quoted(kBoxResults[value].identifier) + " is not a result of " +
                         std::string(kBoxButtonSets[request.buttonSet].flag.identifier) +
                         ", whose buttons cannot give it");
        }
    }

    // An embedded call's result compared with a result (as a name or number) that its
    // button set cannot give, or with a number of no result, is refused as in the if.
    void checkEmbeddedComparison(const MessageBoxRequest& request) {
        // Parentheses may stand around the call and around the result, as in "(MessageBox(...)) =
        // (IDOK)", so closing ones are skipped before the operator and opening ones after it.
        while (isSymbol(")")) {
            advance();
        }
        if (!isAnySymbol({"=", "<>"})) {
            return;
        }
        advance();
        while (isSymbol("(")) {
            advance();
        }
        // Anything else on the other side, such as a variable, is left alone, as its value cannot
        // be known from the text.
        if (atReturnValue()) {
            committed_ = true;
            // The place is taken first, because readReturnValue moves past the result within the
            // next call's arguments.
            const std::size_t at = token_.begin;
            checkReturnValue(request, readReturnValue(), at);
        }
    }

    // The same the other way round: a result compared with the call's, before it.
    void checkComparedBefore(const MessageBoxRequest& request, const ComparedBefore& before) {
        if (!isSymbol(before.comparison, "=") && !isSymbol(before.comparison, "<>")) {
            return;
        }
        // A number is always checked, while a name is checked only if it is a result. A comparison
        // with some other name is no concern of this reader.
        const bool number = before.value.kind == TokenKind::Number;
        if (!number &&
            (before.value.kind != TokenKind::Name || resultNamed(spelling(before.value)) < 0)) {
            return;
        }
        committed_ = true;
        checkReturnValue(
            request, number ? resultNumbered(before.value) : resultNamed(spelling(before.value)),
            before.value.begin);
    }

    static std::array<bool, kBoxResultCount> returnValuesOfCall(const MessageBoxRequest& request) {
        std::array<bool, kBoxResultCount> values{};
        for (int i = 0; i < kBoxResultCount; ++i) {
            // Indexed as kBoxResults, like the request's ticks, and based on the button set alone,
            // so the call's flags must have been read before.
            values[i] = boxSetGives(request.buttonSet, i);
        }
        return values;
    }
};

} // namespace

MessageBoxReading readMessageBoxCall(std::string_view text) {
    return readWholeWith<BoxReader, MessageBoxReading>(text);
}

LeadingMessageBoxReading readLeadingMessageBoxCall(std::string_view text) {
    return readLeadingWith<BoxReader, LeadingMessageBoxCall, LeadingMessageBoxReading>(text);
}

bool isMessageBoxName(std::string_view name) {
    // These are the same three names that BoxReader::isFunctionName accepts. The two have to
    // change together, or a name reported here would not be read as a call.
    return sameName(name, kBoxFunctionName) ||
           sameName(name, boxFunctionInfo(BoxFunction::Ansi).identifier) ||
           sameName(name, boxFunctionInfo(BoxFunction::Wide).identifier);
}

} // namespace quorvel
