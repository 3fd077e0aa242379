#include "model/Countdown.h"

namespace model {

void Countdown::stepHours(int direction)
{
    if (direction < 0)
        hours_ = hours_ > 0 ? hours_ - 1 : 9;
    else
        hours_ = hours_ < 9 ? hours_ + 1 : 0;
    canSet_ = true;
    stop();
}

void Countdown::stepMinutes(int direction)
{
    if (direction < 0)
        minutes_ = minutes_ > 0 ? minutes_ - 5 : 55;
    else
        minutes_ = minutes_ < 55 ? minutes_ + 5 : 0;
    canSet_ = true;
    stop();
}

void Countdown::setAlarmWanted(bool wanted)
{
    if (wanted == alarmWanted_)
        return;
    alarmWanted_ = wanted;
    boxChanged();
}

void Countdown::setMessageWanted(bool wanted)
{
    if (wanted == messageWanted_)
        return;
    messageWanted_ = wanted;
    boxChanged();
}

void Countdown::boxChanged()
{
    // Ticking or unticking never starts a countdown.
    if (alarmWanted_ || messageWanted_) {
        canSet_ = true;
        return;
    }
    canSet_ = false;
    stop();
}

void Countdown::set(double now)
{
    if (alarmWanted_ || messageWanted_) {
        // A zero duration is armed for the moment and then stopped below: due now, it never runs.
        dueTime_ = now + durationOf(hours_, minutes_);
        armed_ = true;
    } else {
        stop();
    }
    canSet_ = false;
    if (hours_ == 0 && minutes_ == 0)
        stop();
}

void Countdown::abandonSetup()
{
    if (armed_)
        return;
    setAlarmWanted(false);
    setMessageWanted(false);
}

void Countdown::resume(double dueTime, bool alarm, bool message)
{
    dueTime_ = dueTime;
    alarmWanted_ = alarm;
    messageWanted_ = message;
    armed_ = alarm || message;
    canSet_ = false;
}

Countdown::Due Countdown::expire(double now)
{
    // Whether it runs is asked once: the message still goes off in the tick in which the alarm just did.
    if (!armed_ || dueTime_ - now >= 0)
        return {};
    Due due;
    if (alarmWanted_) {
        setAlarmWanted(false);
        stop();
        due.alarm = true;
    }
    if (messageWanted_) {
        setMessageWanted(false);
        stop();
        due.message = true;
    }
    return due;
}

double Countdown::durationOf(int hours, int minutes)
{
    return (hours * 3'600'000 + minutes * 60'000) / 86'400'000.0;
}

} // namespace model
