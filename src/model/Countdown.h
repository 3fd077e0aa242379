#pragma once
// The countdown timer, the one record of its state: the duration being set (0 to 9 hours, 0 to 55 minutes in steps
// of five), what is to happen when it runs out (the alarm sound, the message, or both: the dialog's two boxes),
// whether Set can be pressed, and whether it runs and until when. Each operation is one thing the user does (or the
// tick), with all that follows from it; the dialog shows this state and nothing else. Moments are date-time values
// (days), read by the caller from one clock.
namespace model {

class Countdown {
public:
    int hours() const { return hours_; }
    int minutes() const { return minutes_; }
    bool alarmWanted() const { return alarmWanted_; }
    bool messageWanted() const { return messageWanted_; }
    // Whether Set may be pressed.
    bool canSet() const { return canSet_; }
    bool armed() const { return armed_; }
    double dueTime() const { return dueTime_; }

    // A stepper: one step down or up, wrapping round (hours 0..9, minutes 0..55 by five). A running countdown stops
    // without a sound or a message; the boxes stay as they are, and Set may be pressed.
    void stepHours(int direction);
    void stepMinutes(int direction);

    // A box ticked or unticked. With a box still ticked Set may be pressed (again), and a running countdown does
    // what the boxes now ask; with none ticked it stops, and Set may not be pressed.
    void setAlarmWanted(bool wanted);
    void setMessageWanted(bool wanted);

    // Set: with a box ticked and a duration that is not zero, the countdown runs out that long after now. Set may
    // not be pressed again until something changes.
    void set(double now);

    // OK: a setup that was never started is abandoned (both boxes unticked); a running countdown goes on.
    void abandonSetup();

    // Runs again until dueTime, as a countdown that ran when the program last ended, with what it was to do.
    void resume(double dueTime, bool alarm, bool message);

    // The tick: once now is strictly later than the due moment, the countdown has run out. It then stops with both
    // boxes unticked, and says what it was to do.
    struct Due {
        bool alarm = false;
        bool message = false;
        friend bool operator==(const Due&, const Due&) = default;
    };
    Due expire(double now);

    // hours and minutes as days: (hours x 3,600,000 + minutes x 60,000) / 86,400,000, the same double the duration
    // written "0h:mm:00" and read as a time of day gives.
    static double durationOf(int hours, int minutes);

private:
    void boxChanged();
    void stop() { armed_ = false; }

    int hours_ = 0;
    int minutes_ = 0;
    bool alarmWanted_ = false;
    bool messageWanted_ = false;
    bool canSet_ = false;
    bool armed_ = false;
    double dueTime_ = 0.0;
};

} // namespace model
