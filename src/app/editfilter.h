// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel --edit [FILE]: the main window as a text editor's filter. The call at the start of
// FILE, or of standard input (MessageDlg's or a message box's), sets the controls of its
// page, which the window opens on; when the window closes, the text that the last Start or
// Preview wrote takes the call's place in the input, and the whole goes to standard output.
// Whenever nothing was generated, no call could be read or the command line was bad, the
// input goes back unchanged, so that an editor that replaces its selection by the output
// never loses the user's text.
#pragma once

#include "core/calledit.h"
#include "core/exitstatus.h"
#include "core/sourcetext.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class TMainForm;

namespace edit {

// The input, the call at its start and the text that goes back. The call is read in the
// input's encoding (sourcetext.h: UTF-8, or else page) and written back in it.
class CallText {
public:
    explicit CallText(std::string input, const CodePage& page = CodePage::ansi());

    const std::string& input() const { return source_.bytes(); }
    const AnyLeadingCallReading& reading() const { return reading_; }
    // The input's text, as read: UTF-8; what the reading's offsets count in.
    std::string_view text() const { return source_.text(); }
    // Why generated cannot be written in the input's encoding (unencodableMessage), or
    // nothing when it can.
    [[nodiscard]] std::optional<std::string> refusal(std::string_view generated) const;

    // What takes the input's place (editedText): the input unchanged when nothing was
    // generated, no call was read or the window generated what the call read generates;
    // otherwise the input with generated in the call's place, in the input's encoding (a
    // generated text that refusal() refuses gives the input unchanged).
    [[nodiscard]] std::string handBack(const std::optional<std::string>& generated) const;

private:
    SourceText source_;
    AnyLeadingCallReading reading_;
    std::optional<ReadCall> call_;
};

// The steps of a run, each called by the program's start-up in turn. Without --edit every
// step does nothing, and the start-up is that of the plain window.
class Filter {
public:
    // edit: whether --edit came; path: its FILE, "-" for standard input; page: the code
    // page of an input that is not UTF-8.
    Filter(bool edit, std::string path, const CodePage& page = CodePage::ansi());
    ~Filter();
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

    // Reads the input and the call at its start. When the program ends here, the status
    // to end with: an input that cannot be read, or no call in it (then the input goes
    // back unchanged). Once the input is read, a signal, an exit or std::terminate that
    // ends the program before handBack writes gives the input back (emergencyhandback.h).
    [[nodiscard]] std::optional<int> readInput();
    // For a program that ends before its window opens (a bad command line): reads the
    // input and writes it back unchanged. Returns status, or the status of reading or
    // writing where that fails (then nothing, or not all, is written).
    [[nodiscard]] int giveBack(int status);
    // Sets the window's controls from the call, and has the window refuse what cannot be
    // written back in the input's encoding.
    void load(TMainForm& form) const;
    // Keeps the text the window last generated, before the window goes.
    void keep(const TMainForm& form);
    // Writes the text that takes the input's place to standard output; returns status,
    // kExitNoMemory when memory ran out building that text (the input then goes back
    // unchanged), or kExitOutput when standard output cannot be written.
    [[nodiscard]] int handBack(int status);

private:
    // Reads the input; the status to end with when it cannot be read.
    [[nodiscard]] std::optional<int> read(std::string& input) const;

    bool edit_;
    std::string path_;
    const CodePage* page_;
    std::optional<CallText> text_;
    std::optional<std::string> generated_;
};

} // namespace edit

} // namespace quorvel
