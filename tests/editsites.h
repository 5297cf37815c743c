// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Every call site of the fixed real-code sample that an edit can start from: the rows of
// the MessageDlg and message box tables (tests/core/realcallsites.h, realboxcallsites.h)
// and the sites of tests/data/callsites of MessageDlg, MessageBox and the ShowMessage family.
// For the tests of an edit that changes nothing, in the window and in quorvel-gen.
#pragma once

#include "callsites.h"
#include "core/realboxcallsites.h"
#include "core/realcallsites.h"

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::test {

struct EditSite {
    std::string name; // Dlg_, Box_ or Sample_ and the site's name: letters, digits and '_'
    std::string text; // UTF-8, lines ending in LF
    // Whether the sample says the site is read: a table's row says so; for a site of the
    // data files, which records no refusal, nothing.
    std::optional<bool> read;
};

inline void PrintTo(const EditSite& site, std::ostream* os) {
    *os << site.name;
}

using EditSitesRead = std::variant<std::vector<EditSite>, SampleError>;

// The sites, the tables' first; callSitesFolder is tests/data/callsites.
inline EditSitesRead editSites(const std::filesystem::path& callSitesFolder) {
    std::vector<EditSite> sites;
    for (const CallSite& site : realMessageDlgSites()) {
        sites.push_back({"Dlg_" + site.name, site.text, site.refusal.empty()});
    }
    for (const CallSite& site : realMessageBoxSites()) {
        sites.push_back({"Box_" + site.name, site.text, site.refusal.empty()});
    }
    SampleRead sample = loadCallSites(callSitesFolder);
    if (auto* error = std::get_if<SampleError>(&sample)) {
        return std::move(*error);
    }
    for (SampledSite& site : std::get<std::vector<SampledSite>>(sample)) {
        // The sites of other functions are calls of none of these.
        if (site.function == "MessageDlg" || site.function == "MessageBox" ||
            site.function.starts_with("ShowMessage") || site.function == "QuestionDlg") {
            sites.push_back({"Sample_" + site.name, std::move(site.text), std::nullopt});
        }
    }
    return sites;
}

} // namespace quorvel::test
