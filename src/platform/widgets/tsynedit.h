// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The output pane: a read-only, monospaced text view on QScintilla.
#pragma once

#include "platform/look/scaling.h"
#include "platform/widgets/scintillaview.h"

#include <string>
#include <string_view>

namespace quorvel::platform {

// Its font, gutter and indent are given in pixels at the screen's dots per inch and scale
// with its window.
class TSynEdit : public ScintillaView, public ScalableControl {
    Q_OBJECT
public:
    explicit TSynEdit(QWidget* parent = nullptr);

    void changeScale(int numerator, int denominator) override;

    // Removes every line; on a pane that held lines, the caret goes to line 1, column 1,
    // the view to the top left, and the undo history is forgotten. On an empty pane it
    // changes nothing, caret and view included.
    void clearLines();
    // Replaces the whole content by text (UTF-8; a sequence that is not UTF-8 becomes
    // U+FFFD), split into lines on CR, LF and U+2028. Moves neither the caret nor the view beyond
    // what the clearing does.
    void setWholeText(std::string_view utf8);
    void setWholeText(const QString& text);
    // The lines joined by CR LF, nothing after the last, as UTF-8 text.
    std::string wholeText() const;
    QString wholeUnicodeText() const;
    // Number of lines of the line model (the empty pane has none).
    int lineCount() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Puts the sizes below into effect; the horizontal range follows the text font. The
    // gutter's font is put into force once the pane has been painted (paintEvent).
    void applyMetrics();
    void applyGutterFont();
    // Puts the palette's colours into effect: the paper, the text and the caret, the
    // selection and the gutter. Called again whenever the palette changes.
    void applyColours();

    int textFontHeight_;
    int gutterFontHeight_;
    int gutterWidth_;
    int textIndent_;
    bool gutterFontInForce_ = false;

    void replaceContent(QByteArrayView utf8);
    void setLinesUtf8(QByteArrayView utf8);
};

} // namespace quorvel::platform
