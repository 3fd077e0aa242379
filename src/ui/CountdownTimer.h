#pragma once
// The program's one countdown: the model's state with the wall clock and signals. The dialog sends what the user
// does and shows what changed; the program checks it every tick, shows ■ while it runs, writes the settings when it
// changes, and sounds the alarm or shows the message when it runs out.
#include "model/Countdown.h"

#include <QObject>

namespace ui {

class CountdownTimer : public QObject {
    Q_OBJECT

public:
    explicit CountdownTimer(QObject* parent = nullptr);

    const model::Countdown& state() const { return countdown_; }
    bool isRunning() const { return countdown_.armed(); }

    // A countdown that ran when the program last ended, running on; tells nobody (nothing changed for the user).
    void resume(double dueTime, bool alarm, bool message);

public slots:
    void stepHours(int direction);
    void stepMinutes(int direction);
    void setAlarmWanted(bool wanted);
    void setMessageWanted(bool wanted);
    void set();
    void abandonSetup();
    // The tick: a countdown that ran out stops and says what it was to do.
    void check();

signals:
    // Anything of the state changed.
    void changed();
    void runningChanged(bool running);
    void ranOut(bool alarm, bool message);

private:
    template <typename Change>
    void apply(Change change);

    model::Countdown countdown_;
};

} // namespace ui
