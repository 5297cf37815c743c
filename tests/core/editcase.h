// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A call read from a text, changed and put back as an editor's filter puts it back: what
// the tables of edits in place share, for either function.
#pragma once

#include "callsite.h"
#include "core/boxreader.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "editsites.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::test {

// The call at the start of text (a Leading call of its function), changed by change,
// generated and put back.
template <typename Leading, typename Request>
std::string edited(const std::string& text, const std::function<void(Request&)>& change) {
    const AnyLeadingCallReading reading = readAnyLeadingCall(text);
    const auto* call = callIn<Leading>(reading);
    if (call == nullptr) {
        ADD_FAILURE() << "not read: " << text;
        return {};
    }
    Request request = call->request;
    change(request);
    return editedText(text, readCallOf(reading), generate(request));
}

// A row of such a table: the text, the change and the exact text expected back.
template <typename Request> struct EditCaseOf {
    std::string name;
    std::string text;
    std::function<void(Request&)> change;
    std::string expected;
};

template <typename Request> void PrintTo(const EditCaseOf<Request>& c, std::ostream* os) {
    *os << c.name;
}

// The edit of text, whose call reading is reading, into generated: refused (for a compiler
// directive) with the text given back as it was, or written with every byte before part and
// after it the text's own. The text written, or nothing where the edit was refused.
inline std::optional<std::string> editStayingIn(const std::string& text,
                                                const AnyLeadingCallReading& reading,
                                                const std::optional<std::string>& generated,
                                                Span part) {
    const std::optional<ReadCall> call = readCallOf(reading);
    if (editRefusal(text, call, generated)) {
        EXPECT_EQ(editedText(text, call, generated), text);
        return std::nullopt;
    }
    std::string out = editedText(text, call, generated);
    SCOPED_TRACE(out);
    if (out.size() + part.end < text.size()) {
        ADD_FAILURE() << "the text written is shorter than what stands around the part";
        return std::nullopt;
    }
    EXPECT_EQ(out.substr(0, part.begin), text.substr(0, part.begin));
    EXPECT_EQ(out.substr(out.size() - (text.size() - part.end)), text.substr(part.end));
    return out;
}

// The sites of the fixed real-code sample (the tables' rows that are read, and the sites of
// the data files) that read as a Leading call of the function, as CallSite rows.
template <typename Leading> std::vector<CallSite> readSitesOf() {
    std::vector<CallSite> read;
    const EditSitesRead sites = editSites(QUORVEL_CALLSITES_DIR);
    if (const auto* all = std::get_if<std::vector<EditSite>>(&sites)) {
        for (const EditSite& site : *all) {
            const AnyLeadingCallReading reading = readAnyLeadingCall(site.text);
            if (site.read != false && quorvel::callIn<Leading>(reading) != nullptr) {
                read.push_back(CallSite{site.name, site.text, {}});
            }
        }
    }
    return read;
}

} // namespace quorvel::test
