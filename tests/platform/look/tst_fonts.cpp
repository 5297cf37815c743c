// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Font substitutes, text height and the scaling of a window's layout to it.
#include "platform/look/fonts.h"
#include "platform/look/scaling.h"
#include "testmain.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace quorvel::platform;

namespace {

QFont pixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

const QStringList kAskedFaces = {"Tahoma", "Courier New", "Times New Roman"};

// Takes back what installFontSubstitutes did: its substitutions and the faces it loaded.
void removeFontSubstitutes() {
    QFontDatabase::removeAllApplicationFonts();
    for (const QString& face : kAskedFaces) {
        QFont::removeSubstitutions(face);
    }
}

// Leaves the fonts as the program's initialisation sets them up, however the test ends.
struct FontsAsInitialized {
    ~FontsAsInitialized() {
        removeFontSubstitutes();
        installFontSubstitutes();
    }
};

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void missingTahomaGetsCloseSansFace();
    void substitutes_data();
    void substitutes();
    void tahomaKeepsTheDesignTextHeight();
    void mulDivRoundsHalvesAwayFromZero_data();
    void mulDivRoundsHalvesAwayFromZero();
    void scaleWidgetTreeScalesPlacedControls();
    void scaleWidgetTreeScalesPicturesStyleSheetsAndScalables();
    void scaleByOneChangesNothing();
    void scaleToScreenSetsTheStoredFontHeights();
    void styledBoxKeepsTheFonts_data();
    void styledBoxKeepsTheFonts();
};

void TestFonts::missingTahomaGetsCloseSansFace() {
    const FontsAsInitialized restore;
    removeFontSubstitutes();
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
        QUORVEL_SKIP_UNAVAILABLE("the system has its own Tahoma");
    }
    // Without the font files a present sans face stands in: the first of these that the
    // machine has (the last one, as a name for the system's fallback, when it has none).
    installFontSubstitutes(QDir::temp().filePath(QStringLiteral("no-such-font-dir")));
    const QStringList candidates = {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"};
    QString expected = candidates.last();
    for (const QString& family : candidates) {
        if (QFontDatabase::families().contains(family)) {
            expected = family;
            break;
        }
    }
    // Qt keeps the substitutes' names in lower case.
    QCOMPARE(QFont::substitutes(QStringLiteral("Tahoma")), QStringList{expected.toLower()});
    if (QFontDatabase::families().contains(expected)) {
        QCOMPARE(QFontInfo(pixelFont(QStringLiteral("Tahoma"), 11)).family(), expected);
    }
}

void TestFonts::substitutes_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("substitute"); // where the machine has no such face
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono" << true;
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif" << false;
    // None: the face is loaded from fonts-wine's files where the machine has none.
    QTest::newRow("Tahoma") << "Tahoma" << QString() << false;
}

// The faces the windows get, as the program's initialisation set them up (the test's main
// function did): the machine's own face of the asked name, else the substitute.
void TestFonts::substitutes() {
    QFETCH(QString, asked);
    QFETCH(QString, substitute);
    QFETCH(bool, fixedPitch);
    if (asked == QLatin1String("Tahoma") &&
        !QFile::exists(QDir(QString::fromLatin1(kWineFontDir)).filePath("tahoma.ttf"))) {
        QUORVEL_SKIP_UNAVAILABLE("fonts-wine is not installed");
    }
    const QStringList installed = QFont::substitutes(asked);
    const QString expected = installed.isEmpty() ? asked : substitute;
    if (!installed.isEmpty()) {
        QCOMPARE(installed, QStringList{substitute.toLower()});
    }
    QVERIFY2(QFontDatabase::families().contains(expected), qPrintable(expected));
    const QFontInfo info(pixelFont(asked, 13));
    QCOMPARE(info.family(), expected);
    QCOMPARE(info.fixedPitch(), fixedPitch);
    QFont bold = pixelFont(asked, 13);
    bold.setBold(true);
    QVERIFY(QFontInfo(bold).bold());
}

void TestFonts::tahomaKeepsTheDesignTextHeight() {
    if (QFontInfo(pixelFont(QStringLiteral("Tahoma"), 11)).family() != QLatin1String("Tahoma")) {
        QUORVEL_SKIP_UNAVAILABLE("no Tahoma face");
    }
    QCOMPARE(textHeight(pixelFont(QStringLiteral("Tahoma"), 11)), kDesignTextHeight);
    // The window font at 144 dots per inch (11 px scaled to 17) asks for 21/13 of the layout.
    QCOMPARE(textHeight(pixelFont(QStringLiteral("Tahoma"), 17)), 21);
    QVERIFY(textHeight(pixelFont(QStringLiteral("Tahoma"), 22)) > 1.9 * kDesignTextHeight);
}

void TestFonts::mulDivRoundsHalvesAwayFromZero_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("expected");
    QTest::newRow("11 px at 144 dpi") << 11 << 144 << 96 << 17; // 16.5
    QTest::newRow("-11 px at 144 dpi") << -11 << 144 << 96 << -17;
    QTest::newRow("416 by 21/13") << 416 << 21 << 13 << 672;
    QTest::newRow("561 by 21/13") << 561 << 21 << 13 << 906; // 906.23
    QTest::newRow("below a half") << 7 << 1 << 3 << 2;       // 2.33
    QTest::newRow("above a half") << 5 << 1 << 3 << 2;       // 1.67
    QTest::newRow("no overflow inside") << 2000000000 << 3 << 4 << 1500000000;
    QTest::newRow("denominator 0") << 5 << 1 << 0 << 5;
}

void TestFonts::mulDivRoundsHalvesAwayFromZero() {
    QFETCH(int, value);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, expected);
    QCOMPARE(mulDiv(value, numerator, denominator), expected);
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
    qtPart->setObjectName(QStringLiteral("qt_internal_part"));
    qtPart->setGeometry(1, 1, 5, 5);
    auto* laidOut = new QWidget(&window);
    auto* layout = new QHBoxLayout(laidOut);
    auto* managed = new QLabel(QStringLiteral("x"));
    layout->addWidget(managed);
    managed->setGeometry(3, 3, 7, 7);

    scaleWidgetTree(&window, 3, 2);

    QCOMPARE(window.size(), QSize(150, 75));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(label->geometry(), QRect(15, 30, 45, 20)); // 19.5 rounds up
    QCOMPARE(group->geometry(), QRect(60, 0, 90, 60));
    QCOMPARE(inGroup->geometry(), QRect(3, 5, 30, 15));
    QCOMPARE(qtPart->geometry(), QRect(1, 1, 5, 5));
    QCOMPARE(managed->geometry(), QRect(3, 3, 7, 7));

    // Controls that meet keep meeting: each edge is scaled, not each width.
    QWidget row;
    row.resize(416, 100);
    auto* left = new QWidget(&row);
    left->setGeometry(248, 280, 75, 25);
    auto* right = new QWidget(&row);
    right->setGeometry(323, 280, 75, 25);
    scaleWidgetTree(&row, 21, 13);
    QCOMPARE(left->geometry().right() + 1, right->x());
    QCOMPARE(left->geometry(), QRect(401, 452, 121, 41));
}

namespace {

struct ScalableWidget : QWidget, ScalableControl {
    using QWidget::QWidget;
    void changeScale(int numerator, int denominator) override {
        calls << QPair<int, int>(numerator, denominator);
    }
    QList<QPair<int, int>> calls;
};

} // namespace

void TestFonts::scaleWidgetTreeScalesPicturesStyleSheetsAndScalables() {
    QWidget window;
    window.resize(200, 100);
    auto* withPicture = new QPushButton(QStringLiteral("Start"), &window);
    QPixmap picture(16, 16);
    picture.fill(Qt::green);
    withPicture->setIcon(QIcon(picture));
    withPicture->setIconSize(QSize(16, 16));
    auto* plain = new QPushButton(QStringLiteral("Copy"), &window);
    const QSize plainIconSize = plain->iconSize();
    auto* styled = new QWidget(&window);
    styled->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid; margin-top: 6px; } "
                                         "QGroupBox::title { padding: 0 2px; left: 13px; } "
                                         "QLabel { margin: 0.5px; }"));
    auto* scalable = new ScalableWidget(&window);
    auto* inScalable = new ScalableWidget(scalable);

    scaleWidgetTree(&window, 21, 13);

    QCOMPARE(withPicture->iconSize(), QSize(26, 26));
    QCOMPARE(plain->iconSize(), plainIconSize);
    QCOMPARE(styled->styleSheet(),
             QStringLiteral("QGroupBox { border: 2px solid; margin-top: 10px; } "
                            "QGroupBox::title { padding: 0 3px; left: 21px; } "
                            "QLabel { margin: 0.5px; }"));
    QCOMPARE(scalable->calls, (QList<QPair<int, int>>{{21, 13}}));
    QCOMPARE(inScalable->calls, (QList<QPair<int, int>>{{21, 13}}));
}

void TestFonts::scaleByOneChangesNothing() {
    QWidget window;
    window.resize(271, 103);
    auto* label = new QLabel(&window);
    label->setGeometry(16, 16, 241, 19);
    scaleWidgetTree(&window, 13, 13);
    QCOMPARE(window.size(), QSize(271, 103));
    QCOMPARE(label->geometry(), QRect(16, 16, 241, 19));
}

// The stored heights become pixel sizes: the window's by the screen's dots per inch over
// 96, the controls' by the window font's text height over 13; families stay.
void TestFonts::scaleToScreenSetsTheStoredFontHeights() {
    installFontSubstitutes();
    if (QFontInfo(pixelFont(QStringLiteral("Tahoma"), 11)).family() != QLatin1String("Tahoma")) {
        QUORVEL_SKIP_UNAVAILABLE("no Tahoma face");
    }
    QWidget window;
    window.setFont(QFont(QStringLiteral("Tahoma")));
    window.setProperty(kFontHeightProperty, 11);
    window.setFixedSize(416, 561);
    auto* inherits = new QLabel(QStringLiteral("x"), &window);
    auto* own = new QLabel(QStringLiteral("y"), &window);
    own->setFont(QFont(QStringLiteral("Times New Roman")));
    own->setProperty(kFontHeightProperty, 16);
    own->setGeometry(16, 16, 241, 19);

    scaleToScreen(&window, &window);

    const int ppi = screenPixelsPerInch();
    const int windowPixels = mulDiv(11, ppi, kDesignPixelsPerInch);
    QCOMPARE(window.font().pixelSize(), windowPixels);
    QCOMPARE(inherits->font().pixelSize(), windowPixels);
    const int m = textHeight(window.font());
    QCOMPARE(own->font().pixelSize(), mulDiv(16, m, kDesignTextHeight));
    QCOMPARE(own->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(window.size(), QSize(mulDiv(416, m, 13), mulDiv(561, m, 13)));
    if (ppi == kDesignPixelsPerInch) {
        QCOMPARE(own->geometry(), QRect(16, 16, 241, 19));
    }
}

// A box styled by a style sheet on a page built apart and then put into the window (as the
// stored layouts' pages are), with a control of its own font height inside the box or not,
// in a window whose font is in place before its controls are built (takeFontHeightAsBuilt,
// as the program's windows are built) or set only when it is scaled: either way the box and
// the controls end with the fonts they are to have, and the box with its sheet.
void TestFonts::styledBoxKeepsTheFonts_data() {
    QTest::addColumn<bool>("asBuilt");
    QTest::addColumn<bool>("ownHeightInBox");
    QTest::newRow("font as built, own height in the box") << true << true;
    QTest::newRow("font as built, none in the box") << true << false;
    QTest::newRow("font when scaled, own height in the box") << false << true;
    QTest::newRow("font when scaled, none in the box") << false << false;
}

void TestFonts::styledBoxKeepsTheFonts() {
    QFETCH(bool, asBuilt);
    QFETCH(bool, ownHeightInBox);
    installFontSubstitutes();
    if (QFontInfo(pixelFont(QStringLiteral("Tahoma"), 11)).family() != QLatin1String("Tahoma")) {
        QUORVEL_SKIP_UNAVAILABLE("no Tahoma face");
    }
    const int windowPixels = mulDiv(11, screenPixelsPerInch(), kDesignPixelsPerInch);
    const int m = textHeight(pixelFont(QStringLiteral("Tahoma"), windowPixels));
    QWidget window;
    if (asBuilt) {
        takeFontHeightAsBuilt(&window);
    }
    window.setFont(QFont(QStringLiteral("Tahoma")));
    window.setProperty(kFontHeightProperty, 11);
    window.setFixedSize(416, 561);
    if (asBuilt && m == kDesignTextHeight) {
        QCOMPARE(window.font().pixelSize(), windowPixels); // before any control exists
    }
    auto* pages = new QTabWidget(&window);
    pages->setGeometry(0, 0, 416, 337);
    auto* page = new QWidget();
    auto* box = new QGroupBox(page);
    box->setGeometry(4, 104, 101, 201);
    auto* plain = new QLabel(QStringLiteral("OK"), box);
    plain->setGeometry(8, 16, 65, 17);
    auto* own = new QLabel(QStringLiteral("Yes"), ownHeightInBox ? box : page);
    own->setFont(QFont(QStringLiteral("Times New Roman")));
    own->setProperty(kFontHeightProperty, 16);
    own->setGeometry(8, 32, 65, 17);
    pages->addTab(page, QStringLiteral("MessageDlg"));
    const QString sheet = QStringLiteral("QGroupBox { border: 1px solid; margin-top: 6px; }");
    box->setStyleSheet(sheet);
    box->setTitle(QStringLiteral("Buttons"));

    scaleToScreen(&window, &window);

    const auto pixels = [](const QWidget* w) { return QFontInfo(w->font()).pixelSize(); };
    QCOMPARE(window.font().pixelSize(), windowPixels);
    QCOMPARE(pixels(box), windowPixels);
    QCOMPARE(pixels(plain), windowPixels);
    QCOMPARE(plain->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(pixels(own), mulDiv(16, m, kDesignTextHeight));
    QCOMPARE(own->font().family(), QStringLiteral("Times New Roman"));
    const QString scaledSheet =
        QStringLiteral("QGroupBox { border: %1px solid; margin-top: %2px; }")
            .arg(mulDiv(1, m, kDesignTextHeight))
            .arg(mulDiv(6, m, kDesignTextHeight));
    QCOMPARE(box->styleSheet(), m == kDesignTextHeight ? sheet : scaledSheet);
}

QUORVEL_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
