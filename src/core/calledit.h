// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// An edited call put back into the text it was read from: what an editor's filter
// (quorvel --edit, quorvel-gen --edit) hands back. The text around the call always comes
// back byte for byte; the call's own text comes back as it was when the edit changed
// nothing.
#pragma once

#include "dialogfunction.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

// Where a call read from a longer text lies, as byte offsets, and the text the request read
// generates: what an edit that changes nothing writes (nothing for a call whose request its
// shape refuses as it stands).
struct ReadCall {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<std::string> generated;
    // The call read, with where its parts stand.
    AnyLeadingCall call;
};

// Where the call of any function at the start of a text lies, or nothing when the
// reading failed.
[[nodiscard]] std::optional<ReadCall> readCallOf(const AnyLeadingCallReading& reading);

// text with generated in the place [begin, end) of the call read from it. generated's line
// breaks (CR LF) become the text's own (its first line break: CR LF, LF or a lone CR; LF
// when it has none), each followed by the indentation (blanks and tabs) of the line the call
// starts on. Where generated ends in a '//' comment line (a case's unticked branches) and
// text follows the call on its line, that text starts a new line, with the same indentation.
[[nodiscard]] std::string spliceCall(std::string_view text, std::size_t begin, std::size_t end,
                                     std::string_view generated);

// What takes an edited text's place: the text unchanged when nothing was generated, when
// no call was read, or when generated is what the call read generates (the edit changed
// nothing), or when the edit cannot be written (editRefusal). Otherwise the parts of the
// call whose value changed are rewritten in place,
// each in the style of its place, and every other byte stays as written; where a change
// cannot be written in place (the call shape changed, say), the text with generated in the
// call's place (spliceCall).
[[nodiscard]] std::string editedText(std::string_view text, const std::optional<ReadCall>& call,
                                     const std::optional<std::string>& generated);

// Why the edit cannot be written, where editedText gives the text back unchanged for that
// reason: a part that holds a compiler directive changed, or the change would drop or move
// a directive of the call. Nothing where it can be written.
[[nodiscard]] std::optional<std::string> editRefusal(std::string_view text,
                                                     const std::optional<ReadCall>& call,
                                                     const std::optional<std::string>& generated);

// Where a call read from text holds a compiler directive that the window's layout of the
// call (what its request generates) has no place for: the first such directive, for a
// program that writes the call in that layout (quorvel-gen --from-call). Directives inside
// code that the layout carries as written stay.
[[nodiscard]] std::optional<CallError> layoutRefusal(std::string_view text,
                                                     const AnyLeadingCallReading& reading);

} // namespace quorvel
