// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "application.h"

#include "core/convert.h"
#include "fonts.h"
#include "pictures.h"
#include "textconv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <exception>
#include <new>
#include <utility>

namespace quorvel::platform {

namespace {

// What the error box says for an exception that carries no message of its own.
const char* const kUnknownExceptionMessage = "Exception inconnue";
// What it says when memory ran out, where the standard library's text says little.
const char* const kOutOfMemoryMessage = "Mémoire insuffisante";

ErrorReporter& currentReporter() {
    static ErrorReporter reporter;
    return reporter;
}

// A standard icon of the style, made when it is first drawn or measured rather than when
// it is asked for.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                         const QStyleOption* option, const QWidget* widget)
        : style_(style), widget_(widget), which_(which),
          direction_(option ? option->direction : QGuiApplication::layoutDirection()) {}

    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    // The style's pictures exist; whether they do is not worth making them for.
    bool isNull() override { return false; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    // QIcon asks for the size in device pixels before Qt 6.8, in logical pixels from then on.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return icon().pixmap(size, scale, mode, state);
#else
        return icon().pixmap(size / scale, scale, mode, state);
#endif
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon& icon() {
        if (!made_) {
            made_ = true;
            if (style_) {
                QStyleOption option;
                option.direction = direction_;
                icon_ = style_->standardIcon(which_, &option, widget_);
            }
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QPointer<const QWidget> widget_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    bool made_ = false;
    QIcon icon_;
};

// The platform's style, except that the pictures of the overflow buttons of menu bars and
// tool bars are read when first drawn. Qt's menu bar asks for its overflow button's
// picture when it is built, and reading it then probes every image plug-in installed
// (SVG support among them), though the button shows only when the menu does not fit.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void initializeApplication() {
    if (!dynamic_cast<ApplicationStyle*>(QApplication::style())) {
        QApplication::setStyle(new ApplicationStyle(QApplication::style()));
    }
    // The icon's pictures, one for each size it was rendered at.
    QStringList icon;
    for (const QFileInfo& picture :
         QDir(QStringLiteral(":/application-icon")).entryInfoList(QDir::Files)) {
        icon << picture.filePath();
    }
    QApplication::setWindowIcon(pictureIcon(icon));
    // Ties the windows to the installed desktop entry (and so to its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    installFontSubstitutes();
}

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

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

void showErrorBox(const QString& message) {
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
    try {
        reportError(message);
    } catch (...) {
        // Reporting itself failed: nothing more can be shown, and nothing may reach Qt.
    }
}

} // namespace quorvel::platform
