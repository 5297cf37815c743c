#include "generator.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

namespace {

// What Break Lines puts between two quoted lines of the generated code.
constexpr std::string_view kCodeLineJoin = "' + #13#10 + '";

bool isTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimmed(std::string_view text) {
    auto first = std::find_if_not(text.begin(), text.end(), isTrimmed);
    auto last = std::find_if_not(text.rbegin(), std::string_view::reverse_iterator(first),
                                 isTrimmed)
                    .base();
    return {first, last};
}

// Position of the next c in text at or after from, or text.size().
std::size_t next(std::string_view text, std::size_t from, char c) {
    if (from >= text.size()) {
        return text.size();
    }
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
               : text.size();
}

// What a call holds besides the message fragment, at most.
std::size_t fixedPartsSize(const DialogRequest& request) {
    return request.helpContext.size() + 256 + 16 * kReturnValueCount;
}

// How many bytes of text are c. A text of many short lines would cost one library
// search per line, so on x86-64 whole blocks of 16 bytes are compared at once.
std::size_t count(std::string_view text, char c) {
    std::size_t n = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    while (text.size() - i >= 16) {
        // Each byte lane counts its matches; 255 blocks at most before it could overflow.
        const std::size_t blocks = std::min<std::size_t>((text.size() - i) / 16, 255);
        __m128i lanes = _mm_setzero_si128();
        for (std::size_t b = 0; b < blocks; ++b, i += 16) {
            const __m128i bytes =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, wanted));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        n += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
    n += static_cast<std::size_t>(std::count(text.begin() + i, text.end(), c));
#else
    for (i = next(text, 0, c); i < text.size(); i = next(text, i + 1, c)) {
        ++n;
    }
#endif
    return n;
}

// Room the message fragment of text needs: the text, room for a longer join in place of
// every CR (each CR LF pair has one) and an eighth more for doubled apostrophes (a text
// with more of them grows the string as usual).
std::size_t fragmentCapacity(std::string_view text, std::size_t lineJoinSize) {
    std::size_t size = text.size() + text.size() / 8;
    if (lineJoinSize > 2) {
        size += count(text, '\r') * (lineJoinSize - 2);
    }
    return size;
}

// Appends the message fragment, first making room for it and for after more bytes, so
// that a long message is written into its final buffer once.
void appendFragment(std::string& out, const DialogRequest& request, bool forPreview,
                    std::size_t after);

// The call's first line and the start of its second, up to and including the help
// context and the closing parenthesis: "<prefix>MessageDlg('<msg>',\r\n<indent><type>,
// [<buttons>], <help>)".
void appendCall(std::string& out, const DialogRequest& request, std::string_view prefix,
                std::string_view indent) {
    out += prefix;
    out += "MessageDlg('";
    appendFragment(out, request, false, fixedPartsSize(request));
    out += "',\r\n";
    out += indent;
    out += dialogTypeFragment(request);
    out += ", [";
    out += buttonsFragment(request);
    out += "], ";
    out += request.helpContext;
    out += ')';
}

} // namespace

bool anyButtonChecked(const DialogRequest& request) {
    return std::ranges::any_of(request.buttons, [](bool b) { return b; });
}

bool anyReturnValueChecked(const DialogRequest& request) {
    return std::ranges::any_of(request.returnValues, [](bool b) { return b; });
}

std::uint8_t readinessLevel(const DialogRequest& request) {
    const bool buttons = anyButtonChecked(request);
    const bool returns = anyReturnValueChecked(request);
    if (request.message.empty()) {
        return 0;
    }
    if (buttons && returns) {
        return 4;
    }
    return buttons ? 2 : returns ? 3 : 1;
}

bool isReady(const DialogRequest& request) {
    return readinessLevel(request) >= callShapeInfo(request.shape).readinessNeeded;
}

namespace {

void appendFragment(std::string& out, const DialogRequest& request, bool forPreview,
                    std::size_t after) {
    const std::string_view text = trimmed(request.message);
    const bool doubleApostrophes = !forPreview;
    std::string_view lineJoin;
    if (request.breakLines) {
        lineJoin = forPreview ? std::string_view("\r\n") : kCodeLineJoin;
    }
    out.reserve(out.size() + fragmentCapacity(text, lineJoin.size()) + after);

    // Copy runs of plain bytes whole; stop only at a CR LF pair or an apostrophe to
    // double. Each search restarts past what it found, so the whole pass is linear.
    std::size_t pos = 0;
    std::size_t cr = next(text, 0, '\r');
    std::size_t quote = doubleApostrophes ? next(text, 0, '\'') : text.size();
    while (pos < text.size()) {
        if (cr < pos) {
            cr = next(text, pos, '\r');
        }
        if (quote < pos) {
            quote = next(text, pos, '\'');
        }
        const std::size_t stop = std::min(cr, quote);
        out.append(text.data() + pos, stop - pos);
        if (stop == text.size()) {
            break;
        }
        if (stop == quote) {
            out += "''";
            pos = stop + 1;
        } else if (stop + 1 < text.size() && text[stop + 1] == '\n') {
            out += lineJoin;
            pos = stop + 2;
        } else {
            out += '\r'; // a CR that begins no pair stays
            pos = stop + 1;
        }
    }
}

} // namespace

void appendMessageFragment(std::string& out, const DialogRequest& request, bool forPreview) {
    appendFragment(out, request, forPreview, 0);
}

std::string messageFragment(const DialogRequest& request, bool forPreview) {
    std::string out;
    appendMessageFragment(out, request, forPreview);
    return out;
}

std::string buttonsFragment(const DialogRequest& request) {
    std::string out;
    for (int i = 0; i < kButtonCount; ++i) {
        if (request.buttons[i]) {
            out += kDialogButtons[i].identifier;
            out += ',';
        }
    }
    if (!out.empty()) {
        out.pop_back();
    }
    return out;
}

std::string returnValueFragment(const DialogRequest& request) {
    std::string_view out;
    for (int i = 0; i < kReturnValueCount; ++i) {
        if (request.returnValues[i]) {
            out = kReturnValues[i].identifier;
        }
    }
    return std::string(out);
}

std::string dialogTypeFragment(const DialogRequest& request) {
    return std::string(dialogTypeFor(request.dialogTypeIndex).identifier);
}

std::optional<std::string> generate(const DialogRequest& request) {
    if (!isReady(request)) {
        return std::nullopt;
    }
    std::string out;
    switch (request.shape) {
    case CallShape::Message:
        appendCall(out, request, "", "  ");
        out += ';';
        break;
    case CallShape::MessageThen:
        appendCall(out, request, "if ", "   ");
        out += " = ";
        out += returnValueFragment(request);
        out += " \r\n   then";
        break;
    case CallShape::MessageCase:
        appendCall(out, request, "case ", "     ");
        out += " of\r\n";
        for (int i = 0; i < kReturnValueCount; ++i) {
            if (request.returnValues[i]) {
                out += "  ";
                out += kReturnValues[i].identifier;
                out += ": ;\r\n";
            }
        }
        out += "end;";
        break;
    }
    return out;
}

std::uint8_t previewDialogTypeCode(int dialogTypeIndex) {
    return dialogTypeFor(dialogTypeIndex).code;
}

std::uint16_t previewButtons(const DialogRequest& request) {
    std::uint16_t set = 0;
    for (int i = 0; i < kButtonCount; ++i) {
        if (request.buttons[i]) {
            set |= static_cast<std::uint16_t>(1u << kDialogButtons[i].bit);
        }
    }
    return set;
}

std::string normalizeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // Each search restarts only once passed, so text with one kind of break stays linear.
    std::size_t pos = 0;
    std::size_t cr = next(text, 0, '\r');
    std::size_t lf = next(text, 0, '\n');
    while (pos < text.size()) {
        if (cr < pos) {
            cr = next(text, pos, '\r');
        }
        if (lf < pos) {
            lf = next(text, pos, '\n');
        }
        const std::size_t stop = std::min(cr, lf);
        out.append(text.data() + pos, stop - pos);
        if (stop == text.size()) {
            break;
        }
        out += "\r\n";
        pos = stop + (stop == cr && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1);
    }
    return out;
}

} // namespace quorvel
