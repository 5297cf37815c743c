// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Writes a Pascal program of QuestionDlg calls, generated from a table of requests and
// edited in place from hand-written calls, each in its own procedure, and the lines the
// Lazarus-like Dialogs (lazarus/dialogs.pas) must print when it runs: what each compiled
// call passes, and which way the code around it goes.
//
// Usage: write_questions PROGRAM.pas EXPECTED.txt

#include "core/calledit.h"
#include "core/dialogfunction.h"
#include "core/questiondlgfunction.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::questiondlg;

// The type's ordinal as the stub's TMsgDlgType declares it, by kDialogTypes' index.
constexpr int kTypeOrdinal[] = {0, 1, 3, 2, 4};

QuestionButton button(std::string result, std::string caption = {}, bool isDefault = false,
                      bool isCancel = false) {
    QuestionButton b{std::move(result), std::nullopt, isDefault, isCancel};
    if (!caption.empty()) {
        b.caption = QuestionText{std::move(caption), false};
    }
    return b;
}

// What the stub prints for a request of literal texts.
std::string printed(const QuestionRequest& r) {
    std::string message = r.breakLines ? r.message : r.message;
    std::string out = r.caption.text + "|" + message + "|" +
                      std::to_string(kTypeOrdinal[r.dialogTypeIndex]) + "|";
    bool first = true;
    const auto add = [&](const std::string& element) {
        out += (first ? "" : ",") + element;
        first = false;
    };
    for (const QuestionButton& b : r.buttons) {
        const int named = modalResultOf(b.result);
        add(named >= 0 ? std::to_string(kModalResults[named].value) : b.result);
        if (b.caption) {
            add("\"" + b.caption->text + "\"");
        }
        if (b.isDefault) {
            add("\"IsDefault\"");
        }
        if (b.isCancel) {
            add("\"IsCancel\"");
        }
    }
    out += "|" + (r.help == HelpKind::Keyword ? "keyword " + r.helpKeyword : r.helpContext);
    return out;
}

struct Row {
    std::function<void(QuestionRequest&)> change;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    std::ofstream program(argv[1], std::ios::binary);
    std::ofstream expected(argv[2], std::ios::binary);
    std::string procedures;
    std::string calls;
    int n = 0;
    // The call text in a procedure of its own; its then statement and the case's branches
    // print which way the code went.
    const auto add = [&](const std::string& text, const std::string& line, bool then) {
        ++n;
        const std::string name = "Q" + std::to_string(n);
        procedures += "procedure " + name + ";\r\nbegin\r\n  Answer := mrNo;\r\n  " + text +
                      (then ? " WriteLn('then');" : "") + "\r\nend;\r\n\r\n";
        calls += "  " + name + ";\r\n";
        expected << line << "\n";
    };
    const std::vector<Row> rows = {
        {[](QuestionRequest&) {}},
        {[](QuestionRequest& r) {
            r.shape = CallShape::Message;
            r.buttons = {button("mrYes", "Save", true), button("mrNo", "Don't"),
                         button("mrCancel", "Cancel", false, true)};
        }},
        {[](QuestionRequest& r) {
            r.shape = CallShape::MessageCase;
            r.buttons = {button("mrYes"), button("mrNo", "&No"), button("100", "Later")};
            r.dialogTypeIndex = 1;
        }},
        {[](QuestionRequest& r) {
            r.comparison = Comparison::NotEqual;
            r.help = HelpKind::Keyword;
            r.helpKeyword = "quit-help";
            r.dialogTypeIndex = 4;
        }},
        {[](QuestionRequest& r) {
            r.shape = CallShape::Message;
            r.helpContext = "120";
            r.buttons = {button("mrClose", "Close", true, true)};
        }},
    };
    for (const Row& row : rows) {
        QuestionRequest request;
        request.caption = {"Quit", false};
        request.message = "Leave now?";
        row.change(request);
        const std::optional<std::string> text = generate(request);
        if (!text) {
            return 1;
        }
        std::string line = printed(request);
        if (request.shape == CallShape::MessageThen) {
            // Answer is mrNo: = mrYes does not hold, <> mrYes does.
            line += request.comparison == Comparison::NotEqual ? "\nthen" : "";
        }
        add(*text, line, request.shape == CallShape::MessageThen);
    }
    // Hand-written calls, edited in place.
    struct Edit {
        std::string text;
        std::function<void(QuestionRequest&)> change;
        std::string line;
        bool then;
    };
    const std::vector<Edit> edits = {
        {"if QuestionDlg('A' , 'B', mtWarning,\r\n    [mrYes, 'Yes' ,'IsDefault', mrNo], 0) = "
         "mrNo then",
         [](QuestionRequest& r) {
             r.buttons[1].caption = QuestionText{"Stay", false};
         },
         "A|B|0|6,\"Yes\",\"IsDefault\",7,\"Stay\"|0\nthen", true},
        {"QuestionDlg('A', 'B', mtWarning, [mrOk, 'isdefault'], 0);",
         [](QuestionRequest& r) {
             r.help = HelpKind::Keyword;
             r.helpKeyword = "k";
             r.buttons.push_back(button("mrAbort", "Stop", false, true));
         },
         "A|B|0|1,\"isdefault\",3,\"Stop\",\"IsCancel\"|keyword k", false},
    };
    for (const Edit& edit : edits) {
        const AnyLeadingCallReading reading = readAnyLeadingCall(edit.text);
        const auto* call = callIn<LeadingQuestionCall>(reading);
        if (call == nullptr) {
            return 1;
        }
        QuestionRequest request = call->request;
        edit.change(request);
        add(editedText(edit.text, readCallOf(reading), generate(request)), edit.line, edit.then);
    }
    program << "program QuorvelQuestions;\r\n\r\n{$mode objfpc}{$H+}\r\n\r\nuses Dialogs;\r\n\r\n"
            << procedures << "begin\r\n"
            << calls << "end.\r\n";
    return program && expected ? 0 : 1;
}
