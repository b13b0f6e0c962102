// Reading a file again in a named encoding, saving in Shift_JIS or EUC-JP, and the offer to
// re-read a file whose detected reader made mojibake. Files come from iconv.
#include "document/namedencodings.h"
#include "document/textfile.h"
#include "support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

// These registrations let the enum, the load method and the optional encoding be QTest column
// types.
Q_DECLARE_METATYPE(TextEncoding)
Q_DECLARE_METATYPE(LoadMethod)
Q_DECLARE_METATYPE(std::optional<TextEncoding>)

namespace {

// The text has LF breaks. crLf gives the CR LF form that the loads and saves compare against.
const QString kJapanese = QStringLiteral("ASCII abc 123 \\ ~ {}\n"
                                         "ひらがな カタカナ 漢字の読み込みと保存\n"
                                         "全角　空白、句読点。「括弧」（ＡＢＣ１２３）\n"
                                         "日本語文書の文字コード\n");
const QString kHalfWidth = QStringLiteral("半角ｶﾀｶﾅ ﾃｽﾄ\n");

// The parameter is a copy, so the constant passed in is not changed. For example, "a\nb\n" becomes
// "a\r\nb\r\n".
QString crLf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// The text as the status bar would place it: the offset, for checking positions exactly.
QString offsetText(qsizetype at)
{
    return QStringLiteral(" @%1").arg(at);
}

} // namespace

class TestNamedEncodings : public QObject
{
    Q_OBJECT
private slots:
    void rereadGivesOriginal_data();
    void rereadGivesOriginal();
    void rereadUtf16KeepsEveryUnit();
    void saveMatchesIconv_data();
    void saveMatchesIconv();
    void saveRefusesWhatCannotBeWritten_data();
    void saveRefusesWhatCannotBeWritten();
    void refusalListsTenAndCountsTheRest();
    void hintAfterLoad_data();
    void hintAfterLoad();
    void names_data();
    void names();

private:
    // All tests share one folder, and writeFile with a name already in use overwrites that file.
    QTemporaryDir m_dir;
    QString writeFile(const QString &name, const QByteArray &bytes);
};

QString TestNamedEncodings::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileBytes(m_dir.filePath(name), bytes);
}

void TestNamedEncodings::rereadGivesOriginal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    const QString all = kJapanese + kHalfWidth;
    // The bytes are built from LF text, yet every row expects crLf(all), so a re-read gives CR LF
    // breaks. The UTF-8 row shows that CR LF already in the file is not doubled.
    QTest::newRow("EUC-JP") << iconvFromUtf8("EUC-JP", all) << TextEncoding::EucJp << crLf(all);
    // ISO-2022-JP has no half-width katakana.
    QTest::newRow("ISO-2022-JP") << iconvFromUtf8("ISO-2022-JP", kJapanese)
                                 << TextEncoding::Iso2022Jp << crLf(kJapanese);
    QTest::newRow("UTF-16BE") << iconvFromUtf8("UTF-16BE", all) << TextEncoding::Utf16Be
                              << crLf(all);
    // The marked rows expect the same text as the unmarked one, so the mark does not reach the
    // text.
    QTest::newRow("UTF-16BE with byte-order mark")
        << QByteArray("\xFE\xFF") + iconvFromUtf8("UTF-16BE", all) << TextEncoding::Utf16Be
        << crLf(all);
    QTest::newRow("UTF-16LE with byte-order mark")
        << QByteArray("\xFF\xFE") + iconvFromUtf8("UTF-16LE", all) << TextEncoding::Utf16Le
        << crLf(all);
    QTest::newRow("Shift_JIS") << iconvFromUtf8("CP932", all) << TextEncoding::ShiftJis
                               << crLf(all);
    QTest::newRow("UTF-8, CR LF kept")
        << iconvFromUtf8("UTF-8", crLf(all)) << TextEncoding::Utf8 << crLf(all);
    // Read in the wrong encoding, the damage shows and nothing is dropped.
    QTest::newRow("EUC-JP read as UTF-8") << iconvFromUtf8("EUC-JP", QStringLiteral("a漢b"))
                                          << TextEncoding::Utf8 << QStringLiteral("a\uFFFD\uFFFDb");
    // 8E takes a half-width katakana only; other decoders refuse 8E E0 too.
    QTest::newRow("EUC-JP, 8E before a byte that is no katakana")
        << QByteArray("a\x8E\xE0"
                      "b\x8E\xB1")
        << TextEncoding::EucJp << QStringLiteral("a\uFFFDb\uFF71");
}

void TestNamedEncodings::rereadGivesOriginal()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    const QString path = writeFile(QStringLiteral("reread.txt"), bytes);
    const LoadResult r = rereadTextFile(path, encoding);
    QVERIFY(r.ok());
    QCOMPARE(r.text, text);
    // The reader label after a re-read is the label of the encoding asked for.
    QCOMPARE(readerLabel(r), encodingLabel(encoding));
}

void TestNamedEncodings::rereadUtf16KeepsEveryUnit()
{
    // A lone surrogate and a NUL stand in the file; a UTF-16 re-read gives them back unit for unit
    // (a converter would turn the surrogate into U+FFFD).
    const QString text = QStringLiteral("a") + QChar(0xD800) + QChar(0) + QStringLiteral("😀z");
    QByteArray be;
    // Each UTF-16 unit is written high byte first. The emoji takes two units and reads back as the
    // same pair.
    for (const QChar c : text)
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    const LoadResult r =
        rereadTextFile(writeFile(QStringLiteral("units.txt"), be), TextEncoding::Utf16Be);
    QVERIFY(r.ok());
    QCOMPARE(r.text, text);
    // The lone surrogate and the NUL count as no invalid bytes.
    QCOMPARE(r.invalidBytes, 0);
    // An odd last byte is marked, not dropped.
    const LoadResult odd =
        rereadTextFile(writeFile(QStringLiteral("odd.txt"), be + 'x'), TextEncoding::Utf16Be);
    QCOMPARE(odd.text, text + QChar(0xFFFD));
}

void TestNamedEncodings::saveMatchesIconv_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("iconvName");
    QTest::newRow("Shift_JIS") << TextEncoding::ShiftJis << QByteArray("CP932");
    QTest::newRow("EUC-JP") << TextEncoding::EucJp << QByteArray("EUC-JP");
}

void TestNamedEncodings::saveMatchesIconv()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, iconvName);
    const QString text = crLf(kJapanese + kHalfWidth);
    const QString path = m_dir.filePath(QStringLiteral("saved.txt"));
    // An empty message means the save went through.
    QCOMPARE(writeEncodedText(path, text, encoding, true, offsetText), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // The file must match iconv's bytes for the same CR LF text exactly.
    QCOMPARE(written, iconvFromUtf8(iconvName.constData(), text));
    // And it reads back as it was.
    QCOMPARE(rereadTextFile(path, encoding).text, text);
}

void TestNamedEncodings::saveRefusesWhatCannotBeWritten_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    // Offsets count UTF-16 units: 漢 0, 字 1, CR 2, LF 3, か 4, な 5, 😀 6 and 7, と 8, so 🍣 is at 9.
    const QString emoji = QStringLiteral("漢字\r\nかな😀と🍣\r\n");
    QTest::newRow("Shift_JIS, emoji")
        << TextEncoding::ShiftJis << emoji
        << QStringList{QStringLiteral("「😀」 @6"), QStringLiteral("「🍣」 @9")};
    QTest::newRow("EUC-JP, emoji")
        << TextEncoding::EucJp << emoji
        << QStringList{QStringLiteral("「😀」 @6"), QStringLiteral("「🍣」 @9")};
    // A lone surrogate has no code anywhere but in UTF-16; it is named by its value.
    QTest::newRow("Shift_JIS, lone surrogates at both ends")
        << TextEncoding::ShiftJis << QString(QChar(0xDC00)) + QStringLiteral("あ") + QChar(0xD83D)
        << QStringList{QStringLiteral("U+DC00 @0"), QStringLiteral("U+D83D @2")};
    // Hangul has no code in either.
    QTest::newRow("EUC-JP, hangul") << TextEncoding::EucJp << QStringLiteral("a한b")
                                    << QStringList{QStringLiteral("「한」 @1")};
}

void TestNamedEncodings::saveRefusesWhatCannotBeWritten()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    const QByteArray old = "old contents\r\n";
    const QString path = writeFile(QStringLiteral("kept.txt"), old);
    const QString message = writeEncodedText(path, text, encoding, false, offsetText);
    QVERIFY(!message.isEmpty());
    // The first line is a heading that carries the count of refused units. Each later line names
    // one unit and its offset.
    QStringList lines = message.split(u'\n');
    QVERIFY2(lines.takeFirst().contains(QStringLiteral("%1 個").arg(listed.size())),
             qPrintable(message));
    QCOMPARE(lines, listed);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A refused save leaves the old contents in place.
    QCOMPARE(f.readAll(), old);
    // Only kept.txt matches "kept" among the files, hidden ones included, so no side file is left
    // behind.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"kept"),
             QStringList{QStringLiteral("kept.txt")});
}

void TestNamedEncodings::refusalListsTenAndCountsTheRest()
{
    QString text;
    for (int i = 0; i < 25; ++i)
        text += QStringLiteral("x😀");
    const EncodedText e = encodeAs(text, TextEncoding::ShiftJis);
    QVERIFY(!e.ok());
    // Each "x😀" adds three units, so the emoji sit at offsets 1, 4, … and the tenth, i = 9, is at
    // 28.
    QCOMPARE(e.unrepresentable, 25);
    QCOMPARE(e.firstMissing.size(), kListedMissing);
    QCOMPARE(e.firstMissing.last(), 28);
    const QString message = unrepresentableMessage(text, e, TextEncoding::ShiftJis, offsetText);
    // Eleven breaks follow the heading, the ten listed units and the closing line that counts the
    // 15 left out (25 − 10).
    QCOMPARE(message.count(u'\n'), 11);
    QVERIFY(message.endsWith(QStringLiteral("（ほか 15 個）")));
}

void TestNamedEncodings::hintAfterLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LoadMethod>("method");
    QTest::addColumn<std::optional<TextEncoding>>("suggested");
    const QString all = kJapanese + kHalfWidth;
    const std::optional<TextEncoding> none;
    const auto euc = std::optional(TextEncoding::EucJp);
    // EUC-JP kana and kanji are pairs of bytes A1 to FE: Shift_JIS reads them as half-width
    // katakana, or, with a byte it cannot lead with, the detector gives up and reads raw UTF-16.
    QTest::newRow("EUC-JP read as Shift_JIS")
        << iconvFromUtf8("EUC-JP", QStringLiteral("ひらがなとカタカナ\n")) << LoadMethod::Ansi
        << euc;
    QTest::newRow("EUC-JP read as raw UTF-16")
        << iconvFromUtf8("EUC-JP", QStringLiteral("時計を見る\n")) << LoadMethod::RawUtf16 << euc;
    QTest::newRow("EUC-JP, longer") << iconvFromUtf8("EUC-JP", all) << LoadMethod::RawUtf16 << euc;
    // ISO-2022-JP is seven-bit: the detector sees ASCII and reads it as UTF-8.
    QTest::newRow("ISO-2022-JP") << iconvFromUtf8("ISO-2022-JP", kJapanese) << LoadMethod::Utf8
                                 << std::optional(TextEncoding::Iso2022Jp);
    QTest::newRow("Shift_JIS") << iconvFromUtf8("CP932", all) << LoadMethod::Ansi << none;
    QTest::newRow("Shift_JIS kana and kanji")
        << iconvFromUtf8("CP932", QStringLiteral("漢字とかな\n")) << LoadMethod::Ansi << none;
    QTest::newRow("UTF-8") << iconvFromUtf8("UTF-8", all) << LoadMethod::Utf8 << none;
    QTest::newRow("ASCII with a terminal escape")
        << QByteArray("abc\x1b[0m\n") << LoadMethod::Utf8 << none;
    QTest::newRow("UTF-16LE with byte-order mark")
        << QByteArray("\xFF\xFE") + iconvFromUtf8("UTF-16LE", all) << LoadMethod::RawUtf16 << none;
}

void TestNamedEncodings::hintAfterLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(LoadMethod, method);
    QFETCH(std::optional<TextEncoding>, suggested);
    const QString path = writeFile(QStringLiteral("hint.txt"), bytes);
    const LoadResult r = loadTextFile(path);
    QVERIFY(r.ok());
    // The detector alone chooses the load method. A suggestion only offers a re-read.
    QCOMPARE(r.method, method); // the load itself is the detector's, as always
    QCOMPARE(r.suggestedEncoding, suggested);
    // Clean means that the re-read text holds no U+FFFD.
    if (suggested) // the offered re-read gives clean text
        QVERIFY(!rereadTextFile(path, *suggested).text.contains(QChar(0xFFFD)));
}

void TestNamedEncodings::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<std::optional<TextEncoding>>("encoding");
    QTest::newRow("utf8") << "utf8" << std::optional(TextEncoding::Utf8);
    QTest::newRow("Shift_JIS") << "Shift_JIS" << std::optional(TextEncoding::ShiftJis);
    QTest::newRow("cp932") << "cp932" << std::optional(TextEncoding::ShiftJis);
    QTest::newRow("euc-jp") << "euc-jp" << std::optional(TextEncoding::EucJp);
    QTest::newRow("ISO-2022-JP") << "ISO-2022-JP" << std::optional(TextEncoding::Iso2022Jp);
    QTest::newRow("UTF-16BE") << "UTF-16BE" << std::optional(TextEncoding::Utf16Be);
    QTest::newRow("latin1") << "latin1" << std::optional<TextEncoding>();
    // The first word of each re-read label must parse back to its encoding. The full label names
    // the row.
    for (const TextEncoding e : rereadEncodings()) // every label reads back
        QTest::newRow(qPrintable(encodingLabel(e)))
            << encodingLabel(e).section(u' ', 0, 0) << std::optional(e);
}

void TestNamedEncodings::names()
{
    QFETCH(QString, name);
    QFETCH(std::optional<TextEncoding>, encoding);
    QCOMPARE(parseEncodingName(name), encoding);
}

QTEST_GUILESS_MAIN(TestNamedEncodings)
#include "tst_namedencodings.moc"
