/*
 * Checks ReplaceWithOptions, which rewrites a string in place and returns how many occurrences it
 * replaced. It runs on fixed rows, on large inputs with a time limit, and against referenceReplace
 * on random texts. It then checks the ID_BATCH_REPLACE command through ViewFixture: which range it
 * rewrites and where the caret ends. It also checks when the strings of the CConvertDlg dialog are
 * written to the store and how long its case and separation choices last. Last come the refusal of
 * an empty old string and the command being disabled on an empty text.
 */
#include "commands/batchreplace.h"
#include "commands/stringtoolvalues.h"
#include "core/charclass.h"
#include "core/commandids.h"
#include "core/matcher.h"
#include "support/viewfixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vorlane;

namespace {

// The replace as its rules read, comparing at every scan position (quadratic, for short texts).
QString referenceReplace(bool matchCase, bool separatedOnly, QStringView in, QStringView oldString,
                         QStringView newString)
{
    // The scan below accepts a unit equal to upper[k] or lower[k], so PatternCaseForms fills these
    // two per-unit forms of the pattern.
    QString upper;
    QString lower;
    PatternCaseForms(oldString, matchCase, upper, lower);
    // The plain mode compares units exactly and steps one unit at a time. It is chosen when
    // separation is off and either case matters or the pattern has no case difference.
    const bool plain = (matchCase && !separatedOnly) || (!separatedOnly && upper == lower);
    const qsizetype n = in.size();
    const qsizetype m = oldString.size();
    QString out;
    qsizetype pos = 0;
    qsizetype copied = 0;
    while (pos < n) {
        qsizetype k = 0;
        // k counts the matched units and stops at the pattern's end, the text's end or the first
        // mismatch.
        while (k < m && pos + k < n
               && (plain ? in[pos + k] == oldString[k]
                         : in[pos + k] == upper[k] || in[pos + k] == lower[k]))
            ++k;
        // A full match is taken unless separatedOnly is set and a word character follows it. The
        // unit before the match is never checked here; the stepping below decides where matches
        // may start.
        if (k == m && !(separatedOnly && pos + m < n && isWordChar(in[pos + m]))) {
            // The unmatched stretch since copied is flushed and the replacement appended. pos then
            // jumps past the occurrence, so occurrences never overlap and inserted text is never
            // rescanned: "aaa" with "aa" gives "ba".
            out += in.sliced(copied, pos - copied);
            out += newString;
            pos = copied = pos + m;
            continue;
        }
        const QChar c = in[pos];
        if (plain) {
            ++pos;
        } else if (separatedOnly && isWordChar(c)) {
            while (pos < n && isWordChar(in[pos]))
                ++pos;
            // When the word runs to the end of the text this leaves pos at n + 1; the loop still
            // ends.
            ++pos;
        } else {
            // A surrogate pair is stepped over as one, so a case-insensitive match never starts on
            // its low half.
            pos += c.isHighSurrogate() && pos + 1 < n ? 2 : 1;
        }
    }
    // Appends what follows the last replaced occurrence, or the whole input when nothing matched.
    out += in.sliced(std::min(copied, n));
    return out;
}

} // namespace

class TestBatchReplace : public QObject
{
    Q_OBJECT
private slots:
    void replace_data();
    void replace();
    void linearInTheNumberOfOccurrences();
    void sameAsTheRulesOnRandomTexts();
    void longRepeatedPatternInOnePass();
    void command_data();
    void command();
    void stringsAreRememberedOnlyWhenAccepted();
    void choicesLastWhileTheViewLives();
    void emptyOldStringIsRefused();
    void emptyTextOpensNoDialog();
};

// count is ReplaceWithOptions's return value; expected is the text after the in-place edit.
void TestBatchReplace::replace_data()
{
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("separated");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldString");
    QTest::addColumn<QString>("newString");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("case off: every case") << false << false << "Cat CAT cat"
                                          << "cat"
                                          << "dog"
                                          << "dog dog dog" << 3;
    QTest::newRow("case on: exact only") << true << false << "Cat CAT cat"
                                         << "cat"
                                         << "dog"
                                         << "Cat CAT dog" << 1;
    QTest::newRow("separated: a word holding it is skipped") << false << true << "cat catalog cat"
                                                             << "cat"
                                                             << "dog"
                                                             << "dog catalog dog" << 2;
    // "xcat" is skipped as one word. "cat_" matches but is followed by "_", which is a word
    // character. Only the final "cat" counts, so the result is 1.
    QTest::newRow("separated: word character before it") << true << true << "xcat cat_ cat"
                                                         << "cat"
                                                         << "dog"
                                                         << "xcat cat_ dog" << 1;
    QTest::newRow("separated: after a word, a pattern of symbols") << false << true << "ab-c"
                                                                   << "-c"
                                                                   << "+"
                                                                   << "ab-c" << 0;
    QTest::newRow("empty new string deletes") << true << false << "a-b-c"
                                              << "-"
                                              << ""
                                              << "abc" << 2;
    // The match at 0 consumes "aa" and the scan resumes at 2, where the single "a" left is too
    // short.
    QTest::newRow("occurrences do not overlap") << true << false << "aaa"
                                                << "aa"
                                                << "b"
                                                << "ba" << 1;
    // Case off, "Aa" at 0 matches; the scan resumes at 2, leaving "A".
    QTest::newRow("no overlap in the scan either") << false << false << "AaA"
                                                   << "aa"
                                                   << "b"
                                                   << "bA" << 1;
    // Unlike the search, the replace takes an occurrence that carries a combining mark.
    QTest::newRow("occurrence before a combining acute is replaced")
        << false << false << QStringLiteral("e\u0301 e") << "e"
        << "x" << QStringLiteral("x\u0301 x") << 2;
    // The combining acute after "e" does not stop the match when case matters either.
    QTest::newRow("same with case on") << true << false << QStringLiteral("e\u0301 e") << "e"
                                       << "x" << QStringLiteral("x\u0301 x") << 2;
    // Digits have no case forms; only the letter part matches in both cases.
    QTest::newRow("letters and digits, case off") << false << false << "A1 a1"
                                                  << "a1"
                                                  << "z"
                                                  << "z z" << 2;
    // The inserted "aa" holds the pattern, but the scan resumes after it, so the count stays 1.
    QTest::newRow("replacement holding the pattern is not rescanned") << false << false << "ab"
                                                                      << "a"
                                                                      << "aa"
                                                                      << "aab" << 1;
    QTest::newRow("nothing found leaves the text") << false << true << "abc"
                                                   << "x"
                                                   << "y"
                                                   << "abc" << 0;
}

// ReplaceWithOptions edits text in place and returns the number of replacements.
void TestBatchReplace::replace()
{
    QFETCH(bool, matchCase);
    QFETCH(bool, separated);
    QFETCH(QString, text);
    QFETCH(QString, oldString);
    QFETCH(QString, newString);
    QFETCH(QString, expected);
    QFETCH(int, count);
    QCOMPARE(ReplaceWithOptions(matchCase, separated, text, oldString, newString), count);
    QCOMPARE(text, expected);
}

void TestBatchReplace::linearInTheNumberOfOccurrences()
{
    // 100,000 one-letter occurrences in every mode; a text rebuilt per occurrence would take
    // minutes here.
    const QString base = QStringLiteral("a ").repeated(100000);
    // Three of the four option combinations run here; case on together with separated is not
    // timed.
    for (const auto &[matchCase, separated] :
         {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        QString text = base;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(ReplaceWithOptions(matchCase, separated, text, u"a", u"bc"), 100000);
        // On failure the elapsed milliseconds are printed.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        // Each "a " becomes "bc ", three units each: 3 × 100000 = 300000.
        QCOMPARE(text.size(), 300000);
    }
}

void TestBatchReplace::sameAsTheRulesOnRandomTexts()
{
    const char16_t alphabet[] = {u'a', u'A', u'_', u' ', 0x03C3, 0x03C2, 0x03A3, 0xD801, 0xDC00};
    // The fixed seed makes every run draw the same texts.
    QRandomGenerator random(39);
    auto randomText = [&](int maxLength) {
        QString s;
        for (int i = random.bounded(maxLength + 1); i > 0; --i)
            s += QChar(alphabet[random.bounded(int(std::size(alphabet)))]);
        return s;
    };
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomText(20);
        // The pattern is up to two random units followed by one of the first five alphabet
        // entries, so it is never empty.
        const QString oldString = randomText(2) + QChar(alphabet[random.bounded(5)]);
        // Bit 0 selects matchCase and bit 1 selects separatedOnly, covering all four combinations.
        for (int options = 0; options < 4; ++options) {
            QString replaced = text;
            ReplaceWithOptions(options & 1, options & 2, replaced, oldString, u"#");
            QCOMPARE(replaced, referenceReplace(options & 1, options & 2, text, oldString, u"#"));
        }
    }
}

void TestBatchReplace::longRepeatedPatternInOnePass()
{
    // Compared at every position this takes minutes.
    const QString xs = QString(200000, u'x');
    for (const auto &[matchCase, separated] :
         {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        QString text = xs;
        // The trailing "y" never occurs in the all-"x" text, so nothing is replaced.
        QCOMPARE(ReplaceWithOptions(matchCase, separated, text, QString(100000, u'x') + u'y', u"z"),
                 0);
        // Separated, the occurrence at the start is followed by a word character.
        QCOMPARE(ReplaceWithOptions(matchCase, separated, text, QString(150000, u'x'), u"z"),
                 separated ? 0 : 1);
        // Without separation, the first 150000 "x" become "z". The remaining 50000 are too short
        // for a second match, giving "z" followed by 50000 "x".
        QCOMPARE(text, separated ? xs : u'z' + QString(50000, u'x'));
    }
}

// anchor and caret are offsets for the loaded selection; caretAfter is the selection end after the
// command.
void TestBatchReplace::command_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caretAfter");

    QTest::newRow("nothing selected: whole text, caret at the top")
        << "ab ab\r\nab" << 0 << 0 << "X X\r\nX" << 0;
    // The selection 8..9 lies inside "ab" on line two and holds no blank, so the whole text is
    // rewritten.
    QTest::newRow("a word selected means the whole text")
        << "ab ab\r\nab" << 8 << 9 << "X X\r\nX" << 0;
    // The selection 8..10 is "b " on line two, which starts at 7. Only that line is rewritten, and
    // the selection ends at 7 + "X X\r\n" = 12.
    QTest::newRow("a selection with a blank is widened to its lines")
        << "ab ab\r\nab ab\r\nab" << 8 << 10 << "ab ab\r\nX X\r\nab" << 12;
}

void TestBatchReplace::command()
{
    QFETCH(QString, input);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    QFETCH(int, caretAfter);
    ViewFixture f;
    f.load(input, anchor, caret);
    // The answers fill the old and new fields of the dialog.
    f.dialogs.answer({{"old", "ab"}, {"new", "X"}});
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.selection().end, caretAfter);
    // The replace leaves an undo step.
    QVERIFY(f.surface.canUndo());
}

void TestBatchReplace::stringsAreRememberedOnlyWhenAccepted()
{
    ViewFixture f;
    f.setString("stringOld", "cat");
    f.setString("stringNew", "dog");
    f.load("cat cow");
    // The store's write count before any run; a cancelled dialog must not raise it.
    const int writes = f.store.writeCount();

    f.dialogs.cancelNext();
    // Cancelled, the run is still reported as handled, but the text, the store and the undo
    // history stay as they were.
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), QStringLiteral("cat cow"));
    QCOMPARE(f.store.writeCount(), writes);
    QVERIFY(!f.surface.canUndo());

    // The dialog opens on the stored strings: only the new string is changed here.
    f.dialogs.answer({{"new", "pig"}});
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), QStringLiteral("pig cow"));
    QCOMPARE(f.store.readString(kOptions, "stringOld", {}), QStringLiteral("cat"));
    QCOMPARE(f.store.readString(kOptions, "stringNew", {}), QStringLiteral("pig"));
    // The dialog was shown for the cancelled run as well.
    QCOMPARE(f.dialogs.shown, QStringList({"CConvertDlg", "CConvertDlg"}));
}

void TestBatchReplace::choicesLastWhileTheViewLives()
{
    ViewFixture f;
    f.load("Ab ab");
    f.dialogs.answer({{"old", "ab"}, {"new", "x"}, {"matchCase", "1"}});
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), QStringLiteral("Ab x"));

    f.load("Ab ab");
    f.dialogs.answer({});
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), QStringLiteral("Ab x")); // still case-sensitive

    // A cancelled dialog does not keep what was changed in it.
    f.load("Ab ab");
    // The empty old string is refused, and the matchCase=0 change goes with it: the next run is
    // still case-sensitive.
    f.dialogs.answer({{"matchCase", "0"}, {"old", ""}}); // refused: counts as cancelled
    QVERIFY(f.run(ID_BATCH_REPLACE));
    f.dialogs.answer({});
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), QStringLiteral("Ab x"));

    // They are not stored: a new view starts with the options off.
    f.rebuild();
    f.load("Ab ab");
    f.dialogs.answer({});
    QVERIFY(f.run(ID_BATCH_REPLACE));
    QCOMPARE(f.text(), QStringLiteral("x x"));
}

void TestBatchReplace::emptyOldStringIsRefused()
{
    // validate returns the refusal message when the old string is empty and an empty string when
    // the values are accepted.
    ConvertValues v;
    v.newString = "x";
    QCOMPARE(v.validate(), QStringLiteral("変更前の文字を入力してください"));
    v.oldString = "a";
    QVERIFY(v.validate().isEmpty());
    v.newString.clear(); // an empty new string deletes
    QVERIFY(v.validate().isEmpty());
}

void TestBatchReplace::emptyTextOpensNoDialog()
{
    ViewFixture f;
    // On an empty view the command is disabled, so run returns false.
    QVERIFY(!f.run(ID_BATCH_REPLACE)); // disabled
    // Calling the handler directly still opens no dialog for an empty text.
    f.view->handlers().find(ID_BATCH_REPLACE)->operator()(*f.view);
    QVERIFY(f.dialogs.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestBatchReplace)
#include "tst_batchreplace.moc"
