// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The dialog functions, one row each, in their order: the window's tabs, quorvel-gen's
// --call names. The first row's function is the one written where none is named.
//
// A row NAME stands for the function's units, each in namespace quorvel::NAME:
//   const DialogFunction& callFunction();                 its vocabulary, request, generator,
//                                                        reader and in-place editor (core)
//   const FunctionPage& page();                           its page of the main window (forms)
//   const cli::CommandLineFunction& commandLine();        its options of quorvel-gen (cli)
// Each layer reads its column of the table in one place: core/, forms/ and
// cli/functiontable.cpp. Nothing else names a function.
//
// A build may add rows of its own: QUORVEL_EXTRA_FUNCTIONS_HEADER names a header that defines
// QUORVEL_EXTRA_FUNCTIONS(ROW) as more ROW(NAME), and the build compiles the columns' files
// into its programs with that definition and the rows' units; the tests build a function of
// their own this way.
#pragma once

#ifdef QUORVEL_EXTRA_FUNCTIONS_HEADER
#include QUORVEL_EXTRA_FUNCTIONS_HEADER
#endif
#ifndef QUORVEL_EXTRA_FUNCTIONS
#define QUORVEL_EXTRA_FUNCTIONS(ROW)
#endif

#define QUORVEL_DIALOG_FUNCTIONS(ROW)                                                              \
    ROW(messagedlg)                                                                                \
    ROW(messagebox)                                                                                \
    ROW(showmessage)                                                                               \
    ROW(questiondlg)                                                                               \
    QUORVEL_EXTRA_FUNCTIONS(ROW)
