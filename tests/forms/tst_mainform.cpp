// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's start-up state, controls and commands, driven through its controls.
#include "forms/reFormAbout.h"
#include "forms/reMainForm.h"
#include "mainform_testing.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/messagedlg_p.h"
#include "platform/synedit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace quorvel;
using platform::TMessageForm;

namespace {

// What a modal message dialog showed.
struct Shown {
    QString title;
    QString text;
    QStringList buttons;
    bool icon = false;
};

// Runs action and records what each modal window that opens meanwhile showed, before
// close closes it (by default: rejected, as the title bar's close box does).
QList<Shown> showModals(const std::function<void()>& action,
                        const std::function<void(QWidget*)>& close = testing::rejectModal) {
    QList<Shown> shown;
    testing::answerModals(action, [&](QWidget* modal) {
        Shown s;
        s.title = modal->windowTitle();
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

void typeInto(QWidget* w, const QString& text) {
    QTest::keyClicks(w, text);
}

} // namespace

class TestMainForm : public testing::MainFormTest {
    Q_OBJECT

private slots:
    void startupState() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Quorvel"));
        QCOMPARE(form->centralWidget()->size(), QSize(416, 561));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(window->messageField()->toPlainText().isEmpty());
        for (int i = 0; i < kButtonCount; ++i) {
            QCOMPARE(window->buttonBox(i)->isChecked(), i == 0);
        }
        for (int i = 0; i < kReturnValueCount; ++i) {
            QCOMPARE(window->returnValueBox(i)->isChecked(), i == 0);
        }
        QVERIFY(window->radio("RB_MsgDlg_MessageThen")->isChecked());
        QVERIFY(!window->radio("RB_MsgDlg_Message")->isChecked());
        QCOMPARE(window->typeBox()->ItemIndex(), 3);
        QCOMPARE(window->typeBox()->currentText(), QStringLiteral("Information"));
        QCOMPARE(window->typeBox()->maxVisibleItems(), 5);
        QCOMPARE(window->typeBox()->count(), 5);
        QCOMPARE(window->helpContextField()->text(), QStringLiteral("0"));
        QVERIFY(!window->box("CB_MsgDlg_BreakLines")->isChecked());
        QCOMPARE(window->pane()->lineCount(), 0);
        QCOMPARE(window->control<QTabWidget>("PageControl1")->tabText(0),
                 QStringLiteral("MessageDlg"));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(window->typeBox()->font().pixelSize(), 13);
    }

    void startupFocusIsInThePane() {
        QApplication::setActiveWindow(form.get());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
    }

    void tabOrder() {
        QApplication::setActiveWindow(form.get());
        window->pane()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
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
        auto owner = [](QWidget* w) {
            // The tab bar and the editable box's line edit stand for their controls.
            while (w && w->objectName().isEmpty()) {
                w = w->parentWidget();
            }
            if (qobject_cast<QTabBar*>(w) || (w && w->objectName() == "qt_tabwidget_tabbar")) {
                return QStringLiteral("PageControl1");
            }
            return w ? w->objectName() : QString();
        };
        QStringList visited;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << owner(QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);

        // Selecting "Message" moves the radio group's tab stop to it.
        window->radio("RB_MsgDlg_Message")->click();
        QVERIFY(!window->radio("RB_MsgDlg_MessageThen")->isChecked());
        window->typeBox()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(owner(QApplication::focusWidget()), QStringLiteral("RB_MsgDlg_Message"));
    }

    void helpContextKeyFilter_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits and a letter") << "1a2"
                                             << "12";
        QTest::newRow("minus then five") << "-5"
                                         << "5";
        QTest::newRow("space and signs") << " +$x"
                                         << "";
        QTest::newRow("seven after the zero") << "7"
                                              << "07";
    }
    void helpContextKeyFilter() {
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        auto* edit = window->helpContextField();
        edit->setFocus();
        edit->end(false);
        if (expected != "07") {
            edit->clear();
        }
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), expected);
    }

    void helpContextControlKeys() {
        auto* edit = window->helpContextField();
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        edit->selectAll();
        for (auto [key, mods] :
             {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier},
              std::pair{Qt::Key_V, Qt::ControlModifier},
              std::pair{Qt::Key_X, Qt::ControlModifier}}) {
            QTest::keyClick(edit, key, mods);
            QCOMPARE(edit->text(), QStringLiteral("0"));
        }
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QString());
        // Pasting through the context menu is not filtered, and the field has no length
        // limit.
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("99"));
        const QString longNumber(40000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(longNumber);
        edit->paste();
        QCOMPARE(edit->text(), QStringLiteral("99") + longNumber);
    }

    void dialogTypeIndex() {
        auto* box = window->typeBox();
        box->setCurrentIndex(1);
        QCOMPARE(box->ItemIndex(), 1);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Zebra"));
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(box->count(), 5);
        QCOMPARE(window->MsgDlg_GetDlgTypeStr(), std::string("mtInformation"));
        QCOMPARE(window->MsgDlg_GetPreviewDlgType(), std::uint8_t{2});
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(box->count(), 5); // typed text never becomes an item
    }

    void startGeneratesEveryShape_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Message") << "RB_MsgDlg_Message"
                                 << QByteArray("MessageDlg('Hello',\r\n"
                                               "  mtInformation, [mbOk], 0);");
        QTest::newRow("Then") << "RB_MsgDlg_MessageThen"
                              << QByteArray("if MessageDlg('Hello',\r\n"
                                            "   mtInformation, [mbOk], 0) = mrOk \r\n   then");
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
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Start")->click(); });
        QVERIFY(shown.isEmpty());
        QCOMPARE(QByteArray::fromStdString(window->pane()->wholeText()), expected);
    }

    void startReadsEveryControl() {
        // Inputs B: two lines, Break Lines, Yes and No in both groups, Confirmation.
        window->messageField()->setPlainText("Save the changes?\nUnsaved edits are lost.");
        window->box("CB_MsgDlg_BreakLines")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        window->box("CB_MsgDlg_Btn_mbYes")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mbNo")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mrOK")->setChecked(false);
        window->box("CB_MsgDlg_Btn_mrYes")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mrNo")->setChecked(true);
        window->typeBox()->setCurrentIndex(2);
        window->helpContextField()->setText("12");
        window->radio("RB_MsgDlg_MessageCase")->click();
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(QByteArray::fromStdString(window->pane()->wholeText()),
                 QByteArray("case MessageDlg('Save the changes?' + #13#10 + 'Unsaved edits are "
                            "lost.',\r\n     mtConfirmation, [mbYes,mbNo], 12) of\r\n"
                            "  mrYes: ;\r\n  mrNo: ;\r\nend;"));
        QCOMPARE(window->MsgDlg_IsUserReady(), std::uint8_t{4});
        QCOMPARE(window->MsgDlg_GetPreviewButtons(), std::uint16_t{3});
        QCOMPARE(window->MsgDlg_GetText(true),
                 std::string("Save the changes?\r\nUnsaved edits are lost."));
    }

    void refusalLeavesThePaneEmpty() {
        typeInto(window->messageField(), QStringLiteral("Hello"));
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->lineCount(), 3);
        window->box("CB_MsgDlg_Btn_mrOK")->setChecked(false); // level 2: "Then" refuses
        QCOMPARE(window->MsgDlg_IsUserReady(), std::uint8_t{2});
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Start")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Information"));
        QCOMPARE(shown[0].text, QStringLiteral("You have not entered all the necessary data."));
        QCOMPARE(shown[0].buttons, QStringList{"OK"});
        QCOMPARE(window->pane()->lineCount(), 0);
        QVERIFY(errors.isEmpty());
    }

    void copyPutsThePaneOnTheClipboard() {
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        window->button("Button_MsgDlg_CopyToClipboard")->click(); // empty pane: empty clipboard
        QVERIFY(errors.isEmpty());
        QCOMPARE(testing::clipboardBytes(), QByteArray());

        typeInto(window->messageField(), QStringLiteral("Don't"));
        window->radio("RB_MsgDlg_Message")->click();
        window->button("Button_MsgDlg_Start")->click();
        window->messageField()->setPlainText("changed without Start");
        window->button("Button_MsgDlg_CopyToClipboard")->click();
        QCOMPARE(testing::clipboardBytes(),
                 QByteArray("MessageDlg('Don''t',\r\n  mtInformation, [mbOk], 0);"));
    }

    void copyReportsAHeldClipboard() {
        typeInto(window->messageField(), QStringLiteral("Hello"));
        window->button("Button_MsgDlg_Start")->click();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        platform::simulateClipboardHeldElsewhere(true);
        window->button("Button_MsgDlg_CopyToClipboard")->click();
        platform::simulateClipboardHeldElsewhere(false);
        QCOMPARE(errors, QStringList{"Impossible d'ouvrir le Presse-papiers"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(window->pane()->lineCount(), 3);
    }

    void previewShowsTheConfiguredDialog() {
        typeInto(window->messageField(), QStringLiteral("A && B"));
        window->radio("RB_MsgDlg_Message")->click();
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        window->box("CB_MsgDlg_Btn_mbNo")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mbYes")->setChecked(true);
        window->typeBox()->setCurrentIndex(0);
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Avertissement"));
        QCOMPARE(shown[0].text, QStringLiteral("A && B"));
        QCOMPARE(shown[0].buttons, (QStringList{"&Oui", "&Non"}));
        QVERIFY(shown[0].icon);
        QCOMPARE(window->pane()->lineCount(), 2); // regenerated first
        QVERIFY(errors.isEmpty());
    }

    void previewWithoutButtonsAndCustomType() {
        typeInto(window->messageField(), QStringLiteral("Plain"));
        window->radio("RB_MsgDlg_Message")->click();
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        window->typeBox()->setCurrentIndex(4);
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, platform::applicationTitle());
        QVERIFY(shown[0].buttons.isEmpty());
        QVERIFY(!shown[0].icon);
    }

    void previewRefusedShowsOnlyTheNotReadyMessage() {
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("You have not entered all the necessary data."));
        QCOMPARE(window->pane()->lineCount(), 0);
    }

    void previewConversionError_data() {
        QTest::addColumn<QString>("helpContext");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "'' n'est pas une valeur entière correcte";
        QTest::newRow("too large") << "2147483648"
                                   << "'2147483648' n'est pas une valeur entière correcte";
        QTest::newRow("trailing space") << "42 "
                                        << "'42 ' n'est pas une valeur entière correcte";
        const QString withNul = QStringLiteral("4") + QChar(0) + QStringLiteral("2");
        QTest::newRow("pasted NUL")
            << withNul << "'" + withNul + "' n'est pas une valeur entière correcte";
    }
    void previewConversionError() {
        QFETCH(QString, helpContext);
        QFETCH(QString, error);
        typeInto(window->messageField(), QStringLiteral("Hello"));
        window->helpContextField()->setText(helpContext);
        const auto shown = showModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QVERIFY(shown.isEmpty()); // no dialog
        QCOMPARE(errors, QStringList{error});
        QCOMPARE(platform::errorBoxText(error), error + '.');
        // The pane holds the regenerated text, help context as typed.
        QVERIFY(QByteArray::fromStdString(window->pane()->wholeText())
                    .contains("[mbOk], " + helpContext.toUtf8() + ") = mrOk"));
    }

    void aboutOpensAFreshWindowEachTime() {
        QList<QPointer<QWidget>> opened;
        for (int i = 0; i < 2; ++i) {
            showModals([&] { window->menu("MenuAbout")->trigger(); },
                       [&](QWidget* w) {
                           QVERIFY(qobject_cast<TFormAbout*>(w));
                           QCOMPARE(w->parentWidget(), form.get());
                           opened << w;
                           w->close();
                       });
        }
        QCOMPARE(opened.size(), 2);
        QTRY_VERIFY(opened[0].isNull() && opened[1].isNull()); // destroyed on closing
    }

    void menuCloseEndsTheWindow() {
        QVERIFY(form->isVisible());
        window->menu("MenuClose")->trigger();
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
