// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box's vocabulary: the flags its call combines, the results it returns and
// the buttons each button set shows, held once as data. The generator, the reader, the
// window, the preview and the command-line front end all read these tables.
#pragma once

#include "texts.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// A named flag value: one of a group of choices (button set, icon, default button,
// modality) or a flag of its own.
struct BoxFlag {
    std::string_view identifier; // "MB_ICONWARNING"
    std::uint32_t value;
};

// A result the message box returns: its name, its value, the other name the system's
// unit gives it, and the modal result of the same value that code may compare with
// instead ("mrYes"; empty where there is none). The other names are read, never written.
struct BoxResult {
    std::string_view identifier; // "IDYES"
    int value;
    std::string_view otherName; // "ID_YES"
    std::string_view modalResult;
};

inline constexpr int kBoxResultCount = 9;

// In numeric order: the order of the case lines, and of "the last ticked" for the if.
inline constexpr std::array<BoxResult, kBoxResultCount> kBoxResults{{
    {"IDOK", 1, "ID_OK", "mrOk"},
    {"IDCANCEL", 2, "ID_CANCEL", "mrCancel"},
    {"IDABORT", 3, "ID_ABORT", "mrAbort"},
    {"IDRETRY", 4, "ID_RETRY", "mrRetry"},
    {"IDIGNORE", 5, "ID_IGNORE", "mrIgnore"},
    {"IDYES", 6, "ID_YES", "mrYes"},
    {"IDNO", 7, "ID_NO", "mrNo"},
    {"IDTRYAGAIN", 10, "ID_TRYAGAIN", ""},
    {"IDCONTINUE", 11, "ID_CONTINUE", ""},
}};

enum BoxResultIndex {
    kIdOk,
    kIdCancel,
    kIdAbort,
    kIdRetry,
    kIdIgnore,
    kIdYes,
    kIdNo,
    kIdTryAgain,
    kIdContinue
};

// A button of the box: its French caption (an ampersand marks the accelerator) and the
// result it returns, an index into kBoxResults; Help returns none (-1).
struct BoxButton {
    std::string_view name; // English, for tests and messages
    const char* caption;
    int result;
};

inline constexpr int kBoxButtonCount = 10;

enum BoxButtonIndex {
    kBoxOk,
    kBoxCancel,
    kBoxAbort,
    kBoxRetry,
    kBoxIgnore,
    kBoxYes,
    kBoxNo,
    kBoxTryAgain,
    kBoxContinue,
    kBoxHelp
};

inline constexpr std::array<BoxButton, kBoxButtonCount> kBoxButtons{{
    {"OK", kOkCaption, kIdOk},
    {"Cancel", kCancelCaption, kIdCancel},
    {"Abort", kAbortCaption, kIdAbort},
    {"Retry", kRetryCaption, kIdRetry},
    {"Ignore", kIgnoreCaption, kIdIgnore},
    {"Yes", kYesCaption, kIdYes},
    {"No", kNoCaption, kIdNo},
    {"Try Again", kTryAgainCaption, kIdTryAgain},
    {"Continue", kContinueCaption, kIdContinue},
    {"Help", kHelpCaption, -1},
}};

// A button set: its flag, and its buttons in the order the box shows them, left to right
// (Help, when asked for, comes after them).
struct BoxButtonSet {
    BoxFlag flag;
    int buttonCount;            // without Help
    std::array<int, 3> buttons; // indexes into kBoxButtons; -1 past buttonCount
};

inline constexpr int kBoxButtonSetCount = 7;

inline constexpr std::array<BoxButtonSet, kBoxButtonSetCount> kBoxButtonSets{{
    {{"MB_OK", 0x0}, 1, {{kBoxOk, -1, -1}}},
    {{"MB_OKCANCEL", 0x1}, 2, {{kBoxOk, kBoxCancel, -1}}},
    {{"MB_ABORTRETRYIGNORE", 0x2}, 3, {{kBoxAbort, kBoxRetry, kBoxIgnore}}},
    {{"MB_YESNOCANCEL", 0x3}, 3, {{kBoxYes, kBoxNo, kBoxCancel}}},
    {{"MB_YESNO", 0x4}, 2, {{kBoxYes, kBoxNo, -1}}},
    {{"MB_RETRYCANCEL", 0x5}, 2, {{kBoxRetry, kBoxCancel, -1}}},
    {{"MB_CANCELTRYCONTINUE", 0x6}, 3, {{kBoxCancel, kBoxTryAgain, kBoxContinue}}},
}};

// The Help button, added to any set.
inline constexpr BoxFlag kBoxHelpFlag{"MB_HELP", 0x4000};

// How many buttons the box shows: the set's, and Help.
constexpr int boxButtonCount(int buttonSet, bool help) {
    return kBoxButtonSets[buttonSet].buttonCount + (help ? 1 : 0);
}

// Whether a box of the button set can return the result (an index into kBoxResults).
constexpr bool boxSetGives(int buttonSet, int result) {
    const BoxButtonSet& set = kBoxButtonSets[buttonSet];
    for (int i = 0; i < set.buttonCount; ++i) {
        if (kBoxButtons[set.buttons[i]].result == result) {
            return true;
        }
    }
    return false;
}

// The icons; a box may have none.
inline constexpr int kBoxIconCount = 4;
inline constexpr std::array<BoxFlag, kBoxIconCount> kBoxIcons{{
    {"MB_ICONERROR", 0x10},
    {"MB_ICONQUESTION", 0x20},
    {"MB_ICONWARNING", 0x30},
    {"MB_ICONINFORMATION", 0x40},
}};
enum BoxIconIndex {
    kNoBoxIcon = -1,
    kBoxIconError,
    kBoxIconQuestion,
    kBoxIconWarning,
    kBoxIconInformation
};

// Other names of the icons' values, read but never written.
struct BoxFlagAlias {
    std::string_view identifier;
    int icon; // index into kBoxIcons
};
inline constexpr std::array<BoxFlagAlias, 4> kBoxIconAliases{{
    {"MB_ICONHAND", kBoxIconError},
    {"MB_ICONSTOP", kBoxIconError},
    {"MB_ICONEXCLAMATION", kBoxIconWarning},
    {"MB_ICONASTERISK", kBoxIconInformation},
}};

// The default button, first to fourth (Help counted).
inline constexpr int kBoxDefaultButtonCount = 4;
inline constexpr std::array<BoxFlag, kBoxDefaultButtonCount> kBoxDefaultButtons{{
    {"MB_DEFBUTTON1", 0x0},
    {"MB_DEFBUTTON2", 0x100},
    {"MB_DEFBUTTON3", 0x200},
    {"MB_DEFBUTTON4", 0x300},
}};

inline constexpr int kBoxModalityCount = 3;
inline constexpr std::array<BoxFlag, kBoxModalityCount> kBoxModalities{{
    {"MB_APPLMODAL", 0x0},
    {"MB_SYSTEMMODAL", 0x1000},
    {"MB_TASKMODAL", 0x2000},
}};

// The flags of their own, in the order the generated flags list them.
inline constexpr int kBoxOtherFlagCount = 4;
inline constexpr std::array<BoxFlag, kBoxOtherFlagCount> kBoxOtherFlags{{
    {"MB_SETFOREGROUND", 0x10000},
    {"MB_TOPMOST", 0x40000},
    {"MB_RIGHT", 0x80000},
    {"MB_RTLREADING", 0x100000},
}};

// Other names of their values, read but never written: Windows NT 3.x's value of
// MB_SERVICE_NOTIFICATION is MB_TOPMOST's.
struct BoxOtherFlagAlias {
    std::string_view identifier;
    int flag; // index into kBoxOtherFlags
};
inline constexpr std::array<BoxOtherFlagAlias, 1> kBoxOtherFlagAliases{{
    {"MB_SERVICE_NOTIFICATION_NT3X", 1},
}};

// The flags that the system's headers declare and the page has no control for: read from
// a call, carried as they are and written back after the flags of their own, in this
// order; the page's note names them.
inline constexpr int kBoxCarriedFlagCount = 4;
inline constexpr std::array<BoxFlag, kBoxCarriedFlagCount> kBoxCarriedFlags{{
    {"MB_USERICON", 0x80},
    {"MB_NOFOCUS", 0x8000},
    {"MB_DEFAULT_DESKTOP_ONLY", 0x20000},
    {"MB_SERVICE_NOTIFICATION", 0x200000},
}};

// The bits each group of choices takes in the flags value.
inline constexpr std::uint32_t kBoxButtonSetMask = 0xF;
inline constexpr std::uint32_t kBoxIconMask = 0xF0;
inline constexpr std::uint32_t kBoxDefaultButtonMask = 0xF00;
inline constexpr std::uint32_t kBoxModalityMask = 0x3000;
// The bits of the carried flags.
inline constexpr std::uint32_t kBoxCarriedMask = [] {
    std::uint32_t mask = 0;
    for (const BoxFlag& flag : kBoxCarriedFlags) {
        mask |= flag.value;
    }
    return mask;
}();

// The function a generated call calls: the application object's method, or the system
// API's function with a window handle first, in its plain, 8-bit or 16-bit form. Code
// texts are handed over through the function's character pointer type.
enum class BoxFunction { Application, Api, Ansi, Wide };

struct BoxFunctionInfo {
    BoxFunction function;
    std::string_view identifier; // as written before the '('
    bool takesHandle;
    std::string_view conversion; // the character pointer type of its text arguments
};

inline constexpr std::array<BoxFunctionInfo, 4> kBoxFunctions{{
    {BoxFunction::Application, "Application.MessageBox", false, "PChar"},
    {BoxFunction::Api, "MessageBox", true, "PChar"},
    {BoxFunction::Ansi, "MessageBoxA", true, "PAnsiChar"},
    {BoxFunction::Wide, "MessageBoxW", true, "PWideChar"},
}};

constexpr const BoxFunctionInfo& boxFunctionInfo(BoxFunction function) {
    return kBoxFunctions[static_cast<int>(function)];
}

// The application object through which the first form is called, and the name of the
// function of every form.
inline constexpr std::string_view kApplicationObject = "Application";
inline constexpr std::string_view kBoxFunctionName = "MessageBox";

// The character pointer types: code whose outermost is a conversion to one of them
// already converts itself.
inline constexpr std::array<std::string_view, 3> kCharPointerTypes{"PChar", "PAnsiChar",
                                                                   "PWideChar"};

// Start-up state of the message box's inputs.
inline constexpr int kStartupBoxIcon = kBoxIconInformation;
inline constexpr std::string_view kStartupBoxHandle = "0";

} // namespace quorvel
