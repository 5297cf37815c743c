// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/functions.h"
#include "cli/options.h"
#include "cli/optiontable.h"
#include "cli/sources.h"
#include "core/calledit.h"
#include "core/messagelimit.h"
#include "core/texts.h"

#include <optional>
#include <string>
#include <variant>

#if !defined(QUORVEL_VERSION) || !defined(QUORVEL_PACKAGE)
#error "QUORVEL_VERSION and QUORVEL_PACKAGE must be defined by the build"
#endif

namespace quorvel::cli {

namespace {

// The request that the options make of read, a call read, or else of the start-up state of
// the function --call names.
Request requestOf(const Options& options, std::optional<Request> read) {
    const CommandLineFunction& function =
        read ? commandLineFunction(*read->function())
             : (options.call != nullptr ? *options.call : firstFunction());
    refuseOptionsOfOtherFunctions(options, function);
    return function.requestFor(options, std::move(read));
}

std::string usageMessage(std::string_view message) {
    return std::string(kProgram) + ": " + std::string(message) + "\nTry '" + std::string(kProgram) +
           " --help' for more information.\n";
}

// The generated call of a request in encoding, or the refusal's status and reasons.
Outcome generated(const Request& request, const TextEncoding& encoding = TextEncoding()) {
    const DialogFunction& function = *request.function();
    std::optional<std::string> text = function.generate(request);
    if (!text) {
        return {kExitRefused,
                {},
                std::string(kNotReadyMessage) + "\n" +
                    commandLineFunction(function).problems(request)};
    }
    std::variant<std::string, Unencodable> written = encoding.encode(*text);
    if (const auto* problem = std::get_if<Unencodable>(&written)) {
        return {kExitRefused, {}, unencodableMessage(*problem) + "\n"};
    }
    std::string warned;
    if (const auto warnings = commandLineFunction(function).warnings) {
        const std::string lines = warnings(request);
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = lines.find('\n', at);
            warned += std::string(kProgram) + ": warning: " + lines.substr(at, end - at) + "\n";
            at = end == std::string::npos ? lines.size() : end + 1;
        }
    }
    return {kExitOk, std::get<std::string>(std::move(written)), warned};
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
    const std::optional<ReadCall> call = readCallOf(reading);
    if (const std::optional<std::string> why = editRefusal(source.text(), call, outcome.out)) {
        return {kExitUsage, text, usageMessage(*why)};
    }
    std::variant<std::string, Unencodable> written =
        source.written(editedText(source.text(), call, outcome.out));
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
            return {kExitOk,
                    std::string(kProgram) + " (" QUORVEL_PACKAGE ") " QUORVEL_VERSION "\n",
                    {}};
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
