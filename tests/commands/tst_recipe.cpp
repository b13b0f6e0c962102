// Recipes: the file format read and written back, the checks that refuse a bad recipe before it
// runs (naming the line), and the replay: one undo step, a refusal leaving the note as it was,
// disabled commands skipped.
#include "compose/allcommands.h"
#include "compose/recipereplay.h"
#include "core/commandhandlers.h"
#include "core/editsurface.h"
#include "core/recipe.h"
#include "support/viewfixture.h"

#include <QtTest>

using namespace vorlane;

class TestRecipe : public QObject
{
    Q_OBJECT
private slots:
    void valuesSurviveTheFile_data();
    void valuesSurviveTheFile();
    void readsCommentsSettingsAndAnswers();
    void badRecipeNamesTheLine_data();
    void badRecipeNamesTheLine();
    void replayIsOneUndoStep();
    void refusalStopsAndLeavesTheNote();
    void disabledCommandIsSkipped();
    void commandLineQuotesForTheShell();
};

// Each row says whether recipeValueText must quote the value: blanks at either end (U+3000 too), a
// leading quote, control characters, a lone surrogate or a NUL need quotes; inner blanks, a
// backslash, an emoji or a '#' do not.
void TestRecipe::valuesSurviveTheFile_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("quoted");
    QTest::newRow("plain") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("kana and inner blanks") << "あ い" << false;
    QTest::newRow("backslash alone is plain") << "a\\b" << false;
    QTest::newRow("blank at the ends") << "  x " << true;
    QTest::newRow("ideographic space at the end") << QString("x\u3000") << true;
    QTest::newRow("starts with a quote") << "\"x\"" << true;
    QTest::newRow("tab, CR, LF") << "a\tb\r\nc" << true;
    QTest::newRow("quote and backslash inside quotes") << " \"\\ " << true;
    QTest::newRow("lone surrogate and NUL") << QString("a") + QChar(0xD800) + QChar(0) << true;
    QTest::newRow("emoji stays as it is") << QString("\U0001F600") << false;
    QTest::newRow("a '#' is no comment in a value") << "# x" << false;
}

void TestRecipe::valuesSurviveTheFile()
{
    QFETCH(QString, value);
    QFETCH(bool, quoted);
    Recipe r;
    // The same value goes in as a setting and as the step's answer; their lines are 0 here and get
    // real numbers when parseRecipe reads the text back.
    r.settings.append({0, "keyWord0", value});
    r.steps.append({0, "ID_BATCH_REPLACE", {{0, "old", value}, {0, "new", "x"}}});
    const QString text = recipeText(r, "title");
    QCOMPARE(recipeValueText(value).startsWith(u'"'), quoted);
    RecipeError error;
    const auto back = parseRecipe(text, error);
    QVERIFY2(back, qPrintable(error.text() + "\n" + text));
    QCOMPARE(back->settings.value(0).value, value);
    QCOMPARE(back->steps.value(0).answers.value(0).value, value);
    QCOMPARE(back->steps.value(0).answers.value(0).line, 4);
}

void TestRecipe::readsCommentsSettingsAndAnswers()
{
    RecipeError error;
    const auto r =
        parseRecipe(QString::fromUtf8("\xEF\xBB\xBF# t\r\n\r\n  ID_DELETE_TRAILING_SPACES\r\n"
                                      "ID_BATCH_REPLACE\n  old = \"a\\tb\"\n"
                                      "new=c\rset tabStop=0x4\n"),
                    error);
    QVERIFY2(r, qPrintable(error.text()));
    QCOMPARE(r->steps.size(), 2);
    QCOMPARE(r->steps[0].command, "ID_DELETE_TRAILING_SPACES");
    // 3, not 1: the BOM adds no line, the blank line counts and the indent is trimmed.
    QCOMPARE(r->steps[0].line, 3);
    QCOMPARE(r->steps[1].answerPairs(),
             (QList<QPair<QString, QString>>{{"old", "a\tb"}, {"new", "c"}}));
    QCOMPARE(r->settings.size(), 1);
    QCOMPARE(r->settings[0].line, 7);
}

// Each row gives a recipe, the line its error must name and part of the message; rows such as the
// unknown field or a value the dialog refuses need the registered commands, which only checkRecipe
// is given.
void TestRecipe::badRecipeNamesTheLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("answer before any command") << "# x\nold=a\n" << 2 << "before any command";
    QTest::newRow("a line of nothing known") << "ID_SORT_ASCENDING\nsort it\n" << 2 << "expected";
    QTest::newRow("unclosed quote") << "ID_BATCH_REPLACE\nold=\"a\n" << 2 << "closing quote";
    QTest::newRow("text after the quote") << "ID_BATCH_REPLACE\nold=\"a\" b\n" << 2 << "after";
    QTest::newRow("unknown escape") << "ID_BATCH_REPLACE\nold=\"\\q\"\n" << 2 << "escape";
    QTest::newRow("short \\u") << "ID_BATCH_REPLACE\nold=\"\\u12\"\n" << 2 << "four";
    QTest::newRow("unknown command") << "ID_SORT_ASCENDING\n\nID_SORT_SIDEWAYS\n"
                                     << 3 << "unknown command 'ID_SORT_SIDEWAYS'";
    QTest::newRow("frame command") << "ID_FILE_SAVE\n" << 1 << "cannot run in a recipe";
    QTest::newRow("unknown field") << "ID_BATCH_REPLACE\nold=a\nnwe=b\n" << 3 << "no field 'nwe'";
    QTest::newRow("answer to a command without dialog") << "ID_SORT_ASCENDING\nold=a\n"
                                                        << 2 << "shows no dialog";
    QTest::newRow("value the dialog refuses") << "ID_ADD_EMPTY_LINES\ncount=x\n"
                                              << 2 << "refuses count=x";
    QTest::newRow("refused on OK") << "ID_ADD_EMPTY_LINES\ncount=0\n" << 1 << "refuses the answers";
    QTest::newRow("unknown setting") << "set tabStops=4\nID_SORT_ASCENDING\n"
                                     << 1 << "unknown setting 'tabStops'";
    QTest::newRow("bad number") << "ID_SORT_ASCENDING\nset tabStop=four\n" << 2 << "bad number";
}

// A recipe that parses must still be refused by checkRecipe, whose error replaces the empty one;
// either way the line and message checks below apply.
void TestRecipe::badRecipeNamesTheLine()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, message);
    CommandHandlers handlers;
    registerAllCommands(handlers);
    RecipeError error;
    auto r = parseRecipe(text, error);
    if (r) {
        const auto refused = checkRecipe(*r, handlers);
        QVERIFY2(refused, "the recipe was taken");
        error = *refused;
    }
    QCOMPARE(error.line, line);
    QVERIFY2(error.message.contains(message), qPrintable(error.text()));
    QVERIFY(error.text().startsWith(QStringLiteral("line %1: ").arg(line)));
}

namespace {

// A recipe that fails to parse ends the whole test program through qFatal, which prints its error.
Recipe recipeOf(const QString &text)
{
    RecipeError error;
    auto r = parseRecipe(text, error);
    if (!r)
        qFatal("%s", qPrintable(error.text()));
    return *r;
}

} // namespace

void TestRecipe::replayIsOneUndoStep()
{
    ViewFixture f;
    const QString before = "b  1\r\na  2\r\nc\t3\r\n";
    f.load(before);
    // The tab is expanded first, the replace then halves every run of spaces pair by pair, which
    // leaves four after c, and the sort brings a before b.
    const ReplayReport report = replayRecipe(
        *f.view, recipeOf("ID_TABS_TO_SPACES\nID_BATCH_REPLACE\nold=\"  \"\nnew=\" \"\n"
                          "ID_SORT_ASCENDING\n"));
    QCOMPARE(report.result, ReplayReport::Result::Done);
    QVERIFY(report.changed);
    QCOMPARE(f.text(), "a 2\r\nb 1\r\nc    3\r\n");
    QVERIFY(f.dialogs.shown.isEmpty()); // the recipe's answers, not the view's dialogs
    QVERIFY(f.surface.undo());
    QCOMPARE(f.text(), before);
}

void TestRecipe::refusalStopsAndLeavesTheNote()
{
    ViewFixture f;
    // Big enough that doubling every 'A' left by ID_TO_UPPER is refused, as the recipe's own
    // comment line says.
    const QString before = QString(600000, u'a');
    f.load(before, 0, 1);
    f.surface.setSelection(0, 0);
    f.surface.replaceSelection("x"); // an undo step of its own, which the refusal keeps
    const ReplayReport report = replayRecipe(
        *f.view, recipeOf("ID_TO_UPPER\n# grows past the capacity\nID_BATCH_REPLACE\nold=A\n"
                          "new=AA\nID_SORT_ASCENDING\n"));
    QCOMPARE(report.result, ReplayReport::Result::Refused);
    QCOMPARE(report.line, 3);
    QCOMPARE(report.command, "ID_BATCH_REPLACE");
    QVERIFY(!report.messages.isEmpty());
    // The first step's upper-casing is gone too, and one undo removes only the earlier x, so the
    // replay left no undo step.
    QCOMPARE(f.text(), "x" + before);
    QVERIFY(f.surface.undo());
    QCOMPARE(f.text(), before);
}

void TestRecipe::disabledCommandIsSkipped()
{
    ViewFixture f;
    f.load("");
    const ReplayReport report = replayRecipe(*f.view, recipeOf("ID_TO_UPPER\nID_SORT_ASCENDING\n"));
    // On an empty text both commands are skipped, yet the report is Done, with no change and no
    // undo step.
    QCOMPARE(report.result, ReplayReport::Result::Done);
    QVERIFY(!report.lastRan);
    QVERIFY(!report.changed);
    QVERIFY(!f.surface.canUndo());
}

void TestRecipe::commandLineQuotesForTheShell()
{
    const Recipe r = recipeOf("set tabStop=4\nID_TABS_TO_SPACES\nID_BATCH_REPLACE\nold=it's\n"
                              "new=\"a b\"\n");
    // Settings go first as --set, and each step follows in order with its answers as --answer
    // before its ID; every answer is single-quoted, the quote in it's is written as '\'', and the
    // recipe's double quotes around a b are gone.
    QCOMPARE(recipeCommandLine(r), "vorlane-cli --set tabStop=4 ID_TABS_TO_SPACES --answer "
                                   "'old=it'\\''s' --answer 'new=a b' ID_BATCH_REPLACE");
}

QTEST_GUILESS_MAIN(TestRecipe)
#include "tst_recipe.moc"
