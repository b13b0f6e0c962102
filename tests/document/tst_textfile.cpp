// Encoding detection, the three readers, the UTF-8 writer and whole-file load and save.
#include "core/editsurface.h"
#include "document/encodingdetect.h"
#include "document/textcodec.h"
#include "document/textfile.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace vorlane;

// Registering both enums lets them stand as columns in the data tables below.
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
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveIntoMissingFolderFails();
    void saveRefusesSpecialFiles_data();
    void saveRefusesSpecialFiles();
    void saveFollowsLinksAndKeepsMode();
    void cutSampleStaysUtf8_data();
    void cutSampleStaysUtf8();

private:
    // One temporary folder for the whole test object: rows that reuse a name such as real.txt or
    // big.txt write to the same path in it through writeFile.
    QTemporaryDir m_dir;
    QString writeFile(const QString &name, const QByteArray &bytes);
};

QString TestTextFile::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileBytes(m_dir.filePath(name), bytes);
}

void TestTextFile::detect_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<DetectedEncoding>("expected");
    using E = DetectedEncoding;

    QTest::newRow("empty") << QByteArray() << E::Unknown;
    QTest::newRow("printable ASCII") << QByteArray("hello\r\nworld\t~") << E::Ascii;
    // The bytes 01, 03 and DEL make the sample Unknown, even after valid UTF-8, while 04 does not.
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
    // A lead byte cut from its trail byte fails Shift_JIS, and the bytes are not UTF-8 either, so
    // neither encoding is chosen.
    QTest::newRow("Shift_JIS lead byte without its trail byte")
        << QByteArray("\x93\xfa\x96") << E::Unknown;
    QTest::newRow("forbidden Shift_JIS lead A0, not UTF-8") << QByteArray("\xa0\x41") << E::Unknown;
    QTest::newRow("UTF-8 four-byte emoji") << QByteArray("\xf0\x9f\x98\x80") << E::Utf8;
    // F5 can never begin UTF-8, but F5 40 is taken as a Shift_JIS pair, so one failing score is
    // enough for the other encoding to win.
    QTest::newRow("UTF-8 lead F5 is invalid, Shift_JIS pair F5 40")
        << QByteArray("\xf5\x40") << E::ShiftJis;
    // E3 81 needs a third byte from 80 to BF; the ASCII a ends it early, and the bytes are then
    // read as a Shift_JIS pair followed by a.
    QTest::newRow("UTF-8 sequence cut by an ASCII byte") << QByteArray("\xe3\x81"
                                                                       "a")
                                                         << E::ShiftJis;
}

void TestTextFile::detect()
{
    QFETCH(QByteArray, sample);
    QFETCH(DetectedEncoding, expected);
    QCOMPARE(DetectEncoding(sample), expected);
}

// As these rows expect, chooseLoadMethod checks a UTF-8 mark first, then any NUL byte, then the
// detected encoding: Ascii and Utf8 load as UTF-8, ShiftJis as Ansi and Unknown as raw UTF-16.
void TestTextFile::chooseReader_data()
{
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<LoadMethod>("expected");

    QTest::newRow("UTF-8 byte-order mark wins over a NUL")
        << QByteArray("\xef\xbb\xbf\0x", 5) << LoadMethod::Utf8;
    QTest::newRow("FF FE") << QByteArray("\xff\xfe"
                                         "a\0",
                                         4)
                           << LoadMethod::RawUtf16;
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
    // Replacing the line end at index 900 with a leaves no line end to trim at, so the cut lead
    // byte stays in the sample and the choice falls back to raw UTF-16.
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
    QTest::addColumn<bool>("guessed");

    // The text has LF line ends only; the UTF-8 and Shift_JIS readers are expected to widen them
    // to CR LF, hence jpCrLf, and the tilde and backslash check that those ASCII bytes come
    // through the CP932 reader unchanged.
    const QString jp = QStringLiteral("ｱｲｳｴｵ 半角カナと漢字、ＡＢＣ\n二行目 ~\\\n");
    const QString jpCrLf = QString(jp).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QTest::newRow("Shift_JIS with half-width kana")
        << iconvFromUtf8("CP932", jp) << LoadMethod::Ansi << jpCrLf << false;
    QTest::newRow("UTF-8 without byte-order mark")
        << iconvFromUtf8("UTF-8", jp) << LoadMethod::Utf8 << jpCrLf << false;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf") + jp.toUtf8() << LoadMethod::Utf8 << jpCrLf << false;
    // Raw UTF-16: the mark names the encoding and is dropped (once); line ends are not touched.
    QTest::newRow("UTF-16LE with byte-order mark")
        << QByteArray("\xff\xfe") + iconvFromUtf8("UTF-16LE", jp) << LoadMethod::RawUtf16 << jp
        << false;
    // Only the first FF FE is taken as a mark; the second pair stays in the text as U+FEFF.
    QTest::newRow("UTF-16LE with two marks keeps the second")
        << QByteArray("\xff\xfe\xff\xfe"
                      "a\0",
                      6)
        << LoadMethod::RawUtf16 << QStringLiteral("\uFEFFa") << false;
    QTest::newRow("UTF-16LE without a mark, told by its NUL bytes")
        << iconvFromUtf8("UTF-16LE", jp) << LoadMethod::RawUtf16 << jp << false;
    // EUC-JP is not read as such: kanji bytes fail both scores and load as raw UTF-16; kana
    // bytes all fall in the half-width katakana range and load as Shift_JIS.
    const QByteArray eucKanji = iconvFromUtf8("EUC-JP", QStringLiteral("日本語"));
    // guessedUtf16 is set only in this row, where raw UTF-16 was chosen because detection failed,
    // not because of a mark or a NUL byte; the expected text is whatever decodeRawUtf16 makes of
    // the bytes.
    QTest::newRow("EUC-JP kanji: a guess")
        << eucKanji << LoadMethod::RawUtf16 << decodeRawUtf16(eucKanji).text << true;
    // Four katakana become eight half-width characters, two for each EUC-JP character.
    QTest::newRow("EUC-JP katakana") << iconvFromUtf8("EUC-JP", QStringLiteral("テキスト"))
                                     << LoadMethod::Ansi << QStringLiteral("･ﾆ･ｭ･ｹ･ﾈ") << false;
    // A file holding just the UTF-8 mark loads as empty text.
    QTest::newRow("only a byte-order mark")
        << QByteArray("\xef\xbb\xbf") << LoadMethod::Utf8 << QString() << false;
}

void TestTextFile::realFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LoadMethod, method);
    QFETCH(QString, text);
    QFETCH(bool, guessed);
    const QString path = writeFile(QStringLiteral("real.txt"), bytes);
    const LoadResult r = loadTextFile(path);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.method, method);
    QCOMPARE(r.text, text);
    QCOMPARE(r.guessedUtf16, guessed);
    // Saved and read again, the text is the same: no mark turned into text on the way.
    QCOMPARE(writeUtf8Text(path, r.text, true), QString());
    QCOMPARE(loadTextFile(path).text, widenLineFeeds(text));
}

void TestTextFile::utf8Reader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");

    // Each rejected byte becomes one U+FFFD and one count in invalidBytes: the two-byte overlong
    // NUL gives two marks and the four bytes above U+10FFFF give four.
    const QString fffd(QChar(0xFFFD));
    QTest::newRow("byte-order mark skipped once") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                                "a")
                                                  << QStringLiteral("\uFEFFa") << 0;
    QTest::newRow("stray continuation byte") << QByteArray("a\x80"
                                                           "b")
                                             << "a" + fffd + "b" << 1;
    QTest::newRow("cut sequence: one mark per byte") << QByteArray("\xe3\x81"
                                                                   "b")
                                                     << fffd + fffd + "b" << 2;
    QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << fffd + fffd << 2;
    // A high surrogate written out in UTF-8 is refused byte by byte, while a lone low surrogate is
    // kept as its code unit; the writer emits ED B0 80 for a lone low surrogate, so that form
    // survives a save and a load.
    QTest::newRow("encoded high surrogate refused")
        << QByteArray("\xed\xa0\x80") << fffd + fffd + fffd << 3;
    QTest::newRow("encoded lone low surrogate kept")
        << QByteArray("x\xed\xb0\x80") << QStringLiteral("x") + QChar(0xDC00) << 0;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << fffd.repeated(4) << 4;
    QTest::newRow("supplementary character")
        << QByteArray("\xf0\x9f\x98\x80") << QString::fromUcs4(U"\U0001F600") << 0;
    QTest::newRow("sequence cut at the end") << QByteArray("a\xe3") << "a" + fffd << 1;
    // Long ASCII runs and the common three-byte form take shorter roads through the reader.
    QTest::newRow("ASCII runs around a stray byte and a kana")
        << QByteArray("abcdefghij\x80klmnopqrstuvwxyz\xe3\x81\x82"
                      "ABCDEFGHI")
        << "abcdefghij" + fffd + QStringLiteral("klmnopqrstuvwxyzあABCDEFGHI") << 1;
    QTest::newRow("three-byte form cut after an ASCII run")
        << QByteArray("abcdefgh\xe3\x81") << "abcdefgh" + fffd + fffd << 2;
    QTest::newRow("three-byte forms: overlong refused, U+FFFF kept")
        << QByteArray("\xe0\x80\x80\xef\xbf\xbf\xe1\x80\x80")
        << fffd.repeated(3) + QChar(0xFFFF) + QChar(0x1000) << 3;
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

    // Every row must decode with no invalid byte: 5C stays a backslash rather than a yen sign, and
    // line ends are left as they are, since widening belongs to the load path and not to the
    // decoder.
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
    // Traced: FF FE gives U+FEFF, which this reader keeps while loadTextFile drops it, 00 D8 gives
    // a lone U+D800 kept as is, 0A 00 a line feed, and the odd last byte 41 gives one U+FFFD and
    // the single invalid byte.
    const QByteArray bytes("\xff\xfe\x00\xd8\x0a\x00\x41", 7);
    const DecodedText d = decodeRawUtf16(bytes);
    QCOMPARE(d.text, QString(QChar(0xFEFF)) + QChar(0xD800) + u'\n' + QChar(0xFFFD));
    QCOMPARE(d.invalidBytes, 1);

    // A CP932 pair the reader cannot map turns into U+FFFD and counts as invalid, while the ASCII
    // bytes on either side still decode.
    const DecodedText bad = decodeCp932(QByteArray("a\x85\x40"
                                                   "b"));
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
    QTest::newRow("mark first") << "a" << true
                                << QByteArray("\xef\xbb\xbf"
                                              "a");
    QTest::newRow("two and three bytes") << "éあ" << false << QByteArray("\xc3\xa9\xe3\x81\x82");
    QTest::newRow("pair as four bytes")
        << QString::fromUcs4(U"\U0001F600") << false << QByteArray("\xf0\x9f\x98\x80");
    // A high surrogate with no low one after it is written as U+FFFD (EF BF BD), whether a letter
    // follows or the text ends; in high, high, low the first high is replaced and the second pairs
    // with the low into four bytes.
    QTest::newRow("lone high surrogate then a letter") << QString(QChar(0xD800)) + u'A' << false
                                                       << QByteArray("\xef\xbf\xbd"
                                                                     "A");
    QTest::newRow("lone high surrogate last")
        << QString(QChar(0xDBFF)) << false << QByteArray("\xef\xbf\xbd");
    QTest::newRow("high, high, low") << QString(QChar(0xD800)) + QChar(0xD83D) + QChar(0xDE00)
                                     << false << QByteArray("\xef\xbf\xbd\xf0\x9f\x98\x80");
    QTest::newRow("lone low surrogate as its own three bytes")
        << QString(QChar(0xDC00)) << false << QByteArray("\xed\xb0\x80");
    // NUL and U+FFFF are written as they are, not replaced.
    QTest::newRow("NUL and U+FFFF")
        << QString(QChar(0)) + QChar(0xFFFF) << false << QByteArray("\0\xef\xbf\xbf", 4);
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

// peek looks at the first three bytes without consuming them: the mark must be there exactly when
// bom is set, and loadTextFile must drop it again. Every row's text already uses CR LF or a lone
// CR, so no widening on load changes it.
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
    // The Shift_JIS file has LF line ends, which loading widens; the save writes the widened text
    // as UTF-8 without a mark, so the file must equal the UTF-8 bytes of text.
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
    // Each LF widens to CR LF, so kCapacity/2 + 1 of them make kCapacity + 2 units even though the
    // file holds fewer bytes than the capacity.
    QTest::newRow("line feeds that widen past capacity")
        << QByteArray(kCapacity / 2 + 1, '\n') << false;
    // 2 * kCapacity bytes are exactly kCapacity UTF-16 units; the NUL at index 1 makes raw UTF-16
    // the chosen reader, and the two extra bytes in the next row add one unit.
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
    // A folder is reported with its own status instead of as a failed read.
    QCOMPARE(loadTextFile(m_dir.path()).status, LoadResult::Status::Folder);
}

namespace {

// Fills the file system of `path` up, then frees `leave` bytes of it again.
void fillUp(const QString &path, qint64 leave)
{
    // Unbuffered, each block goes to the file system as it is written, and the loop stops at the
    // first short write, when the disk is full; resizing down then frees leave bytes, or none when
    // leave is 0.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot create %s", qPrintable(path));
    const QByteArray block(4096, 'f');
    while (f.write(block) == block.size()) {
    }
    f.resize(std::max<qint64>(0, f.size() - leave));
}

} // namespace

// A save that cannot be written whole (a full disk, the file size limit, which stops root as
// well) must leave the old file byte for byte, leave no temporary file, and say so. The results
// are small enough to sit in the writer's buffer until its last flush.
void TestTextFile::failedSaveKeepsOldFile_data()
{
    // The tmpfs rows run on a disk mounted with size=64k, and the fsize row runs in the normal
    // temporary folder with RLIMIT_FSIZE cut to 4096 bytes. The old file is 15000 bytes, and
    // newSize counts characters of n, one UTF-8 byte each.
    QTest::addColumn<QString>("medium");
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<int>("newSize");
    QTest::newRow("disk with no room") << "tmpfs" << qint64(0) << 100;
    QTest::newRow("disk with one page free") << "tmpfs" << qint64(4096) << 10000;
    QTest::newRow("file size limit") << "fsize" << qint64(4096) << 10000;
}

void TestTextFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, medium);
    QFETCH(qint64, freeBytes);
    QFETCH(int, newSize);
    // Each row gets its own folder, named by its data tag, so no row sees the files of another.
    const QString dir = m_dir.filePath(QStringLiteral("disk-") + QTest::currentDataTag());
    std::optional<SmallDisk> disk;
    if (medium == u"tmpfs" && !disk.emplace(dir, "size=64k").mounted)
        QSKIP("no tmpfs can be mounted here; the file size limit row covers the failure");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/old.txt");
    const QByteArray old(15000, 'o');
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    QString error;
    if (medium == u"tmpfs") {
        fillUp(dir + QStringLiteral("/filler"), freeBytes);
        error = writeUtf8Text(path, QString(newSize, u'n'), false);
    } else {
        // SIGXFSZ is ignored so that writing past the limit fails with an error instead of ending
        // the test process; the limit and the old handler are put back right after the save,
        // before any check can fail and leave them set.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit is lowered, to 4096 bytes, below the 10000 bytes of the new text;
        // the hard limit stays, so setrlimit can put the saved value back.
        small.rlim_cur = rlim_t(freeBytes);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        error = writeUtf8Text(path, QString(newSize, u'n'), false);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

    // The error must name the file, the old bytes must be intact, and apart from filler no other
    // file, such as a temporary one, may remain.
    QVERIFY(error.contains(QStringLiteral("old.txt")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("filler"));
    QCOMPARE(left, QStringList{QStringLiteral("old.txt")});
}

void TestTextFile::saveIntoMissingFolderFails()
{
    // The parent is a regular file: no folder to write into, whoever runs the test.
    const QString parent = writeFile(QStringLiteral("plain"), "x");
    // A save under a regular file must report an error and leave that file's one byte as it was.
    QVERIFY(!writeUtf8Text(parent + QStringLiteral("/note.txt"), u"a", false).isEmpty());
    QFile f(parent);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("x"));
}

// A save never turns a special file into a plain one; it refuses the path instead.
void TestTextFile::saveRefusesSpecialFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device node") << "device";
    QTest::newRow("link to a device") << "link";
    QTest::newRow("link loop") << "loop";
    QTest::newRow("folder") << "folder";
}

void TestTextFile::saveRefusesSpecialFiles()
{
    QFETCH(QString, kind);
    const QString path = m_dir.filePath(QStringLiteral("special-") + kind);
    const QByteArray p = QFile::encodeName(path);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(p.constData(), 0600), 0);
    } else if (kind == u"device") {
        if (::mknod(p.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("device nodes can only be made by root");
    } else if (kind == u"link") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    } else if (kind == u"loop") {
        QVERIFY(QFile::link(path + QStringLiteral("-b"), path));
        QVERIFY(QFile::link(path, path + QStringLiteral("-b")));
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    // lstat looks at the path itself, not at what a link names, so a matching mode and inode show
    // the path was neither replaced nor turned into a plain file.
    struct stat before
    {
    };
    QCOMPARE(::lstat(p.constData(), &before), 0);

    QVERIFY(!writeUtf8Text(path, u"text", false).isEmpty());

    struct stat after
    {
    };
    QCOMPARE(::lstat(p.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    // stat follows links: /dev/null must still be a character device, so the link row did not
    // write through to it either.
    struct stat null
    {
    };
    QCOMPARE(::stat("/dev/null", &null), 0);
    QVERIFY(S_ISCHR(null.st_mode));
}

// A link is followed: the file it names gets the text and the link stays. The replaced file
// keeps its mode, and its owner where the process may give it one.
void TestTextFile::saveFollowsLinksAndKeepsMode()
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("real")));
    const QString target = writeFile(QStringLiteral("real/target.txt"), "old");
    const QString link = m_dir.filePath(QStringLiteral("link.txt"));
    // The link's target is relative, so it resolves against the link's folder, m_dir, not the
    // working directory.
    QVERIFY(QFile::link(QStringLiteral("real/target.txt"), link)); // relative to the link
    const QByteArray t = QFile::encodeName(target);
    QCOMPARE(::chmod(t.constData(), 0640), 0);
    // Only root may hand the file to another owner, so the owner check runs only then; the 0640
    // mode is checked for everyone.
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::chown(t.constData(), 4321, 4321), 0);

    QCOMPARE(writeUtf8Text(link, u"new", false), QString());

    QVERIFY(QFileInfo(link).isSymLink());
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
    struct stat st
    {
    };
    QCOMPARE(::stat(t.constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    if (root) {
        QCOMPARE(st.st_uid, uid_t(4321));
        QCOMPARE(st.st_gid, gid_t(4321));
    }
    // Only target.txt remains in real, so the save left no other file beside it.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("real"))).entryList(QDir::Files),
             QStringList{QStringLiteral("target.txt")});
}

// A long UTF-8 line with no line end in the sample's second half: the sample's end splits a
// character at two of three alignments, which must not count against UTF-8.
void TestTextFile::cutSampleStaysUtf8_data()
{
    // Each repeat of the phrase adds 30 bytes (ten characters of three) after shift a bytes. With
    // the 1000-byte sample, 1 + 999 ends between characters, 0 + 1000 leaves one lead byte (333 ×
    // 3 + 1), and 2 + 998 leaves a lead and one continuation byte (332 × 3 + 2).
    QTest::addColumn<int>("shift");
    QTest::newRow("sample ends between characters") << 1;
    QTest::newRow("sample ends after a lead byte") << 0;
    QTest::newRow("sample ends after one continuation byte") << 2;
}

void TestTextFile::cutSampleStaysUtf8()
{
    QFETCH(int, shift);
    QString line = QString(shift, u'a');
    // Growing past 2080 bytes keeps the only line end well beyond the sample, so the sample has no
    // line end to be trimmed at.
    while (line.toUtf8().size() < 2080)
        line += QStringLiteral("日本語の長い一行です");
    line += u'\n';
    const QByteArray bytes = line.toUtf8();
    QCOMPARE(chooseLoadMethod(bytes), LoadMethod::Utf8);
    const QString path = writeFile(QStringLiteral("long.txt"), bytes);
    const LoadResult r = loadTextFile(path);
    QCOMPARE(r.method, LoadMethod::Utf8);
    // The file's one LF is widened to CR LF on load.
    QCOMPARE(r.text, line.chopped(1) + QStringLiteral("\r\n"));
    QVERIFY(!r.guessedUtf16);
    // The sample alone (the whole file) still refuses a sequence its end cuts short.
    QCOMPARE(DetectEncoding(QByteArray("abc\xe6\x97")), DetectedEncoding::ShiftJis);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
