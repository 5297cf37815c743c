// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The files quorvel-gen's command line names: the message file, the call file of --from-call
// and the text of --edit, and the calls read from them.
#pragma once

#include "cli/options.h"
#include "core/dialogfunction.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

// The bytes of the file at path ("-": standard input); kind names it in messages. Throws
// MessageTooLarge past the limit and UsageError when it cannot be read.
[[nodiscard]] std::string readFile(const std::string& path, std::string_view kind);

// The call at the start of text, of any function or of the one wanted (--call).
[[nodiscard]] AnyLeadingCallReading leadingCallOf(std::string_view text,
                                                  const CommandLineFunction* wanted);

// The request of a reading of the file at path; throws UnreadableCall naming path and
// where the reading failed, and UsageError for a call of another function than the one
// wanted (--call).
[[nodiscard]] Request requestOfReading(const AnyLeadingCallReading& reading,
                                       const std::string& path, const CommandLineFunction* wanted);

// The request of the call in the call file at path, of any function or of the one wanted
// (--call), read in its encoding (sourcetext.h: UTF-8, or else page), which encoding, where
// given, is set to.
[[nodiscard]] Request requestOfCallFile(const std::string& path, const CommandLineFunction* wanted,
                                        const CodePage& page, TextEncoding* encoding);

} // namespace quorvel::cli
