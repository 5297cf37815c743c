// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reMessageDlgPage.h"

#include "carriednote.h"
#include "core/convert.h"
#include "core/messagedlgfunction.h"
#include "core/pascalcode.h"
#include "core/texts.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "shapechoice.h"
#include "ui_reMessageDlgPage.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

// A part of the call as the note names it.
const char* lockedPartName(DialogPart part) {
    switch (part) {
    case DialogPart::Caption:
        return "Caption";
    case DialogPart::Message:
        return "Message";
    case DialogPart::DialogType:
        return "Dialog type";
    case DialogPart::Buttons:
        return "Buttons";
    case DialogPart::HelpContext:
        return "Help context";
    case DialogPart::DefaultButton:
        return "Default button";
    case DialogPart::PositionX:
        return "Position X";
    case DialogPart::PositionY:
        return "Position Y";
    case DialogPart::HelpFile:
        return "Help file";
    case DialogPart::CustomCaptions:
        return "Button captions";
    }
    return "";
}

// The boxes of a vocabulary table, found under the control names the table gives them, so
// that the table stays the one place that orders them.
template <std::size_t N, typename Table>
std::array<QCheckBox*, N> boxesOf(QWidget* form, const Table& table) {
    std::array<QCheckBox*, N> boxes{};
    for (std::size_t i = 0; i < N; ++i) {
        boxes[i] = form->findChild<QCheckBox*>(QString::fromLatin1(table[i].control));
        if (!boxes[i]) {
            throw std::logic_error("the layout lacks " + std::string(table[i].control));
        }
    }
    return boxes;
}

} // namespace

TMessageDlgPage::TMessageDlgPage(QWidget* parent, const PageHost& host)
    : TRequestPage(parent, host) {}

TMessageDlgPage::~TMessageDlgPage() = default;

void TMessageDlgPage::buildControls() {
    ui = std::make_unique<Ui::TMessageDlgPage>();
    ui->setupUi(this);
    ButtonBoxes = boxesOf<kButtonCount>(this, kDialogButtons);
    ReturnValueBoxes = boxesOf<kReturnValueCount>(this, kReturnValues);

    takeTabStops(ui->MsgDlg_RichEdit1);

    // The entries for what has no control of its own: the message field's code switch,
    // each button box's default-button entry, and the note on the rest.
    MessageIsCodeAction = addCodeSwitch(
        ui->MsgDlg_RichEdit1, kMessageIsCodeEntry, "MenuMsgDlg_MessageIsCode",
        [this]() -> bool& { return carried_.messageIsCode; },
        [this] { return messageCodeText(Request()); });
    for (std::size_t i = 0; i < ButtonBoxes.size(); ++i) {
        DefaultButtonActions[i] =
            new QAction(QString::fromUtf8(kDefaultButtonEntry), ButtonBoxes[i]);
        DefaultButtonActions[i]->setObjectName(QStringLiteral("MenuMsgDlg_DefaultButton"));
        DefaultButtonActions[i]->setCheckable(true);
        ButtonBoxes[i]->addAction(DefaultButtonActions[i]);
        ButtonBoxes[i]->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    setUpNote(ui->Label_MsgDlg_Carried,
              [this](const QString& link) { MsgDlg_CarriedLinkClick(link); });

    bindHandlers();
    platform::guard([this] { FormCreate(this); });
}

void TMessageDlgPage::bindHandlers() {
    // Which event of which control runs which handler. Each handler runs through the
    // guard, which reports what escapes it in the error box; the sender it is handed is
    // the control that raised the event.
    setUpCommands(
        ui->Button_MsgDlg_Start, [this] { Button_MsgDlg_StartClick(ui->Button_MsgDlg_Start); },
        ui->Button_MsgDlg_Preview,
        [this] { Button_MsgDlg_PreviewClick(ui->Button_MsgDlg_Preview); },
        ui->Button_MsgDlg_CopyToClipboard,
        [this] { Button_MsgDlg_CopyToClipboardClick(ui->Button_MsgDlg_CopyToClipboard); });
    ui->Edit_MsgDlg_HelpContext->setOnKeyPress([this](QObject* sender, char& key) {
        platform::guard([&] { MsgDlg_EditOnlyNums(sender, key); });
    });
    for (std::size_t i = 0; i < ButtonBoxes.size(); ++i) {
        connect(DefaultButtonActions[i], &QAction::triggered, this, [this, i](bool checked) {
            platform::guard([&] { MsgDlg_DefaultButtonClick(i, checked); });
        });
        // The note says which ticked results no ticked button gives.
        connect(ButtonBoxes[i], &QCheckBox::toggled, this,
                [this] { platform::guard([&] { showCarriedNote(); }); });
        // Unticking the default button leaves the call without one.
        connect(ButtonBoxes[i], &QCheckBox::toggled, this, [this, i](bool checked) {
            if (!checked && carried_.defaultButton == static_cast<int>(i)) {
                platform::guard([&] { MsgDlg_DefaultButtonClick(i, false); });
            }
        });
    }
    for (QCheckBox* box : ReturnValueBoxes) {
        connect(box, &QCheckBox::toggled, this,
                [this] { platform::guard([&] { showCarriedNote(); }); });
    }
    for (QRadioButton* shape :
         {ui->RB_MsgDlg_Message, ui->RB_MsgDlg_MessageThen, ui->RB_MsgDlg_MessageCase}) {
        connect(shape, &QAbstractButton::toggled, this,
                [this] { platform::guard([&] { showCarriedNote(); }); });
    }
}

// ---- Handlers ----------------------------------------------------------------------

void TMessageDlgPage::FormCreate(QObject*) {
    ui->CB_MsgDlg_PredefinedTypes->setItemIndex(kStartupDialogType);
    ui->CB_MsgDlg_PredefinedTypes->setDropDownCount(ui->CB_MsgDlg_PredefinedTypes->count());
}

void TMessageDlgPage::MsgDlg_EditOnlyNums(QObject*, char& Key) {
    if (Key == 8 || (Key >= '0' && Key <= '9')) {
        return;
    }
    Key = 9;
}

void TMessageDlgPage::Button_MsgDlg_StartClick(QObject*) {
    MsgDlg_Start();
}

void TMessageDlgPage::Button_MsgDlg_CopyToClipboardClick(QObject*) {
    copyPane();
}

void TMessageDlgPage::Button_MsgDlg_PreviewClick(QObject*) {
    if (!MsgDlg_Start()) {
        return;
    }
    const std::string message = MsgDlg_GetText(true);
    const std::uint8_t dlgType = MsgDlg_GetPreviewDlgType();
    const std::uint16_t buttons = MsgDlg_GetPreviewButtons();
    const std::int32_t helpContext = strToInt(ui->Edit_MsgDlg_HelpContext->Text());
    // The caption as the dialog's title, the default button as its default.
    const DialogRequest request = Choices();
    std::optional<std::string> caption;
    if (request.caption) {
        caption = request.captionIsCode ? codePreviewText(*request.caption) : *request.caption;
    }
    const int defaultButton = request.defaultButton >= 0 && request.defaultButton < kButtonCount
                                  ? kDialogButtons[request.defaultButton].bit
                                  : -1;
    platform::MessageDlg(message, dlgType, buttons, helpContext, caption, defaultButton);
}

void TMessageDlgPage::MsgDlg_DefaultButtonClick(std::size_t i, bool chosen) {
    if (chosen) {
        carried_.defaultButton = static_cast<int>(i);
        ButtonBoxes[i]->setChecked(true);
    } else if (carried_.defaultButton == static_cast<int>(i)) {
        carried_.defaultButton = -1;
    }
    showDefaultButton();
}

void TMessageDlgPage::MsgDlg_CarriedLinkClick(const QString& link) {
    if (link == QLatin1String("caption")) {
        carried_.caption.reset();
        carried_.captionIsCode = false;
    } else if (link == QLatin1String("variant")) {
        clearVariant(carried_);
    } else if (link == QLatin1String(kComparisonLink)) {
        carried_.comparison = Comparison::Equal;
    }
    showCarriedNote();
}

void TMessageDlgPage::showDefaultButton() {
    if (!buttonBoxWidths_) {
        // None is bold yet: each box has the width the page was laid out with.
        buttonBoxWidths_.emplace();
        for (std::size_t i = 0; i < ButtonBoxes.size(); ++i) {
            (*buttonBoxWidths_)[i] = ButtonBoxes[i]->width();
        }
    }
    for (std::size_t i = 0; i < ButtonBoxes.size(); ++i) {
        QCheckBox* box = ButtonBoxes[i];
        const bool chosen = carried_.defaultButton == static_cast<int>(i);
        DefaultButtonActions[i]->setChecked(chosen);
        if (box->font().bold() == chosen) {
            continue;
        }
        // The group's font, bold and underlined for the chosen box. (A default font set to have the
        // group's again would give the box its class's application font instead.)
        QFont font = box->parentWidget()->font();
        font.setBold(chosen);
        // Underlined too: at the window's size Tahoma's bold face draws strokes as thin as
        // the regular one's, and the choice must show whatever the font.
        font.setUnderline(chosen);
        box->setFont(font);
        // Bold needs more room: the box grows to its caption, within its group's border.
        box->resize((*buttonBoxWidths_)[i], box->height());
        if (chosen) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect text =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            const int wanted = std::max(
                box->sizeHint().width(),
                box->width() + box->fontMetrics().horizontalAdvance(box->text()) - text.width());
            const int room = box->parentWidget()->contentsRect().right() + 1 - box->x();
            box->resize(std::clamp(wanted, box->width(), std::max(box->width(), room)),
                        box->height());
        }
    }
}

void TMessageDlgPage::showCarriedNote() {
    QLabel* note = ui->Label_MsgDlg_Carried;
    QList<NotePart> parts = callNoteParts(carried_.comparison, carried_.embedded);
    if (const std::string dead = unreachableText(unreachableResults(Choices())); !dead.empty()) {
        parts.prepend({QString::fromStdString(dead), QString()});
    }
    appendLockedParts(parts, locked_,
                      [](const LockedPart& locked) { return lockedPartName(locked.part); });
    // A variant of MessageDlg: its parts, the title among them, and a link that makes the
    // call plain MessageDlg. Cut short to what the note's width leaves it.
    if (const std::string variant = variantNoteText(carried_); !variant.empty()) {
        QString text = QString::fromStdString(variant).left(512);
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        const bool fixed = std::ranges::any_of(locked_, [](const LockedPart& l) {
            return l.part != DialogPart::Message && l.part != DialogPart::DialogType &&
                   l.part != DialogPart::Buttons && l.part != DialogPart::HelpContext &&
                   l.part != DialogPart::DefaultButton;
        });
        parts.prepend({QString(), fixed ? QString() : QStringLiteral("variant")});
        const QFontMetrics metrics(note->font());
        const int room = note->width() - metrics.horizontalAdvance(noteText(parts));
        parts[0].text = metrics.elidedText(text, Qt::ElideRight, std::max(0, room));
    }
    if (carried_.caption && !variantInfo(carried_.variant).title) {
        // Cut short to what the note's width leaves it (the note measured whole, as drawn).
        // Beyond a few hundred characters no caption can show anyway.
        constexpr qsizetype kLongestShown = 512;
        QString caption = QString::fromUtf8(captionCodeText(carried_)).left(kLongestShown);
        if (!caption.isEmpty() && caption.back().isHighSurrogate()) {
            caption.chop(1);
        }
        // A caption written as code may run over lines; the note has one.
        caption.replace(QLatin1String("\r\n"), QLatin1String(" "));
        const QFontMetrics metrics(note->font());
        const auto partOf = [&](const QString& text) {
            return QString::fromUtf8(kCaptionNote).arg(text);
        };
        // A caption that a directive fixes cannot be taken away.
        const bool fixed = std::ranges::any_of(
            locked_, [](const LockedPart& l) { return l.part == DialogPart::Caption; });
        parts.prepend({partOf(QString()), fixed ? QString() : QStringLiteral("caption")});
        int room = note->width() - metrics.horizontalAdvance(noteText(parts));
        for (;;) {
            parts[0].text = partOf(metrics.elidedText(caption, Qt::ElideRight, std::max(0, room)));
            const int excess = metrics.horizontalAdvance(noteText(parts)) - note->width();
            if (excess <= 0 || room <= 0) {
                break;
            }
            room -= excess;
        }
    }
    showNote(note, parts);
}

// ---- The request ---------------------------------------------------------------------

DialogRequest TMessageDlgPage::Request() const {
    DialogRequest request = Choices();
    request.message = ui->MsgDlg_RichEdit1->Text();
    return request;
}

DialogRequest TMessageDlgPage::Choices() const {
    DialogRequest request = carried_;
    for (std::size_t i = 0; i < ButtonBoxes.size(); ++i) {
        request.buttons[i] = ButtonBoxes[i]->isChecked();
    }
    for (std::size_t i = 0; i < ReturnValueBoxes.size(); ++i) {
        request.returnValues[i] = ReturnValueBoxes[i]->isChecked();
    }
    request.dialogTypeIndex = ui->CB_MsgDlg_PredefinedTypes->ItemIndex();
    request.helpContext = ui->Edit_MsgDlg_HelpContext->Text();
    request.breakLines = ui->CB_MsgDlg_BreakLines->isChecked();
    request.shape = shapeOf(shapeButtons());
    return request;
}

void TMessageDlgPage::setRequest(const DialogRequest& request) {
    ui->MsgDlg_RichEdit1->SetText(request.message);
    for (std::size_t i = 0; i < ButtonBoxes.size(); ++i) {
        ButtonBoxes[i]->setChecked(request.buttons[i]);
    }
    for (std::size_t i = 0; i < ReturnValueBoxes.size(); ++i) {
        ReturnValueBoxes[i]->setChecked(request.returnValues[i]);
    }
    // No item first: selecting the item that is current would leave text typed over it.
    ui->CB_MsgDlg_PredefinedTypes->setItemIndex(-1);
    ui->CB_MsgDlg_PredefinedTypes->setItemIndex(request.dialogTypeIndex);
    ui->Edit_MsgDlg_HelpContext->SetText(request.helpContext);
    ui->CB_MsgDlg_BreakLines->setChecked(request.breakLines);
    showShape(shapeButtons(), request.shape, request.embedded);
    // Last, so that the boxes unticked above do not clear its default button.
    carried_ = request;
    carried_.message.clear(); // the message field holds it
    locked_.clear();
    showCodeLooks();
    showDefaultButton();
    showLockedParts();
    showCarriedNote();
}

void TMessageDlgPage::setLockedParts(std::vector<LockedPart> locked) {
    locked_ = std::move(locked);
    showLockedParts();
    showCarriedNote();
}

void TMessageDlgPage::showLockedParts() {
    const auto fixed = [this](DialogPart part) {
        return std::ranges::any_of(locked_, [part](const LockedPart& l) { return l.part == part; });
    };
    ui->MsgDlg_RichEdit1->setReadOnly(fixed(DialogPart::Message));
    MessageIsCodeAction->setEnabled(!fixed(DialogPart::Message));
    ui->CB_MsgDlg_PredefinedTypes->setEnabled(!fixed(DialogPart::DialogType));
    ui->Edit_MsgDlg_HelpContext->setEnabled(!fixed(DialogPart::HelpContext));
    for (QCheckBox* box : ButtonBoxes) {
        box->setEnabled(!fixed(DialogPart::Buttons));
    }
    for (QAction* action : DefaultButtonActions) {
        action->setEnabled(!fixed(DialogPart::DefaultButton));
    }
}

ShapeButtons TMessageDlgPage::shapeButtons() const {
    return {ui->RB_MsgDlg_Message, ui->RB_MsgDlg_MessageThen, ui->RB_MsgDlg_MessageCase};
}

// ---- Readiness -----------------------------------------------------------------------

std::uint8_t TMessageDlgPage::MsgDlg_IsUserReady() const {
    return readinessLevel(Request());
}

bool TMessageDlgPage::IsMsgDlgButtonsChecked() const {
    return anyButtonChecked(Choices());
}

bool TMessageDlgPage::IsMsgDlgReturnValueChecked() const {
    return anyReturnValueChecked(Choices());
}

void TMessageDlgPage::MsgDlg_MessageUserNotReady() {
    platform::MessageDlg(kNotReadyMessage, dialogTypeFor(kFallbackDialogType).code,
                         std::uint16_t{1} << kDialogButtons[0].bit, 0);
}

// ---- Fragments -----------------------------------------------------------------------

std::string TMessageDlgPage::MsgDlg_GetText(bool ForPreview) const {
    const DialogRequest request = Request();
    if (request.messageIsCode) {
        return ForPreview ? codePreviewText(request.message) : messageCodeText(request);
    }
    return messageFragment(request, ForPreview);
}

std::string TMessageDlgPage::MsgDlg_GetButtonsStr() const {
    return buttonsFragment(Choices());
}

std::string TMessageDlgPage::MsgDlg_GetReturnValueStr() const {
    return returnValueFragment(Choices());
}

std::string TMessageDlgPage::MsgDlg_GetDlgTypeStr() const {
    return dialogTypeFragment(Choices());
}

// ---- Generation ----------------------------------------------------------------------

bool TMessageDlgPage::MsgDlg_Start() {
    host_.pane->clearLines();
    switch (shapeOf(shapeButtons())) {
    case CallShape::Message:
        return MsgDlg_DoMessage();
    case CallShape::MessageThen:
        return MsgDlg_DoMessageThen();
    case CallShape::MessageCase:
        return MsgDlg_DoMessageCase();
    }
    return false;
}

bool TMessageDlgPage::MsgDlg_DoMessage() {
    return generateInto(CallShape::Message);
}

bool TMessageDlgPage::MsgDlg_DoMessageThen() {
    return generateInto(CallShape::MessageThen);
}

bool TMessageDlgPage::MsgDlg_DoMessageCase() {
    return generateInto(CallShape::MessageCase);
}

bool TMessageDlgPage::generateInto(CallShape shape) {
    DialogRequest request = Request();
    request.shape = shape;
    std::optional<std::string> text = generate(request);
    if (!text) {
        MsgDlg_MessageUserNotReady();
        return false;
    }
    if (!host_.mayWrite(*text)) {
        return false;
    }
    host_.pane->setWholeText(*text);
    host_.generated(*text);
    return true;
}

// ---- Preview arguments ---------------------------------------------------------------

std::uint8_t TMessageDlgPage::MsgDlg_GetPreviewDlgType() const {
    return previewDialogTypeCode(ui->CB_MsgDlg_PredefinedTypes->ItemIndex());
}

std::uint16_t TMessageDlgPage::MsgDlg_GetPreviewButtons() const {
    return previewButtons(Choices());
}

// ---- The page's row ----------------------------------------------------------------

namespace messagedlg {

// The page of its variants, whose tab follows (reMessageDlgVariantsPage.cpp).
const FunctionPage& variantsPage();

namespace {

const FunctionPage kPage{callFunction(), "TBMessageDlg", "MessageDlg", makePage<TMessageDlgPage>,
                         variantsPage};

} // namespace

const FunctionPage& page() {
    return kPage;
}

} // namespace messagedlg

} // namespace quorvel
