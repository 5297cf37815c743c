// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Start with a long one-line message, up to the output pane painted: the main window is
// built once, the message field holds a single line of the given size, and each
// iteration presses Start (generation, clearing and filling the pane) and then paints
// the pane's visible part. BM_Start leaves the painting out, to tell the two apart.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "forms/reMainForm.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

template <typename T> T* control(const quorvel::TMainForm& form, const char* name) {
    return form.findChild<T*>(QString::fromLatin1(name));
}

quorvel::platform::TSynEdit* pane(const quorvel::TMainForm& form) {
    return control<quorvel::platform::TSynEdit>(form, "SynEdit1");
}

// Presses Start, which generates the call and fills the pane.
void start(const quorvel::TMainForm& form) {
    control<QPushButton>(form, "Button_MsgDlg_Start")->click();
}

quorvel::TMainForm& formWithMessage(std::size_t size) {
    static std::unique_ptr<quorvel::TMainForm> form;
    static std::size_t current = 0;
    if (!form) {
        form = std::make_unique<quorvel::TMainForm>();
        form->show();
        QApplication::processEvents();
    }
    if (current != size) {
        // One line of words, no line break.
        QString line;
        line.reserve(static_cast<qsizetype>(size));
        static const QString words = QStringLiteral("Save the changes to the document? ");
        while (static_cast<std::size_t>(line.size()) < size) {
            line += words;
        }
        line.truncate(static_cast<qsizetype>(size));
        control<quorvel::platform::TRichEdit>(*form, "MsgDlg_RichEdit1")->setPlainText(line);
        pane(*form)->clearLines();
        QApplication::processEvents();
        current = size;
    }
    return *form;
}

void BM_Start(benchmark::State& state) {
    quorvel::TMainForm& form = formWithMessage(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        start(form);
    }
    QApplication::processEvents();
}

void BM_StartAndPaint(benchmark::State& state) {
    quorvel::TMainForm& form = formWithMessage(static_cast<std::size_t>(state.range(0)));
    QWidget* viewport = pane(form)->viewport();
    for (auto _ : state) {
        start(form);
        viewport->repaint();
        QApplication::processEvents();
    }
}

void BM_ScrollAndPaint(benchmark::State& state) {
    // The pane already holds the text: scroll it one column and paint again, which
    // lays out the long line without the cost of filling the pane.
    quorvel::TMainForm& form = formWithMessage(static_cast<std::size_t>(state.range(0)));
    start(form);
    QScrollBar* bar = pane(form)->horizontalScrollBar();
    QWidget* viewport = pane(form)->viewport();
    viewport->repaint(); // the first layout of the long line, outside the timing
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        bar->setValue((++step % 2) * bar->singleStep());
        viewport->repaint();
        QApplication::processEvents();
    }
}

constexpr std::int64_t kSizes[] = {1 << 10, 64 << 10, 1 << 20};

void sizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t size : kSizes) {
        b->Arg(size);
    }
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Start)->Apply(sizes);
BENCHMARK(BM_StartAndPaint)->Apply(sizes);
BENCHMARK(BM_ScrollAndPaint)->Apply(sizes);

} // namespace
