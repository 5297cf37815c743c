// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "functionpage.h"

#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tsynedit.h"

#include <algorithm>
#include <vector>

namespace quorvel {

bool PageHost::write(const std::optional<std::string>& text, const std::string& why) const {
    pane->clearLines();
    if (!text) {
        platform::MessageDlg(why.empty() ? std::string(kNotReadyMessage) : why,
                             dialogTypeFor(kFallbackDialogType).code,
                             std::uint16_t{1} << kDialogButtons[0].bit, 0);
        return false;
    }
    if (!mayWrite(*text)) {
        return false;
    }
    pane->setWholeText(*text);
    generated(*text);
    return true;
}

FunctionList pageFunctions() {
    static const std::vector<const DialogFunction*> functions = [] {
        std::vector<const DialogFunction*> out;
        for (const FunctionPage* page : functionPages()) {
            if (std::ranges::find(out, &page->call) == out.end()) {
                out.push_back(&page->call);
            }
        }
        return out;
    }();
    return functions;
}

} // namespace quorvel
