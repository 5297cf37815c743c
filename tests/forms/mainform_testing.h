// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the main window's tests share: a fresh window for each test with the error box's
// reports captured, the clipboard's plain-text bytes, and answering modal windows.
#pragma once

#include "forms/reMainForm.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace quorvel::testing {

QByteArray clipboardBytes();

void rejectModal(QWidget* modal);

// Runs action; every modal window that opens meanwhile is handed to answer, which closes
// it (by default it is rejected, as its close box does).
void answerModals(const std::function<void()>& action,
                  const std::function<void(QWidget*)>& answer = rejectModal);

// A fresh, shown main window for each test function; what reaches the error box is
// collected in errors instead of being shown.
class MainFormTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TMainForm> form;
    QStringList errors;

private slots:
    void init();
    void cleanup();
};

} // namespace quorvel::testing
