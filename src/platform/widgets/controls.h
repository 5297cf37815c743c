// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Stand-ins for the platform's input controls, each with the behaviour the main window
// relies on that the Qt widget lacks.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <Qsci/qsciscintilla.h>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel::platform {

class LongLines;

// Multi-line field for the message, plain text in the window's font and colours, at ease
// with lines of any length. Enter starts a new line, Tab and Shift+Tab move the focus on;
// the editing keys and the context menu are a plain text field's. Every line break that
// reaches it (CR LF, a lone CR or LF, U+2028, U+2029) becomes one CR LF; every other
// character stays as it is. Each scroll bar shows only while the text needs it.
class TRichEdit : public QsciScintilla {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // The lines as 8-bit text joined by CR LF.
    std::string Text() const;
    // Replaces the text by 8-bit text; every line break (CR LF, a lone CR or LF) starts a
    // new line, so that Text() hands the lines back joined by CR LF.
    void SetText(std::string_view eightBit);
    // Replaces the whole text; the caret and the view go to the start, and the undo
    // history starts afresh.
    void setPlainText(const QString& text);
    // The lines joined by LF.
    QString toPlainText() const;

public slots:
    // Replaces the selection by the clipboard's plain text, every character kept (NUL
    // included), as one step to undo.
    void paste() override;
    // Put the selection on the clipboard as plain text, lines joined by LF; without a
    // selection the clipboard keeps what it holds.
    void copy() override;
    void cut() override;

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    void insertFromMimeData(const QMimeData* source);
    void copySelection();
    // Puts the widget's font and palette into effect.
    void applyLook();
    // Drops the key bindings a plain text field does not have.
    void keepPlainTextKeys();
    // Keeps the horizontal range at the widest line seen (trackWidths).
    void followLines(int position, int modificationType, int linesAdded);
    void trackWidths();

    LongLines* longLines_;
    // The widest of the lines seen, and its width in pixels when it was last in view.
    long widestLine_ = -1;
    long widestWidth_ = 0;
};

// Single-line field with a key-press event: the handler sees every character that typing
// sends to the field, control characters included, and may replace it. A character
// replaced by 0 or 9 (tab) leaves the text unchanged; keys that send no character are
// not seen.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    using KeyPressHandler = std::function<void(QObject* sender, char& key)>;

    explicit TEdit(QWidget* parent = nullptr);
    std::string Text() const;
    // Replaces the text by 8-bit text, as given; the key-press handler does not see it.
    void SetText(std::string_view eightBit);
    void setOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

    // The character code a key event sends to the field, or -1 when it sends none.
    static int characterCode(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyPressHandler onKeyPress_;
};

// Editable drop-down box. Typed text never becomes a new item; ItemIndex is the index of
// the item whose caption the text is, and -1 whenever the text is no item's caption. A
// screen reader names it by its accessible name, its value being the text.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);
    int ItemIndex() const;
    void setItemIndex(int index) { setCurrentIndex(index); }
    // Rows of the opened list; it shows min(count, DropDownCount) rows without scrolling.
    void setDropDownCount(int rows) { setMaxVisibleItems(rows); }
};

// Radio button of a group in which only the selected button is a tab stop; the stop
// moves with the selection.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);
};

// Push button with a picture beside its caption. While it has the focus, Enter (main or
// keypad) held without Shift, Ctrl or Alt presses it, as Space does.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvel::platform
