// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "reMainForm.h"

#include "core/texts.h"
#include "core/vocabulary.h"
#include "functionpage.h"
#include "platform/look/placement.h"
#include "platform/look/scaling.h"
#include "platform/runtime/application.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tsynedit.h"
#include "reFormAbout.h"
#include "ui_reMainForm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>
#include <memory>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

// The window's client area, below the menu bar.
constexpr QSize kClientSize(416, 561);

// The dialog type of the message that a text cannot be written back.
constexpr int kErrorDialogType = 1;
static_assert(kDialogTypes[kErrorDialogType].identifier == "mtError");

} // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TMainForm>()) {
    platform::takeFontHeightAsBuilt(this);
    ui->setupUi(this);
    // A tab for each function; each page's controls are built when its tab is first shown,
    // the first page's once the window is scaled.
    const PageHost host{ui->SynEdit1, [this](const std::string& text) { return mayWrite(text); },
                        [this](const std::string& text) { generatedText_ = text; }};
    for (const FunctionPage* row : functionPages()) {
        TFunctionPage* page = row->make(ui->PageControl1, host);
        page->setObjectName(QString::fromLatin1(row->tabName));
        ui->PageControl1->addTab(page, QString::fromLatin1(row->caption));
        pages_.push_back(page);
    }
    ui->PageControl1->setCurrentIndex(0);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    menuBar()->setNativeMenuBar(false);

    centralWidget()->setFixedSize(kClientSize);
    platform::scaleToScreen(this, centralWidget());
    setFixedSize(centralWidget()->width(),
                 centralWidget()->height() + menuBar()->sizeHint().height());
    platform::placeDesktopCenter(this);

    // The page control takes the focus on its tab bar, between the output pane and the
    // first page's controls (the layout can name only the whole page control).
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::TabFocus);
    build(*pages_.front());

    const auto bind = [this](auto* sender, auto signal, void (TMainForm::*handler)(QObject*)) {
        connect(sender, signal, this,
                [this, sender, handler] { platform::guard([&] { (this->*handler)(sender); }); });
    };
    bind(ui->MenuClose, &QAction::triggered, &TMainForm::ButtonCloseClick);
    bind(ui->MenuAbout, &QAction::triggered, &TMainForm::MenuAboutClick);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is in the window: a
    // list that holds its choices only would take them for a key to search its items by.
    for (const auto& [keys, step] :
         {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
          std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}}) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, step = step] {
            const int count = ui->PageControl1->count();
            ui->PageControl1->setCurrentIndex((ui->PageControl1->currentIndex() + step + count) %
                                              count);
        });
    }
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < pages_.size()) {
            platform::guard([&] { build(*pages_[index]); });
        }
    });
    ui->SynEdit1->setFocus(Qt::OtherFocusReason);
}

TMainForm::~TMainForm() = default;

void TMainForm::build(TFunctionPage& page) {
    if (page.isBuilt()) {
        return;
    }
    // The page control has laid the page out; its stored layout's size must not undo that.
    // Controls built inside a page that shows already would stay hidden: the page shows
    // again once they are in place.
    const QRect laidOut = page.geometry();
    const bool shown = page.isVisible();
    if (shown) {
        page.hide();
    }
    page.build();
    page.setGeometry(laidOut);
    platform::scaleAddedPart(this, &page);
    page.frameGroupBoxes(platform::addedPartScale(this));
    if (shown) {
        page.show();
    }
    showTabOrder();
}

void TMainForm::showTabOrder() {
    // Qt does not wrap Tab past the window to the first stop by itself: the order closes
    // from the last page's last control back to the pane.
    QList<QWidget*> stops{ui->SynEdit1, ui->PageControl1->tabBar()};
    for (const TFunctionPage* page : pages_) {
        if (page->isBuilt()) {
            stops << page->tabStops();
        }
    }
    stops << ui->SynEdit1;
    for (qsizetype i = 0; i + 1 < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i], stops[i + 1]);
    }
}

TFunctionPage& TMainForm::page(const DialogFunction& function) {
    const auto rows = functionPages();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (&rows[i]->call == &function) {
            build(*pages_[i]);
            return *pages_[i];
        }
    }
    throw std::logic_error("the window has no page for " + std::string(function.name));
}

void TMainForm::setRequest(const AnyRequest& request) {
    TFunctionPage& shown = page(*request.function());
    ui->PageControl1->setCurrentWidget(&shown);
    shown.setRequest(request);
}

void TMainForm::setCall(std::string_view text, const AnyLeadingCall& call) {
    TFunctionPage& shown = page(call.function());
    ui->PageControl1->setCurrentWidget(&shown);
    shown.setCall(text, call);
}

// ---- Handlers ----------------------------------------------------------------------

void TMainForm::ButtonCloseClick(QObject*) {
    close();
}

void TMainForm::MenuAboutClick(QObject*) {
    ShowFormAbout();
}

bool TMainForm::mayWrite(const std::string& text) {
    const std::optional<std::string> refused = writeCheck_ ? writeCheck_(text) : std::nullopt;
    if (refused) {
        platform::MessageDlg(*refused, dialogTypeFor(kErrorDialogType).code,
                             std::uint16_t{1} << kDialogButtons[0].bit, 0);
    }
    return !refused;
}

// ---- About ---------------------------------------------------------------------------

void TMainForm::ShowFormAbout() {
    // Destroyed when it closes, also when showing it fails.
    const std::unique_ptr<TFormAbout> form = std::make_unique<TFormAbout>(this);
    form->exec();
}

} // namespace quorvel
