/*
 * Checks FindWithOptions, Matcher and TextMatcher against referenceFind, a slow search written
 * straight from the rules. The rules cover case, whole-word matching, refusing an occurrence
 * followed by a combining mark or variation selector unless acceptBeforeMark is set, and stepping
 * over surrogate pairs. Table rows pin single cases. The random tests draw texts from a small
 * alphabet where those rules collide, and the fast search must equal the reference from every
 * start. The last test reuses one TextMatcher over a text with starts that mostly grow, so
 * anything kept between calls must not change the results.
 */
#include "core/charclass.h"
#include "core/matcher.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vorlane;

namespace {

// The search as its rules read, one candidate position at a time (quadratic, for short texts):
// what the one-pass search must give.
int referenceFind(bool matchCase, bool separatedOnly, QStringView text, QStringView pattern,
                  int start, bool acceptBeforeMark)
{
    const qsizetype n = text.size();
    // start must lie in 0..n. start == n is allowed so that an empty pattern can match at the end.
    if (start < 0 || start > n)
        return -1;
    QString upper;
    QString lower;
    // PatternCaseForms fills upper and lower with one unit per pattern position: the two forms a
    // text unit may take there.
    PatternCaseForms(pattern, matchCase, upper, lower);
    // Plain path: when case matters and words need not be separated, or when the pattern has no
    // case difference, a literal indexOf is enough.
    if ((matchCase && !separatedOnly) || (!separatedOnly && upper == lower)) {
        for (qsizetype from = start;;) {
            const qsizetype at = text.indexOf(pattern, from);
            // With acceptBeforeMark the first occurrence is returned. Otherwise an occurrence
            // followed by a mark is skipped by resuming past the mark, and one followed by a
            // supplementary selector by resuming past its two units.
            if (at < 0 || acceptBeforeMark)
                return int(at);
            const qsizetype after = at + pattern.size();
            if (after < n && isAttachedMark(text[after]))
                from = after + 1;
            else if (supplementarySelectorAt(text, after))
                from = after + 2;
            else
                return int(at);
        }
    }
    const qsizetype m = upper.size();
    // The scan path never matches an empty pattern, while the plain path finds it at start.
    if (m == 0)
        return -1;
    qsizetype pos = start;
    // In separated mode a start inside a word first walks to the end of that word, so a match can
    // begin only at the start of a word or at a non-word unit.
    if (separatedOnly && pos > 0 && isWordChar(text[pos - 1])) {
        while (pos < n && isWordChar(text[pos]))
            ++pos;
    }
    while (pos < n) {
        qsizetype k = 0;
        // Each position accepts only its own upper or lower form, so units that two positions
        // share do not let one position take the other's form.
        while (k < m && pos + k < n && (text[pos + k] == upper[k] || text[pos + k] == lower[k]))
            ++k;
        if (k == m) {
            const qsizetype after = pos + m;
            const bool wordAfter = after < n && isWordChar(text[after]);
            // A full match counts unless, in separated mode, a word character follows, or unless
            // attachesAt reports something attached at the end while marks are not accepted.
            if (!(separatedOnly && wordAfter) && (acceptBeforeMark || !attachesAt(text, after)))
                return int(pos);
        }
        const QChar c = text[pos];
        // In separated mode a word is skipped together with the one unit that ends it, so a
        // non-word pattern right after a word is never tried. Running off the end inside the last
        // word means no match.
        if (separatedOnly && isWordChar(c)) {
            while (pos < n && isWordChar(text[pos]))
                ++pos;
            if (pos >= n)
                return -1;
            ++pos;
        } else {
            // A high half with a unit after it advances by two, so the scan never starts at the
            // low half of a pair.
            pos += c.isHighSurrogate() && pos + 1 < n ? 2 : 1;
        }
    }
    return -1;
}

// Units that make the rules differ: case pairs, sets sharing a unit (σ ς Σ, k K and the Kelvin
// sign, ß ẞ), word and non-word units, a combining mark, surrogate halves, a supplementary
// variation selector's halves.
const char16_t kAlphabet[] = {u'a',   u'A',   u'_',   u' ',   u'-',   0x0301, 0x03C3,
                              0x03C2, 0x03A3, u'k',   u'K',   0x212A, 0x00DF, 0x1E9E,
                              0xD801, 0xDC00, 0xDC28, 0xDB40, 0xDD00};

// The length is uniform in 0..maxLength inclusive, so empty texts occur.
QString randomText(QRandomGenerator &random, int maxLength)
{
    QString s;
    const int n = random.bounded(maxLength + 1);
    for (int i = 0; i < n; ++i)
        s += QChar(kAlphabet[random.bounded(int(std::size(kAlphabet)))]);
    return s;
}

} // namespace

class TestMatcher : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void sameAsTheRulesOnRandomTexts();
    void searchesFromGrowingStartsGoOn();
};

void TestMatcher::find_data()
{
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("acceptBeforeMark");
    QTest::addColumn<int>("expected");

    // Separated words.
    QTest::newRow("separated: occurrence inside a word skipped") << true << true << "xabc abc"
                                                                 << "abc" << 0 << false << 5;
    QTest::newRow("separated: underscore is a word character") << true << true << "abc_d abc"
                                                               << "abc" << 0 << false << 6;
    QTest::newRow("not separated: underscore does not matter") << true << false << "abc_d abc"
                                                               << "abc" << 0 << false << 0;
    QTest::newRow("separated: start inside a word moves past it") << true << true << "abc def"
                                                                  << "def" << 1 << false << 4;
    // - follows the word ab, and the scan skips the unit after a word. So -c is not found
    // mid-text, but it is found when the search starts on it.
    QTest::newRow("separated: non-word pattern after a word, mid-text") << true << true << "ab-c"
                                                                        << "-c" << 0 << false << -1;
    QTest::newRow("separated: non-word pattern found when the search starts there")
        << true << true << "ab-c"
        << "-c" << 2 << false << 2;
    QTest::newRow("separated: word runs to the end") << true << true << "abcabc"
                                                     << "abc" << 1 << false << -1;
    QTest::newRow("separated, case off") << false << true << "xABC Abc"
                                         << "abc" << 0 << false << 5;

    // Case.
    QTest::newRow("case off matches either form") << false << false << "xx abc"
                                                  << "ABC" << 0 << false << 3;
    QTest::newRow("case on refuses") << true << false << "xx abc"
                                     << "ABC" << 0 << false << -1;
    // From 1, BcA and cAb fail, and AbC at 3 matches with each position's own two forms.
    QTest::newRow("case off maps per position") << false << false << "aBcAbC"
                                                << "AbC" << 1 << false << 3;
    QTest::newRow("case off maps beyond ASCII") << false << false << "xÄ"
                                                << "ä" << 0 << false << 1;
    QTest::newRow("case off maps surrogate pairs")
        << false << false << QStringLiteral("x\U00010400") << QStringLiteral("\U00010428") << 0
        << false << 1;
    QTest::newRow("case off maps full-width letters") << false << false << "ａ"
                                                      << "Ａ" << 0 << false << 0;
    // The text is not folded: K in the pattern accepts K and k but not the Kelvin sign, while a
    // Kelvin-sign pattern is matched by k.
    QTest::newRow("only the pattern is mapped: Kelvin sign in the text")
        << false << false << "\u212A"
        << "K" << 0 << false << -1;
    QTest::newRow("only the pattern is mapped: Kelvin sign in the pattern")
        << false << false << "k"
        << "\u212A" << 0 << false << 0;

    // Marks and selectors after the occurrence.
    QTest::newRow("plain: occurrence before a mark refused") << true << false << "e\u0301 e"
                                                             << "e" << 0 << false << 3;
    QTest::newRow("plain: accepted before a mark") << true << false << "e\u0301 e"
                                                   << "e" << 0 << true << 0;
    QTest::newRow("scan: occurrence before a mark refused") << false << false << "E\u0301 e"
                                                            << "e" << 0 << false << 3;
    QTest::newRow("plain: refused before a supplementary selector")
        << true << false << QStringLiteral("x\U000E0100") << "x" << 0 << false << -1;
    QTest::newRow("scan: refused before a supplementary selector")
        << true << true << QStringLiteral("x\U000E0100 x") << "x" << 0 << false << 4;
    QTest::newRow("plain: variation selector refused")
        << true << false << QStringLiteral("葛\uFE00葛") << QStringLiteral("葛") << 0 << false << 2;
    // 1+2 has no case forms, so case off takes the plain path. The first occurrence is followed by
    // an attached mark and refused.
    QTest::newRow("symbols with case off behave as with case on")
        << false << false << "1+2\u20DD 1+2"
        << "1+2" << 0 << false << 5;

    // Starts and surrogates.
    QTest::newRow("start at the end") << true << false << "abc"
                                      << "c" << 3 << false << -1;
    // An empty pattern matches at start on the plain path, even at the end; one past the end is
    // out of range.
    QTest::newRow("start at the end, empty pattern") << true << false << "abc"
                                                     << "" << 3 << false << 3;
    QTest::newRow("start beyond the end") << true << false << "abc"
                                          << "" << 4 << false << -1;
    QTest::newRow("negative start") << true << false << "abc"
                                    << "a" << -1 << false << -1;
    QTest::newRow("empty pattern in the scan") << false << true << "abc"
                                               << "" << 0 << false << -1;
    // Separated forces the scan, which steps over the pair, while the plain indexOf finds the lone
    // low half at 1.
    QTest::newRow("scan never starts at a low half") << true << true << QStringLiteral("\U0001F600")
                                                     << QString(QChar(0xDE00)) << 0 << true << -1;
    QTest::newRow("plain search finds a low half") << true << false << QStringLiteral("\U0001F600")
                                                   << QString(QChar(0xDE00)) << 0 << true << 1;
    QTest::newRow("text ends inside the pattern") << false << false << "xab"
                                                  << "ABC" << 0 << false << -1;

    // Sets of different positions that share a unit: each position keeps its own set.
    QTest::newRow("σ and ς share Σ, each keeps its own letter")
        << false << false << QStringLiteral("ςσ ΣΣ") << QStringLiteral("σς") << 0 << false << 3;
    QTest::newRow("final sigma alone")
        << false << false << QStringLiteral("σΣ") << QStringLiteral("ς") << 0 << false << 1;
    QTest::newRow("k and the Kelvin sign share k")
        << false << false << QStringLiteral("kK kK") << QStringLiteral("kK") << 0 << false << 3;
    QTest::newRow("ß alone and ẞ's set")
        << false << false << QStringLiteral("ẞß ßß") << QStringLiteral("ßẞ") << 0 << false << 3;
    // The partial match AaA fails where b is needed. The scan restarts one unit on rather than
    // after the partial match, so AAb at 2 is found.
    QTest::newRow("a partial match falls back, case off") << false << false << "AaAAb"
                                                          << "aab" << 0 << false << 2;
    QTest::newRow("a partial match falls back, separated") << true << true << "aab aaab-aab"
                                                           << "aab" << 1 << false << 9;

    // Long repeated runs: found in one pass (searched at every position, minutes).
    const QString xs = QString(240000, u'x');
    const QString almost = QString(120000, u'x') + u'y';
    for (const auto &[matchCase, separated] :
         {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        const QByteArray mode =
            QByteArray(matchCase ? "case on" : "case off") + (separated ? ", separated" : "");
        QTest::newRow("whole line after its start: " + mode)
            << matchCase << separated << xs << xs << 1 << false << -1;
        QTest::newRow("whole line from its start: " + mode)
            << matchCase << separated << xs << xs << 0 << false << 0;
        QTest::newRow("long pattern failing at its end: " + mode)
            << matchCase << separated << xs << almost << 0 << false << -1;
    }
    // chopped(1) drops the trailing mark from the pattern, so every occurrence ends right before a
    // mark and is refused.
    QTest::newRow("every occurrence refused before a mark")
        << true << false << QStringLiteral("x́").repeated(100000)
        << QStringLiteral("x́").repeated(50000).chopped(1) << 0 << false << -1;
}

void TestMatcher::find()
{
    QFETCH(bool, matchCase);
    QFETCH(bool, separated);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, start);
    QFETCH(bool, acceptBeforeMark);
    QFETCH(int, expected);
    QCOMPARE(FindWithOptions(matchCase, separated, text, pattern, start, acceptBeforeMark),
             expected);
}

void TestMatcher::sameAsTheRulesOnRandomTexts()
{
    QRandomGenerator random(39);
    for (int round = 0; round < 4000; ++round) {
        const QString text = randomText(random, 24);
        QString pattern = randomText(random, 4);
        // Patterns are kept non-empty: one alphabet unit replaces an empty draw.
        if (pattern.isEmpty())
            pattern = QChar(kAlphabet[random.bounded(int(std::size(kAlphabet)))]);
        // The three bits give case, separated and acceptBeforeMark, so all 8 combinations run for
        // each text and pattern, from every start in 0..size.
        for (int options = 0; options < 8; ++options) {
            const bool matchCase = options & 1;
            const bool separated = options & 2;
            const bool mark = options & 4;
            const Matcher matcher(matchCase, separated, pattern, mark);
            for (int start = 0; start <= text.size(); ++start) {
                const int want = referenceFind(matchCase, separated, text, pattern, start, mark);
                const int got = matcher.find(text, start);
                if (got != want) {
                    // Text and pattern are printed as UTF-8 hex so that lone halves and marks stay
                    // visible in the failure message.
                    QFAIL(qPrintable(QStringLiteral("text %1, pattern %2, options %3, start %4: "
                                                    "%5, not %6")
                                         .arg(QString::fromLatin1(text.toUtf8().toHex(' ')),
                                              QString::fromLatin1(pattern.toUtf8().toHex(' ')))
                                         .arg(options)
                                         .arg(start)
                                         .arg(got)
                                         .arg(want)));
                }
            }
        }
    }
}

// One text searched again and again goes on from where it stopped when the start grows, starts
// afresh when it goes back, and gives what a fresh search from each start gives.
void TestMatcher::searchesFromGrowingStartsGoOn()
{
    QRandomGenerator random(1639);
    for (int round = 0; round < 2000; ++round) {
        const QString text = randomText(random, 40);
        // The last pattern unit is one of the first five alphabet units (a, A, _, space, -), so
        // patterns are never empty.
        const QString pattern = randomText(random, 3) + QChar(kAlphabet[random.bounded(5)]);
        const int options = random.bounded(8);
        const Matcher matcher(options & 1, options & 2, pattern, options & 4);
        // TextMatcher binds the matcher to one text, and its find(start) must give the reference's
        // answer for every start visited.
        TextMatcher search(matcher, text);
        // Mostly forward, by zero to two units, now and then back.
        int start = 0;
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(search.find(start),
                     referenceFind(options & 1, options & 2, text, pattern, start, options & 4));
            // One time in eight the start jumps anywhere in 0..size, possibly backwards. Otherwise
            // it grows by 0 to 2, capped at the text size.
            start = random.bounded(8) == 0 ? random.bounded(int(text.size()) + 1)
                                           : std::min(int(text.size()), start + random.bounded(3));
        }
    }
}

QTEST_GUILESS_MAIN(TestMatcher)
#include "tst_matcher.moc"
