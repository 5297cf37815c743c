// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/look/appearance.h"

#include "platform/look/fonts.h"
#include "platform/look/pictures.h"
#include "platform/look/scaling.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QWidget>

namespace quorvel::platform {

namespace {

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
// In a window fitted to the screen below the screen's scale, the sizes the style gives
// for the screen's dots per inch are scaled with the window.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_TabBarTabHSpace && narrowed(option, widget)) {
            size /= 2;
        }
        if (const auto scale = fittedScale(widget)) {
            return mulDiv(size, scale->first, scale->second);
        }
        return size;
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    // Whether option is a tab after the first of a tab widget's bar that kNarrowTabsProperty
    // narrows.
    // The tab's size and the room its caption is drawn in both come from the same space.
    static bool narrowed(const QStyleOption* option, const QWidget* widget) {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
        if (tab == nullptr || tab->position == QStyleOptionTab::Beginning ||
            tab->position == QStyleOptionTab::OnlyOneTab || widget == nullptr) {
            return false;
        }
        const auto* tabs = qobject_cast<const QTabWidget*>(widget->parentWidget());
        return tabs != nullptr && tabs->property(kNarrowTabsProperty).toBool();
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

} // namespace quorvel::platform
