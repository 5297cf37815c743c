// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The dialog vocabulary: every button, return value, dialog type and call shape the
// generator knows, held once as data. The generator, the main window, the preview and
// the command-line front end all read these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// A dialog button. The table is in generation order: the order in which the readiness
// check examines the boxes and the button fragment lists them.
struct DialogButton {
    std::string_view control;    // check box in the Buttons group
    std::string_view caption;    // the check box's caption
    int row;                     // place in its group box, from the top (1-based)
    std::string_view identifier; // generated text ("mbOk")
    int bit;                     // member of the platform dialog's button set
};

// A return value, in the return values' generation order (readiness, the "last ticked
// wins" fragment and the order of the case lines).
struct ReturnValue {
    std::string_view control;
    std::string_view caption;
    int row;
    std::string_view identifier; // "mrOk"; the case line is "  " + identifier + ": ;"
};

// A dialog type, indexed by the dialog-type box's item index.
struct DialogType {
    std::string_view item;       // item text of the dialog-type box
    std::string_view identifier; // generated text ("mtWarning")
    std::uint8_t code;           // dialog-type code handed to the platform dialog
};

// The dialog function that every generated call calls.
inline constexpr std::string_view kDialogFunction = "MessageDlg";

enum class CallShape { Message, MessageThen, MessageCase };

struct CallShapeInfo {
    CallShape shape;
    std::string_view control; // radio button
    std::string_view caption;
    std::uint8_t readinessNeeded;
};

inline constexpr int kButtonCount = 11;
inline constexpr int kReturnValueCount = 10;
inline constexpr int kDialogTypeCount = 5;

inline constexpr std::array<DialogButton, kButtonCount> kDialogButtons{{
    {"CB_MsgDlg_Btn_mbOK", "OK", 1, "mbOk", 2},
    {"CB_MsgDlg_Btn_mbCancel", "Cancel", 4, "mbCancel", 3},
    {"CB_MsgDlg_Btn_mbAbort", "Abort", 5, "mbAbort", 4},
    {"CB_MsgDlg_Btn_mbIgnore", "Ignore", 7, "mbIgnore", 6},
    {"CB_MsgDlg_Btn_mbRetry", "Retry", 6, "mbRetry", 5},
    {"CB_MsgDlg_Btn_mbHelp", "Help", 11, "mbHelp", 10},
    {"CB_MsgDlg_Btn_mbYes", "Yes", 2, "mbYes", 0},
    {"CB_MsgDlg_Btn_mbNo", "No", 3, "mbNo", 1},
    {"CB_MsgDlg_Btn_mbYesToAll", "YesToAll", 8, "mbYesToAll", 9},
    {"CB_MsgDlg_Btn_mbNoToAll", "NoToAll", 9, "mbNoToAll", 8},
    {"CB_MsgDlg_Btn_mbAll", "All", 10, "mbAll", 7},
}};

// The Close button and its result, which the window has no box for: a call read keeps them
// (DialogRequest::closeButton, closeResult), and the generator writes them back, the button
// after mbHelp as both libraries order their buttons, the result after the others. Its value
// is 8 in Delphi and 11 in Lazarus, so only the name is read.
inline constexpr std::string_view kCloseButton = "mbClose";
inline constexpr std::string_view kCloseResult = "mrClose";
inline constexpr int kCloseButtonBit = 11; // after Help's in the platform dialog's set

// A button-set constant of the dialog library, which a call may name in place of a
// bracketed set of buttons: "mbYesNo" stands for [mbYes, mbNo].
struct ButtonSetConstant {
    std::string_view identifier;
    // Identifiers of kDialogButtons, then empty ones up to the array's end. Every element
    // is written out: some compilers cannot evaluate left-out trailing elements of a
    // nested array at compile time.
    std::array<std::string_view, 4> members;
};

inline constexpr std::array<ButtonSetConstant, 6> kButtonSetConstants{{
    {"mbYesNo", {{"mbYes", "mbNo", "", ""}}},
    {"mbYesNoCancel", {{"mbYes", "mbNo", "mbCancel", ""}}},
    {"mbYesAllNoAll", {{"mbYes", "mbYesToAll", "mbNo", "mbNoToAll"}}},
    {"mbOKCancel", {{"mbOk", "mbCancel", "", ""}}},
    {"mbAbortRetryIgnore", {{"mbAbort", "mbRetry", "mbIgnore", ""}}},
    {"mbAbortIgnore", {{"mbAbort", "mbIgnore", "", ""}}},
}};

inline constexpr std::array<ReturnValue, kReturnValueCount> kReturnValues{{
    {"CB_MsgDlg_Btn_mrOK", "OK", 1, "mrOk"},
    {"CB_MsgDlg_Btn_mrCancel", "Cancel", 4, "mrCancel"},
    {"CB_MsgDlg_Btn_mrAbort", "Abort", 5, "mrAbort"},
    {"CB_MsgDlg_Btn_mrIgnore", "Ignore", 7, "mrIgnore"},
    {"CB_MsgDlg_Btn_mrRetry", "Retry", 6, "mrRetry"},
    {"CB_MsgDlg_Btn_mrYes", "Yes", 2, "mrYes"},
    {"CB_MsgDlg_Btn_mrNo", "No", 3, "mrNo"},
    {"CB_MsgDlg_Btn_mrYesToAll", "YesToAll", 8, "mrYesToAll"},
    {"CB_MsgDlg_Btn_mrNoToAll", "NoToAll", 9, "mrNoToAll"},
    {"CB_MsgDlg_Btn_mrAll", "All", 10, "mrAll"},
}};

inline constexpr std::array<DialogType, kDialogTypeCount> kDialogTypes{{
    {"Warning", "mtWarning", 0},
    {"Error", "mtError", 1},
    {"Confirmation", "mtConfirmation", 3},
    {"Information", "mtInformation", 2},
    {"Custom", "mtCustom", 4},
}};

// What an index outside the list (-1: no item selected) stands for.
inline constexpr int kFallbackDialogType = 3;

inline constexpr std::array<CallShapeInfo, 3> kCallShapes{{
    {CallShape::Message, "RB_MsgDlg_Message", "Message", 1},
    {CallShape::MessageThen, "RB_MsgDlg_MessageThen", "Message... Then", 4},
    {CallShape::MessageCase, "RB_MsgDlg_MessageCase", "Message... Case", 4},
}};

constexpr const CallShapeInfo& callShapeInfo(CallShape shape) {
    return kCallShapes[static_cast<int>(shape)];
}

// The dialog type an item index stands for; any index outside the list gives Information.
constexpr const DialogType& dialogTypeFor(int itemIndex) {
    return kDialogTypes[itemIndex >= 0 && itemIndex < kDialogTypeCount ? itemIndex
                                                                       : kFallbackDialogType];
}

// Start-up state of the main window's inputs.
inline constexpr int kStartupDialogType = 3;
inline constexpr std::string_view kStartupHelpContext = "0";

} // namespace quorvel
