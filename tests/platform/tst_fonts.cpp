// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Font substitutes, text height and the scaling of a window's layout to it.
#include "platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

using namespace quorvel::platform;

namespace {

// The size is set in pixels rather than points, so the face asked for does not change with the
// screen's resolution and whole-pixel heights can be compared.
QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// Qt Test runs the slots in declaration order. The case with a missing font directory comes first,
// before other tests install the substitutes from the default directory and may make a Tahoma face
// available to the process.
class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void missingTahomaGetsCloseSansFace();
    void substitutes_data();
    void substitutes();
    void tahomaKeepsTheDesignTextHeight();
    void scaleWidgetTreeScalesPlacedControls();
    void scaleByOneChangesNothing();
};

void TestFonts::missingTahomaGetsCloseSansFace() {
    // Without the font files (and no system Tahoma) a present sans face stands in.
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        QSKIP("the system has its own Tahoma");
    }
    installFontSubstitutes(QDir::temp().filePath(QStringLiteral("no-such-font-dir")));
    // QFontInfo names the face actually matched; the QFont itself would only give back the family
    // asked for.
    const QString family = QFontInfo(pixelFont(QStringLiteral("Tahoma"), 11)).family();
    QVERIFY2(
        QStringList({"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"}).contains(family),
        qPrintable(family));
}

void TestFonts::substitutes_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono" << true;
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif" << false;
    // Tahoma is expected as itself, because its file comes from the Wine font directory; without
    // that file the row is skipped.
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Tahoma" << false;
}

void TestFonts::substitutes() {
    QFETCH(QString, asked);
    QFETCH(QString, given);
    QFETCH(bool, fixedPitch);
    if (asked == QLatin1String("Tahoma") &&
        !QFile::exists(QDir(QString::fromLatin1(kWineFontDir)).filePath("tahoma.ttf"))) {
        QSKIP("fonts-wine is not installed");
    }
    installFontSubstitutes();
    const QFontInfo info(pixelFont(asked, 13));
    QCOMPARE(info.family(), given);
    QCOMPARE(info.fixedPitch(), fixedPitch);
    // The substitute must serve a bold request with a bold face as well, not only the regular one.
    QFont bold = pixelFont(asked, 13);
    bold.setBold(true);
    QVERIFY(QFontInfo(bold).bold());
}

void TestFonts::tahomaKeepsTheDesignTextHeight() {
    installFontSubstitutes();
    if (QFontInfo(pixelFont(QStringLiteral("Tahoma"), 11)).family() != QLatin1String("Tahoma")) {
        QSKIP("no Tahoma face");
    }
    // Tahoma at 11 pixels is the reference of the layout: its height is the design height, so its
    // scale is 1. Doubling the pixels must give nearly 2; the bound of 1.9 leaves room for
    // rounding.
    QCOMPARE(textHeight(pixelFont(QStringLiteral("Tahoma"), 11)), kDesignTextHeight);
    QCOMPARE(layoutScale(pixelFont(QStringLiteral("Tahoma"), 11)), 1.0);
    // A bigger font asks for a proportionally bigger layout.
    QVERIFY(layoutScale(pixelFont(QStringLiteral("Tahoma"), 22)) > 1.9);
}

void TestFonts::scaleWidgetTreeScalesPlacedControls() {
    QWidget window;
    window.setFixedSize(100, 50);
    auto* label = new QLabel(&window);
    label->setGeometry(10, 20, 30, 13);
    auto* group = new QWidget(&window);
    group->setGeometry(40, 0, 60, 40);
    auto* inGroup = new QLabel(group);
    inGroup->setGeometry(2, 3, 20, 10);
    auto* qtPart = new QWidget(&window);
    // Only the object name sets this widget apart from the group, a plain QWidget in the same
    // window that does get scaled.
    qtPart->setObjectName(QStringLiteral("qt_internal_part"));
    qtPart->setGeometry(1, 1, 5, 5);
    auto* laidOut = new QWidget(&window);
    auto* layout = new QHBoxLayout(laidOut);
    auto* managed = new QLabel(QStringLiteral("x"));
    layout->addWidget(managed);
    // The rectangle is set by hand so that the comparison below shows whether scaling touched a
    // control that belongs to a layout.
    managed->setGeometry(3, 3, 7, 7);

    scaleWidgetTree(&window, 1.5);

    QCOMPARE(window.size(), QSize(150, 75));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(label->geometry(), QRect(15, 30, 45, 20)); // 19.5 rounds up
    QCOMPARE(group->geometry(), QRect(60, 0, 90, 60));
    // Positions are relative to the group, so the factor applies once per widget: 2 becomes 3, and
    // 3 becomes 4.5, rounded up to 5.
    QCOMPARE(inGroup->geometry(), QRect(3, 5, 30, 15));
    QCOMPARE(qtPart->geometry(), QRect(1, 1, 5, 5));
    QCOMPARE(managed->geometry(), QRect(3, 3, 7, 7));
}

void TestFonts::scaleByOneChangesNothing() {
    QWidget window;
    // Odd sizes would show a pixel lost or gained by rounding.
    window.resize(271, 103);
    auto* label = new QLabel(&window);
    label->setGeometry(16, 16, 241, 19);
    scaleWidgetTree(&window, 1.0);
    QCOMPARE(window.size(), QSize(271, 103));
    QCOMPARE(label->geometry(), QRect(16, 16, 241, 19));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
