// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Message box calls as public Object Pascal code writes them: one row for each call site of
// a sample taken from many projects, Delphi and Lazarus, rewritten with names and texts of
// our own, each with the code around it that its site had. Each is either read, given back
// losing nothing of the code and reading back to itself, or refused for the reason its row
// names.

#include "core/boxreader.h"
#include "core/boxvocabulary.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/messagebox.h"
#include "nothinglost.h"
#include "realboxcallsites.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <variant>

namespace {

using namespace quorvel::test;

// The names the generator writes from its own vocabulary or writes otherwise (a flag or
// result decoded into its name, one name for each of its spellings; the 'or' between
// flags, of which a flag of the value 0 takes one), and the qualifiers it drops.
const std::set<std::string>& vocabulary() {
    // The set is built once, by a lambda called on the spot, when the first row asks for it, and
    // later rows share it. Membership cuts both ways. A name missing here must turn up in the
    // output at least as often as in the input, so a row fails when the generator respells or
    // drops it. A name added without need is exempt from that count, so its loss goes unnoticed.
    // Add one only when the generator may rightly change it.
    static const std::set<std::string> names = [] {
        // Entries must be in lower case, because contentsOf lowers a name before it looks it up
        // here. Names such as application, handle, pchar and nil are left out on purpose of the
        // check: they are code that must survive. For the row NilCaption, messagebox is skipped,
        // while pchar, cbadcall and nil are counted once each and must each occur at least once in
        // the output. Keywords around a call, such as if, case, of and then, are counted in the
        // same way.
        std::set<std::string> all{"messagebox", "messageboxa", "messageboxw",
                                  "slinebreak", "windows",     "winapi",
                                  "lclintf",    "forms",       "or"};
        // Captures the set by reference, so it has to be used before the set is returned. Repeated
        // names do no harm, since a set keeps one of each, and two tables may therefore share a
        // spelling. An empty identifier would add an empty name, which contentsOf never looks up
        // because its names have at least one character.
        auto add = [&](std::string_view identifier) {
            std::string name;
            for (char c : identifier) {
                // The same lowered that contentsOf uses, so both sides of the lookup fold alike:
                // only A to Z change, and digits, underscores and bytes from 0x80 up stay as they
                // are. An identifier MB_YESNO becomes mb_yesno, which also matches the mb_YesNo
                // and MB_YesNo of the rows.
                name += lowered(c);
            }
            all.insert(name);
        };
        // The flags are taken from the library's own tables instead of being listed again, so a
        // flag added to one of these tables is exempt here without an edit. A new table, however,
        // needs a loop of its own in this lambda. Here the identifier sits one level deeper than
        // in the flag tables below, in the set's flag member.
        for (const auto& set : quorvel::kBoxButtonSets) {
            add(set.flag.identifier);
        }
        // A single flag and not a table, hence no loop.
        add(quorvel::kBoxHelpFlag.identifier);
        // The outer loop runs over a list of pointers, so the table is not copied, and the inner
        // loop goes through its flags. It makes one round at present. A further table can join the
        // list only if it has the same type, because the element type is deduced from the list's
        // members.
        for (const auto* table : {&quorvel::kBoxIcons}) {
            for (const auto& flag : *table) {
                add(flag.identifier);
            }
        }
        // An icon may be written under one name in a site and under another in the output. Both
        // spellings must be in the set: if the one in the input were missing, the scan would
        // report it as a lost name although the call shows the same icon.
        for (const auto& alias : quorvel::kBoxIconAliases) {
            add(alias.identifier);
        }
        // Some of these flags can vanish without changing the call. MB_DEFBUTTON1, which the row
        // TwoSpacesAroundCall passes, is 0 in the Windows API, so an output without it means the
        // same. Without this loop such a row would need the name to be written back.
        for (const auto& flag : quorvel::kBoxDefaultButtons) {
            add(flag.identifier);
        }
        // Rows that use these are TaskModalComparedInAssignment, ExceptionMessageJoined and
        // SystemModal. As with the other flags, the scan does not require the name in the output.
        for (const auto& flag : quorvel::kBoxModalities) {
            add(flag.identifier);
        }
        // The flags that belong to none of the groups above. They are exempt for the same reason:
        // the generator writes flags from the request it was given, not by copying the words of
        // the site.
        for (const auto& flag : quorvel::kBoxOtherFlags) {
            add(flag.identifier);
        }
        // Results stand outside the call's parentheses, in comparisons and case labels, and are
        // still part of what may be respelled. Labels given as numbers, like the 6, 7 and 2 of
        // CaseNumberLabels, need no entry, since contentsOf starts no name at a digit. If the
        // output has names in their place, that passes too, because the check only asks that no
        // count falls.
        for (const auto& result : quorvel::kBoxResults) {
            // The three spellings are added apart because the rows use all of them for one answer:
            // IDYES, ID_YES and mrYes. CaseUnderscoredResults has ID_YES and ID_NO once each; were
            // they counted, an output with IDYES and IDNO would fail as having lost two names.
            add(result.identifier);
            add(result.otherName);
            add(result.modalResult);
        }
        // From here on the set is const, so anything to be added must go in above this line.
        return all;
    }();
    // Returned by reference to the static set, which outlives the test bodies, so the rows do not
    // copy it.
    return names;
}

// The fixture is empty, as the row is the whole state of a test and rows share nothing but the
// constant vocabulary. GoogleTest finds the PrintTo that stands beside CallSite in its namespace,
// so a failing row is shown by its name and not by its fields.
class RealBoxCallSite : public testing::TestWithParam<CallSite> {};

// Runs once for each row, and the row's refusal chooses the path. With a reason given, both
// readers must return a CallError with exactly that message, and nothing is generated. With an
// empty one, the call is read and generated, handBack puts together the output from the site's
// text and the call's begin and end, and the scan compares names and strings. The output is then
// read again and must generate the same call, so a second round changes nothing.
TEST_P(RealBoxCallSite, IsGivenBackWholeOrRefusedForItsReason) {
    // The leading type has to be named, because it appears only inside the helper and cannot be
    // deduced from the arguments; the types of the two lambdas are deduced. The first reader is
    // used twice, on the site and on the output, the second only on the site. The std::string they
    // are given converts to a view, and both strings live until the helper returns.
    expectGivenBackOrRefused<quorvel::LeadingMessageBoxCall>(
        GetParam(), [](std::string_view text) { return quorvel::readLeadingMessageBoxCall(text); },
        [](std::string_view text) { return quorvel::readMessageBoxCall(text); }, vocabulary());
}

INSTANTIATE_TEST_SUITE_P(Sample, RealBoxCallSite, testing::ValuesIn(realMessageBoxSites()),
                         [](const auto& info) { return info.param.name; });

} // namespace
