#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvel::platform {

namespace {

QPoint desktopCentre(const QWidget& window, QSize frame) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect(0, 0, 0, 0);
    return {desktop.x() + (desktop.width() - frame.width()) / 2,
            desktop.y() + (desktop.height() - frame.height()) / 2};
}

// Places the window on its first showing, and once more when the window manager has
// given it a frame of another size than was expected.
class DesktopCenter : public QObject {
public:
    explicit DesktopCenter(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            place();
        } else if (shown_ && !settled_ &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            // The first move after mapping tells the real frame; centre once on it.
            if (window_->frameGeometry().size() != expectedFrame_) {
                settled_ = true;
                place();
            }
        }
        return false;
    }

private:
    void place() {
        expectedFrame_ = window_->frameGeometry().size();
        const QPoint frameTopLeft = desktopCentre(*window_, expectedFrame_);
        window_->move(frameTopLeft); // move() places the frame's top-left corner
    }

    QWidget* window_;
    QSize expectedFrame_;
    bool shown_ = false;
    bool settled_ = false;
};

} // namespace

void placeDesktopCenter(QWidget* window) {
    window->installEventFilter(new DesktopCenter(window));
}

} // namespace quorvel::platform
