// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reMessageBoxPage.h"

#include "carriednote.h"
#include "core/generator.h"
#include "core/messageboxfunction.h"
#include "core/pascalcode.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tradiobutton.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "shapechoice.h"
#include "ui_reMessageBoxPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>
#include <utility>

namespace quorvel {

// Turns the state of a page of controls into a message box request and back, and generates code or
// a preview box from it. Construction leaves ui null: buildControls() must run before the other
// methods touch a control. setRequest() fills the controls and keeps the whole request in
// carried_; Request() starts from that copy and overwrites what the controls hold, so settings
// without a control survive the round trip. locked_ holds the parts that may not be edited, and
// the show methods derive enabled states and the note from these two members.
TMessageBoxPage::TMessageBoxPage(QWidget* parent, const PageHost& host)
    : TRequestPage(parent, host) {}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TMessageBoxPage::~TMessageBoxPage() = default;

// The order matters: the final setRequest() uses the arrays, the stored captions and both code
// switches, so all of them must be in place first.
void TMessageBoxPage::buildControls() {
    ui = std::make_unique<Ui::TMessageBoxPage>();
    ui->setupUi(this);
    // Position is meaning here: showButtonSet(), Request() and setRequest() use the same index for
    // a box and for its result, so the order must match the result table.
    results_ = {
        ui->CB_MsgBox_Res_IDOK,    ui->CB_MsgBox_Res_IDCANCEL,   ui->CB_MsgBox_Res_IDABORT,
        ui->CB_MsgBox_Res_IDRETRY, ui->CB_MsgBox_Res_IDIGNORE,   ui->CB_MsgBox_Res_IDYES,
        ui->CB_MsgBox_Res_IDNO,    ui->CB_MsgBox_Res_IDTRYAGAIN, ui->CB_MsgBox_Res_IDCONTINUE};
    otherFlags_ = {ui->CB_MsgBox_MB_SETFOREGROUND, ui->CB_MsgBox_MB_TOPMOST, ui->CB_MsgBox_MB_RIGHT,
                   ui->CB_MsgBox_MB_RTLREADING};
    // Entries follow the table's order, so a list index is also an index into kBoxFunctions, as
    // showFunction() and Request() assume.
    for (const BoxFunctionInfo& function : kBoxFunctions) {
        ui->CB_MsgBox_Function->addItem(
            QString::fromLatin1(function.identifier.data(), function.identifier.size()));
    }
    // Taken while the list is still as laid out; showButtonSet() later removes entries and can
    // restore them only from this copy.
    for (int i = 0; i < ui->CB_MsgBox_DefaultButton->count(); ++i) {
        defaultButtonCaptions_ << ui->CB_MsgBox_DefaultButton->itemText(i);
    }
    for (platform::TComboBox* box :
         {ui->CB_MsgBox_Buttons, ui->CB_MsgBox_Icon, ui->CB_MsgBox_DefaultButton,
          ui->CB_MsgBox_Modality, ui->CB_MsgBox_Function}) {
        box->setDropDownCount(box->count());
    }
    takeTabStops(ui->MsgBox_RichEdit1);
    setUpCommands(
        ui->Button_MsgBox_Start, [this] { MsgBox_Start(); }, ui->Button_MsgBox_Preview,
        [this] { MsgBox_Preview(); }, ui->Button_MsgBox_CopyToClipboard);
    // The text fields' code switches, in their context menus.
    messageIsCode_ = addCodeSwitch(
        ui->MsgBox_RichEdit1, kMessageIsCodeEntry, "MenuMsgBox_MessageIsCode",
        [this]() -> bool& { return carried_.messageIsCode; },
        [this] {
            // The check box is read when the text is asked for, so the literal follows its current
            // state.
            return literalCode(ui->MsgBox_RichEdit1->Text(), ui->CB_MsgBox_BreakLines->isChecked());
        });
    // The switch works on the flag inside carried_ by reference, so Request() picks up a change
    // without any copying.
    captionIsCode_ = addCodeSwitch(
        ui->Edit_MsgBox_Caption, kCaptionIsCodeEntry, "MenuMsgBox_CaptionIsCode",
        [this]() -> bool& { return carried_.captionIsCode; },
        [this] { return quotedText(ui->Edit_MsgBox_Caption->Text()); });
    setUpNote(ui->Label_MsgBox_Carried,
              [this](const QString& link) { MsgBox_CarriedLinkClick(link); });

    bindHandlers();
    setRequest(MessageBoxRequest{});
}

void TMessageBoxPage::bindHandlers() {
    // The wrapper takes no arguments, so Qt drops the index or check state the signal carries; the
    // handlers read the controls themselves.
    const auto guarded = [](auto action) { return [action] { platform::guard(action); }; };
    connect(ui->CB_MsgBox_Buttons, &QComboBox::currentIndexChanged, this,
            guarded([this] { showButtonSet(); }));
    connect(ui->CB_MsgBox_Help, &QCheckBox::toggled, this, guarded([this] { showButtonSet(); }));
    connect(ui->CB_MsgBox_Function, &QComboBox::currentIndexChanged, this,
            guarded([this] { showFunction(); }));
}

// ---- Shown state ---------------------------------------------------------------------

void TMessageBoxPage::showButtonSet() {
    // A combo box without a selection reports -1, which is treated as the first set.
    const int set = std::max(0, ui->CB_MsgBox_Buttons->currentIndex());
    for (int i = 0; i < kBoxResultCount; ++i) {
        // Disabling leaves the tick in place: Request() still reports it, and it shows again when
        // a set that gives the result returns.
        results_[i]->setEnabled(boxSetGives(set, i));
    }
    // Only as many default buttons as the box has, the one chosen kept where it still is.
    const int count = boxButtonCount(set, ui->CB_MsgBox_Help->isChecked());
    // Read before the list changes, since removing the current entry would move the index.
    const int chosen = ui->CB_MsgBox_DefaultButton->currentIndex();
    // Keeps the temporary indexes of the rebuild from reaching anything connected to the box.
    const QSignalBlocker blocker(ui->CB_MsgBox_DefaultButton);
    while (ui->CB_MsgBox_DefaultButton->count() > count) {
        ui->CB_MsgBox_DefaultButton->removeItem(ui->CB_MsgBox_DefaultButton->count() - 1);
    }
    while (ui->CB_MsgBox_DefaultButton->count() < count) {
        // The current count is the index of the next missing caption: growing from two entries to
        // four adds captions 2 and 3.
        ui->CB_MsgBox_DefaultButton->addItem(
            defaultButtonCaptions_.value(ui->CB_MsgBox_DefaultButton->count()));
    }
    ui->CB_MsgBox_DefaultButton->setDropDownCount(count);
    // With the fourth button chosen (3) and a set of two, the clamp gives 1, the last one left.
    // Going back to four buttons keeps 1; the earlier choice is not remembered. The count must be
    // at least 1 for the clamp's range to be valid.
    ui->CB_MsgBox_DefaultButton->setCurrentIndex(std::clamp(chosen, 0, count - 1));
}

// Tests both conditions together, so that neither a change of function nor a change of locks can
// enable a handle field that the other rules out.
void TMessageBoxPage::showFunction() {
    const int function = std::max(0, ui->CB_MsgBox_Function->currentIndex());
    ui->Edit_MsgBox_Handle->setEnabled(kBoxFunctions[function].takesHandle &&
                                       !fixed(BoxPart::Handle));
}

bool TMessageBoxPage::fixed(BoxPart part) const {
    return std::ranges::any_of(locked_, [part](const BoxLockedPart& l) { return l.part == part; });
}

// Call this after setRequest(), which empties the list.
void TMessageBoxPage::setLockedParts(std::vector<BoxLockedPart> locked) {
    locked_ = std::move(locked);
    showLockedParts();
    showCarriedNote();
}

// The text fields become read-only instead of disabled, so their text can still be selected; their
// code switches are separate actions and need disabling on their own.
void TMessageBoxPage::showLockedParts() {
    ui->MsgBox_RichEdit1->setReadOnly(fixed(BoxPart::Message));
    messageIsCode_->setEnabled(!fixed(BoxPart::Message));
    ui->Edit_MsgBox_Caption->setReadOnly(fixed(BoxPart::Caption));
    captionIsCode_->setEnabled(!fixed(BoxPart::Caption));
    // The element type is spelled out because the list mixes combo boxes with a check box, from
    // which no common type would be deduced.
    for (QWidget* flags : std::initializer_list<QWidget*>{
             ui->CB_MsgBox_Buttons, ui->CB_MsgBox_Help, ui->CB_MsgBox_Icon,
             ui->CB_MsgBox_DefaultButton, ui->CB_MsgBox_Modality}) {
        flags->setEnabled(!fixed(BoxPart::Flags));
    }
    for (QCheckBox* flag : otherFlags_) {
        flag->setEnabled(!fixed(BoxPart::Flags));
    }
    // The handle's lock is applied there, along with the function's own condition.
    showFunction();
}

// Changes carried_ alone, so the next Request() already lacks what was removed; an unknown link
// only redraws the note.
void TMessageBoxPage::MsgBox_CarriedLinkClick(const QString& link) {
    if (link == QLatin1String(kComparisonLink)) {
        carried_.comparison = Comparison::Equal;
    } else if (link == QLatin1String(kCarriedFlagsLink)) {
        carried_.carriedFlags = {};
    }
    showCarriedNote();
}

void TMessageBoxPage::showCarriedNote() {
    QList<NotePart> parts = callNoteParts(carried_.comparison, carried_.embedded);
    appendLockedParts(parts, locked_, [](const BoxLockedPart& locked) {
        return locked.part == BoxPart::Handle    ? "Handle"
               : locked.part == BoxPart::Message ? "Text"
               : locked.part == BoxPart::Caption ? "Caption"
                                                 : "Flags";
    });
    // The flags that the page has no control for, unless the flags are fixed.
    QStringList flags;
    for (int i = 0; i < kBoxCarriedFlagCount; ++i) {
        if (carried_.carriedFlags[i]) {
            flags << QString::fromUtf8(kBoxCarriedFlags[i].identifier);
        }
    }
    if (!flags.isEmpty()) {
        const bool fixed = std::ranges::any_of(
            locked_, [](const BoxLockedPart& l) { return l.part == BoxPart::Flags; });
        // Two kept flags are joined as "A or B" in one part, whose link drops them together. Fixed
        // flags get an empty link, so they cannot be removed.
        parts.append({QString::fromUtf8(kKeepsNote).arg(flags.join(QStringLiteral(" or "))),
                      fixed ? QString() : QLatin1String(kCarriedFlagsLink)});
    }
    showNote(ui->Label_MsgBox_Carried, parts);
}

// ---- The request ---------------------------------------------------------------------

MessageBoxRequest TMessageBoxPage::Request() const {
    // Brings along the comparison, the embedded call, the carried flags and the code modes, which
    // no line below sets.
    MessageBoxRequest request = carried_;
    request.message = ui->MsgBox_RichEdit1->Text();
    request.breakLines = ui->CB_MsgBox_BreakLines->isChecked();
    request.caption = ui->Edit_MsgBox_Caption->Text();
    request.buttonSet = std::max(0, ui->CB_MsgBox_Buttons->currentIndex());
    request.help = ui->CB_MsgBox_Help->isChecked();
    // The list is one ahead of the icon index: entry 0 gives -1, entry 1 gives icon 0.
    // setRequest() adds the one back.
    request.icon = ui->CB_MsgBox_Icon->currentIndex() - 1;
    request.defaultButton = std::max(0, ui->CB_MsgBox_DefaultButton->currentIndex());
    request.modality = std::max(0, ui->CB_MsgBox_Modality->currentIndex());
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        request.otherFlags[i] = otherFlags_[i]->isChecked();
    }
    for (int i = 0; i < kBoxResultCount; ++i) {
        request.returnValues[i] = results_[i]->isChecked();
    }
    request.shape = shapeOf(shapeButtons());
    request.function = kBoxFunctions[std::max(0, ui->CB_MsgBox_Function->currentIndex())].function;
    request.handle = ui->Edit_MsgBox_Handle->Text();
    return request;
}

// Replaces the whole state, locks included. Out-of-range indexes for the set, icon, default button
// and modality are clamped to what the lists offer.
void TMessageBoxPage::setRequest(const MessageBoxRequest& request) {
    ui->MsgBox_RichEdit1->SetText(request.message);
    ui->CB_MsgBox_BreakLines->setChecked(request.breakLines);
    ui->Edit_MsgBox_Caption->SetText(request.caption);
    ui->CB_MsgBox_Help->setChecked(request.help);
    ui->CB_MsgBox_Buttons->setCurrentIndex(
        std::clamp(request.buttonSet, 0, kBoxButtonSetCount - 1));
    // Called directly because setting an index that is already current emits no signal. It must
    // come before the default button is set, whose list has to have its final length: a default of
    // 2 with a two-button set ends as 1.
    showButtonSet();
    ui->CB_MsgBox_Icon->setCurrentIndex(std::clamp(request.icon + 1, 0, kBoxIconCount));
    ui->CB_MsgBox_DefaultButton->setCurrentIndex(
        std::clamp(request.defaultButton, 0, ui->CB_MsgBox_DefaultButton->count() - 1));
    ui->CB_MsgBox_Modality->setCurrentIndex(std::clamp(request.modality, 0, kBoxModalityCount - 1));
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        otherFlags_[i]->setChecked(request.otherFlags[i]);
    }
    for (int i = 0; i < kBoxResultCount; ++i) {
        results_[i]->setChecked(request.returnValues[i]);
    }
    showShape(shapeButtons(), request.shape, request.embedded);
    // Relies on the enumerator's value being the function's position in kBoxFunctions.
    ui->CB_MsgBox_Function->setCurrentIndex(static_cast<int>(request.function));
    ui->Edit_MsgBox_Handle->SetText(request.handle);
    showFunction();
    // Comes before the refreshes below, since the code switches and the note read from carried_.
    carried_ = request;
    carried_.message.clear(); // the fields hold them
    carried_.caption.clear();
    // The old locks belonged to the previous call; showLockedParts() below then frees its
    // controls.
    locked_.clear();
    showCodeLooks();
    showLockedParts();
    showCarriedNote();
}

// The one place that pairs buttons with shapes, so that reading and showing a shape use the same
// order.
ShapeButtons TMessageBoxPage::shapeButtons() const {
    return {ui->RB_MsgBox_Message, ui->RB_MsgBox_MessageThen, ui->RB_MsgBox_MessageCase};
}

// ---- The commands --------------------------------------------------------------------

bool TMessageBoxPage::MsgBox_Start() {
    return host_.write(generate(Request()));
}

// Generates first and shows the box only if that succeeded, so a preview also refreshes the output
// pane.
bool TMessageBoxPage::MsgBox_Preview() {
    if (!MsgBox_Start()) {
        return false;
    }
    const MessageBoxRequest request = Request();
    // Texts marked as code go through a conversion for display, others appear as typed. Modality,
    // the other flags, the function and the handle are not passed on, and the button pressed is
    // ignored.
    platform::MessageBox(previewText(request.message, request.messageIsCode, request.breakLines),
                         request.captionIsCode ? codePreviewText(request.caption) : request.caption,
                         request.buttonSet, request.help, request.icon, request.defaultButton);
    return true;
}

// ---- The page's row ----------------------------------------------------------------

namespace messagebox {

namespace {

// The main window finds a request's tab by comparing the address of this row's function, so
// callFunction() has to refer to the same object that requests name.
const FunctionPage kPage{callFunction(), "TBMessageBox", "MessageBox", makePage<TMessageBoxPage>};

} // namespace

const FunctionPage& page() {
    return kPage;
}

} // namespace messagebox

} // namespace quorvel
