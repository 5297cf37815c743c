// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// What the program's two QScintilla controls, the message field and the output pane, have
// in common.
#pragma once

#include <QByteArrayView>
#include <Qsci/qsciscintilla.h>

namespace quorvel::platform {

class LongLines;

// A view of plain UTF-8 text on QScintilla: lines held with CR LF between them, no code
// editor's aids (folding, wrapping, automatic indents, brace matching, a caret line),
// a horizontal range that the control sets itself, Tab and Shift+Tab moving the focus on
// as in any other control, and lines of any length cheap to lay out (LongLines).
class ScintillaView : public QsciScintilla {
    Q_OBJECT
public:
    explicit ScintillaView(QWidget* parent = nullptr);

    // The whole text as the buffer holds it (UTF-8, NUL characters included), read in
    // place: valid until the text changes.
    QByteArrayView bufferText() const;

protected:
    bool focusNextPrevChild(bool next) override;
    // Call whenever the default style's look changes (font, colours), so that the
    // long lines' styles look the same.
    void followDefaultStyle();

private:
    LongLines* longLines_;
};

} // namespace quorvel::platform
