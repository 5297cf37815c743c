// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/optiontable.h"

#include "cli/functions.h"
#include "cli/names.h"
#include "core/generator.h"
#include "core/messagelimit.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <getopt.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::cli {

namespace {

using completion::Values;

Values aFile() {
    return {Values::Kind::File, {}};
}
Values shapesOffered() {
    return offeredNames(Values::Kind::OneOf, static_cast<int>(kCallShapes.size()),
                        [](int i) { return shapeName(kCallShapes[i]); });
}
Values comparisonsOffered() {
    return offeredNames(Values::Kind::OneOf, kComparisonCount, comparisonName);
}
Values callsOffered() {
    return offeredNames(Values::Kind::OneOf, static_cast<int>(commandLineFunctions().size()),
                        callName);
}
Values encodingsOffered() {
    const auto pages = CodePage::all();
    return offeredNames(Values::Kind::OneOf, static_cast<int>(pages.size()),
                        [&pages](int i) { return std::string(pages[i].name()); });
}

// Each shared row: the long name, the letter, the value, the scope, the input that other
// options set too; below, the step that takes the value and what completions offer for it. The
// functions' own rows follow in the table (their units: messagedlgoptions.cpp,
// messageboxoptions.cpp).
// clang-format off
constexpr OptionRow kSharedRows[] = {
    {"shape", 's', Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.shape = parseShape(v); },
     shapesOffered},
    {"message", 'm', Value::Required, Scope::Every, "message",
     [](Options& o, std::string_view v) {
         o.message = MessageInput{MessageInput::Form::Text, normalizeLineBreaks(v)}; }},
    {"message-file", 'f', Value::Required, Scope::Every, "message",
     [](Options& o, std::string_view v) {
         o.message = MessageInput{MessageInput::Form::File, std::string(v)}; },
     aFile},
    {"buttons", 'b', Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.buttons = std::string(v); }},
    {"returns", 'r', Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.returnValues = std::string(v); }},
    {"break-lines", 'l', Value::None, Scope::Chosen, {},
     [](Options& o, std::string_view) { o.breakLines = true; }},
    {"help", 'h', Value::None, Scope::Every, {},
     [](Options& o, std::string_view) { o.action = Action::Help; }},
    {"version", 0, Value::None, Scope::Every, {},
     [](Options& o, std::string_view) { o.action = Action::Version; }},
    {"from-call", 0, Value::Required, Scope::Every, {},
     [](Options& o, std::string_view v) { o.callFile = std::string(v); },
     aFile},
    {"message-code", 0, Value::Required, Scope::Every, "message",
     [](Options& o, std::string_view v) {
         o.message = MessageInput{MessageInput::Form::Code, normalizeLineBreaks(v)}; }},
    {"caption", 0, Value::Required, Scope::Chosen, "caption",
     [](Options& o, std::string_view v) {
         o.caption = CaptionInput{normalizeLineBreaks(v), false}; }},
    {"caption-code", 0, Value::Required, Scope::Chosen, "caption",
     [](Options& o, std::string_view v) {
         o.caption = CaptionInput{normalizeLineBreaks(v), true}; }},
    {"default-button", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.defaultButton = std::string(v); }},
    {"compare", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.comparison = parseComparison(v); },
     comparisonsOffered},
    {"call", 0, Value::Required, Scope::Every, {},
     [](Options& o, std::string_view v) {
         o.call = commandLineFunctions()[static_cast<std::size_t>(parseOneOf(
             "--call", v, static_cast<int>(commandLineFunctions().size()), callName))]; },
     callsOffered},
    {"edit", 0, Value::OptionalPath, Scope::Every, {},
     [](Options& o, std::string_view v) { o.editFile = std::string(v); }},
    {"encoding", 0, Value::Required, Scope::Every, {},
     [](Options& o, std::string_view v) { o.encoding = std::string(v); },
     encodingsOffered},
};
// clang-format on

// The table, built once: the shared rows, then each function's own.
struct Table {
    std::vector<TableOption> options;
    std::vector<option> longOptions;
    std::string shortOptions;
};

// What getopt_long returns for a row: its letter, or a code past every character.
constexpr int kFirstLongCode = 256;

int argumentOf(Value value) {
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

const Table& table() {
    static const Table built = [] {
        Table t;
        for (const OptionRow& row : kSharedRows) {
            t.options.push_back({&row, nullptr});
        }
        for (const CommandLineFunction* function : commandLineFunctions()) {
            for (const OptionRow& row : function->own) {
                t.options.push_back({&row, function});
            }
        }
        if (t.options.size() > kMaxOptions) {
            throw std::logic_error("more options than Options::inEffect holds");
        }
        // '+' stops at the first argument that is not an option, where GNU getopt would
        // move it to the end and go on; ':' tells a missing value apart from an unknown
        // option. Then each letter, with ':' when it takes a value and "::" when it may.
        t.shortOptions = "+:";
        for (std::size_t i = 0; i < t.options.size(); ++i) {
            const OptionRow& row = *t.options[i].row;
            // A name that several functions' rows share is one option to getopt_long: the
            // first row's (see namesakes).
            if (std::ranges::any_of(t.longOptions, [&row](const option& o) {
                    return std::string_view(o.name) == row.name;
                })) {
                continue;
            }
            const int code = row.letter != 0 ? row.letter : kFirstLongCode + static_cast<int>(i);
            t.longOptions.push_back({row.name, argumentOf(row.value), nullptr, code});
            if (row.letter != 0) {
                t.shortOptions += row.letter;
                if (row.value != Value::None) {
                    t.shortOptions += ':';
                }
                if (row.value == Value::OptionalPath) {
                    t.shortOptions += ':';
                }
            }
        }
        t.longOptions.push_back({nullptr, 0, nullptr, 0});
        return t;
    }();
    return built;
}

// The place in the table of the option getopt_long returned as code; none for a code no
// row has.
std::optional<std::size_t> placeOf(int code) {
    const std::vector<TableOption>& options = table().options;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const OptionRow& row = *options[i].row;
        if ((row.letter != 0 ? row.letter : kFirstLongCode + static_cast<int>(i)) == code) {
            return i;
        }
    }
    return std::nullopt;
}

// The long name of the option getopt_long returns as code; empty for none.
std::string_view longNameOf(int code) {
    const std::optional<std::size_t> at = placeOf(code);
    return at ? std::string_view(table().options[*at].row->name) : std::string_view();
}

// The places of the rows of one long name: a shared row and the own rows of functions
// whose values differ (-s's shapes), or own rows of several functions (--function). Each
// takes the option's value in its turn, and those that accept it are in effect.
std::vector<std::size_t> namesakes(std::string_view name) {
    std::vector<std::size_t> places;
    const std::vector<TableOption>& options = table().options;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i].row->name == name) {
            places.push_back(i);
        }
    }
    return places;
}

// A long option getopt_long did not take. Printing nothing, getopt_long reports a name it does
// not know and a prefix of several long names alike; the table tells them apart: the name
// is ambiguous when several long names begin with it, and those are the ones it could be.
std::string unknownLongOption(std::string_view arg) {
    std::string_view name = arg.substr(2);
    name = name.substr(0, name.find('='));
    std::string candidates;
    int count = 0;
    for (const option& option : table().longOptions) {
        if (option.name != nullptr && std::string_view(option.name).starts_with(name)) {
            candidates += " --" + std::string(option.name);
            ++count;
        }
    }
    if (!name.empty() && count > 1) {
        return "option '--" + std::string(name) + "' is ambiguous (could be" + candidates + ")";
    }
    return "unknown option '--" + std::string(name) + "'";
}

// Whether the option applies to the function's calls.
bool appliesTo(const TableOption& option, const CommandLineFunction& function) {
    if (option.owner != nullptr) {
        return option.owner == &function;
    }
    if (option.row->scope == Scope::Every) {
        return true;
    }
    for (const std::string_view name : function.shared) {
        if (name == option.row->name) {
            return true;
        }
    }
    return false;
}

// Marks row as the option in effect for its input.
void markInEffect(Options& options, std::size_t place) {
    const std::vector<TableOption>& rows = table().options;
    if (!rows[place].row->input.empty()) {
        for (std::size_t other = 0; other < rows.size(); ++other) {
            if (rows[other].row->input == rows[place].row->input) {
                options.inEffect.reset(other);
            }
        }
    }
    options.inEffect.set(place);
}

// How messages name the functions of an option: each by how messages call it, with --call's
// name where it is not the function written without --call.
std::string functionsNamed(const TableOption& option) {
    std::string out;
    for (const CommandLineFunction* function : commandLineFunctions()) {
        if (!appliesTo(option, *function)) {
            continue;
        }
        out += out.empty() ? "" : " and ";
        out += function->call.called;
        if (function != &firstFunction()) {
            out += " (--call " + std::string(function->call.name) + ")";
        }
    }
    return out;
}

} // namespace

std::span<const TableOption> optionTable() {
    return table().options;
}

completion::Program completionProgram() {
    using Takes = completion::Option::Takes;
    completion::Program program{std::string(kProgram), {}, "call"};
    for (const TableOption& entry : table().options) {
        const OptionRow& row = *entry.row;
        // A later row of a name (namesakes) offers its names where its function is called.
        const auto first = std::ranges::find_if(
            program.options, [&row](const completion::Option& o) { return o.name == row.name; });
        if (first != program.options.end()) {
            if (entry.owner != nullptr && row.offer != nullptr) {
                Values values = row.offer();
                if (values != first->values) {
                    first->selected.emplace_back(entry.owner->call.name, std::move(values));
                }
            }
            continue;
        }
        completion::Option option;
        option.name = row.name;
        option.letter = row.letter;
        if (row.value == Value::Required) {
            option.takes = Takes::Value;
        } else if (row.value == Value::OptionalPath) {
            option.takes = Takes::OptionalFile;
        }
        if (row.offer != nullptr) {
            option.values = row.offer();
        }
        // An own option of several functions with one name is one option, whose names are
        // those of the function that --call names (the first row's without it).
        const auto same =
            std::ranges::find(program.options, option.name, &completion::Option::name);
        if (same != program.options.end()) {
            if (entry.owner != nullptr && option.values != same->values) {
                same->selected.emplace_back(std::string(entry.owner->call.name),
                                            std::move(option.values));
            }
            continue;
        }
        if (entry.owner == nullptr) {
            // A shared option's names may be those of each function.
            std::vector<std::pair<std::string, Values>> byFunction;
            for (const CommandLineFunction* function : commandLineFunctions()) {
                if (function->offered == nullptr) {
                    continue;
                }
                if (std::optional<Values> values = function->offered(row.name)) {
                    if (function == &firstFunction()) {
                        option.values = *values;
                    }
                    byFunction.emplace_back(function->call.name, std::move(*values));
                }
            }
            for (auto& [name, values] : byFunction) {
                if (values != option.values) {
                    option.selected.emplace_back(name, std::move(values));
                }
            }
        }
        program.options.push_back(std::move(option));
    }
    return program;
}

void refuseOptionsOfOtherFunctions(const Options& options, const CommandLineFunction& function) {
    const std::vector<TableOption>& rows = table().options;
    const auto namesakeApplies = [&](std::size_t place) {
        return std::ranges::any_of(namesakes(rows[place].row->name), [&](std::size_t other) {
            return options.inEffect.test(other) && appliesTo(rows[other], function);
        });
    };
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (options.inEffect.test(place) && !appliesTo(rows[place], function) &&
            !namesakeApplies(place)) {
            // A row of the name that the function has refused the value: its reason.
            for (const std::size_t other : namesakes(rows[place].row->name)) {
                const auto refused = options.refusedByNamesakes.find(other);
                if (refused != options.refusedByNamesakes.end() &&
                    appliesTo(rows[other], function)) {
                    throw UsageError{refused->second};
                }
            }
            throw UsageError{"option '--" + std::string(rows[place].row->name) + "' applies to " +
                             functionsNamed(rows[place]) + ", not to " +
                             std::string(function.call.called)};
        }
    }
}

Options parseOptions(std::span<char* const> args) {
    std::string program(kProgram);
    std::vector<char*> argv{program.data()};
    argv.insert(argv.end(), args.begin(), args.end());
    const int argc = static_cast<int>(argv.size());
    // As main's argv ends: getopt_long may read argv[argc] (MinGW's does, when it permutes).
    argv.push_back(nullptr);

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
    // Whether --edit came without its FILE, which may then follow "--".
    bool editWithoutFile = false;
    while (true) {
        // Where getopt_long reads next: optind, or the first argument at the start.
        const int before = std::max(optind, 1);
        const int code = getopt_long(argc, argv.data(), table().shortOptions.c_str(),
                                     table().longOptions.data(), nullptr);
        if (code == -1) {
            // quorvel-gen takes no arguments besides its options, but for --edit's FILE as
            // the one argument after "--" (which getopt_long has then passed over).
            const bool ended = optind == before + 1 && std::string_view(argv[before]) == "--";
            if (ended && editWithoutFile && optind < argc) {
                options.editFile = std::string(argv[optind++]);
            }
            if (optind >= argc) {
                break;
            }
            note("unexpected argument '" + std::string(argv[optind]) + "'");
            if (ended) {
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
            const std::string_view given(argv[optind - 1]);
            if (given.starts_with("--") && given.find('=') != std::string_view::npos) {
                // A value given to a long option that takes none, which MinGW's getopt_long
                // reports as a missing one (glibc's as '?', above).
                note("option '--" + std::string(longNameOf(optopt)) + "' takes no value");
                continue;
            }
            const std::string shown = std::string_view(argv[optind - 1]).starts_with("--")
                                          ? "--" + std::string(longNameOf(optopt))
                                          : "-" + std::string(1, static_cast<char>(optopt));
            note("option '" + shown + "' needs a value");
            continue;
        }
        const std::size_t place = *placeOf(code);
        const OptionRow& row = *table().options[place].row;
        std::string_view value = optarg != nullptr ? optarg : "";
        if (row.value == Value::OptionalPath) {
            editWithoutFile = optarg == nullptr;
            if (optarg == nullptr) {
                value = kStandardInputPath;
                if (optind < argc &&
                    (argv[optind][0] != '-' || argv[optind] == kStandardInputPath)) {
                    value = argv[optind++];
                    editWithoutFile = false;
                }
            }
        }
        // Each row of the name takes the value; the last option given of the name counts.
        std::string refusals;
        bool taken = false;
        const std::vector<std::size_t> places = namesakes(row.name);
        for (const std::size_t at : places) {
            options.inEffect.reset(at);
        }
        for (const std::size_t at : places) {
            options.refusedByNamesakes.erase(at);
            try {
                table().options[at].row->take(options, value);
                markInEffect(options, at);
                taken = true;
            } catch (const UsageError& error) {
                refusals += (refusals.empty() ? "" : "; ") + error.message;
                options.refusedByNamesakes[at] = error.message;
            }
        }
        if (!taken) {
            note(refusals);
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
