// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/inputform.h"

#include "platform/runtime/textconv.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::platform {

namespace {

QString titleOf(QString caption) {
    caption.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return caption;
}

} // namespace

TInputForm::TInputForm(const QString& caption, const std::vector<InputLine>& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("InputForm"));
    setWindowTitle(titleOf(caption));
    setFont(QApplication::font("QMessageBoxLabel"));
    auto* layout = new QVBoxLayout(this);
    for (const InputLine& line : lines) {
        QString prompt = toUnicode(line.prompt);
        prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        auto* label = new QLabel(prompt, this);
        label->setTextFormat(Qt::PlainText);
        auto* edit = new QLineEdit(toUnicode(line.value), this);
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        if (line.masked) {
            edit->setEchoMode(QLineEdit::Password);
        }
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        prompts_.append(label);
        edits_.append(edit);
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    ok_->setDefault(true);
    row->addWidget(ok_);
    row->addWidget(cancel_);
    layout->addLayout(row);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    setSizeGripEnabled(false);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!edits_.isEmpty()) {
        edits_.front()->setFocus();
        edits_.front()->selectAll();
    }
}

bool InputDialog(std::string_view caption, std::vector<InputLine>& lines) {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();
    QPointer<TInputForm> form = new TInputForm(toUnicode(caption), lines, owner);
    form->setWindowModality(Qt::ApplicationModal);
    const bool accepted = form->exec() == QDialog::Accepted;
    if (form) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].value = toUtf8(form->edits()[static_cast<qsizetype>(i)]->text());
        }
    }
    delete form.data();
    return accepted;
}

} // namespace quorvel::platform
