// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The names quorvel-gen's options take and its messages give, read and written alike: any
// case on the command line, lower case in what it says. The names of each function's own
// vocabulary are in its unit (messagedlgoptions.h, messageboxoptions.h); here are those
// every function shares and the ways of reading and joining them.
#pragma once

#include "cli/options.h"
#include "completion/completion.h"
#include "core/generator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::cli {

// text with A to Z in lower case.
[[nodiscard]] std::string lowered(std::string_view text);

// The names of count things, nameOf(0) to nameOf(count - 1), with separator between.
template <typename NameOf>
[[nodiscard]] std::string joinedNames(int count, NameOf nameOf, std::string_view separator) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            out += separator;
        }
        out += nameOf(i);
    }
    return out;
}

// The names of the ticked ones, comma-separated; "none" for none.
template <std::size_t N>
[[nodiscard]] std::string tickedNames(const std::array<bool, N>& ticked,
                                      std::string (*nameOf)(int)) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (ticked[i]) {
            out += out.empty() ? "" : ",";
            out += nameOf(static_cast<int>(i));
        }
    }
    return out.empty() ? "none" : out;
}

// One name of count, any case: its index. Throws UsageError naming option and the names.
[[nodiscard]] int parseOneOf(std::string_view option, std::string_view text, int count,
                             std::string (*nameOf)(int));

// A comma-separated list of names, any case; an empty list ticks nothing. Throws
// UsageError for a name that is not one of the N.
template <std::size_t N>
[[nodiscard]] std::array<bool, N> parseList(std::string_view option, std::string_view list,
                                            std::string (*nameOf)(int)) {
    std::array<bool, N> ticked{};
    if (list.empty()) {
        return ticked;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = lowered(list.substr(start, comma - start));
        bool known = false;
        for (std::size_t i = 0; i < N; ++i) {
            if (name == nameOf(static_cast<int>(i))) {
                ticked[i] = known = true;
            }
        }
        if (!known) {
            throw UsageError{"unknown name '" + name + "' in " + std::string(option) +
                             " (known: " + joinedNames(static_cast<int>(N), nameOf, " ") + ")"};
        }
        if (comma == list.size()) {
            return ticked;
        }
        start = comma + 1;
    }
}

// A call shape goes by the last word of its caption: "Message... Then" is "then".
[[nodiscard]] std::string shapeName(const CallShapeInfo& info);
// The shapes' names with separator between.
[[nodiscard]] std::string shapeNames(std::string_view separator);

// -s and --compare, which every function that writes a result's test takes.
[[nodiscard]] CallShape parseShape(std::string_view text);
[[nodiscard]] Comparison parseComparison(std::string_view text);
// --compare's names: Comparison's values in their order, "eq" and "ne".
inline constexpr int kComparisonCount = 2;
[[nodiscard]] std::string comparisonName(int i);

// What the shells' completions offer for a value (completion.h): the names of count things,
// nameOf(0) to nameOf(count - 1).
template <typename NameOf>
[[nodiscard]] completion::Values offeredNames(completion::Values::Kind kind, int count,
                                              NameOf nameOf) {
    completion::Values values{kind, {}};
    for (int i = 0; i < count; ++i) {
        values.names.emplace_back(nameOf(i));
    }
    return values;
}

// Puts value in every place of text that holds place ("{name}").
void fill(std::string& text, std::string_view place, std::string_view value);

} // namespace quorvel::cli
