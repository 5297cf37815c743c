// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The test function's row of the table of functions (functiontable.h).
#pragma once

#define QUORVEL_EXTRA_FUNCTIONS(ROW) ROW(notice)
