// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg's options: the names of its vocabulary, its values read as the option table
// takes them, and its request built from the options.
#pragma once

#include "cli/options.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

// The names the options accept, all taken from the dialog vocabulary.
[[nodiscard]] std::string buttonName(int i);
[[nodiscard]] std::string returnValueName(int i);
[[nodiscard]] std::string dialogTypeName(int i);

// -t: a type's name, any case, or the list's item index as an integer.
[[nodiscard]] int parseType(std::string_view text);

// Its row's steps (functions.h).
[[nodiscard]] Request dialogRequestFor(const Options& options, std::optional<Request> read);
[[nodiscard]] std::string dialogProblems(const Request& request);
[[nodiscard]] std::string_view dialogCalledIn(const Request& request);

} // namespace quorvel::cli
