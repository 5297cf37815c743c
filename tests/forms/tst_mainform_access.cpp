// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window as keyboard and screen-reader users reach it: Enter on a focused command
// button presses it, and every input control and the pane carry an accessible name.
// Controls are reached by name only.
#include "forms/functionpage.h"
#include "mainform_testing.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace quorvel;

class TestMainFormAccess : public testing::MainFormTest {
    Q_OBJECT

    QWidget* control(const char* name) const { return window->control(name); }

private slots:
    // Enter and keypad Enter press the focused button, as Space does; with Shift, Ctrl or
    // Alt they do not.
    void enterPressesTheFocusedButton_data() {
        // Rows must stream their values in this column order, and QFETCH must ask for the same
        // types.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
        // Held as int, like the casts below: a Qt enum streamed into an int column would fail Qt
        // Test's type check.
        const int none = Qt::NoModifier;
        for (const char* button :
             {"Button_MsgDlg_Start", "Button_MsgDlg_CopyToClipboard", "Button_MsgDlg_Preview"}) {
            QTest::addRow("%s: Enter", button) << button << int(Qt::Key_Return) << none << 1;
            QTest::addRow("%s: keypad Enter", button)
                << button << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
            QTest::addRow("%s: Space", button) << button << int(Qt::Key_Space) << none << 1;
        }
        QTest::newRow("Shift+Enter")
            << "Button_MsgDlg_Start" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Enter")
            << "Button_MsgDlg_Start" << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        // The keypad flag stays set beside Alt, so Alt alone separates this row from the keypad
        // Enter row that expects one press.
        QTest::newRow("Alt+keypad Enter") << "Button_MsgDlg_CopyToClipboard" << int(Qt::Key_Enter)
                                          << int(Qt::AltModifier | Qt::KeypadModifier) << 0;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, presses);
        auto* target = form->findChild<QPushButton*>(button);
        QVERIFY(target);
        // QApplication::focusWidget() reports a widget only in the active window, and activation
        // may arrive later through the event loop; hence the retrying comparison below.
        form->activateWindow();
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        // Connected before the key is sent, since a spy records only later signals.
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        // Preview and a refused Start show a message; it is closed as it opens.
        testing::answerModals(
            [&] { QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(clicked.size(), presses);
        QVERIFY(errors.isEmpty());
    }

    // Enter on Start and then on Copy, reached with Tab, do what the two buttons do.
    void enterRunsStartAndCopy() {
        // The message is typed first because Start answers an empty one with a modal dialog, which
        // nothing here would close.
        QTest::keyClicks(control("MsgDlg_RichEdit1"), QStringLiteral("Hello"));
        form->activateWindow();
        QWidget* start = control("Button_MsgDlg_Start");
        start->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key_Return);
        QTest::keyClick(start, Qt::Key_Tab);
        // Tab moves the focus within the already active window at once, so no retry is needed.
        QCOMPARE(QApplication::focusWidget(), control("Button_MsgDlg_CopyToClipboard"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        // Only the message was set; the type, the button and the "then" shape come from the
        // window's initial state. The comparison is exact, including the blank before the line
        // break.
        QCOMPARE(testing::clipboardBytes(),
                 QByteArray("if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n"
                            "   then"));
        QVERIFY(errors.isEmpty());
    }

    // Tab goes from the tab bar through each page in its reading order and back to the
    // output pane, also through a table (the QuestionDlg page's buttons), which Tab leaves.
    void tabOrderOfEachPage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("QuestionDlg") << "TBQuestionDlg"
                                     << QStringList{"QDlg_RichEdit1",
                                                    "Edit_QDlg_Caption",
                                                    "Table_QDlg_Buttons",
                                                    "Button_QDlg_AddButton",
                                                    "Button_QDlg_RemoveButton",
                                                    "CB_QDlg_DlgType",
                                                    "RB_QDlg_HelpContext",
                                                    "Edit_QDlg_Help",
                                                    "CB_QDlg_BreakLines",
                                                    "RB_QDlg_MessageThen",
                                                    "Button_QDlg_Start",
                                                    "Button_QDlg_Preview",
                                                    "Button_QDlg_CopyToClipboard"};
        QTest::newRow("Input") << "TBInput"
                               << QStringList{"Edit_Input_Caption",
                                              "Input_RichEdit_Prompt",
                                              "Edit_Input_Variable",
                                              "CB_Input_Function",
                                              "RB_Input_Then",
                                              "Button_Input_Start",
                                              "Button_Input_CopyToClipboard",
                                              "Button_Input_Preview"};
        QTest::newRow("Variants") << "TBMessageDlgVariants"
                                  << QStringList{
                                         "CB_Var_Function",      "Memo_Var_Message",
                                         "CB_Var_MessageIsCode", "CB_Var_Type",
                                         "Edit_Var_HelpContext", "Edit_Var_X",
                                         "Edit_Var_Y",           "CB_Var_DefaultButton",
                                         "CB_Var_Shape",         "LB_Var_Buttons",
                                         "LB_Var_Returns",       "Button_Var_Start",
                                         "Button_Var_Preview",   "Button_Var_CopyToClipboard"};
    }
    void tabOrderOfEachPage() {
        QFETCH(QString, page);
        QFETCH(QStringList, stops);
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        auto* shown = form->findChild<QWidget*>(page);
        QVERIFY(tabs && shown);
        tabs->setCurrentWidget(shown);
        form->activateWindow();
        window->pane()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
        const QStringList expected = QStringList{"PageControl1"} + stops + QStringList{"SynEdit1"};
        QCOMPARE(testing::tabThrough(expected.size()), expected);
    }

    // On every page, as on the first, each control the focus can reach carries a name: a
    // button or box its caption, a field or list that of its label (a list that Qt names by
    // the item it shows has its label in a relation).
    void everyControlNamed_data() {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const FunctionPage* row : functionPages()) {
            QTest::newRow(row->tabName) << index++;
        }
    }
    void everyControlNamed() {
        QFETCH(int, index);
        auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        tabs->setCurrentIndex(index);
        QWidget* page = tabs->currentWidget();
        QStringList labels;
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            labels << label->text().remove(QLatin1Char('&'));
        }
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            // A list's own line edit and drop-down stand for the list.
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->objectName().isEmpty() ||
                qobject_cast<QComboBox*>(widget->parentWidget())) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            const QString what = widget->objectName() + QLatin1String(": ") + name;
            QVERIFY2(!name.isEmpty(), qPrintable(what));
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QCOMPARE(name, button->text().remove(QLatin1Char('&')));
            } else if (auto* list = qobject_cast<QComboBox*>(widget);
                       list && list->findText(name) >= 0 && !labels.contains(name)) {
                // Where Qt names a list by its item (as on Linux), a label names it in a
                // relation that screen readers read.
                QVERIFY2(!accessible->relations(QAccessible::Label).isEmpty(), qPrintable(what));
            }
        }
    }

    // A screen reader names each control: the fields and the pane by their labels, the
    // boxes and buttons by their captions.
    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("message") << "MsgDlg_RichEdit1"
                                 << "MessageDlg Text";
        QTest::newRow("help context") << "Edit_MsgDlg_HelpContext"
                                      << "Help Context";
        QTest::newRow("dialog type") << "CB_MsgDlg_PredefinedTypes"
                                     << "Predefined Types";
        QTest::newRow("pane") << "SynEdit1"
                              << "Generated code";
        const QList<std::pair<const char*, const char*>> boxes = {
            {"OK", "OK"},         {"Yes", "Yes"},           {"No", "No"},
            {"Cancel", "Cancel"}, {"Abort", "Abort"},       {"Retry", "Retry"},
            {"Ignore", "Ignore"}, {"YesToAll", "YesToAll"}, {"NoToAll", "NoToAll"},
            {"All", "All"}};
        // Each pair yields two rows: "Yes" gives CB_MsgDlg_Btn_mbYes and CB_MsgDlg_Btn_mrYes, both
        // named "Yes".
        for (const auto& [suffix, caption] : boxes) {
            QTest::addRow("button box %s", suffix)
                << QStringLiteral("CB_MsgDlg_Btn_mb") + suffix << caption;
            QTest::addRow("return value box %s", suffix)
                << QStringLiteral("CB_MsgDlg_Btn_mr") + suffix << caption;
        }
        // Kept out of the list above, which would also add a return value row for Help.
        QTest::newRow("button box Help") << "CB_MsgDlg_Btn_mbHelp"
                                         << "Help";
        QTest::newRow("break lines") << "CB_MsgDlg_BreakLines"
                                     << "Break Lines";
        QTest::newRow("message shape") << "RB_MsgDlg_Message"
                                       << "Message";
        QTest::newRow("then shape") << "RB_MsgDlg_MessageThen"
                                    << "Message... Then";
        QTest::newRow("case shape") << "RB_MsgDlg_MessageCase"
                                    << "Message... Case";
        QTest::newRow("start") << "Button_MsgDlg_Start"
                               << "Start";
        QTest::newRow("copy") << "Button_MsgDlg_CopyToClipboard"
                              << "Copy";
        QTest::newRow("preview") << "Button_MsgDlg_Preview"
                                 << "Preview";
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        // The fetched variable hides the control() helper, so the lookup is made directly and a
        // missing widget fails just this row.
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        // Qt owns the returned interface; it must not be deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
};

// Stays ahead of the moc include, which a Q_OBJECT class defined in a .cpp file needs for its
// slots to be found.
QUORVEL_TEST_MAIN(TestMainFormAccess)
#include "tst_mainform_access.moc"
