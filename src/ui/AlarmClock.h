#pragma once
// The alarms and timers beside the countdown: what they are, when each is due (UTC), and what rings. The program's
// tick calls check(); whatever is due by then rings once (rang()), a repeating alarm goes on to its next day on its
// place's wall clock, one that rings once is turned off, and a timer that ran out is gone. What fell due while the
// program was not running rings at the first check, once, as late. Every change to what is remembered says
// changed().
//
// An alarm is a moment on a wall clock; a timer is a length of time. The check is given the wall clock and the
// machine's elapsed time, and a jump of one against the other is the machine's clock being set: each timer's due
// moment moves with the jump, so that its time left stays what it was; after a jump back every alarm that is on
// reads its next ring anew from now (else a daily alarm would wait for the ring it had before the jump); after a
// jump forward what the jump passed rings once, as anything due does. A remembered timer runs on across a restart
// with the time its due moment leaves, never more than its length. A paused timer keeps its time left as it is.
#include "model/Alarm.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace ui {

class AlarmClock : public QObject {
    Q_OBJECT

public:
    // What rings.
    struct Ring {
        bool timer = false;
        QString label;
        QTime time;                  // an alarm's time of day on its place's clock
        QString place;               // an alarm's place (model::kLocalPlace or a zone id)
        std::int64_t durationMs = 0; // a timer's length
        std::int64_t dueMs = 0;
        bool late = false; // it fell due while the program was not running
        bool sound = true;
        bool message = true;
        // What it rings with, how long a snooze waits, and how long it rings unanswered before it gives up.
        model::RingChoices choices;
        // The label, or where there is none the alarm's time ("07:00") or the timer's length ("0:05:00").
        QString title() const;
        // What the ringing tells: the place's time it was set for ("07:00 (ニューヨーク)"), or
        // "07:00 に鳴る予定でした (ニューヨーク)" for one that is late; a timer's length, and for one that is late
        // when it was due on the machine's clock.
        QString description() const;
    };

    // What an alarm's place is called: このコンピューターの時刻 for the machine's own time, else its city in the
    // clock's language, else its zone id.
    static QString placeName(const QString& place);

    using LocalZone = std::function<QTimeZone()>;
    // localZone: the machine's zone, for alarms at the local time; platform::localTimeZone where none is given.
    explicit AlarmClock(std::vector<model::ScheduledAlarm> alarms = {}, std::vector<model::RunningTimer> timers = {},
                        LocalZone localZone = {}, QObject* parent = nullptr);

    const std::vector<model::ScheduledAlarm>& alarms() const { return alarms_; }
    const std::vector<model::RunningTimer>& timers() const { return timers_; }

    // Adds an alarm, or tells why it is not added (model::alarmRefusal): the line is empty where it was.
    QString addAlarm(const model::Alarm& alarm, std::int64_t nowMs);
    // The alarm at index changed (its time, place, days, label, what it does, on or off); its next ring is read anew.
    // A label over the limit is refused, with the line that says why.
    QString setAlarm(std::size_t index, const model::Alarm& alarm, std::int64_t nowMs);
    void removeAlarm(std::size_t index);
    // Starts a timer, or tells why it is not started (model::timerRefusal).
    QString addTimer(std::int64_t durationMs, const QString& label, std::int64_t nowMs,
                     const model::RingChoices& choices = {});
    void cancelTimer(std::size_t index);
    // Pauses the timer at index, keeping its time left, or runs it on from where it was paused. A paused timer
    // does not ring, and neither a restart nor a change of the machine's clock moves its time left.
    void pauseTimer(std::size_t index, std::int64_t nowMs);
    void resumeTimer(std::size_t index, std::int64_t nowMs);
    // Pauses (or resumes) every timer labelled label, as --pause and --resume ask; tells why where no timer has
    // that label (the line is empty where one has).
    QString pauseTimersLabelled(const QString& label, bool pause, std::int64_t nowMs);
    // ring rings again its snooze length after now, as a timer of that length with its title and its choices; a
    // snooze is never refused.
    void snooze(const Ring& ring, std::int64_t nowMs);

    // How far the wall clock must move against the elapsed time between two checks to be taken as set: more than
    // the two clocks part by between being read, less than anyone would notice on a timer.
    static constexpr std::int64_t kClockJumpMs = 1000;

    // Rings whatever is due by nowMs (UTC), the machine's elapsed time then being elapsedMs (platform::elapsedMs).
    void check(std::int64_t nowMs, std::int64_t elapsedMs);

    // One line for each alarm and then each timer, as --list prints them: "alarm 07:00 America/New_York
    // mon-fri on stand-up", "timer 0:01:59 お茶" (the time left), "timer 0:01:59 paused お茶".
    QStringList listing(std::int64_t nowMs) const;

signals:
    void rang(const AlarmClock::Ring& ring);
    void changed();

private:
    QTimeZone localZone() const;
    void startTimer(std::int64_t durationMs, const QString& label, std::int64_t nowMs,
                    const model::RingChoices& choices);
    // Pauses or resumes the timer at index; says whether it changed.
    bool setTimerPaused(std::size_t index, bool pause, std::int64_t nowMs);
    // The earliest due moment of what is on; the check does nothing before it.
    void updateNextDue();

    std::vector<model::ScheduledAlarm> alarms_;
    std::vector<model::RunningTimer> timers_;
    LocalZone localZone_;
    std::int64_t nextDueMs_ = 0;
    bool checked_ = false; // the first check has been made
    // The first moment this run knew of (its first check, or an alarm or timer set before it): what was due before
    // it fell due while the program was not running, and rings late.
    std::int64_t startedMs_ = std::numeric_limits<std::int64_t>::max();
    // The machine's zone as the alarms at local time were last read in, and when it was last looked at.
    QByteArray localZoneId_;
    std::int64_t zoneCheckedMs_ = 0;
    std::int64_t lastCheckMs_ = 0;
    // How far the wall clock was ahead of the elapsed time when the clock was last found set (or first checked).
    std::int64_t wallAheadMs_ = 0;
};

} // namespace ui
