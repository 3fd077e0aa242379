#include "Clock.h"

#include "core/DateTime.h"

#include <QDateTime>

#include <utility>

namespace platform {

namespace {

ClockFunction& override()
{
    static ClockFunction f;
    return f;
}

} // namespace

double systemNow()
{
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime c = t.time();
    return core::encodeDateTime(d.year(), d.month(), d.day(), c.hour(), c.minute(), c.second(), c.msec());
}

double now()
{
    return override() ? override()() : systemNow();
}

ClockFunction setClock(ClockFunction clock)
{
    return std::exchange(override(), std::move(clock));
}

} // namespace platform
