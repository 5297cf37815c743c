// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/optiontable.h"

#include "cli/functions.h"
#include "cli/messageboxoptions.h"
#include "cli/messagedlgoptions.h"
#include "cli/names.h"
#include "core/generator.h"
#include "core/messagelimit.h"

#include <array>
#include <cstdlib>
#include <getopt.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::cli {

namespace {

constexpr Functions kMessageDlg = functionsOf(CallKind::MessageDlg);
constexpr Functions kMessageBox = functionsOf(CallKind::MessageBox);
constexpr Functions kBoth = kMessageDlg | kMessageBox;

// Each row: the long name, the letter, the value, the functions, the input that other
// options set too; below, the step that takes the value.
// clang-format off
constexpr OptionRow kOptionRows[] = {
    {"shape", 's', Value::Required, kBoth, {},
     [](Options& o, std::string_view v) { o.shape = parseShape(v); }},
    {"message", 'm', Value::Required, kEveryFunction, "message",
     [](Options& o, std::string_view v) {
         o.message = MessageInput{MessageInput::Form::Text, normalizeLineBreaks(v)}; }},
    {"message-file", 'f', Value::Required, kEveryFunction, "message",
     [](Options& o, std::string_view v) {
         o.message = MessageInput{MessageInput::Form::File, std::string(v)}; }},
    {"buttons", 'b', Value::Required, kBoth, {},
     [](Options& o, std::string_view v) { o.buttons = std::string(v); }},
    {"returns", 'r', Value::Required, kBoth, {},
     [](Options& o, std::string_view v) { o.returnValues = std::string(v); }},
    {"type", 't', Value::Required, kMessageDlg, {},
     [](Options& o, std::string_view v) { o.dialogTypeIndex = parseType(v); }},
    {"help-context", 'c', Value::Required, kMessageDlg, {},
     [](Options& o, std::string_view v) { o.helpContext = std::string(v); }},
    {"break-lines", 'l', Value::None, kBoth, {},
     [](Options& o, std::string_view) { o.breakLines = true; }},
    {"help", 'h', Value::None, kEveryFunction, {},
     [](Options& o, std::string_view) { o.action = Action::Help; }},
    {"version", 0, Value::None, kEveryFunction, {},
     [](Options& o, std::string_view) { o.action = Action::Version; }},
    {"from-call", 0, Value::Required, kEveryFunction, {},
     [](Options& o, std::string_view v) { o.callFile = std::string(v); }},
    {"message-code", 0, Value::Required, kEveryFunction, "message",
     [](Options& o, std::string_view v) {
         o.message = MessageInput{MessageInput::Form::Code, normalizeLineBreaks(v)}; }},
    {"caption", 0, Value::Required, kBoth, "caption",
     [](Options& o, std::string_view v) {
         o.caption = CaptionInput{normalizeLineBreaks(v), false}; }},
    {"caption-code", 0, Value::Required, kBoth, "caption",
     [](Options& o, std::string_view v) {
         o.caption = CaptionInput{normalizeLineBreaks(v), true}; }},
    {"no-caption", 0, Value::None, kMessageDlg, "caption",
     [](Options& o, std::string_view) { o.caption = CaptionInput{}; }},
    {"default-button", 0, Value::Required, kBoth, {},
     [](Options& o, std::string_view v) { o.defaultButton = std::string(v); }},
    {"compare", 0, Value::Required, kBoth, {},
     [](Options& o, std::string_view v) { o.comparison = parseComparison(v); }},
    {"call", 0, Value::Required, kEveryFunction, {},
     [](Options& o, std::string_view v) {
         o.call = static_cast<CallKind>(
             parseOneOf("--call", v, static_cast<int>(callFunctions().size()), callName)); }},
    {"icon", 0, Value::Required, kMessageBox, {},
     [](Options& o, std::string_view v) { o.icon = parseIcon(v); }},
    {"modality", 0, Value::Required, kMessageBox, {},
     [](Options& o, std::string_view v) { o.modality = parseModality(v); }},
    {"flags", 0, Value::Required, kMessageBox, {},
     [](Options& o, std::string_view v) { o.otherFlags = parseOtherFlags(v); }},
    {"function", 0, Value::Required, kMessageBox, {},
     [](Options& o, std::string_view v) { o.function = parseBoxFunction(v); }},
    {"handle", 0, Value::Required, kMessageBox, {},
     [](Options& o, std::string_view v) { o.handle = normalizeLineBreaks(v); }},
    {"edit", 0, Value::OptionalPath, kEveryFunction, {},
     [](Options& o, std::string_view v) { o.editFile = std::string(v); }},
    {"encoding", 0, Value::Required, kEveryFunction, {},
     [](Options& o, std::string_view v) { o.encoding = std::string(v); }},
};
// clang-format on
constexpr std::span kOptions{kOptionRows};
static_assert(kOptions.size() <= kMaxOptions);

// What getopt_long returns for a row: its letter, or a code past every character.
constexpr int kFirstLongCode = 256;
constexpr int codeOf(std::size_t row) {
    return kOptions[row].letter != 0 ? kOptions[row].letter
                                     : kFirstLongCode + static_cast<int>(row);
}

// The row getopt_long returned as code; none for a code no row has.
const OptionRow* rowOf(int code) {
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        if (codeOf(row) == code) {
            return &kOptions[row];
        }
    }
    return nullptr;
}

constexpr int argumentOf(Value value) {
    switch (value) {
    case Value::None:
        return no_argument;
    case Value::Required:
        return required_argument;
    case Value::OptionalPath:
        return optional_argument;
    }
    return no_argument;
}

// getopt_long's long options, in the table's order, ended by an empty one.
constexpr std::array<option, kOptions.size() + 1> kLongOptions = [] {
    std::array<option, kOptions.size() + 1> out{};
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        out[row] = {kOptions[row].name, argumentOf(kOptions[row].value), nullptr, codeOf(row)};
    }
    return out;
}();

// '+' stops at the first argument that is not an option, where GNU getopt would move it to
// the end and go on; ':' tells a missing value apart from an unknown option. Then each
// letter, with ':' when it takes a value and "::" when it may.
constexpr std::array<char, 2 + 3 * kOptions.size() + 1> kShortOptions = [] {
    std::array<char, 2 + 3 * kOptions.size() + 1> out{};
    std::size_t at = 0;
    out[at++] = '+';
    out[at++] = ':';
    for (const OptionRow& row : kOptions) {
        if (row.letter != 0) {
            out[at++] = row.letter;
            if (row.value != Value::None) {
                out[at++] = ':';
            }
            if (row.value == Value::OptionalPath) {
                out[at++] = ':';
            }
        }
    }
    return out;
}();

// The long name of the option getopt_long returns as code; empty for none.
std::string_view longNameOf(int code) {
    const OptionRow* row = rowOf(code);
    return row != nullptr ? row->name : std::string_view();
}

// A long option getopt_long did not take. Printing nothing, getopt_long reports a name it does
// not know and a prefix of several long names alike; the table tells them apart: the name
// is ambiguous when several long names begin with it, and those are the ones it could be.
std::string unknownLongOption(std::string_view arg) {
    std::string_view name = arg.substr(2);
    name = name.substr(0, name.find('='));
    std::string candidates;
    int count = 0;
    for (const OptionRow& row : kOptions) {
        if (std::string_view(row.name).starts_with(name)) {
            candidates += " --" + std::string(row.name);
            ++count;
        }
    }
    if (!name.empty() && count > 1) {
        return "option '--" + std::string(name) + "' is ambiguous (could be" + candidates + ")";
    }
    return "unknown option '--" + std::string(name) + "'";
}

// Marks row as the option in effect for its input.
void markInEffect(Options& options, const OptionRow& row) {
    if (!row.input.empty()) {
        for (std::size_t other = 0; other < kOptions.size(); ++other) {
            if (kOptions[other].input == row.input) {
                options.inEffect.reset(other);
            }
        }
    }
    options.inEffect.set(static_cast<std::size_t>(&row - kOptions.data()));
}

// How messages name the functions of an option: each by how messages call it, with --call's
// name where it is not the function written without --call.
std::string functionsNamed(Functions functions) {
    std::string out;
    for (const CallFunction& function : callFunctions()) {
        if ((functions & functionsOf(function.kind)) == 0) {
            continue;
        }
        out += out.empty() ? "" : " and ";
        out += function.called;
        if (&function != callFunctions().data()) {
            out += " (--call " + std::string(function.name) + ")";
        }
    }
    return out;
}

} // namespace

std::span<const OptionRow> optionTable() {
    return kOptions;
}

void refuseOptionsOfOtherFunctions(const Options& options, CallKind kind) {
    for (std::size_t row = 0; row < kOptions.size(); ++row) {
        if (options.inEffect.test(row) && (kOptions[row].functions & functionsOf(kind)) == 0) {
            throw UsageError{"option '--" + std::string(kOptions[row].name) + "' applies to " +
                             functionsNamed(kOptions[row].functions) + ", not to " +
                             std::string(callFunction(kind).called)};
        }
    }
}

Options parseOptions(std::span<char* const> args) {
    std::string program(kProgram);
    std::vector<char*> argv{program.data()};
    argv.insert(argv.end(), args.begin(), args.end());
    const int argc = static_cast<int>(argv.size());

    // getopt_long keeps its place in globals: start it afresh, and let it print nothing.
    optind = 0;
    opterr = 0;
    Options options;
    // The first fault counts; reading goes on after it, to find --edit's FILE.
    std::optional<std::string> fault;
    const auto note = [&fault](std::string message) {
        if (!fault) {
            fault = std::move(message);
        }
    };
    while (true) {
        const int code =
            getopt_long(argc, argv.data(), kShortOptions.data(), kLongOptions.data(), nullptr);
        if (code == -1) {
            // quorvel-gen takes no arguments besides its options, before or after "--".
            if (optind >= argc) {
                break;
            }
            note("unexpected argument '" + std::string(argv[optind]) + "'");
            if (std::string_view(argv[optind - 1]) == "--") {
                break;
            }
            ++optind; // the options after it are read all the same
            continue;
        }
        // A long option is finished with its argument, and so is a short option that misses
        // its value: each is the argument before optind.
        if (code == '?') {
            if (optopt == 0) {
                note(unknownLongOption(argv[optind - 1]));
            } else if (const std::string_view name = longNameOf(optopt); !name.empty()) {
                // Only a long option can get a value it does not take.
                note("option '--" + std::string(name) + "' takes no value");
            } else {
                note("unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'");
            }
            continue;
        }
        if (code == ':') {
            const std::string shown = std::string_view(argv[optind - 1]).starts_with("--")
                                          ? "--" + std::string(longNameOf(optopt))
                                          : "-" + std::string(1, static_cast<char>(optopt));
            note("option '" + shown + "' needs a value");
            continue;
        }
        const OptionRow& row = *rowOf(code);
        std::string_view value = optarg != nullptr ? optarg : "";
        if (row.value == Value::OptionalPath && optarg == nullptr) {
            value = kStandardInputPath;
            if (optind < argc && (argv[optind][0] != '-' || argv[optind] == kStandardInputPath)) {
                value = argv[optind++];
            }
        }
        try {
            row.take(options, value);
            markInEffect(options, row);
        } catch (const UsageError& error) {
            note(error.message);
        }
        // Help and the version stop the reading, unless a fault came before them.
        if (options.action != Action::Generate && !fault) {
            return options;
        }
    }
    if (!fault && options.editFile && options.callFile) {
        note("--edit and --from-call cannot be given together: --edit reads its call from its "
             "own FILE");
    }
    if (std::variant<const CodePage*, std::string> page =
            chosenCodePage(options.encoding, std::getenv(kEncodingVariable.data()));
        const auto* error = std::get_if<std::string>(&page)) {
        note(*error);
    } else {
        options.page = std::get<const CodePage*>(page);
    }
    const bool messageFromStandardInput = options.message &&
                                          options.message->form == MessageInput::Form::File &&
                                          options.message->value == kStandardInputPath;
    if (!fault && messageFromStandardInput &&
        (options.callFile == kStandardInputPath || options.editFile == kStandardInputPath)) {
        note(std::string("the call (") + (options.editFile ? "--edit -" : "--from-call -") +
             ") and the message (--message-file -) cannot both come from standard input");
    }
    if (fault) {
        throw UsageError{*fault, options.editFile};
    }
    return options;
}

} // namespace quorvel::cli
