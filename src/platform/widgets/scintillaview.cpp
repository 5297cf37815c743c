// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/scintillaview.h"

#include "platform/widgets/longlines.h"

namespace quorvel::platform {

ScintillaView::ScintillaView(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    // Enter gives CR LF, as every line break that comes in does.
    setEolMode(EolWindows);
    setEolVisibility(false);

    // No wrapping, no code editor's aids.
    setWrapMode(WrapNone);
    setFolding(NoFoldStyle);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 0);
    setFocusPolicy(Qt::StrongFocus);

    // Lines of any length stay cheap to lay out.
    longLines_ = new LongLines(this);
}

QByteArrayView ScintillaView::bufferText() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length <= 0) {
        return {};
    }
    // Read by its length, not up to a NUL.
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QByteArrayView(bytes, static_cast<qsizetype>(length));
}

bool ScintillaView::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab move the focus on, as in any other control.
    return QWidget::focusNextPrevChild(next);
}

void ScintillaView::followDefaultStyle() {
    longLines_->followDefaultStyle();
}

} // namespace quorvel::platform
