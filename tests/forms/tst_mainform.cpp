// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's start-up state, controls and commands, driven through its controls.
#include "clipboardtaken.h"
#include "designgeometry.h"
#include "forms/reFormAbout.h"
#include "forms/reMainForm.h"
#include "mainform_testing.h"
#include "platform/look/fonts.h"
#include "platform/runtime/application.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

using namespace quorvel;
using platform::TMessageForm;

namespace {

// What a modal message dialog showed.
struct Shown {
    // Filled for every modal that opens. The three fields below are set just for a TMessageForm,
    // so a window of another class is recorded with its title alone.
    QString title;
    QString text;
    // Captions in the order the form lists its buttons, access-key marks included: a Yes button is
    // recorded as "&Oui", not "Oui".
    QStringList buttons;
    bool icon = false;
};

// Runs action and records what each modal window that opens meanwhile showed, before
// close closes it (by default: rejected, as the title bar's close box does).
QList<Shown> showModals(const std::function<void()>& action,
                        const std::function<void(QWidget*)>& close = testing::rejectModal) {
    // The callback fills this list by reference, one entry for each modal it is handed, so an
    // empty result means that action ran without opening a dialog. Tests use that to prove a
    // command was not refused.
    QList<Shown> shown;
    testing::answerModals(action, [&](QWidget* modal) {
        Shown s;
        // Everything is read before close runs, because closing can destroy the window, as it does
        // for the About window.
        s.title = modal->windowTitle();
        // A cast that fails is not an error: the About window is no TMessageForm, and its entry
        // keeps an empty text, no buttons and icon false.
        if (auto* form = qobject_cast<TMessageForm*>(modal)) {
            s.text = form->messageText()->text();
            for (QPushButton* b : form->buttons()) {
                s.buttons << b->text();
            }
            s.icon = form->iconLabel() != nullptr;
        }
        shown << s;
        close(modal);
    });
    return shown;
}

// Sends the text as single key presses, so the widget's own key handling sees each character.
// setText and setPlainText go round that handling, which is why some tests use them to place text
// that could not be typed.
void typeInto(QWidget* w, const QString& text) {
    QTest::keyClicks(w, text);
}

} // namespace

// Each slot works on form (the window as a widget), window (access to its controls by name) and
// errors (the error texts reported so far), all supplied by the base class. The slots rely on
// finding the start-up state: many type a message, change one control and expect the rest to be at
// its default. A slot ending in _data supplies the rows for the slot of the same name without the
// ending, which then runs once for each row.
class TestMainForm : public testing::MainFormTest {
    Q_OBJECT

private slots:
    // These defaults are the baseline of the other tests. With them, typing "Hello" is enough for
    // Start to write "if MessageDlg('Hello', ... mtInformation, [mbOk], 0) = mrOk ... then", so a
    // changed default here changes expected texts further down.
    void startupState() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(form->centralWidget()->size(), QSize(416, 561));
        // Equal minimum and maximum sizes mean that the user cannot resize the window, so the
        // fixed positions checked in fixedContent stay valid.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(window->messageField()->toPlainText().isEmpty());
        // Exactly one box, index 0, is ticked in each of the two groups. It is OK in both, as the
        // default output with [mbOk] and mrOk shows.
        for (int i = 0; i < kButtonCount; ++i) {
            QCOMPARE(window->buttonBox(i)->isChecked(), i == 0);
        }
        for (int i = 0; i < kReturnValueCount; ++i) {
            QCOMPARE(window->returnValueBox(i)->isChecked(), i == 0);
        }
        QVERIFY(window->radio("RB_MsgDlg_MessageThen")->isChecked());
        QVERIFY(!window->radio("RB_MsgDlg_Message")->isChecked());
        // The index counts from 0 in list order: Warning 0, Error 1, Confirmation 2, Information
        // 3, Custom 4. Other tests choose types by these numbers.
        QCOMPARE(window->typeBox()->ItemIndex(), 3);
        QCOMPARE(window->typeBox()->currentText(), QStringLiteral("Information"));
        QCOMPARE(window->typeBox()->maxVisibleItems(), 5);
        QCOMPARE(window->typeBox()->count(), 5);
        QCOMPARE(window->helpContextField()->text(), QStringLiteral("0"));
        QVERIFY(!window->box("CB_MsgDlg_BreakLines")->isChecked());
        // An empty pane counts as 0 lines, not 1. The refusal tests use the same value to tell
        // that no text was left behind.
        QCOMPARE(window->pane()->lineCount(), 0);
        QCOMPARE(window->control<QTabWidget>("PageControl1")->tabText(0),
                 QStringLiteral("MessageDlg"));
        // The type list has a font of its own, 13 pixels against the form's 11, so the two sizes
        // are checked apart.
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(window->typeBox()->font().pixelSize(), 13);
    }

    void startupFocusIsInThePane() {
        // Focus arrives through the event loop once the window is active, so the comparison below
        // polls instead of looking once. The cast gives both sides the same type, which QCOMPARE
        // needs.
        form->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
    }

    void tabOrder() {
        form->activateWindow();
        // The walk starts on the pane, the last stop in the list, so the first Tab has to wrap
        // round to PageControl1 and the last one has to come back to the pane. This covers the
        // full circle.
        window->pane()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
        // The order is not the visual one: the return values come before the buttons although they
        // stand to their right, and Copy comes before Preview. The three radio buttons give a
        // single stop, the checked one, which at start-up is RB_MsgDlg_MessageThen.
        const QStringList expected = {"PageControl1",
                                      "MsgDlg_RichEdit1",
                                      "CB_MsgDlg_Btn_mrAbort",
                                      "CB_MsgDlg_Btn_mrCancel",
                                      "CB_MsgDlg_Btn_mrIgnore",
                                      "CB_MsgDlg_Btn_mrNo",
                                      "CB_MsgDlg_Btn_mrOK",
                                      "CB_MsgDlg_Btn_mrYes",
                                      "CB_MsgDlg_Btn_mrYesToAll",
                                      "CB_MsgDlg_Btn_mrRetry",
                                      "CB_MsgDlg_Btn_mrAll",
                                      "CB_MsgDlg_Btn_mrNoToAll",
                                      "CB_MsgDlg_Btn_mbAbort",
                                      "CB_MsgDlg_Btn_mbHelp",
                                      "CB_MsgDlg_Btn_mbCancel",
                                      "CB_MsgDlg_Btn_mbIgnore",
                                      "CB_MsgDlg_Btn_mbNo",
                                      "CB_MsgDlg_Btn_mbOK",
                                      "CB_MsgDlg_Btn_mbYes",
                                      "CB_MsgDlg_Btn_mbYesToAll",
                                      "CB_MsgDlg_Btn_mbRetry",
                                      "CB_MsgDlg_Btn_mbAll",
                                      "CB_MsgDlg_Btn_mbNoToAll",
                                      "Edit_MsgDlg_HelpContext",
                                      "CB_MsgDlg_PredefinedTypes",
                                      "RB_MsgDlg_MessageThen",
                                      "CB_MsgDlg_BreakLines",
                                      "Button_MsgDlg_Start",
                                      "Button_MsgDlg_CopyToClipboard",
                                      "Button_MsgDlg_Preview",
                                      "SynEdit1"};
        QCOMPARE(testing::tabThrough(expected.size()), expected);

        // Selecting "Message" moves the radio group's tab stop to it.
        window->radio("RB_MsgDlg_Message")->click();
        QVERIFY(!window->radio("RB_MsgDlg_MessageThen")->isChecked());
        // The type list is the stop just before the radio group, so one Tab from here must land on
        // the radio button that is now checked.
        window->typeBox()->setFocus();
        // The key goes to the widget that really holds the focus, which can be a part inside the
        // combo box. controlOf then turns the focused widget back into the name of a control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(testing::controlOf(QApplication::focusWidget()),
                 QStringLiteral("RB_MsgDlg_Message"));
    }

    // The expected column also steers the test: the row that expects "07" keeps the "0" the field
    // starts with, and the others begin with an empty field.
    void helpContextKeyFilter_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits and a letter") << "1a2"
                                             << "12";
        QTest::newRow("minus then five") << "-5"
                                         << "5";
        QTest::newRow("space and signs") << " +$x"
                                         << "";
        // The 7 is appended to the start-up "0" and the leading zero stays, so the field reads
        // "07" and not "7".
        QTest::newRow("seven after the zero") << "7"
                                              << "07";
        QTest::newRow("every digit") << "0123456789"
                                     << "0123456789";
        // Of the twenty keys the ten digits stay, in the order typed, and the ten others are
        // dropped one by one. A refused key therefore does not stop the digits after it.
        QTest::newRow("every digit between other keys") << "9.8-7 6a5/4,3+2e1x0;"
                                                        << "9876543210";
    }
    void helpContextKeyFilter() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        auto* edit = window->helpContextField();
        edit->setFocus();
        // Puts the caret at the end with nothing selected, so typed digits are added to the text
        // and do not replace it.
        edit->end(false);
        // Clearing is skipped for the row that tests typing after the start-up zero.
        if (expected != "07") {
            edit->clear();
        }
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), expected);
    }

    void helpContextControlKeys() {
        auto* edit = window->helpContextField();
        edit->setFocus();
        // The clipboard holds something other than the field's "0", so a Ctrl+V that got through
        // would show as "99".
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        // With the whole text selected, an accepted Ctrl+X would empty the field and an accepted
        // Ctrl+V would replace its content, so either would fail the comparison in the loop.
        edit->selectAll();
        for (auto [key, mods] :
             {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier},
              std::pair{Qt::Key_V, Qt::ControlModifier},
              std::pair{Qt::Key_X, Qt::ControlModifier}}) {
            QTest::keyClick(edit, key, mods);
            QCOMPARE(edit->text(), QStringLiteral("0"));
        }
        edit->end(false);
        // Backspace does pass the filter, and one press is enough to empty the field because its
        // text is the single "0".
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        // Pasting through the context menu is not filtered, and the field has no length
        // limit.
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("99"));
        // 40000 characters are more than the 32767 a QLineEdit accepts by default, so the text
        // would be cut short if that default were still in force. The field must end with the "99"
        // followed by all 40000 sevens.
        const QString longNumber(40000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(longNumber);
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("99") + longNumber);
    }

    void dialogTypeIndex() {
        auto* box = window->typeBox();
        // Choosing an item directly gives its list position, 1 for Error. The typing that follows
        // starts from a type other than Information, so the fallback below cannot be mistaken for
        // the start-up choice.
        box->setCurrentIndex(1);
        QCOMPARE(box->ItemIndex(), 1);
        // Selecting the text first makes the typed word replace "Error" instead of being added to
        // it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Zebra"));
        // Text that matches no item gives index -1. The list still has its five items, and both
        // the source text and the preview fall back to a fixed type: mtInformation is written,
        // although Error was chosen last.
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(box->count(), 5);
        QCOMPARE(window->MsgDlg_GetDlgTypeStr(), std::string("mtInformation"));
        QCOMPARE(window->MsgDlg_GetPreviewDlgType(), std::uint8_t{2});
        // An editable QComboBox by default adds typed text as a new item when Return is pressed,
        // which would make the count 6.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->count(), 5); // typed text never becomes an item
    }

    // The rows fix the exact bytes of the three shapes. Lines are parted by CR LF and no break
    // follows the last one. The second line is indented by 2 blanks for a plain call, by 3 after
    // "if " and by 5 after "case ".
    void startGeneratesEveryShape_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Message") << "RB_MsgDlg_Message"
                                 << QByteArray("MessageDlg('Hello',\r\n"
                                               "  mtInformation, [mbOk], 0);");
        // The blank between mrOk and the line break belongs to the text, so it must not be trimmed
        // from the expected bytes.
        QTest::newRow("Then") << "RB_MsgDlg_MessageThen"
                              << QByteArray("if MessageDlg('Hello',\r\n"
                                            "   mtInformation, [mbOk], 0) = mrOk \r\n   then");
        // The case shape writes one label for each ticked return value. Here that is mrOk alone;
        // startReadsEveryControl shows it with two.
        QTest::newRow("Case") << "RB_MsgDlg_MessageCase"
                              << QByteArray("case MessageDlg('Hello',\r\n"
                                            "     mtInformation, [mbOk], 0) of\r\n"
                                            "  mrOk: ;\r\nend;");
    }
    void startGeneratesEveryShape() {
        QFETCH(QString, shape);
        QFETCH(QByteArray, expected);
        typeInto(window->messageField(), QStringLiteral("Hello"));
        form->findChild<QRadioButton*>(shape)->click();
        // The click is wrapped in showModals although no dialog is expected: a refusal would open
        // a modal window, which is then closed and reported instead of blocking the run.
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Start")->click(); });
        QVERIFY(shown.isEmpty());
        QCOMPARE(QByteArray::fromStdString(window->pane()->wholeText()), expected);
    }

    void startReadsEveryControl() {
        // Inputs B: two lines, Break Lines, Yes and No in both groups, Confirmation.
        window->messageField()->setPlainText("Save the changes?\nUnsaved edits are lost.");
        window->box("CB_MsgDlg_BreakLines")->setChecked(true);
        // OK is ticked at start-up in both groups, so it has to be cleared here and below, or mbOk
        // and mrOk would appear in the result.
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        window->box("CB_MsgDlg_Btn_mbYes")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mbNo")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mrOK")->setChecked(false);
        window->box("CB_MsgDlg_Btn_mrYes")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mrNo")->setChecked(true);
        window->typeBox()->setCurrentIndex(2);
        // Set directly, without key presses. The text "12" goes into the call as it stands, as its
        // last argument.
        window->helpContextField()->setText("12");
        window->radio("RB_MsgDlg_MessageCase")->click();
        // Calling the command's method itself, not its button, gives access to the result: true
        // when the text was written.
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(QByteArray::fromStdString(window->pane()->wholeText()),
                 QByteArray("case MessageDlg('Save the changes?' + #13#10 + 'Unsaved edits are "
                            "lost.',\r\n     mtConfirmation, [mbYes,mbNo], 12) of\r\n"
                            "  mrYes: ;\r\n  mrNo: ;\r\nend;"));
        QCOMPARE(window->MsgDlg_IsUserReady(), std::uint8_t{4});
        QCOMPARE(window->MsgDlg_GetPreviewButtons(), std::uint16_t{3});
        // The field was given a bare line feed, but with line breaks wanted the text comes back
        // with CR LF. The generated source writes the same break as #13#10 between two quoted
        // parts.
        QCOMPARE(window->MsgDlg_GetText(true),
                 std::string("Save the changes?\r\nUnsaved edits are lost."));
    }

    // A help-context field emptied by the keyboard would leave the call without its
    // argument: Start writes the field's start-up value in its place.
    void emptiedHelpContextIsWrittenAsZero() {
        typeInto(window->messageField(), QStringLiteral("Hi"));
        auto* edit = window->helpContextField();
        edit->setFocus();
        edit->end(false);
        // The caret stands behind the single "0", so one Backspace leaves the field empty, a state
        // the key filter allows.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(
            QByteArray::fromStdString(window->pane()->wholeText()),
            QByteArray("if MessageDlg('Hi',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then"));
    }

    void refusalLeavesThePaneEmpty() {
        typeInto(window->messageField(), QStringLiteral("Hello"));
        // This first Start has to succeed and fill the pane with three lines. Without it the check
        // for an empty pane at the end would hold even if a refusal cleared nothing.
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->lineCount(), 3);
        window->box("CB_MsgDlg_Btn_mrOK")->setChecked(false); // level 2: "Then" refuses
        // The level is asked for directly as well, so a failure shows whether the readiness check
        // or the reaction of Start to it has changed.
        QCOMPARE(window->MsgDlg_IsUserReady(), std::uint8_t{2});
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Start")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Information"));
        QCOMPARE(shown[0].text, QStringLiteral("You have not entered all the necessary data."));
        QCOMPARE(shown[0].buttons, QStringList{"OK"});
        QCOMPARE(window->pane()->lineCount(), 0);
        // A refusal is told through a message dialog and is not an error, so nothing may reach the
        // error list.
        QVERIFY(errors.isEmpty());
    }

    void copyPutsThePaneOnTheClipboard() {
        // Known content makes the next step meaningful: copying an empty pane must replace "held
        // before" with nothing, not leave it in place.
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        window->button("Button_MsgDlg_CopyToClipboard")->click(); // empty pane: empty clipboard
        QVERIFY(errors.isEmpty());
        QCOMPARE(testing::clipboardBytes(), QByteArray());

        // The apostrophe tests quoting: inside a Pascal string it is doubled, so Don't is written
        // as 'Don''t'.
        typeInto(window->messageField(), QStringLiteral("Don't"));
        window->radio("RB_MsgDlg_Message")->click();
        window->button("Button_MsgDlg_Start")->click();
        // The message changes but Start is not pressed again. Copy must still give the text with
        // Don''t, which proves that it takes what the pane holds and generates nothing itself.
        window->messageField()->setPlainText("changed without Start");
        window->button("Button_MsgDlg_CopyToClipboard")->click();
        QCOMPARE(testing::clipboardBytes(),
                 QByteArray("MessageDlg('Don''t',\r\n  mtInformation, [mbOk], 0);"));
    }

    void copyReportsAHeldClipboard() {
        typeInto(window->messageField(), QStringLiteral("Hello"));
        window->button("Button_MsgDlg_Start")->click();
        // Set after Start and before the clipboard is taken, so the test can tell afterwards that
        // the failed copy left the earlier content alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        {
            // Lives just for this block. Its effect has to end before the clipboard is read again
            // below, so the copy is the one step made while it exists.
            const testing::ClipboardTakenBack taken;
            window->button("Button_MsgDlg_CopyToClipboard")->click();
        }
        // The failure is reported once, as an error and not as a dialog of the form, and it costs
        // nothing: the old clipboard text and the three lines in the pane are both still there.
        QCOMPARE(errors, QStringList{"Impossible d'ouvrir le Presse-papiers"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(window->pane()->lineCount(), 3);
    }

    void previewShowsTheConfiguredDialog() {
        // The doubled ampersand must reach the dialog's text unchanged, although ampersands mark
        // access keys in captions.
        typeInto(window->messageField(), QStringLiteral("A && B"));
        window->radio("RB_MsgDlg_Message")->click();
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        // No is ticked before Yes on purpose. The dialog still shows Yes first, so the order of
        // its buttons does not follow the order of ticking.
        window->box("CB_MsgDlg_Btn_mbNo")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mbYes")->setChecked(true);
        window->typeBox()->setCurrentIndex(0);
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Avertissement"));
        QCOMPARE(shown[0].text, QStringLiteral("A && B"));
        // The parentheses keep the comma inside the braces from being taken as a separator between
        // the macro's arguments.
        QCOMPARE(shown[0].buttons, (QStringList{"&Oui", "&Non"}));
        QVERIFY(shown[0].icon);
        // Start was never pressed in this test, so the two lines, the plain call's usual length,
        // can come only from Preview itself.
        QCOMPARE(window->pane()->lineCount(), 2); // regenerated first
        QVERIFY(errors.isEmpty());
    }

    void previewWithoutButtonsAndCustomType() {
        typeInto(window->messageField(), QStringLiteral("Plain"));
        window->radio("RB_MsgDlg_Message")->click();
        // OK was the one ticked button, so none is left. Preview accepts this for the plain call
        // and opens a dialog without buttons, which showModals closes by rejecting it.
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        // Index 4 is Custom, the type with no caption and no icon of its own: the dialog takes the
        // application's title instead.
        window->typeBox()->setCurrentIndex(4);
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, platform::applicationTitle());
        QVERIFY(shown[0].buttons.isEmpty());
        QVERIFY(!shown[0].icon);
    }

    void previewRefusedShowsOnlyTheNotReadyMessage() {
        // No message has been typed. A count of exactly one shows that the refusal ends the
        // command, with no preview dialog opening after it.
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("You have not entered all the necessary data."));
        QCOMPARE(window->pane()->lineCount(), 0);
    }

    void previewConversionError_data() {
        QTest::addColumn<QString>("helpContext");
        QTest::addColumn<QString>("error");
        // An empty field is treated in two ways: the generated source gets a 0 in its place, while
        // the preview tries to convert the empty text as it is and fails.
        QTest::newRow("empty") << ""
                               << "'' n'est pas une valeur entière correcte";
        // One more than 2147483647, the largest signed 32-bit integer, so this is a number by its
        // digits and still cannot be converted.
        QTest::newRow("too large") << "2147483648"
                                   << "'2147483648' n'est pas une valeur entière correcte";
        QTest::newRow("trailing space") << "42 "
                                        << "'42 ' n'est pas une valeur entière correcte";
        // Built from three pieces because a plain C string would end at the NUL. The message must
        // quote all three characters, not stop after the 4.
        const QString withNul = QStringLiteral("4") + QChar(0) + QStringLiteral("2");
        QTest::newRow("pasted NUL")
            << withNul << "'" + withNul + "' n'est pas une valeur entière correcte";
    }
    void previewConversionError() {
        QFETCH(QString, helpContext);
        QFETCH(QString, error);
        typeInto(window->messageField(), QStringLiteral("Hello"));
        // setText goes round the key filter, so blanks and a NUL can get in here as they could by
        // pasting.
        window->helpContextField()->setText(helpContext);
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QVERIFY(shown.isEmpty()); // no dialog
        QCOMPARE(errors, QStringList{error});
        // The error box shows the same text with a full stop added, so the list holds the message
        // without one.
        QCOMPARE(platform::errorBoxText(error), error + '.');
        // The pane holds the regenerated text, help context as typed; an empty one as 0.
        const QByteArray written = helpContext.isEmpty() ? "0" : helpContext.toUtf8();
        // Preview writes the source before it converts the help context, so the pane is up to date
        // even though no dialog opened. The "= mrOk" at the end comes from the start-up shape,
        // which this test leaves alone.
        QVERIFY(QByteArray::fromStdString(window->pane()->wholeText())
                    .contains("[mbOk], " + written + ") = mrOk"));
    }

    void aboutOpensAFreshWindowEachTime() {
        // A QPointer turns null when its object is destroyed, so the list can tell later whether
        // the closed windows are really gone.
        QList<QPointer<QWidget>> opened;
        for (int i = 0; i < 2; ++i) {
            // A handler of its own replaces the default one because the window must be examined
            // while it is open and then closed by close(), the step that is meant to destroy it.
            showModals([&] { window->menu("MenuAbout")->trigger(); },
                       [&](QWidget* w) {
                           QVERIFY(qobject_cast<TFormAbout*>(w));
                           QCOMPARE(w->parentWidget(), form.get());
                           opened << w;
                           w->close();
                       });
        }
        QCOMPARE(opened.size(), 2);
        // Destruction on closing is carried out later by the event loop, hence the polling. Both
        // windows must go, so the second command cannot have kept one for later use.
        QTRY_VERIFY(opened[0].isNull() && opened[1].isNull()); // destroyed on closing
    }

    // The window's fixed content, every control found by its name: caption or text (a
    // list's items, a page control's tabs), the parent it stands in, its position and size
    // there, and a menu item's access key.
    void fixedContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry"); // null: the control has no place of its own
        QTest::addColumn<QString>("accessKey");
        // The control's name serves as row name and as first column, so a failing row says which
        // control differs. Rows without an access key leave the last argument out and get an empty
        // string.
        auto row = [](const char* name, QStringList texts, const char* parent, QRect geometry,
                      const char* accessKey = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << texts << QString::fromLatin1(parent)
                                << geometry << QString::fromLatin1(accessKey);
        };
        row("MenuClose", {"Close"}, "MainMenu1", {}, "Alt+C");
        row("MenuAbout", {"About"}, "MainMenu1", {}, "Alt+A");
        // The texts are the captions of all the tabs in order. A page's own row, such as
        // TBMessageDlg, gives just the one caption that belongs to it.
        row("PageControl1",
            {"MessageDlg", "MessageBox", "ShowMessage", "QuestionDlg", "Input", "Variants"},
            "ClientArea", {0, 0, 416, 337});
        row("TBMessageDlg", {"MessageDlg"}, "PageControl1", {});
        row("TBMessageBox", {"MessageBox"}, "PageControl1", {});
        row("TBShowMessage", {"ShowMessage"}, "PageControl1", {});
        // The pane joins the page control's lower edge: it starts at 337, the height of that
        // control, and 337 + 224 = 561, the height of the window's content in startupState.
        row("SynEdit1", {""}, "ClientArea", {0, 337, 416, 224});

        const char* page = "TBMessageDlg";
        row("LabelMessageDlgText", {"MessageDlg Text"}, page, {4, 0, 82, 13});
        row("MsgDlg_RichEdit1", {""}, page, {4, 13, 397, 84});
        row("GB_MsgDlg_ReturnValue", {"Return Value"}, page, {125, 104, 105, 201});
        row("GB_MsgDlg_Buttons", {"Buttons"}, page, {4, 104, 101, 201});
        row("Label_MsgDlg_PredefinedTypes", {"Predefined Types"}, page, {248, 104, 84, 13});
        // The order of these items is part of the contract, since the tests choose a type by its
        // position in this list.
        row("CB_MsgDlg_PredefinedTypes",
            {"Warning", "Error", "Confirmation", "Information", "Custom"}, page,
            {248, 120, 153, 24});
        row("Label1", {"Help Context"}, page, {248, 156, 63, 13});
        row("Edit_MsgDlg_HelpContext", {"0"}, page, {352, 150, 49, 21});
        row("CB_MsgDlg_BreakLines", {"Break Lines"}, page, {248, 176, 97, 17});
        row("RB_MsgDlg_Message", {"Message"}, page, {248, 196, 113, 17});
        row("RB_MsgDlg_MessageThen", {"Message... Then"}, page, {248, 212, 113, 17});
        row("RB_MsgDlg_MessageCase", {"Message... Case"}, page, {248, 228, 113, 17});
        row("Button_MsgDlg_Start", {"Start"}, page, {248, 247, 150, 33});
        // Preview and Copy fill the width of Start above them: 248 + 75 = 323, where Copy begins,
        // and twice 75 is 150.
        row("Button_MsgDlg_Preview", {"Preview"}, page, {248, 280, 75, 25});
        row("Button_MsgDlg_CopyToClipboard", {"Copy"}, page, {323, 280, 75, 25});

        const char* buttons = "GB_MsgDlg_Buttons";
        // The positions count from the group box, not from the page. These boxes are 16 pixels
        // apart, from 16 for OK down to 176 for Help.
        row("CB_MsgDlg_Btn_mbOK", {"OK"}, buttons, {8, 16, 65, 17});
        row("CB_MsgDlg_Btn_mbYes", {"Yes"}, buttons, {8, 32, 65, 17});
        row("CB_MsgDlg_Btn_mbNo", {"No"}, buttons, {8, 48, 65, 17});
        row("CB_MsgDlg_Btn_mbCancel", {"Cancel"}, buttons, {8, 64, 65, 17});
        row("CB_MsgDlg_Btn_mbAbort", {"Abort"}, buttons, {8, 80, 65, 17});
        row("CB_MsgDlg_Btn_mbRetry", {"Retry"}, buttons, {8, 96, 65, 17});
        row("CB_MsgDlg_Btn_mbIgnore", {"Ignore"}, buttons, {8, 112, 65, 17});
        row("CB_MsgDlg_Btn_mbYesToAll", {"YesToAll"}, buttons, {8, 128, 65, 17});
        row("CB_MsgDlg_Btn_mbNoToAll", {"NoToAll"}, buttons, {8, 144, 65, 17});
        row("CB_MsgDlg_Btn_mbAll", {"All"}, buttons, {8, 160, 65, 17});
        row("CB_MsgDlg_Btn_mbHelp", {"Help"}, buttons, {8, 176, 65, 17});

        const char* returns = "GB_MsgDlg_ReturnValue";
        // Ten boxes instead of eleven, as Help has no return value here, so they stand 18 pixels
        // apart: 16, 34, 52 and so on to 178.
        row("CB_MsgDlg_Btn_mrOK", {"OK"}, returns, {8, 16, 65, 17});
        row("CB_MsgDlg_Btn_mrYes", {"Yes"}, returns, {8, 34, 65, 17});
        row("CB_MsgDlg_Btn_mrNo", {"No"}, returns, {8, 52, 65, 17});
        row("CB_MsgDlg_Btn_mrCancel", {"Cancel"}, returns, {8, 70, 65, 17});
        row("CB_MsgDlg_Btn_mrAbort", {"Abort"}, returns, {8, 88, 65, 17});
        row("CB_MsgDlg_Btn_mrRetry", {"Retry"}, returns, {8, 106, 65, 17});
        row("CB_MsgDlg_Btn_mrIgnore", {"Ignore"}, returns, {8, 124, 65, 17});
        row("CB_MsgDlg_Btn_mrYesToAll", {"YesToAll"}, returns, {8, 142, 65, 17});
        row("CB_MsgDlg_Btn_mrNoToAll", {"NoToAll"}, returns, {8, 160, 65, 17});
        row("CB_MsgDlg_Btn_mrAll", {"All"}, returns, {8, 178, 65, 17});
    }
    void fixedContent() {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, accessKey);
        // The temporary byte array lives until the end of this statement, so the pointer into it
        // is valid during the search. QObject is asked for because menu items are actions and not
        // widgets.
        QObject* control = window->control<QObject>(name.toLatin1().constData());
        QCOMPARE(testing::shownTexts(control), texts);
        // Menu items are dealt with first and leave the test early: a QAction has no parent widget
        // or geometry for the checks that follow.
        if (auto* action = qobject_cast<QAction*>(control)) {
            // A command on the menu bar itself, with no drop-down menu under it.
            QVERIFY(window->control<QWidget>(parent.toLatin1().constData())
                        ->actions()
                        .contains(action));
            QVERIFY(!action->menu());
            // The access key is taken from the ampersand in the action's text, so "&Close" gives
            // "Alt+C".
            QCOMPARE(QKeySequence::mnemonic(action->text()).toString(), accessKey);
            return;
        }
        auto* widget = qobject_cast<QWidget*>(control);
        QVERIFY(widget);
        // The direct parent is not always the one named in the row: a tab page stands in the stack
        // inside its QTabWidget, and the loop climbs over that to reach PageControl1.
        QWidget* holder = widget->parentWidget();
        while (holder && holder->objectName().startsWith(QLatin1String("qt_"))) {
            holder = holder->parentWidget(); // Qt's own parts, such as a page control's stack
        }
        QVERIFY(holder);
        QCOMPARE(holder->objectName(), parent);
        // Pages and menu items carry a null rectangle. A page's place follows from its page
        // control, so no numbers are kept for it.
        if (!geometry.isNull()) {
            // Positions and sizes are those of the design text height, scaled as the
            // window's font requires (by 1 where the font has that height).
            QCOMPARE(widget->geometry(), testing::asLaidOut(*form, geometry));
        }
    }

    // Keys that send no character keep editing in the help-context field; the shortcuts
    // that reach it as control characters change nothing.
    void helpContextEditingKeys_data() {
        // The keys column is a sequence of up to four presses, the most a QKeySequence holds. The
        // caret starts at the end of the text in each row.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Home, Delete") << "1234" << QKeySequence("Home, Del") << "234";
        // Two steps to the left put the caret between 2 and 3, and Delete then removes the 3,
        // leaving "124".
        QTest::newRow("Left, Delete") << "1234" << QKeySequence("Left, Left, Del") << "124";
        QTest::newRow("Right, Delete") << "1234" << QKeySequence("Home, Right, Del") << "134";
        QTest::newRow("Home, digit") << "1234" << QKeySequence("Home, 9") << "91234";
        QTest::newRow("End, digit") << "1234" << QKeySequence("Home, End, 5") << "12345";
        // The typed 3 is accepted, but Ctrl+Z does not undo it, so the result is "123". A working
        // undo would give "12" again.
        QTest::newRow("Ctrl+Z after typing") << "12" << QKeySequence("3, Ctrl+Z") << "123";
        QTest::newRow("Ctrl+V") << "12" << QKeySequence("Ctrl+V") << "12";
        // Home with Shift selects all four digits, so a Ctrl+X that worked would leave an empty
        // field and put "1234" on the clipboard. Neither may happen.
        QTest::newRow("Ctrl+X on a selection")
            << "1234" << QKeySequence("Shift+Home, Ctrl+X") << "1234";
        // Unlike Ctrl+X, Delete does act on a selection: the last digit is selected and removed.
        QTest::newRow("Delete on a selection")
            << "1234" << QKeySequence("Shift+Left, Del") << "123";
    }
    void helpContextEditingKeys() {
        QFETCH(QString, text);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, expected);
        // Serves both clipboard shortcuts: a Ctrl+V that got through would bring "99" into the
        // field, and a Ctrl+X would overwrite it here, which the last comparison would catch.
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        auto* edit = window->helpContextField();
        edit->setFocus();
        edit->setText(text); // the caret at the end, no undo history
        QTest::keySequence(edit, keys);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
    }

    // Start reads every input afresh: each step changes one and presses Start again.
    void startReadsTheControlsAfresh() {
        // One change and the full text expected after it. The changes add up, so each expected
        // text also contains the effects of the steps before, and the order of the steps cannot be
        // altered without rewriting them.
        struct Step {
            const char* what;
            std::function<void()> change;
            QByteArray expected;
        };
        // The captures refer to the fixture and run later, in the loop. Note the step that ticks
        // mrNo while mrOK stays ticked: this shape has room for one return value, and the text
        // changes from mrOk to mrNo. The final step switches to the plain call, where the return
        // value disappears altogether.
        const QList<Step> steps{
            {"message typed", [&] { typeInto(window->messageField(), QStringLiteral("Hello")); },
             "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then"},
            {"message replaced", [&] { window->messageField()->setPlainText("Bye"); },
             "if MessageDlg('Bye',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then"},
            {"button ticked", [&] { window->box("CB_MsgDlg_Btn_mbYes")->click(); },
             "if MessageDlg('Bye',\r\n   mtInformation, [mbOk,mbYes], 0) = mrOk \r\n   then"},
            {"return value ticked", [&] { window->box("CB_MsgDlg_Btn_mrNo")->click(); },
             "if MessageDlg('Bye',\r\n   mtInformation, [mbOk,mbYes], 0) = mrNo \r\n   then"},
            {"dialog type chosen", [&] { window->typeBox()->setCurrentIndex(1); },
             "if MessageDlg('Bye',\r\n   mtError, [mbOk,mbYes], 0) = mrNo \r\n   then"},
            {"help context typed",
             [&] {
                 // Typed, not set, so the 7 joins the zero already there. The text "07" is written
                 // into the source as it stands, without being turned into a number.
                 window->helpContextField()->setFocus();
                 QTest::keyClick(window->helpContextField(), Qt::Key_7);
             },
             "if MessageDlg('Bye',\r\n   mtError, [mbOk,mbYes], 07) = mrNo \r\n   then"},
            {"Break Lines and a second line",
             [&] {
                 // Both changes belong to one step because Break Lines shows no difference with a
                 // single line: the second line is what brings in #13#10.
                 window->box("CB_MsgDlg_BreakLines")->click();
                 window->messageField()->setPlainText("Bye\nnow");
             },
             "if MessageDlg('Bye' + #13#10 + 'now',\r\n   mtError, [mbOk,mbYes], 07) = mrNo "
             "\r\n   then"},
            {"shape chosen", [&] { window->radio("RB_MsgDlg_Message")->click(); },
             "MessageDlg('Bye' + #13#10 + 'now',\r\n  mtError, [mbOk,mbYes], 07);"},
        };
        for (const Step& step : steps) {
            step.change();
            const auto shown = showModals([&] { window->button("Button_MsgDlg_Start")->click(); });
            // Names the step in the failure message, since all the steps run inside one test.
            QVERIFY2(shown.isEmpty(), step.what);
            QCOMPARE(QByteArray::fromStdString(window->pane()->wholeText()), step.expected);
        }
    }

    // Copy reads the pane without touching it: caret, selection and view stay, and a second
    // press puts the same text on the clipboard.
    void copyLeavesThePaneAsItWas() {
        QByteArray text;
        for (int i = 0; i < 60; ++i) {
            // Sixty lines of more than 200 characters make the pane scroll in both directions. The
            // letter changes from line to line and starts again at 'a' after 26, so neighbouring
            // lines differ.
            text += "line " + QByteArray::number(i) + ' ' + QByteArray(200, char('a' + i % 26));
            // The last line gets no break, so the text handed to the pane and the bytes later
            // found on the clipboard can be compared directly.
            text += i < 59 ? "\r\n" : "";
        }
        platform::TSynEdit* pane = window->pane();
        pane->setWholeText(std::string_view(text.constData(), std::size_t(text.size())));
        pane->setFocus();
        pane->setSelection(30, 4, 34, 120);
        pane->setFirstVisibleLine(25);
        pane->SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 300);
        // Packs all that must stay into one list: entries 0 and 1 are the caret, 2 to 5 the
        // selection, 6 the first visible line and 7 the horizontal offset. The checks below use
        // these positions.
        auto state = [pane] {
            int line = 0, index = 0, fromLine = 0, fromIndex = 0, toLine = 0, toIndex = 0;
            pane->getCursorPosition(&line, &index);
            pane->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
            return QList<long>{line,
                               index,
                               fromLine,
                               fromIndex,
                               toLine,
                               toIndex,
                               pane->firstVisibleLine(),
                               pane->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET)};
        };
        const QList<long> before = state();
        // Confirms the starting point: the four entries from position 2 are the selection just
        // made.
        QCOMPARE(before.mid(2, 4), (QList<long>{30, 4, 34, 120}));
        // Both scroll positions must differ from 0, or a copy that reset the view to the top left
        // would go unnoticed.
        QVERIFY(before[6] > 0 && before[7] > 0);

        // The second press would fail if the first had changed the pane or left a selection that
        // narrows what is copied.
        for (int press = 0; press < 2; ++press) {
            window->button("Button_MsgDlg_CopyToClipboard")->click();
            QCOMPARE(testing::clipboardBytes(), text);
            QCOMPARE(state(), before);
        }
        QVERIFY(errors.isEmpty());
    }

    // The help context reaches the previewed dialog: F1 there asks for help, which fails,
    // only when the context is not 0.
    void previewHandsOverTheHelpContext_data() {
        // The second column lists the errors expected after F1: none for context 0, one for the
        // others.
        QTest::addColumn<QString>("helpContext");
        QTest::addColumn<QStringList>("reported");
        const QString helpError = QString::fromUtf8("Aucune aide contextuelle n'est installée");
        QTest::newRow("0") << "0" << QStringList{};
        QTest::newRow("42") << "42" << QStringList{helpError};
        // Leading zeros are accepted and the number is still read as not 0.
        QTest::newRow("00042") << "00042" << QStringList{helpError};
        // The dollar sign marks a hexadecimal number in Pascal, so $2A is 2 * 16 + 10 = 42. The
        // key filter would drop both $ and A, which is why the row speaks of pasting.
        QTest::newRow("pasted $2A") << "$2A" << QStringList{helpError};
    }
    void previewHandsOverTheHelpContext() {
        QFETCH(QString, helpContext);
        QFETCH(QStringList, reported);
        typeInto(window->messageField(), QStringLiteral("Hello"));
        window->helpContextField()->setText(helpContext);
        int dialogs = 0;
        // answerModals is used directly because the callback has to press a key in the open
        // dialog, while showModals just records what it sees.
        testing::answerModals([&] { window->button("Button_MsgDlg_Preview")->click(); },
                              [&](QWidget* modal) {
                                  ++dialogs;
                                  // F1 goes to the dialog's focused button, as a user's
                                  // key does once the dialog is active.
                                  QVERIFY(QTest::qWaitForWindowActive(modal));
                                  QWidget* focused = modal->focusWidget();
                                  QVERIFY(focused);
                                  QTest::keyClick(focused, Qt::Key_F1);
                                  // Comes after F1, since the dialog must still be open to receive
                                  // the key. Closing it lets the click on Preview return.
                                  testing::rejectModal(modal);
                              });
        // One dialog and no more: the failed help request goes to the error list and does not open
        // another modal window.
        QCOMPARE(dialogs, 1);
        QCOMPARE(errors, reported);
    }

    // The previewed dialog's text: Break Lines off joins the lines, on keeps them apart; a
    // message of only blanks and line breaks shows an empty text.
    void previewMessageText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("breakLines");
        QTest::addColumn<QString>("shown");
        // The lines are joined with nothing between them, not even a blank: "Hello" and "World"
        // become "HelloWorld".
        QTest::newRow("lines joined") << "Hello\nWorld" << false << "HelloWorld";
        QTest::newRow("lines apart") << "Hello\nWorld" << true << "Hello\nWorld";
        // The line break and two blanks at the start and the blank and break at the end go. The
        // two blanks before World stay, because they follow a break inside the text.
        QTest::newRow("ends trimmed, inner blanks kept") << "\n  Hello\n  World \n"
                                                         << true << "Hello\n  World";
        // Such a message counts as entered: the preview opens with an empty text, whereas a field
        // with nothing in it is refused, as previewRefusedShowsOnlyTheNotReadyMessage shows.
        QTest::newRow("only blanks") << " \n\t \n  " << false << "";
        QTest::newRow("only blanks, Break Lines") << " \n\t \n  " << true << "";
    }
    void previewMessageText() {
        QFETCH(QString, message);
        QFETCH(bool, breakLines);
        QFETCH(QString, shown);
        window->messageField()->setPlainText(message);
        window->box("CB_MsgDlg_BreakLines")->setChecked(breakLines);
        window->radio("RB_MsgDlg_Message")->click();
        const auto dialogs = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].title, QStringLiteral("Information"));
        // In the dialog's text the lines are parted by a bare line feed, unlike the CR LF that
        // MsgDlg_GetText gives and the #13#10 in the source.
        QCOMPARE(dialogs[0].text, shown);
        QVERIFY(errors.isEmpty());
    }

    void menuCloseEndsTheWindow() {
        // Checked first so that the last line proves a change: a window that had never been shown
        // would pass it as well.
        QVERIFY(form->isVisible());
        window->menu("MenuClose")->trigger();
        QVERIFY(!form->isVisible());
    }
};

// Supplies the program's entry point for this class. The include after it brings in the code moc
// generates, which is needed here because a class with Q_OBJECT is defined in a source file and
// not in a header.
QUORVEL_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
