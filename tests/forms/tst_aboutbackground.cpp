// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The About window's background picture as stored: a baseline JPEG of a grey gradient.
#include "testmain.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <algorithm>

namespace {

const QString kPicture = QStringLiteral(":/pictures/about-background.jpg");

} // namespace

class TestAboutBackground : public QObject {
    Q_OBJECT

private slots:
    void isBaselineEightBitThreeComponents();
    void gradient_data();
    void gradient();
    void sameAcrossItsWidth();
};

void TestAboutBackground::isBaselineEightBitThreeComponents() {
    QFile file(kPicture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith("\xFF\xD8"));
    // The frame header of a baseline picture: FF C0, length, precision, height, width,
    // number of components.
    const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(sof > 0);
    QVERIFY(!data.contains(QByteArray("\xFF\xC2", 2))); // not progressive
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[sof + i]); };
    QCOMPARE(byte(4), 8);
    QCOMPARE(byte(5) * 256 + byte(6), 400);
    QCOMPARE(byte(7) * 256 + byte(8), 3);
    QCOMPARE(byte(9), 3);
}

void TestAboutBackground::gradient_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("red");
    const int samples[] = {175, 181, 189, 198, 207, 218, 227, 235,
                           240, 234, 226, 217, 207, 196, 187, 180};
    for (int i = 0; i < 16; ++i) {
        QTest::addRow("row %d", i * 25) << i * 25 << samples[i];
    }
    for (int row = 196; row <= 200; ++row) {
        QTest::addRow("plateau row %d", row) << row << 240;
    }
    QTest::newRow("bottom row") << 399 << 175;
}

void TestAboutBackground::gradient() {
    QFETCH(int, row);
    QFETCH(int, red);
    // JPEG is lossy: a level may be off by 2, the channels' differences by 1.
    const QImage picture(kPicture);
    QCOMPARE(picture.size(), QSize(3, 400));
    const QColor c = picture.pixelColor(1, row);
    QVERIFY2(qAbs(c.red() - red) <= 2, qPrintable(QString::number(c.red())));
    QVERIFY2(qAbs(c.green() - c.red()) <= 1, qPrintable(QString::number(c.green())));
    QVERIFY2(qAbs(c.blue() - (c.red() - 2)) <= 1, qPrintable(QString::number(c.blue())));
}

void TestAboutBackground::sameAcrossItsWidth() {
    const QImage picture(kPicture);
    QVERIFY(!picture.isNull());
    QList<int> reds;
    for (int y = 0; y < picture.height(); ++y) {
        const int red = qRed(picture.pixel(1, y));
        for (int x : {0, 2}) {
            QVERIFY(qAbs(qRed(picture.pixel(x, y)) - red) <= 1);
        }
        reds.append(red);
    }
    // Smooth and with one bright band: rising to the brightest row, falling after it,
    // never by more than a few levels from one row to the next.
    const qsizetype peak = std::max_element(reds.begin(), reds.end()) - reds.begin();
    QVERIFY2(peak >= 190 && peak <= 205, qPrintable(QString::number(peak)));
    for (qsizetype y = 1; y < reds.size(); ++y) {
        const int step = reds[y] - reds[y - 1];
        QVERIFY2(qAbs(step) <= 2, qPrintable(QString::number(y)));
        QVERIFY2(y <= peak ? step >= -1 : step <= 1, qPrintable(QString::number(y)));
    }
}

QUORVEL_TEST_MAIN(TestAboutBackground)
#include "tst_aboutbackground.moc"
