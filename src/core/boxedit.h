// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box's in-place writer: a call read from a text, changed, written back with
// only the parts whose value changed rewritten, each in the style of its place.
#pragma once

#include "boxreader.h"
#include "messagebox.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The parts of a message box call, as a part that cannot be changed names them.
enum class BoxPart { Handle, Message, Caption, Flags };
using BoxLockedPart = LockedPartOf<BoxPart>;

// The parts of the message box call read from text that hold a compiler directive.
[[nodiscard]] std::vector<BoxLockedPart> lockedParts(std::string_view text,
                                                     const LeadingMessageBoxCall& call);

// Why after cannot be written into the call read: a part whose value changed holds a
// compiler directive. Nothing when it can.
[[nodiscard]] std::optional<std::string> lockedChange(std::string_view text,
                                                      const LeadingMessageBoxCall& call,
                                                      const MessageBoxRequest& after);

// text with the message box call read from it (call) changed into after, the request that
// the window or the command line made of it. A changed flag replaces the term that held its
// choice, keeping the operators around it; a choice the call lacked is appended with the
// flags' own operator, and one removed goes with its operator; flags written as a number
// become names. The texts keep their conversion ("PChar(...)") where they had one and get
// none where they had none. Nothing where the change cannot be written in place (the
// function or the call shape changed, or a case's labels): the caller then writes the
// whole call as generated.
[[nodiscard]] std::optional<std::string> editedInPlace(std::string_view text,
                                                       const LeadingMessageBoxCall& call,
                                                       const MessageBoxRequest& after);

// The generated call (text that the generator wrote for after) with the function's name,
// where the function did not change, and every argument whose value is the call read's in
// the text they had there: for a change that cannot be made in place (the call shape), the
// statement is written as generated and the rest keeps its text. Nothing where generated
// is no call.
[[nodiscard]] std::optional<std::string> keepingArguments(std::string_view text,
                                                          const LeadingMessageBoxCall& call,
                                                          const MessageBoxRequest& after,
                                                          std::string_view generated);

} // namespace quorvel
