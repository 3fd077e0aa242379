/*
 * Settles the places and the date first, from the request or else from the settings file and the
 * machine's clock, then builds the whole answer as one string and writes it to standard output.
 */
#include "app/MeetingTimes.h"

#include "model/DateTime.h"
#include "platform/MeetingPlaces.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"

#include <cstdio>

namespace app {

std::string meetingTimesText(const std::vector<model::MeetingPlace>& places, QDate date)
{
    const std::vector<model::Span> overlap = model::overlapOn(places, date);
    QString text;
    for (const model::Span& window : overlap)
        text += model::windowLine(places, window) + QLatin1Char('\n');
    if (overlap.empty()) {
        // The later days are searched only when this date has no window.
        const std::optional<QDate> next = model::nextDayWithOverlap(places, date);
        text = next ? QStringLiteral("no overlap (next: %1)\n").arg(next->toString(Qt::ISODate))
                    : QStringLiteral("no overlap (none within 14 days)\n");
    }
    return text.toLocal8Bit().toStdString();
}

int printMeetingTimes(const ParsedCommandLine::MeetingTimes& request, bool realZones)
{
    std::vector<model::MeetingPlace> places;
    for (const QString& zone : request.places)
        places.push_back(platform::meetingPlaceOfZone(zone.toLatin1()));
    const QTimeZone localZone = platform::localTimeZone();
    // Places named in the request leave the settings file unread, so no report of it can appear.
    if (places.empty()) {
        platform::SettingsStore store;
        const platform::SettingsStore::Loaded remembered = store.load();
        if (!remembered.report.isEmpty())
            std::fprintf(stderr, "%s\n", remembered.report.toLocal8Bit().constData());
        // Without realZones the remembered mode stands; false does not switch real places off.
        const model::ZoneMode mode = realZones ? model::ZoneMode::RealPlaces : remembered.settings.zoneMode;
        places = platform::facePlaces(remembered.settings, mode, localZone);
    }
    QDate date = request.date;
    // Today is the machine's day, not the first place's: at 20:00 UTC on 14 January a machine in
    // Tokyo takes the 15th, even if London comes first.
    if (!date.isValid())
        date = QDateTime::fromMSecsSinceEpoch(model::millisecondsSince1970(platform::utcNow()), localZone).date();
    std::fputs(meetingTimesText(places, date).c_str(), stdout);
    // No overlap also ends with 0, so a script must read the text.
    return 0;
}

} // namespace app
