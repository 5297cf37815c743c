// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's Input page: the input dialogs' request (InputQuery's forms, InputBox,
// PasswordBox) and the commands Start, Copy and Preview, which write into the window's
// output pane. Built in the first page's style when first shown.
#pragma once

#include "core/inputedit.h"
#include "functionpage.h"

#include <QList>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QRadioButton;

namespace Ui {
class TInputPage;
}

namespace quorvel {

using input::InputLockedPart;

class TInputPage
    : public TRequestPage<input::InputRequest, input::LeadingInputCall, InputLockedPart> {
    Q_OBJECT
public:
    TInputPage(QWidget* parent, const PageHost& host);
    ~TInputPage() override;

    using TRequestPage::setRequest;

    void setRequest(const input::InputRequest& request) override;
    void setLockedParts(std::vector<InputLockedPart> locked) override;
    // The controls' state as a request, read now.
    input::InputRequest Request() const;

    // The commands; Start and Preview return whether the request was ready.
    bool Input_Start();
    bool Input_Preview();

protected:
    void buildControls() override;

private:
    void bindHandlers();
    // Enables the fields the function and the shape take, and the shapes the function can
    // stand in.
    void showFunction();
    void showCarriedNote();
    input::InputShape checkedShape() const;

    std::unique_ptr<Ui::TInputPage> ui;
    // The code switches of the caption, the prompt and the default.
    std::array<QAction*, 3> isCode_{};
    std::array<QRadioButton*, 4> shapes_{};
    // What the page holds of the call last set without a control of its own.
    input::InputRequest carried_;
    std::vector<InputLockedPart> locked_;
};

} // namespace quorvel
