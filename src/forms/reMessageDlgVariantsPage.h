// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's page of MessageDlg's variants (dialogvariants.h): MessageDlgPos,
// MessageDlgPosHelp, TaskMessageDlg, TaskMessageDlgPos and the buttons' own captions,
// composed as MessageDlg's request with its variant's parts. A call of one that is read goes
// to the first page, which keeps those parts; this page composes new ones. Built when first
// shown.
#pragma once

#include "core/dialogedit.h"
#include "core/generator.h"
#include "functionpage.h"

#include <memory>
#include <vector>

namespace Ui {
class TMessageDlgVariantsPage;
}

namespace quorvel {

class TMessageDlgVariantsPage : public TRequestPage<DialogRequest, LeadingCall, LockedPart> {
    Q_OBJECT
public:
    TMessageDlgVariantsPage(QWidget* parent, const PageHost& host);
    ~TMessageDlgVariantsPage() override;

    using TRequestPage::setRequest;

    // Sets every control from request, the variant's parts among them.
    void setRequest(const DialogRequest& request) override;
    // The page composes calls; the parts a directive fixes are not its concern.
    void setLockedParts(std::vector<LockedPart>) override {}
    // The controls' state as a request, read now.
    DialogRequest Request() const;

    // The commands: Start writes the call into the pane (false where the request is not
    // ready), Copy puts the pane's text on the clipboard.
    bool Var_Start();

protected:
    void buildControls() override;

private:
    // Enables the controls of the parts the chosen function has.
    void showVariantParts();

    std::unique_ptr<Ui::TMessageDlgVariantsPage> ui;
    // What the controls do not hold of the request set last: a case's statements, the
    // qualifier, the comparison.
    DialogRequest carried_;
};

} // namespace quorvel
