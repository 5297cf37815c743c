// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The fixed sample of real dialog call sites in tests/data/callsites (README.md there tells
// the format), read into rows for any test. Each site starts at a marker line
//     //@ site <Name> function=<Function> from=<lazarus|public>
// and its text is the lines after it up to the next marker or the end of the file, without
// the empty lines at its end and without the line break that ends its last line. Lines
// before a file's first marker are its heading: empty or '//' comments.
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::test {

// The functions whose call sites the sample holds.
inline constexpr std::array<std::string_view, 13> kSampledFunctions{
    "ShowMessage",    "ShowMessageFmt",    "ShowMessagePos", "InputBox",      "InputQuery",
    "PasswordBox",    "QuestionDlg",       "MessageDlg",     "MessageDlgPos", "MessageDlgPosHelp",
    "TaskMessageDlg", "TaskMessageDlgPos", "MessageBox"};

inline bool isSampledFunction(std::string_view name) {
    return std::find(kSampledFunctions.begin(), kSampledFunctions.end(), name) !=
           kSampledFunctions.end();
}

struct SampledSite {
    std::string name;
    std::string function; // as the marker names it
    std::string from;     // lazarus or public
    std::string text;     // the site's bytes
    std::string file;     // the file it came from, and the marker's line (from 1)
    int line = 0;
};

struct SampleError {
    std::string file;
    int line = 0; // 0: the file as a whole
    std::string message;
};

inline std::string describe(const SampleError& e) {
    return e.file + (e.line > 0 ? ":" + std::to_string(e.line) : std::string()) + ": " + e.message;
}

using SampleRead = std::variant<std::vector<SampledSite>, SampleError>;

namespace detail {

inline constexpr std::string_view kMarker = "//@ site ";

inline bool isNameText(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// The marker's fields after "//@ site ", or an error message.
inline std::variant<SampledSite, std::string> parseMarker(std::string_view rest) {
    std::vector<std::string_view> words;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(0, blank);
        if (word.empty()) {
            return std::string("a marker's fields are separated by one blank");
        }
        words.push_back(word);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    if (words.empty() || !isNameText(words[0])) {
        return std::string("a marker starts with the site's name (letters, digits, '_')");
    }
    SampledSite site;
    site.name = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::size_t eq = words[i].find('=');
        const std::string_view key = words[i].substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : words[i].substr(eq + 1);
        std::string* field = key == "function" ? &site.function
                             : key == "from"   ? &site.from
                                               : nullptr;
        if (field == nullptr || value.empty()) {
            return "unknown marker field '" + std::string(words[i]) + "'";
        }
        if (!field->empty()) {
            return "the marker gives '" + std::string(key) + "' twice";
        }
        *field = value;
    }
    if (site.function.empty() || site.from.empty()) {
        return std::string("the marker needs function= and from=");
    }
    if (site.from != "lazarus" && site.from != "public") {
        return "from= is lazarus or public, not '" + site.from + "'";
    }
    return site;
}

} // namespace detail

// The sites of one file's contents; fileName names it in the rows and errors.
inline SampleRead parseCallSites(std::string_view contents, const std::string& fileName) {
    if (const std::size_t cr = contents.find('\r'); cr != std::string_view::npos) {
        const auto line =
            static_cast<int>(std::count(contents.begin(), contents.begin() + cr, '\n')) + 1;
        return SampleError{fileName, line, "the sample's lines end in LF alone"};
    }
    std::vector<SampledSite> sites;
    std::vector<std::string_view> lines; // the open site's lines
    auto close = [&]() -> bool {
        while (!lines.empty() && lines.back().empty()) {
            lines.pop_back();
        }
        if (lines.empty()) {
            return false;
        }
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            if (i + 1 < lines.size()) {
                text += '\n';
            }
        }
        sites.back().text = std::move(text);
        lines.clear();
        return true;
    };
    int number = 0;
    std::size_t at = 0;
    while (at < contents.size()) {
        const std::size_t end = contents.find('\n', at);
        const std::string_view line =
            contents.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? contents.size() : end + 1;
        ++number;
        if (line.starts_with(detail::kMarker)) {
            if (!sites.empty() && !close()) {
                return SampleError{fileName, sites.back().line, "the site holds no text"};
            }
            auto marker = detail::parseMarker(line.substr(detail::kMarker.size()));
            if (const auto* message = std::get_if<std::string>(&marker)) {
                return SampleError{fileName, number, *message};
            }
            SampledSite site = std::get<SampledSite>(std::move(marker));
            site.file = fileName;
            site.line = number;
            sites.push_back(std::move(site));
        } else if (line.starts_with("//@")) {
            return SampleError{fileName, number, "a marker line reads '//@ site <Name> ...'"};
        } else if (!sites.empty()) {
            lines.push_back(line);
        } else if (!line.empty() && !line.starts_with("//")) {
            return SampleError{fileName, number,
                               "text before the first marker, which belongs to no site"};
        }
    }
    if (!sites.empty() && !close()) {
        return SampleError{fileName, sites.back().line, "the site holds no text"};
    }
    return sites;
}

// The sites of every .pas file in folder, the files in the order of their names.
inline SampleRead loadCallSites(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".pas") {
            files.push_back(it->path());
        }
    }
    if (error) {
        return SampleError{folder.string(), 0, "cannot list the folder: " + error.message()};
    }
    std::sort(files.begin(), files.end());
    std::vector<SampledSite> all;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        const std::string contents{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
        if (!in.good() && !in.eof()) {
            return SampleError{path.string(), 0, "cannot read the file"};
        }
        auto read = parseCallSites(contents, path.filename().string());
        if (auto* e = std::get_if<SampleError>(&read)) {
            return std::move(*e);
        }
        auto& sites = std::get<std::vector<SampledSite>>(read);
        std::move(sites.begin(), sites.end(), std::back_inserter(all));
    }
    return all;
}

} // namespace quorvel::test
