// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The ShowMessage family's row of the table of functions (functiontable.h).
#pragma once

#include "dialogfunction.h"

namespace quorvel::showmessage {

[[nodiscard]] const DialogFunction& callFunction();

} // namespace quorvel::showmessage
