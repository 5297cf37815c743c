// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A build tool: renders an SVG picture to a square picture with the given side in pixels,
// so that the programs carry their pictures ready made and need no SVG support when they
// run. OUT ending in ".rgba" gets the bare pixels, row by row from the top, each as the
// bytes red, green, blue, alpha with the colours premultiplied by the alpha: what the
// programs show without decoding anything. Any other OUT gets a PNG picture.
//
//   quorvel-render-picture SVG SIDE OUT
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quorvel-render-picture SVG SIDE OUT\n");
        return 2;
    }
    bool ok = false;
    const int side = QByteArray(argv[2]).toInt(&ok);
    if (!ok || side < 1 || side > 4096) {
        std::fprintf(stderr, "quorvel-render-picture: '%s' is not a side from 1 to 4096\n",
                     argv[2]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quorvel-render-picture: cannot read the SVG picture %s\n", argv[1]);
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    const QString out = QString::fromLocal8Bit(argv[3]);
    bool written = false;
    if (out.endsWith(QLatin1String(".rgba"))) {
        const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(out);
        written = file.open(QIODevice::WriteOnly) &&
                  file.write(reinterpret_cast<const char*>(pixels.constBits()),
                             pixels.sizeInBytes()) == pixels.sizeInBytes() &&
                  file.flush();
    } else {
        written = image.save(out, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "quorvel-render-picture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
