// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The output pane: its line model, clearing, read-only keys, focus, copy keys and colours.
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

using quorvel::platform::mulDiv;
using quorvel::platform::screenPixelsPerInch;
using quorvel::platform::TSynEdit;

namespace {

// Passes the length explicitly, so a NUL inside the text survives; built from the bare pointer,
// the array would end at the first NUL. The tests compare the pane's text as QByteArray, whose
// contents QCOMPARE can print on a mismatch.
QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// The reverse of bytes(), again with the length given: the three bytes of the "NUL inside" row
// reach the pane as three, not one.
std::string str(const QByteArray& b) {
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// The horizontal scroll position in pixels, asked of Scintilla itself rather than read off the
// scroll bar.
long xOffset(const TSynEdit& pane) {
    return pane.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
}

long firstVisibleLine(const TSynEdit& pane) {
    return pane.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
}

QString manyLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << QStringLiteral("line %1 ").arg(i).repeated(20);
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

// Checks the pane through its own methods, through raw Scintilla messages and through grabbed
// pixels. Each test function builds a fresh pane, so none relies on text left by another; the
// clipboard and the application palette are shared by the whole process, so a test that reads the
// clipboard first puts a known text there, and the one that changes the palette restores it.
class TestSynEdit : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
    // itself: it fills the table for its namesake, which then runs once per row.
    void roundTrip_data();
    void roundTrip();
    void longLineRoundTrips();
    void clearOnPaneWithText();
    void clearAndSetOnEmptyPaneKeepCaretAndView();
    void typingAndEditingKeysChangeNothing();
    void tabMovesFocus();
    void copyKeysCopySelectionOnly_data();
    void copyKeysCopySelectionOnly();
    void noContextMenuNoDrops();
    void scrollBarsAlwaysShown();
    void gutterFontInForceOncePainted_data();
    void gutterFontInForceOncePainted();
    void scrollRangeEndsAtColumn1024_data();
    void scrollRangeEndsAtColumn1024();
    void followsPaletteChange();
};

// The rule behind the rows: CR LF, a lone CR, a lone LF and U+2028 each make one break, and every
// break is given back as CR LF. The line count is the number of breaks plus one, except that an
// empty text has 0 lines: "\n" gives 2, "abc" gives 1, "" gives 0.
void TestSynEdit::roundTrip_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
    QTest::newRow("one line") << QByteArray("abc") << 1 << QByteArray("abc");
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << 2 << QByteArray("a\r\nb");
    QTest::newRow("lone CR") << QByteArray("a\rb") << 2 << QByteArray("a\r\nb");
    QTest::newRow("lone LF") << QByteArray("a\nb") << 2 << QByteArray("a\r\nb");
    // Only CR followed by LF pairs up. In the reverse order each is a break of its own, leaving an
    // empty line between: 3 lines.
    QTest::newRow("LF CR") << QByteArray("a\n\rb") << 3 << QByteArray("a\r\n\r\nb");
    QTest::newRow("CR CR") << QByteArray("a\r\rb") << 3 << QByteArray("a\r\n\r\nb");
    QTest::newRow("U+2028") << QByteArray("a\u2028b") << 2 << QByteArray("a\r\nb");
    // U+2028 takes a CR LF that follows it into the same break, while a CR before it, as in the
    // next row, stays separate.
    QTest::newRow("U+2028 CR LF is one break")
        << QByteArray("a\u2028\r\nb") << 2 << QByteArray("a\r\nb");
    QTest::newRow("CR U+2028 is two breaks")
        << QByteArray("a\r\u2028b") << 3 << QByteArray("a\r\n\r\nb");
    // A break at the end opens an empty last line, which is counted: 2 lines, not 1.
    QTest::newRow("trailing CR LF") << QByteArray("a\r\n") << 2 << QByteArray("a\r\n");
    QTest::newRow("trailing LF") << QByteArray("a\n") << 2 << QByteArray("a\r\n");
    QTest::newRow("trailing U+2028") << QByteArray("a\u2028") << 2 << QByteArray("a\r\n");
    QTest::newRow("only a break") << QByteArray("\n") << 2 << QByteArray("\r\n");
    QTest::newRow("leading and empty lines")
        << QByteArray("\r\n\r\nx\r\n\r\n") << 5 << QByteArray("\r\n\r\nx\r\n\r\n");
    QTest::newRow("tab and accents")
        << QByteArray("\tBonjour \xC3\xA0 tous") << 1 << QByteArray("\tBonjour \xC3\xA0 tous");
    // The length 3 is needed, since a QByteArray made from the literal alone would end at the NUL.
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << 1 << QByteArray("a\0b", 3);
    // Vertical tab, form feed, U+0085 and U+2029 are no breaks here: they come back byte for byte
    // within one line.
    QTest::newRow("other separators stay in the line")
        << QByteArray("a\x0b\x0c\xC2\x85\u2029b") << 1 << QByteArray("a\x0b\x0c\xC2\x85\u2029b");
    // 0xFF occurs in no valid UTF-8, so this row cannot come back unchanged: one byte goes in and
    // the three of U+FFFD come out.
    QTest::newRow("invalid byte becomes U+FFFD")
        << QByteArray("a\xFF") << 1 << QByteArray("a\xEF\xBF\xBD");
}

// Sets each input twice, on a new pane and then over a two-line text, and expects the same text
// and count both times.
void TestSynEdit::roundTrip() {
    QFETCH(QByteArray, input);
    QFETCH(int, lines);
    QFETCH(QByteArray, output);

    TSynEdit pane;
    pane.setWholeText(str(input));
    QCOMPARE(pane.lineCount(), lines);
    QCOMPARE(bytes(pane.wholeText()), output);
    // A second setting replaces the first one completely.
    pane.setWholeText(std::string("first\r\nsecond"));
    // For the "empty" row this has to bring the count from 2 back to 0, so setting an empty text
    // must also clear.
    pane.setWholeText(str(input));
    QCOMPARE(bytes(pane.wholeText()), output);
    QCOMPARE(pane.lineCount(), lines);
}

void TestSynEdit::longLineRoundTrips() {
    // A message of megabytes in one line is shown and given back whole.
    const std::string line(4 * 1024 * 1024, 'x');
    TSynEdit pane;
    pane.resize(416, 224);
    pane.show();
    pane.setWholeText(line + "\r\nend");
    // Lets the pane handle its pending events, painting included, while it holds the long line.
    QCoreApplication::processEvents();
    QCOMPARE(pane.lineCount(), 2);
    // QVERIFY reports just the expression on failure, not megabytes of text.
    QVERIFY(pane.wholeText() == line + "\r\nend");
    // Moves the view 100000 pixels into the long line; grab() then forces a paint from the middle
    // of it.
    pane.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 100000UL);
    QVERIFY(!pane.grab().isNull());
}

void TestSynEdit::clearOnPaneWithText() {
    TSynEdit pane;
    pane.resize(416, 224);
    pane.show();
    pane.setWholeText(manyLines(200));
    // The caret and selection are set before the scroll positions, because moving them can scroll
    // the view by itself and undo what was set.
    pane.setCursorPosition(150, 30);
    pane.setSelection(150, 10, 160, 40);
    pane.setFirstVisibleLine(120);
    pane.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 300UL);
    // Makes sure the view really is scrolled, as the zeros expected after clearing would otherwise
    // prove nothing.
    QVERIFY(firstVisibleLine(pane) > 0);
    QVERIFY(xOffset(pane) > 0);

    pane.clearLines();

    QCOMPARE(pane.lineCount(), 0);
    QCOMPARE(bytes(pane.wholeText()), QByteArray());
    // Starting at -1 shows that the zeros compared below were written by getCursorPosition().
    int line = -1, index = -1;
    pane.getCursorPosition(&line, &index);
    QCOMPARE(line, 0);
    QCOMPARE(index, 0);
    QVERIFY(!pane.hasSelectedText());
    QCOMPARE(firstVisibleLine(pane), 0L);
    QCOMPARE(xOffset(pane), 0L);
    // Clearing leaves no undo step that could bring the old text back.
    QVERIFY(!pane.isUndoAvailable());

    // Setting a text over a pane that holds one clears it first: caret and view at the top
    // left, whatever they were.
    pane.setWholeText(manyLines(200));
    pane.setCursorPosition(180, 5);
    pane.setFirstVisibleLine(150);
    pane.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 200UL);
    pane.setWholeText(manyLines(300));
    pane.getCursorPosition(&line, &index);
    QCOMPARE(line, 0);
    QCOMPARE(index, 0);
    QCOMPARE(firstVisibleLine(pane), 0L);
    QCOMPARE(xOffset(pane), 0L);
    QCOMPARE(pane.lineCount(), 300);
}

// The counterpart of clearOnPaneWithText: with no text to remove, neither clearLines() nor
// setWholeText() touches the view, so a horizontal offset of 120 set beforehand outlives both.
void TestSynEdit::clearAndSetOnEmptyPaneKeepCaretAndView() {
    TSynEdit pane;
    pane.resize(416, 224);
    pane.show();
    pane.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, 120UL);

    pane.clearLines();
    QCOMPARE(xOffset(pane), 120L);
    QCOMPARE(pane.lineCount(), 0);

    pane.setWholeText(manyLines(50));
    QCoreApplication::processEvents();
    QCOMPARE(xOffset(pane), 120L);
    QCOMPARE(firstVisibleLine(pane), 0L);
    int line = -1, index = -1;
    pane.getCursorPosition(&line, &index);
    QCOMPARE(line, 0);
    QCOMPARE(index, 0);
    // Filling the pane is no undoable edit either, so undo cannot empty it.
    QVERIFY(!pane.isUndoAvailable());
}

void TestSynEdit::typingAndEditingKeysChangeNothing() {
    const QByteArray text("first line\r\nsecond line\r\nthird");
    TSynEdit pane;
    pane.show();
    // Gives Ctrl+V and Shift+Insert something to insert, so that a paste that worked would show in
    // the text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    pane.setWholeText(str(text));
    pane.setFocus();

    // In the middle of "second line", where Backspace and Delete both have a neighbouring
    // character to remove.
    pane.setCursorPosition(1, 3);
    QTest::keyClicks(&pane, QStringLiteral("typed"));
    QTest::keyClick(&pane, Qt::Key_Return);
    // Tab goes with Ctrl here because the plain key moves the focus, as tabMovesFocus checks, and
    // the keys after it must still reach the pane.
    QTest::keyClick(&pane, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Backspace);
    QTest::keyClick(&pane, Qt::Key_Delete);
    QTest::keyClick(&pane, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Insert, Qt::ShiftModifier);
    // With everything selected, Delete or a cut would empty the pane, and typing "over" would
    // replace the whole text.
    pane.selectAll();
    QTest::keyClick(&pane, Qt::Key_Delete);
    QTest::keyClick(&pane, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClicks(&pane, QStringLiteral("over"));
    QTest::keyClick(&pane, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Y, Qt::ControlModifier);

    QCOMPARE(bytes(pane.wholeText()), text);
    QCOMPARE(pane.lineCount(), 3);
}

void TestSynEdit::tabMovesFocus() {
    QWidget window;
    // Qt's default tab order is the order of creation, so these three must be made in this order
    // for the pane to lie between the two edits. The window owns them.
    auto* before = new QLineEdit(&window);
    auto* pane = new TSynEdit(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(pane);
    layout->addWidget(after);
    pane->setWholeText(std::string("text"));
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    pane->setFocus();
    QVERIFY(pane->hasFocus());
    QTest::keyClick(pane, Qt::Key_Tab);
    QVERIFY(after->hasFocus());

    pane->setFocus();
    // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab. The focus had to return
    // to the pane first, as Tab left it on the edit after.
    QTest::keyClick(pane, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(before->hasFocus());
    QCOMPARE(bytes(pane->wholeText()), QByteArray("text"));
}

void TestSynEdit::copyKeysCopySelectionOnly_data() {
    // Key and modifiers travel as int and are cast back to the Qt types in the test's press().
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
}

void TestSynEdit::copyKeysCopySelectionOnly() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto press = [&](QWidget* w) {
        QTest::keyClick(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    TSynEdit pane;
    pane.show();
    pane.setWholeText(std::string("alpha beta\r\ngamma"));
    pane.setFocus();
    QClipboard* clipboard = QApplication::clipboard();

    // A marker text: a copy key pressed with only a caret and no selection must leave it on the
    // clipboard.
    clipboard->setText(QStringLiteral("held before"));
    pane.setCursorPosition(1, 2);
    press(&pane);
    QCOMPARE(clipboard->text(), QStringLiteral("held before"));

    pane.setSelection(0, 6, 1, 3);
    press(&pane);
    QCOMPARE(clipboard->text(), QStringLiteral("beta\r\ngam"));
    QCOMPARE(bytes(pane.wholeText()), QByteArray("alpha beta\r\ngamma"));
}

void TestSynEdit::noContextMenuNoDrops() {
    TSynEdit pane;
    pane.show();
    pane.setWholeText(std::string("text"));

    // The mouse events of a scroll area go to its viewport, so this event and the drag events
    // below are sent there and not to the pane.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(40, 5),
                                pane.viewport()->mapToGlobal(QPoint(40, 5)));
    QApplication::sendEvent(pane.viewport(), &menuEvent);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(pane.contextMenuPolicy(), Qt::NoContextMenu);

    QVERIFY(!pane.viewport()->acceptDrops());
    // acceptDrops() being off would keep a real drag away; the events are also sent directly, to
    // show that no handler takes them. They hold only a pointer to the mime data, which must
    // outlive both.
    QMimeData mime;
    mime.setText(QStringLiteral("dropped"));
    QDragEnterEvent enter(QPoint(40, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(40, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane.viewport(), &drop);
    QCOMPARE(bytes(pane.wholeText()), QByteArray("text"));
}

void TestSynEdit::scrollBarsAlwaysShown() {
    TSynEdit pane;
    pane.resize(416, 224);
    pane.show();
    QCoreApplication::processEvents();
    // Empty, and again with one short line: both bars stay, the horizontal one with room
    // to scroll far beyond the right edge line at column 80.
    for (const char* text : {"", "short"}) {
        pane.setWholeText(std::string(text));
        QCoreApplication::processEvents();
        QVERIFY(pane.verticalScrollBar()->isVisible());
        QVERIFY(pane.horizontalScrollBar()->isVisible());
        // The width of an "M" in the default style, the measure for one column.
        const int charWidth = static_cast<int>(
            pane.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH,
                               static_cast<unsigned long>(QsciScintillaBase::STYLE_DEFAULT), "M"));
        // The scroll range ends at column 1024, as scrollRangeEndsAtColumn1024 checks. Asking for
        // 900 widths leaves 124 columns for what the view already shows.
        QVERIFY(pane.horizontalScrollBar()->maximum() > 900 * charWidth);
    }
    // The fixed layout of an unscaled pane: edge line at column 80, gutter 30 pixels wide, tabs of
    // 8 columns.
    QCOMPARE(pane.SendScintilla(QsciScintillaBase::SCI_GETEDGECOLUMN), 80L);
    QCOMPARE(pane.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL), 30L);
    QCOMPARE(pane.SendScintilla(QsciScintillaBase::SCI_GETTABWIDTH), 8L);
}

// The gutter's font ("Courier New", 11 pixels at 96 dots per inch, scaled with the pane) is
// in force once the pane has been painted, beside the text's (13 pixels).
void TestSynEdit::gutterFontInForceOncePainted_data() {
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::newRow("as laid out") << 13 << 13;
    // The text's height comes out even, 13 * 21 / 13 = 21, but the gutter's does not: 11 * 21 / 13
    // is about 17.8, which mulDiv makes a whole number.
    QTest::newRow("scaled by 21/13") << 21 << 13;
}

void TestSynEdit::gutterFontInForceOncePainted() {
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    TSynEdit pane;
    pane.resize(416, 224);
    pane.changeScale(numerator, denominator);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // The style's size in points, as the pane's pixel height at the screen's dots per inch.
    const auto pixels = [&](int style) {
        // Scintilla gives the size in hundredths of a point, and an inch has 72 points. At 96 dots
        // per inch, 825 is 8.25 points, and 8.25 * 96 / 72 = 11 pixels.
        const long hundredths = pane.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL,
                                                   static_cast<unsigned long>(style));
        return qRound(hundredths / 100.0 * screenPixelsPerInch() / 72.0);
    };
    const auto family = [&](int style) {
        char name[256] = {};
        pane.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style),
                           name);
        return QString::fromUtf8(name);
    };
    // Retried for a while, since the gutter's font takes effect with a paint that may come after
    // the window is exposed. Once it holds, the rest can be compared at once.
    QTRY_COMPARE(pixels(QsciScintillaBase::STYLE_LINENUMBER), mulDiv(11, numerator, denominator));
    QCOMPARE(family(QsciScintillaBase::STYLE_LINENUMBER), QStringLiteral("Courier New"));
    QCOMPARE(pixels(QsciScintillaBase::STYLE_DEFAULT), mulDiv(13, numerator, denominator));
    QCOMPARE(family(QsciScintillaBase::STYLE_DEFAULT), QStringLiteral("Courier New"));
}

// Scrolled fully right, the last of the 1024 columns is whole in view and the range ends
// there, whatever the font's pitch: a fractional one, and the pane scaled with its window.
void TestSynEdit::scrollRangeEndsAtColumn1024_data() {
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::newRow("as laid out") << 1 << 1;
    QTest::newRow("scaled by 21/13") << 21 << 13;
    QTest::newRow("scaled by 3/2") << 3 << 2;
}

void TestSynEdit::scrollRangeEndsAtColumn1024() {
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    TSynEdit pane;
    // Scaling comes before resize(), so the pane is 416 pixels wide in every row, whatever the
    // scale.
    pane.changeScale(numerator, denominator);
    pane.resize(416, 224);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // Longer than 1024 columns, so that position 1024 exists. With one byte per character,
    // positions and columns run in step.
    pane.setWholeText(std::string(1100, 'x'));
    QScrollBar* bar = pane.horizontalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();

    // The left edge of the character at a position, in pixels of the pane as scrolled now: text
    // scrolled out to the left has negative values.
    auto xOf = [&](long position) {
        return pane.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position);
    };
    // Averaged over 1000 characters, because the coordinates are whole pixels: a pitch of 7.8
    // shows as 7 or 8 between two neighbours, but as 7800 / 1000 here.
    const double pitch = (xOf(1000) - xOf(0)) / 1000.0;
    // Text can be seen only right of the gutter and the blank strip beside it.
    const long textLeft = pane.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL) +
                          pane.SendScintilla(QsciScintillaBase::SCI_GETMARGINLEFT);
    const long textRight =
        pane.viewport()->width() - pane.SendScintilla(QsciScintillaBase::SCI_GETMARGINRIGHT);
    const long end = xOf(1024); // the right edge of column 1024
    // The end must be in view, yet less than one column short of the text area's right edge. With
    // that edge at 400 and a pitch of 7.8, 393 to 400 pass; 401 would be cut off, and 392 would
    // leave room for a further column.
    QVERIFY2(end <= textRight && end > textRight - pitch,
             qPrintable(QString("column 1024 ends at %1, the text area at %2, pitch %3")
                            .arg(end)
                            .arg(textRight)
                            .arg(pitch)));
    // Positions count from 0, so column 1024 begins at position 1023. Its start must not lie under
    // the gutter.
    QVERIFY(xOf(1023) >= textLeft);
}

// A palette set while the program runs (a desktop switching to dark colours) recolours the
// pane as the start-up palette coloured it: paper, text (the long lines' too), gutter,
// caret and selection; back on the first palette it looks as it did.
void TestSynEdit::followsPaletteChange() {
    const QPalette original = QApplication::palette();
    // A failed check returns from the function at once. The guard still puts the palette back
    // then, which the tests that follow share.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    QPalette dark;
    const QColor paper(30, 30, 30), text(230, 230, 230), gutter(60, 60, 60);
    const QColor highlight(40, 130, 220), highlighted(250, 250, 0);
    dark.setColor(QPalette::Window, QColor(50, 50, 50));
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, paper);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, gutter);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::Highlight, highlight);
    dark.setColor(QPalette::HighlightedText, highlighted);

    TSynEdit pane;
    pane.resize(416, 224);
    // The second line long enough to be drawn in the long lines' alternating styles.
    pane.setWholeText(QStringLiteral("MessageDlg('Hello', mtInformation, [mbOK], 0);\r\n") +
                      QStringLiteral("ab").repeated(5000));
    // A blinking caret would make two grabs of the same view differ by chance, and the last
    // comparison here is exact.
    pane.SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0UL); // a caret that stays
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const QColor lightPaper = pane.palette().color(QPalette::Base);
    const auto view = [&] { return pane.viewport()->grab().toImage(); };
    // The reference for the end of the test, taken before the palette changes.
    const QImage light = view();

    const int gutterWidth = int(pane.SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0UL));
    // Scintilla keeps red in the lowest byte and blue in the third: 0x0a141e is red 30, green 20,
    // blue 10.
    const auto colourOf = [](long scintilla) {
        return QColor(int(scintilla & 0xff), int((scintilla >> 8) & 0xff),
                      int((scintilla >> 16) & 0xff));
    };
    QApplication::setPalette(dark);
    // Lets the palette change reach the pane before it is grabbed.
    QCoreApplication::processEvents();
    const QImage shown = view();
    int textPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            // Every pixel of the gutter must have the plain gutter colour, so a line number drawn
            // there would fail too.
            if (x < gutterWidth) {
                QVERIFY2(
                    pixel == gutter,
                    qPrintable(QString("gutter at %1, %2: %3").arg(x).arg(y).arg(pixel.name())));
                continue;
            }
            QVERIFY2(pixel != lightPaper,
                     qPrintable(QString("the light paper at %1, %2").arg(x).arg(y)));
            // Adds 1 for each light pixel. The limit of 150 lies between the paper's grey of 30
            // and the text's 230, so the faint edges of smoothed letters are left out.
            textPixels += qGray(pixel.rgb()) > 150;
        }
    }
    // Two lines do not fill the pane's height, so the bottom right corner is bare paper.
    QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), paper);
    QVERIFY2(textPixels > 100, qPrintable(QString("%1 light pixels").arg(textPixels)));
    QCOMPARE(colourOf(pane.SendScintilla(QsciScintillaBase::SCI_GETCARETFORE)), text);

    // The first line's first ten characters selected: their cells in the selection's
    // colours, nothing of the paper between.
    pane.SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, 10L);
    const QImage selected = view();
    const auto xOf = [&](long position) {
        return int(pane.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
    };
    const int lineHeight = int(pane.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL));
    QSet<QRgb> cells;
    for (int y = 0; y < lineHeight; ++y) {
        // Stops short of the left edge of position 10, where the unselected text begins and the
        // caret stands.
        for (int x = xOf(0); x < xOf(10); ++x) {
            cells.insert(selected.pixel(x, y));
        }
    }
    QVERIFY(cells.contains(highlight.rgb()));
    QVERIFY(cells.contains(highlighted.rgb()));
    QVERIFY(!cells.contains(paper.rgb()));
    // Drops the selection and returns the caret to the start, where it was in the first grab;
    // otherwise the images could not match.
    pane.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0UL);

    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    QCOMPARE(view(), light);
}

// The class with Q_OBJECT is defined in a source file, so the moc output must be included after it
// for its meta-object to be built.
QUORVEL_TEST_MAIN(TestSynEdit)
#include "tst_synedit.moc"
