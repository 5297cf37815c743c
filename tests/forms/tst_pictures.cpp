// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The pictures of the main window's buttons and the window's icon: PNG pictures rendered
// at build time, at one and at two device pixels to the point, and not blank.
#include "forms/reMainForm.h"
#include "testmain.h"

#include <QPushButton>
#include <QSet>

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

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void buttons_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Start") << "Button_MsgDlg_Start";
        QTest::newRow("Copy") << "Button_MsgDlg_CopyToClipboard";
        QTest::newRow("Preview") << "Button_MsgDlg_Preview";
    }
    void buttons() {
        QFETCH(QString, name);
        quorvel::TMainForm form;
        const auto* button = form.findChild<QPushButton*>(name);
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(16, 16));
        verifyPicture(button->icon(), 16, 1.0);
        verifyPicture(button->icon(), 16, 2.0);
        // The two are one drawing: alike at 16 px.
        const QImage one = button->icon().pixmap(QSize(16, 16), 1.0).toImage();
        const QImage two = button->icon()
                               .pixmap(QSize(16, 16), 2.0)
                               .toImage()
                               .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int unlike = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb a = one.pixel(x, y);
                const QRgb b = two.pixel(x, y);
                if (qAbs(qAlpha(a) - qAlpha(b)) > 96 || qAbs(qGray(a) - qGray(b)) > 96) {
                    ++unlike;
                }
            }
        }
        QVERIFY2(unlike <= 16, qPrintable(QString::number(unlike)));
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
};

QUORVEL_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
