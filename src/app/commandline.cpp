// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "commandline.h"

#include "core/messagelimit.h"

#include <array>
#include <cstdlib>
#include <variant>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

namespace quorvel::app {

namespace {

constexpr std::string_view kEdit = "--edit";
constexpr std::string_view kEncoding = "--encoding";

// How a Qt option takes its value.
enum class Value {
    None,     // -reverse
    Next,     // -platform NAME: the next argument, whatever it looks like
    NextOrEq, // -style NAME or -style=NAME
};

struct QtOption {
    std::string_view name; // without its dash
    Value value;
};

// The options Qt reads from every application's command line, as Qt reads them: after one
// dash or two, the name in full.
constexpr std::array<QtOption, 22> kQtOptions{{
    // QCoreApplication
    {"qmljsdebugger", Value::NextOrEq},
    // QGuiApplication
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"reverse", Value::None},
    {"session", Value::Next},
    {"style", Value::NextOrEq},
    {"testability", Value::None},
    // The X11 platform plug-in, and QGuiApplication where that plug-in is the default
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"title", Value::Next},
    {"icon", Value::Next},
    {"name", Value::Next},
    {"visual", Value::Next},
    {"nograb", Value::None},
    {"dograb", Value::None},
    // QApplication
    {"stylesheet", Value::NextOrEq},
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
    return arg.substr(arg.starts_with("--") ? 2 : 1);
}

constexpr std::string_view kUsage = R"(quorvel [--edit [FILE]] [--encoding NAME] [QT-OPTION]...
Composes MessageDlg calls for Object Pascal in a window.
      --edit [FILE]         edit the call in FILE; - or no FILE reads standard input; when
                            the window is closed, the text goes to standard output with
                            the last generated call in the call's place; at most {limit}
      --encoding NAME       the code page of a FILE that is not UTF-8: windows-1250 to
                            windows-1258, iso-8859-1 to iso-8859-16 (default windows-1252,
                            or QUORVEL_ENCODING)
      --help                print this usage and exit
      --version             print the version and exit
Qt's standard options are taken as well, such as -platform NAME, -style NAME,
-stylesheet FILE, -reverse or -qwindowtitle TITLE; see quorvel(1).
Exit status: 0 the window was closed; 1 no display, or no call could be read; 2 bad
command line or unreadable FILE; 3 standard output not writable; 4 input larger than
{limit}; 5 out of memory.
)";

} // namespace

CommandLine readCommandLine(int& argc, char** argv) {
    CommandLine line;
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

    int kept = argc > 0 ? 1 : 0;
    bool optionsEnded = false;
    std::optional<std::string_view> encoding;
    for (int i = kept; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            fail("unexpected argument '" + std::string(arg) + "'");
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == kEdit || (arg.starts_with(kEdit) && arg[kEdit.size()] == '=')) {
            if (line.edit) {
                fail("--edit may be given only once");
            }
            line.edit = true;
            if (arg != kEdit) {
                line.path = std::string(arg.substr(kEdit.size() + 1));
            } else if (i + 1 < argc &&
                       (argv[i + 1][0] != '-' || argv[i + 1] == std::string_view("-"))) {
                line.path = argv[++i];
            }
        } else if (arg == kEncoding ||
                   (arg.starts_with(kEncoding) && arg[kEncoding.size()] == '=')) {
            if (arg != kEncoding) {
                encoding = arg.substr(kEncoding.size() + 1);
            } else if (i + 1 < argc) {
                encoding = argv[++i];
            } else {
                fail("option '--encoding' needs a value");
            }
        } else if (arg == "--help") {
            answer(CommandLine::Action::Help);
        } else if (arg == "--version") {
            answer(CommandLine::Action::Version);
        } else if (arg.starts_with("--help=") || arg.starts_with("--version=")) {
            fail("option '" + std::string(arg.substr(0, arg.find('='))) + "' takes no value");
        } else {
            // One of Qt's: it stays, and so does its value.
            const std::string_view name = withoutDashes(arg);
            const std::size_t equals = name.find('=');
            const QtOption* option = qtOption(name.substr(0, equals));
            if (option == nullptr ||
                (equals != std::string_view::npos && option->value != Value::NextOrEq)) {
                fail("unknown option '" + std::string(arg) + "'");
                continue;
            }
            argv[kept++] = argv[i];
            if (option->value == Value::None || equals != std::string_view::npos) {
                continue;
            }
            if (i + 1 == argc) {
                fail("option '" + std::string(arg) + "' needs a value");
                continue;
            }
            const std::string_view value = argv[++i];
            argv[kept++] = argv[i];
            if (option->name == "platform") {
                line.platform = std::string(value);
            } else if (option->name == "display") {
                line.display = std::string(value);
            }
        }
    }
    std::variant<const CodePage*, std::string> page =
        chosenCodePage(encoding, std::getenv(kEncodingVariable.data()));
    if (const auto* error = std::get_if<std::string>(&page)) {
        fail(*error);
    } else {
        line.page = std::get<const CodePage*>(page);
    }
    if (kept < argc) {
        argv[kept] = nullptr; // as argv ends
    }
    argc = kept;
    return line;
}

std::string usage() {
    std::string out(kUsage);
    constexpr std::string_view place = "{limit}";
    for (std::size_t at = out.find(place); at != std::string::npos; at = out.find(place, at)) {
        out.replace(at, place.size(), kMaxMessageSizeText);
    }
    return out;
}

std::string version() {
    return std::string(kProgram) + " " + QUORVEL_VERSION + "\n";
}

} // namespace quorvel::app
