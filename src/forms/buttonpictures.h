// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The pictures of the windows' command buttons, which are built into the program.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

// A button's picture files, drawn at 1x and 2x. (Named in a layout, the picture would be
// loaded by probing every image plug-in installed.)
inline QStringList buttonPictureFiles(const QString& name) {
    const QString path = QStringLiteral(":/pictures/") + name;
    return {path + QStringLiteral(".rgba"), path + QStringLiteral("@2x.rgba")};
}

} // namespace quorvel
