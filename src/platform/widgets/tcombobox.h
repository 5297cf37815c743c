// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include <QComboBox>

namespace quorvel::platform {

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

} // namespace quorvel::platform
