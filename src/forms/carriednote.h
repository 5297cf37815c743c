// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The note beside a page's text label on what the page holds of the call last set without a
// control of its own: its parts joined by " · ", each that can be taken away followed by a
// "clear" link, whose name the label's linkActivated hands over.
#pragma once

#include "core/generator.h"

#include <QList>
#include <QString>
#include <string>
#include <vector>

class QLabel;

namespace quorvel {

struct NotePart {
    QString text; // as shown
    QString link; // the name of its "clear" link; empty where there is nothing to clear
};

// The link that takes the '<>' comparison away.
inline constexpr char kComparisonLink[] = "comparison";
// The link that takes away the message box flags that no control sets.
inline constexpr char kCarriedFlagsLink[] = "flags";

// The parts that a call's comparison and place give the note: "Compares <>", with its link,
// and "Inside a statement".
[[nodiscard]] QList<NotePart> callNoteParts(Comparison comparison, bool embedded);

// The part that names a part of the call a compiler directive fixes: "Caption fixed by
// {$IFDEF X}".
[[nodiscard]] NotePart lockedNotePart(const QString& name, const std::string& directive);

// Appends the part of each fixed part, named by nameOf(locked) (a QString or UTF-8 text).
template <typename Locked, typename NameOf>
void appendLockedParts(QList<NotePart>& parts, const std::vector<Locked>& locked, NameOf nameOf) {
    for (const Locked& part : locked) {
        parts.append(lockedNotePart(QString(nameOf(part)), part.directive));
    }
}

// The note as it reads, links included, without markup: what its width is measured on.
[[nodiscard]] QString noteText(const QList<NotePart>& parts);

// Shows the parts in note, which shows only while there is something to note.
void showNote(QLabel* note, const QList<NotePart>& parts);

} // namespace quorvel
