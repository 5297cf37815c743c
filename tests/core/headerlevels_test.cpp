// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The core's headers stand in levels, each including only its own and the ones below: the
// text helpers, the vocabulary, the request, the generators, the readers and editors, and
// the functions' rows. A header that includes one above it, or a new header without a
// level, fails here.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Reads the quoted includes of each header in src/core from disk and compares their ranks in one
// table, without compiling the headers. The enumerators are compared as numbers, so their order is
// the rule itself: TextHelpers is 0 and Function is 5, and a new level has to be put at its rank.
// The test takes each file's level from levels() and the names it includes from includesOf(), and
// needs an entry for both sides.
enum Level { TextHelpers, Vocabulary, Request, Generator, Reader, Function };

const std::map<std::string, Level>& levels() {
    // Keyed by the bare file name, as both the directory walk and includesOf() give it. Each
    // header needs exactly one entry, since the test compares the table's size with the number of
    // headers found.
    static const std::map<std::string, Level> table{
        {"binarystreams.h", TextHelpers}, {"codepage.h", TextHelpers},
        {"codepagetables.h", TextHelpers},
        {"convert.h", TextHelpers},
        {"exitstatus.h", TextHelpers},
        {"helptext.h", TextHelpers},
        {"literal.h", TextHelpers},
        {"messagelimit.h", TextHelpers},
        {"pascalcode.h", TextHelpers},
        {"sourcetext.h", TextHelpers},
        {"text.h", TextHelpers},
        {"texts.h", TextHelpers},
        {"textscan.h", TextHelpers},

        {"boxvocabulary.h", Vocabulary},
        {"dialogvariants.h", Vocabulary},
        {"vocabulary.h", Vocabulary},

        {"callparts.h", Request},
        {"request.h", Request},

        {"casetext.h", Generator},
        {"generator.h", Generator},
        {"input.h", Generator},
        {"messagebox.h", Generator},
        {"questiondlg.h", Generator},
        {"shapetext.h", Generator},
        {"showmessage.h", Generator},

        {"boxedit.h", Reader},
        {"boxreader.h", Reader},
        {"callreader.h", Reader},
        {"dialogedit.h", Reader},
        {"inplace.h", Reader},
        {"inputedit.h", Reader},
        {"inputreader.h", Reader},
        {"lexer.h", Reader},
        {"shapereader.h", Reader},

        {"calledit.h", Function},
        {"dialogfunction.h", Function},
        {"inputfunction.h", Function},
        {"messageboxfunction.h", Function},
        {"messagedlgfunction.h", Function},
        {"questiondlgfunction.h", Function},
        {"showmessagefunction.h", Function},
    };
    return table;
}

// The core's own headers that a file includes.
std::vector<std::string> includesOf(const std::filesystem::path& file) {
    // Takes quoted includes with or without the core/ prefix, so "core/text.h" and "text.h" both
    // give text.h. Includes in angle brackets or from another directory do not match, nor does a
    // name with anything but lower-case letters before the .h.
    static const std::regex include(R"re(^\s*#\s*include\s+"(?:core/)?([a-z]+\.h)")re");
    std::ifstream in(file);
    std::vector<std::string> out;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, include)) {
            out.push_back(match[1]);
        }
    }
    return out;
}

TEST(HeaderLevels, NoCoreHeaderIncludesOneAboveIt) {
    const std::filesystem::path core = std::filesystem::path(QUORVEL_SOURCE_DIR) / "src/core";
    int headers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(core)) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        ++headers;
        const std::string name = entry.path().filename().string();
        const auto own = levels().find(name);
        // An assertion that ends the test, because own is dereferenced below.
        ASSERT_NE(own, levels().end()) << name << " has no level in this test's table";
        for (const std::string& included : includesOf(entry.path())) {
            const auto their = levels().find(included);
            ASSERT_NE(their, levels().end())
                << name << " includes " << included << ", which has no level";
            // Equal levels pass, so headers of one level may include each other. boxedit.h (4) may
            // include generator.h (3), while the reverse asks for 4 <= 3 and fails.
            EXPECT_LE(their->second, own->second)
                << name << " includes " << included << ", a header above it";
        }
    }
    // Each header found has an entry by now, so a difference can only mean an entry whose file no
    // longer exists.
    EXPECT_EQ(headers, static_cast<int>(levels().size())) << "a header of the table is gone";
}

} // namespace
