// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box's options (Application.MessageBox and the API's MessageBox): the names of
// its vocabulary, its values read as the option table takes them, its request built from
// the options and its part of the usage.
#pragma once

#include "cli/functions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

// The names the options accept, taken from the box's vocabulary: a flag or a result goes by
// its identifier without the group's prefix ("MB_ICONWARNING" is "warning", "IDTRYAGAIN" is
// "tryagain"). Modalities and functions go by words of their own.
[[nodiscard]] std::string boxSetName(int i);
[[nodiscard]] std::string boxResultName(int i);
[[nodiscard]] std::string boxIconName(int i);
[[nodiscard]] std::string boxOtherFlagName(int i);
[[nodiscard]] std::string boxModalityName(int i);
[[nodiscard]] std::string boxFunctionName(int i);
// -b's word for the Help button, beside the button set.
inline constexpr std::string_view kBoxHelpName = "help";

// The values of the options that only the message box takes.
[[nodiscard]] int parseIcon(std::string_view text); // "none" is kNoBoxIcon
[[nodiscard]] int parseModality(std::string_view text);
[[nodiscard]] std::array<bool, kBoxOtherFlagCount> parseOtherFlags(std::string_view text);
[[nodiscard]] BoxFunction parseBoxFunction(std::string_view text);

// Its part of the usage.
[[nodiscard]] std::string boxUsage();

} // namespace quorvel::cli

namespace quorvel::messagebox {

// The message box's row of quorvel-gen's functions (functions.h).
[[nodiscard]] const cli::CommandLineFunction& commandLine();

} // namespace quorvel::messagebox
