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
    void newFileLineEnds_data();
    void newFileLineEnds();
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

void TestCliSaveShape::newFileLineEnds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("fromFile"); // --in, else standard input
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("stdin without breaks")
        << QByteArray("a\tb") << false << QStringList() << QByteArray("a\nb");
    QTest::newRow("stdin without breaks, CR LF set")
        << QByteArray("a\tb") << false << QStringList{"--set", "newFileCrLf=1"}
        << QByteArray("a\r\nb");
    QTest::newRow("stdin with LF")
        << QByteArray("x\na\tb") << false << QStringList() << QByteArray("x\na\nb");
    QTest::newRow("stdin with CR LF, as given")
        << QByteArray("x\r\na\tb") << false << QStringList() << QByteArray("x\r\na\r\nb");
    QTest::newRow("file without breaks")
        << QByteArray("a\tb") << true << QStringList() << QByteArray("a\nb");
    QTest::newRow("file with CR LF keeps them")
        << QByteArray("x\r\na\tb") << true << QStringList{"--set", "newFileCrLf=0"}
        << QByteArray("x\r\na\r\nb");
}

// Tabs become line breaks: what a save writes for them follows the input's breaks, and the
// new-file line ends (LF, or CR LF with newFileCrLf) where it had none.
void TestCliSaveShape::newFileLineEnds()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, fromFile);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    QStringList args = options + QStringList{"--save", out, "ID_TABS_TO_LINE_BREAKS"};
    const CliRun r =
        fromFile ? runCli(
            QStringList{"--in", writeFileBytes(dir.filePath(QStringLiteral("in")), input)} + args)
                 : runCli(args, input);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFileBytes(out), saved);
}

QTEST_GUILESS_MAIN(TestCliSaveShape)
#include "tst_cli_saveshape.moc"
