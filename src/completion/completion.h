// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The shell completions of both programs: what a program's command line takes, as its
// option table says, and the completion script each shell (bash, zsh, fish) reads from it.
// The build writes the scripts (make-completions.cpp), so that they offer what the parser
// takes and nothing else.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvel::completion {

// What a shell offers for an option's value.
struct Values {
    enum class Kind {
        Text,   // any text: nothing is offered
        File,   // a file's name
        OneOf,  // one of names
        ListOf, // names, comma-separated
    };
    Kind kind = Kind::Text;
    std::vector<std::string> names;
    bool operator==(const Values&) const = default;
};

struct Option {
    std::string name; // the long name, without dashes
    char letter = 0;  // the short name, or 0 for none
    enum class Takes {
        Nothing,
        Value, // after '=' or as the next argument
        // After '=', or as the next argument unless that one starts with '-'; also the one
        // argument after "--"
        OptionalFile,
    };
    Takes takes = Takes::Nothing;
    bool oneDash = false; // named "-name", as Qt's options are
    Values values;
    // The values where the line's selector option (Program::selector) has the first's value.
    std::vector<std::pair<std::string, Values>> selected = {};
};

struct Program {
    std::string name; // "quorvel-gen"
    std::vector<Option> options;
    // The long name of the option whose value, the last one given, selects the values that
    // other options offer; empty for none.
    std::string selector;
};

// Each shell's script for the program: for bash-completion's completions folder, zsh's
// vendor completions (the file _NAME) and fish's vendor_completions.d (NAME.fish).
[[nodiscard]] std::string bashScript(const Program& program);
[[nodiscard]] std::string zshScript(const Program& program);
[[nodiscard]] std::string fishScript(const Program& program);

} // namespace quorvel::completion
