// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "mainform_testing.h"

#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/messageboxfunction.h"
#include "core/messagedlgfunction.h"
#include "forms/reMessageBoxPage.h"
#include "platform/runtime/application.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <variant>

namespace quorvel {

// The form must outlive this object, and its MessageDlg page must already exist, as it is fetched
// here.
TMainFormTesting::TMainFormTesting(TMainForm& form)
    : form_(form), page_(testing::messageDlgPage(form)) {}

QCheckBox* TMainFormTesting::box(const char* name) const {
    return control<QCheckBox>(name);
}

QRadioButton* TMainFormTesting::radio(const char* name) const {
    return control<QRadioButton>(name);
}

QPushButton* TMainFormTesting::button(const char* name) const {
    return control<QPushButton>(name);
}

QAction* TMainFormTesting::menu(const char* name) const {
    return control<QAction>(name);
}

platform::TRichEdit* TMainFormTesting::messageField() const {
    return control<platform::TRichEdit>("MsgDlg_RichEdit1");
}

platform::TEdit* TMainFormTesting::helpContextField() const {
    return control<platform::TEdit>("Edit_MsgDlg_HelpContext");
}

platform::TComboBox* TMainFormTesting::typeBox() const {
    return control<platform::TComboBox>("CB_MsgDlg_PredefinedTypes");
}

platform::TSynEdit* TMainFormTesting::pane() const {
    return control<platform::TSynEdit>("SynEdit1");
}

// Records the failure and returns to the caller, which goes on running. The place reported is this
// function and not the test's line, so the message has to carry the control's name.
void TMainFormTesting::missing(const char* name) {
    const QByteArray message = QByteArrayLiteral("the main window has no control named ") + name +
                               QByteArrayLiteral(" of the type the test asks for");
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

namespace testing {

// Gives one text for a control with a single caption or content, one per entry for a list or page
// control, and an empty list for null or an object of no known kind.
QStringList shownTexts(QObject* control) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        // The access key's mark is removed from a copy, leaving the action's own text as it is.
        return {QString(action->text()).remove(QLatin1Char('&'))};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        return {button->text()};
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return {label->text()};
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        return {group->title()};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return {edit->text()};
    }
    if (auto* field = qobject_cast<platform::TRichEdit*>(control)) {
        return {field->toPlainText()};
    }
    if (auto* pane = qobject_cast<platform::TSynEdit*>(control)) {
        return {pane->wholeUnicodeText()};
    }
    QStringList texts;
    // Lists and page controls are widgets too, so they must be tried before the last branch, which
    // takes any widget for a page.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
    } else if (auto* pages = qobject_cast<QTabWidget*>(control)) {
        for (int i = 0; i < pages->count(); ++i) {
            texts << pages->tabText(i);
        }
    } else if (auto* page = qobject_cast<QWidget*>(control)) {
        // A page stands in its page control's stack.
        QWidget* stack = page->parentWidget();
        // The page's parent is the stack and the stack's parent the tab widget; a widget without
        // such parents yields no text.
        if (auto* pages = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
            texts << pages->tabText(pages->indexOf(page));
        }
    }
    return texts;
}

QString controlOf(QWidget* w) {
    // Climbs to the nearest named widget, so focus in an unnamed inner part, such as the line edit
    // of a named combo box, counts as focus in the control. Null gives an empty string.
    while (w && w->objectName().isEmpty()) {
        w = w->parentWidget();
    }
    // Qt names a tab widget's own tab bar, so the climb stops there before it reaches the page
    // control.
    if (qobject_cast<QTabBar*>(w) || (w && w->objectName() == "qt_tabwidget_tabbar")) {
        return QStringLiteral("PageControl1");
    }
    return w ? w->objectName() : QString();
}

QStringList tabThrough(qsizetype presses) {
    QStringList visited;
    for (qsizetype i = 0; i < presses; ++i) {
        // Each press goes to the widget that has the focus at that moment, so some widget must
        // have it at the start. The starting control is not listed: three presses give the three
        // controls after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlOf(QApplication::focusWidget());
    }
    return visited;
}

QByteArray clipboardBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QStringLiteral("text/plain")) : QByteArray();
}

void rejectModal(QWidget* modal) {
    // The cast is unchecked: the modal widget must be a QDialog.
    static_cast<QDialog*>(modal)->reject();
}

void answerModals(const std::function<void()>& action,
                  const std::function<void(QWidget*)>& answer) {
    // An action that opens a modal dialog does not return until the dialog closes, so the answer
    // has to come from a timer that runs in the dialog's own event loop.
    QTimer timer;
    timer.setInterval(5);
    // Clears itself when the widget is destroyed, so a later dialog at the same address still
    // counts as new. Only the latest modal is remembered.
    QPointer<QWidget> last;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != last) {
            // Set before the answer is given: an answer that runs the event loop lets the timer
            // fire again, and the same dialog would be answered twice.
            last = modal;
            answer(modal);
            // A check that failed inside answer ended it early: close what it left open, so
            // that the action returns and the failure is reported.
            if (QTest::currentTestFailed() && last && last->isVisible()) {
                last->close();
            }
        }
    });
    timer.start();
    // A named object, so that it lasts until action has returned.
    const ModalsExpected expected;
    action();
}

// The result goes through a parameter because QFAIL returns without a value. It leaves only this
// helper, with request unchanged, so a test has to check for the failure before it goes on.
void readRequest(const QByteArray& call, DialogRequest& request) {
    const CallReading reading = readCall(call.toStdString());
    if (const auto* error = std::get_if<CallError>(&reading)) {
        QFAIL(qPrintable(
            QStringLiteral("not read: %1: %2")
                .arg(QString::fromUtf8(call), QString::fromStdString(describe(*error)))));
    }
    request = std::get<DialogRequest>(reading);
}

void readBoxRequest(const QByteArray& call, MessageBoxRequest& request) {
    const MessageBoxReading reading = readMessageBoxCall(call.toStdString());
    if (const auto* error = std::get_if<CallError>(&reading)) {
        QFAIL(
            qPrintable(QStringLiteral("not read: %1: %2")
                           .arg(QString::fromUtf8(call), QString::fromStdString(error->message))));
    }
    request = std::get<MessageBoxRequest>(reading);
}

void setRequest(TMainForm& form, const DialogRequest& request) {
    form.setRequest(AnyRequest(messagedlg::callFunction(), request));
}

void setRequest(TMainForm& form, const MessageBoxRequest& request) {
    form.setRequest(AnyRequest(messagebox::callFunction(), request));
}

void setCall(TMainForm& form, std::string_view text, const AnyLeadingCallReading& reading) {
    const auto* call = std::get_if<AnyLeadingCall>(&reading);
    // On failure this returns before the form is touched.
    QVERIFY2(call != nullptr, "no call read");
    form.setCall(text, *call);
}

TMessageDlgPage& messageDlgPage(TMainForm& form) {
    // The cast is unchecked and holds only while the form keeps a TMessageDlgPage for this
    // function.
    return static_cast<TMessageDlgPage&>(form.page(messagedlg::callFunction()));
}

TMessageBoxPage& messageBoxPage(TMainForm& form) {
    return static_cast<TMessageBoxPage&>(form.page(messagebox::callFunction()));
}

// Qt Test runs this before each test function and cleanup after it, so every test gets a new form
// and an empty error list.
void MainFormTest::init() {
    errors.clear();
    // Set before the form is built, so that errors reported during its construction are collected
    // too.
    platform::setErrorReporter([this](const QString& m) { errors << m; });
    form = std::make_unique<TMainForm>();
    window = std::make_unique<TMainFormTesting>(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainFormTest::cleanup() {
    // The helper refers to the form and goes first. The reporter is taken away last, so errors
    // from the form's destruction still reach the list, and it must not remain, as it holds a
    // pointer to this object.
    window.reset();
    form.reset();
    platform::setErrorReporter({});
}

} // namespace testing

} // namespace quorvel
