// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "core/convert.h"
#include "platform/runtime/application.h"
#include "testmain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <new>
#include <stdexcept>

using namespace quorvel;
using namespace quorvel::platform;

// Checks how the program names itself, which icons its style hands out and how errors that escape
// a handler reach the user. A slot ending in _data fills a table, and the slot of the same name
// without that ending runs once for each row. The error tests share one piece of state outside the
// class, the error reporter: the guard tests replace it to record or count messages or to throw,
// while realErrorBox leaves it unset, so that guard opens the message box itself. That last test
// drives the box from a timer, because guard does not return until the box is closed.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, failed ones included. The
    // reporters set below capture locals of their test by reference, so none may outlive it, and
    // realErrorBox gets its box only while no reporter is set.
    void cleanup() { setErrorReporter({}); }

    // The rows fix the order of the steps: the folder goes first, then everything from the first
    // period on, then all but the first character turns to lower case. "/a.b/C.D/Tool" gives
    // "Tool", where cutting at a period first would leave "/a". The first character keeps its
    // case, so "qUORVEL" gives "quorvel" and not "Quorvel".
    void titleFromExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("lower case") << "/usr/bin/quorvel"
                                    << "quorvel";
        QTest::newRow("extension dropped") << "/opt/Quorvel.exe"
                                           << "Quorvel";
        QTest::newRow("all upper case") << "QUORVEL.EXE"
                                        << "Quorvel";
        QTest::newRow("mixed case") << "MsgDlgTool"
                                    << "Msgdlgtool";
        QTest::newRow("first lower stays lower") << "qUORVEL"
                                                 << "quorvel";
        QTest::newRow("cut at the first period") << "/tmp/My.Tool.exe"
                                                 << "My";
        QTest::newRow("period in a folder") << "/a.b/C.D/Tool"
                                            << "Tool";
        QTest::newRow("version number") << "Quorvel-1.0"
                                        << "Quorvel-1";
        QTest::newRow("begins with a period") << "/x/.Hidden"
                                              << "";
        QTest::newRow("one character") << "Q"
                                       << "Q";
        QTest::newRow("digit first") << "7Zip.exe"
                                     << "7zip";
        QTest::newRow("accented letters")
            << QString::fromUtf8("ÉCRAN.bin") << QString::fromUtf8("Écran");
    }
    void titleFromExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitleFor(path), title);
    }

    // The style's pictures are the platform style's own, also those it makes only when they
    // are first drawn (the overflow buttons of menu bars and tool bars), in both writing
    // directions and at both device pixel ratios.
    void standardIconsAreThePlatformStyles_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<qreal>("ratio");
        const QList<QPair<const char*, QStyle::StandardPixmap>> icons = {
            {"menu bar overflow", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"tool bar overflow", QStyle::SP_ToolBarVerticalExtensionButton},
            {"error", QStyle::SP_MessageBoxCritical}};
        // Three icons, two directions and two ratios make 12 rows, each with a name of its own in
        // the output.
        for (const auto& [name, which] : icons) {
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    QTest::addRow("%s, %s, %gx", name,
                                  direction == Qt::LeftToRight ? "left to right" : "right to left",
                                  ratio)
                        << int(which) << direction << ratio;
                }
            }
        }
    }
    void standardIconsAreThePlatformStyles() {
        QFETCH(int, which);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(qreal, ratio);
        // The application's style has to be a proxy: its baseStyle() is the platform style that
        // the pictures are compared with.
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QStyleOption option;
        option.direction = direction;
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        const QIcon made = style->standardIcon(pixmap, &option);
        const QIcon platforms = style->baseStyle()->standardIcon(pixmap, &option);
        // Two null icons would agree in all the comparisons below, so the reference has to hold a
        // picture first.
        QVERIFY(!platforms.isNull());
        QCOMPARE(made.availableSizes(), platforms.availableSizes());
        // The sizes are in device-independent pixels: side 16 at ratio 2 asks for up to 32 by 32
        // device pixels.
        for (const int side : {8, 16, 32}) {
            const QImage image = made.pixmap(QSize(side, side), ratio).toImage();
            QVERIFY(!image.isNull());
            QCOMPARE(image, platforms.pixmap(QSize(side, side), ratio).toImage());
        }
    }

    // The name of this test's executable has no period and no capitals, so it comes through
    // unchanged; renaming the executable breaks this check.
    void titleOfThisRun() { QCOMPARE(applicationTitle(), QStringLiteral("tst_application")); }

    // A full stop is added when the last character sorts after the full stop itself. That covers
    // digits, letters and accented letters, but not a space, "!", ")" or an apostrophe, which sort
    // before it. An empty message stays empty.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Erreur"
                                << "Erreur.";
        QTest::newRow("digit") << "Code 42"
                               << "Code 42.";
        QTest::newRow("full stop") << "Fini."
                                   << "Fini.";
        QTest::newRow("exclamation mark") << "Non !"
                                          << "Non !";
        QTest::newRow("parenthesis") << "Valeur (x)"
                                     << "Valeur (x)";
        QTest::newRow("space") << "Fin "
                               << "Fin ";
        QTest::newRow("apostrophe") << "''"
                                    << "''";
        QTest::newRow("slash sorts after the full stop") << "a/"
                                                         << "a/.";
        QTest::newRow("accented letter")
            << QString::fromUtf8("installée") << QString::fromUtf8("installée.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::errorBoxText(message), shown);
    }

    // Every kind of exception ends the handler at the throw and reaches the reporter.
    void guardReportsEscapedExceptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reported");
        QTest::newRow("program's exception") << 0 << "'x' n'est pas une valeur entière correcte";
        QTest::newRow("standard exception") << 1 << "logic";
        QTest::newRow("anything else") << 2 << "Exception inconnue";
        // std::bad_alloc is a standard exception too, yet it is reported with a text of its own
        // instead of its what().
        QTest::newRow("memory ran out") << 3 << QString::fromUtf8("Mémoire insuffisante");
    }
    void guardReportsEscapedExceptions() {
        QFETCH(int, kind);
        QFETCH(QString, reported);
        QStringList messages;
        setErrorReporter([&](const QString& m) { messages << m; });
        bool ranOn = false;
        guard([&] {
            if (kind == 0) {
                (void)strToInt("x");
            } else if (kind == 1) {
                throw std::logic_error("logic");
            } else if (kind == 3) {
                throw std::bad_alloc();
            } else {
                // An int has no what() to report, so this row gets the fixed text for unknown
                // exceptions.
                throw 42;
            }
            ranOn = true;
        });
        QVERIFY(!ranOn);
        // Comparing the whole list also checks that the reporter was called exactly once.
        QCOMPARE(messages, QStringList{reported});
    }

    void guardRunsHandlerWithoutReport() {
        int reports = 0;
        setErrorReporter([&](const QString&) { ++reports; });
        int runs = 0;
        guard([&] { ++runs; });
        QCOMPARE(runs, 1);
        QCOMPARE(reports, 0);
    }

    void failingReporterStaysInsideGuard() {
        setErrorReporter([](const QString&) { throw std::runtime_error("again"); });
        // There is nothing to compare: the test passes by getting past this call.
        guard([] { throw std::runtime_error("first"); }); // must return, not terminate
    }

    // The real box: title, text with its full stop, error icon, one OK button; afterwards
    // the focus is back in the field that had it and the window takes input again.
    void realErrorBox() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        auto* field = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The second field is chosen because a window may give its first one the focus by itself,
        // which would hide a focus that was not restored.
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);

        // What the box showed, read while it is open; the box is closed before any check so
        // that a failing check cannot leave it waiting. A box that never becomes the active
        // modal window is closed after a few seconds all the same.
        struct Seen {
            bool box = false;
            bool active = false;
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            qsizetype buttonCount = 0;
            QMessageBox::StandardButtons standard;
            Qt::TextFormat format = Qt::AutoText;
        } seen;
        QDeadlineTimer deadline(5000);
        QTimer poll;
        poll.setInterval(10);
        // The timer keeps firing inside the event loop that the open box runs, which is the only
        // place where this test can act while guard is blocked.
        connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                // Stopped first, so that no further tick comes in while the wait below processes
                // events.
                poll.stop();
                // The values follow the order of the members of Seen. A braced list is evaluated
                // from left to right, so the wait for activation ends before the title and the
                // rest are read. If that wait times out it yields false, and the box is still
                // closed below.
                seen = {true,
                        QTest::qWaitForWindowActive(box),
                        box->windowTitle(),
                        box->text(),
                        box->icon(),
                        box->buttons().size(),
                        box->standardButtons(),
                        box->textFormat()};
                box->button(QMessageBox::Ok)->click();
            } else if (deadline.hasExpired()) {
                poll.stop();
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* stray = qobject_cast<QMessageBox*>(w); stray && stray->isVisible()) {
                        // Ends the box's own loop, so guard returns and the check of seen.box
                        // reports the failure.
                        stray->reject();
                    }
                }
            }
        });
        poll.start();
        {
            const quorvel::testing::ModalsExpected expected;
            // The message has no full stop, so the text expected below shows that the box applies
            // the errorBoxText rule.
            guard([] { throw Exception("Aucune aide contextuelle n'est installée"); });
        }
        // Needed when guard returned without any box: the timer would otherwise go on ticking
        // while the checks below process events.
        poll.stop();
        QVERIFY(seen.box);
        QVERIFY(seen.active);
        QCOMPARE(seen.title, applicationTitle());
        QCOMPARE(seen.text, QString::fromUtf8("Aucune aide contextuelle n'est installée."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        QCOMPARE(seen.standard, QMessageBox::StandardButtons(QMessageBox::Ok));
        // As plain text, a message that contains markup characters is shown literally.
        QCOMPARE(seen.format, Qt::PlainText);
        QVERIFY(!QApplication::activeModalWidget());
        // Focus returns only once the window system has reactivated the window, so this check
        // retries instead of looking once.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, "ok");
        QCOMPARE(field->text(), QStringLiteral("ok"));
    }
};

QUORVEL_TEST_MAIN(TestApplication)
#include "tst_application.moc"
