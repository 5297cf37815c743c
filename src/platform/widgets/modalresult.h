// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the message dialog's buttons give: the result of a button that closes it, or, from
// the Help button, the failure of the help request.
#pragma once

#include "core/convert.h"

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
    mrClose = 11, // Lazarus's value (Delphi's is 8)
};

// What a help request raises: no help facility is installed.
class EHelpSystemException : public Exception {
public:
    EHelpSystemException();
};

} // namespace quorvel::platform
