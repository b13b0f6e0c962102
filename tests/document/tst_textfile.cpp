// Encoding detection, the three readers, the UTF-8 writer and whole-file load and save.
#include "core/editsurface.h"
#include "document/encodingdetect.h"
#include "document/textcodec.h"
#include "document/textfile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using namespace vorlane;

Q_DECLARE_METATYPE(DetectedEncoding)
Q_DECLARE_METATYPE(LoadMethod)

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void detect_data();
    void detect();
    void chooseReader_data();
    void chooseReader();
    void realFiles_data();
    void realFiles();
    void utf8Reader_data();
    void utf8Reader();
    void cp932Reader_data();
    void cp932Reader();
    void rawReaderKeepsBytes();
    void writerUnits_data();
    void writerUnits();
    void roundTrip_data();
    void roundTrip();
    void shiftJisSavesAsUtf8();
    void tooLarge_data();
    void tooLarge();
    void missingFileAndFolder();
    void failedSaveKeepsOldFile();
    void saveIntoMissingFolderFails();

private:
    QTemporaryDir m_dir;
    QString writeFile(const QString &name, const QByteArray &bytes);
};

static QByteArray iconvFromUtf8(const char *encoding, const QString &text)
{
    QProcess p;
    p.start(QStringLiteral("iconv"), {"-f", "UTF-8", "-t", QString::fromLatin1(encoding)});
    p.write(text.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished() || p.exitCode() != 0)
        qFatal("iconv to %s failed", encoding);
    return p.readAllStandardOutput();
}

QString TestTextFile::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestTextFile::detect_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<DetectedEncoding>("expected");
    using E = DetectedEncoding;

    QTest::newRow("empty") << QByteArray() << E::Unknown;
    QTest::newRow("printable ASCII") << QByteArray("hello\r\nworld\t~") << E::Ascii;
    QTest::newRow("control byte 01 before anything else") << QByteArray("ab\x01") << E::Unknown;
    QTest::newRow("DEL") << QByteArray("abc\x7f") << E::Unknown;
    QTest::newRow("control byte 03 after a UTF-8 run")
        << QByteArray("\xc3\xa9 x\x03") << E::Unknown;
    QTest::newRow("control byte 04 is allowed") << QByteArray("a\x04\xc3\xa9") << E::Utf8;
    QTest::newRow("UTF-8 kanji") << QByteArray("日本語です\r\n") << E::Utf8;
    QTest::newRow("Shift_JIS kanji: not UTF-8")
        << QByteArray("\x93\xfa\x96\x7b\x8c\xea\r\n") << E::ShiftJis;
    QTest::newRow("Shift_JIS half-width kana") << QByteArray("\xb1\xb2\xb3") << E::ShiftJis;
    // C3 A9: UTF-8 scores 6, Shift_JIS (two half-width kana) 4.
    QTest::newRow("tie-breaker leans to UTF-8") << QByteArray("caf\xc3\xa9") << E::Utf8;
    // E7 80 B3 D3 A7: UTF-8 4 + 2, Shift_JIS 0 + 1 + 3 + 3.
    QTest::newRow("valid UTF-8 that scores lower than Shift_JIS")
        << QByteArray("\xe7\x80\xb3\xd3\xa7") << E::ShiftJis;
    QTest::newRow("Shift_JIS lead byte without its trail byte")
        << QByteArray("\x93\xfa\x96") << E::Unknown;
    QTest::newRow("forbidden Shift_JIS lead A0, not UTF-8") << QByteArray("\xa0\x41") << E::Unknown;
    QTest::newRow("UTF-8 four-byte emoji") << QByteArray("\xf0\x9f\x98\x80") << E::Utf8;
    QTest::newRow("UTF-8 lead F5 is invalid, Shift_JIS pair F5 40")
        << QByteArray("\xf5\x40") << E::ShiftJis;
    QTest::newRow("UTF-8 sequence cut by an ASCII byte")
        << QByteArray("\xe3\x81" "a") << E::ShiftJis;
}

void TestTextFile::detect()
{
    QFETCH(QByteArray, sample);
    QFETCH(DetectedEncoding, expected);
    QCOMPARE(DetectEncoding(sample), expected);
}

void TestTextFile::chooseReader_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<LoadMethod>("expected");

    QTest::newRow("UTF-8 byte-order mark wins over a NUL")
        << QByteArray("\xef\xbb\xbf\0x", 5) << LoadMethod::Utf8;
    QTest::newRow("FF FE") << QByteArray("\xff\xfe" "a\0", 4) << LoadMethod::RawUtf16;
    QTest::newRow("NUL byte anywhere in the sample")
        << QByteArray("abc\0def", 7) << LoadMethod::RawUtf16;
    QTest::newRow("ASCII loads as UTF-8") << QByteArray("plain\n") << LoadMethod::Utf8;
    QTest::newRow("Shift_JIS") << QByteArray("\x93\xfa\x96\x7b") << LoadMethod::Ansi;
    QTest::newRow("unrecognised") << QByteArray("\x80\x80") << LoadMethod::RawUtf16;

    // A full sample whose last Shift_JIS character is cut at byte 999: the sample is trimmed
    // after its last line end, so the cut character does not spoil the guess.
    QByteArray cut = QByteArray(500, 'a');
    while (cut.size() < 900)
        cut += "\x93\xfa";
    cut += '\n';
    while (cut.size() < 999)
        cut += "\x93\xfa";
    cut += '\x93';
    QCOMPARE(cut.size(), kSampleSize);
    QTest::newRow("full sample trimmed at its last line end") << cut << LoadMethod::Ansi;
    QByteArray noBreak = cut;
    noBreak[900] = 'a';
    QTest::newRow("full sample without a line end in its second half")
        << noBreak << LoadMethod::RawUtf16;
}

void TestTextFile::chooseReader()
{
    QFETCH(QByteArray, sample);
    QFETCH(LoadMethod, expected);
    QCOMPARE(chooseLoadMethod(sample), expected);
}

void TestTextFile::realFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LoadMethod>("method");
    QTest::addColumn<QString>("text");

    const QString jp = QStringLiteral("ｱｲｳｴｵ 半角カナと漢字、ＡＢＣ\n二行目 ~\\\n");
    const QString jpCrLf = QString(jp).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QTest::newRow("Shift_JIS with half-width kana")
        << iconvFromUtf8("CP932", jp) << LoadMethod::Ansi << jpCrLf;
    QTest::newRow("UTF-8 without byte-order mark")
        << iconvFromUtf8("UTF-8", jp) << LoadMethod::Utf8 << jpCrLf;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf") + jp.toUtf8() << LoadMethod::Utf8 << jpCrLf;
    // Raw UTF-16: the mark stays as U+FEFF and line ends are not touched.
    QTest::newRow("UTF-16LE with byte-order mark")
        << QByteArray("\xff\xfe") + iconvFromUtf8("UTF-16LE", jp) << LoadMethod::RawUtf16
        << QChar(0xFEFF) + jp;
    // EUC-JP is not read as such: kanji bytes fail both scores and load as raw UTF-16; kana
    // bytes all fall in the half-width katakana range and load as Shift_JIS.
    const QByteArray eucKanji = iconvFromUtf8("EUC-JP", QStringLiteral("日本語"));
    QTest::newRow("EUC-JP kanji") << eucKanji << LoadMethod::RawUtf16
                                  << decodeRawUtf16(eucKanji).text;
    QTest::newRow("EUC-JP katakana")
        << iconvFromUtf8("EUC-JP", QStringLiteral("テキスト")) << LoadMethod::Ansi
        << QStringLiteral("･ﾆ･ｭ･ｹ･ﾈ");
    QTest::newRow("only a byte-order mark") << QByteArray("\xef\xbb\xbf") << LoadMethod::Utf8
                                            << QString();
}

void TestTextFile::realFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LoadMethod, method);
    QFETCH(QString, text);
    const LoadResult r = loadTextFile(writeFile(QStringLiteral("real.txt"), bytes));
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.method, method);
    QCOMPARE(r.text, text);
}

void TestTextFile::utf8Reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");

    const QString fffd(QChar(0xFFFD));
    QTest::newRow("byte-order mark skipped once")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "a") << QStringLiteral("\uFEFFa") << 0;
    QTest::newRow("stray continuation byte") << QByteArray("a\x80" "b") << "a" + fffd + "b" << 1;
    QTest::newRow("cut sequence: one mark per byte")
        << QByteArray("\xe3\x81" "b") << fffd + fffd + "b" << 2;
    QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << fffd + fffd << 2;
    QTest::newRow("encoded high surrogate refused")
        << QByteArray("\xed\xa0\x80") << fffd + fffd + fffd << 3;
    QTest::newRow("encoded lone low surrogate kept")
        << QByteArray("x\xed\xb0\x80") << QStringLiteral("x") + QChar(0xDC00) << 0;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << fffd.repeated(4) << 4;
    QTest::newRow("supplementary character")
        << QByteArray("\xf0\x9f\x98\x80") << QString::fromUcs4(U"\U0001F600") << 0;
    QTest::newRow("sequence cut at the end") << QByteArray("a\xe3") << "a" + fffd << 1;
}

void TestTextFile::utf8Reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(int, invalid);
    const DecodedText d = decodeUtf8(bytes);
    QCOMPARE(d.text, text);
    QCOMPARE(d.invalidBytes, invalid);
}

void TestTextFile::cp932Reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("yen sign byte is a backslash") << QByteArray("C:\\a") << QStringLiteral("C:\\a");
    QTest::newRow("half-width kana") << QByteArray("\xb1\xdf") << QStringLiteral("ｱﾟ");
    QTest::newRow("NEC special: circled one") << QByteArray("\x87\x40") << QStringLiteral("①");
    QTest::newRow("IBM extension: small roman one")
        << QByteArray("\xfa\x40") << QStringLiteral("ⅰ");
    QTest::newRow("wave dash row is full-width tilde")
        << QByteArray("\x81\x60") << QStringLiteral("～");
    QTest::newRow("line ends are not touched by the decoder")
        << QByteArray("a\nb\r\n") << QStringLiteral("a\nb\r\n");
}

void TestTextFile::cp932Reader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const DecodedText d = decodeCp932(bytes);
    QCOMPARE(d.text, text);
    QCOMPARE(d.invalidBytes, 0);
}

void TestTextFile::rawReaderKeepsBytes()
{
    const QByteArray bytes("\xff\xfe\x00\xd8\x0a\x00\x41", 7);
    const DecodedText d = decodeRawUtf16(bytes);
    QCOMPARE(d.text, QString(QChar(0xFEFF)) + QChar(0xD800) + u'\n' + QChar(0xFFFD));
    QCOMPARE(d.invalidBytes, 1);

    const DecodedText bad = decodeCp932(QByteArray("a\x85\x40" "b"));
    QVERIFY(bad.invalidBytes > 0);
    QVERIFY(bad.text.startsWith(u'a') && bad.text.endsWith(u'b'));
    QVERIFY(bad.text.contains(QChar(0xFFFD)));
}

void TestTextFile::writerUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII with CR LF, no mark") << "a\r\n" << false << QByteArray("a\r\n");
    QTest::newRow("mark first") << "a" << true << QByteArray("\xef\xbb\xbf" "a");
    QTest::newRow("two and three bytes") << "éあ" << false << QByteArray("\xc3\xa9\xe3\x81\x82");
    QTest::newRow("pair as four bytes") << QString::fromUcs4(U"\U0001F600") << false
                                        << QByteArray("\xf0\x9f\x98\x80");
    QTest::newRow("lone high surrogate then a letter")
        << QString(QChar(0xD800)) + u'A' << false << QByteArray("\xef\xbf\xbd" "A");
    QTest::newRow("lone high surrogate last") << QString(QChar(0xDBFF)) << false
                                              << QByteArray("\xef\xbf\xbd");
    QTest::newRow("high, high, low") << QString(QChar(0xD800)) + QChar(0xD83D) + QChar(0xDE00)
                                     << false << QByteArray("\xef\xbf\xbd\xf0\x9f\x98\x80");
    QTest::newRow("lone low surrogate as its own three bytes")
        << QString(QChar(0xDC00)) << false << QByteArray("\xed\xb0\x80");
    QTest::newRow("NUL and U+FFFF") << QString(QChar(0)) + QChar(0xFFFF) << false
                                    << QByteArray("\0\xef\xbf\xbf", 4);
}

void TestTextFile::writerUnits()
{
    QFETCH(QString, text);
    QFETCH(bool, bom);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeUtf8Units(text, bom), bytes);
}

void TestTextFile::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bom");

    QTest::newRow("Japanese lines, mark") << QStringLiteral("一行目\r\n二行目 ｶﾅ\r\n") << true;
    QTest::newRow("Japanese lines, no mark") << QStringLiteral("日本語\r\n") << false;
    QTest::newRow("lone CR stays") << QStringLiteral("a\rb\r\n") << false;
    QTest::newRow("lone low surrogate and emoji")
        << QStringLiteral("x") + QChar(0xDC01) + QString::fromUcs4(U"\U0001F600") << true;
    QTest::newRow("mark inside the text") << QStringLiteral("a\uFEFFb") << false;
    QTest::newRow("empty") << QString() << true;
}

void TestTextFile::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, bom);
    const QString path = m_dir.filePath(QStringLiteral("round.txt"));
    QCOMPARE(writeUtf8Text(path, text, bom), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.peek(3) == "\xef\xbb\xbf", bom);
    const LoadResult r = loadTextFile(path);
    QVERIFY(r.ok());
    QCOMPARE(r.text, text);
}

void TestTextFile::shiftJisSavesAsUtf8()
{
    const QString text = QStringLiteral("ｱｲｳ 漢字\r\n");
    const QByteArray sjis = iconvFromUtf8("CP932", QStringLiteral("ｱｲｳ 漢字\n"));
    const LoadResult r = loadTextFile(writeFile(QStringLiteral("sjis.txt"), sjis));
    QCOMPARE(r.method, LoadMethod::Ansi);
    const QString out = m_dir.filePath(QStringLiteral("sjis-saved.txt"));
    QCOMPARE(writeUtf8Text(out, r.text, false), QString());
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), text.toUtf8());
}

void TestTextFile::tooLarge_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");

    QTest::newRow("UTF-8 at capacity") << QByteArray(kCapacity, 'a') << true;
    QTest::newRow("UTF-8 one unit over") << QByteArray(kCapacity + 1, 'a') << false;
    QTest::newRow("line feeds that widen past capacity")
        << QByteArray(kCapacity / 2 + 1, '\n') << false;
    QByteArray raw(2 * kCapacity, 'a');
    raw[1] = '\0';
    QTest::newRow("raw UTF-16 at capacity") << raw << true;
    QTest::newRow("raw UTF-16 over capacity") << raw + "bb" << false;
    QTest::newRow("far too large to read") << QByteArray(4 * kCapacity, 'a') << false;
}

void TestTextFile::tooLarge()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    const LoadResult r = loadTextFile(writeFile(QStringLiteral("big.txt"), bytes));
    QCOMPARE(r.ok(), fits);
    if (!fits)
        QCOMPARE(r.error, QStringLiteral("ファイルが大きすぎて開けません。"));
}

void TestTextFile::missingFileAndFolder()
{
    const LoadResult missing = loadTextFile(m_dir.filePath(QStringLiteral("none.txt")));
    QCOMPARE(missing.status, LoadResult::Status::Failed);
    QVERIFY(missing.error.contains(QStringLiteral("none.txt")));
    QCOMPARE(loadTextFile(m_dir.path()).status, LoadResult::Status::Folder);
}

// A write that fails half-way (the file size limit of this process, which stops root as well)
// must not replace the old file, and must say so.
void TestTextFile::failedSaveKeepsOldFile()
{
    const QString path = writeFile(QStringLiteral("old.txt"), "old contents\r\n");
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = writeUtf8Text(path, QString(100000, u'x'), true);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(error.contains(QStringLiteral("old.txt")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old contents\r\n"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("old.txt")),
             QStringList{QStringLiteral("old.txt")});
}

void TestTextFile::saveIntoMissingFolderFails()
{
    // The parent is a regular file: no folder to write into, whoever runs the test.
    const QString parent = writeFile(QStringLiteral("plain"), "x");
    QVERIFY(!writeUtf8Text(parent + QStringLiteral("/note.txt"), u"a", false).isEmpty());
    QFile f(parent);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("x"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
