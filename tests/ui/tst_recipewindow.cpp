// Recipes in the window: commands recorded from the menus with their dialogs' answers, the
// recipe kept in a file and opened again, replayed as one undo step with the same bytes as the
// runner gives on the same note.
#include "core/commandids.h"
#include "core/commandtable.h"
#include "support/clirun.h"
#include "support/ui/windowfixture.h"
#include "ui/dialogs/guidialoghost.h"
#include "ui/dialogs/tooldialog.h"
#include "ui/grid/gridsurface.h"
#include "ui/window/mainframe.h"
#include "ui/window/reciperecorder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

class TestRecipeWindow : public QObject
{
    Q_OBJECT
private slots:
    void recordSaveOpenReplayAsTheRunner();
    void refusedReplayLeavesTheNote();
    void undoWhileRecording_data();
    void undoWhileRecording();
    void errorsInJapaneseAsWarnings();
};

namespace {

struct Window : WindowFixture
{
    Window() : WindowFixture({.show = false}) {}
    // Runs a command whose dialog is accepted with `fields`.
    bool runWith(int id, const QList<QPair<QString, QString>> &fields)
    {
        return run(id, [&](ToolDialog &d) {
            for (const auto &[name, value] : fields)
                QVERIFY(d.values().setField(name, value));
            d.load();
            d.accept();
        });
    }
    QString text() const { return surface().text(); }
};

} // namespace

// The whole round trip runs on one note. The recorded result is compared three ways: against the
// replayed result in the window, against the bytes of the command-line runner given the same note,
// and against the note again after a single undo.
void TestRecipeWindow::recordSaveOpenReplayAsTheRunner()
{
    QTemporaryDir dir;
    Window w;
    RecipeRecorder &recipes = w.frame->recipes();
    auto *pane = w.frame->findChild<QLabel *>(QStringLiteral("recordingPane"));
    QVERIFY(pane);
    QVERIFY(pane->isHidden());
    // Tabs, doubled trailing spaces, CRLF endings and a line that starts with a tab give the
    // replace, the prefix and the sort something to change, so the recorded text must differ from
    // the note.
    const QString note = QStringLiteral("b\t1  \r\na\t2\r\n\tc\t3\r\n");
    w.load(note);

    // The same command both starts and stops recording. This first dispatch starts it, shows the
    // pane and renames the action; the dispatch after the four commands stops it and hides the
    // pane again.
    QVERIFY(w.frame->dispatch(ID_RECIPE_RECORD));
    QVERIFY(recipes.recording());
    QVERIFY(!pane->isHidden());
    QCOMPARE(pane->text(), QStringLiteral("● 記録中"));
    QVERIFY(w.frame->action(ID_RECIPE_RECORD)->text().startsWith(QStringLiteral("記録終了")));
    QVERIFY(w.runWith(ID_BATCH_REPLACE, {{"old", "\t"}, {"new", " | "}}));
    QVERIFY(w.runWith(ID_ADD_TO_LINES, {{"string", "> "}, {"position", "0"}}));
    QVERIFY(w.frame->dispatch(ID_SORT_ASCENDING));
    QVERIFY(w.runWith(ID_ADD_EMPTY_LINES, {{"count", "1"}}));
    QVERIFY(w.frame->dispatch(ID_RECIPE_RECORD));
    QVERIFY(!recipes.recording());
    QVERIFY(pane->isHidden());
    const QString recorded = w.text();
    QVERIFY(recorded != note);
    // The sort has no dialog but still counts as a step, so there are four. Step 0 is the batch
    // replace, and its answer pair at index 1 is the second field set, ("new", " | ").
    QCOMPARE(recipes.recipe().steps.size(), 4);
    QCOMPARE(recipes.recipe().steps[0].answerPairs().value(1),
             (QPair<QString, QString>("new", " | ")));

    const QString path = dir.filePath("table.vrecipe");
    // The hook returns a name with no suffix. The test then expects the file under the same name
    // with ".vrecipe" appended.
    recipes.askSaveName = [&] { return dir.filePath("table"); }; // the suffix is added
    QVERIFY(w.frame->dispatch(ID_RECIPE_SAVE));
    QVERIFY(QFile::exists(path));
    // Clearing the recipe first means the four steps seen after opening can only have come from
    // the file.
    recipes.setRecipe({});
    recipes.askOpenName = [&] { return path; };
    QVERIFY(w.frame->dispatch(ID_RECIPE_OPEN));
    QCOMPARE(recipes.recipe().steps.size(), 4);

    // The note is reloaded so that the replay starts from the same text the runner is given below.
    w.load(note);
    QVERIFY(w.frame->dispatch(ID_RECIPE_REPLAY));
    QCOMPARE(w.text(), recorded);
    const CliRun cli = runCli({"--recipe", path}, note.toUtf8());
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(cli.out, recorded.toUtf8());

    // A single undo must return the exact note, so the four replayed commands form one undo step.
    QVERIFY(w.frame->dispatch(ID_EDIT_UNDO)); // one step takes the whole recipe back
    QCOMPARE(w.text(), note);

    QVERIFY(w.frame->dispatch(ID_RECIPE_COPY_COMMAND_LINE));
    QVERIFY(w.clipboard.text().startsWith(
        QStringLiteral("vorlane-cli --answer 'old=\t' --answer 'new= | '")));
}

void TestRecipeWindow::refusedReplayLeavesTheNote()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grow.vrecipe");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ID_TO_UPPER\nID_BATCH_REPLACE\nold=A\nnew=AAA\n");
    f.close();
    Window w;
    w.frame->recipes().askOpenName = [&] { return path; };
    QVERIFY(w.frame->dispatch(ID_RECIPE_OPEN));
    const QString note(400000, u'a');
    w.load(note);
    QVERIFY(w.frame->dispatch(ID_RECIPE_REPLAY));
    QCOMPARE(w.text(), note);
    QVERIFY(!w.surface().canUndo());
    QVERIFY2(w.frame->dialogs().shownTexts.join(u'\n').contains(
                 QStringLiteral("ID_BATCH_REPLACE (2行目)")),
             qPrintable(w.frame->dialogs().shownTexts.join(u'\n')));
    QCOMPARE(w.frame->dialogs().warningTexts.size(), 1);
}

// Ctrl+Z while recording takes back the recorded command it undoes (a second Ctrl+Z, which
// re-applies it, puts it back); it never undoes typing's or a copy's step in the recipe.
void TestRecipeWindow::undoWhileRecording_data()
{
    QTest::addColumn<QStringList>("actions"); // command names, or "type:TEXT"
    QTest::addColumn<QStringList>("recorded");
    QTest::newRow("the mistaken command dropped")
        << QStringList{"ID_TO_UPPER", "ID_REVERSE_LINES", "ID_EDIT_UNDO"}
        << QStringList{"ID_TO_UPPER"};
    QTest::newRow("undo twice puts it back")
        << QStringList{"ID_TO_UPPER", "ID_REVERSE_LINES", "ID_EDIT_UNDO", "ID_EDIT_UNDO"}
        << QStringList{"ID_TO_UPPER", "ID_REVERSE_LINES"};
    QTest::newRow("a copy in between is kept")
        << QStringList{"ID_REVERSE_LINES", "ID_COPY_ALL", "ID_EDIT_UNDO"}
        << QStringList{"ID_COPY_ALL"};
    QTest::newRow("undoing typing keeps the commands")
        << QStringList{"ID_REVERSE_LINES", "type:x", "ID_EDIT_UNDO"}
        << QStringList{"ID_REVERSE_LINES"};
}

// The two-line note "b\r\na" lets both the uppercase and the line reversal change the text. An
// entry with the "type:" prefix is typed rather than dispatched, and "type:" is five characters,
// so mid(5) is the text that gets typed.
void TestRecipeWindow::undoWhileRecording()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, recorded);
    Window w;
    w.load(QStringLiteral("b\r\na"));
    QVERIFY(w.frame->dispatch(ID_RECIPE_RECORD));
    for (const QString &a : actions) {
        if (a.startsWith(QLatin1String("type:")))
            w.surface().typeText(a.mid(5));
        else
            QVERIFY2(w.frame->dispatch(findCommand(a)->id), qPrintable(a));
    }
    // This second dispatch ends recording, and only then are the recorded command names read back.
    QVERIFY(w.frame->dispatch(ID_RECIPE_RECORD));
    QStringList names;
    for (const RecipeStep &s : w.frame->recipes().recipe().steps)
        names << s.command;
    QCOMPARE(names, recorded);
}

// A recipe that cannot run says why in Japanese, with the warning icon.
void TestRecipeWindow::errorsInJapaneseAsWarnings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.vrecipe");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ID_TO_UPPER\nID_NO_SUCH\n");
    f.close();
    Window w;
    w.frame->recipes().askOpenName = [&] { return path; };
    QVERIFY(w.frame->dispatch(ID_RECIPE_OPEN));
    const QStringList warned = w.frame->dialogs().warningTexts;
    QCOMPARE(warned.size(), 1);
    QVERIFY2(warned[0].endsWith(QStringLiteral("2行目: 不明なコマンド ID_NO_SUCH です。")),
             qPrintable(warned[0]));
}

QTEST_MAIN(TestRecipeWindow)
#include "tst_recipewindow.moc"
