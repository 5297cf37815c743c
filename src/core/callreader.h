// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The call reader: turns the text of one MessageDlg call, as generated or as written by
// hand, back into the dialog request that generates it.
#pragma once

#include "callparts.h"
#include "generator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

using CallReading = std::variant<DialogRequest, CallError>;

// The request whose generated call the text is, or why the text holds no call the request
// can express.
//
// The text holds one call in one of the three shapes:
//     MessageDlg(<arguments>) [;]
//     if MessageDlg(<arguments>) = <return value> then <anything>
//     case MessageDlg(<arguments>) of <return value> [, <return value>...]: <statement>; ...
//         [else <statements>] end [;]
// with any blanks, line breaks and comments between the tokens, names in any letter case
// and with or without qualifiers (Dialogs.MessageDlg, TMsgDlgType.mtWarning). The call,
// and the comparison of the if, may stand in parentheses; the comparison may be '<>' and
// may name the return value first (if mrYes = MessageDlg(...) then). A branch's statement
// may be anything up to its ';', the 'else' or the case's 'end'.
//
// The arguments are split at the commas outside parentheses and brackets:
//     <message>, <dialog type>, <buttons>, <help context> [, <default button>]
//     <caption>, <message>, <dialog type>, <buttons>, <help context> [, <default button>]
// the second form when there are six, or five whose third is a dialog type.
//
// Text that is none of the three shapes but holds a MessageDlg call (Answer :=
// MessageDlg(...); while MessageDlg(...) = mrRetry do) is read as its first such call
// alone, an embedded plain call. A failure inside the call's arguments, or at the value
// its result is compared with, refuses the text all the same.
//
// The request read:
// - message: a message of literal pieces only (quoted strings with doubled apostrophes,
//   character codes #39 or #$27, sLineBreak; with or without '+' between them) as the
//   pieces joined, every line break (#13#10, a lone #13 or #10, sLineBreak) as CR LF, the
//   way the message field hands its lines over. Codes above 127 are Unicode code points,
//   written as UTF-8. An empty literal gives one space: the field text that generates it
//   again, where an empty field would be refused. Any other message is kept as its code
//   text (messageIsCode): the source text of the argument without the blanks at its ends
//   (and without a '//' comment at its end), CR LF line breaks, and the indentation of
//   the line on which the call begins taken off the start of each continuation line.
// - breakLines: on exactly when a literal message holds a line break.
// - caption, captionIsCode: the caption, literal (its pieces joined, line breaks CR LF;
//   empty stays empty) or code text as the message.
// - buttons: those of the bracketed set, of a set constant such as mbYesNo, or of a '+'
//   of such sets.
// - dialogTypeIndex: the item of the dialog type named.
// - helpContext: the raw text between the comma and the call's closing parenthesis (the
//   first ')' outside parentheses, strings and comments) or the comma before the default
//   button, less the one space the generator writes after the comma, or less the layout
//   at either end when that layout holds a line break. A quote or comment opener that is
//   never closed is a plain character of it.
// - defaultButton: the button named after the help context, or -1.
// - comparison: the if shape's operator.
// - embedded: the call stands inside an expression or another statement.
// - shape, and returnValues: for "Message... Then" the return value compared with, for
//   "Message... Case" those of every branch. A plain call names none; it gets those of
//   the buttons its dialog shows (Help returns none), so that turning it into a case
//   gives one branch per button, or the start-up state's (OK) when no shown button
//   returns one.
// - branches and elsePart: a case's branches with their statements, and its else part,
//   as code text (see CaseBranch). A branch's statement without a ';' gets one.
[[nodiscard]] CallReading readCall(std::string_view text);

// A call at the start of a longer text (an editor's selection): the request, and where
// the call's own text lies in the text, as byte offsets.
struct LeadingCall {
    DialogRequest request;
    std::size_t begin = 0; // its first token: 'if', 'case' or the function's name
    std::size_t end = 0;   // just past its last: the if's 'then'; the ';' after a plain call
                           // or the case's 'end'; without that ';', the ')' or the 'end'.
                           // An embedded call spans its name (qualifiers included) to its ')'.
    CallParts parts;       // where its parts stand in the text
};

using LeadingCallReading = std::variant<LeadingCall, CallError>;

// The call as readCall reads it, and where its text lies. Any text may follow where a
// statement could follow the call: after the if's 'then' (readCall takes that too) and
// after the ';' that ends a plain call or a case. Other text around a call is read as
// readCall reads it: the call embedded in it, placed alone, so that an editor replaces
// only the call's own text.
[[nodiscard]] LeadingCallReading readLeadingCall(std::string_view text);

// The return value (an index into kReturnValues) that a value compared with a MessageDlg
// call's result stands for, written without qualifiers: a return value's name, or a number
// or a system result name of the values 1 to 7 (6, $6, IDYES, ID_YES), which every library
// gives mrOk to mrNo; -1 for anything else.
[[nodiscard]] int returnValueOf(std::string_view value);

} // namespace quorvel
