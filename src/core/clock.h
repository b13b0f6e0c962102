#pragma once

#include <QtGlobal>

namespace vorlane {

// Calendar time in whole seconds since the epoch: the current time and the time the program
// started. The window reads the system clock; tests and the headless runner fix it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 now() const = 0;
    virtual qint64 programStart() const = 0;
};

class SystemClock : public Clock
{
public:
    qint64 now() const override;
    qint64 programStart() const override;
    // Takes the program start time; main() calls it before any window exists. Later calls (and
    // the first programStart() when nobody called it) keep the first value.
    static void markProgramStart();
};

// A clock that stands still until told otherwise.
class FixedClock : public Clock
{
public:
    explicit FixedClock(qint64 t = 0) : m_now(t), m_start(t) {}
    qint64 now() const override { return m_now; }
    qint64 programStart() const override { return m_start; }
    void set(qint64 t) { m_now = t; }
    void advance(qint64 seconds) { m_now += seconds; }

private:
    qint64 m_now;
    qint64 m_start;
};

} // namespace vorlane
