// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/functions.h"
#include "cli/messagedlgoptions.h"
#include "cli/names.h"
#include "cli/options.h"
#include "core/helptext.h"
#include "core/messagelimit.h"
#include "core/vocabulary.h"

namespace quorvel::cli {

namespace {

// The usage's options of the command line and of the function written without --call, then
// each other function's part (functions.h), then the end, a paragraph each (helptext.h),
// laid out once every {name} is filled from the dialog's vocabulary and start-up state and
// from the functions' table.
constexpr std::string_view kUsageStart =
    "quorvel-gen [OPTION]...\n"
    "Writes the dialog call that quorvel's window writes.\n"
    "      --call FUNCTION\t{calls}: the function called; without it the call of "
    "--from-call decides (default {call})\n"
    "      --from-call FILE\tstart from the call in FILE, not the start-up state; the other "
    "options change it; - reads standard input; at most {limit}; the call is written in "
    "FILE's encoding\n"
    "      --edit [FILE]\tedit the call at the start of FILE as the other options say: the "
    "whole text back, only the changed parts rewritten; - or no FILE reads standard input; "
    "after --, FILE may start with -\n"
    "      --encoding NAME\tFILE's code page where it is not UTF-8: windows-1250 to "
    "windows-1258, iso-8859-1 to iso-8859-16 (default windows-1252, on Windows the system's ANSI "
    "code page where it is one of these; or QUORVEL_ENCODING)\n"
    "  -s, --shape SHAPE\t{shapes} (default {shape})\n"
    "  -m, --message TEXT\tthe message text (default {message})\n"
    "  -f, --message-file FILE\tread the message text from FILE; - reads standard input; at "
    "most {limit}\n"
    "      --message-code EXPR\tthe message as a Pascal expression, written as it stands; of "
    "-m, -f and --message-code the last one counts\n"
    "      --caption TEXT\ta caption before the message (the Lazarus form)\n"
    "      --caption-code EXPR\tthe caption as a Pascal expression\n"
    "      --no-caption\tno caption: the Delphi form; of the three the last counts\n"
    "  -b, --buttons LIST\tdialog buttons, comma-separated, any order, any case: {buttons}; "
    "an empty LIST ticks none (default {ticked})\n"
    "  -r, --returns LIST\treturn values, the same names without help (default {returns})\n"
    "  -t, --type TYPE\t{types}, or the list's item index as a number (-1: no item "
    "selected) (default {type})\n"
    "  -c, --help-context TEXT\tthe help-context field's text as typed; blank: 0 (default "
    "{help})\n"
    "      --default-button NAME\tthe dialog's default, one of its buttons (default none)\n"
    "      --compare OP\teq | ne: the then shape's = or <> (default eq)\n"
    "  -l, --break-lines\ttick Break Lines\n";

// Has a {limit} of its own, so usage has to append this part before it fills that name.
constexpr std::string_view kUsageEnd =
    "  -h, --help\tprint this usage and exit\n"
    "      --version\tprint the version and exit\n"
    "Long options may be shortened to a prefix that names one option alone. After --, one "
    "argument may follow: --edit's FILE.\n"
    "Exit status: 0 written; 1 the request is not complete for its shape, the call file "
    "holds no call that can be read, or its encoding cannot hold the call written; 2 bad "
    "command line or unreadable file; 3 standard output not writable; 4 message or call file "
    "larger than {limit}; 5 out of memory. Under --edit the input is written back unchanged "
    "with 1, 2 and 4, where it can be read.\n";

} // namespace

// Builds the help in a fixed order: the start text with its names filled, the parts of the
// functions, the end text, then the size limit and the layout.
std::string usage() {
    // Every default printed below is read from this default-constructed request, so the text
    // cannot drift from the values that such a request starts with.
    const DialogRequest defaults;
    std::string out(kUsageStart);
    fill(out, "{shapes}", shapeNames(" | "));
    fill(out, "{shape}", shapeName(callShapeInfo(defaults.shape)));
    // An empty default would leave nothing to read after the word "default", so the word "empty"
    // is shown in its place.
    fill(out, "{message}", defaults.message.empty() ? "empty" : defaults.message);
    // Joined with spaces because this is a list for the reader; the option itself takes its names
    // separated by commas.
    fill(out, "{buttons}", joinedNames(kButtonCount, buttonName, " "));
    fill(out, "{ticked}", tickedNames(defaults.buttons, buttonName));
    fill(out, "{returns}", tickedNames(defaults.returnValues, returnValueName));
    fill(out, "{types}", joinedNames(kDialogTypeCount, dialogTypeName, " | "));
    // The default is stored as an item index, so it is first turned into its row and then shown as
    // that row's item in lower case.
    fill(out, "{type}", lowered(dialogTypeFor(defaults.dialogTypeIndex).item));
    fill(out, "{help}", defaults.helpContext);
    // Names the callable functions in the order of the commandLineFunctions table, with a bar
    // between them.
    fill(out, "{calls}",
         joinedNames(static_cast<int>(commandLineFunctions().size()), callName, " | "));
    // The first row of the table is shown as the default, so reordering the table changes what the
    // help says here. The closing brace keeps {call} and {calls} apart.
    fill(out, "{call}", callName(0));
    // A row without a usage function adds nothing. The other parts are appended after the fills
    // above, so each usage function has to fill its own placeholders, as those names are not
    // filled again; {limit} is the exception.
    for (const CommandLineFunction* function : commandLineFunctions()) {
        if (function->usage) {
            out += function->usage();
        }
    }
    out += kUsageEnd;
    // Filled last because the name occurs in the start text and again in the end text. Before the
    // append, the one in the end text would stay in the output as a bare placeholder.
    fill(out, "{limit}", kMaxMessageSizeText);
    // Layout has to follow all the fills, since the inserted names and values change the length of
    // the lines.
    return laidOutHelp(out);
}

} // namespace quorvel::cli
