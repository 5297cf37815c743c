// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's ShowMessage page: built when first shown, its fixed content, start-up
// state, commands and tab order, and a call read under --edit, driven through its controls.
#include "app/editfilter.h"
#include "core/showmessage.h"
#include "designgeometry.h"
#include "forms/reMainForm.h"
#include "forms/reShowMessagePage.h"
#include "mainform_testing.h"
#include "platform/runtime/application.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

using namespace quorvel;
using platform::TMessageForm;

// Sets controls of the page by object name, presses its buttons and compares the Pascal text that
// results. Lookups go through control(), which shows the page first because its controls do not
// exist before that; a check of the page before that has to use page() or form->findChild instead.
// Clicks that may open a modal window run inside answerModals, whose handler reads and closes it.
// Results are read from the output pane and from form->generatedText(). A slot ending in _data
// supplies the rows for the slot of the same name, which runs once per row.
class TestShowMessagePage : public testing::MainFormTest {
    Q_OBJECT

    QTabWidget* pages() const { return window->control<QTabWidget>("PageControl1"); }
    // Finds the page whether or not it is built, since the page object is in its tab from the
    // start and only its controls come later.
    TShowMessagePage* page() const { return form->findChild<TShowMessagePage*>(); }
    // Shows the page, as a click on its tab does.
    TShowMessagePage* showPage() const {
        pages()->setCurrentWidget(page());
        return page();
    }

public:
    // Showing the page on each lookup also makes it the current tab, so a test that checks which
    // tab is current must do that before its first call of this.
    template <typename T = QWidget> T* control(const char* name) const {
        showPage();
        return window->control<T>(name);
    }

private:
    QByteArray pane() const { return QByteArray::fromStdString(window->pane()->wholeText()); }
    // The texts of the modal windows that open while the button is clicked, each closed.
    QStringList modalTexts(const char* button) const {
        QStringList texts;
        testing::answerModals([&] { control<QPushButton>(button)->click(); },
                              [&](QWidget* modal) {
                                  // Only a TMessageForm adds a text. Any other modal is closed
                                  // without an entry in the list.
                                  if (auto* box = qobject_cast<TMessageForm*>(modal)) {
                                      texts << box->messageText()->text();
                                  }
                                  testing::rejectModal(modal);
                              });
        return texts;
    }

private slots:
    void builtWhenFirstShown() {
        QVERIFY(page() && !page()->isBuilt());
        // This control stands for the page's whole content; control() would build the page and
        // defeat the check.
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("ShowMsg_RichEdit1")));
        QCOMPARE(pages()->tabText(pages()->indexOf(page())), QStringLiteral("ShowMessage"));
        showPage();
        QVERIFY(page()->isBuilt() && page()->isVisible());
        // Leaves for the first tab and comes back, since a second showing must reuse the page and
        // not add another.
        pages()->setCurrentIndex(0);
        showPage();
        QCOMPARE(form->findChildren<TShowMessagePage*>().size(), 1);
    }

    void fixedContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("accessibleName");
        // The name serves both as the row's tag and as the object name to look up. Left out,
        // accessibleName is empty, and the test then demands an empty one, as for the labels, the
        // check box and the buttons.
        auto row = [](const char* name, QStringList texts, QRect geometry,
                      const char* accessibleName = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << texts << geometry
                                << QString::fromLatin1(accessibleName);
        };
        row("LabelShowMessageText", {"ShowMessage Text"}, {4, 0, 94, 13});
        row("Label_ShowMsg_Carried", {""}, {98, 0, 303, 13});
        row("ShowMsg_RichEdit1", {""}, {4, 13, 397, 37}, "ShowMessage Text");
        row("Label_ShowMsg_Function", {"Function"}, {4, 58, 110, 13});
        // A combo box is expected to give all its items in order. Their indices 0, 1 and 2 are
        // what the other tests select by.
        row("CB_ShowMsg_Function", {"ShowMessage", "ShowMessageFmt", "ShowMessagePos"},
            {4, 74, 153, 24}, "Function");
        row("CB_ShowMsg_BreakLines", {"Break Lines"}, {248, 78, 97, 17});
        row("Label_ShowMsg_Args", {"Format Arguments (Fmt)"}, {4, 106, 150, 13});
        // The accessible name leaves out the "(Fmt)" that the visible label carries.
        row("Edit_ShowMsg_Args", {""}, {4, 122, 397, 21}, "Format Arguments");
        row("Label_ShowMsg_Position", {"Position (Pos)"}, {4, 152, 150, 13});
        row("Label_ShowMsg_X", {"X"}, {4, 172, 12, 13});
        row("Edit_ShowMsg_X", {"0"}, {18, 168, 101, 21}, "X");
        row("Label_ShowMsg_Y", {"Y"}, {128, 172, 12, 13});
        row("Edit_ShowMsg_Y", {"0"}, {142, 168, 101, 21}, "Y");
        // The three buttons form a block: Start ends at 247 + 33 = 280, where the lower row
        // begins, and Preview and Copy, 75 each, fill its width of 150.
        row("Button_ShowMsg_Start", {"Start"}, {248, 247, 150, 33});
        row("Button_ShowMsg_Preview", {"Preview"}, {248, 280, 75, 25});
        row("Button_ShowMsg_CopyToClipboard", {"Copy"}, {323, 280, 75, 25});
    }
    void fixedContent() {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QRect, geometry);
        QFETCH(QString, accessibleName);
        // The temporary byte array lives until the end of this statement, long enough for the
        // lookup that uses its pointer.
        auto* widget = control(name.toLatin1().constData());
        QCOMPARE(testing::shownTexts(widget), texts);
        // A widget's geometry is relative to its parent, so the rectangles hold only for children
        // of this one.
        QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("TBShowMessage"));
        QCOMPARE(widget->geometry(), testing::asLaidOut(*form, geometry));
        QCOMPARE(widget->accessibleName(), accessibleName);
    }

    void startupState() {
        QVERIFY(control<platform::TRichEdit>("ShowMsg_RichEdit1")->toPlainText().isEmpty());
        QCOMPARE(control<QComboBox>("CB_ShowMsg_Function")->currentIndex(), 0);
        QVERIFY(!control<QCheckBox>("CB_ShowMsg_BreakLines")->isChecked());
        // Only the chosen function's fields take input.
        for (const char* field : {"Edit_ShowMsg_Args", "Edit_ShowMsg_X", "Edit_ShowMsg_Y"}) {
            QVERIFY2(!control(field)->isEnabled(), field);
        }
        // The lookup has just shown the page, so a label that is not visible is hidden itself and
        // not merely on a hidden tab.
        QVERIFY(!control("Label_ShowMsg_Carried")->isVisible());
        // Compared with a default-constructed request, so the page's start-up values and the
        // defaults of the core type cannot drift apart.
        const ShowMessageRequest request = page()->Request();
        QCOMPARE(request.function, ShowMessageRequest{}.function);
        QCOMPARE(request.x, ShowMessageRequest{}.x);
    }

    void startWritesTheCall_data() {
        QTest::addColumn<std::function<void(TestShowMessagePage&)>>("set");
        QTest::addColumn<QByteArray>("expected");
        using Set = std::function<void(TestShowMessagePage&)>;
        // The apostrophe typed by the test comes out doubled inside the Pascal literal.
        QTest::newRow("start-up state")
            << Set([](TestShowMessagePage&) {}) << QByteArray("ShowMessage('It''s');");
        // Replaces the typed text. With the box ticked, the line break leaves the quotes and
        // becomes a #13#10 piece between two literals.
        QTest::newRow("Break Lines") << Set([](TestShowMessagePage& t) {
            t.control<platform::TRichEdit>("ShowMsg_RichEdit1")->setPlainText("One\nTwo");
            t.control<QCheckBox>("CB_ShowMsg_BreakLines")->setChecked(true);
        }) << QByteArray("ShowMessage('One' + #13#10 + 'Two');");
        // Index 1 is ShowMessageFmt. The arguments are code and go in unquoted, with the brackets
        // as entered.
        QTest::newRow("Fmt with its arguments") << Set([](TestShowMessagePage& t) {
            t.control<QComboBox>("CB_ShowMsg_Function")->setCurrentIndex(1);
            t.control<QLineEdit>("Edit_ShowMsg_Args")->setText("[Count]");
        }) << QByteArray("ShowMessageFmt('It''s', [Count]);");
        // Index 2 is ShowMessagePos. X takes an expression, and Y, left alone, supplies its
        // start-up 0 as the last argument.
        QTest::newRow("Pos with its position") << Set([](TestShowMessagePage& t) {
            t.control<QComboBox>("CB_ShowMsg_Function")->setCurrentIndex(2);
            QVERIFY(t.control("Edit_ShowMsg_X")->isEnabled());
            t.control<QLineEdit>("Edit_ShowMsg_X")->setText("Left + 8");
        }) << QByteArray("ShowMessagePos('It''s', Left + 8, 0);");
    }
    void startWritesTheCall() {
        QFETCH(std::function<void(TestShowMessagePage&)>, set);
        QFETCH(QByteArray, expected);
        // Real key events go to the edit, before the row's own changes, so that a row can still
        // replace the text.
        QTest::keyClicks(control("ShowMsg_RichEdit1"), QStringLiteral("It's"));
        set(*this);
        QVERIFY(modalTexts("Button_ShowMsg_Start").isEmpty());
        QCOMPARE(pane(), expected);
        // The form's text must match the pane. A missing one becomes an empty string, which fails
        // the comparison instead of being read from an empty optional.
        QCOMPARE(QByteArray::fromStdString(form->generatedText().value_or("")), expected);
    }

    // No message, or a position that is no expression: the first page's refusal, an empty
    // pane.
    void notReady() {
        // The first pass has an empty message under ShowMessage; the second has the message "a"
        // under ShowMessagePos, with only Y missing.
        for (const bool position : {false, true}) {
            // With text in the pane beforehand, the empty pane after Start shows that the refusal
            // cleared it.
            window->pane()->setWholeText(std::string_view("old"));
            control<platform::TRichEdit>("ShowMsg_RichEdit1")->SetText(position ? "a" : "");
            control<QComboBox>("CB_ShowMsg_Function")->setCurrentIndex(position ? 2 : 0);
            // Y is emptied in both passes, but ShowMessage takes no position, so the first refusal
            // is due to the message alone.
            control<QLineEdit>("Edit_ShowMsg_Y")->setText("");
            for (const char* button : {"Button_ShowMsg_Start", "Button_ShowMsg_Preview"}) {
                QCOMPARE(modalTexts(button),
                         QStringList{"You have not entered all the necessary data."});
                QCOMPARE(window->pane()->lineCount(), 0);
            }
        }
    }

    // Preview writes the call, then shows the text in the Custom dialog with one OK button,
    // titled with the application's title.
    void previewShowsTheWindow() {
        // The ampersand must reach the window as text and not be taken for a shortcut mark.
        control<platform::TRichEdit>("ShowMsg_RichEdit1")->setPlainText("Saved &\nclosed");
        control<QCheckBox>("CB_ShowMsg_BreakLines")->setChecked(true);
        QStringList seen;
        testing::answerModals([&] { control<QPushButton>("Button_ShowMsg_Preview")->click(); },
                              [&](QWidget* modal) {
                                  auto* box = qobject_cast<TMessageForm*>(modal);
                                  QVERIFY(box);
                                  seen << box->windowTitle() << box->messageText()->text();
                                  // Each button adds an entry, so a second one would make the list
                                  // longer than expected.
                                  for (QPushButton* b : box->buttons()) {
                                      seen << b->text();
                                  }
                                  box->done(0);
                              });
        QCOMPARE(seen, (QStringList{platform::applicationTitle(), "Saved &\nclosed", "OK"}));
        // The same break is a plain newline in the window and #13#10 in the written call.
        QCOMPARE(pane(), QByteArray("ShowMessage('Saved &' + #13#10 + 'closed');"));
    }

    // Tab goes from the tab bar through the page and back to the output pane.
    void tabOrder() {
        showPage();
        form->activateWindow();
        window->pane()->setFocus();
        // Window activation can arrive later than the call that asks for it, so the focus is
        // polled for. The cast gives both sides the same pointer type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
        // With ShowMessageFmt chosen, the X and Y fields are disabled and Tab skips them, which is
        // why the list below has neither.
        control<QComboBox>("CB_ShowMsg_Function")->setCurrentIndex(1); // the arguments' field
        // Tabbing starts from the pane, so the tab bar is the first stop and the pane itself the
        // last.
        window->pane()->setFocus();
        const QStringList expected = {"PageControl1",
                                      "ShowMsg_RichEdit1",
                                      "CB_ShowMsg_Function",
                                      "CB_ShowMsg_BreakLines",
                                      "Edit_ShowMsg_Args",
                                      "Button_ShowMsg_Start",
                                      "Button_ShowMsg_CopyToClipboard",
                                      "Button_ShowMsg_Preview",
                                      "SynEdit1"};
        QCOMPARE(testing::tabThrough(expected.size()), expected);
    }

    // A call read under --edit opens the page with its parts; what the page holds without a
    // control (the qualifier, the place inside a statement) is written back, a part that a
    // directive fixes cannot be changed, and Start's text goes back in the call's place.
    void editsACallRead() {
        const edit::CallText text(
            "  if Ok then dialogs.showmessagepos('Hi', X {$IFDEF A}+1{$ENDIF} + 0, Y)\n"
            "  else Exit;\n");
        // std::get throws if the text was not read as a call, so a failed reading ends the test
        // here.
        form->setCall(text.text(), std::get<AnyLeadingCall>(text.reading()));
        // Checked before any control() lookup, which would switch to the page itself and hide a
        // failure to open it.
        QCOMPARE(pages()->currentWidget(), page());
        QCOMPARE(control<QComboBox>("CB_ShowMsg_Function")->currentIndex(), 2);
        // X contains the {$IFDEF A} directive, so its field is locked, while Y below stays open.
        QVERIFY(!control("Edit_ShowMsg_X")->isEnabled());
        QVERIFY(!control("CB_ShowMsg_Function")->isEnabled());
        QVERIFY(control("Edit_ShowMsg_Y")->isEnabled());
        auto* note = control<QLabel>("Label_ShowMsg_Carried");
        // The note's text is HTML, so it is reduced to plain text before comparing.
        QCOMPARE(QTextDocumentFragment::fromHtml(note->text()).toPlainText(),
                 QStringLiteral("Inside a statement · X fixed by {$IFDEF A}"));
        control<platform::TRichEdit>("ShowMsg_RichEdit1")->SetText("Bye");
        control<QLineEdit>("Edit_ShowMsg_Y")->setText("Top");
        QVERIFY(page()->ShowMsg_Start());
        // Only 'Hi' and Y differ from the input. The indentation, the lower-case qualified name,
        // the directive inside X and the else branch come back unchanged.
        QCOMPARE(text.handBack(form->generatedText()),
                 std::string("  if Ok then dialogs.showmessagepos('Bye', X {$IFDEF A}+1{$ENDIF} + "
                             "0, Top)\n  else Exit;\n"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }
};

// The Q_OBJECT class is defined in a source file, so the moc output has to be included after it.
QUORVEL_TEST_MAIN(TestShowMessagePage)
#include "tst_showmessagepage.moc"
