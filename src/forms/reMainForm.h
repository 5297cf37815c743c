// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window: the dialog request's input controls, the output pane, and the
// commands Start, Copy and Preview.
#pragma once

#include "core/generator.h"
#include "ui_reMainForm.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>

namespace quorvel {

// The controls are members under their layout names (Ui::TMainForm).
class TMainForm : public QMainWindow, public Ui::TMainForm {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The dialog-button and return-value boxes, in generation order.
    std::array<QCheckBox*, kButtonCount> ButtonBoxes{};
    std::array<QCheckBox*, kReturnValueCount> ReturnValueBoxes{};

    // Handlers.
    void FormCreate(QObject* Sender);
    void ButtonCloseClick(QObject* Sender);
    void MenuAboutClick(QObject* Sender);
    void MsgDlg_EditOnlyNums(QObject* Sender, char& Key);
    void Button_MsgDlg_StartClick(QObject* Sender);
    void Button_MsgDlg_CopyToClipboardClick(QObject* Sender);
    void Button_MsgDlg_PreviewClick(QObject* Sender);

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

    void ShowFormAbout();

    // The controls' state as a request, read now; Choices leaves the message out.
    DialogRequest Request() const;
    DialogRequest Choices() const;

private:
    bool generateInto(CallShape shape);
    void bindHandlers();
};

} // namespace quorvel
