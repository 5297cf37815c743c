// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The clipboard service against a real X server, read back by another X client (xclip).
#include "platform/clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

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

QStringList targets() {
    return QString::fromLatin1(xclip({"-o", "-t", "TARGETS"})).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void cleanup() { simulateClipboardHeldElsewhere(false); }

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

    // A clipboard that cannot be taken: the error, and the clipboard keeps what it held.
    void heldClipboardFailsAndChangesNothing() {
        setClipboardText("kept");
        simulateClipboardHeldElsewhere(true);
        try {
            setClipboardText("lost");
            QFAIL("no exception");
        } catch (const EClipboardException& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Impossible d'ouvrir le Presse-papiers"));
        }
        QCOMPARE(xclip({"-o"}), QByteArray("kept"));
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
