// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A dialog function as the programs see it: its names, the reader, the generator and the
// in-place editor of its calls, behind one row of plain function pointers. Each function
// has a unit of its own that fills its row (messagedlgfunction.h, messageboxfunction.h);
// the table of functions (functiontable.h) lists the rows.
// The requests and the calls read travel as values of the function's own types, held
// without their type; only the function's own unit looks inside them.
#pragma once

#include "callparts.h"

#include <any>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

struct DialogFunction;

// A request of one of the functions: the function, and the request in its own type.
class AnyRequest {
public:
    AnyRequest() = default;
    template <typename Request>
    AnyRequest(const DialogFunction& function, Request request)
        : function_(&function), request_(std::move(request)) {}

    // None for a request that holds nothing.
    const DialogFunction* function() const { return function_; }
    // The request, where it is of type Request.
    template <typename Request> const Request* as() const {
        return std::any_cast<Request>(&request_);
    }
    template <typename Request> Request* as() { return std::any_cast<Request>(&request_); }

private:
    const DialogFunction* function_ = nullptr;
    std::any request_;
};

// A call read at the start of a longer text: where it lies, the request it makes, and what
// the function's reader keeps of it (where its parts stand), in the reader's own type.
struct AnyLeadingCall {
    std::size_t begin = 0;
    std::size_t end = 0;
    AnyRequest request;
    std::any call;

    const DialogFunction& function() const { return *request.function(); }
    template <typename Call> const Call* as() const { return std::any_cast<Call>(&call); }
};

using AnyCallReading = std::variant<AnyRequest, CallError>;
using AnyLeadingCallReading = std::variant<AnyLeadingCall, CallError>;

struct DialogFunction {
    std::string_view name;       // quorvel-gen's --call name: "messagedlg"
    std::string_view identifier; // as code calls it: "MessageDlg"
    std::string_view called;     // as messages name its calls: "the message box"
    // Whether a name (without qualifiers) is one of the function's own.
    bool (*namesIt)(std::string_view name);
    // Its readers: a whole text that is one call, and a call at the start of a text.
    AnyCallReading (*readCall)(std::string_view text);
    AnyLeadingCallReading (*readLeadingCall)(std::string_view text);
    // The call's text, or nothing where the request is not ready.
    std::optional<std::string> (*generate)(const AnyRequest& request);
    // The identifier that a request of it calls ("Application.MessageBox").
    std::string_view (*calledIn)(const AnyRequest& request);
    // text with the call read from it edited as generated says: the changed parts rewritten
    // in place, or the generated call in its place (calledit.h). The call is one this
    // function's reader read.
    std::string (*edited)(std::string_view text, const AnyLeadingCall& call,
                          const std::string& generated);
    // Why generated changes a part of the call that a compiler directive fixes, or nothing.
    std::optional<std::string> (*lockedChange)(std::string_view text, const AnyLeadingCall& call,
                                               const std::string& generated);
};

// The functions a program knows, in their order: the window's tabs, --call's names. The
// first one is the function written where none is named.
using FunctionList = std::span<const DialogFunction* const>;

// The functions of the table (functiontable.h), as the core has them. The window and
// quorvel-gen read the table's rows of their own layer, which give the same functions.
[[nodiscard]] FunctionList dialogFunctions();

// The function of functions that --call's name names, or none.
[[nodiscard]] const DialogFunction* functionNamed(FunctionList functions, std::string_view name);

// A call of any of the functions: the text read by the reader of the function whose name
// comes first in it, outside strings and comments. A text that names none of them is
// refused as the first function's reader refuses it.
[[nodiscard]] AnyCallReading readAnyCall(std::string_view text, FunctionList functions);
// The same at the start of a longer text.
[[nodiscard]] AnyLeadingCallReading readAnyLeadingCall(std::string_view text,
                                                       FunctionList functions);

// The call or request of a reading, where it is of the function's own type Call (Request).
template <typename Call> [[nodiscard]] const Call* callIn(const AnyLeadingCallReading& reading) {
    const auto* call = std::get_if<AnyLeadingCall>(&reading);
    return call != nullptr ? call->as<Call>() : nullptr;
}
template <typename Request> [[nodiscard]] const Request* requestIn(const AnyCallReading& reading) {
    const auto* request = std::get_if<AnyRequest>(&reading);
    return request != nullptr ? request->as<Request>() : nullptr;
}

// The same among the functions of the table.
[[nodiscard]] inline AnyCallReading readAnyCall(std::string_view text) {
    return readAnyCall(text, dialogFunctions());
}
[[nodiscard]] inline AnyLeadingCallReading readAnyLeadingCall(std::string_view text) {
    return readAnyLeadingCall(text, dialogFunctions());
}

// Readings of a function's own types as readings of any function: what a function's unit
// hands back from its readers.
template <typename Request>
AnyCallReading anyReading(const DialogFunction& function,
                          std::variant<Request, CallError> reading) {
    if (auto* error = std::get_if<CallError>(&reading)) {
        return std::move(*error);
    }
    return AnyRequest(function, std::get<Request>(std::move(reading)));
}
template <typename Call>
AnyLeadingCallReading anyLeadingReading(const DialogFunction& function,
                                        std::variant<Call, CallError> reading) {
    if (auto* error = std::get_if<CallError>(&reading)) {
        return std::move(*error);
    }
    Call& call = std::get<Call>(reading);
    AnyLeadingCall any{call.begin, call.end, AnyRequest(function, call.request), {}};
    any.call = std::move(call);
    return any;
}

} // namespace quorvel
