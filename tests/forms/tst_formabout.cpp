// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The About window: size, frame, caption, its five controls, keys that must not close it.
#include "designgeometry.h"
#include "forms/reFormAbout.h"
#include "platform/look/fonts.h"
#include "testmain.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

using quorvel::TFormAbout;
using quorvel::testing::asLaidOut;

namespace {

// The window's controls are reached by their layout names, as a user's tools see them.
QLabel* image(const TFormAbout& form) {
    // The search goes by type as well as by name and returns null on no match. Callers use the
    // result unchecked, so the layout must contain a QLabel with this name.
    return form.findChild<QLabel*>(QStringLiteral("Image1"));
}

} // namespace

// Each test function builds its own form on the stack, so nothing carries over from one test or
// data row to the next.
class TestFormAbout : public QObject {
    Q_OBJECT

private slots:
    void windowIsAFixedDialogFrame();
    void labels_data();
    void labels();
    void pictureCoversClientArea();
    void enterAndEscapeDoNotClose_data();
    void enterAndEscapeDoNotClose();
    void closeBoxCloses();
    void centredOnDesktopEachTime();
};

void TestFormAbout::windowIsAFixedDialogFrame() {
    TFormAbout form;
    form.show();
    QCOMPARE(form.objectName(), QStringLiteral("FormAbout"));
    QCOMPARE(form.windowTitle(), QStringLiteral("FormAbout"));
    // The design size of 271 by 103 goes through asLaidOut, so the expected size follows the
    // form's font. The same size as both minimum and maximum is what stops the user resizing the
    // window.
    const QSize size = asLaidOut(form, QRect(0, 0, 271, 103)).size();
    QCOMPARE(form.size(), size);
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    const Qt::WindowFlags flags = form.windowFlags();
    // The window type is a value inside the mask rather than a single bit, so the hints have to be
    // masked off before comparing.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.isSizeGripEnabled());
}

void TestFormAbout::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Rectangles are in design units. The name label ends at 16 + 19 = 35, three units below the
    // top of the version label at 32, so these two overlap by design.
    QTest::newRow("name") << "LabelSoftwareName" << QRect(16, 16, 241, 19) << "Quorvel"
                          << "Times New Roman" << 16 << true << false;
    QTest::newRow("version") << "LabelVersion" << QRect(16, 32, 241, 13) << "Version 1.0"
                             << "Tahoma" << 13 << false << false;
    QTest::newRow("author") << "LabelAuthor" << QRect(16, 48, 241, 13) << "The Quorvel developers"
                            << "Tahoma" << 13 << false << true;
    QTest::newRow("licence") << "LabelLicence" << QRect(16, 64, 241, 13)
                             << "Licence: GPL-3.0-or-later"
                             << "Tahoma" << 13 << false << false;
}

void TestFormAbout::labels() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    TFormAbout form;
    form.show();
    QLabel* label = form.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), asLaidOut(form, geometry));
    QCOMPARE(label->text(), text);
    // QFont::family() gives the family asked for, not the one the system found, so the row also
    // passes on a machine without that font.
    QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().italic(), italic);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!label->wordWrap());
    QVERIFY(!label->autoFillBackground()); // the picture shows through
    QVERIFY(label->isVisible());
    // Drawn over the picture: created after it.
    QVERIFY(form.children().indexOf(label) > form.children().indexOf(image(form)));
}

void TestFormAbout::pictureCoversClientArea() {
    TFormAbout form;
    form.show();
    const QRect client = asLaidOut(form, QRect(0, 0, 271, 103));
    QCOMPARE(image(form)->geometry(), client);
    // Scaling the contents is what lets a picture 3 pixels wide and 400 high fill the client area.
    QVERIFY(image(form)->hasScaledContents());
    QCOMPARE(image(form)->pixmap().size(), QSize(3, 400));
    // Stretched over the whole client area: bright in the middle, darker at the edges.
    const QImage shot = form.grab().toImage();
    // grab() returns device pixels, so this holds at a device pixel ratio of 1. The coordinates
    // sampled below are then window coordinates too.
    QCOMPARE(shot.size(), client.size());
    // Column 4 is left of the labels, which start at 16, so no text can disturb the sample. The
    // last sample, 5 in from the right, is likewise beyond their right end.
    const int middle = qRed(shot.pixel(4, client.height() / 2));
    QVERIFY2(middle >= 236, qPrintable(QString::number(middle)));
    QVERIFY(qRed(shot.pixel(4, 0)) < 185);
    QVERIFY(qRed(shot.pixel(client.width() - 5, client.height() - 1)) < 185);
}

void TestFormAbout::enterAndEscapeDoNotClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestFormAbout::enterAndEscapeDoNotClose() {
    QFETCH(int, key);
    TFormAbout form;
    bool finished = false;
    connect(&form, &QDialog::finished, this, [&] { finished = true; });
    // open() shows the dialog modally but returns at once, whereas exec() would block before the
    // keys could be sent.
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The key is sent to the dialog and then to a label inside it. A label that ignores a key
    // passes it on to its parent, so both ways in are tried.
    QTest::keyClick(&form, Qt::Key(key));
    QTest::keyClick(form.findChild<QLabel*>(QStringLiteral("LabelVersion")), Qt::Key(key));
    QVERIFY(form.isVisible());
    QVERIFY(!finished);
}

void TestFormAbout::closeBoxCloses() {
    TFormAbout form;
    bool finished = false;
    connect(&form, &QDialog::finished, this, [&] { finished = true; });
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QVERIFY(finished);
}

void TestFormAbout::centredOnDesktopEachTime() {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (int i = 0; i < 2; ++i) {
        TFormAbout form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The frame's size is known only once the window system has shown the window, hence the
        // wait before it.
        const QSize outer = form.frameGeometry().size();
        // Integer division rounds down: on a 1920 by 1080 desktop at 0,0 a 277 by 132 frame goes
        // to (1643 / 2, 948 / 2) = (821, 474).
        QCOMPARE(form.frameGeometry().topLeft(),
                 QPoint(desktop.x() + (desktop.width() - outer.width()) / 2,
                        desktop.y() + (desktop.height() - outer.height()) / 2));
    }
}

QUORVEL_TEST_MAIN(TestFormAbout)
#include "tst_formabout.moc"
