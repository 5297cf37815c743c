// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The input dialogs' row of the table of functions (dialogfunction.h).
#pragma once

#include "dialogfunction.h"

namespace quorvel::input {

[[nodiscard]] const DialogFunction& callFunction();

} // namespace quorvel::input
