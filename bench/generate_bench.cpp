// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Generation and line-break normalising of large messages beside a copy of the same
// message, and beside the same work written the plain way: a byte loop appending one byte
// at a time, and a search for the next stop byte with the piece before it appended
// (std::string_view::find_first_of, std::string::append). The generator should stay within
// a small multiple of the copy; the plain forms are the yardstick that the block-wise scan
// of the core must beat to be worth its code. After the usual table, a summary gives each
// time as a multiple of its copy's and each plain form's time as a multiple of the core's.
//
// For ratios from one run with the load of the machine spread alike over all of them:
//   bench_generate --benchmark_repetitions=8 --benchmark_min_time=0.2
//                  --benchmark_enable_random_interleaving=true

#include "core/generator.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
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

// The same message with LF alone between its lines, as a file with Unix line ends.
const std::string& unixMessageOf(std::size_t size) {
    static std::map<std::size_t, std::string> cache;
    std::string& text = cache[size];
    if (text.empty()) {
        for (const char c : messageOf(size)) {
            if (c != '\r') {
                text += c;
            }
        }
    }
    return text;
}

// The plain forms. Each is checked against the core before it is timed.

constexpr std::string_view kCodeLineJoin = "' + #13#10 + '";

std::string_view plainTrimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) {
        text.remove_suffix(1);
    }
    return text;
}

// The message fragment of the code: CR LF replaced by join, apostrophes doubled.
std::string fragmentByteLoop(std::string_view text, std::string_view join) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'') {
            out += "''";
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += join;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string fragmentFind(std::string_view text, std::string_view join) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t stop = text.find_first_of("\r'", from);
        out.append(text.substr(from, stop - from));
        if (stop == std::string_view::npos) {
            return out;
        }
        from = stop + 1;
        if (text[stop] == '\'') {
            out += "''";
        } else if (from < text.size() && text[from] == '\n') {
            out += join;
            ++from;
        } else {
            out += '\r';
        }
    }
}

// The call of the default request's shape around a plain fragment.
template <std::string (*Fragment)(std::string_view, std::string_view)>
std::string plainGenerate(const quorvel::DialogRequest& request) {
    std::string out = "if ";
    out += quorvel::kDialogFunction;
    out += "('";
    out += Fragment(plainTrimmed(request.message), request.breakLines ? kCodeLineJoin : "");
    out += "',\r\n   ";
    out += quorvel::dialogTypeFragment(request);
    out += ", [";
    out += quorvel::buttonsFragment(request);
    out += "], ";
    out += request.helpContext;
    out += ") = ";
    out += quorvel::returnValueFragment(request);
    out += " \r\n   then";
    return out;
}

// Every line break (CR LF, a lone CR, a lone LF) as CR LF.
std::string normalizeByteLoop(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

std::string normalizeFind(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        const std::size_t stop = text.find_first_of("\r\n", from);
        out.append(text.substr(from, stop - from));
        if (stop == std::string_view::npos) {
            return out;
        }
        out += "\r\n";
        from = stop + 1;
        if (text[stop] == '\r' && from < text.size() && text[from] == '\n') {
            ++from;
        }
    }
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

std::string coreGenerate(const quorvel::DialogRequest& request) {
    return *quorvel::generate(request);
}

// Generation of the message of range(0) bytes, Break Lines as range(1) says.
template <std::string (*Generate)(const quorvel::DialogRequest&)>
void BM_Generate(benchmark::State& state) {
    quorvel::DialogRequest request;
    request.message = messageOf(static_cast<std::size_t>(state.range(0)));
    request.breakLines = state.range(1) != 0;
    if (Generate(request) != coreGenerate(request)) {
        state.SkipWithError("generates another call than the core");
        return;
    }
    for (auto _ : state) {
        std::string text = Generate(request);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * request.message.size()));
}

std::string coreNormalize(std::string_view text) {
    return quorvel::normalizeLineBreaks(text);
}

// The line-break normaliser on the message of range(0) bytes, its lines ending in CR LF
// (range(1) 0: nothing to change) or in LF (1: every break grows).
template <std::string (*Normalize)(std::string_view)> void BM_Normalize(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& message = state.range(1) != 0 ? unixMessageOf(size) : messageOf(size);
    if (Normalize(message) != coreNormalize(message)) {
        state.SkipWithError("normalises otherwise than the core");
        return;
    }
    for (auto _ : state) {
        std::string text = Normalize(message);
        benchmark::DoNotOptimize(text.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * message.size()));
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

void sizesAndLineEnds(benchmark::internal::Benchmark* b) {
    b->ArgNames({"bytes", "lf"});
    for (std::int64_t size : kSizes) {
        b->Args({size, 0});
        b->Args({size, 1});
    }
}

BENCHMARK(BM_Copy)->Apply(sizes);
BENCHMARK(BM_Generate<coreGenerate>)->Name("BM_Generate")->Apply(sizesAndBreakLines);
BENCHMARK(BM_Generate<plainGenerate<fragmentByteLoop>>)
    ->Name("BM_GenerateByteLoop")
    ->Apply(sizesAndBreakLines);
BENCHMARK(BM_Generate<plainGenerate<fragmentFind>>)
    ->Name("BM_GenerateFind")
    ->Apply(sizesAndBreakLines);
BENCHMARK(BM_Normalize<coreNormalize>)->Name("BM_Normalize")->Apply(sizesAndLineEnds);
BENCHMARK(BM_Normalize<normalizeByteLoop>)->Name("BM_NormalizeByteLoop")->Apply(sizesAndLineEnds);
BENCHMARK(BM_Normalize<normalizeFind>)->Name("BM_NormalizeFind")->Apply(sizesAndLineEnds);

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
        std::printf("\nThe core's time as a multiple of copying the same message, and each plain "
                    "form's\ntime as a multiple of the core's (real time, CPU time):\n");
        std::printf("  %-46s %15s %15s %15s\n", "", "core / copy", "byte loop/core", "find / core");
        for (std::int64_t size : kSizes) {
            for (int arg : {0, 1}) {
                row("Generate", "breakLines", size, arg,
                    arg ? "generation, Break Lines on" : "generation, Break Lines off");
            }
            for (int arg : {0, 1}) {
                row("Normalize", "lf", size, arg,
                    arg ? "normalising, lines end in LF" : "normalising, lines end in CR LF");
            }
        }
    }

private:
    // One line of the summary: the core's BM_<what> and its plain forms
    // BM_<what>ByteLoop and BM_<what>Find on the message of size bytes, argument arg.
    void row(const std::string& what, const std::string& argName, std::int64_t size, int arg,
             const char* label) const {
        const std::string args =
            "/bytes:" + std::to_string(size) + "/" + argName + ":" + std::to_string(arg);
        const auto core = times_.find("BM_" + what + args);
        if (core == times_.end()) {
            return;
        }
        auto ratio = [&](const std::string& name, bool overCore) {
            const auto it = times_.find(name);
            if (it == times_.end()) {
                return std::string(15, ' ');
            }
            const Times& over = overCore ? core->second : it->second;
            const Times& under = overCore ? it->second : core->second;
            char text[32];
            std::snprintf(text, sizeof text, "%6.2fx %6.2fx", under.real / over.real,
                          under.cpu / over.cpu);
            return std::string(text);
        };
        std::printf("  %9lld bytes, %-31s %s %s %s\n", static_cast<long long>(size), label,
                    ratio("BM_Copy/" + std::to_string(size), false).c_str(),
                    ratio("BM_" + what + "ByteLoop" + args, true).c_str(),
                    ratio("BM_" + what + "Find" + args, true).c_str());
    }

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
