// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's Input page: built when first shown, its fixed content, start-up state
// and commands, driven through its controls; Preview's input window (also run on an X
// server: tests/forms/CMakeLists.txt).
#include "app/editfilter.h"
#include "core/dialogfunction.h"
#include "core/inputreader.h"
#include "designgeometry.h"
#include "forms/reInputPage.h"
#include "forms/reMainForm.h"
#include "mainform_testing.h"
#include "platform/widgets/inputform.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace quorvel;

// Drives the Input page through its named controls and compares the Pascal call that lands in the
// pane with an expected text. A test sets fields, or hands the window a call that was read, then
// goes through start() or a click on Preview. The helpers bring the page to the front before
// looking a control up, because its controls do not exist until then. The window and its testing
// interface come from the base class and are fresh for each test function and data row, so no test
// depends on what another left behind.
class TestInputPage : public testing::MainFormTest {
    Q_OBJECT

    QTabWidget* pages() const { return window->control<QTabWidget>("PageControl1"); }
    // The page's tab, wherever the table puts it.
    int tab() const { return pages()->indexOf(form->findChild<TInputPage*>()); }
    // Showing the tab is what makes the page build its controls. Calling this again while the tab
    // is current changes nothing, so the other helpers can call it freely.
    TInputPage* showPage() const {
        pages()->setCurrentIndex(tab());
        return form->findChild<TInputPage*>();
    }
    template <typename T = QWidget> T* control(const char* name) const {
        showPage();
        return window->control<T>(name);
    }
    QByteArray pane() const { return QByteArray::fromStdString(window->pane()->wholeText()); }
    // Start pressed: whether a modal window opened (the not-ready message), and the pane.
    QByteArray start() {
        // Collects the title of each modal window that opens during the click; a list that stays
        // empty means Start was not refused.
        QStringList modals;
        // The click does not return while a modal window it opened is running, so the answer has
        // to be given from within, by the second function.
        testing::answerModals([&] { control<QPushButton>("Button_Input_Start")->click(); },
                              [&](QWidget* modal) {
                                  // The title is noted before the window is rejected, while the
                                  // window is certain to exist.
                                  modals << modal->windowTitle();
                                  testing::rejectModal(modal);
                              });
        // The marker stands in for the pane's text after a refusal, so whatever the pane still
        // holds cannot pass for a result.
        return modals.isEmpty() ? pane() : QByteArray("(refused)");
    }

private slots:
    void builtWhenFirstShown() {
        // Looked up through the form and not through control(), which would show the page and so
        // build it. The page object itself is there from the start, as the tab's content; its
        // fields are not.
        QVERIFY(!form->findChild<TInputPage*>()->isBuilt());
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("Edit_Input_Caption")));
        QCOMPARE(pages()->tabText(tab()), QStringLiteral("Input"));
        TInputPage* page = showPage();
        QVERIFY(page->isBuilt());
        QVERIFY(page->isVisible());
        // Leaving the tab and coming back must not add a second page.
        pages()->setCurrentIndex(0);
        pages()->setCurrentIndex(tab());
        QCOMPARE(form->findChildren<TInputPage*>().size(), 1);
    }

    // Texts are what shownTexts gives, so the function box lists all its items. Geometry is x, y,
    // width, height in the layout's design units, relative to the page. The numbers tie together:
    // Preview starts at 248 and is 75 wide, so Copy starts at 323 and ends at 398, where Start,
    // 150 wide, ends too.
    void fixedContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("accessibleName");
        // Rows that leave the last argument out expect an empty accessible name, so a name given
        // to a label or button by mistake fails as well.
        auto row = [](const char* name, QStringList texts, QRect geometry,
                      const char* accessibleName = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << texts << geometry
                                << QString::fromLatin1(accessibleName);
        };
        row("Label_Input_Caption", {"Caption"}, {4, 4, 60, 13});
        row("Edit_Input_Caption", {""}, {68, 0, 333, 21}, "Caption");
        row("Label_Input_Prompt", {"Prompt"}, {4, 30, 60, 13});
        row("Input_RichEdit_Prompt", {""}, {68, 26, 333, 37}, "Prompt");
        row("Label_Input_Default", {"Default"}, {4, 72, 60, 13});
        row("Edit_Input_Default", {""}, {68, 68, 333, 21}, "Default");
        row("Label_Input_Variable", {"Variable"}, {4, 98, 60, 13});
        row("Edit_Input_Variable", {"S"}, {68, 94, 140, 21}, "Variable");
        row("Label_Input_Assignee", {"Assign to"}, {216, 98, 56, 13});
        row("Edit_Input_Assignee", {"S"}, {276, 94, 125, 21}, "Assign to");
        row("Label_Input_Mask", {"Mask"}, {4, 124, 60, 13});
        row("Edit_Input_Mask", {"True"}, {68, 120, 140, 21}, "Mask");
        row("Label_Input_Function", {"Function"}, {4, 150, 60, 13});
        row("CB_Input_Function",
            {"InputQuery(Caption, Prompt, Value)", "InputQuery(Caption, Prompt, Mask, Value)",
             "InputQuery(Caption, [Prompts], Values)", "InputBox(Caption, Prompt, Default)",
             "PasswordBox(Caption, Prompt)"},
            {68, 146, 333, 21}, "Function");
        row("RB_Input_Call", {"Call;"}, {4, 196, 200, 17});
        row("RB_Input_Assign", {"Variable := Call;"}, {4, 212, 200, 17});
        row("RB_Input_Then", {"if Call then"}, {4, 228, 200, 17});
        row("RB_Input_NotThen", {"if not Call then Exit;"}, {4, 244, 200, 17});
        row("Button_Input_Start", {"Start"}, {248, 247, 150, 33});
        row("Button_Input_Preview", {"Preview"}, {248, 280, 75, 25});
        row("Button_Input_CopyToClipboard", {"Copy"}, {323, 280, 75, 25});
    }
    void fixedContent() {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QRect, geometry);
        QFETCH(QString, accessibleName);
        // The temporary byte array from toLatin1 lives until the end of this statement, so the
        // pointer into it is valid for the whole lookup.
        auto* widget = control(name.toLatin1().constData());
        QCOMPARE(testing::shownTexts(widget), texts);
        // A widget's geometry is relative to its parent, so the positions compared next mean
        // something only with this parent.
        QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("TBInput"));
        // The design rectangle is converted to the form's actual scale first, so the test does not
        // depend on the font size in use.
        QCOMPARE(widget->geometry(), testing::asLaidOut(*form, geometry));
        QCOMPARE(widget->accessibleName(), accessibleName);
    }

    // InputQuery in the if shape; the fields that the function does not take disabled.
    void startupState() {
        showPage();
        QCOMPARE(control<QComboBox>("CB_Input_Function")->currentIndex(), 0);
        QVERIFY(control<QRadioButton>("RB_Input_Then")->isChecked());
        QVERIFY(!control("Edit_Input_Default")->isEnabled());
        QVERIFY(!control("Edit_Input_Mask")->isEnabled());
        QVERIFY(!control("Edit_Input_Assignee")->isEnabled());
        QVERIFY(control("Edit_Input_Variable")->isEnabled());
        // isVisible is also false for a control on a hidden page; the lookup has just shown the
        // page, so here it tells that the note itself is hidden.
        QVERIFY(!control("Label_Input_Carried")->isVisible());
        // The empty caption and prompt are written as empty literals, and S is the variable
        // field's initial text.
        QCOMPARE(start(), QByteArray("if InputQuery('', '', S) then"));
    }

    // A function that answers a string cannot stand in the if shapes.
    void shapesFollowTheFunction() {
        // The index is set from code, which emits no activated signal, so the page has to follow
        // the change of index itself.
        control<QComboBox>("CB_Input_Function")->setCurrentIndex(3); // InputBox
        QVERIFY(!control("RB_Input_Then")->isEnabled());
        QVERIFY(!control("RB_Input_NotThen")->isEnabled());
        QVERIFY(control("Edit_Input_Default")->isEnabled());
        QVERIFY(!control("Edit_Input_Variable")->isEnabled());
        control<QRadioButton>("RB_Input_Assign")->click();
        QVERIFY(control("Edit_Input_Assignee")->isEnabled());
    }

    // Each row carries a function instead of values, because the window does not exist yet when
    // the rows are made; the function runs later, on the row's own window. The wrapping in Set is
    // needed: a bare lambda has its own type, which would not match the column's.
    void startWritesTheCall_data() {
        QTest::addColumn<std::function<void(TestInputPage&)>>("set");
        QTest::addColumn<QByteArray>("expected");
        using Set = std::function<void(TestInputPage&)>;
        // Text typed into a field is written as a literal with its quotes doubled: What's becomes
        // 'What''s'. The assignee, Name, goes in as code.
        QTest::newRow("box assigned") << Set([](TestInputPage& t) {
            t.control<QLineEdit>("Edit_Input_Caption")->setText("Who");
            t.control<platform::TRichEdit>("Input_RichEdit_Prompt")
                ->setPlainText("What's your name?");
            // The function is chosen before the shape is clicked, since a click on a disabled
            // button does nothing and the function decides which shapes are enabled.
            t.control<QComboBox>("CB_Input_Function")->setCurrentIndex(3);
            t.control<QLineEdit>("Edit_Input_Default")->setText("Bob");
            t.control<QRadioButton>("RB_Input_Assign")->click();
            t.control<QLineEdit>("Edit_Input_Assignee")->setText("Name");
        }) << QByteArray("Name := InputBox('Who', 'What''s your name?', 'Bob');");
        // Two lines in the prompt field become the two elements of the array, in order: 'Name',
        // 'E-mail'.
        QTest::newRow("prompts, one a line") << Set([](TestInputPage& t) {
            t.control<platform::TRichEdit>("Input_RichEdit_Prompt")->setPlainText("Name\nE-mail");
            t.control<QComboBox>("CB_Input_Function")->setCurrentIndex(2);
            t.control<QLineEdit>("Edit_Input_Variable")->setText("Fields");
            t.control<QRadioButton>("RB_Input_NotThen")->click();
        }) << QByteArray("if not InputQuery('', ['Name', 'E-mail'], Fields) then Exit;");
        // The mask field is left at its initial True, which is written unquoted between prompt and
        // variable. The plain call ends with a semicolon.
        QTest::newRow("masked, plain call") << Set([](TestInputPage& t) {
            t.control<QComboBox>("CB_Input_Function")->setCurrentIndex(1);
            t.control<QRadioButton>("RB_Input_Call")->click();
        }) << QByteArray("InputQuery('', '', True, S);");
        // With the initial function, InputQuery, an empty variable leaves the call incomplete, so
        // a modal window is expected instead of text.
        QTest::newRow("no variable")
            << Set([](TestInputPage& t) { t.control<QLineEdit>("Edit_Input_Variable")->clear(); })
            << QByteArray("(refused)");
    }
    void startWritesTheCall() {
        QFETCH(std::function<void(TestInputPage&)>, set);
        QFETCH(QByteArray, expected);
        set(*this);
        QCOMPARE(start(), expected);
    }

    // The context menu's switch: the caption becomes the literal Start wrote, as code, and
    // is then written as it stands.
    void captionSwitchedToCode() {
        auto* caption = control<QLineEdit>("Edit_Input_Caption");
        caption->setText("It's");
        auto* action = form->findChild<QAction*>(QStringLiteral("MenuInput_CaptionIsCode"));
        QVERIFY(action);
        // The action must be attached to the caption field itself, not just exist somewhere in the
        // window.
        QVERIFY(caption->actions().contains(action));
        action->trigger();
        QCOMPARE(caption->text(), QStringLiteral("'It''s'"));
        // After the switch the text goes out without quotes; as ordinary text it would have been
        // written as 'SCaption'.
        caption->setText("SCaption");
        QCOMPARE(start(), QByteArray("if InputQuery(SCaption, '', S) then"));
    }

    // Under --edit a call read opens the page with its parts; a call inside another
    // statement is noted and can only be the plain call.
    void aCallReadSetsThePage() {
        // The indentation, the enclosing Memo.Lines.Add and the line end are part of the input, so
        // that the hand-back at the end can show they survive.
        const edit::CallText text("  Memo.Lines.Add(Dialogs.InputBox('L', 'Text', Old));\n");
        // std::get throws if the reader refused the text, so the test cannot go on with a call
        // that was not read.
        form->setCall(text.text(), std::get<AnyLeadingCall>(text.reading()));
        QCOMPARE(pages()->currentIndex(), tab());
        QCOMPARE(control<QComboBox>("CB_Input_Function")->currentIndex(), 3);
        QCOMPARE(control<QLineEdit>("Edit_Input_Default")->text(), QStringLiteral("Old"));
        QVERIFY(control<QRadioButton>("RB_Input_Call")->isChecked());
        QVERIFY(!control("RB_Input_Assign")->isEnabled());
        QVERIFY(control("Label_Input_Carried")->isVisible());
        control<QLineEdit>("Edit_Input_Caption")->setText("Line");
        // Only the caption changes. The qualifier Dialogs. stays, Old is written back as code
        // without quotes, and there is no semicolon, because the call is an argument here.
        QCOMPARE(start(), QByteArray("Dialogs.InputBox('Line', 'Text', Old)"));
        // The new call takes the place of the old one; the text before and after it comes back
        // unchanged.
        QCOMPARE(text.handBack(form->generatedText()),
                 std::string("  Memo.Lines.Add(Dialogs.InputBox('Line', 'Text', Old));\n"));
    }

    // An argument that holds a compiler directive is fixed: its field cannot be changed and
    // the note names it; the next call set frees it again.
    void directiveFixesItsPart() {
        // The directive stands in the second argument only, so the prompt is fixed while the
        // caption and the variable stay open to change.
        const edit::CallText text(
            "if InputQuery('C', SHost {$IFDEF X}+ ' (x)'{$ENDIF} + ':', Host) then");
        form->setCall(text.text(), std::get<AnyLeadingCall>(text.reading()));
        QVERIFY(control<platform::TRichEdit>("Input_RichEdit_Prompt")->isReadOnly());
        QVERIFY(!control<QLineEdit>("Edit_Input_Caption")->isReadOnly());
        QVERIFY(control("Edit_Input_Variable")->isEnabled());
        auto* note = control<QLabel>("Label_Input_Carried");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("Prompt fixed by {$IFDEF X}")),
                 qPrintable(note->text()));
        // A call without directives, set in the same window, shows that the read-only state and
        // the note do not carry over from the call before.
        const edit::CallText plain("if InputQuery('C', 'P', Host) then");
        form->setCall(plain.text(), std::get<AnyLeadingCall>(plain.reading()));
        QVERIFY(!control<platform::TRichEdit>("Input_RichEdit_Prompt")->isReadOnly());
        QVERIFY(!note->isVisible());
    }

    // Preview writes the call, then shows the input window: the caption as its title, the
    // prompt, the default, and the buttons OK and Annuler.
    void previewShowsTheInputWindow() {
        control<QLineEdit>("Edit_Input_Caption")->setText("Identité");
        control<platform::TRichEdit>("Input_RichEdit_Prompt")->setPlainText("Votre prénom :");
        control<QComboBox>("CB_Input_Function")->setCurrentIndex(3);
        control<QLineEdit>("Edit_Input_Default")->setText("Anne");
        control<QRadioButton>("RB_Input_Assign")->click();
        // Filled while the window is open and compared after it has closed. A star marks a masked
        // field or the default button.
        QStringList seen;
        testing::answerModals(
            [&] { control<QPushButton>("Button_Input_Preview")->click(); },
            [&](QWidget* modal) {
                auto* input = qobject_cast<platform::TInputForm*>(modal);
                // A failed check here leaves only this function, not the test. The window is then
                // closed by answerModals, and the comparison of what was seen fails as well.
                QVERIFY(input);
                seen << input->windowTitle();
                for (QLabel* prompt : input->prompts()) {
                    seen << prompt->text();
                }
                for (QLineEdit* edit : input->edits()) {
                    seen << edit->text() + (edit->echoMode() == QLineEdit::Password ? "*" : "");
                }
                seen << input->okButton()->text() + (input->okButton()->isDefault() ? "*" : "")
                     << input->cancelButton()->text();
                input->cancelButton()->click();
            });
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(seen, (QStringList{"Identité", "Votre prénom :", "Anne", "OK*", "Annuler"}));
        // The pane is read after the window was cancelled: cancelling does not take the written
        // call back. S is the assignee field's initial text.
        QCOMPARE(pane(), QByteArray("S := InputBox('Identité', 'Votre prénom :', 'Anne');"));
    }

    // The prompts' form shows a line for each prompt; one that starts below #32 and the
    // password box hide what is typed.
    void previewHidesWhatThePromptsAskToHide() {
        // #31 is the character just below #32, so the second prompt asks for a hidden field. It
        // does not appear in the label, which shows PIN alone.
        const edit::CallText text("if InputQuery('Sign in', ['User', #31'PIN'], Values) then");
        form->setCall(text.text(), std::get<AnyLeadingCall>(text.reading()));
        QStringList seen;
        testing::answerModals(
            [&] { control<QPushButton>("Button_Input_Preview")->click(); },
            [&](QWidget* modal) {
                auto* input = qobject_cast<platform::TInputForm*>(modal);
                QVERIFY(input);
                // Prompts and fields are paired by index, so field i must belong to prompt i.
                for (int i = 0; i < input->prompts().size(); ++i) {
                    seen << input->prompts()[i]->text() +
                                (input->edits()[i]->echoMode() == QLineEdit::Password ? "*" : "");
                }
                input->reject();
            });
        QCOMPARE(seen, (QStringList{"User", "PIN*"}));
    }
};

QUORVEL_TEST_MAIN(TestInputPage)
#include "tst_inputpage.moc"
