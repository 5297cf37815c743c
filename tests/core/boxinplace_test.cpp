// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Edits of message box calls as real code writes them: each kind of change rewrites only
// its part, in the style of its place (a flag's term alone, its operators kept; the texts
// in their conversion where they had one), and every other byte comes back as written.

#include "core/boxedit.h"
#include "core/boxreader.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/messagebox.h"
#include "editcase.h"
#include "realboxcallsites.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

using quorvel::CallShape;
using quorvel::MessageBoxRequest;

// Binds the shared helper to message box calls, so a case in the table below needs only its text,
// the change to the request read from that text, and the text expected back.
std::string edited(const std::string& text, const std::function<void(MessageBoxRequest&)>& change) {
    return quorvel::test::edited<quorvel::LeadingMessageBoxCall>(text, change);
}

using EditCase = quorvel::test::EditCaseOf<MessageBoxRequest>;

// The fixture holds no state. Its parameter is one row of the table, so each row runs as a test of
// its own and a failing row does not hide the ones after it.
class BoxInPlace : public testing::TestWithParam<EditCase> {};

// The whole text is compared, not just the part that changed. A blank, a comment or a letter's
// case altered anywhere else in the statement therefore fails the case too.
TEST_P(BoxInPlace, RewritesOnlyThePartThatChanged) {
    EXPECT_EQ(edited(GetParam().text, GetParam().change), GetParam().expected);
}

// Like the helpers after it, this returns a function that captures its argument by value. The
// table keeps these functions until the tests run, long after the call that made them has
// returned, so a capture by reference would dangle.
auto icon(int value) {
    return [value](MessageBoxRequest& r) { r.icon = value; };
}
// The value is an index into the button sets, not the flag's own number: 1 turns MB_OK into
// MB_OKCANCEL in the cases below, and 4 (kYesNo) turns mb_ok into mb_yesno.
auto buttonSet(int value) {
    return [value](MessageBoxRequest& r) { r.buttonSet = value; };
}
// Counts from zero while the flag names count from one: 1 is written as MB_DEFBUTTON2 and 2 as
// MB_DEFBUTTON3. Zero is the first button, which needs no flag, so changing to 0 takes a written
// MB_DEFBUTTON2 away.
auto defaultButton(int value) {
    return [value](MessageBoxRequest& r) { r.defaultButton = value; };
}
// Zero stands for no modality term, so modality(0) removes MB_TASKMODAL together with one operator
// beside it.
auto modality(int value) {
    return [value](MessageBoxRequest& r) { r.modality = value; };
}
// Sets one entry and leaves the other flags as they were read, so that a case can show a single
// term appended or removed.
auto flag(int index, bool on) {
    return [index, on](MessageBoxRequest& r) { r.otherFlags[index] = on; };
}
auto result(int value) {
    return [value](MessageBoxRequest& r) {
        // The results read from the text are cleared first. Otherwise the old one would stay
        // ticked beside the new one, and a comparison such as "= IDYES" has room for one result
        // only.
        r.returnValues = {};
        r.returnValues[value] = true;
    };
}
// Sets the three members that describe a message given as plain text. Setting the text alone would
// leave a message that was read as code marked as code, and its new words would be taken for an
// expression.
auto message(std::string text) {
    return [text](MessageBoxRequest& r) {
        r.message = text;
        r.messageIsCode = false;
        // Follows from the text itself: "Saved.\r\nClose now?" holds a CRLF and turns line breaks
        // on, while "Quit now?" holds none and turns them off.
        r.breakLines = text.find("\r\n") != std::string::npos;
    };
}
// The message here is a source expression, such as E.Message + '.', and goes into the call
// unquoted. breakLines keeps the value it was read with.
auto messageCode(std::string code) {
    return [code](MessageBoxRequest& r) {
        r.message = code;
        r.messageIsCode = true;
    };
}
// Plain text by default: It's is passed as it reads, and the expected text shows the quote doubled
// inside its literal. With isCode set, a name such as rsOptions is written without quotes.
auto caption(std::string text, bool isCode = false) {
    return [text, isCode](MessageBoxRequest& r) {
        r.caption = text;
        r.captionIsCode = isCode;
    };
}

// These constants are positions in the library's tables, not the numeric values of the MB_ flags.
// If a table is reordered, they have to be changed with it.
constexpr int kTopmost = 1; // kBoxOtherFlags
constexpr int kYesNo = 4;   // kBoxButtonSets
// The two modalities are values of the request's modality member, where 0 means that none is
// written.
constexpr int kTaskModal = 2;
constexpr int kSystemModal = 1;

// Has an indent before the call, a comparison after it and a second line, so the case also covers
// the bytes around the call and not just its arguments.
const std::string kIf = "  if MessageBox(Handle, 'Delete the row?', 'Confirm', MB_YESNO + "
                        "MB_ICONERROR) = IDYES then\n    Rows.Delete;\n";

// The last argument names each test after its row. googletest needs these names to be unique and
// free of blanks and punctuation, so a new row needs a name of its own written as one word.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxInPlace,
    testing::Values(
        // The icon, the button set, the default button and the modality: the term that held
        // the choice alone, its operators and the other terms as written.
        EditCase{"IconReplacesItsTermAndKeepsThePlus", kIf, icon(quorvel::kBoxIconWarning),
                 "  if MessageBox(Handle, 'Delete the row?', 'Confirm', MB_YESNO + "
                 "MB_ICONWARNING) = IDYES then\n    Rows.Delete;\n"},
        // The application object's form called through another object or bare keeps its
        // name, in place and where the statement is written anew.
        EditCase{"HostMethodKeepsItsName",
                 "  if Host.MessageBox('Apply?', 'Filter', MB_YESNO) = IDYES then\n    ApplyAll;",
                 icon(quorvel::kBoxIconQuestion),
                 "  if Host.MessageBox('Apply?', 'Filter', MB_YESNO or MB_ICONQUESTION) = IDYES "
                 "then\n    ApplyAll;"},
        EditCase{"BareCallInsideWithKeepsItsName",
                 "with Application do\n  MessageBox('Full.', 'Store', MB_OK or MB_ICONERROR);",
                 buttonSet(1),
                 "with Application do\n  MessageBox('Full.', 'Store', MB_OKCANCEL or "
                 "MB_ICONERROR);"},
        EditCase{"HostMethodWrittenAsACase", "Host.MessageBox('a', 'b', MB_YESNO);",
                 [](MessageBoxRequest& r) {
                     // A new shape has the statement written anew, which is why the expected text
                     // breaks the line after the first argument although the input did not. One
                     // ticked result gives one branch, left empty; the name Host.MessageBox is
                     // still the user's.
                     r.shape = CallShape::MessageCase;
                     r.returnValues = {};
                     r.returnValues[quorvel::kIdYes] = true;
                 },
                 "case Host.MessageBox('a',\n     'b', MB_YESNO) of\n  IDYES: ;\nend;"},
        // A carried flag stays as written while it stays; MB_USERICON gives way to an icon.
        EditCase{"CarriedFlagStaysBesideAChange", "MessageBox(0, 'a', 'b', MB_OK or MB_NOFOCUS);",
                 icon(quorvel::kBoxIconWarning),
                 "MessageBox(0, 'a', 'b', MB_OK or MB_NOFOCUS or MB_ICONWARNING);"},
        EditCase{"CarriedFlagTakenAway",
                 "MessageBox(0, 'a', 'b', MB_OK or MB_SERVICE_NOTIFICATION or MB_ICONERROR);",
                 [](MessageBoxRequest& r) { r.carriedFlags = {}; },
                 "MessageBox(0, 'a', 'b', MB_OK or MB_ICONERROR);"},
        EditCase{"UsersIconGivesWayToTheIconChosen",
                 "MessageBox(0, 'a', 'b', MB_YESNO + MB_USERICON);", icon(quorvel::kBoxIconError),
                 "MessageBox(0, 'a', 'b', MB_YESNO + MB_ICONERROR);"},
        EditCase{"NumberWithACarriedFlagBecomesNames", "MessageBox(0, 'a', 'b', $8024);",
                 icon(quorvel::kBoxIconWarning),
                 "MessageBox(0, 'a', 'b', MB_YESNO or MB_ICONWARNING or MB_NOFOCUS);"},
        EditCase{"AliasStaysWhenTheIconDoesNot",
                 "Application.MessageBox('Stop?', 'App', MB_OK or MB_ICONSTOP);", buttonSet(1),
                 "Application.MessageBox('Stop?', 'App', MB_OKCANCEL or MB_ICONSTOP);"},
        EditCase{"LowerCaseTermsStayLowerCase",
                 "application.messagebox('a','b',mb_ok+mb_iconinformation);", buttonSet(kYesNo),
                 "application.messagebox('a','b',mb_yesno+mb_iconinformation);"},
        EditCase{"QualifiedTermKeepsItsQualifier",
                 "MessageBox(0, 'a', 'b', Windows.MB_OK or Windows.MB_ICONERROR);",
                 icon(quorvel::kBoxIconQuestion),
                 "MessageBox(0, 'a', 'b', Windows.MB_OK or Windows.MB_ICONQUESTION);"},
        EditCase{"CommentsAmongTheTermsStay",
                 "MessageBox(0, 'a', 'b', MB_YESNO { buttons } or\n  MB_ICONERROR (* icon *));",
                 icon(quorvel::kBoxIconWarning),
                 "MessageBox(0, 'a', 'b', MB_YESNO { buttons } or\n  MB_ICONWARNING (* icon *));"},
        EditCase{"DefaultButtonReplaced",
                 "MessageBox(0, 'a', 'b', MB_YESNOCANCEL or MB_DEFBUTTON2);", defaultButton(2),
                 "MessageBox(0, 'a', 'b', MB_YESNOCANCEL or MB_DEFBUTTON3);"},
        EditCase{"FirstDefaultButtonWrittenStays",
                 "MessageBox(0, 'a', 'b', MB_YESNO or MB_ICONEXCLAMATION or MB_DEFBUTTON1);",
                 icon(quorvel::kBoxIconQuestion),
                 "MessageBox(0, 'a', 'b', MB_YESNO or MB_ICONQUESTION or MB_DEFBUTTON1);"},
        EditCase{"ModalityReplaced",
                 "MessageBox(0, 'a', 'b', MB_OK or MB_TASKMODAL or MB_ICONWARNING);",
                 modality(kSystemModal),
                 "MessageBox(0, 'a', 'b', MB_OK or MB_SYSTEMMODAL or MB_ICONWARNING);"},
        // A choice added is appended with the flags' own operator; one removed goes with the
        // operator before it, or after it where it is the first term.
        EditCase{"DefaultButtonAppendedWithTheOperatorAsWritten",
                 "MessageBox(0, 'a', 'b', MB_YESNO+MB_ICONQUESTION);", defaultButton(1),
                 "MessageBox(0, 'a', 'b', MB_YESNO+MB_ICONQUESTION+MB_DEFBUTTON2);"},
        EditCase{"FlagAppendedToATermAlone",
                 "MessageBox(Handle, 'a', PChar(Application.Title), MB_ICONWARNING);",
                 flag(kTopmost, true),
                 "MessageBox(Handle, 'a', PChar(Application.Title), MB_ICONWARNING or "
                 "MB_TOPMOST);"},
        EditCase{"ChoicesAppendedInTheGeneratorsOrder",
                 "Application.MessageBox('a', 'b', MB_OK OR MB_ICONSTOP);",
                 [](MessageBoxRequest& r) {
                     // The topmost flag is set before the modality, yet MB_TASKMODAL comes first
                     // in the expected text. The order of the appended terms thus does not depend
                     // on the order in which the request was changed.
                     r.otherFlags[kTopmost] = true;
                     r.modality = kTaskModal;
                 },
                 "Application.MessageBox('a', 'b', MB_OK OR MB_ICONSTOP OR MB_TASKMODAL OR "
                 "MB_TOPMOST);"},
        EditCase{"FlagRemovedWithTheOperatorBeforeIt",
                 "MessageBox(0, 'a', 'b', MB_OK or MB_TOPMOST or MB_ICONERROR);",
                 flag(kTopmost, false), "MessageBox(0, 'a', 'b', MB_OK or MB_ICONERROR);"},
        EditCase{"ModalityRemovedOverLines",
                 "MessageBox(0, 'a', 'b', MB_YESNO or MB_TASKMODAL or\n  MB_ICONWARNING);",
                 modality(0), "MessageBox(0, 'a', 'b', MB_YESNO or\n  MB_ICONWARNING);"},
        EditCase{"FirstTermRemovedWithTheOperatorAfterIt",
                 "Application.MessageBox('a', 'b',\n  +MB_ICONEXCLAMATION + MB_OK);",
                 icon(quorvel::kNoBoxIcon), "Application.MessageBox('a', 'b',\n  +MB_OK);"},
        EditCase{"LastTermRemovedLeavesTheButtonSet",
                 "Application.MessageBox('a', 'b', MB_ICONWARNING);", icon(quorvel::kNoBoxIcon),
                 "Application.MessageBox('a', 'b', MB_OK);"},
        EditCase{"TermRemovedInsideItsParentheses",
                 "MessageBox(0, 'a', 'b', (MB_YESNO or MB_ICONERROR) or MB_TOPMOST);",
                 icon(quorvel::kNoBoxIcon), "MessageBox(0, 'a', 'b', (MB_YESNO) or MB_TOPMOST);"},
        EditCase{"FlagsAddedWhereTheCallLeftThemOut", "Application.MessageBox('a', 'b');",
                 icon(quorvel::kBoxIconError),
                 "Application.MessageBox('a', 'b', MB_OK or MB_ICONERROR);"},
        // Flags written as a number become names once a flag changes.
        EditCase{"NumberBecomesNames", "MessageBox(0, pchar('Use it?'), pchar(SWarn), 36);",
                 icon(quorvel::kBoxIconWarning),
                 "MessageBox(0, pchar('Use it?'), pchar(SWarn), MB_YESNO or MB_ICONWARNING);"},
        EditCase{"HexNumberBecomesNames", "Application.MessageBox('a', 'b', $30);",
                 icon(quorvel::kBoxIconError),
                 "Application.MessageBox('a', 'b', MB_OK or MB_ICONERROR);"},
        EditCase{"NumberAmongNamesTakesTheirOperator",
                 "Application.MessageBox('a', 'b', MB_YESNO + 32);", defaultButton(1),
                 "Application.MessageBox('a', 'b', MB_YESNO + MB_ICONQUESTION + "
                 "MB_DEFBUTTON2);"},
        EditCase{"NumberStaysWhenNoFlagChanges", "Application.MessageBox('a', 'b', 48);",
                 message("c"), "Application.MessageBox('c', 'b', 48);"},
        // The texts: in their conversion where they had one, and none added where they had
        // none.
        EditCase{"MessageInsideItsConversion",
                 "Application.MessageBox(PChar('No connection'),'Error',mb_ok);",
                 message("No connection yet"),
                 "Application.MessageBox(PChar('No connection yet'),'Error',mb_ok);"},
        EditCase{"MessageWithoutConversionGetsNone",
                 "Application.MessageBox('Quit?', 'App', MB_YESNO);", message("Quit now?"),
                 "Application.MessageBox('Quit now?', 'App', MB_YESNO);"},
        EditCase{"CodeMessageInsideItsConversion",
                 "Application.MessageBox(PChar(E.Message), 'Error', MB_OK);",
                 messageCode("E.Message + '.'"),
                 "Application.MessageBox(PChar(E.Message + '.'), 'Error', MB_OK);"},
        EditCase{"CodeMessageWithoutConversionGetsNone",
                 "Application.MessageBox(msgUpgrade, msgAsk, MB_YESNO);", messageCode("msgLater"),
                 "Application.MessageBox(msgLater, msgAsk, MB_YESNO);"},
        EditCase{"MessageKeepsItsLineBreakForm",
                 "Application.MessageBox('Saved.' + sLineBreak + 'Close?', 'App', MB_YESNO);",
                 message("Saved.\r\nClose now?"),
                 "Application.MessageBox('Saved.' + sLineBreak + 'Close now?', 'App', "
                 "MB_YESNO);"},
        EditCase{"UnchangedMessageKeepsItsBlanks",
                 "Application.MessageBox(' Quit? ', 'App', MB_OK);", icon(quorvel::kBoxIconError),
                 "Application.MessageBox(' Quit? ', 'App', MB_OK or MB_ICONERROR);"},
        EditCase{"CaptionLiteral", "MessageBox(Handle,'a','Hint...',MB_OK);", caption("It's"),
                 "MessageBox(Handle,'a','It''s',MB_OK);"},
        EditCase{"CaptionInsideItsConversion", "MessageBox(0, PChar(Text), PChar('Note'), MB_OK);",
                 caption("Notice"), "MessageBox(0, PChar(Text), PChar('Notice'), MB_OK);"},
        EditCase{"CodeCaptionInsideItsConversion",
                 "Application.MessageBox(PChar(rsDone), PChar(rsSettings),\r\n  MB_OK);",
                 caption("rsOptions", true),
                 "Application.MessageBox(PChar(rsDone), PChar(rsOptions),\r\n  MB_OK);"},
        // The handle, the result compared with and the comparison.
        EditCase{"Handle", "MessageBox(Handle,'a','b',MB_OK);",
                 [](MessageBoxRequest& r) { r.handle = "Application.Handle"; },
                 "MessageBox(Application.Handle,'a','b',MB_OK);"},
        EditCase{"ComparedResultKeepsItsUnderscore",
                 "if MessageBox(Handle, 'Remove?', 'Warning!',\n  MB_YESNO or MB_ICONQUESTION) = "
                 "ID_YES then\nbegin\n  Kinds.Delete;\nend;",
                 result(quorvel::kIdNo),
                 "if MessageBox(Handle, 'Remove?', 'Warning!',\n  MB_YESNO or MB_ICONQUESTION) = "
                 "ID_NO then\nbegin\n  Kinds.Delete;\nend;"},
        EditCase{"ComparedModalResult",
                 "if application.MessageBox('Book?',pchar(TITLE),mb_YesNo) = mryes then Go;",
                 result(quorvel::kIdNo),
                 "if application.MessageBox('Book?',pchar(TITLE),mb_YesNo) = mrno then Go;"},
        EditCase{"ComparedNumber", "if MessageBox(0, 'a', 'b', MB_YESNO) = 6 then Go;",
                 result(quorvel::kIdNo), "if MessageBox(0, 'a', 'b', MB_YESNO) = 7 then Go;"},
        EditCase{"ComparisonReversed", "if IDYES=MessageBox(0, 'a', 'b', MB_YESNO) then Go;",
                 [](MessageBoxRequest& r) { r.comparison = quorvel::Comparison::NotEqual; },
                 "if IDYES<>MessageBox(0, 'a', 'b', MB_YESNO) then Go;"},
        EditCase{"CaseBranchesStayWhenTheIconChanges",
                 "case Application.MessageBox('Save?', 'App', MB_YESNO) of\n"
                 "  IDNO: Keep;\n  IDYES: Drop;\nend;",
                 icon(quorvel::kBoxIconQuestion),
                 "case Application.MessageBox('Save?', 'App', MB_YESNO or MB_ICONQUESTION) of\n"
                 "  IDNO: Keep;\n  IDYES: Drop;\nend;"},
        EditCase{"CallInsideAnAssignment",
                 "Result := Application.MessageBox(PChar(Prompt), PChar(Title), MB_YESNO + "
                 "MB_ICONQUESTION + MB_DEFBUTTON2) = IDYES;",
                 defaultButton(0),
                 "Result := Application.MessageBox(PChar(Prompt), PChar(Title), MB_YESNO + "
                 "MB_ICONQUESTION) = IDYES;"},
        // Another function: the whole call as generated.
        EditCase{"FunctionChangedWritesTheWholeCall", "MessageBox(Handle, 'a', 'b', MB_OK);",
                 [](MessageBoxRequest& r) { r.function = quorvel::BoxFunction::Application; },
                 "Application.MessageBox('a',\n  'b', MB_OK);"},
        // A new shape writes the statement as generated; the name and the arguments whose
        // value did not change keep their text.
        EditCase{"ShapeChangeKeepsTheNameAndTheArguments",
                 "  if Windows.MessageBox(Handle, PChar(Format(SAsk, [N])),\n      'Q', MB_YESNO "
                 "+ MB_ICONQUESTION) = IDYES then\n    Go;\n",
                 [](MessageBoxRequest& r) { r.shape = CallShape::Message; },
                 "  Windows.MessageBox(Handle, PChar(Format(SAsk, [N])),\n    'Q', MB_YESNO + "
                 "MB_ICONQUESTION);\n    Go;\n"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Every site of the real-code sample, edited once per kind of change: the change takes
// effect (the text reads as the changed request), and the bytes before and after the part
// that holds the change are the input's own.

using quorvel::LeadingMessageBoxCall;
using quorvel::Span;

// One kind of edit that can be tried on any site. The two functions go together: part may be asked
// only after apply has returned true for the same call, since some parts exist only in the calls
// that apply accepts.
struct Change {
    const char* name;
    // A false return does not mean that the request is untouched, as several of these functions
    // change it first and test it afterwards. Callers must hand in a copy and drop it on false.
    std::function<bool(MessageBoxRequest&)> apply; // false where it does not apply to the call
    // Takes the call as it was read, before the change, and gives the range of the original text
    // that the edit may rewrite.
    std::function<Span(const LeadingMessageBoxCall&)> part;
};

// Decides where the arguments start: a function that takes a handle has it first, which moves the
// message and the caption one place on.
bool takesHandle(const MessageBoxRequest& r) {
    return quorvel::boxFunctionInfo(r.function).takesHandle;
}

// Index 0 is the message and 1 the caption, whichever function is called. In MessageBox(Handle,
// 'a', 'b', MB_OK), index 0 becomes arguments[1], 'a'; in Application.MessageBox('a', 'b') it
// stays arguments[0], also 'a'.
Span argument(const LeadingMessageBoxCall& call, std::size_t index) {
    return call.parts.arguments[index + (takesHandle(call.request) ? 1 : 0)];
}

// The flags, or where they are written when the call leaves them out.
Span flagsPart(const LeadingMessageBoxCall& call) {
    // The flags come last in a call that has them; in one that does not, the last argument is the
    // caption. The argument list must not be empty, or back() has nothing to return.
    const Span last = call.parts.arguments.back();
    // Without flags, the part is the empty range right after the last argument. For
    // Application.MessageBox('a', 'b') it lies between 'b' and the closing parenthesis, which is
    // where ", MB_OK or MB_ICONERROR" goes in, and the caption itself stays outside the part.
    return call.parts.flags.empty() ? Span{last.end, last.end} : last;
}

// Only requests of this shape are given a new compared result or comparison. It guards the two
// entries of changes() that dereference parts.compared and parts.comparison.
bool ifShape(const MessageBoxRequest& r) {
    return r.shape == CallShape::MessageThen && !r.embedded;
}

// Whether the button set gives every result that the request reacts to: those ticked, or
// all that the call's set gives for a plain call (whose result a text around it may compare).
bool givesTheResults(const MessageBoxRequest& r, int set) {
    // Taken from the request as it stands, with its present button set; the set passed in is only
    // the candidate. For a request that reacts to Yes, a candidate without a Yes button fails at
    // that result.
    const auto given = quorvel::givenResults(r);
    for (int i = 0; i < quorvel::kBoxResultCount; ++i) {
        if (given[i] && !quorvel::boxSetGives(set, i)) {
            return false;
        }
    }
    // Also reached when the request reacts to no result at all, in which case any set will do.
    return true;
}

// Each change picks its new value from the request it is given, so it makes a difference whatever
// the site holds, or returns false. The order of the list matters to the test of pairs, where a
// later entry works on what an earlier one left.
const std::vector<Change>& changes() {
    using quorvel::boxButtonCount;
    // Built on the first call and kept for the whole run, so both tests can hold references into
    // it and index it repeatedly.
    static const std::vector<Change> all{
        {"Icon",
         [](MessageBoxRequest& r) {
             // An error icon becomes a warning and anything else, no icon included, becomes an
             // error, so the new icon differs from the one read.
             r.icon = r.icon == quorvel::kBoxIconError ? quorvel::kBoxIconWarning
                                                       : quorvel::kBoxIconError;
             return true;
         },
         flagsPart},
        {"IconRemoved",
         [](MessageBoxRequest& r) {
             // Noted before the icon is overwritten. A call without an icon has nothing to remove,
             // and the change then counts as not applying.
             const bool had = r.icon != quorvel::kNoBoxIcon;
             r.icon = quorvel::kNoBoxIcon;
             return had;
         },
         flagsPart},
        {"ButtonSet",
         [](MessageBoxRequest& r) {
             // Takes the first other set that keeps the rest of the request valid. The default
             // button must still exist in it, so index 2 needs a set with at least three buttons,
             // and the set must still give the results the statement reacts to.
             for (int set = 0; set < quorvel::kBoxButtonSetCount; ++set) {
                 if (set != r.buttonSet && r.defaultButton < boxButtonCount(set, r.help) &&
                     givesTheResults(r, set)) {
                     r.buttonSet = set;
                     return true;
                 }
             }
             return false;
         },
         flagsPart},
        {"Help",
         [](MessageBoxRequest& r) {
             // Taking the Help button away can take away the default button as well. With MB_OK
             // and Help there are two buttons; if the default is index 1, only index 0 is left
             // without Help, and the change is turned down.
             r.help = !r.help;
             return r.defaultButton < boxButtonCount(r.buttonSet, r.help);
         },
         flagsPart},
        {"DefaultButton",
         [](MessageBoxRequest& r) {
             // Goes to the second button from the first, and back to the first from any other. A
             // set of one button has no index 1, so the change does not apply there.
             r.defaultButton = r.defaultButton == 0 ? 1 : 0;
             return r.defaultButton < boxButtonCount(r.buttonSet, r.help);
         },
         flagsPart},
        {"Modality",
         [](MessageBoxRequest& r) {
             // A site with either modality loses it, and a site with none gets MB_TASKMODAL, so
             // the sample can exercise both adding and removing a term.
             r.modality = r.modality == 0 ? kTaskModal : 0;
             return true;
         },
         flagsPart},
        {"Flag",
         [](MessageBoxRequest& r) {
             // Flips the flag, so a site that already has MB_TOPMOST tests its removal and the
             // others test its addition.
             r.otherFlags[kTopmost] = !r.otherFlags[kTopmost];
             return true;
         },
         flagsPart},
        {"Message",
         [](MessageBoxRequest& r) {
             // Code has to remain an expression, so E.Message becomes E.Message + '!', while the
             // plain text Quit? simply becomes Quit?!.
             r.message += r.messageIsCode ? " + '!'" : "!";
             return true;
         },
         [](const LeadingMessageBoxCall& c) { return argument(c, 0); }},
        {"Caption",
         [](MessageBoxRequest& r) {
             // Looks at the caption's own mark, as a call can have a literal message and a caption
             // in code, or the reverse.
             r.caption += r.captionIsCode ? " + '!'" : "!";
             return true;
         },
         [](const LeadingMessageBoxCall& c) { return argument(c, 1); }},
        {"Handle",
         [](MessageBoxRequest& r) {
             // The handle is altered even where the function takes none; the false return then has
             // the caller drop the request. Where it is true, the handle is the first argument, so
             // the part is arguments[0] without the shift that argument() makes.
             r.handle = r.handle == "0" ? "Handle" : "0";
             return takesHandle(r);
         },
         [](const LeadingMessageBoxCall& c) { return c.parts.arguments[0]; }},
        {"ComparedResult",
         [](MessageBoxRequest& r) {
             // Has to come before anything else, since a call without a comparison of its own has
             // no compared part for the function below to dereference.
             if (!ifShape(r)) {
                 return false;
             }
             // Looks for the first result that the buttons can give and that is not the one
             // compared with. MB_YESNO compared with IDYES moves to IDNO; MB_OK compared with IDOK
             // has no other result and is skipped.
             for (int i = 0; i < quorvel::kBoxResultCount; ++i) {
                 if (!r.returnValues[i] && quorvel::boxSetGives(r.buttonSet, i)) {
                     r.returnValues = {};
                     r.returnValues[i] = true;
                     return true;
                 }
             }
             return false;
         },
         [](const LeadingMessageBoxCall& c) { return *c.parts.compared; }},
        {"Comparison",
         [](MessageBoxRequest& r) {
             // Swapped before the shape is looked at. That is harmless only because the request is
             // dropped when the return value is false.
             r.comparison = r.comparison == quorvel::Comparison::Equal
                                ? quorvel::Comparison::NotEqual
                                : quorvel::Comparison::Equal;
             return ifShape(r);
         },
         [](const LeadingMessageBoxCall& c) { return *c.parts.comparison; }},
    };
    return all;
}

// Two tests share this fixture, and each of them runs once for each site of the sample.
class RealBoxSiteEdit : public testing::TestWithParam<quorvel::test::CallSite> {};

TEST_P(RealBoxSiteEdit, EachChangeStaysInItsPart) {
    const std::string& text = GetParam().text;
    // The reading must stay alive as long as the call taken from it is in use, so it is held in a
    // variable and not passed on as a temporary.
    const quorvel::AnyLeadingCallReading reading = quorvel::readAnyLeadingCall(text);
    const auto* call = quorvel::callIn<LeadingMessageBoxCall>(reading);
    // Stops the test here, as everything after it dereferences the call.
    ASSERT_NE(call, nullptr);
    for (const Change& change : changes()) {
        // A fresh copy for each change: no change sees the effect of the one before it, and a copy
        // spoilt by a false return goes no further.
        MessageBoxRequest request = call->request;
        if (!change.apply(request)) {
            continue;
        }
        // Serves twice: as the statement the edit is to reach, and at the end as the value that
        // the edited text must give when it is read again.
        const auto generated = quorvel::generate(request);
        if (!generated) {
            continue; // the change makes a request its shape refuses
        }
        SCOPED_TRACE(change.name);
        // The part is worked out only now, after apply has returned true, because the parts of the
        // comparison may be missing in other calls.
        const std::optional<std::string> out =
            quorvel::test::editStayingIn(text, reading, generated, change.part(*call));
        // With no edited text there is nothing to read back, so the loop goes on to the next
        // change.
        if (!out) {
            continue;
        }
        // And the edit took effect.
        const auto again = quorvel::readAnyLeadingCall(*out);
        const auto* read = quorvel::callIn<LeadingMessageBoxCall>(again);
        ASSERT_NE(read, nullptr);
        // The requests are compared by the statements they generate, not member by member, so a
        // difference that does not show in the generated code does not count.
        EXPECT_EQ(quorvel::generate(read->request), generated);
    }
}

// Two changes at once are written in place together, and the text reads as the request
// with both.
TEST_P(RealBoxSiteEdit, ChangesTogetherAreWrittenInPlace) {
    const std::string& text = GetParam().text;
    const quorvel::AnyLeadingCallReading reading = quorvel::readAnyLeadingCall(text);
    const auto* call = quorvel::callIn<LeadingMessageBoxCall>(reading);
    ASSERT_NE(call, nullptr);
    // Takes each pair once, the earlier entry first: twelve changes make 66 pairs. Some pairs meet
    // in the same member: Icon followed by IconRemoved ends with no icon, which for a site that
    // had none is the request it started from.
    for (std::size_t i = 0; i < changes().size(); ++i) {
        for (std::size_t j = i + 1; j < changes().size(); ++j) {
            MessageBoxRequest request = call->request;
            // The second change works on the result of the first and may apply only because of it.
            // A plain MB_OK call has no second button to make the default, but once Help has been
            // added it has one.
            if (!changes()[i].apply(request) || !changes()[j].apply(request)) {
                continue;
            }
            const auto generated = quorvel::generate(request);
            if (!generated) {
                continue;
            }
            SCOPED_TRACE(std::string(changes()[i].name) + " and " + changes()[j].name);
            // The changed request is taken from the generated statement read back, so the edit is
            // given a request in the form the reader produces and not one put together by hand.
            const quorvel::MessageBoxReading after = quorvel::readMessageBoxCall(*generated);
            // Needed before std::get, which throws if the reading holds anything other than a
            // request.
            ASSERT_TRUE(std::holds_alternative<MessageBoxRequest>(after));
            MessageBoxRequest changed = std::get<MessageBoxRequest>(after);
            // The generated statement was read by itself and says nothing of the text around the
            // site's call. Whether the call is embedded therefore has to be carried over from the
            // original reading.
            changed.embedded = call->request.embedded;
            const auto out = quorvel::editedInPlace(text, *call, changed);
            // Stricter than the test of single changes, which passes over a missing result: here
            // each pair that can be generated must also be written in place.
            ASSERT_TRUE(out.has_value());
            const auto again = quorvel::readAnyLeadingCall(*out);
            const auto* read = quorvel::callIn<LeadingMessageBoxCall>(again);
            ASSERT_NE(read, nullptr) << *out;
            // Holds the text against the statement generated from both changes, so an edit that
            // wrote only one of them fails here.
            EXPECT_EQ(quorvel::generate(read->request), generated) << *out;
        }
    }
}

// The sites that are read: the tables' and the data files'.
std::vector<quorvel::test::CallSite> readSites() {
    return quorvel::test::readSitesOf<quorvel::LeadingMessageBoxCall>();
}

// Runs both tests above on each site that is read, naming each instance after its site. The names
// must therefore be unique across the tables and the data files together.
INSTANTIATE_TEST_SUITE_P(Sample, RealBoxSiteEdit, testing::ValuesIn(readSites()),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// Flags that hold a compiler directive are fixed: a change to them is refused, naming it;
// a change elsewhere is written in place, the directive where it stood.
TEST(BoxDirective, FixesThePartThatHoldsIt) {
    // The directive opens and closes inside the flags argument and encloses the operator and its
    // term, so the message and the caption lie wholly outside it.
    const std::string text = "Application.MessageBox('Go?', 'Q', MB_OK {$IFDEF MSWINDOWS}or "
                             "MB_SYSTEMMODAL{$ENDIF});";
    const quorvel::AnyLeadingCallReading reading = quorvel::readAnyLeadingCall(text);
    const auto* call = quorvel::callIn<quorvel::LeadingMessageBoxCall>(reading);
    ASSERT_NE(call, nullptr);
    // A copy, so that the request as read is still there for the second half of the test. The
    // call's flags name no icon, so setting one calls for a change to the argument that holds the
    // directive.
    MessageBoxRequest flags = call->request;
    flags.icon = 0;
    // The refusal quotes the opening directive as written, braces included, and says which
    // argument holds it; the {$ENDIF} is not mentioned.
    EXPECT_EQ(quorvel::editRefusal(text, quorvel::readCallOf(reading), quorvel::generate(flags)),
              "the flags hold the compiler directive {$IFDEF MSWINDOWS} and cannot be changed");
    // Starts again from the request as read and not from the copy above, whose icon would have
    // this edit refused too.
    MessageBoxRequest caption = call->request;
    caption.caption = "Question";
    // Uses the same reading and text as the refused change, which shows that the directive blocks
    // the argument it stands in and not the whole call.
    EXPECT_EQ(quorvel::editedText(text, quorvel::readCallOf(reading), quorvel::generate(caption)),
              "Application.MessageBox('Go?', 'Question', MB_OK {$IFDEF MSWINDOWS}or "
              "MB_SYSTEMMODAL{$ENDIF});");
}

} // namespace
