// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The input dialogs' in-place writer: a call read from a text, changed, written back with
// only the parts whose value changed rewritten, each in the style of its place.
#pragma once

#include "inputreader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::input {

// text with the call read from it changed into after: each argument whose value changed
// replaced (a literal in the line-break piece its old literal used), the variable assigned
// replaced, 'not' added or taken away between the two if shapes. Nothing where the change
// cannot be written in place (the function, or a shape other than those two): the caller
// then writes the whole call as generated.
[[nodiscard]] std::optional<std::string>
editedInPlace(std::string_view text, const LeadingInputCall& call, const InputRequest& after);

// A part of a call read that a compiler directive fixes: the argument as refusals name it
// ("caption", "prompt", "prompts", "default", "mask", "variable", "values", "close
// query"), and the directive.
struct InputLockedPart {
    std::string argument;
    std::string directive;
};

// The arguments of the call read from text that hold a directive.
[[nodiscard]] std::vector<InputLockedPart> lockedParts(std::string_view text,
                                                       const LeadingInputCall& call);

// Why after cannot be written into the call read: an argument whose value changed holds a
// compiler directive. Nothing when it can.
[[nodiscard]] std::optional<std::string>
lockedChange(std::string_view text, const LeadingInputCall& call, const InputRequest& after);

} // namespace quorvel::input
