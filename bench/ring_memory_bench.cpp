// What ringing costs in memory over many rings: the resident set after 50, 100 and 300 rings, each shown in the
// ringing window, painted, and stopped, every other one joining the one before while it still rings (two rows, then
// Stop All, or the close box every fourth ring). The sound and its cancelling are replaced by nothing; the desktop
// notification goes to the session bus where there is one. The rings come in the program's own event loop, as its tick
// rings them. On the display DISPLAY names (run it under Xvfb, as bench/run does), or wherever QT_QPA_PLATFORM says.
//
//   ring_memory_bench [RINGS]    rings in all (default 300); the figure is printed at 50, 100, 300 and RINGS
#include "platform/AlarmSound.h"
#include "ui/AlarmClock.h"
#include "ui/RingWindow.h"
#include "ui/RingingAlarms.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Resident memory now, in MB (the second field of /proc/self/statm, in pages).
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int rings = argc > 1 ? std::atoi(argv[1]) : 300;
    platform::setAlarmSoundPlayer([](platform::AlarmSound) {});
    platform::setAlarmSoundCanceller([] {});
    ui::RingingAlarms ringing;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("before any ring: %.2f MB resident\n", residentMb());
    // Each step in the program's own event loop, as its tick rings: a ring, then once the window is on the screen
    // (or after a while), every other time Stop All.
    int rung = 0;
    QDeadlineTimer shownBy;
    QTimer step;
    step.setInterval(5);
    QObject::connect(&step, &QTimer::timeout, &application, [&] {
        const ui::RingWindow* window = ringing.window();
        const bool shown = window && window->windowHandle() && window->windowHandle()->isExposed();
        if (rung > 0 && !shown && !shownBy.hasExpired())
            return;
        // Stop All, and every fourth ring the close box (which closes nothing: it stops all, as Stop All does).
        if (rung > 0 && rung % 4 == 0)
            ringing.window()->close();
        else if (rung > 0 && rung % 2 == 0)
            ringing.stopAll();
        if (rung == 50 || rung == 100 || rung == 300 || rung == rings)
            std::printf("after %3d rings: %.2f MB resident\n", rung, residentMb());
        if (rung == rings) {
            application.quit();
            return;
        }
        ui::AlarmClock::Ring ring;
        ring.timer = true;
        ring.label = QStringLiteral("タイマー %1").arg(++rung);
        ring.durationMs = 60 * 1000;
        ringing.ring(ring, nullptr);
        shownBy = QDeadlineTimer(2000);
    });
    step.start();
    return application.exec();
}
