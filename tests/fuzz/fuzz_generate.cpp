// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes generation against a plain reference: the generation rules written out again,
// byte by byte, with no searching, no sizing ahead and nothing shared with the generator
// but the request type. The vocabulary is written out again as well, so that a fault in
// its tables shows too.

#include "core/generator.h"
#include "fuzz_request.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quorvel::CallShape;
using quorvel::DialogRequest;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

namespace reference {

// In generation order.
constexpr std::string_view kButtons[] = {"mbOk",       "mbCancel",  "mbAbort", "mbIgnore",
                                         "mbRetry",    "mbHelp",    "mbYes",   "mbNo",
                                         "mbYesToAll", "mbNoToAll", "mbAll"};
constexpr std::string_view kReturnValues[] = {"mrOk",      "mrCancel", "mrAbort", "mrIgnore",
                                              "mrRetry",   "mrYes",    "mrNo",    "mrYesToAll",
                                              "mrNoToAll", "mrAll"};
// By the dialog-type list's item index.
constexpr std::string_view kDialogTypes[] = {"mtWarning", "mtError", "mtConfirmation",
                                             "mtInformation", "mtCustom"};

int level(const DialogRequest& r) {
    bool buttons = false;
    for (bool ticked : r.buttons) {
        buttons = buttons || ticked;
    }
    bool returns = false;
    for (bool ticked : r.returnValues) {
        returns = returns || ticked;
    }
    if (r.message.empty()) {
        return 0;
    }
    if (buttons && returns) {
        return 4;
    }
    if (buttons) {
        return 2;
    }
    return returns ? 3 : 1;
}

// Trimmed of every byte of code 32 or less at both ends; then each CR LF pair, found
// from left to right, becomes what Break Lines and forPreview say. The code variant
// doubles the message's own apostrophes.
std::string message(const DialogRequest& r, bool forPreview) {
    const std::string& text = r.message;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) {
        --last;
    }
    std::string out;
    for (std::size_t i = first; i < last; ++i) {
        if (text[i] == '\r' && i + 1 < last && text[i + 1] == '\n') {
            if (r.breakLines) {
                out += forPreview ? "\r\n" : "' + #13#10 + '";
            }
            ++i;
        } else if (text[i] == '\'' && !forPreview) {
            out += "''";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string buttons(const DialogRequest& r) {
    std::string out;
    for (int i = 0; i < 11; ++i) {
        if (r.buttons[i]) {
            out += kButtons[i];
            out += ',';
        }
    }
    if (!out.empty()) {
        out.erase(out.size() - 1);
    }
    return out;
}

std::string returnValue(const DialogRequest& r) {
    std::string out;
    for (int i = 0; i < 10; ++i) {
        if (r.returnValues[i]) {
            out = kReturnValues[i];
        }
    }
    return out;
}

std::string dialogType(const DialogRequest& r) {
    const int i = r.dialogTypeIndex;
    return std::string(i >= 0 && i <= 4 ? kDialogTypes[i] : "mtInformation");
}

// Copies the template, putting the next place's text for each "%s".
std::string fill(std::string_view pattern, std::initializer_list<std::string> places) {
    std::string out;
    auto place = places.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            out += *place++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// The help context as typed, or 0 where the field holds nothing but blanks.
std::string helpContext(const DialogRequest& r) {
    for (char c : r.helpContext) {
        if (static_cast<unsigned char>(c) > 32) {
            return r.helpContext;
        }
    }
    return "0";
}

std::optional<std::string> generate(const DialogRequest& r) {
    const int needed = r.shape == CallShape::Message ? 1 : 4;
    if (level(r) < needed) {
        return std::nullopt;
    }
    const std::string text = message(r, false);
    switch (r.shape) {
    case CallShape::Message:
        return fill("MessageDlg('%s',\r\n  %s, [%s], %s);",
                    {text, dialogType(r), buttons(r), helpContext(r)});
    case CallShape::MessageThen:
        return fill("if MessageDlg('%s',\r\n   %s, [%s], %s) = %s \r\n   then",
                    {text, dialogType(r), buttons(r), helpContext(r), returnValue(r)});
    case CallShape::MessageCase: {
        std::string out = fill("case MessageDlg('%s',\r\n     %s, [%s], %s) of\r\n",
                               {text, dialogType(r), buttons(r), helpContext(r)});
        for (int i = 0; i < 10; ++i) {
            if (r.returnValues[i]) {
                out += "  ";
                out += kReturnValues[i];
                out += ": ;\r\n";
            }
        }
        return out + "end;";
    }
    }
    std::abort();
}

} // namespace reference

// Reads a code-variant message fragment back as the compiler would read it between the
// template's apostrophes: quoted pieces with doubled apostrophes, joined by the
// line-break constant. Returns false when it is not such a text.
bool decodeLiteral(std::string_view fragment, std::string& out) {
    const std::string literal = "'" + std::string(fragment) + "'";
    constexpr std::string_view kJoin = " + #13#10 + ";
    std::size_t i = 0;
    while (true) {
        if (i >= literal.size() || literal[i] != '\'') {
            return false;
        }
        ++i;
        while (true) {
            if (i >= literal.size()) {
                return false;
            }
            if (literal[i] != '\'') {
                out += literal[i++];
            } else if (i + 1 < literal.size() && literal[i + 1] == '\'') {
                out += '\'';
                i += 2;
            } else {
                ++i;
                break;
            }
        }
        if (i == literal.size()) {
            return true;
        }
        if (literal.compare(i, kJoin.size(), kJoin) != 0) {
            return false;
        }
        i += kJoin.size();
        out += "\r\n";
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DialogRequest r = quorvel::fuzz::requestFrom(data, size);
    check(quorvel::readinessLevel(r) == reference::level(r));
    check(quorvel::isReady(r) == reference::generate(r).has_value());

    const std::string code = reference::message(r, false);
    const std::string preview = reference::message(r, true);
    check(quorvel::messageFragment(r, false) == code);
    check(quorvel::messageFragment(r, true) == preview);
    std::string appended = "MessageDlg('";
    quorvel::appendMessageFragment(appended, r, false);
    check(appended == "MessageDlg('" + code);
    // The rules themselves: the quoted code reads back as exactly what the preview shows.
    std::string decoded;
    check(decodeLiteral(code, decoded));
    check(decoded == preview);

    check(quorvel::buttonsFragment(r) == reference::buttons(r));
    check(quorvel::returnValueFragment(r) == reference::returnValue(r));
    check(quorvel::dialogTypeFragment(r) == reference::dialogType(r));
    check(quorvel::generate(r) == reference::generate(r));
    return 0;
}
