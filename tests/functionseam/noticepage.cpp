// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "noticepage.h"

#include "notice.h"
#include "platform/widgets/tsynedit.h"

#include <QLineEdit>
#include <QPushButton>

namespace quorvel::notice {

// Shows a message field and a Start button, and turns the typed message into a Notice call for the
// host's pane. buildControls must run before the other methods, since both widget pointers are
// null until then.
TNoticePage::TNoticePage(QWidget* parent, const PageHost& host) : TFunctionPage(parent, host) {}

void TNoticePage::buildControls() {
    message_ = new QLineEdit(this);
    message_->setObjectName(QStringLiteral("Edit_Notice_Message"));
    message_->setGeometry(4, 4, 300, 21);
    start_ = new QPushButton(QStringLiteral("&Start"), this);
    start_->setObjectName(QStringLiteral("Button_Notice_Start"));
    start_->setGeometry(4, 30, 75, 25);
    connect(start_, &QPushButton::clicked, this, [this] { start(); });
}

void TNoticePage::setRequest(const AnyRequest& request) {
    message_->setText(QString::fromStdString(request.as<NoticeRequest>()->message));
}

// Only the request is taken; the call's text is not needed to fill the field.
void TNoticePage::setCall(std::string_view, const AnyLeadingCall& call) {
    setRequest(call.request);
}

QList<QWidget*> TNoticePage::tabStops() const {
    return {message_, start_};
}

void TNoticePage::start() {
    // Cleared before generating, so an empty message, which generates nothing, still leaves the
    // old lines gone.
    host_.pane->clearLines();
    const AnyRequest request(callFunction(), NoticeRequest{message_->text().toStdString()});
    const std::optional<std::string> text = callFunction().generate(request);
    // The host is asked only about text that exists, and is told of it only after the pane holds
    // it.
    if (text && host_.mayWrite(*text)) {
        host_.pane->setWholeText(*text);
        host_.generated(*text);
    }
}

namespace {

const FunctionPage kPage{callFunction(), "TBNotice", "Notice", makePage<TNoticePage>};

} // namespace

const FunctionPage& page() {
    return kPage;
}

} // namespace quorvel::notice
