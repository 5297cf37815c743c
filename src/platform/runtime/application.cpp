// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/runtime/application.h"

#include "core/convert.h"
#include "core/texts.h"
#include "platform/runtime/textconv.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>
#include <new>
#include <utility>

namespace quorvel::platform {

namespace {

// Turns what a handler throws into a message for the user. guard catches the exception and hands
// its text to reportError, which calls the reporter kept in currentReporter or, when that is
// empty, opens showErrorBox. The box takes its title from the executable's file name. The reporter
// is one static shared by the whole process and is read and swapped without a lock.
ErrorReporter& currentReporter() {
    static ErrorReporter reporter;
    return reporter;
}

} // namespace

// Cuts at the first period, not the last: "/opt/QUORVEL.app.bin" gives "Quorvel", and ".tool"
// gives an empty title.
QString applicationTitleFor(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype period = name.indexOf(QLatin1Char('.'));
    if (period >= 0) {
        name.truncate(period);
    }
    if (name.isEmpty()) {
        return name;
    }
    // The first character (a whole code point) stays as it is.
    const qsizetype first = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QString applicationTitle() {
    if (!QCoreApplication::instance()) {
        return {};
    }
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

// Compares the last UTF-16 unit with '.' (U+002E): "Disk full" becomes "Disk full.", while "Stop!"
// (U+0021) stays as it is.
QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

void showErrorBox(const QString& message) {
    // exec() runs an event loop in which either widget may be destroyed; a QPointer then turns
    // null and the restoring below is skipped.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                       : QApplication::activeWindow();

    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(message),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active) {
        active->activateWindow();
    }
    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

// Hands back the previous reporter so that the caller can restore it; setting an empty one brings
// back the error box.
ErrorReporter setErrorReporter(ErrorReporter reporter) {
    return std::exchange(currentReporter(), std::move(reporter));
}

void reportError(const QString& message) {
    // A copy: the reporter may replace itself while it runs.
    const ErrorReporter reporter = currentReporter();
    if (reporter) {
        reporter(message);
    } else {
        showErrorBox(message);
    }
}

void guard(const std::function<void()>& handler) noexcept {
    QString message;
    try {
        handler();
        return;
    } catch (const Exception& e) {
        message = toUnicode(e.message());
    } catch (const std::bad_alloc&) {
        // The handler's own allocations are freed by now, so the report has room.
        message = QString::fromUtf8(kOutOfMemoryMessage);
    } catch (const std::exception& e) {
        message = toUnicode(e.what());
    } catch (...) {
        message = QString::fromUtf8(kUnknownExceptionMessage);
    }
    // Runs after the catch blocks, once the handler's stack is unwound and the caught exception
    // released.
    try {
        reportError(message);
    } catch (...) {
        // Reporting itself failed: nothing more can be shown, and nothing may reach Qt.
    }
}

} // namespace quorvel::platform
