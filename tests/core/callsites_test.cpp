// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The loader of the fixed sample of real call sites (tests/callsites.h), on a small
// fixture, and the sample itself: every file read, names unique, functions known.

#include "callsites.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorvel::test;

// For fixtures that are meant to parse. ADD_FAILURE marks the test as failed without ending it,
// and the empty list returned then means a caller has to check the size before it indexes.
std::vector<SampledSite> sitesOf(const std::string& contents) {
    auto read = parseCallSites(contents, "fixture.pas");
    if (const auto* e = std::get_if<SampleError>(&read)) {
        ADD_FAILURE() << describe(*e);
        return {};
    }
    return std::get<std::vector<SampledSite>>(read);
}

TEST(CallSiteLoader, ReadsEachSiteUpToTheNextMarker) {
    const auto sites = sitesOf("// heading\n"
                               "\n"
                               "//@ site First function=ShowMessage from=lazarus\n"
                               "  ShowMessage('a');\n"
                               "//@ site Second function=MessageDlg from=public\n"
                               "if MessageDlg('b',\n"
                               "\n"
                               "   mtError, [mbOK], 0) = mrOk then  \n"
                               "\n"
                               "\n"
                               "//@ site Third function=InputBox from=public\n"
                               "// a comment of the site, not a heading\n"
                               "S := InputBox('c', 'd', '');");
    // ASSERT rather than EXPECT, because the lines below index up to sites[2] and a refused
    // fixture gives an empty list.
    ASSERT_EQ(sites.size(), 3U);
    EXPECT_EQ(sites[0].name, "First");
    EXPECT_EQ(sites[0].function, "ShowMessage");
    EXPECT_EQ(sites[0].from, "lazarus");
    EXPECT_EQ(sites[0].text, "  ShowMessage('a');");
    // The line is that of the marker, counted from 1, not that of the text: the heading and the
    // empty line are 1 and 2, so the marker is on 3.
    EXPECT_EQ(sites[0].line, 3);
    // Empty lines inside a site and blanks at a line's end stay; those at its end go.
    EXPECT_EQ(sites[1].text, "if MessageDlg('b',\n\n   mtError, [mbOK], 0) = mrOk then  ");
    EXPECT_EQ(sites[1].file, "fixture.pas");
    // A line starting with // is a heading only before the first marker; after one it belongs to
    // the site. The fixture's last line has no LF and is still read whole.
    EXPECT_EQ(sites[2].text,
              "// a comment of the site, not a heading\nS := InputBox('c', 'd', '');");
    // Dropped empty lines still count: the second marker is on 5, its text on 6 to 8, the two
    // empty lines on 9 and 10.
    EXPECT_EQ(sites[2].line, 11);
}

TEST(CallSiteLoader, RefusesWhatWouldLoseOrMisplaceASite) {
    const std::map<std::string, std::string> cases{
        {"ShowMessage('x');\n//@ site A function=ShowMessage from=public\nx;",
         "fixture.pas:1: text before the first marker, which belongs to no site"},
        {"//@ site A function=ShowMessage from=public\nx;\r\n",
         "fixture.pas:2: the sample's lines end in LF alone"},
        {"//@ site A function=ShowMessage from=public\n\n//@ site B function=ShowMessage "
         "from=public\nx;",
         "fixture.pas:1: the site holds no text"},
        {"//@ site A function=ShowMessage from=public\nx;\n//@ site B function=ShowMessage "
         "from=public\n",
         "fixture.pas:3: the site holds no text"},
        {"//@ site A function=ShowMessage\nx;",
         "fixture.pas:1: the marker needs function= and from="},
        {"//@ site A function=ShowMessage from=github\nx;",
         "fixture.pas:1: from= is lazarus or public, not 'github'"},
        {"//@ site A function=ShowMessage from=public source=x\nx;",
         "fixture.pas:1: unknown marker field 'source=x'"},
        {"//@ site A function=ShowMessage function=MessageDlg from=public\nx;",
         "fixture.pas:1: the marker gives 'function' twice"},
        {"//@ site A-1 function=ShowMessage from=public\nx;",
         "fixture.pas:1: a marker starts with the site's name (letters, digits, '_')"},
        {"//@ site A  function=ShowMessage from=public\nx;",
         "fixture.pas:1: a marker's fields are separated by one blank"},
        {"//@ site A function=ShowMessage from=public\nx;\n//@site B function=ShowMessage "
         "from=public\ny;",
         "fixture.pas:3: a marker line reads '//@ site <Name> ...'"},
    };
    for (const auto& [contents, expected] : cases) {
        const auto read = parseCallSites(contents, "fixture.pas");
        // Stops at the first fixture that is wrongly accepted, since std::get below would throw on
        // it; the cases after it in the map's order then don't run.
        ASSERT_TRUE(std::holds_alternative<SampleError>(read)) << contents;
        EXPECT_EQ(describe(std::get<SampleError>(read)), expected) << contents;
    }
}

TEST(CallSiteSample, EveryFileReadsWithUniqueNamesAndKnownFunctions) {
    const auto read = loadCallSites(QUORVEL_CALLSITES_DIR);
    if (const auto* e = std::get_if<SampleError>(&read)) {
        // FAIL returns from the test, so the list is certain to be there below.
        FAIL() << describe(*e);
    }
    const auto& sites = std::get<std::vector<SampledSite>>(read);
    // One set for the whole sample: a name may not come back even in another file.
    std::set<std::string> names;
    std::set<std::string> files;
    for (const auto& site : sites) {
        // The insertion fails for the later holder of a name, so that is the site reported. EXPECT
        // lets one run list every clash.
        EXPECT_TRUE(names.insert(site.name).second)
            << site.file << ":" << site.line << ": the name " << site.name << " is taken";
        EXPECT_TRUE(isSampledFunction(site.function))
            << site.file << ":" << site.line << ": unknown function " << site.function;
        files.insert(site.file);
    }
    // Every data file holds sites; a file that read as none would have dropped its own.
    const std::set<std::string> expectedFiles{"input.pas",       "messagebox.pas",
                                              "messagedlg.pas",  "questiondlg.pas",
                                              "showmessage.pas", "taskdialog.pas"};
    // Compared both ways: a new data file that holds sites fails here until it is listed above.
    EXPECT_EQ(files, expectedFiles);
    // A lower bound, so sites can be added freely. It notices a large loss that the check of the
    // files would miss, as one site in each of the six is enough for that.
    EXPECT_GE(sites.size(), 400U);
}

} // namespace
