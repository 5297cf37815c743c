// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The windows on the screen this process runs on, which screens_e2e.sh sets up: at 96
// dots per inch; at 144 that the program scales itself (the window font 11 px becomes
// 17 px, whose text height 21 scales the layout by 21/13); and at 144 that Qt scales by a
// device pixel ratio of 1.5, where the windows keep their 96-dpi layout in logical
// pixels. In every case each control shows all of its caption and picture, and no two
// controls draw over each other.
//
// QUORVEL_EXPECT_DPI and QUORVEL_EXPECT_RATIO name the case that was set up.
#include "core/generator.h"
#include "core/messagebox.h"
#include "core/messageboxfunction.h"
#include "core/messagedlgfunction.h"
#include "designgeometry.h"
#include "forms/functionpage.h"
#include "forms/reFormAbout.h"
#include "forms/reMainForm.h"
#include "layoutfaults.h"
#include "platform/look/appearance.h"
#include "platform/look/fonts.h"
#include "platform/look/pictures.h"
#include "platform/look/scaling.h"
#include "platform/widgets/tmessageform.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>
#include <memory>
#include <string>

using namespace quorvel;

namespace {

// What each case must give, in the windows' logical pixels.
struct Expected {
    int windowFont;     // the main window's and the About window's font
    QSize clientArea;   // the main window's, below the menu bar
    int ownFont13;      // a control's own 13-pixel font (the dialog-type box, About labels)
    int paneFont;       // the output pane's text
    int gutterWidth;    // the output pane's gutter
    QSize about;        // the About window's client area
    int aboutNameFont;  // the About window's 16-pixel name
    int minButtonWidth; // the message dialog's buttons
    int buttonPicture;  // the main window's buttons' pictures, across
};

const Expected kAt96{11, {416, 561}, 13, 13, 30, {271, 103}, 16, 75, 16};
const Expected kAt144{17, {672, 906}, 21, 21, 48, {438, 166}, 26, 113, 26};
const Expected kAt192{22, {864, 1165}, 27, 27, 62, {563, 214}, 33, 150, 33};

using testing::layoutFaults;

int fontPixels(const QWidget* w) {
    return QFontInfo(w->font()).pixelSize();
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT

    int dpi_ = 96;
    double ratio_ = 1;
    Expected expected_ = kAt96;

private slots:
    void initTestCase() {
        platform::installFontSubstitutes();
        if (QFontInfo(QFont(QStringLiteral("Tahoma"))).family() != QLatin1String("Tahoma")) {
            QUORVEL_SKIP_UNAVAILABLE(
                "no Tahoma face: the windows are scaled to another font's text height");
        }
        dpi_ = qEnvironmentVariableIntValue("QUORVEL_EXPECT_DPI");
        ratio_ = qEnvironmentVariable("QUORVEL_EXPECT_RATIO", QStringLiteral("1")).toDouble();
        QVERIFY2(dpi_ > 0, "QUORVEL_EXPECT_DPI names the screen's dots per inch");
        const int logical = qRound(dpi_ / ratio_);
        expected_ = logical == 192 ? kAt192 : logical == 144 ? kAt144 : kAt96;
    }

    // The case was set up as named: Qt reports the screen's density and its own ratio.
    void screenIsAsSetUp() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), ratio_);
        QCOMPARE(qRound(screen->logicalDotsPerInchY() * ratio_), dpi_);
        QCOMPARE(platform::screenPixelsPerInch(), qRound(dpi_ / ratio_));
    }

    // Every tab stands whole in the bar beside the others, with no scroll arrows, and each
    // is reached by a click where the bar shows it (after the arrows, were there any) and by
    // Ctrl+Tab and Ctrl+Shift+Tab from the page shown; the window keeps its size.
    void everyTabShownAndReachable() {
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QSize size = form->size();
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        QVERIFY(tabs);
        QTabBar* bar = tabs->tabBar();
        auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"));
        auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"));
        QVERIFY(left && right);
        // What the bar shows of its tabs: all of it, less the arrows where they show.
        const auto shown = [&] {
            QRect area = bar->rect();
            if (left->isVisible()) {
                area.setRight(std::min(left->x(), right->x()) - 1);
            }
            return area;
        };
        const int count = tabs->count();
        QCOMPARE(count, int(functionPages().size()));
        for (int k = 1; k <= count; ++k) {
            const int i = k % count;
            for (int presses = 0; presses < count && !shown().contains(bar->tabRect(i));
                 ++presses) {
                QTest::mouseClick(bar->tabRect(i).left() < shown().left() ? left : right,
                                  Qt::LeftButton);
            }
            QVERIFY2(shown().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            QCOMPARE(tabs->currentIndex(), i);
            QVERIFY(tabs->currentWidget()->isVisible());
            QCOMPARE(form->size(), size);
        }

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // From the first control of the page shown.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            auto* page = qobject_cast<TFunctionPage*>(tabs->currentWidget());
            QWidget* first = page->tabStops().front();
            first->setFocus(Qt::TabFocusReason);
            QTest::keyClick(first, key, modifiers);
        };
        for (int k = 1; k <= count; ++k) {
            press(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), k % count);
            QCOMPARE(form->size(), size);
        }
        for (int k = 1; k <= count; ++k) {
            press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(tabs->currentIndex(), (count - k) % count);
            QCOMPARE(form->size(), size);
        }

        // The captions fit the window's width: no arrows, every tab whole in the bar.
        QVERIFY2(!left->isVisible() && !right->isVisible(), "the tab bar shows scroll arrows");
        for (int i = 0; i < count; ++i) {
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabText(i)));
        }
    }

    // Each page, built when first shown, is scaled as the first page is: each control of its
    // stored layout stands where the layout puts it at the window's scale (unless a layout
    // of Qt's places it), has the window font or its own height scaled, shows all of its
    // caption and draws over no other.
    void everyPageScaledAsTheFirst_data() {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const FunctionPage* row : functionPages()) {
            QTest::newRow(row->tabName) << index++;
        }
    }
    void everyPageScaledAsTheFirst() {
        QFETCH(int, index);
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        tabs->setCurrentIndex(index);
        auto* page = qobject_cast<TFunctionPage*>(tabs->currentWidget());
        QVERIFY(page && page->isBuilt() && page->isVisible());
        const QStringList faults =
            layoutFaults(form->findChild<QWidget*>(QStringLiteral("ClientArea")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

        // The page's stored layout: the same page built on its own, not scaled.
        const PageHost host{};
        const std::unique_ptr<TFunctionPage> stored(functionPages()[index]->make(nullptr, host));
        stored->build();
        const int scale = platform::textHeight(form->font());
        for (const QWidget* design : stored->findChildren<QWidget*>()) {
            const QString name = design->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) {
                continue;
            }
            const auto* control = page->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            const int height = design->property(platform::kFontHeightProperty).toInt();
            const int pixels = height > 0
                                   ? platform::mulDiv(height, scale, platform::kDesignTextHeight)
                                   : expected_.windowFont;
            QVERIFY2(fontPixels(control) == pixels,
                     qPrintable(QStringLiteral("%1: font %2 px, not %3")
                                    .arg(name)
                                    .arg(fontPixels(control))
                                    .arg(pixels)));
            if (design->parentWidget()->layout() == nullptr) {
                QVERIFY2(control->geometry() == testing::asLaidOut(*form, design->geometry()),
                         qPrintable(name));
            }
        }
        // Each group box draws its frame with the sheet's lengths at the window's scale.
        const QString margin = QStringLiteral("margin-top: %1px")
                                   .arg(platform::mulDiv(6, scale, platform::kDesignTextHeight));
        for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
            QVERIFY2(box->styleSheet().contains(margin),
                     qPrintable(box->objectName() + QLatin1String(": ") + box->styleSheet()));
        }
    }

    void mainWindow() {
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        auto* clientArea = form->findChild<QWidget*>(QStringLiteral("ClientArea"));
        QVERIFY(clientArea);
        QCOMPARE(clientArea->size(), expected_.clientArea);
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->font().pixelSize(), expected_.windowFont);
        QCOMPARE(fontPixels(form->findChild<QGroupBox*>(QStringLiteral("GB_MsgDlg_Buttons"))),
                 expected_.windowFont);
        QCOMPARE(
            fontPixels(form->findChild<QCheckBox*>(QStringLiteral("CB_MsgDlg_Btn_mrYesToAll"))),
            expected_.windowFont);
        auto* types = form->findChild<QComboBox*>(QStringLiteral("CB_MsgDlg_PredefinedTypes"));
        QCOMPARE(types->font().pixelSize(), expected_.ownFont13);
        QCOMPARE(types->font().family(), QStringLiteral("Tahoma"));

        auto* pane = form->findChild<QsciScintilla*>(QStringLiteral("SynEdit1"));
        const double points =
            pane->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT)) /
            double(QsciScintillaBase::SC_FONT_SIZE_MULTIPLIER);
        QCOMPARE(qRound(points * platform::screenPixelsPerInch() / 72), expected_.paneFont);
        QCOMPARE(pane->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL),
                 long(expected_.gutterWidth));

        const QStringList faults = layoutFaults(clientArea);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));

        // With the note on what has no control of its own, and each button in turn the
        // default one, shown bold: still every caption whole, nothing drawn over another.
        DialogRequest request;
        request.message = "Message";
        request.caption = std::string(200, 'W');
        request.comparison = Comparison::NotEqual;
        request.embedded = true;
        request.buttons.fill(true);
        for (int i = 0; i < kButtonCount; ++i) {
            request.defaultButton = i;
            form->setRequest(AnyRequest(messagedlg::callFunction(), request));
            const QStringList withNote = layoutFaults(clientArea);
            QVERIFY2(withNote.isEmpty(), qPrintable(withNote.join(QLatin1String("; "))));
        }
    }

    // The MessageBox page, built when first shown, is scaled as the first page: every
    // caption whole and nothing drawn over another, whatever the button set, and its
    // controls with a font of their own have the scaled 13 pixels.
    void messageBoxPage() {
        auto form = std::make_unique<TMainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto* clientArea = form->findChild<QWidget*>(QStringLiteral("ClientArea"));
        MessageBoxRequest request;
        request.message = "Message";
        request.caption = std::string(200, 'W');
        request.otherFlags.fill(true);
        request.returnValues.fill(true);
        request.function = BoxFunction::Wide;
        // With the note on what has no control of its own, beside the text label.
        request.comparison = Comparison::NotEqual;
        request.embedded = true;
        for (int set = 0; set < kBoxButtonSetCount; ++set) {
            request.buttonSet = set;
            request.help = set % 2 == 0;
            request.defaultButton = boxButtonCount(set, request.help) - 1;
            form->setRequest(AnyRequest(messagebox::callFunction(), request));
            const QStringList faults = layoutFaults(clientArea);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        }
        auto* sets = form->findChild<QComboBox*>(QStringLiteral("CB_MsgBox_Buttons"));
        QVERIFY(sets);
        QCOMPARE(fontPixels(sets), expected_.windowFont);
        QCOMPARE(fontPixels(form->findChild<QCheckBox*>(QStringLiteral("CB_MsgBox_Help"))),
                 expected_.windowFont);
        QCOMPARE(
            fontPixels(form->findChild<QCheckBox*>(QStringLiteral("CB_MsgBox_Res_IDTRYAGAIN"))),
            expected_.windowFont);
        QVERIFY(form->findChild<QLabel*>(QStringLiteral("Label_MsgBox_Carried"))->isVisible());
        // The page's Start button lies where the first page's does.
        QCOMPARE(form->findChild<QWidget*>(QStringLiteral("Button_MsgBox_Start"))->geometry(),
                 form->findChild<QWidget*>(QStringLiteral("Button_MsgDlg_Start"))->geometry());
    }

    // The buttons' pictures grow with the window. Where the program scales it, each is its
    // 2x picture scaled down smoothly, not its 1x picture enlarged; at 96 dots per inch it
    // is the 1x picture as it is; where Qt scales the window, it is what Qt picks from the
    // two.
    void buttonPictures_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Start") << "Button_MsgDlg_Start"
                               << "start";
        QTest::newRow("Copy") << "Button_MsgDlg_CopyToClipboard"
                              << "copy";
        QTest::newRow("Preview") << "Button_MsgDlg_Preview"
                                 << "preview";
    }
    void buttonPictures() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* pictured = form.findChild<QPushButton*>(button);
        QVERIFY(pictured);
        const int side = expected_.buttonPicture;
        QCOMPARE(pictured->iconSize(), QSize(side, side));

        const QString path = QStringLiteral(":/pictures/") + picture;
        const QString oneX = path + QStringLiteral(".rgba");
        const QString twoX = path + QStringLiteral("@2x.rgba");
        const QImage one = platform::pictureIcon({oneX}).pixmap(QSize(16, 16), 1.0).toImage();
        const QImage two = platform::pictureIcon({twoX}).pixmap(QSize(16, 16), 2.0).toImage();
        QCOMPARE(one.size(), QSize(16, 16));
        QCOMPARE(two.size(), QSize(32, 32));
        // A picture of side pixels across at 1x.
        const auto sized = [side](const QImage& image, Qt::TransformationMode mode) {
            QImage scaled = image.scaled(side, side, Qt::IgnoreAspectRatio, mode);
            scaled.setDevicePixelRatio(1);
            return QIcon(QPixmap::fromImage(scaled));
        };
        // The button as drawn with the picture given.
        const auto drawnWith = [pictured](const QIcon& icon) {
            const QIcon own = pictured->icon();
            pictured->setIcon(icon);
            const QImage drawn = pictured->grab().toImage();
            pictured->setIcon(own);
            return drawn;
        };

        QIcon like;
        QIcon unlike;
        if (ratio_ != 1) {
            like = platform::pictureIcon({oneX, twoX});
            unlike = sized(two, Qt::SmoothTransformation);
        } else if (side == 16) {
            like = QIcon(QPixmap::fromImage(one));
            unlike = sized(two, Qt::SmoothTransformation);
        } else {
            like = sized(two, Qt::SmoothTransformation);
            unlike = sized(one, Qt::FastTransformation);
        }
        const QImage drawn = pictured->grab().toImage();
        QCOMPARE(drawn, drawnWith(like));
        QVERIFY(drawn != drawnWith(unlike));
    }

    void aboutWindow() {
        TFormAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.size(), expected_.about);
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.font().pixelSize(), expected_.windowFont);
        auto* name = about.findChild<QLabel*>(QStringLiteral("LabelSoftwareName"));
        QCOMPARE(name->font().pixelSize(), expected_.aboutNameFont);
        QCOMPARE(name->font().family(), QStringLiteral("Times New Roman"));
        QVERIFY(name->font().bold());
        auto* author = about.findChild<QLabel*>(QStringLiteral("LabelAuthor"));
        QCOMPARE(author->font().pixelSize(), expected_.ownFont13);
        QVERIFY(author->font().italic());
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Image1"))->geometry(),
                 QRect(QPoint(0, 0), expected_.about));
        // The labels overlap one another by design (the name's lowest pixels reach into the
        // version line); each shows its whole text across.
        for (const char* labelName :
             {"LabelSoftwareName", "LabelVersion", "LabelAuthor", "LabelLicence"}) {
            const auto* label = about.findChild<QLabel*>(QLatin1String(labelName));
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     labelName);
            QVERIFY(about.rect().contains(label->geometry()));
        }
    }

    // The message dialog's font is the system's message font at the screen's density; its
    // buttons' least width goes with the density, and every caption fits its button.
    void messageDialog() {
        platform::TMessageForm form(QStringLiteral("Save the changes to the document?"), 3,
                                    0x040B /* Yes, No, Cancel, Help */, 0);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.buttons().size(), 4);
        int widest = expected_.minButtonWidth;
        for (const QPushButton* button : form.buttons()) {
            widest = std::max(widest, button->sizeHint().width());
        }
        for (const QPushButton* button : form.buttons()) {
            QCOMPARE(button->width(), widest);
        }
        const QFont messageFont = QApplication::font("QMessageBoxLabel");
        const int systemPixels = messageFont.pixelSize() > 0
                                     ? messageFont.pixelSize()
                                     : qRound(messageFont.pointSizeF() * dpi_ / ratio_ / 72);
        QCOMPARE(fontPixels(form.messageText()), systemPixels);
        const QStringList faults = layoutFaults(&form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        QVERIFY(form.messageText()->width() >=
                form.messageText()->fontMetrics().horizontalAdvance(form.messageText()->text()));
    }
};

// Not QUORVEL_TEST_MAIN: Qt Test's set-up makes the application count 96 dots per inch
// whatever the screen.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::platform::initializeApplication();
    const quorvel::testing::ModalWatch watch;
    TestScreens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return quorvel::testing::exitStatus(QTest::qExec(&test, argc, argv), watch);
}

#include "tst_screens.moc"
