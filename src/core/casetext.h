// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The lines of a generated case, for both dialog functions: a branch for each ticked
// return value, the branches read from code kept with their statements, the else part,
// and the branches no longer ticked as comment lines. Internal to the core.
#pragma once

#include "request.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace quorvel::casetext {

// The return values' identifiers, as the case labels them, indexed as the branches'
// labels.
template <std::size_t N> using Names = std::array<std::string_view, N>;

// A label that the function's table lacks, carried from the code read (MessageDlg's mrClose):
// its name, and whether it is still taken. It comes after the table's labels; a branch read
// with it has carriedLabel set. Empty: the function carries none.
struct CarriedLabel {
    std::string_view name;
    bool ticked = false;
};

// The labels of a branch that are still ticked, in generation order: "mrYes, mrNo".
template <std::size_t N>
void appendLabels(std::string& out, const CaseBranchOf<N>& branch,
                  const std::array<bool, N>& ticked, const Names<N>& names,
                  CarriedLabel carried = {}) {
    bool first = true;
    for (std::size_t i = 0; i < N; ++i) {
        if (branch.labels[i] && ticked[i]) {
            out += first ? "" : ", ";
            out += names[i];
            first = false;
        }
    }
    if (branch.carriedLabel && carried.ticked) {
        out += first ? "" : ", ";
        out += carried.name;
    }
}

// "<labels>: <statement>", or with the statement on the lines after the ':'.
template <std::size_t N>
void appendBranch(std::string& out, const CaseBranchOf<N>& branch,
                  const std::array<bool, N>& ticked, const Names<N>& names,
                  CarriedLabel carried = {}) {
    appendLabels(out, branch, ticked, names, carried);
    out += ':';
    if (!branch.statement.starts_with("\r\n")) {
        out += ' ';
    }
    out += branch.statement;
}

// The case's lines between "of" and "end;": for each ticked return value in generation
// order the branch read that holds it, once, or a new empty one, the carried label last;
// then the else part.
template <std::size_t N>
void appendBranches(std::string& out, const std::vector<CaseBranchOf<N>>& branches,
                    const std::optional<std::string>& elsePart, const std::array<bool, N>& ticked,
                    const Names<N>& names, CarriedLabel carried = {}) {
    std::vector<bool> written(branches.size());
    for (std::size_t i = 0; i <= N; ++i) {
        const bool isCarried = i == N;
        if (isCarried ? !carried.ticked : !ticked[i]) {
            continue;
        }
        const auto holder = std::ranges::find_if(branches, [&](const CaseBranchOf<N>& branch) {
            return isCarried ? branch.carriedLabel : branch.labels[i];
        });
        if (holder == branches.end()) {
            out += "  ";
            out += isCarried ? carried.name : names[i];
            out += ": ;\r\n";
            continue;
        }
        const auto index = static_cast<std::size_t>(holder - branches.begin());
        if (!written[index]) {
            written[index] = true;
            out += "  ";
            appendBranch(out, *holder, ticked, names, carried);
            out += "\r\n";
        }
    }
    if (elsePart) {
        out += "  ";
        out += *elsePart;
        out += "\r\n";
    }
}

// The branches none of whose return values is ticked any more, after the case as comment
// lines, labels and all: the code stays in the text, and the text still compiles.
template <std::size_t N>
void appendUntickedBranches(std::string& out, const std::vector<CaseBranchOf<N>>& branches,
                            const std::array<bool, N>& ticked, const Names<N>& names,
                            CarriedLabel carried = {}) {
    const auto noneTicked = [&](const CaseBranchOf<N>& branch) {
        for (std::size_t i = 0; i < N; ++i) {
            if (branch.labels[i] && ticked[i]) {
                return false;
            }
        }
        return !(branch.carriedLabel && carried.ticked);
    };
    std::array<bool, N> all;
    all.fill(true);
    for (const CaseBranchOf<N>& branch : branches) {
        if (!noneTicked(branch)) {
            continue;
        }
        std::string text;
        appendBranch(text, branch, all, names, CarriedLabel{carried.name, true});
        out += "\r\n// ";
        for (char c : text) {
            out += c;
            if (c == '\n') {
                out += "// ";
            }
        }
    }
}

// The identifiers of a vocabulary table's entries.
template <typename Table> constexpr auto namesOf(const Table& table) {
    Names<std::tuple_size_v<Table>> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = table[i].identifier;
    }
    return names;
}

} // namespace quorvel::casetext
