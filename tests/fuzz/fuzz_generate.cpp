// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Fuzzes generation from arbitrary requests and checks what every generated text must
// hold, whatever the message, help context or ticked boxes.

#include "core/generator.h"
#include "fuzz_request.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

std::size_t count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != text.npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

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
    const auto text = quorvel::generate(r);
    const int need = quorvel::callShapeInfo(r.shape).readinessNeeded;
    check(text.has_value() == (quorvel::readinessLevel(r) >= need));

    const std::string code = quorvel::messageFragment(r, false);
    const std::string preview = quorvel::messageFragment(r, true);
    // The generated literal must read back as exactly the text the preview shows.
    std::string decoded;
    check(decodeLiteral(code, decoded));
    check(decoded == preview);
    if (!text) {
        return 0;
    }

    const std::string_view out = *text;
    check(!out.ends_with('\r') && !out.ends_with('\n'));
    const std::string head = "MessageDlg('" + code + "',\r\n";
    const bool plainPlaces = r.helpContext.find_first_of("\r\n") == std::string::npos &&
                             code.find_first_of("\r\n") == std::string::npos;
    const std::size_t breaks = count(out, "\r\n");
    const auto ticked = std::ranges::count(r.returnValues, true);
    switch (r.shape) {
    case CallShape::Message:
        check(out.starts_with(head) && out.ends_with(");"));
        check(!plainPlaces || breaks == 1);
        break;
    case CallShape::MessageThen:
        check(out.starts_with("if " + head) && out.ends_with(" \r\n   then"));
        check(out.find(") = " + quorvel::returnValueFragment(r) + " \r\n") != out.npos);
        check(!plainPlaces || breaks == 2);
        break;
    case CallShape::MessageCase:
        check(out.starts_with("case " + head) && out.ends_with("\r\nend;"));
        check(!plainPlaces || breaks == 2 + static_cast<std::size_t>(ticked));
        break;
    }
    check(out.find("[" + quorvel::buttonsFragment(r) + "], " + r.helpContext + ")") != out.npos);
    check(quorvel::generate(r) == text);
    return 0;
}
