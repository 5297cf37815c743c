// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The code generator: grades a dialog request, builds the call fragments and fills the
// call templates. Text is UTF-8 in std::string with CR LF line breaks.
#pragma once

#include "dialogvariants.h"
#include "literal.h"
#include "request.h"
#include "text.h"
#include "vocabulary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

using CaseBranch = CaseBranchOf<kReturnValueCount>;

// A button's own caption of a call with CustomButtonCaptions: literal text, or code text.
struct CustomCaption {
    std::string text;
    bool isCode = false;
    bool operator==(const CustomCaption&) const = default;
};

// The state of the main window's inputs, read when a command runs. Default-constructed,
// it is the window's start-up state (message empty).
struct DialogRequest {
    std::string message;                                // as the message field hands it over
    std::array<bool, kButtonCount> buttons{};           // indexed as kDialogButtons
    std::array<bool, kReturnValueCount> returnValues{}; // indexed as kReturnValues
    int dialogTypeIndex = kStartupDialogType;           // -1 when no item is selected
    std::string helpContext{kStartupHelpContext};       // raw, as typed
    bool breakLines = false;
    CallShape shape = CallShape::MessageThen;

    // The message is Pascal source text (code text), written in the message's place as it
    // stands: no quotes, and Break Lines does not apply.
    bool messageIsCode = false;
    // The caption of the form with a caption argument before the message; literal text,
    // or code text with captionIsCode.
    std::optional<std::string> caption;
    bool captionIsCode = false;
    // The default button, an index into kDialogButtons, written after the help context;
    // -1 for none. It may name a button outside the set.
    int defaultButton = -1;
    // The if shape's operator.
    Comparison comparison = Comparison::Equal;
    // What the call read from code had before the function's name and between the lines of
    // its literal message, written back so that the call binds to the same function and
    // shows the same text on every platform: its qualifiers ("Dialogs."), and its
    // line-break piece where that is not #13#10 ("sLineBreak", "LineEnding", "#10"). Both
    // empty for a call composed in the window.
    std::string qualifier;
    std::string lineBreakPiece;
    // The call stands inside an expression or another statement: it is written as the plain
    // call, without a ';' of its own, whatever the shape.
    bool embedded = false;
    // The code a case read from source holds: its branches in the order read, and its
    // 'else' part from the keyword on (code text), when it has one.
    std::vector<CaseBranch> branches;
    std::optional<std::string> elsePart;

    // The function of MessageDlg's family called (dialogvariants.h) and its parts beyond
    // MessageDlg's, each written only where the variant has it: the position X and Y (code
    // text), the help file's name (literal text, or code text with helpFileIsCode), and the
    // buttons' own captions after the default button (none: the library's). The title of
    // TaskMessageDlg and TaskMessageDlgPos is the caption, written first ('' for none).
    DialogVariant variant = DialogVariant::MessageDlg;
    std::string positionX;
    std::string positionY;
    std::string helpFile;
    bool helpFileIsCode = false;
    std::optional<std::vector<CustomCaption>> customCaptions;

    DialogRequest() {
        buttons[0] = true;      // OK
        returnValues[0] = true; // OK
    }
};

[[nodiscard]] bool anyButtonChecked(const DialogRequest& request);
[[nodiscard]] bool anyReturnValueChecked(const DialogRequest& request);

// The ticked return values, as indices into kReturnValues, that a comparison written in the
// request's shape holds against and that no ticked button gives: the comparison with them can
// never hold. mrCancel is not among them: the close box gives it whatever the buttons. None
// in the plain call's shape, which compares nothing.
[[nodiscard]] std::vector<int> unreachableResults(const DialogRequest& request);
// What the page's note and quorvel-gen's warning say of them: "mrOk cannot come back: OK is
// not a button"; empty for none.
[[nodiscard]] std::string unreachableText(const std::vector<int>& results);

// Why the request's variant cannot be written with the parts it holds ("MessageDlgPos needs
// the position X and Y"), or nothing; a request of plain MessageDlg without custom captions
// always can. A request with a problem counts as having no message (readinessLevel).
[[nodiscard]] std::optional<std::string> variantProblem(const DialogRequest& request);

// What a window's note says of the variant's parts beyond MessageDlg's, as they would be
// written: "MessageDlgPos, position P.X, P.Y", "TaskMessageDlg, title 'Close', custom
// captions 'Save', 'Drop'". Empty for plain MessageDlg without custom captions.
[[nodiscard]] std::string variantNoteText(const DialogRequest& request);
// The request as plain MessageDlg: the variant's parts taken away (a title with them).
void clearVariant(DialogRequest& request);

// What stands in the help file's place and in a custom caption's: the code as it is, or the
// literal in quotes.
[[nodiscard]] std::string helpFileCodeText(const DialogRequest& request);
[[nodiscard]] std::string customCaptionCodeText(const CustomCaption& caption);
// The custom captions as written after the default button: "['Save', 'Don''t Save']".
[[nodiscard]] std::string customCaptionsText(const std::vector<CustomCaption>& captions);

// Readiness level 0 to 4.
[[nodiscard]] std::uint8_t readinessLevel(const DialogRequest& request);

// True when the request is complete enough for its call shape.
[[nodiscard]] bool isReady(const DialogRequest& request);

// The message fragment: trimmed, CR LF replaced as Break Lines and forPreview say; in the
// code variant every apostrophe of the message is doubled. A code message is not handled
// here: see messageCodeText and codePreviewText.
[[nodiscard]] std::string messageFragment(const DialogRequest& request, bool forPreview);
// Appends the message fragment to out; generation writes straight into its result.
void appendMessageFragment(std::string& out, const DialogRequest& request, bool forPreview);

[[nodiscard]] std::string buttonsFragment(const DialogRequest& request);
[[nodiscard]] std::string returnValueFragment(const DialogRequest& request);
[[nodiscard]] std::string dialogTypeFragment(const DialogRequest& request);
// The help context as typed; an empty or blank field, which would leave the call without
// its argument, as the field's start-up value "0".
[[nodiscard]] std::string_view helpContextFragment(const DialogRequest& request);

// What stands in the message's place in the generated call: the code message trimmed, or
// the literal message in quotes. Switching a plain message to code gives this text.
[[nodiscard]] std::string messageCodeText(const DialogRequest& request);
// What stands in the caption's place: the code caption as it is, or the literal caption in
// quotes with every apostrophe doubled and every CR LF written as ' + #13#10 + '. Empty
// without a caption.
[[nodiscard]] std::string captionCodeText(const DialogRequest& request);

// The generated call for the request's shape, or nothing when the request is refused.
[[nodiscard]] std::optional<std::string> generate(const DialogRequest& request);

// What the preview hands to the platform dialog.
[[nodiscard]] std::uint8_t previewDialogTypeCode(int dialogTypeIndex);
[[nodiscard]] std::uint16_t previewButtons(const DialogRequest& request);

} // namespace quorvel
