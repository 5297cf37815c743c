// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reMessageBoxPage.h"

#include "core/generator.h"
#include "core/pascalcode.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/runtime/clipboard.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tradiobutton.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

// The page's layout at 96 dots per inch and the window font's 13-pixel text height, as the first
// page's: x, y, width, height.
struct Place {
    int x, y, width, height;
};

// The group boxes' frame, as on the first page.
constexpr char kGroupSheet[] =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }\n"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }";

// The choices' captions, in their tables' order.
constexpr std::array<const char*, kBoxButtonSetCount> kButtonSetCaptions{
    "OK",      "OK, Cancel",    "Abort, Retry, Ignore",        "Yes, No, Cancel",
    "Yes, No", "Retry, Cancel", "Cancel, Try Again, Continue",
};
constexpr std::array<const char*, kBoxIconCount + 1> kIconCaptions{
    "None", "Error", "Question", "Warning", "Information"}; // None first: index icon + 1
constexpr std::array<const char*, kBoxDefaultButtonCount> kDefaultButtonCaptions{"First", "Second",
                                                                                 "Third", "Fourth"};
constexpr std::array<const char*, kBoxModalityCount> kModalityCaptions{"Application", "System",
                                                                       "Task"};
constexpr std::array<const char*, kBoxOtherFlagCount> kOtherFlagCaptions{
    "Set Foreground", "Topmost", "Right", "RTL Reading"};
constexpr std::array<const char*, kBoxResultCount> kResultCaptions{
    "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No", "Try Again", "Continue"};

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

template <typename W> W* placed(W* widget, const char* name, Place place) {
    widget->setObjectName(latin(name));
    widget->setGeometry(place.x, place.y, place.width, place.height);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* text, Place place) {
    return placed(new QLabel(latin(text), parent), name, place);
}

QCheckBox* checkBox(QWidget* parent, const std::string& name, const char* text, Place place) {
    return placed(new QCheckBox(latin(text), parent), name.c_str(), place);
}

template <std::size_t N>
platform::TComboBox* comboBox(QWidget* parent, const char* name, const char* accessibleName,
                              const std::array<const char*, N>& items, Place place) {
    auto* box = placed(new platform::TComboBox(parent), name, place);
    box->setAccessibleName(latin(accessibleName));
    for (const char* item : items) {
        box->addItem(latin(item));
    }
    box->setDropDownCount(static_cast<int>(N));
    return box;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const char* title, Place place) {
    auto* group = placed(new QGroupBox(latin(title), parent), name, place);
    group->setStyleSheet(latin(kGroupSheet));
    return group;
}

QStringList buttonPictureFiles(const QString& name) {
    const QString path = QStringLiteral(":/pictures/") + name;
    return {path + QStringLiteral(".rgba"), path + QStringLiteral("@2x.rgba")};
}

platform::TBitBtn* bitBtn(QWidget* parent, const char* name, const char* text, const char* picture,
                          Place place) {
    auto* button = placed(new platform::TBitBtn(parent), name, place);
    button->setText(latin(text));
    button->setIconSize(QSize(16, 16));
    button->setAutoDefault(false);
    button->setPicture(buttonPictureFiles(latin(picture)));
    return button;
}

// A literal text as the box shows it, or code as far as it can be shown.
std::string shownText(const std::string& text, bool isCode, bool breakLines) {
    if (isCode) {
        return codePreviewText(text);
    }
    std::string out;
    appendMessageText(out, text, breakLines, true);
    return out;
}

} // namespace

TMessageBoxPage::TMessageBoxPage(QWidget* parent, platform::TSynEdit* pane,
                                 std::function<void(const std::string&)> generated)
    : QWidget(parent), pane_(pane), generated_(std::move(generated)) {
    setObjectName(QStringLiteral("TBMessageBoxPage"));
    build();
    bindHandlers();
    setRequest(MessageBoxRequest{});
}

TMessageBoxPage::~TMessageBoxPage() = default;

void TMessageBoxPage::build() {
    label(this, "LabelMessageBoxText", "MessageBox Text", {4, 0, 90, 13});
    message_ = placed(new platform::TRichEdit(this), "MsgBox_RichEdit1", {4, 13, 397, 37});
    message_->setAccessibleName(QStringLiteral("MessageBox Text"));
    label(this, "Label_MsgBox_Caption", "Caption", {4, 58, 40, 13});
    caption_ = placed(new platform::TEdit(this), "Edit_MsgBox_Caption", {48, 54, 353, 21});
    caption_->setAccessibleName(QStringLiteral("Caption"));

    QGroupBox* results = groupBox(this, "GB_MsgBox_ReturnValue", "Return Value", {4, 80, 232, 70});
    // Three rows in numeric order, as far apart as the first page's; the first column holds
    // the short captions.
    constexpr std::array<Place, 3> kColumns{{{8, 0, 66, 17}, {76, 0, 76, 17}, {154, 0, 76, 17}}};
    for (int i = 0; i < kBoxResultCount; ++i) {
        const Place column = kColumns[i % 3];
        results_[i] = checkBox(results, "CB_MsgBox_Res_" + std::string(kBoxResults[i].identifier),
                               kResultCaptions[i],
                               {column.x, 16 + 17 * (i / 3), column.width, column.height});
    }

    label(this, "Label_MsgBox_Buttons", "Buttons", {4, 154, 110, 13});
    buttonSet_ =
        comboBox(this, "CB_MsgBox_Buttons", "Buttons", kButtonSetCaptions, {4, 170, 186, 24});
    help_ = checkBox(this, "CB_MsgBox_Help", "Help", {194, 174, 42, 17});
    label(this, "Label_MsgBox_Icon", "Icon", {4, 198, 110, 13});
    icon_ = comboBox(this, "CB_MsgBox_Icon", "Icon", kIconCaptions, {4, 214, 114, 24});
    label(this, "Label_MsgBox_DefaultButton", "Default Button", {122, 198, 110, 13});
    defaultButton_ = comboBox(this, "CB_MsgBox_DefaultButton", "Default Button",
                              kDefaultButtonCaptions, {122, 214, 114, 24});
    label(this, "Label_MsgBox_Modality", "Modality", {4, 242, 110, 13});
    modality_ =
        comboBox(this, "CB_MsgBox_Modality", "Modality", kModalityCaptions, {4, 258, 114, 24});
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        otherFlags_[i] = checkBox(this, "CB_MsgBox_" + std::string(kBoxOtherFlags[i].identifier),
                                  kOtherFlagCaptions[i], {122, 242 + 15 * i, 114, 17});
    }

    label(this, "Label_MsgBox_Function", "Function", {248, 80, 110, 13});
    std::array<const char*, kBoxFunctions.size()> functions{};
    for (std::size_t i = 0; i < functions.size(); ++i) {
        functions[i] = kBoxFunctions[i].identifier.data(); // literals, NUL-terminated
    }
    function_ = comboBox(this, "CB_MsgBox_Function", "Function", functions, {248, 96, 153, 24});
    label(this, "Label_MsgBox_Handle", "Handle", {248, 130, 48, 13});
    handle_ = placed(new platform::TEdit(this), "Edit_MsgBox_Handle", {300, 126, 101, 21});
    handle_->setAccessibleName(QStringLiteral("Handle"));

    breakLines_ = checkBox(this, "CB_MsgBox_BreakLines", "Break Lines", {248, 176, 97, 17});
    const std::array<const char*, 3> shapeNames{"RB_MsgBox_Message", "RB_MsgBox_MessageThen",
                                                "RB_MsgBox_MessageCase"};
    const std::array<const char*, 3> shapeTexts{"Message", "Message... Then", "Message... Case"};
    for (std::size_t i = 0; i < shapes_.size(); ++i) {
        shapes_[i] = placed(new platform::TRadioButton(this), shapeNames[i],
                            {248, 196 + 16 * static_cast<int>(i), 113, 17});
        shapes_[i]->setText(latin(shapeTexts[i]));
    }
    start_ = bitBtn(this, "Button_MsgBox_Start", "Start", "start", {248, 247, 150, 33});
    preview_ = bitBtn(this, "Button_MsgBox_Preview", "Preview", "preview", {248, 280, 75, 25});
    copy_ = bitBtn(this, "Button_MsgBox_CopyToClipboard", "Copy", "copy", {323, 280, 75, 25});

    // Tab order: down the page, then Start, Copy, Preview, as on the first page.
    QList<QWidget*> order{message_, caption_};
    for (QCheckBox* box : results_) {
        order << box;
    }
    order << buttonSet_ << help_ << icon_ << defaultButton_ << modality_;
    for (QCheckBox* box : otherFlags_) {
        order << box;
    }
    order << function_ << handle_ << breakLines_ << shapes_[0] << shapes_[1] << shapes_[2] << start_
          << copy_ << preview_;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
    tabStops_ = order;

    // The text fields' code switches, in their context menus.
    messageIsCode_ = new QAction(QString::fromUtf8(kMessageIsCodeEntry), this);
    messageIsCode_->setObjectName(QStringLiteral("MenuMsgBox_MessageIsCode"));
    messageIsCode_->setCheckable(true);
    message_->addAction(messageIsCode_);
    captionIsCode_ = new QAction(QString::fromUtf8(kCaptionIsCodeEntry), this);
    captionIsCode_->setObjectName(QStringLiteral("MenuMsgBox_CaptionIsCode"));
    captionIsCode_->setCheckable(true);
    caption_->addAction(captionIsCode_);
    caption_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TMessageBoxPage::bindHandlers() {
    const auto guarded = [](auto action) { return [action] { platform::guard(action); }; };
    connect(start_, &QPushButton::clicked, this, guarded([this] { MsgBox_Start(); }));
    connect(preview_, &QPushButton::clicked, this, guarded([this] { MsgBox_Preview(); }));
    connect(copy_, &QPushButton::clicked, this, guarded([this] { MsgBox_CopyToClipboard(); }));
    connect(buttonSet_, &QComboBox::currentIndexChanged, this,
            guarded([this] { showButtonSet(); }));
    connect(help_, &QCheckBox::toggled, this, guarded([this] { showButtonSet(); }));
    connect(function_, &QComboBox::currentIndexChanged, this, guarded([this] { showFunction(); }));
    connect(messageIsCode_, &QAction::triggered, this,
            [this](bool checked) { platform::guard([&] { MsgBox_MessageIsCodeClick(checked); }); });
    connect(captionIsCode_, &QAction::triggered, this,
            [this](bool checked) { platform::guard([&] { MsgBox_CaptionIsCodeClick(checked); }); });
}

// ---- Shown state ---------------------------------------------------------------------

void TMessageBoxPage::showButtonSet() {
    const int set = std::max(0, buttonSet_->currentIndex());
    for (int i = 0; i < kBoxResultCount; ++i) {
        results_[i]->setEnabled(boxSetGives(set, i));
    }
    // Only as many default buttons as the box has, the one chosen kept where it still is.
    const int count = boxButtonCount(set, help_->isChecked());
    const int chosen = defaultButton_->currentIndex();
    const QSignalBlocker blocker(defaultButton_);
    while (defaultButton_->count() > count) {
        defaultButton_->removeItem(defaultButton_->count() - 1);
    }
    while (defaultButton_->count() < count) {
        defaultButton_->addItem(latin(kDefaultButtonCaptions[defaultButton_->count()]));
    }
    defaultButton_->setDropDownCount(count);
    defaultButton_->setCurrentIndex(std::clamp(chosen, 0, count - 1));
}

void TMessageBoxPage::showFunction() {
    const int function = std::max(0, function_->currentIndex());
    handle_->setEnabled(kBoxFunctions[function].takesHandle);
}

void TMessageBoxPage::showCodeLooks() {
    messageIsCode_->setChecked(carried_.messageIsCode);
    if (carried_.messageIsCode != message_->hasCodeLook()) {
        message_->setCodeLook(carried_.messageIsCode ? std::optional<QFont>(pane_->font())
                                                     : std::nullopt);
    }
    captionIsCode_->setChecked(carried_.captionIsCode);
    caption_->setFont(carried_.captionIsCode ? pane_->font() : font());
}

void TMessageBoxPage::MsgBox_MessageIsCodeClick(bool checked) {
    if (checked != carried_.messageIsCode) {
        if (checked) {
            // The literal that Start writes for the text, as code.
            DialogRequest literal;
            literal.message = message_->Text();
            literal.breakLines = breakLines_->isChecked();
            message_->SetText(messageCodeText(literal));
        }
        carried_.messageIsCode = checked;
    }
    showCodeLooks();
}

void TMessageBoxPage::MsgBox_CaptionIsCodeClick(bool checked) {
    if (checked != carried_.captionIsCode) {
        if (checked) {
            // The literal that Start writes for the caption, as code.
            DialogRequest literal;
            literal.caption = caption_->Text();
            caption_->SetText(captionCodeText(literal));
        }
        carried_.captionIsCode = checked;
    }
    showCodeLooks();
}

// ---- The request ---------------------------------------------------------------------

MessageBoxRequest TMessageBoxPage::Request() const {
    MessageBoxRequest request = carried_;
    request.message = message_->Text();
    request.breakLines = breakLines_->isChecked();
    request.caption = caption_->Text();
    request.buttonSet = std::max(0, buttonSet_->currentIndex());
    request.help = help_->isChecked();
    request.icon = icon_->currentIndex() - 1;
    request.defaultButton = std::max(0, defaultButton_->currentIndex());
    request.modality = std::max(0, modality_->currentIndex());
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        request.otherFlags[i] = otherFlags_[i]->isChecked();
    }
    for (int i = 0; i < kBoxResultCount; ++i) {
        request.returnValues[i] = results_[i]->isChecked();
    }
    request.shape = selectedShape();
    request.function = kBoxFunctions[std::max(0, function_->currentIndex())].function;
    request.handle = handle_->Text();
    return request;
}

void TMessageBoxPage::setRequest(const MessageBoxRequest& request) {
    // A call inside another statement is written as the plain call alone.
    shapes_[1]->setEnabled(!request.embedded);
    shapes_[2]->setEnabled(!request.embedded);
    message_->SetText(request.message);
    breakLines_->setChecked(request.breakLines);
    caption_->SetText(request.caption);
    help_->setChecked(request.help);
    buttonSet_->setCurrentIndex(std::clamp(request.buttonSet, 0, kBoxButtonSetCount - 1));
    showButtonSet();
    icon_->setCurrentIndex(std::clamp(request.icon + 1, 0, kBoxIconCount));
    defaultButton_->setCurrentIndex(
        std::clamp(request.defaultButton, 0, defaultButton_->count() - 1));
    modality_->setCurrentIndex(std::clamp(request.modality, 0, kBoxModalityCount - 1));
    for (int i = 0; i < kBoxOtherFlagCount; ++i) {
        otherFlags_[i]->setChecked(request.otherFlags[i]);
    }
    for (int i = 0; i < kBoxResultCount; ++i) {
        results_[i]->setChecked(request.returnValues[i]);
    }
    switch (request.shape) {
    case CallShape::Message:
        shapes_[0]->setChecked(true);
        break;
    case CallShape::MessageThen:
        shapes_[1]->setChecked(true);
        break;
    case CallShape::MessageCase:
        shapes_[2]->setChecked(true);
        break;
    }
    function_->setCurrentIndex(static_cast<int>(request.function));
    handle_->SetText(request.handle);
    showFunction();
    carried_ = request;
    carried_.message.clear(); // the fields hold them
    carried_.caption.clear();
    showCodeLooks();
}

CallShape TMessageBoxPage::selectedShape() const {
    if (shapes_[0]->isChecked()) {
        return CallShape::Message;
    }
    if (shapes_[2]->isChecked()) {
        return CallShape::MessageCase;
    }
    return CallShape::MessageThen;
}

// ---- The commands --------------------------------------------------------------------

bool TMessageBoxPage::MsgBox_Start() {
    pane_->clearLines();
    std::optional<std::string> text = generate(Request());
    if (!text) {
        platform::MessageDlg(kNotReadyMessage, dialogTypeFor(kFallbackDialogType).code,
                             std::uint16_t{1} << kDialogButtons[0].bit, 0);
        return false;
    }
    pane_->setWholeText(*text);
    generated_(*text);
    return true;
}

bool TMessageBoxPage::MsgBox_Preview() {
    if (!MsgBox_Start()) {
        return false;
    }
    const MessageBoxRequest request = Request();
    platform::MessageBox(shownText(request.message, request.messageIsCode, request.breakLines),
                         request.captionIsCode ? codePreviewText(request.caption) : request.caption,
                         request.buttonSet, request.help, request.icon, request.defaultButton);
    return true;
}

void TMessageBoxPage::MsgBox_CopyToClipboard() {
    platform::setClipboardText(pane_->wholeText());
}

} // namespace quorvel
