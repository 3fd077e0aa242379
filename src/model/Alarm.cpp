#include "model/Alarm.h"

#include "model/Duration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace model {

namespace {

struct DayText {
    Q_DECLARE_TR_FUNCTIONS(model::RepeatDays)
};

constexpr std::array<const char*, 7> kDayNames{"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr std::int64_t kDayMs = 24 * 3600 * 1000;

int dayNumber(QStringView name)
{
    for (int d = 0; d < int(kDayNames.size()); ++d) {
        if (name.compare(QLatin1String(kDayNames[std::size_t(d)]), Qt::CaseInsensitive) == 0)
            return d;
    }
    return -1;
}

int offsetAt(const QTimeZone& zone, std::int64_t utcMs)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()));
}

} // namespace

const QStringList& themeAlarmSounds()
{
    static const QStringList names{kDefaultAlarmSound, QStringLiteral("complete"), QStringLiteral("bell"),
                                   QStringLiteral("message")};
    return names;
}

std::int64_t RingChoices::snoozeMs() const
{
    return std::int64_t(std::clamp(snoozeMinutes, kLeastSnoozeMinutes, kMostSnoozeMinutes)) * 60 * 1000;
}

std::int64_t RingChoices::giveUpMs() const
{
    return std::int64_t(std::clamp(giveUpMinutes, kLeastGiveUpMinutes, kMostGiveUpMinutes)) * 60 * 1000;
}

bool isSoundFile(const QString& sound)
{
    return sound.contains(QLatin1Char('/'));
}

std::optional<QString> soundChoice(QStringView text)
{
    const QString sound = text.toString();
    if (themeAlarmSounds().contains(sound))
        return sound;
    static const QRegularExpression soundFile(QStringLiteral("^.+\\.(wav|ogg|oga|flac)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    // A bare file name is a path too, in the folder it is given in; an event's name never has a dot.
    if (soundFile.match(sound.section(QLatin1Char('/'), -1)).hasMatch())
        return isSoundFile(sound) ? sound : QStringLiteral("./") + sound;
    return std::nullopt;
}

std::optional<int> parseWholeMinutes(QStringView text, int least, int most)
{
    const std::optional<std::int64_t> ms = parseDuration(text);
    if (!ms || *ms % 60000 != 0 || *ms / 60000 < least || *ms / 60000 > most)
        return std::nullopt;
    return int(*ms / 60000);
}

std::optional<RepeatDays> parseRepeatDays(QStringView text)
{
    if (text.compare(QLatin1String("daily"), Qt::CaseInsensitive) == 0)
        return kEveryDay;
    if (text.compare(QLatin1String("once"), Qt::CaseInsensitive) == 0)
        return RepeatDays(0);
    RepeatDays days = 0;
    for (QStringView part : text.split(QLatin1Char(','))) {
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        const int first = dayNumber(dash < 0 ? part : part.left(dash));
        const int last = dash < 0 ? first : dayNumber(part.mid(dash + 1));
        if (first < 0 || last < first)
            return std::nullopt;
        for (int d = first; d <= last; ++d)
            days |= 1u << d;
    }
    return days;
}

QString repeatDaysText(RepeatDays days)
{
    days &= kEveryDay;
    if (days == kEveryDay)
        return QStringLiteral("daily");
    if (days == 0)
        return QStringLiteral("once");
    QStringList parts;
    for (int d = 0; d < 7;) {
        if (!(days & (1u << d))) {
            ++d;
            continue;
        }
        int last = d;
        while (last + 1 < 7 && (days & (1u << (last + 1))))
            ++last;
        const QString first = QLatin1String(kDayNames[std::size_t(d)]);
        // Two days side by side read better as a list than as a range.
        if (last == d)
            parts << first;
        else if (last == d + 1)
            parts << first << QLatin1String(kDayNames[std::size_t(last)]);
        else
            parts << first + QLatin1Char('-') + QLatin1String(kDayNames[std::size_t(last)]);
        d = last + 1;
    }
    return parts.join(QLatin1Char(','));
}

QString repeatDaysShown(RepeatDays days, const QLocale& locale)
{
    days &= kEveryDay;
    if (days == kEveryDay)
        return DayText::tr("毎日");
    if (days == 0)
        return DayText::tr("一度だけ");
    const auto name = [&locale](int d) { return locale.dayName(d + 1, QLocale::ShortFormat); };
    QStringList parts;
    for (int d = 0; d < 7;) {
        if (!(days & (1u << d))) {
            ++d;
            continue;
        }
        int last = d;
        while (last + 1 < 7 && (days & (1u << (last + 1))))
            ++last;
        // Two days side by side read better as a list than as a range, as repeatDaysText writes them.
        if (last == d)
            parts << name(d);
        else if (last == d + 1)
            parts << name(d) << name(last);
        else
            parts << name(d) + DayText::tr("〜", "between the first and last day of a range") + name(last);
        d = last + 1;
    }
    return parts.join(DayText::tr("・", "between days or ranges listed"));
}

std::optional<QTime> parseTimeOfDay(QStringView text)
{
    static const QRegularExpression pattern(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return QTime(m.capturedView(1).toInt(), m.capturedView(2).toInt());
}

bool isKnownPlace(const QString& place)
{
    if (place == kLocalPlace || QTimeZone::isTimeZoneIdAvailable(place.toUtf8()))
        return true;
    // Every zone of the system's database, also the ones its lists leave out (Etc/GMT+12, US/Eastern): a file of
    // the database by that name. An id is only ever a name in the database, never a way out of it; and a name the
    // database lacks is refused, though Qt would read it as a rule of its own ("Nowhere" as UTC).
    static const QRegularExpression zoneId(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    if (!zoneId.match(place).hasMatch() || place.contains(QLatin1String("..")))
        return false;
    const QString database = qEnvironmentVariableIsEmpty("TZDIR") ? QStringLiteral("/usr/share/zoneinfo")
                                                                  : qEnvironmentVariable("TZDIR");
    return QFileInfo(database + QLatin1Char('/') + place).isFile() && QTimeZone(place.toUtf8()).isValid();
}

QTimeZone placeZone(const QString& place, const QTimeZone& localZone)
{
    if (place == kLocalPlace)
        return localZone;
    const QTimeZone zone(place.toUtf8());
    return zone.isValid() ? zone : localZone;
}

std::int64_t wallClockMoment(const QTimeZone& zone, QDate date, QTime time)
{
    // The wall clock's reading as if it were UTC; a moment that shows it is that less the offset then in force.
    // The offsets in force a day before and a day after cover any change that day.
    const std::int64_t wall = QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch();
    const int before = offsetAt(zone, wall - kDayMs);
    const int after = offsetAt(zone, wall + kDayMs);
    std::optional<std::int64_t> first;
    for (const int offset : {before, after}) {
        const std::int64_t utc = wall - std::int64_t(offset) * 1000;
        if (offsetAt(zone, utc) == offset && (!first || utc < *first))
            first = utc;
    }
    if (first)
        return *first;
    // Skipped: the clock jumps from before the time to after it at the change, which lies between the moment read
    // with the later offset and the one read with the earlier.
    const std::int64_t from = wall - std::int64_t(after) * 1000;
    const QTimeZone::OffsetData change = zone.nextTransition(QDateTime::fromMSecsSinceEpoch(from, QTimeZone::utc()));
    if (change.atUtc.isValid())
        return change.atUtc.toMSecsSinceEpoch();
    return wall - std::int64_t(before) * 1000;
}

bool RunningTimer::pause(std::int64_t nowMs)
{
    if (paused() || dueMs <= nowMs)
        return false;
    pausedLeftMs = dueMs - nowMs;
    return true;
}

bool RunningTimer::resume(std::int64_t nowMs)
{
    if (!paused())
        return false;
    dueMs = nowMs + *pausedLeftMs;
    pausedLeftMs.reset();
    return true;
}

std::int64_t nextRing(const Alarm& alarm, std::int64_t afterUtcMs, const QTimeZone& localZone)
{
    const QTimeZone zone = placeZone(alarm.place, localZone);
    const QDate today = QDateTime::fromMSecsSinceEpoch(afterUtcMs, zone).date();
    const RepeatDays days = alarm.days & kEveryDay;
    // Today's ring may be past; a week and a day later is a day of every set of days.
    for (int d = 0; d <= 8; ++d) {
        const QDate date = today.addDays(d);
        if (days != 0 && !(days & (1u << (date.dayOfWeek() - 1))))
            continue;
        const std::int64_t moment = wallClockMoment(zone, date, alarm.time);
        if (moment > afterUtcMs)
            return moment;
    }
    return afterUtcMs + 7 * kDayMs; // unreachable: some day of the next eight is one of its days
}

} // namespace model
