// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "messagelimit.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace quorvel {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<std::string> readAtMost(std::FILE* file, std::size_t limit) {
    std::string out;
    char buffer[65536];
    while (true) {
        // Never ask for more than one byte past the limit: that byte alone shows the file
        // is larger, and an endless source is read no further.
        const std::size_t room = limit - out.size();
        const std::size_t wanted = room < sizeof buffer ? room + 1 : sizeof buffer;
        const std::size_t got = std::fread(buffer, 1, wanted, file);
        if (got > room) {
            return std::nullopt;
        }
        out.append(buffer, got);
        if (got < wanted) { // the end of the file, or a read error
            return out;
        }
    }
}

std::variant<std::string, SourceError> readSource(const std::string& path, std::string_view kind) {
    const bool standardInput = path == kStandardInputPath;
    const std::string source =
        standardInput ? std::string(kStandardInputName) : std::string(kind) + " '" + path + "'";
    std::unique_ptr<std::FILE, FileCloser> opened;
    if (!standardInput) {
        opened.reset(std::fopen(path.c_str(), "rb"));
        if (!opened) {
            return SourceError{false, "cannot open " + source + ": " + std::strerror(errno)};
        }
    }
    std::FILE* file = standardInput ? stdin : opened.get();
    std::optional<std::string> text = readAtMost(file, kMaxMessageBytes);
    if (std::ferror(file)) {
        return SourceError{false, "cannot read " + source + ": " + std::strerror(errno)};
    }
    if (!text) {
        return SourceError{true, "message larger than " + std::string(kMaxMessageSizeText) +
                                     (standardInput ? " on " : " in ") + source};
    }
    return std::move(*text);
}

std::string sourceName(std::string_view path) {
    return std::string(path == kStandardInputPath ? kStandardInputName : path);
}

} // namespace quorvel
