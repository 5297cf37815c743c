// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// Stand-ins for the platform's input controls, each with the behaviour the main window
// relies on that the Qt widget lacks.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel::platform {

// Multi-line message field. Enter starts a new line, Tab moves the focus on; Text hands
// the lines over as 8-bit text joined by CR LF.
class TRichEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);
    std::string Text() const;
    // Replaces the text by 8-bit text; every line break (CR LF, a lone CR or LF) starts a
    // new line, so that Text() hands the lines back joined by CR LF.
    void SetText(std::string_view eightBit);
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
