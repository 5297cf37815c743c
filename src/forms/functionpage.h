// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// A dialog function's page of the main window: its input controls and its commands Start,
// Copy and Preview, which write into the window's output pane. The window knows its pages
// only through this interface and the table's rows (functiontable.h): each page is a tab of
// the window from the start, and builds its controls when the tab is first shown (or the
// page first asked for); the window then takes them into its tab order.
#pragma once

#include "core/dialogfunction.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLabel;

namespace quorvel {

namespace platform {
class TBitBtn;
class TSynEdit;
} // namespace platform

// What a page has of the window.
struct PageHost {
    // The window's output pane.
    platform::TSynEdit* pane = nullptr;
    // Asked of each text Start or Preview would write whether it may; where not, it has
    // said why.
    std::function<bool(const std::string&)> mayWrite;
    // Told each text written.
    std::function<void(const std::string&)> generated;

    // What Start does with the text a page generated: the pane emptied, then, where there is
    // no text, the not-ready box (saying why, where given), else the text written into the
    // pane if it may be. Whether it was written.
    bool write(const std::optional<std::string>& text, const std::string& why = {}) const;
};

class TFunctionPage : public QWidget {
    Q_OBJECT
public:
    TFunctionPage(QWidget* parent, const PageHost& host);
    ~TFunctionPage() override;

    // Builds the page's controls, once.
    void build() {
        if (!built_) {
            built_ = true;
            buildControls();
        }
    }
    [[nodiscard]] bool isBuilt() const { return built_; }

    // Sets every input control from request, a request of the page's function; the output
    // pane stays as it is. Every part is free again.
    virtual void setRequest(const AnyRequest& request) = 0;
    // The same from a call that the page's function read from text, with the parts that a
    // compiler directive fixes fixed: their controls disabled, the note naming each.
    virtual void setCall(std::string_view text, const AnyLeadingCall& call) = 0;
    // The page's controls in tab order.
    [[nodiscard]] virtual QList<QWidget*> tabStops() const { return tabStops_; }

protected:
    // Builds the controls from the page's stored layout, whose top widget's name is the
    // tab's (FunctionPage::tabName).
    virtual void buildControls() = 0;

    // What every page's controls have alike, set up by its buildControls:
    // The commands' buttons: their pictures, and clicks that run start, preview (a page
    // without Preview passes none for both) and Copy, which puts the pane's text on the
    // clipboard (or runs onCopy, where given). Each runs through the guard.
    void setUpCommands(platform::TBitBtn* start, std::function<void()> onStart,
                       platform::TBitBtn* preview, std::function<void()> onPreview,
                       platform::TBitBtn* copy, std::function<void()> onCopy = {});
    // What Copy does unless the page says otherwise.
    void copyPane() const;
    // Takes as the page's tab stops its controls in the order its layout gives Tab, from
    // first round to first again: each that Tab reaches, and the radio buttons all three
    // (each is a stop while selected).
    void takeTabStops(QWidget* first);
    // Gives a text field (a TRichEdit or a TEdit) the switch, in its context menu, that
    // says its text is code: the entry's text and object name, the request's flag it sets
    // and the code that the field's literal text is as Start writes it. Ticking the switch
    // puts that code into the field; either way the field then shows as the flag says.
    QAction* addCodeSwitch(QWidget* field, const char* entry, const char* objectName,
                           std::function<bool&()> isCode, std::function<std::string()> literal);
    // Shows each code switch ticked where its flag is set, and its field in the pane's
    // font while its text is code.
    void showCodeLooks();
    // Sets up the note on what the page holds without a control of its own: hidden until
    // there is something to note, its "clear" links running linkClicked with their names
    // (a page whose note has no link passes none).
    void setUpNote(QLabel* note, std::function<void(const QString& link)> linkClicked = {});

    const PageHost host_;
    QList<QWidget*> tabStops_;

private:
    struct CodeSwitch {
        QAction* action;
        QWidget* field;
        std::function<bool&()> isCode;
        std::function<std::string()> literal;
    };
    void codeSwitchClicked(const CodeSwitch& codeSwitch, bool checked);

    std::vector<CodeSwitch> codeSwitches_;
    bool built_ = false;
};

// A page whose function's requests are Request values and whose calls read are Call
// values, of which lockedParts(text, call) gives the parts a directive fixes (as Locked
// values): the typed setters that the window's requests and calls come to.
template <typename Request, typename Call, typename Locked>
class TRequestPage : public TFunctionPage {
public:
    using TFunctionPage::TFunctionPage;

    void setRequest(const AnyRequest& request) override { setRequest(*request.as<Request>()); }
    void setCall(std::string_view text, const AnyLeadingCall& call) override {
        setRequest(call.request);
        setLockedParts(lockedParts(text, *call.as<Call>()));
    }
    // Sets every input control from request; every part is free again.
    virtual void setRequest(const Request& request) = 0;
    // Fixes the parts of the call set last that hold a compiler directive: the controls
    // that set them are disabled, and the note names each with its directive.
    virtual void setLockedParts(std::vector<Locked> locked) = 0;
};

// A message as a preview's dialog shows it: literal text with its line breaks as Break
// Lines has them, code as far as it can be shown.
[[nodiscard]] std::string previewText(const std::string& text, bool isCode, bool breakLines);

// A function's row of the window's pages.
struct FunctionPage {
    const DialogFunction& call;
    const char* tabName; // the tab's object name
    const char* caption; // the tab's caption
    // The page, its controls not built yet.
    TFunctionPage* (*make)(QWidget* parent, const PageHost& host);
    // A further page of the same function (MessageDlg's variants), whose tab follows those
    // of the table's own rows, before the rows a build adds; none for none. The window gives calls
    // read to the function's first page.
    const FunctionPage& (*next)() = nullptr;
};

// A row's make for a page class built from its parent and host.
template <typename Page> TFunctionPage* makePage(QWidget* parent, const PageHost& host) {
    return new Page(parent, host);
}

// Every row, in the functions' order, then the rows' further pages: the program's table
// (forms/functiontable.cpp).
[[nodiscard]] std::span<const FunctionPage* const> functionPages();
// The functions of those rows, in their order, each once.
[[nodiscard]] FunctionList pageFunctions();

} // namespace quorvel
