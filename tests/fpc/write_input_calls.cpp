// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Writes a Pascal program of the input dialogs' generated calls, each in its own procedure,
// and the lines the stand-ins of Dialogs must print when it runs (dialogs.pas): what each
// compiled call passes must be what the request holds, the variable must get what was
// typed, and the statement around the call must take the way the answer leads. Calls read
// from source as an editor hands them over, changed and given back as --edit gives them
// back, must compile and run the same way.
//
// Usage: write_input_calls PROGRAM.pas EXPECTED.txt

#include "core/input.h"
#include "core/inputreader.h"

#ifdef QUORVEL_WITH_EDIT_FILTER
#include "app/editfilter.h"
#endif

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace quorvel::input;

// The values the code texts stand for.
constexpr const char* kDeclarations = "const\r\n"
                                      "  SAsk = 'Your name?';\r\n"
                                      "  SFmt = 'Value of %s:';\r\n\r\n"
                                      "type\r\n"
                                      "  TChecker = class\r\n"
                                      "    procedure Check(Sender: TObject; const AValues: array "
                                      "of string;\r\n"
                                      "      var ACanClose: Boolean);\r\n"
                                      "  end;\r\n\r\n"
                                      "var\r\n"
                                      "  Name: string = 'Port';\r\n"
                                      "  Hide: Boolean = True;\r\n"
                                      "  Checker: TChecker;\r\n\r\n"
                                      "procedure TChecker.Check(Sender: TObject; const AValues: "
                                      "array of string;\r\n"
                                      "  var ACanClose: Boolean);\r\n"
                                      "begin\r\n"
                                      "  Reached('checked ' + AValues[0]);\r\n"
                                      "  ACanClose := AValues[1] = 'typed1';\r\n"
                                      "end;\r\n\r\n";

struct Call {
    InputRequest request;
    bool ok = true; // OK pressed
    // What the stand-in prints after "input ": form, caption, prompts and value, and the
    // marks reached, in order.
    std::string report;
    std::vector<std::string> reached;
    // The procedure's body with one @ for the generated text, and its var section.
    std::string around;
    std::string locals = "var\r\n  S: string;\r\n";
    // A source text given to --edit, read and changed by edit; the body is its text given
    // back.
    std::string editInput;
    std::function<void(InputRequest&)> edit;
};

std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out + '"';
}

InputRequest request(InputFunction function, InputShape shape, std::string caption,
                     std::string prompt) {
    InputRequest r;
    r.function = function;
    r.shape = shape;
    r.caption = {std::move(caption), false};
    r.prompt = {std::move(prompt), false};
    return r;
}

std::vector<Call> table() {
    std::vector<Call> calls;
    const auto add = [&calls](InputRequest r, bool ok, std::string report,
                              std::vector<std::string> reached, std::string around) -> Call& {
        Call& c = calls.emplace_back();
        c.request = std::move(r);
        c.ok = ok;
        c.report = std::move(report);
        c.reached = std::move(reached);
        c.around = std::move(around);
        return c;
    };
    const std::string text = "It's \"odd\"\r\ntwo lines";
    for (bool ok : {true, false}) {
        add(request(InputFunction::InputQuery, InputShape::Then, "Find", text), ok,
            "query " + hex("Find") + ' ' + hex(text) + ' ' + hex("old"),
            ok ? std::vector<std::string>{"then typed"} : std::vector<std::string>{},
            "  S := 'old';\r\n  @ Reached('then ' + S);");
        add(request(InputFunction::InputQuery, InputShape::NotThen, "", "Name:"), ok,
            "query " + hex("") + ' ' + hex("Name:") + ' ' + hex("old"),
            ok ? std::vector<std::string>{"after typed"} : std::vector<std::string>{},
            "  S := 'old';\r\n  @\r\n  Reached('after ' + S);");
        InputRequest box = request(InputFunction::InputBox, InputShape::Assign, "Box", "P");
        box.defaultValue = {"d'x", false};
        add(box, ok, "box " + hex("Box") + ' ' + hex("P") + ' ' + hex("d'x"),
            {ok ? "typed" : "d'x"}, "  @\r\n  Reached(S);");
        InputRequest password =
            request(InputFunction::PasswordBox, InputShape::Assign, "Key", "Key:");
        add(password, ok, "password " + hex("Key") + ' ' + hex("Key:") + " -",
            {ok ? "[typed]" : "[]"}, "  @\r\n  Reached('[' + S + ']');");
        InputRequest masked = request(InputFunction::InputQueryMasked, InputShape::Call, "M", "");
        masked.mask = ok ? "Hide" : "False";
        add(masked, ok,
            "masked " + hex("M") + ' ' + hex("") + ' ' + (ok ? "1 " : "0 ") + hex("old"),
            {ok ? "typed" : "old"}, "  S := 'old';\r\n  @\r\n  Reached(S);");
        // The prompts' form, its close query keeping the dialog open unless the second
        // value is right.
        InputRequest prompts = request(InputFunction::InputQueryPrompts, InputShape::Then,
                                       "Sign in", "User\r\n\x1fPIN");
        prompts.variable = "V";
        prompts.closeQuery = "Checker.Check";
        add(prompts, ok,
            "prompts " + hex("Sign in") + ' ' + hex("User") + ',' + hex("\x1fPIN") + " -",
            ok ? std::vector<std::string>{"checked typed0", "then typed0 typed1"}
               : std::vector<std::string>{},
            "  @ Reached('then ' + V[0] + ' ' + V[1]);")
            .locals = "var\r\n  V: array[0..1] of string;\r\n";
        // Code texts, and a call inside an expression.
        InputRequest coded = request(InputFunction::InputQuery, InputShape::Call, "", "");
        coded.caption = {"SAsk", true};
        coded.prompt = {"Format(SFmt, [Name])", true};
        coded.embedded = true;
        add(coded, ok, "query " + hex("Your name?") + ' ' + hex("Value of Port:") + ' ' + hex(""),
            ok ? std::vector<std::string>{"both"} : std::vector<std::string>{},
            "  S := '';\r\n  if @ and (S <> '') then\r\n    Reached('both');");
    }
    return calls;
}

#ifdef QUORVEL_WITH_EDIT_FILTER
// Source texts as an editor hands them to quorvel --edit, and what the user changes.
void edits(std::vector<Call>& calls) {
    const auto edit = [&calls](std::string input, std::function<void(InputRequest&)> change,
                               std::string report, std::vector<std::string> reached) {
        Call c;
        c.editInput = std::move(input);
        c.edit = std::move(change);
        c.report = std::move(report);
        c.reached = std::move(reached);
        // The text starts with the call, as an editor hands it over.
        c.locals = "var\r\n  S: string = 'old';\r\n";
        calls.push_back(std::move(c));
    };
    // The caption rewritten in place, the layout and the statements around kept.
    edit("  if not Dialogs.InputQuery( 'A' ,\n    'B' , S ) then\n    Exit;\n"
         "  Reached('after ' + S);\n",
         [](InputRequest& r) {
             r.caption = {"New", false};
         },
         "query " + hex("New") + ' ' + hex("B") + ' ' + hex("old"), {"after typed"});
    // 'not' taken away: the guarded Exit now runs when OK is pressed.
    edit("  if not InputQuery('A', 'B', S) then Exit;\n  Reached('after ' + S);\n",
         [](InputRequest& r) { r.shape = InputShape::Then; },
         "query " + hex("A") + ' ' + hex("B") + ' ' + hex("old"), {});
    // The default of a call inside an argument.
    edit("  Reached(InputBox('A', 'B'#13#10'C', ''));\n",
         [](InputRequest& r) {
             r.defaultValue = {"Copy(Name, 1, 2)", true};
         },
         "box " + hex("A") + ' ' + hex("B\r\nC") + ' ' + hex("Po"), {"typed"});
}
#endif

// The procedure's statements: the generated text in its place, or the edited input.
std::optional<std::string> body(Call& c) {
#ifdef QUORVEL_WITH_EDIT_FILTER
    if (!c.editInput.empty()) {
        const quorvel::edit::CallText text(c.editInput);
        const auto* call = quorvel::callIn<LeadingInputCall>(text.reading());
        if (call == nullptr) {
            std::fprintf(stderr, "cannot read %s\n", c.editInput.c_str());
            return std::nullopt;
        }
        c.request = call->request;
        c.edit(c.request);
        const auto generated = generate(c.request);
        if (!generated) {
            return std::nullopt;
        }
        return text.handBack(generated);
    }
#endif
    const auto generated = generate(c.request);
    if (!generated) {
        return std::nullopt;
    }
    std::string out;
    for (char ch : c.around) {
        out += ch == '@' ? *generated : std::string(1, ch);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_input_calls PROGRAM.pas EXPECTED.txt\n");
        return 2;
    }
    std::ofstream program(argv[1], std::ios::binary);
    std::ofstream expected(argv[2], std::ios::binary);
    program << "program QuorvelCalls;\r\n\r\n{$mode delphi}{$H+}\r\n\r\nuses SysUtils, "
               "Dialogs;\r\n\r\n"
            << kDeclarations;
    std::vector<Call> calls = table();
#ifdef QUORVEL_WITH_EDIT_FILTER
    edits(calls);
#endif
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Call& c = calls[i];
        const std::optional<std::string> text = body(c);
        if (!text) {
            std::fprintf(stderr, "request %zu was refused\n", i + 1);
            return 1;
        }
        program << "procedure Call" << i + 1 << ";\r\n"
                << c.locals << "begin\r\n"
                << *text << "\r\nend;\r\n\r\n";
        expected << i + 1 << " input " << c.report << '\n';
        for (const std::string& mark : c.reached) {
            expected << i + 1 << " reached " << mark << '\n';
        }
    }
    program << "begin\r\n  Typed := 'typed';\r\n  Checker := TChecker.Create;\r\n";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        program << "  CallNumber := " << i + 1
                << ";\r\n  Answer := " << (calls[i].ok ? "mrOk" : "mrNone") << ";\r\n  Call"
                << i + 1 << ";\r\n";
    }
    program << "  Checker.Free;\r\nend.\r\n";
    program.close();
    expected.close();
    return program && expected ? 0 : 1;
}
