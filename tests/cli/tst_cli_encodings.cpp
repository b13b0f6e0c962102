// The runner's --reread and --save-encoding on files made by iconv.
#include "support/clirun.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using vorlane::CliRun;
using vorlane::iconvFromUtf8;
using vorlane::readFileBytes;
using vorlane::runCli;
using vorlane::writeFileBytes;

namespace {

// Checks the runner's reading with --reread and writing with --save-encoding against bytes that
// iconv makes from this sample text. The sample mixes ASCII, kana, kanji and full-width signs,
// with CR LF breaks. Every file goes into one temporary folder, m_dir, through writeFile and
// readFile. A refused save must exit 2, report how many characters could not be written and leave
// the target as it was. Misused options must exit 2 with a message.
const QString kText =
    QStringLiteral("ASCII 123\r\nひらがな カタカナ 漢字\r\n「全角」（１２３）\r\n");

} // namespace

class TestCliEncodings : public QObject
{
    Q_OBJECT
private slots:
    void reread_data();
    void reread();
    void saveWithEncoding_data();
    void saveWithEncoding();
    void savedAsOtherEncodersWrite_data();
    void savedAsOtherEncodersWrite();
    void saveRefusedKeepsOldFile();
    void badUsage_data();
    void badUsage();

private:
    // Kept for the life of the test object and shared by every test here, so names such as in.txt
    // are rewritten from row to row.
    QTemporaryDir m_dir;
    QString writeFile(const QString &name, const QByteArray &bytes);
    QByteArray readFile(const QString &path);
};

QString TestCliEncodings::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileBytes(m_dir.filePath(name), bytes);
}

QByteArray TestCliEncodings::readFile(const QString &path)
{
    return readFileBytes(path);
}

void TestCliEncodings::reread_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("EUC-JP") << iconvFromUtf8("EUC-JP", kText) << "EUC-JP";
    QTest::newRow("ISO-2022-JP") << iconvFromUtf8("ISO-2022-JP", kText) << "ISO-2022-JP";
    QTest::newRow("UTF-16BE") << iconvFromUtf8("UTF-16BE", kText) << "UTF-16BE";
    // The byte-order mark must not reach the output, and the lower-case encoding name must still
    // read correctly.
    QTest::newRow("UTF-16BE with byte-order mark")
        << QByteArray("\xFE\xFF") + iconvFromUtf8("UTF-16BE", kText) << "utf-16be";
}

void TestCliEncodings::reread()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    const QString in = writeFile(QStringLiteral("in.txt"), bytes);
    const CliRun r = runCli({"--in", in, "--reread", encoding});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.out), kText);
}

void TestCliEncodings::saveWithEncoding_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("iconvName");
    // Shift_JIS saves are compared with iconv's CP932 output for the same text.
    QTest::newRow("Shift_JIS") << "Shift_JIS" << QByteArray("CP932");
    QTest::newRow("EUC-JP") << "EUC-JP" << QByteArray("EUC-JP");
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray("UTF-8");
}

void TestCliEncodings::saveWithEncoding()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, iconvName);
    const QString out = m_dir.filePath(QStringLiteral("out.txt"));
    const CliRun r = runCli({"--save", out, "--save-encoding", encoding}, kText.toUtf8());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFile(out), iconvFromUtf8(iconvName.constData(), kText));
}

void TestCliEncodings::savedAsOtherEncodersWrite_data()
{
    QTest::addColumn<QByteArray>("input"); // standard input, or the file IN
    QTest::addColumn<QStringList>("args"); // OUT is the saved file
    QTest::addColumn<QByteArray>("saved"); // empty: refused, nothing written
    const QByteArray kanji = QStringLiteral("丨№").toUtf8();
    QTest::newRow("EUC-JP: an IBM extension kanji and the numero sign in standard form")
        << kanji << QStringList{"--save", "OUT", "--save-encoding", "EUC-JP"}
        << iconvFromUtf8("EUC-JP", QString::fromUtf8(kanji));
    QTest::newRow("Shift_JIS: control characters as themselves")
        << QByteArray("a\x1a\x1c\x7f") << QStringList{"--save", "OUT", "--save-encoding", "SJIS"}
        << QByteArray("a\x1a\x1c\x7f");
    QTest::newRow("Shift_JIS: the JIS wave dash and minus")
        << QStringLiteral("\u301C\u2212").toUtf8()
        << QStringList{"--save", "OUT", "--save-encoding", "SJIS"}
        << QByteArray("\x81\x60\x81\x7C");
    // A lead byte followed by a space cannot be decoded, so the reread note holds one damaged
    // character and the save is refused.
    QTest::newRow("Shift_JIS re-read with a broken pair: the damage is not saved")
        << QByteArray("ok\x82\x20end")
        << QStringList{"--in", "IN", "--reread", "SJIS", "--save", "OUT", "--save-encoding", "SJIS"}
        << QByteArray();
    QTest::newRow("EUC-JP re-read with a broken pair: the damage is not saved")
        << QByteArray("ok\xA4\x20end") << QStringList{"--in",   "IN",  "--reread",        "EUC-JP",
                                                      "--save", "OUT", "--save-encoding", "SJIS"}
        << QByteArray();
}

void TestCliEncodings::savedAsOtherEncodersWrite()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, saved);
    const QString in = writeFile(QStringLiteral("in.bin"), input);
    const QString out = m_dir.filePath(QStringLiteral("saved.bin"));
    // Removed first so a file left by an earlier row cannot pass the absence check.
    QFile::remove(out);
    // Only arguments that are exactly IN or OUT are replaced, by the input file's and the saved
    // file's paths.
    args.replaceInStrings(QRegularExpression(QStringLiteral("^IN$")), in);
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
    // Standard input carries the bytes only when the arguments do not name the input file.
    const CliRun r = runCli(args, args.contains(in) ? QByteArray() : input);
    if (saved.isEmpty()) {
        QCOMPARE(r.exitCode, 2);
        // The message counts the characters that could not be saved: one in these rows.
        QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("1 個")), r.err.constData());
        QVERIFY(!QFile::exists(out));
        return;
    }
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readFile(out).toHex(' '), saved.toHex(' '));
}

void TestCliEncodings::saveRefusedKeepsOldFile()
{
    // The old content must survive each refused save below.
    const QString out = writeFile(QStringLiteral("old.txt"), "old\r\n");
    // Columns as the status bar counts them: half-width columns by default (a tab stop every
    // eight), characters with columnCharacter=1.
    const QByteArray note = QStringLiteral("abc\r\nかな😀\tx🍣").toUtf8();
    CliRun r = runCli({"--save", out, "--save-encoding", "Shift_JIS"}, note);
    QCOMPARE(r.exitCode, 2);
    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.contains(QStringLiteral("2 個")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("「😀」 2 行，5 列")), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("「🍣」 2 行，10 列")), qPrintable(err));
    QCOMPARE(readFile(out), QByteArray("old\r\n"));
    r = runCli({"--set", "columnCharacter=1", "--save", out, "--save-encoding", "EUC-JP"}, note);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(QString::fromUtf8(r.err).contains(QStringLiteral("「🍣」 2 行，6 列")),
             r.err.constData());
    QCOMPARE(readFile(out), QByteArray("old\r\n"));
}

void TestCliEncodings::badUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("reread without --in") << QStringList{"--reread", "EUC-JP"};
    QTest::newRow("unknown encoding") << QStringList{"--in", "x", "--reread", "latin1"};
    QTest::newRow("save-encoding without --save") << QStringList{"--save-encoding", "EUC-JP"};
    QTest::newRow("no ISO-2022-JP saves")
        << QStringList{"--save", "y", "--save-encoding", "ISO-2022-JP"};
    QTest::newRow("byte-order mark with Shift_JIS")
        << QStringList{"--save", "y", "--bom", "--save-encoding", "SJIS"};
}

void TestCliEncodings::badUsage()
{
    QFETCH(QStringList, args);
    // Each row gets the one-byte input a, so a failure comes from the options and not from missing
    // input.
    const CliRun r = runCli(args, "a");
    QCOMPARE(r.exitCode, 2);
    QVERIFY(!r.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliEncodings)
#include "tst_cli_encodings.moc"
