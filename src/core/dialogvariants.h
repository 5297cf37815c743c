// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message dialog's variants: the functions of MessageDlg's family that take the same
// message, dialog type, buttons and help context, and more: a position on the screen, a
// help file, a title, captions of their own for the buttons. Held once as data, like the
// vocabulary (vocabulary.h); the request's variant fields (generator.h) say which parts a
// call has.
#pragma once

#include <array>
#include <string_view>

namespace quorvel {

enum class DialogVariant { MessageDlg, Pos, PosHelp, Task, TaskPos };

struct DialogVariantInfo {
    DialogVariant variant;
    std::string_view identifier; // as code calls it: "MessageDlgPos"
    std::string_view name;       // quorvel-gen's --function name: "pos"
    std::string_view item;       // the variants page's choice: "MessageDlgPos"
    bool title;                  // a title before the message (TaskMessageDlg)
    bool position;               // X, Y after the help context
    bool helpFile;               // a help file's name after the position
    // CustomButtonCaptions after the default button (Delphi 10.4 and later); MessageDlg's
    // Delphi form, without a caption, takes them too.
    bool customCaptions;
};

inline constexpr std::array<DialogVariantInfo, 5> kDialogVariants{{
    {DialogVariant::MessageDlg, "MessageDlg", "messagedlg", "MessageDlg", false, false, false,
     true},
    {DialogVariant::Pos, "MessageDlgPos", "pos", "MessageDlgPos", false, true, false, false},
    {DialogVariant::PosHelp, "MessageDlgPosHelp", "poshelp", "MessageDlgPosHelp", false, true, true,
     false},
    {DialogVariant::Task, "TaskMessageDlg", "task", "TaskMessageDlg", true, false, false, true},
    {DialogVariant::TaskPos, "TaskMessageDlgPos", "taskpos", "TaskMessageDlgPos", true, true, false,
     false},
}};

constexpr const DialogVariantInfo& variantInfo(DialogVariant variant) {
    return kDialogVariants[static_cast<std::size_t>(variant)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kDialogVariants.size(); ++i) {
            if (static_cast<std::size_t>(kDialogVariants[i].variant) != i) {
                return false;
            }
        }
        return true;
    }(),
    "the variants' table is in the enumeration's order");

} // namespace quorvel
