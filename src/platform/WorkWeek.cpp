#include "platform/WorkWeek.h"

#include "platform/PlaceDirectory.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <memory>

namespace platform {

model::WorkDays workDaysOfCountry(const QString& country)
{
    if (country.size() != 2)
        return model::kMondayToFriday;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("", country.toUpper().toLatin1().constData());
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    if (U_FAILURE(status) || !calendar)
        return model::kMondayToFriday;
    // ICU numbers the days from Sunday 1; a day where the weekend starts or ends part way is a day off.
    static constexpr UCalendarDaysOfWeek kDays[] = {UCAL_MONDAY, UCAL_TUESDAY,  UCAL_WEDNESDAY, UCAL_THURSDAY,
                                                    UCAL_FRIDAY, UCAL_SATURDAY, UCAL_SUNDAY};
    model::WorkDays days = 0;
    for (int d = 0; d < 7; ++d) {
        status = U_ZERO_ERROR;
        if (calendar->getDayOfWeekType(kDays[d], status) == UCAL_WEEKDAY && U_SUCCESS(status))
            days |= 1u << d;
    }
    // A region ICU has no week data of falls back to its world default, which is what it should be.
    return days ? days : model::kMondayToFriday;
}

model::WorkHours defaultWorkHours(const QByteArray& zoneId)
{
    model::WorkHours hours;
    hours.days = workDaysOfCountry(PlaceDirectory::countryCode(zoneId));
    return hours;
}

} // namespace platform
