#pragma once

#include "core/dialoghost.h"

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// The alarm dialog (CAlarmDlg): a waiting time (mode 0) or a clock time (mode 1) as hours,
// minutes and seconds (0-59 each), the beep and the colour (0x00BBGGRR). `stop` is set by
// "中断", which is offered while an alarm is armed.
class AlarmValues : public DescribedValues<AlarmValues>
{
public:
    static constexpr const char *kDialogName = "CAlarmDlg";
    static const FieldTable<AlarmValues> &fields();
    QString refusal() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int mode = 0;
    bool beep = false;
    int colour = 0x4763FF;
    bool armed = false; // in: an alarm is waiting ("中断" is shown)
    bool stop = false;  // out: "中断" was pressed
};

inline constexpr int kDefaultAlarmColour = 0x4763FF;

// " hh:mm:sX": the countdown in the title, the last digit of the seconds shown as "X".
QString countdownSuffix(int seconds);
// The title without a countdown suffix (a title whose third-last character is ":" is cut at its
// last blank).
QString withoutCountdown(const QString &title);

// The alarm of a view: armed or not, the remembered dialog choices and the countdown. What it
// does to the window (title, front, colour, tones) goes through the view's window port.
struct AlarmState
{
    bool armed = false;
    int hours = 0, minutes = 0, seconds = 0, mode = 0;
    bool beep = false;
    bool background = false;
    int countdown = 0;
};
AlarmState &alarmState(const CVorlaneView &view);

// ID_ALARM: the dialog, then arming, re-arming or stopping the alarm (the alarm and countdown
// timers).
void runAlarm(CVorlaneView &view);
// The countdown timer: the countdown steps down by ten seconds.
void alarmCountdown(CVorlaneView &view);
// The alarm timer: the alarm goes off.
void alarmFires(CVorlaneView &view);
// A key, click or wheel turn while the alarm colour shows: it goes. Returns whether it showed.
bool dismissAlarmColour(CVorlaneView &view);

void registerAlarmCommand(CommandHandlers &handlers);

} // namespace vorlane
