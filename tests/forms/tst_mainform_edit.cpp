// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The main window set from a request read back from a call: every control takes its part
// of the request, so that Start writes the call the request generates; and the text the
// last Start or Preview wrote stays available when the window closes.
#include "core/boxedit.h"
#include "core/boxreader.h"
#include "core/callreader.h"
#include "core/codepage.h"
#include "core/dialogedit.h"
#include "core/dialogfunction.h"
#include "core/generator.h"
#include "core/messagebox.h"
#include "core/texts.h"
#include "forms/reMessageBoxPage.h"
#include "mainform_testing.h"
#include "platform/widgets/tcombobox.h"
#include "platform/widgets/tedit.h"
#include "platform/widgets/tmessageform.h"
#include "platform/widgets/trichedit.h"
#include "platform/widgets/tsynedit.h"
#include "testmain.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <functional>
#include <memory>

using namespace quorvel;

namespace {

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

// The message dialogs that open while action runs: their titles and texts.
QStringList dialogsShown(const std::function<void()>& action) {
    QStringList shown;
    testing::answerModals(action, [&](QWidget* modal) {
        const auto* dialog = qobject_cast<platform::TMessageForm*>(modal);
        shown << modal->windowTitle() + u'|' + (dialog ? dialog->messageText()->text() : QString());
        testing::rejectModal(modal);
    });
    return shown;
}

QAction* defaultEntryOf(const QCheckBox* box) {
    return box->findChild<QAction*>(QStringLiteral("MenuMsgDlg_DefaultButton"));
}

} // namespace

class TestMainFormEdit : public testing::MainFormTest {
    Q_OBJECT

    // Sets the window from the request read from call (through QUORVEL_CHECK).
    void setRequest(const QByteArray& call) {
        DialogRequest request;
        QUORVEL_CHECK(testing::readRequest(call, request));
        testing::setRequest(*form, request);
    }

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
        DialogRequest request;
        QUORVEL_CHECK(testing::readRequest(call, request));
        const std::optional<std::string> expected = generate(request);
        QVERIFY(expected);

        scramble(*window);
        testing::setRequest(*form, request);
        window->button("Button_MsgDlg_Start")->click();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(window->pane()->wholeText(), *expected);
        QCOMPARE(form->generatedText(), expected);
    }

    // Each control shows its part of the request.
    void controlsShowTheRequest() {
        scramble(*window);
        QUORVEL_CHECK(setRequest("case MessageDlg('One' + sLineBreak + 'Two', mtError, "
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
        QUORVEL_CHECK(setRequest("Answer := MessageDlg('Go?', mtConfirmation, mbYesNo, 0, "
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

        QUORVEL_CHECK(setRequest("if MessageDlg('Plain', mtWarning, [mbOK], 0) = mrOk then"));
        QVERIFY(window->radio("RB_MsgDlg_MessageThen")->isEnabled());
        QVERIFY(window->radio("RB_MsgDlg_MessageCase")->isEnabled());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("if MessageDlg('Plain',\r\n   mtWarning, [mbOk], 0) = mrOk \r\n"
                             "   then"));
    }

    // A message written as code shows its literal pieces in the preview, sLineBreak and
    // LineEnding with or without their unit's name among them, the rest between guillemets.
    void codeMessagePreviewText_data() {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("preview");
        QTest::newRow("joined with a name") << QByteArray("'File ' + FileName + ' exists.'")
                                            << QByteArray("File \xc2\xab"
                                                          "FileName\xc2\xbb exists.");
        QTest::newRow("sLineBreak")
            << QByteArray("'One' + sLineBreak + Name") << QByteArray("One\r\n\xc2\xabName\xc2\xbb");
        QTest::newRow("System.sLineBreak") << QByteArray("'One' + System.sLineBreak + Name")
                                           << QByteArray("One\r\n\xc2\xabName\xc2\xbb");
        QTest::newRow("LineEnding")
            << QByteArray("'One' + LineEnding + Name") << QByteArray("One\r\n\xc2\xabName\xc2\xbb");
    }
    void codeMessagePreviewText() {
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, preview);
        QUORVEL_CHECK(setRequest("MessageDlg(" + code + ", mtWarning, [mbOK], 0);"));
        QCOMPARE(window->MsgDlg_GetText(true), preview.toStdString());
        QCOMPARE(window->MsgDlg_GetText(false), code.toStdString());
    }

    // The code switch in the message field's context menu: on, the text becomes the literal
    // Start writes for it and shows as code; off, the code stays as plain text.
    void messageCodeSwitchRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("breakLines");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("plain") << "Hello" << false << QByteArray("'Hello'");
        QTest::newRow("apostrophe, blanks trimmed") << "  it's " << false << QByteArray("'it''s'");
        QTest::newRow("two lines, Break Lines")
            << "One\nTwo" << true << QByteArray("'One' + #13#10 + 'Two'");
        QTest::newRow("empty") << "" << false << QByteArray("''");
    }
    void messageCodeSwitchRoundTrip() {
        QFETCH(QString, text);
        QFETCH(bool, breakLines);
        QFETCH(QByteArray, code);
        auto* field = window->messageField();
        auto* entry = window->control<QAction>("MenuMsgDlg_MessageIsCode");
        const std::unique_ptr<QMenu> menu(field->createContextMenu());
        QVERIFY(menu->actions().contains(entry));
        QCOMPARE(entry->text(), QString::fromUtf8(kMessageIsCodeEntry));
        QVERIFY(!entry->isChecked());
        const QColor plainBackground = field->palette().color(QPalette::Base);

        field->setPlainText(text);
        window->box("CB_MsgDlg_BreakLines")->setChecked(breakLines);
        entry->trigger();
        QVERIFY(entry->isChecked());
        QCOMPARE(field->Text(), code.toStdString());
        QVERIFY(field->hasCodeLook());
        QCOMPARE(field->font().family(), window->pane()->font().family());
        QVERIFY(field->palette().color(QPalette::Base) != plainBackground);

        entry->trigger();
        QVERIFY(!entry->isChecked());
        QCOMPARE(field->Text(), code.toStdString());
        QVERIFY(!field->hasCodeLook());
        QCOMPARE(field->font(), form->font());
        QCOMPARE(field->palette().color(QPalette::Base), plainBackground);
    }

    // Start writes a code message as it stands, whatever Break Lines says; an empty code
    // message, or one that is not one expression, is refused as any incomplete request.
    void codeMessageStart_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("expected"); // empty: refused
        QTest::newRow("function call")
            << "Format(rsCannotCopy, [Src, Dst])"
            << QByteArray("MessageDlg(Format(rsCannotCopy, [Src, Dst]),\r\n  mtInformation, "
                          "[mbOk], 0);");
        QTest::newRow("two lines, comment")
            << "'File ' + FileName + { name }\n  ' exists.'"
            << QByteArray("MessageDlg('File ' + FileName + { name }\r\n  ' exists.',\r\n  "
                          "mtInformation, [mbOk], 0);");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("blanks and a comment") << "  { nothing } " << QByteArray();
        QTest::newRow("open bracket") << "Format(rsAsk, [Name]" << QByteArray();
        QTest::newRow("open string") << "'Delete " << QByteArray();
        QTest::newRow("two arguments") << "SAsk, STitle" << QByteArray();
    }
    void codeMessageStart() {
        QFETCH(QString, code);
        QFETCH(QByteArray, expected);
        window->control<QAction>("MenuMsgDlg_MessageIsCode")->trigger();
        window->messageField()->setPlainText(code);
        window->box("CB_MsgDlg_BreakLines")->setChecked(true);
        window->radio("RB_MsgDlg_Message")->setChecked(true);
        const QStringList shown =
            dialogsShown([&] { window->button("Button_MsgDlg_Start")->click(); });
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        if (expected.isEmpty()) {
            QCOMPARE(shown, QStringList{QStringLiteral("Information|") +
                                        QString::fromUtf8(kNotReadyMessage)});
            QCOMPARE(window->pane()->lineCount(), 0);
        } else {
            QCOMPARE(shown, QStringList());
            QCOMPARE(window->pane()->wholeText(), expected.toStdString());
        }
    }

    // The default-button entry of a box's context menu ticks the box and shows it bold,
    // its caption whole; another choice or unticking the box takes it away.
    void defaultButtonEntry() {
        window->messageField()->setPlainText(QStringLiteral("Hi"));
        window->radio("RB_MsgDlg_Message")->setChecked(true);
        QCheckBox* cancel = window->box("CB_MsgDlg_Btn_mbCancel");
        QCheckBox* ok = window->box("CB_MsgDlg_Btn_mbOK");
        const int width = cancel->width();
        const QFont font = cancel->font();
        QCOMPARE(cancel->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(cancel->actions(), QList<QAction*>{defaultEntryOf(cancel)});
        QCOMPARE(defaultEntryOf(cancel)->text(), QString::fromUtf8(kDefaultButtonEntry));

        defaultEntryOf(cancel)->trigger();
        QVERIFY(cancel->isChecked());
        QVERIFY(cancel->font().bold());
        QVERIFY(defaultEntryOf(cancel)->isChecked());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('Hi',\r\n  mtInformation, [mbOk,mbCancel], 0, "
                             "mbCancel);"));

        defaultEntryOf(ok)->trigger();
        QVERIFY(ok->font().bold());
        QVERIFY(!defaultEntryOf(cancel)->isChecked());
        QCOMPARE(cancel->font(), font);
        QCOMPARE(cancel->width(), width);
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('Hi',\r\n  mtInformation, [mbOk,mbCancel], 0, mbOk);"));

        // Chosen again, the entry takes the choice back; unticking the box does too.
        defaultEntryOf(ok)->trigger();
        QVERIFY(!ok->font().bold());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('Hi',\r\n  mtInformation, [mbOk,mbCancel], 0);"));
        defaultEntryOf(cancel)->trigger();
        cancel->click();
        QVERIFY(!cancel->isChecked());
        QVERIFY(!cancel->font().bold());
        QVERIFY(!defaultEntryOf(cancel)->isChecked());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('Hi',\r\n  mtInformation, [mbOk], 0);"));
    }

    // Before Start, the note names a ticked result that no ticked button gives, in a shape
    // that compares it; it goes as the controls change so that the comparison can hold, and
    // Start writes what it always wrote.
    void noteOnAComparisonThatCanNeverHold() {
        QLabel* note = window->control<QLabel>("Label_MsgDlg_Carried");
        window->messageField()->setPlainText(QStringLiteral("Hi"));
        window->radio("RB_MsgDlg_MessageThen")->setChecked(true);
        QVERIFY(!note->isVisible());
        window->box("CB_MsgDlg_Btn_mbYes")->setChecked(true);
        window->box("CB_MsgDlg_Btn_mbOK")->setChecked(false);
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("mrOk cannot come back: OK is not a button")),
                 qPrintable(note->text()));
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(
            window->pane()->wholeText(),
            std::string("if MessageDlg('Hi',\r\n   mtInformation, [mbYes], 0) = mrOk \r\n   then"));
        // The plain call compares nothing; a result its button gives is no fault.
        window->radio("RB_MsgDlg_Message")->setChecked(true);
        QVERIFY(!note->isVisible());
        window->radio("RB_MsgDlg_MessageCase")->setChecked(true);
        QVERIFY(note->isVisible());
        window->box("CB_MsgDlg_Btn_mrOK")->setChecked(false);
        window->box("CB_MsgDlg_Btn_mrYes")->setChecked(true);
        QVERIFY(!note->isVisible());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // The default button's box is drawn marked: its caption takes clearly more ink than the
    // same box, ticked, drawn without the choice; taken back, the box is drawn as before.
    void defaultButtonIsDrawnBold() {
        QCheckBox* cancel = window->box("CB_MsgDlg_Btn_mbCancel");
        cancel->setChecked(true);
        const auto ink = [](const QImage& image) {
            qsizetype dark = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
                }
            }
            return dark;
        };
        const QImage plain = cancel->grab().toImage();
        defaultEntryOf(cancel)->trigger();
        const QImage chosen = cancel->grab().toImage().copy(plain.rect());
        QVERIFY2(
            ink(chosen) > ink(plain) * 5 / 4,
            qPrintable(QStringLiteral("ink %1 chosen, %2 not").arg(ink(chosen)).arg(ink(plain))));
        defaultEntryOf(cancel)->trigger();
        QCOMPARE(cancel->grab().toImage(), plain);
    }

    // Every box, chosen, shows its whole caption in bold within its group.
    void defaultButtonCaptionWhole() {
        for (int i = 0; i < kButtonCount; ++i) {
            QCheckBox* box = window->buttonBox(i);
            const std::string name(kDialogButtons[i].identifier);
            defaultEntryOf(box)->trigger();
            QVERIFY(box->font().bold());
            QVERIFY2(box->sizeHint().width() <= box->width(), name.c_str());
            QVERIFY2(box->geometry().right() <= box->parentWidget()->contentsRect().right(),
                     name.c_str());
        }
    }

    // The note on the caption, a '<>' comparison and a call inside a statement: shown while
    // the window holds them, kept by Start, cleared by its links, replaced by another call.
    void carriedNote() {
        QLabel* note = window->control<QLabel>("Label_MsgDlg_Carried");
        QVERIFY(!note->isVisible());
        QUORVEL_CHECK(setRequest("if MessageDlg('Title', 'Quit?', mtConfirmation, mbYesNo, "
                                 "0) <> mrYes then"));
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("Caption 'Title'")));
        QVERIFY(note->text().contains(QStringLiteral("Compares &lt;&gt;")));
        const std::string both = "if MessageDlg('Title', 'Quit?',\r\n   mtConfirmation, "
                                 "[mbYes,mbNo], 0) <> mrYes \r\n   then";
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(), both);
        QVERIFY(note->isVisible());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(), both);

        emit note->linkActivated(QStringLiteral("caption"));
        QVERIFY(note->isVisible());
        QVERIFY(!note->text().contains(QStringLiteral("Caption")));
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("if MessageDlg('Quit?',\r\n   mtConfirmation, [mbYes,mbNo], 0) "
                             "<> mrYes \r\n   then"));
        emit note->linkActivated(QStringLiteral("comparison"));
        QVERIFY(!note->isVisible());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("if MessageDlg('Quit?',\r\n   mtConfirmation, [mbYes,mbNo], 0) "
                             "= mrYes \r\n   then"));

        // A call inside a statement is noted, with nothing to clear: the text around it
        // stays as it is.
        QUORVEL_CHECK(setRequest("Ok := MessageDlg(SAsk, mtWarning, [mbYes], 0) = mrYes;"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString::fromUtf8(kEmbeddedNote));
        QUORVEL_CHECK(setRequest("MessageDlg('Plain', mtWarning, [mbOK], 0);"));
        QVERIFY(!note->isVisible());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // mbClose and mrClose, which have no box: named by the note, kept by Start, shown by
    // Preview after Help, and taken away by their link.
    void closeCarried() {
        QLabel* note = window->control<QLabel>("Label_MsgDlg_Carried");
        QUORVEL_CHECK(setRequest("if MessageDlg(SLostLink, mtError, [mbClose, mbHelp, mbRetry], "
                                 "0) = mrClose then"));
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().startsWith(QStringLiteral("mbClose, mrClose <a href=\"close\">")),
                 qPrintable(note->text()));
        window->box("CB_MsgDlg_Btn_mrRetry")->setChecked(true);
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("if MessageDlg(SLostLink,\r\n   mtError, [mbRetry,mbHelp,mbClose], 0) "
                             "= mrClose \r\n   then"));
        QStringList captions;
        testing::answerModals([&] { window->button("Button_MsgDlg_Preview")->click(); },
                              [&](QWidget* modal) {
                                  auto* dialog = qobject_cast<platform::TMessageForm*>(modal);
                                  QVERIFY(dialog);
                                  for (const QPushButton* b : dialog->buttons()) {
                                      captions << b->text();
                                  }
                                  testing::rejectModal(modal);
                              });
        QCOMPARE(captions, (QStringList{"&Retenter", "&Aide", "&Fermer"}));

        emit note->linkActivated(QStringLiteral("close"));
        QVERIFY(!note->isVisible());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("if MessageDlg(SLostLink,\r\n   mtError, [mbRetry,mbHelp], 0) "
                             "= mrRetry \r\n   then"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // The parts of a call that a compiler directive fixes: their controls are disabled and
    // the note names them with the directive; the next call set frees them again.
    void partsFixedByADirective() {
        const QByteArray call = "MessageDlg('Title', 'Quit?', mtWarning, [mbOK {$IFDEF X}, "
                                "mbHelp{$ENDIF}], {$IFDEF X}HelpId{$ELSE}0{$ENDIF});";
        const std::string text = call.toStdString();
        const auto reading = readAnyLeadingCall(text);
        QVERIFY(quorvel::callIn<LeadingCall>(reading) != nullptr);
        QUORVEL_CHECK(testing::setCall(*form, text, reading));
        QLabel* note = window->control<QLabel>("Label_MsgDlg_Carried");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("Buttons fixed by {$IFDEF X}")));
        QVERIFY(note->text().contains(QStringLiteral("Help context fixed by {$IFDEF X}")));
        QVERIFY(!window->box("CB_MsgDlg_Btn_mbOK")->isEnabled());
        QVERIFY(!window->box("CB_MsgDlg_Btn_mbHelp")->isEnabled());
        QVERIFY(!window->helpContextField()->isEnabled());
        QVERIFY(window->typeBox()->isEnabled());
        QVERIFY(!window->messageField()->isReadOnly());
        QVERIFY(window->box("CB_MsgDlg_Btn_mrOK")->isEnabled());

        QUORVEL_CHECK(setRequest("MessageDlg('Plain', mtWarning, [mbOK], 0);"));
        QVERIFY(window->box("CB_MsgDlg_Btn_mbOK")->isEnabled());
        QVERIFY(window->helpContextField()->isEnabled());
        QVERIFY(!note->isVisible());
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // The same on the MessageBox page: flags that hold a directive fix every flag control.
    void boxPartsFixedByADirective() {
        const std::string text = "Application.MessageBox('Go?', 'Q', MB_OK {$IFDEF MSWINDOWS}or "
                                 "MB_SYSTEMMODAL{$ENDIF});";
        const auto reading = readAnyLeadingCall(text);
        const auto* read = quorvel::callIn<LeadingMessageBoxCall>(reading);
        QVERIFY(read != nullptr);
        QUORVEL_CHECK(testing::setCall(*form, text, reading));
        TMessageBoxPage& page = testing::messageBoxPage(*form);
        const auto control = [&](const char* name) {
            QWidget* widget = page.findChild<QWidget*>(QString::fromLatin1(name));
            return widget != nullptr && widget->isEnabled();
        };
        QVERIFY(!control("CB_MsgBox_Icon"));
        QVERIFY(!control("CB_MsgBox_Buttons"));
        QVERIFY(!control("CB_MsgBox_Modality"));
        QVERIFY(control("Edit_MsgBox_Caption"));
        QLabel* note = page.findChild<QLabel*>(QStringLiteral("Label_MsgBox_Carried"));
        QVERIFY(note != nullptr && note->isVisible());
        QVERIFY(note->text().contains(QStringLiteral("Flags fixed by {$IFDEF MSWINDOWS}")));
        testing::setRequest(*form, read->request);
        QVERIFY(control("CB_MsgBox_Icon"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }

    // A long caption is cut short and one over lines shown on one, in the note, which keeps
    // to its place beside the label.
    void carriedNoteKeepsItsPlace_data() {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("starts");
        QTest::newRow("long literal caption") << "if MessageDlg('" + QByteArray(300, 'W') +
                                                     "', 'Msg', mtWarning, [mbOK], 0) <> mrOk then"
                                              << "Caption 'WWW";
        QTest::newRow("code caption over lines")
            << QByteArray("if MessageDlg(rsTitle +\r\n  ' (2)', 'Msg', mtWarning, [mbOK], 0) "
                          "<> mrOk then")
            << "Caption rsTitle + ";
        QTest::newRow("inside a statement") << "Ok := MessageDlg('" + QByteArray(300, 'W') +
                                                   "', SAsk, mtWarning, [mbOK], 0) = mrOk;"
                                            << "Caption 'WWW";
    }
    void carriedNoteKeepsItsPlace() {
        QFETCH(QByteArray, call);
        QFETCH(QString, starts);
        QLabel* note = window->control<QLabel>("Label_MsgDlg_Carried");
        const QRect place = note->geometry();
        QUORVEL_CHECK(setRequest(call));
        QVERIFY(note->isVisible());
        QCOMPARE(note->geometry(), place);
        const QString shown = QTextDocumentFragment::fromHtml(note->text()).toPlainText();
        QVERIFY2(shown.startsWith(starts), qPrintable(shown));
        QVERIFY2(!shown.contains(u'\n') && !shown.contains(u'\r'), qPrintable(shown));
        QVERIFY2(note->fontMetrics().horizontalAdvance(shown) <= place.width(), qPrintable(shown));
        QVERIFY(!place.intersects(window->control<QWidget>("LabelMessageDlgText")->geometry()));
        QVERIFY(!place.intersects(window->messageField()->geometry()));
    }

    // Set from a call, the window shows its code message as code; the preview's dialog has
    // the caption as its title and the default button as its default, with the focus.
    void previewShowsCaptionAndDefault() {
        QUORVEL_CHECK(setRequest("MessageDlg(rsTitle + ' 2', 'Save ' + Name + '?', "
                                 "mtConfirmation, mbYesNoCancel, 0, mbNo);"));
        QVERIFY(window->messageField()->hasCodeLook());
        QVERIFY(window->control<QAction>("MenuMsgDlg_MessageIsCode")->isChecked());
        QVERIFY(window->box("CB_MsgDlg_Btn_mbNo")->font().bold());
        QString title;
        QString text;
        QString defaultButton;
        QString focused;
        testing::answerModals([&] { window->button("Button_MsgDlg_Preview")->click(); },
                              [&](QWidget* modal) {
                                  auto* dialog = qobject_cast<platform::TMessageForm*>(modal);
                                  QVERIFY(dialog);
                                  title = dialog->windowTitle();
                                  text = dialog->messageText()->text();
                                  defaultButton = dialog->defaultButton()->text();
                                  focused =
                                      qobject_cast<QPushButton*>(dialog->focusWidget())->text();
                                  testing::rejectModal(modal);
                              });
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(title, QString::fromUtf8("\u00abrsTitle\u00bb 2"));
        QCOMPARE(text, QString::fromUtf8("Save \u00abName\u00bb?"));
        QCOMPARE(defaultButton, QStringLiteral("&Non"));
        QCOMPARE(focused, QStringLiteral("&Non"));

        // Another call set shows what it holds, and no more.
        QUORVEL_CHECK(setRequest("MessageDlg('Plain', mtWarning, [mbYes, mbNo], 0);"));
        QVERIFY(!window->messageField()->hasCodeLook());
        QVERIFY(!window->control<QAction>("MenuMsgDlg_MessageIsCode")->isChecked());
        QVERIFY(!window->box("CB_MsgDlg_Btn_mbNo")->font().bold());
        QVERIFY(!defaultEntryOf(window->box("CB_MsgDlg_Btn_mbNo"))->isChecked());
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
        testing::setRequest(*form, request);
        QCOMPARE(window->typeBox()->ItemIndex(), -1);
        QCOMPARE(window->typeBox()->currentText(), QString());
        QVERIFY(window->MsgDlg_Start());
        QCOMPARE(window->pane()->wholeText(),
                 std::string("MessageDlg('a' + #13#10 + 'b' + #13#10 + 'c',\r\n"
                             "  mtInformation, [mbOk], 0);"));
        QCOMPARE(window->helpContextField()->text(), QString());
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

    // Editing a file in a code page, Start and Preview on either page refuse a text that the
    // page cannot hold: the message names its character, the pane stays empty and the text
    // kept is that of the last Start that wrote one. Copy puts the pane's text as it shows.
    void textTheFilesEncodingCannotHoldIsRefused() {
        form->setWriteCheck([](std::string_view text) -> std::optional<std::string> {
            const auto written = CodePage::ansi().encode(text);
            if (const auto* problem = std::get_if<Unencodable>(&written)) {
                return unencodableMessage(*problem);
            }
            return std::nullopt;
        });
        setRequest("MessageDlg('Caf\xc3\xa9 \xe2\x82\xac', mtError, [mbOK], 0);");
        window->button("Button_MsgDlg_Start")->click();
        const std::string held = "MessageDlg('Caf\xc3\xa9 \xe2\x82\xac',\r\n  mtError, [mbOk], 0);";
        QCOMPARE(window->pane()->wholeText(), held);
        QCOMPARE(form->generatedText(), held);

        const QString refused = QStringLiteral("Erreur|The character '\u0142' (U+0142) cannot be "
                                               "written in windows-1252, the file's encoding.");
        window->messageField()->setPlainText(QStringLiteral("Caf\u00e9 \u0142"));
        for (const char* command : {"Button_MsgDlg_Start", "Button_MsgDlg_Preview"}) {
            QCOMPARE(dialogsShown([&] { window->button(command)->click(); }), QStringList{refused});
            QCOMPARE(window->pane()->lineCount(), 0);
            QCOMPARE(form->generatedText(), held);
        }

        MessageBoxRequest box;
        box.message = "\xc5\x82";
        testing::setRequest(*form, box);
        auto* page = form->findChild<TMessageBoxPage*>();
        QVERIFY(page);
        window->pane()->setWholeText(std::string("x"));
        QCOMPARE(dialogsShown([&] { QVERIFY(!page->MsgBox_Start()); }), QStringList{refused});
        QCOMPARE(window->pane()->lineCount(), 0);
        QCOMPARE(dialogsShown([&] { QVERIFY(!page->MsgBox_Preview()); }), QStringList{refused});
        QCOMPARE(form->generatedText(), held);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    }
};

QUORVEL_TEST_MAIN(TestMainFormEdit)
#include "tst_mainform_edit.moc"
