// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The statement a generated call stands in, for every function whose result the window
// compares: the call alone, "if <call> = <value> then", or "case <call> of ... end;".
// Internal to the core.
#pragma once

#include "request.h"
#include "vocabulary.h"

#include <string>
#include <string_view>

namespace quorvel::shapetext {

// Writes the call in shape: appendCall(out, before, indentation) writes the call after
// before ("if ", "case " or nothing), its continuation lines indented by indentation; a
// plain call ends with ';' unless it stands inside another statement (embedded). The then
// shape compares with the value thenValue() gives, after which thenEnd ends the line and
// starts the one of "then"; the case shape's branches, up to and with its "end;", are
// appendBranches(out)'s.
template <typename AppendCall, typename ThenValue, typename AppendBranches>
void appendShaped(std::string& out, CallShape shape, bool embedded, Comparison comparison,
                  AppendCall appendCall, ThenValue thenValue, std::string_view thenEnd,
                  AppendBranches appendBranches) {
    switch (shape) {
    case CallShape::Message:
        appendCall(out, "", "  ");
        if (!embedded) {
            out += ';';
        }
        break;
    case CallShape::MessageThen:
        appendCall(out, "if ", "   ");
        out += comparison == Comparison::NotEqual ? " <> " : " = ";
        out += thenValue();
        out += thenEnd;
        out += "then";
        break;
    case CallShape::MessageCase:
        appendCall(out, "case ", "     ");
        out += " of\r\n";
        appendBranches(out);
        break;
    }
}

// What ends the then shape's line for the message dialogs: a blank, the line break and the
// indentation of "then".
inline constexpr std::string_view kDialogThenEnd = " \r\n   ";

} // namespace quorvel::shapetext
