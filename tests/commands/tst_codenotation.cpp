/*
 * Checks the commands that turn code notations into characters: U+ codes, numeric character
 * references, percent escapes read as UTF-8 or EUC, and hex digits before the caret. It also
 * checks the reverse encoding of a selection into references. Each view case loads text and a
 * selection into a ViewFixture, runs a command id, then compares the text and the resulting
 * selection. The table-driven slots pair a _data function that adds named rows with a body that
 * fetches those columns. The free decoder and encoder functions are also called directly, for a
 * round trip and for a seeded random run.
 */
#include "commands/codenotation.h"
#include "core/commandids.h"
#include "support/viewfixture.h"

#include <QtTest>
#include <random>

using namespace vorlane;

class TestCodeNotation : public QObject
{
    Q_OBJECT
private slots:
    void decoders_data();
    void decoders();
    void decoderWithNothingToDoStillRewrites();
    void decoderOnSelectionOnly();
    void unicodeInput_data();
    void unicodeInput();
    void encodeNcr_data();
    void encodeNcr();
    void encodeNeedsSelection();
    void ncrRoundTrip();
    void hostileInput();
};

namespace {
// Single unpaired UTF-16 units, a high and a low surrogate, used to build text that is not valid
// UTF-16.
const QString kLoneHigh(QChar(0xD83D));
const QString kLoneLow(QChar(0xDE00));
} // namespace

// clang-format off
void TestCodeNotation::decoders_data()
{
    // The command id to run, the text to load, and the whole text expected afterwards; the body
    // loads with nothing selected, so each decoder works on all of the text.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const int u = ID_DECODE_U_PLUS;
    QTest::newRow("u+: upper") << u << "x U+3042 y" << "x あ y";
    // The lower-case prefix is accepted, and scanning resumes right after the first code, so the
    // adjacent U+41 decodes too: "u+3042" gives あ and "U+41" gives A.
    QTest::newRow("u+: lower u, scan goes on after it") << u << "u+3042U+41" << "あA";
    QTest::newRow("u+: outside the basic plane") << u << "U+1F600" << "\U0001F600";
    QTest::newRow("u+: no digit") << u << "U+ U+x" << "U+ U+x";
    // A surrogate value is not a character on its own, so the code stays as written.
    QTest::newRow("u+: surrogate stays") << u << "U+D800" << "U+D800";
    // 0x20, 0x7F and 0xA0 are the space, the delete control and the no-break space; none of them
    // is produced.
    QTest::newRow("u+: space and controls stay") << u << "U+20U+7F U+A0" << "U+20U+7F U+A0";
    // Ten digits are refused here only because of the value, as the next row shows.
    QTest::newRow("u+: ten digits stay") << u << "U+FFFFFFFFFF" << "U+FFFFFFFFFF";
    // Ten digits are read when the value fits: the leading zeros leave 0x3042.
    QTest::newRow("u+: leading zeros are read") << u << "U+0000003042" << "あ";
    QTest::newRow("u+: at the very end") << u << "aU+" << "aU+";
    // Trace: "+U++" has no digit after "U+", so it stays; in "UU+41" the second U starts the code,
    // giving "UA"; "+u+42" gives "+B"; the final U stays.
    QTest::newRow("u+: plus signs and letters around codes")
        << u << "+U++UU+41+u+42U" << "+U++UA+BU";

    const int ncr = ID_DECODE_NCR;
    QTest::newRow("ncr: decimal") << ncr << "&#12354;" << "あ";
    QTest::newRow("ncr: hex, both cases of x") << ncr << "&#x3042;&#X41;" << "あA";
    QTest::newRow("ncr: outside the basic plane") << ncr << "&#x1F600;!" << "\U0001F600!";
    // Both forms lack digits, the first after the x and the second after the #, so both are left.
    QTest::newRow("ncr: no digit") << ncr << "&#x; &#;" << "&#x; &#;";
    QTest::newRow("ncr: no semicolon") << ncr << "&#12354 x" << "&#12354 x";
    QTest::newRow("ncr: space stays") << ncr << "&#32;" << "&#32;";
    // A letter in a decimal reference ends the digits before the semicolon, so the whole reference
    // is left.
    QTest::newRow("ncr: another character before the semicolon") << ncr << "&#12a;" << "&#12a;";
    // The decimal value overflows any code point and 0x110000 is one past the last, so both stay.
    QTest::newRow("ncr: too large") << ncr << "&#99999999999;&#x110000;"
                                    << "&#99999999999;&#x110000;";
    QTest::newRow("ncr: &# at the very end") << ncr << "ab&#" << "ab&#";
    // The hex digits reach the end of the text with no semicolon, so nothing is produced.
    QTest::newRow("ncr: digits run off the end") << ncr << "&#x304" << "&#x304";
    QTest::newRow("ncr: a failed one does not hide the next")
        << ncr << "&#&#65;" << "&#A";

    const int utf8 = ID_DECODE_PERCENT_UTF8;
    QTest::newRow("utf8: three bytes") << utf8 << "%E3%81%82" << "あ";
    // Hex digits may be lower case: %2f gives "/" and %7e gives "~".
    QTest::newRow("utf8: ascii, lower-case digits") << utf8 << "%41%2f%7e" << "A/~";
    QTest::newRow("utf8: two bytes") << utf8 << "%C3%A9" << "é";
    QTest::newRow("utf8: four bytes") << utf8 << "%F0%9F%98%80" << "\U0001F600";
    // C0 80 is an overlong two-byte form of a zero byte, so it is left as escapes.
    QTest::newRow("utf8: overlong two bytes stay") << utf8 << "%C0%80" << "%C0%80";
    QTest::newRow("utf8: incomplete stays") << utf8 << "%E3%81" << "%E3%81";
    // The last escape has only one digit, so the byte sequence is incomplete and all of it stays.
    QTest::newRow("utf8: truncated escapes") << utf8 << "%E3%8" << "%E3%8";
    QTest::newRow("utf8: lone percent and one digit") << utf8 << "50% %4" << "50% %4";
    // %0A and %7F are control bytes, and they are not decoded even though they are valid one-byte
    // UTF-8.
    QTest::newRow("utf8: control byte stays") << utf8 << "%0A%7F" << "%0A%7F";
    // Trace: the E3 lead needs a continuation byte, but 41 is not one, so E3 stays; 41 then
    // decodes alone as A; 82 has no lead byte, so it stays.
    QTest::newRow("utf8: bad continuation") << utf8 << "%E3%41%82" << "%E3A%82";
    // Beyond the plain byte arithmetic: forms that are not UTF-8 are not decoded.
    QTest::newRow("utf8: overlong three bytes stay") << utf8 << "%E0%80%AF" << "%E0%80%AF";
    // ED A0 80 is the UTF-8 form of the surrogate value D800.
    QTest::newRow("utf8: encoded surrogate stays") << utf8 << "%ED%A0%80" << "%ED%A0%80";
    QTest::newRow("utf8: overlong four bytes stay") << utf8 << "%F0%80%80%80" << "%F0%80%80%80";
    // F4 90 80 80 would encode 0x110000, one past the last code point.
    QTest::newRow("utf8: past U+10FFFF stays") << utf8 << "%F4%90%80%80" << "%F4%90%80%80";

    const int euc = ID_DECODE_PERCENT_EUC;
    // EUC bytes are read as two-byte pairs; A4 A2 gives あ.
    QTest::newRow("euc: hiragana") << euc << "%A4%A2" << "あ";
    QTest::newRow("euc: kanji, odd and even rows") << euc << "%B0%A1%C6%FC" << "亜日";
    QTest::newRow("euc: row above 0xDE") << euc << "%E0%A1" << "燹";
    // The 0x8E lead byte introduces a single half-width katakana byte.
    QTest::newRow("euc: half-width katakana") << euc << "%8E%B1" << "ｱ";
    // Bytes below 0x80 decode one at a time as ASCII.
    QTest::newRow("euc: ascii") << euc << "%41%20" << "A ";
    QTest::newRow("euc: incomplete pair stays") << euc << "%A4%A" << "%A4%A";
    // A lead byte followed by something other than an escape is left.
    QTest::newRow("euc: lead byte alone stays") << euc << "%A4x" << "%A4x";
    // A well-formed pair with no character assigned to it is left as escapes.
    QTest::newRow("euc: code without a character stays") << euc << "%A9%A1" << "%A9%A1";
}
// clang-format on

void TestCodeNotation::decoders()
{
    QFETCH(int, command);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    f.load(input, 1, 1);
    // The command reports success whether or not anything was decoded.
    QVERIFY(f.run(command));
    QCOMPARE(f.text(), expected);
}

// With nothing selected, the decoder rewrites the whole text even when no code is found. It
// records an undo step and moves the caret to the start (from 3 to 0).
void TestCodeNotation::decoderWithNothingToDoStillRewrites()
{
    ViewFixture f;
    f.load(QStringLiteral("plain"), 3, 3);
    QVERIFY(f.run(ID_DECODE_NCR));
    QCOMPARE(f.text(), QStringLiteral("plain"));
    QCOMPARE(f.selection().end, 0);
    QVERIFY(f.surface.canUndo());
}

// Only the selected "%42" (units 4 to 7) is decoded, and the selection ends after the new text: 4
// plus the one unit of B gives 5.
void TestCodeNotation::decoderOnSelectionOnly()
{
    ViewFixture f;
    f.load(QStringLiteral("%41 %42 %43"), 4, 7);
    QVERIFY(f.run(ID_DECODE_PERCENT_UTF8));
    QCOMPARE(f.text(), QStringLiteral("%41 B %43"));
    QCOMPARE(f.selection().end, 5);
}

void TestCodeNotation::unicodeInput_data()
{
    // Anchor and caret are UTF-16 offsets; selStart and selEnd are the expected selection after
    // the conversion.
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");

    // The x is not a hex digit, so the run before the caret is "3042"; it becomes あ and the caret
    // lands after it at 2.
    QTest::newRow("hiragana") << "x3042" << 5 << 5 << "xあ" << 2 << 2;
    // The a is a hex digit, so the run is a3042, a supplementary character of two units, and the
    // caret ends at 2.
    QTest::newRow("a letter digit belongs to the run")
        << "a3042" << 5 << 5 << "\U000A3042" << 2 << 2;
    // Digits after the caret are never read.
    QTest::newRow("digits before the caret only") << "3042ab" << 4 << 4 << "あab" << 1 << 1;
    QTest::newRow("surrogate pair") << "1f600" << 5 << 5 << "\U0001F600" << 2 << 2;
    QTest::newRow("space stays") << "x20" << 3 << 3 << "x20" << 3 << 3;
    QTest::newRow("DEL stays") << "7F" << 2 << 2 << "7F" << 2 << 2;
    // A run of one digit is too short to convert.
    QTest::newRow("a single digit stays") << "xA" << 2 << 2 << "xA" << 2 << 2;
    QTest::newRow("caret at the start") << "3042" << 0 << 0 << "3042" << 0 << 0;
    QTest::newRow("ten digits stay") << "FFFFFFFFFF" << 10 << 10 << "FFFFFFFFFF" << 10 << 10;
    // The lone high surrogate is not part of the run and stays; "41" becomes A, so the caret ends
    // at 2.
    QTest::newRow("lone surrogate before the digits")
        << kLoneHigh + "41" << 3 << 3 << kLoneHigh + "A" << 2 << 2;
    // The unit just before the caret is a lone low surrogate, not a digit, so nothing changes.
    QTest::newRow("lone surrogate just before the caret")
        << "41" + kLoneLow << 3 << 3 << "41" + kLoneLow << 3 << 3;
    QTest::newRow("encoded surrogate stays") << "d800" << 4 << 4 << "d800" << 4 << 4;
    // The selection covers "x0041", but only its hex digits are converted, and the new A ends up
    // selected (1 to 2).
    QTest::newRow("selection: only the digits, new character selected")
        << "x0041y" << 0 << 5 << "xAy" << 1 << 2;
    // The digits give the combining U+0301 after the e, and the selection collapses after it
    // instead of selecting the mark.
    QTest::newRow("selection: combining mark not selected")
        << "e0301" << 1 << 5 << "e\u0301" << 2 << 2;
    // The e is a hex digit, so the run is e0100 and gives the two-unit selector U+E0100; the
    // selection collapses at 3.
    QTest::newRow("selection: supplementary variation selector not selected")
        << "!e0100" << 1 << 6 << "!\U000E0100" << 3 << 3;
    // A right-to-left selection: the resulting pair is selected whole, from 0 to 2.
    QTest::newRow("selection: pair selected whole") << "1F600" << 5 << 0 << "\U0001F600" << 0 << 2;
    QTest::newRow("selection: one digit only") << "12" << 1 << 2 << "12" << 1 << 2;
}

void TestCodeNotation::unicodeInput()
{
    QFETCH(QString, input);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    ViewFixture f;
    f.load(input, anchor, caret);
    // The return value is not checked, because several rows leave the text unchanged.
    f.run(ID_UNICODE_INPUT_TO_CHAR);
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().start, selStart);
    QCOMPARE(f.selection().end, selEnd);
}

// clang-format off
void TestCodeNotation::encodeNcr_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Blanks and tabs are copied as they are; other characters become lower-case hex references.
    QTest::newRow("blanks and controls kept") << "a b\t" << "&#x61; &#x62;\t";
    // Values below 0x10 would still get two digits; ! is 0x21.
    QTest::newRow("two digits at least") << "!あ" << "&#x21;&#x3042;";
    QTest::newRow("pair is one code point") << "\U0001F600" << "&#x1f600;";
    // Each lone surrogate is encoded from its own unit value.
    QTest::newRow("lone surrogates as their own values")
        << kLoneLow + "x" + kLoneHigh << "&#xde00;&#x78;&#xd83d;";
}
// clang-format on

void TestCodeNotation::encodeNcr()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f;
    // The brackets stay outside the selection (1 to size + 1), so the comparisons show that only
    // the selected part is rewritten. The caret then sits right after the encoded text, at its
    // length plus one.
    f.load("[" + input + "]", 1, int(input.size()) + 1);
    QVERIFY(f.run(ID_ENCODE_NCR));
    QCOMPARE(f.text(), "[" + expected + "]");
    QCOMPARE(f.selection().start, int(expected.size()) + 1);
    QCOMPARE(f.selection().end, int(expected.size()) + 1);
}

// An empty selection, or one holding only blanks, makes the command return false and leaves the
// text alone.
void TestCodeNotation::encodeNeedsSelection()
{
    ViewFixture f;
    f.load(QStringLiteral("abc"), 1, 1);
    QVERIFY(!f.run(ID_ENCODE_NCR));
    f.load(QStringLiteral("a  b"), 1, 3); // only blanks selected
    QVERIFY(!f.run(ID_ENCODE_NCR));
    QCOMPARE(f.text(), QStringLiteral("a  b"));
}

void TestCodeNotation::ncrRoundTrip()
{
    // The text mixes basic-plane, supplementary and Latin-1 characters with a CRLF; encoding and
    // then decoding must give it back unchanged.
    const QString text = QStringLiteral("Aあ\U0001F600 z\r\n\U00020BB7𠮷\u00A1~");
    QCOMPARE(decodeNcr(vorlane::encodeNcr(text)), text);
}

// Random runs of the characters the decoders look for, lone surrogates among them: nothing
// crashes, no decoder makes the text longer, and Alt+X at every caret position keeps the text
// valid around it.
void TestCodeNotation::hostileInput()
{
    // The lone surrogate units 0xD800 and 0xDC00 let random runs produce invalid UTF-16.
    const char16_t alphabet[] = {u'%', u'&', u'#', u'x', u'X', u'U', u'u', u'+',   u';',   u'0',
                                 u'1', u'9', u'a', u'E', u'F', u'8', u'C', 0xD800, 0xDC00, u' '};
    // The fixed seed makes every run draw the same 400 strings, so a failure can be reproduced.
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        QString text;
        // Lengths run from 0 to 39, so the empty text is covered.
        const int length = int(rng() % 40);
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[rng() % std::size(alphabet)]);
        for (auto decode : {decodeUPlus, decodeNcr, decodePercentUtf8, decodePercentEuc})
            QVERIFY(decode(text).size() <= text.size());
        // Lone surrogates are written as references but never read back.
        if (QStringView(text).isValidUtf16())
            QCOMPARE(decodeNcr(vorlane::encodeNcr(text)), text);
        ViewFixture f;
        // Caret positions are taken every 7 units from 0 up to the text length.
        for (int caret = 0; caret <= text.size(); caret += 7) {
            f.load(text, caret, caret);
            f.run(ID_UNICODE_INPUT_TO_CHAR);
            QVERIFY(f.text().size() <= text.size());
            // The conversion changes only text before the caret, so the tail from the caret onward
            // must survive as a suffix.
            QVERIFY(f.text().endsWith(text.mid(caret)));
        }
    }
}

QTEST_GUILESS_MAIN(TestCodeNotation)
#include "tst_codenotation.moc"
