// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "pictures.h"

#include <QImageReader>
#include <QPixmap>

namespace quorvel::platform {

// Decodes the listed files in order into one icon; a failed read gives a null image and is
// skipped, so an empty list yields an icon without pictures.
QIcon pngIcon(const QStringList& files) {
    QIcon icon;
    for (const QString& file : files) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
    }
    return icon;
}

} // namespace quorvel::platform
