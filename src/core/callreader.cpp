// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The reader of MessageDlg calls: its arguments and return values over the shapes and
// tokens that shapereader.h reads for both dialog functions.

#include "callreader.h"

#include "boxvocabulary.h"
#include "shapereader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

namespace {

using namespace reading;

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

// The results whose value is a different return value in Delphi and in Lazarus (none
// there for an empty name): the system's result values 8 to 11 (IDCLOSE, IDHELP,
// IDTRYAGAIN, IDCONTINUE) and Delphi's return values beyond them.
struct ResultOfTwoLibraries {
    std::uint64_t value;
    std::string_view delphi;
    std::string_view lazarus;
};

constexpr std::array<ResultOfTwoLibraries, 7> kResultsOfTwoLibraries{{
    {8, "mrClose", "mrAll"},
    {9, "mrHelp", "mrNoToAll"},
    {10, "mrTryAgain", "mrYesToAll"},
    {11, "mrContinue", "mrClose"},
    {12, "mrAll", ""},
    {13, "mrNoToAll", ""},
    {14, "mrYesToAll", ""},
}};

// The system's result names that the message box's results leave out.
struct SystemResult {
    std::string_view identifier;
    std::string_view otherName;
    std::uint64_t value;
};

constexpr std::array<SystemResult, 2> kOtherSystemResults{{
    {"IDCLOSE", "ID_CLOSE", 8},
    {"IDHELP", "ID_HELP", 9},
}};

// The value of a system result name (IDYES, ID_YES, in any letter case); nothing for
// another name.
std::optional<std::uint64_t> systemResultValue(std::string_view identifier) {
    for (const BoxResult& result : kBoxResults) {
        if (sameName(identifier, result.identifier) || sameName(identifier, result.otherName)) {
            return static_cast<std::uint64_t>(result.value);
        }
    }
    for (const SystemResult& result : kOtherSystemResults) {
        if (sameName(identifier, result.identifier) || sameName(identifier, result.otherName)) {
            return result.value;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------
// The reader of MessageDlg calls:
//
//   call      = name "(" [text ","] text "," dialogType "," buttons "," helpContext
//               ["," button] ")"
//   text      = piece {["+"] piece} | expression
//   piece     = STRING | CHARCODE | sLineBreak
//   buttons   = set {"+" set}                 set = "[" [button {"," button}] "]" | constant
//
// where a name may carry qualifiers ("Dialogs.MessageDlg"), the help context is the raw
// text up to the comma or parenthesis that ends it, and an expression is any text up to
// the argument's end. The call takes a caption before the message when it has six
// arguments, or five whose third is a dialog type.
class DialogReader : public ShapeReader<DialogReader, DialogRequest> {
public:
    using ShapeReader::ShapeReader;

private:
    friend class ShapeReader<DialogReader, DialogRequest>;

    // The variant of MessageDlg's family that a name calls, or none.
    static std::optional<DialogVariant> variantNamed(std::string_view identifier) {
        for (const DialogVariantInfo& info : kDialogVariants) {
            if (sameName(identifier, info.identifier)) {
                return info.variant;
            }
        }
        return std::nullopt;
    }

    static bool isFunctionName(std::string_view identifier) {
        return variantNamed(identifier).has_value();
    }

    // MessageDlg(<arguments>), or a variant's call
    void readCall(DialogRequest& request) {
        const std::string expectation = "a " + std::string(kDialogFunction) + " call";
        if (token_.kind != TokenKind::Name) {
            unexpected(expectation);
        }
        const QualifiedName name = readName();
        const std::optional<DialogVariant> variant = variantNamed(name.identifier);
        if (!variant) {
            unexpected(name, expectation);
        }
        expectSymbol("(", "after " + quoted(variantInfo(*variant).identifier));
        readArguments(request, name);
    }

    // How many arguments the call holds, and whether its second, third and fifth are
    // dialog types or buttons by name, read ahead from its first token: the arguments are
    // split at the commas outside parentheses and brackets, up to the parenthesis that
    // closes the call.
    struct ArgumentCount {
        int count = 1;
        bool secondIsDialogType = false;
        bool thirdIsDialogType = false;
        bool fifthIsButton = false;
    };

    ArgumentCount countArguments() const {
        ArgumentCount result;
        Lexer lexer = lexer_;
        std::size_t parentheses = 0;
        std::size_t brackets = 0;
        // The argument being read while it is a name with qualifiers: 1 after a name, 2 after
        // a dot, 0 before anything, -1 once it is anything else; and its identifier.
        int name = 0;
        std::string_view identifier;
        const auto ended = [&] {
            const auto starts = [&](std::string_view prefix) {
                return name == 1 && identifier.size() > 2 &&
                       sameName(identifier.substr(0, 2), prefix);
            };
            result.secondIsDialogType |= result.count == 2 && starts("mt");
            result.thirdIsDialogType |= result.count == 3 && starts("mt");
            result.fifthIsButton |= result.count == 5 && starts("mb");
            name = 0;
        };
        for (Token t = token_; t.kind != TokenKind::End; t = lexer.next()) {
            const std::string_view s = spelling(t);
            const bool symbol = t.kind == TokenKind::Symbol;
            if (symbol && s == ")" && parentheses == 0) {
                break;
            }
            if (symbol && s == "," && parentheses == 0 && brackets == 0) {
                ended();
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
            if (name >= 0) {
                if (t.kind == TokenKind::Name && name != 1) {
                    name = 1;
                    identifier = s;
                } else if (symbol && s == "." && name == 1) {
                    name = 2;
                } else {
                    name = -1;
                }
            }
        }
        ended();
        return result;
    }

    // <caption>, <message>, <dialog type>, <buttons>, <help context>, <default button>,
    // the caption and the default button optional; then the closing parenthesis.
    void readArguments(DialogRequest& request, const QualifiedName& name) {
        request.variant = variantNamed(name.identifier).value_or(DialogVariant::MessageDlg);
        if (request.variant != DialogVariant::MessageDlg) {
            readVariantArguments(request, name);
            return;
        }
        committed_ = true;
        parts_.name = Span{name.begin, name.end};
        // The qualifiers as written, up to the function's own name.
        request.qualifier = std::string(
            spelling(name.begin, static_cast<std::size_t>(name.identifier.data() - text_.data())));
        parts_.arguments.clear();
        const ArgumentCount arguments = countArguments();
        argumentBegins();
        // Six arguments whose second is a dialog type: Delphi's form with the buttons' own
        // captions after the default button.
        const bool customCaptions =
            arguments.count == 6 && arguments.secondIsDialogType && !arguments.thirdIsDialogType;
        // Five arguments are the caption's form where the third is a dialog type, and also
        // where neither the second is one nor the fifth a default button: there a dialog
        // type held otherwise (a variable) is the third argument.
        if (!customCaptions && (arguments.count >= 6 ||
                                (arguments.count == 5 &&
                                 (arguments.thirdIsDialogType ||
                                  (!arguments.secondIsDialogType && !arguments.fifthIsButton))))) {
            TextArgument caption = readText("caption");
            keepExactly(caption, false, false);
            request.caption = std::move(caption.text);
            request.captionIsCode = caption.isCode;
            nextArgument("after the caption");
        }
        takeMessage(request, readText("message"));
        nextArgument("after the message");
        request.dialogTypeIndex = readDialogType();
        nextArgument("after the dialog type");
        readButtons(request);
        if (!isSymbol(",")) {
            unexpected("',' after the buttons");
        }
        argumentRead();
        const std::size_t afterComma = token_.end;
        advance();
        readHelpContext(request, afterComma);
        if (isSymbol(",")) {
            advance();
            argumentBegins();
            request.defaultButton = readEntryOf(
                kDialogButtons, "a button such as 'mbOk' as the default button", "a button");
            if (customCaptions && isSymbol(",")) {
                nextArgument("after the default button");
                readCustomCaptions(request);
            }
            if (!isSymbol(")")) {
                unexpected("')' after the default button");
            }
            argumentRead();
        }
        parts_.close = Span{token_.begin, token_.end};
        advance(); // the closing parenthesis
        committed_ = false;
    }

    // The arguments of a variant of MessageDlg (dialogvariants.h), each in its place:
    //   [<title>,] <message>, <dialog type>, <buttons>, <help context> [, <X>, <Y>]
    //   [, <help file>] [, <default button> [, <custom captions>]]
    // then the closing parenthesis.
    void readVariantArguments(DialogRequest& request, const QualifiedName& name) {
        const DialogVariantInfo& variant = variantInfo(request.variant);
        committed_ = true;
        parts_.name = Span{name.begin, name.end};
        request.qualifier = std::string(
            spelling(name.begin, static_cast<std::size_t>(name.identifier.data() - text_.data())));
        parts_.arguments.clear();
        argumentBegins();
        if (variant.title) {
            TextArgument title = readText("title");
            keepExactly(title, false, false);
            request.caption = std::move(title.text);
            request.captionIsCode = title.isCode;
            nextArgument("after the title");
        }
        takeMessage(request, readText("message"));
        nextArgument("after the message");
        request.dialogTypeIndex = readDialogType();
        nextArgument("after the dialog type");
        readButtons(request);
        if (!isSymbol(",")) {
            unexpected("',' after the buttons");
        }
        argumentRead();
        const std::size_t afterComma = token_.end;
        advance();
        readHelpContext(request, afterComma);
        if (variant.position) {
            expectSymbol(",", "and the position X after the help context");
            argumentBegins();
            request.positionX = readExpression("position X", consumedEnd_).text;
            nextArgument("and the position Y after the position X");
            request.positionY = readExpression("position Y", consumedEnd_).text;
            argumentRead();
        }
        if (variant.helpFile) {
            expectSymbol(",", "and the help file after the position");
            argumentBegins();
            TextArgument file = readText("help file");
            keepExactly(file, false, false);
            request.helpFile = std::move(file.text);
            request.helpFileIsCode = file.isCode;
            argumentRead();
        }
        if (isSymbol(",")) {
            advance();
            argumentBegins();
            request.defaultButton = readEntryOf(
                kDialogButtons, "a button such as 'mbOk' as the default button", "a button");
            if (variant.customCaptions && isSymbol(",")) {
                nextArgument("after the default button");
                readCustomCaptions(request);
            }
            argumentRead();
        }
        if (!isSymbol(")")) {
            unexpected("')' to close the call");
        }
        parts_.close = Span{token_.begin, token_.end};
        advance(); // the closing parenthesis
        committed_ = false;
    }

    // --- Custom button captions

    // [<caption>, ...]: each the pieces of a literal text or any expression.
    void readCustomCaptions(DialogRequest& request) {
        if (!isSymbol("[")) {
            unexpected("'[' and the buttons' captions");
        }
        advance();
        std::vector<CustomCaption> captions;
        while (!isSymbol("]")) {
            if (!captions.empty()) {
                expectSymbol(",", "or ']' after the button caption");
            }
            captions.push_back(readCustomCaption());
        }
        advance();
        request.customCaptions = std::move(captions);
    }

    CustomCaption readCustomCaption() {
        const std::size_t from = consumedEnd_; // just after the '[' or ','
        const auto atEnd = [this] { return isSymbol(",") || isSymbol("]"); };
        if (atEnd()) {
            unexpected("a button caption");
        }
        TextArgument argument;
        undecodable_.reset();
        if (atPiece()) {
            readPiece(argument);
            while (isSymbol("+") && nextIsPiece()) {
                advance();
                readPiece(argument);
            }
            while (atPiece()) {
                readPiece(argument);
            }
            if (atEnd()) {
                if (undecodable_) {
                    throw *undecodable_;
                }
                argument.from = from;
                argument.lastEnd = consumedEnd_;
                argument.end = token_.begin;
                keepExactly(argument, false, false);
                return CustomCaption{std::move(argument.text), argument.isCode};
            }
        }
        // Any expression up to the ',' or ']' that ends it.
        std::size_t lastEnd = consumedEnd_;
        std::size_t parentheses = 0;
        std::size_t brackets = 0;
        while (parentheses > 0 || brackets > 0 || !atEnd()) {
            if (token_.kind == TokenKind::End || token_.kind == TokenKind::Unclosed ||
                (isSymbol(")") && parentheses == 0)) {
                unexpected("']' to close the button captions");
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
        CustomCaption caption{codeOfArgument(from, lastEnd, token_.begin), true};
        if (const auto problem = expressionProblem(caption.text)) {
            fail(from, "the button caption is not one expression: " + *problem);
        }
        return caption;
    }

    // A dialog type by its name. A type held in a variable or computed (Kind,
    // DlgTypes[Level]), whose name is not a type's, cannot be read: the refusal says so.
    int readDialogType() {
        const std::string_view identifier = peekIdentifier();
        if (token_.kind == TokenKind::Name && indexOf(kDialogTypes, identifier) < 0 &&
            !(identifier.size() > 2 && sameName(identifier.substr(0, 2), "mt"))) {
            const std::size_t at = token_.begin;
            passArgument(false);
            fail(at, shown(trimmedRight(spelling(at, consumedEnd_))) +
                         " is not a dialog type the window offers: a type held in a variable "
                         "or computed cannot be read");
        }
        return readEntryOf(kDialogTypes, "a dialog type such as 'mtInformation'", "a dialog type");
    }

    // --- Buttons

    // A set of buttons, or a '+' of them: [mbYes, mbNo], mbYesNo + [mbHelp].
    void readButtons(DialogRequest& request) {
        request.buttons = {};
        parts_.sets.clear();
        readButtonSet(request);
        while (isSymbol("+")) {
            advance();
            readButtonSet(request);
        }
    }

    void readButtonSet(DialogRequest& request) {
        SetPart& part = parts_.sets.emplace_back();
        part.whole.begin = token_.begin;
        if (!isSymbol("[")) {
            const ButtonSetConstant& set = kButtonSetConstants[readEntryOf(
                kButtonSetConstants, "'[' or a set of buttons such as 'mbYesNo'", "")];
            for (std::string_view member : set.members) {
                if (!member.empty()) {
                    request.buttons[indexOf(kDialogButtons, member)] = true;
                }
            }
            part.whole.end = consumedEnd_;
            return;
        }
        part.literal = true;
        advance();
        if (isSymbol("]")) {
            advance();
            part.whole.end = consumedEnd_;
            return;
        }
        while (true) {
            const std::size_t at = token_.begin;
            request.buttons[readEntryOf(kDialogButtons, "a button such as 'mbOk'", "a button")] =
                true;
            part.elements.push_back(Span{at, consumedEnd_});
            if (isSymbol("]")) {
                advance();
                part.whole.end = consumedEnd_;
                return;
            }
            expectSymbol(",", "or ']' after the button");
        }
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
        parts_.arguments.push_back(Span{expressionBegin, std::max(expressionBegin, expressionEnd)});
    }

    // --- Return values

    // A return value's name, or a number or a system result name (IDYES, ID_YES) that
    // stands for one or tells why it cannot.
    bool atReturnValue() const {
        if (token_.kind == TokenKind::Number) {
            return true;
        }
        return token_.kind == TokenKind::Name && !isFunctionName(peekIdentifier()) &&
               (indexOf(kReturnValues, peekIdentifier()) >= 0 ||
                systemResultValue(peekIdentifier()));
    }

    int readReturnValue() {
        const std::size_t at = token_.begin;
        if (token_.kind == TokenKind::Number) {
            const std::string_view number = spelling(token_);
            advance();
            return returnValueAt(at, number, number);
        }
        if (token_.kind == TokenKind::Name && indexOf(kReturnValues, peekIdentifier()) < 0 &&
            systemResultValue(peekIdentifier())) {
            const QualifiedName name = readName();
            return returnValueAt(at, spelling(name.begin, name.end), name.identifier);
        }
        return readEntryOf(kReturnValues, "a return value such as 'mrOk'", "a return value");
    }

    // The return value that a number or a system result name (value, as written) stands
    // for, or why it stands for none: the values above 7 are different results in Delphi
    // and in Lazarus.
    int returnValueAt(std::size_t at, std::string_view written, std::string_view value) const {
        if (const int index = returnValueOf(value); index >= 0) {
            return index;
        }
        const std::optional<std::uint64_t> number =
            value.starts_with('$') || (!value.empty() && isDigit(value.front()))
                ? numberValue(value)
                : systemResultValue(value);
        for (const ResultOfTwoLibraries& result : kResultsOfTwoLibraries) {
            if (number == result.value) {
                fail(at, shown(written) + " is " + std::string(result.delphi) + " in Delphi but " +
                             (result.lazarus.empty() ? std::string("no return value")
                                                     : std::string(result.lazarus)) +
                             " in Lazarus: compare with the return value's name");
            }
        }
        fail(at, shown(written) + " is not a return value the window offers");
    }

    static std::string_view returnValueName(int value) { return kReturnValues[value].identifier; }

    // Every return value may be compared with: the dialog's buttons need not return it.
    void checkReturnValue(const DialogRequest&, int, std::size_t) const {}

    // An embedded call's result compared with a number or a system result name, after the
    // call or before it: refused where it stands for no return value, as in the if.
    void checkEmbeddedComparison(const DialogRequest&) {
        while (isSymbol(")")) {
            advance();
        }
        if (!isAnySymbol({"=", "<>", "<", ">", "<=", ">="})) {
            return;
        }
        advance();
        if (token_.kind == TokenKind::Number ||
            (token_.kind == TokenKind::Name && systemResultValue(peekIdentifier()))) {
            committed_ = true;
            readReturnValue();
        }
    }
    void checkComparedBefore(const DialogRequest&, const ComparedBefore& before) {
        if (!std::ranges::any_of(
                std::initializer_list<std::string_view>{"=", "<>", "<", ">", "<=", ">="},
                [&](auto s) { return isSymbol(before.comparison, s); })) {
            return;
        }
        const std::string_view value = spelling(before.value);
        if (before.value.kind == TokenKind::Number ||
            (before.value.kind == TokenKind::Name && systemResultValue(value))) {
            committed_ = true;
            returnValueAt(before.value.begin, value, value);
        }
    }

    // The return values of the buttons the dialog shows, a button and a return value
    // matching by caption; the start-up state's when none of them returns one.
    static std::array<bool, kReturnValueCount> returnValuesOfCall(const DialogRequest& request) {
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
};

} // namespace

int returnValueOf(std::string_view value) {
    if (const int index = indexOf(kReturnValues, value); index >= 0) {
        return index;
    }
    const std::optional<std::uint64_t> number =
        value.starts_with('$') || (!value.empty() && isDigit(value.front()))
            ? numberValue(value)
            : systemResultValue(value);
    for (const BoxResult& result : kBoxResults) {
        if (!result.modalResult.empty() && number == static_cast<std::uint64_t>(result.value)) {
            return indexOf(kReturnValues, result.modalResult);
        }
    }
    return -1;
}

CallReading readCall(std::string_view text) {
    return readWholeWith<DialogReader, CallReading>(text);
}

LeadingCallReading readLeadingCall(std::string_view text) {
    return readLeadingWith<DialogReader, LeadingCall, LeadingCallReading>(text);
}

} // namespace quorvel
