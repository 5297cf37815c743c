// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "platform/widgets/captiontext.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace quorvel::platform {

// The window behind MessageDlg, open to tests: they find it as the active modal widget
// while MessageDlg runs and drive it from there.
class TMessageForm : public QDialog {
    Q_OBJECT
public:
    // message: CR LF starts a new line. title: shown in place of the dialog type's, each
    // line break as a space. See MessageDlg for the other arguments.
    TMessageForm(const QString& message, std::uint8_t dlgType, std::uint16_t buttons,
                 std::int32_t helpContext, QWidget* parent = nullptr,
                 const std::optional<QString>& title = std::nullopt, int defaultButton = -1);

    // The buttons in row order, left to right.
    const QList<QPushButton*>& buttons() const { return buttons_; }
    // The default button (the one asked for, or else the first of OK, Yes, Retry in the
    // set) and the one Escape presses; either may be null.
    QPushButton* defaultButton() const { return default_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The icon at the left of the text; null for the Custom type.
    QLabel* iconLabel() const { return icon_; }
    CaptionText* messageText() const { return text_; }

    // The plain-text copy Ctrl+C puts on the clipboard, as UTF-8 text.
    std::string copyText() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestHelp() const;
    // The first button in the row whose accelerator is the character the key types, if
    // the key is pressed without Ctrl, Alt or Meta.
    QPushButton* buttonForLetter(const QKeyEvent& event) const;

    QString message_;
    std::int32_t helpContext_;
    QList<QPushButton*> buttons_;
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* icon_ = nullptr;
    CaptionText* text_ = nullptr;
};

} // namespace quorvel::platform
