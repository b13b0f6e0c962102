/*
 * Builds the table of file shapes. Three lines, one with kanji and half-width kana, are joined by
 * each kind of break, then written as UTF-8 and UTF-16LE with and without a mark, as Shift_JIS and
 * EUC-JP through iconv, and as an empty file. addShapeColumns declares the five columns,
 * addShapeRows fills them, and currentShapeRow fetches them, so it must be called inside a test
 * function run over this table.
 */
#include "shapecases.h"

#include "testfiles.h"

#include <QStringList>
#include <QTest>

namespace vorlane {

namespace {

// Three lines, so each Breaks list holds at most two breaks, one per gap.
const QStringList kLines = {QStringLiteral("ab"), QStringLiteral("日本ｶﾅ"), QStringLiteral("end")};

struct Breaks
{
    const char *name;
    QStringList onDisk; // the breaks between the lines, in order
    QStringList saved;  // what the text readers turn them into
};

QString joined(const QStringList &breaks)
{
    QString text = kLines.first();
    for (qsizetype i = 1; i < kLines.size(); ++i)
        text += breaks.value(i - 1) + kLines[i];
    return text;
}

QByteArray utf16le(const QString &text)
{
    // Copies the UTF-16 code units in host byte order, two bytes each and with no mark.
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

void addShapeColumns()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reread");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QByteArray>("utf8");
}

ShapeRow currentShapeRow()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reread);
    QFETCH(QString, own);
    QFETCH(QByteArray, kept);
    QFETCH(QByteArray, utf8);
    // The fields must stay in ShapeRow's member order for this brace initialisation.
    return {file, reread, own, kept, utf8};
}

void addShapeRows()
{
    const QString lf = QStringLiteral("\n");
    const QString crlf = QStringLiteral("\r\n");
    const QString cr = QStringLiteral("\r");
    // Only "mixed" differs between onDisk and saved: its LF, CR LF on disk is expected back as CR
    // LF, CR LF.
    const QList<Breaks> kinds = {{"LF", {lf, lf}, {lf, lf}},
                                 {"CR LF", {crlf, crlf}, {crlf, crlf}},
                                 {"mixed", {lf, crlf}, {crlf, crlf}},
                                 {"lone CR", {cr, cr}, {cr, cr}},
                                 {"one line", {}, {}}};
    const QByteArray mark("\xEF\xBB\xBF");
    for (const Breaks &b : kinds) {
        const QString file = joined(b.onDisk);
        const QString saved = joined(b.saved);
        for (const bool withMark : {false, true}) {
            const QByteArray m = withMark ? mark : QByteArray();
            const char *markName = withMark ? "mark" : "no mark";
            // A UTF-8 file has no reread or own encoding, and kept and utf8 are the same bytes.
            QTest::addRow("UTF-8, %s, %s", b.name, markName)
                << m + file.toUtf8() << QString() << QString() << m + saved.toUtf8()
                << m + saved.toUtf8();
            // The raw reader keeps every break as it stands; FF FE becomes the UTF-8 mark.
            const QByteArray fffe = withMark ? QByteArray("\xFF\xFE") : QByteArray();
            // The expected bytes come from file, not saved, so mixed breaks stay mixed, and the
            // mark written is the UTF-8 one in m.
            QTest::addRow("UTF-16LE, %s, %s", b.name, markName)
                << fffe + utf16le(file) << QString() << QString() << m + file.toUtf8()
                << m + file.toUtf8();
        }
        // Shift_JIS bytes come from iconv's CP932; reread stays empty while own names Shift_JIS.
        QTest::addRow("Shift_JIS, %s", b.name)
            << iconvFromUtf8("CP932", file) << QString() << QStringLiteral("Shift_JIS")
            << iconvFromUtf8("CP932", saved) << saved.toUtf8();
        QTest::addRow("EUC-JP, %s", b.name)
            << iconvFromUtf8("EUC-JP", file) << QStringLiteral("EUC-JP") << QStringLiteral("EUC-JP")
            << iconvFromUtf8("EUC-JP", saved) << saved.toUtf8();
    }
    // Every column is empty, so a save over an empty file must write nothing.
    QTest::newRow("empty file") << QByteArray() << QString() << QString() << QByteArray()
                                << QByteArray();
}

} // namespace vorlane
