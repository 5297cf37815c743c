// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Dialog requests for the core's tests, built from the boxes ticked.
#pragma once

#include "core/callreader.h"
#include "core/generator.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::test {

// Indexes into the vocabulary tables, in generation order.
enum Button { bOk, bCancel, bAbort, bIgnore, bRetry, bHelp, bYes, bNo, bYesToAll, bNoToAll, bAll };
enum Return { rOk, rCancel, rAbort, rIgnore, rRetry, rYes, rNo, rYesToAll, rNoToAll, rAll };

// The start-up state with the message and exactly the given boxes ticked.
inline DialogRequest requestWith(std::string message, std::initializer_list<Button> buttons,
                                 std::initializer_list<Return> returns) {
    DialogRequest r;
    r.message = std::move(message);
    r.buttons = {};
    r.returnValues = {};
    for (Button b : buttons) {
        r.buttons[b] = true;
    }
    for (Return v : returns) {
        r.returnValues[v] = true;
    }
    return r;
}

// The request read from text; fails the test with the error when there is none.
inline DialogRequest read(std::string_view text) {
    const CallReading reading = readCall(text);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        ADD_FAILURE() << "not read: " << describe(*error);
        return {};
    }
    return std::get<DialogRequest>(reading);
}

// A call written by hand and the text the window generates from what it reads.
struct HandWrittenCase {
    std::string name;
    std::string text;
    std::string generated;
};

inline void PrintTo(const HandWrittenCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace quorvel::test
