// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/look/scaling.h"

#include "platform/look/fonts.h"
#include "platform/look/placement.h"

#include <QAbstractButton>
#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>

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

// The widget has a font of its own of that many pixels.
bool hasPixelSize(const QWidget& widget, int pixels) {
    return (widget.font().resolveMask() & QFont::SizeResolved) &&
           widget.font().pixelSize() == pixels;
}

// The window's font with the pixel size of its stored height (its fontHeight) at the
// screen's dots per inch.
QFont windowFont(const QWidget& window) {
    QFont font = window.font();
    if (const int height = designFontHeight(window)) {
        font.setPixelSize(std::max(1, mulDiv(height, screenPixelsPerInch(), kDesignPixelsPerInch)));
    }
#ifdef Q_OS_WIN
    // Windows' default text engine (GDI) fits each letter to whole pixels, which widens
    // Tahoma's 11-pixel texts past the labels drawn for them ("Help Context" loses its
    // last letters); without hinting Qt lays them out by the face's own widths, as on Linux.
    font.setHintingPreference(QFont::PreferNoHinting);
#endif
    return font;
}

// The window's scale and the screen's where scaleToScreen fitted it below the screen's.
constexpr char kFittedScaleProperty[] = "quorvelFittedScale";
// Whether scaleToScreen has fitted a window below the screen's scale: until it has, no
// window holds the property, and the style, which asks for every size it gives, need not
// look for it.
bool anyWindowFitted = false;

// The layout scale's numerator for a window font: its text height.
int scaleOf(const QFont& font) {
    const int measured = textHeight(font);
    return measured > 0 ? measured : kDesignTextHeight;
}

// What the window's own parts take beyond its client area when the window has the font: a
// main window's menu bar; nothing for a window that is its own client area. The menu bar
// is given the font for the measure, and its own font again after it.
QSize nonClientSize(QWidget* window, const QWidget* clientArea, const QFont& font) {
    const auto* main = qobject_cast<const QMainWindow*>(window);
    QWidget* menu = main && main->centralWidget() == clientArea ? main->menuWidget() : nullptr;
    if (!menu || menu->isHidden()) {
        return {};
    }
    if (menu->font() == font) {
        return {0, menu->sizeHint().height()};
    }
    const bool ownFont = menu->testAttribute(Qt::WA_SetFont);
    const QFont before = menu->font();
    menu->setFont(font);
    const int height = menu->sizeHint().height();
    menu->setFont(ownFont ? before : QFont());
    return {0, height};
}

// The window font at which the window, its layout scaled to that font's text height, fits
// with its frame in its screen's available area: the font at the screen's dots per inch
// (windowFont) where it fits, else the largest smaller pixel size at which it does, down to
// half the stored height (where nothing fits, that). A window owned by a window with a
// stored layout takes no larger a scale than its owner has.
QFont fittedWindowFont(QWidget* window, const QWidget* clientArea) {
    const QFont font = windowFont(*window);
    const int height = designFontHeight(*window);
    const QRect area = availableArea(*window);
    if (!height || area.isEmpty()) {
        return font;
    }
    int largest = INT_MAX;
    if (const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        owner && designFontHeight(*owner)) {
        largest = scaleOf(owner->font());
    }
    const QMargins frame = expectedFrameMargins(window);
    const QSize client = clientArea->size();
    const int smallest = std::max(1, (height + 1) / 2);
    QFont candidate = font;
    for (int pixels = font.pixelSize(); pixels >= smallest; --pixels) {
        candidate.setPixelSize(pixels);
        const int m = scaleOf(candidate);
        if (m > largest) {
            continue;
        }
        const QSize outer =
            (scaled(client, m, kDesignTextHeight) + nonClientSize(window, clientArea, candidate))
                .grownBy(frame);
        if (outer.width() <= area.width() && outer.height() <= area.height()) {
            break;
        }
    }
    return candidate;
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

void takeFontHeightAsBuilt(QWidget* window) {
    class FontHeightAsBuilt : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::DynamicPropertyChange &&
                static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() ==
                    kFontHeightProperty) {
                auto* window = static_cast<QWidget*>(watched);
                window->removeEventFilter(this);
                deleteLater();
                // A layout that is to be scaled is left to scaleToScreen, which changes the
                // fonts and the sizes in one go.
                const QFont font = windowFont(*window);
                if (textHeight(font) == kDesignTextHeight) {
                    window->setFont(font);
                }
            }
            return false;
        }
    };
    window->installEventFilter(new FontHeightAsBuilt(window));
}

void scaleToScreen(QWidget* window, QWidget* clientArea) {
    // The fonts' pixel sizes: the window's from the screen's dots per inch, those of the
    // controls with a height of their own from the window font's text height. Only those
    // not in place yet are set.
    const QFont font = fittedWindowFont(window, clientArea);
    const int m = scaleOf(font);
    const int d = kDesignTextHeight;
    if (const int screenScale = scaleOf(windowFont(*window)); m < screenScale) {
        window->setProperty(kFittedScaleProperty, QSize(m, screenScale));
        anyWindowFitted = true;
    }
    QList<QPair<QWidget*, int>> fontChanges;
    const bool windowFontChanges =
        designFontHeight(*window) && !hasPixelSize(*window, font.pixelSize());
    if (windowFontChanges) {
        fontChanges.append({window, font.pixelSize()});
    }
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (const int height = designFontHeight(*widget)) {
            const int pixels = std::max(1, mulDiv(height, m, d));
            // A size that is in place only as the window font's goes with the window font.
            if (windowFontChanges || !hasPixelSize(*widget, pixels)) {
                fontChanges.append({widget, pixels});
            }
        }
    }

    // A widget styled by a style sheet keeps the font it has when the sheet is applied, and
    // so do the widgets in it: a sheet above or below a font that changes is applied again
    // once the fonts are final, and so is every sheet whose lengths scale.
    QList<QPair<QWidget*, QString>> sheets;
    for (QWidget* widget : widgets) {
        const auto related = [widget](const QPair<QWidget*, int>& change) {
            return change.first == widget || change.first->isAncestorOf(widget) ||
                   widget->isAncestorOf(change.first);
        };
        if (!widget->styleSheet().isEmpty() &&
            (m != d || std::any_of(fontChanges.cbegin(), fontChanges.cend(), related))) {
            sheets.append({widget, widget->styleSheet()});
        }
    }
    for (const auto& [widget, sheet] : sheets) {
        widget->setStyleSheet(QString());
    }
    const bool windowFontInPlace = fontChanges.isEmpty() || fontChanges.first().first != window;
    if (!sheets.isEmpty() && windowFontInPlace && designFontHeight(*window)) {
        // A widget that loses its sheet takes the window font again only when that font
        // changes: the window font goes back to the stored layout's, without a size of its
        // own, and then takes its size again.
        QFont unsized = window->font();
        unsized.setResolveMask(unsized.resolveMask() & ~QFont::SizeResolved);
        window->setFont(unsized);
        fontChanges.prepend({window, font.pixelSize()});
    }
    for (const auto& [widget, pixels] : fontChanges) {
        setFontHeight(widget, pixels);
    }
    scaleWidgetTree(clientArea, m, d);
    for (const auto& [widget, sheet] : sheets) {
        widget->setStyleSheet(m == d ? sheet : scaledStyleSheet(sheet, m, d));
    }
}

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

std::optional<std::pair<int, int>> fittedScale(const QWidget* widget) {
    // A popup (a list's drop-down, a menu) belongs to the window of the control it opens
    // from; another window is a window of its own.
    if (!anyWindowFitted) {
        return std::nullopt;
    }
    while (widget) {
        if (widget->isWindow()) {
            const QVariant scale = widget->property(kFittedScaleProperty);
            if (scale.isValid()) {
                const QSize ratio = scale.toSize();
                return std::pair(ratio.width(), ratio.height());
            }
            if (widget->windowType() != Qt::Popup) {
                break;
            }
        }
        widget = widget->parentWidget();
    }
    return std::nullopt;
}

int addedPartScale(const QWidget* window) {
    // The window font is in place: its text height is the scale the window was given.
    const int measured = textHeight(window->font());
    return measured > 0 ? measured : kDesignTextHeight;
}

void scaleAddedPart(QWidget* window, QWidget* part) {
    if (!window || !part) {
        return;
    }
    const int m = addedPartScale(window);
    const int d = kDesignTextHeight;
    // The part's widgets take the window font, final already, as they are built; only
    // those with a height of their own take theirs. (Style sheets scale with the lengths.)
    for (QWidget* widget : part->findChildren<QWidget*>()) {
        if (const int height = designFontHeight(*widget)) {
            setFontHeight(widget, mulDiv(height, m, d));
        }
    }
    if (m != d) {
        scaleChildren(part, m, d);
    }
}

} // namespace quorvel::platform
