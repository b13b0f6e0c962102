#pragma once

#include "core/dialoghost.h"

namespace vorlane {

class CommandHandlers;
class CVorlaneView;

// What the alarm does to the main window. The window implements it; without one (the headless
// runner) the title is kept in the alarm state and the rest does nothing.
class AlarmWindow
{
public:
    virtual ~AlarmWindow() = default;
    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    // Restores a minimised window and keeps it in front of the others (the always-on-top state).
    virtual void bringToFront() = 0;
    // Paints the view's background in the alarm colour (on) or white (off).
    virtual void showAlarmBackground(bool on) = 0;
    // Two tones: 554 Hz for 250 ms, then 440 Hz for 350 ms; silent where there is no sound.
    virtual void playTones() = 0;
};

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

// The alarm of a view: its window, the remembered dialog choices and the countdown.
struct AlarmState
{
    AlarmWindow *window = nullptr;
    QString title; // the title when there is no window
    int hours = 0, minutes = 0, seconds = 0, mode = 0;
    bool beep = false;
    bool background = false;
    int countdown = 0;
};
AlarmState &alarmState(CVorlaneView &view);

// ID_ALARM: the dialog, then arming, re-arming or stopping the alarm (timers 3 and 4).
void runAlarm(CVorlaneView &view);
// Timer 4: the countdown steps down by ten seconds.
void alarmCountdown(CVorlaneView &view);
// Timer 3: the alarm goes off.
void alarmFires(CVorlaneView &view);
// A key, click or wheel turn while the alarm colour shows: it goes. Returns whether it showed.
bool dismissAlarmColour(CVorlaneView &view);

void registerAlarmCommand(CommandHandlers &handlers);

} // namespace vorlane
