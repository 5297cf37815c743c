// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The windows on a screen that may be too small for them at its own scale, under a window
// manager, as fit_e2e.sh sets the cases up: each window lies wholly, frame and all, in the
// screen's available area, centred there; a window that does not fit at the screen's scale
// takes the largest scale at which it does, and the About window and the MessageBox page
// take the main window's; a window so fitted still shows every caption whole. A message
// dialog wraps its row of buttons only where the one row would not fit.
//
// QUORVEL_EXPECT_PPI and QUORVEL_EXPECT_RATIO name the screen's dots per inch in the
// windows' pixels and Qt's own scale; QUORVEL_EXPECT_FITTED=1 that the main window does not
// fit at the screen's scale, QUORVEL_EXPECT_WRAP=1 that a row of eleven buttons does not.
#include "designgeometry.h"
#include "forms/reFormAbout.h"
#include "forms/reMainForm.h"
#include "layoutfaults.h"
#include "platform/look/appearance.h"
#include "platform/look/fonts.h"
#include "platform/look/scaling.h"
#include "platform/widgets/tmessageform.h"
#include "testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <map>

using namespace quorvel;

namespace {

// The main window's client area and the About window's size in their stored layouts.
constexpr QSize kMainDesign(416, 561);
constexpr QRect kAboutDesign(0, 0, 271, 103);
// The windows' stored font height.
constexpr int kWindowFontHeight = 11;

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window, once its window manager has framed and the program has placed it, lies
// wholly in the available area, centred there.
void checkOnScreen(QWidget& window) {
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY2(!window.windowHandle()->frameMargins().isNull(),
                 "the window manager did not frame the window");
    QTRY_VERIFY2(area().contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1 beyond the available area %2")
                                .arg(describe(window.frameGeometry()), describe(area()))));
    const QPoint offCentre = window.frameGeometry().center() - area().center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(describe(window.frameGeometry())));
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

    int ppi_ = 96;
    bool fitted_ = false;
    bool wrap_ = false;

    // The window font's pixel size at the screen's own scale.
    int screenFontPixels() const { return platform::mulDiv(kWindowFontHeight, ppi_, 96); }

private slots:
    void initTestCase() {
        if (QFontInfo(QFont(QStringLiteral("Tahoma"))).family() != QLatin1String("Tahoma")) {
            QUORVEL_SKIP_UNAVAILABLE(
                "no Tahoma face: the windows are scaled to another font's text height");
        }
        ppi_ = qEnvironmentVariableIntValue("QUORVEL_EXPECT_PPI");
        fitted_ = qEnvironmentVariableIntValue("QUORVEL_EXPECT_FITTED") == 1;
        wrap_ = qEnvironmentVariableIntValue("QUORVEL_EXPECT_WRAP") == 1;
        QVERIFY2(ppi_ > 0, "QUORVEL_EXPECT_PPI names the screen's dots per inch");
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(),
                 qEnvironmentVariable("QUORVEL_EXPECT_RATIO", QStringLiteral("1")).toDouble());
        QCOMPARE(platform::screenPixelsPerInch(), ppi_);
    }

    // The main window lies on the screen at the largest scale that lets it, and shows every
    // caption of both pages whole; the pages' own fonts follow that scale.
    void mainWindow() {
        TMainForm form;
        form.show();
        QUORVEL_CHECK(checkOnScreen(form));
        auto* clientArea = form.findChild<QWidget*>(QStringLiteral("ClientArea"));
        QVERIFY(clientArea);

        const int pixels = form.font().pixelSize();
        const int scale = platform::textHeight(form.font());
        QCOMPARE(clientArea->size(), testing::asLaidOut(form, QRect({}, kMainDesign)).size());
        if (!fitted_) {
            QCOMPARE(pixels, screenFontPixels());
        } else {
            QVERIFY2(pixels < screenFontPixels(), qPrintable(QString::number(pixels)));
            // At the next larger scale the client area alone, with what surrounds it now,
            // would not fit.
            QFont larger = form.font();
            int next = scale;
            for (int p = pixels + 1; p <= screenFontPixels() && next == scale; ++p) {
                larger.setPixelSize(p);
                next = platform::textHeight(larger);
            }
            QVERIFY(next > scale);
            const QSize around = form.frameGeometry().size() - clientArea->size();
            const auto atNext = [next](int design) {
                return int(std::lround(double(design) * next / platform::kDesignTextHeight));
            };
            const QSize wanted =
                QSize(atNext(kMainDesign.width()), atNext(kMainDesign.height())) + around;
            QVERIFY2(wanted.width() > area().width() || wanted.height() > area().height(),
                     qPrintable(QStringLiteral("%1 px would fit as %2 x %3")
                                    .arg(next)
                                    .arg(wanted.width())
                                    .arg(wanted.height())));
        }

        auto* types = form.findChild<QComboBox*>(QStringLiteral("CB_MsgDlg_PredefinedTypes"));
        QCOMPARE(types->font().pixelSize(), scale); // its own 13 pixels, scaled
        QStringList faults = testing::layoutFaults(clientArea);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

        auto* pages = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        pages->setCurrentIndex(1);
        auto* sets = form.findChild<QComboBox*>(QStringLiteral("CB_MsgBox_Buttons"));
        QVERIFY(sets && sets->isVisible());
        QCOMPARE(QFontInfo(sets->font()).pixelSize(), pixels);
        faults = testing::layoutFaults(clientArea);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        QCOMPARE(form.findChild<QWidget*>(QStringLiteral("Button_MsgBox_Start"))->geometry(),
                 form.findChild<QWidget*>(QStringLiteral("Button_MsgDlg_Start"))->geometry());
    }

    // The About window, opened from the main window, takes the main window's scale.
    void aboutWindow() {
        TMainForm form;
        form.show();
        QUORVEL_CHECK(checkOnScreen(form));
        TFormAbout about(&form);
        about.show();
        QUORVEL_CHECK(checkOnScreen(about));
        QCOMPARE(about.font().pixelSize(), form.font().pixelSize());
        QCOMPARE(about.size(), testing::asLaidOut(about, kAboutDesign).size());
        // The labels overlap one another by design; each shows its whole text across.
        for (const char* name :
             {"LabelSoftwareName", "LabelVersion", "LabelAuthor", "LabelLicence"}) {
            const auto* label = about.findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        }
    }

    // A message dialog with all eleven buttons, and a message box with a title far wider
    // than the screen, lie on the screen. The buttons stand in one row where it fits, else
    // in rows, in their order, each centred and as wide as the others.
    void messageDialogs() {
        platform::TMessageForm form(QStringLiteral("Save the changes to the document?"), 3, 0x7FF,
                                    0);
        form.show();
        QUORVEL_CHECK(checkOnScreen(form));
        std::map<int, QList<const QPushButton*>> rows;
        for (const QPushButton* button : form.buttons()) {
            rows[button->y()] << button;
        }
        QCOMPARE(rows.size() > 1, wrap_);
        const int buttonWidth = form.buttons().first()->width();
        int previousCount = int(form.buttons().size());
        for (const auto& [y, row] : rows) {
            QVERIFY(row.size() <= previousCount); // the longer rows first
            previousCount = int(row.size());
            for (qsizetype i = 0; i < row.size(); ++i) {
                QCOMPARE(row[i]->width(), buttonWidth);
                QVERIFY(i == 0 || row[i]->x() > row[i - 1]->x());
            }
            const int left = row.first()->x();
            const int right = form.width() - row.last()->geometry().right() - 1;
            QVERIFY(qAbs(left - right) <= 1);
        }
        QCOMPARE(rows.begin()->second.first(), form.buttons().first());
        QCOMPARE(rows.rbegin()->second.last(), form.buttons().last());
        const QStringList faults = testing::layoutFaults(&form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

        platform::TMessageForm box(QStringLiteral("Text"), QString(300, QLatin1Char('W')),
                                   std::nullopt, {{QStringLiteral("OK"), 1}}, 0, 0);
        box.show();
        QUORVEL_CHECK(checkOnScreen(box));
    }
};

// Not QUORVEL_TEST_MAIN: Qt Test's set-up makes the application count 96 dots per inch
// whatever the screen.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::platform::initializeApplication();
    const quorvel::testing::ModalWatch watch;
    TestFit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return quorvel::testing::exitStatus(QTest::qExec(&test, argc, argv), watch);
}

#include "tst_fit.moc"
