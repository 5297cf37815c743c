// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window as keyboard and screen-reader users reach it: Enter on a focused command
// button presses it, and every input control and the pane carry an accessible name.
// Controls are reached by name only.
#include "mainform_testing.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorvel;

class TestMainFormAccess : public testing::MainFormTest {
    Q_OBJECT

    QWidget* control(const char* name) const { return window->control(name); }

private slots:
    // Enter and keypad Enter press the focused button, as Space does; with Shift, Ctrl or
    // Alt they do not.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("presses");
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
        form->activateWindow();
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        // Preview and a refused Start show a message; it is closed as it opens.
        testing::answerModals(
            [&] { QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(clicked.size(), presses);
        QVERIFY(errors.isEmpty());
    }

    // Enter on Start and then on Copy, reached with Tab, do what the two buttons do.
    void enterRunsStartAndCopy() {
        QTest::keyClicks(control("MsgDlg_RichEdit1"), QStringLiteral("Hello"));
        form->activateWindow();
        QWidget* start = control("Button_MsgDlg_Start");
        start->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, Qt::Key_Return);
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("Button_MsgDlg_CopyToClipboard"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(testing::clipboardBytes(),
                 QByteArray("if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n"
                            "   then"));
        QVERIFY(errors.isEmpty());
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
        for (const auto& [suffix, caption] : boxes) {
            QTest::addRow("button box %s", suffix)
                << QStringLiteral("CB_MsgDlg_Btn_mb") + suffix << caption;
            QTest::addRow("return value box %s", suffix)
                << QStringLiteral("CB_MsgDlg_Btn_mr") + suffix << caption;
        }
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
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }
};

QUORVEL_TEST_MAIN(TestMainFormAccess)
#include "tst_mainform_access.moc"
