// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "mainform_testing.h"

#include "platform/application.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace quorvel::testing {

QByteArray clipboardBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QStringLiteral("text/plain")) : QByteArray();
}

void rejectModal(QWidget* modal) {
    static_cast<QDialog*>(modal)->reject();
}

void answerModals(const std::function<void()>& action,
                  const std::function<void(QWidget*)>& answer) {
    QTimer timer;
    timer.setInterval(5);
    QPointer<QWidget> last;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != last) {
            last = modal;
            answer(modal);
        }
    });
    timer.start();
    action();
}

void MainFormTest::init() {
    errors.clear();
    platform::setErrorReporter([this](const QString& m) { errors << m; });
    form = std::make_unique<TMainForm>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainFormTest::cleanup() {
    form.reset();
    platform::setErrorReporter({});
}

} // namespace quorvel::testing
