// The runner on recipes: the same result as the equivalent command line, a bad recipe refused
// with its line before anything is written, and many files at once (in place or to a folder),
// each keeping its shape, a refused one left as it was.
#include "core/recipe.h"
#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

namespace {

// Checks recipe files run by the runner. A recipe must give the same output as the command line
// that recipeCommandLine makes from it. A bad recipe must exit 2, name its line and leave the note
// untouched under both --in with --save and --in-place. Many files run in place or into an
// --out-dir folder must each keep their encoding and line breaks, while kDoubling grows each note
// so that a large one is refused and left as it was. readAll returns <missing> for an unreadable
// file so comparisons fail visibly.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// QVERIFY and QCOMPARE fail the current test but return only from this helper, so the caller keeps
// running after a failed write.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Doubles every letter a after making it upper case: small notes grow, one of 600,000 units no
// longer fits.
const QByteArray kDoubling = "# doubles the a\nID_TO_UPPER\nID_BATCH_REPLACE\n    old=A\n"
                             "    new=\"AA\"\n";

} // namespace

// Each slot makes its own temporary folder, so no files carry over between tests.
class TestCliRecipe : public QObject
{
    Q_OBJECT
private slots:
    void sameAsTheCommandLine();
    void badRecipeChangesNothing_data();
    void badRecipeChangesNothing();
    void manyFilesInPlace();
    void manyFilesToAFolder();
    void batchUsage_data();
    void batchUsage();
};

void TestCliRecipe::sameAsTheCommandLine()
{
    QTemporaryDir dir;
    const QString recipePath = dir.filePath("table.vrecipe");
    // With tab stops of 4, b TAB 1 becomes b, three spaces and 1; trailing spaces go; each pair of
    // spaces becomes one, leaving b, two spaces and 1; then | and a space go in at column 0, and
    // the ascending sort puts the c line first because a space sorts before a letter.
    const QByteArray recipe = "set tabStop=4\nID_TABS_TO_SPACES\nID_DELETE_TRAILING_SPACES\n"
                              "ID_BATCH_REPLACE\nold=\"  \"\nnew=\" \"\nID_ADD_TO_LINES\n"
                              "string=\"| \"\nposition=0\nID_SORT_ASCENDING\n";
    writeFile(recipePath, recipe);
    const QByteArray note = "b\t1  \r\na\t2\r\n\tc\t3\r\n";
    const CliRun viaRecipe = runCli({"--recipe", recipePath}, note);
    QCOMPARE(viaRecipe.exitCode, 0);

    RecipeError error;
    const auto parsed = parseRecipe(QString::fromUtf8(recipe), error);
    QVERIFY(parsed);
    // The copied command line, split back into its arguments by a shell.
    QProcess sh;
    // The text of recipeCommandLine from position 12 on is given to sh's printf, which prints each
    // argument the shell splits on its own line.
    sh.start("sh", {"-c", "printf '%s\\n' " + recipeCommandLine(*parsed).mid(12)});
    QVERIFY(sh.waitForFinished());
    QStringList args = QString::fromUtf8(sh.readAllStandardOutput()).split(u'\n');
    // Drops the empty piece after the last newline.
    args.removeLast();
    const CliRun viaLine = runCli(args, note);
    QCOMPARE(viaLine.exitCode, 0);
    QCOMPARE(viaRecipe.out, viaLine.out);
    QCOMPARE(viaRecipe.out, "|   c  3\r\n| a  2\r\n| b  1\r\n");
}

void TestCliRecipe::badRecipeChangesNothing_data()
{
    QTest::addColumn<QByteArray>("recipe");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown command")
        << QByteArray("ID_TO_UPPER\nID_TO_UPPPER\n") << "line 2: unknown command 'ID_TO_UPPPER'";
    QTest::newRow("unknown field") << QByteArray("ID_TO_UPPER\nID_ADD_EMPTY_LINES\ncuont=2\n")
                                   << "line 3: the dialog of ID_ADD_EMPTY_LINES has no field";
    QTest::newRow("refused value") << QByteArray("ID_TO_UPPER\nID_ADD_EMPTY_LINES\ncount=-1\n")
                                   << "line 3: the dialog of ID_ADD_EMPTY_LINES refuses";
    QTest::newRow("unknown setting")
        << QByteArray("ID_TO_UPPER\nset nope=1\n") << "line 2: unknown setting 'nope'";
    // Raw bytes that are not UTF-8 in a field's value are refused, with the line named.
    QTest::newRow("not UTF-8 text") << QByteArray("ID_TO_UPPER\nID_ADD_TO_LINES\nstring=\x82\xA0\n")
                                    << "line 3: not valid UTF-8";
    // A recipe is someone else's data: nothing that starts a program or chooses one.
    QTest::newRow("the editor's program")
        << QByteArray("set editorEditExe=/bin/sh\nID_EDIT_SELECT_ALL\n")
        << "line 1: a recipe may not set 'editorEditExe'";
    QTest::newRow("the editor's folder") << QByteArray("ID_TO_UPPER\nset editorEditFolder=/tmp\n")
                                         << "line 2: a recipe may not set 'editorEditFolder'";
    QTest::newRow("the window's size")
        << QByteArray("set wndWidth=10\nID_TO_UPPER\n") << "line 1: a recipe may not set";
    QTest::newRow("starting the editor") << QByteArray("ID_EDIT_SELECT_ALL\nID_LAUNCH_EDITOR\n")
                                         << "line 2: command 'ID_LAUNCH_EDITOR' starts a program";
    QTest::newRow("the options dialog")
        << QByteArray("ID_OPTIONS\neditorEditExe=/bin/sh\n") << "line 1: command 'ID_OPTIONS'";
    // A comment line of 2^20 x's makes the whole recipe too large.
    QTest::newRow("too large") << QByteArray("# ") + QByteArray(1 << 20, 'x') + "\nID_TO_UPPER\n"
                               << "is too large";
}

void TestCliRecipe::badRecipeChangesNothing()
{
    QFETCH(QByteArray, recipe);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString note = dir.filePath("note.txt");
    writeFile(note, "abc\n");
    writeFile(dir.filePath("r.vrecipe"), recipe);
    // Both ways of writing back, --in with --save on the same path and --in-place, must leave the
    // note as abc LF.
    for (const QStringList &args :
         {QStringList{"--in", note, "--save", note}, QStringList{"--in-place", note}}) {
        const CliRun run = runCli(QStringList{"--recipe", dir.filePath("r.vrecipe")} + args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QCOMPARE(readAll(note), QByteArray("abc\n"));
    }
}

void TestCliRecipe::manyFilesInPlace()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("r.vrecipe"), kDoubling);
    const QString lf = dir.filePath("lf.txt"), sjis = dir.filePath("sjis.txt"),
                  bom = dir.filePath("bom.txt"), big = dir.filePath("big.txt"),
                  empty = dir.filePath("empty.txt");
    writeFile(lf, "a\nba\n");
    // あいうえお かきくけこ in Shift_JIS, lone LF breaks.
    writeFile(sjis, "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8 \x82\xA9\x82\xAB\x82\xAD\x82\xAF"
                    "\x82\xB1 a\n");
    writeFile(bom, "\xEF\xBB\xBF"
                   "a\r\n");
    // 600,000 a's would double to 1,200,000 units, past the capacity, so this file is refused and
    // kept as it was.
    writeFile(big, QByteArray(600000, 'a'));
    writeFile(empty, "");
    const CliRun run =
        runCli({"--recipe", dir.filePath("r.vrecipe"), "--in-place", lf, sjis, bom, big, empty});
    // Exit 3 reports the refused file while the other files are still written.
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(readAll(lf), QByteArray("AA\nBAA\n"));
    // Each file keeps its own encoding.
    QCOMPARE(readAll(sjis), QByteArray("\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8 \x82\xA9\x82\xAB"
                                       "\x82\xAD\x82\xAF\x82\xB1 AA\n"));
    QCOMPARE(readAll(bom), QByteArray("\xEF\xBB\xBF"
                                      "AA\r\n"));
    QCOMPARE(readAll(big), QByteArray(600000, 'a'));
    QCOMPARE(readAll(empty), QByteArray());
    QVERIFY2(run.err.contains(big.toUtf8() + ": recipe line 3: ID_BATCH_REPLACE was refused"),
             run.err.constData());
    // Files that ran fine are not mentioned on standard error.
    QVERIFY(!run.err.contains(lf.toUtf8()));

    const CliRun missing = runCli(
        {"--recipe", dir.filePath("r.vrecipe"), "--in-place", lf, dir.filePath("missing.txt")});
    // A missing input file gives exit 2 and is named on standard error.
    QCOMPARE(missing.exitCode, 2);
    QVERIFY(missing.err.contains("missing.txt"));
    QCOMPARE(readAll(lf), QByteArray("AAAA\nBAAAA\n")); // the readable one still ran
}

void TestCliRecipe::manyFilesToAFolder()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("out"));
    writeFile(dir.filePath("r.vrecipe"), kDoubling);
    QStringList files;
    // Twelve notes of 1 to 12 a's, each ending in CR LF.
    for (int i = 0; i < 12; ++i) {
        files << dir.filePath(QStringLiteral("n%1.txt").arg(i));
        writeFile(files.last(), QByteArray(i + 1, 'a') + "\r\n");
    }
    const CliRun run =
        runCli(QStringList{"--recipe", dir.filePath("r.vrecipe"), "--out-dir", dir.filePath("out")}
               + files);
    QCOMPARE(run.exitCode, 0);
    for (int i = 0; i < 12; ++i) {
        // The originals stay as they were; each copy in out has twice as many A's, so n3 holds
        // eight.
        QCOMPARE(readAll(files[i]), QByteArray(i + 1, 'a') + "\r\n");
        QCOMPARE(readAll(dir.filePath(QStringLiteral("out/n%1.txt").arg(i))),
                 QByteArray(2 * (i + 1), 'A') + "\r\n");
    }
}

void TestCliRecipe::batchUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("no recipe") << QStringList{"--in-place", "a"} << "need --recipe";
    QTest::newRow("no files") << QStringList{"--recipe", "R", "--in-place"} << "no files";
    QTest::newRow("commands with a recipe")
        << QStringList{"--recipe", "R", "ID_TO_UPPER"} << "come from the recipe";
    QTest::newRow("--json") << QStringList{"--recipe", "R", "--json", "--in-place", "a"}
                            << "no --in, --save, --json";
    // N and sub/N share the name N, so the output folder would get it twice.
    QTest::newRow("one name twice in the output folder")
        << QStringList{"--recipe", "R", "--out-dir", ".", "N", "sub/N"} << "written twice";
    QTest::newRow("out-dir not a folder")
        << QStringList{"--recipe", "R", "--out-dir", "N", "N"} << "not a folder";
}

void TestCliRecipe::batchUsage()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir dir;
    writeFile(dir.filePath("R"), "ID_TO_UPPER\n");
    writeFile(dir.filePath("N"), "n");
    // The arguments use the relative names R and N, so the current folder is moved to the
    // temporary one.
    QDir::setCurrent(dir.path());
    const CliRun run = runCli(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    // No refused batch may touch N.
    QCOMPARE(readAll(dir.filePath("N")), QByteArray("n"));
}

QTEST_GUILESS_MAIN(TestCliRecipe)
#include "tst_cli_recipe.moc"
