// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The input dialogs' calls: the exact text of each form and shape, the calls as code
// writes them by hand read back, the refusals with where they lie, and edits that rewrite
// only the part that changed.

#include "callsites.h"
#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/input.h"
#include "core/inputedit.h"
#include "core/inputreader.h"
#include "editcase.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace {

using namespace quorvel;
using namespace quorvel::input;

// ---- The generated text ----------------------------------------------------------------

struct GenerateCase {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it has to be unique within the table and made of ASCII letters
    // and digits; GoogleTest rejects duplicates and other characters such as blanks or hyphens.
    std::string name;
    // Changes a default request, so a case spells out just the fields in which it differs. A
    // change of the defaults therefore shifts the expected text of many cases at once; StartUp,
    // which sets nothing, pins them directly.
    std::function<void(InputRequest&)> set;
    std::optional<std::string> expected; // none: refused
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GenerateCase. It makes a failing parameter print as its case name instead of a dump of the
// object's bytes.
void PrintTo(const GenerateCase& c, std::ostream* os) {
    *os << c.name;
}

// Shared by the exact-text test and the read-back test, so both work on the same request for a
// case.
InputRequest requestOf(const GenerateCase& c) {
    // The defaults, as the cases show them: InputQuery in the "if ... then" shape, literal empty
    // caption and prompt, variable S, assignee S, and an Exit after "if not". BoxDefaultAsCode,
    // for example, sets no assignee and still expects "S := InputBox(...)".
    InputRequest r;
    c.set(r);
    return r;
}

class InputCallText : public testing::TestWithParam<GenerateCase> {};

TEST_P(InputCallText, IsWrittenExactly) {
    // Both sides are optional, so a refused case passes only when generate returns no value; an
    // empty string would not match std::nullopt.
    EXPECT_EQ(generate(requestOf(GetParam())), GetParam().expected);
}

// The false flag marks plain text that the generator has to quote: It's comes out as 'It''s', and
// a line break becomes a piece of its own joined with +.
InputText literal(std::string text) {
    return {std::move(text), false};
}
// The true flag marks source code, which is written without quotes and with the blanks around it
// trimmed. It must form a single expression: "A, B" is refused, while the comma inside
// "Format(SAsk, [Name])" is harmless because it stands in brackets.
InputText code(std::string text) {
    return {std::move(text), true};
}

// Each entry is used twice: its text is compared exactly, and if it has one,
// GeneratedCallsReadBackAsThemselves also reads that text back. A new form added here must
// therefore be understood by the reader as well as written by the generator.
const GenerateCase kGenerated[] = {
    {"StartUp", [](InputRequest&) {}, "if InputQuery('', '', S) then"},
    {"QueryPlain",
     [](InputRequest& r) {
         r.shape = InputShape::Call;
         r.caption = literal("Server");
         r.prompt = literal("Host name");
         r.variable = "Host";
     },
     "InputQuery('Server', 'Host name', Host);"},
    {"QueryAssigned",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         r.assignee = "Result";
         r.variable = "APass";
     },
     "Result := InputQuery('', '', APass);"},
    {"QueryNotThenExit",
     [](InputRequest& r) {
         // The exits field is left alone here and the text still ends in "Exit;", so leaving is
         // the default of this shape. The next case has to switch it off.
         r.shape = InputShape::NotThen;
         r.caption = literal("Rename");
         r.prompt = literal("New name:");
         r.variable = "NewName";
     },
     "if not InputQuery('Rename', 'New name:', NewName) then Exit;"},
    {"QueryNotThenOtherStatement",
     [](InputRequest& r) {
         r.shape = InputShape::NotThen;
         // Without the exit the text stops at "then", leaving the statement that follows to the
         // surrounding code.
         r.exits = false;
     },
     "if not InputQuery('', '', S) then"},
    {"Masked",
     [](InputRequest& r) {
         // The mask goes third, ahead of the variable. It is not set here, which shows that its
         // default is written as True.
         r.function = InputFunction::InputQueryMasked;
         r.caption = literal("Log in");
         r.prompt = literal("Password:");
         r.variable = "Pwd";
     },
     "if InputQuery('Log in', 'Password:', True, Pwd) then"},
    {"MaskedByVariable",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryMasked;
         // The mask is an expression rather than a flag, so a variable can stand there; the blanks
         // around it are dropped before it is written.
         r.mask = " Hide ";
     },
     "if InputQuery('', '', Hide, S) then"},
    {"PromptsAsAnArray",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         r.caption = literal("Sign in");
         // In this form a line break separates array elements, so the two lines become two
         // strings. The control character that begins the second line is written as #31 directly
         // against the quoted rest, inside the same element. The C++ escape ends after 1f because
         // P is no hexadecimal digit; a following letter from A to F would be swallowed by it.
         r.prompt = literal("User\r\n\x1fPassword");
         r.variable = "Values";
     },
     "if InputQuery('Sign in', ['User', #31'Password'], Values) then"},
    {"PromptsWithCloseQuery",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         r.prompt = literal("From\r\nTo");
         r.variable = "Bounds";
         // The optional fourth argument, written after the variable; when it is empty the call
         // ends at the variable, as in the case above.
         r.closeQuery = "CheckBounds";
     },
     "if InputQuery('', ['From', 'To'], Bounds, CheckBounds) then"},
    {"PromptsAsCode",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         // A prompt given as code is passed as the whole array argument, so no brackets are put
         // around it.
         r.prompt = code("Prompts");
         r.variable = "Answers";
     },
     "if InputQuery('', Prompts, Answers) then"},
    {"BoxAssigned",
     [](InputRequest& r) {
         r.function = InputFunction::InputBox;
         r.shape = InputShape::Assign;
         r.assignee = "Codigo";
         r.caption = literal("Nuevo centro");
         // Letters beyond ASCII stay inside the quotes as they are; it is control characters that
         // are turned into # codes. The default value is unset and is still written, as ''.
         r.prompt = literal("Código:");
     },
     "Codigo := InputBox('Nuevo centro', 'Código:', '');"},
    {"BoxDefaultAsCode",
     [](InputRequest& r) {
         r.function = InputFunction::InputBox;
         r.shape = InputShape::Assign;
         r.defaultValue = code("IntToStr(Count)");
     },
     "S := InputBox('', '', IntToStr(Count));"},
    {"PasswordBoxPlain",
     [](InputRequest& r) {
         // This function takes the caption and the prompt alone, so neither a variable nor a
         // default value appears in the text although the request has fields for both.
         r.function = InputFunction::PasswordBox;
         r.shape = InputShape::Call;
         r.caption = literal("key");
         r.prompt = literal("key");
     },
     "PasswordBox('key', 'key');"},
    {"ApostrophesAndLineBreaks", [](InputRequest& r) { r.prompt = literal("It's\r\ndone"); },
     "if InputQuery('', 'It''s' + #13#10 + 'done', S) then"},
    {"LineBreaksAtTheEndsAndTogether",
     [](InputRequest& r) { r.prompt = literal("\r\na\r\n\r\nb\r\n"); },
     "if InputQuery('', #13#10 + 'a' + #13#10 + #13#10 + 'b' + #13#10, S) then"},
    {"PromptLineBreakPieceKept",
     [](InputRequest& r) {
         r.prompt = literal("Separator\r\n(one character)");
         // Replaces #13#10 as the way a line break in the prompt is written, so a call that used a
         // named constant keeps it when the prompt is edited.
         r.promptPiece = "sLineBreak";
     },
     "if InputQuery('', 'Separator' + sLineBreak + '(one character)', S) then"},
    {"ControlCharactersAsCodes", [](InputRequest& r) { r.caption = literal("a\tb\x7f"); },
     "if InputQuery('a'#9'b'#127, '', S) then"},
    {"CodeTextsAsTheyStand",
     [](InputRequest& r) {
         r.caption = code(" SCaption ");
         r.prompt = code("Format(SAsk, [Name])");
     },
     "if InputQuery(SCaption, Format(SAsk, [Name]), S) then"},
    {"QualifierKept", [](InputRequest& r) { r.qualifier = "Vcl.Dialogs."; },
     "if Vcl.Dialogs.InputQuery('', '', S) then"},
    {"EmbeddedIsThePlainCall",
     [](InputRequest& r) {
         // The shape is still the default "if ... then", which InputBox is refused in by the next
         // case. It passes here because an embedded call is written without any statement around
         // it, and so without the closing semicolon too.
         r.function = InputFunction::InputBox;
         r.embedded = true;
     },
     "InputBox('', '', '')"},
    {"BoxInTheIfShapeRefused", [](InputRequest& r) { r.function = InputFunction::InputBox; },
     std::nullopt},
    {"PasswordBoxNotThenRefused",
     [](InputRequest& r) {
         r.function = InputFunction::PasswordBox;
         r.shape = InputShape::NotThen;
     },
     std::nullopt},
    {"EmptyVariableRefused", [](InputRequest& r) { r.variable = " "; }, std::nullopt},
    {"EmptyAssigneeRefused",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         // Has to be cleared by hand, since a default request already has an assignee.
         r.assignee = "";
     },
     std::nullopt},
    // The assign shape writes what the reader reads as a variable: a name with its fields,
    // indices and dereferences, not a reserved word or another expression.
    {"AssigneeADesignator",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         r.assignee = "Cfg.Items[I + 1]^.Text";
     },
     "Cfg.Items[I + 1]^.Text := InputQuery('', '', S);"},
    {"AssigneeAReservedWordRefused",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         r.assignee = "if";
     },
     std::nullopt},
    {"AssigneeAnExpressionRefused",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         r.assignee = "A + B";
     },
     std::nullopt},
    // A byte order mark is no part of a name, also after a comment (the reader takes the
    // comment as standing before the statement, and the mark as the name's).
    {"AssigneeAfterACommentBeginningWithAByteOrderMarkRefused",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         r.assignee = "{note}\xEF\xBB\xBFOk";
     },
     std::nullopt},
    {"AssigneeNamedAsTheFamilysFunctionRefused",
     [](InputRequest& r) {
         r.shape = InputShape::Assign;
         r.assignee = "Self.InputBox";
     },
     std::nullopt},
    {"PromptCodeOfTwoExpressionsRefused", [](InputRequest& r) { r.prompt = code("A, B"); },
     std::nullopt},
    {"CodeWithADirectiveIsJudgedToo",
     [](InputRequest& r) { r.prompt = code("{$IFDEF X}A; B{$ENDIF}"); }, std::nullopt},
    {"AnonymousCloseQuery",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         // The body holds a semicolon outside brackets, which would refuse ordinary code as more
         // than one expression. Text that starts with the word function is judged as an anonymous
         // method instead and is written with its line breaks unchanged.
         r.closeQuery = "function (const V: array of string): Boolean\r\nbegin\r\n  Result "
                        ":= V[0] <> '';\r\nend";
     },
     "if InputQuery('', [''], S, function (const V: array of string): Boolean\r\nbegin\r\n "
     " Result := V[0] <> '';\r\nend) then"},
    {"AnonymousCloseQueryWithACommaOutsideBracketsRefused",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         // The comma before X would end the method and start a fifth argument, so even an
         // anonymous method may not hold one outside brackets.
         r.closeQuery = "function (const V: array of string): Boolean begin end, X";
     },
     std::nullopt},
    {"AnonymousCloseQueryWithBracketsCrossedRefused",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         // The round bracket closes while the square one is still open. Counting each kind
         // separately would find them balanced; the order of closing is what gets this refused.
         r.closeQuery = "function (const V: array of string): Boolean begin Go(V[0)]; end";
     },
     std::nullopt},
    // A name that starts with the word is no anonymous method: code, one expression.
    {"CloseQueryNamedLikeTheWordIsCode",
     [](InputRequest& r) {
         r.function = InputFunction::InputQueryPrompts;
         // The accented letter continues the identifier, so the anonymous method rules do not
         // apply and the semicolon makes this two expressions.
         r.closeQuery = "functioné; X";
     },
     std::nullopt},
    {"CodeWithADirectiveTakenAsWritten",
     [](InputRequest& r) { r.prompt = code("{$IFDEF FPC}'Host'{$ELSE}'Server'{$ENDIF}"); },
     "if InputQuery('', {$IFDEF FPC}'Host'{$ELSE}'Server'{$ENDIF}, S) then"},
};

INSTANTIATE_TEST_SUITE_P(Forms, InputCallText, testing::ValuesIn(kGenerated),
                         [](const auto& info) { return info.param.name; });

// What a generated call reads back as generates the same text again: the reader and the
// generator agree on every form.
TEST(InputText, GeneratedCallsReadBackAsThemselves) {
    for (const GenerateCase& c : kGenerated) {
        // A refused case has no text to read back.
        if (!c.expected) {
            continue;
        }
        // One test walks the whole table, so without the trace a failure would not tell which case
        // it belongs to.
        SCOPED_TRACE(c.name);
        const InputReading reading = readInputCall(*c.expected);
        // std::get below throws when the variant holds the other type, so the test has to stop
        // here on a refusal. The message is evaluated only on failure, when the reading does hold
        // a CallError.
        ASSERT_TRUE(std::holds_alternative<InputRequest>(reading))
            << describe(std::get<CallError>(reading));
        // A call inside another statement reads, alone, as the plain call.
        InputRequest read = std::get<InputRequest>(reading);
        read.embedded = requestOf(c).embedded;
        // The texts are compared rather than the requests, because several requests can give one
        // text: a mask of " Hide " reads back as "Hide".
        EXPECT_EQ(generate(read), c.expected);
    }
}

TEST(InputProblem, SaysWhyTheRequestIsRefused) {
    InputRequest box;
    box.function = InputFunction::InputBox;
    EXPECT_EQ(inputProblem(box),
              "InputBox answers a string: the if shapes take InputQuery's forms");
    InputRequest variable;
    // The message has two parts, the name of the field and then what is wrong with its expression.
    // The reader's refusal of "S; T" further down is worded the same way.
    variable.variable = "";
    EXPECT_EQ(inputProblem(variable), "the variable is not one expression: it is empty");
}

// ---- Calls written by hand -------------------------------------------------------------

struct ReadCase {
    std::string name;
    std::string text;
    std::string expected; // the text its request generates, or "LINE:COLUMN: why"
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Folds every outcome into one string so a table can hold calls and refusals side by side. A call
// that reads but cannot be generated gives "(not ready)", which no case expects, so it shows up as
// a failure.
std::string readBack(const std::string& text) {
    const LeadingInputReading reading = readLeadingInputCall(text);
    if (const auto* error = std::get_if<CallError>(&reading)) {
        return describe(*error);
    }
    return generate(std::get<LeadingInputCall>(reading).request).value_or("(not ready)");
}

class HandWritten : public testing::TestWithParam<ReadCase> {};

TEST_P(HandWritten, ReadsAsTheCallMeant) {
    EXPECT_EQ(readBack(GetParam().text), GetParam().expected);
}

// Expected texts are in the generator's form: its spacing and keyword case, comments between
// arguments gone, and line ends inside an anonymous method turned from \n into \r\n. Arguments
// keep their own spelling, such as a lower-case false. Only a bare "Exit;" counts as the exit;
// "Exit(False);" and "Abort;" are left as another statement. Positions count from one: in the
// second line of QueryWithoutVariable two blanks and 'B' fill columns 1 to 5, so the bracket is at
// 2:6. An unexpected end is reported one column past the last character.
const ReadCase kHandWritten[] = {
    {"SpacesInsideAndAStatementAfter", "  if InputQuery( 'Find' , 'Word:' , W ) then\n    Go;",
     "if InputQuery('Find', 'Word:', W) then"},
    {"UpperCaseNotExit", "IF NOT INPUTQUERY('A','B',X) THEN EXIT;",
     "if not InputQuery('A', 'B', X) then Exit;"},
    {"NotThenExitOnTheNextLine", "if not InputQuery('A', 'B', X) then\n  Exit;\nGo;",
     "if not InputQuery('A', 'B', X) then Exit;"},
    {"NotThenAnotherStatement", "if not InputQuery('A', 'B', X) then\n  Abort;",
     "if not InputQuery('A', 'B', X) then"},
    {"NotThenExitWithAValue", "if not InputQuery('A', 'B', X) then Exit(False);",
     "if not InputQuery('A', 'B', X) then"},
    {"NoBlankBeforeThen", "if InputQuery('Tag','Name',TagName)then",
     "if InputQuery('Tag', 'Name', TagName) then"},
    {"QualifiedBoxAssigned", "Host := Dialogs.InputBox('Server', 'Host', Host);",
     "Host := Dialogs.InputBox('Server', 'Host', Host);"},
    {"AssignedToADesignator", "Cfg.Items[i + 1]^.Text:=inputbox('T','P','');\nNext;",
     "Cfg.Items[i + 1]^.Text := InputBox('T', 'P', '');"},
    {"CommentBeforeTheAssignmentKept", "Value { old } := InputBox('T', 'P', Value);",
     "Value { old } := InputBox('T', 'P', Value);"},
    {"BooleanAssigned", "Ok := InputQuery(ACaption, APrompt, AValue);",
     "Ok := InputQuery(ACaption, APrompt, AValue);"},
    {"MaskedByConstant", "if InputQuery('Log in', 'PIN', false, Pin) then",
     "if InputQuery('Log in', 'PIN', false, Pin) then"},
    {"MaskedByVariable", "Ok := InputQuery(C, P, AMask, AValue);",
     "Ok := InputQuery(C, P, AMask, AValue);"},
    {"PromptsArray", "if InputQuery('New', ['Name', #31'PIN'], Fields) then",
     "if InputQuery('New', ['Name', #31'PIN'], Fields) then"},
    {"PromptsArrayOverLines",
     "if InputQuery('Grid',\n              [ 'Cols' ,\n'Rows' ],\n              Dims) then",
     "if InputQuery('Grid', ['Cols', 'Rows'], Dims) then"},
    {"PromptsArrayOfCodeKeptAsWritten", "if InputQuery('A', ['X' + N, 'Y'], V) then",
     "if InputQuery('A', ['X' + N, 'Y'], V) then"},
    {"PromptsWithAnonymousMethod",
     "if InputQuery('A', Prompts, Values,\n  function (const V: array of string): Boolean\n"
     "  begin\n    Result := V[0] <> '';\n  end) then",
     "if InputQuery('A', Prompts, Values, function (const V: array of string): Boolean\r\n"
     "  begin\r\n    Result := V[0] <> '';\r\n  end) then"},
    {"HashLineBreakJoined", "InputQuery('A', 'B'#13#10'C', S);",
     "InputQuery('A', 'B' + #13#10 + 'C', S);"},
    {"LineEndingKeptInThePrompt", "InputQuery('A', 'B' + LineEnding + 'C', S);",
     "InputQuery('A', 'B' + LineEnding + 'C', S);"},
    {"LoneCarriageReturnKeptInThePrompt", "s := InputBox('Note', 'Short:'#13'(optional)', '');",
     "s := InputBox('Note', 'Short:' + #13 + '(optional)', '');"},
    {"LineBreakConstantInTheCaptionKeptAsCode", "InputBox('a' + sLineBreak + 'b', 'p', '');",
     "InputBox('a' + sLineBreak + 'b', 'p', '');"},
    {"BlanksOfALiteralKept", "InputQuery(' A ', 'Entrez la durée : ', S);",
     "InputQuery(' A ', 'Entrez la durée : ', S);"},
    {"DirectiveInAPromptKeptAsCode",
     "if InputQuery('Connect',\n    {$IFDEF FPC}'Host (Lazarus)'{$ELSE}'Host'{$ENDIF}, Host) then",
     "if InputQuery('Connect', {$IFDEF FPC}'Host (Lazarus)'{$ELSE}'Host'{$ENDIF}, Host) then"},
    {"CommentsPassedOver", "{ ask } InputBox({ c } 'Port', 'TCP', '80' { default }) // why",
     "InputBox('Port', 'TCP', '80');"},
    {"CodeArguments", "s1 := InputBox('', Parser.Calc(p1), Copy(Line, 1, At - 1));",
     "s1 := InputBox('', Parser.Calc(p1), Copy(Line, 1, At - 1));"},
    {"InsideAnExpression", "Result := InputQuery(T, P, V) and (Length(V) > 0);",
     "InputQuery(T, P, V)"},
    {"AsAnArgument", "Memo1.Lines.Add(InputBox('Line', 'Text to add', ''));",
     "InputBox('Line', 'Text to add', '')"},
    {"ComparedString", "if PasswordBox(SCaption, SPrompt) <> Secret then\n  Halt;",
     "PasswordBox(SCaption, SPrompt)"},
    {"AfterAnotherStatement", "S := Node.Text;\nif InputQuery('Edit', 'Text', S) then",
     "InputQuery('Edit', 'Text', S)"},
    {"InsideRepeat", "repeat\n  if not InputQuery('Age', '?', S) then Exit;\nuntil Done;",
     "InputQuery('Age', '?', S)"},
    // Refused, with where.
    {"PasswordBoxWithAThirdArgument", "Result := PasswordBox('Vault', 'Master:', M);",
     "1:41: PasswordBox takes a caption and a prompt alone, found a third argument"},
    {"BoxTestedByIf", "if InputBox('A', 'B', '') then",
     "1:4: InputBox answers a string, which 'if' cannot test as it stands"},
    {"BoxWithoutDefault", "S := InputBox('A', 'B');",
     "1:23: expected ',' after the prompt, found ')'"},
    {"QueryWithoutVariable", "InputQuery('A',\n  'B');",
     "2:6: expected ',' after the prompt, found ')'"},
    {"QueryWithFiveArguments", "InputQuery('A', 'B', S, T, U);",
     "1:26: expected ')' to close the call, found ','"},
    {"VariableOfTwoExpressions", "InputQuery('A', 'B', S; T);",
     "1:22: the variable is not one expression: it holds a ';' outside brackets: more than one "
     "expression"},
    {"NotClosed", "if InputQuery('A', 'B', S",
     "1:26: expected ')' to close the call, found the end of the text"},
    {"NoCall", "x := 1;", "1:6: expected a call of InputQuery, InputBox or PasswordBox, found '1'"},
};

INSTANTIATE_TEST_SUITE_P(Sites, HandWritten, testing::ValuesIn(kHandWritten),
                         [](const auto& info) { return info.param.name; });

// The family's sites of the fixed sample are read, but for the two that call a PasswordBox
// of three arguments, which no library declares.
TEST(InputSample, ReadsTheFamilysSites) {
    const test::SampleRead sample = test::loadCallSites(QUORVEL_CALLSITES_DIR);
    // Stops the test when the sample did not load, since the std::get in the loop would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<test::SampledSite>>(sample));
    // Matched by the site's name in the sample. These must fail to read, so a reader that began to
    // accept a third argument would be noticed here.
    const std::set<std::string> refused{"PasswordResultAssigned", "PasswordNotOverLines"};
    int sites = 0;
    for (const test::SampledSite& site : std::get<std::vector<test::SampledSite>>(sample)) {
        // The sample also holds calls of other functions, which are passed over and not counted.
        if (site.function != "InputQuery" && site.function != "InputBox" &&
            site.function != "PasswordBox") {
            continue;
        }
        // Counted before the refused names are sorted out, so the total below includes them.
        ++sites;
        // Goes through the reader for any kind of call instead of the input reader alone, so this
        // also checks that the site is recognised as an input call; callIn gives null when it is
        // not.
        const AnyLeadingCallReading reading = readAnyLeadingCall(site.text);
        const auto* call = callIn<LeadingInputCall>(reading);
        if (refused.contains(site.name)) {
            EXPECT_EQ(call, nullptr) << site.name;
            continue;
        }
        ASSERT_NE(call, nullptr) << site.name << ": " << describe(std::get<CallError>(reading));
        // Tests that the request can be written at all, not what the text is; the optional is true
        // when it holds a value.
        EXPECT_TRUE(generate(call->request)) << site.name;
        // The function the marker names is the one read.
        EXPECT_EQ(inputFunctionInfo(call->request.function).identifier, site.function) << site.name;
    }
    // Keeps the loop from passing on too little: with an empty sample none of the checks above
    // would run. The number has to be changed along with the sample when input sites are added or
    // removed.
    EXPECT_EQ(sites, 92);
}

// ---- Edits in place --------------------------------------------------------------------

using EditCase = test::EditCaseOf<InputRequest>;

// Binds the shared edit helper to the input calls, so the cases need only a text, a change to the
// request and the text expected afterwards.
std::string edited(const std::string& text, const std::function<void(InputRequest&)>& change) {
    return test::edited<LeadingInputCall>(text, change);
}

class InputInPlace : public testing::TestWithParam<EditCase> {};

TEST_P(InputInPlace, RewritesOnlyThePartThatChanged) {
    EXPECT_EQ(edited(GetParam().text, GetParam().change), GetParam().expected);
}

// Unlike the reading cases, these expect the original spacing, keyword case, comments and
// following statements to survive. Changing the variable in "IF INPUTQUERY('A','B',X) THEN"
// touches X alone, and turning Then into NotThen just inserts "not". A prompt array is rewritten
// as one part, but stays on its own line between untouched neighbours.
const EditCase kEdits[] = {
    {"Nothing", "  if InputQuery( 'Find' , 'Word:' , W ) then\n    Go;", [](InputRequest&) {},
     "  if InputQuery( 'Find' , 'Word:' , W ) then\n    Go;"},
    {"Caption", "  if InputQuery( 'Find' , 'Word:' , W ) then\n    Go;",
     [](InputRequest& r) { r.caption = literal("Search"); },
     "  if InputQuery( 'Search' , 'Word:' , W ) then\n    Go;"},
    {"PromptInItsLineBreakPiece", "S := InputBox('T', 'a' + sLineBreak + 'b', '');",
     [](InputRequest& r) { r.prompt = literal("x\r\ny"); },
     "S := InputBox('T', 'x' + sLineBreak + 'y', '');"},
    {"VariableInUpperCaseCall", "IF INPUTQUERY('A','B',X) THEN",
     [](InputRequest& r) { r.variable = "Y"; }, "IF INPUTQUERY('A','B',Y) THEN"},
    {"ThenBecomesNotThen", "if InputQuery('A', 'B', X) then\n  Go;",
     [](InputRequest& r) { r.shape = InputShape::NotThen; },
     "if not InputQuery('A', 'B', X) then\n  Go;"},
    {"NotThenBecomesThen", "if not InputQuery('A', 'B', X) then Exit;",
     [](InputRequest& r) { r.shape = InputShape::Then; }, "if InputQuery('A', 'B', X) then Exit;"},
    {"Assignee", "Cfg.Name:=InputBox('A','B','');", [](InputRequest& r) { r.assignee = "N"; },
     "N:=InputBox('A','B','');"},
    {"DefaultOfAnEmbeddedCall", "Memo.Lines.Add(InputBox('L', 'Text', ''));",
     [](InputRequest& r) { r.defaultValue = literal("x"); },
     "Memo.Lines.Add(InputBox('L', 'Text', 'x'));"},
    {"PromptsOnTheirLine", "if InputQuery('Size',\n              ['Cols', 'Rows'],\n  Dims) then",
     [](InputRequest& r) { r.prompt = literal("Cols\r\nRows\r\nLayers"); },
     "if InputQuery('Size',\n              ['Cols', 'Rows', 'Layers'],\n  Dims) then"},
    {"Mask", "if InputQuery('Log in', 'PIN', false, Pin) then",
     [](InputRequest& r) { r.mask = "True"; }, "if InputQuery('Log in', 'PIN', True, Pin) then"},
    {"CodePromptBecomesLiteral", "InputQuery(S1, Format('%s', [X]), V);",
     [](InputRequest& r) { r.prompt = literal("Plain"); }, "InputQuery(S1, 'Plain', V);"},
    {"LiteralCaptionBecomesCode", "InputQuery('A', 'B', V); // asked once",
     [](InputRequest& r) { r.caption = code("SCaption"); },
     "InputQuery(SCaption, 'B', V); // asked once"},
    // A change that cannot be made in place writes the call as generated in its place.
    {"FunctionChanged", "S := InputBox('A', 'B', '');\nNext;",
     [](InputRequest& r) { r.function = InputFunction::InputQuery; },
     "S := InputQuery('A', 'B', S);\nNext;"},
    {"ShapeChanged", "  InputQuery('A', 'B', V); // c\r\n",
     [](InputRequest& r) {
         // A plain call has no assignee to replace, so the statement is written anew. The indent
         // before it and the comment and line end after it lie outside the call and remain.
         r.shape = InputShape::Assign;
         r.assignee = "Ok";
     },
     "  Ok := InputQuery('A', 'B', V); // c\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Edits, InputInPlace, testing::ValuesIn(kEdits),
                         [](const auto& info) { return info.param.name; });

// A part that holds a compiler directive is fixed: a change to it is refused, naming it,
// and the text comes back as it was; a change elsewhere is written in place.
TEST(InputDirective, FixesThePartThatHoldsIt) {
    // The directive lies within the second argument, between SHost and ':', so the prompt is the
    // part that is fixed while the caption and variable stay free.
    const std::string text =
        "if InputQuery('Connect', SHost {$IFDEF FPC}+ ' (Lazarus)'{$ENDIF} + ':', Host) then";
    const AnyLeadingCallReading reading = readAnyLeadingCall(text);
    const auto* call = callIn<LeadingInputCall>(reading);
    ASSERT_NE(call, nullptr);
    // A copy, so the reading keeps the request as it was and the second edit below starts from it
    // without the changed prompt.
    InputRequest prompt = call->request;
    prompt.prompt = literal("Server");
    // The edit functions take the newly generated text together with the original reading, not the
    // changed request.
    EXPECT_EQ(editRefusal(text, readCallOf(reading), generate(prompt)),
              "the prompt holds the compiler directive {$IFDEF FPC} and cannot be changed");
    // A refused edit gives the same result as one that changes nothing, so only editRefusal tells
    // a caller which of the two happened.
    EXPECT_EQ(editedText(text, readCallOf(reading), generate(prompt)), text);
    InputRequest variable = call->request;
    variable.variable = "Server";
    // No value means the edit can be made: the prompt is generated as it was read, so its
    // directive does not stand in the way of a new variable.
    EXPECT_EQ(editRefusal(text, readCallOf(reading), generate(variable)), std::nullopt);
    EXPECT_EQ(editedText(text, readCallOf(reading), generate(variable)),
              "if InputQuery('Connect', SHost {$IFDEF FPC}+ ' (Lazarus)'{$ENDIF} + ':', Server) "
              "then");
}

} // namespace
