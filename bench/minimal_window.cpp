// The yardstick for the application's start-up: a plain Qt Widgets window of the main
// window's outer size (416 x 561 client area plus the 16-pixel menu bar), shown and left
// to the event loop. With QUORVEL_EXIT_AFTER_FIRST_PAINT=1 it ends right after its first
// paint, as the application does.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace {

class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QuitAfterFirstPaint quitAfterFirstPaint;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(416, 577);
    if (qEnvironmentVariableIntValue("QUORVEL_EXIT_AFTER_FIRST_PAINT") == 1)
        window.installEventFilter(&quitAfterFirstPaint);
    window.show();
    return QApplication::exec();
}
