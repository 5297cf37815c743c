// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The platform message dialog: a new modal dialog for each call, returning the result of
// the button pressed.
#pragma once

#include "core/convert.h"

#include <cstdint>
#include <string_view>

namespace quorvel::platform {

// Results of the dialog's buttons.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
};

// What a help request raises: no help facility is installed.
class EHelpSystemException : public Exception {
public:
    EHelpSystemException();
};

// message: UTF-8, CR LF starts a new line. dlgType: dialog-type code 0 to 4 (any other
// value shows as Information). buttons: button bits (bit 0 Yes ... bit 10 Help); the upper
// five bits are ignored.
int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext);

} // namespace quorvel::platform
