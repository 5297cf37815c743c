// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QuestionDlg, Lazarus's question dialog (unit Dialogs):
//     function QuestionDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
//         Buttons: array of const; HelpCtx: Longint): TModalResult; overload;
//     function QuestionDlg(const aCaption, aMsg: string; DlgType: TMsgDlgType;
//         Buttons: array of const; const HelpKeyword: string): TModalResult; overload;
// Its buttons are a list in which each result is followed by its caption (none: the
// library's caption for the result) and by the markers 'IsDefault' and 'IsCancel', in any
// letter case: [mrYes, 'Save', 'IsDefault', mrNo, 'Discard', mrCancel, 'Cancel', 'IsCancel'].
// The request, its generator and its reader; the in-place editor is questionedit.h.
#pragma once

#include "callparts.h"
#include "request.h"
#include "vocabulary.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::questiondlg {

inline constexpr std::string_view kFunctionName = "QuestionDlg";

// A modal result the library names, with its value and the caption the library gives a
// button of that result that has none of its own (empty: it has none, and such a button
// needs a caption).
struct ModalResult {
    std::string_view identifier;
    int value;
    std::string_view caption;
};

inline constexpr int kModalResultCount = 12;
inline constexpr std::array<ModalResult, kModalResultCount> kModalResults{{
    {"mrNone", 0, ""},
    {"mrOk", 1, "OK"},
    {"mrCancel", 2, "Cancel"},
    {"mrAbort", 3, "Abort"},
    {"mrRetry", 4, "Retry"},
    {"mrIgnore", 5, "Ignore"},
    {"mrYes", 6, "Yes"},
    {"mrNo", 7, "No"},
    {"mrAll", 8, "All"},
    {"mrNoToAll", 9, "No to all"},
    {"mrYesToAll", 10, "Yes to all"},
    {"mrClose", 11, "Close"},
}};

// The markers that may follow a button's result in the list, as the generator writes them.
inline constexpr std::string_view kDefaultMarker = "IsDefault";
inline constexpr std::string_view kCancelMarker = "IsCancel";

// A text argument: literal text, or Pascal code text written as it stands.
struct QuestionText {
    std::string text;
    bool isCode = false;
    bool operator==(const QuestionText&) const = default;
};

// A button of the list: its result as code writes it (an mr name as kModalResults spells
// it, a number or a constant as written), its caption and its markers.
struct QuestionButton {
    std::string result;
    std::optional<QuestionText> caption; // none: the library's caption for the result
    bool isDefault = false;
    bool isCancel = false;
    bool operator==(const QuestionButton&) const = default;
};

enum class HelpKind { Context, Keyword };

// A branch of a case read from code: the results it is labelled with, by their index in the
// request's results, and its statement as code text (see CaseBranchOf).
struct QuestionBranch {
    std::map<int, bool> labels;
    std::string statement;
};

// The state of the page's inputs. Default-constructed, the page's start-up state (message
// empty).
struct QuestionRequest {
    QuestionText caption;
    std::string message;
    bool messageIsCode = false;
    bool breakLines = false;
    int dialogTypeIndex = 2; // Confirmation (kDialogTypes)
    std::vector<QuestionButton> buttons;
    HelpKind help = HelpKind::Context;
    std::string helpContext{"0"}; // raw, as typed; empty or blank is written as 0
    std::string helpKeyword;      // literal text
    CallShape shape = CallShape::MessageThen;
    Comparison comparison = Comparison::Equal;

    // The results the if shape compares with and the case branches on, each an index into
    // results, the results' spellings in the order met. With none ticked, the if shape
    // compares with the default button's result (the first button's without one) and a case
    // composed in the page has a branch for each button's result.
    std::vector<std::string> results;
    std::map<int, bool> returnValues;

    // What a call read from code carries: its qualifiers, its message's line-break piece
    // where that is not #13#10, whether it stands inside another statement (written as the
    // plain call, without ';'), and a case's branches and else part.
    std::string qualifier;
    std::string lineBreakPiece;
    bool embedded = false;
    std::vector<QuestionBranch> branches;
    std::optional<std::string> elsePart;

    QuestionRequest();
};

// The index of result among the request's results, added where it is not there yet; mr
// names match in any letter case and are spelt as kModalResults spells them.
int resultIndex(QuestionRequest& request, std::string_view result);
// The spelling of result: an mr name as kModalResults spells it, anything else as given.
[[nodiscard]] std::string resultSpelling(std::string_view result);
// The kModalResults entry a result names, by name or by number; -1 for another.
[[nodiscard]] int modalResultOf(std::string_view result);

// The results the request compares with, in the order written: the if shape's one (the
// last ticked), a case's branches'.
[[nodiscard]] std::vector<std::string> comparedResults(const QuestionRequest& request);

// The results the request compares with that no button gives, spelt as resultSpelling
// spells them: the comparison with them can never hold. mrCancel is not among them (closing
// the dialog gives it), nor a result that is not a modal result's name or number, nor any
// where a button's result is neither (it may give it).
[[nodiscard]] std::vector<std::string> unreachableResults(const QuestionRequest& request);
// What the page's note and quorvel-gen's warning say of them: "mrAll cannot come back: no
// button gives it"; empty for none.
[[nodiscard]] std::string unreachableText(const std::vector<std::string>& results);

// Whether the request is complete enough for its shape: a message (code that is one
// expression), a caption that is literal or one expression, and a button.
[[nodiscard]] bool isReady(const QuestionRequest& request);
// Why it is not, a line each; empty when it is.
[[nodiscard]] std::string notReadyReasons(const QuestionRequest& request);

// The button list as generated: "[mrYes, 'Save', 'IsDefault', mrNo]"; one button of it.
[[nodiscard]] std::string buttonCode(const QuestionButton& button);
[[nodiscard]] std::string buttonsCode(const QuestionRequest& request);
// A caption, the message and the help argument as the call writes them.
[[nodiscard]] std::string textCode(const QuestionText& text);
[[nodiscard]] std::string messageCode(const QuestionRequest& request);
[[nodiscard]] std::string helpCode(const QuestionRequest& request);

// The generated call for the request's shape, or nothing when it is not ready.
[[nodiscard]] std::optional<std::string> generate(const QuestionRequest& request);

// What a button shows: its caption (code shows as «code»), or the library's caption for
// its result (empty for a result that has none).
[[nodiscard]] std::string shownCaption(const QuestionButton& button);

// The call read, and where its parts stand.
struct ButtonSpan {
    Span whole;  // from the result to the last caption or marker of the button
    Span result; // the result as written
};

struct LeadingQuestionCall {
    QuestionRequest request;
    std::size_t begin = 0;
    std::size_t end = 0;
    CallParts parts; // arguments: caption, message, dialog type, buttons, help
    std::vector<ButtonSpan> buttons;
};

using QuestionReading = std::variant<QuestionRequest, CallError>;
using LeadingQuestionReading = std::variant<LeadingQuestionCall, CallError>;

// The request a text of one QuestionDlg call makes, in the shapes MessageDlg's reader reads
// (callreader.h): a plain call, if ... then, case ... of ... end, or a call inside another
// statement. The arguments: the caption and the message (literal pieces or code), a dialog
// type of kDialogTypes, the list of buttons and the help context (raw text as written) or
// keyword (a literal). The list's results are mr names, numbers or constants; an element
// after a result that is no mr name or number is its caption, one after a caption or a
// marker is the next result. Refused: a second caption of a button, a second default or
// cancel button, a marker written as code.
[[nodiscard]] QuestionReading readQuestionCall(std::string_view text);
[[nodiscard]] LeadingQuestionReading readLeadingQuestionCall(std::string_view text);

} // namespace quorvel::questiondlg
