// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen --edit FILE without another option, in-process, on every call site of the
// fixed real-code sample: a site that is read comes back byte for byte with status 0, a
// refused one comes back as well, with status 1 and the reason; in UTF-8 and in
// Windows-1252, with LF and with CR LF line ends.

#include "cli/options.h"
#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "editsites.h"
#include "textforms.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using quorvel::CallError;
using quorvel::kExitOk;
using quorvel::kExitRefused;
using quorvel::cli::execute;
using quorvel::cli::Outcome;
using namespace quorvel::test;

std::vector<EditSite> sites() {
    EditSitesRead read = editSites(QUORVEL_CALLSITES_DIR);
    auto* found = std::get_if<std::vector<EditSite>>(&read);
    // A sample that does not load leaves the suite without cases, which GoogleTest fails.
    return found ? std::move(*found) : std::vector<EditSite>();
}

// quorvel-gen --edit on a file holding bytes.
Outcome editFile(const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) /
                                       ("quorvel-gen-edit-" + std::to_string(getpid()) + ".pas");
    std::ofstream(path, std::ios::binary) << bytes;
    std::string edit = "--edit";
    std::string file = path.string();
    char* args[] = {edit.data(), file.data()};
    Outcome outcome = execute(args);
    std::filesystem::remove(path);
    return outcome;
}

TEST(EditSample, Loads) {
    const EditSitesRead read = editSites(QUORVEL_CALLSITES_DIR);
    if (const auto* error = std::get_if<SampleError>(&read)) {
        FAIL() << describe(*error);
    }
    // The tables' 258 rows and the data files' 171 sites of MessageDlg and MessageBox and
    // 158 of the ShowMessage family.
    EXPECT_GE(std::get<std::vector<EditSite>>(read).size(), 580U);
}

class EditUnchanged : public testing::TestWithParam<EditSite> {};

TEST_P(EditUnchanged, GivesEveryFormBackByteForByte) {
    const EditSite& site = GetParam();
    const bool read = !std::holds_alternative<CallError>(quorvel::readAnyLeadingCall(site.text));
    if (site.read) {
        ASSERT_EQ(read, *site.read) << (read ? "read, though the table names a refusal"
                                             : "refused, though the table reads it");
    }
    for (const TextForm& form : textForms(site.text)) {
        SCOPED_TRACE(form.name);
        const Outcome outcome = editFile(form.bytes);
        EXPECT_TRUE(outcome.out == form.bytes) << firstDifference(form.bytes, outcome.out);
        if (read) {
            EXPECT_EQ(outcome.status, kExitOk);
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_EQ(outcome.status, kExitRefused);
            EXPECT_NE(outcome.err, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, EditUnchanged, testing::ValuesIn(sites()),
                         [](const testing::TestParamInfo<EditSite>& info) {
                             return info.param.name;
                         });

} // namespace
