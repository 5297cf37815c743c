// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The test function's page: its message field and Start.
#pragma once

#include "forms/functionpage.h"

class QLineEdit;
class QPushButton;

namespace quorvel::notice {

class TNoticePage : public TFunctionPage {
    Q_OBJECT
public:
    TNoticePage(QWidget* parent, const PageHost& host);

    void setRequest(const AnyRequest& request) override;
    void setCall(std::string_view text, const AnyLeadingCall& call) override;
    QList<QWidget*> tabStops() const override;

protected:
    void buildControls() override;

private:
    void start();

    QLineEdit* message_ = nullptr;
    QPushButton* start_ = nullptr;
};

} // namespace quorvel::notice
