// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/look/fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>
#include <cmath>

namespace quorvel::platform {

namespace {

// Makes sure the three named families resolve to some face, and measures the text height of a
// font. A family Qt already lists is left alone; for Tahoma, font files are tried before a
// substitute is registered. The height is read from the face Qt picks for a font, so it depends on
// the substitutions and should be taken after they are installed.
bool hasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// The first of the candidates that the system has; the last one otherwise.
QString firstPresent(const QStringList& candidates) {
    for (const QString& family : candidates) {
        if (hasFamily(family)) {
            return family;
        }
    }
    // The list must not be empty, since last() needs an element.
    return candidates.last();
}

void loadFontFiles(const QString& dir, const QStringList& files) {
    for (const QString& file : files) {
        const QString path = QDir(dir).filePath(file);
        if (QFile::exists(path)) {
            // The returned id is not looked at; the caller learns whether loading worked by asking
            // for the family again.
            QFontDatabase::addApplicationFont(path);
        }
    }
}

int roundedScaled(int units, double pixelSize, int unitsPerEm) {
    return static_cast<int>(std::lround(units * pixelSize / unitsPerEm));
}

} // namespace

void installFontSubstitutes(const QString& fontDir) {
    const QString tahoma = QStringLiteral("Tahoma");
    if (!hasFamily(tahoma)) {
        loadFontFiles(fontDir, {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")});
    }
    // Asked again because the files just loaded add their families to the database; a substitute
    // is needed only if that brought no Tahoma.
    if (!hasFamily(tahoma)) {
        // Close in width and height to the missing face.
        QFont::insertSubstitution(tahoma, firstPresent({QStringLiteral("DejaVu Sans Condensed"),
                                                        QStringLiteral("Liberation Sans"),
                                                        QStringLiteral("DejaVu Sans")}));
    }
    if (!hasFamily(QStringLiteral("Courier New"))) {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    }
    if (!hasFamily(QStringLiteral("Times New Roman"))) {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
    }
}

int textHeight(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    const int unitsPerEm = raw.isValid() ? static_cast<int>(raw.unitsPerEm()) : 0;
    // usWinAscent and usWinDescent sit at offsets 74 and 76 of every OS/2 table version.
    if (os2.size() >= 78 && unitsPerEm > 0) {
        // The fields are big-endian 16-bit values, and the second ends at byte 76 + 2 = 78, hence
        // the size check.
        const int winAscent = qFromBigEndian<quint16>(os2.constData() + 74);
        const int winDescent = qFromBigEndian<quint16>(os2.constData() + 76);
        const double pixelSize = raw.pixelSize();
        // Rounding each part first can differ from rounding the sum: 10.4 and 2.4 give 10 + 2 =
        // 12, not 13.
        return roundedScaled(winAscent, pixelSize, unitsPerEm) +
               roundedScaled(winDescent, pixelSize, unitsPerEm);
    }
    return QFontMetrics(font).height();
}

} // namespace quorvel::platform
