// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "sourcetext.h"

#include <utility>

namespace quorvel {

// page is kept by address, and only for input that is not valid UTF-8; it must then outlive this
// object and each TextEncoding made from it.
SourceText::SourceText(std::string bytes, const CodePage& page) : bytes_(std::move(bytes)) {
    if (!isValidUtf8(bytes_)) {
        page_ = &page;
        decoded_ = page.decode(bytes_);
    }
}

// The view points into this object's own strings, so it must not outlive them.
std::string_view SourceText::text() const {
    if (page_) {
        return decoded_;
    }
    const std::string_view all = bytes_;
    return all.substr(startsWithBom(all) ? kUtf8Bom.size() : 0);
}

std::variant<std::string, Unencodable> TextEncoding::encode(std::string_view utf8) const {
    if (page_) {
        return page_->encode(utf8);
    }
    return std::string(utf8);
}

std::variant<std::string, Unencodable> SourceText::written(std::string_view whole) const {
    // Comparing first lets unchanged text return its original bytes without the encoder, so it
    // cannot come back as Unencodable.
    if (whole == text()) {
        return bytes_;
    }
    if (page_) {
        return page_->encode(whole);
    }
    std::string out;
    const std::string_view bom = startsWithBom(bytes_) ? kUtf8Bom : std::string_view();
    out.reserve(bom.size() + whole.size());
    out += bom;
    out += whole;
    return out;
}

} // namespace quorvel
