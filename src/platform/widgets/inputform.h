// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The platform input dialog: a new modal window for each call, with one line to type for
// each prompt and the buttons OK and Annuler, returning whether OK closed it and the lines
// typed.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel::platform {

// A line of the dialog: its prompt, the text it starts with and whether what is typed
// shows as '*'.
struct InputLine {
    std::string prompt;
    std::string value;
    bool masked = false;
};

// The window behind InputDialog, open to tests: they find it as the active modal widget.
class TInputForm : public QDialog {
    Q_OBJECT
public:
    // caption: the title, each line break shown as a space; prompts: UTF-8, CR LF starts a
    // new line of a prompt.
    TInputForm(const QString& caption, const std::vector<InputLine>& lines,
               QWidget* parent = nullptr);

    const QList<QLabel*>& prompts() const { return prompts_; }
    const QList<QLineEdit*>& edits() const { return edits_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QList<QLabel*> prompts_;
    QList<QLineEdit*> edits_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the dialog modally; true when OK closed it, with lines' values set to what was
// typed. Escape and the close box close it as Annuler does.
bool InputDialog(std::string_view caption, std::vector<InputLine>& lines);

} // namespace quorvel::platform
