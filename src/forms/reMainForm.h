// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window: the dialog request's input controls, the output pane, and the
// commands Start, Copy and Preview.
#pragma once

#include "core/boxedit.h"
#include "core/dialogedit.h"
#include "core/generator.h"
#include "core/messagebox.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QCheckBox;

namespace Ui {
class TMainForm;
}

namespace quorvel {

class TMessageBoxPage;
struct ShapeButtons;

// The window builds itself from its stored layout; every input control is read when a
// command runs, and the output pane is the only place where a result stays. The handlers
// and the methods they call keep the names the window's design gives them.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Shows the MessageDlg page and sets every input control from request: the message,
    // the buttons, the return values, the dialog type, the help context, Break Lines and
    // the call shape. The output pane stays as it is.
    void setRequest(const DialogRequest& request);
    // Fixes the parts of the call set last that hold a compiler directive: the controls that
    // set them are disabled, and the note names each with its directive. Setting a request
    // frees every part again.
    void setLockedParts(std::vector<LockedPart> locked);
    // The same for the MessageBox page.
    void setLockedParts(std::vector<BoxLockedPart> locked);
    // Shows the MessageBox page and sets its controls from request.
    void setRequest(const MessageBoxRequest& request);
    // The MessageBox page, built when first asked for (or first shown).
    TMessageBoxPage& messageBoxPage();
    // The text that the last Start or Preview that produced text wrote into the output
    // pane, as generated; nothing before the first. A refused request leaves it as it is.
    const std::optional<std::string>& generatedText() const { return generatedText_; }
    // What a text generated for a file being edited must pass: the reason it cannot be
    // written back in the file's encoding, or nothing. Start and Preview show the reason
    // instead of a text it refuses and leave the pane empty.
    using WriteCheck = std::function<std::optional<std::string>(std::string_view)>;
    void setWriteCheck(WriteCheck check) { writeCheck_ = std::move(check); }

private slots:
    void FormCreate(QObject* Sender);
    void ButtonCloseClick(QObject* Sender);
    void MenuAboutClick(QObject* Sender);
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

    void ShowFormAbout();

    // What the window holds without a control of its own, shown and changed.
    // Switches the message field between text and code: the text becomes the literal
    // that Start would write; code stays as it is, now plain text.
    void MsgDlg_MessageIsCodeClick(bool checked);
    // Makes button i the default button (ticking its box), or, unchosen, leaves none.
    void MsgDlg_DefaultButtonClick(std::size_t i, bool chosen);
    // Takes away the part of the note a link names.
    void MsgDlg_CarriedLinkClick(const QString& link);
    void showMessageMode();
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
    // Whether text passes the write check; where not, says why.
    bool mayWrite(const std::string& text);
    void bindHandlers();

    std::unique_ptr<Ui::TMainForm> ui;
    // The dialog-button and return-value boxes, in generation order.
    std::array<QCheckBox*, kButtonCount> ButtonBoxes{};
    std::array<QCheckBox*, kReturnValueCount> ReturnValueBoxes{};
    // The message field's code switch and each button box's default-button entry, in the
    // boxes' context menus.
    QAction* MessageIsCodeAction = nullptr;
    std::array<QAction*, kButtonCount> DefaultButtonActions{};
    // A button box's width as laid out; the default button's box may be wider.
    std::array<int, kButtonCount> buttonBoxWidths_{};
    std::optional<std::string> generatedText_;
    WriteCheck writeCheck_;
    // What the window holds of the call last set without a control of its own: a message
    // written as code, the caption, the default button, the comparison, a call inside
    // another statement, a case's statements. Start keeps it until another call is set.
    DialogRequest carried_;
    // The parts of that call that a compiler directive fixes.
    std::vector<LockedPart> locked_;
    // The MessageBox page's tab and, once built, the page in it.
    QWidget* MessageBoxTab = nullptr;
    TMessageBoxPage* MessageBoxPage = nullptr;

    // The tests' one way in: the controls by name and the operations they drive.
    friend class TMainFormTesting;
};

} // namespace quorvel
