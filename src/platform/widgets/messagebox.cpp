// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/messagebox.h"

#include "core/boxvocabulary.h"
#include "platform/runtime/textconv.h"
#include "platform/widgets/tmessageform.h"

#include <QApplication>
#include <QPointer>
#include <array>

namespace quorvel::platform {

namespace {

// The icons' pictures, indexed as the icons.
constexpr std::array<QStyle::StandardPixmap, kBoxIconCount> kBoxIconPictures{
    QStyle::SP_MessageBoxCritical,
    QStyle::SP_MessageBoxQuestion,
    QStyle::SP_MessageBoxWarning,
    QStyle::SP_MessageBoxInformation,
};

} // namespace

// Turns the index arguments into a button list, a picture and a cancel position, then runs a
// TMessageForm built from them and returns what its exec() gives. An index out of range falls back
// to the first entry, or to no picture for the icon. The form lives for this one call.
int MessageBox(std::string_view text, std::string_view caption, int buttonSet, bool help, int icon,
               int defaultButton) {
    if (buttonSet < 0 || buttonSet >= kBoxButtonSetCount) {
        buttonSet = 0;
    }
    const BoxButtonSet& set = kBoxButtonSets[buttonSet];
    QList<TMessageForm::FormButton> buttons;
    // Stays -1 when the set has neither Cancel nor a lone OK, so that no button answers for
    // Escape.
    int cancelIndex = -1;
    for (int i = 0; i < set.buttonCount; ++i) {
        const BoxButton& button = kBoxButtons[set.buttons[i]];
        if (set.buttons[i] == kBoxCancel) {
            cancelIndex = i;
        }
        buttons.append({QString::fromUtf8(button.caption), kBoxResults[button.result].value});
    }
    // Help goes last, so the positions found above stay right and it can be the default button:
    // after two set buttons it is index 2.
    if (help) {
        buttons.append({QString::fromUtf8(kBoxButtons[kBoxHelp].caption), -1});
    }
    // OK alone closes as Cancel would.
    if (set.buttonCount == 1 && set.buttons[0] == kBoxOk) {
        cancelIndex = 0;
    }
    std::optional<QStyle::StandardPixmap> picture;
    if (icon >= 0 && icon < kBoxIconCount) {
        picture = kBoxIconPictures[icon];
    }
    if (defaultButton < 0 || defaultButton >= buttons.size()) {
        defaultButton = 0;
    }

    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
    // If the form is destroyed while exec() runs its event loop, the pointer turns null and the
    // delete below does nothing.
    QPointer<TMessageForm> form = new TMessageForm(toUnicode(text), toUnicode(caption), picture,
                                                   buttons, defaultButton, cancelIndex, owner);
    form->setWindowModality(Qt::ApplicationModal);
    const int result = form->exec();
    delete form.data();
    return result;
}

} // namespace quorvel::platform
