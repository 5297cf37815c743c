// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The platform message dialog: a new modal dialog for each call, returning the result of
// the button pressed.
#pragma once

#include "platform/widgets/modalresult.h"

#include <cstdint>
#include <string_view>

namespace quorvel::platform {

// message: UTF-8, CR LF starts a new line. dlgType: dialog-type code 0 to 4 (any other
// value shows as Information). buttons: button bits (bit 0 Yes ... bit 10 Help); the upper
// five bits are ignored.
int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext);

} // namespace quorvel::platform
