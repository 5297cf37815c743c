// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "controls.h"

#include "core/generator.h"
#include "textconv.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextDocument>
#include <limits>

namespace quorvel::platform {

TRichEdit::TRichEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

std::string TRichEdit::Text() const {
    // The document's paragraph and line separators all become CR LF. The raw text keeps
    // every other character as it stands; the plain text would turn no-break spaces into
    // spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return normalizeLineBreaks(toEightBit(text));
}

void TRichEdit::SetText(std::string_view eightBit) {
    QString text = toUnicode(eightBit);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(text);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max()); // no length limit (Qt's default is 32767)
}

std::string TEdit::Text() const {
    return toEightBit(text());
}

void TEdit::SetText(std::string_view eightBit) {
    setText(toUnicode(eightBit));
}

int TEdit::characterCode(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    if (mods == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1; // Ctrl+A .. Ctrl+Z send codes 1 to 26
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return -1;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.at(0) == QChar(0x7F)) {
        return -1; // Delete and keys without text send no character
    }
    const char16_t c = text.at(0).unicode();
    return c < 256 ? c : '?'; // outside the 8-bit range: a character the field rejects
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const int code = characterCode(*event);
    if (code < 0 || !onKeyPress_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    char key = static_cast<char>(code);
    onKeyPress_(this, key);
    if (key == 0 || key == '\t') {
        event->accept(); // a single-line field inserts no tab
        return;
    }
    if (key == static_cast<char>(code)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler swapped the character: the field receives the new one.
    QKeyEvent swapped(event->type(), 0, Qt::NoModifier,
                      QString(QChar(static_cast<unsigned char>(key))));
    QLineEdit::keyPressEvent(&swapped);
}

namespace {

// What a screen reader sees of the box. Qt's own interface for a combo box gives, on
// desktops that label controls through relations, the text as the name; this one gives
// the accessible name and keeps the text as the value, the list and the field as children.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return box()->currentText();
        }
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = box()->currentText();
        }
        return text;
    }
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(box()->view());
        }
        if (index == 1 && box()->lineEdit()) {
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == box()->view()) {
            return 0;
        }
        if (box()->lineEdit() && child->object() == box()->lineEdit()) {
            return 1;
        }
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
        }
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* comboBoxAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TComboBox::staticMetaObject.className())) {
        return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    }
    return nullptr;
}

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(comboBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

int TComboBox::ItemIndex() const {
    const int current = currentIndex();
    const QString text = currentText();
    if (current >= 0 && itemText(current) == text) {
        return current;
    }
    return findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    auto follow = [this](bool checked) {
        setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(this, &QAbstractButton::toggled, this, follow);
    follow(isChecked());
}

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quorvel::platform
