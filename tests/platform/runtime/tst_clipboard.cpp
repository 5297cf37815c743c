// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The clipboard service against a real X server, read back by another X client (xclip).
#include "platform/runtime/clipboard.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMimeData>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cstdlib>
#include <xcb/xcb.h>

using namespace quorvel::platform;

namespace {

// Runs xclip on the clipboard selection while this program's event loop keeps answering
// the selection requests it causes.
QByteArray xclip(const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    if (args.contains(QStringLiteral("-i"))) {
        // xclip stays behind to serve the selection; it must not hold our pipes.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.start(QStringLiteral("xclip"), QStringList{"-selection", "clipboard"} + args);
    if (!process.waitForStarted()) {
        qWarning("xclip did not start");
        return "<xclip did not start>";
    }
    process.write(input);
    process.closeWriteChannel();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) {
        process.kill();
        process.waitForFinished();
        return "<xclip timed out>";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return "<xclip failed: " + process.readAllStandardError() + ">";
    }
    return args.contains(QStringLiteral("-i")) ? QByteArray() : process.readAllStandardOutput();
}

// The window that owns the CLIPBOARD selection, asked on a connection of its own, so that
// this application's event queue learns nothing from the asking.
xcb_window_t clipboardOwner() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_window_t owner = XCB_NONE;
    static constexpr char kName[] = "CLIPBOARD";
    if (xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr)) {
        if (xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr)) {
            owner = reply->owner;
            std::free(reply);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return owner;
}

QStringList targets() {
    return QString::fromLatin1(xclip({"-o", "-t", "TARGETS"})).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // Other programs get exactly the bytes, as UTF-8 text and as plain text.
    void otherClientsReadTheBytes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("target");
        const QList<QPair<const char*, QByteArray>> texts{
            {"lines", "begin\r\n  end;\r\n"},
            {"accents", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},
            {"tab and ampersands", "A && B\t&C"},
            {"empty", ""},
        };
        for (const auto& [name, text] : texts) {
            for (const char* target : {"UTF8_STRING", "text/plain"}) {
                QTest::addRow("%s as %s", name, target) << text << QString::fromLatin1(target);
            }
        }
    }
    void otherClientsReadTheBytes() {
        QFETCH(QByteArray, text);
        QFETCH(QString, target);
        setClipboardText(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(xclip({"-o", "-t", target}), text);
        QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
    }

    // Plain text becomes the only format: what the clipboard held before is gone.
    void replacesEveryFormat() {
        auto* rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>rich</b>"));
        rich->setData(QStringLiteral("application/x-quorvel-test"), "x");
        QGuiApplication::clipboard()->setMimeData(rich);
        QVERIFY(targets().contains(QStringLiteral("text/html")));

        setClipboardText("plain");
        const QStringList now = targets();
        QVERIFY2(now.contains(QStringLiteral("UTF8_STRING")), qPrintable(now.join(' ')));
        QVERIFY(!now.contains(QStringLiteral("text/html")));
        QVERIFY(!now.contains(QStringLiteral("application/x-quorvel-test")));
        QCOMPARE(xclip({"-o", "-t", "UTF8_STRING"}), QByteArray("plain"));
    }

    // Another program owns the clipboard; setting it takes the clipboard over.
    void takesOverFromAnotherProgram() {
        xclip({"-i"}, "theirs");
        QVERIFY(QTest::qWaitFor([] { return xclip({"-o"}) == "theirs"; }, 5000));
        QVERIFY(!QGuiApplication::clipboard()->ownsClipboard());

        setClipboardText("ours");
        QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
        QCOMPARE(xclip({"-o"}), QByteArray("ours"));
    }

    // Another program takes the clipboard after the last event this application heard of:
    // the X server ignores the application's older claim. Copying fails with the error, and
    // the other program's text stays on the clipboard.
    void clipboardTakenLaterFailsAndChangesNothing() {
        setClipboardText("ours"); // the application now has an X event time of its own
        QCOMPARE(xclip({"-o"}), QByteArray("ours"));
        // Without turning the event loop, so that the application learns nothing newer: the
        // X server's clock moves on and another program takes the selection.
        const xcb_window_t ours = clipboardOwner();
        QVERIFY(ours != XCB_NONE);
        QThread::msleep(20);
        QProcess other;
        other.setStandardOutputFile(QProcess::nullDevice());
        other.setStandardErrorFile(QProcess::nullDevice());
        other.start(QStringLiteral("xclip"), {"-i", "-selection", "clipboard"});
        QVERIFY(other.waitForStarted());
        other.write("theirs");
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 0);
        // xclip's claim reaches the server from the copy it leaves behind to serve the text.
        QDeadlineTimer deadline(10000);
        while (clipboardOwner() == ours && !deadline.hasExpired()) {
            QThread::msleep(10);
        }
        QVERIFY(clipboardOwner() != ours);

        try {
            setClipboardText("lost");
            QFAIL("no exception");
        } catch (const EClipboardException& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Impossible d'ouvrir le Presse-papiers"));
        }
        QCOMPARE(xclip({"-o"}), QByteArray("theirs"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("theirs"));
    }
};

QUORVEL_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
