// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "dialogfunction.h"

#include "lexer.h"

namespace quorvel {

namespace {

using namespace pascal;

// The function whose name comes first in the text, outside strings and comments; the first
// function where none does.
const DialogFunction& calledFirst(std::string_view text, FunctionList functions) {
    Lexer lexer(text);
    for (Token t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        if (t.kind != TokenKind::Name) {
            continue;
        }
        const std::string_view name = text.substr(t.begin, t.end - t.begin);
        for (const DialogFunction* function : functions) {
            if (function->namesIt(name)) {
                return *function;
            }
        }
    }
    return *functions.front();
}

} // namespace

const DialogFunction* functionNamed(FunctionList functions, std::string_view name) {
    for (const DialogFunction* function : functions) {
        if (function->name == name) {
            return function;
        }
    }
    return nullptr;
}

AnyCallReading readAnyCall(std::string_view text, FunctionList functions) {
    return calledFirst(text, functions).readCall(text);
}

AnyLeadingCallReading readAnyLeadingCall(std::string_view text, FunctionList functions) {
    return calledFirst(text, functions).readLeadingCall(text);
}

} // namespace quorvel
