// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace quorvel::platform {

// A message drawn like a control caption: wrapped at word boundaries to a maximum width,
// "\n" starting a new line, tabs expanded, a single ampersand hidden and underlining the
// next character, two ampersands showing one (or, with Ampersands::AsWritten, every
// ampersand shown as it stands). A word wider than the maximum width is broken where the
// width ends. A text taller than maxHeight is cut off at the bottom; of a long text only
// the part that can be seen is laid out.
class CaptionText : public QWidget {
public:
    enum class Ampersands { MarkAccelerators, AsWritten };

    CaptionText(const QString& text, int maxWidth, QWidget* parent = nullptr,
                int maxHeight = QWIDGETSIZE_MAX,
                Ampersands ampersands = Ampersands::MarkAccelerators);

    QString text() const { return text_; }
    // The leading part of the text that is laid out and drawn: the whole text unless it is
    // taller than the maximum height.
    QString shownText() const { return shown_; }
    // The shown text as it is drawn: with a line break wherever a word had to be broken
    // (a line of blanks wider than the maximum width is drawn empty).
    QString laidOutText() const { return laidOut_; }
    void setMaxHeight(int maxHeight);
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kFlags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
    int flags() const;
    // The characters the text shows, for measuring.
    QString shown(QStringView text, QList<qsizetype>* origins = nullptr) const;
    void layoutText();
    QSize bounds(const QString& text) const;
    QString withWideWordsBroken(const QString& text) const;
    QList<qsizetype> breaksInWord(QStringView word) const;
    QString withWideBlankLinesEmptied(const QString& text) const;

    QString text_;
    QString shown_;
    QString laidOut_;
    QString drawn_; // laidOut_ as measured and painted
    int maxWidth_;
    int maxHeight_;
    Ampersands ampersands_;
    QSize size_;
};

} // namespace quorvel::platform
