// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#pragma once

#include "platform/widgets/scintillaview.h"

#include <QFont>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::platform {

// Multi-line field for the message, plain text in the window's font and colours, at ease
// with lines of any length. Enter starts a new line, Tab and Shift+Tab move the focus on;
// the editing keys and the context menu are a plain text field's. Every line break that
// reaches it (CR LF, a lone CR or LF, U+2028, U+2029) becomes one CR LF; every other
// character stays as it is. Each scroll bar shows only while the text needs it. The
// field's own actions (addAction) follow the editing entries in its context menu.
class TRichEdit : public ScintillaView {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent = nullptr);

    // The lines as UTF-8 text joined by CR LF.
    std::string Text() const;
    // Replaces the text by UTF-8 text; every line break (CR LF, a lone CR or LF) starts a
    // new line, so that Text() hands the lines back joined by CR LF.
    void SetText(std::string_view utf8);
    // Replaces the whole text; the caret and the view go to the start, and the undo
    // history starts afresh.
    void setPlainText(const QString& text);
    // The lines joined by LF.
    QString toPlainText() const;
    // The context menu: the editing entries, then the field's own actions. The caller owns it.
    QMenu* createContextMenu();
    // Shows the text in codeFont on a tinted background, or, with none, in the window's
    // font and colours again.
    void setCodeLook(const std::optional<QFont>& codeFont);
    bool hasCodeLook() const { return codeLook_; }

public slots:
    // Replaces the selection by the clipboard's plain text, every character kept (NUL
    // included), as one step to undo.
    void paste() override;
    // Put the selection on the clipboard as plain text, lines joined by LF; without a
    // selection the clipboard keeps what it holds.
    void copy() override;
    void cut() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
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

    // The widest of the lines seen, and its width in pixels when it was last in view.
    long widestLine_ = -1;
    long widestWidth_ = 0;
    bool codeLook_ = false;
};

} // namespace quorvel::platform
