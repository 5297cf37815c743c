// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg's options: the names of its vocabulary, its values read as the option table
// takes them, and its request built from the options.
#pragma once

#include "cli/functions.h"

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

} // namespace quorvel::cli

namespace quorvel::messagedlg {

// MessageDlg's row of quorvel-gen's functions (functions.h).
[[nodiscard]] const cli::CommandLineFunction& commandLine();

} // namespace quorvel::messagedlg
