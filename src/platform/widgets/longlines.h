// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Long lines in the QScintilla controls, kept cheap to lay out.
#pragma once

#include <QObject>

class QsciScintillaBase;

namespace quorvel::platform {

// Scintilla lays out a whole line before it draws any part of it, measuring it in runs of
// about a hundred bytes, which costs about a second per megabyte. Runs of one character
// that recur are taken from its position cache instead, so along a line longer than a few
// thousand bytes the style alternates between two styles that look the same, wherever two
// neighbours each stand alone; characters that may join their neighbours (marks, joiners,
// other scripts) keep the style of the one before. A long line is styled as soon as text
// is inserted into it, before the editor lays it out to show the caret; the rest as the
// editor asks for the styles of the text it is about to draw. Layouts are kept for a page
// of lines.
//
// Made a child of the editor; the editor's text must be UTF-8.
class LongLines : public QObject {
    Q_OBJECT
public:
    explicit LongLines(QsciScintillaBase* editor);

    // The alternate style takes on the look of the default style: call it whenever that
    // changes (font, colours).
    void followDefaultStyle();

private:
    // Styles from the start of the first line not yet styled up to position.
    void styleUpTo(long position);
    void inserted(int position, int modificationType, int length);

    QsciScintillaBase* editor_;
};

} // namespace quorvel::platform
