/*
 * Tests the alarm through AlarmFixture, which fixes the clock at 10:00:00, sets a known window
 * title and queues dialog answers for runAlarm. Timer 3 carries the alarm delay and timer 4 the
 * countdown step that rewrites the title suffix. The tests read both periods from the fixture's
 * running timers and fire them by calling onTimer directly. The suffix shows the tens digit of the
 * seconds followed by X, so the countdown steps by ten seconds. Further cases cover firing,
 * re-arming, stopping, cancelling, a clock time already passed and the stored colour.
 */
#include "core/clock.h"
#include "desk/alarm.h"
#include "support/viewfixture.h"

#include <QDateTime>
#include <QtTest>

using namespace vorlane;

namespace {
struct AlarmFixture : ViewFixture
{
    // A fixed clock makes the clock-time mode repeatable, since its delays are measured from
    // 10:00:00.
    FixedClock clock{QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)).toSecsSinceEpoch()};
    AlarmFixture()
    {
        window.shownTitle = QStringLiteral("memo.txt - vorlane");
        view->setClock(clock);
    }
    // The answers are queued first because runAlarm reads them from the dialog it opens.
    void arm(const QHash<QString, QString> &fields)
    {
        dialogs.answer(fields);
        runAlarm(*view);
    }
    // Returns the period in milliseconds of a running timer, or -1 when that timer is not running.
    int period(int timer) const { return timers.running.value(timer, -1); }
};
} // namespace

class TestAlarm : public QObject
{
    Q_OBJECT
private slots:
    void suffix_data();
    void suffix();
    void arming_data();
    void arming();
    void countdownSteps();
    void firing();
    void rearmAndStop();
    void clockTimeTomorrow();
    void colourAndRange();
};

void TestAlarm::suffix_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("with suffix") << "a b - vorlane 01:02:3X"
                                 << "a b - vorlane";
    QTest::newRow("without") << "a b - vorlane"
                             << "a b - vorlane";
    // A colon with no blank before it is not taken as a countdown suffix, so the title stays
    // whole.
    QTest::newRow("colon but no blank") << "x:yz"
                                        << "x:yz";
}

void TestAlarm::suffix()
{
    QFETCH(QString, title);
    QFETCH(QString, stripped);
    QCOMPARE(withoutCountdown(title), stripped);
    // 3 h 25 min 40 s is 12340 seconds, and its last digit is shown as X.
    QCOMPARE(countdownSuffix(3 * 3600 + 25 * 60 + 40), QStringLiteral(" 03:25:4X"));
    // Stripping must undo appending, so repeated title updates never stack suffixes.
    QCOMPARE(withoutCountdown(stripped + countdownSuffix(120)), stripped);
}

void TestAlarm::arming_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("alarmMs");
    QTest::addColumn<int>("stepMs"); // -1: no countdown step
    QTest::newRow("zero fires at once") << 0 << 0 << 0 << " 00:00:0X" << 0 << -1;
    // Below ten seconds no countdown step is started, so timer 4 reads -1.
    QTest::newRow("nine seconds: no step") << 0 << 0 << 9 << " 00:00:0X" << 9000 << -1;
    QTest::newRow("ten seconds") << 0 << 0 << 10 << " 00:00:1X" << 10000 << 1000;
    // For 125 s, a first step of 6000 ms leaves 119 s, a remainder ending in 9. After that the
    // title changes exactly when its tens digit does.
    QTest::newRow("two minutes five") << 0 << 2 << 5 << " 00:02:0X" << 125000 << 6000;
    // 59:59:59 is 215999 seconds, and the hours are shown without being folded into days.
    QTest::newRow("hours") << 59 << 59 << 59 << " 59:59:5X" << 215999000 << 10000;
}

void TestAlarm::arming()
{
    QFETCH(int, h);
    QFETCH(int, m);
    QFETCH(int, s);
    QFETCH(QString, suffix);
    QFETCH(int, alarmMs);
    QFETCH(int, stepMs);
    AlarmFixture f;
    f.arm({{"hours", QString::number(h)},
           {"minutes", QString::number(m)},
           {"seconds", QString::number(s)}});
    QVERIFY(alarmState(*f.view).armed);
    QCOMPARE(f.window.shownTitle, "memo.txt - vorlane" + suffix);
    QCOMPARE(f.period(3), alarmMs);
    QCOMPARE(f.period(4), stepMs);
}

void TestAlarm::countdownSteps()
{
    AlarmFixture f;
    f.arm({{"minutes", "2"}, {"seconds", "5"}});
    QStringList seen;
    // Each onTimer(4) call takes one step, and the loop ends once the countdown timer is no longer
    // running.
    while (f.timers.running.contains(4)) {
        f.view->onTimer(4);
        seen << f.window.shownTitle.section(' ', -1);
        if (f.timers.running.contains(4))
            QCOMPARE(f.period(4), 10000);
    }
    QCOMPARE(seen.first(), QStringLiteral("00:01:5X"));
    // From 119 s in ten-second steps, the remainder runs 119, 109, down to 9: twelve titles, the
    // last showing 00:00:0X.
    QCOMPARE(seen.size(), 12);
    QCOMPARE(seen.last(), QStringLiteral("00:00:0X"));
    QCOMPARE(f.window.shownTitle.count(':'), 2); // one suffix only
    // The alarm timer keeps running after the countdown ends.
    QVERIFY(f.timers.running.contains(3));
}

void TestAlarm::firing()
{
    for (const bool beep : {false, true}) {
        AlarmFixture f;
        f.arm({{"seconds", "30"}, {"beep", beep ? "1" : "0"}});
        // Firing disarms and stops both timers. It brings the window to the front once, sets the
        // background, beeps only when asked and restores the plain title.
        f.view->onTimer(3);
        QVERIFY(!alarmState(*f.view).armed);
        QVERIFY(f.timers.running.isEmpty());
        QCOMPARE(f.window.fronts, 1);
        QVERIFY(f.window.background);
        QCOMPARE(f.window.tones, beep ? 1 : 0);
        QCOMPARE(f.window.shownTitle, QStringLiteral("memo.txt - vorlane"));
        QVERIFY(dismissAlarmColour(*f.view));
        QVERIFY(!f.window.background);
        QVERIFY(!dismissAlarmColour(*f.view)); // only the first input dismisses
    }
}

void TestAlarm::rearmAndStop()
{
    AlarmFixture f;
    f.arm({{"minutes", "5"}});
    // The dialog opens with the last choices and knows an alarm is waiting.
    f.dialogs.answer({{"minutes", "1"}, {"beep", "1"}});
    runAlarm(*f.view);
    // The second arming replaces the five-minute alarm, so both the title and timer 3 show one
    // minute.
    QCOMPARE(f.window.shownTitle, QStringLiteral("memo.txt - vorlane 00:01:0X"));
    QCOMPARE(f.period(3), 60000);
    // The stop answer disarms, stops every timer and strips the suffix.
    f.arm({{"stop", "1"}});
    QVERIFY(!alarmState(*f.view).armed);
    QVERIFY(f.timers.running.isEmpty());
    QCOMPARE(f.window.shownTitle, QStringLiteral("memo.txt - vorlane"));
    // The choices of the last OK stay for the next opening.
    QCOMPARE(alarmState(*f.view).minutes, 1);
    QVERIFY(alarmState(*f.view).beep);
    // Cancel changes nothing.
    f.dialogs.cancelNext();
    runAlarm(*f.view);
    QVERIFY(!alarmState(*f.view).armed);
}

void TestAlarm::clockTimeTomorrow()
{
    AlarmFixture f; // now 10:00:00
    // 10:30:15 is still ahead of 10:00:00, so the delay is 30 min 15 s.
    f.arm({{"mode", "1"}, {"hours", "10"}, {"minutes", "30"}, {"seconds", "15"}});
    QCOMPARE(f.period(3), (30 * 60 + 15) * 1000);
    f.arm({{"mode", "1"}, {"hours", "9"}, {"minutes", "0"}, {"seconds", "0"}});
    // 09:00:00 has already passed today, so the alarm goes to the next day: 23 hours ahead.
    QCOMPARE(f.period(3), (24 - 1) * 3600 * 1000);
    QCOMPARE(f.window.shownTitle, QStringLiteral("memo.txt - vorlane 23:00:0X"));
    // What is remembered is the clock time as typed.
    QCOMPARE(alarmState(*f.view).hours, 9);
    QCOMPARE(alarmState(*f.view).mode, 1);
}

void TestAlarm::colourAndRange()
{
    AlarmFixture f;
    // Sixty seconds is out of range, so the answer is refused and nothing is armed.
    f.arm({{"seconds", "60"}}); // refused: nothing armed
    QVERIFY(!alarmState(*f.view).armed);
    f.arm({{"seconds", "1"}, {"colour", "0x00FF00"}});
    QCOMPARE(f.view->settings().alarmColor, 0x00FF00);
    // The chosen colour is kept in the settings and written to the store under Options.
    QCOMPARE(f.store.readInt("Options", "alarmColor", 0), 0x00FF00);
    const int writes = f.store.writeCount();
    f.arm({{"seconds", "1"}});
    QCOMPARE(f.store.writeCount(), writes); // an unchanged colour is not written
}

QTEST_GUILESS_MAIN(TestAlarm)
#include "tst_alarm.moc"
