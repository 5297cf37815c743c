// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QuestionDlg's generator and reader; the shapes and tokens are shapereader.h's.

#include "questiondlg.h"

#include "literal.h"
#include "pascalcode.h"
#include "shapereader.h"
#include "shapetext.h"
#include "text.h"

#include <algorithm>
#include <cctype>

namespace quorvel::questiondlg {

// Writes a QuestionRequest as Pascal source and reads such source back into a request. generate
// stops at a request that is not ready; otherwise shapetext lays out the plain, if or case shape
// around the text from appendCall, thenResult and appendCase. Ticks and branch labels are indices
// into request.results, so entries there must keep their positions. QuestionReader goes the other
// way: it gathers the compared results in the same kind of list and keeps the buttons' source
// spans in step with request.buttons. A new request starts with the buttons mrYes and mrNo.
QuestionRequest::QuestionRequest() {
    buttons.push_back({"mrYes", std::nullopt, true, false});
    buttons.push_back({"mrNo", std::nullopt, false, true});
}

// Gives the index in kModalResults, not the result's value, or -1 for anything that is neither a
// known name nor a known decimal number. Qualifiers before a name are ignored.
int modalResultOf(std::string_view result) {
    const int named = pascal::indexOf(kModalResults, inplace::lastName(result));
    if (named >= 0) {
        return named;
    }
    if (!result.empty() && std::ranges::all_of(result, [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        // Numbers are compared as digits without leading zeros, so a very long one cannot
        // overflow. "007" becomes "7"; for "000" no other digit is found and the limit of size - 1
        // leaves "0".
        const std::string_view digits =
            result.substr(std::min(result.find_first_not_of('0'), result.size() - 1));
        for (int i = 0; i < kModalResultCount; ++i) {
            if (digits == std::to_string(kModalResults[i].value)) {
                return i;
            }
        }
    }
    return -1;
}

// Only a bare mr name gets the table's spelling; a qualified name, a number or an unknown name
// comes back as written.
std::string resultSpelling(std::string_view result) {
    const int named = pascal::indexOf(kModalResults, result);
    return named >= 0 ? std::string(kModalResults[named].identifier) : std::string(result);
}

// Finds the result, or appends it to the request. Appending leaves the earlier indices valid, on
// which ticks and branch labels depend.
int resultIndex(QuestionRequest& request, std::string_view result) {
    const std::string spelled = resultSpelling(result);
    for (std::size_t i = 0; i < request.results.size(); ++i) {
        if (pascal::sameName(request.results[i], spelled)) {
            return static_cast<int>(i);
        }
    }
    request.results.push_back(spelled);
    return static_cast<int>(request.results.size() - 1);
}

namespace {

std::vector<int> tickedResults(const QuestionRequest& request) {
    std::vector<int> out;
    for (const auto& [index, ticked] : request.returnValues) {
        // Indices outside results are dropped here, so callers can use the returned ones without a
        // check.
        if (ticked && index >= 0 && static_cast<std::size_t>(index) < request.results.size()) {
            out.push_back(index);
        }
    }
    return out;
}

// The if shape's result: the last one ticked, or the default button's, or the first's.
std::optional<std::string> thenResult(const QuestionRequest& request) {
    const std::vector<int> ticked = tickedResults(request);
    if (!ticked.empty()) {
        return request.results[static_cast<std::size_t>(ticked.back())];
    }
    const auto isDefault = std::ranges::find_if(request.buttons, &QuestionButton::isDefault);
    if (isDefault != request.buttons.end()) {
        return isDefault->result;
    }
    if (!request.buttons.empty()) {
        return request.buttons.front().result;
    }
    // Happens only with no tick and no button.
    return std::nullopt;
}

// An embedded call is written plain whatever its shape says, since the code around it uses the
// result.
CallShape writtenShape(const QuestionRequest& request) {
    return request.embedded ? CallShape::Message : request.shape;
}

// Joins the branch's labels that are also in ticked. Each index in ticked must lie within
// request.results, as it is used there unchecked.
std::string labelsOf(const QuestionRequest& request, const QuestionBranch& branch,
                     const std::vector<int>& ticked) {
    std::string out;
    for (const auto& [index, on] : branch.labels) {
        if (on && std::ranges::find(ticked, index) != ticked.end()) {
            out += out.empty() ? "" : ", ";
            out += request.results[static_cast<std::size_t>(index)];
        }
    }
    return out;
}

void appendBranch(std::string& out, std::string_view labels, std::string_view statement) {
    out += labels;
    out += ':';
    // A statement that begins on its own line follows the colon directly, which leaves no blank at
    // the line's end.
    if (!statement.starts_with("\r\n")) {
        out += ' ';
    }
    out += statement;
}

// The case's lines between "of" and "end;", and the branches left out, as comment lines
// after it: the code stays in the text.
void appendCase(std::string& out, const QuestionRequest& request) {
    std::vector<int> ticked = tickedResults(request);
    // A copy, because resultIndex may append the buttons' results, and the caller's request must
    // not change.
    QuestionRequest own = request;
    // With nothing ticked and no branch, the buttons supply the labels. For mrYes and mrNo with
    // empty results, the indices become 0 and 1 and the case gets "mrYes: ;" and "mrNo: ;".
    if (ticked.empty() && request.branches.empty()) {
        for (const QuestionButton& button : request.buttons) {
            const int index = resultIndex(own, button.result);
            // Two buttons can share a result, but a case may name a label only once.
            if (std::ranges::find(ticked, index) == ticked.end()) {
                ticked.push_back(index);
            }
        }
    }
    std::vector<bool> written(request.branches.size());
    for (const int index : ticked) {
        // The first branch with this label switched on gets it.
        const auto holder = std::ranges::find_if(request.branches, [&](const QuestionBranch& b) {
            const auto label = b.labels.find(index);
            return label != b.labels.end() && label->second;
        });
        // A ticked result without a branch still gets its label, with an empty statement.
        if (holder == request.branches.end()) {
            out += "  " + own.results[static_cast<std::size_t>(index)] + ": ;\r\n";
            continue;
        }
        const auto at = static_cast<std::size_t>(holder - request.branches.begin());
        // A branch is written once, at its first ticked label, with its other ticked labels beside
        // it. With ticks 0, 1, 2 and a branch for 0 and 2, index 0 writes the branch, 1 is handled
        // by itself, and 2 finds it already written.
        if (!written[at]) {
            written[at] = true;
            out += "  ";
            appendBranch(out, labelsOf(own, *holder, ticked), holder->statement);
            out += "\r\n";
        }
    }
    if (request.elsePart) {
        out += "  " + *request.elsePart + "\r\n";
    }
    out += "end;";
    // A branch left out has no ticked label of its own, so its comment line is built against all
    // results; with the ticks alone its labels would be lost.
    std::vector<int> all;
    for (std::size_t i = 0; i < own.results.size(); ++i) {
        all.push_back(static_cast<int>(i));
    }
    for (std::size_t b = 0; b < request.branches.size(); ++b) {
        if (written[b]) {
            continue;
        }
        std::string text;
        appendBranch(text, labelsOf(own, request.branches[b], all), request.branches[b].statement);
        out += "\r\n// ";
        // Each line break is followed by a new comment mark; otherwise the second line of a longer
        // statement would become live code.
        for (char c : text) {
            out += c;
            if (c == '\n') {
                out += "// ";
            }
        }
    }
}

bool codeProblem(const QuestionText& text) {
    return text.isCode && expressionProblem(text.text).has_value();
}

} // namespace

// Follows the shape that is written, so an embedded call compares with nothing even if its request
// has ticks.
std::vector<std::string> comparedResults(const QuestionRequest& request) {
    std::vector<std::string> out;
    switch (writtenShape(request)) {
    case CallShape::Message:
        break;
    case CallShape::MessageThen:
        if (std::optional<std::string> result = thenResult(request)) {
            out.push_back(std::move(*result));
        }
        break;
    case CallShape::MessageCase:
        for (const int index : tickedResults(request)) {
            out.push_back(request.results[static_cast<std::size_t>(index)]);
        }
        break;
    }
    return out;
}

// With buttons mrYes and mrNo and a tick on mrOk, the list is mrOk. Results that modalResultOf
// does not know are passed over, and mrCancel is never listed, with or without a button for it.
std::vector<std::string> unreachableResults(const QuestionRequest& request) {
    std::vector<std::string> out;
    for (const std::string& result : comparedResults(request)) {
        const int modal = modalResultOf(result);
        if (modal < 0 || kModalResults[static_cast<std::size_t>(modal)].identifier == "mrCancel") {
            continue;
        }
        const bool given = std::ranges::any_of(request.buttons, [modal](const QuestionButton& b) {
            const int gives = modalResultOf(b.result);
            // A button whose own result is unknown might give any value, so a single such button
            // keeps the list empty.
            return gives < 0 || gives == modal;
        });
        if (!given) {
            out.push_back(resultSpelling(result));
        }
    }
    return out;
}

// Results mrOk and mrAbort give "mrOk, mrAbort cannot come back: no button gives them"; an empty
// list gives empty text.
std::string unreachableText(const std::vector<std::string>& results) {
    std::string out;
    for (const std::string& result : results) {
        out += (out.empty() ? "" : ", ") + result;
    }
    if (!out.empty()) {
        out += results.size() == 1 ? " cannot come back: no button gives it"
                                   : " cannot come back: no button gives them";
    }
    return out;
}

// Collects one line for each reason, and empty text means ready. Code for the message or a caption
// must pass expressionProblem, because the generator later inserts it unquoted.
std::string notReadyReasons(const QuestionRequest& request) {
    std::string out;
    if (request.message.empty() ||
        (request.messageIsCode && expressionProblem(request.message).has_value())) {
        out += "the question needs a message\n";
    }
    if (codeProblem(request.caption)) {
        out += "the caption code is not one expression\n";
    }
    if (request.buttons.empty()) {
        out += "the question needs a button\n";
    }
    for (const QuestionButton& button : request.buttons) {
        // Comes before the caption check, whose message names the button by its result. The loop
        // ends at the first button with a problem, so at most one such line appears.
        if (trimmedText(button.result).empty()) {
            out += "a button needs its result\n";
            break;
        }
        if (button.caption && codeProblem(*button.caption)) {
            out += "the caption code of the button " + button.result + " is not one expression\n";
            break;
        }
    }
    if (std::ranges::count_if(request.buttons, &QuestionButton::isDefault) > 1) {
        out += "only one button can be the default\n";
    }
    if (std::ranges::count_if(request.buttons, &QuestionButton::isCancel) > 1) {
        out += "only one button can be the cancel button\n";
    }
    return out;
}

bool isReady(const QuestionRequest& request) {
    return notReadyReasons(request).empty();
}

// Code goes in as it stands apart from the blanks around it; plain text is quoted.
std::string textCode(const QuestionText& text) {
    return text.isCode ? std::string(trimmedText(text.text)) : quotedText(text.text);
}

std::string messageCode(const QuestionRequest& request) {
    if (request.messageIsCode) {
        return std::string(trimmedText(request.message));
    }
    // appendLiteralText continues a literal that is already open, so the quotes are added before
    // and after it.
    std::string out = "'";
    appendLiteralText(out, request.message, request.breakLines, false, 0,
                      lineJoinFor(request.lineBreakPiece));
    out += '\'';
    return out;
}

std::string helpCode(const QuestionRequest& request) {
    if (request.help == HelpKind::Keyword) {
        return quotedText(request.helpKeyword);
    }
    // A blank help context is written as 0, since the call needs an argument in this place.
    return trimmedText(request.helpContext).empty() ? std::string("0")
                                                    : std::string(request.helpContext);
}

namespace {

// The caption comes right after the result because the reader takes a bare name there as the
// caption; after a marker the same name would read as the next button's result.
void appendButton(std::string& out, const QuestionButton& button) {
    out += button.result;
    if (button.caption) {
        out += ", " + textCode(*button.caption);
    }
    if (button.isDefault) {
        out += ", '" + std::string(kDefaultMarker) + "'";
    }
    if (button.isCancel) {
        out += ", '" + std::string(kCancelMarker) + "'";
    }
}

} // namespace

std::string buttonCode(const QuestionButton& button) {
    std::string out;
    appendButton(out, button);
    return out;
}

std::string buttonsCode(const QuestionRequest& request) {
    std::string out = "[";
    for (const QuestionButton& button : request.buttons) {
        // More than the opening '[' means that a button has been written.
        if (out.size() > 1) {
            out += ", ";
        }
        appendButton(out, button);
    }
    return out + "]";
}

namespace {

// The call takes two lines, broken after the message; indent starts the second one.
void appendCall(std::string& out, const QuestionRequest& request, std::string_view prefix,
                std::string_view indent) {
    out += prefix;
    out += request.qualifier;
    out += kFunctionName;
    out += '(';
    out += textCode(request.caption);
    out += ", ";
    out += messageCode(request);
    out += ",\r\n";
    out += indent;
    out += dialogTypeFor(request.dialogTypeIndex).identifier;
    out += ", ";
    out += buttonsCode(request);
    out += ", ";
    out += helpCode(request);
    out += ')';
}

} // namespace

std::optional<std::string> generate(const QuestionRequest& request) {
    if (!isReady(request)) {
        return std::nullopt;
    }
    std::string out;
    // The readiness check above guarantees at least one button, so thenResult has a value when the
    // if shape asks for it.
    shapetext::appendShaped(
        out, writtenShape(request), request.embedded, request.comparison,
        [&](std::string& o, std::string_view before, std::string_view indentation) {
            appendCall(o, request, before, indentation);
        },
        [&] { return *thenResult(request); }, shapetext::kDialogThenEnd,
        [&](std::string& o) { appendCase(o, request); });
    return out;
}

// The button's own caption comes first, with code shown between « and ». Without one, the known
// result's standard caption is used, and an unknown result gives empty text.
std::string shownCaption(const QuestionButton& button) {
    if (button.caption) {
        return button.caption->isCode ? "«" + button.caption->text + "»" : button.caption->text;
    }
    const int named = modalResultOf(button.result);
    return named >= 0 ? std::string(kModalResults[named].caption) : std::string();
}

// ---------------------------------------------------------------------------------------
// The reader:
//
//   call    = name "(" text "," text "," dialogType "," "[" [element {"," element}] "]" ","
//             help ")"
//   element = result | text                    help = literal | expression
//   result  = NUMBER | name
//
// where an element after a result that is no mr name or number is the result's caption or
// a marker, and one after a caption or a marker is the next result.

namespace {

using namespace reading;

// Supplies QuestionDlg's own parts to ShapeReader, which reaches the private ones through the
// friend declaration. An object gathers names and spans as it reads, so a second attempt at a text
// needs a fresh reader.
class QuestionReader : public ShapeReader<QuestionReader, QuestionRequest> {
public:
    using ShapeReader::ShapeReader;

    // One entry for each of the request's buttons, in the same order. The reference is good only
    // while the reader lives.
    const std::vector<ButtonSpan>& buttonSpans() const { return buttonSpans_; }

private:
    friend class ShapeReader<QuestionReader, QuestionRequest>;

    static bool isFunctionName(std::string_view identifier) {
        return sameName(identifier, kFunctionName);
    }

    void readCall(QuestionRequest& request) {
        const QualifiedName name = readCallName(
            "a " + std::string(kFunctionName) + " call",
            [](std::string_view identifier) { return sameName(identifier, kFunctionName); },
            [](const QualifiedName&) { return kFunctionName; });
        readArguments(request, name);
    }

    void readArguments(QuestionRequest& request, const QualifiedName& name) {
        request.qualifier = std::string(beginArguments(name));
        argumentBegins();
        TextArgument caption = readText("caption");
        // This may turn the text into code, so isCode is taken only after it.
        keepExactly(caption, false, false);
        request.caption = {std::move(caption.text), caption.isCode};
        nextArgument("after the caption");
        takeMessage(request, readText("message"));
        nextArgument("after the message");
        request.dialogTypeIndex =
            readEntryOf(kDialogTypes, "a dialog type such as 'mtConfirmation'", "a dialog type");
        nextArgument("after the dialog type");
        readButtons(request);
        nextArgument("after the buttons");
        TextArgument help = readText("help context");
        // A literal is a keyword and any other expression a context, so the 0 that helpCode writes
        // for a blank context reads back as the context "0".
        if (help.isCode) {
            request.help = HelpKind::Context;
            request.helpContext = std::move(help.text);
        } else {
            request.help = HelpKind::Keyword;
            request.helpKeyword = std::move(help.text);
            keepExactly(help, false, false);
            // Text that had to be kept as code can no longer be a keyword; it moves to the
            // context, which is written unquoted.
            if (help.isCode) {
                request.help = HelpKind::Context;
                request.helpContext = std::move(help.text);
            }
        }
        if (!isSymbol(")")) {
            unexpected("')' after the help context");
        }
        argumentRead();
        parts_.close = Span{token_.begin, token_.end};
        advance();
        // The call is complete, so trouble in what follows need not be final:
        // readLeadingQuestionCall tries the embedded reading after an uncommitted failure.
        committed_ = false;
    }

    // --- The list of buttons

    bool atElementEnd() const { return isSymbol(",") || isSymbol("]"); }

    // Whether the current token, a name with its qualifiers or a number, is all of the
    // element: a ',' or ']' follows it.
    bool atBareName() const {
        if (token_.kind != TokenKind::Name && token_.kind != TokenKind::Number) {
            return false;
        }
        // Looks ahead on a copy, so the reader stays at the element. Foo.Bar before ',' or ']' is
        // bare, while Foo(1) and Foo + 'x' are not.
        Lexer lexer = lexer_;
        Token t = lexer.next();
        while (token_.kind == TokenKind::Name && t.kind == TokenKind::Symbol &&
               spelling(t) == ".") {
            t = lexer.next();
            if (t.kind != TokenKind::Name) {
                return false;
            }
            t = lexer.next();
        }
        return t.kind == TokenKind::Symbol && (spelling(t) == "," || spelling(t) == "]");
    }

    TextArgument readElementText() {
        return ShapeReader::readElementText("']' to close the buttons",
                                            "a button's caption is not one expression: ");
    }

    void readButtons(QuestionRequest& request) {
        // The request's constructor has already put two buttons here; without this they would
        // stand before those read.
        request.buttons.clear();
        buttonSpans_.clear();
        parts_.sets.clear();
        SetPart& set = parts_.sets.emplace_back();
        set.literal = true;
        // The set's span runs from the '[' to behind the ']'.
        set.whole.begin = token_.begin;
        if (!isSymbol("[")) {
            unexpected("'[' to open the buttons");
        }
        advance();
        // After a result without a caption, a name is its caption; else the next result.
        bool captionMayFollow = false;
        // An empty list "[]" skips the loop and leaves the request without buttons, which
        // notReadyReasons reports.
        while (!isSymbol("]")) {
            const std::size_t at = token_.begin;
            const bool number = token_.kind == TokenKind::Number;
            const bool bare = atBareName();
            const bool named = bare && !number && indexOf(kModalResults, peekIdentifier()) >= 0;
            // In [mrYes, SGo, MyResult], mrYes opens a button, SGo is its caption because one may
            // follow, and MyResult opens the next button. A number or an mr name opens a button in
            // either case, so [mrYes, mrNo] holds two.
            if (bare && (number || named || !captionMayFollow)) {
                QuestionButton& button = request.buttons.emplace_back();
                if (number) {
                    button.result = spelling(token_);
                    advance();
                } else {
                    button.result = resultOf(readName());
                }
                // Both spans start as the result alone; whole grows below with each caption or
                // marker that belongs to the button.
                buttonSpans_.push_back({Span{at, consumedEnd_}, Span{at, consumedEnd_}});
                captionMayFollow = true;
            } else {
                if (request.buttons.empty()) {
                    failExpecting(at, "a result such as 'mrYes' before the button's caption",
                                  shown(spelling(token_)));
                }
                QuestionButton& button = request.buttons.back();
                TextArgument element = readElementText();
                const std::string_view text = element.text;
                // Markers are tested before captions, so a literal that spells one never becomes a
                // caption. Code is not tested, as its text is not a literal's value.
                if (!element.isCode && sameName(text, kDefaultMarker)) {
                    button.isDefault = true;
                } else if (!element.isCode && sameName(text, kCancelMarker)) {
                    button.isCancel = true;
                } else if (button.caption) {
                    fail(at, "a second caption for the button " + quoted(button.result) +
                                 "; a button has one caption");
                } else {
                    keepExactly(element, false, false);
                    button.caption = QuestionText{std::move(element.text), element.isCode};
                }
                buttonSpans_.back().whole.end = consumedEnd_;
                // After a marker a literal can still be the caption, but a bare name now opens the
                // next button.
                captionMayFollow = false;
            }
            // One span for each item between commas, so a button with a caption and a marker adds
            // three.
            set.elements.push_back(Span{at, consumedEnd_});
            if (isSymbol(",")) {
                advance();
                if (isSymbol("]")) {
                    unexpected("a button's result or caption after ','");
                }
            } else if (!isSymbol("]")) {
                unexpected("',' or ']' after the button");
            }
        }
        advance();
        set.whole.end = consumedEnd_;
        checkMarkers(request);
    }

    // Reports the second button that carries a marker, at its start. The same marker twice on one
    // button counts once, because it only sets a flag.
    void checkMarkers(const QuestionRequest& request) const {
        int defaults = 0;
        int cancels = 0;
        for (std::size_t i = 0; i < request.buttons.size(); ++i) {
            defaults += request.buttons[i].isDefault ? 1 : 0;
            cancels += request.buttons[i].isCancel ? 1 : 0;
            if (defaults > 1) {
                fail(buttonSpans_[i].whole.begin, "only one button can be the default");
            }
            if (cancels > 1) {
                fail(buttonSpans_[i].whole.begin, "only one button can be the cancel button");
            }
        }
    }

    // --- Results compared with

    bool atReturnValue() const {
        if (token_.kind == TokenKind::Number) {
            return true;
        }
        // Only mr names count here; another constant does not mark the start of a comparison
        // value, though readReturnValue accepts it.
        return token_.kind == TokenKind::Name && !isFunctionName(peekIdentifier()) &&
               indexOf(kModalResults, peekIdentifier()) >= 0;
    }

    int readReturnValue() {
        std::string result;
        if (token_.kind == TokenKind::Number) {
            result = spelling(token_);
            advance();
        } else if (token_.kind == TokenKind::Name) {
            result = resultOf(readName());
        } else {
            unexpected("a result such as 'mrYes'");
        }
        // The returned index is the result's place in names_, and a repeated result gets its first
        // index again. The spelling decides: a number and the mr name with that value are two
        // entries.
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (sameName(names_[i], result)) {
                return static_cast<int>(i);
            }
        }
        names_.push_back(result);
        return static_cast<int>(names_.size() - 1);
    }

    // A result's name as the request spells it: an mr name as kModalResults does (without
    // its qualifiers), any other as written.
    std::string resultOf(const QualifiedName& name) const {
        const int named = indexOf(kModalResults, name.identifier);
        return named >= 0 ? std::string(kModalResults[named].identifier)
                          : std::string(spelling(name.begin, name.end));
    }

    // A view into names_, which may dangle once readReturnValue adds another name. value must be
    // an index that method returned.
    std::string_view returnValueName(int value) const {
        return names_[static_cast<std::size_t>(value)];
    }

    // Any result may be compared with; the request learns the results' spellings.
    void checkReturnValue(QuestionRequest& request, int, std::size_t) const {
        // Copies the whole list each time, so the indices handed out so far are valid in
        // request.results as well.
        request.results = names_;
    }

    // These hooks have nothing to check, since a question may be compared with any result.
    void checkEmbeddedComparison(const QuestionRequest&) {}
    void checkComparedBefore(const QuestionRequest&, const ComparedBefore&) {}

    // A plain call compares with nothing.
    static std::map<int, bool> returnValuesOfCall(const QuestionRequest&) { return {}; }

    // The compared results in the order they were first met; it becomes request.results.
    std::vector<std::string> names_;
    std::vector<ButtonSpan> buttonSpans_;
};

} // namespace

QuestionReading readQuestionCall(std::string_view text) {
    try {
        // A Failure thrown at any depth of the reading ends in the catch below and is returned as
        // an error, not thrown to the caller.
        return readTextWith<QuestionReader>(text, false).request;
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

LeadingQuestionReading readLeadingQuestionCall(std::string_view text) {
    // The reading as readTextWith makes it, with the buttons' spans of the reader that read it.
    try {
        QuestionReader shape(text);
        try {
            QuestionRequest request = shape.readShape(true);
            // The parts and button spans belong to the reader, which ends with this block, so the
            // returned call has to carry its own.
            return LeadingQuestionCall{std::move(request), shape.begin(), shape.end(),
                                       shape.parts(), shape.buttonSpans()};
        } catch (const Failure& failure) {
            // A committed failure stands as the answer; the embedded reading is tried only after
            // an uncommitted one.
            if (failure.committed) {
                throw;
            }
            // A new reader, because the first has moved on in the text and may hold names and
            // spans from its attempt.
            QuestionReader embedded(text);
            if (std::optional<QuestionRequest> request = embedded.readEmbedded()) {
                return LeadingQuestionCall{std::move(*request), embedded.begin(), embedded.end(),
                                           embedded.parts(), embedded.buttonSpans()};
            }
            // Neither reading fits, so the first failure goes on to the outer catch, and the error
            // describes the ordinary reading.
            throw;
        }
    } catch (Failure& failure) {
        return errorAt(text, failure.at, std::move(failure.message));
    }
}

} // namespace quorvel::questiondlg
