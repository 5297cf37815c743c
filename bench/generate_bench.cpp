// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Generation of large messages beside a copy of the same message: the generator should
// stay within a small multiple of the copy. After the usual table, a summary gives each
// generation's time as a multiple of its copy's.

#include "core/generator.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A message of about size bytes in lines of about 80 characters, CR LF between them,
// as the message field hands it over.
const std::string& messageOf(std::size_t size) {
    static std::map<std::size_t, std::string> cache;
    std::string& text = cache[size];
    if (text.empty()) {
        text.reserve(size);
        std::size_t line = 0;
        while (text.size() < size) {
            std::string next = "Line " + std::to_string(line++) + ": the message text ";
            while (next.size() < 78) {
                next += static_cast<char>('a' + next.size() % 26);
            }
            text += next;
            text += "\r\n";
        }
        text.resize(size);
    }
    return text;
}

void BM_Copy(benchmark::State& state) {
    const std::string& message = messageOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string copy = message;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
}

void BM_Generate(benchmark::State& state) {
    quorvel::DialogRequest request;
    request.message = messageOf(static_cast<std::size_t>(state.range(0)));
    request.breakLines = state.range(1) != 0;
    for (auto _ : state) {
        auto text = quorvel::generate(request);
        benchmark::DoNotOptimize(text->data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * request.message.size()));
}

constexpr std::int64_t kSizes[] = {1 << 10, 1 << 20, 16 << 20};

void sizes(benchmark::internal::Benchmark* b) {
    for (std::int64_t size : kSizes) {
        b->Arg(size);
    }
}

void sizesAndBreakLines(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bytes", "breakLines"});
    for (std::int64_t size : kSizes) {
        b->Args({size, 0});
        b->Args({size, 1});
    }
}

BENCHMARK(BM_Copy)->Apply(sizes);
BENCHMARK(BM_Generate)->Apply(sizesAndBreakLines);

// Whether a run ended without a time: an error, or a skip where the library has skips.
// The library's releases name this differently (a "skipped" state, or before it the flag
// "error_occurred"); the one at hand is used.
template <typename Run> bool endedWithoutTime(const Run& run) {
    if constexpr (requires { run.skipped; }) {
        return static_cast<int>(run.skipped) != 0;
    } else {
        return run.error_occurred;
    }
}

// Collects the times as they are reported, for the summary of ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // One time per benchmark: its run, or with repetitions their median.
        for (const Run& run : runs) {
            if (endedWithoutTime(run)) {
                continue;
            }
            if (run.run_type == Run::RT_Iteration && !medians_.contains(run.run_name.str())) {
                times_[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_.insert(run.run_name.str());
                times_[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nGeneration time as a multiple of copying the same message "
                    "(real time, CPU time):\n");
        for (std::int64_t size : kSizes) {
            const auto copy = times_.find("BM_Copy/" + std::to_string(size));
            if (copy == times_.end()) {
                continue;
            }
            for (int breakLines : {0, 1}) {
                const auto gen = times_.find("BM_Generate/bytes:" + std::to_string(size) +
                                             "/breakLines:" + std::to_string(breakLines));
                if (gen != times_.end()) {
                    std::printf("  %9lld bytes, Break Lines %-3s  %6.2fx  %6.2fx\n",
                                static_cast<long long>(size), breakLines ? "on" : "off",
                                gen->second.real / copy->second.real,
                                gen->second.cpu / copy->second.cpu);
                }
            }
        }
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> times_;
    std::set<std::string> medians_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
