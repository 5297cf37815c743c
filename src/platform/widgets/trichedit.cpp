// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/trichedit.h"

#include "core/text.h"
#include "platform/look/scaling.h"
#include "platform/runtime/application.h"
#include "platform/runtime/textconv.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

namespace quorvel::platform {

namespace {

// The field's tab stops stand this many pixels apart, as in the platform's text documents.
constexpr int kTabStopPixels = 80;
// Above, left and right of the text, in pixels.
constexpr int kTextMargin = 4;

// The text with every line break (CR LF, a lone CR or LF, U+2028 or U+2029) as CR LF.
// The core's normaliser reads CR and LF; each separator, a break of its own in the field as
// in any text document, first becomes a whole CR LF, which no neighbour can join.
std::string withCrLfBreaks(QByteArrayView utf8) {
    static constexpr char kLineSeparator[] = "\xe2\x80\xa8";
    static constexpr char kParagraphSeparator[] = "\xe2\x80\xa9";
    if (!utf8.contains(kLineSeparator) && !utf8.contains(kParagraphSeparator)) {
        return normalizeLineBreaks(
            std::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())));
    }
    QByteArray lines = utf8.toByteArray();
    lines.replace(kLineSeparator, "\r\n").replace(kParagraphSeparator, "\r\n");
    return normalizeLineBreaks(
        std::string_view(lines.constData(), static_cast<std::size_t>(lines.size())));
}

// Text that comes into the field as it holds it: plain text only, every line break as
// CR LF.
QByteArray incomingText(const QMimeData& source) {
    return QByteArray::fromStdString(withCrLfBreaks(source.text().toUtf8()));
}

// Text that leaves the field, for the clipboard or a drag: plain text only, lines joined by
// LF, as other programs of the desktop expect them.
std::unique_ptr<QMimeData> outgoingText(QByteArrayView utf8) {
    QString plain = QString::fromUtf8(utf8);
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    auto data = std::make_unique<QMimeData>();
    data->setText(plain);
    return data;
}

// The commands whose keys a plain text field has: moving and selecting by character,
// word, line, page and document, deleting, undo and redo, select all, a new line, and
// Escape. (The clipboard keys are the field's own.)
bool plainTextCommand(int command) {
    using C = QsciCommand;
    switch (command) {
    case C::LineDown:
    case C::LineDownExtend:
    case C::LineUp:
    case C::LineUpExtend:
    case C::CharLeft:
    case C::CharLeftExtend:
    case C::CharRight:
    case C::CharRightExtend:
    case C::WordLeft:
    case C::WordLeftExtend:
    case C::WordRight:
    case C::WordRightExtend:
    case C::Home:
    case C::HomeExtend:
    case C::LineEnd:
    case C::LineEndExtend:
    case C::DocumentStart:
    case C::DocumentStartExtend:
    case C::DocumentEnd:
    case C::DocumentEndExtend:
    case C::PageUp:
    case C::PageUpExtend:
    case C::PageDown:
    case C::PageDownExtend:
    case C::Delete:
    case C::DeleteBack:
    case C::DeleteWordLeft:
    case C::DeleteWordRight:
    case C::SelectAll:
    case C::Newline:
    case C::Cancel:
    case C::Undo:
    case C::Redo:
        return true;
    default:
        return false;
    }
}

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : ScintillaView(parent) {
    // Text only: no margins; a little room around the text, in its background colour.
    setMargins(0);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, static_cast<long>(kTextMargin));
    SendScintilla(SCI_SETMARGINRIGHT, 0UL, static_cast<long>(kTextMargin));
    setViewportMargins(0, kTextMargin, 0, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setAutoCompletionSource(AcsNone);
    setAutoCompletionThreshold(-1);
    // One selection of whole characters; no rectangles.
    SendScintilla(SCI_SETMULTIPLESELECTION, 0);
    SendScintilla(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0);
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, static_cast<unsigned long>(SCMOD_SUPER));

    // Each scroll bar while the text needs it; the horizontal range follows the widest
    // line (trackWidths).
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modificationType, const char*, int, int linesAdded) {
                followLines(position, modificationType, linesAdded);
            });

    // The window's font, not one of the editor's own.
    QWidget::setFont(QFont());
    applyLook();
    keepPlainTextKeys();
}

void TRichEdit::applyLook() {
    // Scintilla takes point sizes, which Qt turns into pixels at the screen's dots per inch.
    const QFont f = font();
    const double points =
        f.pixelSize() > 0 ? f.pixelSize() * 72.0 / screenPixelsPerInch() : f.pointSizeF();
    const auto style = static_cast<unsigned long>(STYLE_DEFAULT);
    SendScintilla(SCI_STYLESETFONT, static_cast<std::uintptr_t>(style),
                  f.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, style,
                  static_cast<long>(qRound(points * static_cast<int>(SC_FONT_SIZE_MULTIPLIER))));
    SendScintilla(SCI_STYLESETWEIGHT, style, static_cast<long>(f.weight()));
    SendScintilla(SCI_STYLESETITALIC, style, static_cast<long>(f.italic()));
    const QPalette& colours = palette();
    SendScintilla(SCI_STYLESETFORE, style, colours.color(QPalette::Text));
    SendScintilla(SCI_STYLESETBACK, style, colours.color(QPalette::Base));
    SendScintilla(SCI_STYLECLEARALL);
    followDefaultStyle();
    // Lines as high as the font's ascent and descent, as the platform's text documents
    // set them (Scintilla rounds each up).
    SendScintilla(SCI_SETEXTRADESCENT, 0L);
    const long lineHeight = SendScintilla(SCI_TEXTHEIGHT, 0UL);
    SendScintilla(SCI_SETEXTRADESCENT,
                  static_cast<long>(qRound(QFontMetricsF(f).height())) - lineHeight);
    setCaretForegroundColor(colours.color(QPalette::Text));
    setSelectionBackgroundColor(colours.color(QPalette::Highlight));
    setSelectionForegroundColor(colours.color(QPalette::HighlightedText));

    // Scintilla counts tab stops in spaces.
    const long space = SendScintilla(SCI_TEXTWIDTH, static_cast<std::uintptr_t>(style), " ");
    SendScintilla(SCI_SETTABWIDTH, static_cast<unsigned long>(std::max(
                                       1L, (kTabStopPixels + space / 2) / std::max(1L, space))));
}

void TRichEdit::keepPlainTextKeys() {
    QsciCommandSet* commands = standardCommands();
    for (QsciCommand* command : commands->commands()) {
        if (!plainTextCommand(command->command())) {
            command->setKey(0);
            command->setAlternateKey(0);
        }
    }
    // Home goes to the start of the line, not to its first character that is not blank;
    // Ctrl+Shift+Z redoes, as Ctrl+Y does.
    commands->find(QsciCommand::Home)->setKey(Qt::Key_Home);
    commands->find(QsciCommand::HomeExtend)
        ->setKey(QKeyCombination(Qt::ShiftModifier, Qt::Key_Home).toCombined());
    commands->find(QsciCommand::Redo)
        ->setAlternateKey(
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z).toCombined());
}

std::string TRichEdit::Text() const {
    return withCrLfBreaks(bufferText());
}

void TRichEdit::setPlainText(const QString& text) {
    const std::string content = withCrLfBreaks(text.toUtf8());
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<std::uintptr_t>(content.size()), content.data());
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_GOTOPOS, 0UL);
}

QString TRichEdit::toPlainText() const {
    QString text = QString::fromUtf8(bufferText());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The clipboard operations run through the guard: a text too large to copy gets the error
// box, and the field keeps what it holds.
void TRichEdit::paste() {
    guard([this] {
        insertFromMimeData(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
    });
}

void TRichEdit::copy() {
    guard([this] { copySelection(); });
}

void TRichEdit::cut() {
    guard([this] {
        if (isReadOnly() || !hasSelectedText()) {
            return;
        }
        copySelection();
        removeSelectedText();
    });
}

void TRichEdit::copySelection() {
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    const long end = SendScintilla(SCI_GETSELECTIONEND);
    if (end <= start) {
        return; // without a selection the clipboard keeps what it holds
    }
    std::unique_ptr<QMimeData> data = outgoingText(bufferText().sliced(start, end - start));
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly() || !canInsertFromMimeData(source)) {
        return;
    }
    const QByteArray text = incomingText(*source);
    SendScintilla(SCI_BEGINUNDOACTION);
    removeSelectedText();
    // Inserted by its length (it may hold NUL), the caret behind it.
    SendScintilla(SCI_ADDTEXT, static_cast<std::uintptr_t>(text.size()), text.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SCROLLCARET);
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
    // The clipboard keys go through the field's own clipboard operations.
    const std::pair<QKeySequence::StandardKey, void (TRichEdit::*)()> clipboardKeys[] = {
        {QKeySequence::Paste, &TRichEdit::paste},
        {QKeySequence::Copy, &TRichEdit::copy},
        {QKeySequence::Cut, &TRichEdit::cut}};
    for (const auto& [key, operation] : clipboardKeys) {
        if (event->matches(key)) {
            (this->*operation)();
            event->accept();
            return;
        }
    }
    QsciScintilla::keyPressEvent(event);
}

QMenu* TRichEdit::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    if (!menu) {
        menu = new QMenu(this);
    }
    const QList<QAction*> own = actions();
    if (!own.isEmpty()) {
        menu->addSeparator();
        menu->addActions(own);
    }
    return menu;
}

void TRichEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void TRichEdit::setCodeLook(const std::optional<QFont>& codeFont) {
    codeLook_ = codeFont.has_value();
    if (!codeFont) {
        // Inherited from the window again.
        QWidget::setFont(QFont());
        setPalette(QPalette());
        return;
    }
    QWidget::setFont(*codeFont);
    // The background a little towards the selection colour, so that the tint follows the
    // desktop's colours, dark ones too.
    QPalette tinted = palette();
    const QColor base = tinted.color(QPalette::Base);
    const QColor towards = tinted.color(QPalette::Highlight);
    constexpr int kTintPercent = 12;
    const auto mix = [](int from, int to) { return from + (to - from) * kTintPercent / 100; };
    tinted.setColor(QPalette::Base,
                    QColor(mix(base.red(), towards.red()), mix(base.green(), towards.green()),
                           mix(base.blue(), towards.blue())));
    setPalette(tinted);
}

void TRichEdit::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        applyLook();
    }
}

void TRichEdit::paintEvent(QPaintEvent* event) {
    QsciScintilla::paintEvent(event);
    trackWidths();
}

void TRichEdit::followLines(int position, int modificationType, int linesAdded) {
    if (!(modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) || widestLine_ < 0) {
        return;
    }
    // Lines added or removed above the widest line move it; removed with the lines around
    // it, it joins the line where the change was made.
    const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    if (widestLine_ > line) {
        widestLine_ = std::max(line, widestLine_ + linesAdded);
    }
}

void TRichEdit::trackWidths() {
    // The lines on the page are laid out now: measure them. The widest line keeps its
    // width while it is out of view; in view it is measured again, so that the range
    // shrinks with it.
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long first = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long last = std::min(lines, first + SendScintilla(SCI_LINESONSCREEN) + 1);
    long widestShown = -1;
    long widthShown = 0;
    for (long line = first; line < last; ++line) {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        const long width = SendScintilla(SCI_POINTXFROMPOSITION, 0UL, end) -
                           SendScintilla(SCI_POINTXFROMPOSITION, 0UL, start);
        if (widestShown < 0 || width > widthShown) {
            widestShown = line;
            widthShown = width;
        }
    }
    const bool widestInView = widestLine_ >= first && widestLine_ < last;
    if (widestLine_ < 0 || widestLine_ >= lines || widestInView || widthShown > widestWidth_) {
        widestLine_ = widestShown;
        widestWidth_ = widthShown;
    }
    // Room for the caret behind the last character.
    const long scrollWidth = std::max(1L, widestWidth_ + SendScintilla(SCI_GETCARETWIDTH));
    if (scrollWidth != SendScintilla(SCI_GETSCROLLWIDTH)) {
        SendScintilla(SCI_SETSCROLLWIDTH, static_cast<unsigned long>(scrollWidth));
    }
}

bool TRichEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

QByteArray TRichEdit::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // Scintilla's own way in, for text dropped on the field or pasted with the middle
    // button: never a rectangle.
    rectangular = false;
    QByteArray text;
    guard([&] { text = incomingText(*source); });
    return text;
}

QMimeData* TRichEdit::toMimeData(const QByteArray& text, bool) const {
    // Scintilla's own way out, for text dragged from the field.
    std::unique_ptr<QMimeData> data;
    guard([&] { data = outgoingText(text); });
    return data ? data.release() : new QMimeData;
}

void TRichEdit::SetText(std::string_view utf8) {
    setPlainText(toUnicode(utf8)); // which takes every kind of line break
}

} // namespace quorvel::platform
