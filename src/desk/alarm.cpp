/*
 * Runs the alarm. A dialog sets either a delay or a clock time, the alarm timer fires when that
 * time passes, and meanwhile a countdown timer rewrites a tens-of-seconds countdown at the end of
 * the window caption. All state sits in the view's AlarmState object, shared by the dialog
 * command, both timer handlers, the background dismissal and the armed check predicate. runAlarm
 * stops both timers before starting them, so each new setting replaces the previous one.
 */
#include "alarm.h"

#include "core/clock.h"
#include "core/commandids.h"
#include "core/commandtable.h"
#include "core/settingsstore.h"
#include "core/timerhost.h"
#include "core/viewtimers.h"
#include "core/vorlaneview.h"

#include <QDateTime>
#include <limits>

namespace vorlane {

namespace {

// Decimal, or hexadecimal after "0x"; blanks around it are ignored.
int parseNumber(const QString &value, bool *ok)
{
    const QString v = value.trimmed();
    // " 0X1F " also gives 31.
    if (v.startsWith(u"0x", Qt::CaseInsensitive))
        return v.mid(2).toInt(ok, 16);
    return v.toInt(ok);
}

QString hexColourText(int colour)
{
    // Six lower-case hex digits padded with zeros: 255 gives "0x0000ff".
    return QStringLiteral("0x%1").arg(colour, 6, 16, QLatin1Char('0'));
}

} // namespace

const FieldTable<AlarmValues> &AlarmValues::fields()
{
    using V = AlarmValues;
    // The time fields take any non-negative value here; refusal() then holds each of them to 0–59.
    constexpr int kAny = std::numeric_limits<int>::max(); // checked on OK
    static const FieldTable<V> table = {
        intField<V>("hours", 0, kAny, &V::hours, parseNumber),
        intField<V>("minutes", 0, kAny, &V::minutes, parseNumber),
        intField<V>("seconds", 0, kAny, &V::seconds, parseNumber),
        intField<V>("mode", 0, 1, &V::mode, parseNumber),
        flagField<V>("beep", &V::beep),
        intField<V>("colour", 0, 0xFFFFFF, &V::colour, parseNumber, hexColourText),
        flagField<V>("stop", &V::stop),
    };
    return table;
}

QString AlarmValues::refusal() const
{
    // A stop request needs no time, so out-of-range fields do not block it.
    if (stop)
        return {};
    for (int v : {hours, minutes, seconds}) {
        if (v < 0 || v > 59)
            return QStringLiteral("0 から 59 までの整数を入力してください。");
    }
    return {};
}

QString countdownSuffix(int s)
{
    // Hours, minutes and the tens digit of the seconds, then a literal X for the ones digit: 3725
    // s gives " 01:02:0X".
    return QStringLiteral(" %1:%2:%3X")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60 / 10);
}

QString withoutCountdown(const QString &title)
{
    // Only a caption whose third-last unit is a colon, as with that suffix, loses everything from
    // its last blank on.
    if (title.size() >= 3 && title[title.size() - 3] == u':') {
        const qsizetype blank = title.lastIndexOf(u' ');
        if (blank >= 0)
            return title.left(blank);
    }
    return title;
}

AlarmState &alarmState(const CVorlaneView &view)
{
    return view.familyState<AlarmState>();
}

namespace {
void showCountdown(CVorlaneView &view)
{
    WindowPort &w = view.window();
    w.setTitle(withoutCountdown(w.title()) + countdownSuffix(alarmState(view).countdown));
}

void clearCountdown(CVorlaneView &view)
{
    alarmState(view).countdown = 0;
    view.window().setTitle(withoutCountdown(view.window().title()));
}
} // namespace

void runAlarm(CVorlaneView &view)
{
    AlarmState &a = alarmState(view);
    AlarmValues v;
    v.hours = a.hours;
    v.minutes = a.minutes;
    v.seconds = a.seconds;
    v.mode = a.mode;
    v.beep = a.beep;
    // The colour is an option kept in the view's settings, and it is written to the settings store
    // only when the dialog changes it.
    v.colour = view.settings().alarmColor;
    v.armed = a.armed;
    if (!view.dialogs().run(v))
        return;
    TimerHost &timers = view.timers();
    if (v.stop) {
        timers.stop(kAlarmTimer);
        timers.stop(kCountdownTimer);
        if (a.background) {
            a.background = false;
            view.window().showAlarmBackground(false);
        }
        a.armed = false;
        clearCountdown(view);
        return;
    }
    a.hours = v.hours;
    a.minutes = v.minutes;
    a.seconds = v.seconds;
    a.mode = v.mode;
    a.beep = v.beep;
    if (v.colour != view.settings().alarmColor) {
        view.settings().alarmColor = v.colour;
        view.store().writeInt(kOptions, QStringLiteral("alarmColor"), v.colour);
    }
    // Mode 0 is a delay from now.
    int e = v.hours * 3600 + v.minutes * 60 + v.seconds;
    if (v.mode == 1) {
        // A clock time: the wait until it comes, tomorrow when it has passed today.
        const QTime now = QDateTime::fromSecsSinceEpoch(view.clock().now()).time();
        // At 23:00:00 with a target of 01:30:00, this gives -77400, and adding a day makes it 9000
        // s. A target equal to now gives 0, which is not pushed to tomorrow.
        e = ((v.hours - now.hour()) * 60 + v.minutes - now.minute()) * 60 + v.seconds
            - now.second();
        if (e < 0)
            e += 86400;
    }
    timers.stop(kAlarmTimer);
    timers.stop(kCountdownTimer);
    a.armed = true;
    timers.start(kAlarmTimer, e * 1000);
    // For e 125, the caption shows 120 as " 00:02:0X". The first tick comes after 6 s, when 119 s
    // remain, and the caption moves to 110 (" 00:01:5X").
    a.countdown = e / 10 * 10;
    showCountdown(view);
    if (a.countdown >= 10)
        timers.start(kCountdownTimer, (e % 10 + 1) * 1000);
}

void alarmCountdown(CVorlaneView &view)
{
    AlarmState &a = alarmState(view);
    view.timers().stop(kCountdownTimer);
    // Later ticks come every 10 s. They stop once the shown value drops below 10, and the caption
    // then waits at " 00:00:0X" until the alarm fires.
    a.countdown -= 10;
    if (a.countdown >= 10)
        view.timers().start(kCountdownTimer, 10000);
    showCountdown(view);
}

void alarmFires(CVorlaneView &view)
{
    AlarmState &a = alarmState(view);
    view.timers().stop(kAlarmTimer);
    view.timers().stop(kCountdownTimer);
    view.window().bringToFront();
    a.armed = false;
    a.background = true;
    view.window().showAlarmBackground(true);
    clearCountdown(view);
    if (a.beep)
        view.window().playTones();
}

bool dismissAlarmColour(CVorlaneView &view)
{
    AlarmState &a = alarmState(view);
    // False when no alarm colour is showing, so the caller can tell whether anything was
    // dismissed.
    if (!a.background)
        return false;
    a.background = false;
    view.window().showAlarmBackground(false);
    return true;
}

void registerAlarmCommand(CommandHandlers &handlers)
{
    handlers.bind(ID_ALARM, runAlarm);
    handlers.bindTimer(kAlarmTimer, alarmFires);
    handlers.bindTimer(kCountdownTimer, alarmCountdown);
    handlers.setCheckPredicate(CheckRule::AlarmArmed,
                               [](const CVorlaneView &v) { return alarmState(v).armed; });
    handlers.describeDialog<AlarmValues>({ID_ALARM});
}

} // namespace vorlane
