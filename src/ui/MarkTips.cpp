/*
 * Turns a mark and its settings into texts: a longer tip with the work state below it, a single
 * line of name and time, and the bare names these build on. Both timed texts go through tipOf(),
 * which picks a time zone id and falls back to the fixed offset of the mark's zone where there is
 * no id or no time comes back for it. Nothing is kept between calls, so each one reads the clock
 * anew.
 */
#include "ui/MarkTips.h"

#include "model/DateTime.h"
#include "model/Mark.h"
#include "model/PlaceSearch.h"
#include "model/Places.h"
#include "platform/DateFormats.h"
#include "platform/MeetingPlaces.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace ui {

namespace {

// A date-time value read as the face reads it (rounded to the millisecond first).
QDateTime wallClockOf(double dateTime)
{
    // The fields are wall-clock time already. UTC only labels them, so no summer-time rule of the
    // computer can shift them.
    const model::DecodedDateTime t = model::decodeDateTime(dateTime);
    return QDateTime(QDate(t.date.year, t.date.month, t.date.day), QTime(t.hour, t.minute, t.second, t.millisecond),
                     QTimeZone::utc());
}

// The tip of a mark now, without its summer-time change when withChange is false.
model::MarkTip tipOf(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity,
                     bool withChange)
{
    model::MarkTip tip;
    // The table index mark - 1 and the place lookup below rely on this check.
    if (!model::Mark::of(mark))
        return tip;
    // One instant serves both the offset and the search for the next change, so the two agree.
    const std::int64_t utcMs = platform::utcNowMs();
    QByteArray zoneId;
    if (!own.place.isEmpty())
        zoneId = own.place.toLatin1();
    else if (mode == model::ZoneMode::RealPlaces)
        zoneId = model::placeOfZone(mark)->timeZoneId;
    // Without a zone id the mark stands for its bare zone, so its label is used and not the city
    // markPlaceName() would give.
    if (!zoneId.isEmpty())
        tip.name = markPlaceName(mark, own, ownCity);
    else if (!own.name.isEmpty())
        tip.name = own.name;
    else
        tip.name = QCoreApplication::translate("model::Zones", model::zoneTable()[std::size_t(mark - 1)].mark);
    if (const auto zoned = zoneId.isEmpty() ? std::nullopt : platform::PlaceDirectory::timeIn(zoneId, utcMs)) {
        tip.wallClock = zoned->wallClock;
        tip.utcOffset = zoned->offsetSeconds;
        if (withChange)
            tip.change = platform::summerTimeChangeAfter(zoneId, utcMs);
    } else {
        // Here localDifference is filled instead of utcOffset, in seconds: an offsetHours of 9
        // gives 32400.
        const model::Zone& z = model::zoneTable()[std::size_t(mark - 1)];
        tip.wallClock = wallClockOf(model::zoneTimeAt(platform::now(), z.offset).toDouble());
        tip.localDifference = z.offsetHours * 3600;
    }
    return tip;
}

} // namespace

QString markWhere(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity)
{
    // A place of one's own: its name of one's own, else its city.
    if (!own.place.isEmpty())
        return own.name.isEmpty() ? ownCity : own.name;
    // Checked only now, since a place of one's own is named without the tables.
    if (!model::Mark::of(mark))
        return QString();
    if (mode == model::ZoneMode::RealPlaces)
        return QCoreApplication::translate("model::Places", model::placeOfZone(mark)->japaneseName);
    return QCoreApplication::translate("model::Zones", model::zoneTable()[mark - 1].mark);
}

// Takes the first there is of own name, city, the place's id and the mark's listed place. Unlike
// markWhere() it does not look at the mode.
QString markPlaceName(std::int32_t mark, const model::MarkSettings& own, const QString& ownCity)
{
    if (!own.name.isEmpty())
        return own.name;
    if (!own.place.isEmpty())
        return ownCity.isEmpty() ? own.place : ownCity;
    const model::Place* place = model::placeOfZone(mark);
    return place ? QCoreApplication::translate("model::Places", place->japaneseName) : QString();
}

QString markWorkState(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own)
{
    if (mark < 1 || mark > model::kZoneCount)
        return QString();
    const model::MeetingPlace place = platform::meetingPlaceOfMark(mark, mode, own, platform::localTimeZone());
    return model::workStateText(model::workStateAt(place, model::millisecondsSince1970(platform::utcNow())));
}

QString markTip(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity)
{
    if (!model::Mark::of(mark))
        return QString();
    return model::markTipText(tipOf(mark, mode, own, ownCity, true), platform::dateFormats()) + QLatin1Char('\n') +
           markWorkState(mark, mode, own);
}

QString markLine(std::int32_t mark, model::ZoneMode mode, const model::MarkSettings& own, const QString& ownCity)
{
    if (!model::Mark::of(mark))
        return QString();
    // The line has no room for a summer-time change, so the search for it is spared.
    const model::MarkTip tip = tipOf(mark, mode, own, ownCity, false);
    // U+3000 is the full-width space.
    return tip.name + QChar(0x3000) + model::placeDateTimeText(tip.wallClock, platform::dateFormats());
}

} // namespace ui
