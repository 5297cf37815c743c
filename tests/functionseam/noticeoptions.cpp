// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The test function's part of quorvel-gen: no option of its own; the message of -m (or -f,
// --message-code) and the shape of the call read.

#include "cli/functions.h"
#include "notice.h"

namespace quorvel::notice {

namespace {

cli::Request requestFor(const cli::Options& options, std::optional<cli::Request> read) {
    NoticeRequest request = read ? *read->as<NoticeRequest>() : NoticeRequest{};
    if (options.message) {
        if (options.message->form != cli::MessageInput::Form::Text) {
            throw cli::UsageError{"Notice takes its message from -m alone"};
        }
        request.message = options.message->value;
    }
    return AnyRequest(callFunction(), std::move(request));
}

std::string usage() {
    return "Notice (--call notice) takes -m.\n";
}

const cli::CommandLineFunction kRow{
    callFunction(), {}, {}, requestFor, [](const cli::Request&) { return std::string(); }, usage};

} // namespace

const cli::CommandLineFunction& commandLine() {
    return kRow;
}

} // namespace quorvel::notice
