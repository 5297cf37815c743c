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

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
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
        QVERIFY(form->MsgDlg_RichEdit1->toPlainText().isEmpty());
        for (int i = 0; i < kButtonCount; ++i) {
            QCOMPARE(form->ButtonBoxes[i]->isChecked(), i == 0);
        }
        for (int i = 0; i < kReturnValueCount; ++i) {
            QCOMPARE(form->ReturnValueBoxes[i]->isChecked(), i == 0);
        }
        QVERIFY(form->RB_MsgDlg_MessageThen->isChecked());
        QVERIFY(!form->RB_MsgDlg_Message->isChecked());
        QCOMPARE(form->CB_MsgDlg_PredefinedTypes->ItemIndex(), 3);
        QCOMPARE(form->CB_MsgDlg_PredefinedTypes->currentText(), QStringLiteral("Information"));
        QCOMPARE(form->CB_MsgDlg_PredefinedTypes->maxVisibleItems(), 5);
        QCOMPARE(form->CB_MsgDlg_PredefinedTypes->count(), 5);
        QCOMPARE(form->Edit_MsgDlg_HelpContext->text(), QStringLiteral("0"));
        QVERIFY(!form->CB_MsgDlg_BreakLines->isChecked());
        QCOMPARE(form->SynEdit1->lineCount(), 0);
        QCOMPARE(form->PageControl1->tabText(0), QStringLiteral("MessageDlg"));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(form->CB_MsgDlg_PredefinedTypes->font().pixelSize(), 13);
    }

    void startupFocusIsInThePane() {
        QApplication::setActiveWindow(form.get());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->SynEdit1));
    }

    void tabOrder() {
        QApplication::setActiveWindow(form.get());
        form->SynEdit1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->SynEdit1));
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
        form->RB_MsgDlg_Message->click();
        QVERIFY(!form->RB_MsgDlg_MessageThen->isChecked());
        form->CB_MsgDlg_PredefinedTypes->setFocus();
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
        auto* edit = form->Edit_MsgDlg_HelpContext;
        edit->setFocus();
        edit->end(false);
        if (expected != "07") {
            edit->clear();
        }
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), expected);
    }

    void helpContextControlKeys() {
        auto* edit = form->Edit_MsgDlg_HelpContext;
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
        auto* box = form->CB_MsgDlg_PredefinedTypes;
        box->setCurrentIndex(1);
        QCOMPARE(box->ItemIndex(), 1);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Zebra"));
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(box->count(), 5);
        QCOMPARE(form->MsgDlg_GetDlgTypeStr(), std::string("mtInformation"));
        QCOMPARE(form->MsgDlg_GetPreviewDlgType(), std::uint8_t{2});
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
        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("Hello"));
        form->findChild<QRadioButton*>(shape)->click();
        const auto shown = showModals([&] { form->Button_MsgDlg_Start->click(); });
        QVERIFY(shown.isEmpty());
        QCOMPARE(QByteArray::fromStdString(form->SynEdit1->wholeText()), expected);
    }

    void startReadsEveryControl() {
        // Inputs B: two lines, Break Lines, Yes and No in both groups, Confirmation.
        form->MsgDlg_RichEdit1->setPlainText("Save the changes?\nUnsaved edits are lost.");
        form->CB_MsgDlg_BreakLines->setChecked(true);
        form->CB_MsgDlg_Btn_mbOK->setChecked(false);
        form->CB_MsgDlg_Btn_mbYes->setChecked(true);
        form->CB_MsgDlg_Btn_mbNo->setChecked(true);
        form->CB_MsgDlg_Btn_mrOK->setChecked(false);
        form->CB_MsgDlg_Btn_mrYes->setChecked(true);
        form->CB_MsgDlg_Btn_mrNo->setChecked(true);
        form->CB_MsgDlg_PredefinedTypes->setCurrentIndex(2);
        form->Edit_MsgDlg_HelpContext->setText("12");
        form->RB_MsgDlg_MessageCase->click();
        QVERIFY(form->MsgDlg_Start());
        QCOMPARE(QByteArray::fromStdString(form->SynEdit1->wholeText()),
                 QByteArray("case MessageDlg('Save the changes?' + #13#10 + 'Unsaved edits are "
                            "lost.',\r\n     mtConfirmation, [mbYes,mbNo], 12) of\r\n"
                            "  mrYes: ;\r\n  mrNo: ;\r\nend;"));
        QCOMPARE(form->MsgDlg_IsUserReady(), std::uint8_t{4});
        QCOMPARE(form->MsgDlg_GetPreviewButtons(), std::uint16_t{3});
        QCOMPARE(form->MsgDlg_GetText(true),
                 std::string("Save the changes?\r\nUnsaved edits are lost."));
    }

    void refusalLeavesThePaneEmpty() {
        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("Hello"));
        QVERIFY(form->MsgDlg_Start());
        QCOMPARE(form->SynEdit1->lineCount(), 3);
        form->CB_MsgDlg_Btn_mrOK->setChecked(false); // level 2: "Then" refuses
        QCOMPARE(form->MsgDlg_IsUserReady(), std::uint8_t{2});
        const auto shown = showModals([&] { form->Button_MsgDlg_Start->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Information"));
        QCOMPARE(shown[0].text, QStringLiteral("You have not entered all the necessary data."));
        QCOMPARE(shown[0].buttons, QStringList{"OK"});
        QCOMPARE(form->SynEdit1->lineCount(), 0);
        QVERIFY(errors.isEmpty());
    }

    void copyPutsThePaneOnTheClipboard() {
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        form->Button_MsgDlg_CopyToClipboard->click(); // empty pane: empty clipboard
        QVERIFY(errors.isEmpty());
        QCOMPARE(testing::clipboardBytes(), QByteArray());

        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("Don't"));
        form->RB_MsgDlg_Message->click();
        form->Button_MsgDlg_Start->click();
        form->MsgDlg_RichEdit1->setPlainText("changed without Start");
        form->Button_MsgDlg_CopyToClipboard->click();
        QCOMPARE(testing::clipboardBytes(),
                 QByteArray("MessageDlg('Don''t',\r\n  mtInformation, [mbOk], 0);"));
    }

    void copyReportsAHeldClipboard() {
        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("Hello"));
        form->Button_MsgDlg_Start->click();
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        platform::simulateClipboardHeldElsewhere(true);
        form->Button_MsgDlg_CopyToClipboard->click();
        platform::simulateClipboardHeldElsewhere(false);
        QCOMPARE(errors, QStringList{"Impossible d'ouvrir le Presse-papiers"});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(form->SynEdit1->lineCount(), 3);
    }

    void previewShowsTheConfiguredDialog() {
        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("A && B"));
        form->RB_MsgDlg_Message->click();
        form->CB_MsgDlg_Btn_mbOK->setChecked(false);
        form->CB_MsgDlg_Btn_mbNo->setChecked(true);
        form->CB_MsgDlg_Btn_mbYes->setChecked(true);
        form->CB_MsgDlg_PredefinedTypes->setCurrentIndex(0);
        const auto shown = showModals([&] { form->Button_MsgDlg_Preview->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, QStringLiteral("Avertissement"));
        QCOMPARE(shown[0].text, QStringLiteral("A && B"));
        QCOMPARE(shown[0].buttons, (QStringList{"&Oui", "&Non"}));
        QVERIFY(shown[0].icon);
        QCOMPARE(form->SynEdit1->lineCount(), 2); // regenerated first
        QVERIFY(errors.isEmpty());
    }

    void previewWithoutButtonsAndCustomType() {
        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("Plain"));
        form->RB_MsgDlg_Message->click();
        form->CB_MsgDlg_Btn_mbOK->setChecked(false);
        form->CB_MsgDlg_PredefinedTypes->setCurrentIndex(4);
        const auto shown = showModals([&] { form->Button_MsgDlg_Preview->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, platform::applicationTitle());
        QVERIFY(shown[0].buttons.isEmpty());
        QVERIFY(!shown[0].icon);
    }

    void previewRefusedShowsOnlyTheNotReadyMessage() {
        const auto shown = showModals([&] { form->Button_MsgDlg_Preview->click(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("You have not entered all the necessary data."));
        QCOMPARE(form->SynEdit1->lineCount(), 0);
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
        typeInto(form->MsgDlg_RichEdit1, QStringLiteral("Hello"));
        form->Edit_MsgDlg_HelpContext->setText(helpContext);
        const auto shown = showModals([&] { form->Button_MsgDlg_Preview->click(); });
        QVERIFY(shown.isEmpty()); // no dialog
        QCOMPARE(errors, QStringList{error});
        QCOMPARE(platform::errorBoxText(error), error + '.');
        // The pane holds the regenerated text, help context as typed.
        QVERIFY(QByteArray::fromStdString(form->SynEdit1->wholeText())
                    .contains("[mbOk], " + helpContext.toUtf8() + ") = mrOk"));
    }

    void aboutOpensAFreshWindowEachTime() {
        QList<QPointer<QWidget>> opened;
        for (int i = 0; i < 2; ++i) {
            showModals([&] { form->MenuAbout->trigger(); },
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
        form->MenuClose->trigger();
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
