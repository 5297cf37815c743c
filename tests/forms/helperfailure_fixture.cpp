// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A test executable for helperfailure_check.sh: the main window's test helpers, each made
// to fail in a test function of its own, then a function that must still run. It is no
// test of its own: its first functions fail on purpose.
#include "core/generator.h"
#include "core/messagebox.h"
#include "mainform_testing.h"
#include "testmain.h"

#include <QPushButton>
#include <QTest>

using namespace quorvel;

class TestHelperFailure : public testing::MainFormTest {
    Q_OBJECT

private slots:
    void missingControl() {
        window->button("Button_NoSuchButton")->click();
        QVERIFY(window->box("CB_NoSuchBox"));
    }

    void unreadCall() {
        DialogRequest request;
        QUORVEL_CHECK(testing::readRequest("MessageDlg('Unclosed", request));
        QFAIL("went on after its helper failed");
    }

    void unreadBoxCall() {
        MessageBoxRequest request;
        QUORVEL_CHECK(testing::readBoxRequest("Application.MessageBox(", request));
        QFAIL("went on after its helper failed");
    }

    void runsAfterThem() {
        MessageBoxRequest request;
        QUORVEL_CHECK(
            testing::readBoxRequest("Application.MessageBox('Hi', 'T', MB_OK);", request));
        QCOMPARE(request.message, std::string("Hi"));
        QVERIFY(window->button("Button_MsgDlg_Start")->isVisible());
    }
};

QUORVEL_TEST_MAIN(TestHelperFailure)

#include "helperfailure_fixture.moc"
