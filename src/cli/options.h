// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen's command line: the options, the request they describe and what the program
// answers, without touching standard output. main.cpp only writes the answer out.
//
// The request is built in two steps. parseOptions() reads the command line by the option
// table (optiontable.h) and checks every value that does not depend on the call's function;
// it opens no file. requestFor() then starts from the request read from the call file of
// --from-call, or else from the main window's start-up state, refuses the options that do
// not apply to that call's function, and has the function's unit (functions.h) read the
// names that depend on it and set every input that an option gave; the message file is
// read there, so that a file whose message a later -m replaces is never opened.
#pragma once

#include "core/codepage.h"
#include "core/dialogfunction.h"
#include "core/exitstatus.h"
#include "core/generator.h"
#include "core/messagebox.h"
#include "core/sourcetext.h"

#include <any>
#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::cli {

inline constexpr std::string_view kProgram = "quorvel-gen";

// A bad command line or an unreadable message or call file: the message names the problem.
struct UsageError {
    std::string message;
    // --edit's FILE, where the command line named one: its text goes back unchanged.
    std::optional<std::string> editFile = std::nullopt;
};

// A message larger than kMaxMessageBytes; the message names where it was read from.
struct MessageTooLarge {
    std::string message;
};

// A call file whose text the call reader refuses: "FILE:LINE:COLUMN: why".
struct UnreadableCall {
    std::string message;
};

enum class Action { Generate, Help, Version };

struct CommandLineFunction;

// The message as -m, -f or --message-code gave it, the last one given.
struct MessageInput {
    enum class Form {
        Text, // -m: the text, its line breaks read as the message field's line breaks
        File, // -f: the name of the file that holds the text
        Code, // --message-code: code text, written in the message's place as it stands
    };
    Form form = Form::Text;
    std::string value;
};

// The caption as --caption, --caption-code or --no-caption gave it, the last one given.
struct CaptionInput {
    std::optional<std::string> text; // none: --no-caption
    bool isCode = false;             // --caption-code
};

// The most options an option table can hold (optiontable.h).
inline constexpr std::size_t kMaxOptions = 64;

// What the command line asks for. Each input holds the value of the last option that set
// it, already checked; an input no option set is left empty and keeps the starting
// request's value.
//
// -b, -r and --default-button name buttons and results of the call being written, which
// --call names or, without it, the call file of --from-call decides; their text is kept as
// given and read, once, by the unit of that call's function.
struct Options {
    Action action = Action::Generate;
    const CommandLineFunction* call = nullptr; // --call
    std::optional<CallShape> shape;            // -s
    std::optional<MessageInput> message;
    std::optional<CaptionInput> caption;
    std::optional<std::string> buttons;       // -b
    std::optional<std::string> returnValues;  // -r
    std::optional<std::string> defaultButton; // --default-button
    std::optional<Comparison> comparison;     // --compare
    bool breakLines = false;                  // -l ticks Break Lines
    std::optional<std::string> callFile;      // --from-call: the starting request's call
    // The code page of a call file that is not UTF-8: --encoding's, or else
    // QUORVEL_ENCODING's, or else Windows-1252.
    const CodePage* page = &CodePage::ansi();
    std::optional<std::string> encoding; // --encoding's name, read into page at the end
    std::optional<std::string> editFile; // --edit: the text whose call is edited
    // The values of the options that one function has of its own (functions.h), by the
    // option's long name, each as its row's step reads it.
    std::map<std::string_view, std::any, std::less<>> own;
    // The options whose value the request takes, by their place in the option table: of
    // the options that set one input, only the last one given.
    std::bitset<kMaxOptions> inEffect;
    // Why the rows of a name that several rows share (-s, --function) refused the value
    // given last, by their place, where another row of the name took it.
    std::map<std::size_t, std::string> refusedByNamesakes;
};

// The value of a function's own option name, where the command line gave it.
template <typename T>
[[nodiscard]] const T* ownValue(const Options& options, std::string_view name) {
    const auto found = options.own.find(name);
    return found != options.own.end() ? std::any_cast<T>(&found->second) : nullptr;
}

// Reads the arguments that follow the program's name. Stops at --help or --version; throws
// UsageError for a bad command line, having read the whole of it, so that the error
// carries --edit's FILE wherever --edit stands. --edit's FILE is the argument after it
// unless that one starts with '-' and is not "-" itself; --edit=FILE takes any FILE, and so
// does "--edit -- FILE", the one argument that may follow "--". getopt_long
// keeps its state in globals, so one thread at a time parses; each call starts afresh.
[[nodiscard]] Options parseOptions(std::span<char* const> args);

// The request of one of the functions.
using Request = AnyRequest;

// The request the options describe, with the call file and the message file read. Throws
// UsageError when a file cannot be read, MessageTooLarge past the limit and UnreadableCall
// when the call file holds no call the reader can read. What depends on the call read is
// checked here, also as UsageError: a call of the other function than --call names, an
// option of the other function, names of buttons or results the function does not have, a
// default button the dialog does not show or beyond the box's buttons, a result the box's
// button set cannot give, and --compare for a call that is not written in the if shape.
// The call file is read in its encoding (sourcetext.h), which encoding, where given, is set
// to; the message file and the options' texts are UTF-8.
[[nodiscard]] Request requestFor(const Options& options, TextEncoding* encoding = nullptr);

// The --help text.
[[nodiscard]] std::string usage();

// What quorvel-gen answers to a command line: the text for standard output, the text for
// standard error and the exit status. The output is whole or empty, in the call file's
// encoding (UTF-8 without one; a call that the encoding cannot hold is refused). Under
// --edit it is the edited text, or the text unchanged (and the status says why) whenever
// the call cannot be read, the request is refused or the command line is bad: only a FILE
// that cannot be read leaves it empty.
struct Outcome {
    int status = kExitOk;
    std::string out;
    std::string err;
};
[[nodiscard]] Outcome execute(std::span<char* const> args);

} // namespace quorvel::cli
