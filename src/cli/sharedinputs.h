// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The inputs that the requests of several functions hold alike, taken from the options by
// each function's unit in its turn: the shape, the message and Break Lines first, --compare
// last; and what is said of their code that cannot stand in its place.
#pragma once

#include "cli/names.h"
#include "cli/options.h"
#include "cli/sources.h"
#include "core/generator.h"
#include "core/pascalcode.h"

#include <string>
#include <string_view>

namespace quorvel::cli {

// The shape (of a request that has one), the message and Break Lines. The message file is
// read here, once it is known to be the message given last.
template <typename AnyRequest> void takeMessage(const Options& options, AnyRequest& request) {
    if constexpr (requires { request.shape; }) {
        if (options.shape) {
            request.shape = *options.shape;
        }
    }
    // A message given as text replaces a call's message written as code.
    if (options.message) {
        switch (options.message->form) {
        case MessageInput::Form::Text:
            request.message = options.message->value;
            break;
        case MessageInput::Form::File:
            request.message = normalizeLineBreaks(readFile(options.message->value, "message file"));
            break;
        case MessageInput::Form::Code:
            request.message = options.message->value;
            break;
        }
        request.messageIsCode = options.message->form == MessageInput::Form::Code;
    }
    if (options.breakLines) {
        request.breakLines = true;
    }
}

// --compare, the last input set: the if shape's operator.
template <typename AnyRequest> void takeComparison(const Options& options, AnyRequest& request) {
    if (!options.comparison) {
        return;
    }
    // The comparison is the if shape's; any other shape has none to set.
    if (request.embedded) {
        throw UsageError{"--compare applies only to the then shape; the call read stands "
                         "inside a statement and is written as a plain call"};
    }
    if (request.shape != CallShape::MessageThen) {
        throw UsageError{"--compare applies only to the then shape, not to the " +
                         shapeName(callShapeInfo(request.shape)) + " shape"};
    }
    request.comparison = *options.comparison;
}

// Why code written in what's place (the message, the caption, the handle) cannot stand
// there, a line, or nothing when it can.
inline std::string codeProblem(std::string_view what, std::string_view code) {
    if (const auto problem = expressionProblem(code)) {
        return std::string(kProgram) + ": the " + std::string(what) +
               " code is not one expression: " + *problem + "\n";
    }
    return {};
}

} // namespace quorvel::cli
