// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// The yardstick for the application's own start-up cost: a Qt Widgets window of the main
// window's outer size (416 x 577) that holds one QScintilla widget of the output pane's
// size (416 x 224) at the pane's place, with the pane's text font ("Courier New" 13 px,
// replaced by "Liberation Mono" where the system lacks it, as the application does) and
// one line of text, so that the face is really loaded and drawn. What no program with
// this pane can avoid. startup.sh ends it right after its first paint, as it ends the
// application.
#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScreen>
#include <Qsci/qsciscintilla.h>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString courier = QStringLiteral("Courier New");
    if (!QFontDatabase::families().contains(courier, Qt::CaseInsensitive)) {
        QFont::insertSubstitution(courier, QStringLiteral("Liberation Mono"));
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pane window"));
    window.setFixedSize(416, 577);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    auto* pane = new QsciScintilla(client);
    pane->setGeometry(0, 577 - 224, 416, 224);
    // QScintilla takes point sizes; 13 px at the screen's dots per inch.
    QFont font(courier);
    font.setPointSizeF(13 * 72.0 / qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    font.setStyleHint(QFont::TypeWriter);
    pane->setFont(font);
    pane->setText(QStringLiteral("if MessageDlg('Hello', mtInformation, [mbOK], 0) = mrOk then"));
    pane->setReadOnly(true);

    window.show();
    return QApplication::exec();
}
