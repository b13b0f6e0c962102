// The runner's dialog answers: a field no dialog of the commands has is a mistake; answers that a
// disabled command, or one stopped before its dialog, leaves unused are not.
#include "compose/allcommands.h"
#include "core/commandhandlers.h"
#include "core/commandtable.h"
#include "support/clirun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vorlane;

namespace {

// Answers each dialog takes (valid, so that a dialog that does open accepts them).
const QHash<QString, QStringList> &validAnswers()
{
    static const QHash<QString, QStringList> answers = {
        {"CNSpaceDlg", {"count=2", "direction=1"}},
        {"CConvertDlg", {"old=a", "new=b", "matchCase=1"}},
        {"CDeleteDlg", {"string=a", "position=0", "invert=0"}},
        {"CBetweenTextDlg", {"leading=(", "trailing=)", "include=1"}},
        {"CSearchDlg", {"text=a"}},
        {"CSequentialNumberDlg", {"start=9", "digits=2", "zeros=1"}},
        {"CInsertDlg", {"string=> ", "position=0"}},
        {"CEmptyLinesDlg", {"count=2"}},
        {"CCalendarDlg", {"era=0", "year=2024", "month=1"}},
        {"CAlarmDlg", {"minutes=5"}},
        {"CTitlebarsDlg", {"text=x"}},
        {"CKeyWordDlg", {"keyWord0=a"}},
        {"CLineDlg", {"showLine=1", "posLine=20"}},
        {"COptionDlg", {"tabStop=4"}},
    };
    return answers;
}

QStringList answerArgs(const QStringList &answers)
{
    QStringList args;
    for (const QString &a : answers)
        args << QStringLiteral("--answer") << a;
    return args;
}

} // namespace

class TestCliAnswers : public QObject
{
    Q_OBJECT
private slots:
    void everyDialogCommandOnAnEmptyNote_data();
    void everyDialogCommandOnAnEmptyNote();
    void leftUnusedByTheCommandsOwnRule_data();
    void leftUnusedByTheCommandsOwnRule();
    void strayFieldIsNamed_data();
    void strayFieldIsNamed();
};

// On an empty note every dialog command either is disabled (its answers unused, the note as it
// was) or opens its dialog, which takes the answers: exit status 0 either way.
void TestCliAnswers::everyDialogCommandOnAnEmptyNote_data()
{
    // Each row holds the full runner argument list and whether the command must report it did not
    // run.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("mustBeDisabled");
    // These commands must be disabled on an empty note; the check after the loop fails if any of
    // them is not listed under some dialog, so none drops out of the rows unnoticed.
    const QList<int> named = {ID_DELETE_FROM_NTH_SPACE, ID_BATCH_DELETE_LINES, ID_DELETE_BETWEEN,
                              ID_PAD_MATCHING_LINES, ID_FIND_NEXT_INPUT};
    // A fresh handler set with every command registered supplies the dialogs and the commands each
    // one serves, so a new dialog command gets a row without editing this test.
    CommandHandlers handlers;
    registerAllCommands(handlers);
    QList<int> seen;
    for (const auto &d : handlers.dialogs()) {
        const QStringList answers = validAnswers().value(d.name);
        // A dialog missing from validAnswers() gets an empty list from value() and fails here
        // instead of being skipped.
        QVERIFY2(!answers.isEmpty(), qPrintable(QStringLiteral("no answers for ") + d.name));
        for (int id : d.commands) {
            // The command's table name is used both in the row tag and as the argument that runs
            // it.
            const char *name = findCommand(id)->name;
            // For CNSpaceDlg this gives --json --answer count=2 --answer direction=1 and then the
            // command name; no input bytes are passed, so the note is empty.
            QTest::addRow("%s %s", qPrintable(d.name), name)
                << QStringList{"--json"} + answerArgs(answers) + QStringList{name}
                << named.contains(id);
            seen << id;
        }
    }
    for (int id : named)
        QVERIFY2(seen.contains(id), findCommand(id)->name);
}

void TestCliAnswers::everyDialogCommandOnAnEmptyNote()
{
    QFETCH(QStringList, args);
    QFETCH(bool, mustBeDisabled);
    const CliRun r = runCli(args);
    // Exit status 0 is required for every row: answers left unused by a disabled command are not
    // an error.
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QJsonObject o = QJsonDocument::fromJson(r.out).object();
    // Only the commands in the named list must report ran as false; the others may run or not.
    if (mustBeDisabled)
        QVERIFY(!o.value("ran").toBool());
    // Whenever the command did not run, the note must come back as the empty text it started as.
    if (!o.value("ran").toBool())
        QCOMPARE(o.value("text").toString(), QString());
}

// Answers are also left when the command is disabled by a setting, or stops before its dialog as
// the window's command does.
void TestCliAnswers::leftUnusedByTheCommandsOwnRule_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // Without --set showLine=1 the guide line is off, so the pad command stops early and text=a
    // goes unused; the CR LF input comes back unchanged.
    QTest::newRow("guide line hidden")
        << QStringList{"--answer", "text=a", "ID_PAD_MATCHING_LINES"} << "x a\r\ny"
        << "x a\r\ny";
    // Even with the guide shown, a note of one unit still stops the command before its dialog.
    QTest::newRow("pad: note of one unit")
        << QStringList{"--set", "showLine=1", "--answer", "text=a", "ID_PAD_MATCHING_LINES"} << "x"
        << "x";
    // Commands run in order: ID_CUT_ALL empties "a b" first, so the later N-th blank command finds
    // nothing and count=2 goes unused.
    QTest::newRow("a later command on the emptied note")
        << QStringList{"ID_CUT_ALL", "--answer", "count=2", "ID_DELETE_FROM_NTH_SPACE"} << "a b"
        << "";
    // Two answers for two different dialogs, both left unused on an empty note.
    QTest::newRow("answers for two disabled commands") << QStringList{"--answer",
                                                                      "count=2",
                                                                      "--answer",
                                                                      "old=a",
                                                                      "ID_DELETE_FROM_NTH_SPACE",
                                                                      "ID_BATCH_REPLACE"}
                                                       << ""
                                                       << "";
}

void TestCliAnswers::leftUnusedByTheCommandsOwnRule()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(QString, output);
    const CliRun r = runCli(args, input.toUtf8());
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Without --json the output is the note itself, compared whole.
    QCOMPARE(QString::fromUtf8(r.out), output);
    // Unused answers must not raise a warning either.
    QVERIFY(r.err.isEmpty());
}

// A field that no dialog of the commands given has is refused, empty note or not, and named.
void TestCliAnswers::strayFieldIsNamed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("named");
    // A misspelled field is refused even though this command would be disabled on the empty note
    // and never open its dialog.
    QTest::newRow("typo, empty note")
        << QStringList{"--answer", "cuont=2", "ID_DELETE_FROM_NTH_SPACE"} << ""
        << "cuont";
    // A valid count beside a misspelled field: the whole run is refused, not only the bad field.
    QTest::newRow("typo, note with text")
        << QStringList{"--answer", "count=2", "--answer", "drection=1", "ID_DELETE_FROM_NTH_SPACE"}
        << "a b"
        << "drection";
    // A command with no dialog takes no fields at all, so any answer is stray.
    QTest::newRow("command without a dialog")
        << QStringList{"--answer", "count=2", "ID_TO_UPPER"} << "abc"
        << "count";
    // old belongs to CConvertDlg, a dialog the N-th blank command does not use, so it is stray
    // here.
    QTest::newRow("field of a dialog the commands never show")
        << QStringList{"--answer", "old=a", "ID_DELETE_FROM_NTH_SPACE"} << ""
        << "old";
}

void TestCliAnswers::strayFieldIsNamed()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(QString, named);
    const CliRun r = runCli(args, input.toUtf8());
    // Exit 2 with nothing on standard output and exactly one line on standard error.
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count('\n'), 1);
    // The field must appear in quotes, as in 'cuont', so the user sees which answer was wrong.
    QVERIFY2(QString::fromUtf8(r.err).contains(u'\'' + named + u'\''), r.err.constData());
}

QTEST_GUILESS_MAIN(TestCliAnswers)
#include "tst_cli_answers.moc"
