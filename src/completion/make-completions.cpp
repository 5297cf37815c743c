// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-make-completions PROGRAM SHELL FILE: writes SHELL's completion of PROGRAM
// (quorvel-gen, or quorvel where the build has the application) to FILE. The build runs it.

#include "cli/optiontable.h"
#include "completion/completion.h"
#ifdef QUORVEL_WITH_APP
#include "app/commandline.h"
#endif

#include <cstdio>
#include <fstream>
#include <string_view>

int main(int argc, char** argv) {
    using namespace quorvel;
    if (argc != 4) {
        std::fputs("usage: quorvel-make-completions PROGRAM bash|zsh|fish FILE\n", stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    const std::string_view shell = argv[2];
    completion::Program program;
    if (name == "quorvel-gen") {
        program = cli::completionProgram();
#ifdef QUORVEL_WITH_APP
    } else if (name == "quorvel") {
        program = app::completionProgram();
#endif
    } else {
        std::fprintf(stderr, "quorvel-make-completions: no program '%s'\n", argv[1]);
        return 2;
    }
    std::string text;
    if (shell == "bash") {
        text = completion::bashScript(program);
    } else if (shell == "zsh") {
        text = completion::zshScript(program);
    } else if (shell == "fish") {
        text = completion::fishScript(program);
    } else {
        std::fprintf(stderr, "quorvel-make-completions: no shell '%s'\n", argv[2]);
        return 2;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "quorvel-make-completions: cannot write '%s'\n", argv[3]);
        return 1;
    }
    return 0;
}
