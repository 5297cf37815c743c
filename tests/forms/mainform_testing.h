// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the main window's tests share: the window's testing interface, a fresh window for
// each test with the error box's reports captured, the clipboard's plain-text bytes,
// answering modal windows, and requests read from calls.
#pragma once

#include "core/boxedit.h"
#include "core/dialogedit.h"
#include "core/generator.h"
#include "core/messagebox.h"
#include "forms/reMainForm.h"
#include "forms/reMessageDlgPage.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace quorvel {

class TMessageBoxPage;

namespace platform {
class TComboBox;
class TEdit;
class TRichEdit;
class TSynEdit;
} // namespace platform

// The tests' one way into the main window: its controls, found by their layout names, and
// the few operations of the window that tests drive directly. A name the layout lacks
// fails the test function that asks for it, with a message, and a fresh control of the
// type asked for, in no window, stands in for it until this object goes: the function
// runs on harmlessly to its end and the run goes on with the functions after it.
class TMainFormTesting {
public:
    explicit TMainFormTesting(TMainForm& form);

    template <typename T = QWidget> T* control(const char* name) const {
        if (T* found = form_.findChild<T*>(QString::fromLatin1(name))) {
            return found;
        }
        missing(name);
        auto standIn = std::make_unique<T>();
        T* result = standIn.get();
        standIns_.push_back(std::move(standIn));
        return result;
    }
    QCheckBox* box(const char* name) const;
    QRadioButton* radio(const char* name) const;
    QPushButton* button(const char* name) const;
    QAction* menu(const char* name) const;
    platform::TRichEdit* messageField() const;
    platform::TEdit* helpContextField() const;
    platform::TComboBox* typeBox() const;
    platform::TSynEdit* pane() const;
    // The dialog-button and return-value boxes in generation order.
    QCheckBox* buttonBox(int i) const { return page_.ButtonBoxes.at(i); }
    QCheckBox* returnValueBox(int i) const { return page_.ReturnValueBoxes.at(i); }

    bool MsgDlg_Start() { return page_.MsgDlg_Start(); }
    std::uint8_t MsgDlg_IsUserReady() const { return page_.MsgDlg_IsUserReady(); }
    std::string MsgDlg_GetText(bool ForPreview) const { return page_.MsgDlg_GetText(ForPreview); }
    std::string MsgDlg_GetDlgTypeStr() const { return page_.MsgDlg_GetDlgTypeStr(); }
    std::uint8_t MsgDlg_GetPreviewDlgType() const { return page_.MsgDlg_GetPreviewDlgType(); }
    std::uint16_t MsgDlg_GetPreviewButtons() const { return page_.MsgDlg_GetPreviewButtons(); }

private:
    static void missing(const char* name);

    TMainForm& form_;
    // The MessageDlg page, built with the window.
    TMessageDlgPage& page_;
    mutable std::vector<std::unique_ptr<QObject>> standIns_;
};

namespace testing {

// The window's page of a function, shown with the request or call set.
void setRequest(TMainForm& form, const DialogRequest& request);
void setRequest(TMainForm& form, const MessageBoxRequest& request);
void setCall(TMainForm& form, std::string_view text, const AnyLeadingCallReading& reading);
TMessageDlgPage& messageDlgPage(TMainForm& form);
TMessageBoxPage& messageBoxPage(TMainForm& form);

// The caption or text a control shows: a list shows its items, a page control the captions
// of its tabs, a page its tab's caption, a menu item its caption without the access-key mark.
QStringList shownTexts(QObject* control);

QByteArray clipboardBytes();

// The control that widget w is part of, by its name: the nearest named widget, the page
// control standing for its tab bar (and an editable box for its line edit).
QString controlOf(QWidget* w);
// The controls the focus visits on presses presses of Tab from where it stands.
QStringList tabThrough(qsizetype presses);

void rejectModal(QWidget* modal);

// The request read from call, in request; a call that does not read fails the test
// function, with the reader's error (call them through QUORVEL_CHECK).
void readRequest(const QByteArray& call, DialogRequest& request);
void readBoxRequest(const QByteArray& call, MessageBoxRequest& request);

// Runs action; every modal window that opens meanwhile is handed to answer, which closes
// it (by default it is rejected, as its close box does). A window that answer leaves open
// after a failed check is closed.
void answerModals(const std::function<void()>& action,
                  const std::function<void(QWidget*)>& answer = rejectModal);

// A fresh, shown main window for each test function, and its testing interface; what
// reaches the error box is collected in errors instead of being shown.
class MainFormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<TMainFormTesting> window;
    QStringList errors;

private slots:
    void init();
    void cleanup();
};

} // namespace testing

} // namespace quorvel
