// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "functionpage.h"

#include "buttonpictures.h"
#include "core/literal.h"
#include "core/pascalcode.h"
#include "core/texts.h"
#include "core/vocabulary.h"
#include "platform/runtime/application.h"
#include "platform/runtime/clipboard.h"
#include "platform/widgets/messagedlg.h"
#include "platform/widgets/tbitbtn.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvel {

// Holds what the dialog pages share: wiring the command buttons, collecting tab stops, switching a
// field between literal text and code, and writing generated text into the window's pane. A
// derived page calls the set-up methods from buildControls, once its widgets exist. The code
// switches keep no state of their own: each reaches the page's flag through a callback, and
// showCodeLooks brings ticks and fonts in line with those flags. Button, switch and link handlers
// run through platform::guard.
TFunctionPage::TFunctionPage(QWidget* parent, const PageHost& host)
    : QWidget(parent), host_(host) {}

TFunctionPage::~TFunctionPage() = default;

void TFunctionPage::setUpCommands(platform::TBitBtn* start, std::function<void()> onStart,
                                  platform::TBitBtn* preview, std::function<void()> onPreview,
                                  platform::TBitBtn* copy, std::function<void()> onCopy) {
    if (!onCopy) {
        onCopy = [this] { copyPane(); };
    }
    const std::array<std::tuple<platform::TBitBtn*, const char*, std::function<void()>>, 3>
        commands{{{start, "start", std::move(onStart)},
                  {preview, "preview", std::move(onPreview)},
                  {copy, "copy", std::move(onCopy)}}};
    for (const auto& [button, picture, handler] : commands) {
        // A page without Preview passes a null button with an empty handler, which is skipped here
        // and so never connected.
        if (button == nullptr) {
            continue;
        }
        button->setPicture(buttonPictureFiles(QString::fromLatin1(picture)));
        // The lambda holds its own copy of the handler, since the commands array is gone once
        // setUpCommands returns.
        connect(button, &QPushButton::clicked, this,
                [handler = handler] { platform::guard(handler); });
    }
}

void TFunctionPage::copyPane() const {
    platform::setClipboardText(host_.pane->wholeText());
}

void TFunctionPage::takeTabStops(QWidget* first) {
    QWidget* widget = first;
    // The focus chain is a ring that also runs through widgets outside the page, hence the
    // ancestor test and the stop on coming back to first. The test stands at the end so that first
    // itself is examined.
    do {
        // A widget with a focus proxy passes its focus on, so it is no stop itself.
        if (isAncestorOf(widget) && !widget->focusProxy() &&
            ((widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(widget))) {
            tabStops_ << widget;
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
}

QAction* TFunctionPage::addCodeSwitch(QWidget* field, const char* entry, const char* objectName,
                                      std::function<bool&()> isCode,
                                      std::function<std::string()> literal) {
    auto* action = new QAction(QString::fromUtf8(entry), this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setCheckable(true);
    field->addAction(action);
    if (qobject_cast<QLineEdit*>(field) != nullptr) {
        // A line edit's own menu would hide the entry.
        field->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    codeSwitches_.push_back({action, field, std::move(isCode), std::move(literal)});
    // Connected to triggered, not toggled, so the setChecked in showCodeLooks doesn't come back
    // here. The index is captured because a later push_back may move the vector's elements, which
    // would leave a reference dangling.
    connect(action, &QAction::triggered, this,
            [this, index = codeSwitches_.size() - 1](bool checked) {
                platform::guard([&] { codeSwitchClicked(codeSwitches_[index], checked); });
            });
    return action;
}

void TFunctionPage::codeSwitchClicked(const CodeSwitch& codeSwitch, bool checked) {
    bool& isCode = codeSwitch.isCode();
    if (checked != isCode) {
        // Ticking replaces the text by its literal's code while the flag is still false, because
        // literal() must read the field as plain text. Unticking leaves the field alone: the code
        // in it then counts as literal text.
        if (checked) {
            // The literal that Start writes for the text, as code.
            const std::string code = codeSwitch.literal();
            if (auto* rich = dynamic_cast<platform::TRichEdit*>(codeSwitch.field)) {
                rich->SetText(code);
            } else if (auto* edit = dynamic_cast<platform::TEdit*>(codeSwitch.field)) {
                edit->SetText(code);
            }
        }
        codeSwitch.isCode() = checked;
    }
    // Runs even when the flag didn't change, so the tick ends up showing the flag.
    showCodeLooks();
}

void TFunctionPage::showCodeLooks() {
    for (const CodeSwitch& codeSwitch : codeSwitches_) {
        const bool isCode = codeSwitch.isCode();
        codeSwitch.action->setChecked(isCode);
        if (auto* rich = dynamic_cast<platform::TRichEdit*>(codeSwitch.field)) {
            // The look is set only when it differs from the flag, so repeated calls leave the
            // field's formatting untouched.
            if (isCode != rich->hasCodeLook()) {
                rich->setCodeLook(isCode ? std::optional<QFont>(host_.pane->font()) : std::nullopt);
            }
        } else {
            codeSwitch.field->setFont(isCode ? host_.pane->font() : font());
        }
    }
}

void TFunctionPage::setUpNote(QLabel* note, std::function<void(const QString& link)> linkClicked) {
    note->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    note->hide();
    if (!linkClicked) {
        return;
    }
    connect(note, &QLabel::linkActivated, this,
            [linkClicked = std::move(linkClicked)](const QString& link) {
                platform::guard([&] { linkClicked(link); });
            });
}

std::string previewText(const std::string& text, bool isCode, bool breakLines) {
    if (isCode) {
        return codePreviewText(text);
    }
    std::string out;
    appendMessageText(out, text, breakLines, true);
    return out;
}

bool PageHost::write(const std::optional<std::string>& text, const std::string& why) const {
    // Emptied before any check, so a missing or refused text leaves an empty pane, not the
    // previous call.
    pane->clearLines();
    if (!text) {
        // The button set is a bit mask: the table's first button is mbOk with bit 2, so 1 << 2 = 4
        // offers OK alone. The type is row 3, Information, whose code is 2.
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
            // Pages of one function are recognised by the address of their call, so they must all
            // refer to the same DialogFunction object. The first page met decides its place in the
            // list.
            if (std::ranges::find(out, &page->call) == out.end()) {
                out.push_back(&page->call);
            }
        }
        return out;
    }();
    return functions;
}

} // namespace quorvel
