// The output pane: a read-only, monospaced text view on QScintilla.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <string>
#include <string_view>

namespace quorvel::platform {

class TSynEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit TSynEdit(QWidget* parent = nullptr);

    // Removes every line; on a pane that held lines, the caret goes to line 1, column 1,
    // the view to the top left, and the undo history is forgotten.
    void clearLines();
    // Replaces the whole content by text (8-bit, converted), split into lines on CR, LF
    // and U+2028.
    void setWholeText(std::string_view eightBit);
    // The lines joined by CR LF, nothing after the last, as 8-bit text.
    std::string wholeText() const;
    // Number of lines of the line model (the empty pane has none).
    int lineCount() const;
};

} // namespace quorvel::platform
