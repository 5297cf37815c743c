// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "showmessage.h"

#include "literal.h"
#include "pascalcode.h"
#include "shapereader.h"
#include "text.h"

#include <algorithm>

namespace quorvel {

bool isShowMessageName(std::string_view name) {
    return std::ranges::any_of(kShowFunctions, [name](const ShowFunctionInfo& info) {
        return pascal::sameName(name, info.identifier);
    });
}

std::string showMessageSource(const ShowMessageRequest& request) {
    if (request.messageIsCode) {
        return std::string(trimmedText(request.message));
    }
    std::string out = "'";
    appendLiteralText(out, request.message, request.breakLines, false, 1,
                      lineJoinFor(request.lineBreakPiece));
    out += '\'';
    return out;
}

std::string showArgumentsSource(const ShowMessageRequest& request) {
    const std::string_view code = trimmedText(request.arguments);
    return code.empty() ? std::string("[]") : std::string(code);
}

bool isReady(const ShowMessageRequest& request) {
    if (request.message.empty() || (request.messageIsCode && expressionProblem(request.message))) {
        return false;
    }
    switch (request.function) {
    case ShowFunction::Plain:
        return true;
    case ShowFunction::Fmt:
        return trimmedText(request.arguments).empty() || !expressionProblem(request.arguments);
    case ShowFunction::Pos:
        return !expressionProblem(request.x) && !expressionProblem(request.y);
    }
    return false;
}

std::optional<std::string> generate(const ShowMessageRequest& request) {
    if (!isReady(request)) {
        return std::nullopt;
    }
    std::string out = request.qualifier;
    out += showFunctionInfo(request.function).identifier;
    out += '(';
    out += showMessageSource(request);
    switch (request.function) {
    case ShowFunction::Plain:
        break;
    case ShowFunction::Fmt:
        out += ", ";
        out += showArgumentsSource(request);
        break;
    case ShowFunction::Pos:
        out += ", ";
        out += trimmedText(request.x);
        out += ", ";
        out += trimmedText(request.y);
        break;
    }
    out += ')';
    if (!request.embedded) {
        out += ';';
    }
    return out;
}

namespace {

using namespace reading;

// The request as the shape reader fills it: the family has no result, so a call stands in
// the plain shape alone, or inside another statement.
struct ShowReading : ShowMessageRequest {
    CallShape shape = CallShape::Message;
    std::array<bool, 1> returnValues{};
};

// Calls of the family:
//
//   text = call [";"] END            (or a call inside another statement or expression)
//   call = name "(" message ["," arguments | "," x "," y] ")"
//
// where the name decides which arguments follow the message, the message is read as
// MessageDlg's is and every other argument is one expression, kept as its code text.
class ShowReader : public ShapeReader<ShowReader, ShowReading> {
public:
    using ShapeReader::ShapeReader;

    // The call alone, with or without its ';'; with textMayFollow, any text after the ';'.
    ShowReading readShape(bool textMayFollow) {
        ShowReading request;
        readCall(request);
        endStatement(textMayFollow);
        return request;
    }

private:
    friend class ShapeReader<ShowReader, ShowReading>;

    static bool isFunctionName(std::string_view identifier) {
        return isShowMessageName(identifier);
    }

    void readCall(ShowReading& request) {
        readArguments(request,
                      readCallName("a " + std::string(kShowFunctions[0].identifier) + " call",
                                   &isFunctionName));
    }

    static ShowFunction functionOf(std::string_view identifier) {
        for (const ShowFunctionInfo& info : kShowFunctions) {
            if (sameName(identifier, info.identifier)) {
                return info.function;
            }
        }
        return ShowFunction::Plain;
    }

    // The arguments after the name's '(', up to the closing parenthesis.
    void readArguments(ShowReading& request, const QualifiedName& name) {
        const std::string_view qualifier = beginArguments(name);
        request.function = functionOf(name.identifier);
        // Qualifiers with a byte order mark in them name no unit, and written at the start
        // of a text the mark would be read as the text's own: they are not kept.
        request.qualifier = qualifier.find(kByteOrderMark) == std::string_view::npos
                                ? std::string(qualifier)
                                : std::string();
        argumentBegins();
        takeMessage(request, readText("message"));
        switch (request.function) {
        case ShowFunction::Plain:
            if (isSymbol(",")) {
                fail(token_.begin, quoted(name.identifier) +
                                       " takes one argument, the message; format arguments "
                                       "go to ShowMessageFmt");
            }
            break;
        case ShowFunction::Fmt:
            nextArgument("after the message");
            request.arguments = readExpression("format arguments", consumedEnd_).text;
            break;
        case ShowFunction::Pos:
            nextArgument("after the message");
            request.x = readExpression("X position", consumedEnd_).text;
            nextArgument("after the X position");
            request.y = readExpression("Y position", consumedEnd_).text;
            break;
        }
        argumentRead();
        if (!isSymbol(")")) {
            unexpected("')' after the last argument of " + quoted(name.identifier));
        }
        parts_.close = Span{token_.begin, token_.end};
        advance();
        committed_ = false;
    }

    // The family has no result: nothing compares with it.
    void checkEmbeddedComparison(const ShowReading&) {}
    void checkComparedBefore(const ShowReading&, const ComparedBefore&) {}
    static std::array<bool, 1> returnValuesOfCall(const ShowReading&) { return {}; }
};

} // namespace

ShowMessageReading readShowMessageCall(std::string_view text) {
    return readWholeWith<ShowReader, ShowMessageReading>(text);
}

LeadingShowMessageReading readLeadingShowMessageCall(std::string_view text) {
    return readLeadingWith<ShowReader, LeadingShowMessageCall, LeadingShowMessageReading>(text);
}

} // namespace quorvel
