// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen never dies of its input: arbitrary bytes in the message file end in the
// generator's text or the refusal, and a standard output that cannot be written ends in
// the status the usage names, never in a signal. Bad command lines are in the command
// line's own tests.
#include "cli/options.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace quorvel;

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// quorvel-gen's answer to args, in-process.
Run gen(const QStringList& args) {
    QList<QByteArray> storage;
    for (const QString& a : args) {
        storage << a.toLocal8Bit();
    }
    std::vector<char*> argv;
    for (QByteArray& a : storage) {
        argv.push_back(a.data());
    }
    const cli::Outcome outcome = cli::execute(argv);
    return {outcome.status, QByteArray::fromStdString(outcome.out),
            QByteArray::fromStdString(outcome.err)};
}

// Runs quorvel-gen with stdout_fd as its standard output and SIGPIPE at its default
// action; the wait status.
int spawnWithStdout(const QStringList& args, int stdoutFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    QList<QByteArray> storage{QByteArray(QUORVEL_GEN)};
    for (const QString& a : args) {
        storage << a.toLocal8Bit();
    }
    std::vector<char*> argv;
    for (QByteArray& a : storage) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QUORVEL_GEN, &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// The message's place in the code text for bytes read from a file: every line break (CR LF,
// a lone CR, a lone LF) ends a line; both ends lose every byte up to 32 (blanks, control
// characters); apostrophes are doubled; the lines are joined with nothing, or with the
// line-break constant under Break Lines.
QByteArray quotedMessage(QByteArray bytes, bool breakLines) {
    bytes.replace("\r\n", "\n").replace('\r', '\n');
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && static_cast<uchar>(bytes[begin]) <= 32) {
        ++begin;
    }
    while (end > begin && static_cast<uchar>(bytes[end - 1]) <= 32) {
        --end;
    }
    QByteArray text = bytes.mid(begin, end - begin);
    text.replace("'", "''");
    text.replace("\n", breakLines ? "' + #13#10 + '" : "");
    return text;
}

} // namespace

class TestCliRobustness : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The path of a new file in dir that holds bytes; an empty string where it cannot be
    // written, for the caller to fail its test function on.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return {};
        }
        return file.fileName();
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Whatever bytes the message file holds, the output is the call with those bytes in
    // place (status 0), or the refusal when the file is empty (status 1).
    void arbitraryMessageBytes() {
        QRandomGenerator random(20240611);
        QList<QByteArray> messages{QByteArray(), QByteArray(4096, '\0'), QByteArray("\r\r\n\n\r"),
                                   QByteArray("\xff\xfe\xc0\x80\xed\xa0\x80 \xf4\x90\x80\x80"),
                                   QByteArray(1 << 20, '\'')};
        for (int i = 0; i < 150; ++i) {
            QByteArray bytes(random.bounded(1, 3000), Qt::Uninitialized);
            for (char& c : bytes) {
                c = static_cast<char>(random.bounded(256));
            }
            messages << bytes;
        }
        const QStringList shapes{"message", "then", "case"};
        for (int i = 0; i < messages.size(); ++i) {
            const QString path = writeFile(QStringLiteral("message%1").arg(i), messages[i]);
            QVERIFY2(!path.isEmpty(), "cannot write a message file");
            const QString shape = shapes[i % shapes.size()];
            const QStringList args{"-f", path, "-s", shape, "-b", "yes,no", "-r", "no"};
            const bool breakLines = i % 2;
            const Run run = gen(args + (breakLines ? QStringList{"-l"} : QStringList{}));
            // Buttons Yes and No, return value No; any message that is not empty is ready.
            const QByteArray quoted = quotedMessage(messages[i], breakLines);
            QByteArray expected;
            if (!messages[i].isEmpty()) {
                const QByteArray call = "MessageDlg('" + quoted + "',\r\n";
                if (shape == "message") {
                    expected = call + "  mtInformation, [mbYes,mbNo], 0);";
                } else if (shape == "then") {
                    expected =
                        "if " + call + "   mtInformation, [mbYes,mbNo], 0) = mrNo \r\n   then";
                } else {
                    expected = "case " + call +
                               "     mtInformation, [mbYes,mbNo], 0) of\r\n  mrNo: ;\r\nend;";
                }
            }
            const QByteArray context = "message " + QByteArray::number(i) + ": " + run.err;
            QVERIFY2(run.status == (messages[i].isEmpty() ? 1 : 0), context.constData());
            QVERIFY2(run.out == expected, context.constData());
        }
    }

    // Whatever code --message-code or --caption-code gives, the output is the call with
    // that code in place, trimmed and with CR LF line breaks (status 0), or the refusal
    // followed by why the code cannot stand there (status 1). The code is made of pieces
    // that make it read as one expression or not.
    void arbitraryCode() {
        QRandomGenerator random(20261215);
        // Pieces that keep one expression, twice as likely as those that may break it.
        const QList<QByteArray> harmless{"'a'", "''''",  "+",          " ",    "Name",    "F(x)",
                                         "#13", "#$0A",  "sLineBreak", "\n",   "\r\n",    "\r",
                                         "\t",  "{ c }", "(* c *)",    "\x01", "\xc3\xa9"};
        const QList<QByteArray> breaking{"'", "(", ")", "[", "]", ",", ";", "{", "// c", "*"};
        const QList<QByteArray> pieces = harmless + harmless + breaking;
        int refused = 0;
        for (int i = 0; i < 400; ++i) {
            QByteArray code;
            for (int n = random.bounded(0, 8); n > 0; --n) {
                code += pieces[random.bounded(pieces.size())];
            }
            // The caption's turn keeps M as the message; the message's turn has none besides.
            const bool asCaption = i % 2;
            QStringList args{"-s", "message", asCaption ? "--caption-code" : "--message-code",
                             QString::fromUtf8(code)};
            if (asCaption) {
                args << "--message-code=M";
            }
            const Run run = gen(args);
            QByteArray inPlace = code;
            inPlace.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
            while (!inPlace.isEmpty() && static_cast<uchar>(inPlace.front()) <= 32) {
                inPlace.remove(0, 1);
            }
            while (!inPlace.isEmpty() && static_cast<uchar>(inPlace.back()) <= 32) {
                inPlace.chop(1);
            }
            const QByteArray context = "code " + QByteArray::number(i) + ": " + run.err;
            if (run.status == 1) {
                ++refused;
                const QByteArray reason = QByteArray("You have not entered all the necessary "
                                                     "data.\nquorvel-gen: the ") +
                                          (asCaption ? "caption" : "message") +
                                          " code is not one expression: ";
                QVERIFY2(run.err.startsWith(reason), context.constData());
                QVERIFY2(run.err.count('\n') == 2, context.constData());
                QVERIFY2(run.out.isEmpty(), context.constData());
                continue;
            }
            QVERIFY2(run.status == 0, context.constData());
            const QByteArray call = "MessageDlg(" + inPlace + (asCaption ? ", M" : "");
            QVERIFY2(run.out == call + ",\r\n  mtInformation, [mbOk], 0);", context.constData());
        }
        // Both answers come up.
        QVERIFY2(refused > 40 && refused < 360, QByteArray::number(refused).constData());
    }

    // A standard output that cannot be written: a full device, or a pipe whose reader has
    // gone; also for the usage and the version.
    void unwritableOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("call") << QStringList{"-m", "Hello"};
        QTest::newRow("long call") << QStringList{"-f", "LARGE"};
        QTest::newRow("usage") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
    }
    void unwritableOutput() {
        QFETCH(QStringList, args);
        if (args.contains("LARGE")) {
            const QString path = writeFile(QStringLiteral("large"), QByteArray(1 << 20, 'x'));
            QVERIFY2(!path.isEmpty(), "cannot write the message file");
            args.replace(1, path);
        }
        const int full = open("/dev/full", O_WRONLY);
        QVERIFY(full >= 0);
        const int fullStatus = spawnWithStdout(args, full);
        close(full);
        QVERIFY2(WIFEXITED(fullStatus), "ended by a signal");
        QCOMPARE(WEXITSTATUS(fullStatus), 3);

        int ends[2];
        QVERIFY(pipe(ends) == 0);
        close(ends[0]); // the reader is gone before anything is written
        const int pipeStatus = spawnWithStdout(args, ends[1]);
        close(ends[1]);
        QVERIFY2(WIFEXITED(pipeStatus), "ended by a signal");
        QCOMPARE(WEXITSTATUS(pipeStatus), 3);
    }
};

QTEST_GUILESS_MAIN(TestCliRobustness)
#include "tst_cli_robustness.moc"
