#pragma once

namespace vorlane {

// The view's timers: 1 ends a status message, 2 checks the selection, 3 and 4 serve the alarm.
// The host calls CVorlaneView::onTimer(id) each time a started timer fires.
class TimerHost
{
public:
    virtual ~TimerHost() = default;
    virtual void start(int id, int milliseconds) = 0;
    virtual void stop(int id) = 0;
};

// Timers that never fire: the headless runner and a recipe's replay do not wait.
class NullTimerHost : public TimerHost
{
public:
    void start(int, int) override {}
    void stop(int) override {}
};

} // namespace vorlane
