// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reShowMessagePage.h"

#include "carriednote.h"
#include "core/literal.h"
#include "core/pascalcode.h"
#include "core/showmessagefunction.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "ui_reShowMessagePage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <optional>
#include <utility>

namespace quorvel {

namespace {

// The preview's dialog: Custom, the type without a picture, titled with the application's
// title as the library titles it, and its one OK button.
constexpr int kCustomDialogType = 4;

} // namespace

TShowMessagePage::TShowMessagePage(QWidget* parent, const PageHost& host)
    : TRequestPage(parent, host) {}

// Defined where Ui::TShowMessagePage is complete, which deleting ui requires.
TShowMessagePage::~TShowMessagePage() = default;

void TShowMessagePage::buildControls() {
    ui = std::make_unique<Ui::TShowMessagePage>();
    ui->setupUi(this);
    // The entries follow the order of kShowFunctions. setRequest uses a ShowFunction's value as
    // the list's index and showFunction casts the index back, so the table's order and the enum's
    // values have to agree.
    for (const ShowFunctionInfo& function : kShowFunctions) {
        ui->CB_ShowMsg_Function->addItem(
            QString::fromLatin1(function.identifier.data(), function.identifier.size()));
    }
    ui->CB_ShowMsg_Function->setDropDownCount(ui->CB_ShowMsg_Function->count());
    takeTabStops(ui->ShowMsg_RichEdit1);
    setUpCommands(
        ui->Button_ShowMsg_Start, [this] { ShowMsg_Start(); }, ui->Button_ShowMsg_Preview,
        [this] { ShowMsg_Preview(); }, ui->Button_ShowMsg_CopyToClipboard);
    // The flag lives in carried_, so Request() copies it without reading a control; the code
    // itself is made from the text and the line-break box as they stand.
    messageIsCode_ = addCodeSwitch(
        ui->ShowMsg_RichEdit1, kMessageIsCodeEntry, "MenuShowMsg_MessageIsCode",
        [this]() -> bool& { return carried_.messageIsCode; },
        [this] {
            return literalCode(ui->ShowMsg_RichEdit1->Text(),
                               ui->CB_ShowMsg_BreakLines->isChecked());
        });
    setUpNote(ui->Label_ShowMsg_Carried);

    // Connected once the list is filled, so the jump from index -1 to 0 at the first entry goes
    // unheard. setRequest below still reaches showFunction, through setLockedParts.
    connect(ui->CB_ShowMsg_Function, &QComboBox::currentIndexChanged, this,
            [this] { platform::guard([this] { showFunction(); }); });
    setRequest(ShowMessageRequest{});
}

// ---- Shown state ---------------------------------------------------------------------

bool TShowMessagePage::fixed(ShowPart part) const {
    return std::ranges::any_of(locked_, [part](const ShowLockedPart& l) { return l.part == part; });
}

void TShowMessagePage::showFunction() {
    // An empty choice, index -1, counts as the first function.
    const auto function =
        static_cast<ShowFunction>(std::max(0, ui->CB_ShowMsg_Function->currentIndex()));
    // A field the chosen function doesn't use is disabled but keeps its text, so switching to
    // another function and back loses nothing.
    ui->Edit_ShowMsg_Args->setEnabled(function == ShowFunction::Fmt && !fixed(ShowPart::Arguments));
    ui->Edit_ShowMsg_X->setEnabled(function == ShowFunction::Pos && !fixed(ShowPart::X));
    ui->Edit_ShowMsg_Y->setEnabled(function == ShowFunction::Pos && !fixed(ShowPart::Y));
}

void TShowMessagePage::setLockedParts(std::vector<ShowLockedPart> locked) {
    // Must come first, since fixed() and showFunction read locked_. With X alone locked, the list
    // of functions and X are disabled while Y stays open for ShowMessagePos; with an empty list
    // everything the function uses is open.
    locked_ = std::move(locked);
    // Read-only rather than disabled, so the text can still be selected and copied.
    ui->ShowMsg_RichEdit1->setReadOnly(fixed(ShowPart::Message));
    messageIsCode_->setEnabled(!fixed(ShowPart::Message));
    // A part of the function's arguments fixed fixes the function too.
    ui->CB_ShowMsg_Function->setEnabled(std::ranges::all_of(
        locked_, [](const ShowLockedPart& l) { return l.part == ShowPart::Message; }));
    showFunction();
    showCarriedNote();
}

void TShowMessagePage::showCarriedNote() {
    // No comparison is kept in this page's request, so the constant Equal is passed in its place.
    QList<NotePart> parts = callNoteParts(Comparison::Equal, carried_.embedded);
    appendLockedParts(parts, locked_, [](const ShowLockedPart& locked) {
        return locked.part == ShowPart::Message     ? "Text"
               : locked.part == ShowPart::Arguments ? "Format Arguments"
               : locked.part == ShowPart::X         ? "X"
                                                    : "Y";
    });
    showNote(ui->Label_ShowMsg_Carried, parts);
}

// ---- The request ---------------------------------------------------------------------

ShowMessageRequest TShowMessagePage::Request() const {
    // The copy brings what no control shows, such as the code flag; the fields cleared in
    // setRequest are filled in again here. Arguments, X and Y are read whichever function is
    // chosen.
    ShowMessageRequest request = carried_;
    request.message = ui->ShowMsg_RichEdit1->Text();
    request.breakLines = ui->CB_ShowMsg_BreakLines->isChecked();
    request.function = kShowFunctions[static_cast<std::size_t>(
                                          std::max(0, ui->CB_ShowMsg_Function->currentIndex()))]
                           .function;
    request.arguments = ui->Edit_ShowMsg_Args->Text();
    request.x = ui->Edit_ShowMsg_X->Text();
    request.y = ui->Edit_ShowMsg_Y->Text();
    return request;
}

void TShowMessagePage::setRequest(const ShowMessageRequest& request) {
    ui->ShowMsg_RichEdit1->SetText(request.message);
    ui->CB_ShowMsg_BreakLines->setChecked(request.breakLines);
    // May run showFunction while the locks of the earlier call still hold; setLockedParts at the
    // end runs it again with none.
    ui->CB_ShowMsg_Function->setCurrentIndex(static_cast<int>(request.function));
    ui->Edit_ShowMsg_Args->SetText(request.arguments);
    ui->Edit_ShowMsg_X->SetText(request.x);
    ui->Edit_ShowMsg_Y->SetText(request.y);
    // Assigned before showCodeLooks, so that the looks follow the new request's flag and not the
    // old one's.
    carried_ = request;
    carried_.message.clear(); // the fields hold them
    carried_.arguments.clear();
    carried_.x.clear();
    carried_.y.clear();
    showCodeLooks();
    // Frees all parts and draws the note, so locks for this request have to be set after this
    // call.
    setLockedParts({});
}

// ---- The commands --------------------------------------------------------------------

bool TShowMessagePage::ShowMsg_Start() {
    return host_.write(generate(Request()));
}

bool TShowMessagePage::ShowMsg_Preview() {
    // Writes the call first; if the request isn't ready, no window opens.
    if (!ShowMsg_Start()) {
        return false;
    }
    const ShowMessageRequest request = Request();
    // Just the message goes in: arguments, X and Y don't affect the preview, so the three
    // functions look alike here. The buttons are a bit mask, with the one button's bit number as
    // the shift; a bit number of 2 would give 4.
    platform::MessageDlg(previewText(request.message, request.messageIsCode, request.breakLines),
                         dialogTypeFor(kCustomDialogType).code,
                         std::uint16_t{1} << kDialogButtons[0].bit, 0);
    return true;
}

// ---- The page's row ----------------------------------------------------------------

namespace showmessage {

namespace {

const FunctionPage kPage{callFunction(), "TBShowMessage", "ShowMessage",
                         makePage<TShowMessagePage>};

} // namespace

const FunctionPage& page() {
    return kPage;
}

} // namespace showmessage

} // namespace quorvel
