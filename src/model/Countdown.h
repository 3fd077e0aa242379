#pragma once
// The countdown timer's state: the duration being set (0 to 9 hours, 0 to 55 minutes in steps of five), what is
// to happen when it runs out (the alarm sound, the message, or both), and whether it runs and until when. Moments
// are date-time values (days); whoever arms it and asks what is due reads them from one clock.
namespace model {

class Countdown {
public:
    int hours() const { return hours_; }
    int minutes() const { return minutes_; }
    // One step down or up, wrapping round: hours 0..9, minutes 0..55 by five.
    void stepHours(int direction);
    void stepMinutes(int direction);

    bool alarmWanted() const { return alarmWanted_; }
    bool messageWanted() const { return messageWanted_; }
    void setAlarmWanted(bool wanted) { alarmWanted_ = wanted; }
    void setMessageWanted(bool wanted) { messageWanted_ = wanted; }

    // Runs out duration after now.
    void arm(double now, double duration);
    void disarm() { armed_ = false; }
    // Runs again until dueTime, as a countdown that ran when the program last ended, with what it was to do.
    void resume(double dueTime, bool alarm, bool message)
    {
        armed_ = true;
        dueTime_ = dueTime;
        alarmWanted_ = alarm;
        messageWanted_ = message;
    }
    bool armed() const { return armed_; }
    double dueTime() const { return dueTime_; }
    double duration() const { return duration_; }

    // What a running countdown has to do at now: it has run out once now is strictly later than its due time, and
    // then does what is wanted of it.
    struct Due {
        bool alarm = false;
        bool message = false;
        friend bool operator==(const Due&, const Due&) = default;
    };
    Due dueAt(double now) const;

private:
    int hours_ = 0;
    int minutes_ = 0;
    bool alarmWanted_ = false;
    bool messageWanted_ = false;
    bool armed_ = false;
    double dueTime_ = 0.0;
    double duration_ = 0.0;
};

} // namespace model
