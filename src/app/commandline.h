// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel's command line. The program's own options (ownOptions(): --edit [FILE],
// --encoding NAME, -h or --help and --version) are read by their table; Qt's standard
// options (those QApplication and the X11 platform plug-in take, such as -platform NAME,
// -style NAME or -style=NAME, with one dash or two) stay in argv for QApplication. Anything
// else is a usage error: an unknown option, or an argument that is neither an option, an
// option's value nor --edit's FILE. "--" ends the options; the one argument that may follow
// it is the FILE of an --edit that has none.
#pragma once

#include "completion/completion.h"
#include "core/codepage.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::app {

inline constexpr std::string_view kProgram = "quorvel";

struct CommandLine {
    enum class Action {
        Run,     // open the window
        Help,    // print the usage
        Version, // print the version
        Usage,   // a bad command line: error says what is wrong
    };
    Action action = Action::Run;
    std::string error;                   // with Action::Usage, e.g. "unknown option '--bogus'"
    bool edit = false;                   // --edit came
    std::string path = "-";              // its FILE, the last one given; "-" is standard input
    std::optional<std::string> platform; // the last -platform's value
    std::optional<std::string> display;  // the last -display's value
    // The code page of an input that is not UTF-8: --encoding's, the last one given, or
    // else QUORVEL_ENCODING's, or else Windows-1252. A name of neither is a usage error.
    const CodePage* page = &CodePage::ansi();
};

// The program's own options, one row each, in the order the usage lists them: the parser
// reads them by this table, and the build writes the shells' completions from it.
struct OwnOption {
    enum class Id { Edit, Encoding, Help, Version };
    enum class Takes {
        Nothing,
        Value, // "--encoding NAME" or "--encoding=NAME"
        // "--edit=FILE", or FILE as the next argument unless that one starts with '-' and
        // is not "-" itself, or as the one argument after "--"
        OptionalFile,
    };
    Id id;
    std::string_view name; // the long name, without "--"
    char letter;           // the short name, or 0 for none
    Takes takes;
};
[[nodiscard]] std::span<const OwnOption> ownOptions();

// The command line as the shells' completions take it: the program's own options, --encoding
// offering the code pages' names, and Qt's, with one dash, those that name a file offering
// files.
[[nodiscard]] completion::Program completionProgram();

// Reads argv and takes the program's own arguments out of it, leaving the program's name
// and Qt's options, with their values, for QApplication. The first of --help, --version and
// a usage error decides the action. --edit is looked for in every argument, also after a
// usage error, so that an editor's filter can still give its input back.
// FILE is the argument after --edit unless that one starts with '-' and is not "-" itself
// (then it is an option); --edit=FILE takes any FILE, and so does "--edit -- FILE".
// --encoding NAME or --encoding=NAME names the code page; QUORVEL_ENCODING is read from the
// environment.
[[nodiscard]] CommandLine readCommandLine(int& argc, char** argv);

// The --help text.
[[nodiscard]] std::string usage();

// The --version text: "quorvel (Quorvel) VERSION" and a line break.
[[nodiscard]] std::string version();

} // namespace quorvel::app
