// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "sourcetext.h"

#include <utility>

namespace quorvel {

SourceText::SourceText(std::string bytes, const CodePage& page) : bytes_(std::move(bytes)) {
    if (!isValidUtf8(bytes_)) {
        page_ = &page;
        decoded_ = page.decode(bytes_);
    }
}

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

std::size_t SourceText::inputOffset(std::size_t offset) const {
    if (!page_) {
        return offset + (startsWithBom(bytes_) ? kUtf8Bom.size() : 0);
    }
    // One byte of the input for each character: count the bytes that start one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        characters += (static_cast<unsigned char>(decoded_[i]) & 0xC0) != 0x80;
    }
    return characters;
}

std::variant<std::string, Unencodable> SourceText::replace(std::size_t begin, std::size_t end,
                                                           std::string_view utf8) const {
    std::variant<std::string, Unencodable> middle = encode(utf8);
    if (const auto* problem = std::get_if<Unencodable>(&middle)) {
        return *problem;
    }
    const std::string_view input = bytes_;
    const std::size_t from = inputOffset(begin);
    const std::size_t to = inputOffset(end);
    const std::string& inner = std::get<std::string>(middle);
    std::string out;
    out.reserve(from + inner.size() + (input.size() - to));
    out += input.substr(0, from);
    out += inner;
    out += input.substr(to);
    return out;
}

} // namespace quorvel
