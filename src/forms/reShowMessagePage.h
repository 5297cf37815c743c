// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's ShowMessage page: ShowMessage, ShowMessageFmt and ShowMessagePos, the
// library's plain message window with one OK button. An addition to the window's design,
// built in the style of its first page when first shown.
#pragma once

#include "core/showmessage.h"
#include "functionpage.h"

#include <QList>
#include <memory>
#include <vector>

class QAction;

namespace Ui {
class TShowMessagePage;
}

namespace quorvel {

class TShowMessagePage
    : public TRequestPage<ShowMessageRequest, LeadingShowMessageCall, ShowLockedPart> {
    Q_OBJECT
public:
    TShowMessagePage(QWidget* parent, const PageHost& host);
    ~TShowMessagePage() override;

    using TRequestPage::setRequest;

    // Sets every input control from request; the output pane stays as it is. Every part is
    // free again.
    void setRequest(const ShowMessageRequest& request) override;
    // Fixes the parts of the call set last that hold a compiler directive.
    void setLockedParts(std::vector<ShowLockedPart> locked) override;
    // The controls' state as a request, read now.
    ShowMessageRequest Request() const;

    // The commands; Start and Preview return whether the request was ready.
    bool ShowMsg_Start();
    bool ShowMsg_Preview();

protected:
    void buildControls() override;

private:
    // Enables the fields of the function chosen, where their part is not fixed.
    void showFunction();
    bool fixed(ShowPart part) const;
    // The note on what the page holds without a control of its own.
    void showCarriedNote();

    std::unique_ptr<Ui::TShowMessagePage> ui;
    QAction* messageIsCode_ = nullptr;
    // What the page holds of the call last set without a control of its own: the message's
    // mode, the qualifiers, the line-break piece, a call inside another statement.
    ShowMessageRequest carried_;
    std::vector<ShowLockedPart> locked_;
};

} // namespace quorvel
