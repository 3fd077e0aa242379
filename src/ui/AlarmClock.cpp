/*
 * Keeps alarms and timers with their due moments and decides at each check which of them ring. The
 * current time is always passed in by the caller, in UTC milliseconds. Whatever moves a due moment
 * is followed by updateNextDue(), whose stored minimum lets a check return before it collects
 * rings. check() first corrects due moments for a set clock or a changed zone, then gathers what
 * is due and updates the lists, and emits its signals last.
 */
#include "ui/AlarmClock.h"

#include "model/AlarmSettings.h"
#include "model/Duration.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ui {

namespace {

// How often the machine's zone is looked at again while an alarm at the local time is on: a change of zone moves
// those alarms to the new zone's wall clock within this.
constexpr std::int64_t kZoneCheckMs = 60 * 1000;

// Puts the strings under the translation context AlarmClock; the class's own tr() would look under
// ui::AlarmClock, and Ring has no tr() of its own.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AlarmClock)
};

// A label on the one line --list gives it: line breaks and tabs as spaces.
QString oneLine(QString label)
{
    for (QChar& c : label) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return label;
}

} // namespace

QString AlarmClock::placeName(const QString& place)
{
    if (place == model::kLocalPlace)
        return Text::tr("このコンピューターの時刻");
    const QString city = platform::PlaceDirectory::cityName(place.toLatin1());
    return city.isEmpty() ? place : city;
}

QString AlarmClock::Ring::title() const
{
    if (!label.isEmpty())
        return label;
    return timer ? model::durationText(durationMs) : time.toString(QStringLiteral("hh:mm"));
}

QString AlarmClock::Ring::description() const
{
    if (timer && late) {
        // A timer has no place, so its due moment is told as a time of day in the machine's zone.
        const QTime due = QDateTime::fromMSecsSinceEpoch(dueMs, platform::localTimeZone()).time();
        return Text::tr("%1 に鳴る予定でした (%2 のタイマー)")
            .arg(due.toString(QStringLiteral("hh:mm")), model::durationText(durationMs));
    }
    if (timer)
        return Text::tr("%1 のタイマー").arg(model::durationText(durationMs));
    const QString at = time.toString(QStringLiteral("hh:mm"));
    const QString where = placeName(place);
    if (late)
        return Text::tr("%1 に鳴る予定でした (%2)").arg(at, where);
    return Text::tr("%1 (%2)").arg(at, where);
}

AlarmClock::AlarmClock(std::vector<model::ScheduledAlarm> alarms, std::vector<model::RunningTimer> timers,
                       LocalZone localZone, QObject* parent)
    : QObject(parent), alarms_(std::move(alarms)), timers_(std::move(timers)), localZone_(std::move(localZone))
{
    updateNextDue();
}

QTimeZone AlarmClock::localZone() const
{
    return localZone_ ? localZone_() : platform::localTimeZone();
}

void AlarmClock::updateNextDue()
{
    // With nothing on, the maximum stays, and no check reaches it.
    nextDueMs_ = std::numeric_limits<std::int64_t>::max();
    for (const model::ScheduledAlarm& a : alarms_) {
        if (a.alarm.on)
            nextDueMs_ = std::min(nextDueMs_, a.dueMs);
    }
    for (const model::RunningTimer& t : timers_) {
        if (!t.paused())
            nextDueMs_ = std::min(nextDueMs_, t.dueMs);
    }
}

QString AlarmClock::addAlarm(const model::Alarm& alarm, std::int64_t nowMs)
{
    if (QString refusal = model::alarmRefusal(alarms_.size(), alarm.label); !refusal.isEmpty())
        return refusal;
    // Moves the start back to this moment if no check has come yet. An alarm added at 10,000 and
    // due at 11,000 then rings as on time at a first check at 12,000, instead of as late.
    startedMs_ = std::min(startedMs_, nowMs);
    alarms_.push_back({alarm, model::nextRing(alarm, nowMs, localZone())});
    updateNextDue();
    emit changed();
    return QString();
}

QString AlarmClock::setAlarm(std::size_t index, const model::Alarm& alarm, std::int64_t nowMs)
{
    // An index past the end and an alarm equal to the one held both return the empty line without
    // changed(), and the due moment stays as it was.
    if (index >= alarms_.size() || alarms_[index].alarm == alarm)
        return QString();
    if (QString refusal = model::labelRefusal(alarm.label); !refusal.isEmpty())
        return refusal;
    startedMs_ = std::min(startedMs_, nowMs);
    alarms_[index] = {alarm, model::nextRing(alarm, nowMs, localZone())};
    updateNextDue();
    emit changed();
    return QString();
}

void AlarmClock::removeAlarm(std::size_t index)
{
    if (index >= alarms_.size())
        return;
    alarms_.erase(alarms_.begin() + std::ptrdiff_t(index));
    updateNextDue();
    emit changed();
}

QString AlarmClock::addTimer(std::int64_t durationMs, const QString& label, std::int64_t nowMs,
                             const model::RingChoices& choices)
{
    if (QString refusal = model::timerRefusal(timers_.size(), label); !refusal.isEmpty())
        return refusal;
    startTimer(durationMs, label, nowMs, choices);
    return QString();
}

// Has no limit check of its own: addTimer() makes that check first, while snooze() comes straight
// here and so cannot be refused.
void AlarmClock::startTimer(std::int64_t durationMs, const QString& label, std::int64_t nowMs,
                            const model::RingChoices& choices)
{
    startedMs_ = std::min(startedMs_, nowMs);
    timers_.push_back({nowMs + durationMs, durationMs, label, choices});
    updateNextDue();
    emit changed();
}

void AlarmClock::cancelTimer(std::size_t index)
{
    if (index >= timers_.size())
        return;
    timers_.erase(timers_.begin() + std::ptrdiff_t(index));
    updateNextDue();
    emit changed();
}

// Leaves updateNextDue() and changed() to the callers, so that pausing many timers by label
// recomputes and signals once. False means that nothing changed, either because the index is past
// the end or because the timer itself declined.
bool AlarmClock::setTimerPaused(std::size_t index, bool pause, std::int64_t nowMs)
{
    if (index >= timers_.size())
        return false;
    model::RunningTimer& timer = timers_[index];
    if (!(pause ? timer.pause(nowMs) : timer.resume(nowMs)))
        return false;
    startedMs_ = std::min(startedMs_, nowMs);
    return true;
}

void AlarmClock::pauseTimer(std::size_t index, std::int64_t nowMs)
{
    if (setTimerPaused(index, true, nowMs)) {
        updateNextDue();
        emit changed();
    }
}

void AlarmClock::resumeTimer(std::size_t index, std::int64_t nowMs)
{
    if (setTimerPaused(index, false, nowMs)) {
        updateNextDue();
        emit changed();
    }
}

QString AlarmClock::pauseTimersLabelled(const QString& label, bool pause, std::int64_t nowMs)
{
    bool found = false;
    bool changedAny = false;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].label != label)
            continue;
        found = true;
        // The call stands left of the ||; the other way round, the first success would
        // short-circuit it and leave the remaining timers untouched.
        changedAny = setTimerPaused(i, pause, nowMs) || changedAny;
    }
    if (!found)
        return Text::tr("「%1」という名前のタイマーはありません").arg(label);
    if (changedAny) {
        updateNextDue();
        emit changed();
    }
    return QString();
}

void AlarmClock::snooze(const Ring& ring, std::int64_t nowMs)
{
    // The title becomes the timer's label, so an unlabelled 07:00 alarm still shows "07:00" after
    // a snooze instead of the snooze length.
    startTimer(ring.choices.snoozeMs(), ring.title(), nowMs, ring.choices);
}

// The order of steps matters: due moments are corrected first, for the clock and then for the
// zone, and only then compared with nowMs. Otherwise a timer could ring early merely because the
// clock was put forward.
void AlarmClock::check(std::int64_t nowMs, std::int64_t elapsedMs)
{
    const bool first = !std::exchange(checked_, true);
    startedMs_ = std::min(startedMs_, nowMs);
    bool moved = false;
    if (first) {
        wallAheadMs_ = nowMs - elapsedMs;
        // A due moment beyond the timer's length (the clock was set back while the program was not running) would
        // count more than the timer was set for.
        for (model::RunningTimer& t : timers_) {
            // A five-minute timer found due in twenty minutes is cut to five. One due sooner than
            // its length, or already past, is left alone.
            if (!t.paused() && t.dueMs - nowMs > t.durationMs) {
                t.dueMs = nowMs + t.durationMs;
                moved = true;
            }
        }
    } else if (const std::int64_t jump = (nowMs - elapsedMs) - wallAheadMs_; std::abs(jump) >= kClockJumpMs) {
        // If nowMs grew by 3,601,000 since the last check and elapsedMs by 1,000, jump is
        // 3,600,000 and each running timer's due moment moves an hour on. The base takes in the
        // jump so that it is not counted again. Smaller differences leave the base alone, so slow
        // drift adds up until it reaches kClockJumpMs.
        wallAheadMs_ += jump;
        for (model::RunningTimer& t : timers_) {
            if (!t.paused()) {
                t.dueMs += jump;
                moved = true;
            }
        }
        if (jump < 0) {
            const QTimeZone local = localZone();
            for (model::ScheduledAlarm& a : alarms_) {
                if (!a.alarm.on)
                    continue;
                const std::int64_t due = model::nextRing(a.alarm, nowMs, local);
                moved = moved || due != a.dueMs;
                a.dueMs = due;
            }
        }
    }
    // An alarm at the local time follows the machine's zone: read in the new zone from the last check on.
    const bool anyLocal = std::any_of(alarms_.begin(), alarms_.end(), [](const model::ScheduledAlarm& a) {
        return a.alarm.on && a.alarm.place == model::kLocalPlace;
    });
    // The last condition covers a clock set back, after which the interval would not be up until
    // the clock had caught up again. The first check only records the zone, there being no earlier
    // one to compare with.
    if (anyLocal && (first || nowMs - zoneCheckedMs_ >= kZoneCheckMs || nowMs < zoneCheckedMs_)) {
        zoneCheckedMs_ = nowMs;
        const QTimeZone zone = localZone();
        if (!first && zone.id() != localZoneId_) {
            for (model::ScheduledAlarm& a : alarms_) {
                if (a.alarm.on && a.alarm.place == model::kLocalPlace) {
                    // Counted from the last check, not from now: an alarm whose time in the new
                    // zone fell between the two checks is then due at once, where counting from
                    // now would pass it over until its next day.
                    a.dueMs = model::nextRing(a.alarm, lastCheckMs_, zone);
                    moved = true;
                }
            }
        }
        localZoneId_ = zone.id();
    }
    // Set only after the zone step, which needs the previous check's moment.
    lastCheckMs_ = nowMs;
    if (moved)
        updateNextDue();
    // Nothing is due, but corrected due moments still have to be announced, since they are part of
    // what is remembered.
    if (nowMs < nextDueMs_) {
        if (moved)
            emit changed();
        return;
    }

    std::vector<Ring> rings;
    const QTimeZone local = localZone();
    for (model::ScheduledAlarm& a : alarms_) {
        if (!a.alarm.on || a.dueMs > nowMs)
            continue;
        Ring ring;
        ring.label = a.alarm.label;
        ring.time = a.alarm.time;
        ring.place = a.alarm.place;
        ring.dueMs = a.dueMs;
        ring.late = a.dueMs < startedMs_;
        ring.sound = a.alarm.sound;
        ring.message = a.alarm.message;
        ring.choices = a.alarm.choices;
        rings.push_back(ring);
        // Once: rung, and off. Repeating: its next day, counted from now, so that one missed for days rings once.
        if (a.alarm.days == 0)
            a.alarm.on = false;
        // Done for an alarm just turned off as well; its due moment is ignored while it is off,
        // and setAlarm() reads a new one when it is turned on.
        a.dueMs = model::nextRing(a.alarm, nowMs, local);
    }
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->paused() || it->dueMs > nowMs) {
            ++it;
            continue;
        }
        Ring ring;
        ring.timer = true;
        ring.label = it->label;
        ring.durationMs = it->durationMs;
        ring.dueMs = it->dueMs;
        ring.late = it->dueMs < startedMs_;
        ring.choices = it->choices;
        rings.push_back(ring);
        // erase() returns the element after the removed one, so the loop advances without ++it
        // here.
        it = timers_.erase(it);
    }
    // The lists are final and the rings are copies before any signal goes out, so a slot that
    // snoozes, or removes an alarm, cannot disturb a loop over the lists.
    updateNextDue();
    emit changed();
    for (const Ring& ring : rings)
        emit rang(ring);
}

// The label goes last on each line, being free text that may hold spaces; an empty one adds no
// word, so no trailing space is left.
QStringList AlarmClock::listing(std::int64_t nowMs) const
{
    QStringList lines;
    for (const model::ScheduledAlarm& a : alarms_) {
        QStringList words{QStringLiteral("alarm"), a.alarm.time.toString(QStringLiteral("hh:mm")), a.alarm.place,
                          model::repeatDaysText(a.alarm.days),
                          a.alarm.on ? QStringLiteral("on") : QStringLiteral("off")};
        if (!a.alarm.label.isEmpty())
            words << oneLine(a.alarm.label);
        lines << words.join(QLatin1Char(' '));
    }
    for (const model::RunningTimer& t : timers_) {
        QStringList words{QStringLiteral("timer"), model::durationText(t.leftMs(nowMs))};
        if (t.paused())
            words << QStringLiteral("paused");
        if (!t.label.isEmpty())
            words << oneLine(t.label);
        lines << words.join(QLatin1Char(' '));
    }
    return lines;
}

} // namespace ui
