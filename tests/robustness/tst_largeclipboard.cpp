// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// 16 MiB through the X clipboard: another client (xclip) receives every byte of what the
// clipboard service placed, in Qt's incremental transfer, while the event loop serves it.
#include "platform/runtime/clipboard.h"
#include "testmain.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

using namespace quorvel::platform;

class TestLargeClipboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void otherClientsReceiveAllOfALargeText_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("UTF8_STRING") << "UTF8_STRING";
        QTest::newRow("text/plain") << "text/plain";
    }
    void otherClientsReceiveAllOfALargeText() {
        QFETCH(QString, target);
        QByteArray text(16 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Lines of varied bytes, UTF-8 included, so that a lost or repeated chunk shows.
            text[i] = i % 81 == 80 ? '\n' : static_cast<char>('!' + (i * 7 + i / 4093) % 94);
        }
        text.replace(1000, 4, "\xc3\xa9\xc3\xa9");
        setClipboardText(std::string_view(text.constData(), std::size_t(text.size())));

        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", target});
        QVERIFY(xclip.waitForStarted());
        QCryptographicHash received(QCryptographicHash::Sha256);
        qsizetype size = 0;
        auto drain = [&] {
            const QByteArray chunk = xclip.readAllStandardOutput();
            received.addData(chunk);
            size += chunk.size();
        };
        connect(&xclip, &QProcess::readyReadStandardOutput, this, drain);
        // The event loop turns meanwhile and answers xclip's requests for each part.
        const bool ended =
            QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 60000);
        if (!ended) {
            xclip.kill();
            xclip.waitForFinished();
        }
        QVERIFY2(ended, "xclip did not finish");
        drain();
        QCOMPARE(xclip.exitStatus(), QProcess::NormalExit);
        QCOMPARE(xclip.exitCode(), 0);
        QCOMPARE(size, text.size());
        QCOMPARE(received.result(), QCryptographicHash::hash(text, QCryptographicHash::Sha256));
    }
};

QUORVEL_TEST_MAIN(TestLargeClipboard)
#include "tst_largeclipboard.moc"
