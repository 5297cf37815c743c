// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "editfilter.h"

#include "core/binarystreams.h"
#include "core/exitstatus.h"
#include "core/messagelimit.h"
#include "emergencyhandback.h"
#include "forms/functionpage.h"
#include "forms/reMainForm.h"

#include <csignal>
#include <cstdio>
#include <new>
#include <utility>
#include <variant>

namespace quorvel::edit {

namespace {

// The precision argument bounds the print to the view's own length, since a string_view need not
// end in a null. Messages go to stderr because standard output carries the text handed back.
void say(std::string_view message) {
    std::fprintf(stderr, "quorvel: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace

// The members are built in the order the class declares them, and each needs the one before:
// reading_ parses source_'s text and call_ is taken from reading_. Reordering the declarations
// would read a member not yet built.
CallText::CallText(std::string input, const CodePage& page)
    : source_(std::move(input), page),
      reading_(readAnyLeadingCall(source_.text(), pageFunctions())), call_(readCallOf(reading_)) {}

std::optional<std::string> CallText::refusal(std::string_view generated) const {
    const std::variant<std::string, Unencodable> written = source_.encode(generated);
    if (const auto* problem = std::get_if<Unencodable>(&written)) {
        return unencodableMessage(*problem);
    }
    // Reached only once the text is known to fit the encoding. A reason such as "no room" leaves
    // here as "No room."; a first character outside a to z stays as it is.
    if (std::optional<std::string> why =
            editRefusal(source_.text(), call_, std::string(generated))) {
        // As the window says it: a sentence of its own.
        if ((*why)[0] >= 'a' && (*why)[0] <= 'z') {
            (*why)[0] = static_cast<char>((*why)[0] - 'a' + 'A');
        }
        return *why + ".";
    }
    return std::nullopt;
}

std::string CallText::handBack(const std::optional<std::string>& generated) const {
    std::variant<std::string, Unencodable> written =
        source_.written(editedText(source_.text(), call_, generated));
    if (auto* bytes = std::get_if<std::string>(&written)) {
        return std::move(*bytes);
    }
    // The edited text did not fit the encoding, so the bytes as read go back rather than a partial
    // conversion.
    return source_.bytes();
}

Filter::Filter(bool edit, std::string path, const CodePage& page)
    : edit_(edit), path_(std::move(path)), page_(&page) {}

// The body runs before text_ is destroyed, so the emergency hand-back lets go of its pointer into
// the input while those bytes still exist.
Filter::~Filter() {
    if (text_) {
        emergency::disarm();
    }
}

// nullopt means success, and only then is input filled.
std::optional<int> Filter::read(std::string& input) const {
#ifdef SIGPIPE
    // A reader that has gone away is a standard output that cannot be written, not a
    // reason to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    useBinaryStandardStreams();
    try {
        std::variant<std::string, SourceError> read = readSource(path_, "file");
        if (const auto* error = std::get_if<SourceError>(&read)) {
            say(error->message);
            return error->tooLarge ? kExitTooLarge : kExitUsage;
        }
        input = std::get<std::string>(std::move(read));
    } catch (const std::bad_alloc&) {
        say("out of memory");
        return kExitNoMemory;
    }
    return std::nullopt;
}

std::optional<int> Filter::readInput() {
    if (!edit_) {
        return std::nullopt;
    }
    std::string input;
    if (const std::optional<int> status = read(input)) {
        return status;
    }
    try {
        text_.emplace(std::move(input), *page_);
    } catch (const std::bad_alloc&) {
        say("out of memory");
        return kExitNoMemory;
    }
    // arm() keeps a pointer to these bytes, not a copy, so text_ must stay in place until
    // disarm(). Arming comes before the reading is looked at, so the refusal below is covered too.
    emergency::arm(text_->input());
    if (const auto* error = std::get_if<CallError>(&text_->reading())) {
        say(sourceName(path_) + ":" + describe(*error));
        return handBack(kExitRefused);
    }
    return std::nullopt;
}

// Neither sets text_ nor arms the emergency hand-back; the input passes straight through. A failed
// read or write replaces the caller's status.
int Filter::giveBack(int status) {
    if (!edit_) {
        return status;
    }
    std::string input;
    if (const std::optional<int> failed = read(input)) {
        return *failed;
    }
    if (!writeAll(stdout, input)) {
        sayCannotWrite("quorvel");
        return kExitOutput;
    }
    return status;
}

void Filter::load(TMainForm& form) const {
    if (text_) {
        // The call of whichever function was read: its page, set from it.
        if (const auto* call = std::get_if<AnyLeadingCall>(&text_->reading())) {
            form.setCall(text_->text(), *call);
        }
        // The check captures this, so the filter must outlive every call the form makes to it.
        form.setWriteCheck([this](std::string_view text) { return text_->refusal(text); });
    }
}

void Filter::keep(const TMainForm& form) {
    if (text_) {
        generated_ = form.generatedText();
    }
}

int Filter::handBack(int status) {
    if (!text_) {
        return status;
    }
    // Stays empty after a refusal or a failed allocation, which makes the write below fall back to
    // the input.
    std::optional<std::string> out;
    try {
        // The window writes nothing the input's encoding cannot hold; should such a text
        // come, the input goes back unchanged.
        if (const std::optional<std::string> refused =
                generated_ ? text_->refusal(*generated_) : std::nullopt) {
            say(*refused);
            status = kExitRefused;
        } else {
            out = text_->handBack(generated_);
        }
    } catch (const std::bad_alloc&) {
        // The input is still whole: it goes back as it came.
        say("out of memory; the input is written back unchanged");
        status = kExitNoMemory;
    }
    // Comes after the text is built and just before the write: until here a signal still gives the
    // input back, and from here one cannot add the input to output already begun.
    emergency::outputBegins();
    if (!writeAll(stdout, out ? *out : text_->input())) {
        sayCannotWrite("quorvel");
        return kExitOutput;
    }
    return status;
}

} // namespace quorvel::edit
