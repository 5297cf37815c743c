// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// QuestionDlg's part of quorvel-gen: its buttons (--answer, given once for each), its
// dialog type and its help context or keyword; the caption, the message, the shape, -r and
// --compare shared.

#include "cli/functions.h"
#include "cli/messagedlgoptions.h"
#include "cli/names.h"
#include "cli/sharedinputs.h"
#include "core/lexer.h"
#include "core/questiondlgfunction.h"

#include <cctype>
#include <utility>
#include <vector>

namespace quorvel::questiondlg {

namespace {

using cli::Options;
using cli::UsageError;

// Whether text is a result as code may write it: a number, or a name with qualifiers.
bool isResult(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    // A text that begins with a digit is judged as a number, so each further character has to pass
    // isNameChar and a qualifier's dot has no place in it. The cast is needed because isdigit is
    // undefined for a negative char.
    if (std::isdigit(static_cast<unsigned char>(text[0])) != 0) {
        return std::ranges::all_of(text, [](char c) { return pascal::isNameChar(c); });
    }
    // start is true wherever a part of the name has to begin: at the front and after each dot. In
    // "System.mrYes" the dot sets it and the 'm' clears it again.
    bool start = true;
    for (char c : text) {
        // A dot counts only after a finished part; in ".mrYes" or "a..b" it falls through to
        // isNameStart and the text is refused.
        if (c == '.' && !start) {
            start = true;
        } else if (start ? pascal::isNameStart(c) : pascal::isNameChar(c)) {
            start = false;
        } else {
            return false;
        }
    }
    // A trailing dot, as in "System.", leaves start true: the name is unfinished.
    return !start;
}

// Both --answer and --returns get their results through here, so one result is spelled alike in
// the buttons and in the compared values. Blanks around the result are dropped, but the error
// quotes the text as it was given.
std::string checkedResult(std::string_view text, std::string_view option) {
    const std::string_view result = trimmedText(text);
    if (!isResult(result)) {
        throw UsageError{std::string(option) + " result '" + std::string(text) +
                         "' is neither a name such as mrYes nor a number"};
    }
    return resultSpelling(result);
}

// --answer RESULT[=CAPTION|:CODE][,default][,cancel]
QuestionButton parseAnswer(std::string_view text) {
    QuestionButton button;
    // The markers at the end, in any order and letter case.
    while (true) {
        // Markers are peeled off from the right until a piece is not one. "mrYes=Yes,
        // please,default" loses "default", then stops at " please", so the caption keeps its
        // comma: "Yes, please". A caption cannot itself end in ",default" or ",cancel".
        const std::size_t comma = text.rfind(',');
        if (comma == std::string_view::npos) {
            break;
        }
        const std::string marker = cli::lowered(trimmedText(text.substr(comma + 1)));
        if (marker == "default") {
            button.isDefault = true;
        } else if (marker == "cancel") {
            button.isCancel = true;
        } else {
            break;
        }
        text = text.substr(0, comma);
    }
    // The first '=' or ':' splits the text; later ones belong to the caption, so "mrYes:F('a=b')"
    // has the code "F('a=b')". Without either, split is npos and substr takes the whole text as
    // the result.
    const std::size_t split = text.find_first_of("=:");
    button.result = checkedResult(text.substr(0, split), "--answer");
    // "mrYes=" sets an empty literal caption, whereas plain "mrYes" leaves the button's caption as
    // it was initialized.
    if (split != std::string_view::npos) {
        std::string caption(text.substr(split + 1));
        const bool isCode = text[split] == ':';
        if (isCode && trimmedText(caption).empty()) {
            throw UsageError{"--answer '" + std::string(text) + "' has no caption code after ':'"};
        }
        button.caption = QuestionText{std::move(caption), isCode};
    }
    return button;
}

// The help argument: a context (raw text) or a keyword (literal), the last one given.
struct HelpInput {
    HelpKind kind;
    std::string text;
};

// Starts from the call that was read, if there is one, which has to hold a QuestionRequest; the
// options given then replace its parts, and the rest stays.
cli::Request requestFor(const Options& options, std::optional<cli::Request> read) {
    QuestionRequest request = read ? std::move(*read->as<QuestionRequest>()) : QuestionRequest{};
    cli::takeMessage(options, request);
    if (options.caption) {
        request.caption = {options.caption->text.value_or(""), options.caption->isCode};
    }
    // The answers given replace the whole list of buttons of a call that was read; they are not
    // added to it.
    if (const auto* answers = cli::ownValue<std::vector<QuestionButton>>(options, "answer")) {
        request.buttons = *answers;
        // parseAnswer sees one button at a time, so a second default or cancel button can be found
        // only here, with the list complete.
        if (std::ranges::count_if(request.buttons, &QuestionButton::isDefault) > 1) {
            throw UsageError{"--answer: only one button can be the default"};
        }
        if (std::ranges::count_if(request.buttons, &QuestionButton::isCancel) > 1) {
            throw UsageError{"--answer: only one button can be the cancel button"};
        }
    }
    if (const int* type = cli::ownValue<int>(options, "dialog-type")) {
        request.dialogTypeIndex = *type;
    }
    if (const auto* help = cli::ownValue<HelpInput>(options, "help")) {
        request.help = help->kind;
        (help->kind == HelpKind::Keyword ? request.helpKeyword : request.helpContext) = help->text;
    }
    if (options.returnValues) {
        // As with the buttons, the results given replace those of the call that was read. This
        // comes after the buttons are set because resultIndex is handed the request.
        request.returnValues.clear();
        std::string_view list = *options.returnValues;
        // One pass for each item; the last has no comma after it. An empty item, as in "mrYes,",
        // reaches checkedResult as empty text and is refused.
        while (true) {
            const std::size_t comma = list.find(',');
            const std::string result = checkedResult(list.substr(0, comma), "--returns");
            // Entries are keyed by index, so a result named twice still counts once in the size
            // checked below.
            request.returnValues[resultIndex(request, result)] = true;
            if (comma == std::string_view::npos) {
                break;
            }
            list.remove_prefix(comma + 1);
        }
        if (request.shape == CallShape::MessageThen && request.returnValues.size() > 1) {
            throw UsageError{"--returns names one result for the then shape"};
        }
    }
    cli::takeComparison(options, request);
    return AnyRequest(callFunction(), std::move(request));
}

std::string problems(const cli::Request& any) {
    const auto& request = *any.as<QuestionRequest>();
    std::string out;
    if (request.messageIsCode) {
        out += cli::codeProblem("message", request.message);
    }
    if (request.caption.isCode) {
        out += cli::codeProblem("caption", request.caption.text);
    }
    std::string reasons = notReadyReasons(request);
    // Puts the program's name before each reason. The loop relies on a newline ending every
    // reason: for "a\nb\n", at goes from 0 to 2 to 4, the size, and stops.
    for (std::size_t at = 0; at < reasons.size();) {
        const std::size_t end = reasons.find('\n', at);
        out += std::string(cli::kProgram) + ": " + reasons.substr(at, end - at + 1);
        at = end + 1;
    }
    return out;
}

constexpr std::string_view kUsage =
    "QuestionDlg (--call questiondlg, Lazarus) takes -s, -m, -f, --message-code, -l, "
    "--caption, --caption-code and --compare as above, and these:\n"
    "      --answer BUTTON\ta button, once for each, in their order: "
    "RESULT[=CAPTION|:CODE][,default][,cancel], RESULT an mr name ({results}), a number or a "
    "constant (default --answer mrYes,default --answer mrNo,cancel)\n"
    "  -r, --returns LIST\tresults compared with, comma-separated (default the default "
    "button's)\n"
    "      --dialog-type TYPE\t{types} (default confirmation)\n"
    "      --context EXPR\tthe help context (default 0)\n"
    "      --keyword TEXT\ta help keyword in its place\n";

std::string usage() {
    std::string out(kUsage);
    // The names come from the same tables that the code uses, so the help follows a change to
    // them.
    cli::fill(out, "{results}",
              cli::joinedNames(
                  kModalResultCount, [](int i) { return std::string(kModalResults[i].identifier); },
                  " "));
    cli::fill(out, "{types}", cli::joinedNames(kDialogTypeCount, cli::dialogTypeName, " | "));
    return out;
}

// clang-format off
constexpr cli::OptionRow kOwnRows[] = {
    {"answer", 0, cli::Value::Required, cli::Scope::Chosen, {},
     [](Options& o, std::string_view v) {
         // A reference into the map, so that each --answer appends to the one stored vector, in
         // command-line order. The stored type has to be exactly the one that requestFor asks
         // ownValue for.
         auto& answers = o.own["answer"];
         if (!answers.has_value()) {
             answers = std::vector<QuestionButton>{};
         }
         std::any_cast<std::vector<QuestionButton>&>(answers).push_back(parseAnswer(v));
     }},
    {"dialog-type", 0, cli::Value::Required, cli::Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["dialog-type"] = cli::parseType(v); },
     [] { return cli::offeredNames(completion::Values::Kind::OneOf, kDialogTypeCount,
                                   cli::dialogTypeName); }},
    {"context", 0, cli::Value::Required, cli::Scope::Chosen, "help",
     [](Options& o, std::string_view v) {
         // --context and --keyword store under one key, so the later one replaces the earlier,
         // matching the input "help" that both rows name for markInEffect.
         o.own["help"] = HelpInput{HelpKind::Context, std::string(v)};
     }},
    {"keyword", 0, cli::Value::Required, cli::Scope::Chosen, "help",
     [](Options& o, std::string_view v) {
         o.own["help"] = HelpInput{HelpKind::Keyword, std::string(v)};
     }},
};
// clang-format on
constexpr std::string_view kShared[] = {"shape",        "break-lines", "caption",
                                        "caption-code", "returns",     "compare"};

// A compared result that no button gives: the comparison with it never holds.
std::string warnings(const cli::Request& any) {
    const std::string dead = unreachableText(unreachableResults(*any.as<QuestionRequest>()));
    return dead.empty() ? dead : dead + "\n";
}

const cli::CommandLineFunction kRow{callFunction(), kOwnRows, kShared, requestFor,
                                    problems,       usage,    warnings};

} // namespace

// Hands out the one row by reference: appliesTo compares an option's owner with the function by
// address, so a copy would not be recognized as the owner of these options.
const cli::CommandLineFunction& commandLine() {
    return kRow;
}

} // namespace quorvel::questiondlg
