// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/messagedlg.h"

#include "platform/runtime/textconv.h"
#include "platform/widgets/tmessageform.h"

#include <QApplication>
#include <QPointer>

namespace quorvel::platform {

int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext, std::optional<std::string_view> caption,
               int defaultButton) {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
    std::optional<QString> title;
    if (caption) {
        title = toUnicode(*caption);
    }
    QPointer<TMessageForm> form = new TMessageForm(toUnicode(message), dlgType, buttons,
                                                   helpContext, owner, title, defaultButton);
    form->setWindowModality(Qt::ApplicationModal);
    const int result = form->exec();
    delete form.data();
    return result;
}

int QuestionDlg(std::string_view message, std::uint8_t dlgType, std::string_view caption,
                const std::vector<QuestionButtonLook>& buttons, int defaultIndex, int cancelIndex) {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
    const auto [typeTitle, icon] = TMessageForm::dialogTypeLook(dlgType);
    QList<TMessageForm::FormButton> row;
    for (const QuestionButtonLook& button : buttons) {
        row.append({toUnicode(button.caption), button.result});
    }
    QPointer<TMessageForm> form =
        new TMessageForm(toUnicode(message), caption.empty() ? typeTitle : toUnicode(caption), icon,
                         row, defaultIndex, cancelIndex, owner);
    form->setWindowModality(Qt::ApplicationModal);
    const int result = form->exec();
    delete form.data();
    return result;
}

} // namespace quorvel::platform
