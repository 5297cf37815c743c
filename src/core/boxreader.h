// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The reader of message box calls, as generated or as written by hand.
#pragma once

#include "callparts.h"
#include "messagebox.h"

#include <cstddef>
#include <string_view>
#include <variant>

namespace quorvel {

// Whether a name (without qualifiers) is one of the message box functions' own.
[[nodiscard]] bool isMessageBoxName(std::string_view name);

using MessageBoxReading = std::variant<MessageBoxRequest, CallError>;

// The request whose generated call the text is, or why the text holds no message box call
// the request can express. The shapes, the text around a call inside an expression, the
// case's statements and its else part are read as readCall reads them. The call is
//     [qualifiers.]Application.MessageBox(<text>, <caption> [, <flags>])
//     [qualifiers.]MessageBox(<handle>, <text>, <caption>, <flags>)
// or MessageBoxA, MessageBoxW for MessageBox. A text is literal pieces (as MessageDlg's
// message), or code: when its whole is the function's own conversion, PChar(...) (or
// PAnsiChar, PWideChar) spelled as generated, the code inside it, which is written back in
// it; otherwise the code as written. The handle is code text, any one expression. The flags are
// names and numbers (decimal or $ hexadecimal) joined by 'or' or '+', in any order and parentheses,
// decoded into the choices whatever names or numbers wrote them. Results are the ID names in any
// letter case, the modal results of the same value (mrOk to mrNo) or their numbers. Refused, with
// where: a flag or a value no name covers, a default button beyond the box's buttons, a result the
// button set cannot give.
[[nodiscard]] MessageBoxReading readMessageBoxCall(std::string_view text);

// The same for a call at the start of a longer text (see readLeadingCall).
struct LeadingMessageBoxCall {
    MessageBoxRequest request;
    std::size_t begin = 0;
    std::size_t end = 0;
    CallParts parts;
};
using LeadingMessageBoxReading = std::variant<LeadingMessageBoxCall, CallError>;
[[nodiscard]] LeadingMessageBoxReading readLeadingMessageBoxCall(std::string_view text);

} // namespace quorvel
