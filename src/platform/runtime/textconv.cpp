// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/runtime/textconv.h"

namespace quorvel::platform {

// Converts text in both directions by explicit length, so embedded NUL characters survive and the
// input view needs no terminator.
QString toUnicode(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    // Copies the bytes, because the local array is destroyed on return.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace quorvel::platform
