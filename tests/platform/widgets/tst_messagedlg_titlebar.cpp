// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message dialog under a real window manager: however little it holds, its title bar
// shows the whole title. The title as the window manager draws it on a wide dialog is
// found, pixel for pixel, in the title bar of the narrow one; an elided title is not.
#include "platform/widgets/tmessageform.h"
#include "testmain.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>

using namespace quorvel::platform;

namespace {

// The window's title bar as the screen shows it, once the window manager has framed the
// window, made it active and drawn it; empty when it never did.
QImage titleBar(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window) ||
        !QTest::qWaitFor([&] { return window.windowHandle()->frameMargins().top() > 0; })) {
        return {};
    }
    QImage previous;
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTest::qWait(50);
        const QMargins margins = window.windowHandle()->frameMargins();
        const QRect client = window.geometry();
        const QImage shot =
            window.screen()
                ->grabWindow(0, client.x() - margins.left(), client.y() - margins.top(),
                             client.width() + margins.left() + margins.right(), margins.top())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        if (shot == previous) {
            return shot; // drawn and settled
        }
        previous = shot;
    }
    return {};
}

// The columns in which two title bars of one window differ: where its title is drawn.
std::optional<std::pair<int, int>> differingColumns(const QImage& a, const QImage& b) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    return std::pair{first, last};
}

bool containsAt(const QImage& image, const QImage& part, int x) {
    for (int y = 0; y < part.height(); ++y) {
        for (int dx = 0; dx < part.width(); ++dx) {
            if (image.pixel(x + dx, y) != part.pixel(dx, y)) {
                return false;
            }
        }
    }
    return true;
}

bool contains(const QImage& image, const QImage& part) {
    if (image.height() != part.height()) {
        return false;
    }
    for (int x = 0; x + part.width() <= image.width(); ++x) {
        if (containsAt(image, part, x)) {
            return true;
        }
    }
    return false;
}

} // namespace

class TestMessageDlgTitleBar : public QObject {
    Q_OBJECT

private slots:
    void wholeTitleShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttons");
        QTest::newRow("custom, no buttons") << 4 << 0;
        QTest::newRow("warning, no buttons") << 0 << 0;
        QTest::newRow("confirmation, ok") << 3 << 0x4;
    }
    void wholeTitleShown() {
        QFETCH(int, type);
        QFETCH(int, buttons);
        const auto dlgType = static_cast<std::uint8_t>(type);

        // The title as drawn where there is room for it: a dialog made wide by its text,
        // with its title and then with a blank one.
        TMessageForm wide(
            QString(QLatin1Char('x')).repeated(40).append(QLatin1Char(' ')).repeated(4), dlgType,
            static_cast<std::uint16_t>(buttons), 0);
        const QString title = wide.windowTitle();
        const QImage withTitle = titleBar(wide);
        QVERIFY2(!withTitle.isNull(), "the window manager did not frame the wide dialog");
        wide.setWindowTitle(QStringLiteral(" "));
        QTest::qWait(200);
        const QImage blank = titleBar(wide);
        const auto columns = differingColumns(withTitle, blank);
        QVERIFY2(columns, "the title bar shows no title");
        const QImage drawnTitle = withTitle.copy(
            columns->first, 0, columns->second - columns->first + 1, withTitle.height());
        wide.close();

        TMessageForm narrow(QString(), dlgType, static_cast<std::uint16_t>(buttons), 0);
        QCOMPARE(narrow.windowTitle(), title);
        const QImage narrowBar = titleBar(narrow);
        QVERIFY2(!narrowBar.isNull(), "the window manager did not frame the dialog");
        QVERIFY2(contains(narrowBar, drawnTitle),
                 qPrintable(QStringLiteral("\"%1\" (%2 px drawn) is cut in a title bar %3 px wide")
                                .arg(title)
                                .arg(drawnTitle.width())
                                .arg(narrowBar.width())));
    }
};

QUORVEL_TEST_MAIN(TestMessageDlgTitleBar)
#include "tst_messagedlg_titlebar.moc"
