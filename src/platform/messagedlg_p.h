// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The window behind MessageDlg, open to tests: they find it as the active modal widget
// while MessageDlg runs and drive it from there.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <string>

class QLabel;
class QPushButton;

namespace quorvel::platform {

// A message drawn like a control caption: wrapped at word boundaries to a maximum width,
// "\n" starting a new line, tabs expanded, a single ampersand hidden and underlining the
// next character, two ampersands showing one. A word wider than the maximum width is
// broken where the width ends. A text taller than maxHeight is cut off at the bottom; of
// a long text only the part that can be seen is laid out.
class CaptionText : public QWidget {
public:
    CaptionText(const QString& text, int maxWidth, QWidget* parent = nullptr,
                int maxHeight = QWIDGETSIZE_MAX);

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
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::TextExpandTabs;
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
    QSize size_;
};

class TMessageForm : public QDialog {
    Q_OBJECT
public:
    // message: CR LF starts a new line. See MessageDlg for the other arguments.
    TMessageForm(const QString& message, std::uint8_t dlgType, std::uint16_t buttons,
                 std::int32_t helpContext, QWidget* parent = nullptr);

    // The buttons in row order, left to right.
    const QList<QPushButton*>& buttons() const { return buttons_; }
    // The button Enter falls back to and the one Escape presses; either may be null.
    QPushButton* defaultButton() const { return default_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The icon at the left of the text; null for the Custom type.
    QLabel* iconLabel() const { return icon_; }
    CaptionText* messageText() const { return text_; }

    // The plain-text copy Ctrl+C puts on the clipboard, as 8-bit text.
    std::string copyText() const;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestHelp() const;
    // The first button in the row whose accelerator is the character the key types, if
    // the key is pressed without Ctrl, Alt or Meta.
    QPushButton* buttonForLetter(const QKeyEvent& event) const;

    QString message_;
    std::int32_t helpContext_;
    QList<QPushButton*> buttons_;
    QPushButton* default_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* icon_ = nullptr;
    CaptionText* text_ = nullptr;
};

} // namespace quorvel::platform
