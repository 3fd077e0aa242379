#pragma once
// Starting a clock window for a test: a temporary working folder holding the picture sheets, a clock that says
// what the test wants, and a reporter that collects error messages instead of showing message boxes.
#include "FixtureSheets.h"
#include "Unit1.h"
#include "core/DateTime.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Reaches the clock window's private drawing operations (the class names this struct as its friend).
struct TForm1Access {
    static void DrawSmallDigit(TForm1& f, std::int32_t x, char ch) { f.DrawSmallDigit(x, ch); }
    static void DrawLargeDigit(TForm1& f, std::int32_t x, char ch) { f.DrawLargeDigit(x, ch); }
    static void DrawWeekday(TForm1& f, int w) { f.DrawWeekday(w); }
    static void DrawFlag(TForm1& f) { f.DrawFlag(); }
    static void startTickThread(TForm1& f) { f.startTickThread(); }
    static bool tickThreadRuns(const TForm1& f) { return f.tickThread_ != nullptr; }
};

namespace harness {

class ClockWindow {
public:
    // prepare runs in the working folder after the five fixture sheets were written; it may remove or replace any.
    explicit ClockWindow(const std::function<void(const QDir&)>& prepare = {})
    {
        previousReporter_ = platform::setErrorReporter([this](const QString& m) { reports << m; });
        previousClock_ = platform::setClock([this] { return now; });
        fixture::writeAllSheets(dir_.path());
        if (prepare)
            prepare(QDir(dir_.path()));
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(dir_.path()); // the clock reads its sheets from the working directory
        form = std::make_unique<TForm1>();
        QDir::setCurrent(previousDir);
        // Ticks are driven by the test alone; whether FormCreate started the timer is noted first.
        timerStarted = form->Timer1->isActive();
        timerInterval = form->Timer1->interval();
        form->Timer1->stop();
    }

    ~ClockWindow()
    {
        form.reset();
        platform::setClock(previousClock_);
        platform::setErrorReporter(previousReporter_);
    }

    void setNow(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
    {
        now = core::encodeDateTime(year, month, day, hour, minute, second, millisecond);
    }

    QString path() const { return dir_.path(); }

    QTemporaryDir dir_;
    double now = 0.0;
    QStringList reports;
    bool timerStarted = false;
    int timerInterval = 0;
    std::unique_ptr<TForm1> form;

private:
    platform::ErrorReporter previousReporter_;
    platform::ClockFunction previousClock_;
};

} // namespace harness
