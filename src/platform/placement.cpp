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
// given it a frame.
class DesktopCenter : public QObject {
public:
    explicit DesktopCenter(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || settled_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            place();
        } else if (expectedFrame_.isValid()) {
            // The window manager's frame becomes known some events after mapping (with no
            // event of its own); centre once more on it. Without a frame of another size
            // the first placing stands once the window has been painted a few times.
            if (window_->frameGeometry().size() != expectedFrame_) {
                place();
                settled_ = true;
            } else if (event->type() == QEvent::Paint && ++paints_ == 3) {
                settled_ = true;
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
    int paints_ = 0;
    bool settled_ = false;
};

} // namespace

void placeDesktopCenter(QWidget* window) {
    window->installEventFilter(new DesktopCenter(window));
}

} // namespace quorvel::platform
