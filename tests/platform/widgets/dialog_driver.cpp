// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Shows one message dialog and prints the result it returned:
// dialog_driver MESSAGE DIALOG-TYPE BUTTON-BITS HELP-CONTEXT
#include "platform/look/appearance.h"
#include "platform/widgets/messagedlg.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::platform::initializeApplication();
    if (argc != 5) {
        std::fprintf(stderr, "usage: dialog_driver MESSAGE TYPE BUTTONS HELP-CONTEXT\n");
        return 2;
    }
    const auto type = static_cast<std::uint8_t>(std::strtoul(argv[2], nullptr, 0));
    const auto buttons = static_cast<std::uint16_t>(std::strtoul(argv[3], nullptr, 0));
    const auto helpContext = static_cast<std::int32_t>(std::strtol(argv[4], nullptr, 0));
    const int result = quorvel::platform::MessageDlg(argv[1], type, buttons, helpContext);
    std::printf("%d\n", result);
    return 0;
}
