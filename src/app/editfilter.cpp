// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "editfilter.h"

#include "core/messagelimit.h"
#include "forms/reMainForm.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvel::edit {

namespace {

// The input's line break: its first one; LF when it has none.
std::string_view lineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n') {
        return "\n";
    }
    return text.substr(at + 1).starts_with('\n') ? "\r\n" : "\r";
}

// Whether the last line of text is a '//' comment: a case whose unticked branches stay as
// comment lines after it.
bool endsInLineComment(std::string_view text) {
    const std::size_t at = text.find_last_of("\r\n");
    return text.substr(at == std::string_view::npos ? 0 : at + 1).starts_with("//");
}

// Whether text holds nothing but blanks and tabs up to its first line break or its end.
bool blankToLineEnd(std::string_view text) {
    const std::size_t at = text.find_first_not_of(" \t");
    return at == std::string_view::npos || text[at] == '\r' || text[at] == '\n';
}

bool writeAll(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

void say(std::string_view message) {
    std::fprintf(stderr, "quorvel: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace

CallText::CallText(std::string input, const CodePage& page)
    : source_(std::move(input), page), reading_(readAnyLeadingCall(source_.text())) {}

std::optional<std::string> CallText::refusal(std::string_view generated) const {
    const std::variant<std::string, Unencodable> written = source_.encode(generated);
    if (const auto* problem = std::get_if<Unencodable>(&written)) {
        return unencodableMessage(*problem);
    }
    return std::nullopt;
}

std::string CallText::handBack(const std::optional<std::string>& generated) const {
    // Where the call of either function lies.
    const std::optional<std::pair<std::size_t, std::size_t>> span = std::visit(
        [](const auto& reading) -> std::optional<std::pair<std::size_t, std::size_t>> {
            if constexpr (std::is_same_v<std::decay_t<decltype(reading)>, CallError>) {
                return std::nullopt;
            } else {
                return std::pair{reading.begin, reading.end};
            }
        },
        reading_);
    if (!generated || !span) {
        return input();
    }
    const auto [begin, end] = *span;
    const std::string_view input = source_.text();
    const std::string_view lineBreak = lineBreakOf(input);
    const std::string_view indentation = indentationAt(input, begin);

    // The call's new text, in UTF-8 like the text read.
    std::string out;
    out.reserve(generated->size());
    const std::string_view text = *generated;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        out += lineBreak;
        out += indentation;
    }
    // Text after the call on its line goes on a line of its own where the generated text
    // ends in a comment line, which would hide it.
    const std::string_view after = input.substr(end);
    if (endsInLineComment(text) && !blankToLineEnd(after)) {
        out += lineBreak;
        out += indentation;
    }
    std::variant<std::string, Unencodable> written = source_.replace(begin, end, out);
    if (auto* whole = std::get_if<std::string>(&written)) {
        return std::move(*whole);
    }
    return source_.bytes();
}

Filter::Filter(bool edit, std::string path, const CodePage& page)
    : edit_(edit), path_(std::move(path)), page_(&page) {}

std::optional<int> Filter::read(std::string& input) const {
    // A reader that has gone away is a standard output that cannot be written, not a
    // reason to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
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
    if (const auto* error = std::get_if<CallError>(&text_->reading())) {
        say(sourceName(path_) + ":" + describe(*error));
        return handBack(kExitNotEdited);
    }
    return std::nullopt;
}

int Filter::giveBack(int status) {
    if (!edit_) {
        return status;
    }
    std::string input;
    if (const std::optional<int> failed = read(input)) {
        return *failed;
    }
    if (!writeAll(input)) {
        say(std::string("cannot write to standard output: ") + std::strerror(errno));
        return kExitOutput;
    }
    return status;
}

void Filter::load(TMainForm& form) const {
    if (text_) {
        if (const auto* call = std::get_if<LeadingCall>(&text_->reading())) {
            form.setRequest(call->request);
        } else if (const auto* box = std::get_if<LeadingMessageBoxCall>(&text_->reading())) {
            form.setRequest(box->request);
        }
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
    std::optional<std::string> out;
    try {
        // The window writes nothing the input's encoding cannot hold; should such a text
        // come, the input goes back unchanged.
        if (const std::optional<std::string> refused =
                generated_ ? text_->refusal(*generated_) : std::nullopt) {
            say(*refused);
            status = kExitNotEdited;
        } else {
            out = text_->handBack(generated_);
        }
    } catch (const std::bad_alloc&) {
        // The input is still whole: it goes back as it came.
        say("out of memory; the input is written back unchanged");
        status = kExitNoMemory;
    }
    if (!writeAll(out ? *out : text_->input())) {
        say(std::string("cannot write to standard output: ") + std::strerror(errno));
        return kExitOutput;
    }
    return status;
}

} // namespace quorvel::edit
