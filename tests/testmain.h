// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QUORVEL_TEST_MAIN(TestClass): the main function of a Qt Test executable that shows
// windows. It is QTEST_MAIN's, with the application object initialised as the program
// initialises it (the window icon, the desktop file name, the font substitutes), so that
// a window under test looks and measures as it does for the user, whatever fonts the
// machine has besides.
#pragma once

#include "platform/look/appearance.h"

#include <QTest>

// QTEST_MAIN's own steps (the wrapper and set-up are Qt Test's, which QTEST_MAIN expands to),
// with the initialisation after the QApplication is made.
#define QUORVEL_TEST_MAIN(TestClass)                                                               \
    QTEST_MAIN_WRAPPER(TestClass, QTEST_MAIN_SETUP() quorvel::platform::initializeApplication();)
