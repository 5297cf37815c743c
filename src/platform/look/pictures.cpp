// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/look/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <cmath>

namespace quorvel::platform {

namespace {

constexpr qint64 kBytesPerPixel = 4;

// The side of a square picture of that many bytes, or 0.
int sideFor(qint64 bytes) {
    const auto side = static_cast<qint64>(std::llround(std::sqrt(bytes / double(kBytesPerPixel))));
    return side > 0 && side * side * kBytesPerPixel == bytes && side <= 4096 ? int(side) : 0;
}

// The device pixels to the point a file's name gives: N for a name ending in "@Nx" before
// its extension, else 1.
int pixelRatioOf(const QString& name) {
    const QString base = QFileInfo(name).completeBaseName();
    const qsizetype at = base.lastIndexOf(QLatin1Char('@'));
    if (at < 0 || !base.endsWith(QLatin1Char('x'))) {
        return 1;
    }
    bool ok = false;
    const int ratio = QStringView(base).mid(at + 1, base.size() - at - 2).toInt(&ok);
    return ok && ratio > 1 ? ratio : 1;
}

} // namespace

QIcon pictureIcon(const QStringList& files, int shownSide) {
    QIcon icon;
    bool sideHeld = shownSide <= 0;
    QImage largest;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const int side = sideFor(file.size());
        if (side == 0) {
            continue;
        }
        // A resource stored as it is is read in place; anything else is read into memory.
        QByteArray read;
        const uchar* pixels = file.map(0, file.size());
        if (!pixels) {
            read = file.readAll();
            if (read.size() != file.size()) {
                continue;
            }
            pixels = reinterpret_cast<const uchar*>(read.constData());
        }
        // The pixmap takes a copy in the display's format; the file's pixels are not kept.
        QImage picture(pixels, side, side, side * int(kBytesPerPixel),
                       QImage::Format_RGBA8888_Premultiplied);
        const int ratio = pixelRatioOf(name);
        picture.setDevicePixelRatio(ratio);
        icon.addPixmap(QPixmap::fromImage(picture));
        sideHeld = sideHeld || (ratio == 1 && side == shownSide);
        if (picture.width() > largest.width()) {
            largest = picture.copy();
        }
    }
    if (!sideHeld && !largest.isNull()) {
        QImage scaled =
            largest.scaled(shownSide, shownSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(1);
        icon.addPixmap(QPixmap::fromImage(scaled));
    }
    return icon;
}

} // namespace quorvel::platform
