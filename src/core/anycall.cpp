// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "anycall.h"

#include "lexer.h"

#include <array>

namespace quorvel {

namespace {

using namespace pascal;

// A dialog function as a text may call it: whether a name is one of its own, and its
// readers, as readings of any function.
struct CallableFunction {
    bool (*namesIt)(std::string_view name);
    AnyCallReading (*readWhole)(std::string_view text);
    AnyLeadingCallReading (*readLeading)(std::string_view text);
};

template <typename Reading, typename Result> Result asAny(Reading reading) {
    return std::visit([](auto&& r) -> Result { return std::move(r); }, std::move(reading));
}

// The functions, the first one the reader of a text that calls none of them.
constexpr std::array<CallableFunction, 2> kCallableFunctions{{
    {[](std::string_view name) { return sameName(name, kDialogFunction); },
     [](std::string_view text) { return asAny<CallReading, AnyCallReading>(readCall(text)); },
     [](std::string_view text) {
         return asAny<LeadingCallReading, AnyLeadingCallReading>(readLeadingCall(text));
     }},
    {isMessageBoxName,
     [](std::string_view text) {
         return asAny<MessageBoxReading, AnyCallReading>(readMessageBoxCall(text));
     },
     [](std::string_view text) {
         return asAny<LeadingMessageBoxReading, AnyLeadingCallReading>(
             readLeadingMessageBoxCall(text));
     }},
}};

// The function whose name comes first in the text, outside strings and comments; the first
// function where none does.
const CallableFunction& calledFirst(std::string_view text) {
    Lexer lexer(text);
    for (Token t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        if (t.kind != TokenKind::Name) {
            continue;
        }
        const std::string_view name = text.substr(t.begin, t.end - t.begin);
        for (const CallableFunction& function : kCallableFunctions) {
            if (function.namesIt(name)) {
                return function;
            }
        }
    }
    return kCallableFunctions.front();
}

} // namespace

AnyCallReading readAnyCall(std::string_view text) {
    return calledFirst(text).readWhole(text);
}

AnyLeadingCallReading readAnyLeadingCall(std::string_view text) {
    return calledFirst(text).readLeading(text);
}

} // namespace quorvel
