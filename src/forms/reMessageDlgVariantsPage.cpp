// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reMessageDlgVariantsPage.h"

#include "core/dialogvariants.h"
#include "core/literal.h"
#include "core/messagedlgfunction.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tsynedit.h"
#include "ui_reMessageDlgVariantsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace quorvel {

namespace {

// Passes the view's length along, because a string_view need not end in a null character.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// The checkable items of a list, one for each caption of a vocabulary table.
template <typename Table> void fillChecklist(QListWidget* list, const Table& table) {
    for (const auto& entry : table) {
        // The constructor appends the item to the list, which then owns it. Row i therefore stands
        // for entry i of the table, and setRequest and Request index the rows on that basis.
        auto* item = new QListWidgetItem(fromUtf8(entry.caption), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so the flag alone would not be
        // enough.
        item->setCheckState(Qt::Unchecked);
    }
}

// A line of the captions' box as a caption: a quoted Pascal string is its text, anything
// else code.
CustomCaption captionOfLine(const QString& line) {
    const std::string text = utf8(line.trimmed());
    // The size test keeps a single quote character from counting as both the opening and the
    // closing quote.
    bool quoted = text.size() >= 2 && text.front() == '\'' && text.back() == '\'';
    std::string literal;
    // Walks the characters between the outer quotes and turns each doubled quote into one: 'It''s'
    // gives It's. The line 'a' + 'b' meets a quote followed by a space, so the whole line counts
    // as code.
    for (std::size_t i = 1; quoted && i + 1 < text.size(); ++i) {
        if (text[i] == '\'') {
            // The first test stops an inner quote from pairing with the closing one: in 'a'' the
            // quote at index 2 has only the closing quote after it, so the line is code.
            if (i + 2 >= text.size() || text[i + 1] != '\'') {
                quoted = false; // a string that ends before the line does
            }
            ++i;
        }
        literal += text[i];
    }
    return quoted ? CustomCaption{literal, false} : CustomCaption{text, true};
}

} // namespace

TMessageDlgVariantsPage::TMessageDlgVariantsPage(QWidget* parent, const PageHost& host)
    : TRequestPage(parent, host) {}

// Defined in this file, where the included ui header makes the Ui class complete, as destroying a
// unique_ptr to it requires.
TMessageDlgVariantsPage::~TMessageDlgVariantsPage() = default;

// Fills the lists before the closing setRequest, which selects combo box rows by index and
// dereferences the list items it looks up.
void TMessageDlgVariantsPage::buildControls() {
    ui = std::make_unique<Ui::TMessageDlgVariantsPage>();
    ui->setupUi(this);
    for (const DialogVariantInfo& info : kDialogVariants) {
        ui->CB_Var_Function->addItem(fromUtf8(info.item));
    }
    for (const DialogType& type : kDialogTypes) {
        ui->CB_Var_Type->addItem(fromUtf8(type.item));
    }
    // None takes row 0, so button i sits in row i + 1; setRequest and Request shift the index by
    // one accordingly.
    ui->CB_Var_DefaultButton->addItem(QStringLiteral("None"));
    for (const DialogButton& button : kDialogButtons) {
        ui->CB_Var_DefaultButton->addItem(fromUtf8(button.caption));
    }
    for (const CallShapeInfo& shape : kCallShapes) {
        ui->CB_Var_Shape->addItem(fromUtf8(shape.caption));
    }
    fillChecklist(ui->LB_Var_Buttons, kDialogButtons);
    fillChecklist(ui->LB_Var_Returns, kReturnValues);

    // The list's type is spelled out because pointers to different widget classes give no common
    // type to deduce.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->CB_Var_Function, ui->Edit_Var_Title, ui->CB_Var_TitleIsCode, ui->Memo_Var_Message,
             ui->CB_Var_MessageIsCode, ui->CB_Var_Type, ui->Edit_Var_HelpContext, ui->Edit_Var_X,
             ui->Edit_Var_Y, ui->Edit_Var_HelpFile, ui->CB_Var_HelpFileIsCode,
             ui->CB_Var_DefaultButton, ui->Memo_Var_Captions, ui->CB_Var_Shape, ui->LB_Var_Buttons,
             ui->LB_Var_Returns, ui->Button_Var_Start, ui->Button_Var_CopyToClipboard}) {
        tabStops_ << widget;
    }

    connect(ui->Button_Var_Start, &QPushButton::clicked, this,
            [this] { platform::guard([this] { Var_Start(); }); });
    connect(ui->Button_Var_CopyToClipboard, &QPushButton::clicked, this,
            [this] { platform::guard([this] { copyPane(); }); });
    connect(ui->CB_Var_Function, &QComboBox::currentIndexChanged, this,
            [this] { platform::guard([this] { showVariantParts(); }); });

    // The start-up state: MessageDlgPos, the first page's own otherwise.
    DialogRequest startUp;
    startUp.variant = DialogVariant::Pos;
    setRequest(startUp);
}

// Changes only whether the controls are enabled. Their contents stay, so switching to another
// function and back loses nothing typed.
void TMessageDlgVariantsPage::showVariantParts() {
    const int index = ui->CB_Var_Function->currentIndex();
    // A combo box without a selection reports -1, which is taken as the first row.
    const DialogVariantInfo& info = kDialogVariants[static_cast<std::size_t>(std::max(0, index))];
    ui->Edit_Var_Title->setEnabled(info.title);
    ui->CB_Var_TitleIsCode->setEnabled(info.title);
    ui->Edit_Var_X->setEnabled(info.position);
    ui->Edit_Var_Y->setEnabled(info.position);
    ui->Edit_Var_HelpFile->setEnabled(info.helpFile);
    ui->CB_Var_HelpFileIsCode->setEnabled(info.helpFile);
    ui->Memo_Var_Captions->setEnabled(info.customCaptions);
}

// Stores the whole request before filling the controls, so that Request can later start from it
// and keep the values that have no control here.
void TMessageDlgVariantsPage::setRequest(const DialogRequest& request) {
    carried_ = request;
    const DialogVariantInfo& info = variantInfo(request.variant);
    // Uses the enum's value as the row, while Request goes from row to variant through
    // kDialogVariants. The two agree only as long as the table follows the enum's order.
    ui->CB_Var_Function->setCurrentIndex(static_cast<int>(request.variant));
    ui->Edit_Var_Title->setText(info.title && request.caption ? fromUtf8(*request.caption)
                                                              : QString());
    ui->CB_Var_TitleIsCode->setChecked(info.title && request.captionIsCode);
    ui->Memo_Var_Message->setPlainText(
        fromUtf8(request.message).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    ui->CB_Var_MessageIsCode->setChecked(request.messageIsCode);
    ui->CB_Var_Type->setCurrentIndex(request.dialogTypeIndex);
    ui->Edit_Var_HelpContext->setText(fromUtf8(request.helpContext));
    ui->Edit_Var_X->setText(fromUtf8(request.positionX));
    ui->Edit_Var_Y->setText(fromUtf8(request.positionY));
    ui->Edit_Var_HelpFile->setText(fromUtf8(request.helpFile));
    ui->CB_Var_HelpFileIsCode->setChecked(request.helpFileIsCode);
    // Button 2 selects row 3; -1 or any other index outside the button range selects None.
    ui->CB_Var_DefaultButton->setCurrentIndex(request.defaultButton >= 0 &&
                                                      request.defaultButton < kButtonCount
                                                  ? request.defaultButton + 1
                                                  : 0);
    QStringList captions;
    if (request.customCaptions) {
        for (const CustomCaption& caption : *request.customCaptions) {
            captions << fromUtf8(customCaptionCodeText(caption));
        }
    }
    ui->Memo_Var_Captions->setPlainText(captions.join(u'\n'));
    ui->CB_Var_Shape->setCurrentIndex(static_cast<int>(request.shape));
    for (int i = 0; i < kButtonCount; ++i) {
        ui->LB_Var_Buttons->item(i)->setCheckState(request.buttons[i] ? Qt::Checked
                                                                      : Qt::Unchecked);
    }
    for (int i = 0; i < kReturnValueCount; ++i) {
        ui->LB_Var_Returns->item(i)->setCheckState(request.returnValues[i] ? Qt::Checked
                                                                           : Qt::Unchecked);
    }
    // Called directly because currentIndexChanged is not emitted when the function's row stays the
    // same.
    showVariantParts();
}

// Overlays the controls' state on a copy of carried_, which itself stays unchanged, so repeated
// calls start from the same request.
DialogRequest TMessageDlgVariantsPage::Request() const {
    DialogRequest request = carried_;
    request.variant =
        kDialogVariants[static_cast<std::size_t>(std::max(0, ui->CB_Var_Function->currentIndex()))]
            .variant;
    const DialogVariantInfo& info = variantInfo(request.variant);
    // A function with a title gets a caption even when the field is empty. For one without, the
    // caption is dropped if the request last set had a title function; otherwise the carried
    // caption, which the field never showed, is kept.
    if (info.title) {
        request.caption = utf8(ui->Edit_Var_Title->text());
        request.captionIsCode = ui->CB_Var_TitleIsCode->isChecked();
    } else if (variantInfo(carried_.variant).title) {
        request.caption.reset(); // a title read stays with its function
        request.captionIsCode = false;
    }
    request.message = normalizeLineBreaks(utf8(ui->Memo_Var_Message->toPlainText()));
    request.messageIsCode = ui->CB_Var_MessageIsCode->isChecked();
    // Derived from the message, since the page reads no control for it: true when the normalized
    // text holds a CR LF pair, but never for a message written as code.
    request.breakLines =
        !request.messageIsCode && request.message.find("\r\n") != std::string::npos;
    request.dialogTypeIndex = ui->CB_Var_Type->currentIndex();
    request.helpContext = utf8(ui->Edit_Var_HelpContext->text());
    // The position and help file are read even while their controls are disabled, unlike the title
    // and the custom captions, which depend on the chosen function.
    request.positionX = utf8(ui->Edit_Var_X->text());
    request.positionY = utf8(ui->Edit_Var_Y->text());
    request.helpFile = utf8(ui->Edit_Var_HelpFile->text());
    request.helpFileIsCode = ui->CB_Var_HelpFileIsCode->isChecked();
    request.defaultButton = ui->CB_Var_DefaultButton->currentIndex() - 1;
    // Cleared first, so that captions from carried_ do not survive an emptied box or a function
    // that takes none.
    request.customCaptions.reset();
    const QString captions = ui->Memo_Var_Captions->toPlainText();
    // A box with nothing but white space leaves the captions unset instead of setting an empty
    // list.
    if (info.customCaptions && !captions.trimmed().isEmpty()) {
        std::vector<CustomCaption> list;
        for (const QString& line : captions.split(u'\n')) {
            // Blank lines do not count as captions: A, a blank line and B give two captions, with
            // B second.
            if (!line.trimmed().isEmpty()) {
                list.push_back(captionOfLine(line));
            }
        }
        request.customCaptions = std::move(list);
    }
    request.shape =
        kCallShapes[static_cast<std::size_t>(std::max(0, ui->CB_Var_Shape->currentIndex()))].shape;
    for (int i = 0; i < kButtonCount; ++i) {
        request.buttons[i] = ui->LB_Var_Buttons->item(i)->checkState() == Qt::Checked;
    }
    for (int i = 0; i < kReturnValueCount; ++i) {
        request.returnValues[i] = ui->LB_Var_Returns->item(i)->checkState() == Qt::Checked;
    }
    return request;
}

// Reads the controls once, so that generate and variantProblem judge the same request. The reason
// stays empty when there is text; otherwise it is the not-ready message, followed on a new line by
// the variant's problem if one is found.
bool TMessageDlgVariantsPage::Var_Start() {
    const DialogRequest request = Request();
    const std::optional<std::string> text = generate(request);
    std::string why;
    if (!text) {
        why = kNotReadyMessage;
        if (const std::optional<std::string> problem = variantProblem(request)) {
            why += "\r\n" + *problem + ".";
        }
    }
    return host_.write(text, why);
}

// ---- The page's row: a further page of MessageDlg's ----------------------------------

namespace messagedlg {

const FunctionPage& variantsPage() {
    // A local static is built on the first call, so callFunction does not run during static
    // initialization, and every caller gets the same object.
    static const FunctionPage page{callFunction(), "TBMessageDlgVariants", "Variants",
                                   makePage<TMessageDlgVariantsPage>};
    return page;
}

} // namespace messagedlg

} // namespace quorvel
