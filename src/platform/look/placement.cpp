// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/look/placement.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace quorvel::platform {

namespace {

QMargins frameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

const QScreen* screenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

#if QT_CONFIG(xcb)
// How long the window manager may take to answer a request for a window's frame.
constexpr std::chrono::milliseconds kFrameAnswerTime(250);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A window's _NET_FRAME_EXTENTS (left, right, top, bottom, in the screen's pixels), if the
// window manager has set it.
std::optional<std::array<std::uint32_t, 4>> frameExtents(xcb_connection_t* connection,
                                                         xcb_window_t window, xcb_atom_t atom) {
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    std::array<std::uint32_t, 4> extents{};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    std::copy(values, values + 4, extents.begin());
    return extents;
}

// Whether the window manager of the window's root lists the atom in _NET_SUPPORTED.
bool supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
    const xcb_atom_t list = atomNamed(connection, "_NET_SUPPORTED");
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

// The frame the window manager gives the window, in the screen's pixels, as it says before
// the window is mapped: asked for with _NET_REQUEST_FRAME_EXTENTS, whose answer the window
// manager puts in the window's _NET_FRAME_EXTENTS.
std::optional<QMargins> askedFrame(QWidget* window) {
    // Other platforms may offer the interface too (offscreen does), without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extentsAtom = atomNamed(connection, "_NET_FRAME_EXTENTS");
    const auto toMargins = [](const std::array<std::uint32_t, 4>& e) {
        return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
    };
    if (const auto extents = frameExtents(connection, id, extentsAtom)) {
        return toMargins(*extents);
    }
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    const xcb_atom_t requestAtom = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!tree || requestAtom == XCB_ATOM_NONE || !supported(connection, tree->root, requestAtom)) {
        return std::nullopt;
    }
    // Some window managers leave the resize handle off a window of fixed size: the window
    // is asked about as one (every window placed here is), its own limits put back after.
    const QSize minimum = window->minimumSize();
    const QSize maximum = window->maximumSize();
    window->setFixedSize(window->size());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = requestAtom;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    // Qt reads the connection's events on a thread of its own: the answer is looked for in
    // the property itself.
    std::optional<std::array<std::uint32_t, 4>> extents;
    const QDeadlineTimer deadline(kFrameAnswerTime);
    while (!(extents = frameExtents(connection, id, extentsAtom)) && !deadline.hasExpired()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    window->setMinimumSize(minimum);
    window->setMaximumSize(maximum);
    return extents ? std::optional(toMargins(*extents)) : std::nullopt;
}
#endif

// A window manager reports the frame it gives a window (on X, _NET_FRAME_EXTENTS) soon
// after mapping it, but Qt raises no event of its own when the frame margins change: they
// are looked at again with each event the window receives. A window that is painted this
// many times without its margins changing has the frame it will keep: none (no window
// manager, or an offscreen platform), or one that the placement already counted.
// Openbox's frame is known by the window's first paint; the third leaves a margin for a
// slower window manager.
constexpr int kPaintsBeforeFrameIsFinal = 3;

// Places the window on its first showing; again at its first paint, since a window manager
// may put a window where it likes as it maps it; and once more when the window manager has
// given it a frame other than the one counted. The window's own size, not its momentary
// frame geometry, is what is centred.
class DesktopCenter : public QObject {
public:
    explicit DesktopCenter(QWidget* window) : QObject(window), window_(window) {}

    // The frame's left edge at x and its top at y, where given, in place of the centred ones.
    void fixEdges(std::optional<int> x, std::optional<int> y) {
        x_ = x;
        y_ = y;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || settled_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            margins_ = frameMargins(*window_);
            place(margins_.isNull() ? expectedFrameMargins(window_) : margins_);
            placed_ = true;
        } else if (placed_) {
            const QMargins now = frameMargins(*window_);
            if (event->type() == QEvent::Paint && paints_ == 0) {
                ++paints_;
                margins_ = now;
                place(now.isNull() ? expectedFrameMargins(window_) : now);
            } else if (now != margins_) {
                margins_ = now;
                place(now);
                settled_ = true;
            } else if (event->type() == QEvent::Paint && ++paints_ == kPaintsBeforeFrameIsFinal) {
                settled_ = true; // no frame, or the placement counted it already
            }
        }
        return false;
    }

private:
    void place(const QMargins& margins) {
        // A window of fixed size is placed at that size, whatever size a window manager's
        // notice of an earlier configuration may have given it for a moment.
        const QSize size = window_->minimumSize() == window_->maximumSize() ? window_->minimumSize()
                                                                            : window_->size();
        const QSize frame = size.grownBy(margins);
        const QScreen* screen = screenOf(*window_);
        const QRect desktop = screen ? screen->virtualGeometry() : QRect();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        QPoint frameTopLeft(desktop.x() + (desktop.width() - frame.width()) / 2,
                            desktop.y() + (desktop.height() - frame.height()) / 2);
        if (!area.isEmpty() && !area.contains(QRect(frameTopLeft, frame))) {
            frameTopLeft = QPoint(area.x() + std::max(0, (area.width() - frame.width()) / 2),
                                  area.y() + std::max(0, (area.height() - frame.height()) / 2));
        }
        if (x_) {
            frameTopLeft.setX(*x_);
        }
        if (y_) {
            frameTopLeft.setY(*y_);
        }
        // The client area's position, which every platform places alike (the widget's
        // and the platforms' ideas of a frame's position may lag behind the frame).
        const QPoint clientTopLeft = frameTopLeft + QPoint(margins.left(), margins.top());
        window_->setGeometry(QRect(clientTopLeft, size));
    }

    QWidget* window_;
    std::optional<int> x_;
    std::optional<int> y_;
    QMargins margins_;
    int paints_ = 0;
    bool placed_ = false;
    bool settled_ = false;
};

} // namespace

QRect availableArea(const QWidget& window) {
    const QScreen* screen = screenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins expectedFrameMargins(QWidget* window) {
    if (const QMargins own = frameMargins(*window); !own.isNull()) {
        return own;
    }
#if QT_CONFIG(xcb)
    if (const std::optional<QMargins> asked = askedFrame(window)) {
        // In the window's pixels, rounded as Qt rounds the frame it reports.
        const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1;
        return {qRound(asked->left() / ratio), qRound(asked->top() / ratio),
                qRound(asked->right() / ratio), qRound(asked->bottom() / ratio)};
    }
#endif
    QList<QWidget*> others{QApplication::activeWindow()};
    others << QApplication::topLevelWidgets();
    for (const QWidget* other : std::as_const(others)) {
        if (other && other != window && other->isVisible()) {
            if (const QMargins margins = frameMargins(*other); !margins.isNull()) {
                return margins;
            }
        }
    }
    return {};
}

void placeDesktopCenter(QWidget* window) {
    window->installEventFilter(new DesktopCenter(window));
}

void placeAt(QWidget* window, std::optional<int> x, std::optional<int> y) {
    for (QObject* child : window->children()) {
        if (auto* placement = dynamic_cast<DesktopCenter*>(child)) {
            placement->fixEdges(x, y);
            return;
        }
    }
    auto* placement = new DesktopCenter(window);
    placement->fixEdges(x, y);
    window->installEventFilter(placement);
}

int titleBarWidth(const QWidget& window, const QString& title) {
    constexpr int kSquares = 5; // icon, three buttons, margins
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(title) + kSquares * bar;
}

} // namespace quorvel::platform
