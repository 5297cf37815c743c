// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Pascal source text that a request holds as it stands (a message or caption written as
// code): whether it can stand in an argument's place, and what the preview shows of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Why code does not read as one expression that can stand in an argument's place, or
// nothing when it does: it is empty (blanks and comments only), a string or comment in it
// is not closed, its brackets do not pair, it holds a ',' or ';' outside brackets, a name
// or number follows its leading literal text without an operator, it starts with '*', or
// it ends in a '//' comment, which would hide the rest of the call's line.
[[nodiscard]] std::optional<std::string> expressionProblem(std::string_view code);

// What the preview's dialog shows for a code message: the literal pieces (quoted strings,
// character codes, sLineBreak) as the dialog would show them, every other operand of the
// top-level '+' as its source text between « and ». Line breaks are CR LF. Code that is
// not one expression shows whole between « and ».
[[nodiscard]] std::string codePreviewText(std::string_view code);

} // namespace quorvel
