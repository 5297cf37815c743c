// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A call read from a text, changed and put back as an editor's filter puts it back: what
// the tables of edits in place share, for either function.
#pragma once

#include "core/calledit.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>

namespace quorvel::test {

// The call at the start of text (a Leading call of its function), changed by change,
// generated and put back.
template <typename Leading, typename Request>
std::string edited(const std::string& text, const std::function<void(Request&)>& change) {
    const AnyLeadingCallReading reading = readAnyLeadingCall(text);
    const auto* call = std::get_if<Leading>(&reading);
    if (call == nullptr) {
        ADD_FAILURE() << "not read: " << text;
        return {};
    }
    Request request = call->request;
    change(request);
    return editedText(text, readCallOf(reading), generate(request));
}

// A row of such a table: the text, the change and the exact text expected back.
template <typename Request> struct EditCaseOf {
    std::string name;
    std::string text;
    std::function<void(Request&)> change;
    std::string expected;
};

template <typename Request> void PrintTo(const EditCaseOf<Request>& c, std::ostream* os) {
    *os << c.name;
}

} // namespace quorvel::test
