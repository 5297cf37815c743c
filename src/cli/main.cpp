// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen: the code generator for scripts and editors. It takes the main window's
// inputs as options and writes the generated call to standard output.

#include "core/generator.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

namespace {

using namespace quorvel;

constexpr std::string_view kProgram = "quorvel-gen";

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;

// A bad command line: the message names the problem.
struct UsageError {
    std::string message;
};

std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// The names the options accept, all taken from the dialog vocabulary.
std::string buttonName(int i) {
    return lowered(kDialogButtons[i].caption);
}
std::string returnValueName(int i) {
    return lowered(kReturnValues[i].caption);
}
std::string dialogTypeName(int i) {
    return lowered(kDialogTypes[i].item);
}

// A call shape goes by the last word of its caption: "Message... Then" is "then".
std::string shapeName(const CallShapeInfo& info) {
    const std::string name = lowered(info.caption);
    const std::size_t space = name.rfind(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

template <typename NameOf>
std::string joinedNames(int count, NameOf nameOf, std::string_view separator) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            out += separator;
        }
        out += nameOf(i);
    }
    return out;
}

template <std::size_t N>
std::string tickedNames(const std::array<bool, N>& ticked, std::string (*nameOf)(int)) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
        if (ticked[i]) {
            out += out.empty() ? "" : ",";
            out += nameOf(static_cast<int>(i));
        }
    }
    return out.empty() ? "none" : out;
}

// The usage text; each {name} is filled from the dialog vocabulary and the start-up state.
constexpr std::string_view kUsage = R"(quorvel-gen [OPTION]...
  -s, --shape SHAPE         {shapes}                       (default {shape})
  -m, --message TEXT        the message text                            (default {message})
  -f, --message-file FILE   read the message text from FILE; - reads standard input
  -b, --buttons LIST        dialog buttons, comma-separated, any order, any case:
                            {buttons};
                            an empty LIST ticks none                    (default {ticked})
  -r, --returns LIST        return values, the same names without help (default {returns})
  -t, --type TYPE           {types},
                            or the list's item index as a number (-1: no item selected)
                                                                        (default {type})
  -c, --help-context TEXT   the help-context field's text, used as typed (default {help})
  -l, --break-lines         tick Break Lines
  -h, --help                usage;  --version
)";

void fill(std::string& text, std::string_view place, std::string_view value) {
    const std::size_t at = text.find(place);
    if (at != std::string::npos) {
        text.replace(at, place.size(), value);
    }
}

std::string usage() {
    const DialogRequest defaults;
    std::string out(kUsage);
    fill(out, "{shapes}",
         joinedNames(
             static_cast<int>(kCallShapes.size()), [](int i) { return shapeName(kCallShapes[i]); },
             " | "));
    fill(out, "{shape}", shapeName(callShapeInfo(defaults.shape)));
    fill(out, "{message}", defaults.message.empty() ? "empty" : defaults.message);
    fill(out, "{buttons}", joinedNames(kButtonCount, buttonName, " "));
    fill(out, "{ticked}", tickedNames(defaults.buttons, buttonName));
    fill(out, "{returns}", tickedNames(defaults.returnValues, returnValueName));
    fill(out, "{types}", joinedNames(kDialogTypeCount, dialogTypeName, " | "));
    fill(out, "{type}", lowered(dialogTypeFor(defaults.dialogTypeIndex).item));
    fill(out, "{help}", defaults.helpContext);
    return out;
}

// A comma-separated list of names, any case; an empty list ticks nothing.
template <std::size_t N>
std::array<bool, N> parseList(std::string_view option, std::string_view list,
                              std::string (*nameOf)(int)) {
    std::array<bool, N> ticked{};
    if (list.empty()) {
        return ticked;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = lowered(list.substr(start, comma - start));
        bool known = false;
        for (std::size_t i = 0; i < N; ++i) {
            if (name == nameOf(static_cast<int>(i))) {
                ticked[i] = known = true;
            }
        }
        if (!known) {
            throw UsageError{"unknown name '" + name + "' in " + std::string(option) +
                             " (known: " + joinedNames(static_cast<int>(N), nameOf, " ") + ")"};
        }
        if (comma == list.size()) {
            return ticked;
        }
        start = comma + 1;
    }
}

CallShape parseShape(std::string_view text) {
    const std::string name = lowered(text);
    for (const CallShapeInfo& info : kCallShapes) {
        if (name == shapeName(info)) {
            return info.shape;
        }
    }
    throw UsageError{"unknown shape '" + std::string(text) + "' (known: " +
                     joinedNames(
                         static_cast<int>(kCallShapes.size()),
                         [](int i) { return shapeName(kCallShapes[i]); }, " ") +
                     ")"};
}

int parseType(std::string_view text) {
    const std::string name = lowered(text);
    for (int i = 0; i < kDialogTypeCount; ++i) {
        if (name == dialogTypeName(i)) {
            return i;
        }
    }
    const bool numeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                           text[0] == '-' || text[0] == '+');
    if (numeric) {
        const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
        int index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        if (error == std::errc::result_out_of_range && end == digits.data() + digits.size()) {
            throw UsageError{"--type number '" + std::string(text) + "' is out of range"};
        }
        if (error == std::errc() && end == digits.data() + digits.size() &&
            !(text[0] == '+' && !digits.empty() && digits[0] == '-')) {
            return index;
        }
        throw UsageError{"--type number '" + std::string(text) + "' is not an integer"};
    }
    throw UsageError{"unknown type '" + std::string(text) +
                     "' (known: " + joinedNames(kDialogTypeCount, dialogTypeName, " ") +
                     ", or an integer item index)"};
}

std::string readAll(std::FILE* file) {
    std::string out;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        out.append(buffer, got);
    }
    return out;
}

std::string readMessageFile(const std::string& path) {
    if (path == "-") {
        std::string text = readAll(stdin);
        if (std::ferror(stdin)) {
            throw UsageError{"cannot read standard input: " + std::string(std::strerror(errno))};
        }
        return text;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        throw UsageError{"cannot open message file '" + path +
                         "': " + std::string(std::strerror(errno))};
    }
    std::string text = readAll(file);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        throw UsageError{"cannot read message file '" + path +
                         "': " + std::string(std::strerror(error))};
    }
    return text;
}

enum class Action { Generate, Help, Version };

struct Options {
    DialogRequest request;
    std::optional<std::string> messageFile; // set when the last message option was -f
    Action action = Action::Generate;
};

enum class OptionId {
    Shape,
    Message,
    MessageFile,
    Buttons,
    Returns,
    Type,
    HelpContext,
    BreakLines,
    Help,
    Version
};

struct OptionInfo {
    OptionId id;
    char shortName; // 0: long name only
    std::string_view longName;
    bool takesValue;
};

constexpr std::array<OptionInfo, 10> kOptions{{
    {OptionId::Shape, 's', "shape", true},
    {OptionId::Message, 'm', "message", true},
    {OptionId::MessageFile, 'f', "message-file", true},
    {OptionId::Buttons, 'b', "buttons", true},
    {OptionId::Returns, 'r', "returns", true},
    {OptionId::Type, 't', "type", true},
    {OptionId::HelpContext, 'c', "help-context", true},
    {OptionId::BreakLines, 'l', "break-lines", false},
    {OptionId::Help, 'h', "help", false},
    {OptionId::Version, 0, "version", false},
}};

// Applies one option; returns false when parsing should stop (help, version).
bool apply(Options& options, const OptionInfo& option, std::string_view value) {
    DialogRequest& request = options.request;
    const std::string name = "--" + std::string(option.longName);
    switch (option.id) {
    case OptionId::Shape:
        request.shape = parseShape(value);
        break;
    case OptionId::Message:
        request.message = normalizeLineBreaks(value);
        options.messageFile.reset();
        break;
    case OptionId::MessageFile:
        options.messageFile = std::string(value);
        break;
    case OptionId::Buttons:
        request.buttons = parseList<kButtonCount>(name, value, buttonName);
        break;
    case OptionId::Returns:
        request.returnValues = parseList<kReturnValueCount>(name, value, returnValueName);
        break;
    case OptionId::Type:
        request.dialogTypeIndex = parseType(value);
        break;
    case OptionId::HelpContext:
        request.helpContext = std::string(value);
        break;
    case OptionId::BreakLines:
        request.breakLines = true;
        break;
    case OptionId::Help:
        options.action = Action::Help;
        return false;
    case OptionId::Version:
        options.action = Action::Version;
        return false;
    }
    return true;
}

Options parse(std::span<char* const> args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto valueAfter = [&](const std::string& shown) {
            if (i + 1 >= args.size()) {
                throw UsageError{"option '" + shown + "' needs a value"};
            }
            return std::string_view(args[++i]);
        };

        if (arg.starts_with("--") && arg.size() > 2) {
            const std::size_t equals = arg.find('=');
            const std::string_view name = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
            const auto option = std::ranges::find(kOptions, name, &OptionInfo::longName);
            if (option == kOptions.end()) {
                throw UsageError{"unknown option '--" + std::string(name) + "'"};
            }
            std::string_view value;
            if (equals != arg.npos) {
                if (!option->takesValue) {
                    throw UsageError{"option '--" + std::string(name) + "' takes no value"};
                }
                value = arg.substr(equals + 1);
            } else if (option->takesValue) {
                value = valueAfter(std::string(arg));
            }
            if (!apply(options, *option, value)) {
                return options;
            }
        } else if (arg == "--") {
            // The end of the options; quorvel-gen takes no other arguments.
            if (i + 1 < args.size()) {
                throw UsageError{"unexpected argument '" + std::string(args[i + 1]) + "'"};
            }
        } else if (arg.starts_with('-') && arg.size() > 1) {
            // One or more short options: flags may be grouped, and an option that takes
            // a value takes the rest of the argument or, if nothing is left, the next one.
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const auto option = std::ranges::find(kOptions, arg[k], &OptionInfo::shortName);
                if (arg[k] == 0 || option == kOptions.end()) {
                    throw UsageError{"unknown option '-" + std::string(1, arg[k]) + "'"};
                }
                std::string_view value;
                if (option->takesValue) {
                    value = k + 1 < arg.size() ? arg.substr(k + 1)
                                               : valueAfter("-" + std::string(1, arg[k]));
                }
                if (!apply(options, *option, value)) {
                    return options;
                }
                if (option->takesValue) {
                    break;
                }
            }
        } else {
            throw UsageError{"unexpected argument '" + std::string(arg) + "'"};
        }
    }
    if (options.messageFile) {
        options.request.message = normalizeLineBreaks(readMessageFile(*options.messageFile));
    }
    return options;
}

bool writeAll(std::FILE* file, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // A reader that has gone away is a standard output that cannot be written (status 3),
    // not a reason to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    try {
        options = parse(std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram.data(),
                     error.message.c_str(), kProgram.data());
        return kExitUsage;
    }

    std::string output;
    switch (options.action) {
    case Action::Help:
        output = usage();
        break;
    case Action::Version:
        output = std::string(kProgram) + " " + QUORVEL_VERSION + "\n";
        break;
    case Action::Generate: {
        std::optional<std::string> text = generate(options.request);
        if (!text) {
            std::fprintf(stderr, "%s\n", std::string(kNotReadyMessage).c_str());
            return kExitRefused;
        }
        output = std::move(*text);
        break;
    }
    }
    if (!writeAll(stdout, output)) {
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram.data(),
                     std::strerror(errno));
        return kExitOutput;
    }
    return kExitOk;
}
