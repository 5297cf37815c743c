// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window: a page for each dialog function (functionpage.h), the output pane that
// the pages' commands write into, and the menu.
#pragma once

#include "core/dialogfunction.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class TMainForm;
}

namespace quorvel {

class TFunctionPage;
struct FunctionPage;

// The window builds itself from its stored layout and the table of functions: a tab for
// each, whose page is built when the tab is first shown. The handlers and the methods they
// call keep the names the window's design gives them.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Shows the page of the request's function and sets its controls from request. The
    // output pane stays as it is.
    void setRequest(const AnyRequest& request);
    // The same from a call read from text, with the parts a compiler directive fixes fixed.
    void setCall(std::string_view text, const AnyLeadingCall& call);
    // The page of function, its controls built when first asked for (or first shown).
    TFunctionPage& page(const DialogFunction& function);
    // The text that the last Start or Preview that produced text wrote into the output
    // pane, as generated; nothing before the first. A refused request leaves it as it is.
    const std::optional<std::string>& generatedText() const { return generatedText_; }
    // What a text generated for a file being edited must pass: the reason it cannot be
    // written back in the file's encoding, or nothing. Start and Preview show the reason
    // instead of a text it refuses and leave the pane empty.
    using WriteCheck = std::function<std::optional<std::string>(std::string_view)>;
    void setWriteCheck(WriteCheck check) { writeCheck_ = std::move(check); }

private slots:
    void ButtonCloseClick(QObject* Sender);
    void MenuAboutClick(QObject* Sender);

private:
    void ShowFormAbout();

    // Builds the controls of a page added after the window was scaled, scaled as the rest.
    void build(TFunctionPage& page);
    // The tab order: the output pane, the tab bar, then each built page's controls in the
    // tabs' order, and from the last back to the pane.
    void showTabOrder();
    // Whether text passes the write check; where not, says why.
    bool mayWrite(const std::string& text);

    std::unique_ptr<Ui::TMainForm> ui;
    // The functions' pages, in the tabs' order.
    std::vector<TFunctionPage*> pages_;
    std::optional<std::string> generatedText_;
    WriteCheck writeCheck_;

    // The tests' one way in: the controls by name and the operations they drive.
    friend class TMainFormTesting;
};

} // namespace quorvel
