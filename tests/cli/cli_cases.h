// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the in-process and the spawned tests of quorvel-gen share: message files and the
// texts they expect.
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace quorvel::testing_cli {

// A file in the test's temporary folder holding bytes; its path.
inline std::string tempFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing::TempDir() + "quorvel-gen-" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

inline const std::string kA_Then =
    "if MessageDlg('Hello',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then";
inline const std::string kNotReady = "You have not entered all the necessary data.\n";

// Bytes of every value pass through; only the line breaks change, and the two ends are
// trimmed as in the message field. The call is for -l -s message.
inline const std::string kArbitrary("\0\x01 a\0\x01\xff\xfe\xc3\xa9\tx\ry\nz\r\n\x7f'\x02", 21);
inline const std::string kArbitraryGenerated =
    "MessageDlg('" + std::string("a\0\x01\xff\xfe\xc3\xa9\tx", 9) +
    "' + #13#10 + 'y' + #13#10 + 'z' + #13#10 + '\x7f''',\r\n  mtInformation, [mbOk], 0);";

} // namespace quorvel::testing_cli
