// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The platform message dialog: a new modal dialog for each call, returning the result of
// the button pressed.
#pragma once

#include "platform/widgets/modalresult.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::platform {

// message: UTF-8, CR LF starts a new line. dlgType: dialog-type code 0 to 4 (any other
// value shows as Information). buttons: button bits (bit 0 Yes ... bit 10 Help); the upper
// five bits are ignored. caption: UTF-8, the title in place of the dialog type's, line
// breaks shown as spaces. defaultButton: a button bit; when that button is in the set, it is
// the dialog's default button and has the focus as the dialog opens.
int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext, std::optional<std::string_view> caption = std::nullopt,
               int defaultButton = -1);

// What a variant of MessageDlg shows beyond it: the buttons' own captions in their order
// (UTF-8, an ampersand marking the accelerator; an empty one keeps the library's), and the
// screen position of the dialog's upper left corner, each coordinate where given (a negative
// one, as none, centres the dialog that way).
struct DialogVariantLook {
    std::vector<std::string> captions;
    std::optional<int> x;
    std::optional<int> y;
};
int MessageDlg(std::string_view message, std::uint8_t dlgType, std::uint16_t buttons,
               std::int32_t helpContext, std::optional<std::string_view> caption, int defaultButton,
               const DialogVariantLook& variant);

// The question dialog: the dialog-type code's icon, the caption as its title (empty: the
// dialog type's title, as the library shows it), and the buttons as given, each with its
// caption (an ampersand marks the accelerator) and result; defaultIndex the focused default
// button, cancelIndex the one Escape and the close box press (-1: none, and no close box).
struct QuestionButtonLook {
    std::string caption;
    int result;
};
int QuestionDlg(std::string_view message, std::uint8_t dlgType, std::string_view caption,
                const std::vector<QuestionButtonLook>& buttons, int defaultIndex, int cancelIndex);

} // namespace quorvel::platform
