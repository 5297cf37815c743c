// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/options.h"

#include "core/calledit.h"
#include "core/callreader.h"
#include "core/messagebox.h"
#include "core/messagelimit.h"
#include "core/pascalcode.h"
#include "core/texts.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <getopt.h>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

namespace quorvel::cli {

namespace {

// Turns a command line into generated text in three stages. parseOptions walks the arguments with
// getopt_long and fills an Options; requestFor lays those options over a request read from a call
// file or over a default one; execute generates the text and turns thrown errors into exit
// statuses. Button, result and default-button lists stay plain strings in Options until the
// function called is known, because the two functions have different names for them. getopt_long
// keeps its place in globals, so two threads must not parse at the same time.
std::string lowered(std::string_view text) {
    std::string out(text);
    // Only A to Z change, whatever the locale, so the bytes of a multi-byte UTF-8 character pass
    // through as they are.
    std::ranges::transform(out, out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// The names the options accept, all taken from the dialog vocabulary.
std::string buttonName(int i) {
    // The table is indexed without a check, here and in the helpers below: i has to lie within the
    // table. Callers loop up to its count or pass an index already checked.
    return lowered(kDialogButtons[i].caption);
}
std::string returnValueName(int i) {
    return lowered(kReturnValues[i].caption);
}
std::string dialogTypeName(int i) {
    return lowered(kDialogTypes[i].item);
}

// The message box's names, taken from its vocabulary: a flag or a result goes by its
// identifier without the group's prefix ("MB_ICONWARNING" is "warning", "IDTRYAGAIN" is
// "tryagain"). Modalities and functions go by the words of their own below.
std::string withoutPrefix(std::string_view identifier, std::string_view prefix) {
    // The prefix is cut off by its length and not compared, so the identifier has to begin with
    // it. One shorter than the prefix would make substr throw std::out_of_range.
    return lowered(identifier.substr(prefix.size()));
}
std::string boxSetName(int i) {
    return withoutPrefix(kBoxButtonSets[i].flag.identifier, "MB_");
}
std::string boxResultName(int i) {
    return withoutPrefix(kBoxResults[i].identifier, "ID");
}
std::string boxIconName(int i) {
    // kNoBoxIcon is no entry of kBoxIcons, so it has to be answered before the table is indexed.
    return i == kNoBoxIcon ? "none" : withoutPrefix(kBoxIcons[i].identifier, "MB_ICON");
}
std::string boxOtherFlagName(int i) {
    return withoutPrefix(kBoxOtherFlags[i].identifier, "MB_");
}
// A name's position is the number stored in the request's modality, so the order must follow that
// numbering. Too many names do not compile, but a missing one would leave an empty name at the end
// without any error.
constexpr std::array<std::string_view, kBoxModalityCount> kModalityNames{"application", "system",
                                                                         "task"};
std::string boxModalityName(int i) {
    return std::string(kModalityNames[i]);
}
// The position is cast to BoxFunction in take and back again in usage, so the names must stand in
// the order of the enumerators.
constexpr std::array<std::string_view, kBoxFunctions.size()> kFunctionNames{"application", "api",
                                                                            "ansi", "wide"};
std::string boxFunctionName(int i) {
    return std::string(kFunctionNames[i]);
}
constexpr std::string_view kHelpName = "help";
// The position is cast to CallKind, and CallKind is compared with the index of the Request
// variant. These names, the enumerators and the variant's alternatives must therefore keep one
// order.
constexpr std::array<std::string_view, 2> kCallNames{"messagedlg", "messagebox"};
std::string callName(int i) {
    return std::string(kCallNames[i]);
}

// A call shape goes by the last word of its caption: "Message... Then" is "then".
std::string shapeName(const CallShapeInfo& info) {
    // A caption of a single word is its own name. Two captions that end in the same word would
    // share a name, and parseShape would find just the first of them.
    const std::string name = lowered(info.caption);
    const std::size_t space = name.rfind(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

// nameOf can be any callable that takes an index, so a caller may pass a lambda that looks up or
// shifts it. The separator stands between names and not at the ends: a count of 3 with " | " gives
// "a | b | c", and a count of 0 gives an empty string.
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

// Joins the names of the ticked entries with commas, in index order. The word "none" is meant for
// messages and the usage text; on the command line parseList takes an empty list for that.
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

// The usage text; every {name} is filled from the vocabularies of the dialog and the message
// box and from their start-up states.
constexpr std::string_view kUsage = R"(quorvel-gen [OPTION]...
      --call FUNCTION       {calls}: the function called; without it
                            the call of --from-call decides             (default {call})
      --from-call FILE      start from the call in FILE, not the start-up state; the other
                            options change it; - reads standard input; at most {limit};
                            the call is written in FILE's encoding
      --edit [FILE]         edit the call at the start of FILE as the other options say:
                            the whole text back, only the changed parts rewritten;
                            - or no FILE reads standard input
      --encoding NAME       FILE's code page where it is not UTF-8: windows-1250 to
                            windows-1258, iso-8859-1 to iso-8859-16 (default windows-1252,
                            or QUORVEL_ENCODING)
  -s, --shape SHAPE         {shapes}                       (default {shape})
  -m, --message TEXT        the message text                            (default {message})
  -f, --message-file FILE   read the message text from FILE; - reads standard input;
                            at most {limit}
      --message-code EXPR   the message as a Pascal expression, written as it stands;
                            of -m, -f and --message-code the last one counts
      --caption TEXT        a caption before the message (the Lazarus form)
      --caption-code EXPR   the caption as a Pascal expression
      --no-caption          no caption: the Delphi form; of the three the last counts
  -b, --buttons LIST        dialog buttons, comma-separated, any order, any case:
                            {buttons};
                            an empty LIST ticks none                    (default {ticked})
  -r, --returns LIST        return values, the same names without help (default {returns})
  -t, --type TYPE           {types},
                            or the list's item index as a number (-1: no item selected)
                                                                        (default {type})
  -c, --help-context TEXT   the help-context field's text as typed; blank: 0 (default {help})
      --default-button NAME the dialog's default, one of its buttons    (default none)
      --compare OP          eq | ne: the then shape's = or <>            (default eq)
  -l, --break-lines         tick Break Lines
The message box (--call messagebox) takes -s, -m, -f, --message-code, --compare and -l
as above, not -t, -c or --no-caption, and these:
      --caption TEXT        the box's title; --caption-code EXPR as code (default empty)
  -b, --buttons SET[,help]  one button set, and help to add Help, any case:
                            {sets}         (default {set})
  -r, --returns LIST        results, comma-separated, any case, only those the set gives:
                            {results}
                                                                        (default {result})
      --default-button N    1 to 4, Help counted, within the box's buttons (default 1)
      --icon ICON           none | {icons}
                                                                        (default {icon})
      --modality MODE       {modalities}                 (default {modality})
      --flags LIST          {flags}; empty for none
      --function FORM       {functions}: Application.MessageBox, or the
                            API's MessageBox, MessageBoxA, MessageBoxW  (default {function})
      --handle EXPR         the API forms' window handle; alone it selects api (default {handle})
  -h, --help                usage;  --version
Long options may be shortened to a prefix that names one option alone.
Exit status: 0 written; 1 the request is not complete for its shape, the call file holds
no call that can be read, or its encoding cannot hold the call written; 2 bad command
line or unreadable file; 3 standard output not writable; 4 message or call file larger
than {limit}; 5 out of memory. Under --edit the input is written back unchanged with 1,
2 and 4, where it can be read.
)";

// Replaces every occurrence of place, as {limit} stands in the usage text several times. The
// closing brace is part of place, which keeps "{shape}" from matching inside "{shapes}".
void fill(std::string& text, std::string_view place, std::string_view value) {
    // The search goes on behind the inserted value. Starting again at its beginning would loop for
    // ever if a value contained the place itself.
    for (std::size_t at = text.find(place); at != std::string::npos;
         at = text.find(place, at + value.size())) {
        text.replace(at, place.size(), value);
    }
}

// One button's name, any case; "none" is -1.
int parseDefaultButton(std::string_view text) {
    const std::string name = lowered(text);
    if (name == "none") {
        // The same -1 marks a request without a default button, so "none" can take away the
        // default that a call from a file had.
        return -1;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        if (name == buttonName(i)) {
            return i;
        }
    }
    // The name is quoted as it was typed, not in the lowered form used for comparing.
    throw UsageError{"unknown button '" + std::string(text) + "' in --default-button (known: " +
                     joinedNames(kButtonCount, buttonName, " ") + ", or none)"};
}

// Whether the shape has a comparison at all is left to takeComparison: --shape may come later on
// the command line, or the shape may come from the call file.
Comparison parseComparison(std::string_view text) {
    const std::string name = lowered(text);
    if (name == "eq") {
        return Comparison::Equal;
    }
    if (name == "ne") {
        return Comparison::NotEqual;
    }
    throw UsageError{"unknown comparison '" + std::string(text) + "' (known: eq ne)"};
}

// One name of count, any case: its index.
int parseOneOf(std::string_view option, std::string_view text, int count,
               std::string (*nameOf)(int)) {
    // The whole name has to match. Unlike the long options themselves, their values may not be
    // shortened to a prefix.
    const std::string name = lowered(text);
    for (int i = 0; i < count; ++i) {
        if (name == nameOf(i)) {
            return i;
        }
    }
    throw UsageError{"unknown name '" + std::string(text) + "' in " + std::string(option) +
                     " (known: " + joinedNames(count, nameOf, " ") + ")"};
}

// --icon: "none" is kNoBoxIcon.
int parseIcon(std::string_view text) {
    const std::string name = lowered(text);
    // Starting at kNoBoxIcon puts "none" through the same comparison as the real icons, since
    // boxIconName has a name for it.
    for (int i = kNoBoxIcon; i < kBoxIconCount; ++i) {
        if (name == boxIconName(i)) {
            return i;
        }
    }
    throw UsageError{"unknown name '" + std::string(text) + "' in --icon (known: none " +
                     joinedNames(kBoxIconCount, boxIconName, " ") + ")"};
}

// --default-button of the message box: 1 to kBoxDefaultButtonCount; the index.
int parseBoxDefaultButton(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to use up the whole text, so "2x", " 2", "+2" and an empty value are all
    // refused, as is a number too large for int. The upper limit is that of any message box;
    // boxRequestFor checks the number against the buttons the box really has.
    if (error != std::errc() || end != text.data() + text.size() || number < 1 ||
        number > kBoxDefaultButtonCount) {
        throw UsageError{"--default-button '" + std::string(text) +
                         "' is not a button number of the message box (1 to " +
                         std::to_string(kBoxDefaultButtonCount) + ")"};
    }
    // Users count from 1 and requests from 0: "3" becomes index 2.
    return number - 1;
}

// A comma-separated list of names, any case; an empty list ticks nothing.
template <std::size_t N>
std::array<bool, N> parseList(std::string_view option, std::string_view list,
                              std::string (*nameOf)(int)) {
    std::array<bool, N> ticked{};
    // Without this test the loop would look up the empty string as a name and refuse it.
    if (list.empty()) {
        return ticked;
    }
    std::size_t start = 0;
    while (true) {
        // When no comma is left, find returns npos and min makes that the list's length. For
        // "yes,no" the first round has comma 3 and name "yes", the second starts at 4, has comma
        // 6, the list's length, and name "no", and ends there.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = lowered(list.substr(start, comma - start));
        bool known = false;
        for (std::size_t i = 0; i < N; ++i) {
            if (name == nameOf(static_cast<int>(i))) {
                // A name given twice just ticks its entry again. The loop does not stop at a
                // match, so the result is the same whatever order the names come in.
                ticked[i] = known = true;
            }
        }
        // Blanks are not trimmed and nothing between two commas counts as an empty name, so "yes,
        // no" and "yes," are both refused.
        if (!known) {
            throw UsageError{"unknown name '" + name + "' in " + std::string(option) +
                             " (known: " + joinedNames(static_cast<int>(N), nameOf, " ") + ")"};
        }
        if (comma == list.size()) {
            return ticked;
        }
        // The comma lies before the list's end here, so start is at most the list's length and
        // substr cannot throw. It equals the length after a trailing comma, which gives one last,
        // empty name.
        start = comma + 1;
    }
}

// The message box's -b: one button set and, if wanted, help, in any order and case.
struct BoxButtons {
    // An index into kBoxButtonSets.
    int set;
    // Help is kept apart from the set because it can be added to any of them.
    bool help;
};
// Splits the list as parseList does, but an empty list is an error here: its single, empty piece
// is not the name of a set. Exactly one set has to be named, while help may be left out or
// repeated.
BoxButtons parseBoxButtons(std::string_view list) {
    std::optional<int> set;
    bool help = false;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = lowered(list.substr(start, comma - start));
        if (name == kHelpName) {
            help = true;
        } else {
            bool known = false;
            for (int i = 0; i < kBoxButtonSetCount; ++i) {
                if (name == boxSetName(i)) {
                    // Naming the same set twice is accepted, as the index is the same; only a
                    // second, different set is refused.
                    if (set && *set != i) {
                        throw UsageError{"--buttons names two button sets, '" + boxSetName(*set) +
                                         "' and '" + name + "'; a message box has one"};
                    }
                    set = i;
                    known = true;
                }
            }
            if (!known) {
                throw UsageError{"unknown name '" + name + "' in --buttons (known: " +
                                 joinedNames(kBoxButtonSetCount, boxSetName, " ") + ", and " +
                                 std::string(kHelpName) + ")"};
            }
        }
        if (comma == list.size()) {
            break;
        }
        start = comma + 1;
    }
    // Reached with help alone: the loop accepts that name, but no set has been chosen.
    if (!set) {
        throw UsageError{"--buttons names no button set (one of " +
                         joinedNames(kBoxButtonSetCount, boxSetName, " ") + ")"};
    }
    return {*set, help};
}

// The accepted names come from kCallShapes, so a shape added to that table is accepted here
// without a change. The result is the entry's own shape value, not its position.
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

// Names are tried first, then numbers. Both end up as an item index, which is what the request
// stores.
int parseType(std::string_view text) {
    const std::string name = lowered(text);
    for (int i = 0; i < kDialogTypeCount; ++i) {
        if (name == dialogTypeName(i)) {
            return i;
        }
    }
    // The first character alone decides which error the user sees: "-x" is reported as not an
    // integer, while "x" is reported as an unknown type with the list of known ones.
    const bool numeric = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                           text[0] == '-' || text[0] == '+');
    if (numeric) {
        // std::from_chars accepts a leading minus but no plus, so the plus is dropped first: "+3"
        // is read as "3".
        const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
        int index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Out of range is reported only when the digits reach the end of the text. "99999999999"
        // is too large for int, while "99999999999x" falls through and is called not an integer.
        if (error == std::errc::result_out_of_range && end == digits.data() + digits.size()) {
            throw UsageError{"--type number '" + std::string(text) + "' is out of range"};
        }
        // The last condition catches "+-3": with the plus dropped it would read as a correct -3.
        if (error == std::errc() && end == digits.data() + digits.size() &&
            !(text[0] == '+' && !digits.empty() && digits[0] == '-')) {
            // The index is not compared with kDialogTypeCount here. In particular -1 has to get
            // through, as it means that no item is selected.
            return index;
        }
        throw UsageError{"--type number '" + std::string(text) + "' is not an integer"};
    }
    throw UsageError{"unknown type '" + std::string(text) +
                     "' (known: " + joinedNames(kDialogTypeCount, dialogTypeName, " ") +
                     ", or an integer item index)"};
}

// getopt_long's options. A long option that has a short one returns that letter; a long
// option alone returns a code past every character.
constexpr int kFromCall = 256;
constexpr int kVersion = 257;
constexpr int kMessageCode = 258;
constexpr int kCaption = 259;
constexpr int kCaptionCode = 260;
constexpr int kDefaultButton = 261;
constexpr int kCompare = 262;
constexpr int kNoCaption = 263;
constexpr int kCall = 264;
constexpr int kIcon = 265;
constexpr int kModality = 266;
constexpr int kFlags = 267;
constexpr int kFunction = 268;
constexpr int kHandle = 269;
constexpr int kEdit = 270;
constexpr int kEncoding = 271;

// '+' stops at the first argument that is not an option, where GNU getopt would move it to
// the end and go on; ':' tells a missing value apart from an unknown option.
constexpr const char* kShortOptions = "+:s:m:f:b:r:t:c:lh";

constexpr std::array<option, 27> kLongOptions{{
    {"shape", required_argument, nullptr, 's'},
    {"message", required_argument, nullptr, 'm'},
    {"message-file", required_argument, nullptr, 'f'},
    {"buttons", required_argument, nullptr, 'b'},
    {"returns", required_argument, nullptr, 'r'},
    {"type", required_argument, nullptr, 't'},
    {"help-context", required_argument, nullptr, 'c'},
    {"break-lines", no_argument, nullptr, 'l'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {"from-call", required_argument, nullptr, kFromCall},
    {"message-code", required_argument, nullptr, kMessageCode},
    {"caption", required_argument, nullptr, kCaption},
    {"caption-code", required_argument, nullptr, kCaptionCode},
    {"no-caption", no_argument, nullptr, kNoCaption},
    {"default-button", required_argument, nullptr, kDefaultButton},
    {"compare", required_argument, nullptr, kCompare},
    {"call", required_argument, nullptr, kCall},
    {"icon", required_argument, nullptr, kIcon},
    {"modality", required_argument, nullptr, kModality},
    {"flags", required_argument, nullptr, kFlags},
    {"function", required_argument, nullptr, kFunction},
    {"handle", required_argument, nullptr, kHandle},
    {"edit", optional_argument, nullptr, kEdit},
    {"encoding", required_argument, nullptr, kEncoding},
    {nullptr, 0, nullptr, 0},
}};

// The long name of the option getopt_long returns as code; empty for none.
std::string_view longNameOf(int code) {
    for (const option& o : kLongOptions) {
        // The closing row has a null name, which must not be compared or made into a string view.
        // An option that has a short letter is found by that letter: 's' gives "shape".
        if (o.name != nullptr && o.val == code) {
            return o.name;
        }
    }
    return {};
}

// A long option getopt_long did not take. Printing nothing, getopt_long reports a name it does
// not know and a prefix of several long names alike; the table tells them apart: the name
// is ambiguous when several long names begin with it, and those are the ones it could be.
std::string unknownLongOption(std::string_view arg) {
    // arg has to begin with two dashes, which are cut off without a check.
    std::string_view name = arg.substr(2);
    // Drops a value joined on with '=': "bogus=1" becomes "bogus". Without a '=' find returns npos
    // and the whole name stays.
    name = name.substr(0, name.find('='));
    std::string candidates;
    int count = 0;
    for (const option& o : kLongOptions) {
        // For "--ca" this collects --caption, --caption-code and --call, in the table's order, and
        // the message then calls the option ambiguous.
        if (o.name != nullptr && std::string_view(o.name).starts_with(name)) {
            candidates += " --" + std::string(o.name);
            ++count;
        }
    }
    // An empty name, as in "--=x", is the beginning of every long name. Listing the whole table
    // would not help, so it is reported as unknown instead.
    if (!name.empty() && count > 1) {
        return "option '--" + std::string(name) + "' is ambiguous (could be" + candidates + ")";
    }
    return "unknown option '--" + std::string(name) + "'";
}

// Takes the option getopt_long returned as code, with its value, into options; returns false
// when reading stops there (help, version).
bool take(Options& options, int code, std::string_view value) {
    switch (code) {
    case 's':
        options.shape = parseShape(value);
        break;
    case 'm':
        options.message = normalizeLineBreaks(value);
        options.messageFile.reset();
        options.messageCode.reset();
        break;
    case 'f':
        options.messageFile = std::string(value);
        options.message.reset();
        options.messageCode.reset();
        break;
    case kMessageCode:
        options.messageCode = normalizeLineBreaks(value);
        options.message.reset();
        options.messageFile.reset();
        break;
    case kCaption:
    case kCaptionCode:
        options.caption = normalizeLineBreaks(value);
        options.captionIsCode = code == kCaptionCode;
        options.noCaption = false;
        break;
    case kNoCaption:
        options.caption.reset();
        options.noCaption = true;
        break;
    case 'b':
        options.buttons = std::string(value);
        break;
    case 'r':
        options.returnValues = std::string(value);
        break;
    case 't':
        options.dialogTypeIndex = parseType(value);
        break;
    case 'c':
        options.helpContext = std::string(value);
        break;
    case kDefaultButton:
        options.defaultButton = std::string(value);
        break;
    case kCall:
        options.call = static_cast<CallKind>(
            parseOneOf("--call", value, static_cast<int>(kCallNames.size()), callName));
        break;
    case kIcon:
        options.icon = parseIcon(value);
        break;
    case kModality:
        options.modality = parseOneOf("--modality", value, kBoxModalityCount, boxModalityName);
        break;
    case kFlags:
        options.otherFlags = parseList<kBoxOtherFlagCount>("--flags", value, boxOtherFlagName);
        break;
    case kFunction:
        options.function = static_cast<BoxFunction>(parseOneOf(
            "--function", value, static_cast<int>(kFunctionNames.size()), boxFunctionName));
        break;
    case kHandle:
        options.handle = normalizeLineBreaks(value);
        break;
    case kCompare:
        options.comparison = parseComparison(value);
        break;
    case 'l':
        options.breakLines = true;
        break;
    case 'h':
        options.action = Action::Help;
        return false;
    case kVersion:
        options.action = Action::Version;
        return false;
    case kFromCall:
        options.callFile = std::string(value);
        break;
    case kEdit:
        options.editFile = std::string(value);
        break;
    default:
        break;
    }
    return true;
}

// The bytes of the file at path ("-": standard input); kind names it in messages.
std::string readFile(const std::string& path, std::string_view kind) {
    std::variant<std::string, SourceError> read = readSource(path, kind);
    if (const auto* error = std::get_if<SourceError>(&read)) {
        // Too large is told apart from unreadable because the two end with different exit
        // statuses, through different exception types.
        if (error->tooLarge) {
            throw MessageTooLarge{error->message};
        }
        throw UsageError{error->message};
    }
    return std::get<std::string>(std::move(read));
}

// The name of the function a request calls, as code writes it.
std::string_view functionOf(const DialogRequest&) {
    return "MessageDlg";
}
// The identifier depends on the form chosen, so the request has to be asked, where a dialog has
// one fixed name.
std::string_view functionOf(const MessageBoxRequest& request) {
    return boxFunctionInfo(request.function).identifier;
}

// The request of a reading, or UnreadableCall naming path and where the reading failed.
// A call of another function than the one wanted (--call) is a usage error.
template <typename Reading>
Request requestOfReading(Reading reading, const std::string& path, std::optional<CallKind> wanted) {
    if (const auto* error = std::get_if<CallError>(&reading)) {
        throw UnreadableCall{sourceName(path) + ":" + describe(*error)};
    }
    Request request = std::visit(
        [](auto&& r) -> Request {
            using Read = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<Read, CallError>) {
                return {}; // handled above
            } else if constexpr (std::is_same_v<Read, DialogRequest> ||
                                 std::is_same_v<Read, MessageBoxRequest>) {
                return std::move(r);
            } else {
                return std::move(r.request); // a leading call
            }
        },
        std::move(reading));
    if (wanted && static_cast<std::size_t>(*wanted) != request.index()) {
        throw UsageError{
            "--call " + callName(static_cast<int>(*wanted)) + ": " + sourceName(path) +
            " holds a call of " +
            std::string(std::visit([](const auto& r) { return functionOf(r); }, request)) +
            ", not of " + (*wanted == CallKind::MessageDlg ? "MessageDlg" : "MessageBox")};
    }
    return request;
}

// The request of the call in the call file at path, of either function or of the one
// wanted (--call).
Request requestOfCallFile(const std::string& path, std::optional<CallKind> wanted,
                          const CodePage& page, TextEncoding* encoding) {
    const SourceText source(readFile(path, "call file"), page);
    if (encoding) {
        *encoding = source.encoding();
    }
    const std::string_view text = source.text();
    AnyCallReading reading = readAnyCall(text);
    // A text that calls neither function is refused by the reader of the one asked for.
    if (wanted == CallKind::MessageBox && std::holds_alternative<CallError>(reading)) {
        reading = std::visit([](auto&& r) -> AnyCallReading { return std::move(r); },
                             readMessageBoxCall(text));
    }
    return requestOfReading(std::move(reading), path, wanted);
}

// The call at the start of text, of either function or of the one wanted (--call).
AnyLeadingCallReading leadingCallOf(std::string_view text, std::optional<CallKind> wanted) {
    AnyLeadingCallReading reading = readAnyLeadingCall(text);
    // A text that calls neither function is refused by the reader of the one asked for.
    if (wanted == CallKind::MessageBox && std::holds_alternative<CallError>(reading)) {
        reading = std::visit([](auto&& r) -> AnyLeadingCallReading { return std::move(r); },
                             readLeadingMessageBoxCall(text));
    }
    return reading;
}

// Refuses the options that the other function takes, and names of buttons or results the
// function does not have.
void checkOptionsFor(const Options& options, CallKind kind) {
    // refuse throws and so does not return. Where several options do not fit, the first one tested
    // here is reported, which need not be the first on the command line.
    const auto refuse = [kind](std::string_view option) {
        throw UsageError{"option '" + std::string(option) + "' " +
                         (kind == CallKind::MessageBox
                              ? "applies to MessageDlg, not to the message box"
                              : "applies to the message box (--call messagebox), not to "
                                "MessageDlg")};
    };
    if (kind == CallKind::MessageBox) {
        if (options.dialogTypeIndex) {
            refuse("--type");
        }
        if (options.helpContext) {
            refuse("--help-context");
        }
        if (options.noCaption) {
            refuse("--no-caption");
        }
        // Parsed for its errors alone; boxRequestFor parses the text again for the value. Checking
        // it now reports a wrong name before takeMessage reads a message file, or waits for
        // standard input.
        if (options.buttons) {
            (void)parseBoxButtons(*options.buttons);
        }
        if (options.returnValues) {
            (void)parseList<kBoxResultCount>("--returns", *options.returnValues, boxResultName);
        }
        if (options.defaultButton) {
            (void)parseBoxDefaultButton(*options.defaultButton);
        }
        return;
    }
    // From here on the call is MessageDlg's. Options that both functions take, such as --shape and
    // --caption, are tested in neither half.
    if (options.icon) {
        refuse("--icon");
    }
    if (options.modality) {
        refuse("--modality");
    }
    if (options.otherFlags) {
        refuse("--flags");
    }
    if (options.function) {
        refuse("--function");
    }
    if (options.handle) {
        refuse("--handle");
    }
    if (options.buttons) {
        (void)parseList<kButtonCount>("--buttons", *options.buttons, buttonName);
    }
    if (options.returnValues) {
        (void)parseList<kReturnValueCount>("--returns", *options.returnValues, returnValueName);
    }
    if (options.defaultButton) {
        (void)parseDefaultButton(*options.defaultButton);
    }
}

// The inputs both functions share: the shape, the message and Break Lines.
template <typename AnyRequest> void takeMessage(const Options& options, AnyRequest& request) {
    // Only what an option gave is written; the other fields keep what the call file or the default
    // request put there.
    if (options.shape) {
        request.shape = *options.shape;
    }
    // A message given as text replaces a call's message written as code.
    if (options.message) {
        request.message = *options.message;
        request.messageIsCode = false;
    }
    if (options.messageFile) {
        // Line breaks are normalised as they are for --message, so the same text gives the same
        // request either way. The read can throw UsageError or MessageTooLarge, which execute
        // turns into different statuses.
        request.message = normalizeLineBreaks(readFile(*options.messageFile, "message file"));
        request.messageIsCode = false;
    }
    if (options.messageCode) {
        // The expression is not examined here. If generate refuses the request, codeProblem says
        // what is wrong with it.
        request.message = *options.messageCode;
        request.messageIsCode = true;
    }
    if (options.breakLines) {
        request.breakLines = true;
    }
}

// --compare, the last input set: the if shape's operator.
template <typename AnyRequest> void takeComparison(const Options& options, AnyRequest& request) {
    // Without --compare the request keeps the comparison it came with. The caller must have set
    // the shape before this, because the checks below read it from the request and not from the
    // options.
    if (!options.comparison) {
        return;
    }
    // The comparison is the if shape's; any other shape has none to set.
    if (request.embedded) {
        throw UsageError{"--compare applies only to the then shape; the call read stands "
                         "inside a statement and is written as a plain call"};
    }
    // A shape that --shape did not name counts as well: it may come from the call file or be the
    // default one.
    if (request.shape != CallShape::MessageThen) {
        throw UsageError{"--compare applies only to the then shape, not to the " +
                         shapeName(callShapeInfo(request.shape)) + " shape"};
    }
    request.comparison = *options.comparison;
}

// Works on its own copy of the request and returns it. The order matters: buttons are settled
// before the default button is checked against them, and the shape before the comparison. The
// order of the options on the command line therefore makes no difference.
DialogRequest dialogRequestFor(const Options& options, DialogRequest request) {
    takeMessage(options, request);
    if (options.caption) {
        request.caption = *options.caption;
        request.captionIsCode = options.captionIsCode;
    }
    // take lets only one of the caption options stand, so this does not undo the block above.
    if (options.noCaption) {
        request.caption.reset();
        request.captionIsCode = false;
    }
    if (options.buttons) {
        const auto buttons = parseList<kButtonCount>("--buttons", *options.buttons, buttonName);
        // Leaving out the call's default button, one its set held, takes it away, as
        // unticking it in the window does; one the call wrote outside its set stays.
        const int kept = request.defaultButton;
        // The range test comes first, as -1 must not be used as an index. For a call with Yes and
        // No whose default is No, "-b yes" leaves No out and the default is dropped. If the call's
        // own set did not hold No, its entry is already false and the default stays.
        if (kept >= 0 && kept < kButtonCount && request.buttons[kept] && !buttons[kept]) {
            request.defaultButton = -1;
        }
        // Stored only now, because the test above needs the old set as well as the new one.
        request.buttons = buttons;
    }
    if (options.defaultButton) {
        const int button = parseDefaultButton(*options.defaultButton);
        // "none" comes back as -1, skips this test and is stored as it is. Any other button must
        // be in the final set, whether --buttons or the call gave it.
        if (button >= 0 && !request.buttons[button]) {
            throw UsageError{"--default-button '" + buttonName(button) +
                             "' is not one of the dialog's buttons (" +
                             tickedNames(request.buttons, buttonName) + ")"};
        }
        request.defaultButton = button;
    }
    if (options.returnValues) {
        request.returnValues =
            parseList<kReturnValueCount>("--returns", *options.returnValues, returnValueName);
    }
    if (options.dialogTypeIndex) {
        request.dialogTypeIndex = *options.dialogTypeIndex;
    }
    if (options.helpContext) {
        request.helpContext = *options.helpContext;
    }
    takeComparison(options, request);
    return request;
}

// The names of the results the button set gives.
std::string givenNames(int buttonSet) {
    // Starts with every result unticked and asks boxSetGives about each, so the error messages
    // list what the set can really return.
    std::array<bool, kBoxResultCount> given{};
    for (int i = 0; i < kBoxResultCount; ++i) {
        given[i] = boxSetGives(buttonSet, i);
    }
    return tickedNames(given, boxResultName);
}

// Works on its own copy, as dialogRequestFor does. The button set comes before the default button
// and the results, and the function before the handle, since each later step is checked against
// the earlier one.
MessageBoxRequest boxRequestFor(const Options& options, MessageBoxRequest request) {
    takeMessage(options, request);
    if (options.caption) {
        request.caption = *options.caption;
        request.captionIsCode = options.captionIsCode;
    }
    if (options.buttons) {
        const BoxButtons buttons = parseBoxButtons(*options.buttons);
        request.buttonSet = buttons.set;
        // Help is replaced along with the set: a -b without help removes the Help button that the
        // call had.
        request.help = buttons.help;
    }
    // The default button and the results are checked against the buttons the command line
    // ends with. A button set too small for the call's default button makes the first one
    // the default, as the window does.
    const int count = boxButtonCount(request.buttonSet, request.help);
    if (options.defaultButton) {
        const int button = parseBoxDefaultButton(*options.defaultButton);
        // button counts from 0 and count from 1. With "okcancel" count is 2, so "2" gives index 1
        // and passes, while "3" gives index 2 and is refused. Adding help makes count 3, and "3"
        // passes too.
        if (button >= count) {
            throw UsageError{"--default-button " + *options.defaultButton +
                             " is beyond the box's buttons (" + boxSetName(request.buttonSet) +
                             (request.help ? ",help" : "") + " shows " + std::to_string(count) +
                             ")"};
        }
        request.defaultButton = button;
    } else if (request.defaultButton >= count) {
        // For example, a call with three buttons and the third as default has index 2; "-b
        // okcancel" leaves a count of 2, so the default goes back to index 0. This adjusts a value
        // from the call quietly, where one typed by the user is refused above.
        request.defaultButton = 0;
    }
    if (options.returnValues) {
        const auto results =
            parseList<kBoxResultCount>("--returns", *options.returnValues, boxResultName);
        for (int i = 0; i < kBoxResultCount; ++i) {
            // The set is the one settled above, so the check holds for a set from the call file
            // too. The first result that does not fit is the one named.
            if (results[i] && !boxSetGives(request.buttonSet, i)) {
                throw UsageError{"--returns '" + boxResultName(i) +
                                 "' is a result the button set " + boxSetName(request.buttonSet) +
                                 " cannot give (it gives " + givenNames(request.buttonSet) + ")"};
            }
        }
        // Without --returns the earlier ticks stay even if a new set cannot give some of them.
        // That is why problems and usage ask givenResults instead of reading the ticks.
        request.returnValues = results;
    }
    if (options.icon) {
        request.icon = *options.icon;
    }
    if (options.modality) {
        request.modality = *options.modality;
    }
    if (options.otherFlags) {
        request.otherFlags = *options.otherFlags;
    }
    if (options.function) {
        request.function = *options.function;
    }
    if (options.handle) {
        // A handle alone turns the application's form into the API's.
        if (!boxFunctionInfo(request.function).takesHandle) {
            // Only a --function typed by the user conflicts with the handle. When the application
            // form comes from the call file or the default request, it is switched to the API form
            // below.
            if (options.function) {
                throw UsageError{"--handle applies only to the API forms (--function api, ansi "
                                 "or wide), not to --function application"};
            }
            request.function = BoxFunction::Api;
        }
        request.handle = *options.handle;
    }
    takeComparison(options, request);
    return request;
}

// Why a request is not ready, beyond the not-ready message: for the message, the caption
// and the handle written as code that cannot stand in its place, a line each, and for a
// message box whose shape needs a result, a line when its button set gives none ticked.
std::string codeProblem(std::string_view what, std::string_view code) {
    // Gives an empty string when the code is a proper expression, and otherwise a whole line with
    // its line break, so callers can join the results without looking at them.
    if (const auto problem = expressionProblem(code)) {
        return std::string(kProgram) + ": the " + std::string(what) +
               " code is not one expression: " + *problem + "\n";
    }
    return {};
}

// execute calls the overload that fits the request, and only after generate has refused it. The
// result is empty when no part written as code is at fault, and then the general message stands
// alone.
std::string problems(const DialogRequest& request) {
    std::string out;
    if (request.messageIsCode) {
        out += codeProblem("message", request.message);
    }
    if (request.caption && request.captionIsCode) {
        out += codeProblem("caption", *request.caption);
    }
    return out;
}

std::string problems(const MessageBoxRequest& request) {
    std::string out;
    if (request.messageIsCode) {
        out += codeProblem("message", request.message);
    }
    // A message box has a caption in every case, so there is no optional to test here as there is
    // for the dialog.
    if (request.captionIsCode) {
        out += codeProblem("caption", request.caption);
    }
    if (boxFunctionInfo(request.function).takesHandle) {
        // The handle has no flag of its own because it is code in every case. It is checked only
        // for the forms that take one.
        out += codeProblem("handle", request.handle);
    }
    const auto given = givenResults(request);
    // The plain message shape tests no result, and an embedded call is written as a plain call, so
    // neither needs one ticked.
    if (!request.embedded && request.shape != CallShape::Message &&
        std::ranges::none_of(given, [](bool ticked) { return ticked; })) {
        out += std::string(kProgram) + ": the " + shapeName(callShapeInfo(request.shape)) +
               " shape needs a result the button set " + boxSetName(request.buttonSet) +
               " gives (" + givenNames(request.buttonSet) + "), ticked with -r\n";
    }
    return out;
}

} // namespace

std::string usage() {
    // A default request holds the start-up state, so the defaults shown follow when those initial
    // values change. Every {name} in kUsage needs a fill below, or it would be printed with its
    // braces.
    const DialogRequest defaults;
    std::string out(kUsage);
    fill(out, "{shapes}",
         joinedNames(
             static_cast<int>(kCallShapes.size()), [](int i) { return shapeName(kCallShapes[i]); },
             " | "));
    fill(out, "{shape}", shapeName(callShapeInfo(defaults.shape)));
    // An empty default would leave a gap in the text, so it is shown as a word.
    fill(out, "{message}", defaults.message.empty() ? "empty" : defaults.message);
    fill(out, "{buttons}", joinedNames(kButtonCount, buttonName, " "));
    fill(out, "{ticked}", tickedNames(defaults.buttons, buttonName));
    fill(out, "{returns}", tickedNames(defaults.returnValues, returnValueName));
    fill(out, "{types}", joinedNames(kDialogTypeCount, dialogTypeName, " | "));
    fill(out, "{type}", lowered(dialogTypeFor(defaults.dialogTypeIndex).item));
    fill(out, "{help}", defaults.helpContext);
    fill(out, "{limit}", kMaxMessageSizeText);
    const MessageBoxRequest box;
    fill(out, "{calls}", joinedNames(static_cast<int>(kCallNames.size()), callName, " | "));
    // Has to name the same function that requestFor falls back to when neither --call nor
    // --from-call is given.
    fill(out, "{call}", callName(0));
    // The seven sets take two lines.
    fill(out, "{sets}",
         joinedNames(4, boxSetName, " ") + "\n" + std::string(28, ' ') +
             joinedNames(
                 kBoxButtonSetCount - 4, [](int i) { return boxSetName(i + 4); }, " "));
    fill(out, "{set}", boxSetName(box.buttonSet));
    fill(out, "{results}", joinedNames(kBoxResultCount, boxResultName, " "));
    // Asks for the results the default set gives, so the text shows no tick that would have no
    // effect.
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
    std::optional<std::string> encoding; // --encoding, read once the options are
    while (true) {
        const int code =
            getopt_long(argc, argv.data(), kShortOptions, kLongOptions.data(), nullptr);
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
        if (code == kEncoding) {
            encoding = optarg;
            continue;
        }
        std::string_view value = optarg != nullptr ? optarg : "";
        if (code == kEdit && optarg == nullptr) {
            // --edit FILE: the next argument, unless it is an option; none is standard input.
            value = kStandardInputPath;
            if (optind < argc && (argv[optind][0] != '-' || argv[optind] == kStandardInputPath)) {
                value = argv[optind++];
            }
        }
        try {
            if (!take(options, code, value) && !fault) {
                return options;
            }
        } catch (const UsageError& error) {
            note(error.message);
        }
    }
    if (!fault && options.editFile && options.callFile) {
        note("--edit and --from-call cannot be given together: --edit reads its call from its "
             "own FILE");
    }
    if (std::variant<const CodePage*, std::string> page =
            chosenCodePage(encoding, std::getenv(kEncodingVariable.data()));
        const auto* error = std::get_if<std::string>(&page)) {
        note(*error);
    } else {
        options.page = std::get<const CodePage*>(page);
    }
    if (!fault && options.messageFile == kStandardInputPath &&
        (options.callFile == kStandardInputPath || options.editFile == kStandardInputPath)) {
        note(std::string("the call (") + (options.editFile ? "--edit -" : "--from-call -") +
             ") and the message (--message-file -) cannot both come from standard input");
    }
    if (fault) {
        throw UsageError{*fault, options.editFile};
    }
    return options;
}

namespace {

// The request that the options make of read, a call read, or else of the start-up state of
// the function --call names.
Request requestOf(const Options& options, std::optional<Request> read) {
    const CallKind kind =
        read ? static_cast<CallKind>(read->index()) : options.call.value_or(CallKind::MessageDlg);
    checkOptionsFor(options, kind);
    if (kind == CallKind::MessageBox) {
        return boxRequestFor(options, read ? std::get<MessageBoxRequest>(std::move(*read))
                                           : MessageBoxRequest{});
    }
    return dialogRequestFor(options,
                            read ? std::get<DialogRequest>(std::move(*read)) : DialogRequest{});
}

std::string usageMessage(std::string_view message) {
    return std::string(kProgram) + ": " + std::string(message) + "\nTry '" + std::string(kProgram) +
           " --help' for more information.\n";
}

// The generated call of a request in encoding, or the refusal's status and reasons.
Outcome generated(const Request& request, const TextEncoding& encoding = TextEncoding()) {
    return std::visit(
        [&encoding](const auto& r) -> Outcome {
            std::optional<std::string> text = generate(r);
            if (!text) {
                return {kExitRefused, {}, std::string(kNotReadyMessage) + "\n" + problems(r)};
            }
            std::variant<std::string, Unencodable> written = encoding.encode(*text);
            if (const auto* problem = std::get_if<Unencodable>(&written)) {
                return {kExitRefused, {}, unencodableMessage(*problem) + "\n"};
            }
            return {kExitOk, std::get<std::string>(std::move(written)), {}};
        },
        request);
}

// --edit: the text of FILE with its call changed as the options say, or the text unchanged
// where the call cannot be read, the options do not fit it or the request is refused.
Outcome edited(const Options& options) {
    // The call is read in the text's encoding and written back in it (sourcetext.h).
    const SourceText source(readFile(*options.editFile, "file"), *options.page);
    const std::string& text = source.bytes();
    const AnyLeadingCallReading reading = leadingCallOf(source.text(), options.call);
    Outcome outcome;
    try {
        outcome = generated(
            requestOf(options, requestOfReading(reading, *options.editFile, options.call)));
    } catch (const UsageError& error) {
        return {kExitUsage, text, usageMessage(error.message)};
    } catch (const UnreadableCall& error) {
        return {kExitRefused, text, std::string(kProgram) + ": " + error.message + "\n"};
    } catch (const MessageTooLarge& error) {
        return {kExitTooLarge, text, std::string(kProgram) + ": " + error.message + "\n"};
    }
    if (outcome.status != kExitOk) {
        outcome.out = text;
        return outcome;
    }
    std::variant<std::string, Unencodable> written =
        source.written(editedText(source.text(), readCallOf(reading), outcome.out));
    if (const auto* problem = std::get_if<Unencodable>(&written)) {
        return {kExitRefused, text, unencodableMessage(*problem) + "\n"};
    }
    outcome.out = std::get<std::string>(std::move(written));
    return outcome;
}

} // namespace

Request requestFor(const Options& options, TextEncoding* encoding) {
    // The call of --from-call, wherever it stands on the command line, or else the main
    // window's start-up state of the function --call names; then every input an option gave.
    std::optional<Request> read;
    if (options.callFile) {
        read = requestOfCallFile(*options.callFile, options.call, *options.page, encoding);
    }
    return requestOf(options, std::move(read));
}

Outcome execute(std::span<char* const> args) {
    try {
        const Options options = parseOptions(args);
        switch (options.action) {
        case Action::Help:
            return {kExitOk, usage(), {}};
        case Action::Version:
            return {kExitOk, std::string(kProgram) + " " + QUORVEL_VERSION + "\n", {}};
        case Action::Generate:
            break;
        }
        if (options.editFile) {
            return edited(options);
        }
        TextEncoding encoding;
        const Request request = requestFor(options, &encoding);
        return generated(request, encoding);
    } catch (const UsageError& error) {
        Outcome outcome{kExitUsage, {}, usageMessage(error.message)};
        // A filter's text goes back as it came, where it can be read.
        if (error.editFile) {
            std::variant<std::string, SourceError> text = readSource(*error.editFile, "file");
            if (auto* read = std::get_if<std::string>(&text)) {
                outcome.out = std::move(*read);
            } else {
                outcome.err +=
                    std::string(kProgram) + ": " + std::get<SourceError>(text).message + "\n";
            }
        }
        return outcome;
    } catch (const MessageTooLarge& error) {
        return {kExitTooLarge, {}, std::string(kProgram) + ": " + error.message + "\n"};
    } catch (const UnreadableCall& error) {
        return {kExitRefused, {}, std::string(kProgram) + ": " + error.message + "\n"};
    }
}

} // namespace quorvel::cli
