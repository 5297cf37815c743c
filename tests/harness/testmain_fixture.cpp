// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A test executable for testmain_check.sh, which runs some of its functions at a time and
// checks how the common main ends the run. It is no test of its own: some of its functions
// fail on purpose.
#include "testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestMainFixture : public QObject {
    Q_OBJECT

private slots:
    void passes() { QVERIFY(true); }

    void skipsForWantOfSomething() { QUORVEL_SKIP_UNAVAILABLE("the machine lacks it"); }

    void fails() { QFAIL("fails on purpose"); }

    void opensAnUnexpectedBox() {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Stray title"),
                        QStringLiteral("Stray text"), QMessageBox::Ok);
        box.exec();
    }

    void answersAnExpectedBox() {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Expected"),
                        QStringLiteral("Answered"), QMessageBox::Ok);
        QTimer::singleShot(100, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
        const quorvel::testing::ModalsExpected expected;
        QCOMPARE(box.exec(), int(QMessageBox::Ok));
    }

    // A modal window merely shown is the test's to drive, however long it stays.
    void showsAModalWindowWithoutWaiting() {
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        QTest::qWait(300);
        QVERIFY(dialog.isVisible());
    }
};

QUORVEL_TEST_MAIN(TestMainFixture)

#include "testmain_fixture.moc"
