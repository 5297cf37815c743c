// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

// quorvel-gen never dies of its input: arbitrary bytes in the message file end in the
// generator's text or the refusal, and a standard output that cannot be written ends in
// the status the usage names, never in a signal. Bad command lines are in the command
// line's own tests.
#include "cli/options.h"
#include "core/generator.h"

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

} // namespace

class TestCliRobustness : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        return file.fileName();
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    // Whatever bytes the message file holds, the output is the generator's text for them
    // (status 0), or the refusal when the file is empty (status 1).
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
            const QString shape = shapes[i % shapes.size()];
            const QStringList args{"-f", path, "-s", shape, "-b", "yes,no", "-r", "no"};
            const Run run = gen(args + (i % 2 ? QStringList{"-l"} : QStringList{}));
            DialogRequest request;
            request.message = normalizeLineBreaks(messages[i].toStdString());
            request.shape = i % 3 == 0   ? CallShape::Message
                            : i % 3 == 1 ? CallShape::MessageThen
                                         : CallShape::MessageCase;
            request.buttons = {};
            request.buttons[6] = request.buttons[7] = true; // Yes, No
            request.returnValues = {};
            request.returnValues[6] = true; // No
            request.breakLines = i % 2;
            const std::optional<std::string> expected = generate(request);
            const QByteArray context = "message " + QByteArray::number(i) + ": " + run.err;
            QVERIFY2(run.status == (expected ? 0 : 1), context.constData());
            QVERIFY2(run.out == QByteArray::fromStdString(expected.value_or("")),
                     context.constData());
        }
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
            args.replace(1, writeFile(QStringLiteral("large"), QByteArray(1 << 20, 'x')));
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
