// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "cli/names.h"

namespace quorvel::cli {

// Changes only the ASCII letters, whatever the locale; other bytes, such as those of UTF-8
// sequences, pass through, so the length stays the same.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

int parseOneOf(std::string_view option, std::string_view text, int count,
               std::string (*nameOf)(int)) {
    const std::string name = lowered(text);
    for (int i = 0; i < count; ++i) {
        // Only the typed text is lowered, so nameOf has to give lower-case names or they can never
        // match.
        if (name == nameOf(i)) {
            return i;
        }
    }
    throw UsageError{"unknown name '" + std::string(text) + "' in " + std::string(option) +
                     " (known: " + joinedNames(count, nameOf, " ") + ")"};
}

std::string shapeName(const CallShapeInfo& info) {
    const std::string name = lowered(info.caption);
    const std::size_t space = name.rfind(' ');
    // In "message... then" the last space is at 10, so the name starts at 11.
    return space == std::string::npos ? name : name.substr(space + 1);
}

std::string shapeNames(std::string_view separator) {
    return joinedNames(
        static_cast<int>(kCallShapes.size()), [](int i) { return shapeName(kCallShapes[i]); },
        separator);
}

CallShape parseShape(std::string_view text) {
    const std::string name = lowered(text);
    for (const CallShapeInfo& info : kCallShapes) {
        // Captions ending in the same word would share a name, and only the first could be chosen.
        if (name == shapeName(info)) {
            return info.shape;
        }
    }
    throw UsageError{"unknown shape '" + std::string(text) + "' (known: " + shapeNames(" ") + ")"};
}

std::string comparisonName(int i) {
    // Every index but Equal's gives "ne", so a further Comparison value needs its own name here.
    return i == static_cast<int>(Comparison::Equal) ? "eq" : "ne";
}

Comparison parseComparison(std::string_view text) {
    const std::string name = lowered(text);
    for (int i = 0; i < kComparisonCount; ++i) {
        if (name == comparisonName(i)) {
            return static_cast<Comparison>(i);
        }
    }
    throw UsageError{"unknown comparison '" + std::string(text) +
                     "' (known: " + joinedNames(kComparisonCount, comparisonName, " ") + ")"};
}

void fill(std::string& text, std::string_view place, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains place is not
    // filled again without end. An empty place would match everywhere and never finish.
    for (std::size_t at = text.find(place); at != std::string::npos;
         at = text.find(place, at + value.size())) {
        text.replace(at, place.size(), value);
    }
}

} // namespace quorvel::cli
