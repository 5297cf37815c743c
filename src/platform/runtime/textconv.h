// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The crossings between the program's UTF-8 text (bytes in std::string) and the UTF-16
// text of Qt's widgets. Neither crossing fails: a byte sequence that is not UTF-8
// becomes U+FFFD, and a lone surrogate, which UTF-8 cannot hold, becomes '?'.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace quorvel::platform {

QString toUnicode(std::string_view utf8);
std::string toUtf8(QStringView text);

} // namespace quorvel::platform
