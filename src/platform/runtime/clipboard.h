// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The clipboard service.
#pragma once

#include "core/convert.h"

#include <string_view>

namespace quorvel::platform {

// The clipboard could not be taken (kClipboardUnavailableMessage).
class EClipboardException : public Exception {
public:
    EClipboardException();
};

// Replaces everything the clipboard holds by text (UTF-8) as the only, plain-text, format.
// Throws EClipboardException when the application could not take the clipboard.
void setClipboardText(std::string_view text);

} // namespace quorvel::platform
