// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The message field: the text it hands over, the keys and clipboard of a plain text
// field, its look and scroll bars, and long lines.
#include "platform/runtime/application.h"
#include "platform/widgets/trichedit.h"
#include "testmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <new>

using quorvel::platform::TRichEdit;

namespace {

// Builds the array from the string's size rather than from its C string, so a NUL inside the text
// is compared like any other character: "a\0b" gives three bytes, not one.
QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// A window holding the field between two line edits, shown and active, the focus in the
// field.
struct Window {
    // The window is a value and the other three are bare pointers: once the layout has made them
    // its children, the window deletes them when it goes out of scope.
    QWidget widget;
    QLineEdit* before = new QLineEdit;
    TRichEdit* field = new TRichEdit;
    QLineEdit* after = new QLineEdit;

    // Adding to a layout that already sits on the window reparents each widget at once. The order
    // of the three calls also gives the tab order before, field, after, which
    // enterStartsALineTabMovesTheFocus walks.
    Window() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        // The font goes to the window and not to the field, so the field has it only by
        // inheritance. A size in pixels does not depend on the screen's dots per inch.
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(11);
        widget.setFont(font);
        // The scroll bar rows count on this size: 21 lines cannot fit into 84 pixels of height,
        // nor 1000 characters into 397 pixels of width.
        field->setFixedSize(397, 84);
        widget.show();
        widget.activateWindow();
        field->setFocus();
    }
    // A widget has the focus only while its window is active, so the wait comes first and the
    // focus is asked for after it. Tests that press keys check this before the first key.
    bool ready() { return QTest::qWaitForWindowActive(&widget) && field->hasFocus(); }
};

// The clipboard's formats and their bytes.
QMap<QString, QByteArray> clipboardContent() {
    // The map sorts by format name, so two contents compare equal whatever order the clipboard
    // lists its formats in. A clipboard without data gives an empty map.
    QMap<QString, QByteArray> content;
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData()) {
        for (const QString& format : data->formats()) {
            content[format] = data->data(format);
        }
    }
    return content;
}

void setClipboard(const QString& text, const QString& html = QString()) {
    auto* data = new QMimeData;
    // Null, not empty, means that a format is left out: an empty string that is not null would
    // still offer the format, with nothing in it.
    if (!text.isNull()) {
        data->setText(text);
    }
    if (!html.isNull()) {
        data->setHtml(html);
    }
    // The clipboard takes ownership of the data object, so nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

// Qt Test calls each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot named without that ending, which then runs once for each row.
class TestRichEdit : public QObject {
    Q_OBJECT

private slots:
    // What reaches the field, set or pasted, comes back from Text with every line break as
    // CR LF and every other character as it was.
    void textHandsOverTheLines_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR LF") << "a\r\nb" << QByteArray("a\r\nb");
        QTest::newRow("lone CR") << "a\rb" << QByteArray("a\r\nb");
        QTest::newRow("lone LF") << "a\nb" << QByteArray("a\r\nb");
        // Only CR followed by LF is a pair. In the reverse order each character ends a line of its
        // own, which leaves an empty line between a and b.
        QTest::newRow("LF CR: two breaks") << "a\n\rb" << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR CR: two breaks") << "a\r\rb" << QByteArray("a\r\n\r\nb");
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << QByteArray("a\r\nb");
        QTest::newRow("paragraph separator")
            << QString::fromUtf8("a\u2029b") << QByteArray("a\r\nb");
        // The separator ends a line by itself and the CR LF after it ends another. The output pane
        // differs here: its test expects one break for the same input.
        QTest::newRow("line separator, CR LF: two breaks")
            << QString::fromUtf8("a\u2028\r\nb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("break at the end") << "x\n" << QByteArray("x\r\n");
        QTest::newRow("only a break") << "\r\n" << QByteArray("\r\n");
        // None of these may be taken for a break or replaced by a look-alike, such as an ordinary
        // space for the no-break one.
        QTest::newRow("next line, no-break space, noncharacter")
            << QString::fromUtf8("a\u0085b\u00a0c\ufdd0d") << QByteArray("a\u0085b\u00a0c\ufdd0d");
        // The input is put together from parts and the expected bytes carry their length, because
        // both types stop at the first NUL when they are built from a bare literal.
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << QByteArray("a\0b", 3);
        // The literals are cut after each \x escape because such an escape takes in every hex
        // digit that follows: "\x0bc" would be read as the one escape 0xbc, not as a vertical tab
        // and a c.
        QTest::newRow("tab, vertical tab, form feed") << "a\tb\x0b"
                                                         "c\x0c"
                                                         "d"
                                                      << QByteArray("a\tb\x0b"
                                                                    "c\x0c"
                                                                    "d");
        // The e and its accent must not be composed into one character, and the emoji and its skin
        // tone, each a surrogate pair in a QString, must come through whole.
        QTest::newRow("combining mark, emoji")
            << QString::fromUtf8("e\u0301 👍🏽") << QByteArray("e\u0301 👍🏽");
        // Half of a surrogate pair has no UTF-8 form, so one question mark is expected in its
        // place while its neighbours stay.
        QTest::newRow("lone surrogate") << QString("x") + QChar(0xD800) + "y" << QByteArray("x?y");
    }
    void textHandsOverTheLines() {
        QFETCH(QString, input);
        QFETCH(QByteArray, text);
        TRichEdit field;
        field.setPlainText(input);
        QCOMPARE(bytes(field.Text()), text);
        // The same text read through toPlainText has LF as its break, so the expected value is
        // derived from the column: "a\r\n\r\nb" becomes "a\n\nb". The replacement works on a copy
        // and leaves the column's value as it is.
        QCOMPARE(field.toPlainText().toUtf8(), QByteArray(text).replace("\r\n", "\n"));

        // The second round takes the clipboard route. Everything is selected first, so the paste
        // replaces the filler text completely and the same bytes are due as after setPlainText.
        field.setPlainText(QStringLiteral("replaced"));
        field.selectAll();
        setClipboard(input);
        field.paste();
        QCOMPARE(bytes(field.Text()), text);
    }

    // Enter (main or keypad, with or without Shift) starts a new line; Tab and Shift+Tab
    // move the focus on and insert nothing.
    void enterStartsALineTabMovesTheFocus() {
        Window w;
        QVERIFY(w.ready());
        QTest::keyClicks(w.field, QStringLiteral("ab"));
        QTest::keyClick(w.field, Qt::Key_Return);
        QTest::keyClicks(w.field, QStringLiteral("c"));
        // Key_Enter with the keypad modifier is the keypad's key, Key_Return the main one. This
        // press and the next each break the line, hence the empty line between c and d in the
        // expected text.
        QTest::keyClick(w.field, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(w.field, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(w.field, QStringLiteral("d"));
        QCOMPARE(bytes(w.field->Text()), QByteArray("ab\r\nc\r\n\r\nd"));

        QTest::keyClick(w.field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.after);
        // Coming back from the field behind shows that the field can also be entered by the
        // keyboard; the next press then leaves it at its front.
        QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.field));
        QTest::keyClick(w.field, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.before);
        // Both Tab presses inside the field must have left no trace in the text.
        QCOMPARE(bytes(w.field->Text()), QByteArray("ab\r\nc\r\n\r\nd"));
    }

    // The editing keys of a plain text field; the extra keys of a code editor do nothing.
    void editingKeys_data() {
        QTest::addColumn<QString>("text");
        // A key sequence holds up to four combinations, which are pressed one after the other.
        QTest::addColumn<QKeySequence>("keys"); // pressed with the caret at the end
        QTest::addColumn<QString>("typed");     // then typed
        QTest::addColumn<QString>("expected");
        QTest::newRow("Backspace") << "abc" << QKeySequence(Qt::Key_Backspace) << ""
                                   << "ab";
        // Home has to stop at column 0, so the x lands in front of the two blanks. A Home that
        // stopped at the first letter would give "  xtwo".
        QTest::newRow("Home goes to the line start, not past its blanks")
            << "one\n  two" << QKeySequence(Qt::Key_Home) << "x"
            << "one\nx  two";
        // Left puts the caret between b and c, and Delete then takes the c behind it.
        QTest::newRow("Delete after Left")
            << "abc" << QKeySequence(Qt::Key_Left, Qt::Key_Delete) << ""
            << "ab";
        QTest::newRow("Shift+Home selects to the line start")
            << "one\ntwo" << QKeySequence(Qt::SHIFT | Qt::Key_Home) << "x"
            << "one\nx";
        QTest::newRow("Ctrl+A selects all")
            << "one\ntwo" << QKeySequence(Qt::CTRL | Qt::Key_A) << "x"
            << "x";
        QTest::newRow("Ctrl+Backspace deletes a word")
            << "one two" << QKeySequence(Qt::CTRL | Qt::Key_Backspace) << ""
            << "one ";
        // From the start of the text, one word to the right is the start of "two" and not the end
        // of "one", so the x lands behind the blank.
        QTest::newRow("Ctrl+Home, Ctrl+Right")
            << "one two" << QKeySequence(Qt::CTRL | Qt::Key_Home, Qt::CTRL | Qt::Key_Right) << "x"
            << "one xtwo";
        // The first combination types an x, which makes "onex". The undo takes back that letter
        // only, not the text that was set before it.
        QTest::newRow("Ctrl+Z undoes typing")
            << "one" << QKeySequence(QKeyCombination(Qt::Key_X), Qt::CTRL | Qt::Key_Z) << ""
            << "one";
        QTest::newRow("Ctrl+Y redoes")
            << "one"
            << QKeySequence(QKeyCombination(Qt::Key_X), Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y)
            << ""
            << "onex";
        QTest::newRow("Ctrl+Shift+Z redoes")
            << "one"
            << QKeySequence(QKeyCombination(Qt::Key_X), Qt::CTRL | Qt::Key_Z,
                            Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
            << ""
            << "onex";
        // Scintilla binds Insert to switching overtype on. In that mode the x typed at the start
        // would replace the a and give "xbc".
        QTest::newRow("Insert does not overwrite")
            << "abc" << QKeySequence(Qt::Key_Home, Qt::Key_Insert) << "x"
            << "xabc";
        // Scintilla's own key map has commands on such keys, for example duplicating the line on
        // Ctrl+D, cutting it on Ctrl+L and swapping it with the one above on Ctrl+T. The text has
        // two lines and the caret stands in the second, so each of these three would show.
        const QList<QKeyCombination> codeEditorKeys = {Qt::CTRL | Qt::Key_D,
                                                       Qt::CTRL | Qt::Key_L,
                                                       Qt::CTRL | Qt::SHIFT | Qt::Key_L,
                                                       Qt::CTRL | Qt::Key_T,
                                                       Qt::CTRL | Qt::SHIFT | Qt::Key_T,
                                                       Qt::CTRL | Qt::Key_U,
                                                       Qt::CTRL | Qt::SHIFT | Qt::Key_U,
                                                       Qt::CTRL | Qt::SHIFT | Qt::Key_Delete,
                                                       Qt::ALT | Qt::SHIFT | Qt::Key_Up};
        for (const QKeyCombination key : codeEditorKeys) {
            // The key's own text goes into the row's name, as in "Ctrl+D does nothing", so a
            // failure tells which key it was.
            QTest::addRow("%s does nothing", qPrintable(QKeySequence(key).toString()))
                << "one\nTwo" << QKeySequence(key) << ""
                << "one\nTwo";
        }
    }
    void editingKeys() {
        QFETCH(QString, text);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        Window w;
        QVERIFY(w.ready());
        w.field->setPlainText(text);
        // Every row starts with the caret at the end of the text, wherever setPlainText leaves it.
        QTest::keyClick(w.field, Qt::Key_End, Qt::ControlModifier);
        QTest::keySequence(w.field, keys);
        // An empty string types nothing; in those rows the keys alone have to make the expected
        // text.
        QTest::keyClicks(w.field, typed);
        QCOMPARE(w.field->toPlainText(), expected);
    }

    // Copy and cut put the selection on the clipboard as plain text only, lines joined by
    // LF; without a selection the clipboard keeps what it holds.
    void copyAndCutKeys() {
        Window w;
        QVERIFY(w.ready());
        // The text has 13 characters: seven for the two lines with their LF, the NUL, and five for
        // the last word. The sizes below count on this.
        w.field->setPlainText(QString("one\ntwo") + QChar(0) + "three");
        setClipboard(QStringLiteral("held"));
        QTest::keyClick(w.field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("held"));

        QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.field, Qt::Key_C, Qt::ControlModifier);
        // The length is given so that the bytes behind the NUL count. Comparing the whole map also
        // fails if any other format, such as rich text, is on the clipboard.
        const QMap<QString, QByteArray> expected{
            {QStringLiteral("text/plain"), QByteArray("one\ntwo\0three", 13)}};
        QCOMPARE(clipboardContent(), expected);
        QCOMPARE(w.field->toPlainText().size(), 13); // copying changes nothing

        // The clipboard is overwritten before each key, so that the comparison cannot pass on what
        // the key before it had copied.
        setClipboard(QStringLiteral("held"));
        QTest::keyClick(w.field, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(clipboardContent(), expected);

        setClipboard(QStringLiteral("held"));
        QTest::keyClick(w.field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboardContent(), expected);
        QCOMPARE(bytes(w.field->Text()), QByteArray());
        // One undo has to bring back all that was cut, the NUL and the text behind it included.
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.field->toPlainText().size(), 13);
    }

    // Paste takes the clipboard's plain text, never its rich text, by the keys and by the
    // context menu; it replaces the selection and is undone in one step.
    void pastePlainTextOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text") << "pasted" << QString() << "Apasted";
        QTest::newRow("rich text beside plain text") << "pasted"
                                                     << "<b>bold</b>"
                                                     << "Apasted";
        // The null string leaves the plain text format out. There is then nothing to paste, and
        // the selected B must stay instead of being deleted.
        QTest::newRow("rich text alone") << QString() << "<b>bold</b>"
                                         << "AB";
    }
    void pastePlainTextOnly() {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QString, expected);
        Window w;
        QVERIFY(w.ready());
        // Three ways to paste: Ctrl+V, Shift+Insert and the menu's command. Each goes through the
        // same steps in the loop below and must give the same result.
        const QList<std::function<void()>> pastes = {
            [&] { QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier); },
            [&] { QTest::keyClick(w.field, Qt::Key_Insert, Qt::ShiftModifier); },
            [&] {
                // The caller owns the menu that is returned, so it is held here and deleted when
                // the lambda ends.
                const std::unique_ptr<QMenu> menu(w.field->createStandardContextMenu());
                for (QAction* action : menu->actions()) {
                    // The ampersand marks the shortcut letter in a menu text, as in "&Paste", and
                    // is removed before the comparison. If no command matched, nothing would be
                    // pasted and the rows that expect "Apasted" would fail.
                    if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Paste")) {
                        action->trigger();
                    }
                }
            }};
        for (const auto& paste : pastes) {
            w.field->setPlainText(QStringLiteral("AB"));
            QTest::keyClick(w.field, Qt::Key_End);
            // End and then Shift+Left select the B alone, so "pasted" has to give "Apasted": the A
            // stays and the selection goes.
            QTest::keyClick(w.field, Qt::Key_Left, Qt::ShiftModifier);
            setClipboard(text, html);
            paste();
            QCOMPARE(w.field->toPlainText(), expected);
            // One undo takes back both the inserted text and the removed selection. In the row
            // where nothing was pasted, the same key shows that the text set by setPlainText
            // cannot be undone away.
            QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.field->toPlainText(), QStringLiteral("AB"));
        }
    }

    // A paste that runs out of memory is reported, and the field keeps its text.
    void pasteOutOfMemory() {
        // Offers plain text and throws as soon as the text is asked for, so the failure comes in
        // the middle of a paste without any memory being used up.
        struct Exhausting : QMimeData {
            QStringList formats() const override { return {QStringLiteral("text/plain")}; }
            QVariant retrieveData(const QString&, QMetaType) const override {
                throw std::bad_alloc();
            }
        };
        QStringList errors;
        // The call returns the reporter in force before, which is kept so that it can be put back.
        const auto previous =
            quorvel::platform::setErrorReporter([&](const QString& message) { errors << message; });
        Window w;
        QVERIFY(w.ready());
        w.field->setPlainText(QStringLiteral("kept"));
        // With everything selected, a paste that removed the selection before it had read the
        // clipboard would lose the text.
        QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setMimeData(new Exhausting);
        QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier);
        // The reporter is put back before the comparisons, since a failing one leaves the function
        // at once and the lambda refers to the local list.
        quorvel::platform::setErrorReporter(previous);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(w.field->toPlainText(), QStringLiteral("kept"));
    }

    // The context menu holds a plain text field's commands.
    void contextMenu() {
        TRichEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        // Only the texts and their order are collected, so a command counts even if it is
        // disabled, as in a field that is empty and has no selection.
        QStringList commands;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                commands << action->text().remove(QLatin1Char('&'));
            }
        }
        QCOMPARE(commands,
                 (QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    }

    // The field takes the window's font and the system's text colours, inside a sunken
    // frame, and follows a change of the window's font.
    void windowFontAndColours() {
        Window w;
        QCOMPARE(w.field->font(), w.widget.font());
        // The widget's font and the font in Scintilla's styles are held apart, so the style has to
        // be asked for its own family name; Scintilla writes it into the buffer.
        auto styleFont = [&] {
            char family[256] = {};
            w.field->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT,
                                   static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT),
                                   family);
            return QString::fromUtf8(family);
        };
        QCOMPARE(styleFont(), QStringLiteral("Tahoma"));
        const long paper = w.field->SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, 0UL);
        const QColor base = w.field->palette().color(QPalette::Base);
        // Scintilla keeps a colour as a number with red in the lowest byte, then green, then blue:
        // red 0x12, green 0x34 and blue 0x56 make 0x563412.
        QCOMPARE(paper, long(base.red() | base.green() << 8 | base.blue() << 16));
        QCOMPARE(w.field->frameShape(), QFrame::StyledPanel);
        QCOMPARE(w.field->frameShadow(), QFrame::Sunken);

        // The line height is taken before the change, so that the growth from 11 to 22 pixels can
        // be seen in the text itself and not only in the font's name.
        const long lineHeight = w.field->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL);
        QFont larger(QStringLiteral("Liberation Serif"));
        larger.setPixelSize(22);
        w.widget.setFont(larger);
        // No event loop runs between the change and this check: the new font has to be in the
        // style by the time setFont returns.
        QCOMPARE(styleFont(), QStringLiteral("Liberation Serif"));
        QVERIFY(w.field->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL) > lineHeight);
    }

    // Each scroll bar shows while the text needs it, also after the text became smaller.
    void scrollBarsOnlyAsNeeded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        // One line of 1000 characters, and below it 20 lines with an empty one after the last
        // break.
        const QString longLine = QStringLiteral("word ").repeated(200);
        const QString manyLines = QStringLiteral("line\n").repeated(20);
        QTest::newRow("empty") << QString() << false << false;
        QTest::newRow("a short line") << "Hello" << false << false;
        QTest::newRow("a long line") << longLine << true << false;
        QTest::newRow("many lines") << manyLines << false << true;
        QTest::newRow("both") << longLine + "\n" + manyLines << true << true;
    }
    void scrollBarsOnlyAsNeeded() {
        QFETCH(QString, text);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        Window w;
        QVERIFY(w.ready());
        // Each row is reached from an empty field and from a text that needs both bars, so a bar
        // has to disappear as well as appear.
        for (const QString& first : {QString(), QStringLiteral("line\n").repeated(20) +
                                                    QStringLiteral("word ").repeated(200)}) {
            w.field->setPlainText(first);
            // Lets the event loop run so that the bars can settle for the first text before the
            // second one arrives.
            QTest::qWait(20);
            w.field->setPlainText(text);
            // The bars may change only once events have been handled, so the check is repeated
            // until it holds or its time runs out.
            QTRY_COMPARE(w.field->horizontalScrollBar()->isVisible(), horizontal);
            QTRY_COMPARE(w.field->verticalScrollBar()->isVisible(), vertical);
        }
        // Deleting the long line with the keys takes the horizontal bar away.
        QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.field, Qt::Key_Delete);
        QTRY_VERIFY(!w.field->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(!w.field->verticalScrollBar()->isVisible());
    }

    // A long line that arrives is styled for a cheap layout before anything lays it out:
    // its characters alternate between two styles that look the same, also after the
    // font changed.
    void longLine() {
        const QString line = QString::fromUtf8("Voilà été 'quoted' && 中 ").repeated(300);
        Window w;
        QVERIFY(w.ready());
        setClipboard(line);
        w.field->paste();
        QCOMPARE(w.field->toPlainText(), line);
        // Scintilla's positions count bytes, not characters.
        auto style = [&](long position) {
            return w.field->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT,
                                          static_cast<unsigned long>(position));
        };
        const long end = w.field->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        // These two bytes are the d and the e of the last "quoted", both single-byte characters,
        // so they are neighbours in the text. Looking near the end shows that the styling reaches
        // that far.
        QVERIFY(style(end - 10) != style(end - 11));
        // Positions 1 and 2 are the o and the i of the first word, again one byte each.
        QVERIFY(style(1) != style(2));

        // Collects what can be seen of a style: family, size, weight, slant and both colours. Two
        // styles with equal lists draw alike although their numbers differ.
        auto looks = [&](long s) {
            char family[256] = {};
            w.field->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT,
                                   static_cast<unsigned long>(s), family);
            QStringList look{QString::fromUtf8(family)};
            for (const unsigned int get :
                 {QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                  QsciScintillaBase::SCI_STYLEGETWEIGHT, QsciScintillaBase::SCI_STYLEGETITALIC,
                  QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETBACK}) {
                look << QString::number(w.field->SendScintilla(get, static_cast<unsigned long>(s)));
            }
            return look;
        };
        QCOMPARE(looks(style(2)), looks(style(1)));
        QFont larger(QStringLiteral("Liberation Serif"));
        larger.setPixelSize(22);
        w.widget.setFont(larger);
        // The family is the first entry of the list. Both styles must have followed the change, or
        // the line would show two fonts in turn.
        QCOMPARE(looks(style(1)).first(), QStringLiteral("Liberation Serif"));
        QCOMPARE(looks(style(2)), looks(style(1)));
    }
};

QUORVEL_TEST_MAIN(TestRichEdit)
#include "tst_richedit.moc"
