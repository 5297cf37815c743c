// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg's variants in the window: the page Variants, built when first shown, that
// composes them, and the first page, which carries a variant's call read and names its parts
// in its note.
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "forms/reMainForm.h"
#include "forms/reMessageDlgVariantsPage.h"
#include "mainform_testing.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace quorvel;

class TestVariantsPage : public testing::MainFormTest {
    Q_OBJECT

    QTabWidget* pages() const { return window->control<QTabWidget>("PageControl1"); }
    // Shows the page, as a click on its tab does.
    TMessageDlgVariantsPage* showPage() const {
        pages()->setCurrentIndex(pages()->count() - 1);
        return form->findChild<TMessageDlgVariantsPage*>();
    }
    template <typename T = QWidget> T* control(const char* name) const {
        showPage();
        return window->control<T>(name);
    }
    QByteArray pane() const { return QByteArray::fromStdString(window->pane()->wholeText()); }
    // The window set from a call, as --edit sets it.
    void setCall(const std::string& text) {
        testing::setCall(*form, text, readAnyLeadingCall(text));
    }

private slots:
    // A tab of its own after the functions' pages, built once when first shown, starting on
    // MessageDlgPos with the parts it has enabled.
    void builtWhenFirstShownOnItsOwnTab() {
        QCOMPARE(pages()->tabText(pages()->count() - 1), QStringLiteral("Variants"));
        QVERIFY(!form->findChild<TMessageDlgVariantsPage*>()->isBuilt());
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("CB_Var_Function")));
        TMessageDlgVariantsPage* page = showPage();
        QVERIFY(page->isBuilt());
        auto* function = window->control<QComboBox>("CB_Var_Function");
        QCOMPARE(function->currentText(), QStringLiteral("MessageDlgPos"));
        QCOMPARE(function->count(), 5);
        QVERIFY(window->control<QLineEdit>("Edit_Var_X")->isEnabled());
        QVERIFY(!window->control<QLineEdit>("Edit_Var_Title")->isEnabled());
        QVERIFY(!window->control<QLineEdit>("Edit_Var_HelpFile")->isEnabled());
        function->setCurrentIndex(3); // TaskMessageDlg
        QVERIFY(window->control<QLineEdit>("Edit_Var_Title")->isEnabled());
        QVERIFY(!window->control<QLineEdit>("Edit_Var_X")->isEnabled());
        QVERIFY(window->control<QPlainTextEdit>("Memo_Var_Captions")->isEnabled());
        // The first page stays as it was: no control of the variants on it.
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("TBMessageDlg"))
                     ->findChild<QComboBox*>(QStringLiteral("CB_Var_Function")));
    }

    // Each variant composed through the controls, written exactly.
    void composesEachVariant_data() {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("pos") << 1 << ""
                             << "Left"
                             << ""
                             << ""
                             << QByteArray("MessageDlgPos('Here?',\r\n  mtInformation, [mbOk], "
                                           "0, Left, 20);");
        QTest::newRow("poshelp") << 2 << ""
                                 << "-1"
                                 << "Don't.chm"
                                 << ""
                                 << QByteArray("MessageDlgPosHelp('Here?',\r\n  mtInformation, "
                                               "[mbOk], 0, -1, 20, 'Don''t.chm');");
        QTest::newRow("task with captions")
            << 3 << "Close"
            << ""
            << ""
            << "'It''s fine'\nSKeep\n"
            << QByteArray("TaskMessageDlg('Close', 'Here?',\r\n  mtInformation, [mbOk], 0, "
                          "mbOk, ['It''s fine', SKeep]);");
        QTest::newRow("taskpos") << 4 << "Go"
                                 << "P.X"
                                 << ""
                                 << ""
                                 << QByteArray("TaskMessageDlgPos('Go', 'Here?',\r\n  "
                                               "mtInformation, [mbOk], 0, P.X, 20, mbOk);");
    }
    void composesEachVariant() {
        QFETCH(int, function);
        QFETCH(QString, title);
        QFETCH(QString, x);
        QFETCH(QString, helpFile);
        QFETCH(QString, captions);
        QFETCH(QByteArray, expected);
        TMessageDlgVariantsPage* page = showPage();
        window->control<QComboBox>("CB_Var_Function")->setCurrentIndex(function);
        window->control<QComboBox>("CB_Var_Shape")->setCurrentIndex(0); // the plain call
        window->control<QPlainTextEdit>("Memo_Var_Message")->setPlainText("Here?");
        window->control<QLineEdit>("Edit_Var_Title")->setText(title);
        window->control<QLineEdit>("Edit_Var_X")->setText(x);
        window->control<QLineEdit>("Edit_Var_Y")->setText("20");
        window->control<QLineEdit>("Edit_Var_HelpFile")->setText(helpFile);
        window->control<QPlainTextEdit>("Memo_Var_Captions")->setPlainText(captions);
        if (function >= 3) {
            window->control<QComboBox>("CB_Var_DefaultButton")->setCurrentIndex(1); // OK
        }
        window->control<QPushButton>("Button_Var_Start")->click();
        QCOMPARE(pane(), expected);
        QVERIFY(page->isVisible());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // A variant without the parts it needs is refused with the reason, the pane left empty.
    void refusesWhatCannotBeWritten() {
        showPage();
        window->control<QPlainTextEdit>("Memo_Var_Message")->setPlainText("Here?");
        window->control<QLineEdit>("Edit_Var_X")->setText("10");
        QStringList texts;
        testing::answerModals([&] { window->control<QPushButton>("Button_Var_Start")->click(); },
                              [&](QWidget* modal) {
                                  if (auto* dialog = qobject_cast<platform::TMessageForm*>(modal)) {
                                      texts << dialog->messageText()->text();
                                  }
                                  testing::rejectModal(modal);
                              });
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(QStringLiteral("MessageDlgPos needs the position X and Y")),
                 qPrintable(texts[0]));
        QCOMPARE(pane(), QByteArray());
    }

    // A variant's call read goes to the first page, which carries its parts: the note names
    // them, Start writes them, and the note's link makes the call plain MessageDlg.
    void firstPageCarriesAVariant() {
        QLabel* note = window->control<QLabel>("Label_MsgDlg_Carried");
        setCall("  if MessageDlgPos(SDelete, mtWarning, [mbOK, mbCancel], 0, P.X, P.Y) = mrOk "
                "then\n    Go;\n");
        QCOMPARE(pages()->currentIndex(), 0);
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("MessageDlgPos, position P.X, P.Y")),
                 qPrintable(note->text()));
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(pane(), QByteArray("if MessageDlgPos(SDelete,\r\n   mtWarning, [mbOk,mbCancel], "
                                    "0, P.X, P.Y) = mrOk \r\n   then"));
        emit note->linkActivated(QStringLiteral("variant"));
        QVERIFY(!note->isVisible());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(pane(), QByteArray("if MessageDlg(SDelete,\r\n   mtWarning, [mbOk,mbCancel], "
                                    "0) = mrOk \r\n   then"));

        // A task's title is one of its parts, not a caption of its own; taken away with it.
        // The note is cut short to its width.
        setCall("TaskMessageDlg('Close', 'Save it?', mtConfirmation, [mbYes, mbNo], 0, mbNo, "
                "['Save', 'Drop']);");
        QVERIFY2(note->text().contains(
                     QStringLiteral("TaskMessageDlg, title 'Close', custom captions 'Save'")),
                 qPrintable(note->text()));
        QVERIFY(!note->text().contains(QStringLiteral("Caption")));
        emit note->linkActivated(QStringLiteral("variant"));
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(pane(), QByteArray("MessageDlg('Save it?',\r\n  mtConfirmation, [mbYes,mbNo], 0, "
                                    "mbNo);"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }
};

QUORVEL_TEST_MAIN(TestVariantsPage)
#include "tst_variantspage.moc"
