// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/tsynedit.h"

#include "core/text.h"
#include "platform/runtime/textconv.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>
#include <cstdint>
#include <cstring>
#include <string>

namespace quorvel::platform {

namespace {

// Sizes in pixels at 96 dots per inch.
constexpr int kGutterWidth = 30;
constexpr int kTextIndent = 2;
constexpr int kTextFontHeight = 13;
constexpr int kGutterFontHeight = 11;
constexpr int kRightEdgeColumn = 80;
constexpr int kScrollColumns = 1024;
constexpr int kTabWidth = 8;
const QColor kSilver(192, 192, 192);

} // namespace

TSynEdit::TSynEdit(QWidget* parent)
    : ScintillaView(parent), textFontHeight_(kTextFontHeight), gutterFontHeight_(kGutterFontHeight),
      gutterWidth_(kGutterWidth), textIndent_(kTextIndent) {
    // A plain band along the left edge: no line numbers, no symbols.
    setMargins(1);
    setMarginType(0, SymbolMarginColor);
    setMarginSensitivity(0, false);
    setMarginMarkerMask(0, 0);

    // Plain monospaced text in the window colours, no colouring.
    applyMetrics();
    applyColours();

    setEdgeMode(EdgeLine);
    setEdgeColumn(kRightEdgeColumn);
    setEdgeColor(kSilver);

    setTabWidth(kTabWidth);
    setIndentationsUseTabs(true);

    // Both scroll bars always; a fixed horizontal range (applyMetrics).
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETHSCROLLBAR, 1);

    // A view, not an editor: no undo, no context menu, no drops.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_USEPOPUP, static_cast<unsigned long>(SC_POPUP_NEVER));
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setReadOnly(true);
}

void TSynEdit::changeScale(int numerator, int denominator) {
    textFontHeight_ = mulDiv(textFontHeight_, numerator, denominator);
    gutterFontHeight_ = mulDiv(gutterFontHeight_, numerator, denominator);
    gutterWidth_ = mulDiv(gutterWidth_, numerator, denominator);
    textIndent_ = mulDiv(textIndent_, numerator, denominator);
    applyMetrics();
}

void TSynEdit::applyMetrics() {
    // Scintilla takes point sizes, which Qt turns into pixels at the screen's dots per inch.
    const double pointsPerPixel = 72.0 / screenPixelsPerInch();
    QFont textFont(QStringLiteral("Courier New"));
    textFont.setPointSizeF(textFontHeight_ * pointsPerPixel);
    textFont.setStyleHint(QFont::TypeWriter);
    setFont(textFont);
    if (gutterFontInForce_) {
        applyGutterFont();
    }
    setMarginWidth(0, gutterWidth_);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, static_cast<long>(textIndent_));

    // The horizontal range: 1024 columns at the font's own pitch, which need not be a whole
    // number of pixels; measured over all of them, rounded up.
    const std::string columns(kScrollColumns, 'M');
    const long width =
        SendScintilla(SCI_TEXTWIDTH, static_cast<std::uintptr_t>(STYLE_DEFAULT), columns.c_str());
    SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(width + 1));
    followDefaultStyle();
}

void TSynEdit::applyColours() {
    // The active group's colours, whether or not the window is active as they change.
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::Active, QPalette::WindowText);
    setMarginBackgroundColor(0, colours.color(QPalette::Active, QPalette::Button));
    setColor(text);
    setPaper(colours.color(QPalette::Active, QPalette::Base));
    setCaretForegroundColor(text);
    setSelectionBackgroundColor(colours.color(QPalette::Active, QPalette::Highlight));
    setSelectionForegroundColor(colours.color(QPalette::Active, QPalette::HighlightedText));
    followDefaultStyle();
}

void TSynEdit::changeEvent(QEvent* event) {
    ScintillaView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
    }
}

void TSynEdit::applyGutterFont() {
    QFont gutterFont(QStringLiteral("Courier New"));
    gutterFont.setPointSizeF(gutterFontHeight_ * 72.0 / screenPixelsPerInch());
    setMarginsFont(gutterFont);
}

void TSynEdit::paintEvent(QPaintEvent* event) {
    QsciScintilla::paintEvent(event);
    if (!gutterFontInForce_) {
        // The gutter shows no line numbers, so its font changes nothing on the screen: it
        // is put into force right after the pane's first paint, which spares the start-up
        // loading that face.
        gutterFontInForce_ = true;
        QMetaObject::invokeMethod(this, &TSynEdit::applyGutterFont, Qt::QueuedConnection);
    }
}

void TSynEdit::replaceContent(QByteArrayView utf8) {
    const bool wasReadOnly = isReadOnly();
    SendScintilla(SCI_SETREADONLY, 0);
    if (utf8.isEmpty()) {
        SendScintilla(SCI_CLEARALL);
    } else {
        SendScintilla(SCI_APPENDTEXT, static_cast<std::uintptr_t>(utf8.size()), utf8.constData());
    }
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETREADONLY, wasReadOnly ? 1 : 0);
}

void TSynEdit::clearLines() {
    if (lineCount() == 0) {
        return;
    }
    replaceContent(QByteArray());
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
}

void TSynEdit::setWholeText(std::string_view utf8) {
    const QByteArrayView bytes(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (bytes.isValidUtf8()) {
        // Already what the pane holds: only the line breaks change.
        setLinesUtf8(bytes);
    } else {
        setWholeText(toUnicode(utf8)); // bad sequences become U+FFFD
    }
}

void TSynEdit::setWholeText(const QString& text) {
    setLinesUtf8(text.toUtf8());
}

void TSynEdit::setLinesUtf8(QByteArrayView utf8) {
    clearLines();
    if (utf8.isEmpty()) {
        return;
    }
    // The pane is empty now, so the caret stands at the start; the text is appended
    // behind it, which keeps both the caret and the view where they are. Scintilla holds
    // the lines with CR LF between them, so every break the pane splits at, U+2028
    // included, becomes CR LF.
    const std::string joined =
        normalizeLineBreaks(std::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())),
                            LineSeparator::Breaks);
    replaceContent(QByteArrayView(joined.data(), static_cast<qsizetype>(joined.size())));
}

QString TSynEdit::wholeUnicodeText() const {
    return QString::fromUtf8(bufferText());
}

std::string TSynEdit::wholeText() const {
    const QByteArrayView bytes = bufferText();
    if (bytes.isValidUtf8()) {
        // Every character the buffer holds has its bytes in UTF-8 already.
        return std::string(bytes.data(), static_cast<std::size_t>(bytes.size()));
    }
    return toUtf8(wholeUnicodeText());
}

int TSynEdit::lineCount() const {
    // A non-empty text always gives a line with a character or at least two lines, so the
    // empty buffer stands exactly for the pane without lines.
    if (SendScintilla(SCI_GETLENGTH) == 0) {
        return 0;
    }
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

void TSynEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) ||
        (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
        // Copies the selection only; without one the clipboard keeps what it holds.
        if (hasSelectedText()) {
            copy();
        }
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void TSynEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void TSynEdit::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void TSynEdit::dragMoveEvent(QDragMoveEvent* event) {
    event->ignore();
}

void TSynEdit::dropEvent(QDropEvent* event) {
    event->ignore();
}

} // namespace quorvel::platform
