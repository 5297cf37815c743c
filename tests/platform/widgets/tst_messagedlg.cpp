// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "clipboardtaken.h"
#include "messageformdriver.h"
#include "platform/look/placement.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tmessageform.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>
#include <string>

using namespace quorvel::platform;
using namespace quorvel::testing;

namespace {

// Button bits.
enum : std::uint16_t {
    // The bit position does double duty: it sets a button's place in the row, and it is the number
    // the defaultButton argument takes. No is the mask 2 in a button set, but 1 when asked for as
    // the default. Renumbering a bit changes both.
    Yes = 1 << 0,
    No = 1 << 1,
    Ok = 1 << 2,
    Cancel = 1 << 3,
    Abort = 1 << 4,
    Retry = 1 << 5,
    Ignore = 1 << 6,
    All = 1 << 7,
    NoToAll = 1 << 8,
    YesToAll = 1 << 9,
    Help = 1 << 10,
    Close = 1 << 11, // mbClose, carried from a call read
};

// The copy test spells this sentence out again in its expected bytes, so a change here must be
// made there too.
const char* const kNotReady = "You have not entered all the necessary data.";

// Calls MessageDlg and, once the dialog is up and active, hands it to drive.
int runDialog(std::string_view message, std::uint8_t type, std::uint16_t buttons,
              std::int32_t helpContext, const std::function<void(TMessageForm&)>& drive,
              std::optional<std::string_view> caption = std::nullopt, int defaultButton = -1) {
    // The result is MessageDlg's own, or kStillOpen (-1) when drive leaves the dialog open and
    // runMessageForm has to close it. The name passed first appears in failure messages alone.
    // Capturing by reference is sound because MessageDlg has returned before this function does.
    // Without a caption or default button argument, nullopt and -1 go through, meaning none was
    // asked for.
    return runMessageForm(
        "MessageDlg",
        [&] { return MessageDlg(message, type, buttons, helpContext, caption, defaultButton); },
        drive);
}

} // namespace

// Most tests here open a real MessageDlg window through runDialog, act on it in the drive lambda
// and compare the returned result afterwards; a few test CaptionText or the help exception without
// a dialog. QCOMPARE and QVERIFY leave a failing function by return, so inside a drive lambda they
// end that lambda alone: runMessageForm then closes the dialog and the test body goes on. Errors
// the dialog reports are gathered in reported, which starts empty for each test.
class TestMessageDlg : public QObject {
    Q_OBJECT

    QStringList reported;

private slots:
    // Qt Test calls this before each test function and again before each data row, so the report
    // counts below are for a single row.
    void init() {
        reported.clear();
        // The lambda holds this, so cleanup() passes an empty reporter in its place once the test
        // is over. Reports are stored as text and compared later, outside the dialog.
        setErrorReporter([this](const QString& m) { reported << m; });
    }
    void cleanup() { setErrorReporter({}); }

    // The row follows the button bits, whatever the set; all buttons share one width and
    // the row is centred.
    void buttonRow_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("expected");
        // The captions stand in bit order, from Yes at bit 0 to Close at bit 11. Note that "Non
        // &pour tout" (bit 8) comes before "O&ui pour tout" (bit 9). The ampersand marks the
        // letter that presses the button; OK and Annuler have none.
        const QStringList all{"&Oui",           "&Non",           "OK",       "Annuler",
                              "&Abandonner",    "&Retenter",      "&Ignorer", "&Tous",
                              "Non &pour tout", "O&ui pour tout", "&Aide",    "&Fermer"};
        QTest::newRow("all twelve") << 0xFFF << all;
        // Bits 12 to 15 are set as well and must add no button, so the row equals the one for
        // 0xFFF.
        QTest::newRow("upper bits ignored") << 0xFFFF << all;
        QTest::newRow("help and yes") << int(Help | Yes) << QStringList{"&Oui", "&Aide"};
        QTest::newRow("close after help")
            << int(Close | Help | Retry) << QStringList{"&Retenter", "&Aide", "&Fermer"};
        // The mask is 0x200 + 0x4 + 0x2 = 0x206. Its bits in rising order are 1, 2 and 9, which
        // gives No, OK, Yes to all, whatever order the names are written in.
        QTest::newRow("yes to all, ok, no")
            << int(YesToAll | Ok | No) << QStringList{"&Non", "OK", "O&ui pour tout"};
        QTest::newRow("abort retry ignore")
            << int(Ignore | Retry | Abort) << QStringList{"&Abandonner", "&Retenter", "&Ignorer"};
        QTest::newRow("all, no to all, cancel")
            << int(NoToAll | All | Cancel) << QStringList{"Annuler", "&Tous", "Non &pour tout"};
        QTest::newRow("ok only") << int(Ok) << QStringList{"OK"};
        QTest::newRow("none") << 0 << QStringList{};
        // With none of the twelve button bits set, the dialog still opens, with an empty row just
        // as for 0.
        QTest::newRow("only upper bits") << 0xF000 << QStringList{};
    }
    void buttonRow() {
        QFETCH(int, buttons);
        QFETCH(QStringList, expected);
        runDialog("Row", 2, std::uint16_t(buttons), 0, [&](TMessageForm& form) {
            QCOMPARE(captions(form), expected);
            // Counting the child widgets too catches a push button that exists in the window but
            // is absent from buttons().
            QCOMPARE(form.findChildren<QPushButton*>().size(), expected.size());
            // The geometry checks below take first() and last(), which need a list that is not
            // empty.
            if (expected.isEmpty()) {
                return;
            }
            const int width = form.buttons().first()->width();
            for (const QPushButton* b : form.buttons()) {
                QCOMPARE(b->width(), width);
                // The shared width has to suit the widest caption, so no button may be narrower
                // than its own size hint.
                QVERIFY(b->width() >= b->sizeHint().width());
                QCOMPARE(b->y(), form.buttons().first()->y());
            }
            // Strictly rising x positions show that the order on screen matches the order of the
            // list, which the captions alone would not prove.
            for (qsizetype i = 1; i < form.buttons().size(); ++i) {
                QVERIFY(form.buttons()[i]->x() > form.buttons()[i - 1]->x());
            }
            // Both values count free pixels beside the row. QRect::right() is the last column
            // inside the rectangle, hence the extra 1: in a form 300 wide, a last button at x 200
            // and 75 wide has right() 274, leaving 300 - 274 - 1 = 25. A difference of one pixel
            // is accepted because an odd remainder cannot be halved.
            const int left = form.buttons().first()->x();
            const int right = form.width() - form.buttons().last()->geometry().right() - 1;
            QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("%1 %2").arg(left).arg(right)));
        });
    }

    // Focus on the leftmost button, which carries the default frame; the named default and
    // cancel buttons.
    void focusDefaultAndCancel_data() {
        // Three things are told apart here: the button with the focus, the one defaultButton()
        // names and the one cancelButton() names. When no default is asked for, the focus goes to
        // the leftmost button, while the named default can be another one.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ok only") << int(Ok) << "OK"
                                 << "OK"
                                 << "OK";
        QTest::newRow("yes no") << int(Yes | No) << "&Oui"
                                << "&Oui"
                                << "&Non";
        QTest::newRow("yes no cancel") << int(Yes | No | Cancel) << "&Oui"
                                       << "&Oui"
                                       << "Annuler";
        QTest::newRow("ok cancel") << int(Ok | Cancel) << "OK"
                                   << "OK"
                                   << "Annuler";
        // Yes has the lower bit, so it is leftmost and gets the focus, yet OK is the named
        // default. OK is the cancel button as well, since the set has neither Cancel nor No.
        QTest::newRow("yes ok") << int(Yes | Ok) << "&Oui"
                                << "OK"
                                << "OK";
        // No is preferred to OK as the cancel button, and the row "yes no cancel" shows Cancel
        // preferred to No.
        QTest::newRow("no ok") << int(No | Ok) << "&Non"
                               << "OK"
                               << "&Non";
        QTest::newRow("yes no ok") << int(Yes | No | Ok) << "&Oui"
                                   << "OK"
                                   << "&Non";
        // Without OK or Yes, Retry is the named default although Abort has the focus. Nothing in
        // this set serves as the cancel button, so that name is empty.
        QTest::newRow("abort retry ignore") << int(Abort | Retry | Ignore) << "&Abandonner"
                                            << "&Retenter"
                                            << "";
        // Ignore is bit 6 and Help bit 10, so Ignore stands first and has the focus. Neither
        // becomes a named default or cancel button.
        QTest::newRow("help ignore") << int(Help | Ignore) << "&Ignorer"
                                     << ""
                                     << "";
        QTest::newRow("none") << 0 << ""
                              << ""
                              << "";
    }
    void focusDefaultAndCancel() {
        QFETCH(int, buttons);
        QFETCH(QString, focused);
        QFETCH(QString, named);
        QFETCH(QString, cancel);
        runDialog("Focus", 3, std::uint16_t(buttons), 0, [&](TMessageForm& form) {
            // The cast gives null when no push button has the focus, which is the expected state
            // for the empty set alone.
            auto* hasFocus = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (focused.isEmpty()) {
                QVERIFY(form.buttons().isEmpty());
            } else {
                QVERIFY(hasFocus);
                QCOMPARE(hasFocus, form.buttons().first());
                QCOMPARE(hasFocus->text(), focused);
                QVERIFY(hasFocus->isDefault());
            }
            for (const QPushButton* b : form.buttons()) {
                // The default frame follows the focus, not the named default: for Yes and OK it is
                // on Yes.
                QCOMPARE(b->isDefault(), b == hasFocus); // one default frame
            }
            // Either pointer may be null, and null is compared as an empty string, matching the
            // empty cells of the table.
            QCOMPARE(form.defaultButton() ? form.defaultButton()->text() : QString(), named);
            QCOMPARE(form.cancelButton() ? form.cancelButton()->text() : QString(), cancel);
        });
    }

    // A caption asked for is the title, on one line; a default button asked for that is in
    // the set is the default, has the focus and answers Enter; one outside the set is not.
    void askedTitleAndDefault_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QByteArray>("caption"); // null: none asked for
        // This is a bit number, not a mask: 1 asks for No and 6 for Ignore, while -1 asks for
        // nothing.
        QTest::addColumn<int>("defaultBit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("result"); // of Enter
        QTest::newRow("caption and No")
            << int(Yes | No | Cancel) << QByteArray("Save changes") << 1 << "Save changes"
            << "&Non" << int(mrNo);
        // The CR LF pair becomes a single space in the title, so the two lines are joined without
        // a double gap.
        QTest::newRow("caption over lines, no default")
            << int(Ok | Cancel) << QByteArray("Line one\r\nLine two") << -1 << "Line one Line two"
            << "OK" << int(mrOk);
        // The caption goes in as UTF-8 bytes and must come out as the decoded title. Bit 6 moves
        // the focus to Ignore, the last button, where Abort would have had it.
        QTest::newRow("accents, retry last")
            << int(Abort | Retry | Ignore) << QByteArray("Caf\xc3\xa9") << 6 << "Café"
            << "&Ignorer" << int(mrIgnore);
        // Bit 3 is Cancel, which this set lacks, so the request has no effect and Yes keeps the
        // focus. The null caption leaves the title to the dialog type, 3, hence "Confirmation".
        QTest::newRow("default outside the set")
            << int(Yes | No) << QByteArray() << 3 << "Confirmation"
            << "&Oui" << int(mrYes);
        // Bit 15 fits the mask's 16 bits but belongs to no button, so it must be ignored as well.
        QTest::newRow("default bit beyond the buttons")
            << int(Ok) << QByteArray() << 15 << "Confirmation"
            << "OK" << int(mrOk);
    }
    void askedTitleAndDefault() {
        QFETCH(int, buttons);
        QFETCH(QByteArray, caption);
        QFETCH(int, defaultBit);
        QFETCH(QString, title);
        QFETCH(QString, focused);
        QFETCH(int, result);
        std::optional<std::string_view> asked;
        // A null byte array means that no caption was asked for, which differs from asking for an
        // empty one. The view points into caption's own bytes, so caption has to outlive the
        // dialog.
        if (!caption.isNull()) {
            asked = std::string_view(caption.constData(), std::size_t(caption.size()));
        }
        const int pressed = runDialog(
            "Asked", 3, std::uint16_t(buttons), 0,
            [&](TMessageForm& form) {
                QCOMPARE(form.windowTitle(), title);
                auto* hasFocus = qobject_cast<QPushButton*>(QApplication::focusWidget());
                QVERIFY(hasFocus);
                QCOMPARE(hasFocus->text(), focused);
                // Here the named default and the focused button must be the same one, unlike some
                // sets in focusDefaultAndCancel. An asked default that is in the set moves both;
                // in the remaining rows the leftmost button is the named default anyway.
                QCOMPARE(form.defaultButton(), hasFocus);
                for (const QPushButton* b : form.buttons()) {
                    QCOMPARE(b->isDefault(), b == hasFocus);
                }
                // Enter comes last because it closes the dialog, after which the form could no
                // longer be examined.
                press(form, Qt::Key_Return);
            },
            asked, defaultBit);
        QCOMPARE(pressed, result);
    }

    // Enter presses the focused button; Escape without modifiers presses the cancel button
    // and does nothing without one; nothing but the title bar closes a dialog without buttons.
    void keys_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        const int none = Qt::NoModifier;
        QTest::newRow("ok: enter") << int(Ok) << int(Qt::Key_Return) << none << int(mrOk);
        // A key press from the keypad carries KeypadModifier, which must not stop Enter from
        // working as a plain Enter does.
        QTest::newRow("ok: keypad enter")
            << int(Ok) << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << int(mrOk);
        // OK standing alone is its own cancel button, so Escape returns mrOk rather than mrCancel.
        QTest::newRow("ok: escape") << int(Ok) << int(Qt::Key_Escape) << none << int(mrOk);
        QTest::newRow("yes no: enter")
            << int(Yes | No) << int(Qt::Key_Return) << none << int(mrYes);
        QTest::newRow("yes no: escape")
            << int(Yes | No) << int(Qt::Key_Escape) << none << int(mrNo);
        // No is leftmost and has the focus, so Enter gives mrNo although OK is the named default.
        // Escape gives mrNo too, because No is the cancel button.
        QTest::newRow("no ok: enter") << int(No | Ok) << int(Qt::Key_Return) << none << int(mrNo);
        QTest::newRow("no ok: escape") << int(No | Ok) << int(Qt::Key_Escape) << none << int(mrNo);
        QTest::newRow("yes no cancel: escape")
            << int(Yes | No | Cancel) << int(Qt::Key_Escape) << none << int(mrCancel);
        QTest::newRow("abort retry ignore: enter")
            << int(Abort | Retry | Ignore) << int(Qt::Key_Return) << none << int(mrAbort);
        // No button of this set answers Escape, so the dialog is still open after the key and
        // runMessageForm closes it with kStillOpen.
        QTest::newRow("abort retry ignore: escape")
            << int(Abort | Retry | Ignore) << int(Qt::Key_Escape) << none << kStillOpen;
        // This set has a cancel button, so the modifier alone is what keeps Escape from pressing
        // it; the next two rows do the same with Ctrl and Alt.
        QTest::newRow("ok cancel: shift+escape")
            << int(Ok | Cancel) << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << kStillOpen;
        QTest::newRow("ok cancel: ctrl+escape")
            << int(Ok | Cancel) << int(Qt::Key_Escape) << int(Qt::ControlModifier) << kStillOpen;
        QTest::newRow("ok cancel: alt+escape")
            << int(Ok | Cancel) << int(Qt::Key_Escape) << int(Qt::AltModifier) << kStillOpen;
        QTest::newRow("none: enter") << 0 << int(Qt::Key_Return) << none << kStillOpen;
        QTest::newRow("none: escape") << 0 << int(Qt::Key_Escape) << none << kStillOpen;
        // Enter does press Help, but a failed help request reports an error and leaves the dialog
        // open, so the result is kStillOpen.
        QTest::newRow("help: enter stays open")
            << int(Help) << int(Qt::Key_Return) << none << kStillOpen;
    }
    void keys() {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        const int got = runDialog("Keys", 2, std::uint16_t(buttons), 0, [&](TMessageForm& form) {
            press(form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(got, result);
        // The condition before the question mark is the whole "and" expression: one report is
        // expected when the set has Help and the key is Return, otherwise none.
        QCOMPARE(reported.size(), (buttons & Help) && key == Qt::Key_Return ? 1 : 0);
    }

    // A button's underlined letter pressed alone presses it, in either case; the first
    // button in the row with that letter wins. Letters no button has, and letters with
    // Ctrl, do nothing.
    void letterPressesItsButton_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        // This counts the error reports. A letter that presses Help returns no result, so the
        // report is the sign that the button was pressed.
        QTest::addColumn<int>("reports");
        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("yes no: n") << int(Yes | No) << 'n' << none << int(mrNo) << 0;
        QTest::newRow("yes no: Shift+N") << int(Yes | No) << 'N' << shift << int(mrNo) << 0;
        QTest::newRow("yes no: o") << int(Yes | No) << 'o' << none << int(mrYes) << 0;
        // The letter u is in "&Oui" but is not the marked one. It presses a button only when "O&ui
        // pour tout" is in the set, as the row "yes to all: u" shows.
        QTest::newRow("yes no: u") << int(Yes | No) << 'u' << none << kStillOpen << 0;
        QTest::newRow("yes no: Ctrl+N")
            << int(Yes | No) << 'n' << int(Qt::ControlModifier) << kStillOpen << 0;
        QTest::newRow("yes to all: u")
            << int(Yes | YesToAll) << 'u' << none << int(mrYesToAll) << 0;
        QTest::newRow("no to all: p") << int(No | NoToAll) << 'p' << none << int(mrNoToAll) << 0;
        QTest::newRow("all: t") << int(All | Ok) << 't' << none << int(mrAll) << 0;
        QTest::newRow("abort retry ignore: r")
            << int(Abort | Retry | Ignore) << 'r' << none << int(mrRetry) << 0;
        QTest::newRow("abort retry ignore: I")
            << int(Abort | Retry | Ignore) << 'I' << shift << int(mrIgnore) << 0;
        // "&Abandonner" and "&Aide" both mark A. Abort is bit 4 and Help bit 10, so Abort stands
        // first and takes the letter; no help is asked for, hence 0 reports.
        QTest::newRow("abort and help: a, the first")
            << int(Abort | Help) << 'a' << none << int(mrAbort) << 0;
        QTest::newRow("help: a asks for help") << int(Ok | Help) << 'a' << none << kStillOpen << 1;
        QTest::newRow("ok cancel: o, no letter marked")
            << int(Ok | Cancel) << 'o' << none << kStillOpen << 0;
        // A plain c must neither press "Annuler", which marks no letter, nor copy the dialog as
        // Ctrl+C does.
        QTest::newRow("ok cancel: c") << int(Ok | Cancel) << 'c' << none << kStillOpen << 0;
        QTest::newRow("none: n") << 0 << 'n' << none << kStillOpen << 0;
    }
    void letterPressesItsButton() {
        QFETCH(int, buttons);
        QFETCH(char, letter);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        QFETCH(int, reports);
        // A known text is put on the clipboard first, so that a letter which wrongly triggered the
        // copy would show in the last check.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const int got = runDialog("Keys", 3, std::uint16_t(buttons), 0, [&](TMessageForm& form) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            // The letter is sent as a character and not through press(), which takes a key code
            // and cannot tell 'n' from 'N'. Without buttons nothing may have the focus, and the
            // form itself then gets the key.
            QTest::keyClick(target, letter, Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(got, result);
        QCOMPARE(reported.size(), reports);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Alt with the letter keeps pressing the button.
    void altLetterPressesItsButton() {
        const int got = runDialog("Keys", 3, Yes | No | Cancel, 0, [](TMessageForm& form) {
            // Qt animates a button click that comes from a shortcut, so the dialog may close a
            // little after the key event. Without the wait below, runMessageForm could find the
            // form still visible and close it with kStillOpen.
            press(form, Qt::Key_N, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([&] { return !form.isVisible(); }, 2000));
        });
        QCOMPARE(got, int(mrNo));
    }

    void enterPressesTheButtonTabbedTo() {
        // Tab moves the focus from Yes to No, the next button in the row. Enter must then give
        // mrNo: it follows the focus and not the button that was the default when the dialog
        // opened.
        const int got = runDialog("Tab", 3, Yes | No | Cancel, 0, [](TMessageForm& form) {
            press(form, Qt::Key_Tab);
            press(form, Qt::Key_Return);
        });
        QCOMPARE(got, int(mrNo));
    }

    // Every button but Help closes with its result.
    void buttonResults_data() {
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("result");
        // The index is the bit number, from mrYes at 0 to mrYesToAll at 9, so the order must match
        // the button bits.
        const int results[] = {mrYes,   mrNo,     mrOk,  mrCancel,  mrAbort,
                               mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll};
        for (int bit = 0; bit < 10; ++bit) {
            QTest::addRow("bit %d", bit) << bit << results[bit];
        }
        // Close, after Help (bit 10, which returns none), in Lazarus's value.
        QTest::addRow("bit 11") << 11 << 11;
    }
    void buttonResults() {
        QFETCH(int, bit);
        QFETCH(int, result);
        // 0xFFF shows all twelve buttons, so a button's position in the row equals its bit number
        // and bit can be used as an index. With fewer buttons the two would differ.
        const int got = runDialog("Press", 0, 0xFFF, 0, [&](TMessageForm& form) {
            QVERIFY(bit < form.buttons().size());
            form.buttons()[bit]->click();
        });
        QCOMPARE(got, result);
    }

    // The title bar's close request returns mrCancel whatever the buttons.
    void titleBarClose_data() {
        QTest::addColumn<int>("buttons");
        QTest::newRow("none") << 0;
        // Escape would press No here and return mrNo, and in the next row it would return mrOk.
        // The close request does not go through the cancel button and returns mrCancel for both.
        QTest::newRow("yes no") << int(Yes | No);
        QTest::newRow("ok") << int(Ok);
        QTest::newRow("abort retry ignore") << int(Abort | Retry | Ignore);
    }
    void titleBarClose() {
        QFETCH(int, buttons);
        // close() returns true when the window accepted the request, so a dialog that refused to
        // close fails here and not just by its result.
        const int got = runDialog("Close", 2, std::uint16_t(buttons), 0,
                                  [](TMessageForm& form) { QVERIFY(form.close()); });
        QCOMPARE(got, int(mrCancel));
    }

    // Help fails with the help error whatever the context, F1 only for a context not 0; the
    // dialog stays open and still closes normally.
    void helpRequests_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("helpContext");
        QTest::addColumn<int>("reports");
        QTest::newRow("help button, context 0") << false << 0 << 1;
        QTest::newRow("help button, context 42") << false << 42 << 1;
        QTest::newRow("F1, context 0") << true << 0 << 0;
        QTest::newRow("F1, context 42") << true << 42 << 1;
        // A negative context still counts as one: F1 asks for help for any value but 0, not just
        // for positive values.
        QTest::newRow("F1, context -1") << true << -1 << 1;
    }
    void helpRequests() {
        QFETCH(bool, byKey);
        QFETCH(int, helpContext);
        QFETCH(int, reports);
        bool openAfterHelp = false;
        const int got = runDialog("Help", 2, Ok | Help, helpContext, [&](TMessageForm& form) {
            if (byKey) {
                press(form, Qt::Key_F1);
            } else {
                // The row is OK then Help, so the last button is Help.
                form.buttons().last()->click();
            }
            // The state is noted before Enter closes the dialog, and checked once runDialog has
            // returned.
            openAfterHelp = form.isVisible();
            press(form, Qt::Key_Return); // the focus is still on OK
        });
        QVERIFY(openAfterHelp);
        QCOMPARE(got, int(mrOk));
        // The list constructor repeats the text reports times, so this checks both the number of
        // errors and their wording; 0 gives an empty list.
        QCOMPARE(reported, QStringList(reports, kHelpError));
    }

    // This ties the exception's own text to kHelpError, the constant the other tests compare
    // reports with. Catching it as quorvel::Exception also shows that it can be handled through
    // that base type.
    void helpErrorIsTheExceptionsMessage() {
        try {
            throw EHelpSystemException();
        } catch (const quorvel::Exception& e) {
            QCOMPARE(QString::fromUtf8(e.what()), kHelpError);
        }
    }

    // Ctrl+C: the seven-line copy, byte for byte, replacing the clipboard; other modifier
    // combinations copy nothing.
    void copyOfTheNotReadyMessage() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const int got = runDialog(kNotReady, 2, Ok, 0, [](TMessageForm& form) {
            press(form, Qt::Key_C, Qt::ControlModifier);
        });
        // Copying must not close the dialog, so the result comes from runMessageForm closing it
        // afterwards.
        QCOMPARE(got, kStillOpen);
        // The title, the message and the button row stand between four rules, with CR LF after
        // each line. Each caption is followed by three spaces, the last one too.
        QCOMPARE(clipboardBytes(), QByteArray("---------------------------\r\n"
                                              "Information\r\n"
                                              "---------------------------\r\n"
                                              "You have not entered all the necessary data.\r\n"
                                              "---------------------------\r\n"
                                              "OK   \r\n"
                                              "---------------------------\r\n"));
        // Plain text must be the one format on the clipboard; an HTML or other version beside it
        // would fail this.
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
        QVERIFY(reported.isEmpty());
    }

    void copyKeepsMessageAndStripsAccelerators() {
        // The buttons are copied in row order, Yes, No, No to all, whatever the order in the mask.
        // Their ampersands are taken out, while the message keeps both of its own, its tab and its
        // CR LF.
        runDialog("A && B\r\n\tsecond", 4, No | Yes | NoToAll, 0,
                  [](TMessageForm& form) { press(form, Qt::Key_C, Qt::ControlModifier); });
        // Type 4 has no title of its own and shows the application's, so the expected bytes are
        // built from it at run time.
        const QByteArray title = applicationTitle().toUtf8();
        QCOMPARE(clipboardBytes(), "---------------------------\r\n" + title +
                                       "\r\n---------------------------\r\n"
                                       "A && B\r\n\tsecond\r\n"
                                       "---------------------------\r\n"
                                       "Oui   Non   Non pour tout   \r\n"
                                       "---------------------------\r\n");
    }

    void copyWithoutButtons() {
        // An empty message and an empty button row still take up their lines, so the copy has
        // seven lines here as well.
        runDialog("", 1, 0, 0,
                  [](TMessageForm& form) { press(form, Qt::Key_C, Qt::ControlModifier); });
        QCOMPARE(clipboardBytes(), QByteArray("---------------------------\r\n"
                                              "Erreur\r\n"
                                              "---------------------------\r\n"
                                              "\r\n"
                                              "---------------------------\r\n"
                                              "\r\n"
                                              "---------------------------\r\n"));
    }

    void otherModifiersDoNotCopy_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("none") << int(Qt::NoModifier);
        // Ctrl is held in this row and the next, so the copy must require Ctrl alone and not
        // merely that Ctrl is among the modifiers.
        QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl+alt") << int(Qt::ControlModifier | Qt::AltModifier);
    }
    void otherModifiersDoNotCopy() {
        QFETCH(int, modifiers);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        runDialog("Text", 2, Ok, 0, [&](TMessageForm& form) {
            press(form, Qt::Key_C, Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void copyToAHeldClipboardReportsAndStaysOpen() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // This is a named object so that it lives until the test ends, covering the key press in
        // the dialog and the checks after it.
        const quorvel::testing::ClipboardTakenBack taken;
        bool open = false;
        const int got = runDialog(kNotReady, 2, Yes | No, 0, [&](TMessageForm& form) {
            press(form, Qt::Key_C, Qt::ControlModifier);
            open = form.isVisible();
            // After the failed copy the dialog must still answer keys: Escape presses No, the
            // cancel button of this set, and gives mrNo.
            press(form, Qt::Key_Escape);
        });
        QVERIFY(open);
        QCOMPARE(got, int(mrNo));
        QCOMPARE(reported, QStringList{"Impossible d'ouvrir le Presse-papiers"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // Title and icon per dialog type; Custom has the application title and its text starts
    // at the left margin.
    void dialogTypes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("icon");
        QTest::newRow("warning") << 0 << "Avertissement" << true;
        QTest::newRow("error") << 1 << "Erreur" << true;
        QTest::newRow("information") << 2 << "Information" << true;
        QTest::newRow("confirmation") << 3 << "Confirmation" << true;
        QTest::newRow("custom") << 4 << applicationTitle() << false;
        // A code outside 0 to 4 is shown as an information dialog, icon included, and is not
        // refused.
        QTest::newRow("unknown code") << 200 << "Information" << true;
    }
    void dialogTypes() {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(bool, icon);
        runDialog("Type", std::uint8_t(type), Ok, 0, [&](TMessageForm& form) {
            QCOMPARE(form.windowTitle(), title);
            QCOMPARE(form.iconLabel() != nullptr, icon);
            // The icon is the one QLabel in the window. The message is drawn by a CaptionText,
            // which this search must not find, so a custom dialog has none.
            QCOMPARE(form.findChildren<QLabel*>().size(), icon ? 1 : 0);
            if (icon) {
                QVERIFY(!form.iconLabel()->pixmap().isNull());
                // right() is the icon's last column, so a text that starts beyond it does not
                // overlap the icon.
                QVERIFY(form.messageText()->x() > form.iconLabel()->geometry().right());
            } else {
                QCOMPARE(form.messageText()->x(), form.layout()->contentsMargins().left());
            }
        });
    }

    // The icons are the style's message-box icons, one per type.
    void iconsDiffer() {
        QList<QImage> icons;
        // The loop stops before type 4, which has no icon: iconLabel() is null there and the
        // lambda would follow a null pointer.
        for (std::uint8_t type = 0; type < 4; ++type) {
            runDialog("Icon", type, Ok, 0,
                      [&](TMessageForm& form) { icons << form.iconLabel()->pixmap().toImage(); });
        }
        // A dialog that failed to show adds no image, so the count is checked before the list is
        // indexed. The loops then compare each of the 6 pairs once.
        QCOMPARE(icons.size(), 4);
        for (int i = 0; i < 4; ++i) {
            for (int j = i + 1; j < 4; ++j) {
                QVERIFY(icons[i] != icons[j]);
            }
        }
    }

    // Fixed size, fitted to its content, centred on the screen, with a close box and no
    // minimise or maximise box.
    void sizeAndPlace() {
        runDialog(kNotReady, 2, Ok | Cancel, 0, [](TMessageForm& form) {
            // Equal minimum and maximum sizes are what keep the user from resizing the window.
            QCOMPARE(form.minimumSize(), form.maximumSize());
            QCOMPARE(form.size(), form.sizeHint());
            const Qt::WindowFlags flags = form.windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(flags & Qt::WindowTitleHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(form.isModal());
            // This is the whole screen and not the area left free by panels. The frame below
            // includes the window manager's title bar and borders, so it is the outer window that
            // is centred. One pixel is allowed for halving odd sizes.
            const QRect screen = form.screen()->geometry();
            const QRect frame = form.frameGeometry();
            QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
        });
    }

    // Long text wraps at word boundaries to at most half the screen's width; CR LF starts a
    // new line.
    void messageWrapsAndBreaks() {
        const std::string words = [] {
            std::string s;
            for (int i = 0; i < 200; ++i) {
                s += "word ";
            }
            return s;
        }();
        runDialog(words, 2, Ok, 0, [](TMessageForm& form) {
            // No word here is wider than the limit, so no break is added inside one, and the
            // wrapping leaves the laid out text equal to the shown text.
            QCOMPARE(form.messageText()->laidOutText(), form.messageText()->shownText());
            const int half = form.screen()->geometry().width() / 2;
            const QFontMetrics metrics(form.messageText()->font());
            QVERIFY(form.messageText()->width() <= half);
            // A line ends only when the next word does not fit, so the widest line falls short of
            // the limit by less than one word. With half the screen at 960 and "word " 40 wide,
            // the width must lie between 921 and 960.
            QVERIFY(form.messageText()->width() > half - metrics.horizontalAdvance("word "));
            QVERIFY(form.messageText()->height() >= metrics.height() + 2 * metrics.lineSpacing());
        });
        runDialog("one\r\ntwo", 2, Ok, 0, [](TMessageForm& form) {
            const QFontMetrics metrics(form.messageText()->font());
            // The text is narrower than both words side by side, which shows that CR LF broke the
            // line and did not turn into a space.
            QVERIFY(form.messageText()->width() < metrics.horizontalAdvance("one two"));
            // n lines are one line's height and n - 1 line spacings high (a face's line
            // spacing can be less than its height).
            QVERIFY(form.messageText()->height() >= metrics.height() + metrics.lineSpacing());
            // The upper bound rules out a third line, as when CR and LF each start a new one. With
            // a height of 18 and a spacing of 20, two lines give 38 and three would give 58.
            QVERIFY(form.messageText()->height() < metrics.height() + 2 * metrics.lineSpacing());
        });
    }

    // A word wider than half the screen is broken where half the screen's width ends, so
    // the dialog stays on the screen; the copy keeps the message as it was.
    void wideWordIsBroken() {
        const std::string word(400, 'w');
        const std::string message = "Before " + word + " after";
        runDialog(message, 2, Ok, 0, [&](TMessageForm& form) {
            const QRect screen = form.screen()->geometry();
            const int half = screen.width() / 2;
            QVERIFY(form.messageText()->width() <= half);
            QVERIFY(form.width() < screen.width());
            QVERIFY2(screen.contains(form.frameGeometry()),
                     qPrintable(QString("frame at %1, %2, %3 wide")
                                    .arg(form.frameGeometry().x())
                                    .arg(form.frameGeometry().y())
                                    .arg(form.frameGeometry().width())));
            const QString laidOut = form.messageText()->laidOutText();
            // Taking out the line feeds must give back the message exactly: breaks are added
            // between characters and replace none of them, not even a space.
            QCOMPARE(QString(laidOut).remove(QLatin1Char('\n')), QString::fromStdString(message));
            // Every piece of the word fills half the screen's width, but for the last.
            const QFontMetrics metrics(form.messageText()->font());
            const QStringList lines = laidOut.split(QLatin1Char('\n'));
            // This is the least number of pieces the word can take. If a w is 12 wide and half the
            // screen is 960, then 400 * 12 / 960 = 5 lines at least.
            QVERIFY(lines.size() >= 400 * metrics.horizontalAdvance('w') / half);
            // The laid out text has no break after "Before ", because breaks are added inside the
            // wide word alone. Going to a new line at a space is left to the drawing.
            QVERIFY(lines.first().startsWith(QLatin1String("Before w")));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                for (const QString& piece : lines[i].split(QLatin1Char(' '))) {
                    QVERIFY(metrics.horizontalAdvance(piece) <= half);
                    // A piece that ends at an added break must be as long as possible: one more w
                    // would pass the limit. It is measured by itself, without the "Before " ahead
                    // of it. The last line holds what remains of the word and is left out.
                    if (piece.startsWith('w') && i + 1 < lines.size()) {
                        QVERIFY(metrics.horizontalAdvance(piece + 'w') > half);
                    }
                }
            }
            // text() keeps the message without the added breaks, and the copy checked after the
            // dialog must hold that form too.
            QCOMPARE(form.messageText()->text(), QString::fromStdString(message));
            press(form, Qt::Key_C, Qt::ControlModifier);
        });
        QVERIFY(clipboardBytes().contains(QByteArray::fromStdString("\r\n" + message + "\r\n")));
    }

    // Breaking keeps an ampersand with the character it marks, and whole characters
    // together; text whose words all fit is laid out as it stands.
    void wideWordBreaksKeepCharactersWhole_data() {
        QTest::addColumn<QString>("text");
        const QString run = QString(60, QLatin1Char('m'));
        QTest::newRow("marked letters") << run + "&x&&" + run + "&y" + run;
        // This character lies beyond the 16-bit range, so a QString holds it as two units: 90
        // characters are 180 units, and a break counted in units could fall inside a pair.
        QTest::newRow("surrogate pairs") << QString::fromUtf8("\U0001D49C").repeated(90);
        // Each e is followed by a separate combining accent, which would be drawn detached from
        // its letter if a break came between them.
        QTest::newRow("combining marks") << QString::fromUtf8("e\u0301").repeated(120);
        QTest::newRow("hyphenated words fit")
            << QStringLiteral("alpha-beta-gamma-delta-epsilon-zeta-eta-theta ").repeated(4);
        QTest::newRow("only spaces") << QString(500, QLatin1Char(' '));
    }
    void wideWordBreaksKeepCharactersWhole() {
        QFETCH(QString, text);
        constexpr int kWidth = 120;
        CaptionText caption(text, kWidth);
        // The widget is used without a dialog, with a limit of 120 pixels in place of half the
        // screen, so the result does not depend on the screen.
        QVERIFY(caption.sizeHint().width() <= kWidth);
        const QString laidOut = caption.laidOutText();
        QCOMPARE(QString(laidOut).remove(QLatin1Char('\n')), text);
        for (qsizetype i = laidOut.indexOf('\n'); i >= 0; i = laidOut.indexOf('\n', i + 1)) {
            // An ampersand just before a break is allowed when another precedes it, as the two
            // form a complete "&&". In "&&" followed by a break at index 2, positions 1 and 0 are
            // both ampersands and it passes; a lone "&" at index 0 with the break at 1 fails. The
            // test for i == 0 keeps the index from going below zero.
            QVERIFY2(i == 0 || laidOut[i - 1] != QLatin1Char('&') ||
                         (i >= 2 && laidOut[i - 2] == QLatin1Char('&')),
                     "a break between an ampersand and its letter");
            // A low surrogate right after the break would mean that a pair was split. The bound
            // covers a break at the very end of the text.
            QVERIFY(i + 1 >= laidOut.size() || !laidOut[i + 1].isLowSurrogate());
            QVERIFY(i + 1 >= laidOut.size() || !laidOut[i + 1].isMark());
        }
        // This picks out the hyphenated row and the row of spaces. Both can be laid out without
        // cutting a word, so no line feed may have been added.
        if (text.contains(QLatin1Char('-')) || text.trimmed().isEmpty()) {
            QCOMPARE(laidOut, text);
        }
    }

    // A dialog is never narrower than its title bar needs for the whole title beside the
    // icon and buttons a window manager draws there.
    void neverNarrowerThanItsTitle_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttons");
        QTest::newRow("custom, no buttons, no text") << 4 << 0;
        QTest::newRow("warning, no buttons, no text") << 0 << 0;
        QTest::newRow("confirmation, ok") << 3 << int(Ok);
    }
    void neverNarrowerThanItsTitle() {
        QFETCH(int, type);
        QFETCH(int, buttons);
        // The message is empty, so the content asks for little width and the title has to be what
        // widens the dialog.
        runDialog("", std::uint8_t(type), std::uint16_t(buttons), 0, [](TMessageForm& form) {
            QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
            titleFont.setBold(true);
            const int title = QFontMetrics(titleFont).horizontalAdvance(form.windowTitle());
            QVERIFY(form.width() >= titleBarWidth(form, form.windowTitle()));
            // Besides the helper's own figure, the title is measured here in the bold title font,
            // with room for four squares as high as the title bar. A title 90 wide and a bar 24
            // high need more than 90 + 96 = 186.
            QVERIFY(form.width() >
                    title + 4 * form.style()->pixelMetric(QStyle::PM_TitleBarHeight));
            // Widening the dialog for its title must not leave the button row at one side. The
            // sets without buttons have no row to measure.
            if (!form.buttons().isEmpty()) {
                const int left = form.buttons().first()->x();
                const int right = form.width() - form.buttons().last()->geometry().right() - 1;
                QVERIFY(qAbs(left - right) <= 1); // the row stays centred
            }
        });
    }

    // Drawn like a caption: "A && B" shows as the plain text "A & B"; a single ampersand is
    // not drawn and underlines the next character.
    void ampersands_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<bool>("underline");
        QTest::newRow("two show one") << "A && B"
                                      << "A & B" << false;
        QTest::newRow("one underlines") << "&Hello"
                                        << "Hello" << true;
        QTest::newRow("none") << "Hello"
                              << "Hello" << false;
    }
    void ampersands() {
        QFETCH(QString, caption);
        QFETCH(QString, plain);
        QFETCH(bool, underline);
        CaptionText text(caption, 400);
        // No layout manages this widget, so it has to be given its size before its width is
        // compared and it is drawn.
        text.resize(text.sizeHint());
        // The width must be that of the plain text: the ampersand that is not drawn may take up no
        // room.
        QCOMPARE(
            text.width(),
            text.fontMetrics().boundingRect(QRect(0, 0, 400, 0), Qt::AlignLeft, plain).width());

        const QColor background = text.palette().color(QPalette::Window);
        // The reference image is drawn with the widget's own font, colours and size, so any pixel
        // that differs comes from how the caption is drawn.
        QImage expected(text.size(), QImage::Format_ARGB32);
        expected.fill(background);
        {
            QPainter painter(&expected);
            painter.setFont(text.font());
            painter.setPen(text.palette().color(QPalette::WindowText));
            painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop, plain);
        }
        QImage drawn(text.size(), QImage::Format_ARGB32);
        drawn.fill(background);
        // Empty flags leave out the window background that render() draws by default, so both
        // images start from the same fill colour.
        text.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        // This works in both directions: the images must differ when an underline is expected and
        // be identical when it is not.
        QCOMPARE(drawn != expected, underline);
        if (underline) {
            // Only the rows below the baseline differ.
            const int baseline = text.fontMetrics().ascent();
            // The ascent is the number of rows above the baseline: with 14, rows 0 to 13 are
            // compared. They must match exactly, so the letters are the same and the difference
            // found above lies lower down, where the underline is.
            QCOMPARE(drawn.copy(0, 0, drawn.width(), baseline),
                     expected.copy(0, 0, drawn.width(), baseline));
        }
    }
};

// The class is declared with Q_OBJECT in a source file and not in a header, so the generated moc
// code has to be included below, after the class is complete.
QUORVEL_TEST_MAIN(TestMessageDlg)
#include "tst_messagedlg.moc"
