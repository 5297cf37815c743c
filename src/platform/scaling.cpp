// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "scaling.h"

#include "fonts.h"

#include <QAbstractButton>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace quorvel::platform {

int mulDiv(int value, int numerator, int denominator) {
    if (denominator == 0) {
        return value;
    }
    long long n = static_cast<long long>(value) * numerator;
    long long d = denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // An exact half occurs only for an even denominator, where d / 2 carries it away from
    // zero.
    const long long half = d / 2;
    return static_cast<int>(n >= 0 ? (n + half) / d : -((-n + half) / d));
}

int screenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : kDesignPixelsPerInch;
}

namespace {

// Qt's own parts of a composite widget (scroll bars, viewports, a tab widget's stack)
// are named "qt_..."; their owner places and sizes them.
bool placedByQt(const QWidget& widget) {
    return widget.objectName().startsWith(QLatin1String("qt_"));
}

QRect scaled(const QRect& r, int m, int d) {
    const int left = mulDiv(r.x(), m, d);
    const int top = mulDiv(r.y(), m, d);
    return {left, top, mulDiv(r.x() + r.width(), m, d) - left,
            mulDiv(r.y() + r.height(), m, d) - top};
}

QSize scaled(QSize size, int m, int d) {
    return {mulDiv(size.width(), m, d), mulDiv(size.height(), m, d)};
}

// The style sheet with every whole length in pixels scaled.
QString scaledStyleSheet(const QString& sheet, int m, int d) {
    static const QRegularExpression length(QStringLiteral("(?<![\\d.])(\\d+)px"));
    QString out;
    qsizetype done = 0;
    for (auto it = length.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(sheet).mid(done, match.capturedStart() - done);
        out += QString::number(mulDiv(match.captured(1).toInt(), m, d));
        out += QLatin1String("px");
        done = match.capturedEnd();
    }
    out += QStringView(sheet).mid(done);
    return out;
}

// What a control has to scale besides its geometry.
void scaleControl(QWidget* control, int m, int d) {
    if (!control->styleSheet().isEmpty()) {
        control->setStyleSheet(scaledStyleSheet(control->styleSheet(), m, d));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control);
        button && !button->icon().isNull()) {
        button->setIconSize(scaled(button->iconSize(), m, d));
    }
    if (auto* scalable = dynamic_cast<ScalableControl*>(control)) {
        scalable->changeScale(m, d);
    }
}

void scaleChildren(QWidget* parent, int m, int d) {
    const bool parentLaysOut = parent->layout() != nullptr;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow()) {
            continue;
        }
        if (!placedByQt(*child)) {
            if (!parentLaysOut) {
                child->setGeometry(scaled(child->geometry(), m, d));
            }
            scaleControl(child, m, d);
        }
        scaleChildren(child, m, d);
    }
}

void setFontHeight(QWidget* widget, int pixels) {
    QFont font = widget->font();
    font.setPixelSize(std::max(1, pixels));
    widget->setFont(font);
}

// A widget's own font height from its stored layout, or 0 when it has none.
int designFontHeight(const QWidget& widget) {
    bool ok = false;
    const int height = widget.property(kFontHeightProperty).toInt(&ok);
    return ok && height > 0 ? height : 0;
}

} // namespace

void scaleWidgetTree(QWidget* root, int numerator, int denominator) {
    if (!root || numerator <= 0 || denominator <= 0 || numerator == denominator) {
        return;
    }
    scaleChildren(root, numerator, denominator);
    const QSize size = scaled(root->size(), numerator, denominator);
    if (root->minimumSize() == root->maximumSize()) {
        root->setFixedSize(size);
    } else {
        root->resize(size);
    }
}

void scaleToScreen(QWidget* window, QWidget* clientArea) {
    // A widget styled by a style sheet keeps the font it has when the sheet is applied, and
    // so do the widgets in it: the sheets are applied again once the fonts are final.
    QList<QPair<QWidget*, QString>> sheets;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->styleSheet().isEmpty()) {
            sheets.append({widget, widget->styleSheet()});
        }
    }
    for (const auto& [widget, sheet] : sheets) {
        widget->setStyleSheet(QString());
    }

    if (const int height = designFontHeight(*window)) {
        setFontHeight(window, mulDiv(height, screenPixelsPerInch(), kDesignPixelsPerInch));
    }
    const int measured = textHeight(window->font());
    const int m = measured > 0 ? measured : kDesignTextHeight;
    const int d = kDesignTextHeight;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (const int height = designFontHeight(*widget)) {
            setFontHeight(widget, mulDiv(height, m, d));
        }
    }

    scaleWidgetTree(clientArea, m, d);
    for (const auto& [widget, sheet] : sheets) {
        widget->setStyleSheet(m == d ? sheet : scaledStyleSheet(sheet, m, d));
    }
}

} // namespace quorvel::platform
