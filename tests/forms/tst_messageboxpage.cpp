// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's MessageBox page: built when first shown, its fixed content, start-up
// state and commands, driven through its controls.
#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "designgeometry.h"
#include "forms/reMainForm.h"
#include "forms/reMessageBoxPage.h"
#include "mainform_testing.h"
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
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>

using namespace quorvel;
using platform::TMessageForm;

namespace {

// The texts of the modal windows that open while action runs, each closed as it opens.
QStringList modalTexts(const std::function<void()>& action) {
    // Collects from message forms alone: a modal window of another type adds no text but is
    // rejected like the rest, so an empty result means that no message form opened. The texts
    // stand in the order in which the forms came up.
    QStringList texts;
    testing::answerModals(action, [&](QWidget* modal) {
        if (auto* form = qobject_cast<TMessageForm*>(modal)) {
            texts << form->messageText()->text();
        }
        // The text is read before the window is rejected. Rejecting ends the window's modal loop;
        // without it the click inside action would not return and the test would hang.
        testing::rejectModal(modal);
    });
    return texts;
}

} // namespace

// Drives the page as a user would: a test sets controls by object name, clicks Start or Preview
// (or calls MsgBox_Start), then compares the output pane byte for byte and checks which message
// forms opened. Tests that begin from code instead read it into a MessageBoxRequest and hand that
// to setRequest, which fills the controls. A slot with a _data partner runs once per row and
// fetches its columns by name and exact type. Rows set just what differs from the start-up state,
// so they count on a window that no earlier row has changed.
class TestMessageBoxPage : public testing::MainFormTest {
    Q_OBJECT

    QTabWidget* pages() const { return window->control<QTabWidget>("PageControl1"); }
    // Shows the page, as a click on its tab does.
    TMessageBoxPage* showPage() const {
        // Index 1 is the MessageBox tab, as builtWhenFirstShown checks by its caption. The page
        // object can be found before this, but its controls do not exist until the tab has been
        // selected, so the selection comes first.
        pages()->setCurrentIndex(1);
        return form->findChild<TMessageBoxPage*>();
    }
    // Looks a control up with the page already shown, so a test can begin with it and needs no
    // showPage() of its own. As a side effect each lookup selects tab 1 again; a check on which
    // tab is current must therefore run before it, as in setRequestShowsThePage. T may also be a
    // type that is no widget, such as QAction.
    template <typename T = QWidget> T* control(const char* name) const {
        showPage();
        return window->control<T>(name);
    }
    // The whole pane as bytes, so that a comparison covers the line ends too: the expected calls
    // use CR LF, while the message fields are set with a bare LF.
    QByteArray pane() const { return QByteArray::fromStdString(window->pane()->wholeText()); }

private slots:
    // Nothing of the page exists but its tab until it is first shown; then it is built once.
    void builtWhenFirstShown() {
        // These checks must come before anything that goes through control(), which would show the
        // page and so build it. The page object is already there and answers isBuilt(); what is
        // missing is its content, tested by looking for one of its edits.
        QVERIFY(!form->findChild<TMessageBoxPage*>()->isBuilt());
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("MsgBox_RichEdit1")));
        QCOMPARE(pages()->tabText(1), QStringLiteral("MessageBox"));
        TMessageBoxPage* page = showPage();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        // Leaving the tab and returning must not build a second page. The count catches an added
        // page, the pointer comparison one that replaced the first.
        pages()->setCurrentIndex(0);
        pages()->setCurrentIndex(1);
        QCOMPARE(form->findChildren<TMessageBoxPage*>().size(), 1);
        QCOMPARE(form->findChild<TMessageBoxPage*>(), page);
    }

    void fixedContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("accessibleName");
        // The control's object name serves as the row's label as well. The accessible name
        // defaults to empty; rows for edits and lists give the text of the label that describes
        // them, since such a control has no caption of its own.
        auto row = [](const char* name, QStringList texts, const char* parent, QRect geometry,
                      const char* accessibleName = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << texts << QString::fromLatin1(parent)
                                << geometry << QString::fromLatin1(accessibleName);
        };
        const char* page = "TBMessageBox";
        row("LabelMessageBoxText", {"MessageBox Text"}, page, {4, 0, 90, 13});
        // Empty at start-up but with its room reserved: it begins at x 94, where the text label
        // ends (4 + 90), and reaches x 401, the right edge of the edit below (4 + 397). Its height
        // of 13 ends where that edit begins.
        row("Label_MsgBox_Carried", {""}, page, {94, 0, 307, 13});
        row("MsgBox_RichEdit1", {""}, page, {4, 13, 397, 37}, "MessageBox Text");
        row("Label_MsgBox_Caption", {"Caption"}, page, {4, 58, 40, 13});
        row("Edit_MsgBox_Caption", {""}, page, {48, 54, 353, 21}, "Caption");
        row("GB_MsgBox_ReturnValue", {"Return Value"}, page, {4, 80, 232, 70});
        row("Label_MsgBox_Buttons", {"Buttons"}, page, {4, 154, 110, 13});
        // The order of the entries matters beyond this row: other tests choose a set by index, so
        // 3 is Yes, No, Cancel and 6 is Cancel, Try Again, Continue. It is also the order of the
        // values of the Windows MB_ button constants, 0 to 6.
        row("CB_MsgBox_Buttons",
            {"OK", "OK, Cancel", "Abort, Retry, Ignore", "Yes, No, Cancel", "Yes, No",
             "Retry, Cancel", "Cancel, Try Again, Continue"},
            page, {4, 170, 186, 24}, "Buttons");
        row("CB_MsgBox_Help", {"Help"}, page, {194, 174, 42, 17});
        row("Label_MsgBox_Icon", {"Icon"}, page, {4, 198, 110, 13});
        row("CB_MsgBox_Icon", {"None", "Error", "Question", "Warning", "Information"}, page,
            {4, 214, 114, 24}, "Icon");
        row("Label_MsgBox_DefaultButton", {"Default Button"}, page, {122, 198, 110, 13});
        // One entry, because the start-up set is OK without Help and the list has as many entries
        // as the box has buttons.
        row("CB_MsgBox_DefaultButton", {"First"}, page, {122, 214, 114, 24}, "Default Button");
        row("Label_MsgBox_Modality", {"Modality"}, page, {4, 242, 110, 13});
        row("CB_MsgBox_Modality", {"Application", "System", "Task"}, page, {4, 258, 114, 24},
            "Modality");
        row("CB_MsgBox_MB_SETFOREGROUND", {"Set Foreground"}, page, {122, 242, 114, 17});
        row("CB_MsgBox_MB_TOPMOST", {"Topmost"}, page, {122, 257, 114, 17});
        row("CB_MsgBox_MB_RIGHT", {"Right"}, page, {122, 272, 114, 17});
        row("CB_MsgBox_MB_RTLREADING", {"RTL Reading"}, page, {122, 287, 114, 17});
        row("Label_MsgBox_Function", {"Function"}, page, {248, 80, 110, 13});
        // Tests choose the function by these indices too: 0 is the Application method, which takes
        // no handle, and 1 to 3 are the system's forms, which do.
        row("CB_MsgBox_Function",
            {"Application.MessageBox", "MessageBox", "MessageBoxA", "MessageBoxW"}, page,
            {248, 96, 153, 24}, "Function");
        row("Label_MsgBox_Handle", {"Handle"}, page, {248, 130, 48, 13});
        row("Edit_MsgBox_Handle", {"0"}, page, {300, 126, 101, 21}, "Handle");
        row("CB_MsgBox_BreakLines", {"Break Lines"}, page, {248, 176, 97, 17});
        row("RB_MsgBox_Message", {"Message"}, page, {248, 196, 113, 17});
        row("RB_MsgBox_MessageThen", {"Message... Then"}, page, {248, 212, 113, 17});
        row("RB_MsgBox_MessageCase", {"Message... Case"}, page, {248, 228, 113, 17});
        row("Button_MsgBox_Start", {"Start"}, page, {248, 247, 150, 33});
        row("Button_MsgBox_Preview", {"Preview"}, page, {248, 280, 75, 25});
        row("Button_MsgBox_CopyToClipboard", {"Copy"}, page, {323, 280, 75, 25});

        const char* results = "GB_MsgBox_ReturnValue";
        const char* names[] = {"IDOK",  "IDCANCEL", "IDABORT",    "IDRETRY",   "IDIGNORE",
                               "IDYES", "IDNO",     "IDTRYAGAIN", "IDCONTINUE"};
        const char* captions[] = {"OK",  "Cancel", "Abort",     "Retry",   "Ignore",
                                  "Yes", "No",     "Try Again", "Continue"};
        const std::pair<int, int> columns[] = {{8, 66}, {76, 76}, {154, 76}}; // x, width
        // Nine check boxes in three columns, filled row by row, with positions relative to the
        // group box. For i = 7, IDTRYAGAIN, i % 3 is 1 and i / 3 is 2, which gives x 76, width 76
        // and y 16 + 17 * 2 = 50. names and captions are matched by index, so an entry added to
        // one needs its partner in the other.
        for (int i = 0; i < 9; ++i) {
            const std::string name = std::string("CB_MsgBox_Res_") + names[i];
            QTest::newRow(name.c_str())
                << QString::fromStdString(name) << QStringList{captions[i]}
                << QString::fromLatin1(results)
                << QRect(columns[i % 3].first, 16 + 17 * (i / 3), columns[i % 3].second, 17)
                << QString();
        }
    }
    void fixedContent() {
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, accessibleName);
        auto* widget = control(name.toLatin1().constData());
        // For a list the expected texts are all its entries, not the current one; a label, button
        // or edit has a single text, which may be empty.
        QCOMPARE(testing::shownTexts(widget), texts);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // The rows hold design coordinates. asLaidOut turns them into those of the running form,
        // so the raw numbers must not be compared with geometry() directly.
        QCOMPARE(widget->geometry(), testing::asLaidOut(*form, geometry));
        QCOMPARE(widget->accessibleName(), accessibleName);
        // No accelerators, as on the first page.
        for (const QString& text : texts) {
            QVERIFY(!text.contains(QLatin1Char('&')));
        }
    }

    void startupState() {
        TMessageBoxPage* page = showPage();
        QVERIFY(control<platform::TRichEdit>("MsgBox_RichEdit1")->toPlainText().isEmpty());
        QVERIFY(control<QLineEdit>("Edit_MsgBox_Caption")->text().isEmpty());
        QCOMPARE(control<QComboBox>("CB_MsgBox_Buttons")->currentIndex(), 0);
        QVERIFY(!control<QCheckBox>("CB_MsgBox_Help")->isChecked());
        QCOMPARE(control<QComboBox>("CB_MsgBox_Icon")->currentText(),
                 QStringLiteral("Information"));
        QCOMPARE(control<QComboBox>("CB_MsgBox_DefaultButton")->currentText(),
                 QStringLiteral("First"));
        QCOMPARE(control<QComboBox>("CB_MsgBox_Modality")->currentText(),
                 QStringLiteral("Application"));
        for (const char* flag : {"CB_MsgBox_MB_SETFOREGROUND", "CB_MsgBox_MB_TOPMOST",
                                 "CB_MsgBox_MB_RIGHT", "CB_MsgBox_MB_RTLREADING"}) {
            QVERIFY(!control<QCheckBox>(flag)->isChecked());
        }
        // IDOK is both the one ticked result and the one enabled. The start-up shape is the if
        // form, which needs a result, so this tick is what lets Start work once a message has been
        // entered.
        for (QCheckBox* box : control("GB_MsgBox_ReturnValue")->findChildren<QCheckBox*>()) {
            const bool ok = box->objectName() == QLatin1String("CB_MsgBox_Res_IDOK");
            QCOMPARE(box->isChecked(), ok);
            QCOMPARE(box->isEnabled(), ok); // MB_OK gives IDOK alone
        }
        QVERIFY(control<QRadioButton>("RB_MsgBox_MessageThen")->isChecked());
        QVERIFY(!control<QCheckBox>("CB_MsgBox_BreakLines")->isChecked());
        QCOMPARE(control<QComboBox>("CB_MsgBox_Function")->currentIndex(), 0);
        QCOMPARE(control<QLineEdit>("Edit_MsgBox_Handle")->text(), QStringLiteral("0"));
        // Disabled because function 0, Application.MessageBox, takes no handle; the text 0 is
        // there all the same and is used when a system form is chosen.
        QVERIFY(!control<QLineEdit>("Edit_MsgBox_Handle")->isEnabled());
        const MessageBoxRequest request = page->Request();
        // A default-constructed request and the untouched page must agree on these four fields.
        // Whoever changes a default in one of the two places has to change it in the other.
        const MessageBoxRequest startup;
        QCOMPARE(request.icon, startup.icon);
        QCOMPARE(request.returnValues, startup.returnValues);
        QCOMPARE(request.function, startup.function);
        QCOMPARE(request.shape, startup.shape);
    }

    // The results a set cannot give are disabled; the default buttons are as many as the
    // box's buttons, Help counted, the chosen one kept while the box still has it.
    void choicesFollowTheButtonSet_data() {
        // The set column is an index into the Buttons list and defaults the expected number of
        // entries in the Default Button list. Yes, No, Cancel with Help gives 3 + 1 = 4, the
        // highest count in these rows; Help adds no result, so enabled does not change with it.
        QTest::addColumn<int>("set");
        QTest::addColumn<bool>("help");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<int>("defaults");
        QTest::newRow("OK") << 0 << false << QStringList{"IDOK"} << 1;
        QTest::newRow("OK, Help") << 0 << true << QStringList{"IDOK"} << 2;
        QTest::newRow("OK Cancel") << 1 << false << QStringList{"IDOK", "IDCANCEL"} << 2;
        QTest::newRow("Abort Retry Ignore")
            << 2 << false << QStringList{"IDABORT", "IDRETRY", "IDIGNORE"} << 3;
        QTest::newRow("Yes No Cancel, Help")
            << 3 << true << QStringList{"IDCANCEL", "IDYES", "IDNO"} << 4;
        QTest::newRow("Yes No") << 4 << false << QStringList{"IDYES", "IDNO"} << 2;
        QTest::newRow("Retry Cancel") << 5 << false << QStringList{"IDCANCEL", "IDRETRY"} << 2;
        QTest::newRow("Cancel Try Again Continue")
            << 6 << false << QStringList{"IDCANCEL", "IDTRYAGAIN", "IDCONTINUE"} << 3;
    }
    void choicesFollowTheButtonSet() {
        QFETCH(int, set);
        QFETCH(bool, help);
        QFETCH(QStringList, enabled);
        QFETCH(int, defaults);
        auto* defaultButton = control<QComboBox>("CB_MsgBox_DefaultButton");
        // Four buttons first, the last of them chosen.
        control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(3);
        control<QCheckBox>("CB_MsgBox_Help")->setChecked(true);
        // Index 3 exists only because the set has three buttons and Help has been ticked just
        // before. With these steps in another order there would be no fourth entry to choose.
        defaultButton->setCurrentIndex(3);
        // From here the list can shrink in two steps. For OK Cancel without Help it goes from four
        // entries to three (Help still ticked) and then to two.
        control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(set);
        control<QCheckBox>("CB_MsgBox_Help")->setChecked(help);
        QStringList shown;
        for (QCheckBox* box : control("GB_MsgBox_ReturnValue")->findChildren<QCheckBox*>()) {
            if (box->isEnabled()) {
                // Cuts the common prefix off the object name, so CB_MsgBox_Res_IDNO becomes IDNO,
                // the form in which the rows name the results.
                shown << box->objectName().mid(QStringLiteral("CB_MsgBox_Res_").size());
            }
        }
        // Both lists are sorted because the rows do not follow the order in which findChildren
        // returns the boxes; what counts is the set of enabled results.
        shown.sort();
        enabled.sort();
        QCOMPARE(shown, enabled);
        QCOMPARE(defaultButton->count(), defaults);
        // The last entry was chosen, so it must still be the last after the list has shrunk: for
        // OK alone index 3 becomes 0, for OK Cancel it becomes 1. With Yes No Cancel and Help all
        // four entries remain and index 3 is kept.
        QCOMPARE(defaultButton->currentIndex(), defaults - 1);
    }

    // The lists hold their choices only: typing picks a choice, and what a list shows is
    // what Start writes.
    void listsTakeOnlyTheirChoices() {
        control<platform::TRichEdit>("MsgBox_RichEdit1")->SetText("Save?");
        // The plain message shape needs no result ticked. In the start-up if shape the call would
        // be refused, as IDOK is not among the results of Yes, No, Cancel.
        control<QRadioButton>("RB_MsgBox_Message")->setChecked(true);
        auto* buttons = control<QComboBox>("CB_MsgBox_Buttons");
        buttons->setFocus();
        // Two entries begin with Yes; the first of them, Yes, No, Cancel at index 3, is the one
        // picked.
        QTest::keyClicks(buttons, "Yes");
        QCOMPARE(buttons->currentText(), QStringLiteral("Yes, No, Cancel"));
        // No entry begins with these letters or has them after Yes, so the typing must neither
        // change the choice nor show up as text in the list.
        QTest::keyClicks(buttons, "xz");
        QCOMPARE(buttons->currentText(), QStringLiteral("Yes, No, Cancel"));
        QVERIFY(form->findChild<TMessageBoxPage*>()->MsgBox_Start());
        QVERIFY2(pane().contains("MB_YESNOCANCEL or MB_ICONINFORMATION"), pane().constData());
    }

    void startWritesTheCall_data() {
        // A row carries its set-up as a function, which is stored here and run later by the test,
        // when the page is shown and Hello has been typed. It receives the test object as its
        // argument in order to reach control().
        QTest::addColumn<std::function<void(TestMessageBoxPage&)>>("set");
        QTest::addColumn<QByteArray>("expected");
        using Set = std::function<void(TestMessageBoxPage&)>;
        // Nothing is set, so this is the start-up choice in full: if shape, IDOK, Information
        // icon, empty caption. The default button, the modality and the unticked flags add nothing
        // to the call.
        QTest::newRow("start-up state")
            << Set([](TestMessageBoxPage&) {})
            << QByteArray("if Application.MessageBox('Hello',\r\n"
                          "   '', MB_OK or MB_ICONINFORMATION) = IDOK\r\n   then");
        QTest::newRow("message, every choice")
            << Set([](TestMessageBoxPage& t) {
                   // The quote must come out doubled, as Pascal literals need it: It's is written
                   // as 'It''s'.
                   t.control<QLineEdit>("Edit_MsgBox_Caption")->setText("It's");
                   t.control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(3);
                   t.control<QCheckBox>("CB_MsgBox_Help")->setChecked(true);
                   t.control<QComboBox>("CB_MsgBox_Icon")->setCurrentIndex(2);
                   // The fourth button is Help, so Help has to be ticked before this index can be
                   // chosen. It becomes MB_DEFBUTTON4.
                   t.control<QComboBox>("CB_MsgBox_DefaultButton")->setCurrentIndex(3);
                   t.control<QComboBox>("CB_MsgBox_Modality")->setCurrentIndex(2);
                   t.control<QCheckBox>("CB_MsgBox_MB_SETFOREGROUND")->setChecked(true);
                   t.control<QCheckBox>("CB_MsgBox_MB_RTLREADING")->setChecked(true);
                   t.control<QRadioButton>("RB_MsgBox_Message")->click();
               })
            << QByteArray("Application.MessageBox('Hello',\r\n"
                          "  'It''s', MB_YESNOCANCEL or MB_HELP or MB_ICONQUESTION or "
                          "MB_DEFBUTTON4 or MB_TASKMODAL or MB_SETFOREGROUND or "
                          "MB_RTLREADING);");
        QTest::newRow("case of the given results, API form")
            << Set([](TestMessageBoxPage& t) {
                   t.control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(3);
                   // Icon None writes no icon flag, which is why the expected flags are
                   // MB_YESNOCANCEL alone.
                   t.control<QComboBox>("CB_MsgBox_Icon")->setCurrentIndex(0);
                   t.control<QCheckBox>("CB_MsgBox_Res_IDOK")->setChecked(true); // not given
                   // Ticked in the order No, Yes, yet the expected case lists IDYES before IDNO:
                   // the branches follow the order of the page's results, not that of the ticking.
                   t.control<QCheckBox>("CB_MsgBox_Res_IDNO")->setChecked(true);
                   t.control<QCheckBox>("CB_MsgBox_Res_IDYES")->setChecked(true);
                   t.control<QComboBox>("CB_MsgBox_Function")->setCurrentIndex(3);
                   t.control<QLineEdit>("Edit_MsgBox_Handle")->setText("Handle");
                   t.control<QRadioButton>("RB_MsgBox_MessageCase")->click();
               })
            << QByteArray("case MessageBoxW(Handle, 'Hello',\r\n"
                          "     '', MB_YESNOCANCEL) of\r\n"
                          "  IDYES: ;\r\n  IDNO: ;\r\nend;");
        QTest::newRow("if compares the last ticked, Break Lines")
            << Set([](TestMessageBoxPage& t) {
                   // Replaces the Hello typed by the test. With Break Lines ticked the line break
                   // in the field becomes #13#10 between two literals.
                   t.control<platform::TRichEdit>("MsgBox_RichEdit1")->setPlainText("Hello\nthere");
                   t.control<QCheckBox>("CB_MsgBox_BreakLines")->setChecked(true);
                   t.control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(6);
                   // Two results are ticked that this set can give, but an if compares with one
                   // value; IDTRYAGAIN is the one expected. IDOK, still ticked from start-up, is
                   // not given by this set and plays no part.
                   t.control<QCheckBox>("CB_MsgBox_Res_IDCANCEL")->setChecked(true);
                   t.control<QCheckBox>("CB_MsgBox_Res_IDTRYAGAIN")->setChecked(true);
                   t.control<QComboBox>("CB_MsgBox_Function")->setCurrentIndex(1);
               })
            << QByteArray("if MessageBox(0, 'Hello' + #13#10 + 'there',\r\n"
                          "   '', MB_CANCELTRYCONTINUE or MB_ICONINFORMATION) = IDTRYAGAIN\r\n"
                          "   then");
    }
    void startWritesTheCall() {
        QFETCH(std::function<void(TestMessageBoxPage&)>, set);
        QFETCH(QByteArray, expected);
        // Typed before the row's set-up runs, so that a row can still replace the message, as the
        // Break Lines row does.
        QTest::keyClicks(control("MsgBox_RichEdit1"), QStringLiteral("Hello"));
        set(*this);
        // A refusal would open a message form, so the empty list shows that Start accepted the
        // choices.
        QVERIFY(
            modalTexts([&] { control<QPushButton>("Button_MsgBox_Start")->click(); }).isEmpty());
        QCOMPARE(pane(), expected);
        // The form's own record of the generated text must match the pane. If there is none,
        // value_or turns it into an empty string, and the comparison fails instead of the access.
        QCOMPARE(QByteArray::fromStdString(form->generatedText().value_or("")), expected);
    }

    // The first page's refusal: a message is needed, and a result the set can give for the
    // if and case shapes; the pane is left empty.
    void notReady_data() {
        // The shape column holds the object name of a radio button. The first row uses the plain
        // message shape, which needs no result, so the missing message is its one reason for
        // refusal; the second has a message and lacks a result that counts.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shape");
        QTest::newRow("no message") << ""
                                    << "RB_MsgBox_Message";
        QTest::newRow("no result the set gives") << "Hello"
                                                 << "RB_MsgBox_MessageCase";
    }
    void notReady() {
        QFETCH(QString, message);
        QFETCH(QString, shape);
        // The pane starts with text, so finding it empty later proves that the refusal cleared it
        // and not merely that nothing was written.
        window->pane()->setWholeText(std::string_view("old"));
        QTest::keyClicks(control("MsgBox_RichEdit1"), message);
        control<QCheckBox>("CB_MsgBox_Res_IDOK")->setChecked(false);
        control<QCheckBox>("CB_MsgBox_Res_IDYES")->setChecked(true); // MB_OK cannot give it
        control<QRadioButton>(shape.toLatin1().constData())->click();
        // Both buttons must refuse in the same way. modalTexts would also collect the text of a
        // previewed box, so the single expected entry shows that Preview stopped at the refusal.
        for (const char* button : {"Button_MsgBox_Start", "Button_MsgBox_Preview"}) {
            QCOMPARE(modalTexts([&] { control<QPushButton>(button)->click(); }),
                     QStringList{"You have not entered all the necessary data."});
            QCOMPARE(window->pane()->lineCount(), 0);
        }
    }

    // Preview writes the call first, then shows the box of the page's choices.
    void previewShowsTheBox() {
        QTest::keyClicks(control("MsgBox_RichEdit1"), QStringLiteral("Go on?"));
        control<QLineEdit>("Edit_MsgBox_Caption")->setText("Question");
        // Index 4 is Yes, No, and default button index 1 the second of its buttons, hence the star
        // on the last caption expected. IDYES is ticked below because the start-up if shape needs
        // a result that this set can give.
        control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(4);
        control<QComboBox>("CB_MsgBox_DefaultButton")->setCurrentIndex(1);
        control<QCheckBox>("CB_MsgBox_Res_IDYES")->setChecked(true);
        QStringList seen;
        testing::answerModals([&] { control<QPushButton>("Button_MsgBox_Preview")->click(); },
                              [&](QWidget* modal) {
                                  auto* box = qobject_cast<TMessageForm*>(modal);
                                  QVERIFY(box);
                                  seen << box->windowTitle() << box->messageText()->text();
                                  for (QPushButton* b : box->buttons()) {
                                      // A star after a caption marks the default button, so that
                                      // captions, their order and the default are compared in one
                                      // list. The captions include the ampersand of their
                                      // accelerators.
                                      seen << b->text() + (b->isDefault() ? "*" : "");
                                  }
                                  // Closes the box once it has been read; Preview shows it
                                  // modally, so the click returns after this.
                                  box->done(0);
                              });
        QCOMPARE(seen, (QStringList{"Question", "Go on?", "&Oui", "&Non*"}));
        QVERIFY(pane().startsWith("if Application.MessageBox('Go on?',"));
    }

    // The note on what the page holds without a control of its own: beside the text label,
    // shown only while there is something to note.
    void carriedNote_data() {
        // The call column is Pascal source that is read into a request, since the page has no
        // control with which a test could set these things directly. The shown column is the note
        // as plain text, the word clear being that of its link.
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("shown");
        QTest::newRow("compares <>")
            << QByteArray("if Application.MessageBox('Hi', 'T', MB_YESNO) <> IDYES then")
            << QStringLiteral("Compares <> clear");
        QTest::newRow("inside a statement")
            << QByteArray("Ok := Application.MessageBox('Hi', 'T', MB_YESNO) = IDYES;")
            << QStringLiteral("Inside a statement");
        // The note lists the flags in an order of its own: MB_NOFOCUS comes first although the
        // call names it last. MB_OK has a control and is therefore not mentioned.
        QTest::newRow("flags without a control")
            << QByteArray("Application.MessageBox('Hi', 'T', MB_OK or MB_SERVICE_NOTIFICATION or "
                          "MB_NOFOCUS);")
            << QStringLiteral("Keeps MB_NOFOCUS or MB_SERVICE_NOTIFICATION clear");
        QTest::newRow("neither") << QByteArray(
                                        "case Application.MessageBox('Hi', 'T', MB_YESNO) of "
                                        "IDYES: Save; end;")
                                 << QString();
    }
    void carriedNote() {
        QFETCH(QByteArray, call);
        QFETCH(QString, shown);
        auto* note = control<QLabel>("Label_MsgBox_Carried");
        MessageBoxRequest request;
        QUORVEL_CHECK(testing::readBoxRequest(call, request));
        testing::setRequest(*form, request);
        // The label holds HTML because of its link, so the markup is taken off before the text is
        // compared.
        QCOMPARE(QTextDocumentFragment::fromHtml(note->text()).toPlainText(), shown);
        // An empty expected text means a hidden label. The comparison link tested next belongs to
        // the <> note alone; the note on flags has a link of its own, named flags, which
        // carriedNoteClearsTheFlags uses.
        QCOMPARE(note->isVisible(), !shown.isEmpty());
        // Only "<>" can be taken away, by its link.
        QCOMPARE(note->text().contains(QLatin1String("<a href=\"comparison\">")),
                 shown.contains(QLatin1String("<>")));
        // Checked with the note filled in: it lies directly above the message edit, so a label
        // that grew taller to fit its text would cover the edit's first line.
        QVERIFY(!note->geometry().intersects(control("MsgBox_RichEdit1")->geometry()));
    }

    // Its link sets the comparison back to '='; Start then writes that.
    void carriedNoteClearsTheComparison() {
        auto* note = control<QLabel>("Label_MsgBox_Carried");
        MessageBoxRequest request;
        QUORVEL_CHECK(testing::readBoxRequest(
            "if Application.MessageBox('Hi', 'T', MB_YESNO) <> IDYES then", request));
        testing::setRequest(*form, request);
        auto* page = form->findChild<TMessageBoxPage*>();
        QVERIFY(page->MsgBox_Start());
        // Shows that <> reached the page and is written, so that the = found after the link can
        // only come from the link.
        QVERIFY(pane().contains(") <> IDYES"));
        // Sends what a click on the link would send; the argument is the href found in the note's
        // HTML.
        emit note->linkActivated(QStringLiteral("comparison"));
        QVERIFY(!note->isVisible());
        QVERIFY(page->MsgBox_Start());
        QCOMPARE(pane(), QByteArray("if Application.MessageBox('Hi',\r\n   'T', MB_YESNO) = "
                                    "IDYES\r\n   then"));
    }

    // Its link takes the flags that no control sets away; Start then writes the call
    // without them.
    void carriedNoteClearsTheFlags() {
        auto* note = control<QLabel>("Label_MsgBox_Carried");
        MessageBoxRequest request;
        QUORVEL_CHECK(testing::readBoxRequest(
            "Host.MessageBox('Hi', 'T', MB_OK or MB_USERICON or MB_DEFAULT_DESKTOP_ONLY);",
            request));
        testing::setRequest(*form, request);
        auto* page = form->findChild<TMessageBoxPage*>();
        QVERIFY(page->MsgBox_Start());
        // Before the link is used, both flags without a control are written back, as is Host, the
        // name the call was made on.
        QCOMPARE(pane(), QByteArray("Host.MessageBox('Hi',\r\n  'T', MB_OK or MB_USERICON or "
                                    "MB_DEFAULT_DESKTOP_ONLY);"));
        // Takes both flags away in one step. MB_OK has a control of its own and stays.
        emit note->linkActivated(QStringLiteral("flags"));
        QVERIFY(!note->isVisible());
        QVERIFY(page->MsgBox_Start());
        QCOMPARE(pane(), QByteArray("Host.MessageBox('Hi',\r\n  'T', MB_OK);"));
    }

    // Tab goes from the tab bar through the page and back to the output pane.
    void tabOrder() {
        showPage();
        form->activateWindow();
        // The walk starts on the pane, the last entry of the expected list, so the first Tab goes
        // on to the tab bar and the last one returns here. Activating a window may take a while,
        // so the focus is waited for below before any key is sent.
        window->pane()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
        // Disabled controls are passed over: of the nine results just IDOK appears, and the handle
        // edit is missing. Of the three shape buttons the checked one alone takes a stop. Copy
        // comes before Preview although it stands to its right.
        const QStringList expected = {"PageControl1",
                                      "MsgBox_RichEdit1",
                                      "Edit_MsgBox_Caption",
                                      "CB_MsgBox_Res_IDOK",
                                      "CB_MsgBox_Buttons",
                                      "CB_MsgBox_Help",
                                      "CB_MsgBox_Icon",
                                      "CB_MsgBox_DefaultButton",
                                      "CB_MsgBox_Modality",
                                      "CB_MsgBox_MB_SETFOREGROUND",
                                      "CB_MsgBox_MB_TOPMOST",
                                      "CB_MsgBox_MB_RIGHT",
                                      "CB_MsgBox_MB_RTLREADING",
                                      "CB_MsgBox_Function",
                                      "CB_MsgBox_BreakLines",
                                      "RB_MsgBox_MessageThen",
                                      "Button_MsgBox_Start",
                                      "Button_MsgBox_CopyToClipboard",
                                      "Button_MsgBox_Preview",
                                      "SynEdit1"};
        QCOMPARE(testing::tabThrough(expected.size()), expected);
    }

    // The code switches of the message and the caption, with Break Lines ticked or not: on,
    // a field holds the literal Start wrote for its text, and Start writes that as code in
    // the function's conversion, whatever Break Lines says afterwards.
    void codeSwitchWithBreakLines_data() {
        // The two field columns give what the edits hold after the switches: a field switched to
        // code shows the quoted literal, one left alone shows the text as entered.
        QTest::addColumn<bool>("breakLines");
        QTest::addColumn<bool>("messageCode");
        QTest::addColumn<bool>("captionCode");
        QTest::addColumn<QString>("messageField");
        QTest::addColumn<QString>("captionField");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("literal, Break Lines")
            << true << false << false << "One\nTwo's"
            << "It's"
            << QByteArray("Application.MessageBox('One' + #13#10 + 'Two''s',\r\n  'It''s', MB_OK "
                          "or MB_ICONINFORMATION);");
        // Without Break Lines the two lines are joined with nothing between them: One and Two's
        // become 'OneTwo''s'.
        QTest::newRow("literal, lines joined")
            << false << false << false << "One\nTwo's"
            << "It's"
            << QByteArray("Application.MessageBox('OneTwo''s',\r\n  'It''s', MB_OK or "
                          "MB_ICONINFORMATION);");
        QTest::newRow("message code, Break Lines")
            << true << true << false << "'One' + #13#10 + 'Two''s'"
            << "It's"
            << QByteArray("Application.MessageBox(PChar('One' + #13#10 + 'Two''s'),\r\n  'It''s', "
                          "MB_OK or MB_ICONINFORMATION);");
        QTest::newRow("message code, lines joined")
            << false << true << false << "'OneTwo''s'"
            << "It's"
            << QByteArray("Application.MessageBox(PChar('OneTwo''s'),\r\n  'It''s', MB_OK or "
                          "MB_ICONINFORMATION);");
        QTest::newRow("caption code")
            << true << false << true << "One\nTwo's"
            << "'It''s'"
            << QByteArray("Application.MessageBox('One' + #13#10 + 'Two''s',\r\n  "
                          "PChar('It''s'), MB_OK or MB_ICONINFORMATION);");
        QTest::newRow("both code")
            << true << true << true << "'One' + #13#10 + 'Two''s'"
            << "'It''s'"
            << QByteArray("Application.MessageBox(PChar('One' + #13#10 + 'Two''s'),\r\n  "
                          "PChar('It''s'), MB_OK or MB_ICONINFORMATION);");
    }
    void codeSwitchWithBreakLines() {
        QFETCH(bool, breakLines);
        QFETCH(bool, messageCode);
        QFETCH(bool, captionCode);
        QFETCH(QString, messageField);
        QFETCH(QString, captionField);
        QFETCH(QByteArray, expected);
        auto* message = control<platform::TRichEdit>("MsgBox_RichEdit1");
        auto* caption = control<platform::TEdit>("Edit_MsgBox_Caption");
        auto* breakLinesBox = control<QCheckBox>("CB_MsgBox_BreakLines");
        // The texts go in before the switches are triggered, since a switch turns the text it
        // finds into a literal. Set afterwards, they would be taken as code already.
        message->setPlainText(QStringLiteral("One\nTwo's"));
        caption->setText(QStringLiteral("It's"));
        control<QRadioButton>("RB_MsgBox_Message")->click();
        // Must precede the switch, which builds the literal by the setting of that moment: ticked
        // gives 'One' + #13#10 + 'Two''s', unticked gives 'OneTwo''s'.
        breakLinesBox->setChecked(breakLines);
        if (messageCode) {
            window->control<QAction>("MenuMsgBox_MessageIsCode")->trigger();
        }
        if (captionCode) {
            window->control<QAction>("MenuMsgBox_CaptionIsCode")->trigger();
        }
        QCOMPARE(message->toPlainText(), messageField);
        QCOMPARE(caption->text(), captionField);
        QCOMPARE(message->hasCodeLook(), messageCode);
        auto* page = form->findChild<TMessageBoxPage*>();
        QVERIFY(page->MsgBox_Start());
        QCOMPARE(pane(), expected);
        // Break Lines changes the literal message alone.
        breakLinesBox->setChecked(!breakLines);
        // With the opposite setting a literal message is written differently, joined instead of
        // broken or the reverse, while a message that is already code keeps the text it got at the
        // switch.
        QVERIFY(page->MsgBox_Start());
        if (messageCode) {
            QCOMPARE(pane(), expected);
        } else {
            QVERIFY(pane() != expected);
        }
    }

    // What the previewed box shows as its text and title: a literal as Break Lines says, code
    // as its literal pieces with the rest between guillemets.
    void previewText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("messageCode");
        QTest::addColumn<bool>("breakLines");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("captionCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("literal, lines joined")
            << "Hello\nWorld" << false << false << "It's" << false << "HelloWorld"
            << "It's";
        // Blank space is trimmed from the two ends of the whole text, not from each line: the
        // indent before Hello goes, the one before World stays.
        QTest::newRow("literal, Break Lines, ends trimmed")
            << "\n  Hello\n  World \n"
            << false << true << "" << false << "Hello\n  World"
            << "";
        QTest::newRow("ampersand")
            << "Fish & Chips" << false << false << "A & B" << false << "Fish & Chips"
            << "A & B";
        QTest::newRow("code joined with a name")
            << "'File ' + FileName + ' exists.'" << true << false << "Application.Title" << true
            << "File \u00abFileName\u00bb exists."
            << "\u00abApplication.Title\u00bb";
        // Three ways to join pieces in one row: control characters set directly against literals,
        // a plus sign and a line break in the source. #13#10 and sLineBreak each become one line
        // break in the box; E.Message has no value here and is shown by name.
        QTest::newRow("code over lines, Break Lines ignored")
            << "'One'#13#10'Two' +\nsLineBreak + E.Message" << true << true << "'Note'" << true
            << "One\nTwo\n\u00abE.Message\u00bb"
            << "Note";
        QTest::newRow("code, qualified line break")
            << "'One' + System.sLineBreak + 'Two'" << true << false << "" << false << "One\nTwo"
            << "";
        QTest::newRow("code, LineEnding") << "'One' + LineEnding + Name" << true << false << ""
                                          << false << "One\n\u00abName\u00bb"
                                          << "";
    }
    void previewText() {
        QFETCH(QString, message);
        QFETCH(bool, messageCode);
        QFETCH(bool, breakLines);
        QFETCH(QString, caption);
        QFETCH(bool, captionCode);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // The switches come before the texts, the reverse of codeSwitchWithBreakLines: these rows
        // give finished code, which a later switch would quote as if it were plain text.
        if (messageCode) {
            control<QAction>("MenuMsgBox_MessageIsCode")->trigger();
        }
        if (captionCode) {
            control<QAction>("MenuMsgBox_CaptionIsCode")->trigger();
        }
        control<platform::TRichEdit>("MsgBox_RichEdit1")->setPlainText(message);
        control<QLineEdit>("Edit_MsgBox_Caption")->setText(caption);
        control<QCheckBox>("CB_MsgBox_BreakLines")->setChecked(breakLines);
        QStringList seen;
        testing::answerModals([&] { control<QPushButton>("Button_MsgBox_Preview")->click(); },
                              [&](QWidget* modal) {
                                  auto* box = qobject_cast<TMessageForm*>(modal);
                                  QVERIFY(box);
                                  seen << box->messageText()->text() << box->windowTitle();
                                  box->done(0);
                              });
        QCOMPARE(seen, (QStringList{text, title}));
    }

    // The handle field for each function: enabled for the system's forms alone, and what
    // Start writes with it; an empty handle is refused where the form takes one.
    void handleForEachFunction_data() {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("handle");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QByteArray>("expected"); // empty: refused
        // The end shared by the expected calls. A row puts the function and, for the system's
        // forms, the handle in front of it.
        const QByteArray rest = "'Hi',\r\n  '', MB_OK or MB_ICONINFORMATION);";
        // The field has text, yet the call must not contain it, as the Application method takes no
        // handle. The next row shows that an empty field does not matter here either.
        QTest::newRow("Application.MessageBox")
            << 0 << "Self.Handle" << false << QByteArray("Application.MessageBox(" + rest);
        QTest::newRow("Application.MessageBox, empty handle")
            << 0 << "" << false << QByteArray("Application.MessageBox(" + rest);
        QTest::newRow("MessageBox")
            << 1 << "Self.Handle" << true << QByteArray("MessageBox(Self.Handle, " + rest);
        // The blanks around the handle are dropped when the call is written, though the field
        // itself keeps them. A handle of blanks alone, as in the last row, therefore counts as
        // empty.
        QTest::newRow("MessageBoxA") << 2 << " Application.Handle " << true
                                     << QByteArray("MessageBoxA(Application.Handle, " + rest);
        QTest::newRow("MessageBoxW") << 3 << "0" << true << QByteArray("MessageBoxW(0, " + rest);
        QTest::newRow("MessageBoxW, empty handle") << 3 << " " << true << QByteArray();
    }
    void handleForEachFunction() {
        QFETCH(int, function);
        QFETCH(QString, handle);
        QFETCH(bool, enabled);
        QFETCH(QByteArray, expected);
        auto* field = control<QLineEdit>("Edit_MsgBox_Handle");
        control<platform::TRichEdit>("MsgBox_RichEdit1")->setPlainText(QStringLiteral("Hi"));
        control<QRadioButton>("RB_MsgBox_Message")->click();
        // From another form, so that the field follows the change.
        control<QComboBox>("CB_MsgBox_Function")->setCurrentIndex(function == 1 ? 0 : 1);
        // Set while the other function is chosen, for function 1 even while the field is disabled,
        // so that the change of function below is tested for keeping the text.
        field->setText(handle);
        control<QComboBox>("CB_MsgBox_Function")->setCurrentIndex(function);
        QCOMPARE(field->isEnabled(), enabled);
        QCOMPARE(field->text(), handle); // the text stays while the field is disabled
        const QStringList shown =
            modalTexts([&] { control<QPushButton>("Button_MsgBox_Start")->click(); });
        if (expected.isEmpty()) {
            QCOMPARE(shown, QStringList{"You have not entered all the necessary data."});
            QCOMPARE(window->pane()->lineCount(), 0);
        } else {
            QCOMPARE(shown, QStringList());
            QCOMPARE(pane(), expected);
        }
    }

    // A case read, its button set changed: the branches of results the new set gives stay,
    // the others follow the case as comment lines, and come back when the set gives them
    // again; a set that gives none of the results ticked is refused.
    void caseBranchesFollowTheButtonSet_data() {
        // The numbers are indices into the Buttons list, applied from left to right to a case read
        // with Yes, No, Cancel.
        QTest::addColumn<QList<int>>("sets");     // chosen one after the other
        QTest::addColumn<QByteArray>("expected"); // empty: refused
        const QByteArray head = "case Application.MessageBox('Save?',\r\n     'Ed', ";
        const QByteArray no = "  IDNO: begin\r\n    Discard;\r\n  end; // gone\r\n";
        const QByteArray tail = "  else\r\n  Abort;\r\nend;";
        // How two dropped branches are expected after the case: each line gets its own comment
        // marks, and inner lines keep their indent behind them, so Discard stays deeper than the
        // begin above it. The comment that was already there is carried along.
        const QByteArray yesNoComments =
            "\r\n// IDYES: Save;\r\n// IDNO: begin\r\n//     Discard;\r\n//   end; // gone";
        QTest::newRow("Yes No: Cancel's branch a comment")
            << QList<int>{4}
            << head + "MB_YESNO or MB_ICONQUESTION) of\r\n  IDYES: Save;\r\n" + no + tail +
                   "\r\n// IDCANCEL: Exit;";
        // The new set also gives IDOK, but the case had no branch for it, so none appears: a
        // change of set does not tick results.
        QTest::newRow("OK Cancel: Yes's and No's branches comments")
            << QList<int>{1}
            << head + "MB_OKCANCEL or MB_ICONQUESTION) of\r\n  IDCANCEL: Exit;\r\n" + tail +
                   yesNoComments;
        QTest::newRow("Retry Cancel")
            << QList<int>{5}
            << head + "MB_RETRYCANCEL or MB_ICONQUESTION) of\r\n  IDCANCEL: Exit;\r\n" + tail +
                   yesNoComments;
        // OK gives none of the three results, so at that point no branch applies; returning to
        // Yes, No, Cancel must restore them with their statements. They come back as IDCANCEL,
        // IDYES, IDNO, the order of the page's results and not that of the source.
        QTest::newRow("OK, then Yes No Cancel again: every branch back")
            << QList<int>{0, 3}
            << head +
                   "MB_YESNOCANCEL or MB_ICONQUESTION) of\r\n  IDCANCEL: Exit;\r\n  IDYES: "
                   "Save;\r\n" +
                   no + tail;
        // None of the ticked results can occur with this set, which leaves the case without a
        // branch, so Start refuses instead of writing it.
        QTest::newRow("Abort Retry Ignore gives none") << QList<int>{2} << QByteArray();
    }
    void caseBranchesFollowTheButtonSet() {
        QFETCH(QList<int>, sets);
        QFETCH(QByteArray, expected);
        MessageBoxRequest request;
        QUORVEL_CHECK(testing::readBoxRequest(
            "case Application.MessageBox('Save?', 'Ed', MB_YESNOCANCEL or MB_ICONQUESTION) of\n"
            "  IDYES: Save;\n"
            "  IDNO: begin\n"
            "    Discard;\n"
            "  end; // gone\n"
            "  IDCANCEL: Exit;\n"
            "else\n"
            "  Abort;\n"
            "end;",
            request));
        testing::setRequest(*form, request);
        // The sets pass through the page one at a time, so branches lost at an intermediate choice
        // would be missing from the final text.
        for (int set : sets) {
            control<QComboBox>("CB_MsgBox_Buttons")->setCurrentIndex(set);
        }
        const QStringList shown =
            modalTexts([&] { control<QPushButton>("Button_MsgBox_Start")->click(); });
        if (expected.isEmpty()) {
            QCOMPARE(shown, QStringList{"You have not entered all the necessary data."});
            QCOMPARE(window->pane()->lineCount(), 0);
        } else {
            QCOMPARE(shown, QStringList());
            QCOMPARE(pane(), expected);
        }
    }

    // A call read from code opens the page with its choices; Start writes it back.
    void setRequestShowsThePage() {
        // The call is read in a form that Start does not write itself: the result stands left of
        // the comparison and the icon is named MB_ICONSTOP. The text is an expression,
        // PAnsiChar(S), not a literal.
        const auto reading = readMessageBoxCall(
            "if IDNO = MessageBoxA(Handle, PAnsiChar(S), 'Title', MB_YESNO or MB_ICONSTOP or "
            "MB_DEFBUTTON2) then");
        // The reading may hold something other than a request, in which case std::get below would
        // throw; this check makes the test fail with a clear message first.
        QVERIFY(std::holds_alternative<MessageBoxRequest>(reading));
        testing::setRequest(*form, std::get<MessageBoxRequest>(reading));
        // Has to run before the first control() call, which would select this tab itself and hide
        // a setRequest that had not.
        QCOMPARE(pages()->currentIndex(), 1);
        QCOMPARE(control<QComboBox>("CB_MsgBox_Function")->currentText(),
                 QStringLiteral("MessageBoxA"));
        QCOMPARE(control<QLineEdit>("Edit_MsgBox_Handle")->text(), QStringLiteral("Handle"));
        QVERIFY(control<QLineEdit>("Edit_MsgBox_Handle")->isEnabled());
        QCOMPARE(control<QComboBox>("CB_MsgBox_DefaultButton")->currentText(),
                 QStringLiteral("Second"));
        QCOMPARE(control<QComboBox>("CB_MsgBox_Icon")->currentText(), QStringLiteral("Error"));
        QVERIFY(control<QCheckBox>("CB_MsgBox_Res_IDNO")->isChecked());
        QVERIFY(form->findChild<TMessageBoxPage*>()->MsgBox_Start());
        // Start writes its own form of the same call: the result moves to the right of the equals
        // sign, and MB_ICONSTOP becomes MB_ICONERROR, another name for the same Windows value.
        // Handle and PAnsiChar(S) come back unchanged.
        QCOMPARE(pane(), QByteArray("if MessageBoxA(Handle, PAnsiChar(S),\r\n"
                                    "   'Title', MB_YESNO or MB_ICONERROR or MB_DEFBUTTON2) = "
                                    "IDNO\r\n   then"));
    }
};

// Supplies the program's entry point for this class. Since a class with Q_OBJECT is defined in a
// source file here, its moc file has to be included as well, after the class; the test slots are
// found through it.
QUORVEL_TEST_MAIN(TestMessageBoxPage)
#include "tst_messageboxpage.moc"
