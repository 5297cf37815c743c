// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The dialog functions a text may call, and which one it calls: decided here, once, for the
// programs, the editor's filter and the window.
#pragma once

#include "boxreader.h"
#include "callreader.h"

#include <string_view>
#include <variant>

namespace quorvel {

// A call of either function: the text read as a MessageDlg call or as a message box call,
// whichever function it calls first. A text that calls neither is refused as MessageDlg's
// reader refuses it.
using AnyCallReading = std::variant<DialogRequest, MessageBoxRequest, CallError>;
[[nodiscard]] AnyCallReading readAnyCall(std::string_view text);

// The same at the start of a longer text.
using AnyLeadingCallReading = std::variant<LeadingCall, LeadingMessageBoxCall, CallError>;
[[nodiscard]] AnyLeadingCallReading readAnyLeadingCall(std::string_view text);

} // namespace quorvel
