// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "commandline.h"

#include "core/dialogfunction.h"
#include "core/helptext.h"
#include "core/messagelimit.h"

#include <array>
#include <cstdlib>
#include <variant>

#if !defined(QUORVEL_VERSION) || !defined(QUORVEL_PACKAGE)
#error "QUORVEL_VERSION and QUORVEL_PACKAGE must be defined by the build"
#endif

namespace quorvel::app {

namespace {

using Id = OwnOption::Id;
using Takes = OwnOption::Takes;

// Turns argv into a CommandLine and describes the same options to the completions and the usage
// text. readCommandLine sorts each argument into the program's own options, which it takes out of
// argv, and Qt's, which it leaves there, so argv must go through it before the application object
// is built from it. This table and kQtOptions feed both the parser and completionProgram, so an
// option added to either reaches both. The usage text is written by hand and has to be changed
// along with them. Bad input is not thrown but recorded in the result, and the scan goes on.
constexpr std::array<OwnOption, 4> kOwnOptions{{
    {Id::Edit, "edit", 0, Takes::OptionalFile},
    {Id::Encoding, "encoding", 0, Takes::Value},
    {Id::Help, "help", 'h', Takes::Nothing},
    {Id::Version, "version", 0, Takes::Nothing},
}};

// The own option arg names, "--name", "--name=VALUE" or "-x"; none for another argument.
// value gets what follows the '=', if any.
const OwnOption* ownOption(std::string_view arg, std::optional<std::string_view>& value) {
    // Cleared first, so a caller can tell "--edit" (no value) from "--edit=" (a value that is
    // empty).
    value.reset();
    for (const OwnOption& option : kOwnOptions) {
        if (option.letter != 0 && arg.size() == 2 && arg[0] == '-' && arg[1] == option.letter) {
            return &option;
        }
        // The name need only be a prefix here; what follows it decides. "--editor" passes for
        // "edit" with the rest "or", which is neither empty nor begins with '=', so the loop goes
        // on and ends with no match.
        if (!arg.starts_with("--") || !arg.substr(2).starts_with(option.name)) {
            continue;
        }
        const std::string_view rest = arg.substr(2 + option.name.size());
        if (rest.empty()) {
            return &option;
        }
        if (rest[0] == '=') {
            value = rest.substr(1);
            return &option;
        }
    }
    return nullptr;
}

// How a Qt option takes its value.
enum class Value {
    None,     // -reverse
    Next,     // -platform NAME: the next argument, whatever it looks like
    NextOrEq, // -style NAME or -style=NAME
};

struct QtOption {
    std::string_view name; // without its dash
    Value value;
    bool file = false; // its value names a file, for the shells' completions
};

// The options Qt reads from every application's command line, as Qt reads them: after one
// dash or two, the name in full.
constexpr std::array<QtOption, 22> kQtOptions{{
    // QCoreApplication
    {"qmljsdebugger", Value::NextOrEq},
    // QGuiApplication
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next, true},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next, true},
    {"qwindowtitle", Value::Next},
    {"reverse", Value::None},
    {"session", Value::Next},
    {"style", Value::NextOrEq},
    {"testability", Value::None},
    // The X11 platform plug-in, and QGuiApplication where that plug-in is the default
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next, true},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
    // QApplication
    {"stylesheet", Value::NextOrEq, true},
    {"widgetcount", Value::None},
}};

const QtOption* qtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// arg without the one or two dashes that begin it.
std::string_view withoutDashes(std::string_view arg) {
    // Needs an argument that begins with a dash: any other would lose its first character. A third
    // dash stays in the name, so "---style" finds no option.
    return arg.substr(arg.starts_with("--") ? 2 : 1);
}

// The usage, a paragraph each (helptext.h).
constexpr std::string_view kUsage =
    "quorvel [--edit [FILE]] [--encoding NAME] [QT-OPTION]...\n"
    "Composes Object Pascal dialog calls, a page for each function: {functions}.\n"
    "      --edit [FILE]\tedit the call in FILE; - or no FILE reads standard input; when the "
    "window is closed, the text goes to standard output with the last generated call in the "
    "call's place; at most {limit}; after --, FILE may start with -\n"
    "      --encoding NAME\tthe code page of a FILE that is not UTF-8: windows-1250 to "
    "windows-1258, iso-8859-1 to iso-8859-16 (default windows-1252, on Windows the system's ANSI "
    "code page where it is one of these; or QUORVEL_ENCODING)\n"
    "  -h, --help\tprint this usage and exit\n"
    "      --version\tprint the version and exit\n"
    "Qt's standard options are taken as well, such as -platform NAME, -style NAME, "
    "-stylesheet FILE, -reverse or -qwindowtitle TITLE; see quorvel(1).\n"
    "Exit status: 0 the window was closed; 1 no display, or no call could be read; 2 bad "
    "command line or unreadable FILE; 3 standard output not writable; 4 input larger than "
    "{limit}; 5 out of memory.\n";

} // namespace

CommandLine readCommandLine(int& argc, char** argv) {
    CommandLine line;
    // Only the first outcome counts, whether an error or an answer: "--help --bogus" prints the
    // help, "--bogus --help" reports the error. Later calls change nothing, which is why the loop
    // can go on after a failure and still leave argc and argv consistent.
    auto fail = [&line](std::string error) {
        if (line.action == CommandLine::Action::Run) {
            line.action = CommandLine::Action::Usage;
            line.error = std::move(error);
        }
    };
    auto answer = [&line](CommandLine::Action action) {
        if (line.action == CommandLine::Action::Run) {
            line.action = action;
        }
    };

    // The number of arguments kept so far, and the index where the next goes. The program's name
    // stays; with argc 0 there is none, and the loop does not run.
    int kept = argc > 0 ? 1 : 0;
    bool optionsEnded = false;
    bool editWithoutFile = false; // its FILE may follow "--"
    // The view points into the argument's characters. Compacting argv moves only the pointers, so
    // it stays valid until the code page is chosen.
    std::optional<std::string_view> encoding;
    for (int i = kept; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> value;
        const OwnOption* own = nullptr;
        // Tested before the dashes are looked at, so that "--edit -- -notes" takes "-notes" as
        // FILE. The flag is then cleared, and a further argument is unexpected.
        if (optionsEnded && editWithoutFile) {
            line.path = std::string(arg);
            editWithoutFile = false;
        } else if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            fail("unexpected argument '" + std::string(arg) + "'");
        } else if (arg == "--") {
            // Dropped rather than kept, so Qt does not see it.
            optionsEnded = true;
        } else if ((own = ownOption(arg, value)) != nullptr) {
            if (own->takes == Takes::Nothing && value) {
                fail("option '--" + std::string(own->name) + "' takes no value");
                continue;
            }
            switch (own->id) {
            case Id::Edit:
                if (line.edit) {
                    fail("--edit may be given only once");
                }
                line.edit = true;
                editWithoutFile = false;
                if (value) {
                    // A FILE after '=' may begin with a dash, as it cannot be mistaken for an
                    // option. As a separate argument it may not, except for "-" alone; "--edit
                    // -reverse" therefore leaves -reverse to Qt.
                    line.path = std::string(*value);
                } else if (i + 1 < argc &&
                           (argv[i + 1][0] != '-' || argv[i + 1] == std::string_view("-"))) {
                    line.path = argv[++i];
                } else {
                    editWithoutFile = true;
                }
                break;
            case Id::Encoding:
                if (value) {
                    encoding = *value;
                } else if (i + 1 < argc) {
                    // Unlike FILE, the name is taken whatever it looks like: "--encoding --help"
                    // asks for a code page called "--help". When the option is repeated, the last
                    // one counts.
                    encoding = argv[++i];
                } else {
                    fail("option '--encoding' needs a value");
                }
                break;
            case Id::Help:
                answer(CommandLine::Action::Help);
                break;
            case Id::Version:
                answer(CommandLine::Action::Version);
                break;
            }
        } else {
            // One of Qt's: it stays, and so does its value.
            const std::string_view name = withoutDashes(arg);
            // Without '=' this is npos, and the substr below then gives the whole name.
            const std::size_t equals = name.find('=');
            const QtOption* option = qtOption(name.substr(0, equals));
            if (option == nullptr ||
                (equals != std::string_view::npos && option->value != Value::NextOrEq)) {
                fail("unknown option '" + std::string(arg) + "'");
                continue;
            }
            // kept never exceeds i, so no unread argument is overwritten. With "quorvel --edit
            // a.txt -platform offscreen", the last two move to indexes 1 and 2, and argc becomes
            // 3.
            argv[kept++] = argv[i];
            if (option->value == Value::None || equals != std::string_view::npos) {
                continue;
            }
            if (i + 1 == argc) {
                fail("option '" + std::string(arg) + "' needs a value");
                continue;
            }
            const std::string_view next = argv[++i];
            argv[kept++] = argv[i];
            // Compared by the table's name, so "-platform" and "--platform" both count; the last
            // one given wins.
            if (option->name == "platform") {
                line.platform = std::string(next);
            } else if (option->name == "display") {
                line.display = std::string(next);
            }
        }
    }
    // Looked up even after a failure or --help; fail then leaves the earlier outcome in place.
    // getenv gives null when the variable is not set, and needs a name that ends in a NUL.
    std::variant<const CodePage*, std::string> page =
        chosenCodePage(encoding, std::getenv(kEncodingVariable.data()));
    if (const auto* error = std::get_if<std::string>(&page)) {
        fail(*error);
    } else {
        line.page = std::get<const CodePage*>(page);
    }
    // When nothing was removed, argv[argc] is already null.
    if (kept < argc) {
        argv[kept] = nullptr; // as argv ends
    }
    argc = kept;
    return line;
}

// The span refers to a table of static storage, so it stays valid as long as the program runs.
std::span<const OwnOption> ownOptions() {
    return kOwnOptions;
}

completion::Program completionProgram() {
    using Taken = completion::Option::Takes;
    completion::Program program{std::string(kProgram), {}, {}};
    for (const OwnOption& own : kOwnOptions) {
        completion::Option option;
        option.name = own.name;
        option.letter = own.letter;
        switch (own.takes) {
        case Takes::Nothing:
            break;
        case Takes::Value:
            option.takes = Taken::Value;
            break;
        case Takes::OptionalFile:
            option.takes = Taken::OptionalFile;
            break;
        }
        if (own.id == Id::Encoding) {
            option.values.kind = completion::Values::Kind::OneOf;
            for (const CodePage& page : CodePage::all()) {
                option.values.names.emplace_back(page.name());
            }
        }
        program.options.push_back(std::move(option));
    }
    for (const QtOption& qt : kQtOptions) {
        completion::Option option;
        option.name = qt.name;
        // Offered with one dash, though the parser takes two as well.
        option.oneDash = true;
        // Next and NextOrEq become the same here: the completion learns that a value follows, not
        // that '=' may join it.
        if (qt.value != Value::None) {
            option.takes = Taken::Value;
        }
        if (qt.file) {
            option.values.kind = completion::Values::Kind::File;
        }
        program.options.push_back(std::move(option));
    }
    return program;
}

std::string usage() {
    std::string out(kUsage);
    const auto fill = [&out](std::string_view place, std::string_view text) {
        // Replaces every occurrence, as {limit} stands in the text more than once. The search
        // resumes behind the inserted text, so it ends even if that text contains the placeholder.
        for (std::size_t at = out.find(place); at != std::string::npos;
             at = out.find(place, at + text.size())) {
            out.replace(at, place.size(), text);
        }
    };
    std::string functions;
    for (const DialogFunction* function : dialogFunctions()) {
        functions += (functions.empty() ? "" : ", ") + std::string(function->identifier);
    }
    fill("{functions}", functions);
    fill("{limit}", kMaxMessageSizeText);
    // Laid out last, so that the layout sees the real names and limit instead of the placeholders.
    return laidOutHelp(out);
}

std::string version() {
    // The package and version macros must be string literals, since they are joined with their
    // neighbours at compile time.
    return std::string(kProgram) + " (" QUORVEL_PACKAGE ") " QUORVEL_VERSION "\n";
}

} // namespace quorvel::app
