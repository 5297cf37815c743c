// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's option table against what tells the user about it: every option in the
// table is in the usage and in the manual page, and neither names an option the table does
// not hold. And what the table's groups decide: of the options that set one input, only the
// last one given is refused for a function it does not apply to.

#include "cli/options.h"
#include "cli/optiontable.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::cli;

std::string manualPage() {
    std::ifstream in(QUORVEL_GEN_MANPAGE, std::ios::binary);
    EXPECT_TRUE(in) << QUORVEL_GEN_MANPAGE;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A name as roff writes it: every '-' as "\-".
std::string roff(std::string_view name) {
    std::string out;
    for (const char c : name) {
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return out;
}

// Whether text holds word followed by one of ends (or the end of text).
bool holdsWord(const std::string& text, const std::string& word, std::string_view ends) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        if (after == text.size() || ends.find(text[after]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::set<std::string> tableNames() {
    std::set<std::string> names;
    for (const TableOption& option : optionTable()) {
        const OptionRow& row = *option.row;
        names.insert(row.name);
    }
    return names;
}

TEST(OptionTable, EveryOptionIsInTheUsage) {
    const std::string text = usage();
    for (const TableOption& option : optionTable()) {
        const OptionRow& row = *option.row;
        const std::string form = row.letter != 0
                                     ? "-" + std::string(1, row.letter) + ", --" + row.name
                                     : "--" + std::string(row.name);
        EXPECT_TRUE(holdsWord(text, form, " \n")) << form;
    }
}

// Each option heads an item of the manual page's lists (the line after ".TP"), by its long
// name and by its letter where it has one.
TEST(OptionTable, EveryOptionHeadsAnItemOfTheManualPage) {
    std::istringstream page(manualPage());
    std::string headings;
    for (std::string line; std::getline(page, line);) {
        if (line == ".TP" && std::getline(page, line)) {
            headings += line + "\n";
        }
    }
    for (const TableOption& option : optionTable()) {
        const OptionRow& row = *option.row;
        const std::string name = "\\-\\-" + roff(row.name);
        EXPECT_TRUE(holdsWord(headings, name, " \"=\n")) << name;
        if (row.letter != 0) {
            const std::string letter = "\\-" + std::string(1, row.letter);
            EXPECT_TRUE(holdsWord(headings, letter, " \"\n")) << letter;
        }
    }
}

// The usage names options in full; the manual page also shows shortened ones, each the
// start of an option's name, and "--" alone.
TEST(OptionTable, TheUsageAndTheManualPageNameOnlyOptionsOfTheTable) {
    const std::set<std::string> names = tableNames();
    const std::string text = usage();
    const std::regex usageName("--([a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), usageName);
         it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(names.contains((*it)[1].str())) << (*it)[0].str();
    }
    const std::string page = manualPage();
    const std::regex pageName(R"(\\-\\-([a-z](?:[a-z]|\\-)*))");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), pageName);
         it != std::sregex_iterator(); ++it) {
        std::string name = std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-");
        const bool starts = std::ranges::any_of(
            names, [&name](const std::string& full) { return full.starts_with(name); });
        EXPECT_TRUE(starts) << (*it)[0].str();
    }
}

Outcome run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    return execute(argv);
}

// --no-caption is MessageDlg's, --caption both functions': a --caption after --no-caption
// takes its place, and the message box takes it; the other way round it is refused.
TEST(OptionTable, OfOneInputOnlyTheLastGivenIsRefused) {
    const Outcome alone = run({"--call", "messagebox", "-m", "M", "--caption", "T"});
    ASSERT_EQ(alone.status, kExitOk) << alone.err;
    const Outcome replaced =
        run({"--call", "messagebox", "-m", "M", "--no-caption", "--caption", "T"});
    EXPECT_EQ(replaced.status, kExitOk) << replaced.err;
    EXPECT_EQ(replaced.out, alone.out);
    const Outcome last = run({"--call", "messagebox", "-m", "M", "--caption", "T", "--no-caption"});
    EXPECT_EQ(last.status, kExitUsage);
    EXPECT_TRUE(last.err.starts_with(
        "quorvel-gen: option '--no-caption' applies to MessageDlg, not to the message box\n"))
        << last.err;
}

} // namespace
