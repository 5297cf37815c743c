// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Edits of calls as real code writes them: each kind of change rewrites only its part, in
// the style of its place, and every other byte comes back as written.

#include "core/boxreader.h"
#include "core/calledit.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/generator.h"
#include "editcase.h"
#include "nothinglost.h"
#include "realcallsites.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

using quorvel::CallShape;
using quorvel::DialogRequest;

// Changes a request read from Pascal source and checks the text that the edit writes back, in
// three ways. InPlace compares whole texts with hand-written results, going through edited().
// RealSiteEdit applies each entry of changes() to each sample site, checks that the edit stays
// inside the span the entry names, and reads the result again to see that the change arrived.
// Directive checks the refusal and the text together for calls that hold compiler directives. The
// changes work on the request alone, never on the text.
std::string edited(const std::string& text, const std::function<void(DialogRequest&)>& change) {
    return quorvel::test::edited<quorvel::LeadingCall>(text, change);
}

// The index of a button in kDialogButtons, which is also its place in a request's buttons. The
// comparison is exact, although Pascal ignores case, and callers index with the result unchecked,
// so a name has to be spelled as the table spells it: mbOk, not mbOK.
int button(std::string_view name) {
    for (int i = 0; i < quorvel::kButtonCount; ++i) {
        if (quorvel::kDialogButtons[i].identifier == name) {
            return i;
        }
    }
    return -1;
}

// The same search in kReturnValues, for the index into a request's returnValues and a branch's
// labels. Here too the name has to be spelled as in the table, since -1 is no valid index.
int result(std::string_view name) {
    for (int i = 0; i < quorvel::kReturnValueCount; ++i) {
        if (quorvel::kReturnValues[i].identifier == name) {
            return i;
        }
    }
    return -1;
}

using EditCase = quorvel::test::EditCaseOf<DialogRequest>;

class InPlace : public testing::TestWithParam<EditCase> {};

// Compares the whole text and not just the changed part, so that a blank, comment or line break
// lost elsewhere in the call fails as well.
TEST_P(InPlace, RewritesOnlyThePartThatChanged) {
    EXPECT_EQ(edited(GetParam().text, GetParam().change), GetParam().expected);
}

// A statement with an indented body after the call, shared by the cases that change its buttons or
// its compared value, so that they also show the code behind the call untouched.
const std::string kIf = "  if MessageDlg('Delete the row?', mtConfirmation, [mbYes, mbNo], 0) = "
                        "mrYes then\n    Rows.Delete;\n";

// Makes a change that ticks one button, or unticks it when on is false. The name is captured as a
// view and looked up only when the change runs, so it has to outlive the test case, as a string
// literal does.
auto tick(std::string_view name, bool on = true) {
    return [name, on](DialogRequest& r) { r.buttons[button(name)] = on; };
}

INSTANTIATE_TEST_SUITE_P(
    Table, InPlace,
    testing::Values(
        // A return value compared as a number or a system result name stays as written
        // while it stays, and takes the same spelling when it changes.
        EditCase{"NumberComparedStaysBesideAChange",
                 "if MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo], 0) = 6 then\n  Clear;",
                 tick("mbCancel"),
                 "if MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo, mbCancel], 0) = 6 then\n"
                 "  Clear;"},
        EditCase{"NumberComparedChangedStaysANumber",
                 "if MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo], 0) = 6 then",
                 [](DialogRequest& r) {
                     // The 6 was read as mrYes. It has to be cleared before mrNo is set, or the
                     // request would hold two values for a comparison that has room for one. The
                     // new value then appears as 7, the number of mrNo.
                     r.returnValues = {};
                     r.returnValues[result("mrNo")] = true;
                 },
                 "if MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo], 0) = 7 then"},
        EditCase{"HexNumberComparedChangedStaysHex",
                 "if $6 <> MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo], 0) then",
                 [](DialogRequest& r) {
                     r.returnValues = {};
                     // mrOk has the value 1, written as $1 because the number it replaces was
                     // hexadecimal. The operand also stays on the left of the <>.
                     r.returnValues[result("mrOk")] = true;
                 },
                 "if $1 <> MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo], 0) then"},
        EditCase{"SystemNameChangedInItsSpelling",
                 "if MessageDlg('Q', mtWarning, mbYesNo, 0) = Windows.id_Yes then",
                 [](DialogRequest& r) {
                     r.returnValues = {};
                     // The qualifier Windows. is kept, but the name after it comes out as ID_NO:
                     // the mixed case of id_Yes is not carried over to the new name.
                     r.returnValues[result("mrNo")] = true;
                 },
                 "if MessageDlg('Q', mtWarning, mbYesNo, 0) = Windows.ID_NO then"},
        EditCase{"ValueOfNoSystemNameWrittenByItsName",
                 "if MessageDlg('Q', mtWarning, [mbYes, mbAll], 0) = IDYES then",
                 [](DialogRequest& r) {
                     r.returnValues = {};
                     // IDYES would call for another system name, but there is none for the value
                     // of mrAll, so the mr name is written instead.
                     r.returnValues[result("mrAll")] = true;
                 },
                 "if MessageDlg('Q', mtWarning, [mbYes, mbAll], 0) = mrAll then"},
        EditCase{"CaseNumberLabelsStayAsABranchGoes",
                 "case MessageDlg('Q', mtWarning, mbYesNoCancel, 0) of\n  6: Save;\n  IDNO: "
                 "Drop;\n  2: Exit;\nend;",
                 [](DialogRequest& r) { r.returnValues[result("mrNo")] = false; },
                 "case MessageDlg('Q', mtWarning, mbYesNoCancel, 0) of\n  6: Save;\n  2: "
                 "Exit;\nend;\n// mrNo: Drop;"},
        EditCase{"TypeKeepsItsQualifier", "MessageDlg(S, TMsgDlgType.mtWarning, [mbOK], 0);\n",
                 [](DialogRequest& r) { r.dialogTypeIndex = 1; },
                 "MessageDlg(S, TMsgDlgType.mtError, [mbOK], 0);\n"},
        EditCase{"ButtonAppendedWithTheSetsSeparator", kIf, tick("mbCancel"),
                 "  if MessageDlg('Delete the row?', mtConfirmation, [mbYes, mbNo, mbCancel], "
                 "0) = mrYes then\n    Rows.Delete;\n"},
        EditCase{"ButtonRemovedWithItsSeparator", kIf, tick("mbYes", false),
                 "  if MessageDlg('Delete the row?', mtConfirmation, [mbNo], 0) = mrYes then\n"
                 "    Rows.Delete;\n"},
        EditCase{"LastButtonRemovedWithTheSeparatorBeforeIt",
                 "MessageDlg(S, mtWarning, [ mbYes ,mbNo,  mbCancel ], 0);",
                 tick("mbCancel", false), "MessageDlg(S, mtWarning, [ mbYes ,mbNo ], 0);"},
        EditCase{"ButtonsInAnyCaseKeptAsWritten", "MessageDlg(S, mtWarning, [MBYES,mbno], 0);",
                 tick("mbHelp"), "MessageDlg(S, mtWarning, [MBYES,mbno,mbHelp], 0);"},
        EditCase{"EmptySetGetsItsButton", "MessageDlg(S, mtWarning, [], 0);", tick("mbOk"),
                 "MessageDlg(S, mtWarning, [mbOk], 0);"},
        EditCase{"SetConstantThatNoLongerMatchesBecomesALiteral",
                 "if MessageDlg(S,mtWarning,mbYesNo,0)=mrYes then Go;", tick("mbCancel"),
                 "if MessageDlg(S,mtWarning,[mbYes,mbNo,mbCancel],0)=mrYes then Go;"},
        EditCase{"HelpContext", "MessageDlg(S, mtWarning, [mbOK], HelpCtx_Save);",
                 [](DialogRequest& r) { r.helpContext = "12"; },
                 "MessageDlg(S, mtWarning, [mbOK], 12);"},
        EditCase{"DefaultButton", "MessageDlg(S, mtWarning, [mbYes, mbNo], 0, mbYes);",
                 [](DialogRequest& r) { r.defaultButton = button("mbNo"); },
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0, mbNo);"},
        EditCase{"DefaultButtonAddedWithTheSeparatorBeforeTheHelpContext",
                 "MessageDlg(S, mtWarning,\n  [mbYes, mbNo],\n  0);",
                 [](DialogRequest& r) { r.defaultButton = button("mbNo"); },
                 "MessageDlg(S, mtWarning,\n  [mbYes, mbNo],\n  0,\n  mbNo);"},
        EditCase{"DefaultButtonAddedAfterTheHelpContextsComment",
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0 { none } );",
                 [](DialogRequest& r) { r.defaultButton = button("mbNo"); },
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0 { none }, mbNo );"},
        EditCase{"DefaultButtonAddedBeforeALineComment",
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0 // none\n  );",
                 [](DialogRequest& r) { r.defaultButton = button("mbNo"); },
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0, mbNo // none\n  );"},
        EditCase{"CaptionAddedBeforeAMessageWithTheCommaOnTheNextLine",
                 "MessageDlg('Send it?'\n    ,mtWarning,[mbOK],0);",
                 [](DialogRequest& r) { r.caption = "Title"; },
                 "MessageDlg('Title',\n    'Send it?'\n    ,mtWarning,[mbOK],0);"},
        EditCase{"CaptionAddedWithoutTheCommentAfterTheMessage",
                 "MessageDlg(SReset, // asks first\n  mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.caption = "Title"; },
                 "MessageDlg('Title',\n  SReset, // asks first\n  mtWarning, [mbOK], 0);"},
        EditCase{"DefaultButtonRemovedWithItsSeparator",
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0 , mbNo { no } );",
                 [](DialogRequest& r) { r.defaultButton = -1; },
                 "MessageDlg(S, mtWarning, [mbYes, mbNo], 0 { no } );"},
        EditCase{"CaptionAdded", "MessageDlg(S,mtWarning,[mbOK],0);",
                 [](DialogRequest& r) { r.caption = "Title"; },
                 "MessageDlg('Title',S,mtWarning,[mbOK],0);"},
        EditCase{"CaptionRemoved", "MessageDlg(rsTitle,\n  S, mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.caption.reset(); },
                 "MessageDlg(S, mtWarning, [mbOK], 0);"},
        EditCase{"CaptionChanged", "MessageDlg('Old' , S, mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.caption = "New"; },
                 "MessageDlg('New' , S, mtWarning, [mbOK], 0);"},
        EditCase{"ComparedValue", kIf,
                 [](DialogRequest& r) {
                     r.returnValues = {};
                     // The plain case beside the number and system name cases above: a value
                     // compared by its mr name is replaced by another mr name, and the line break
                     // after then stays.
                     r.returnValues[result("mrNo")] = true;
                 },
                 "  if MessageDlg('Delete the row?', mtConfirmation, [mbYes, mbNo], 0) = mrNo "
                 "then\n    Rows.Delete;\n"},
        EditCase{"ComparisonReversed", "if mrOK=MessageDlg(S, mtWarning, [mbOK], 0) then Go;",
                 [](DialogRequest& r) { r.comparison = quorvel::Comparison::NotEqual; },
                 "if mrOK<>MessageDlg(S, mtWarning, [mbOK], 0) then Go;"},
        EditCase{"MessageKeepsItsLineBreakForm",
                 "MessageDlg('Saved.' + sLineBreak + 'Close now?', mtConfirmation, [mbYes], 0);",
                 [](DialogRequest& r) { r.message = "Saved.\r\nClose the window now?"; },
                 "MessageDlg('Saved.' + sLineBreak + 'Close the window now?', mtConfirmation, "
                 "[mbYes], 0);"},
        EditCase{"MessageKeepsAQualifiedLineBreak",
                 "MessageDlg('A'+System.sLineBreak+'B', mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.message = "A\r\nB\r\nC"; },
                 "MessageDlg('A' + System.sLineBreak + 'B' + System.sLineBreak + 'C', "
                 "mtWarning, [mbOK], 0);"},
        EditCase{"MessageKeepsALoneLineFeed", "MessageDlg('One'#10'Two', mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.message = "One\r\nTwo\r\nThree"; },
                 "MessageDlg('One' + #10 + 'Two' + #10 + 'Three', mtWarning, [mbOK], 0);"},
        EditCase{"UnchangedLiteralKeepsItsCharacters",
                 "MessageDlg('Clear previous entries '#13'?', mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.dialogTypeIndex = 1; },
                 "MessageDlg('Clear previous entries '#13'?', mtError, [mbOK], 0);"},
        EditCase{"CodeMessageOverLinesKeptWhenTheTypeChanges",
                 "    MessageDlg(Format(SFmt,\n"
                 "      [Name]), mtWarning, [mbOK], 0);",
                 [](DialogRequest& r) { r.dialogTypeIndex = 1; },
                 "    MessageDlg(Format(SFmt,\n"
                 "      [Name]), mtError, [mbOK], 0);"},
        EditCase{"CommentsAndCrLfBetweenArgumentsStay",
                 "MessageDlg(S, { kind } mtWarning,\r\n  [mbOK] (* buttons *), 0);",
                 tick("mbCancel"),
                 "MessageDlg(S, { kind } mtWarning,\r\n  [mbOK, mbCancel] (* buttons *), 0);"},
        EditCase{"QualifiedFunctionStaysInAnExpression",
                 "Ok := Dialogs.MessageDlg(S, mtWarning, [mbOK, mbCancel], 0) = mrOk;",
                 [](DialogRequest& r) { r.dialogTypeIndex = 2; },
                 "Ok := Dialogs.MessageDlg(S, mtConfirmation, [mbOK, mbCancel], 0) = mrOk;"},
        EditCase{"CaseValueTickedGetsABranchAfterTheLast",
                 "  case MessageDlg(S, mtWarning, [mbYes, mbNo, mbCancel], 0) of\n"
                 "    mrNo: Keep;\n    mrYes: Drop;\n  else\n    Beep;\n  end;\n",
                 [](DialogRequest& r) { r.returnValues[result("mrCancel")] = true; },
                 "  case MessageDlg(S, mtWarning, [mbYes, mbNo, mbCancel], 0) of\n"
                 "    mrNo: Keep;\n    mrYes: Drop;\n    mrCancel: ;\n  else\n    Beep;\n"
                 "  end;\n"},
        EditCase{"CaseValueTickedAfterABranchWithoutSemicolon",
                 "case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of mrYes: Go end;",
                 [](DialogRequest& r) { r.returnValues[result("mrNo")] = true; },
                 "case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of mrYes: Go; mrNo: ; end;"},
        EditCase{"CaseValueUntickedKeepsItsCodeAsComments",
                 "  case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of\r\n"
                 "    mrYes: Drop;\r\n    mrNo:\r\n      begin\r\n        Keep;\r\n"
                 "      end;\r\n  end;\r\n  Done;\r\n",
                 [](DialogRequest& r) { r.returnValues[result("mrNo")] = false; },
                 "  case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of\r\n"
                 "    mrYes: Drop;\r\n  end;\r\n  // mrNo:\r\n  //     begin\r\n"
                 "  //       Keep;\r\n  //     end;\r\n  Done;\r\n"},
        EditCase{"CaseValueUntickedLeavesTheLabelsOfItsBranch",
                 "case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of\n"
                 "  mrYes , mrNo: Drop;\nend;",
                 [](DialogRequest& r) { r.returnValues[result("mrYes")] = false; },
                 "case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of\n  mrNo: Drop;\nend;"},
        // A new shape writes the statement as the window does; the name and the arguments
        // keep their text, so that the call still binds and means what it did.
        EditCase{"ShapeChangeKeepsTheNameAndTheArguments",
                 "  if Dialogs.MessageDlg(Format(SAsk,\n      [Name]), TMsgDlgType.mtWarning, "
                 "mbYesNo, HelpCtx_Ask) = mrYes then\n    Go;\n",
                 [](DialogRequest& r) { r.shape = CallShape::Message; },
                 "  Dialogs.MessageDlg(Format(SAsk,\n      [Name]),\n    TMsgDlgType.mtWarning, "
                 "mbYesNo, HelpCtx_Ask);\n    Go;\n"},
        EditCase{"ShapeChangeWritesAChangedArgumentAsGenerated",
                 "MessageDlg('It' + sLineBreak + 'works', mtWarning, [mbYes , mbNo], 0);",
                 [](DialogRequest& r) {
                     r.shape = CallShape::MessageCase;
                     // The set no longer matches its text, so under the new shape it is written in
                     // the generator's order and spacing, [mbCancel,mbYes,mbNo]. Without a new
                     // shape the button would have been appended to the set as it stands. The
                     // unchanged message keeps its own text.
                     r.buttons[button("mbCancel")] = true;
                 },
                 "case MessageDlg('It' + sLineBreak + 'works',\n     mtWarning, "
                 "[mbCancel,mbYes,mbNo], 0) of\n  mrYes: ;\n  mrNo: ;\nend;"},
        EditCase{"CaseBranchesKeepTheirOrderWhenTheTypeChanges",
                 "case MessageDlg(S, mtWarning, [mbYes, mbNo], 0) of\n"
                 "  mrNo: Keep;\n  mrYes: Drop;\nend;",
                 [](DialogRequest& r) { r.dialogTypeIndex = 1; },
                 "case MessageDlg(S, mtError, [mbYes, mbNo], 0) of\n"
                 "  mrNo: Keep;\n  mrYes: Drop;\nend;"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------
// Every site of the real-code sample, edited once per kind of change: the change takes
// effect (the text reads as the changed request), and the bytes before and after the part
// that holds the change are the input's own.

struct Change {
    // Names the change in failure messages. The test also compares it with "CaseValueTicked" to
    // widen that part, so renaming that entry means changing the comparison too.
    const char* name;
    std::function<bool(DialogRequest&)> apply; // false where it does not apply to the call
    // Receives the call as it was read before the change, so the span counts in the unedited text.
    // It is asked for only after apply has returned true, and may rely on what apply has checked,
    // such as a branch being there.
    std::function<quorvel::Span(const quorvel::LeadingCall&)> part;
};

// An argument counted from the last one, which is 0. Counting from the end gives the message, type
// and buttons the same distance from the help context whether or not a caption stands in front.
// fromEnd has to be less than the number of arguments, as nothing checks it here.
quorvel::Span argument(const quorvel::LeadingCall& call, std::size_t fromEnd) {
    const auto& arguments = call.parts.arguments;
    return arguments[arguments.size() - 1 - fromEnd];
}

// The index of the help context among a call's arguments, from the end.
std::size_t helpFromEnd(const DialogRequest& r) {
    // A default button is the one argument that can follow the help context. In MessageDlg(S,
    // mtWarning, [mbYes], 0, mbYes) this gives 1, and argument() takes index 5 - 1 - 1 = 3, the 0.
    // The buttons, the type and the message then lie 1, 2 and 3 further from the end.
    return r.defaultButton >= 0 ? 1 : 0;
}

// The kinds of change tried on each sample site. An apply that returns true has to leave the
// request different from the one it was given, since the test then expects the edit to show it.
const std::vector<Change>& changes() {
    static const std::vector<Change> all{
        {"Type",
         [](DialogRequest& r) {
             // Type 1 becomes 0 and any other type becomes 1, so the result differs from the type
             // that was read, whichever that is.
             r.dialogTypeIndex = r.dialogTypeIndex == 1 ? 0 : 1;
             return true;
         },
         [](const quorvel::LeadingCall& c) { return argument(c, helpFromEnd(c.request) + 2); }},
        {"ButtonAdded",
         [](DialogRequest& r) {
             // Ticking a button that is already there would change nothing, so such a call is left
             // out.
             if (r.buttons[button("mbHelp")]) {
                 return false;
             }
             r.buttons[button("mbHelp")] = true;
             return true;
         },
         [](const quorvel::LeadingCall& c) { return argument(c, helpFromEnd(c.request) + 1); }},
        {"ButtonRemoved",
         [](DialogRequest& r) {
             // Counts the ticked buttons first, so that a set with a single button is passed over
             // and no edit leaves the set empty.
             int count = 0;
             for (bool b : r.buttons) {
                 count += b ? 1 : 0;
             }
             for (int i = quorvel::kButtonCount - 1; i >= 0 && count > 1; --i) {
                 // Goes from the end of the table and takes the first ticked button that is not
                 // the default one. The default button's argument therefore still names a button
                 // of the set, and only the set has to change.
                 if (r.buttons[i] && i != r.defaultButton) {
                     r.buttons[i] = false;
                     return true;
                 }
             }
             return false;
         },
         [](const quorvel::LeadingCall& c) { return argument(c, helpFromEnd(c.request) + 1); }},
        {"HelpContext",
         [](DialogRequest& r) {
             // A help context of 7 becomes 8 and anything else, a constant's name included,
             // becomes 7, so the text of the argument has to change.
             r.helpContext = r.helpContext == "7" ? "8" : "7";
             return true;
         },
         [](const quorvel::LeadingCall& c) { return argument(c, helpFromEnd(c.request)); }},
        {"DefaultButton",
         [](DialogRequest& r) {
             // Only replaces a default button that the call already has. Adding one is the entry
             // DefaultButtonAdded, whose part lies elsewhere.
             if (r.defaultButton < 0) {
                 return false;
             }
             for (int i = 0; i < quorvel::kButtonCount; ++i) {
                 // The new default has to be in the set and differ from the present one, so a call
                 // with a single button finds none and is passed over.
                 if (r.buttons[i] && i != r.defaultButton) {
                     r.defaultButton = i;
                     return true;
                 }
             }
             return false;
         },
         [](const quorvel::LeadingCall& c) { return argument(c, 0); }},
        {"DefaultButtonAdded",
         [](DialogRequest& r) {
             // The second condition ends the loop at once for a call that already has a default
             // button, and the function then returns false. It returns false as well for an empty
             // set, which has no button to name.
             for (int i = 0; i < quorvel::kButtonCount && r.defaultButton < 0; ++i) {
                 if (r.buttons[i]) {
                     r.defaultButton = i;
                     return true;
                 }
             }
             return false;
         },
         // After the help context, or after the comments that end it.
         [](const quorvel::LeadingCall& c) {
             // The call read here has no default button yet, so the help context is its last
             // argument. For 0 { none } ) the part runs from just behind the 0 up to the closing
             // parenthesis, which itself has to stay as it was.
             const quorvel::Span help = argument(c, helpFromEnd(c.request));
             return quorvel::Span{help.end, c.parts.close.begin};
         }},
        {"CaptionAdded",
         [](DialogRequest& r) {
             if (r.caption) {
                 return false;
             }
             r.caption = "Quorvel";
             return true;
         },
         [](const quorvel::LeadingCall& c) {
             // An empty span at the start of the message: the caption and its separator are
             // inserted there, while the message and all that follows it have to come back
             // unchanged.
             const quorvel::Span message = argument(c, helpFromEnd(c.request) + 3);
             return quorvel::Span{message.begin, message.begin};
         }},
        {"CaseValueTicked",
         [](DialogRequest& r) {
             // At least one branch has to exist, because the part is found from the last branch
             // and back() on an empty list is undefined.
             if (r.shape != CallShape::MessageCase || r.branches.empty()) {
                 return false;
             }
             for (int v = 0; v < quorvel::kReturnValueCount; ++v) {
                 // Takes the first value in the table's order that is not ticked yet, whether or
                 // not the call has a button that returns it.
                 if (!r.returnValues[v]) {
                     r.returnValues[v] = true;
                     return true;
                 }
             }
             return false;
         },
         // After the last branch, or after the comments that end its line.
         [](const quorvel::LeadingCall& c) {
             return quorvel::Span{c.parts.branches.back().whole.end,
                                  c.parts.branches.back().whole.end};
         }},
        {"CaseValueUnticked",
         [](DialogRequest& r) {
             // Two branches are needed so that one is left in the case when the first is taken
             // out.
             if (r.shape != CallShape::MessageCase || r.branches.size() < 2) {
                 return false;
             }
             for (int v = 0; v < quorvel::kReturnValueCount; ++v) {
                 // Unticks each label of the first branch and not just one, so that the whole
                 // branch goes. With a label left the branch would stay with a shorter list, as
                 // mrYes , mrNo: becomes mrNo: in the table above.
                 if (r.branches.front().labels[v]) {
                     r.returnValues[v] = false;
                 }
             }
             return true;
         },
         // From the start of the first branch's line to the end of the case, after which
         // its code stands as comment lines.
         [](const quorvel::LeadingCall& c) {
             return quorvel::Span{c.parts.branches.front().whole.begin, c.end};
         }},
        {"ComparedValue",
         [](DialogRequest& r) {
             // The part dereferences the span of the compared value, so this condition may let
             // through only calls that have one.
             if (r.shape != CallShape::MessageThen || r.embedded) {
                 return false;
             }
             // Read before the values are cleared, to choose a value that differs from the present
             // one: a comparison with mrNo gets mrYes, any other gets mrNo.
             const bool wasNo = r.returnValues[result("mrNo")];
             r.returnValues = {};
             r.returnValues[result(wasNo ? "mrYes" : "mrNo")] = true;
             return true;
         },
         [](const quorvel::LeadingCall& c) { return *c.parts.compared; }},
        {"Message",
         [](DialogRequest& r) {
             // A message that is code holds an expression, not the text shown. Adding a character
             // would turn SAsk into SAsk!, which is no Pascal expression.
             if (r.messageIsCode) {
                 return false;
             }
             r.message += "!";
             return true;
         },
         [](const quorvel::LeadingCall& c) { return argument(c, helpFromEnd(c.request) + 3); }},
    };
    return all;
}

// A help context as code means it, without its comments and the blanks at its ends: what
// stays of it where an edit keeps the comments that stood around its value.
std::string withoutComments(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            // Each comment branch leaves i on the last character it skips, and the loop's own step
            // moves past it. For a brace that is never closed, find gives npos, which min cuts to
            // the size of the text, and the loop ends.
            i = std::min(text.find('}', i), text.size());
        } else if (text.substr(i).starts_with("(*")) {
            i = std::min(text.find("*)", i) + 1, text.size());
        } else if (text.substr(i).starts_with("//")) {
            // Lands on the line break, which the loop's step then skips along with the comment.
            // From 0 // none and a line feed only the 0 and a blank are left, and the trimming
            // below takes the blank.
            i = std::min(text.find_first_of("\r\n", i), text.size());
        } else {
            out += text[i];
        }
    }
    return std::string(quorvel::trimmedText(out));
}

class RealSiteEdit : public testing::TestWithParam<quorvel::test::CallSite> {};

// Reads the site once and then tries the changes one by one, each on its own. The first half of
// the loop settles where the edit may write, the second reads the new text and compares the
// requests.
TEST_P(RealSiteEdit, EachChangeStaysInItsPart) {
    const std::string& text = GetParam().text;
    const quorvel::AnyLeadingCallReading reading = quorvel::readAnyLeadingCall(text);
    const auto* call = quorvel::callIn<quorvel::LeadingCall>(reading);
    // A site that does not read as this kind of call ends the test here, since call is
    // dereferenced for each change.
    ASSERT_NE(call, nullptr);
    for (const Change& change : changes()) {
        // A fresh copy for each change, so that the changes do not add up and the spans of call go
        // on fitting the unedited text.
        DialogRequest request = call->request;
        if (!change.apply(request)) {
            continue;
        }
        const auto generated = quorvel::generate(request);
        if (!generated) {
            continue; // the change makes a request its shape refuses
        }
        // Taken from the call as first read, not from the changed request: with a default button
        // just added, helpFromEnd() on the changed request would already count an argument that
        // the text does not have.
        quorvel::Span part = change.part(*call);
        // A part taken out with its line starts where the line does.
        while (part.begin > 0 && (text[part.begin - 1] == ' ' || text[part.begin - 1] == '\t')) {
            // Takes in blanks and tabs only, so the part never grows over a line break or into
            // other code. In mtWarning, [mbOK] the part of the buttons now begins right after the
            // comma.
            --part.begin;
        }
        SCOPED_TRACE(change.name);
        if (std::string_view(change.name) == "CaseValueTicked") {
            // A comment may follow the last branch on its line, and the new branch is then written
            // behind it, so the empty span at the branch's end is stretched to the end of that
            // line. The min covers a text whose last line has no line break.
            part.end = std::min(text.find_first_of("\r\n", part.end), text.size());
        }
        const std::optional<std::string> out =
            quorvel::test::editStayingIn(text, reading, generated, part);
        // Without a text there is nothing to read again, so the loop goes on with the next change.
        if (!out) {
            continue;
        }
        // And the edit took effect.
        const auto again = quorvel::readAnyLeadingCall(*out);
        const auto* read = quorvel::callIn<quorvel::LeadingCall>(again);
        // Fails when the edited text no longer reads as a call of the same kind, before the two
        // requests are compared.
        ASSERT_NE(read, nullptr);
        // The help context is read as written up to the ')': compared without the blanks
        // the call had around it.
        // The branches no longer ticked stand as comments after the case, outside the call.
        const auto canonical = [](DialogRequest r) {
            // An edit may leave a comment beside the value, so one request can hold 0 { none } and
            // the other a plain 0. Both come down to 0 here.
            r.helpContext = withoutComments(r.helpContext);
            // Unticking changes only returnValues, so the changed request still carries the branch
            // that the edited text no longer has. Dropping such branches on both sides lets the
            // two agree.
            std::erase_if(r.branches, [&](const quorvel::CaseBranch& b) {
                for (int v = 0; v < quorvel::kReturnValueCount; ++v) {
                    // One label that is still ticked keeps the branch: with mrYes unticked, a
                    // branch for mrYes and mrNo stays because of mrNo.
                    if (b.labels[v] && r.returnValues[v]) {
                        return false;
                    }
                }
                return true;
            });
            // The requests are compared by the code generated from them, so only differences that
            // reach the written call count.
            return quorvel::generate(r);
        };
        EXPECT_EQ(canonical(read->request), canonical(request));
    }
}

// The sites that are read: the tables' and the data files'.
std::vector<quorvel::test::CallSite> readSites() {
    return quorvel::test::readSitesOf<quorvel::LeadingCall>();
}

// The site's name becomes part of the test's name, and GoogleTest wants these names unique and
// made of letters, digits and underscores, so a new sample site has to be named accordingly.
INSTANTIATE_TEST_SUITE_P(Sample, RealSiteEdit, testing::ValuesIn(readSites()),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// ---------------------------------------------------------------------------------------
// Compiler directives inside a call: they stay where they stood; a part that holds one
// cannot be changed, and a change that would drop or move one is refused with the text
// given back as it was.

struct DirectiveCase {
    std::string name;
    std::string text;
    std::function<void(DialogRequest&)> change;
    std::string expected; // the text written back
    std::string refusal;  // why it is refused; empty when it is not
};

// GoogleTest finds this overload by the type of its argument, so it has to stay in the namespace
// of DirectiveCase. It prints the case's name in place of the raw bytes of the object.
void PrintTo(const DirectiveCase& c, std::ostream* os) {
    *os << c.name;
}

// The table's tests run under the name Table/Directive, because of the prefix they are
// instantiated with. The plain TEST further down uses the name Directive alone and takes no
// parameter.
class Directive : public testing::TestWithParam<DirectiveCase> {};

TEST_P(Directive, StaysOrTheEditIsRefused) {
    const DirectiveCase& c = GetParam();
    const quorvel::AnyLeadingCallReading reading = quorvel::readAnyLeadingCall(c.text);
    const auto* call = quorvel::callIn<quorvel::LeadingCall>(reading);
    ASSERT_NE(call, nullptr);
    // Only the copy is changed; the reading stays as it was, because the edit needs it for the
    // places in the old text.
    DialogRequest request = call->request;
    c.change(request);
    const auto generated = quorvel::generate(request);
    const auto read = quorvel::readCallOf(reading);
    // The refusal is optional, and value_or turns its absence into the empty string that a case
    // uses for an edit that goes through. The wording is compared in full, so a change to the
    // message has to be made in the table too.
    EXPECT_EQ(quorvel::editRefusal(c.text, read, generated).value_or(""), c.refusal);
    // Asked for in both outcomes: after a refusal the expected text is the input itself, which
    // shows that nothing was written halfway.
    EXPECT_EQ(quorvel::editedText(c.text, read, generated), c.expected);
}

// The directives stand inside the button set, around mbHelp. Changing the type leaves them alone,
// while unticking mbHelp would have to rewrite the part that holds them. The refused case gives
// this same string as its expected text.
const std::string kOptionalHelp = "MessageDlg(S, mtWarning, [mbOK {$IFDEF X}, mbHelp{$ENDIF}], 0);";

INSTANTIATE_TEST_SUITE_P(
    Table, Directive,
    testing::Values(
        DirectiveCase{"OtherPartChanged", kOptionalHelp,
                      [](DialogRequest& r) { r.dialogTypeIndex = 1; },
                      "MessageDlg(S, mtError, [mbOK {$IFDEF X}, mbHelp{$ENDIF}], 0);", ""},
        DirectiveCase{"ItsPartChanged", kOptionalHelp, tick("mbHelp", false), kOptionalHelp,
                      "the buttons hold the compiler directive {$IFDEF X} and cannot be "
                      "changed"},
        DirectiveCase{"InsideCodeThatIsKept",
                      "MessageDlg({$IFDEF X}SWide{$ELSE}SNarrow{$ENDIF}, mtWarning, [mbOK], 0);",
                      tick("mbCancel"),
                      "MessageDlg({$IFDEF X}SWide{$ELSE}SNarrow{$ENDIF}, mtWarning, [mbOK, "
                      "mbCancel], 0);",
                      ""},
        // A new shape writes the call as generated: only a directive inside an argument that
        // keeps its text can stay.
        DirectiveCase{"DroppedByANewShape",
                      "if MessageDlg(S, mtWarning, [mbOK], 0) {$IFDEF X} = mrOk {$ENDIF} then",
                      [](DialogRequest& r) { r.shape = CallShape::Message; },
                      "if MessageDlg(S, mtWarning, [mbOK], 0) {$IFDEF X} = mrOk {$ENDIF} then",
                      "the call holds the compiler directive {$IFDEF X}, which this change "
                      "cannot keep in its place"}),
    [](const auto& info) { return info.param.name; });

// The window's layout of a call (quorvel-gen --from-call) has no place for a directive
// outside the code it carries: the call is refused where the directive stands.
TEST(Directive, WithoutAPlaceInTheWindowsLayoutIsRefusedWhereItStands) {
    // The directive opens the second line after two blanks, hence the 2:3 expected below: line and
    // column are both counted from 1.
    const std::string flags = "Application.MessageBox('Gone', 'Q', MB_OK\n  {$IFDEF MSWINDOWS}or "
                              "MB_SYSTEMMODAL{$ENDIF});";
    const auto error = quorvel::layoutRefusal(flags, quorvel::readAnyLeadingCall(flags));
    // Has to end the test when there is no refusal, because error is dereferenced in the next
    // check.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(quorvel::describe(*error), "2:3: the compiler directive {$IFDEF MSWINDOWS} has no "
                                         "place in the window's layout of the call");
    // The counterpart that is accepted: one pair of directives lies inside the message, which is
    // code and carried over as written, and the other comes after the statement, outside the call.
    const std::string code = "MessageDlg({$IFDEF X}SWide{$ELSE}SNarrow{$ENDIF}, mtWarning, "
                             "[mbOK], 0); {$IFDEF Y} after {$ENDIF}";
    EXPECT_FALSE(quorvel::layoutRefusal(code, quorvel::readAnyLeadingCall(code)).has_value());
}

} // namespace
