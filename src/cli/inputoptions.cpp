// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The input dialogs' part of quorvel-gen (--call input): InputQuery's forms, InputBox and
// PasswordBox. -m, -f and --message-code (and --prompt, --prompt-code) give the prompt;
// --caption and --caption-code the caption; -s and --function have names of their own.

#include "cli/functions.h"
#include "cli/names.h"
#include "cli/sources.h"
#include "core/input.h"
#include "core/inputfunction.h"
#include "core/text.h"

#include <string>

namespace quorvel::input {

namespace {

using cli::Options;
using cli::UsageError;

// Passed as a callback to parseOneOf, joinedNames and offeredNames, so parsing, help and
// completion take their names from the same table. i must lie from 0 to the table's size less one;
// nothing here checks it.
std::string functionName(int i) {
    return std::string(kInputFunctions[static_cast<std::size_t>(i)].name);
}
std::string shapeName(int i) {
    return std::string(kInputShapes[static_cast<std::size_t>(i)].name);
}

InputFunction parseFunction(std::string_view text) {
    // The number parseOneOf returns indexes the same table that functionName read the names from,
    // so a name and its function cannot drift apart when entries are added or moved.
    return kInputFunctions[static_cast<std::size_t>(cli::parseOneOf(
                               "--function", text, static_cast<int>(kInputFunctions.size()),
                               functionName))]
        .function;
}

// -s for the input dialogs: their own shapes; "message" is the plain call, as for the
// other functions.
InputShape parseShape(std::string_view text) {
    // Tested ahead of the table lookup and in lower case, so 'Message' also gives the plain call.
    if (cli::lowered(text) == "message") {
        return InputShape::Call;
    }
    return kInputShapes[static_cast<std::size_t>(cli::parseOneOf(
                            "--shape", text, static_cast<int>(kInputShapes.size()), shapeName))]
        .shape;
}

// Serves plain text as well as code: --default and --default-code both pass through it, and what
// tells them apart is the flag stored beside the value. Only line breaks change; the expression is
// not checked here.
std::string codeValue(std::string_view value) {
    return normalizeLineBreaks(value);
}

// Starts from the call read, or from a default request, and overwrites only what an option gave.
// With a call read and --caption alone, the prompt, shape, variable and the rest stay as they were
// in the call. A read request must be of this function, which requestOf in execute.cpp ensures by
// choosing the row from the request itself.
cli::Request requestFor(const Options& options, std::optional<cli::Request> read) {
    InputRequest request = read ? std::move(*read->as<InputRequest>()) : InputRequest{};
    // The keys and types asked for here must match what the callbacks in kOwnRows store. The
    // option is spelt --function, but its key is "input-function".
    if (const auto* function = cli::ownValue<InputFunction>(options, "input-function")) {
        request.function = *function;
    }
    if (const auto* shape = cli::ownValue<InputShape>(options, "input-shape")) {
        // Refused only when --shape is given: an embedded call edited with other options passes
        // and keeps its shape.
        if (request.embedded) {
            throw UsageError{"--shape: the call read stands inside a statement and is written "
                             "as a plain call"};
        }
        // A call turned into the not-then shape gets its Exit; one read in it keeps its
        // statement.
        if (request.shape != InputShape::NotThen) {
            // The condition looks at the old shape, so this has to run before the new one is
            // stored. A plain call given --shape for the not-then shape gets exits true; a call
            // read in that shape with exits false keeps false, even if the same shape is asked for
            // again.
            request.exits = true;
        }
        request.shape = *shape;
    }
    // Filled by the shared message options and by --prompt and --prompt-code alike, so the source
    // of the prompt no longer matters here. The flag in InputText says whether the value is code.
    if (options.message) {
        switch (options.message->form) {
        case cli::MessageInput::Form::Text:
            request.prompt = InputText{options.message->value, false};
            break;
        case cli::MessageInput::Form::File:
            // The option holds only the file's name, so the reading and the line break conversion
            // happen here, and a failure to read surfaces while the request is being built.
            request.prompt = InputText{
                normalizeLineBreaks(cli::readFile(options.message->value, "message file")), false};
            break;
        case cli::MessageInput::Form::Code:
            request.prompt = InputText{options.message->value, true};
            break;
        }
        // Cleared for all three forms, so that nothing kept from the call's earlier prompt stands
        // beside the new one. Without a new prompt it is left alone.
        request.promptPiece.clear();
    }
    // A caption option can be present without a text; the request then keeps the caption it has.
    if (options.caption && options.caption->text) {
        request.caption = InputText{*options.caption->text, options.caption->isCode};
    }
    // This test and those below ask whether the option was given, not whether its value is empty:
    // an empty --default still replaces the default of the call read.
    if (const auto* value = cli::ownValue<InputText>(options, "default")) {
        request.defaultValue = *value;
    }
    if (const auto* variable = cli::ownValue<std::string>(options, "variable")) {
        request.variable = *variable;
    }
    if (const auto* assignee = cli::ownValue<std::string>(options, "assign-to")) {
        request.assignee = *assignee;
    }
    if (const auto* mask = cli::ownValue<std::string>(options, "mask")) {
        request.mask = *mask;
    }
    if (const auto* closeQuery = cli::ownValue<std::string>(options, "close-query")) {
        request.closeQuery = *closeQuery;
    }
    return AnyRequest(callFunction(), std::move(request));
}

// Gives one line with the program's name in front, or an empty string where inputProblem finds
// nothing. generated() in execute.cpp appends it directly after the not-ready message, hence the
// closing line break.
std::string problems(const cli::Request& any) {
    const std::optional<std::string> problem = inputProblem(*any.as<InputRequest>());
    return problem ? std::string(cli::kProgram) + ": " + *problem + "\n" : std::string();
}

// The usage's part, a paragraph each (helptext.h).
constexpr std::string_view kUsage =
    "The input dialogs (--call input) take -m, -f and --message-code as the prompt, "
    "--caption and --caption-code, not the other options above, and these:\n"
    "      --function FORM\t{functions}: InputQuery(Caption, Prompt, Value), its Lazarus "
    "form with MaskInput, its form with an array of prompts and of values, "
    "InputBox(Caption, Prompt, Default), Lazarus's PasswordBox(Caption, Prompt) (default "
    "{function})\n"
    "  -s, --shape SHAPE\t{shapes}: the call alone, assigned, in 'if ... then', in 'if not "
    "... then Exit;'; message is call (default {shape})\n"
    "      --prompt TEXT\tthe prompt, as -m; --prompt-code EXPR as code; for prompts one a "
    "line\n"
    "      --default TEXT\tInputBox's default; --default-code EXPR as code (default empty)\n"
    "      --variable EXPR\tInputQuery's variable (default {variable})\n"
    "      --assign-to EXPR\twhat the assign shape assigns to (default {assignee})\n"
    "      --mask EXPR\tthe masked form's MaskInput (default {mask})\n"
    "      --close-query EXPR\tthe prompts' form's close query (default none)\n";

std::string usage() {
    // The defaults shown in the help come from a default-constructed request, the same one
    // requestFor starts from without a call, so the two agree when a default changes.
    const InputRequest defaults;
    std::string out(kUsage);
    cli::fill(out, "{functions}",
              cli::joinedNames(static_cast<int>(kInputFunctions.size()), functionName, " | "));
    // The closing brace keeps this placeholder apart from {functions}: neither is found inside the
    // other.
    cli::fill(out, "{function}", inputFunctionInfo(defaults.function).name);
    cli::fill(out, "{shapes}",
              cli::joinedNames(static_cast<int>(kInputShapes.size()), shapeName, " | "));
    cli::fill(out, "{shape}", inputShapeInfo(defaults.shape).name);
    cli::fill(out, "{variable}", defaults.variable);
    cli::fill(out, "{assignee}", defaults.assignee);
    cli::fill(out, "{mask}", defaults.mask);
    return out;
}

using cli::OptionRow;
using cli::Scope;
using cli::Value;

// clang-format off
constexpr OptionRow kOwnRows[] = {
    {"function", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["input-function"] = parseFunction(v); },
     [] { return cli::offeredNames(completion::Values::Kind::OneOf,
                                   static_cast<int>(kInputFunctions.size()), functionName); }},
    {"shape", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["input-shape"] = parseShape(v); },
     [] { return cli::offeredNames(completion::Values::Kind::OneOf,
                                   static_cast<int>(kInputShapes.size()), shapeName); }},
    {"prompt", 0, Value::Required, Scope::Chosen, "message",
     [](Options& o, std::string_view v) {
         // Stored in the shared message field rather than among the own values, so requestFor
         // treats it just like -m.
         o.message = cli::MessageInput{cli::MessageInput::Form::Text, normalizeLineBreaks(v)}; }},
    {"prompt-code", 0, Value::Required, Scope::Chosen, "message",
     [](Options& o, std::string_view v) {
         o.message = cli::MessageInput{cli::MessageInput::Form::Code, normalizeLineBreaks(v)}; }},
    {"default", 0, Value::Required, Scope::Chosen, "default",
     [](Options& o, std::string_view v) { o.own["default"] = InputText{codeValue(v), false}; }},
    {"default-code", 0, Value::Required, Scope::Chosen, "default",
     [](Options& o, std::string_view v) { o.own["default"] = InputText{codeValue(v), true}; }},
    {"variable", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["variable"] = codeValue(v); }},
    {"assign-to", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["assign-to"] = codeValue(v); }},
    {"mask", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["mask"] = codeValue(v); }},
    {"close-query", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["close-query"] = codeValue(v); }},
};
// clang-format on
constexpr std::string_view kShared[] = {"caption", "caption-code"};

// The last two members, warnings and offered, stay null: generated() then skips the warnings. The
// row only refers to kOwnRows and kShared, which must therefore live as long as it does.
const cli::CommandLineFunction kRow{callFunction(), kOwnRows, kShared, requestFor, problems, usage};

} // namespace

// functiontable.cpp declares this function through its macro and keeps the address of the result
// in a static table, so the name and signature must match that declaration and the row must last
// for the whole run.
const cli::CommandLineFunction& commandLine() {
    return kRow;
}

} // namespace quorvel::input
