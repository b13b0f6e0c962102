/*
 * Checks deleting whole lines that contain given strings and deleting text between a leading and a
 * trailing string. Each case queues dialog answers by field name on a ViewFixture and then runs
 * the command id. The pair mode of deleteBetween is compared over random lines with a local
 * reference that rewrites the line literally. Further slots check that each command keeps its own
 * strings in the option store, and that refused input writes nothing and records no undo step.
 */
#include "commands/betweendelete.h"
#include "commands/linedelete.h"
#include "commands/stringtoolvalues.h"
#include "core/charclass.h"
#include "core/commandids.h"
#include "core/matcher.h"
#include "support/viewfixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vorlane;

class TestLineDelete : public QObject
{
    Q_OBJECT
private slots:
    void deleteLines_data();
    void deleteLines();
    void specialPatterns_data();
    void specialPatterns();
    void between_data();
    void between();
    void pairsMatchRewritingInPlace();
    void commandsRememberTheirOwnStringsAndChoices();
    void refusals();
};

namespace {
// Shorthands for the position choice, passed to the dialog as numbers.
constexpr int kStart = LineDeleteOptions::AtStart;
constexpr int kEnd = LineDeleteOptions::AtEnd;
constexpr int kAnywhere = LineDeleteOptions::Anywhere;
} // namespace

void TestLineDelete::deleteLines_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<QString>("string1");
    QTest::addColumn<QString>("string2");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Lines starting with either "ab" or "cd" are deleted; "xcd" does not start with either, and
    // it keeps its break.
    QTest::newRow("start, either string") << kStart << false << false << "ab"
                                          << "cd" << crlf("abc\nxcd\ncdx") << crlf("xcd\n");
    // Inverted, only the lines that match are kept.
    QTest::newRow("start, inverted") << kStart << true << false << "ab"
                                     << "cd" << crlf("abc\nxcd\ncdx") << crlf("abc\ncdx");
    // "AB" matches "abc", so matching ignores case here; the empty second string plays no part.
    QTest::newRow("start, case ignored") << kStart << false << false << "AB"
                                         << "" << crlf("abc\nxab") << "xab";
    // The string must sit right before the line break, so "abx" goes and "axb" stays.
    QTest::newRow("end: just before the line break") << kEnd << false << false << "x"
                                                     << "" << crlf("abx\naxb") << "axb";
    QTest::newRow("end: the last line without a break is tested too")
        << kEnd << false << false << "x"
        << "" << crlf("axb\nabx") << crlf("axb\n");
    // A lone LF ends a line, so "abx" is tested on its own and deleted.
    QTest::newRow("end: a lone LF ends a line") << kEnd << false << false << "x"
                                                << ""
                                                << "abx\nq"
                                                << "q";
    // A string longer than the line can never match, so both lines stay.
    QTest::newRow("end: longer than the line") << kEnd << false << false << "abcd"
                                               << "" << crlf("bcd\nz") << crlf("bcd\nz");
    QTest::newRow("anywhere") << kAnywhere << false << false << "."
                              << "" << crlf("a.b\nxyz\n") << crlf("xyz\n");
    QTest::newRow("anywhere, second string") << kAnywhere << false << false << "q"
                                             << "y" << crlf("a.b\nxyz\n") << crlf("a.b\n");
    // With separatedOnly, "cat food" matches a separate "cat" and goes; "catalog" does not and
    // stays.
    QTest::newRow("anywhere, separated words")
        << kAnywhere << false << true << "cat"
        << "" << crlf("catalog\ncat food") << crlf("catalog\n");
    // At the start position the special string is matched literally, so neither line goes.
    QTest::newRow("start, the special string is an ordinary one")
        << kStart << false << false << "%%%全角%%%"
        << "" << crlf("漢字\nabc") << crlf("漢字\nabc");
    QTest::newRow("every line deleted") << kAnywhere << false << false << "a"
                                        << "" << crlf("a\na") << "";
    // The only line, ending in the lone LF, has no "a"; inverted, it is deleted and the text
    // becomes empty.
    QTest::newRow("a lone LF as the whole text") << kAnywhere << true << false << "a"
                                                 << ""
                                                 << "\n"
                                                 << "";
}

void TestLineDelete::deleteLines()
{
    QFETCH(int, position);
    QFETCH(bool, invert);
    QFETCH(bool, separated);
    QFETCH(QString, string1);
    QFETCH(QString, string2);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    f.dialogs.answer({{"string", string1},
                      {"string2", string2},
                      {"position", QString::number(position)},
                      {"invert", invert ? "1" : "0"},
                      {"separatedOnly", separated ? "1" : "0"}});
    QVERIFY(f.run(ID_BATCH_DELETE_LINES));
    QCOMPARE(f.text(), expected);
}

void TestLineDelete::specialPatterns_data()
{
    QTest::addColumn<QString>("string1");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const QString mixed = crlf("abc\n漢字\nｶﾅ\nx　y");
    QTest::newRow("full-width") << "%%%全角%%%" << mixed << crlf("abc\nｶﾅ\n");
    // The pattern is still recognised when typed with full-width percent signs and trailing
    // blanks. Lines with half-width letters go, while the half-width katakana line stays.
    QTest::newRow("half-width, typed full-width with trailing blanks")
        << "％％％半角％％％ 　\t" << mixed << crlf("漢字\nｶﾅ\n");
    // The half-width katakana pattern deletes only the katakana line.
    QTest::newRow("half-width katakana, typed half-width")
        << "%%%半角ｶﾅ%%%" << mixed << crlf("abc\n漢字\nx　y");
    // The pattern name is typed with a half-width voiced mark and is still recognised; the line
    // with a surrogate pair goes.
    QTest::newRow("surrogate, voiced mark typed half-width")
        << "%%%ｻﾛｹﾞｰﾄ%%%" << crlf("a\U0001F600\nb") << "b";
    QTest::newRow("combining mark") << "%%%合成%%%" << crlf("e\u0301\nb\nc") << crlf("b\nc");
    // U+E0100 is counted as a combining mark.
    QTest::newRow("supplementary variation selector is combining")
        << "%%%合成%%%" << crlf("葛\U000E0100\nb") << "b";
    // The same selector is also a surrogate pair, so the surrogate pattern deletes that line as
    // well.
    QTest::newRow("... and a surrogate") << "%%%サロゲート%%%" << crlf("x\U000E0100\nb") << "b";
    // é is measured as half-width, so its line goes and "漢" stays.
    QTest::newRow("Latin-1 measured half-width") << "%%%半角%%%" << crlf("\u00e9\n漢") << "漢";
    // A tab is neither half- nor full-width, so its line stays and "b" goes.
    QTest::newRow("control characters are of no kind")
        << "%%%半角%%%" << crlf("\t\nb") << crlf("\t\n");
    // Without the leading %%% the string is plain text, found anywhere in "角%%%x".
    QTest::newRow("a first character alone is no pattern") << "角%%%" << crlf("角%%%x\ny") << "y";
}

void TestLineDelete::specialPatterns()
{
    QFETCH(QString, string1);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    // The second string is ignored with a special pattern.
    f.dialogs.answer({{"string", string1}, {"string2", "b"}, {"position", "2"}});
    QVERIFY(f.run(ID_BATCH_DELETE_LINES));
    QCOMPARE(f.text(), expected);
}

void TestLineDelete::between_data()
{
    QTest::addColumn<QString>("leading");
    QTest::addColumn<QString>("trailing");
    QTest::addColumn<bool>("include");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Between each pair, the text is deleted while the delimiters stay.
    QTest::newRow("pairs") << "("
                           << ")" << false << false << "a(b)c(d)e"
                           << "a()c()e";
    QTest::newRow("pairs with the strings") << "("
                                            << ")" << true << false << "a(b)c(d)e"
                                            << "ace";
    // A leading string with no trailing one after it leaves the rest of the line alone.
    QTest::newRow("pair left open") << "("
                                    << ")" << false << false << "a(b)c(d"
                                    << "a()c(d";
    QTest::newRow("pairs, every line")
        << "("
        << ")" << false << false << crlf("a(b)\nc(d)\n") << crlf("a()\nc()\n");
    // Both delimiters match regardless of case, and with include they go too.
    QTest::newRow("pairs, case ignored") << "<B>"
                                         << "</b>" << true << false << "x<b>y</B>z"
                                         << "xz";
    // "beginx" is not a separated match, so the second line stays; in the first, the text between
    // the words goes.
    QTest::newRow("pairs, separated words")
        << "begin"
        << "end" << false << true << crlf("begin x end\nbeginx end")
        << crlf("beginend\nbeginx end");
    // With only a leading string, the cut runs from the last ":" to the line end: "k:v:w" becomes
    // "k:v:", or "k:v" with include.
    QTest::newRow("leading only") << ":"
                                  << "" << false << false << "k:v:w"
                                  << "k:v:";
    QTest::newRow("leading only, with it")
        << ":"
        << "" << true << false << crlf("k:v:w\nno") << crlf("k:v\nno");
    // With only a trailing string, the cut runs from the line start to the first ":"; a line
    // without it stays.
    QTest::newRow("trailing only") << ""
                                   << ":" << false << false << "k:v:w"
                                   << ":v:w";
    QTest::newRow("trailing only, with it")
        << ""
        << ":" << true << false << crlf("k:v:w\nno\n") << crlf("v:w\nno\n");
}

void TestLineDelete::between()
{
    QFETCH(QString, leading);
    QFETCH(QString, trailing);
    QFETCH(bool, include);
    QFETCH(bool, separated);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    ViewFixture f(input);
    f.dialogs.answer({{"leading", leading},
                      {"trailing", trailing},
                      {"include", include ? "1" : "0"},
                      {"separatedOnly", separated ? "1" : "0"}});
    QVERIFY(f.run(ID_DELETE_BETWEEN));
    QCOMPARE(f.text(), expected);
}

namespace {

// The pair mode done literally: every deletion made in the line before the next search.
QString pairsInPlace(QString line, QStringView leading, QStringView trailing,
                     const BetweenOptions &o)
{
    int from = 0;
    for (;;) {
        // Each search starts at from on the line as rewritten so far, so separated checks see the
        // units that a deletion has just made adjacent.
        const int t = FindWithOptions(o.matchCase, o.separatedOnly, line, leading, from, false);
        if (t < 0)
            break;
        const int afterLeading = t + int(leading.size());
        const int u =
            FindWithOptions(o.matchCase, o.separatedOnly, line, trailing, afterLeading, false);
        if (u < 0)
            break;
        if (o.include) {
            line.remove(t, u + trailing.size() - t);
            // With include the pair is gone, so the next search starts where it began.
            from = t;
        } else {
            line.remove(afterLeading, u - afterLeading);
            // Without include, t plus the two string lengths is the position just past the kept
            // trailing string.
            from = t + int(leading.size() + trailing.size());
        }
    }
    return line;
}

} // namespace

void TestLineDelete::pairsMatchRewritingInPlace()
{
    // The rewrite runs in one pass over the line; it must find what searching the rewritten line
    // finds, also where a separated match depends on the unit before a deletion.
    QRandomGenerator rng(6);
    const QString alphabet = QStringLiteral("ab(-) ");
    const QString strings[] = {"(", ")", "a", "-a", "b)", "(a"};
    for (int round = 0; round < 4000; ++round) {
        QString line;
        const int length = int(rng.bounded(14));
        for (int i = 0; i < length; ++i)
            line += alphabet[rng.bounded(int(alphabet.size()))];
        const QString leading = strings[rng.bounded(6)];
        const QString trailing = strings[rng.bounded(6)];
        BetweenOptions o;
        o.include = rng.bounded(2);
        o.matchCase = rng.bounded(2);
        o.separatedOnly = rng.bounded(2);
        // Both sides get a CRLF so each handles a complete line; chopped(2) strips it again in the
        // failure message.
        const QString expected = pairsInPlace(line + "\r\n", leading, trailing, o);
        const QString actual = deleteBetween(line + "\r\n", leading, trailing, o);
        if (actual != expected) {
            QFAIL(qPrintable(QStringLiteral("'%1' between '%2' and '%3' include %4 separated %5: "
                                            "'%6' instead of '%7'")
                                 .arg(line, leading, trailing)
                                 .arg(o.include)
                                 .arg(o.separatedOnly)
                                 .arg(actual.chopped(2), expected.chopped(2))));
        }
    }
}

void TestLineDelete::commandsRememberTheirOwnStringsAndChoices()
{
    ViewFixture f;
    f.load(crlf("ab\ncd"));
    // The first string and the second are stored under "stringDel" and "stringDel2". With invert
    // and position 2, only "ab" is kept.
    f.dialogs.answer({{"string", "ab"}, {"string2", "zz"}, {"position", "2"}, {"invert", "1"}});
    QVERIFY(f.run(ID_BATCH_DELETE_LINES));
    QCOMPARE(f.text(), crlf("ab\n"));
    QCOMPARE(f.store.readString(kOptions, "stringDel", {}), QStringLiteral("ab"));
    QCOMPARE(f.store.readString(kOptions, "stringDel2", {}), QStringLiteral("zz"));

    // The next opening starts from everything accepted before.
    f.load(crlf("ab\ncd"));
    // The empty answer accepts the values kept from the previous run, so the result is the same.
    f.dialogs.answer({});
    QVERIFY(f.run(ID_BATCH_DELETE_LINES));
    QCOMPARE(f.text(), crlf("ab\n"));

    // The deletion between strings keeps its own.
    f.load("a(b)");
    f.dialogs.answer({{"leading", "("}, {"trailing", ")"}});
    QVERIFY(f.run(ID_DELETE_BETWEEN));
    QCOMPARE(f.text(), QStringLiteral("a()"));
    // The between command writes "stringPrevious" and "stringAfter", separately from the line
    // deletion's keys.
    QCOMPARE(f.store.readString(kOptions, "stringPrevious", {}), QStringLiteral("("));
    QCOMPARE(f.store.readString(kOptions, "stringAfter", {}), QStringLiteral(")"));
}

void TestLineDelete::refusals()
{
    // A second string alone is refused: the first one is required.
    DeleteValues d;
    d.string2 = "x";
    QCOMPARE(d.validate(), QStringLiteral("指定する文字を入力してください"));
    BetweenTextValues b;
    // A between deletion with neither string is refused, while a trailing string alone is enough.
    QCOMPARE(b.validate(), QStringLiteral("指定する文字を入力してください"));
    b.trailing = "x";
    QVERIFY(b.validate().isEmpty());

    ViewFixture f("abc");
    // After an empty first string is refused, the command still returns true but leaves the text,
    // writes nothing to the store and records no undo step.
    const int writes = f.store.writeCount();
    f.dialogs.answer({{"string", ""}, {"string2", "a"}});
    QVERIFY(f.run(ID_BATCH_DELETE_LINES));
    QCOMPARE(f.text(), QStringLiteral("abc"));
    QCOMPARE(f.store.writeCount(), writes);
    QVERIFY(!f.surface.canUndo());
}

QTEST_GUILESS_MAIN(TestLineDelete)
#include "tst_linedelete.moc"
