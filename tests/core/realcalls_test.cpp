// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// MessageDlg calls as public Object Pascal code writes them: one row for each call site of a
// sample taken from several projects, Delphi and Lazarus, rewritten with names and texts of
// our own, each with the code around it that its site had. Each is either read, given back
// losing nothing of the code and reading back to itself, or refused for the reason its row
// names.

#include "core/boxvocabulary.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/generator.h"
#include "core/vocabulary.h"
#include "nothinglost.h"
#include "realcallsites.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorvel::test;

// The names the window writes from its own vocabulary, and the qualifiers it drops.
const std::set<std::string>& vocabulary() {
    static const std::set<std::string> names = [] {
        std::set<std::string> all{"messagedlg",  "slinebreak", "dialogs",
                                  "vcl",         "system",     "uitypes",
                                  "tmsgdlgtype", "tmsgdlgbtn", "tmsgdlgbuttons"};
        auto add = [&](std::string_view identifier) {
            std::string name;
            for (char c : identifier) {
                name += lowered(c);
            }
            all.insert(name);
        };
        for (const auto& b : quorvel::kDialogButtons) {
            add(b.identifier);
        }
        for (const auto& v : quorvel::kReturnValues) {
            add(v.identifier);
        }
        for (const auto& t : quorvel::kDialogTypes) {
            add(t.identifier);
        }
        for (const auto& s : quorvel::kButtonSetConstants) {
            add(s.identifier);
        }
        // The system's result names of the values 1 to 7, read as the return values of the
        // same values and written by their names.
        for (const auto& r : quorvel::kBoxResults) {
            if (!r.modalResult.empty()) {
                add(r.identifier);
                add(r.otherName);
            }
        }
        return all;
    }();
    return names;
}

// ---------------------------------------------------------------------------------------

class RealCallSite : public testing::TestWithParam<CallSite> {};

// GoogleTest runs this body once for each row below, each time as a test of its own with a new
// fixture, so a row that fails does not stop the others. The row carries the whole difference
// between the two outcomes: its third field is empty when the code has to be read and given back,
// and holds the expected reason when it has to be refused. A refusal without a reason in the row
// is therefore a failure, and so is a row with a reason whose code is now read. The fixture adds
// no state, and GetParam may be used here because the fixture derives from TestWithParam.
TEST_P(RealCallSite, IsGivenBackWholeOrRefusedForItsReason) {
    // The checking itself is done by the shared helper, which gets the row, two readers and the
    // vocabulary. Both readers are needed because a row holds more than a call: MessageDlg may
    // come after a condition, an assignment or the start of a case statement, while the claim that
    // a result reads back to itself needs a second reading. Each lambda captures nothing and only
    // passes its text on, so the outcome depends on the row and the library alone. The order
    // matters: the reader that yields a LeadingCall, the type named in the angle brackets, comes
    // first.
    expectGivenBackOrRefused<quorvel::LeadingCall>(
        GetParam(), [](std::string_view text) { return quorvel::readLeadingCall(text); },
        [](std::string_view text) { return quorvel::readCall(text); }, vocabulary());
}

INSTANTIATE_TEST_SUITE_P(Sample, RealCallSite, testing::ValuesIn(realMessageDlgSites()),
                         [](const auto& info) { return info.param.name; });

} // namespace
