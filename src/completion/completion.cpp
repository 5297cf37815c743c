// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "completion/completion.h"

#include <algorithm>
#include <string_view>

namespace quorvel::completion {

namespace {

using Kind = Values::Kind;
using Takes = Option::Takes;

// The program's name as a shell function's: "quorvel-gen" is "quorvel_gen".
std::string identifier(std::string_view name) {
    // Only dashes are replaced; any other character goes into the shell function's name as it is,
    // so the program and option names must otherwise suit one.
    std::string out(name);
    for (char& c : out) {
        c = c == '-' ? '_' : c;
    }
    return out;
}

// Puts the separator between names and none at the ends: "eq" and "ne" with "|" give "eq|ne".
// Whether one is due is judged by the output so far being empty.
std::string joined(const std::vector<std::string>& names, std::string_view separator) {
    std::string out;
    for (const std::string& name : names) {
        out += out.empty() ? "" : separator;
        out += name;
    }
    return out;
}

// The names the option goes by on the command line: "-s", "--shape"; "-platform".
std::vector<std::string> formsOf(const Option& option) {
    // The letter form comes first and always has one dash; oneDash affects only the form made from
    // the name. A letter of 0 means that there is none.
    std::vector<std::string> forms;
    if (option.letter != 0) {
        forms.push_back("-" + std::string(1, option.letter));
    }
    forms.push_back((option.oneDash ? "-" : "--") + option.name);
    return forms;
}

// The result is a comment line in all three shells. The zsh script puts it second, after its
// #compdef line.
std::string header(std::string_view shell, const Program& program) {
    return "# " + std::string(shell) + " completion for " + program.name +
           ", written by the build from its option table.\n";
}

// --- bash ---

// A call of the offer function that sets COMPREPLY for values.
std::string bashOffer(const std::string& offer, const Values& values) {
    // Returns shell text, not a result: $prefix and $cur are expanded later, inside the generated
    // completion function. The names are quoted together so that they arrive as the single
    // argument $4, for example one "$prefix" "$cur" "eq ne", and compgen splits them there.
    switch (values.kind) {
    case Kind::Text:
        // Free text has no candidates, so the reply is emptied.
        return "COMPREPLY=()";
    case Kind::File:
        return offer + " file \"$prefix\" \"$cur\"";
    case Kind::OneOf:
        return offer + " one \"$prefix\" \"$cur\" \"" + joined(values.names, " ") + "\"";
    case Kind::ListOf:
        return offer + " list \"$prefix\" \"$cur\" \"" + joined(values.names, " ") + "\"";
    }
    return "COMPREPLY=()";
}

} // namespace

// Writes two shell functions, one that offers the candidates for a value and one that finds out
// what is being completed, and then registers the second for the program.
std::string bashScript(const Program& program) {
    const std::string function = "_" + identifier(program.name);
    const std::string offer = function + "_offer";
    std::string out = header("bash", program);
    // In a list, only the part after the last comma is completed: for "yes,no,ca" head is
    // "yes,no," and "ca" is matched, then head is put back before each match. No space is added,
    // so that another comma can follow. A prefix such as "--shape=" is put back as well, because
    // bash replaces the whole word.
    out += offer + R"(() {
    # KIND PREFIX CURRENT [NAMES]: COMPREPLY for a value, each candidate after PREFIX
    local kind=$1 prefix=$2 cur=$3 head=
    case $kind in
    file)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
    one) mapfile -t COMPREPLY < <(compgen -W "$4" -- "$cur") ;;
    list)
        [[ $cur == *,* ]] && head=${cur%,*},
        compopt -o nospace 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -P "$head" -W "$4" -- "${cur##*,}") ;;
    esac
    if [[ -n $prefix ]]; then
        COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
    fi
    return 0
}
)";
    out += function + "() {\n";
    out += "    local cur=${COMP_WORDS[COMP_CWORD]} before= option= prefix= selected= i\n";
    // Finds the selector's value among the words before the cursor; a later one overrides an
    // earlier one. Bash normally splits at "=", so "--call=x" arrives as three words and the value
    // is two places on; with "--call x" it is one place on. The "=*" pattern covers a shell where
    // "=" does not split words.
    if (!program.selector.empty()) {
        const std::string selector = "--" + program.selector;
        out += "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        case ${COMP_WORDS[i]} in\n"
               "        " +
               selector + "=*) selected=${COMP_WORDS[i]#" + selector +
               "=} ;;\n"
               "        " +
               selector +
               ")\n"
               "            if [[ ${COMP_WORDS[i + 1]} == = ]]; then\n"
               "                selected=${COMP_WORDS[i + 2]}\n"
               "            else\n"
               "                selected=${COMP_WORDS[i + 1]}\n"
               "            fi ;;\n"
               "        esac\n"
               "    done\n";
    }
    // Three lists are gathered in one pass: takers has the forms whose value is the next word,
    // fileFollows the words after which a file may come, and every all the forms. The first two
    // are joined with "|" as case patterns, the last with spaces as a word list for compgen.
    std::string takers;
    std::string fileFollows = "--";
    std::string every;
    for (const Option& option : program.options) {
        for (const std::string& form : formsOf(option)) {
            every += every.empty() ? "" : " ";
            every += form;
            if (option.takes == Takes::Value) {
                takers += takers.empty() ? "" : "|";
                takers += form;
            } else if (option.takes == Takes::OptionalFile && !option.oneDash) {
                // An optional file is no taker: the next word may just as well be another option,
                // so a word starting with a dash must still reach the branch that offers options.
                fileFollows += "|" + form;
            }
        }
    }
    // The option whose value is completed: before a '=' that bash has made a word of its
    // own, in the current word before its '=', or the word before.
    out += R"(    ((COMP_CWORD > 0)) && before=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $cur == = ]]; then
        option=$before cur=
    elif [[ $before == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ $cur == -*=* ]]; then
        option=${cur%%=*} prefix=${cur%%=*}= cur=${cur#*=}
)";
    // Without takers the case pattern would be empty, which is a syntax error in bash, so the
    // whole else branch is left out.
    if (!takers.empty()) {
        out += "    else\n"
               "        case $before in\n"
               "        " +
               takers +
               ") option=$before ;;\n"
               "        esac\n";
    }
    out += "    fi\n"
           "    if [[ -n $option ]]; then\n"
           "        case $option in\n";
    for (const Option& option : program.options) {
        // Options without a value get no arm; text such as "--help=" ends in the final arm, which
        // offers nothing.
        if (option.takes == Takes::Nothing) {
            continue;
        }
        std::string forms;
        for (const std::string& form : formsOf(option)) {
            forms += forms.empty() ? "" : "|";
            forms += form;
        }
        // An optional file completes as a file whatever the option's own values say.
        const Values values =
            option.takes == Takes::OptionalFile ? Values{Kind::File, {}} : option.values;
        if (option.selected.empty()) {
            out += "        " + forms + ") " + bashOffer(offer, values) + " ;;\n";
            continue;
        }
        // The values depend on the selector here, so a second case on $selected is nested in the
        // arm. Its last arm uses the option's general values, which also serves when no selector
        // was typed and $selected is empty.
        out += "        " + forms + ")\n            case $selected in\n";
        for (const auto& [value, chosen] : option.selected) {
            out += "            " + value + ") " + bashOffer(offer, chosen) + " ;;\n";
        }
        out += "            *) " + bashOffer(offer, values) + " ;;\n            esac ;;\n";
    }
    // With no option awaiting a value, a word that starts with a dash is matched against all the
    // forms, and any other word gets file names only directly after one of the fileFollows words.
    out += "        *) COMPREPLY=() ;;\n"
           "        esac\n"
           "    elif [[ $cur == -* ]]; then\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"" +
           every +
           "\" -- \"$cur\")\n"
           "    else\n"
           "        case $before in\n"
           "        " +
           fileFollows + ") " + offer +
           " file \"\" \"$cur\" ;;\n"
           "        *) COMPREPLY=() ;;\n"
           "        esac\n"
           "    fi\n"
           "    return 0\n"
           "}\n"
           "complete -F " +
           function + " " + program.name + "\n";
    return out;
}

namespace {

// --- zsh ---

std::string zshAction(const Values& values) {
    // Gives the action part of an _arguments specification. A single space makes zsh show the
    // description without offering matches, and _sequence completes a list separated by commas.
    switch (values.kind) {
    case Kind::Text:
        return " ";
    case Kind::File:
        return "_files";
    case Kind::OneOf:
        return "(" + joined(values.names, " ") + ")";
    case Kind::ListOf:
        return "_sequence compadd - " + joined(values.names, " ");
    }
    return " ";
}

// The _arguments specifications of the options, their values as selected says.
std::string zshSpecs(const Program& program, std::string_view selected, std::string_view indent) {
    // Builds one quoted specification for each form of each option. With an empty selected, or one
    // that an option has no entry for, that option keeps its general values.
    std::string out;
    for (const Option& option : program.options) {
        const std::vector<std::string> forms = formsOf(option);
        // The group in parentheses makes the forms exclude each other, so that once -s is typed
        // --shape is no longer offered. A lone form needs none.
        const std::string group = forms.size() > 1 ? "(" + joined(forms, " ") + ")" : "";
        const Values* values = &option.values;
        for (const auto& [value, chosen] : option.selected) {
            if (value == selected) {
                values = &chosen;
            }
        }
        for (const std::string& form : forms) {
            std::string entry = group + form;
            const bool isLong = form.starts_with("--");
            switch (option.takes) {
            case Takes::Nothing:
                break;
            case Takes::Value:
                // The mark tells zsh where the value may stand: "=" after an equals sign or in the
                // next word, "+" in the same word or the next, and no mark in the next word only.
                // An option "shape" with the letter "s" thus gives "--shape=:shape:" and
                // "-s+:shape:", each followed by the action.
                entry += (isLong           ? "="
                          : option.oneDash ? ""
                                           : "+") +
                         (":" + option.name + ":" + zshAction(*values));
                break;
            case Takes::OptionalFile:
                // The doubled colon marks the argument as optional.
                entry += (isLong ? "=" : "") + std::string("::file:_files");
                break;
            }
            out += std::string(indent) + "'" + entry + "'\n";
        }
    }
    return out;
}

} // namespace

std::string zshScript(const Program& program) {
    // The #compdef line has to be the first of the file, as zsh's compinit reads only that line to
    // learn which command the script serves.
    std::string out = "#compdef " + program.name + "\n" + header("zsh", program);
    if (!program.selector.empty()) {
        const std::string selector = "--" + program.selector;
        // Word 1 is the command itself, so the search starts at 2 and stops before the word being
        // completed. The last selector found wins.
        out += "local selected= i\n"
               "for (( i = 2; i < CURRENT; i++ )); do\n"
               "  case $words[i] in\n"
               "    (" +
               selector + "=*) selected=${words[i]#" + selector +
               "=} ;;\n"
               "    (" +
               selector +
               ") selected=$words[i+1] ;;\n"
               "  esac\n"
               "done\n";
    }
    // After "--" only a file can follow, so the script offers files and returns before any option
    // is considered.
    out += "if [[ $words[CURRENT-1] == -- ]]; then\n"
           "  _files\n"
           "  return\n"
           "fi\n"
           "local -a specs\n";
    // Collects each selector value once, in the order first met, because several options may list
    // the same value and each must become one case arm.
    std::vector<std::string> selections;
    for (const Option& option : program.options) {
        for (const auto& [value, chosen] : option.selected) {
            if (std::find(selections.begin(), selections.end(), value) == selections.end()) {
                selections.push_back(value);
            }
        }
    }
    if (selections.empty()) {
        out += "specs=(\n" + zshSpecs(program, {}, "  ") + ")\n";
    } else {
        out += "case $selected in\n";
        // Each arm sets the full specifications of all options, not just those that differ, since
        // only one arm runs.
        for (const std::string& value : selections) {
            out += "  (" + value + ")\n    specs=(\n" + zshSpecs(program, value, "      ") +
                   "    ) ;;\n";
        }
        out += "  (*)\n    specs=(\n" + zshSpecs(program, {}, "      ") + "    ) ;;\nesac\n";
    }
    // -S stops the completion of options after "--", and the lone colon separates the flags of
    // _arguments itself from the specifications.
    out += "_arguments -S : $specs\n";
    return out;
}

namespace {

// --- fish ---

// The fish commands that print values, one a line.
std::string fishValues(const std::string& list, const Values& values) {
    // The command runs at completion time and its output lines are the candidates. For text and
    // files it is "true", which prints nothing; list is the name of the generated helper for
    // comma-separated values.
    switch (values.kind) {
    case Kind::Text:
    case Kind::File:
        return "true";
    case Kind::OneOf:
        return "printf '%s\\n' " + joined(values.names, " ");
    case Kind::ListOf:
        return list + " " + joined(values.names, " ");
    }
    return "true";
}

} // namespace

// Writes the helper functions first, then one complete command for each option, preceded by a
// function of its own where its values depend on the selector.
std::string fishScript(const Program& program) {
    const std::string prefix = "__" + identifier(program.name);
    const std::string command = "complete -c " + program.name;
    std::string out = header("fish", program);
    // Turns file names off for the whole command; the -F flags further down turn them on again
    // where a file is expected.
    out += command + " -f\n";
    if (!program.selector.empty()) {
        const std::string selector = "--" + program.selector;
        // Looks only at the tokens before the cursor and keeps the last value found. If there is
        // none, printf still prints an empty line, so the switch that uses this function falls to
        // its '*' case.
        out += "function " + prefix + "_selected\n" + "    # the value of the last " + selector +
               "\n"
               "    set -l tokens (commandline -opc)\n"
               "    set -l value\n"
               "    for i in (seq (count $tokens))\n"
               "        switch $tokens[$i]\n"
               "            case '" +
               selector +
               "=*'\n"
               "                set value (string replace -- " +
               selector +
               "= '' $tokens[$i])\n"
               "            case " +
               selector +
               "\n"
               "                set -l next (math $i + 1)\n"
               "                set -q tokens[$next]; and set value $tokens[$next]\n"
               "        end\n"
               "    end\n"
               "    printf '%s\\n' $value\n"
               "end\n";
    }
    // Fish offers whole tokens, so each name is printed behind what is already typed: for
    // "--buttons=yes,ca" the option part is removed, head is "yes," and the candidates are "yes,"
    // plus each name. An unset head must become an empty string, because joining an empty list
    // with the names would yield nothing.
    const std::string list = prefix + "_list";
    out += "function " + list + "\n" +
           "    # each name after the current list's names up to its last comma\n"
           "    set -l token (string replace -r -- '^-[^=]*=' '' (commandline -ct))\n"
           "    set -l head (string match -r -- '^.*,' $token)\n"
           "    set -q head[1]; or set head ''\n"
           "    printf '%s\\n' $head$argv\n"
           "end\n";
    // Succeeds when the last finished token is "--" or a two-dash option with an optional file.
    // The first "--" ends the options of contains; the second is one of the words searched for.
    out += "function " + prefix + "_file_follows\n" +
           "    set -l tokens (commandline -opc)\n"
           "    contains -- $tokens[-1] --";
    for (const Option& option : program.options) {
        if (option.takes == Takes::OptionalFile && !option.oneDash) {
            out += " --" + option.name;
        }
    }
    out += "\nend\n" + command + " -n " + prefix + "_file_follows -F\n";
    for (const Option& option : program.options) {
        std::string line = command;
        if (option.letter != 0) {
            line += " -s " + std::string(1, option.letter);
        }
        // -o declares a name written with one dash, -l one written with two.
        line += (option.oneDash ? " -o " : " -l ") + option.name;
        if (option.takes == Takes::Value) {
            // -x requires a value and keeps file names out; -r -F requires one and allows them.
            // Options with an optional file get neither flag, as the value may be missing; the
            // file_follows condition above serves them.
            line += option.values.kind == Kind::File ? " -r -F" : " -x";
            if (!option.selected.empty()) {
                const std::string function = prefix + "_" + identifier(option.name);
                // This function is written to the output before the option's own line, which is
                // still held in line and refers to it by name.
                out += "function " + function + "\n    switch (" + prefix + "_selected)\n";
                for (const auto& [value, chosen] : option.selected) {
                    out += "        case " + value + "\n            " + fishValues(list, chosen) +
                           "\n";
                }
                out += "        case '*'\n            " + fishValues(list, option.values) +
                       "\n    end\nend\n";
                line += " -a '(" + function + ")'";
            } else if (option.values.kind == Kind::OneOf) {
                // Fixed names can stand in the script as plain words, whereas a list has to be a
                // command in parentheses, run at each completion, because its candidates depend on
                // the token typed so far.
                line += " -a '" + joined(option.values.names, " ") + "'";
            } else if (option.values.kind == Kind::ListOf) {
                line += " -a '(" + fishValues(list, option.values) + ")'";
            }
        }
        out += line + "\n";
    }
    return out;
}

} // namespace quorvel::completion
