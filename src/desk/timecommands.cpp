/*
 * Inserts the date and time, elapsed times or a month calendar at the start of the caret's line.
 * Each command builds its text with the timetexts or calendar helpers and hands it to
 * insertAtLineStart. insertDateTime saves its stamp as the store's currentTime, and insertElapsed
 * later measures from that stamp. TimeToolState, kept through familyState, holds the lap mark and
 * the last calendar choice between commands.
 */
#include "timecommands.h"

#include "calendar.h"
#include "core/clock.h"
#include "core/commandids.h"
#include "core/dialoghost.h"
#include "core/settingsstore.h"
#include "core/vorlaneview.h"
#include "timetexts.h"

#include <QDateTime>
#include <algorithm>

namespace vorlane {

namespace {

// What the time tools remember while the program runs.
struct TimeToolState
{
    // The first insertElapsed sets this; after that, lap measures from the previous call.
    bool lapSet = false;
    qint64 lap = 0;
    bool calendarChosen = false;
    CalendarValues calendar;
};

} // namespace

void insertAtLineStart(CVorlaneView &view, const QString &text, bool keepSelection)
{
    EditSurface &s = view.surface();
    const Selection sel = s.selection();
    // A non-empty selection is replaced unless keepSelection is set. Otherwise the insertion point
    // moves back to the line start: from the caret when keepSelection is set, and then it also
    // stops after a CR.
    if (keepSelection || sel.isEmpty()) {
        const QString all = s.text();
        int pos = keepSelection ? sel.caret() : sel.start;
        while (pos > 0 && all[pos - 1] != u'\n' && !(keepSelection && all[pos - 1] == u'\r'))
            --pos;
        if (pos != sel.start || pos != sel.end)
            s.setSelection(pos, pos);
    }
    s.scrollCaret();
    // A failed replacement is reported through reportCapacityExceeded.
    if (!s.replaceSelection(text))
        view.reportCapacityExceeded();
}

void insertDateTime(CVorlaneView &view)
{
    const qint64 t = view.clock().now();
    insertAtLineStart(view, dateTimeText(t), false);
    view.store().writeString(kOptions, QStringLiteral("currentTime"), timeStamp(t));
}

void insertElapsed(CVorlaneView &view)
{
    auto &state = view.familyState<TimeToolState>();
    const qint64 now = view.clock().now();
    const qint64 run = now - view.clock().programStart();
    const qint64 lap = state.lapSet ? now - state.lap : 0;
    qint64 base = now;
    const QString stamp = view.store().readString(kOptions, QStringLiteral("currentTime"), {});
    // Only a 14-character stamp is parsed. Any other length measures from now, so no time has
    // passed.
    if (stamp.size() == 14) {
        const auto parsed = parseTimeStamp(stamp);
        if (!parsed) {
            view.reportFailure(QStringLiteral("記録されている日時 (currentTime: %1) "
                                              "が正しくないため、経過時間を記入できません。")
                                   .arg(stamp));
            // This returns before the lap mark moves, so a bad stamp leaves the lap mark as it
            // was.
            return;
        }
        base = *parsed;
    }
    state.lapSet = true;
    state.lap = now;
    // A date line stamped later than now (the clock was set back since, or the stamp came from
    // another machine) has not been passed yet: no time has gone by since it.
    const qint64 past = std::max<qint64>(0, now - base);
    insertAtLineStart(view, elapsedText(now, run, lap, past), false);
}

void insertCalendar(CVorlaneView &view)
{
    auto &state = view.familyState<TimeToolState>();
    if (!state.calendarChosen) {
        const QDate today = QDateTime::fromSecsSinceEpoch(view.clock().now()).date();
        state.calendar.era = 0;
        // The first call starts from today in 西暦; later calls reopen the last accepted choice.
        state.calendar.year = std::clamp(today.year(), 1, 9999);
        state.calendar.month = today.month();
    }
    // The dialog edits a copy, so a cancel keeps the earlier choice.
    CalendarValues values = state.calendar;
    if (!view.dialogs().run(values))
        return;
    state.calendar = values;
    state.calendarChosen = true;
    insertAtLineStart(view, calendarText(values.gregorianYear(), values.month), true);
}

void registerTimeCommands(CommandHandlers &handlers)
{
    handlers.bind(ID_INSERT_DATE_TIME, insertDateTime);
    handlers.bind(ID_INSERT_ELAPSED, insertElapsed);
    handlers.bind(ID_INSERT_CALENDAR, insertCalendar);
    handlers.describeDialog<CalendarValues>({ID_INSERT_CALENDAR});
}

} // namespace vorlane
