// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QuestionDlg as one of the dialog functions: its row (dialogfunction.h). Its requests are
// questiondlg::QuestionRequest values, its calls read LeadingQuestionCall values.
#pragma once

#include "dialogfunction.h"
#include "questiondlg.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::questiondlg {

[[nodiscard]] const DialogFunction& callFunction();

// text with the call read from it changed into after: the caption, the message, the dialog
// type, each button, the help and the if shape's comparison rewritten in place where their
// value changed, every other byte as written. Nothing where the change cannot be made in
// place (the shape, a case's branches): the caller writes the call as generated.
[[nodiscard]] std::optional<std::string>
editedInPlace(std::string_view text, const LeadingQuestionCall& call, const QuestionRequest& after);

// The arguments of a QuestionDlg call, as a part that cannot be changed names them.
enum class QuestionPart { Caption, Message, DialogType, Buttons, Help };
using QuestionLockedPart = LockedPartOf<QuestionPart>;

// The parts of the call read from text that hold a compiler directive, in the call's order.
[[nodiscard]] std::vector<QuestionLockedPart> lockedParts(std::string_view text,
                                                          const LeadingQuestionCall& call);

// Why after cannot be written into the call read: a changed argument holds a compiler
// directive. Nothing when it can.
[[nodiscard]] std::optional<std::string>
lockedChange(std::string_view text, const LeadingQuestionCall& call, const QuestionRequest& after);

} // namespace quorvel::questiondlg
