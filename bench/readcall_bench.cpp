// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The call reader on texts from 64 KiB to 16 MiB, each kind built to stress one part of
// it: a long generated message, many character codes, help contexts full of openers that
// never close, a case with many branches. The bytes per second must stay level from the
// smallest text to the largest; the RMS after each kind's O(N) fit says how well a
// straight line fits its times.

#include "core/callreader.h"
#include "core/generator.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace {

enum class Kind { GeneratedMessage, CharacterCodes, UnclosedBraces, UnpairedApostrophes, Branches };

// Repeats piece between head and tail until the text is about size bytes.
std::string filled(std::string_view head, std::string_view piece, std::string_view tail,
                   std::size_t size) {
    std::string text(head);
    while (text.size() + piece.size() + tail.size() <= size) {
        text += piece;
    }
    text += tail;
    return text;
}

std::string textOf(Kind kind, std::size_t size) {
    switch (kind) {
    case Kind::GeneratedMessage: {
        quorvel::DialogRequest request;
        request.message = filled("", "It's line after line of the message\r\n", "end", size);
        request.breakLines = true;
        request.shape = quorvel::CallShape::MessageCase;
        return *quorvel::generate(request);
    }
    case Kind::CharacterCodes:
        return filled("MessageDlg(", "'a'#13#10#$20AC + sLineBreak + ", "'z', mtError, [], 0);",
                      size);
    case Kind::UnclosedBraces:
        return filled("MessageDlg('x', mtError, [], ", "{ (* ", ");", size);
    case Kind::UnpairedApostrophes:
        return filled("MessageDlg('x', mtError, [], '", "''", ");", size);
    case Kind::Branches:
        return filled("case MessageDlg('x', mtError, [], 0) of\r\n",
                      "  mrOk, mrCancel: begin if A then B('end;') else try C finally D end; "
                      "{ end } end;\r\n",
                      "end;", size);
    }
    return {};
}

const std::string& cachedText(Kind kind, std::size_t size) {
    static std::map<std::pair<Kind, std::size_t>, std::string> cache;
    auto [it, added] = cache.try_emplace({kind, size});
    if (added) {
        it->second = textOf(kind, size);
    }
    return it->second;
}

void BM_ReadCall(benchmark::State& state, Kind kind) {
    const std::string& text = cachedText(kind, static_cast<std::size_t>(state.range(0)));
    if (!std::holds_alternative<quorvel::DialogRequest>(quorvel::readCall(text))) {
        state.SkipWithError("the text is not read");
        return;
    }
    for (auto _ : state) {
        auto reading = quorvel::readCall(text);
        benchmark::DoNotOptimize(reading);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

void sizes(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(4)->Range(64 << 10, 16 << 20)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(BM_ReadCall, generated_message, Kind::GeneratedMessage)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ReadCall, character_codes, Kind::CharacterCodes)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ReadCall, unclosed_braces, Kind::UnclosedBraces)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ReadCall, unpaired_apostrophes, Kind::UnpairedApostrophes)->Apply(sizes);
BENCHMARK_CAPTURE(BM_ReadCall, branches, Kind::Branches)->Apply(sizes);

} // namespace

BENCHMARK_MAIN();
