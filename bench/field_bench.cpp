// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A 16 MiB message pasted into the main window's message field, then Start and Copy, each
// step timed up to the window painted and its events handled:
//
// - BM_Paste: the clipboard's text pasted into the empty, focused field, the field painted;
// - BM_Start: Start with the field holding the message and the pane empty (reading the
//   field, generating, filling the pane), the pane painted;
// - BM_Copy: Copy with the pane holding the generated call;
// - BM_PasteStartCopy: the three in a row, as a person does them.
//
// The message is one line of words (lineLength:0), or the same size in lines of 80
// characters (lineLength:80). The window is built once; what each step needs beforehand is
// set up outside the timing.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "forms/reMainForm.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using quorvel::platform::TRichEdit;
using quorvel::platform::TSynEdit;

constexpr qsizetype kSize = 16 << 20;

template <typename T> T* control(const quorvel::TMainForm& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
}

// A message of size characters: words, with a line break after every lineLength
// characters (none when lineLength is 0).
QString messageOf(qsizetype size, int lineLength) {
    static const QString words = QStringLiteral("Save the changes to the document? ");
    QString text;
    text.reserve(size);
    int column = 0;
    while (text.size() < size) {
        if (lineLength > 0 && column == lineLength) {
            text += QLatin1Char('\n');
            column = 0;
            continue;
        }
        text += words.at(text.size() % words.size());
        ++column;
    }
    return text;
}

// The main window, shown and active, the focus in its message field, built once.
quorvel::TMainForm& window() {
    static const std::unique_ptr<quorvel::TMainForm> form = [] {
        auto created = std::make_unique<quorvel::TMainForm>();
        created->show();
        created->activateWindow();
        control<TRichEdit>(*created, "MsgDlg_RichEdit1")->setFocus();
        // The window system makes the window active a moment later.
        const QDeadlineTimer deadline(5000);
        QApplication::processEvents();
        while (!created->isActiveWindow() && !deadline.hasExpired()) {
            QThread::msleep(10);
            QApplication::processEvents();
        }
        return created;
    }();
    return *form;
}

TRichEdit* field() {
    return control<TRichEdit>(window(), "MsgDlg_RichEdit1");
}

TSynEdit* pane() {
    return control<TSynEdit>(window(), "SynEdit1");
}

void settle() {
    QApplication::processEvents();
}

// The steps, each up to the window painted.
void paste() {
    field()->paste();
    field()->viewport()->repaint();
    settle();
}

void start() {
    control<QPushButton>(window(), "Button_MsgDlg_Start")->click();
    pane()->viewport()->repaint();
    settle();
}

void copy() {
    control<QPushButton>(window(), "Button_MsgDlg_CopyToClipboard")->click();
    settle();
}

// The state before the first step: the message on the clipboard, field and pane empty.
void prepare(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(messageOf(kSize, static_cast<int>(state.range(0))));
    field()->clear();
    pane()->clearLines();
    settle();
}

void BM_Paste(benchmark::State& state) {
    prepare(state);
    for (auto _ : state) {
        paste();
        state.PauseTiming();
        field()->clear();
        settle();
        state.ResumeTiming();
    }
}

void BM_Start(benchmark::State& state) {
    prepare(state);
    paste();
    for (auto _ : state) {
        start();
        state.PauseTiming();
        pane()->clearLines();
        settle();
        state.ResumeTiming();
    }
}

void BM_Copy(benchmark::State& state) {
    prepare(state);
    paste();
    start();
    for (auto _ : state) {
        copy();
    }
}

void BM_PasteStartCopy(benchmark::State& state) {
    prepare(state);
    for (auto _ : state) {
        paste();
        start();
        copy();
        state.PauseTiming();
        field()->clear();
        pane()->clearLines();
        settle();
        state.ResumeTiming();
    }
}

void forms(benchmark::internal::Benchmark* b) {
    b->ArgName("lineLength")->Arg(0)->Arg(80);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Paste)->Apply(forms);
BENCHMARK(BM_Start)->Apply(forms);
BENCHMARK(BM_Copy)->Apply(forms);
BENCHMARK(BM_PasteStartCopy)->Apply(forms);

} // namespace
