// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QUORVEL_TEST_MAIN(TestClass): the main function of a Qt Test executable that shows
// windows. It is QTEST_MAIN's, with the application object initialised as the program
// initialises it (the window icon, the desktop file name, the font substitutes), so that
// a window under test looks and measures as it does for the user, whatever fonts the
// machine has besides. Two more things hold in every such test:
// - a modal window that waits for an answer where the test expects none fails the test at
//   once, naming the window's title and text, and is closed, so that the run goes on
//   instead of waiting for ctest's timeout (ModalsExpected);
// - a test that skipped for want of something this machine lacks, and failed nothing, ends
//   with kSkippedStatus, which ctest counts as skipped (QUORVEL_SKIP_UNAVAILABLE).
#pragma once

#include "platform/look/appearance.h"

#include <QObject>
#include <QTest>

class QWidget;

namespace quorvel::testing {

// The exit status of a test that passed where it ran but skipped for want of something
// this machine lacks (a font, a tool): the tests' SKIP_RETURN_CODE.
inline constexpr int kSkippedStatus = 77;

// While one lives, modal windows are expected: the test's own code answers and closes
// them. Anywhere else a modal window that runs an event loop of its own (exec) fails the
// test; one merely shown is the test's to drive.
class ModalsExpected {
public:
    ModalsExpected();
    ~ModalsExpected();
    ModalsExpected(const ModalsExpected&) = delete;
    ModalsExpected& operator=(const ModalsExpected&) = delete;
};

// Fails the test for every modal window that waits for an answer outside a ModalsExpected,
// and closes it. A window that opens outside any test function makes the run fail.
class ModalWatch : public QObject {
public:
    ModalWatch();
    ~ModalWatch() override;
    // Whether a modal window opened where no test function was running to fail.
    bool sawStrayWindow() const { return stray_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* window, int shownAtLevel);

    bool stray_ = false;
};

// Records that the test skips because the machine lacks what it needs.
void noteSkippedAsUnavailable();

// The exit status of a run of qExec that returned status.
int exitStatus(int status, const ModalWatch& watch);

} // namespace quorvel::testing

// QSKIP for want of something this machine lacks (or has, where the check needs it absent):
// the run counts as skipped, unless something failed.
#define QUORVEL_SKIP_UNAVAILABLE(reason)                                                           \
    do {                                                                                           \
        quorvel::testing::noteSkippedAsUnavailable();                                              \
        QSKIP(reason);                                                                             \
    } while (false)

// QUORVEL_CHECK(helper(...)): calls a helper that checks as a test function does (QVERIFY,
// QCOMPARE, QFAIL, where a failed check returns from the helper only), and returns from
// the test function too when the helper failed it. A helper that cannot do its job fails
// the test function that called it this way, never the whole run as qFatal would: the test
// functions after it still run and are reported.
#define QUORVEL_CHECK(...)                                                                         \
    do {                                                                                           \
        __VA_ARGS__;                                                                               \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// QTEST_MAIN's own steps (the set-up and initMain are Qt Test's, as QTEST_MAIN expands
// them), with the initialisation after the QApplication is made and the modal watch.
#define QUORVEL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char* argv[]) {                                                             \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestClass>();                          \
        QTEST_MAIN_SETUP()                                                                         \
        quorvel::platform::initializeApplication();                                                \
        const quorvel::testing::ModalWatch watch;                                                  \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return quorvel::testing::exitStatus(QTest::qExec(&tc, argc, argv), watch);                 \
    }
