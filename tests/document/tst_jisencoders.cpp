// The Shift_JIS and EUC-JP encoders held against the system's iconv, an independent encoder,
// over every basic-plane character; control characters, undecodable bytes and the JIS forms.
#include "core/cp932.h"
#include "document/namedencodings.h"
#include "inspect/lettershape.h"
#include "support/testfiles.h"

#include <QtTest>

using namespace vorlane;

// Registering TextEncoding lets it serve as a QTest column type.
Q_DECLARE_METATYPE(TextEncoding)

namespace {

// For example, the bytes 0x81 0x60 become "81 60". "(none)" marks an empty result, so a refused
// unit stays visible in a failure message.
QString hex(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QStringLiteral("(none)")
                           : QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// For example, 0xA5 becomes "U+00A5", padded to four hex digits.
QString unitName(char16_t u)
{
    return QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

class TestJisEncoders : public QObject
{
    Q_OBJECT
private slots:
    void wholePlaneAgreesWithIconv_data();
    void wholePlaneAgreesWithIconv();
    void controlCharactersAreThemselves_data();
    void controlCharactersAreThemselves();
    void undecodableBytesReadAsReplacement_data();
    void undecodableBytesReadAsReplacement();
    void jisForms_data();
    void jisForms();
};

void TestJisEncoders::wholePlaneAgreesWithIconv_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("iconvName");
    QTest::newRow("Shift_JIS") << TextEncoding::ShiftJis << QByteArray("CP932");
    QTest::newRow("EUC-JP") << TextEncoding::EucJp << QByteArray("EUC-JP");
}

void TestJisEncoders::wholePlaneAgreesWithIconv()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, iconvName);
    // Every unit on a line of its own: LF is 0A in both encodings and never inside a code.
    QList<char16_t> units;
    QString lines;
    // LF is the separator, so it is left out as a unit. Surrogates are skipped because a lone one
    // has no code in either encoding.
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u == u'\n' || (u >= 0xD800 && u <= 0xDFFF))
            continue;
        units.append(char16_t(u));
        lines += QChar(char16_t(u));
        lines += u'\n';
    }
    const QList<QByteArray> theirs =
        iconvDroppingUnmappable(iconvName.constData(), lines).split('\n');
    // The count check proves that iconv produced one piece per unit, plus the empty piece after
    // the last LF, so theirs[i] belongs to units[i].
    QCOMPARE(theirs.size(), units.size() + 1);

    // iconv writes ¥ as 5C and ‾ as 7E, codes that read back as \ and ~: a save refuses them.
    const QList<char16_t> refusedBestFits = {0x00A5, 0x203E};
    QStringList disagree;
    QByteArray oursJoined;
    QList<char16_t> accepted;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // Each unit is encoded alone, so a refusal is tied to that unit and its index.
        const EncodedText ours = encodeAs(QStringView(&u, 1), encoding);
        if (ours.ok()) {
            if (ours.bytes != theirs[i])
                disagree << unitName(u) + QStringLiteral(" ours ") + hex(ours.bytes)
                                + QStringLiteral(" iconv ") + hex(theirs[i]);
            accepted.append(u);
            oursJoined += ours.bytes + '\n';
        } else if (!theirs[i].isEmpty() && !refusedBestFits.contains(u)) {
            disagree << unitName(u) + QStringLiteral(" refused, iconv ") + hex(theirs[i]);
        }
    }
    QVERIFY2(disagree.isEmpty(), qPrintable(QStringLiteral("%1 differ: ").arg(disagree.size())
                                            + disagree.mid(0, 20).join(QStringLiteral("; "))));
    // The floor keeps the test from passing when the encoder accepts almost nothing.
    QVERIFY(accepted.size() > 7000);

    // What is written reads back as it was, but for the JIS forms that Shift_JIS writes by the
    // codes of their Windows forms.
    const QString read = decodeAs(oursJoined, encoding).text;
    const QList<QStringView> back = QStringView(read).split(u'\n');
    QCOMPARE(back.size(), accepted.size() + 1);
    const QList<char16_t> readAsWindowsForm =
        encoding == TextEncoding::ShiftJis
            ? QList<char16_t>{0x301C, 0x2016, 0x2212, 0x00A2, 0x00A3, 0x00AC, 0x2014}
            : QList<char16_t>{};
    for (qsizetype i = 0; i < accepted.size(); ++i) {
        if (back[i] != QStringView(&accepted[i], 1) && !readAsWindowsForm.contains(accepted[i]))
            disagree << unitName(accepted[i]) + QStringLiteral(" reads back as ")
                            + back[i].toString();
    }
    QVERIFY2(disagree.isEmpty(), qPrintable(disagree.mid(0, 20).join(QStringLiteral("; "))));
}

void TestJisEncoders::controlCharactersAreThemselves_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::newRow("Shift_JIS") << TextEncoding::ShiftJis;
    QTest::newRow("EUC-JP") << TextEncoding::EucJp;
}

void TestJisEncoders::controlCharactersAreThemselves()
{
    QFETCH(TextEncoding, encoding);
    QString controls;
    QByteArray bytes;
    // The run covers NUL through 0x1F, so QChar(0) and byte 0 are part of the compare.
    for (char c = 0; c < 0x20; ++c) {
        controls += QChar(c);
        bytes += c;
    }
    controls += QStringLiteral("a\x7F");
    bytes += "a\x7F";
    const EncodedText e = encodeAs(controls, encoding);
    QVERIFY(e.ok());
    // Comparing hex strings rather than raw bytes makes a mismatch readable in the failure output.
    QCOMPARE(hex(e.bytes), hex(bytes));
    const DecodedText d = decodeAs(bytes, encoding);
    QCOMPARE(d.text, controls);
    QCOMPARE(d.invalidBytes, 0);
}

void TestJisEncoders::undecodableBytesReadAsReplacement_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("Shift_JIS lead byte before a blank")
        << TextEncoding::ShiftJis << QByteArray("ok\x82 end") << QStringLiteral("ok\uFFFD end");
    QTest::newRow("Shift_JIS lone FD")
        << TextEncoding::ShiftJis << QByteArray("a\xFD") << QStringLiteral("a\uFFFD");
    QTest::newRow("EUC-JP lead byte before a blank")
        << TextEncoding::EucJp << QByteArray("ok\xA4 end") << QStringLiteral("ok\uFFFD end");
    QTest::newRow("EUC-JP cut short")
        << TextEncoding::EucJp << QByteArray("a\x8F\xB0") << QStringLiteral("a\uFFFD");
}

void TestJisEncoders::undecodableBytesReadAsReplacement()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const DecodedText d = decodeAs(bytes, encoding);
    QCOMPARE(d.text, text);
    QVERIFY(d.invalidBytes > 0);
    // The mark of the damage cannot be written back as if it were text.
    const EncodedText e = encodeAs(d.text, TextEncoding::ShiftJis);
    QCOMPARE(e.unrepresentable, 1);
    QCOMPARE(e.firstMissing, QList<qsizetype>{text.indexOf(QChar(0xFFFD))});
}

void TestJisEncoders::jisForms_data()
{
    QTest::addColumn<QString>("jisForm");
    QTest::addColumn<QByteArray>("sjis");
    QTest::addColumn<QString>("windowsForm"); // what Shift_JIS reads those bytes as
    QTest::addColumn<QByteArray>("euc");      // empty: EUC-JP has no code for it
    QTest::newRow("wave dash") << QStringLiteral("\u301C") << QByteArray("\x81\x60")
                               << QStringLiteral("\uFF5E") << QByteArray("\xA1\xC1");
    QTest::newRow("double vertical line") << QStringLiteral("\u2016") << QByteArray("\x81\x61")
                                          << QStringLiteral("\u2225") << QByteArray("\xA1\xC2");
    QTest::newRow("minus sign") << QStringLiteral("\u2212") << QByteArray("\x81\x7C")
                                << QStringLiteral("\uFF0D") << QByteArray("\xA1\xDD");
    QTest::newRow("cent sign") << QStringLiteral("\u00A2") << QByteArray("\x81\x91")
                               << QStringLiteral("\uFFE0") << QByteArray("\xA1\xF1");
    QTest::newRow("pound sign") << QStringLiteral("\u00A3") << QByteArray("\x81\x92")
                                << QStringLiteral("\uFFE1") << QByteArray("\xA1\xF2");
    QTest::newRow("not sign") << QStringLiteral("\u00AC") << QByteArray("\x81\xCA")
                              << QStringLiteral("\uFFE2") << QByteArray("\xA2\xCC");
    // EUC-JP's A1 BD is the horizontal bar, as Shift_JIS's 81 5C reads.
    QTest::newRow("em dash") << QStringLiteral("\u2014") << QByteArray("\x81\x5C")
                             << QStringLiteral("\u2015") << QByteArray();
}

void TestJisEncoders::jisForms()
{
    QFETCH(QString, jisForm);
    QFETCH(QByteArray, sjis);
    QFETCH(QString, windowsForm);
    QFETCH(QByteArray, euc);
    const EncodedText s = encodeAs(jisForm, TextEncoding::ShiftJis);
    QVERIFY(s.ok());
    QCOMPARE(hex(s.bytes), hex(sjis));
    QCOMPARE(decodeAs(sjis, TextEncoding::ShiftJis).text, windowsForm);
    // The Windows form encodes to the same bytes, so under Shift_JIS both forms share one code,
    // and reading it back gives the Windows form.
    QCOMPARE(hex(encodeAs(windowsForm, TextEncoding::ShiftJis).bytes), hex(sjis));
    // The letter shape viewer reads the same code.
    Cp932Codec codec;
    // The letter shape line is "Shift JIS", two blanks, then the same hex as hex() gives.
    QCOMPARE(shiftJisLine(jisForm, codec), QStringLiteral("Shift JIS  ") + hex(sjis));

    // EUC-JP holds the JIS forms themselves, and reads them back so.
    const EncodedText e = encodeAs(jisForm, TextEncoding::EucJp);
    QCOMPARE(hex(e.bytes), hex(euc));
    // For the em dash, EUC-JP refuses the unit. Its bytes are empty, and both hex strings read
    // "(none)".
    QCOMPARE(e.ok(), !euc.isEmpty());
    if (!euc.isEmpty())
        QCOMPARE(decodeAs(euc, TextEncoding::EucJp).text, jisForm);
}

QTEST_GUILESS_MAIN(TestJisEncoders)
#include "tst_jisencoders.moc"
