// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The reader of the input dialogs' calls, as generated or as written by hand.
#pragma once

#include "callparts.h"
#include "input.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

namespace quorvel::input {

// Whether a name (without qualifiers) is one of the family's own.
[[nodiscard]] bool isInputName(std::string_view name);

// Where the parts of a call read stand, beyond its arguments (CallParts): the 'not' of the
// not-then shape, the variable assigned, the Exit after 'then'.
struct InputParts {
    CallParts call;
    std::optional<Span> notWord;
    std::optional<Span> assignee;
    std::optional<Span> exit;
};

// A call at the start of a longer text: the request, where its text lies and its parts.
struct LeadingInputCall {
    InputRequest request;
    std::size_t begin = 0;
    std::size_t end = 0;
    InputParts parts;
};

using InputReading = std::variant<InputRequest, CallError>;
using LeadingInputReading = std::variant<LeadingInputCall, CallError>;

// The request whose generated call the text is, or why the text holds no call the request
// can express. The text is one of
//     call [";"]                              InputQuery(...);
//     designator ":=" call [";"]              S := InputBox(...);
//     "if" ["not"] call "then" ...            if not InputQuery(...) then Exit;
// or else holds its first call inside an expression or another statement (read as the
// plain call, the text around it kept). The call is
//     [qualifiers.]InputBox(caption, prompt, default)
//     [qualifiers.]PasswordBox(caption, prompt)
//     [qualifiers.]InputQuery(caption, prompt, [mask,] variable)
//     [qualifiers.]InputQuery(caption, prompts, values [, close query])
// where the caption, the prompt and the default are literal pieces (as MessageDlg's
// message) or code, a text holding a compiler directive is code, the prompts are an array
// of literals or code, and the mask, the variables and the close query are code. Four
// arguments are the prompts' form where the second is an array or the fourth an anonymous
// method, else the masked form. Refused, with where: a call with too few or too many
// arguments for its function, the if shapes of a function that answers a string.
[[nodiscard]] InputReading readInputCall(std::string_view text);
[[nodiscard]] LeadingInputReading readLeadingInputCall(std::string_view text);

} // namespace quorvel::input
