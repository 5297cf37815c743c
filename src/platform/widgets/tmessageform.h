// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "platform/widgets/captiontext.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class QLabel;
class QPushButton;

namespace quorvel::platform {

// The window behind MessageDlg, open to tests: they find it as the active modal widget
// while MessageDlg runs and drive it from there.
class TMessageForm : public QDialog {
    Q_OBJECT
public:
    // message: CR LF starts a new line. title: shown in place of the dialog type's, each
    // line break as a space. captions: the buttons' own captions in row order, in place of
    // the library's (an empty one, or none, keeps the library's). See MessageDlg for the
    // other arguments.
    TMessageForm(const QString& message, std::uint8_t dlgType, std::uint16_t buttons,
                 std::int32_t helpContext, QWidget* parent = nullptr,
                 const std::optional<QString>& title = std::nullopt, int defaultButton = -1,
                 const QStringList& captions = {});

    // A button of the row: its caption (an ampersand marks the accelerator) and the result
    // it closes the dialog with; a negative result asks for help instead.
    struct FormButton {
        QString caption;
        int result;
    };
    // The message box's window: the title as given, every ampersand of the message shown as
    // written (the buttons' captions still mark their accelerators), the icon (none: no
    // icon), the buttons in row order, the default one focused as the dialog opens. Escape presses
    // the button at cancelIndex, and the close box closes with its result; with none (-1) the
    // dialog has no close box and Escape does nothing.
    TMessageForm(const QString& message, const QString& title,
                 std::optional<QStyle::StandardPixmap> icon, const QList<FormButton>& buttons,
                 int defaultIndex, int cancelIndex, QWidget* parent = nullptr);

    // The title (a null string: the application's) and the icon a dialog-type code shows.
    static std::pair<QString, std::optional<QStyle::StandardPixmap>>
    dialogTypeLook(std::uint8_t dlgType);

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
    // Builds the dialog's contents; indexes into buttons, -1 for none.
    void build(const QString& title, std::optional<QStyle::StandardPixmap> icon,
               const QList<FormButton>& buttons, int defaultIndex, int focusIndex, int cancelIndex,
               CaptionText::Ampersands ampersands);
    void requestHelp() const;
    // The first button in the row whose accelerator is the character the key types, if
    // the key is pressed without Ctrl, Alt or Meta.
    QPushButton* buttonForLetter(const QKeyEvent& event) const;

    QString message_;
    std::int32_t helpContext_;
    std::optional<int> closeResult_;
    QList<QPushButton*> buttons_;
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* icon_ = nullptr;
    CaptionText* text_ = nullptr;
};

} // namespace quorvel::platform
