/*
 * Builds a libical component tree from an Invitation, writes it out as text and returns that as a
 * QByteArray. The event is made first, then handed to the calendar, which owns it from there, so
 * freeing the calendar frees the whole tree.
 */
#include "platform/Invitation.h"

#include <libical/ical.h>

#include <memory>

namespace platform {

namespace {

// The division drops the milliseconds, so 1500 gives second 1; the 0 asks for a date with a time.
icaltimetype utcTime(std::int64_t utcMs)
{
    return icaltime_from_timet_with_zone(time_t(utcMs / 1000), 0, icaltimezone_get_utc_timezone());
}

} // namespace

QByteArray invitationText(const Invitation& invitation)
{
    const QByteArray summary = invitation.summary.toUtf8();
    const QByteArray description = invitation.description.toUtf8();
    const QByteArray uid = invitation.uid.toUtf8();
    // The variadic call reads properties until a null pointer, so the cast nullptr must stay last.
    icalcomponent* event = icalcomponent_vanew(
        ICAL_VEVENT_COMPONENT, icalproperty_new_uid(uid.constData()),
        icalproperty_new_dtstamp(utcTime(invitation.stampUtcMs)),
        icalproperty_new_dtstart(utcTime(invitation.startUtcMs)),
        icalproperty_new_dtend(utcTime(invitation.startUtcMs + invitation.durationMs)), static_cast<void*>(nullptr));
    // A property without a value is no valid iCalendar: an empty summary or description is left out.
    if (!summary.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_summary(summary.constData()));
    if (!description.isEmpty())
        icalcomponent_add_property(event, icalproperty_new_description(description.constData()));
    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> calendar(
        icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                            icalproperty_new_prodid("-//sekaidokei//sekaidokei//EN"), event,
                            static_cast<void*>(nullptr)),
        icalcomponent_free);
    // The _r form gives the caller the buffer, so it is copied into result before being freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}

} // namespace platform
