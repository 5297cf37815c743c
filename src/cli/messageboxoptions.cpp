// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/messageboxoptions.h"

#include "cli/functions.h"
#include "cli/names.h"
#include "cli/sharedinputs.h"
#include "core/messagebox.h"
#include "core/messageboxfunction.h"
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace quorvel::cli {

namespace {

// Cuts off as many characters as the prefix has without comparing them, so each caller passes the
// prefix its table really uses: "MB_YESNO" with "MB_" gives "yesno". An identifier shorter than
// the prefix would make substr throw std::out_of_range.
std::string withoutPrefix(std::string_view identifier, std::string_view prefix) {
    return lowered(identifier.substr(prefix.size()));
}

// Indexed by the modality number that parseModality returns and the request stores, so the order
// matters. Too many words fail to compile, but a missing one only leaves an empty name.
constexpr std::array<std::string_view, kBoxModalityCount> kModalityNames{"application", "system",
                                                                         "task"};
// The position of a word is the numeric value of its BoxFunction: parseBoxFunction casts the index
// to the enum and boxUsage casts back. Reordering either side alone would make a word select
// another form.
constexpr std::array<std::string_view, kBoxFunctions.size()> kFunctionNames{"application", "api",
                                                                            "ansi", "wide"};

} // namespace

std::string boxSetName(int i) {
    return withoutPrefix(kBoxButtonSets[i].flag.identifier, "MB_");
}
std::string boxResultName(int i) {
    return withoutPrefix(kBoxResults[i].identifier, "ID");
}
// kNoBoxIcon is answered before the table is read, so loops may start at it and treat "none" like
// any other icon name.
std::string boxIconName(int i) {
    return i == kNoBoxIcon ? "none" : withoutPrefix(kBoxIcons[i].identifier, "MB_ICON");
}
std::string boxOtherFlagName(int i) {
    return withoutPrefix(kBoxOtherFlags[i].identifier, "MB_");
}
std::string boxModalityName(int i) {
    return std::string(kModalityNames[i]);
}
std::string boxFunctionName(int i) {
    return std::string(kFunctionNames[i]);
}

// The loop starts at kNoBoxIcon so that "none" is matched by the same comparison as the icons. The
// error text spells "none" out because joinedNames is given only the icons of the table.
int parseIcon(std::string_view text) {
    const std::string name = lowered(text);
    for (int i = kNoBoxIcon; i < kBoxIconCount; ++i) {
        if (name == boxIconName(i)) {
            return i;
        }
    }
    throw UsageError{"unknown name '" + std::string(text) + "' in --icon (known: none " +
                     joinedNames(kBoxIconCount, boxIconName, " ") + ")"};
}

// The index is kept as an int in the options' own values, and boxRequestFor asks for it as an int;
// the two types have to agree.
int parseModality(std::string_view text) {
    return parseOneOf("--modality", text, kBoxModalityCount, boxModalityName);
}

// One tick per flag, in table order. The result replaces the request's flags as a whole, so a flag
// left out of the list is turned off.
std::array<bool, kBoxOtherFlagCount> parseOtherFlags(std::string_view text) {
    return parseList<kBoxOtherFlagCount>("--flags", text, boxOtherFlagName);
}

BoxFunction parseBoxFunction(std::string_view text) {
    // The index parseOneOf finds in kFunctionNames becomes the enum value directly.
    return static_cast<BoxFunction>(
        parseOneOf("--function", text, static_cast<int>(kFunctionNames.size()), boxFunctionName));
}

namespace {

// --default-button: 1 to kBoxDefaultButtonCount; the index.
int parseBoxDefaultButton(std::string_view text) {
    // from_chars skips no blanks and takes no plus sign, so " 2" and "+2" fail. "2x" stops before
    // the end of the text, and empty or overflowing text sets the error; all of these share one
    // message with numbers out of range.
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1 ||
        number > kBoxDefaultButtonCount) {
        throw UsageError{"--default-button '" + std::string(text) +
                         "' is not a button number of the message box (1 to " +
                         std::to_string(kBoxDefaultButtonCount) + ")"};
    }
    // Users count from 1 and the request from 0: "3" is stored as 2.
    return number - 1;
}

// -b: one button set and, if wanted, help, in any order and case.
struct BoxButtons {
    // An index into kBoxButtonSets.
    int set;
    bool help;
};
BoxButtons parseBoxButtons(std::string_view list) {
    // Optional, so that a list naming no set can be told from one naming the set at index 0.
    std::optional<int> set;
    bool help = false;
    std::size_t start = 0;
    while (true) {
        // The min turns "not found" into the list's length, which ends the last name and also the
        // loop. For "okcancel,help" the first comma is at 8; the next search starts at 9, finds
        // none and gives 13, the length, so "help" is read and the loop stops.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = lowered(list.substr(start, comma - start));
        if (name == kBoxHelpName) {
            help = true;
        } else {
            bool known = false;
            for (int i = 0; i < kBoxButtonSetCount; ++i) {
                if (name == boxSetName(i)) {
                    // Naming the same set twice is accepted, so "yesno,yesno" passes while
                    // "yesno,okcancel" is refused.
                    if (set && *set != i) {
                        throw UsageError{"--buttons names two button sets, '" + boxSetName(*set) +
                                         "' and '" + name + "'; a message box has one"};
                    }
                    set = i;
                    known = true;
                }
            }
            // An empty name also ends here: an empty list, or the piece after the comma in
            // "yesno,", matches no set and is reported as ''.
            if (!known) {
                throw UsageError{"unknown name '" + name + "' in --buttons (known: " +
                                 joinedNames(kBoxButtonSetCount, boxSetName, " ") + ", and " +
                                 std::string(kBoxHelpName) + ")"};
            }
        }
        if (comma == list.size()) {
            break;
        }
        start = comma + 1;
    }
    // Reached when help was the only name in the list, since any unknown or empty name has already
    // thrown.
    if (!set) {
        throw UsageError{"--buttons names no button set (one of " +
                         joinedNames(kBoxButtonSetCount, boxSetName, " ") + ")"};
    }
    return {*set, help};
}

// The names of -b, -r and --default-button, each read once, in that order.
struct Names {
    // A member without a value means the option was not given, and the request then keeps what it
    // had.
    std::optional<BoxButtons> buttons;
    std::optional<std::array<bool, kBoxResultCount>> results;
    std::optional<int> defaultButton;
};

// Reads the names before boxRequestFor changes the request. A misspelt name is therefore reported
// ahead of the checks that compare the options with each other, such as a default button beyond
// the box's buttons.
Names namesOf(const Options& options) {
    Names names;
    if (options.buttons) {
        names.buttons = parseBoxButtons(*options.buttons);
    }
    if (options.returnValues) {
        names.results =
            parseList<kBoxResultCount>("--returns", *options.returnValues, boxResultName);
    }
    if (options.defaultButton) {
        names.defaultButton = parseBoxDefaultButton(*options.defaultButton);
    }
    return names;
}

// The names of the results the button set gives.
std::string givenNames(int buttonSet) {
    // The set's results are put in the form of ticks so that tickedNames can list them.
    std::array<bool, kBoxResultCount> given{};
    for (int i = 0; i < kBoxResultCount; ++i) {
        given[i] = boxSetGives(buttonSet, i);
    }
    return tickedNames(given, boxResultName);
}

// Starts from the request read, or from the defaults, and lets each option given overwrite its own
// fields. When read has a value it must hold a MessageBoxRequest, because the pointer from as is
// dereferenced at once; its contents are moved out.
Request boxRequestFor(const Options& options, std::optional<Request> read) {
    MessageBoxRequest request =
        read ? std::move(*read->as<MessageBoxRequest>()) : MessageBoxRequest{};
    const Names names = namesOf(options);
    takeMessage(options, request);
    // A caption input without text changes nothing. The text and its code mark are replaced
    // together, so the mark of the old caption does not carry over to the new one.
    if (options.caption && options.caption->text) {
        request.caption = *options.caption->text;
        request.captionIsCode = options.caption->isCode;
    }
    // Help is replaced along with the set: -b yesno on a request that had Help takes Help away.
    if (names.buttons) {
        request.buttonSet = names.buttons->set;
        request.help = names.buttons->help;
    }
    // The default button and the results are checked against the buttons the command line
    // ends with. A button set too small for the call's default button makes the first one
    // the default, as the window does.
    const int count = boxButtonCount(request.buttonSet, request.help);
    if (names.defaultButton) {
        // The index is compared with the number of buttons, Help included. With yesno,
        // --default-button 3 is index 2 against a count of 2 and is refused; with yesno,help the
        // count is 3 and it passes.
        if (*names.defaultButton >= count) {
            throw UsageError{"--default-button " + *options.defaultButton +
                             " is beyond the box's buttons (" + boxSetName(request.buttonSet) +
                             (request.help ? ",help" : "") + " shows " + std::to_string(count) +
                             ")"};
        }
        request.defaultButton = *names.defaultButton;
    } else if (request.defaultButton >= count) {
        request.defaultButton = 0;
    }
    if (names.results) {
        for (int i = 0; i < kBoxResultCount; ++i) {
            // Only ticked results are checked, and against the request's set even when -b was not
            // given. Without -r the request's ticks stay untouched, including those a new set
            // cannot give; boxProblems later looks only at the ones that it can.
            if ((*names.results)[i] && !boxSetGives(request.buttonSet, i)) {
                throw UsageError{"--returns '" + boxResultName(i) +
                                 "' is a result the button set " + boxSetName(request.buttonSet) +
                                 " cannot give (it gives " + givenNames(request.buttonSet) + ")"};
            }
        }
        request.returnValues = *names.results;
    }
    // The pointer tells whether the option was given, not the value, so --icon none still replaces
    // the request's icon.
    if (const int* icon = ownValue<int>(options, "icon")) {
        request.icon = *icon;
    }
    if (const int* modality = ownValue<int>(options, "modality")) {
        request.modality = *modality;
    }
    using OtherFlags = std::array<bool, kBoxOtherFlagCount>;
    // The type asked for must be exactly the array that the "flags" row stores.
    if (const OtherFlags* otherFlags = ownValue<OtherFlags>(options, "flags")) {
        request.otherFlags = *otherFlags;
    }
    // Kept for the handle below, which must tell a form named on the command line from one the
    // request already had.
    const BoxFunction* function = ownValue<BoxFunction>(options, "function");
    if (function) {
        request.function = *function;
    }
    // Runs after the function is settled. With --function wide, or a request already in a form
    // that takes a handle, the form stays; a request in the application's form moves to Api;
    // --function application together with --handle is an error.
    if (const std::string* handle = ownValue<std::string>(options, "handle")) {
        // A handle alone turns the application's form into the API's.
        if (!boxFunctionInfo(request.function).takesHandle) {
            if (function) {
                throw UsageError{"--handle applies only to the API forms (--function api, ansi "
                                 "or wide), not to --function application"};
            }
            request.function = BoxFunction::Api;
        }
        request.handle = *handle;
    }
    takeComparison(options, request);
    // The request is moved away here, so nothing may use it after this.
    return AnyRequest(messagebox::callFunction(), std::move(request));
}

// The message, the caption and the handle written as code that cannot stand in its place,
// a line each, and a line when the shape needs a result and the button set gives none ticked.
std::string boxProblems(const Request& any) {
    // Takes a request whose type must be MessageBoxRequest, and returns an empty string when there
    // is nothing to report.
    const auto& request = *any.as<MessageBoxRequest>();
    std::string out;
    // Plain text is not checked, only what is marked as code.
    if (request.messageIsCode) {
        out += codeProblem("message", request.message);
    }
    if (request.captionIsCode) {
        out += codeProblem("caption", request.caption);
    }
    // The handle has no code mark because it is an expression in every case. It is checked only
    // when the form uses it, so a handle left in a request of the application's form raises no
    // problem.
    if (boxFunctionInfo(request.function).takesHandle) {
        out += codeProblem("handle", request.handle);
    }
    const auto given = givenResults(request);
    // An embedded call and the Message shape do without a result. For the others at least one
    // ticked result must be among those the set gives; a tick for any other result does not count.
    if (!request.embedded && request.shape != CallShape::Message &&
        std::ranges::none_of(given, [](bool ticked) { return ticked; })) {
        out += std::string(kProgram) + ": the " + shapeName(callShapeInfo(request.shape)) +
               " shape needs a result the button set " + boxSetName(request.buttonSet) +
               " gives (" + givenNames(request.buttonSet) + "), ticked with -r\n";
    }
    return out;
}

} // namespace

namespace {

// The usage's part of the message box, a paragraph each (helptext.h); every {name} is filled
// from its vocabulary and its start-up state.
constexpr std::string_view kUsage =
    "The message box (--call messagebox) takes -s, -m, -f, --message-code, --compare and -l "
    "as above, not -t, -c or --no-caption, and these:\n"
    "      --caption TEXT\tthe box's title; --caption-code EXPR as code (default empty)\n"
    "  -b, --buttons SET[,help]\tone button set, and help to add Help, any case: {sets} "
    "(default {set})\n"
    "  -r, --returns LIST\tresults, comma-separated, any case, only those the set gives: "
    "{results} (default {result})\n"
    "      --default-button N\t1 to 4, Help counted, within the box's buttons (default 1)\n"
    "      --icon ICON\tnone | {icons} (default {icon})\n"
    "      --modality MODE\t{modalities} (default {modality})\n"
    "      --flags LIST\t{flags}; empty for none\n"
    "      --function FORM\t{functions}: Application.MessageBox, or the API's MessageBox, "
    "MessageBoxA, MessageBoxW (default {function})\n"
    "      --handle EXPR\tthe API forms' window handle; alone it selects api (default "
    "{handle})\n";

} // namespace

std::string boxUsage() {
    // A default-constructed request supplies the defaults shown, so the help text follows a change
    // of the request's initial values without being edited.
    const MessageBoxRequest box;
    std::string out(kUsage);
    fill(out, "{sets}", joinedNames(kBoxButtonSetCount, boxSetName, " "));
    // The closing brace is part of the placeholder, which keeps {set} apart from {sets}.
    fill(out, "{set}", boxSetName(box.buttonSet));
    fill(out, "{results}", joinedNames(kBoxResultCount, boxResultName, " "));
    fill(out, "{result}", tickedNames(givenResults(box), boxResultName));
    fill(out, "{icons}", joinedNames(kBoxIconCount, boxIconName, " | "));
    fill(out, "{icon}", boxIconName(box.icon));
    fill(out, "{modalities}", joinedNames(kBoxModalityCount, boxModalityName, " | "));
    fill(out, "{modality}", boxModalityName(box.modality));
    fill(out, "{flags}", joinedNames(kBoxOtherFlagCount, boxOtherFlagName, ","));
    fill(out, "{functions}",
         joinedNames(static_cast<int>(kFunctionNames.size()), boxFunctionName, " | "));
    fill(out, "{function}", boxFunctionName(static_cast<int>(box.function)));
    fill(out, "{handle}", box.handle);
    return out;
}

namespace {

// The message box's own options.
// clang-format off
constexpr OptionRow kOwnRows[] = {
    {"icon", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["icon"] = parseIcon(v); },
     [] { return offeredNames(completion::Values::Kind::OneOf, kBoxIconCount - kNoBoxIcon,
                              [](int i) { return boxIconName(i + kNoBoxIcon); }); }},
    {"modality", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["modality"] = parseModality(v); },
     [] { return offeredNames(completion::Values::Kind::OneOf, kBoxModalityCount,
                              boxModalityName); }},
    {"flags", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["flags"] = parseOtherFlags(v); },
     [] { return offeredNames(completion::Values::Kind::ListOf, kBoxOtherFlagCount,
                              boxOtherFlagName); }},
    {"function", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["function"] = parseBoxFunction(v); },
     [] { return offeredNames(completion::Values::Kind::OneOf,
                              static_cast<int>(kFunctionNames.size()), boxFunctionName); }},
    {"handle", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["handle"] = normalizeLineBreaks(v); }},
};
// clang-format on
constexpr std::string_view kShared[] = {"shape",   "buttons",      "returns",        "break-lines",
                                        "caption", "caption-code", "default-button", "compare"};

// The names of its button sets (and help), results and default buttons, for the shared
// options that take them.
std::optional<completion::Values> offered(std::string_view option) {
    using Kind = completion::Values::Kind;
    if (option == "buttons") {
        completion::Values sets = offeredNames(Kind::ListOf, kBoxButtonSetCount, boxSetName);
        // Help is not one of the button sets, so it has to be added to the offered names by hand.
        sets.names.emplace_back(kBoxHelpName);
        return sets;
    }
    if (option == "returns") {
        return offeredNames(Kind::ListOf, kBoxResultCount, boxResultName);
    }
    if (option == "default-button") {
        // The reverse of parseBoxDefaultButton: index 0 is offered as "1". All the numbers are
        // offered, whatever the set; boxRequestFor refuses those beyond the box's buttons.
        return offeredNames(Kind::OneOf, kBoxDefaultButtonCount,
                            [](int i) { return std::to_string(i + 1); });
    }
    return std::nullopt;
}

// The members are filled by position, so the order must follow CommandLineFunction. The null
// pointer stands where a function could supply warnings; the message box has none.
const CommandLineFunction kRow{messagebox::callFunction(),
                               kOwnRows,
                               kShared,
                               boxRequestFor,
                               boxProblems,
                               boxUsage,
                               nullptr,
                               offered};

} // namespace

} // namespace quorvel::cli

namespace quorvel::messagebox {

// The row is local to this source file, and this reference is how other code reaches it. It refers
// to an object with static storage and stays valid while the program runs.
const cli::CommandLineFunction& commandLine() {
    return cli::kRow;
}

} // namespace quorvel::messagebox
