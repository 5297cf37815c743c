// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Writes a Pascal program that holds the generated text of every request of a table,
// each in its own procedure, and the lines its MessageDlg stand-in must print when the
// program runs: what the compiled call passes must be what the preview would show, and
// the code around the call must take the way its return value leads. A second table holds
// source texts as an editor hands them to quorvel --edit: each is read, changed as a user
// would change it, and given back the way --edit gives it back, and that text must compile
// and run the same way.
//
// The message box's calls, of each of its functions, run against the stand-ins of QBoxes,
// which print the flags value each call passes, its caption and its text.
//
// Usage: write_calls PROGRAM.pas EXPECTED.txt

#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/convert.h"
#include "core/dialogfunction.h"
#include "core/generator.h"
#include "core/messagebox.h"
#include "core/showmessage.h"

#ifdef QUORVEL_WITH_EDIT_FILTER
#include "app/editfilter.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using quorvel::BoxFunction;
using quorvel::CallShape;
using quorvel::Comparison;
using quorvel::DialogRequest;
using quorvel::MessageBoxRequest;
using quorvel::ShowFunction;
using quorvel::ShowMessageRequest;

constexpr CallShape kShapes[] = {CallShape::Message, CallShape::MessageThen,
                                 CallShape::MessageCase};

// Indices into kDialogButtons and kReturnValues.
enum Button { mbOk = 0, mbCancel = 1, mbAbort = 2, mbHelp = 5, mbYes = 6, mbNo = 7 };
enum ReturnValue { mrOk = 0, mrCancel = 1, mrAbort = 2, mrYes = 5, mrNo = 6 };

// The declarations that code messages and captions use, and what they stand for.
constexpr const char* kDeclarations = "const\r\n"
                                      "  SFmt = 'File %s not found.';\r\n"
                                      "  SAsk = 'Overwrite it?';\r\n\r\n"
                                      "var\r\n"
                                      "  Name: string = 'a.txt';\r\n"
                                      "  WName: UnicodeString = 'w.txt';\r\n"
                                      "  WindowHandle: HWND = 42;\r\n\r\n"
                                      "function Greeting(const Who: string): string;\r\n"
                                      "begin\r\n"
                                      "  Result := 'Hello, ' + Who + '!';\r\n"
                                      "end;\r\n\r\n";

// One procedure of the program: the text of a call in its place, and what running it
// must print.
struct Call {
    DialogRequest request;
    // What MessageDlg returns: a return value's name, or mrNone.
    std::string answer = "mrNone";
    // What a code message and a code caption evaluate to; a literal one is taken from the
    // request.
    std::string messageValue;
    std::string captionValue;
    // The body of the procedure, with one @ for the generated text; empty for the generated
    // text alone (followed by a statement for the if shape). locals: its var section.
    std::string around;
    std::string locals;
    // The marks of Reached after the call's record, in order. Without them, an if shape
    // reaches "then" when its test holds, and nothing else is reached.
    std::optional<std::vector<std::string>> reached;
    // A source text given to --edit: the body is its text as given back, the request is
    // what it reads as, changed by edit.
    std::string editInput;
    std::function<void(DialogRequest&)> edit;
    // The same for an input that holds a message box call.
    std::function<void(MessageBoxRequest&)> editBox;
    // A message box call in place of the dialog's, and the value its handle code gives.
    std::optional<MessageBoxRequest> box;
    int handleValue = 0;
    // A call of the ShowMessage family in place of the dialog's, the text it shows (a
    // literal message's own where empty) and the position its code gives; and the change
    // of an input that holds such a call.
    std::optional<ShowMessageRequest> shown;
    std::string shownText;
    int x = 0;
    int y = 0;
    std::function<void(ShowMessageRequest&)> editShown;
};

struct Builder {
    std::vector<Call> calls;

    // Adds a call of the request and returns it, for the caller to fill in the rest.
    Call& add(const DialogRequest& request) {
        calls.emplace_back();
        calls.back().request = request;
        return calls.back();
    }
    // Adds the call in all three shapes, with Break Lines ticked and unticked.
    void everyForm(const Call& base) {
        for (bool breakLines : {false, true}) {
            for (CallShape shape : kShapes) {
                Call c = base;
                c.request.breakLines = breakLines;
                c.request.shape = shape;
                calls.push_back(c);
            }
        }
    }
    Call& add(const ShowMessageRequest& request) {
        calls.emplace_back();
        calls.back().shown = request;
        return calls.back();
    }
    Call& add(const MessageBoxRequest& request) {
        calls.emplace_back();
        calls.back().box = request;
        return calls.back();
    }
    void everyForm(const DialogRequest& request) {
        Call c;
        c.request = request;
        everyForm(c);
    }
};

DialogRequest withMessage(std::string message) {
    DialogRequest r;
    r.message = quorvel::normalizeLineBreaks(message);
    return r;
}

DialogRequest yesNo(DialogRequest r) {
    r.buttons = {};
    r.returnValues = {};
    r.buttons[mbYes] = r.buttons[mbNo] = true;
    r.returnValues[mrYes] = r.returnValues[mrNo] = true;
    return r;
}

Call withCode(std::string code, std::string value) {
    Call c;
    c.request.message = std::move(code);
    c.request.messageIsCode = true;
    c.messageValue = std::move(value);
    return c;
}

std::string lines(int count, int width) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        std::string line = "Line " + std::to_string(i) + " it's ";
        while (static_cast<int>(line.size()) < width) {
            line += static_cast<char>('a' + line.size() % 26);
        }
        text += line;
    }
    return text;
}

// The request of a call read from source text.
DialogRequest read(std::string_view text) {
    auto reading = quorvel::readCall(text);
    if (const auto* error = std::get_if<quorvel::CallError>(&reading)) {
        std::fprintf(stderr, "cannot read %.*s: %s\n", static_cast<int>(text.size()), text.data(),
                     quorvel::describe(*error).c_str());
        std::exit(1);
    }
    return std::get<DialogRequest>(std::move(reading));
}

// What MessageDlg answers, and the marks the code around the call reaches then.
struct Way {
    const char* answer;
    std::vector<std::string> reached;
};

void literalMessages(Builder& b) {
    b.everyForm(withMessage("Hello"));

    DialogRequest save = yesNo(withMessage("Save the changes?\nUnsaved edits are lost."));
    save.dialogTypeIndex = 2;
    b.everyForm(save);

    b.everyForm(withMessage("It's 'quoted' and '' doubled'"));
    b.everyForm(withMessage("'\n'\n\n''"));
    b.everyForm(withMessage("x' + #13#10 + 'y"));
    b.everyForm(withMessage("%s and 100% and %d %%s"));
    b.everyForm(withMessage("  Indented\n\tTabbed\n\n  last line  \n\n"));
    b.everyForm(withMessage("\xc3\x9cnic\xc3\xb6"
                            "de \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac "
                            "\xe2\x9c\x93\n\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"));
    b.everyForm(withMessage(std::string(10240, 'x')));
    b.everyForm(withMessage(lines(128, 80)));

    DialogRequest all = withMessage("Everything ticked");
    all.buttons.fill(true);
    all.returnValues.fill(true);
    b.everyForm(all);

    // No dialog button: "Message" with return values (level 3) or nothing ticked (level 1).
    DialogRequest none = withMessage("No buttons");
    none.buttons = {};
    none.shape = CallShape::Message;
    b.add(none);
    none.returnValues = {};
    b.add(none);

    DialogRequest blank = withMessage(" \n\t\n ");
    blank.shape = CallShape::Message;
    b.add(blank);

    for (int index : {-1, 0, 1, 2, 3, 4, 5}) {
        DialogRequest r = withMessage("Type " + std::to_string(index));
        r.dialogTypeIndex = index;
        b.add(r);
    }
    for (const char* help : {"0", "42", "00042", "$2A", "-5", "+7", "2147483647", "-2147483648",
                             "$7FFFFFFF", "", " "}) {
        DialogRequest r = withMessage(std::string("Help ") + help);
        r.helpContext = help;
        b.add(r);
    }
}

// Messages and captions as code, captions, default buttons, '<>', a case's statements and
// its else, a call inside an expression.
void newForms(Builder& b) {
    b.everyForm(withCode("Format(SFmt, [Name])", "File a.txt not found."));
    b.everyForm(withCode("SAsk", "Overwrite it?"));
    b.everyForm(
        withCode("Greeting(Name) { to whom }  +\r\n  ' ' +  SAsk", "Hello, a.txt! Overwrite it?"));

    Call exists = withCode("'File ' + Name + ' exists.'", "File a.txt exists.");
    exists.request = yesNo(exists.request);
    exists.request.caption = "Overwrite?";
    exists.request.defaultButton = mbNo;
    b.everyForm(exists);

    Call greeting = withCode("SFmt", "File %s not found.");
    greeting.request.caption = "Greeting(UpperCase(Name))";
    greeting.request.captionIsCode = true;
    greeting.captionValue = "Hello, A.TXT!";
    b.everyForm(greeting);
    greeting.request.defaultButton = mbHelp; // outside the set, as a call read may have it
    b.everyForm(greeting);

    for (const char* caption : {"", "It's\ntwo 'lines'", "%s #13"}) {
        DialogRequest r = withMessage("With a caption");
        r.caption = caption;
        r.breakLines = true;
        b.add(r);
        r.defaultButton = mbOk;
        b.add(r);
    }

    // Every button as the default: its name and the button the call passes agree.
    for (int i = 0; i < quorvel::kButtonCount; ++i) {
        DialogRequest r = withMessage("Default button " + std::to_string(i));
        r.buttons.fill(true);
        r.defaultButton = i;
        r.shape = CallShape::Message;
        b.add(r);
    }

    // The if shape's test both ways, answered with its return value or another.
    for (Comparison comparison : {Comparison::Equal, Comparison::NotEqual}) {
        for (const char* answer : {"mrYes", "mrNo", "mrNone"}) {
            DialogRequest r = yesNo(withMessage("Compare"));
            r.returnValues[mrNo] = false;
            r.comparison = comparison;
            r.defaultButton = mbYes;
            b.add(r).answer = answer;
        }
    }

    // A case with statements and an else, as read from code; the answer picks the branch.
    const std::string source = "case MessageDlg(Format(SFmt, [Name]), mtConfirmation,\r\n"
                               "  [mbYes, mbNo, mbCancel, mbAbort], 0, mbCancel) of\r\n"
                               "  mrYes:\r\n"
                               "    begin\r\n"
                               "      Reached('yes'); // first\r\n"
                               "      Reached('yes again');\r\n"
                               "    end;\r\n"
                               "  mrNo, mrCancel: { either } Reached('no or cancel');\r\n"
                               "else\r\n"
                               "  Reached('else');\r\n"
                               "  Reached('else again')\r\n"
                               "end;";
    for (const Way& way : std::initializer_list<Way>{{"mrYes", {"yes", "yes again"}},
                                                     {"mrNo", {"no or cancel"}},
                                                     {"mrCancel", {"no or cancel"}},
                                                     {"mrAbort", {"else", "else again"}},
                                                     {"mrNone", {"else", "else again"}}}) {
        Call& c = b.add(read(source));
        c.answer = way.answer;
        c.reached = way.reached;
        c.messageValue = "File a.txt not found.";
    }
    // No unticked and Abort ticked: the label list keeps mrCancel, mrAbort gets a new
    // empty branch, and mrNo falls to the else.
    for (const Way& way : std::initializer_list<Way>{
             {"mrNo", {"else", "else again"}}, {"mrCancel", {"no or cancel"}}, {"mrAbort", {}}}) {
        Call& c = b.add(read(source));
        c.request.returnValues[mrNo] = false;
        c.request.returnValues[mrAbort] = true;
        c.answer = way.answer;
        c.reached = way.reached;
        c.messageValue = "File a.txt not found.";
    }

    // A call inside an expression is written without a ';' of its own.
    for (const char* around : {"  Flag := @ = mrYes;\r\n  if Flag then Reached('flag');",
                               "  if not (@ in [mrNo, mrCancel]) then\r\n    Reached('flag');",
                               "  while @ <> mrYes do\r\n    Reached('again');\r\n"
                               "  Reached('flag');"}) {
        DialogRequest r = yesNo(withMessage("Inside"));
        r.embedded = true;
        r.caption = "Embedded";
        Call& c = b.add(r);
        c.answer = "mrYes";
        c.around = around;
        if (c.around.find("Flag") != std::string::npos) {
            c.locals = "var\r\n  Flag: Boolean;\r\n";
        }
        c.reached = {{"flag"}};
    }
}

// MessageDlg's variants: each in every shape, with its position, help file, title and
// the buttons' own captions, as code and as text.
void variants(Builder& b) {
    using quorvel::DialogVariant;
    DialogRequest pos = yesNo(withMessage("Positioned"));
    pos.variant = DialogVariant::Pos;
    pos.positionX = "Length(Name) * 10";
    pos.positionY = "20";
    b.everyForm(pos);
    pos.defaultButton = mbNo;
    b.everyForm(pos);

    DialogRequest help = withMessage("With help");
    help.variant = DialogVariant::PosHelp;
    help.buttons[mbHelp] = true;
    help.positionX = help.positionY = "-1";
    help.helpFile = "It's.chm";
    help.helpContext = "12";
    b.everyForm(help);
    help.helpFile = "Name + '.chm'";
    help.helpFileIsCode = true;
    help.defaultButton = mbOk;
    b.everyForm(help);

    Call task = withCode("Format(SFmt, [Name])", "File a.txt not found.");
    task.request = yesNo(task.request);
    task.request.variant = DialogVariant::Task;
    task.request.caption = "Task's title";
    b.everyForm(task);
    task.request.caption = "Greeting(Name)";
    task.request.captionIsCode = true;
    task.captionValue = "Hello, a.txt!";
    task.request.defaultButton = mbYes;
    task.request.customCaptions =
        std::vector<quorvel::CustomCaption>{{"Keep 'em", false}, {"SAsk", true}};
    b.everyForm(task);

    DialogRequest taskPos = withMessage("Task here");
    taskPos.variant = DialogVariant::TaskPos;
    taskPos.caption = "Here";
    taskPos.positionX = "1";
    taskPos.positionY = "2";
    b.everyForm(taskPos);
    taskPos.defaultButton = mbOk;
    b.everyForm(taskPos);

    DialogRequest captions = yesNo(withMessage("Own captions"));
    captions.defaultButton = mbNo;
    captions.customCaptions = std::vector<quorvel::CustomCaption>{{"Oui", false}, {"Non", false}};
    b.everyForm(captions);
}

// The message box: every function in every shape, every button set with every default
// button it has, the icons, modalities and flags, the if shape's test, code texts, and
// calls written by hand read back.
MessageBoxRequest box(std::string message, BoxFunction function = BoxFunction::Application) {
    MessageBoxRequest r;
    r.message = quorvel::normalizeLineBreaks(message);
    r.function = function;
    return r;
}

// What the call's handle code is, and the value it gives, for each function.
struct Form {
    BoxFunction function;
    const char* handle;
    int handleValue;
};
constexpr Form kForms[] = {{BoxFunction::Application, "0", 0},
                           {BoxFunction::Api, "WindowHandle", 42},
                           {BoxFunction::Ansi, "0", 0},
                           {BoxFunction::Wide, "WindowHandle + 1", 43}};

MessageBoxRequest readBox(std::string_view text) {
    auto reading = quorvel::readMessageBoxCall(text);
    if (const auto* error = std::get_if<quorvel::CallError>(&reading)) {
        std::fprintf(stderr, "cannot read %.*s: %s\n", static_cast<int>(text.size()), text.data(),
                     quorvel::describe(*error).c_str());
        std::exit(1);
    }
    return std::get<MessageBoxRequest>(std::move(reading));
}

void boxes(Builder& b) {
    using namespace quorvel;
    for (const Form& form : kForms) {
        for (bool breakLines : {false, true}) {
            for (CallShape shape : kShapes) {
                // The wide form's literals are ASCII: a literal's bytes are not UTF-16.
                MessageBoxRequest r =
                    box(form.function == BoxFunction::Wide ? "It's\nthe 'end'"
                                                           : "It's\n\xc3\xa9t\xc3\xa9 'end'",
                        form.function);
                r.caption = normalizeLineBreaks("Two\n'lines'");
                r.handle = form.handle;
                r.breakLines = breakLines;
                r.shape = shape;
                r.buttonSet = 3; // Yes, No, Cancel
                r.returnValues = {};
                r.returnValues[kIdYes] = r.returnValues[kIdCancel] = true;
                r.defaultButton = 2;
                b.add(r).handleValue = form.handleValue;
                b.calls.back().answer = "IDCANCEL";
            }
        }
        // Code texts in the function's conversion, and code that converts itself.
        const bool wide = form.function == BoxFunction::Wide;
        MessageBoxRequest r = box(wide ? "WName" : "Format(SFmt, [Name])", form.function);
        r.messageIsCode = true;
        r.caption = wide ? "PWideChar(WideString(Greeting(Name)))" : "PChar(Greeting(Name))";
        r.captionIsCode = true;
        r.handle = form.handle;
        r.shape = CallShape::Message;
        Call& c = b.add(r);
        c.handleValue = form.handleValue;
        c.messageValue = wide ? "w.txt" : "File a.txt not found.";
        c.captionValue = "Hello, a.txt!";
        r.caption = wide ? "WideString(SAsk)" : "SAsk";
        r.icon = kNoBoxIcon;
        Call& d = b.add(r);
        d.handleValue = form.handleValue;
        d.messageValue = c.messageValue;
        d.captionValue = "Overwrite it?";
    }

    // Every button set, with and without Help, with each default button it has; the
    // icons, modalities and flags go round with them.
    int turn = 0;
    for (int set = 0; set < kBoxButtonSetCount; ++set) {
        for (bool help : {false, true}) {
            for (int button = 0; button < boxButtonCount(set, help); ++button, ++turn) {
                MessageBoxRequest r = box("Set " + std::to_string(set));
                r.buttonSet = set;
                r.help = help;
                r.defaultButton = button;
                r.icon = turn % (kBoxIconCount + 1) - 1;
                r.modality = turn % kBoxModalityCount;
                for (int flag = 0; flag < kBoxOtherFlagCount; ++flag) {
                    r.otherFlags[flag] = (turn >> flag & 1) != 0;
                }
                r.shape = CallShape::Message;
                b.add(r);
            }
        }
    }
    MessageBoxRequest all = box("All flags", BoxFunction::Api);
    all.buttonSet = 6;
    all.help = true;
    all.defaultButton = 3;
    all.icon = kBoxIconWarning;
    all.modality = 2;
    all.otherFlags.fill(true);
    all.shape = CallShape::Message;
    b.add(all);

    // The if shape's test both ways, answered with each result of the set or none.
    for (Comparison comparison : {Comparison::Equal, Comparison::NotEqual}) {
        for (const char* answer : {"IDTRYAGAIN", "IDCONTINUE", "IDCANCEL", "mrNone"}) {
            MessageBoxRequest r = box("Compare", BoxFunction::Ansi);
            r.buttonSet = 6; // Cancel, Try Again, Continue
            r.returnValues = {};
            r.returnValues[kIdTryAgain] = r.returnValues[kIdContinue] = true;
            r.comparison = comparison;
            b.add(r).answer = answer;
        }
    }

    // Calls written by hand: flags joined by '+' and 'or' in any order, aliases and
    // numbers, a case's statements and its else, the comparison reversed, a modal result.
    const std::string source = "case MessageBox(WindowHandle, PChar(Format(SFmt, [Name])),\r\n"
                               "  'Title', MB_ICONEXCLAMATION + MB_YESNOCANCEL + $100) of\r\n"
                               "  IDYES: begin Reached('yes'); end;\r\n"
                               "  IDNO, idCancel: { either } Reached('no or cancel');\r\n"
                               "else\r\n"
                               "  Reached('else')\r\n"
                               "end;";
    for (const Way& way : std::initializer_list<Way>{{"IDYES", {"yes"}},
                                                     {"IDNO", {"no or cancel"}},
                                                     {"IDCANCEL", {"no or cancel"}},
                                                     {"mrNone", {"else"}}}) {
        Call& c = b.add(readBox(source));
        c.answer = way.answer;
        c.reached = way.reached;
        c.handleValue = 42;
        c.messageValue = "File a.txt not found.";
    }
    for (const char* answer : {"IDYES", "IDNO"}) {
        Call& c = b.add(readBox("if mrYes = Application.MessageBox(PChar(Name), PChar('Sure?'), "
                                "MB_TOPMOST or 36) then"));
        c.answer = answer;
        c.messageValue = "a.txt";
        c.captionValue = "Sure?";
    }

    // The flags that no control sets pass their value; the application object's form
    // called bare inside 'with Application do' stays that form.
    Call& carried = b.add(readBox("MessageBox(WindowHandle, 'a', 'b', MB_OK or MB_NOFOCUS or "
                                  "MB_SERVICE_NOTIFICATION or MB_DEFAULT_DESKTOP_ONLY);"));
    carried.answer = "IDOK";
    carried.handleValue = 42;
    Call& bare = b.add(readBox("if MessageBox('Go?', 'T', MB_YESNO or MB_USERICON) = IDYES then"));
    bare.answer = "IDYES";
    bare.around = "  with Application do\r\n    @ Reached('then');";
    bare.reached = {{"then"}};

    // A call inside an expression is written without a ';' of its own.
    MessageBoxRequest inside = box("Inside", BoxFunction::Wide);
    inside.buttonSet = 1;
    inside.embedded = true;
    Call& c = b.add(inside);
    c.answer = "IDOK";
    c.around = "  Flag := @ = IDOK;\r\n  if Flag then Reached('flag');";
    c.locals = "var\r\n  Flag: Boolean;\r\n";
    c.reached = {{"flag"}};
}

ShowMessageRequest shown(std::string message, ShowFunction function = ShowFunction::Plain) {
    ShowMessageRequest r;
    r.message = quorvel::normalizeLineBreaks(message);
    r.function = function;
    return r;
}

// The ShowMessage family: literal and code messages, the format arguments and the position
// as code, a qualified call and one inside a statement.
void showMessages(Builder& b) {
    for (bool breakLines : {false, true}) {
        ShowMessageRequest r = shown("It's 'done'\nand 100% sure");
        r.breakLines = breakLines;
        b.add(r);
        r.lineBreakPiece = "sLineBreak";
        // The platform's line break: LF where the check runs.
        b.add(r).shownText = breakLines ? "It's 'done'\nand 100% sure" : "";
    }
    ShowMessageRequest code = shown("Format(SFmt, [Name])");
    code.messageIsCode = true;
    code.qualifier = "Dialogs.";
    b.add(code).shownText = "File a.txt not found.";

    ShowMessageRequest fmt = shown("%s: %d%%", ShowFunction::Fmt);
    fmt.arguments = "[Name, 3 * 4]";
    b.add(fmt).shownText = "a.txt: 12%";
    b.add(shown("100%% sure", ShowFunction::Fmt)).shownText = "100% sure";

    ShowMessageRequest pos = shown("Here", ShowFunction::Pos);
    pos.x = "WindowHandle - 2";
    pos.y = "Length(Name) * 10";
    Call& p = b.add(pos);
    p.x = 40;
    p.y = 50;

    ShowMessageRequest inside = shown("Inside");
    inside.embedded = true;
    Call& c = b.add(inside);
    c.around = "  if Name <> '' then @ else Reached('no name');";
    c.reached = std::vector<std::string>{};
}

#ifdef QUORVEL_WITH_EDIT_FILTER
// Source texts as an editor hands them to quorvel --edit, with LF line breaks, and what
// the user changes in the window.
void edits(Builder& b) {
    const auto edit = [&b](std::string input, std::function<void(DialogRequest&)> change,
                           const Way& way, std::string messageValue) -> Call& {
        Call& c = b.add(DialogRequest{});
        c.editInput = std::move(input);
        c.edit = std::move(change);
        c.answer = way.answer;
        c.reached = way.reached;
        c.messageValue = std::move(messageValue);
        return c;
    };

    const std::string caseInput = "  case MessageDlg('Question', 'Save ' + Name + '?',\n"
                                  "         mtConfirmation, mbYesNoCancel, 0) of\n"
                                  "    mrYes:\n"
                                  "      begin\n"
                                  "        Reached('yes'); // save first\n"
                                  "      end;\n"
                                  "    mrNo: { drop it } Reached('no');\n"
                                  "    mrCancel:\n"
                                  "      { keep editing\n"
                                  "        for now }\n"
                                  "      Reached('cancel');\n"
                                  "  else\n"
                                  "    Reached('else');\n"
                                  "  end; Reached('after'); { the way on }\n";
    // No unticked and Abort ticked: the branch of No stays as comment lines after the case,
    // and the statement after the case still runs.
    const auto untickNo = [](DialogRequest& r) {
        r.returnValues[mrNo] = false;
        r.returnValues[mrAbort] = true;
        r.buttons[mbAbort] = true;
    };
    for (const Way& way : std::initializer_list<Way>{
             {"mrYes", {"yes", "after"}}, {"mrNo", {"else", "after"}}, {"mrAbort", {"after"}}}) {
        edit(caseInput, untickNo, way, "Save a.txt?");
    }
    // A branch whose statement starts on a line of its own, under a comment of two lines.
    edit(
        caseInput, [](DialogRequest& r) { r.returnValues[mrCancel] = false; },
        {"mrCancel", {"else", "after"}}, "Save a.txt?");

    // A call inside an assignment: only the call's text changes.
    edit(
        "  Flag := (Dialogs.MessageDlg('Delete ' + Name + '?', mtWarning, mbYesNo, 0) = "
        "mrYes) { ask };\n"
        "  if Flag then Reached('flag');\n",
        [](DialogRequest& r) {
            r.defaultButton = mbNo;
            r.dialogTypeIndex = 1;
        },
        {"mrYes", {"flag"}}, "Delete a.txt?")
        .locals = "var\r\n  Flag: Boolean;\r\n";

    // A reversed '<>' comes back in the window's order.
    edit(
        "  if mrYes <> MessageDlg(Format(SFmt, [Name]), mtError,\n"
        "    [mbYes, mbNo], 0, mbNo) then\n"
        "    Reached('not yes');\n",
        [](DialogRequest& r) { r.buttons[mbCancel] = true; }, {"mrNo", {"not yes"}},
        "File a.txt not found.");

    // MessageDlg's variants edited in place: a position changed, a title changed, captions
    // added, and a positioned call turned into a plain one.
    edit(
        "  if MessageDlgPos('Here?', mtConfirmation, [mbYes, mbNo], 0, 10,\n"
        "    20 { down }) = mrYes then Reached('here');\n",
        [](DialogRequest& r) { r.positionX = "Length(Name)"; }, {"mrYes", {"here"}}, "");
    edit(
        "  TaskMessageDlg(SAsk, 'Go?', mtWarning, [mbOK, mbCancel], 0, mbCancel);\n",
        [](DialogRequest& r) {
            r.caption = "Greeting(Name)";
            r.captionIsCode = true;
            r.customCaptions = std::vector<quorvel::CustomCaption>{{"Go", false}};
        },
        {"mrOk", {}}, "")
        .captionValue = "Hello, a.txt!";
    edit(
        "  MessageDlgPosHelp(SAsk, mtError, [mbOK, mbHelp], 7, 0, 0, 'a.chm');\n",
        [](DialogRequest& r) { r.variant = quorvel::DialogVariant::MessageDlg; }, {"mrOk", {}},
        "Overwrite it?");

    // A result compared with a number or a system result name stays as written.
    edit(
        "  if MessageDlg('Clear?', mtConfirmation, [mbYes, mbNo], 0) = 6 then\n"
        "    Reached('six');\n",
        [](DialogRequest& r) { r.buttons[mbCancel] = true; }, {"mrYes", {"six"}}, "Clear?");
    edit(
        "  case MessageDlg('Clear?', mtConfirmation, mbYesNo, 0) of\n"
        "    IDYES: Reached('yes');\n    ID_NO: Reached('no');\n  end;\n",
        [](DialogRequest& r) { r.dialogTypeIndex = 0; }, {"mrNo", {"no"}}, "Clear?");

    // Message box calls edited in place: an icon that replaces its term and keeps the '+',
    // flags written as a number that become names, a default button added to the flags.
    const auto editBox = [&b](std::string input, std::function<void(MessageBoxRequest&)> change,
                              const Way& way) -> Call& {
        Call& c = b.add(DialogRequest{});
        c.editInput = std::move(input);
        c.editBox = std::move(change);
        c.answer = way.answer;
        c.reached = way.reached;
        return c;
    };
    editBox("  if Application.MessageBox('Proceed?', 'Title', MB_YESNO + MB_ICONQUESTION) = "
            "IDYES then\n    Reached('yes');\n",
            [](MessageBoxRequest& r) { r.icon = quorvel::kBoxIconWarning; }, {"IDYES", {"yes"}});
    editBox("  Application.MessageBox('Go?', 'T', 36);\n",
            [](MessageBoxRequest& r) { r.help = true; }, {"IDNO", {}});
    editBox("  if Application.MessageBox('Quit?', 'T',\n    MB_YESNOCANCEL or MB_ICONWARNING) <> "
            "IDCANCEL then\n    Reached('not cancel');\n",
            [](MessageBoxRequest& r) { r.defaultButton = 2; }, {"IDCANCEL", {}});

    // The ShowMessage family edited in place: the function changed with its arguments, the
    // message changed in its line-break form, inside an if that goes on.
    const auto editShown = [&b](std::string input, std::function<void(ShowMessageRequest&)> change,
                                std::vector<std::string> marks) -> Call& {
        Call& c = b.add(DialogRequest{});
        c.editInput = std::move(input);
        c.editShown = std::move(change);
        c.reached = std::move(marks);
        return c;
    };
    editShown("  if Name <> '' then\n    dialogs.showmessage('Hi' + LineEnding + 'there')\n"
              "  else\n    Reached('no name');\n  Reached('after');\n",
              [](ShowMessageRequest& r) {
                  r.function = ShowFunction::Pos;
                  r.x = "7";
                  r.y = "Length(Name)";
              },
              {"after"})
        .shownText = "Hi\nthere"; // LineEnding: LF where the check runs
    b.calls.back().x = 7;
    b.calls.back().y = 5;
    editShown("  ShowMessageFmt(SFmt, [Name]) { the name };\n",
              [](ShowMessageRequest& r) {
                  r.message = "Gone: %s\r\nnow";
                  r.messageIsCode = false;
                  r.breakLines = true;
                  r.arguments = "[UpperCase(Name)]";
              },
              {})
        .shownText = "Gone: A.TXT\r\nnow";
}
#endif

std::vector<Call> table() {
    Builder b;
    literalMessages(b);
    newForms(b);
    variants(b);
    boxes(b);
    showMessages(b);
#ifdef QUORVEL_WITH_EDIT_FILTER
    edits(b);
#endif
    return b.calls;
}

std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out + '"';
}

// The procedure's statements: the generated text in its place, or the edited input.
std::optional<std::string> body(Call& c) {
#ifdef QUORVEL_WITH_EDIT_FILTER
    if (!c.editInput.empty() && c.editShown) {
        const quorvel::edit::CallText text(c.editInput);
        const auto* call = quorvel::callIn<quorvel::LeadingShowMessageCall>(text.reading());
        if (!call) {
            std::fprintf(stderr, "cannot read %s as a ShowMessage call\n", c.editInput.c_str());
            return std::nullopt;
        }
        c.shown = call->request;
        c.editShown(*c.shown);
        const auto generated = quorvel::generate(*c.shown);
        if (!generated) {
            return std::nullopt;
        }
        return text.handBack(generated);
    }
    if (!c.editInput.empty() && c.editBox) {
        const quorvel::edit::CallText text(c.editInput);
        const auto* call = quorvel::callIn<quorvel::LeadingMessageBoxCall>(text.reading());
        if (!call) {
            std::fprintf(stderr, "cannot read %s as a message box call\n", c.editInput.c_str());
            return std::nullopt;
        }
        c.box = call->request;
        c.editBox(*c.box);
        const auto generated = quorvel::generate(*c.box);
        if (!generated) {
            return std::nullopt;
        }
        return text.handBack(generated);
    }
    if (!c.editInput.empty()) {
        const quorvel::edit::CallText text(c.editInput);
        const auto* call = quorvel::callIn<quorvel::LeadingCall>(text.reading());
        if (!call) {
            std::fprintf(stderr, "cannot read %s: %s\n", c.editInput.c_str(),
                         quorvel::describe(std::get<quorvel::CallError>(text.reading())).c_str());
            return std::nullopt;
        }
        c.request = call->request;
        c.edit(c.request);
        const auto generated = quorvel::generate(c.request);
        if (!generated) {
            return std::nullopt;
        }
        return text.handBack(generated);
    }
#endif
    const auto generated = c.shown ? quorvel::generate(*c.shown)
                           : c.box ? quorvel::generate(*c.box)
                                   : quorvel::generate(c.request);
    if (!generated) {
        return std::nullopt;
    }
    if (c.shown && c.around.empty()) {
        return *generated;
    }
    const CallShape shape = c.box ? c.box->shape : c.request.shape;
    const bool embedded = c.box ? c.box->embedded : c.request.embedded;
    if (c.around.empty()) {
        return shape == CallShape::MessageThen && !embedded ? *generated + " Reached('then');"
                                                            : *generated;
    }
    std::string out;
    for (char ch : c.around) {
        out += ch == '@' ? *generated : std::string(1, ch);
    }
    return out;
}

// The marks the procedure reaches when its call returns c.answer.
std::vector<std::string> reached(const Call& c) {
    if (c.reached) {
        return *c.reached;
    }
    if (c.box) {
        // The if compares with the last ticked result the set gives.
        const MessageBoxRequest& r = *c.box;
        if (r.shape != CallShape::MessageThen || r.embedded) {
            return {};
        }
        const auto given = quorvel::givenResults(r);
        std::string_view compared;
        for (int i = 0; i < quorvel::kBoxResultCount; ++i) {
            if (given[i]) {
                compared = quorvel::kBoxResults[i].identifier;
            }
        }
        const bool equal = c.answer == compared;
        return equal == (r.comparison == Comparison::Equal) ? std::vector<std::string>{"then"}
                                                            : std::vector<std::string>{};
    }
    if (c.request.shape != CallShape::MessageThen || c.request.embedded) {
        return {};
    }
    const bool equal = c.answer == quorvel::returnValueFragment(c.request);
    if (equal == (c.request.comparison == Comparison::Equal)) {
        return {"then"};
    }
    return {};
}

// The line QBoxes prints for the call: its form, handle, flags value, caption and text.
void expectBox(std::ostream& expected, std::size_t number, const Call& c) {
    static constexpr const char* kFormNames[] = {"application", "api", "ansi", "wide"};
    const MessageBoxRequest& r = *c.box;
    std::string text = c.messageValue;
    if (!r.messageIsCode) {
        text.clear();
        quorvel::appendMessageText(text, r.message, r.breakLines, true);
    }
    const std::string caption = r.captionIsCode ? c.captionValue : r.caption;
    expected << number << " box " << kFormNames[static_cast<int>(r.function)] << ' '
             << c.handleValue << ' ' << quorvel::boxFlagsValue(r) << ' ' << hex(caption) << ' '
             << hex(text) << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_calls PROGRAM.pas EXPECTED.txt\n");
        return 2;
    }
    std::ofstream program(argv[1], std::ios::binary);
    std::ofstream expected(argv[2], std::ios::binary);

    program << "program QuorvelCalls;\r\n\r\n{$mode delphi}{$H+}\r\n\r\nuses SysUtils, "
               "Dialogs, QBoxes;\r\n\r\n"
            << kDeclarations;
    std::vector<Call> calls = table();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Call& c = calls[i];
        const std::optional<std::string> text = body(c);
        if (!text) {
            std::fprintf(stderr, "request %zu was refused\n", i + 1);
            return 1;
        }
        const DialogRequest& r = c.request;
        program << "procedure Call" << i + 1 << ";\r\n"
                << c.locals << "begin\r\n"
                << *text << "\r\nend;\r\n\r\n";
        if (c.shown) {
            static constexpr const char* kForms[] = {"plain", "fmt", "pos"};
            std::string text = c.shownText;
            if (text.empty()) {
                quorvel::appendMessageText(text, c.shown->message, c.shown->breakLines, true);
            }
            expected << i + 1 << " show " << kForms[static_cast<int>(c.shown->function)] << ' '
                     << c.x << ' ' << c.y << ' ' << hex(text) << '\n';
            for (const std::string& mark : c.reached.value_or(std::vector<std::string>{})) {
                expected << i + 1 << " reached " << mark << '\n';
            }
            continue;
        }
        if (c.box) {
            expectBox(expected, i + 1, c);
            for (const std::string& mark : reached(c)) {
                expected << i + 1 << " reached " << mark << '\n';
            }
            continue;
        }

        const int defaultButton =
            r.defaultButton >= 0 ? quorvel::kDialogButtons[r.defaultButton].bit : -1;
        const std::string caption = !r.caption ? "-"
                                    : r.captionIsCode
                                        ? hex(c.captionValue)
                                        : hex(quorvel::normalizeLineBreaks(*r.caption));
        const std::string message =
            r.messageIsCode ? c.messageValue : quorvel::messageFragment(r, true);
        expected << i + 1 << ' ' << int(quorvel::previewDialogTypeCode(r.dialogTypeIndex)) << ' '
                 << quorvel::previewButtons(r) << ' '
                 << quorvel::strToInt(quorvel::helpContextFragment(r)) << ' ' << defaultButton
                 << ' ' << caption << ' ' << hex(message) << '\n';
        for (const std::string& mark : reached(c)) {
            expected << i + 1 << " reached " << mark << '\n';
        }
    }
    program << "begin\r\n";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        program << "  CallNumber := " << i + 1 << ";\r\n  Answer := " << calls[i].answer
                << ";\r\n  Call" << i + 1 << ";\r\n";
    }
    program << "end.\r\n";
    program.close();
    expected.close();
    return program && expected ? 0 : 1;
}
