// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// No input breaks the main window: a 16 MiB message, characters that UTF-8 cannot
// hold, and every combination of the choices, which must give the bytes quorvel-gen gives.
#include "core/generator.h"
#include "forms/reMainForm.h"
#include "mainform_testing.h"
#include "platform/runtime/application.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace quorvel;
using platform::TMessageForm;

namespace {

// The longest the event loop may stand still in one step before the window counts as hung.
// A hang guard, not a speed limit: it is generous for a loaded machine and for sanitizer
// builds.
constexpr qint64 kHangLimitMs = 20000;

// Watches the event loop: a timer that should fire every few milliseconds records the
// longest time it could not.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
            ++beats_;
        });
        since_.start();
        timer_.start();
    }
    // Runs step and waits until the event loop has turned again after it.
    bool step(const std::function<void()>& action) {
        action();
        const int before = beats_;
        return QTest::qWaitFor([&] { return beats_ > before + 1; }, kHangLimitMs);
    }
    qint64 longestMs() const { return longest_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
    int beats_ = 0;
};

// 16 MiB of words, with an apostrophe now and then, in lines of lineLength characters (one
// line when it is 0).
QByteArray largeMessage(int lineLength) {
    constexpr qsizetype kSize = 16 << 20;
    QByteArray text;
    text.reserve(kSize);
    quint32 seed = 2024;
    auto next = [&](quint32 n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    int column = 0;
    while (text.size() < kSize) {
        if (lineLength > 0 && column == lineLength) {
            text += '\n';
            column = 0;
            continue;
        }
        const quint32 r = next(64);
        text += r < 9 ? ' ' : r == 9 ? '\'' : char('a' + r % 26);
        ++column;
    }
    text.truncate(kSize);
    text.front() = 'A'; // nothing for trimming to take at either end
    text.back() = 'Z';
    return text;
}

// The message as the previewed dialog gets it: its lines joined with nothing (Break Lines
// off) or kept apart by CR LF (on).
QByteArray previewedText(QByteArray message, bool breakLines) {
    return message.replace("\n", breakLines ? "\r\n" : "");
}

// The "Message... Then" call of the start-up state for a message of LF-separated lines that
// begins and ends with a letter: apostrophes doubled, lines joined with nothing (Break
// Lines off) or by the line-break constant (on).
QByteArray thenCall(QByteArray message, bool breakLines) {
    message.replace("'", "''");
    message.replace("\n", breakLines ? "' + #13#10 + '" : "");
    return "if MessageDlg('" + message + "',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then";
}

} // namespace

class TestRobustness : public testing::MainFormTest {
    Q_OBJECT

private slots:
    // A 16 MiB message pasted into the field goes through Start, Copy and Preview whole,
    // in one line of the pane (Break Lines off) and as a dialog text of many lines (on),
    // while the event loop keeps turning; also when the message is one single line.
    void largePastedMessage_data() {
        QTest::addColumn<int>("lineLength");
        QTest::newRow("lines of 79") << 79;
        QTest::newRow("one line") << 0;
    }
    void largePastedMessage() {
        QFETCH(int, lineLength);
        const QByteArray message = largeMessage(lineLength);
        Heartbeat heartbeat;
        QVERIFY(heartbeat.step([&] {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(message));
            window->messageField()->setFocus();
            window->messageField()->paste();
        }));
        QVERIFY(QByteArray::fromStdString(window->messageField()->Text()) ==
                QByteArray(message).replace("\n", "\r\n"));

        for (const bool breakLines : {false, true}) {
            window->box("CB_MsgDlg_BreakLines")->setChecked(breakLines);
            const QByteArray expected = thenCall(message, breakLines);

            QVERIFY(heartbeat.step([&] { window->button("Button_MsgDlg_Start")->click(); }));
            QCOMPARE(window->pane()->lineCount(), 3);
            QVERIFY(
                heartbeat.step([&] { window->button("Button_MsgDlg_CopyToClipboard")->click(); }));
            const QByteArray copied = testing::clipboardBytes();
            QCOMPARE(copied.size(), expected.size());
            QVERIFY(copied == expected);

            // The dialog fits the screen, shows the message's beginning and copies all of it.
            bool shown = false;
            QVERIFY(heartbeat.step([&] {
                auto look = [&](QWidget* modal) {
                    auto* dialog = qobject_cast<TMessageForm*>(modal);
                    QVERIFY(dialog);
                    shown = true;
                    const QRect screen = dialog->screen()->availableGeometry();
                    QVERIFY(dialog->height() <= screen.height());
                    const QString visible = dialog->messageText()->shownText();
                    QVERIFY(!visible.isEmpty());
                    QVERIFY(visible.size() < 1 << 20);
                    QVERIFY(dialog->messageText()->text().startsWith(visible));
                    const std::string copy = dialog->copyText();
                    QVERIFY(copy.find(previewedText(message, breakLines).toStdString()) !=
                            std::string::npos);
                };
                testing::answerModals([&] { window->button("Button_MsgDlg_Preview")->click(); },
                                      [&](QWidget* modal) {
                                          look(modal); // a failed check returns early
                                          testing::rejectModal(modal);
                                      });
            }));
            QVERIFY(shown);
            QVERIFY(errors.isEmpty());
        }
        qInfo("longest stand-still of the event loop: %lld ms", heartbeat.longestMs());
        QVERIFY2(heartbeat.longestMs() < kHangLimitMs, "the window stood still too long");
    }

    // Characters beyond ASCII pass through Start and Copy unchanged; a lone surrogate,
    // which UTF-8 cannot hold, becomes a question mark.
    void charactersPassThrough_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected"); // the message as UTF-8 text
        const QChar nul(0);
        QTest::newRow("NUL inside") << QString("a") + nul + "b" << QByteArray("a\0b", 3);
        QTest::newRow("lone high surrogate")
            << QString("x") + QChar(0xD800) + "y" << QByteArray("x?y");
        QTest::newRow("lone low surrogate")
            << QString("x") + QChar(0xDC00) + "y" << QByteArray("x?y");
        QTest::newRow("swapped pair")
            << QString("x") + QChar(0xDE00) + QChar(0xD83D) + "y" << QByteArray("x??y");
        QTest::newRow("right to left")
            << QString::fromUtf8("שלום עולם, مرحبا (1)") << QByteArray("שלום עולם, مرحبا (1)");
        QTest::newRow("emoji") << QString::fromUtf8("👍🏽 👨‍👩‍👧 🇫🇷 ☕️")
                               << QByteArray("👍🏽 👨‍👩‍👧 🇫🇷 ☕️");
        QTest::newRow("combining marks") << QString::fromUtf8("e\u0301 a\u0308\u0323 Z\u0351\u0352")
                                         << QByteArray("e\u0301 a\u0308\u0323 Z\u0351\u0352");
        QTest::newRow("no-break and zero-width spaces")
            << QString::fromUtf8("a\u00a0b\u200bc\ufeffd") << QByteArray("a\u00a0b\u200bc\ufeffd");
        QTest::newRow("controls") << QString::fromUtf8("a\x01\x1b\x7f\u0085b")
                                  << QByteArray("a\x01\x1b\x7f\u0085b");
        // Longer than a screen line many times over: the pane styles such a line itself.
        const QString line =
            QString::fromUtf8("Ab e\u0301 中文 👍🏽 \x01 ").repeated(2000) + '!';
        QTest::newRow("long mixed line") << line << line.toUtf8();
    }
    void charactersPassThrough() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        window->messageField()->setPlainText(typed);
        window->radio("RB_MsgDlg_Message")->click();
        window->button("Button_MsgDlg_Start")->click();
        window->button("Button_MsgDlg_CopyToClipboard")->click();
        QVERIFY(errors.isEmpty());
        QCOMPARE(testing::clipboardBytes(),
                 "MessageDlg('" + expected + "',\r\n  mtInformation, [mbOk], 0);");
    }

    // A line long enough for the pane to style it for speed looks as the same line cut
    // short does, and the caret's End still brings its last characters into view.
    void longLineLooksTheSame() {
        const QString start = QString::fromUtf8("Voilà été 'quoted' && 中 ").repeated(20);
        const QString tail = QStringLiteral("tail of the line ").repeated(1000);
        platform::TSynEdit shortLine;
        platform::TSynEdit longLine;
        for (platform::TSynEdit* pane : {&shortLine, &longLine}) {
            pane->resize(416, 224);
            pane->show();
            QVERIFY(QTest::qWaitForWindowExposed(pane));
        }
        shortLine.setWholeText(start);
        longLine.setWholeText(start + tail + QStringLiteral("END"));
        QCOMPARE(longLine.wholeUnicodeText(), start + tail + QStringLiteral("END"));
        for (platform::TSynEdit* pane : {&shortLine, &longLine}) {
            // Whichever has the focus blinks its caret.
            pane->SendScintilla(QsciScintilla::SCI_SETCARETSTYLE,
                                QsciScintilla::CARETSTYLE_INVISIBLE);
        }
        QCOMPARE(longLine.grab().toImage(), shortLine.grab().toImage());

        longLine.SendScintilla(QsciScintilla::SCI_SETCARETSTYLE, QsciScintilla::CARETSTYLE_LINE);
        longLine.setFocus();
        QTest::keyClick(&longLine, Qt::Key_End);
        QVERIFY(longLine.SendScintilla(QsciScintilla::SCI_GETXOFFSET) > 0);
        const long end = longLine.SendScintilla(QsciScintilla::SCI_GETLENGTH);
        const long x = longLine.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, end - 3);
        QVERIFY(x > 0 && x < longLine.viewport()->width());
    }

    // Every call shape, Break Lines setting and dialog type over a sample of button and
    // return-value sets: the window's pane holds exactly what quorvel-gen writes.
    void windowMatchesTheCommandLine() {
        const QByteArray message = "  Don't\tpanic && 'go'\nSecond line: \xc3\xa9 \xe4\xb8\xad\n\n"
                                   "  third \xf0\x9f\x91\x8d  ";
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(message);
        file.flush();
        window->messageField()->setPlainText(QString::fromUtf8(message));
        window->helpContextField()->setText(QStringLiteral("$2A"));

        struct Sets {
            QList<int> buttons; // indices into kDialogButtons
            QList<int> returns; // indices into kReturnValues
        };
        const QList<Sets> samples{
            {{}, {}},
            {{0}, {0}},
            {{6, 7, 1}, {5, 6}},
            {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
            {{}, {3}},
            {{5}, {}}};
        const QList<QPair<QRadioButton*, QString>> shapes{
            {window->radio("RB_MsgDlg_Message"), "message"},
            {window->radio("RB_MsgDlg_MessageThen"), "then"},
            {window->radio("RB_MsgDlg_MessageCase"), "case"}};
        auto names = [](const QList<int>& indices, auto table) {
            QStringList list;
            for (int i : indices) {
                list << QString::fromLatin1(table[i].caption.data(), table[i].caption.size());
            }
            return list.join(',');
        };
        int compared = 0;
        for (const Sets& sets : samples) {
            for (int i = 0; i < kButtonCount; ++i) {
                window->buttonBox(i)->setChecked(sets.buttons.contains(i));
            }
            for (int i = 0; i < kReturnValueCount; ++i) {
                window->returnValueBox(i)->setChecked(sets.returns.contains(i));
            }
            for (const auto& [radio, shape] : shapes) {
                radio->click();
                for (const bool breakLines : {false, true}) {
                    window->box("CB_MsgDlg_BreakLines")->setChecked(breakLines);
                    for (int type = -1; type < kDialogTypeCount; ++type) {
                        if (type < 0) {
                            window->typeBox()->setEditText(QStringLiteral("Zebra"));
                        } else {
                            window->typeBox()->setCurrentIndex(type);
                        }
                        testing::answerModals(
                            [&] { window->button("Button_MsgDlg_Start")->click(); });
                        const QByteArray pane =
                            QByteArray::fromStdString(window->pane()->wholeText());

                        QStringList args{"--message-file", file.fileName(),
                                         "--shape",        shape,
                                         "--buttons",      names(sets.buttons, kDialogButtons),
                                         "--returns",      names(sets.returns, kReturnValues),
                                         "--type",         QString::number(type),
                                         "--help-context", "$2A"};
                        if (breakLines) {
                            args << "--break-lines";
                        }
                        QProcess gen;
                        gen.start(QStringLiteral(QUORVEL_GEN), args);
                        QVERIFY(gen.waitForFinished(10000));
                        QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
                        const QByteArray written = gen.readAllStandardOutput();
                        const QString context = args.join(' ');
                        QVERIFY2(written == pane, qPrintable(context));
                        QVERIFY2(gen.exitCode() == (pane.isEmpty() ? 1 : 0), qPrintable(context));
                        ++compared;
                    }
                }
            }
        }
        QCOMPARE(compared, 6 * 3 * 2 * 6);
        QVERIFY(errors.isEmpty());
    }
};

QUORVEL_TEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
