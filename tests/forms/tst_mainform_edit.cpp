// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window set from a request read back from a call: every control takes its part
// of the request, so that Start writes the call the request generates; and the text the
// last Start or Preview wrote stays available when the window closes.
#include "core/callreader.h"
#include "core/generator.h"
#include "mainform_testing.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <variant>

using namespace quorvel;

namespace {

DialogRequest readRequest(const QByteArray& call) {
    const CallReading reading = readCall(call.toStdString());
    if (const auto* error = std::get_if<CallError>(&reading)) {
        qFatal("not read: %s", describe(*error).c_str());
    }
    return std::get<DialogRequest>(reading);
}

// Every control differs from what the calls below set: all boxes ticked, the type box's
// text typed over, the help context, Break Lines and the shape changed.
void scramble(TMainFormTesting& window) {
    window.messageField()->setPlainText(QStringLiteral("scrambled"));
    for (int i = 0; i < kButtonCount; ++i) {
        window.buttonBox(i)->setChecked(true);
    }
    for (int i = 0; i < kReturnValueCount; ++i) {
        window.returnValueBox(i)->setChecked(true);
    }
    window.typeBox()->setEditText(QStringLiteral("Warn"));
    window.helpContextField()->setText(QStringLiteral("99"));
    window.box("CB_MsgDlg_BreakLines")->setChecked(true);
    window.radio("RB_MsgDlg_MessageCase")->setChecked(true);
}

} // namespace

class TestMainFormEdit : public testing::MainFormTest {
    Q_OBJECT

private slots:
    // Set from a call's request, the window's Start writes what the request generates.
    void startWritesTheCallTheRequestGenerates_data() {
        QTest::addColumn<QByteArray>("call");
        QTest::newRow("then") << QByteArray("if MessageDlg('Save?', mtConfirmation, [mbYes, "
                                            "mbNo], 0) = mrYes then");
        QTest::newRow("plain call with set constant")
            << QByteArray("Dialogs.MessageDlg('Gone', mtWarning, mbAbortRetryIgnore, 7);");
        QTest::newRow("case, two lines, help expression")
            << QByteArray("case MessageDlg('Line one' + #13#10 + 'it''s two', mtError,\r\n"
                          "  [mbOK, mbCancel, mbHelp], HelpBase + 4) of\r\n"
                          "  mrOk: Save;\r\n  mrCancel: ;\r\nend;");
        QTest::newRow("information, the type already selected")
            << QByteArray("MessageDlg('Hi', mtInformation, [mbOk], 0)");
        QTest::newRow("custom, empty help context, every button")
            << QByteArray("MessageDlg('x', mtCustom, [mbOk, mbCancel, mbAbort, mbRetry, "
                          "mbIgnore, mbYes, mbNo, mbAll, mbNoToAll, mbYesToAll, mbHelp], );");
        QTest::newRow("accents and a character code")
            << QByteArray("if MessageDlg('Caf\xc3\xa9 #' + #$263A, mtInformation, [mbYes], 0) "
                          "= mrYes then");
        // What the window holds without a control of its own comes back as read.
        QTest::newRow("message as code, caption, default button")
            << QByteArray("MessageDlg(rsTitle, Format(rsCannotCopy, [Src, Dst]), mtError, "
                          "[mbOK, mbCancel], 0, mbCancel);");
        QTest::newRow("not equal, reversed, code help context")
            << QByteArray("if mrYes <> MessageDlg('Quit?', mtConfirmation, mbYesNo, "
                          "HelpBase + 2) then Exit;");
        QTest::newRow("case with statements and else")
            << QByteArray("case MessageDlg('Save?', mtConfirmation, mbYesNoCancel, 0) of\r\n"
                          "  mrYes: begin\r\n      Save; // first\r\n    end;\r\n"
                          "  mrNo, mrCancel: Discard;\r\nelse\r\n  Beep;\r\nend;");
        QTest::newRow("call inside an assignment")
            << QByteArray("Result := MessageDlg(SAsk, mtWarning, [mbYes, mbNo], 0) = mrYes;");
    }
    void startWritesTheCallTheRequestGenerates() {
        QFETCH(QByteArray, call);
        const DialogRequest request = readRequest(call);
        const std::optional<std::string> expected = generate(request);
        QVERIFY(expected);

        scramble(*window);
        form->setRequest(request);
        window->button("Button_MsgDlg_Start")->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(window->pane()->wholeText(), *expected);
        QCOMPARE(form->generatedText(), expected);
    }

    // Each control shows its part of the request.
    void controlsShowTheRequest() {
        scramble(*window);
        form->setRequest(readRequest("case MessageDlg('One' + sLineBreak + 'Two', mtError, "
                                     "[mbYes, mbNo], 12) of mrNo: ; end;"));
        QCOMPARE(window->messageField()->toPlainText(), QStringLiteral("One\nTwo"));
        QCOMPARE(window->messageField()->Text(), std::string("One\r\nTwo"));
        for (int i = 0; i < kButtonCount; ++i) {
            const bool ticked = kDialogButtons[i].identifier == std::string_view("mbYes") ||
                                kDialogButtons[i].identifier == std::string_view("mbNo");
            QCOMPARE(window->buttonBox(i)->isChecked(), ticked);
        }
        for (int i = 0; i < kReturnValueCount; ++i) {
            QCOMPARE(window->returnValueBox(i)->isChecked(),
                     kReturnValues[i].identifier == std::string_view("mrNo"));
        }
        QCOMPARE(window->typeBox()->currentText(), QStringLiteral("Error"));
        QCOMPARE(window->typeBox()->ItemIndex(), 1);
        QCOMPARE(window->helpContextField()->text(), QStringLiteral("12"));
        QVERIFY(window->box("CB_MsgDlg_BreakLines")->isChecked());
        QVERIFY(window->radio("RB_MsgDlg_MessageCase")->isChecked());
        QVERIFY(!window->radio("RB_MsgDlg_MessageThen")->isChecked());
        // The output pane is not the request's: it stays as it was.
        QCOMPARE(window->pane()->lineCount(), 0);
    }

    // A call inside another statement offers only the plain call; unticking the default
    // button leaves the call without one; another call set drops what the last one held.
    void carriedPartsFollowTheControls() {
        form->setRequest(readRequest("Answer := MessageDlg('Go?', mtConfirmation, mbYesNo, 0, "
                                     "mbNo) + 1;"));
        QVERIFY(window->radio("RB_MsgDlg_Message")->isChecked());
        QVERIFY(!window->radio("RB_MsgDlg_MessageThen")->isEnabled());
        QVERIFY(!window->radio("RB_MsgDlg_MessageCase")->isEnabled());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('Go?',\r\n  mtConfirmation, [mbYes,mbNo], 0, mbNo)"));

        window->box("CB_MsgDlg_Btn_mbNo")->setChecked(false);
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('Go?',\r\n  mtConfirmation, [mbYes], 0)"));

        form->setRequest(readRequest("if MessageDlg('Plain', mtWarning, [mbOK], 0) = mrOk then"));
        QVERIFY(window->radio("RB_MsgDlg_MessageThen")->isEnabled());
        QVERIFY(window->radio("RB_MsgDlg_MessageCase")->isEnabled());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("if MessageDlg('Plain',\r\n   mtWarning, [mbOk], 0) = mrOk \r\n"
                             "   then"));
    }

    // A message written as code shows its literal pieces in the preview, the rest between
    // guillemets.
    void codeMessagePreviewText() {
        form->setRequest(readRequest("MessageDlg('File ' + FileName + ' exists.', mtWarning, "
                                     "[mbOK], 0);"));
        QCOMPARE(window->MsgDlg_GetText(true), std::string("File \xc2\xab"
                                                           "FileName\xc2\xbb"
                                                           " exists."));
        QCOMPARE(window->MsgDlg_GetText(false), std::string("'File ' + FileName + ' exists.'"));
    }

    // What no call yields but a request may hold: no dialog type item, lone line breaks.
    void requestBeyondWhatCallsYield() {
        DialogRequest request;
        request.message = "a\rb\nc";
        request.breakLines = true;
        request.dialogTypeIndex = -1;
        request.helpContext = "";
        request.shape = CallShape::Message;
        scramble(*window);
        form->setRequest(request);
        QCOMPARE(window->typeBox()->ItemIndex(), -1);
        QCOMPARE(window->typeBox()->currentText(), QString());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('a' + #13#10 + 'b' + #13#10 + 'c',\r\n"
                             "  mtInformation, [mbOk], );"));
    }

    // The text kept is that of the last Start or Preview that wrote one; a refusal, which
    // empties the pane, leaves it.
    void generatedTextFollowsStartAndPreview() {
        QCOMPARE(form->generatedText(), std::nullopt);
        window->messageField()->setPlainText(QStringLiteral("First"));
        window->button("Button_MsgDlg_Start")->click();
        const std::string first = "if MessageDlg('First',\r\n   mtInformation, [mbOk], 0) = mrOk "
                                  "\r\n   then";
        QCOMPARE(form->generatedText(), first);

        window->messageField()->setPlainText(QString());
        testing::answerModals([&] { window->button("Button_MsgDlg_Start")->click(); });
        QCOMPARE(window->pane()->lineCount(), 0);
        QCOMPARE(form->generatedText(), first);

        window->messageField()->setPlainText(QStringLiteral("Second"));
        window->radio("RB_MsgDlg_Message")->setChecked(true);
        testing::answerModals([&] { window->button("Button_MsgDlg_Preview")->click(); });
        QCOMPARE(form->generatedText(),
                 std::string("MessageDlg('Second',\r\n  mtInformation, [mbOk], 0);"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }
};

QUORVEL_TEST_MAIN(TestMainFormEdit)
#include "tst_mainform_edit.moc"
