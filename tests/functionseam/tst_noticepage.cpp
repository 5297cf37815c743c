// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The tests' own function in the window, which knows it only by its row: a tab after the
// others, its page built when first shown and taken into the tab order after theirs, the
// page a call of it opens, and the filter's text handed back.

#include "app/editfilter.h"
#include "mainform_testing.h"
#include "notice.h"
#include "noticepage.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace quorvel {

namespace {

class TestNoticePage : public testing::MainFormTest {
    Q_OBJECT

    QTabWidget* pages() const { return window->control<QTabWidget>("PageControl1"); }
    // The test build's row comes after the table's.
    int noticeIndex() const { return pages()->count() - 1; }

private slots:
    void tabAfterTheOthers() {
        // The table's rows first, the test build's own row last.
        const QStringList tabs = testing::shownTexts(pages());
        QCOMPARE(tabs.mid(0, 2), QStringList({"MessageDlg", "MessageBox"}));
        QCOMPARE(tabs.last(), QStringLiteral("Notice"));
        auto* page = form->findChild<notice::TNoticePage*>();
        QVERIFY(page != nullptr);
        QVERIFY(!page->isBuilt());
        pages()->setCurrentIndex(noticeIndex());
        QVERIFY(page->isBuilt());
        QVERIFY(window->control<QLineEdit>("Edit_Notice_Message")->isVisible());
    }

    // Built after the first page, the page's controls come after it and before the pane.
    void tabOrder() {
        pages()->setCurrentIndex(noticeIndex());
        form->activateWindow();
        window->pane()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->pane()));
        QCOMPARE(testing::tabThrough(4), QStringList({"PageControl1", "Edit_Notice_Message",
                                                      "Button_Notice_Start", "SynEdit1"}));
    }

    // Under --edit a call of it opens its page; Start writes the call, which takes the old
    // one's place, the text around it kept.
    void editsItsCall() {
        const edit::CallText text("  Notice('a');\n  Done;\n");
        form->setCall(text.text(), std::get<AnyLeadingCall>(text.reading()));
        QCOMPARE(pages()->currentIndex(), noticeIndex());
        auto* field = window->control<QLineEdit>("Edit_Notice_Message");
        QCOMPARE(field->text(), QStringLiteral("a"));
        field->setText(QStringLiteral("b"));
        window->control<QPushButton>("Button_Notice_Start")->click();
        QCOMPARE(QString::fromStdString(window->pane()->wholeText()),
                 QStringLiteral("Notice('b');"));
        QCOMPARE(text.handBack(form->generatedText()), std::string("  Notice('b');\n  Done;\n"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }
};

} // namespace

} // namespace quorvel

QUORVEL_TEST_MAIN(quorvel::TestNoticePage)
#include "tst_noticepage.moc"
