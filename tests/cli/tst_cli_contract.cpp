// The runner's contract at its edges: inputs it refuses, bounded reads, failed writes, one decoder
// for every input, the selection fix-up, and files it will not overwrite.
#include "support/clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using vorlane::CliRun;
using vorlane::runCli;

class TestCliContract : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void refused_data();
    void refused();
    void failedWriteToStandardOutput();
    void oneDecoderForEveryInput();
    void selectionFixup_data();
    void selectionFixup();
    void guessedUtf16IsNotOverwritten();
    void oneByteOrderMark_data();
    void oneByteOrderMark();
    void typingAfterAJoinedLineBreak();

private:
    QTemporaryDir m_dir;
    QString m_sparse;
};

void TestCliContract::initTestCase()
{
    // A 3 GB file that takes no room: it must be refused before it is read.
    m_sparse = m_dir.filePath(QStringLiteral("sparse.bin"));
    QFile f(m_sparse);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(qint64(3) << 30));
}

// Bad usage and inputs that can never fit: exit 2 with one line on standard error, quickly.
void TestCliContract::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    const QByteArray small("abc");
    QTest::newRow("blank inside a selection") << QStringList{"--select", " 1:2"} << small;
    QTest::newRow("signed selection") << QStringList{"--select", "+1:2"} << small;
    QTest::newRow("empty input path") << QStringList{"--in", ""} << small;
    QTest::newRow("empty save path") << QStringList{"--save", ""} << small;
    QTest::newRow("answer no dialog took")
        << QStringList{"--answer", "count=2", "ID_TO_UPPER"} << small;
    QTest::newRow("standard input past the limit")
        << QStringList{"ID_TO_UPPER"} << QByteArray(3 * 0xFFFFF + 4, 'a');
    QTest::newRow("endless device as UTF-16")
        << QStringList{"--utf16", "--in", "/dev/zero", "ID_TO_UPPER"} << small;
    QTest::newRow("endless device as clipboard")
        << QStringList{"--clipboard-file", "/dev/zero", "ID_EDIT_PASTE"} << small;
    QTest::newRow("huge sparse file as UTF-16")
        << QStringList{"--utf16", "--in", "@sparse"} << small;
    QTest::newRow("huge sparse file as clipboard")
        << QStringList{"--clipboard-file", "@sparse", "ID_EDIT_PASTE"} << small;
}

void TestCliContract::refused()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    args.replaceInStrings(QStringLiteral("@sparse"), m_sparse);
    QElapsedTimer t;
    t.start();
    const CliRun r = runCli(args, input);
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count('\n'), 1);
    QVERIFY2(t.elapsed() < 5000, "refused only after reading far too much");
}

// A write to standard output that fails (a full disk) is an error, not a cut result.
void TestCliContract::failedWriteToStandardOutput()
{
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(VORLANE_CLI), {"ID_TO_UPPER"});
    p.write(QByteArray(100000, 'a'));
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 2);
    QCOMPARE(p.readAllStandardError().count('\n'), 1);

    p.start(QStringLiteral(VORLANE_CLI), {"--json", "ID_TO_UPPER"});
    p.write("a");
    p.closeWriteChannel();
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 2);
}

// Standard input and --in decode UTF-8 alike, invalid and surrogate forms included.
void TestCliContract::oneDecoderForEveryInput()
{
    const QByteArray bytes("x\xed\xb0\x80y\xe3\x81\x82");
    const QString path = m_dir.filePath(QStringLiteral("decode.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const CliRun fromStdin = runCli({"--json"}, bytes);
    const CliRun fromFile = runCli({"--json", "--in", path});
    QCOMPARE(fromStdin.exitCode, 0);
    const QString a = QJsonDocument::fromJson(fromStdin.out).object().value("text").toString();
    const QString b = QJsonDocument::fromJson(fromFile.out).object().value("text").toString();
    QCOMPARE(a, QStringLiteral("x") + QChar(0xDC00) + QStringLiteral("yあ"));
    QCOMPARE(a, b);
}

// A boundary inside a surrogate pair or between CR and LF moves to the start of the pair, as in
// the window, before any command runs.
void TestCliContract::selectionFixup_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("caretAtStart");
    // "a", U+1F600 (units 1-2), CR LF (units 3-4), "b"
    QTest::newRow("start inside the pair") << "2:5" << 1 << 5 << false;
    QTest::newRow("end inside the pair") << "0:2" << 0 << 1 << false;
    QTest::newRow("caret between CR and LF") << "4:4" << 3 << 3 << false;
    QTest::newRow("reversed, both inside") << "4:2" << 1 << 3 << true;
    QTest::newRow("boundaries already whole") << "1:3" << 1 << 3 << false;
}

void TestCliContract::selectionFixup()
{
    QFETCH(QString, select);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, caretAtStart);
    const CliRun r = runCli({"--json", "--select", select}, "a\xf0\x9f\x98\x80\r\nb");
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.value("selStart").toInt(), start);
    QCOMPARE(o.value("selEnd").toInt(), end);
    QCOMPARE(o.value("caretAtStart").toBool(), caretAtStart);

    // A command sees the fixed selection: deleting it never leaves half a pair or a lone CR.
    const CliRun cut =
        runCli({"--json", "--select", select, "ID_EDIT_CUT"}, "a\xf0\x9f\x98\x80\r\nb");
    QCOMPARE(cut.exitCode, 0);
    const QString text = QJsonDocument::fromJson(cut.out).object().value("text").toString();
    QVERIFY(!text.contains(QChar(0xD83D)) || text.contains(QChar(0xDE00)));
    QVERIFY(!text.contains(u'\n') || text.contains(QStringLiteral("\r\n")));
}

// A file read as UTF-16 only by guess is not overwritten as UTF-8 by its own run.
void TestCliContract::guessedUtf16IsNotOverwritten()
{
    const QByteArray bytes("\x80\x80"
                           "ab");
    const QString path = m_dir.filePath(QStringLiteral("guessed.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const CliRun same = runCli({"--in", path, "--save", path, "ID_TO_UPPER"});
    QCOMPARE(same.exitCode, 2);
    QCOMPARE(same.err.count('\n'), 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    f.close();

    const QString other = m_dir.filePath(QStringLiteral("other.txt"));
    QCOMPARE(runCli({"--in", path, "--save", other, "ID_TO_UPPER"}).exitCode, 0);
    QVERIFY(QFile::exists(other));
}

// --bom writes one mark, also when the note itself begins with U+FEFF.
void TestCliContract::oneByteOrderMark_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("raw UTF-16 starting with U+FEFF") << QStringList{"--utf16"}
                                                     << QByteArray("\xff\xfe"
                                                                   "a\0b\0",
                                                                   6);
    QTest::newRow("raw UTF-16 without it") << QStringList{"--utf16"} << QByteArray("a\0b\0", 4);
    QTest::newRow("UTF-8 with its mark") << QStringList{}
                                         << QByteArray("\xef\xbb\xbf"
                                                       "ab");
}

void TestCliContract::oneByteOrderMark()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    const QString path = m_dir.filePath(QStringLiteral("bom.txt"));
    const CliRun r = runCli(args + QStringList{"--save", path, "--bom"}, input);
    QCOMPARE(r.exitCode, 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xef\xbb\xbf"
                                     "ab"));
}

// A cut that joins a lone CR and a lone LF leaves the caret after the new line break, as in the
// window: what comes next goes after it instead of splitting it again.
void TestCliContract::typingAfterAJoinedLineBreak()
{
    const CliRun r =
        runCli({"--json", "--select", "2:3", "ID_EDIT_CUT", "ID_EDIT_PASTE"}, "a\rX\nb");
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    QCOMPARE(o.value("text").toString(), QStringLiteral("a\r\nXb"));
    QCOMPARE(o.value("selStart").toInt(), 4);
}

QTEST_GUILESS_MAIN(TestCliContract)
#include "tst_cli_contract.moc"
