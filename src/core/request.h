// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the requests of every dialog function share: the if shape's comparison and the
// branches of a case read from code.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace quorvel {

// How the if shape compares the call's result with its return value.
enum class Comparison { Equal, NotEqual };

// A branch of a case read from code: the return values it is labelled with and its
// statement's source text.
template <std::size_t ReturnValueCount> struct CaseBranchOf {
    std::array<bool, ReturnValueCount> labels{}; // indexed as the return values' table
    // Everything after the labels' ':' up to the next label, the 'else' or the case's 'end':
    // the statement as written with its ';', comments and layout. It starts with a line
    // break where the statement starts on a line of its own; otherwise the generator puts
    // one space before it. Source text ("code text") always has CR LF line breaks, and its
    // continuation lines lack the indentation of the line on which the call starts.
    std::string statement;
    // The branch is labelled too with a value that the function's table lacks, carried from
    // the code read (MessageDlg's mrClose: see casetext::CarriedLabel).
    bool carriedLabel = false;
};

} // namespace quorvel
