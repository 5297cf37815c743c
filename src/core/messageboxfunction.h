// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box (Application.MessageBox and the API's MessageBox) as one of the dialog
// functions: its row (dialogfunction.h). Its requests are MessageBoxRequest values, its
// calls read LeadingMessageBoxCall values.
#pragma once

#include "dialogfunction.h"

namespace quorvel::messagebox {

[[nodiscard]] const DialogFunction& callFunction();

} // namespace quorvel::messagebox
