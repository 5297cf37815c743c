// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The ShowMessage family: ShowMessage(Msg), ShowMessageFmt(Msg, Params) and
// ShowMessagePos(Msg, X, Y), the library's plain message window with one OK button. Its
// request, the generated text, the reader of its calls and the in-place writer. Text is
// UTF-8 in std::string with CR LF line breaks.
#pragma once

#include "callparts.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel {

enum class ShowFunction { Plain, Fmt, Pos };

struct ShowFunctionInfo {
    ShowFunction function;
    std::string_view identifier; // as code calls it
    std::string_view name;       // quorvel-gen's --function name
};

inline constexpr std::array<ShowFunctionInfo, 3> kShowFunctions{{
    {ShowFunction::Plain, "ShowMessage", "showmessage"},
    {ShowFunction::Fmt, "ShowMessageFmt", "fmt"},
    {ShowFunction::Pos, "ShowMessagePos", "pos"},
}};

[[nodiscard]] constexpr const ShowFunctionInfo& showFunctionInfo(ShowFunction function) {
    return kShowFunctions[static_cast<std::size_t>(function)];
}

// The state of the ShowMessage page's inputs. Default-constructed, it is the page's
// start-up state: no message, ShowMessage, no format arguments, the position 0, 0.
struct ShowMessageRequest {
    std::string message; // as the message field hands it over
    bool breakLines = false;
    bool messageIsCode = false; // the message is Pascal code, written as it stands
    ShowFunction function = ShowFunction::Plain;
    // ShowMessageFmt's arguments, code text ("[Count, Name]"); empty is written as "[]".
    std::string arguments;
    // ShowMessagePos's position, code text each.
    std::string x{"0"};
    std::string y{"0"};
    // The qualifiers the call read had before the function's name ("Dialogs."), written
    // back so that the call binds to the same unit.
    std::string qualifier;
    // The line-break piece between a literal message's lines, where it is not #13#10.
    std::string lineBreakPiece;
    // The call stands inside another statement (if ... then ShowMessage(...) else, a
    // begin ... end, a case's branch): it is written without its ';'.
    bool embedded = false;
};

// Whether a name (without qualifiers) is one of the family's functions.
[[nodiscard]] bool isShowMessageName(std::string_view name);

// True when the request can be written: a message (code that is one expression), and the
// function's other arguments one expression each (the format arguments may be empty).
[[nodiscard]] bool isReady(const ShowMessageRequest& request);

// The message argument as the generator writes it.
[[nodiscard]] std::string showMessageSource(const ShowMessageRequest& request);
// The format arguments as written: the code, or "[]" for none.
[[nodiscard]] std::string showArgumentsSource(const ShowMessageRequest& request);

// The generated call, or nothing where the request is not ready:
//     [qualifier]ShowMessage('Hello');
//     ShowMessageFmt('%d files', [Count]);
//     ShowMessagePos('Here', X, Y);
[[nodiscard]] std::optional<std::string> generate(const ShowMessageRequest& request);

using ShowMessageReading = std::variant<ShowMessageRequest, CallError>;

// The request whose generated call text is, or why it holds none the request can express.
// The call stands alone ([qualifiers.]Name(...) with or without its ';') or inside another
// statement or expression, where its first call is read. The message is read as
// MessageDlg's is (literal pieces, or code as written); the format arguments and the
// position are code, one expression each. Refused, with where: a call with more or fewer
// arguments than its function takes.
[[nodiscard]] ShowMessageReading readShowMessageCall(std::string_view text);

// The same for a call at the start of a longer text (see readLeadingCall).
struct LeadingShowMessageCall {
    ShowMessageRequest request;
    std::size_t begin = 0;
    std::size_t end = 0;
    CallParts parts;
};
using LeadingShowMessageReading = std::variant<LeadingShowMessageCall, CallError>;
[[nodiscard]] LeadingShowMessageReading readLeadingShowMessageCall(std::string_view text);

// The parts of a call, as a part that cannot be changed names them.
enum class ShowPart { Message, Arguments, X, Y };
using ShowLockedPart = LockedPartOf<ShowPart>;

// The parts of the call read from text that hold a compiler directive.
[[nodiscard]] std::vector<ShowLockedPart> lockedParts(std::string_view text,
                                                      const LeadingShowMessageCall& call);

// Why after cannot be written into the call read: a part whose value changed holds a
// compiler directive. Nothing where it can.
[[nodiscard]] std::optional<std::string> lockedChange(std::string_view text,
                                                      const LeadingShowMessageCall& call,
                                                      const ShowMessageRequest& after);

// text with the call read from it changed into after, only the changed parts rewritten: the
// message in the form of the literal it replaces, the function's name with its qualifiers
// and spelling case kept where it stays, an argument whose value changed, the arguments
// after the message where the function changed. Nothing where that cannot be done in place.
[[nodiscard]] std::optional<std::string> editedInPlace(std::string_view text,
                                                       const LeadingShowMessageCall& call,
                                                       const ShowMessageRequest& after);

} // namespace quorvel
