#include "synedit.h"

#include "textconv.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>

namespace quorvel::platform {

namespace {

constexpr char16_t kLineSeparator = u'\u2028';
constexpr int kGutterWidth = 30;
constexpr int kTextIndent = 2;
constexpr int kRightEdgeColumn = 80;
constexpr int kScrollColumns = 1024;
constexpr int kTabWidth = 8;
// 13 and 11 pixels at 96 dots per inch; Scintilla takes point sizes.
constexpr double kTextPointSize = 13 * 72.0 / 96.0;
constexpr double kGutterPointSize = 11 * 72.0 / 96.0;
const QColor kSilver(192, 192, 192);

bool isBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == kLineSeparator;
}

} // namespace

TSynEdit::TSynEdit(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    setEolMode(EolWindows);
    setEolVisibility(false);

    // Plain monospaced text in the window colours, no colouring.
    QFont textFont(QStringLiteral("Courier New"));
    textFont.setPointSizeF(kTextPointSize);
    textFont.setStyleHint(QFont::TypeWriter);
    setFont(textFont);
    setColor(palette().color(QPalette::WindowText));
    setPaper(palette().color(QPalette::Base));

    // A plain band along the left edge: no line numbers, no symbols.
    setMargins(1);
    setMarginType(0, SymbolMarginColor);
    setMarginWidth(0, kGutterWidth);
    setMarginSensitivity(0, false);
    setMarginMarkerMask(0, 0);
    setMarginBackgroundColor(0, palette().color(QPalette::Button));
    QFont gutterFont(QStringLiteral("Courier New"));
    gutterFont.setPointSizeF(kGutterPointSize);
    setMarginsFont(gutterFont);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, static_cast<long>(kTextIndent));
    setFolding(NoFoldStyle);

    setEdgeMode(EdgeLine);
    setEdgeColumn(kRightEdgeColumn);
    setEdgeColor(kSilver);

    setWrapMode(WrapNone);
    setTabWidth(kTabWidth);
    setIndentationsUseTabs(true);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setCaretLineVisible(false);

    // Both scroll bars always; a fixed horizontal range of 1024 columns.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SendScintilla(SCI_SETHSCROLLBAR, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 0);
    const long charWidth =
        SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_DEFAULT), "M");
    SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(kScrollColumns * charWidth));

    // Long lines: keep their layout instead of measuring them again on every paint.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
    SendScintilla(SCI_SETPOSITIONCACHE, 4096UL);

    // A view, not an editor: no undo, no context menu, no drops.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_USEPOPUP, static_cast<unsigned long>(SC_POPUP_NEVER));
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
}

QStringList TSynEdit::splitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && !isBreak(text[end]))
            ++end;
        lines.append(text.mid(pos, end - pos));
        pos = end;
        if (pos < n && text[pos] == kLineSeparator)
            ++pos;
        if (pos < n && text[pos] == u'\r')
            ++pos;
        if (pos < n && text[pos] == u'\n')
            ++pos;
    }
    if (n > 0 && isBreak(text[n - 1]))
        lines.append(QString());
    return lines;
}

void TSynEdit::replaceContent(const QByteArray& utf8) {
    const bool wasReadOnly = isReadOnly();
    SendScintilla(SCI_SETREADONLY, 0);
    if (utf8.isEmpty())
        SendScintilla(SCI_CLEARALL);
    else
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETREADONLY, wasReadOnly ? 1 : 0);
}

void TSynEdit::clearLines() {
    if (lineCount() == 0)
        return;
    replaceContent(QByteArray());
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
}

void TSynEdit::setWholeText(std::string_view eightBit) {
    setWholeText(toUnicode(eightBit));
}

void TSynEdit::setWholeText(const QString& text) {
    clearLines();
    if (text.isEmpty())
        return;
    // The pane is empty now, so the caret stands at the start; the text is appended
    // behind it, which keeps both the caret and the view where they are.
    replaceContent(splitLines(text).join(QStringLiteral("\r\n")).toUtf8());
}

QString TSynEdit::wholeUnicodeText() const {
    const long length = SendScintilla(SCI_GETLENGTH);
    if (length <= 0)
        return QString();
    // The buffer may hold NUL characters, so it is read by its length, not up to a NUL.
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(bytes, static_cast<qsizetype>(length));
}

std::string TSynEdit::wholeText() const {
    return toEightBit(wholeUnicodeText());
}

int TSynEdit::lineCount() const {
    // A non-empty text always gives a line with a character or at least two lines, so the
    // empty buffer stands exactly for the pane without lines.
    if (SendScintilla(SCI_GETLENGTH) == 0)
        return 0;
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
}

bool TSynEdit::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab move the focus on, as in any other control.
    return QWidget::focusNextPrevChild(next);
}

void TSynEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) ||
        (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
        // Copies the selection only; without one the clipboard keeps what it holds.
        if (hasSelectedText())
            copy();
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
