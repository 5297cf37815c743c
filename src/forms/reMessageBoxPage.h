// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's MessageBox page: the message box request's input controls and its
// commands Start, Copy and Preview, which write into the window's output pane. The window's
// design had one page; this one is our addition to it, built in its style when first shown.
#pragma once

#include "core/boxedit.h"
#include "core/messagebox.h"
#include "functionpage.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;

namespace Ui {
class TMessageBoxPage;
}

namespace quorvel {

struct ShapeButtons;

class TMessageBoxPage
    : public TRequestPage<MessageBoxRequest, LeadingMessageBoxCall, BoxLockedPart> {
    Q_OBJECT
public:
    TMessageBoxPage(QWidget* parent, const PageHost& host);
    ~TMessageBoxPage() override;

    using TRequestPage::setRequest;

    // Sets every input control from request; the output pane stays as it is. Every part is
    // free again.
    void setRequest(const MessageBoxRequest& request) override;
    // Fixes the parts of the call set last that hold a compiler directive: the controls that
    // set them are disabled, and the note names each with its directive.
    void setLockedParts(std::vector<BoxLockedPart> locked) override;
    // The controls' state as a request, read now.
    MessageBoxRequest Request() const;

    // The commands; Start and Preview return whether the request was ready.
    bool MsgBox_Start();
    bool MsgBox_Preview();

protected:
    void buildControls() override;

private:
    void bindHandlers();
    // Shows what depends on the button set and the function: the results the set can
    // give, the default buttons it has, the handle field.
    void showButtonSet();
    void showFunction();
    // Enables the controls of the parts that are not fixed, disables the others.
    void showLockedParts();
    bool fixed(BoxPart part) const;
    // Takes away the part of the note a link names.
    void MsgBox_CarriedLinkClick(const QString& link);
    // The note on what the page holds without a control of its own.
    void showCarriedNote();
    ShapeButtons shapeButtons() const;

    std::unique_ptr<Ui::TMessageBoxPage> ui;
    // The result boxes, indexed as kBoxResults, and the other flags' boxes, as
    // kBoxOtherFlags.
    std::array<QCheckBox*, kBoxResultCount> results_{};
    std::array<QCheckBox*, kBoxOtherFlagCount> otherFlags_{};
    // The default button box's items as laid out, first to fourth; it lists as many as the
    // box has buttons.
    QStringList defaultButtonCaptions_;
    QAction* messageIsCode_ = nullptr;
    QAction* captionIsCode_ = nullptr;

    // What the page holds of the call last set without a control of its own: code texts'
    // mode, the comparison, a call inside another statement, a case's statements.
    MessageBoxRequest carried_;
    // The parts of that call that a compiler directive fixes.
    std::vector<BoxLockedPart> locked_;
};

} // namespace quorvel
