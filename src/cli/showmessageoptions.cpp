// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The ShowMessage family's part of quorvel-gen: --function, --args, --x and --y, with the
// message options and -l that every function takes.

#include "cli/functions.h"
#include "cli/names.h"
#include "cli/sharedinputs.h"
#include "core/showmessage.h"
#include "core/showmessagefunction.h"
#include "core/text.h"

namespace quorvel::cli {

namespace {

// Maps a position in kShowFunctions to the name used there; parseOneOf and joinedNames both take
// it as their callback. The index is used as it comes, so i must lie within the table.
std::string showFunctionName(int i) {
    return std::string(kShowFunctions[static_cast<std::size_t>(i)].name);
}

// The position that parseOneOf returns is cast straight to the enumeration, so the enumerators of
// ShowFunction must keep the order of the rows in kShowFunctions.
ShowFunction parseShowFunction(std::string_view text) {
    return static_cast<ShowFunction>(
        parseOneOf("--function", text, static_cast<int>(kShowFunctions.size()), showFunctionName));
}

// Starts from the call read, if there is one, or else from the default request, and lays the
// options over it. What no option names therefore keeps the value of the call read.
Request showRequestFor(const Options& options, std::optional<Request> read) {
    // A request passed in must hold a ShowMessageRequest, because the result of as is dereferenced
    // and moved from without a test.
    ShowMessageRequest request =
        read ? std::move(*read->as<ShowMessageRequest>()) : ShowMessageRequest{};
    takeMessage(options, request);
    // Null when --function was not given. The type asked for has to be the one that the option's
    // row stores under this name: ShowFunction here, a string for args, x and y.
    const ShowFunction* function = ownValue<ShowFunction>(options, "function");
    if (function) {
        request.function = *function;
    }
    // An argument of one function alone selects it, where --function does not say.
    const auto take = [&](std::string_view name, std::string& into, ShowFunction of) {
        const std::string* value = ownValue<std::string>(options, name);
        if (value == nullptr) {
            return;
        }
        // Only an explicit --function can conflict. A function that comes from the call read is
        // simply replaced: --args on a call of ShowMessagePos turns it into ShowMessageFmt.
        if (function && *function != of) {
            throw UsageError{"--" + std::string(name) + " applies only to --function " +
                             std::string(showFunctionInfo(of).name) + ", not to --function " +
                             std::string(showFunctionInfo(*function).name)};
        }
        request.function = of;
        into = *value;
    };
    take("args", request.arguments, ShowFunction::Fmt);
    take("x", request.x, ShowFunction::Pos);
    take("y", request.y, ShowFunction::Pos);
    // Reached with both kinds of argument only when --function is absent, since take has thrown
    // otherwise. Given --args and --x, the first selects Fmt and the second then overrides it with
    // Pos, so Pos together with --args reveals the clash.
    if (request.function == ShowFunction::Pos && ownValue<std::string>(options, "args")) {
        throw UsageError{"--args and --x or --y name two functions; ShowMessage writes one"};
    }
    return AnyRequest(showmessage::callFunction(), std::move(request));
}

// Code that cannot stand in its argument's place, a line each.
std::string showProblems(const Request& any) {
    const auto& request = *any.as<ShowMessageRequest>();
    std::string out;
    if (request.messageIsCode) {
        out += codeProblem("message", request.message);
    }
    // Blank arguments are accepted for Fmt and not checked as an expression, while the positions
    // below are checked even when blank. Arguments kept for a function that is not the one called
    // are not checked at all.
    if (request.function == ShowFunction::Fmt && !trimmedText(request.arguments).empty()) {
        out += codeProblem("format arguments", request.arguments);
    }
    if (request.function == ShowFunction::Pos) {
        out += codeProblem("X position", request.x);
        out += codeProblem("Y position", request.y);
    }
    return out;
}

constexpr std::string_view kUsage =
    "ShowMessage (--call showmessage) takes -m, -f, --message-code and -l as above, and "
    "these:\n"
    "      --function NAME\t{functions}: ShowMessage, ShowMessageFmt or ShowMessagePos "
    "(default {function})\n"
    "      --args EXPR\tShowMessageFmt's format arguments as code ('[Count, Name]'); alone it "
    "selects fmt (default [])\n"
    "      --x EXPR, --y EXPR\tShowMessagePos's position as code; alone they select pos "
    "(default {x}, {y})\n";

std::string showUsage() {
    // The defaults shown come from a default-constructed request, the same start that
    // showRequestFor uses, so the help follows a change of the start values by itself.
    const ShowMessageRequest start;
    std::string out(kUsage);
    fill(out, "{functions}",
         joinedNames(static_cast<int>(kShowFunctions.size()), showFunctionName, " | "));
    fill(out, "{function}", showFunctionName(static_cast<int>(start.function)));
    fill(out, "{x}", start.x);
    fill(out, "{y}", start.y);
    return out;
}

// clang-format off
constexpr OptionRow kOwnRows[] = {
    {"function", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["function"] = parseShowFunction(v); }},
    {"args", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["args"] = normalizeLineBreaks(v); }},
    {"x", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["x"] = normalizeLineBreaks(v); }},
    {"y", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["y"] = normalizeLineBreaks(v); }},
};
// clang-format on
constexpr std::string_view kShared[] = {"break-lines"};

// Ties the option rows, the shared option names and the three functions above into one table row.
// It is kept at namespace scope because commandLine hands out a reference to it.
const CommandLineFunction kRow{
    showmessage::callFunction(), kOwnRows, kShared, showRequestFor, showProblems, showUsage};

} // namespace

} // namespace quorvel::cli

namespace quorvel::showmessage {

const cli::CommandLineFunction& commandLine() {
    return cli::kRow;
}

} // namespace quorvel::showmessage
