/*
 * Steps the timer's two settings round their ranges and decides what is due from a moment the
 * caller supplies.
 */
#include "model/Countdown.h"

namespace model {

void Countdown::stepHours(int direction)
{
    if (direction < 0)
        hours_ = hours_ > 0 ? hours_ - 1 : 9;
    else
        hours_ = hours_ < 9 ? hours_ + 1 : 0;
}

void Countdown::stepMinutes(int direction)
{
    if (direction < 0)
        minutes_ = minutes_ > 0 ? minutes_ - 5 : 55;
    else
        minutes_ = minutes_ < 55 ? minutes_ + 5 : 0;
}

void Countdown::arm(double now, double duration)
{
    duration_ = duration;
    dueTime_ = now + duration;
    armed_ = true;
}

Countdown::Due Countdown::dueAt(double now) const
{
    // Asking changes nothing: a countdown that has run out gives the same answer until it is
    // disarmed or armed again.
    if (!armed_ || dueTime_ - now >= 0)
        return {};
    return {alarmWanted_, messageWanted_};
}

} // namespace model
