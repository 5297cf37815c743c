// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/functions.h"

#include "cli/messageboxoptions.h"
#include "cli/messagedlgoptions.h"

#include <array>
#include <variant>

namespace quorvel::cli {

namespace {

constexpr CallFunction kFunctionRows[] = {
    {CallKind::MessageDlg, "messagedlg", "MessageDlg", "MessageDlg", dialogRequestFor,
     dialogProblems, dialogCalledIn, nullptr, nullptr, nullptr},
    {CallKind::MessageBox, "messagebox", "MessageBox", "the message box", boxRequestFor,
     boxProblems, boxCalledIn, readBoxCall, readLeadingBoxCall, boxUsage},
};
constexpr std::span kFunctions{kFunctionRows};
static_assert(kFunctions.size() == std::variant_size_v<Request>);
static_assert([] {
    for (std::size_t i = 0; i < kFunctions.size(); ++i) {
        if (static_cast<std::size_t>(kFunctions[i].kind) != i) {
            return false;
        }
    }
    return true;
}());

} // namespace

std::span<const CallFunction> callFunctions() {
    return kFunctions;
}

const CallFunction& callFunction(CallKind kind) {
    return kFunctions[static_cast<std::size_t>(kind)];
}

CallKind kindOf(const Request& request) {
    return static_cast<CallKind>(request.index());
}

std::string callName(int kind) {
    return std::string(kFunctions[static_cast<std::size_t>(kind)].name);
}

} // namespace quorvel::cli
