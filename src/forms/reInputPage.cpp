// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reInputPage.h"

#include "carriednote.h"
#include "core/inplace.h"
#include "core/inputfunction.h"
#include "core/lexer.h"
#include "core/pascalcode.h"
#include "core/text.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/widgets/inputform.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tradiobutton.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "ui_reInputPage.h"

#include <QAction>
#include <QLabel>
#include <algorithm>
#include <optional>
#include <utility>

namespace quorvel {

using input::InputFunction;
using input::InputRequest;
using input::InputShape;
using input::InputText;

namespace {

// A text as the dialog shows it: a literal as it is, code as far as it can be shown.
std::string shownText(const InputText& text) {
    return text.isCode ? codePreviewText(text.text) : text.text;
}

// The lines of a text, split at CR LF.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // Gives at least one line: an empty text yields one empty string, and a closing CR LF yields
    // an empty last line. For "Name\r\nAge" the break is found at 4, "Name" is taken, at becomes
    // 6, and "Age" follows as the rest.
    while (true) {
        const std::size_t lineBreak = text.find("\r\n", at);
        // Without a further break the count is huge, and substr cuts it to what is left.
        lines.emplace_back(text.substr(at, lineBreak - at));
        if (lineBreak == std::string_view::npos) {
            return lines;
        }
        at = lineBreak + 2;
    }
}

} // namespace

// The page's state lies in three places. The widgets hold the texts, the function and the shape;
// carried_ holds the rest of the request last set, such as the code flags and embedded; locked_
// holds the parts a directive fixes. Request() merges the first two, and showFunction derives from
// all three what can be edited.
TInputPage::TInputPage(QWidget* parent, const PageHost& host) : TRequestPage(parent, host) {}

TInputPage::~TInputPage() = default;

void TInputPage::buildControls() {
    ui = std::make_unique<Ui::TInputPage>();
    ui->setupUi(this);
    // Items are added in the order of kInputFunctions, so the box's index is also the table's
    // index. setRequest selects by the enum's value, so enum and table must keep the same order.
    for (const input::InputFunctionInfo& function : input::kInputFunctions) {
        ui->CB_Input_Function->addItem(QString::fromUtf8(
            function.label.data(), static_cast<qsizetype>(function.label.size())));
    }
    ui->CB_Input_Function->setDropDownCount(ui->CB_Input_Function->count());
    // In the order of kInputShapes: checkedShape, showFunction and setRequest use one index for
    // both arrays.
    shapes_ = {ui->RB_Input_Call, ui->RB_Input_Assign, ui->RB_Input_Then, ui->RB_Input_NotThen};
    takeTabStops(ui->Edit_Input_Caption);
    setUpCommands(
        ui->Button_Input_Start, [this] { Input_Start(); }, ui->Button_Input_Preview,
        [this] { Input_Preview(); }, ui->Button_Input_CopyToClipboard);
    // The text fields' code switches; each turns the field's literal into the code Start
    // writes for it.
    isCode_[0] = addCodeSwitch(
        ui->Edit_Input_Caption, "Caption is Pascal code", "MenuInput_CaptionIsCode",
        [this]() -> bool& { return carried_.caption.isCode; },
        [this] { return input::inputTextSource(Request().caption); });
    // The prompt's code is made from the whole request, where caption and default pass just their
    // own text.
    isCode_[1] = addCodeSwitch(
        ui->Input_RichEdit_Prompt, "Prompt is Pascal code", "MenuInput_PromptIsCode",
        [this]() -> bool& { return carried_.prompt.isCode; },
        [this] { return input::promptSource(Request()); });
    isCode_[2] = addCodeSwitch(
        ui->Edit_Input_Default, "Default is Pascal code", "MenuInput_DefaultIsCode",
        [this]() -> bool& { return carried_.defaultValue.isCode; },
        [this] { return input::inputTextSource(Request().defaultValue); });
    setUpNote(ui->Label_Input_Carried);

    // Bound only now, because showFunction uses shapes_ and isCode_. Filling the function box
    // above already changes its current index, and a handler connected by then would run before
    // those are set.
    bindHandlers();
    setRequest(InputRequest{});
}

void TInputPage::bindHandlers() {
    const auto guarded = [](auto action) { return [action] { platform::guard(action); }; };
    connect(ui->CB_Input_Function, &QComboBox::currentIndexChanged, this,
            guarded([this] { showFunction(); }));
    for (QRadioButton* shape : shapes_) {
        // Changing the shape toggles two buttons, so showFunction may run twice; it only derives
        // state from what it reads, so the repeat does no harm.
        connect(shape, &QRadioButton::toggled, this, guarded([this] { showFunction(); }));
    }
}

// ---- Shown state ---------------------------------------------------------------------

InputShape TInputPage::checkedShape() const {
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        if (shapes_[i]->isChecked()) {
            return input::kInputShapes[i].shape;
        }
    }
    // With no button checked the shape is the plain call.
    return InputShape::Call;
}

void TInputPage::showFunction() {
    // The box's index is -1 while nothing is selected; max turns that into the first function.
    const auto function = input::kInputFunctions[static_cast<std::size_t>(std::max(
                                                     0, ui->CB_Input_Function->currentIndex()))]
                              .function;
    const bool boolean = input::inputFunctionInfo(function).answersBoolean;
    // An argument is free while no entry of locked_ names it.
    const auto free = [this](const char* argument) {
        return std::ranges::none_of(
            locked_, [argument](const InputLockedPart& l) { return l.argument == argument; });
    };
    // Caption and prompt become read-only instead of disabled, so their text can still be selected
    // and scrolled.
    ui->Edit_Input_Caption->setReadOnly(!free("caption"));
    isCode_[0]->setEnabled(free("caption"));
    // The prompt field serves a single prompt as well as a list, so a directive in either argument
    // fixes it.
    ui->Input_RichEdit_Prompt->setReadOnly(!free("prompt") || !free("prompts"));
    isCode_[1]->setEnabled(free("prompt") && free("prompts"));
    ui->Edit_Input_Default->setEnabled(function == InputFunction::InputBox && free("default"));
    isCode_[2]->setEnabled(free("default"));
    ui->Edit_Input_Mask->setEnabled(function == InputFunction::InputQueryMasked && free("mask"));
    // The variable field needs a function that answers a Boolean, and is closed when a directive
    // fixes either the variable or the values.
    ui->Edit_Input_Variable->setEnabled(boolean && free("variable") && free("values"));
    // In the embedded call no shape but the plain call; the if shapes want a Boolean.
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        const input::InputShapeInfo& shape = input::kInputShapes[i];
        shapes_[i]->setEnabled(carried_.embedded ? shape.shape == InputShape::Call
                                                 : boolean || !shape.needsBoolean);
    }
    ui->Edit_Input_Assignee->setEnabled(!carried_.embedded && checkedShape() == InputShape::Assign);
}

void TInputPage::setLockedParts(std::vector<InputLockedPart> locked) {
    // setCall runs setRequest first, which empties locked_, so the new parts replace none that
    // still matter. Controls and note both depend on the list and are refreshed after it is
    // stored.
    locked_ = std::move(locked);
    showFunction();
    showCarriedNote();
}

void TInputPage::showCarriedNote() {
    // Equal is passed as a constant, so this note never gets the comparison part or its "clear"
    // link; that is why setUpNote is given no link handler.
    QList<NotePart> parts = callNoteParts(Comparison::Equal, carried_.embedded);
    appendLockedParts(parts, locked_, [](const InputLockedPart& locked) {
        QString argument = QString::fromStdString(locked.argument);
        // "caption" becomes "Caption". This relies on the argument's name not being empty.
        argument[0] = argument[0].toUpper();
        return argument;
    });
    showNote(ui->Label_Input_Carried, parts);
}

// ---- The request ---------------------------------------------------------------------

InputRequest TInputPage::Request() const {
    // Starting from carried_ keeps what no widget shows, such as the isCode flags and embedded;
    // the widgets' values then overwrite the rest.
    InputRequest request = carried_;
    request.function = input::kInputFunctions[static_cast<std::size_t>(std::max(
                                                  0, ui->CB_Input_Function->currentIndex()))]
                           .function;
    request.caption.text = ui->Edit_Input_Caption->Text();
    request.prompt.text = ui->Input_RichEdit_Prompt->Text();
    request.defaultValue.text = ui->Edit_Input_Default->Text();
    request.variable = ui->Edit_Input_Variable->Text();
    request.assignee = ui->Edit_Input_Assignee->Text();
    request.mask = ui->Edit_Input_Mask->Text();
    const InputShape shape = checkedShape();
    // A call turned into the not-then shape gets its Exit.
    if (shape == InputShape::NotThen && carried_.shape != InputShape::NotThen) {
        request.exits = true;
    }
    request.shape = shape;
    return request;
}

void TInputPage::setRequest(const InputRequest& request) {
    ui->Edit_Input_Caption->SetText(request.caption.text);
    ui->Input_RichEdit_Prompt->SetText(request.prompt.text);
    ui->Edit_Input_Default->SetText(request.defaultValue.text);
    ui->Edit_Input_Variable->SetText(request.variable);
    ui->Edit_Input_Assignee->SetText(request.assignee);
    ui->Edit_Input_Mask->SetText(request.mask);
    // This and the setChecked calls below can fire showFunction while carried_ or locked_ still
    // belongs to the previous request. The closing calls work out the state again once everything
    // is in place.
    ui->CB_Input_Function->setCurrentIndex(static_cast<int>(request.function));
    carried_ = request;
    carried_.caption.text.clear(); // the fields hold them
    carried_.prompt.text.clear();
    carried_.defaultValue.text.clear();
    // An embedded call is shown as the plain call, the one shape showFunction leaves enabled for
    // it.
    const InputShape shape = request.embedded ? InputShape::Call : request.shape;
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        shapes_[i]->setChecked(input::kInputShapes[i].shape == shape);
    }
    locked_.clear();
    // Called outright because the signals fire only on a change: a request with the same function
    // and shape as before would otherwise leave the fields locked by the old call.
    showFunction();
    showCodeLooks();
    showCarriedNote();
}

// ---- The commands --------------------------------------------------------------------

bool TInputPage::Input_Start() {
    return host_.write(input::generate(Request()));
}

bool TInputPage::Input_Preview() {
    // Preview first writes the call as Start does, and shows no dialog if there was no text or the
    // window refused it.
    if (!Input_Start()) {
        return false;
    }
    const InputRequest request = Request();
    std::vector<platform::InputLine> lines;
    // InputQueryMasked hides its input only if the mask, once trimmed, is the name True; with
    // another expression the preview shows the input openly.
    const bool masked = request.function == InputFunction::PasswordBox ||
                        (request.function == InputFunction::InputQueryMasked &&
                         pascal::sameName(trimmedText(request.mask), "True"));
    // A prompt list given as code can't be split into lines here, so it takes the other branch and
    // shows as one prompt.
    if (request.function == InputFunction::InputQueryPrompts && !request.prompt.isCode) {
        for (std::string& prompt : linesOf(request.prompt.text)) {
            // A prompt that starts with a character below #32 asks for a masked value.
            const bool hidden = !prompt.empty() && static_cast<unsigned char>(prompt[0]) < 32;
            // The marker character is dropped from the shown prompt: #1 followed by "Password"
            // gives a masked line "Password".
            lines.push_back({hidden ? prompt.substr(1) : std::move(prompt), {}, hidden});
        }
    } else {
        // The other functions get a single line, and only InputBox starts with a default value in
        // it.
        lines.push_back({shownText(request.prompt),
                         request.function == InputFunction::InputBox
                             ? shownText(request.defaultValue)
                             : std::string(),
                         masked});
    }
    platform::InputDialog(shownText(request.caption), lines);
    return true;
}

// ---- The page's row ----------------------------------------------------------------

namespace input {

namespace {

// next keeps its null default, so the table of pages adds no further tab after this one. makePage
// only constructs the page; its controls come with build().
const FunctionPage kPage{callFunction(), "TBInput", "Input", makePage<TInputPage>};

} // namespace

const FunctionPage& page() {
    return kPage;
}

} // namespace input

} // namespace quorvel
