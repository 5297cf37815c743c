// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box window, on a real X server under a window manager: each button set's row,
// its default button, Escape and the close box, the title, the icon and Ctrl+C.
#include "messageformdriver.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/tmessageform.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace quorvel::platform;
using namespace quorvel::testing;

namespace {

// The values go to MessageBox as its set argument, from 0 for kOk to 6 for kCancelTryContinue, so
// the order of the names matters.
enum Set {
    kOk,
    kOkCancel,
    kAbortRetryIgnore,
    kYesNoCancel,
    kYesNo,
    kRetryCancel,
    kCancelTryContinue
};
// The icons count from 0, which leaves -1 to mean that none was chosen.
enum Icon { kNone = -1, kError, kQuestion, kWarning, kInformation };

// Calls MessageBox and, once the box is up and active, hands it to drive.
int runBox(std::string_view text, std::string_view caption, int set, bool help, int icon,
           int defaultButton, const std::function<void(TMessageForm&)>& drive) {
    return runMessageForm(
        "MessageBox", [&] { return MessageBox(text, caption, set, help, icon, defaultButton); },
        drive);
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

    QStringList reported;

private slots:
    void init() {
        reported.clear();
        // The reporter holds this object, so cleanup puts an empty one in its place after each
        // test.
        setErrorReporter([this](const QString& m) { reported << m; });
    }
    void cleanup() { setErrorReporter({}); }

    // Each set's row in its order, the default button focused (Enter presses it), and what
    // Escape and the close box give: Cancel's result, OK's where OK stands alone, and
    // nothing (the box stays open) for a set without either.
    void eachSet_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("help");
        // A place in the row counted from 0, Help included, not a result code.
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<int>("enterResult");
        QTest::addColumn<int>("escapeResult");
        const QString yes = QStringLiteral("&Oui"), no = QStringLiteral("&Non");
        const QString ok = QStringLiteral("OK"), cancel = QStringLiteral("Annuler");
        const QString abort = QStringLiteral("&Abandonner"), retry = QStringLiteral("&Retenter");
        const QString ignore = QStringLiteral("&Ignorer"), help = QStringLiteral("&Aide");
        const QString tryAgain = QString::fromUtf8("&Réessayer");
        const QString cont = QStringLiteral("&Continuer");
        QTest::newRow("OK") << int(kOk) << false << 0 << QStringList{ok} << 1 << 1;
        // Place 1 is Help here. Enter asks for help and leaves the box open, so the driver closes
        // it with kStillOpen, while Escape still gives OK's result, 1.
        QTest::newRow("OK, Help, second default")
            << int(kOk) << true << 1 << QStringList{ok, help} << kStillOpen << 1;
        QTest::newRow("OK Cancel, second default")
            << int(kOkCancel) << false << 1 << QStringList{ok, cancel} << 2 << 2;
        // Place 2 is Ignore, whose result is 5. The set has neither Cancel nor OK, so Escape
        // leaves the box open.
        QTest::newRow("Abort Retry Ignore, third default")
            << int(kAbortRetryIgnore) << false << 2 << QStringList{abort, retry, ignore} << 5
            << kStillOpen;
        QTest::newRow("Yes No Cancel")
            << int(kYesNoCancel) << false << 0 << QStringList{yes, no, cancel} << 6 << 2;
        QTest::newRow("Yes No, second default")
            << int(kYesNo) << false << 1 << QStringList{yes, no} << 7 << kStillOpen;
        QTest::newRow("Retry Cancel")
            << int(kRetryCancel) << false << 0 << QStringList{retry, cancel} << 4 << 2;
        // Help comes after the set's own three buttons, which makes it place 3. Cancel is first in
        // this row and still answers Escape with 2.
        QTest::newRow("Cancel Try Again Continue, Help, fourth default")
            << int(kCancelTryContinue) << true << 3 << QStringList{cancel, tryAgain, cont, help}
            << kStillOpen << 2;
        QTest::newRow("Cancel Try Again Continue, second default")
            << int(kCancelTryContinue) << false << 1 << QStringList{cancel, tryAgain, cont} << 10
            << 2;
        QTest::newRow("Cancel Try Again Continue, third default")
            << int(kCancelTryContinue) << false << 2 << QStringList{cancel, tryAgain, cont} << 11
            << 2;
    }
    // One box can be closed only once, so each row opens three: one for Enter, which also checks
    // the row and the focus, one for Escape and one for the close box.
    void eachSet() {
        QFETCH(int, set);
        QFETCH(bool, help);
        QFETCH(int, defaultButton);
        QFETCH(QStringList, row);
        QFETCH(int, enterResult);
        QFETCH(int, escapeResult);
        const auto check = [&](TMessageForm& form) {
            QCOMPARE(captions(form), row);
            QPushButton* chosen = form.buttons().at(defaultButton);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(chosen));
            QVERIFY(chosen->isDefault());
            // The close box is offered only where closing has a result. A Yes and No set, for one,
            // must come without the hint.
            QCOMPARE(bool(form.windowFlags() & Qt::WindowCloseButtonHint),
                     escapeResult != kStillOpen);
        };
        QCOMPARE(runBox("Text", "Title", set, help, kInformation, defaultButton,
                        [&](TMessageForm& form) {
                            check(form);
                            press(form, Qt::Key_Return);
                        }),
                 enterResult);
        QCOMPARE(runBox("Text", "Title", set, help, kInformation, defaultButton,
                        [&](TMessageForm& form) { press(form, Qt::Key_Escape); }),
                 escapeResult);
        // Where the set has no answer to closing, the request must be refused: the window is then
        // still visible after the drive, and the driver ends it with kStillOpen.
        QCOMPARE(runBox("Text", "Title", set, help, kInformation, defaultButton,
                        [&](TMessageForm& form) { form.close(); }),
                 escapeResult);
        // Only Help reports, as the help request fails; the box stays open.
        QCOMPARE(reported,
                 help && enterResult == kStillOpen ? QStringList{kHelpError} : QStringList{});
    }

    // Every button gives its own result; Help reports its failure and leaves the box open.
    void buttonResults() {
        // The results stand in the order of the row, so the index of a result is also the index of
        // its button.
        const QList<QPair<int, QList<int>>> sets{{kOk, {1}},
                                                 {kOkCancel, {1, 2}},
                                                 {kAbortRetryIgnore, {3, 4, 5}},
                                                 {kYesNoCancel, {6, 7, 2}},
                                                 {kYesNo, {6, 7}},
                                                 {kRetryCancel, {4, 2}},
                                                 {kCancelTryContinue, {2, 10, 11}}};
        for (const auto& [set, results] : sets) {
            for (int i = 0; i < results.size(); ++i) {
                // Help is asked for in every set. It is added at the end, so the places of the
                // other buttons do not move.
                QCOMPARE(runBox("Text", "", set, true, kNone, 0,
                                [i](TMessageForm& form) { form.buttons().at(i)->click(); }),
                         results[i]);
            }
            // Help is the last button whatever the set. Its click has no result of its own, so the
            // driver closes the box.
            QCOMPARE(runBox("Text", "", set, true, kNone, 0,
                            [](TMessageForm& form) { form.buttons().last()->click(); }),
                     kStillOpen);
        }
        // One report for each of the seven sets: clicks on the other buttons must add none.
        QCOMPARE(reported.size(), 7);
    }

    // The caption is the title as it is, an empty caption an empty title; the icon is
    // shown only when one is chosen.
    void titleAndIcon_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty caption, no icon") << "" << int(kNone) << "";
        QTest::newRow("error") << "Erreur grave" << int(kError) << "Erreur grave";
        QTest::newRow("question") << "Q?" << int(kQuestion) << "Q?";
        // A title has one line, so the CR LF pair becomes a single space, not two.
        QTest::newRow("warning, line break") << "Two\r\nlines" << int(kWarning) << "Two lines";
        QTest::newRow("information") << "Info" << int(kInformation) << "Info";
    }
    void titleAndIcon() {
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(QString, title);
        // The result is of no interest: the drive only looks, and the driver then closes the box.
        runBox("Text", caption.toStdString(), kOk, false, icon, 0, [&](TMessageForm& form) {
            QCOMPARE(form.windowTitle(), title);
            // Without an icon there is no label at all, rather than an empty one.
            QCOMPARE(form.iconLabel() != nullptr, icon != kNone);
            if (form.iconLabel()) {
                QVERIFY(!form.iconLabel()->pixmap().isNull());
            }
        });
    }

    // Ctrl+C copies the box as MessageDlg's window copies itself.
    void copy() {
        // Starting from an empty clipboard, text left by an earlier test cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        // The expected text shows what is changed and what is not: the captions lose their
        // accelerator marks and each is followed by three spaces, while the message keeps its
        // double ampersand, line break and tab. The bytes are read after the box has closed, so
        // the copy must outlive it.
        runBox("A && B\r\n\tsecond", "Caption", kCancelTryContinue, true, kWarning, 0,
               [](TMessageForm& form) { press(form, Qt::Key_C, Qt::ControlModifier); });
        QCOMPARE(clipboardBytes(), QString::fromUtf8("---------------------------\r\n"
                                                     "Caption\r\n"
                                                     "---------------------------\r\n"
                                                     "A && B\r\n\tsecond\r\n"
                                                     "---------------------------\r\n"
                                                     "Annuler   Réessayer   Continuer   Aide   \r\n"
                                                     "---------------------------\r\n")
                                       .toUtf8());
    }

    // Text and caption show every ampersand as written, as the system's message box does:
    // none marks an accelerator, "&&" shows two. The buttons keep theirs.
    void ampersandsShowAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << "Save & close";
        QTest::newRow("two") << "A && B";
        QTest::newRow("before a letter") << "&Oui";
        QTest::newRow("last") << "Fin &";
    }
    void ampersandsShowAsWritten() {
        QFETCH(QString, text);
        runBox(text.toStdString(), text.toStdString(), kYesNo, false, kNone, 0,
               [&](TMessageForm& form) {
                   QCOMPARE(form.windowTitle(), text);
                   QCOMPARE(captions(form), (QStringList{"&Oui", "&Non"}));
                   CaptionText& shown = *form.messageText();
                   QCOMPARE(shown.laidOutText(), text);
                   // As wide as the plain text, and drawn as it is: no mark taken out or
                   // underlined.
                   QCOMPARE(shown.width(),
                            shown.fontMetrics()
                                .boundingRect(QRect(0, 0, 400, 0), Qt::AlignLeft, text)
                                .width());
                   const QColor background = shown.palette().color(QPalette::Window);
                   QImage expected(shown.size(), QImage::Format_ARGB32);
                   expected.fill(background);
                   {
                       QPainter painter(&expected);
                       painter.setFont(shown.font());
                       painter.setPen(shown.palette().color(QPalette::WindowText));
                       painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop, text);
                   }
                   QImage drawn(shown.size(), QImage::Format_ARGB32);
                   drawn.fill(background);
                   shown.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
                   QCOMPARE(drawn, expected);
               });
    }

    // A word wider than half the screen is broken, as in MessageDlg's window; a word of
    // ampersands is measured with all of them.
    void longWordIsBroken_data() {
        QTest::addColumn<char>("letter");
        QTest::newRow("letters") << 'W';
        QTest::newRow("ampersands") << '&';
    }
    void longWordIsBroken() {
        QFETCH(char, letter);
        const std::string word(2000, letter);
        runBox(word, "", kOk, false, kNone, 0, [](TMessageForm& form) {
            QVERIFY(form.width() <= form.screen()->geometry().width());
            QVERIFY(form.messageText()->width() <= form.screen()->geometry().width() / 2);
            QVERIFY(form.messageText()->height() > form.fontMetrics().height());
        });
    }
};

QUORVEL_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
