// What a load learns about a file's shape (line breaks, byte-order mark, Shift_JIS or EUC-JP),
// and how a save writes the note's CR LF back as LF.
#include "document/fileshape.h"
#include "document/textfile.h"
#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

// Each slot paired with a _data slot runs once per row that the _data slot adds, and reads that
// row's columns back through QFETCH.
class TestFileShape : public QObject
{
    Q_OBJECT
private slots:
    void loadNotesShape_data();
    void loadNotesShape();
    void emptyFileIsUtf8();
    void savedBreaks_data();
    void savedBreaks();
};

void TestFileShape::loadNotesShape_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reread"); // empty: detected
    QTest::addColumn<bool>("lfBreaks");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("legacy");
    // These rows and the next four show that lfBreaks is true only where the breaks are lone LF.
    // CR LF, a mix of LF and CR LF, a lone CR, and a file with no break at all each give false.
    QTest::newRow("UTF-8 LF") << QByteArray("a\nb\n") << "" << true << false << "";
    QTest::newRow("UTF-8 CR LF") << QByteArray("a\r\nb") << "" << false << false << "";
    QTest::newRow("UTF-8 mixed") << QByteArray("a\nb\r\n") << "" << false << false << "";
    QTest::newRow("UTF-8 lone CR") << QByteArray("a\rb") << "" << false << false << "";
    QTest::newRow("no break") << QByteArray("ab") << "" << false << false << "";
    // The mark and the "a" sit in separate literals. Otherwise the hex escape would take the "a"
    // as one more hex digit.
    QTest::newRow("UTF-8 mark LF") << QByteArray("\xEF\xBB\xBF"
                                                 "a\n")
                                   << "" << true << true << "";
    QTest::newRow("Shift_JIS LF") << QByteArray("\x93\xFA\x96\x7B\n") << "" << true << false
                                  << "Shift_JIS";
    // The explicit length of 6 is needed because the bytes hold NULs, and the one-argument
    // constructor would stop at the first of them.
    QTest::newRow("UTF-16 mark LF") << QByteArray("\xFF\xFE"
                                                  "a\0\n\0",
                                                  6)
                                    << "" << true << true << "";
    // With no mark, the bytes are still read as UTF-16, and a CR LF break there gives false for
    // lfBreaks just as it does in UTF-8.
    QTest::newRow("UTF-16 no mark CR LF")
        << QByteArray("a\0\r\0\n\0", 6) << "" << false << false << "";
    QTest::newRow("re-read EUC-JP")
        << QByteArray("\xC6\xFC\n") << "EUC-JP" << true << false << "EUC-JP";
    // "SJIS" is a second name that parseEncodingName accepts. The legacy column compares parsed
    // values, so this row expects the same encoding as the "Shift_JIS" rows.
    QTest::newRow("re-read Shift_JIS")
        << QByteArray("a\r\n") << "SJIS" << false << false << "Shift_JIS";
    // A re-read in a named encoding still reports the mark it finds, and UTF-8 or UTF-16 gives no
    // legacy encoding.
    QTest::newRow("re-read UTF-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                           "a\n")
                                             << "UTF-8" << true << true << "";
    QTest::newRow("re-read UTF-16BE with mark")
        << QByteArray("\xFE\xFF\0a\0\n", 6) << "UTF-16BE" << true << true << "";
}

void TestFileShape::loadNotesShape()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reread);
    QFETCH(bool, lfBreaks);
    QFETCH(bool, bom);
    QFETCH(QString, legacy);
    QTemporaryDir dir;
    const QString path = writeFileBytes(dir.filePath(QStringLiteral("f")), bytes);
    // The dereference needs every non-empty reread name in the rows to parse. An empty name takes
    // the detecting load instead.
    const LoadResult r =
        reread.isEmpty() ? loadTextFile(path) : rereadTextFile(path, *parseEncodingName(reread));
    QVERIFY(r.ok());
    QCOMPARE(r.shape.lfBreaks, lfBreaks);
    QCOMPARE(r.shape.bom, bom);
    // An empty legacy cell stands for no legacy encoding. Otherwise both sides go through
    // parseEncodingName, so aliases compare equal.
    QCOMPARE(r.legacyEncoding(), legacy.isEmpty() ? std::nullopt : parseEncodingName(legacy));
}

// No bytes say nothing about the encoding: an empty UTF-8 text, not a UTF-16 guess.
void TestFileShape::emptyFileIsUtf8()
{
    QTemporaryDir dir;
    // The empty initializer writes a file of zero bytes.
    const LoadResult r = loadTextFile(writeFileBytes(dir.filePath(QStringLiteral("e")), {}));
    QVERIFY(r.ok());
    QCOMPARE(r.text, QString());
    QCOMPARE(r.method, LoadMethod::Utf8);
    QVERIFY(!r.guessedUtf16);
    QCOMPARE(readerLabel(r), QStringLiteral("UTF-8"));
}

// LF breaks turn every CR LF into LF, in each encoding a save writes; lone CR and lone LF stay.
void TestFileShape::savedBreaks_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QByteArray>("expected");
    // Trace of the saved text 日 CR LF CR a LF CR LF: each CR LF folds to LF, while the lone CR and
    // lone LF stay. The expected bytes are therefore 日, LF, CR, a, LF, LF, and the UTF-8 row shows
    // no mark written.
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray("\xE6\x97\xA5\n\ra\n\n");
    QTest::newRow("Shift_JIS") << "Shift_JIS" << QByteArray("\x93\xFA\n\ra\n\n");
    QTest::newRow("EUC-JP") << "EUC-JP" << QByteArray("\xC6\xFC\n\ra\n\n");
}

void TestFileShape::savedBreaks()
{
    QFETCH(QString, encoding);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    // The form takes the named encoding and two flags. With these flags, the expected bytes of
    // every row show CR LF folded and no mark.
    const SaveForm form{*parseEncodingName(encoding), false, true};
    // An empty message means the write went through. The u"" literal feeds UTF-16 text straight
    // in.
    QCOMPARE(writeTextFile(path, u"日\r\n\ra\n\r\n", form, {}), QString());
    QCOMPARE(readFileBytes(path), expected);
}

QTEST_GUILESS_MAIN(TestFileShape)
#include "tst_fileshape.moc"
