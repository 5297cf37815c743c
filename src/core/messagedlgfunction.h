// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg as one of the dialog functions: its row (dialogfunction.h). Its requests are
// DialogRequest values, its calls read LeadingCall values.
#pragma once

#include "dialogfunction.h"

namespace quorvel::messagedlg {

[[nodiscard]] const DialogFunction& callFunction();

} // namespace quorvel::messagedlg
