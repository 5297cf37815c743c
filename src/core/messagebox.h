// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box's call: its request, the generated text and the reader of calls written
// by hand. Text is UTF-8 in std::string with CR LF line breaks.
#pragma once

#include "boxvocabulary.h"
#include "callreader.h"
#include "generator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvel {

// A branch of a case read from code (see CaseBranch), labelled with results.
using BoxCaseBranch = CaseBranchOf<kBoxResultCount>;

// The state of the message box page's inputs. Default-constructed, it is the page's
// start-up state (message and caption empty).
struct MessageBoxRequest {
    std::string message; // as the message field hands it over
    bool breakLines = false;
    // The message is Pascal source text (code text), a text expression written in the
    // message's place through the function's conversion (see boxCodeArgument).
    bool messageIsCode = false;
    std::string caption;
    bool captionIsCode = false;

    int buttonSet = 0; // index into kBoxButtonSets
    bool help = false;
    int icon = kStartupBoxIcon; // index into kBoxIcons, or kNoBoxIcon
    int defaultButton = 0;      // index into kBoxDefaultButtons
    int modality = 0;           // index into kBoxModalities
    std::array<bool, kBoxOtherFlagCount> otherFlags{};
    // Ticked results, indexed as kBoxResults; those the button set cannot give count as
    // unticked.
    std::array<bool, kBoxResultCount> returnValues{};

    CallShape shape = CallShape::MessageThen;
    BoxFunction function = BoxFunction::Application;
    std::string handle{kStartupBoxHandle}; // code text; the API forms' first argument
    // The qualifiers that the call read had before the function's name ("Windows." before
    // MessageBox, "Forms." before Application.MessageBox) and the function they stood
    // before: written back, so that the call binds to the same function, while the function
    // is of the same kind (the application object's, or the API's).
    std::string qualifier;
    BoxFunction qualified = BoxFunction::Application;

    // As in DialogRequest: the if shape's operator, a call inside an expression or another
    // statement, and the code of a case read from source.
    Comparison comparison = Comparison::Equal;
    bool embedded = false;
    std::vector<BoxCaseBranch> branches;
    std::optional<std::string> elsePart;

    MessageBoxRequest() { returnValues[kIdOk] = true; }
};

// The ticked results that the request's button set can give.
[[nodiscard]] std::array<bool, kBoxResultCount> givenResults(const MessageBoxRequest& request);

// True when the request is complete enough for its call shape: a message (code that is one
// expression), a caption and handle that are, when code, and for the if and case shapes a
// ticked result that the button set can give.
[[nodiscard]] bool isReady(const MessageBoxRequest& request);

// The flags argument: the names of the choices joined by " or ", in the order button set,
// MB_HELP, icon, default button, modality, then the flags of their own; names of the value
// 0 left out except the button set's. Empty for a request whose choices lie outside their
// tables.
[[nodiscard]] std::string boxFlagsText(const MessageBoxRequest& request);
// The flags value the call passes; 0 for a request whose choices lie outside their tables.
[[nodiscard]] std::uint32_t boxFlagsValue(const MessageBoxRequest& request);

// Code text as the function takes it: in its conversion ("PChar(S)"), unless the code's
// outermost already converts to a character pointer (PChar(...), PAnsiChar(...),
// PWideChar(...)) or is nil.
[[nodiscard]] std::string boxCodeArgument(std::string_view code, BoxFunction function);
// Whether code's outermost converts to a character pointer, as boxCodeArgument judges it.
[[nodiscard]] bool boxCodeConvertsItself(std::string_view code);

// The generated call for the request's shape, or nothing when the request is refused.
[[nodiscard]] std::optional<std::string> generate(const MessageBoxRequest& request);

using MessageBoxReading = std::variant<MessageBoxRequest, CallError>;

// The request whose generated call the text is, or why the text holds no message box call
// the request can express. The shapes, the text around a call inside an expression, the
// case's statements and its else part are read as readCall reads them. The call is
//     [qualifiers.]Application.MessageBox(<text>, <caption> [, <flags>])
//     [qualifiers.]MessageBox(<handle>, <text>, <caption>, <flags>)
// or MessageBoxA, MessageBoxW for MessageBox. A text is literal pieces (as MessageDlg's
// message), or code: when its whole is the function's own conversion, PChar(...) (or
// PAnsiChar, PWideChar) spelled as generated, the code inside it, which is written back in
// it; otherwise the code as written. The handle is code text, any one expression. The flags are
// names and numbers (decimal or $ hexadecimal) joined by 'or' or '+', in any order and parentheses,
// decoded into the choices whatever names or numbers wrote them. Results are the ID names in any
// letter case, the modal results of the same value (mrOk to mrNo) or their numbers. Refused, with
// where: a flag or a value no name covers, a default button beyond the box's buttons, a result the
// button set cannot give.
[[nodiscard]] MessageBoxReading readMessageBoxCall(std::string_view text);

// The same for a call at the start of a longer text (see readLeadingCall).
struct LeadingMessageBoxCall {
    MessageBoxRequest request;
    std::size_t begin = 0;
    std::size_t end = 0;
    CallParts parts;
};
using LeadingMessageBoxReading = std::variant<LeadingMessageBoxCall, CallError>;
[[nodiscard]] LeadingMessageBoxReading readLeadingMessageBoxCall(std::string_view text);

// A call of either function: the text read as a MessageDlg call or as a message box call,
// whichever function it calls first. A text that calls neither is refused as MessageDlg's
// reader refuses it.
using AnyCallReading = std::variant<DialogRequest, MessageBoxRequest, CallError>;
[[nodiscard]] AnyCallReading readAnyCall(std::string_view text);

// The same at the start of a longer text.
using AnyLeadingCallReading = std::variant<LeadingCall, LeadingMessageBoxCall, CallError>;
[[nodiscard]] AnyLeadingCallReading readAnyLeadingCall(std::string_view text);

} // namespace quorvel
