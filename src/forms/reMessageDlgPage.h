// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's MessageDlg page: the dialog request's input controls and its commands
// Start, Copy and Preview, which write into the window's output pane. The handlers and the
// methods they call keep the names the window's design gives them.
#pragma once

#include "core/dialogedit.h"
#include "core/generator.h"
#include "functionpage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;

namespace Ui {
class TMessageDlgPage;
}

namespace quorvel {

struct ShapeButtons;

// Every input control is read when a command runs; the output pane is the only place where
// a result stays.
class TMessageDlgPage : public TRequestPage<DialogRequest, LeadingCall, LockedPart> {
    Q_OBJECT
public:
    TMessageDlgPage(QWidget* parent, const PageHost& host);
    ~TMessageDlgPage() override;

    using TRequestPage::setRequest;

    // Sets every input control from request: the message, the buttons, the return values,
    // the dialog type, the help context, Break Lines and the call shape.
    void setRequest(const DialogRequest& request) override;
    // Fixes the parts of the call set last that hold a compiler directive: the controls that
    // set them are disabled, and the note names each with its directive. Setting a request
    // frees every part again.
    void setLockedParts(std::vector<LockedPart> locked) override;

protected:
    void buildControls() override;

private slots:
    void FormCreate(QObject* Sender);
    void MsgDlg_EditOnlyNums(QObject* Sender, char& Key);
    void Button_MsgDlg_StartClick(QObject* Sender);
    void Button_MsgDlg_CopyToClipboardClick(QObject* Sender);
    void Button_MsgDlg_PreviewClick(QObject* Sender);

private:
    // Readiness.
    std::uint8_t MsgDlg_IsUserReady() const;
    bool IsMsgDlgButtonsChecked() const;
    bool IsMsgDlgReturnValueChecked() const;
    void MsgDlg_MessageUserNotReady();

    // Fragments.
    std::string MsgDlg_GetText(bool ForPreview) const;
    std::string MsgDlg_GetButtonsStr() const;
    std::string MsgDlg_GetReturnValueStr() const;
    std::string MsgDlg_GetDlgTypeStr() const;

    // Generation.
    bool MsgDlg_Start();
    bool MsgDlg_DoMessage();
    bool MsgDlg_DoMessageThen();
    bool MsgDlg_DoMessageCase();

    // Preview arguments.
    std::uint8_t MsgDlg_GetPreviewDlgType() const;
    std::uint16_t MsgDlg_GetPreviewButtons() const;

    // What the page holds without a control of its own, shown and changed.
    // Makes button i the default button (ticking its box), or, unchosen, leaves none.
    void MsgDlg_DefaultButtonClick(std::size_t i, bool chosen);
    // Takes away the part of the note a link names.
    void MsgDlg_CarriedLinkClick(const QString& link);
    void showDefaultButton();
    void showCarriedNote();
    // Enables the controls of the parts that are not fixed, disables the others.
    void showLockedParts();

    // The controls' state as a request, read now; Choices leaves the message out.
    DialogRequest Request() const;
    DialogRequest Choices() const;
    // The call shape whose radio button is selected.
    ShapeButtons shapeButtons() const;
    bool generateInto(CallShape shape);
    void bindHandlers();

    std::unique_ptr<Ui::TMessageDlgPage> ui;
    // The dialog-button and return-value boxes, in generation order.
    std::array<QCheckBox*, kButtonCount> ButtonBoxes{};
    std::array<QCheckBox*, kReturnValueCount> ReturnValueBoxes{};
    // The message field's code switch and each button box's default-button entry, in the
    // boxes' context menus.
    QAction* MessageIsCodeAction = nullptr;
    std::array<QAction*, kButtonCount> DefaultButtonActions{};
    // A button box's width as laid out, taken when the default button is first shown (the
    // window scales the page after building it); the default button's box may be wider.
    std::optional<std::array<int, kButtonCount>> buttonBoxWidths_;
    // What the page holds of the call last set without a control of its own: a message
    // written as code, the caption, the default button, the comparison, a call inside
    // another statement, a case's statements. Start keeps it until another call is set.
    DialogRequest carried_;
    // The parts of that call that a compiler directive fixes.
    std::vector<LockedPart> locked_;

    // The tests' one way in: the controls by name and the operations they drive.
    friend class TMainFormTesting;
};

} // namespace quorvel
