/*
 * Wraps each user action and each tick's expiry in one before-and-after comparison of the
 * countdown's state, and turns a difference into signals. An action that leaves the state as it
 * was emits nothing. The wall clock is read here and handed to the model as UTC.
 */
#include "ui/CountdownTimer.h"

#include "platform/WallClock.h"

namespace ui {

namespace {

// The state that counts as a change. A value left out here could change without changed() being
// emitted.
struct Snapshot {
    int hours, minutes;
    bool alarm, message, canSet, armed;
    double due;
    explicit Snapshot(const model::Countdown& c)
        : hours(c.hours()),
          minutes(c.minutes()),
          alarm(c.alarmWanted()),
          message(c.messageWanted()),
          canSet(c.canSet()),
          armed(c.armed()),
          due(c.dueTime())
    {
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

} // namespace

CountdownTimer::CountdownTimer(QObject* parent) : QObject(parent) {}

void CountdownTimer::resume(double dueTime, bool alarm, bool message)
{
    // Bypasses apply(), so no signal goes out; the caller must read isRunning() itself afterwards.
    countdown_.resume(dueTime, alarm, message);
}

template <typename Change>
void CountdownTimer::apply(Change change)
{
    const Snapshot before(countdown_);
    change();
    if (Snapshot(countdown_) == before)
        return;
    // Emitted first, with the new state already in place; runningChanged follows only if armed
    // flipped.
    emit changed();
    if (countdown_.armed() != before.armed)
        emit runningChanged(countdown_.armed());
}

void CountdownTimer::stepHours(int direction)
{
    apply([&] { countdown_.stepHours(direction); });
}

void CountdownTimer::stepMinutes(int direction)
{
    apply([&] { countdown_.stepMinutes(direction); });
}

void CountdownTimer::setAlarmWanted(bool wanted)
{
    apply([&] { countdown_.setAlarmWanted(wanted); });
}

void CountdownTimer::setMessageWanted(bool wanted)
{
    apply([&] { countdown_.setMessageWanted(wanted); });
}

void CountdownTimer::set()
{
    apply([&] { countdown_.set(platform::utcNow()); });
}

void CountdownTimer::abandonSetup()
{
    apply([&] { countdown_.abandonSetup(); });
}

void CountdownTimer::check()
{
    // A countdown that does not run costs one comparison a tick.
    if (!countdown_.armed())
        return;
    model::Countdown::Due due;
    // Expiry goes through apply(), so changed and runningChanged are emitted before ranOut.
    apply([&] { due = countdown_.expire(platform::utcNow()); });
    if (due.alarm || due.message)
        emit ranOut(due.alarm, due.message);
}

} // namespace ui
