// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/longlines.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace quorvel::platform {

namespace {

using Sci = QsciScintillaBase;

// A line longer than this many bytes is styled so that its layout stays cheap.
constexpr long kLongLine = 4096;
// The two styles that alternate along a long line.
constexpr char kPlainStyle = 0;
constexpr char kAlternateStyle = 1;
// Single characters whose widths the position cache keeps (entries, a power of two).
constexpr unsigned long kPositionCacheEntries = 4096;

// Characters that never join their neighbours when drawn: printable ASCII and the Latin
// letters and spacing modifiers below the combining diacritical marks (U+00A0 to U+02FF).
bool standsAlone(char32_t c) {
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c < 0x300);
}

// The document's bytes from start on, as SCI_GETRANGEPOINTER gives them for the next length
// bytes. SendScintilla returns a long, which holds a pointer only where a long is as wide
// (not on 64-bit Windows); there the pointer to the whole document, which
// SendScintillaPtrResult returns whole, gives them.
const char* rangePointer(const QsciScintillaBase& editor, long start, long length) {
    if constexpr (sizeof(long) >= sizeof(const char*)) {
        return reinterpret_cast<const char*>(static_cast<std::intptr_t>(editor.SendScintilla(
            Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), length)));
    } else {
        return static_cast<const char*>(
                   editor.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER)) +
               start;
    }
}

// The styles of one long line of UTF-8 text.
void styleLongLine(const char* data, long length, std::string& styles) {
    styles.assign(static_cast<std::size_t>(length), kPlainStyle);
    char style = kPlainStyle;
    bool previousStandsAlone = false;
    for (long i = 0; i < length;) {
        const auto lead = static_cast<unsigned char>(data[i]);
        long width = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        width = std::min(width, length - i);
        char32_t c = lead;
        if (width == 2) {
            c = ((lead & 0x1fu) << 6) | (static_cast<unsigned char>(data[i + 1]) & 0x3fu);
        }
        const bool alone = standsAlone(c) && width <= 2;
        if (alone && previousStandsAlone) {
            style = style == kPlainStyle ? kAlternateStyle : kPlainStyle;
        }
        previousStandsAlone = alone;
        std::memset(styles.data() + i, style, static_cast<std::size_t>(width));
        i += width;
    }
}

} // namespace

LongLines::LongLines(QsciScintillaBase* editor) : QObject(editor), editor_(editor) {
    // Keep the layout of the lines on the page instead of measuring them again on every
    // paint, and the widths of single characters.
    editor_->SendScintilla(Sci::SCI_SETLAYOUTCACHE, static_cast<unsigned long>(Sci::SC_CACHE_PAGE));
    editor_->SendScintilla(Sci::SCI_SETPOSITIONCACHE, kPositionCacheEntries);
    // The styles come from here: the editor asks for them as it draws.
    editor_->SendScintilla(Sci::SCI_SETLEXER, static_cast<unsigned long>(Sci::SCLEX_CONTAINER));
    connect(editor_, &QsciScintillaBase::SCN_STYLENEEDED, this,
            [this](int position) { styleUpTo(position); });
    connect(editor_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int modificationType, const char*, int length) {
                inserted(position, modificationType, length);
            });
    followDefaultStyle();
}

void LongLines::followDefaultStyle() {
    char font[256] = {};
    editor_->SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<std::uintptr_t>(kPlainStyle), font);
    editor_->SendScintilla(Sci::SCI_STYLESETFONT, static_cast<std::uintptr_t>(kAlternateStyle),
                           font);
    for (const auto& [get, set] :
         {std::pair{Sci::SCI_STYLEGETSIZEFRACTIONAL, Sci::SCI_STYLESETSIZEFRACTIONAL},
          std::pair{Sci::SCI_STYLEGETWEIGHT, Sci::SCI_STYLESETWEIGHT},
          std::pair{Sci::SCI_STYLEGETITALIC, Sci::SCI_STYLESETITALIC},
          std::pair{Sci::SCI_STYLEGETFORE, Sci::SCI_STYLESETFORE},
          std::pair{Sci::SCI_STYLEGETBACK, Sci::SCI_STYLESETBACK},
          std::pair{Sci::SCI_STYLEGETCHARACTERSET, Sci::SCI_STYLESETCHARACTERSET},
          std::pair{Sci::SCI_STYLEGETCASE, Sci::SCI_STYLESETCASE}}) {
        editor_->SendScintilla(static_cast<unsigned int>(set),
                               static_cast<unsigned long>(kAlternateStyle),
                               editor_->SendScintilla(static_cast<unsigned int>(get),
                                                      static_cast<unsigned long>(kPlainStyle)));
    }
}

void LongLines::inserted(int position, int modificationType, int length) {
    if (!(modificationType & Sci::SC_MOD_INSERTTEXT)) {
        return;
    }
    const long lastLine = editor_->SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                                 static_cast<unsigned long>(position + length));
    const long lastLineLength =
        editor_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(lastLine)) -
        editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine));
    if (length > kLongLine || lastLineLength > kLongLine) {
        // Through the line break after the inserted text, so that drawing it later asks
        // for nothing more.
        styleUpTo(editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE,
                                         static_cast<unsigned long>(lastLine + 1)));
    }
}

void LongLines::styleUpTo(long position) {
    const long firstLine = editor_->SendScintilla(
        Sci::SCI_LINEFROMPOSITION,
        static_cast<unsigned long>(editor_->SendScintilla(Sci::SCI_GETENDSTYLED)));
    const long start =
        editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    const long end = position;
    if (end <= start) {
        return;
    }
    editor_->SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(start), 0L);
    // Short lines take the plain style in runs; each long one gets its styles in one go.
    long plainFrom = start;
    std::string styles;
    for (long line = firstLine; plainFrom < end; ++line) {
        const long lineStart =
            editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        const long lineEnd =
            std::min(end, editor_->SendScintilla(Sci::SCI_GETLINEENDPOSITION,
                                                 static_cast<unsigned long>(line)));
        const long nextLine =
            editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
        if (lineEnd - lineStart > kLongLine) {
            if (lineStart > plainFrom) {
                editor_->SendScintilla(Sci::SCI_SETSTYLING,
                                       static_cast<unsigned long>(lineStart - plainFrom),
                                       static_cast<long>(kPlainStyle));
            }
            const char* data = rangePointer(*editor_, lineStart, lineEnd - lineStart);
            styleLongLine(data, lineEnd - lineStart, styles);
            editor_->SendScintilla(Sci::SCI_SETSTYLINGEX,
                                   static_cast<std::uintptr_t>(styles.size()), styles.data());
            plainFrom = lineEnd;
        }
        if (nextLine <= lineStart || nextLine >= end) {
            break; // the last line, or the end of the range
        }
    }
    if (end > plainFrom) {
        editor_->SendScintilla(Sci::SCI_SETSTYLING, static_cast<unsigned long>(end - plainFrom),
                               static_cast<long>(kPlainStyle));
    }
}

} // namespace quorvel::platform
