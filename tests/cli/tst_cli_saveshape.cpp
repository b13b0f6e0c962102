// What the runner's --save writes over a file it read with --in: the file's line breaks and mark
// kept, UTF-8 unless --save-encoding says otherwise, --bom still forcing a mark; and saves to
// long names and hard-linked files.
#include "support/clirun.h"
#include "support/shapecases.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace vorlane;

class TestCliSaveShape : public QObject
{
    Q_OBJECT
private slots:
    void saveKeepsShape_data();
    void saveKeepsShape();
    void optionsStillForce_data();
    void optionsStillForce();
    void longNameAndHardLink();
};

void TestCliSaveShape::saveKeepsShape_data()
{
    addShapeColumns();
    addShapeRows();
}

// --in F --save F keeps F's shape, in F's own encoding when --save-encoding names it; saved
// elsewhere without --save-encoding it is UTF-8 in the same shape.
void TestCliSaveShape::saveKeepsShape()
{
    const auto [file, reread, own, kept, utf8] = currentShapeRow();
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("note.txt")), file);
    const QStringList readArgs = reread.isEmpty() ? QStringList{"--in", path}
                                                  : QStringList{"--in", path, "--reread", reread};

    const QString other = dir.filePath(QStringLiteral("other.txt"));
    CliRun r = runCli(readArgs + QStringList{"--save", other});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFileBytes(other), utf8);

    QStringList args = readArgs + QStringList{"--save", path};
    if (!own.isEmpty())
        args << "--save-encoding" << own;
    r = runCli(args);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFileBytes(path), kept);
}

void TestCliSaveShape::optionsStillForce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("--bom on an LF file") << QByteArray("a\nb\n") << QStringList{"--bom"}
                                         << QByteArray("\xEF\xBB\xBF"
                                                       "a\nb\n");
    QTest::newRow("Shift_JIS from an LF file with a mark")
        << QByteArray("\xEF\xBB\xBF日\n") << QStringList{"--save-encoding", "Shift_JIS"}
        << QByteArray("\x93\xFA\n");
    QTest::newRow("UTF-8 named keeps the mark")
        << QByteArray("\xEF\xBB\xBFx\r\n") << QStringList{"--save-encoding", "UTF-8"}
        << QByteArray("\xEF\xBB\xBFx\r\n");
}

void TestCliSaveShape::optionsStillForce()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("f")), file);
    const CliRun r = runCli(QStringList{"--in", path, "--save", path} + options);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFileBytes(path), saved);
}

// A name of 84 kanji (252 bytes) is saved; a hard-linked file gets the text under both names.
void TestCliSaveShape::longNameAndHardLink()
{
    QTemporaryDir dir;
    const QString longName = dir.filePath(QString(84, u'日'));
    CliRun r = runCli({"--save", longName}, "x\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFileBytes(longName), QByteArray("x\n"));

    const QString a = writeFileBytes(dir.filePath(QStringLiteral("a")), "old\n");
    const QString b = dir.filePath(QStringLiteral("b"));
    QCOMPARE(::link(QFile::encodeName(a).constData(), QFile::encodeName(b).constData()), 0);
    r = runCli({"--save", a}, "new\n");
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFileBytes(b), QByteArray("new\n"));
}

QTEST_GUILESS_MAIN(TestCliSaveShape)
#include "tst_cli_saveshape.moc"
