// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reQuestionDlgPage.h"

#include "carriednote.h"
#include "core/literal.h"
#include "core/pascalcode.h"
#include "core/text.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tradiobutton.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "shapechoice.h"
#include "ui_reQuestionDlgPage.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <charconv>

namespace quorvel {

using questiondlg::HelpKind;
using questiondlg::QuestionButton;
using questiondlg::QuestionPart;
using questiondlg::QuestionRequest;
using questiondlg::QuestionText;

namespace {

// A caption cell's code flag.
constexpr int kIsCodeRole = Qt::UserRole;

// The value a result closes the preview's dialog with: an mr name's or a number's; 0 for a
// constant, whose value the page does not know.
int resultValue(const std::string& result) {
    // modalResultOf gives an index into kModalResults, not the value itself, and a negative number
    // for text that is no mr name.
    const int named = questiondlg::modalResultOf(result);
    if (named >= 0) {
        return questiondlg::kModalResults[named].value;
    }
    int value = 0;
    // from_chars leaves value alone when the text doesn't start with a number or the number
    // doesn't fit an int, so its error needs no check: "12" gives 12, a constant's name gives the
    // 0 set above.
    std::from_chars(result.data(), result.data() + result.size(), value);
    return value;
}

// A part of the call as the note names it.
const char* partName(questiondlg::QuestionPart part) {
    switch (part) {
    case questiondlg::QuestionPart::Caption:
        return "Caption";
    case questiondlg::QuestionPart::Message:
        return "Message";
    case questiondlg::QuestionPart::DialogType:
        return "Dialog type";
    case questiondlg::QuestionPart::Buttons:
        return "Buttons";
    case questiondlg::QuestionPart::Help:
        return "Help";
    }
    // Reached only by a value outside the cases above; an empty string rather than null, since the
    // note takes the result as text.
    return "";
}

// Makes a cell that can be ticked but not typed in, as ItemIsEditable is left out of its flags.
// The caller passes it to the table with setItem, which then owns it.
QTableWidgetItem* tickItem(bool ticked) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

// Makes no controls: ui is null until buildControls has run, and the methods that read or set
// controls need it.
TQuestionDlgPage::TQuestionDlgPage(QWidget* parent, const PageHost& host)
    : TRequestPage(parent, host) {}

// Defined here because deleting ui needs the complete Ui::TQuestionDlgPage, which the page's
// header only declares.
TQuestionDlgPage::~TQuestionDlgPage() = default;

// The order matters: setupUi makes the widgets that the rest uses, the code switches and
// connections follow, and the default request comes last because setting it touches nearly all of
// them.
void TQuestionDlgPage::buildControls() {
    ui = std::make_unique<Ui::TQuestionDlgPage>();
    ui->setupUi(this);
    QTableWidget* table = ui->Table_QDlg_Buttons;
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({QStringLiteral("Result"), QStringLiteral("Caption"),
                                      QStringLiteral("Default"), QStringLiteral("Cancel")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::Stretch);
    table->setColumnWidth(ResultColumn, 100);
    table->setColumnWidth(DefaultColumn, 52);
    table->setColumnWidth(CancelColumn, 52);
    table->verticalHeader()->setDefaultSectionSize(19);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->CB_QDlg_DlgType->setDropDownCount(ui->CB_QDlg_DlgType->count());
    // The help's two buttons and the shape's three are groups of their own.
    auto* help = new QButtonGroup(this);
    // Qt treats radio buttons under one parent as a single exclusive set unless they are grouped,
    // so without these groups choosing a help kind could uncheck the shape.
    help->addButton(ui->RB_QDlg_HelpContext);
    help->addButton(ui->RB_QDlg_HelpKeyword);
    auto* shape = new QButtonGroup(this);
    for (QRadioButton* button : {static_cast<QRadioButton*>(ui->RB_QDlg_Message),
                                 static_cast<QRadioButton*>(ui->RB_QDlg_MessageThen),
                                 static_cast<QRadioButton*>(ui->RB_QDlg_MessageCase)}) {
        shape->addButton(button);
    }
    takeTabStops(ui->QDlg_RichEdit1);
    setUpCommands(
        ui->Button_QDlg_Start, [this] { QDlg_Start(); }, ui->Button_QDlg_Preview,
        [this] { QDlg_Preview(); }, ui->Button_QDlg_CopyToClipboard);
    // The switch works on the flag inside carried_, so Request() takes it along with its copy of
    // carried_. The second function builds the code from the controls as they are when it is
    // called. The caption's switch below works the same way.
    messageIsCode_ = addCodeSwitch(
        ui->QDlg_RichEdit1, kMessageIsCodeEntry, "MenuQDlg_MessageIsCode",
        [this]() -> bool& { return carried_.messageIsCode; },
        [this] { return questiondlg::messageCode(Request()); });
    captionIsCode_ = addCodeSwitch(
        ui->Edit_QDlg_Caption, kCaptionIsCodeEntry, "MenuQDlg_CaptionIsCode",
        [this]() -> bool& { return carried_.caption.isCode; },
        [this] { return questiondlg::textCode(Request().caption); });
    // Following the comparison's link sets the carried comparison back to Equal, so the next
    // generated call no longer has the other one; the note is then drawn again from the new state.
    setUpNote(ui->Label_QDlg_Carried, [this](const QString& link) {
        if (link == QLatin1String(kComparisonLink)) {
            carried_.comparison = Comparison::Equal;
        }
        showCarriedNote();
    });

    // An exception must not pass through Qt's event handling, so each action runs inside
    // platform::guard, which reports it. The wrapper takes no arguments; Qt drops the ones the
    // signal sends.
    const auto guarded = [](auto action) { return [action] { platform::guard(action); }; };
    connect(ui->Button_QDlg_AddButton, &QPushButton::clicked, this, guarded([this] {
                addButtonRow(QuestionButton{"mrOk", std::nullopt, false, false});
            }));
    connect(ui->Button_QDlg_RemoveButton, &QPushButton::clicked, this, guarded([this] {
                // currentRow is -1 when no cell is current, and then the last row goes: with three
                // rows, row 2. In an empty table that also comes to -1, which removeRow ignores.
                const int row = ui->Table_QDlg_Buttons->currentRow();
                ui->Table_QDlg_Buttons->removeRow(
                    row >= 0 ? row : ui->Table_QDlg_Buttons->rowCount() - 1);
            }));
    // Connected before the itemChanged connection that redraws the note. Qt calls slots in the
    // order of connection, so the other rows' ticks are gone by the time the note reads the
    // buttons.
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        platform::guard([&] {
            if (item->column() == DefaultColumn || item->column() == CancelColumn) {
                markOnly(item->row(), item->column());
            }
        });
    });
    // The note says which compared results no button gives, as the buttons and the shape
    // change.
    connect(table->model(), &QAbstractItemModel::rowsRemoved, this,
            guarded([this] { showCarriedNote(); }));
    connect(table, &QTableWidget::itemChanged, this, guarded([this] { showCarriedNote(); }));
    for (QRadioButton* shape :
         {ui->RB_QDlg_Message, ui->RB_QDlg_MessageThen, ui->RB_QDlg_MessageCase}) {
        connect(shape, &QAbstractButton::toggled, this, guarded([this] { showCarriedNote(); }));
    }
    // Brings the controls, carried_ and the note into one consistent first state; it needs
    // everything set up above.
    setRequest(QuestionRequest{});
}

// Appends a row with an item in all four columns, which Request() relies on, as it reads the items
// without a null check. A button without a caption gets an empty cell, and Request() turns that
// back into no caption.
void TQuestionDlgPage::addButtonRow(const QuestionButton& button) {
    QTableWidget* table = ui->Table_QDlg_Buttons;
    // setItem makes the table emit itemChanged, and the note's handler would then call Request()
    // on a row whose later cells are still null.
    const QSignalBlocker blocker(table);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, ResultColumn, new QTableWidgetItem(QString::fromStdString(button.result)));
    auto* caption = new QTableWidgetItem(
        button.caption ? QString::fromStdString(button.caption->text) : QString());
    // The flag stays with the cell, so editing the text keeps it as code or as plain text, and
    // removing other rows can't shift it.
    caption->setData(kIsCodeRole, button.caption && button.caption->isCode);
    if (button.caption && button.caption->isCode) {
        caption->setFont(host_.pane->font());
    }
    table->setItem(row, CaptionColumn, caption);
    table->setItem(row, DefaultColumn, tickItem(button.isDefault));
    table->setItem(row, CancelColumn, tickItem(button.isCancel));
}

void TQuestionDlgPage::markOnly(int row, int column) {
    QTableWidget* table = ui->Table_QDlg_Buttons;
    // Clearing a tick changes nothing else, so a table with no default or no cancel button is
    // allowed.
    if (table->item(row, column)->checkState() != Qt::Checked) {
        return;
    }
    // Unticking another row would emit itemChanged and come back here for each one. Only the
    // table's own signals are held back; its model still tells the view to repaint. With row 0
    // ticked, ticking row 2 leaves just row 2.
    const QSignalBlocker blocker(table);
    for (int other = 0; other < table->rowCount(); ++other) {
        if (other != row) {
            table->item(other, column)->setCheckState(Qt::Unchecked);
        }
    }
}

void TQuestionDlgPage::setRequest(const QuestionRequest& request) {
    // Comes before the controls are set, because their signals can already redraw the note, which
    // reads carried_ through Request().
    carried_ = request;
    // Locks belong to the call set before. A caller that has locks for this request must pass them
    // to setLockedParts after this call, or they are lost here.
    locked_.clear();
    ui->QDlg_RichEdit1->SetText(request.message);
    ui->Edit_QDlg_Caption->setText(QString::fromStdString(request.caption.text));
    // Removing old rows emits rowsRemoved, so the note may be drawn in the middle of this method;
    // it then sees a table without rows, and the call at the end draws it again in full.
    ui->Table_QDlg_Buttons->setRowCount(0);
    for (const QuestionButton& button : request.buttons) {
        addButtonRow(button);
    }
    ui->CB_QDlg_DlgType->setCurrentIndex(request.dialogTypeIndex);
    (request.help == HelpKind::Keyword ? ui->RB_QDlg_HelpKeyword : ui->RB_QDlg_HelpContext)
        ->setChecked(true);
    // One field serves both kinds of help and shows the text of the chosen one; the other text
    // stays in carried_.
    ui->Edit_QDlg_Help->setText(QString::fromStdString(
        request.help == HelpKind::Keyword ? request.helpKeyword : request.helpContext));
    ui->CB_QDlg_BreakLines->setChecked(request.breakLines);
    showShape(shapeButtons(), request.shape, request.embedded);
    showCodeLooks();
    showLockedParts();
    showCarriedNote();
}

// Replaces the earlier locks rather than adding to them, so an empty list frees all parts.
void TQuestionDlgPage::setLockedParts(std::vector<questiondlg::QuestionLockedPart> locked) {
    locked_ = std::move(locked);
    showLockedParts();
    showCarriedNote();
}

// Sets each control's state both ways, so a part that is no longer locked becomes usable again.
// Adding and removing rows is locked together with the table, as both change the same part of the
// call.
void TQuestionDlgPage::showLockedParts() {
    const auto fixed = [this](QuestionPart part) {
        return std::ranges::any_of(locked_, [part](const auto& l) { return l.part == part; });
    };
    ui->Edit_QDlg_Caption->setEnabled(!fixed(QuestionPart::Caption));
    ui->QDlg_RichEdit1->setEnabled(!fixed(QuestionPart::Message));
    ui->CB_QDlg_DlgType->setEnabled(!fixed(QuestionPart::DialogType));
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->Table_QDlg_Buttons, ui->Button_QDlg_AddButton, ui->Button_QDlg_RemoveButton}) {
        w->setEnabled(!fixed(QuestionPart::Buttons));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->RB_QDlg_HelpContext, ui->RB_QDlg_HelpKeyword, ui->Edit_QDlg_Help}) {
        w->setEnabled(!fixed(QuestionPart::Help));
    }
}

// What the page holds beyond its controls: a call inside another statement, a '<>'
// comparison, the results compared with, and the directives that fix parts.
void TQuestionDlgPage::showCarriedNote() {
    QList<NotePart> parts = callNoteParts(carried_.comparison, carried_.embedded);
    // Worked out from Request(), thus from the buttons and shape now on the page rather than those
    // last set. It goes in front of the other parts of the note.
    if (const std::string dead =
            questiondlg::unreachableText(questiondlg::unreachableResults(Request()));
        !dead.empty()) {
        parts.prepend({QString::fromStdString(dead), QString()});
    }
    appendLockedParts(parts, locked_, [](const questiondlg::QuestionLockedPart& locked) {
        return partName(locked.part);
    });
    showNote(ui->Label_QDlg_Carried, parts);
}

// The pointers belong to ui, so the result is valid only after buildControls and while the page
// lives.
ShapeButtons TQuestionDlgPage::shapeButtons() const {
    return {ui->RB_QDlg_Message, ui->RB_QDlg_MessageThen, ui->RB_QDlg_MessageCase};
}

// Starts from carried_ so that what has no control, such as the comparison and the code flags,
// survives, then overwrites the rest from the controls. It changes nothing on the page and can be
// called at any time after buildControls.
QuestionRequest TQuestionDlgPage::Request() const {
    QuestionRequest request = carried_;
    request.message = ui->QDlg_RichEdit1->Text();
    request.breakLines = ui->CB_QDlg_BreakLines->isChecked();
    request.caption.text = ui->Edit_QDlg_Caption->text().toStdString();
    request.dialogTypeIndex = ui->CB_QDlg_DlgType->currentIndex();
    // The copy still holds the buttons of the request last set; without this the table's rows
    // would be added after them.
    request.buttons.clear();
    const QTableWidget* table = ui->Table_QDlg_Buttons;
    for (int row = 0; row < table->rowCount(); ++row) {
        QuestionButton button;
        // Spaces around a typed result are dropped before its spelling is looked up, so " mrOk "
        // is treated as "mrOk".
        button.result = questiondlg::resultSpelling(
            trimmedText(table->item(row, ResultColumn)->text().toStdString()));
        const QTableWidgetItem* caption = table->item(row, CaptionColumn);
        const bool isCode = caption->data(kIsCodeRole).toBool();
        // Only a truly empty cell means no caption; one holding a space is kept as a caption. The
        // code flag of an empty cell is dropped.
        if (!caption->text().isEmpty()) {
            button.caption = QuestionText{caption->text().toStdString(), isCode};
        }
        button.isDefault = table->item(row, DefaultColumn)->checkState() == Qt::Checked;
        button.isCancel = table->item(row, CancelColumn)->checkState() == Qt::Checked;
        request.buttons.push_back(std::move(button));
    }
    // Just the chosen kind's text is replaced. With the keyword chosen, helpContext keeps the
    // value it had in the request last set.
    request.help = ui->RB_QDlg_HelpKeyword->isChecked() ? HelpKind::Keyword : HelpKind::Context;
    (request.help == HelpKind::Keyword ? request.helpKeyword : request.helpContext) =
        ui->Edit_QDlg_Help->text().toStdString();
    request.shape = shapeOf(shapeButtons());
    return request;
}

bool TQuestionDlgPage::QDlg_Start() {
    return host_.write(questiondlg::generate(Request()));
}

bool TQuestionDlgPage::QDlg_Preview() {
    // The call is written to the pane first, and a request that can't be written opens no dialog.
    if (!QDlg_Start()) {
        return false;
    }
    const QuestionRequest request = Request();
    std::vector<platform::QuestionButtonLook> buttons;
    // -1 stands for no marked button. Otherwise the index is the list's size before the button is
    // added: for the third button, 2. Should a request arrive with several marks, the last one
    // counts.
    int defaultIndex = -1;
    int cancelIndex = -1;
    for (const QuestionButton& button : request.buttons) {
        if (button.isDefault) {
            defaultIndex = static_cast<int>(buttons.size());
        }
        if (button.isCancel) {
            cancelIndex = static_cast<int>(buttons.size());
        }
        buttons.push_back({questiondlg::shownCaption(button), resultValue(button.result)});
    }
    // The dialog's answer is not used; the true below says only that the request was ready. A
    // caption held as code goes through codePreviewText, while plain text is shown as typed.
    platform::QuestionDlg(previewText(request.message, request.messageIsCode, request.breakLines),
                          dialogTypeFor(request.dialogTypeIndex).code,
                          request.caption.isCode ? codePreviewText(request.caption.text)
                                                 : request.caption.text,
                          buttons, defaultIndex, cancelIndex);
    return true;
}

namespace questiondlg {

namespace {

// One row for the whole program; page() hands out a reference to it, so callers don't own it.
const FunctionPage kPage{callFunction(), "TBQuestionDlg", "QuestionDlg",
                         makePage<TQuestionDlgPage>};

} // namespace

const FunctionPage& page() {
    return kPage;
}

} // namespace questiondlg

} // namespace quorvel
