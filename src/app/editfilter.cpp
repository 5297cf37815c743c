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
#include <utility>
#include <variant>

namespace quorvel::edit {

namespace {

constexpr std::string_view kOption = "--edit";

// The input's line break: its first one; LF when it has none.
std::string_view lineBreakOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos || text[at] == '\n') {
        return "\n";
    }
    return text.substr(at + 1).starts_with('\n') ? "\r\n" : "\r";
}

// The blanks and tabs that begin the line on which offset stands, up to offset.
std::string_view indentationAt(std::string_view text, std::size_t offset) {
    const std::size_t lastBreak = text.substr(0, offset).find_last_of("\r\n");
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    std::size_t end = lineStart;
    while (end < offset && (text[end] == ' ' || text[end] == '\t')) {
        ++end;
    }
    return text.substr(lineStart, end - lineStart);
}

bool writeAll(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

void say(std::string_view message) {
    std::fprintf(stderr, "quorvel: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace

Arguments takeArguments(int& argc, char** argv) {
    Arguments arguments;
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool attached =
            arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=';
        if (arg != kOption && !attached) {
            argv[kept++] = argv[i];
            continue;
        }
        arguments.repeated = arguments.edit;
        arguments.edit = true;
        if (attached) {
            arguments.path = std::string(arg.substr(kOption.size() + 1));
        } else if (i + 1 < argc &&
                   (argv[i + 1][0] != '-' || argv[i + 1] == std::string_view("-"))) {
            arguments.path = argv[++i];
        }
    }
    if (kept < argc) {
        argv[kept] = nullptr; // as argv ends
    }
    argc = kept;
    return arguments;
}

CallText::CallText(std::string input)
    : input_(std::move(input)), reading_(readLeadingCall(input_)) {}

std::string CallText::handBack(const std::optional<std::string>& generated) const {
    const auto* call = std::get_if<LeadingCall>(&reading_);
    if (!generated || !call) {
        return input_;
    }
    const std::string_view input = input_;
    const std::string_view lineBreak = lineBreakOf(input);
    const std::string_view indentation = indentationAt(input, call->begin);

    std::string out(input.substr(0, call->begin));
    out.reserve(input.size() + generated->size());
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
    out += input.substr(call->end);
    return out;
}

Filter::Filter(int& argc, char** argv) : arguments_(takeArguments(argc, argv)) {}

std::optional<int> Filter::readInput() {
    if (!arguments_.edit) {
        return std::nullopt;
    }
    if (arguments_.repeated) {
        say("--edit may be given only once");
        return kExitUsage;
    }
    // A reader that has gone away is a standard output that cannot be written, not a
    // reason to die of SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::variant<std::string, SourceError> read = readSource(arguments_.path, "file");
        if (const auto* error = std::get_if<SourceError>(&read)) {
            say(error->message);
            return error->tooLarge ? kExitTooLarge : kExitUsage;
        }
        text_.emplace(std::get<std::string>(std::move(read)));
    } catch (const std::bad_alloc&) {
        say("out of memory");
        return kExitNoMemory;
    }
    if (const auto* error = std::get_if<CallError>(&text_->reading())) {
        say(sourceName(arguments_.path) + ":" + describe(*error));
        return handBack(kExitNotEdited);
    }
    return std::nullopt;
}

void Filter::load(TMainForm& form) const {
    if (text_) {
        if (const auto* call = std::get_if<LeadingCall>(&text_->reading())) {
            form.setRequest(call->request);
        }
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
        out = text_->handBack(generated_);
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
