/*
 * Tests the date and time tools: the calendar text and its heading, dialog values that turn an era
 * and era year into a Gregorian year, fourteen-digit time stamps, and the commands that insert a
 * date line, elapsed times or a calendar into a view. The commands read time from a FixedClock set
 * on the view. The date line stores its time under Options/currentTime, and a later elapsed line
 * counts PAST from that stamp. A malformed stamp of the right length makes the elapsed command
 * report an error and leave the text alone. Inserted text goes to the start of the caret's line
 * unless a selection is replaced.
 */
#include "core/clock.h"
#include "desk/calendar.h"
#include "desk/timecommands.h"
#include "desk/timetexts.h"
#include "support/viewfixture.h"

#include <QDateTime>
#include <QtTest>

using namespace vorlane;

namespace {
// Converts a local wall-clock time to epoch seconds in the system time zone, so the expected texts
// below read as local times in any zone.
qint64 local(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch();
}
} // namespace

class TestTimeTools : public QObject
{
    Q_OBJECT
private slots:
    void januaryCalendar();
    void calendarHeadings_data();
    void calendarHeadings();
    void calendarChoice_data();
    void calendarChoice();
    void timeStamps_data();
    void timeStamps();
    void dateTimeLine();
    void elapsed();
    void malformedCurrentTime_data();
    void malformedCurrentTime();
    void insertionPoint_data();
    void insertionPoint();
    void calendarCommand();
};

void TestTimeTools::januaryCalendar()
{
    // Lines end in CR LF and each day takes a right-aligned three-character cell. January 2024
    // starts on Monday, so the first row has one empty cell and the last row stops after 31 with
    // no padding. A one-digit era year and month are padded to two places.
    QCOMPARE(calendarText(2024, 1), QStringLiteral("2024年  1月 令和 6年 甲辰\r\n"
                                                   " 日 月 火 水 木 金 土\r\n"
                                                   "     1  2  3  4  5  6\r\n"
                                                   "  7  8  9 10 11 12 13\r\n"
                                                   " 14 15 16 17 18 19 20\r\n"
                                                   " 21 22 23 24 25 26 27\r\n"
                                                   " 28 29 30 31\r\n"));
    // A month that starts on Sunday and fills its last row: no empty leading cells, no extra row.
    QCOMPARE(calendarText(2026, 2).section(QStringLiteral("\r\n"), 2),
             QStringLiteral("  1  2  3  4  5  6  7\r\n  8  9 10 11 12 13 14\r\n"
                            " 15 16 17 18 19 20 21\r\n 22 23 24 25 26 27 28\r\n"));
}

// Each row gives an era, an era year, a month, the expected heading and the last day row. The rows
// sit on era changes, where 2019 April is still 平成31年 and May is 令和元年; a first year is written 元.
// They also cover February lengths: 1900 has 28 days, and 2000 and 2024 have 29.
void TestTimeTools::calendarHeadings_data()
{
    QTest::addColumn<QString>("era");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("reiwa first year") << "令和" << 1 << 5 << "2019年  5月 令和元年 己亥"
                                      << " 26 27 28 29 30 31";
    QTest::newRow("heisei before May") << "令和" << 1 << 4 << "2019年  4月 平成31年 己亥"
                                       << " 28 29 30";
    QTest::newRow("meiji 45 in June") << "大正" << 1 << 6 << "1912年  6月 明治45年 壬子"
                                      << " 30";
    QTest::newRow("taisho first year") << "大正" << 1 << 7 << "1912年  7月 大正元年 壬子"
                                       << " 28 29 30 31";
    QTest::newRow("showa starts in December") << "昭和" << 1 << 12 << "1926年 12月 昭和元年 丙寅"
                                              << " 26 27 28 29 30 31";
    QTest::newRow("meiji 1") << "明治" << 1 << 1 << "1868年  1月 明治元年 戊辰"
                             << " 26 27 28 29 30 31";
    QTest::newRow("feb 1900 not leap") << "西暦" << 1900 << 2 << "1900年  2月 明治33年 庚子"
                                       << " 25 26 27 28";
    QTest::newRow("feb 2000 leap") << "西暦" << 2000 << 2 << "2000年  2月 平成12年 庚辰"
                                   << " 27 28 29";
    QTest::newRow("feb 2024 leap") << "西暦" << 2024 << 2 << "2024年  2月 令和 6年 甲辰"
                                   << " 25 26 27 28 29";
    QTest::newRow("first accepted year") << "西暦" << 1583 << 1 << "1583年  1月 天正11年 癸未"
                                         << " 30 31";
    // 令和 year 9999 is 2018 + 9999 = 12017, so the heading's Gregorian year is not limited to four
    // digits.
    QTest::newRow("four-digit era year") << "令和" << 9999 << 12 << "12017年 12月 令和9999年 丁丑"
                                         << " 31";
}

void TestTimeTools::calendarHeadings()
{
    QFETCH(QString, era);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, heading);
    QFETCH(QString, lastRow);
    CalendarValues v;
    QVERIFY(v.setField("era", era));
    QVERIFY(v.setField("year", QString::number(year)));
    QVERIFY(v.setField("month", QString::number(month)));
    QCOMPARE(v.validate(), QString());
    // calendarText gets the Gregorian year that gregorianYear derives from the era and era year.
    const QStringList lines =
        calendarText(v.gregorianYear(), v.month).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), heading);
    QCOMPARE(lines.last(), lastRow);
    // Every day appears once, in order.
    QStringList days = lines.mid(2).join(' ').split(' ', Qt::SkipEmptyParts);
    QCOMPARE(days.size(), daysInMonth(v.gregorianYear(), v.month));
    QCOMPARE(days.last().toInt(), days.size());
}

// The era is given as an index string or a name. Index 6 is refused by setField, as are year 0,
// year 10000 and a non-number. Year 1582 passes setField under era 0 but validate refuses it,
// while 1583 is accepted.
void TestTimeTools::calendarChoice_data()
{
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("fieldsOk");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1582 refused") << "0"
                                  << "1582" << true << false;
    QTest::newRow("1583 accepted") << "0"
                                   << "1583" << true << true;
    QTest::newRow("year 0") << "0"
                            << "0" << false << false;
    QTest::newRow("year 10000") << "西暦"
                                << "10000" << false << false;
    QTest::newRow("not a number") << "0"
                                  << "x" << false << false;
    QTest::newRow("era index out of range") << "6"
                                            << "1" << false << false;
    QTest::newRow("meiji 1") << "1"
                             << "1" << true << true;
}

void TestTimeTools::calendarChoice()
{
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(bool, fieldsOk);
    QFETCH(bool, accepted);
    CalendarValues v;
    const bool ok = v.setField("era", era) && v.setField("year", year);
    QCOMPARE(ok, fieldsOk);
    // validate returns an empty string on success and a message otherwise. It is checked only when
    // both fields were set.
    if (ok)
        QCOMPARE(v.validate().isEmpty(), accepted);
}

// Stamps are year, month, day, hour, minute and second in fourteen digits. Day 31 of April is
// accepted and rolls over to May 1. A year before 1970, an out-of-range field, a letter or a
// leading sign is refused.
void TestTimeTools::timeStamps_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ordinary") << "20240131235959" << true;
    QTest::newRow("day 31 of April runs on") << "20240431120000" << true;
    QTest::newRow("year 1969") << "19691231120000" << false;
    QTest::newRow("month 13") << "20241301000000" << false;
    QTest::newRow("day 0") << "20240100000000" << false;
    QTest::newRow("hour 24") << "20240101240000" << false;
    QTest::newRow("minute 60") << "20240101006000" << false;
    QTest::newRow("second 60") << "20240101000060" << false;
    QTest::newRow("letters") << "2024010100000x" << false;
    QTest::newRow("sign") << "+2024010100000" << false;
}

void TestTimeTools::timeStamps()
{
    QFETCH(QString, stamp);
    QFETCH(bool, valid);
    const auto t = parseTimeStamp(stamp);
    QCOMPARE(t.has_value(), valid);
    // The ordinary stamp formats back unchanged, while April 31 formats as May 1 at the same time.
    if (valid && stamp == u"20240131235959")
        QCOMPARE(timeStamp(*t), stamp);
    if (valid && stamp == u"20240431120000")
        QCOMPARE(timeStamp(*t), QStringLiteral("20240501120000"));
}

// 2024-01-07 is a Sunday. The line holds the time, the date and the English weekday name, and
// inserting it also stores the stamp and can be undone.
void TestTimeTools::dateTimeLine()
{
    ViewFixture f;
    FixedClock clock(local(2024, 1, 7, 9, 5, 3));
    f.view->setClock(clock);
    insertDateTime(*f.view);
    QCOMPARE(f.text(), QStringLiteral("09:05:03 2024/01/07 Sunday\r\n"));
    QCOMPARE(f.store.readString("Options", "currentTime", {}), QStringLiteral("20240107090503"));
    QVERIFY(f.surface.canUndo());
}

// The clock starts at 08:00:00. The first elapsed line at 08:01:05 shows RUN 00:01:05, with LAP
// and PAST zero because there is no earlier elapsed line or stored stamp. The date line at
// 08:01:35 stores its stamp. At 12:01:42 four days on, RUN counts from 08:00:00, LAP from 08:01:05
// and PAST from 08:01:35, and hours run past 24.
void TestTimeTools::elapsed()
{
    ViewFixture f;
    const qint64 start = local(2024, 3, 1, 8, 0, 0);
    FixedClock clock(start);
    f.view->setClock(clock);
    auto lastLine = [&f] {
        return f.text().split("\r\n", Qt::SkipEmptyParts).last(); // the caret follows each line
    };
    clock.advance(65);
    insertElapsed(*f.view);
    QCOMPARE(lastLine(), QStringLiteral("NOW 08:01:05  RUN 00:01:05  LAP 00:00:00  PAST 00:00:00"));
    clock.advance(30);
    insertDateTime(*f.view);
    clock.advance(100 * 3600 + 7);
    insertElapsed(*f.view);
    QCOMPARE(lastLine(),
             QStringLiteral("NOW 12:01:42  RUN 100:01:42  LAP 100:00:37  PAST 100:00:07"));

    // A later run of the program counts PAST from the stored stamp; its own RUN and LAP start over.
    ViewFixture later;
    // Copying the stamp into a fresh store makes a new view behave like a later run of the
    // program.
    later.store.writeString("Options", "currentTime",
                            f.store.readString("Options", "currentTime", {}));
    // PAST 101:00:07 is measured from the 08:01:35 date line, not from 12:01:42, so the elapsed
    // line does not rewrite the stamp.
    FixedClock laterClock(clock.now() + 3600);
    later.view->setClock(laterClock);
    insertElapsed(*later.view);
    QCOMPARE(later.text(),
             QStringLiteral("NOW 13:01:42  RUN 00:00:00  LAP 00:00:00  PAST 101:00:07\r\n"));
}

// A fourteen-character stamp that fails to parse is refused with one message naming it. A stamp of
// another length is ignored, and the elapsed line is inserted as if there were no stamp.
void TestTimeTools::malformedCurrentTime_data()
{
    QTest::addColumn<QString>("stamp");
    QTest::addColumn<bool>("refused");
    QTest::newRow("month 13") << "20241301000000" << true;
    QTest::newRow("year 1969") << "19690101000000" << true;
    QTest::newRow("other length is ignored") << "2024" << false;
}

void TestTimeTools::malformedCurrentTime()
{
    QFETCH(QString, stamp);
    QFETCH(bool, refused);
    ViewFixture f("abc");
    f.store.writeString("Options", "currentTime", stamp);
    FixedClock clock(local(2024, 3, 1, 8, 0, 0));
    f.view->setClock(clock);
    insertElapsed(*f.view);
    QCOMPARE(f.dialogs.messages.size(), refused ? 1 : 0);
    QCOMPARE(f.view->failures(), refused ? 1 : 0); // the runner's exit status 2
    // The text stays "abc" exactly when the stamp is refused.
    QCOMPARE(f.text() == u"abc", refused);
    if (refused)
        QVERIFY(f.dialogs.messages.first().contains(stamp));
}

// Without a selection the text goes to the start of the caret's line. For ordinary text only CR LF
// ends a line, but for a calendar a lone CR does too. An ordinary insertion replaces a selection.
// A calendar keeps the selection and goes to the start of the line holding the caret, whichever
// end the caret is at.
void TestTimeTools::insertionPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("calendar");
    QTest::addColumn<QString>("expected"); // "#" marks the inserted text
    QTest::newRow("caret mid-line") << "ab\r\ncd" << 5 << 5 << false << "ab\r\n#cd";
    QTest::newRow("first line") << "abcd" << 2 << 2 << false << "#abcd";
    QTest::newRow("selection replaced") << "ab\r\ncd" << 1 << 5 << false << "a#d";
    QTest::newRow("lone CR is no line start") << "ab\rcd" << 4 << 4 << false << "#ab\rcd";
    QTest::newRow("calendar: lone CR ends a line") << "ab\rcd" << 4 << 4 << true << "ab\r#cd";
    QTest::newRow("calendar keeps the selection")
        << "ab\r\ncd\r\nef" << 1 << 6 << true << "ab\r\n#cd\r\nef";
    QTest::newRow("calendar: caret at the start side")
        << "ab\r\ncd\r\nef" << 6 << 1 << true << "#ab\r\ncd\r\nef";
}

void TestTimeTools::insertionPoint()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(bool, calendar);
    QFETCH(QString, expected);
    ViewFixture f;
    f.load(text, anchor, caret);
    insertAtLineStart(*f.view, "#", calendar);
    QCOMPARE(f.text(), expected);
    // The caret ends just after the one inserted character.
    QCOMPARE(f.selection().caret(), int(expected.indexOf(u'#')) + 1);
}

// Every opening is counted in shown, including the first, cancelled one. An empty answer accepts
// what the dialog offers: first the clock's month, and later the remembered 平成31年 April.
void TestTimeTools::calendarCommand()
{
    ViewFixture f("x");
    FixedClock clock(local(2024, 1, 15, 12, 0, 0));
    f.view->setClock(clock);
    insertCalendar(*f.view); // cancelled: the dialog showed this month, nothing changes
    QCOMPARE(f.text(), QStringLiteral("x"));
    f.dialogs.answer({});
    insertCalendar(*f.view);
    QVERIFY(f.text().startsWith(QStringLiteral("2024年  1月 令和 6年 甲辰\r\n")));
    // The choice is remembered for the next opening.
    f.dialogs.answer({{"era", "平成"}, {"year", "31"}, {"month", "4"}});
    insertCalendar(*f.view);
    // Clearing the text makes startsWith check only the new calendar.
    f.load("");
    f.dialogs.answer({});
    insertCalendar(*f.view);
    QVERIFY(f.text().startsWith(QStringLiteral("2019年  4月 平成31年 己亥\r\n")));
    QCOMPARE(f.dialogs.shown.size(), 4);
}

QTEST_GUILESS_MAIN(TestTimeTools)
#include "tst_timetools.moc"
