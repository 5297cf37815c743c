// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel::platform {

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
    // Replaces the text by UTF-8 text, as given; the key-press handler does not see it.
    void SetText(std::string_view utf8);
    void setOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

    // The character code a key event sends to the field, or -1 when it sends none.
    static int characterCode(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyPressHandler onKeyPress_;
};

} // namespace quorvel::platform
