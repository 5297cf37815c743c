// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "carriednote.h"

#include "core/texts.h"

#include <QLabel>
#include <QStringList>

namespace quorvel {

namespace {

// Builds a page's note as a list of parts and renders that list twice: plain in noteText, for
// measuring, and as markup in showNote, for the label. Both join with this separator, so the
// measured width stays that of the shown text.
QString separator() {
    return QStringLiteral(" \u00b7 ");
}

} // namespace

QList<NotePart> callNoteParts(Comparison comparison, bool embedded) {
    QList<NotePart> parts;
    if (comparison == Comparison::NotEqual) {
        parts.append({QString::fromUtf8(kNotEqualNote), QLatin1String(kComparisonLink)});
    }
    if (embedded) {
        parts.append({QString::fromUtf8(kEmbeddedNote), QString()});
    }
    return parts;
}

NotePart lockedNotePart(const QString& name, const std::string& directive) {
    // One arg call fills both places in a single pass, so a "%1" or "%2" inside the name or
    // directive stays as it is.
    return {QString::fromUtf8(kLockedNote).arg(name, QString::fromStdString(directive)), QString()};
}

QString noteText(const QList<NotePart>& parts) {
    QStringList shown;
    for (const NotePart& part : parts) {
        shown << (part.link.isEmpty()
                      ? part.text
                      : part.text + QLatin1Char(' ') + QString::fromUtf8(kClearLink));
    }
    return shown.join(separator());
}

void showNote(QLabel* note, const QList<NotePart>& parts) {
    QStringList marked;
    for (const NotePart& part : parts) {
        // Escaped because the joined text may carry anchors: an unescaped "<>" could be taken for
        // a tag.
        QString text = part.text.toHtmlEscaped();
        if (!part.link.isEmpty()) {
            text += QStringLiteral(" <a href=\"") + part.link.toHtmlEscaped() +
                    QStringLiteral("\">") + QString::fromUtf8(kClearLink).toHtmlEscaped() +
                    QStringLiteral("</a>");
        }
        marked << text;
    }
    note->setText(marked.join(separator()));
    // An empty list hides the label.
    note->setVisible(!parts.isEmpty());
}

} // namespace quorvel
