// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The input dialogs' calls: InputBox, PasswordBox and the forms of InputQuery, their
// request and the generated text (the reader: inputreader.h, the in-place writer:
// inputedit.h). Text is UTF-8 in std::string with CR LF line breaks.
//
// The declarations the calls are written for (unit Dialogs; Vcl.Dialogs in Delphi):
//   function InputBox(const ACaption, APrompt, ADefault: string): string;
//   function PasswordBox(const ACaption, APrompt: string): string;            Lazarus
//   function InputQuery(const ACaption, APrompt: string; var Value: string): Boolean;
//   function InputQuery(const ACaption, APrompt: string; MaskInput: Boolean;
//                       var Value: string): Boolean;                          Lazarus
//   function InputQuery(const ACaption: string; const APrompts: array of string;
//                       var AValues: array of string; <close query> = nil): Boolean;
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::input {

// The functions of the family, as the window's function choice and --function name them.
enum class InputFunction { InputQuery, InputQueryMasked, InputQueryPrompts, InputBox, PasswordBox };

struct InputFunctionInfo {
    InputFunction function;
    std::string_view identifier; // as code calls it
    std::string_view name;       // --function's name
    std::string_view label;      // the window's choice
    bool answersBoolean;         // InputQuery's forms: a Boolean; the others a string
};

inline constexpr std::array<InputFunctionInfo, 5> kInputFunctions{{
    {InputFunction::InputQuery, "InputQuery", "query", "InputQuery(Caption, Prompt, Value)", true},
    {InputFunction::InputQueryMasked, "InputQuery", "masked",
     "InputQuery(Caption, Prompt, Mask, Value)", true},
    {InputFunction::InputQueryPrompts, "InputQuery", "prompts",
     "InputQuery(Caption, [Prompts], Values)", true},
    {InputFunction::InputBox, "InputBox", "box", "InputBox(Caption, Prompt, Default)", false},
    {InputFunction::PasswordBox, "PasswordBox", "password", "PasswordBox(Caption, Prompt)", false},
}};

[[nodiscard]] const InputFunctionInfo& inputFunctionInfo(InputFunction function);

// The statements a call stands in.
enum class InputShape {
    Call,    // InputQuery(...);
    Assign,  // S := InputBox(...);
    Then,    // if InputQuery(...) then
    NotThen, // if not InputQuery(...) then Exit;
};

struct InputShapeInfo {
    InputShape shape;
    std::string_view name;  // -s's name
    std::string_view label; // the window's choice
    bool needsBoolean;      // only InputQuery's forms answer it
};

inline constexpr std::array<InputShapeInfo, 4> kInputShapes{{
    {InputShape::Call, "call", "Call;", false},
    {InputShape::Assign, "assign", "Variable := Call;", false},
    {InputShape::Then, "then", "if Call then", true},
    {InputShape::NotThen, "not-then", "if not Call then Exit;", true},
}};

[[nodiscard]] const InputShapeInfo& inputShapeInfo(InputShape shape);

// A caption, a prompt or a default: literal text (its characters; line breaks CR LF), or
// code text written in its place as it stands.
struct InputText {
    std::string text;
    bool isCode = false;
    bool operator==(const InputText&) const = default;
};

// The state of the input page's fields. Default-constructed, it is the page's start-up
// state: InputQuery in the if shape, every text empty, the variable S.
struct InputRequest {
    InputFunction function = InputFunction::InputQuery;
    InputShape shape = InputShape::Then;
    InputText caption;
    // The prompt; for the prompts' form a literal holds one prompt a line, written as the
    // array ['A', 'B'], and code stands for the whole array.
    InputText prompt;
    InputText defaultValue;    // InputBox's
    std::string mask{"True"};  // code: the masked form's MaskInput
    std::string variable{"S"}; // code: InputQuery's var argument
    // code: what the assign shape assigns to; InputBox's and PasswordBox's answer
    std::string assignee{"S"};
    std::string closeQuery; // code: the prompts' form's fourth argument; empty for none
    // The not-then shape's statement is Exit (written after 'then'); a call read whose
    // guarded statement is another keeps it and writes none.
    bool exits = true;
    // What a call read had before the function's name ("Dialogs."), written back, and the
    // line-break piece of its literal prompt where that is not #13#10.
    std::string qualifier;
    std::string promptPiece;
    // The call stands inside an expression or another statement: written as the plain call
    // without a ';' of its own, whatever the shape.
    bool embedded = false;

    bool operator==(const InputRequest&) const = default;
};

// Why the request cannot be written, or nothing when it can: a code field that is not one
// expression, an empty variable, the if shapes of a function that answers a string.
[[nodiscard]] std::optional<std::string> inputProblem(const InputRequest& request);

// A text as it stands in the call: code trimmed, or the literal in quotes, apostrophes
// doubled, each control character as its code (#31), each CR LF as piece between quoted
// lines ('a' + #13#10 + 'b').
[[nodiscard]] std::string inputTextSource(const InputText& text, std::string_view piece = "#13#10");
// The prompt as it stands in the call: for the prompts' form a literal's lines as an array.
[[nodiscard]] std::string promptSource(const InputRequest& request);

// The call alone, without its statement.
[[nodiscard]] std::string inputCallText(const InputRequest& request);

// The generated text for the request's shape, or nothing when it is refused.
[[nodiscard]] std::optional<std::string> generate(const InputRequest& request);

} // namespace quorvel::input
