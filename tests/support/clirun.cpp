/*
 * Runs the command-line program named by VORLANE_CLI as a child process with the given arguments
 * and standard input, and checks one data-table row per run. addCliCaseColumns must declare the
 * columns in the _data function before checkCliCase fetches them in the test function.
 */
#include "clirun.h"

#include <QProcess>
#include <QTest>

namespace vorlane {

CliRun runCli(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral(VORLANE_CLI), args);
    p.write(input);
    // Closing the write channel ends standard input, so a program that reads to its end can
    // finish.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000))
        return {-1, {}, "timeout"};
    // The exit code counts only after a normal exit; a crash gives -2.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

void addCliCaseColumns()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
}

void checkCliCase()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const CliRun r = runCli(args, input.toUtf8());
    QCOMPARE(r.exitCode, exitCode);
    // On failure only a part of standard error must match, through contains.
    if (exitCode == 0)
        QCOMPARE(QString::fromUtf8(r.out), output);
    else
        QVERIFY2(QString::fromUtf8(r.err).contains(output), r.err.constData());
}

} // namespace vorlane
