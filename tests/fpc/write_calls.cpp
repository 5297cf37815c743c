// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Writes a Pascal program that holds the generated text of every request of a table,
// each in its own procedure, and the lines its MessageDlg stand-in must print when the
// program runs: what the compiled call passes must be what the preview would show.
//
// Usage: write_calls PROGRAM.pas EXPECTED.txt

#include "core/convert.h"
#include "core/generator.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using quorvel::CallShape;
using quorvel::DialogRequest;

constexpr CallShape kShapes[] = {CallShape::Message, CallShape::MessageThen,
                                 CallShape::MessageCase};

struct Builder {
    std::vector<DialogRequest> requests;

    // Adds the request in all three shapes, with Break Lines ticked and unticked.
    void everyForm(const DialogRequest& base) {
        for (bool breakLines : {false, true}) {
            for (CallShape shape : kShapes) {
                DialogRequest r = base;
                r.breakLines = breakLines;
                r.shape = shape;
                requests.push_back(r);
            }
        }
    }
};

DialogRequest withMessage(std::string message) {
    DialogRequest r;
    r.message = quorvel::normalizeLineBreaks(message);
    return r;
}

std::string lines(int count, int width) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        std::string line = "Line " + std::to_string(i) + " it's ";
        while (static_cast<int>(line.size()) < width) {
            line += static_cast<char>('a' + line.size() % 26);
        }
        text += line;
    }
    return text;
}

std::vector<DialogRequest> table() {
    Builder b;
    b.everyForm(withMessage("Hello"));

    DialogRequest save = withMessage("Save the changes?\nUnsaved edits are lost.");
    save.buttons = {};
    save.returnValues = {};
    save.buttons[6] = save.buttons[7] = true;           // Yes, No
    save.returnValues[5] = save.returnValues[6] = true; // Yes, No
    save.dialogTypeIndex = 2;
    b.everyForm(save);

    b.everyForm(withMessage("It's 'quoted' and '' doubled'"));
    b.everyForm(withMessage("'\n'\n\n''"));
    b.everyForm(withMessage("x' + #13#10 + 'y"));
    b.everyForm(withMessage("%s and 100% and %d %%s"));
    b.everyForm(withMessage("  Indented\n\tTabbed\n\n  last line  \n\n"));
    b.everyForm(withMessage("\xc3\x9cnic\xc3\xb6"
                            "de \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac "
                            "\xe2\x9c\x93\n\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"));
    b.everyForm(withMessage(std::string(10240, 'x')));
    b.everyForm(withMessage(lines(128, 80)));

    DialogRequest all = withMessage("Everything ticked");
    all.buttons.fill(true);
    all.returnValues.fill(true);
    b.everyForm(all);

    // No dialog button: "Message" with return values (level 3) or nothing ticked (level 1).
    DialogRequest none = withMessage("No buttons");
    none.buttons = {};
    none.shape = CallShape::Message;
    b.requests.push_back(none);
    none.returnValues = {};
    b.requests.push_back(none);

    DialogRequest blank = withMessage(" \n\t\n ");
    blank.shape = CallShape::Message;
    b.requests.push_back(blank);

    for (int index : {-1, 0, 1, 2, 3, 4, 5}) {
        DialogRequest r = withMessage("Type " + std::to_string(index));
        r.dialogTypeIndex = index;
        b.requests.push_back(r);
    }
    for (const char* help :
         {"0", "42", "00042", "$2A", "-5", "+7", "2147483647", "-2147483648", "$7FFFFFFF"}) {
        DialogRequest r = withMessage(std::string("Help ") + help);
        r.helpContext = help;
        b.requests.push_back(r);
    }
    return b.requests;
}

std::string hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_calls PROGRAM.pas EXPECTED.txt\n");
        return 2;
    }
    std::ofstream program(argv[1], std::ios::binary);
    std::ofstream expected(argv[2], std::ios::binary);

    program << "program QuorvelCalls;\r\n\r\n{$mode delphi}{$H+}\r\n\r\nuses QDialogs;\r\n\r\n";
    const std::vector<DialogRequest> requests = table();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const DialogRequest& r = requests[i];
        const auto text = quorvel::generate(r);
        if (!text) {
            std::fprintf(stderr, "request %zu was refused\n", i + 1);
            return 1;
        }
        program << "procedure Call" << i + 1 << ";\r\n";
        if (r.shape == CallShape::MessageThen) {
            program << "var\r\n  Taken: Boolean;\r\n";
        }
        program << "begin\r\n";
        if (r.shape == CallShape::MessageThen) {
            program << "  Taken := False;\r\n";
        }
        program << *text;
        if (r.shape == CallShape::MessageThen) {
            program << " Taken := True;\r\n  if Taken then Exit;";
        }
        program << "\r\nend;\r\n\r\n";

        expected << i + 1 << ' ' << int(quorvel::previewDialogTypeCode(r.dialogTypeIndex)) << ' '
                 << quorvel::previewButtons(r) << ' ' << quorvel::strToInt(r.helpContext) << ' '
                 << hex(quorvel::messageFragment(r, true)) << '\n';
    }
    program << "begin\r\n";
    for (std::size_t i = 0; i < requests.size(); ++i) {
        program << "  CallNumber := " << i + 1 << ";\r\n  Call" << i + 1 << ";\r\n";
    }
    program << "end.\r\n";
    program.close();
    expected.close();
    return program && expected ? 0 : 1;
}
