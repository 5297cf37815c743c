// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window's QuestionDlg page: Lazarus's question dialog, whose buttons each have a
// result, a caption of their own and the default and cancel markers. Built in the first
// page's style when first shown; Start, Copy and Preview write into the window's pane.
#pragma once

#include "core/questiondlgfunction.h"
#include "functionpage.h"

#include <QList>
#include <memory>
#include <string>
#include <vector>

class QAction;

namespace Ui {
class TQuestionDlgPage;
}

namespace quorvel {

struct ShapeButtons;

class TQuestionDlgPage
    : public TRequestPage<questiondlg::QuestionRequest, questiondlg::LeadingQuestionCall,
                          questiondlg::QuestionLockedPart> {
    Q_OBJECT
public:
    TQuestionDlgPage(QWidget* parent, const PageHost& host);
    ~TQuestionDlgPage() override;

    using TRequestPage::setRequest;

    void setRequest(const questiondlg::QuestionRequest& request) override;
    void setLockedParts(std::vector<questiondlg::QuestionLockedPart> locked) override;
    // The controls' state as a request, read now.
    questiondlg::QuestionRequest Request() const;

    // The commands; Start and Preview return whether the request was ready.
    bool QDlg_Start();
    bool QDlg_Preview();

    // The buttons' table's columns.
    enum Column { ResultColumn, CaptionColumn, DefaultColumn, CancelColumn };

protected:
    void buildControls() override;

private:
    void addButtonRow(const questiondlg::QuestionButton& button);
    // A tick in the Default or Cancel column takes the other rows' tick away.
    void markOnly(int row, int column);
    void showLockedParts();
    void showCarriedNote();
    ShapeButtons shapeButtons() const;

    std::unique_ptr<Ui::TQuestionDlgPage> ui;
    QAction* messageIsCode_ = nullptr;
    QAction* captionIsCode_ = nullptr;
    // What the page holds of the request last set without a control of its own.
    questiondlg::QuestionRequest carried_;
    std::vector<questiondlg::QuestionLockedPart> locked_;
};

} // namespace quorvel
