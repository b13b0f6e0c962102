// The headless runner on the time tools with a fixed clock, the calendar's answers and the
// external editor.
#include "support/clirun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorlane;

// Feeds the headless runner a fixed clock with --now, dialog answers with --answer and stored
// settings with --set, then checks what the date, elapsed-time and calendar commands print. All
// table rows in run_data are checked by run through the shared checkCliCase. launchesEditor uses a
// small shell script as the editor and reads back the arguments it was given. The help test looks
// for the clock's format and the calendar's field names in --help.
class TestCliDeskTools : public QObject
{
    Q_OBJECT
private slots:
    void run_data();
    void run();
    void launchesEditor();
    void helpTellsTheClockAndFields();
};

void TestCliDeskTools::run_data()
{
    // The rows below give the arguments, the note on standard input, the expected exit code and an
    // expected text; the columns themselves come from the support helper.
    addCliCaseColumns();

    // Every row that passes --now uses this clock, so the printed times are fixed.
    const QString now = QStringLiteral("2024-01-15T09:05:03");
    // Selection 4:4 in ab CR LF cd is the start of the second line, so the stamp and a CR LF go in
    // before cd.
    QTest::newRow("date and time at the line start")
        << QStringList{"--now", now, "--select", "4:4", "ID_INSERT_DATE_TIME"} << "ab\r\ncd" << 0
        << "ab\r\n09:05:03 2024/01/15 Monday\r\ncd";
    QTest::newRow("elapsed: start and now are the clock")
        << QStringList{"--now", now, "ID_INSERT_ELAPSED", "ID_INSERT_ELAPSED"} << "" << 0
        << "NOW 09:05:03  RUN 00:00:00  LAP 00:00:00  PAST 00:00:00\r\n"
           "NOW 09:05:03  RUN 00:00:00  LAP 00:00:00  PAST 00:00:00\r\n";
    // From the stored 2024-01-13 09:00:00 to the clock 2024-01-15 09:05:03 is two days, five
    // minutes and three seconds, printed as PAST 48:05:03.
    QTest::newRow("elapsed from a stored stamp")
        << QStringList{"--now", now, "--set", "currentTime=20240113090000", "ID_INSERT_ELAPSED"}
        << "" << 0 << "NOW 09:05:03  RUN 00:00:00  LAP 00:00:00  PAST 48:05:03\r\n";
    // Month 13 makes the stored stamp unreadable: exit 2, and the expected text holds the
    // setting's name and value.
    QTest::newRow("malformed stamp refused")
        << QStringList{"--now", now, "--set", "currentTime=20241313090000", "ID_INSERT_ELAPSED"}
        << "x" << 2 << "currentTime: 20241313090000";
    // A stored stamp after the clock gives PAST 00:00:00 rather than a negative span.
    QTest::newRow("stamp later than now: no time has passed")
        << QStringList{"--now", now, "--set", "currentTime=20240116090000", "ID_INSERT_ELAPSED"}
        << "" << 0 << "NOW 09:05:03  RUN 00:00:00  LAP 00:00:00  PAST 00:00:00\r\n";
    // Year 1 of 令和 is 2019, shown as 元年; 1 May 2019 was a Wednesday, so the first week row starts
    // three columns in.
    QTest::newRow("calendar of an era")
        << QStringList{"--now",  now,        "--answer", "era=令和",          "--answer",
                       "year=1", "--answer", "month=5",  "ID_INSERT_CALENDAR"}
        << "" << 0
        << "2019年  5月 令和元年 己亥\r\n 日 月 火 水 木 金 土\r\n"
           "           1  2  3  4\r\n  5  6  7  8  9 10 11\r\n 12 13 14 15 16 17 18\r\n"
           " 19 20 21 22 23 24 25\r\n 26 27 28 29 30 31\r\n";
    // Year 1582 is refused with exit 2, and the expected text names 1583.
    QTest::newRow("calendar before 1583 refused")
        << QStringList{"--answer", "era=0", "--answer", "year=1582", "ID_INSERT_CALENDAR"} << ""
        << 2 << "1583";
    QTest::newRow("month 13 refused")
        << QStringList{"--answer", "month=13", "ID_INSERT_CALENDAR"} << "" << 2 << "month";
    // This row and the next two refuse a space instead of T, a leading sign and a five-digit year,
    // each as a bad time with exit 2.
    QTest::newRow("bad time") << QStringList{"--now", "2024-01-15 09:05", "ID_INSERT_DATE_TIME"}
                              << "" << 2 << "bad time";
    QTest::newRow("signed year") << QStringList{"--now", "-2024-01-01T00:00:00",
                                                "ID_INSERT_DATE_TIME"}
                                 << "" << 2 << "bad time";
    QTest::newRow("five-digit year")
        << QStringList{"--now", "12024-01-01T00:00:00", "ID_INSERT_DATE_TIME"} << "" << 2
        << "bad time";
}

void TestCliDeskTools::run()
{
    checkCliCase();
}

void TestCliDeskTools::launchesEditor()
{
    QTemporaryDir dir;
    const QString record = dir.filePath("args");
    const QString editor = dir.filePath("editor");
    QFile f(editor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The fake editor writes its arguments one per line to a .part file and then renames it, so
    // the record appears only when complete.
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() + ".part'\nmv '"
            + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    QFile note(dir.filePath("main.cpp"));
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.close();

    // Selection 0:12 covers main.cpp(42) exactly; with editorEditFolder and editorLineOption=+ the
    // editor should get the path in that folder, then +42.
    const QString text = QStringLiteral("main.cpp(42): error");
    const CliRun r =
        runCli({"--set", "editorEditExe=" + editor, "--set", "editorEditFolder=" + dir.path(),
                "--set", "editorLineOption=+", "--select", "0:12", "ID_LAUNCH_EDITOR"},
               text.toUtf8());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(QString::fromUtf8(r.out), text);
    // The record may appear after the runner has returned, so the test polls for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile got(record);
    QVERIFY(got.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(got.readAll()), dir.filePath("main.cpp") + "\n+42\n");

    // A missing editor program still exits 0; only the message on standard error tells of it.
    const CliRun missing =
        runCli({"--set", "editorEditExe=" + dir.filePath("none"), "ID_LAUNCH_EDITOR"});
    QCOMPARE(missing.exitCode, 0);
    QVERIFY(QString::fromUtf8(missing.err).contains("テキストエディタが見つかりません"));
}

void TestCliDeskTools::helpTellsTheClockAndFields()
{
    // Checks that --help documents the --now format, the calendar's answer names and both
    // commands.
    const QString help = QString::fromUtf8(runCli({"--help"}).out);
    QVERIFY(help.contains("--now YYYY-MM-DDTHH:MM:SS"));
    QVERIFY(help.contains("CCalendarDlg: era, year, month"));
    QVERIFY(help.contains("ID_INSERT_CALENDAR"));
    QVERIFY(help.contains("ID_LAUNCH_EDITOR"));
}

QTEST_GUILESS_MAIN(TestCliDeskTools)
#include "tst_cli_desktools.moc"
