// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/messagedlg.h"

#include "platform/look/placement.h"
#include "platform/runtime/textconv.h"
#include "platform/widgets/tmessageform.h"

#include <QApplication>
#include <QPointer>

namespace quorvel::platform {

int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext, std::optional<std::string_view> caption,
               int defaultButton) {
    return MessageDlg(message, dlgType, buttons, helpContext, caption, defaultButton, {});
}

int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext, std::optional<std::string_view> caption, int defaultButton,
               const DialogVariantLook& variant) {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
    std::optional<QString> title;
    if (caption) {
        title = toUnicode(*caption);
    }
    QStringList captions;
    for (const std::string& own : variant.captions) {
        captions << toUnicode(own);
    }
    QPointer<TMessageForm> form = new TMessageForm(
        toUnicode(message), dlgType, buttons, helpContext, owner, title, defaultButton, captions);
    form->setWindowModality(Qt::ApplicationModal);
    // At the coordinates given, as the library places it; a negative one centres it.
    const auto edge = [](std::optional<int> at) { return at && *at >= 0 ? at : std::nullopt; };
    if (edge(variant.x) || edge(variant.y)) {
        placeAt(form, edge(variant.x), edge(variant.y));
    }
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
