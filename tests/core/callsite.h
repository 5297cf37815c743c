// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A call site of a sample of real code, for the tests of the core and of the window.
#pragma once

#include <ostream>
#include <string>

namespace quorvel::test {

// A call site, with the code around it that its site had.
struct CallSite {
    std::string name;
    std::string text;
    std::string refusal; // the reason it is refused; empty when it is read
};

inline void PrintTo(const CallSite& c, std::ostream* os) {
    *os << c.name;
}

} // namespace quorvel::test
