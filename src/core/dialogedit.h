// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg's in-place writer: a call read from a text, changed, written back with only
// the parts whose value changed rewritten, each in the style of its place.
#pragma once

#include "callreader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// text with the call read from it (call) changed into after, the request that the window
// or the command line made of it. Nothing where the change cannot be written in place (the
// call shape changed, or a case's labels): the caller then writes the whole call as
// generated.
[[nodiscard]] std::optional<std::string>
editedInPlace(std::string_view text, const LeadingCall& call, const DialogRequest& after);

// The parts of a MessageDlg call, as a part that cannot be changed names them.
enum class DialogPart {
    Caption, // a variant's title too
    Message,
    DialogType,
    Buttons,
    HelpContext,
    DefaultButton,
    // The variants' own (dialogvariants.h).
    PositionX,
    PositionY,
    HelpFile,
    CustomCaptions,
};

using LockedPart = LockedPartOf<DialogPart>;

// The parts of the call read from text that hold a compiler directive, in the call's order.
[[nodiscard]] std::vector<LockedPart> lockedParts(std::string_view text, const LeadingCall& call);

// Why after cannot be written into the call read: a part whose value changed holds a
// compiler directive, which no value of the window can stand for ("the buttons hold the
// compiler directive {$IFDEF X} and cannot be changed"). Nothing when it can.
[[nodiscard]] std::optional<std::string>
lockedChange(std::string_view text, const LeadingCall& call, const DialogRequest& after);

// The generated call (text that the generator wrote for after) with the function's name and
// every argument whose value is the call read's in the text they had there: for a change
// that cannot be made in place (the call shape), the statement is written as generated and
// the arguments keep their text. Nothing where generated is no call.
[[nodiscard]] std::optional<std::string> keepingArguments(std::string_view text,
                                                          const LeadingCall& call,
                                                          const DialogRequest& after,
                                                          std::string_view generated);

} // namespace quorvel
