// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "generator.h"

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

// What Break Lines puts between two quoted lines of the generated code.
constexpr std::string_view kCodeLineJoin = "' + #13#10 + '";

bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view trimmed(std::string_view text) {
    auto first = std::find_if_not(text.begin(), text.end(), isTrimmed);
    auto last =
        std::find_if_not(text.rbegin(), std::string_view::reverse_iterator(first), isTrimmed)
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

// Room the message fragment of text likely needs: the text, room for a longer join in
// place of each CR (each CR LF pair has one) and an eighth more for doubled apostrophes.
// A text with more of either grows the string as usual.
std::size_t fragmentCapacity(std::string_view text, std::size_t lineJoinSize) {
    std::size_t size = text.size() + text.size() / 8;
    if (lineJoinSize > 2) {
        // Line breaks counted in a leading sample, scaled to the whole text with a margin;
        // a text whose breaks crowd later on grows the string as usual.
        constexpr std::size_t kSample = 64 * 1024;
        const std::size_t sample = std::min(text.size(), kSample);
        const auto breaks =
            static_cast<std::size_t>(std::count(text.begin(), text.begin() + sample, '\r'));
        const std::size_t estimate =
            sample == text.size() ? breaks : breaks * (text.size() / sample + 1) + 16;
        size += estimate * (lineJoinSize - 2);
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
    out += kDialogFunction;
    out += "('";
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
