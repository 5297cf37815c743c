// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The crossings between the program's 8-bit text (UTF-8 bytes in std::string) and the
// 16-bit text of Qt's widgets. Neither crossing fails: a byte sequence that is not UTF-8
// becomes U+FFFD, and a lone surrogate, which UTF-8 cannot hold, becomes '?'.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvel::platform {

QString toUnicode(std::string_view eightBit);
std::string toEightBit(QStringView text);

} // namespace quorvel::platform
