// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "platform/widgets/captiontext.h"

#include <QEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace quorvel::platform {

CaptionText::CaptionText(const QString& text, int maxWidth, QWidget* parent, int maxHeight,
                         Ampersands ampersands)
    : QWidget(parent), text_(text), maxWidth_(maxWidth), maxHeight_(maxHeight),
      ampersands_(ampersands) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layoutText();
}

void CaptionText::setMaxHeight(int maxHeight) {
    maxHeight_ = maxHeight;
    layoutText();
    updateGeometry();
}

int CaptionText::flags() const {
    return ampersands_ == Ampersands::MarkAccelerators ? kFlags | Qt::TextShowMnemonic : kFlags;
}

QSize CaptionText::bounds(const QString& text) const {
    return fontMetrics().boundingRect(QRect(0, 0, maxWidth_, 0), flags(), text).size();
}

namespace {

// The characters a caption shows: "&&" shows one ampersand, "&x" shows x, a last lone
// "&" nothing. origins receives, for each shown character, where its source begins.
QString shownCharacters(QStringView caption, QList<qsizetype>* origins = nullptr) {
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const qsizetype origin = i;
        if (caption[i] == QLatin1Char('&')) {
            if (++i == caption.size()) {
                break;
            }
        }
        shown += caption[i];
        if (origins) {
            origins->append(origin);
        }
    }
    return shown;
}

} // namespace

QString CaptionText::shown(QStringView text, QList<qsizetype>* origins) const {
    if (ampersands_ == Ampersands::MarkAccelerators) {
        return shownCharacters(text, origins);
    }
    if (origins) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            origins->append(i);
        }
    }
    return text.toString();
}

QList<qsizetype> CaptionText::breaksInWord(QStringView word) const {
    // The word laid out alone, broken anywhere (between whole characters) where a line of
    // the maximum width ends.
    QList<qsizetype> origins;
    const QString shown = this->shown(word, &origins);
    QTextLayout layout(shown, font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    QList<qsizetype> breaks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(maxWidth_);
        if (line.textStart() > 0) {
            breaks << origins[line.textStart()];
        }
    }
    layout.endLayout();
    return breaks;
}

QString CaptionText::withWideWordsBroken(const QString& text) const {
    const QFontMetrics metrics = fontMetrics();
    auto wider = [&](QStringView part) {
        return metrics.horizontalAdvance(shown(part)) > maxWidth_;
    };
    QString out;
    qsizetype copied = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0) {
            lineEnd = text.size();
        }
        const QStringView line = QStringView(text).mid(lineStart, lineEnd - lineStart);
        if (wider(line)) {
            // The words: the runs between the places where the line may break.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line.data(), line.size());
            qsizetype from = 0;
            for (qsizetype to = finder.toNextBoundary(); to >= 0; to = finder.toNextBoundary()) {
                if (to == 0) {
                    continue;
                }
                qsizetype end = to;
                while (end > from && line[end - 1].isSpace()) {
                    --end;
                }
                const QStringView word = line.mid(from, end - from);
                if (wider(word)) {
                    for (const qsizetype at : breaksInWord(word)) {
                        const qsizetype cut = lineStart + from + at;
                        out += QStringView(text).mid(copied, cut - copied);
                        out += QLatin1Char('\n');
                        copied = cut;
                    }
                }
                from = to;
            }
        }
        lineStart = lineEnd + 1;
    }
    if (copied == 0) {
        return text;
    }
    out += QStringView(text).mid(copied);
    return out;
}

QString CaptionText::withWideBlankLinesEmptied(const QString& text) const {
    // A line of blanks (spaces, no tabs) wider than the maximum width shows nothing either
    // way, but Qt releases disagree on it: some measure it as wide as it is, others as no
    // width, and they wrap it differently. It is measured and drawn as an empty line.
    const QFontMetrics metrics = fontMetrics();
    auto wideBlank = [&](QStringView line) {
        return !line.isEmpty() && std::all_of(line.begin(), line.end(), [](QChar c) {
            return c.isSpace() && c != QLatin1Char('\t');
        }) && metrics.horizontalAdvance(line.toString()) > maxWidth_;
    };
    QString out;
    bool emptied = false;
    qsizetype copied = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), lineStart);
        if (lineEnd < 0) {
            lineEnd = text.size();
        }
        if (wideBlank(QStringView(text).mid(lineStart, lineEnd - lineStart))) {
            out += QStringView(text).mid(copied, lineStart - copied);
            copied = lineEnd;
            emptied = true;
        }
        lineStart = lineEnd + 1;
    }
    if (!emptied) {
        return text;
    }
    out += QStringView(text).mid(copied);
    return out;
}

void CaptionText::layoutText() {
    // Word wrapping lays out every character it is given, and no screen shows more than a
    // few thousand characters of a message: a long text is laid out in growing leading
    // parts until one reaches a line below the maximum height. Wrapping goes from the top
    // down, so the lines above the cut are those of the whole text.
    constexpr qsizetype kFirstPart = 16 * 1024;
    shown_ = text_;
    size_ = QSize();
    for (qsizetype length = kFirstPart; length < text_.size(); length *= 2) {
        // Cut behind a line break or a blank where there is one, never inside a character.
        qsizetype cut = text_.lastIndexOf(QLatin1Char('\n'), length - 1) + 1;
        if (cut <= length / 2) {
            cut = text_.lastIndexOf(QLatin1Char(' '), length - 1) + 1;
        }
        if (cut <= length / 2) {
            cut = text_.at(length - 1).isHighSurrogate() ? length - 1 : length;
        }
        const QString part = text_.left(cut);
        const QString laidOut = withWideWordsBroken(part);
        const QString drawn = withWideBlankLinesEmptied(laidOut);
        const QSize partSize = bounds(drawn);
        if (partSize.height() > maxHeight_ + fontMetrics().lineSpacing()) {
            shown_ = part;
            laidOut_ = laidOut;
            drawn_ = drawn;
            size_ = partSize;
            break;
        }
    }
    if (!size_.isValid()) {
        laidOut_ = withWideWordsBroken(text_);
        drawn_ = withWideBlankLinesEmptied(laidOut_);
        size_ = bounds(drawn_);
    }
    size_.setHeight(std::min(size_.height(), maxHeight_));
}

void CaptionText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        layoutText();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void CaptionText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), flags(), drawn_);
}

} // namespace quorvel::platform
