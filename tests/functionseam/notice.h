// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A dialog function that exists only in the tests: Notice('text');, a message and nothing
// else. It is a row of the table of functions in the test build alone, built from these
// files and nothing else, so that its tests show what any new function gets from the seam:
// a page, quorvel-gen's --call and both programs' --edit.
#pragma once

#include "core/dialogfunction.h"

#include <cstddef>
#include <string>

namespace quorvel::notice {

struct NoticeRequest {
    std::string message;
};

// The call read: where it lies, and where its literal stands.
struct NoticeCall {
    NoticeRequest request;
    std::size_t begin = 0;
    std::size_t end = 0;
};

[[nodiscard]] const DialogFunction& callFunction();

} // namespace quorvel::notice
