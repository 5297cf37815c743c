// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's QuestionDlg page: built when first shown, its fixed content, start-up
// state, the buttons' table and the commands, driven through its controls.
#include "core/dialogfunction.h"
#include "forms/reMainForm.h"
#include "forms/reQuestionDlgPage.h"
#include "mainform_testing.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>

using namespace quorvel;
using platform::TMessageForm;

// Drives the QuestionDlg page the way a user would and compares what comes out, mostly the exact
// text in the output pane. The helpers go through the form and window that the base class holds:
// control() first brings the page to the front, since its controls do not exist before that, and
// table() and rows() build on control(). A slot then either edits the controls or loads a call
// from source text with setCall, presses Start or Preview, and reads pane(). Several slots count
// on the start-up state, such as the mrYes and mrNo rows, so they need a window that no other slot
// has changed.
class TestQuestionDlgPage : public testing::MainFormTest {
    Q_OBJECT

    QTabWidget* pages() const { return window->control<QTabWidget>("PageControl1"); }
    // Finds the page by its tab's caption, so the tabs may change order without breaking the
    // tests; -1 means no tab has that caption.
    int pageIndex() const {
        for (int i = 0; i < pages()->count(); ++i) {
            if (pages()->tabText(i) == QStringLiteral("QuestionDlg")) {
                return i;
            }
        }
        return -1;
    }
    // Selecting the tab is what makes the page build its controls. The page object itself is there
    // before that, only unbuilt.
    TQuestionDlgPage* showPage() const {
        pages()->setCurrentIndex(pageIndex());
        return form->findChild<TQuestionDlgPage*>();
    }
    // Every lookup selects the page again, so table(), rows() and control() all change the current
    // tab as a side effect. A check that needs the page still unshown must search the form
    // directly.
    template <typename T = QWidget> T* control(const char* name) const {
        showPage();
        return window->control<T>(name);
    }
    QTableWidget* table() const { return control<QTableWidget>("Table_QDlg_Buttons"); }
    // The table's rows as "result|caption|default|cancel".
    QStringList rows() const {
        // Columns 0 and 1 give their text, columns 2 and 3 an x when ticked. A mrYes row with no
        // caption and the default tick reads "mrYes||x|". Each cell must hold an item, as item()
        // is used without a null check.
        QStringList out;
        for (int r = 0; r < table()->rowCount(); ++r) {
            const auto ticked = [&](int c) {
                return table()->item(r, c)->checkState() == Qt::Checked ? QStringLiteral("x")
                                                                        : QString();
            };
            out << QStringList{table()->item(r, 0)->text(), table()->item(r, 1)->text(), ticked(2),
                               ticked(3)}
                       .join(u'|');
        }
        return out;
    }
    QByteArray pane() const { return QByteArray::fromStdString(window->pane()->wholeText()); }

private slots:
    void builtWhenFirstShown() {
        // Above 0 rules out both a missing tab (-1) and the first tab. The next two checks use
        // findChild on the form, because control() would show the page and so build it.
        QVERIFY(pageIndex() > 0);
        QVERIFY(!form->findChild<TQuestionDlgPage*>()->isBuilt());
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("QDlg_RichEdit1")));
        QVERIFY(showPage()->isBuilt());
        QVERIFY(control("QDlg_RichEdit1")->isVisible());
    }

    void fixedContentAndStartUpState() {
        QStringList headers;
        for (int c = 0; c < table()->columnCount(); ++c) {
            headers << table()->horizontalHeaderItem(c)->text();
        }
        QCOMPARE(headers, (QStringList{"Result", "Caption", "Default", "Cancel"}));
        QCOMPARE(testing::shownTexts(control("CB_QDlg_DlgType")),
                 (QStringList{"Warning", "Error", "Confirmation", "Information", "Custom"}));
        QCOMPARE(rows(), (QStringList{"mrYes||x|", "mrNo|||x"}));
        QCOMPARE(control<QComboBox>("CB_QDlg_DlgType")->currentText(),
                 QStringLiteral("Confirmation"));
        QVERIFY(control<QRadioButton>("RB_QDlg_HelpContext")->isChecked());
        QCOMPARE(control<QLineEdit>("Edit_QDlg_Help")->text(), QStringLiteral("0"));
        QVERIFY(control<QRadioButton>("RB_QDlg_MessageThen")->isChecked());
        // Without a message, Start writes nothing and says so.
        QStringList said;
        // The click does not return while the message is open, so the second function runs
        // meanwhile: it notes the text and then rejects the dialog to let the click finish.
        testing::answerModals([&] { control<QPushButton>("Button_QDlg_Start")->click(); },
                              [&](QWidget* modal) {
                                  said << qobject_cast<TMessageForm*>(modal)->messageText()->text();
                                  testing::rejectModal(modal);
                              });
        QCOMPARE(said, QStringList{"You have not entered all the necessary data."});
        QCOMPARE(window->pane()->lineCount(), 0);
    }

    // The table's ticks: one default and one cancel button at most; the help keyword and
    // the shape are chosen apart.
    void startWritesTheTable() {
        QTest::keyClicks(control("QDlg_RichEdit1"), QStringLiteral("Save?"));
        control<QLineEdit>("Edit_QDlg_Caption")->setText(QStringLiteral("Close"));
        // The new row comes last, as row 2, and is given its result below.
        control<QPushButton>("Button_QDlg_AddButton")->click();
        table()->item(0, 1)->setText(QStringLiteral("Save"));
        table()->item(2, 0)->setText(QStringLiteral("mrcancel"));
        // Ticking a box clears the same column in the other rows: Cancel moves here from mrNo,
        // then Default moves from mrYes to mrNo. No tick is removed by hand.
        table()->item(2, 3)->setCheckState(Qt::Checked);
        table()->item(1, 2)->setCheckState(Qt::Checked);
        QCOMPARE(rows(), (QStringList{"mrYes|Save||", "mrNo||x|", "mrcancel|||x"}));
        control<QRadioButton>("RB_QDlg_HelpKeyword")->setChecked(true);
        control<QLineEdit>("Edit_QDlg_Help")->setText(QStringLiteral("close-help"));
        // Choosing the shape must not undo the help choice, though both are radio buttons on one
        // page; the next line checks that.
        control<QRadioButton>("RB_QDlg_Message")->setChecked(true);
        QVERIFY(control<QRadioButton>("RB_QDlg_HelpKeyword")->isChecked());
        control<QPushButton>("Button_QDlg_Start")->click();
        // The result typed as mrcancel stays so in the table but is written as mrCancel, and the
        // help keyword is written as a quoted string, where a help context is a bare number.
        QCOMPARE(pane(), QByteArray("QuestionDlg('Close', 'Save?',\r\n"
                                    "  mtConfirmation, [mrYes, 'Save', mrNo, 'IsDefault', "
                                    "mrCancel, 'IsCancel'], 'close-help');"));
        // The remove button acts on the current row, so the first row has to be made current
        // before the click.
        table()->setCurrentCell(0, 0);
        control<QPushButton>("Button_QDlg_RemoveButton")->click();
        QCOMPARE(rows(), (QStringList{"mrNo||x|", "mrcancel|||x"}));
    }

    // A code switch turns the field's text into the literal Start writes for it, and shows
    // it in the pane's font; switched back, the code stays as it is, now text.
    void codeSwitchesWriteTheLiteral() {
        QTest::keyClicks(control("QDlg_RichEdit1"), QStringLiteral("It's late"));
        control<QLineEdit>("Edit_QDlg_Caption")->setText(QStringLiteral("Quit"));
        auto* message = control<QAction>("MenuQDlg_MessageIsCode");
        auto* caption = control<QAction>("MenuQDlg_CaptionIsCode");
        QVERIFY(control("QDlg_RichEdit1")->actions().contains(message));
        QVERIFY(control("Edit_QDlg_Caption")->actions().contains(caption));
        message->trigger();
        caption->trigger();
        QCOMPARE(control<platform::TRichEdit>("QDlg_RichEdit1")->Text(),
                 std::string("'It''s late'"));
        QCOMPARE(control<QLineEdit>("Edit_QDlg_Caption")->text(), QStringLiteral("'Quit'"));
        QVERIFY(control<platform::TRichEdit>("QDlg_RichEdit1")->hasCodeLook());
        QCOMPARE(control("Edit_QDlg_Caption")->font().family(), window->pane()->font().family());
        // With the switch on, the text goes into the call as it stands. As plain text it would be
        // quoted and its own quotes doubled, just as It's late became 'It''s late'.
        control<QLineEdit>("Edit_QDlg_Caption")->setText(QStringLiteral("Title + '?'"));
        control<QPushButton>("Button_QDlg_Start")->click();
        QCOMPARE(pane(), QByteArray("if QuestionDlg(Title + '?', 'It''s late',\r\n"
                                    "   mtConfirmation, [mrYes, 'IsDefault', mrNo, 'IsCancel'], "
                                    "0) = mrYes \r\n   then"));
        // Switching back does not strip or evaluate anything; only the look returns to that of the
        // parent widget.
        caption->trigger();
        QVERIFY(!caption->isChecked());
        QCOMPARE(control<QLineEdit>("Edit_QDlg_Caption")->text(), QStringLiteral("Title + '?'"));
        QCOMPARE(control("Edit_QDlg_Caption")->font(),
                 control("Edit_QDlg_Caption")->parentWidget()->font());
    }

    // The note names what the page holds without a control: a call inside a statement, a
    // '<>' comparison (which its link takes away) and a part a directive fixes.
    void carriedNote() {
        auto* note = control<QLabel>("Label_QDlg_Carried");
        // The label holds rich text with a link in it, so the markup is dropped before comparing.
        const auto shown = [note] {
            return QTextDocumentFragment::fromHtml(note->text()).toPlainText();
        };
        // The comparison here is a plain = and gets no mention; only the surrounding assignment
        // does.
        const std::string embedded =
            "Done := QuestionDlg('Q', 'Go?', mtConfirmation, [mrYes, mrNo], 0) = mrYes;";
        testing::setCall(*form, embedded, readAnyLeadingCall(embedded));
        QCOMPARE(shown(), QStringLiteral("Inside a statement"));
        const std::string compared =
            "if QuestionDlg('Q', 'Go?', mtConfirmation, [mrYes, mrNo], 0) <> mrNo then";
        testing::setCall(*form, compared, readAnyLeadingCall(compared));
        QCOMPARE(shown(), QStringLiteral("Compares <> clear"));
        QVERIFY(note->isVisible());
        // Emitting the signal stands in for a click on the link, which would need the link's
        // position inside the label.
        emit note->linkActivated(QStringLiteral("comparison"));
        QVERIFY(!note->isVisible());
        QVERIFY(showPage()->QDlg_Start());
        // Only the operator is reset: the call still compares with mrNo, now by =.
        QVERIFY(pane().contains(") = mrNo"));

        // The directive stands in the middle of the message expression, so the message field is
        // disabled and the note names the directive.
        const std::string fixed =
            "QuestionDlg('Q', 'A' {$IFDEF X}+ 'B'{$ENDIF} + 'C', mtWarning, [mrOk], 0);";
        testing::setCall(*form, fixed, readAnyLeadingCall(fixed));
        QCOMPARE(shown(), QStringLiteral("Message fixed by {$IFDEF X}"));
        QVERIFY(!control("QDlg_RichEdit1")->isEnabled());
    }

    // Preview writes the call, then shows the dialog with the buttons' own captions, the
    // library's for a button without one, the default focused and the cancel one on Escape.
    void previewShowsTheButtons() {
        // The three buttons cover a literal caption, no caption, and a number as result with an
        // identifier as caption.
        const std::string text = "if QuestionDlg('Quit', 'Leave?', mtWarning,\n"
                                 "  [mrYes, '&Leave', mrNo, 'IsDefault', 100, rsLater, "
                                 "'IsCancel'], 0) = mrYes then";
        testing::setCall(*form, text, readAnyLeadingCall(text));
        QCOMPARE(rows(), (QStringList{"mrYes|&Leave||", "mrNo||x|", "100|rsLater||x"}));
        QStringList seen;
        int escaped = -1;
        testing::answerModals([&] { control<QPushButton>("Button_QDlg_Preview")->click(); },
                              [&](QWidget* modal) {
                                  auto* dialog = qobject_cast<TMessageForm*>(modal);
                                  QVERIFY(dialog);
                                  seen << dialog->windowTitle() << dialog->messageText()->text();
                                  for (QPushButton* b : dialog->buttons()) {
                                      // A star marks the default button and a caret the cancel
                                      // button, so "No*" is the default one with the library's
                                      // caption.
                                      seen << b->text() + (b->isDefault() ? "*" : "") +
                                                  (b == dialog->cancelButton() ? "^" : "");
                                  }
                                  QVERIFY(dialog->iconLabel());
                                  // keyClick delivers the key before it returns, so the result can
                                  // be read at once; 100 is the result of the row ticked as
                                  // cancel.
                                  QTest::keyClick(dialog, Qt::Key_Escape);
                                  escaped = dialog->result();
                              });
        // The value of rsLater is not known from the call, so the button shows the identifier's
        // name in angle quotes.
        QCOMPARE(seen, (QStringList{"Quit", "Leave?", "&Leave", "No*", "«rsLater»^"}));
        QCOMPARE(escaped, 100);
        // The line breaks differ from those in the loaded text, which shows that the call was
        // written anew and not copied.
        QVERIFY(pane().startsWith("if QuestionDlg('Quit', 'Leave?',\r\n   mtWarning, [mrYes, "
                                  "'&Leave', mrNo, 'IsDefault', 100, rsLater, 'IsCancel'], 0)"));
    }
};

QUORVEL_TEST_MAIN(TestQuestionDlgPage)
#include "tst_questiondlgpage.moc"
