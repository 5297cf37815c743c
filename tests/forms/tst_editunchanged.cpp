// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel --edit with Start pressed and nothing changed gives every call site of the fixed
// real-code sample back byte for byte: in UTF-8 and in Windows-1252, with LF and with CR LF
// line ends. Each row does in a fresh window what the filter does (src/app/editfilter.cpp):
// the call at the start of the text sets the window, the Start of the page it opened on is
// pressed, and the text the window generated goes back through the filter's hand-back.
#include "app/editfilter.h"
#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/dialogfunction.h"
#include "core/questiondlgfunction.h"
#include "core/showmessage.h"
#include "editsites.h"
#include "forms/reMainForm.h"
#include "mainform_testing.h"
#include "testmain.h"
#include "textforms.h"

#include <QPushButton>
#include <QTest>
#include <optional>
#include <variant>

using namespace quorvel;

class TestEditUnchanged : public testing::MainFormTest {
    Q_OBJECT

private slots:
    void startWithoutChangeGivesTheTextBack_data() {
        QTest::addColumn<QByteArray>("text");
        const test::EditSitesRead sites = test::editSites(QUORVEL_CALLSITES_DIR);
        if (const auto* error = std::get_if<test::SampleError>(&sites)) {
            QFAIL(test::describe(*error).c_str());
        }
        int rows = 0;
        for (const test::EditSite& site : std::get<std::vector<test::EditSite>>(sites)) {
            // A site the reader refuses opens no window: the filter gives it back as it
            // came (quorvel-gen's test covers those).
            const bool read = !std::holds_alternative<CallError>(readAnyLeadingCall(site.text));
            if (site.read) {
                QVERIFY2(*site.read == read, qPrintable(QString::fromStdString(site.name) +
                                                        (read ? ": read, though the table "
                                                                "names a refusal"
                                                              : ": refused")));
            }
            if (!read) {
                continue;
            }
            for (const test::TextForm& form : test::textForms(site.text)) {
                QTest::addRow("%s/%s", site.name.c_str(), form.tag)
                    << QByteArray::fromStdString(form.bytes);
                ++rows;
            }
        }
        // The sample holds some 400 sites of MessageDlg and MessageBox that are read today,
        // and some 150 of the ShowMessage family.
        QVERIFY2(rows >= 800, qPrintable(QString::number(rows)));
    }
    void startWithoutChangeGivesTheTextBack() {
        QFETCH(QByteArray, text);
        const edit::CallText call(text.toStdString());
        const char* start = nullptr;
        if (const auto* dialog = quorvel::callIn<LeadingCall>(call.reading())) {
            testing::setRequest(*form, dialog->request);
            start = "Button_MsgDlg_Start";
        } else if (const auto* box = quorvel::callIn<LeadingMessageBoxCall>(call.reading())) {
            testing::setRequest(*form, box->request);
            start = "Button_MsgBox_Start";
        } else if (quorvel::callIn<LeadingShowMessageCall>(call.reading())) {
            testing::setCall(*form, call.text(), call.reading());
            start = "Button_ShowMsg_Start";
        } else if (const auto* question =
                       quorvel::callIn<questiondlg::LeadingQuestionCall>(call.reading())) {
            form->setRequest(AnyRequest(questiondlg::callFunction(), question->request));
            start = "Button_QDlg_Start";
        }
        QVERIFY2(start, "the call no longer reads");
        QPushButton* button = window->button(start);
        // The page the call opened on is the one shown.
        QVERIFY(button->isVisible());
        button->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QVERIFY2(form->generatedText(), "Start wrote nothing");
        const std::string back = call.handBack(form->generatedText());
        QVERIFY2(back == call.input(), test::firstDifference(call.input(), back).c_str());
    }
};

QUORVEL_TEST_MAIN(TestEditUnchanged)
#include "tst_editunchanged.moc"
