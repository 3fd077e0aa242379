#pragma once
// The three windows as the program creates them, with the seams replaced: a clock the test sets, beeps and error
// reports recorded in order. The clock window reads fixture picture sheets from a temporary folder; its own timer
// is stopped so that only the test's explicit ticks run.
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class CountdownFixture {
public:
    CountdownFixture();
    ~CountdownFixture();
    CountdownFixture(const CountdownFixture&) = delete;
    CountdownFixture& operator=(const CountdownFixture&) = delete;

    TForm1* form1() const { return form1_.get(); }
    TForm2* form2() const { return form2_.get(); }
    TForm3* form3() const { return form3_.get(); }

    // The moment platform::now() answers, as a date-time value.
    double clock = 45000.5; // 2023-03-15 12:00
    void setClockMs(double day, qint64 msOfDay) { clock = day + double(msOfDay) / 86'400'000.0; }

    // What happened, in order: "beep 65535", "beep 48", "message <text>" (Form3 shown), with whatever the test adds.
    QStringList log;
    QStringList errors;
    // Called at each beep before it is logged, to note the dialog's state at that moment.
    std::function<QString()> beepSnapshot;

    // One tick of the clock window.
    void tick() { form1_->Timer1Timer(); }

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<QObject> showWatcher_;
};

// The four invariants of the countdown; an empty string when they hold, else what is wrong.
QString countdownInvariantViolation(const TForm1& form1, const TForm2& form2);
