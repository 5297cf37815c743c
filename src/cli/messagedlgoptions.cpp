// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/messagedlgoptions.h"

#include "cli/functions.h"
#include "cli/names.h"
#include "cli/sharedinputs.h"
#include "core/dialogvariants.h"
#include "core/helptext.h"
#include "core/messagedlgfunction.h"
#include "core/vocabulary.h"

#include <any>
#include <array>
#include <cctype>
#include <charconv>
#include <variant>
#include <vector>

namespace quorvel::cli {

// Names come from the caption in lower case. parseDefaultButton lowers the user's text too, which
// makes its comparison independent of case.
std::string buttonName(int i) {
    return lowered(kDialogButtons[i].caption);
}
std::string returnValueName(int i) {
    return lowered(kReturnValues[i].caption);
}
std::string dialogTypeName(int i) {
    return lowered(kDialogTypes[i].item);
}

// Tries the names first and then an integer. The result is an index into kDialogTypes for a name,
// but for a number it is whatever was written.
int parseType(std::string_view text) {
    const std::string name = lowered(text);
    for (int i = 0; i < kDialogTypeCount; ++i) {
        if (name == dialogTypeName(i)) {
            return i;
        }
    }
    // The first character decides which error a bad value gets: "3x" is reported as a bad number,
    // "foo" as an unknown type. The cast is needed because isdigit is undefined for negative char
    // values.
    const bool numeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                           text[0] == '-' || text[0] == '+');
    if (numeric) {
        // from_chars accepts a minus sign but no plus, so the plus is removed first: "+3" is read
        // as "3".
        const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
        int index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Range is blamed only if the whole text was a number: "99999999999" does not fit a 32-bit
        // int, while "99999999999x" goes on to the "not an integer" error.
        if (error == std::errc::result_out_of_range && end == digits.data() + digits.size()) {
            throw UsageError{"--type number '" + std::string(text) + "' is out of range"};
        }
        // The last condition refuses "+-3", which would otherwise read as -3 once the plus is
        // gone. A lone "+" leaves no digits, so from_chars fails and it is refused as well.
        if (error == std::errc() && end == digits.data() + digits.size() &&
            !(text[0] == '+' && !digits.empty() && digits[0] == '-')) {
            // No comparison with kDialogTypeCount is made, so "-1" gives -1 and a number past the
            // last type is kept as written.
            return index;
        }
        throw UsageError{"--type number '" + std::string(text) + "' is not an integer"};
    }
    // Empty text also arrives here, since it has no first character to look at.
    throw UsageError{"unknown type '" + std::string(text) +
                     "' (known: " + joinedNames(kDialogTypeCount, dialogTypeName, " ") +
                     ", or an integer item index)"};
}

namespace {

// --default-button: one button's name, any case; "none" is -1.
int parseDefaultButton(std::string_view text) {
    // Only the name is checked here. Whether the dialog has that button depends on the final
    // button set, which dialogRequestFor knows.
    const std::string name = lowered(text);
    if (name == "none") {
        return -1;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        if (name == buttonName(i)) {
            return i;
        }
    }
    throw UsageError{"unknown button '" + std::string(text) + "' in --default-button (known: " +
                     joinedNames(kButtonCount, buttonName, " ") + ", or none)"};
}

// The names of -b, -r and --default-button, each read once, in that order.
struct Names {
    // A default button of -1 is a value, the user's "none", and differs from an absent one, which
    // leaves the request's default alone.
    std::optional<std::array<bool, kButtonCount>> buttons;
    std::optional<std::array<bool, kReturnValueCount>> returnValues;
    std::optional<int> defaultButton;
};

// All three are parsed before dialogRequestFor touches the request, so the first bad name in this
// order is the one reported.
Names namesOf(const Options& options) {
    Names names;
    if (options.buttons) {
        names.buttons = parseList<kButtonCount>("--buttons", *options.buttons, buttonName);
    }
    if (options.returnValues) {
        names.returnValues =
            parseList<kReturnValueCount>("--returns", *options.returnValues, returnValueName);
    }
    if (options.defaultButton) {
        names.defaultButton = parseDefaultButton(*options.defaultButton);
    }
    return names;
}

} // namespace

namespace {

// --function: the variant called, by its name.
std::string variantName(int i) {
    return std::string(kDialogVariants[static_cast<std::size_t>(i)].name);
}

// The buttons' own captions given, in their order, or none (--no-custom-captions).
struct CaptionList {
    // Set by --no-custom-captions. It asks for the request's captions to be removed, unlike a
    // missing entry in the options, which leaves them as they are.
    bool none = false;
    std::vector<CustomCaption> captions;
};

// Returns the list kept in the options, creating it on first use, so that repeated options add to
// one list. A new entry is an empty std::any, whose type is void, and is therefore replaced by an
// empty CaptionList. The pointer form of any_cast gives access to the stored object instead of a
// copy.
CaptionList& captionList(Options& options) {
    std::any& value = options.own["custom-captions"];
    if (value.type() != typeid(CaptionList)) {
        value = CaptionList{};
    }
    return *std::any_cast<CaptionList>(&value);
}

// The names of the variants that have a part, for a usage error: "pos, poshelp or taskpos".
std::string variantsWith(bool DialogVariantInfo::*part) {
    // The pointer to member picks which part to test, so one loop serves positions, help files and
    // custom captions alike.
    std::vector<std::string> names;
    for (const DialogVariantInfo& info : kDialogVariants) {
        if (info.*part) {
            names.emplace_back(info.name);
        }
    }
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first test comes first so that a single name gets no "or". Three names get nothing,
        // a comma and "or" in front of them in turn.
        out += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        out += names[i];
    }
    return out;
}

// The variant's options: --function, then the parts it has (each refused where it has not).
void takeVariant(const Options& options, DialogRequest& request) {
    // The variant is settled before its parts are looked up, so the options below are judged by
    // the form the command line ends with, whether it was named there or came from the request.
    if (const DialogVariant* variant = ownValue<DialogVariant>(options, "variant")) {
        request.variant = *variant;
    }
    const DialogVariantInfo& info = variantInfo(request.variant);
    // Throws on each call, so the code after a refusal does not run. The member pointer serves to
    // list the variants that would have accepted the option.
    const auto refuse = [&](std::string_view option, bool DialogVariantInfo::*part) {
        throw UsageError{"--" + std::string(option) + " applies to --function " +
                         variantsWith(part) + ", not to " + std::string(info.identifier)};
    };
    const std::string* x = ownValue<std::string>(options, "x");
    const std::string* y = ownValue<std::string>(options, "y");
    // One flag covers both coordinates; when both were given, the error names x.
    if ((x || y) && !info.position) {
        refuse(x ? "x" : "y", &DialogVariantInfo::position);
    }
    // Each coordinate is replaced on its own, so --x alone keeps the request's y.
    if (x) {
        request.positionX = *x;
    }
    if (y) {
        request.positionY = *y;
    }
    const auto* file = ownValue<CaptionInput>(options, "help-file");
    if (file && !info.helpFile) {
        refuse("help-file", &DialogVariantInfo::helpFile);
    }
    // Text and code mark are replaced together; an input without text becomes an empty file name.
    if (file) {
        request.helpFile = file->text.value_or("");
        request.helpFileIsCode = file->isCode;
    }
    if (const auto* list = ownValue<CaptionList>(options, "custom-captions")) {
        // Removing captions is allowed for every variant, since it asks nothing of the call;
        // giving some needs a variant that can take them.
        if (!list->none && !info.customCaptions) {
            refuse("custom-caption", &DialogVariantInfo::customCaptions);
        }
        if (list->none) {
            request.customCaptions.reset();
        } else {
            // The given captions replace the request's list as a whole and are not appended to it.
            request.customCaptions = list->captions;
        }
    }
}

// Works on the request read, or on a fresh one, and changes only what the options name. A request
// passed in must be a DialogRequest, as its pointer is dereferenced and its contents moved out.
Request dialogRequestFor(const Options& options, std::optional<Request> read) {
    DialogRequest request = read ? std::move(*read->as<DialogRequest>()) : DialogRequest{};
    const Names names = namesOf(options);
    takeMessage(options, request);
    // An input without text is meaningful here: --no-caption stores one, and it clears the
    // caption. The code mark is then false, so it does not outlive the text it described.
    if (options.caption) {
        request.caption = options.caption->text;
        request.captionIsCode = options.caption->text && options.caption->isCode;
    }
    if (names.buttons) {
        // Leaving out the call's default button, one its set held, takes it away, as
        // unticking it in the window does; one the call wrote outside its set stays.
        const int kept = request.defaultButton;
        // The range is tested before either array is indexed, because the default may be -1 or
        // another value outside the set. With yes and no shown and no as the default, -b yes makes
        // the default -1.
        if (kept >= 0 && kept < kButtonCount && request.buttons[kept] && !(*names.buttons)[kept]) {
            request.defaultButton = -1;
        }
        // Assigned after the test above, which compares the old set with the new one.
        request.buttons = *names.buttons;
    }
    if (names.defaultButton) {
        const int button = *names.defaultButton;
        // Checked against the buttons as they now stand, from -b or from the request: -b yes,no
        // with --default-button cancel is refused. "none" is -1 and skips the lookup.
        if (button >= 0 && !request.buttons[button]) {
            throw UsageError{"--default-button '" + buttonName(button) +
                             "' is not one of the dialog's buttons (" +
                             tickedNames(request.buttons, buttonName) + ")"};
        }
        request.defaultButton = button;
    }
    // Results are not compared with the buttons here. One that no button gives is left in place
    // and reported by dialogWarnings.
    if (names.returnValues) {
        request.returnValues = *names.returnValues;
    }
    if (const int* type = ownValue<int>(options, "type")) {
        request.dialogTypeIndex = *type;
    }
    if (const std::string* helpContext = ownValue<std::string>(options, "help-context")) {
        request.helpContext = *helpContext;
    }
    takeComparison(options, request);
    // Throws if an option does not fit the variant, in which case no request is returned.
    takeVariant(options, request);
    return AnyRequest(messagedlg::callFunction(), std::move(request));
}

// The message and the caption written as code that cannot stand in its place, a line each.
std::string dialogProblems(const Request& any) {
    const auto& request = *any.as<DialogRequest>();
    std::string out;
    if (request.messageIsCode) {
        out += codeProblem("message", request.message);
    }
    // The mark alone is not enough: without a caption there is no code to check.
    if (request.caption && request.captionIsCode) {
        out += codeProblem("caption", *request.caption);
    }
    // The variant's problem is added only when the message and the caption raised none. Its text
    // gets the program's name and the line end here.
    if (const std::optional<std::string> problem = variantProblem(request);
        problem && out.empty()) {
        out += std::string(kProgram) + ": " + *problem + "\n";
    }
    return out;
}

// MessageDlg's own options.
// clang-format off
constexpr OptionRow kOwnRows[] = {
    {"type", 't', Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["type"] = parseType(v); },
     [] { return offeredNames(completion::Values::Kind::OneOf, kDialogTypeCount,
                              dialogTypeName); }},
    {"help-context", 'c', Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["help-context"] = std::string(v); }},
    {"no-caption", 0, Value::None, Scope::Chosen, "caption",
     [](Options& o, std::string_view) { o.caption = CaptionInput{}; }},
    // The variants' (dialogvariants.h).
    // Kept as "variant": other functions' --function rows keep their own values by the name.
    {"function", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) {
         // The table entry's own variant is stored, not its index, so the table's order need not
         // match the enum's. takeVariant asks for this same type.
         o.own["variant"] = kDialogVariants[static_cast<std::size_t>(parseOneOf(
             "--function", v, static_cast<int>(kDialogVariants.size()), variantName))].variant; },
     [] { return offeredNames(completion::Values::Kind::OneOf,
                              static_cast<int>(kDialogVariants.size()), variantName); }},
    {"x", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["x"] = normalizeLineBreaks(v); }},
    {"y", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) { o.own["y"] = normalizeLineBreaks(v); }},
    {"help-file", 0, Value::Required, Scope::Chosen, "help-file",
     [](Options& o, std::string_view v) {
         // Both help file options write to the same key, so the later one replaces the earlier;
         // false marks plain text.
         o.own["help-file"] = CaptionInput{normalizeLineBreaks(v), false}; }},
    {"help-file-code", 0, Value::Required, Scope::Chosen, "help-file",
     [](Options& o, std::string_view v) {
         // True marks the value as an expression.
         o.own["help-file"] = CaptionInput{normalizeLineBreaks(v), true}; }},
    {"custom-caption", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) {
         CaptionList& list = captionList(o);
         // A caption given after --no-custom-captions cancels it: the list was emptied by that
         // option and now holds just the new caption. In the opposite order the captions are
         // dropped and none remain.
         list.none = false;
         list.captions.push_back({normalizeLineBreaks(v), false}); }},
    {"custom-caption-code", 0, Value::Required, Scope::Chosen, {},
     [](Options& o, std::string_view v) {
         // Uses the same list as --custom-caption, so texts and expressions may be mixed and keep
         // the order in which they are added.
         CaptionList& list = captionList(o);
         list.none = false;
         list.captions.push_back({normalizeLineBreaks(v), true}); }},
    {"no-custom-captions", 0, Value::None, Scope::Chosen, {},
     [](Options& o, std::string_view) { captionList(o) = CaptionList{true, {}}; }},
};
// clang-format on
constexpr std::string_view kShared[] = {"shape",   "buttons",      "returns",        "break-lines",
                                        "caption", "caption-code", "default-button", "compare"};

// A ticked result that no ticked button gives: the comparison with it never holds.
std::string dialogWarnings(const Request& any) {
    // The line end is added only to actual text, so a request without such results yields an empty
    // string and not a blank line.
    const std::string dead = unreachableText(unreachableResults(*any.as<DialogRequest>()));
    return dead.empty() ? dead : dead + "\n";
}

// The names of its buttons and return values, for the shared options that take them.
std::optional<completion::Values> offered(std::string_view option) {
    using Kind = completion::Values::Kind;
    if (option == "buttons") {
        return offeredNames(Kind::ListOf, kButtonCount, buttonName);
    }
    if (option == "returns") {
        return offeredNames(Kind::ListOf, kReturnValueCount, returnValueName);
    }
    if (option == "default-button") {
        completion::Values buttons = offeredNames(Kind::OneOf, kButtonCount, buttonName);
        // "none" is no button and so is missing from the table's names, but parseDefaultButton
        // accepts it. The buttons offered are all known ones, not just those the dialog shows.
        buttons.names.insert(buttons.names.begin(), "none");
        return buttons;
    }
    return std::nullopt;
}

// The usage's part of the variants, after the first function's options (helptext.h).
std::string variantsUsage() {
    std::string out =
        "MessageDlg's variants take the options above (not --caption with pos and poshelp), "
        "and these:\n"
        "      --function FORM\t{forms}: MessageDlg, MessageDlgPos, MessageDlgPosHelp, "
        "TaskMessageDlg, TaskMessageDlgPos (default messagedlg); the title of task and taskpos "
        "is the caption (default empty)\n"
        "      --x EXPR, --y EXPR\tthe position of pos, poshelp and taskpos, as code\n"
        "      --help-file TEXT\tthe help file of poshelp; --help-file-code EXPR as code "
        "(default empty)\n"
        "      --custom-caption TEXT\ta button's own caption after the default button, one "
        "each, in the buttons' order (messagedlg without a caption, and task); "
        "--custom-caption-code EXPR as code; --no-custom-captions for none\n";
    // The form names come from the table, so a new variant appears in this list by itself; the
    // descriptions in the text above have to be extended by hand.
    fill(out, "{forms}", joinedNames(static_cast<int>(kDialogVariants.size()), variantName, " | "));
    return out;
}

// Filled by position. The warnings function is set here because results that no button gives are
// accepted by dialogRequestFor and need to be mentioned separately.
const CommandLineFunction kRow{messagedlg::callFunction(),
                               kOwnRows,
                               kShared,
                               dialogRequestFor,
                               dialogProblems,
                               variantsUsage,
                               dialogWarnings,
                               offered};

} // namespace

} // namespace quorvel::cli

namespace quorvel::messagedlg {

// Gives other code access to the row, which is otherwise visible only in this source file.
const cli::CommandLineFunction& commandLine() {
    return cli::kRow;
}

} // namespace quorvel::messagedlg
