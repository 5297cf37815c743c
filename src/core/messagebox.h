// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message box's call: its request and the generated text (its reader: boxreader.h).
// Text is UTF-8 in std::string with CR LF line breaks.
#pragma once

#include "boxvocabulary.h"
#include "literal.h"
#include "request.h"
#include "text.h"
#include "vocabulary.h"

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
    // The flags of kBoxCarriedFlags that the call read holds.
    std::array<bool, kBoxCarriedFlagCount> carriedFlags{};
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
    // The name the call read called the application object's form by, where that is not
    // Application.MessageBox: a method of another object with the same three arguments
    // ("Host.MessageBox") or the bare name inside 'with Application do' ("MessageBox").
    // Written in place of the function's name while the function stays the application
    // object's; nothing for a call composed in the window.
    std::optional<std::string> calledAs;
    // The line-break piece between the lines of a literal text read from code, where that
    // is not #13#10 (as DialogRequest's).
    std::string lineBreakPiece;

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

// Whether the request passes the carried flag (an index into kBoxCarriedFlags): one that
// the call read holds, MB_USERICON only while no icon is chosen, as an icon replaces it.
[[nodiscard]] bool carriesFlag(const MessageBoxRequest& request, int flag);

// The flags argument: the names of the choices joined by " or ", in the order button set,
// MB_HELP, icon, default button, modality, the flags of their own, then the carried ones;
// names of the value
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

} // namespace quorvel
