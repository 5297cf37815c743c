// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/look/placement.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace quorvel::platform {

namespace {

QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// A window manager reports the frame it gives a window (on X, _NET_FRAME_EXTENTS) soon
// after mapping it, but Qt raises no event of its own when the frame margins change: they
// are looked at again with each event the window receives. A window that is painted this
// many times without its margins changing has the frame it will keep: none (no window
// manager, or an offscreen platform), or one that the first placement already counted.
// Openbox's frame is known by the window's first paint; the third leaves a margin for a
// slower window manager.
constexpr int kPaintsBeforeFrameIsFinal = 3;

// Places the window on its first showing, and once more when the window manager has
// given it a frame. The window's own size, not its momentary frame geometry, is what is
// centred.
class DesktopCenter : public QObject {
public:
    explicit DesktopCenter(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || settled_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            place();
            placed_ = true;
        } else if (placed_) {
            if (frameMargins(*window_) != margins_) {
                place();
                settled_ = true;
            } else if (event->type() == QEvent::Paint && ++paints_ == kPaintsBeforeFrameIsFinal) {
                settled_ = true; // no frame, or the first placement counted it already
            }
        }
        return false;
    }

private:
    void place() {
        margins_ = frameMargins(*window_);
        const QSize frame = window_->size().grownBy(margins_);
        const QScreen* screen =
            window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
        const QRect desktop = screen ? screen->virtualGeometry() : QRect();
        const QPoint frameTopLeft(desktop.x() + (desktop.width() - frame.width()) / 2,
                                  desktop.y() + (desktop.height() - frame.height()) / 2);
        // The client area's position, which every platform places alike (the widget's
        // and the platforms' ideas of a frame's position may lag behind the frame).
        const QPoint clientTopLeft = frameTopLeft + QPoint(margins_.left(), margins_.top());
        window_->setGeometry(QRect(clientTopLeft, window_->size()));
    }

    QWidget* window_;
    QMargins margins_;
    int paints_ = 0;
    bool placed_ = false;
    bool settled_ = false;
};

} // namespace

void placeDesktopCenter(QWidget* window) {
    window->installEventFilter(new DesktopCenter(window));
}

int titleBarWidth(const QWidget& window, const QString& title) {
    constexpr int kSquares = 5; // icon, three buttons, margins
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(title) + kSquares * bar;
}

} // namespace quorvel::platform
