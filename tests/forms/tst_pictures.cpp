// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The pictures of the main window's buttons and the window's icon: pictures rendered at
// build time, at one and at two device pixels to the point, and not blank; and how the
// program reads its picture files.
#include "forms/reMainForm.h"
#include "platform/look/pictures.h"
#include "testmain.h"

#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// Pixels that show something: not fully transparent, and of more than one colour.
void verifyNotBlank(const QImage& image) {
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    }
    QVERIFY2(opaque >= image.width() * image.height() / 4, qPrintable(QString::number(opaque)));
    QVERIFY2(colours.size() >= 2, qPrintable(QString::number(colours.size())));
}

// icon holds a picture made for side x side points at the given device pixel ratio, drawn
// as it is (not scaled from another size) and not blank.
void verifyPicture(const QIcon& icon, int side, qreal ratio) {
    const int pixels = qRound(side * ratio);
    // A picture of its own for that many pixels: a pixmap icon lists the sizes it holds
    // (an SVG icon holds none).
    QVERIFY2(icon.availableSizes().contains(QSize(pixels, pixels)),
             qPrintable(QStringLiteral("%1 px").arg(pixels)));
    const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
    QCOMPARE(pixmap.size(), QSize(pixels, pixels));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    verifyNotBlank(pixmap.toImage());
}

// What a button's picture shows, told by its colours: "green square" (Start: a green
// square with a white arrow), "sheets" (Copy: pale blue-white sheets of paper) or
// "magnifying glass" (Preview: with its orange handle at the lower right).
QString shows(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int green = 0;
    int pale = 0;
    int orange = 0;
    int orangeLowerRight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128) {
                continue;
            }
            ++opaque;
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            green += g > r + 40 && g > b + 20;
            pale += std::min({r, g, b}) >= 180 && b >= r;
            if (r > 180 && g > 70 && g < 190 && b < 100) {
                ++orange;
                orangeLowerRight += x >= image.width() / 2 && y >= image.height() / 2;
            }
        }
    }
    if (green * 3 >= opaque * 2 && pale * 10 >= opaque) {
        return QStringLiteral("green square");
    }
    if (green == 0 && orange * 10 >= opaque && orangeLowerRight == orange) {
        return QStringLiteral("magnifying glass");
    }
    if (green == 0 && orange == 0 && pale * 3 >= opaque) {
        return QStringLiteral("sheets");
    }
    return QStringLiteral("something else");
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Start") << "Button_MsgDlg_Start"
                               << "green square";
        QTest::newRow("Copy") << "Button_MsgDlg_CopyToClipboard"
                              << "sheets";
        QTest::newRow("Preview") << "Button_MsgDlg_Preview"
                                 << "magnifying glass";
    }
    void buttons() {
        QFETCH(QString, name);
        QFETCH(QString, picture);
        quorvel::TMainForm form;
        const auto* button = form.findChild<QPushButton*>(name);
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(16, 16));
        for (const qreal ratio : {1.0, 2.0}) {
            verifyPicture(button->icon(), 16, ratio);
            QCOMPARE(shows(button->icon().pixmap(QSize(16, 16), ratio).toImage()), picture);
        }
    }

    // The window's icon at the sizes title bars, task bars and window switchers ask for,
    // each at 1x and 2x.
    void windowIcon_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("ratio");
        for (int side : {16, 32, 64}) {
            for (qreal ratio : {1.0, 2.0}) {
                QTest::addRow("%d px at %gx", side, ratio) << side << ratio;
            }
        }
    }
    void windowIcon() {
        QFETCH(int, side);
        QFETCH(qreal, ratio);
        quorvel::TMainForm form;
        QVERIFY(!form.windowIcon().isNull());
        verifyPicture(form.windowIcon(), side, ratio);
    }

    // A picture file holds the rows of a square picture from the top, each pixel as the
    // bytes red, green, blue, alpha, premultiplied; one named "@2x" is of two device
    // pixels to the point; a file of another size, an empty one and a missing one are left
    // out.
    void pictureFiles() {
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file's path, or nothing where it could not be written.
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            const bool written =
                file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
            return written ? file.fileName() : QString();
        };
        // 2 x 2: opaque red, half-transparent blue; opaque white, transparent.
        const QByteArray square("\xff\x00\x00\xff"
                                "\x00\x00\x80\x80"
                                "\xff\xff\xff\xff"
                                "\x00\x00\x00\x00",
                                16);
        const QString two = write(QStringLiteral("two.rgba"), square);
        const QString odd = write(QStringLiteral("odd.rgba"), square.left(15));
        const QString oblong = write(QStringLiteral("oblong.rgba"), square.left(8));
        const QString empty = write(QStringLiteral("empty.rgba"), QByteArray());
        const QString doubled = write(QStringLiteral("four@2x.rgba"), square.repeated(4));
        for (const QString& path : {two, odd, oblong, empty, doubled}) {
            QVERIFY(!path.isEmpty());
        }
        const QIcon icon = quorvel::platform::pictureIcon(
            {odd, oblong, empty, two, dir.filePath(QStringLiteral("missing.rgba"))});
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(2, 2)});
        const QImage image = icon.pixmap(QSize(2, 2), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(image.pixel(0, 0), qRgba(255, 0, 0, 255));
        QCOMPARE(image.pixel(1, 0), qRgba(0, 0, 128, 128));
        QCOMPARE(image.pixel(0, 1), qRgba(255, 255, 255, 255));
        QCOMPARE(qAlpha(image.pixel(1, 1)), 0);

        // Beside a picture of two points at 1x, one of two points at 2x: asked for three
        // pixels at 1x, the icon has two points to give, not three.
        const QIcon both = quorvel::platform::pictureIcon({two, doubled});
        QCOMPARE(both.actualSize(QSize(3, 3)), QSize(2, 2));
        const QPixmap sharp = both.pixmap(QSize(2, 2), 2.0);
        QCOMPARE(sharp.size(), QSize(4, 4));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);

        // To be shown so many pixels across at 1x, where no 1x file has that side, the icon
        // holds a picture of it besides: the file with the most pixels (the 2x one, not the
        // 1x one enlarged), scaled smoothly, down or up.
        const QByteArray quad = square.repeated(4);
        const QImage largest(reinterpret_cast<const uchar*>(quad.constData()), 4, 4, 16,
                             QImage::Format_RGBA8888_Premultiplied);
        for (const int shownSide : {3, 5}) {
            const QSize shownSize(shownSide, shownSide);
            const QPixmap shown =
                quorvel::platform::pictureIcon({two, doubled}, shownSide).pixmap(shownSize, 1.0);
            QCOMPARE(shown.devicePixelRatio(), 1.0);
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     largest.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        QCOMPARE(quorvel::platform::pictureIcon({two, doubled}, 2).availableSizes(),
                 (QList<QSize>{QSize(2, 2), QSize(4, 4)}));
    }
};

QUORVEL_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
