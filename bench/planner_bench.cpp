// What the meeting planner costs to open with nine rows (the most faces a program shows): the window made, its
// nine rows of a day's columns shaded and the overlap found, shown and painted once; the first opening (the window
// made) and a later one (the rows and the day set again), printed in milliseconds. Under the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
//
//   planner_bench [ROUNDS]          ROUNDS later openings (default 50): their median and slowest
#include "model/MeetingPlan.h"
#include "platform/MeetingPlaces.h"
#include "ui/PlannerWindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The nine real places of the marks, as nine faces show them.
std::vector<model::MeetingPlace> nineRows()
{
    std::vector<model::MeetingPlace> rows;
    for (const char* zone : {"Europe/London", "Europe/Stockholm", "Europe/Berlin", "Asia/Singapore", "Asia/Tokyo",
                             "Australia/Sydney", "Pacific/Honolulu", "America/Los_Angeles", "America/New_York"})
        rows.push_back(platform::meetingPlaceOfZone(zone));
    return rows;
}

// Opens window on rows and date, and paints it once; milliseconds.
double openOnce(ui::PlannerWindow& window, const std::vector<model::MeetingPlace>& rows, QDate date)
{
    QElapsedTimer timer;
    timer.start();
    window.setPlaces(rows, int(rows.size()));
    window.setDate(date);
    window.show();
    window.repaint();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    const std::vector<model::MeetingPlace> rows = nineRows();

    QElapsedTimer first;
    first.start();
    auto window = std::make_unique<ui::PlannerWindow>();
    const double firstMs = double(first.nsecsElapsed()) / 1e6 + openOnce(*window, rows, QDate(2024, 1, 8));
    std::vector<double> later;
    for (int i = 0; i < rounds; ++i) {
        window->hide();
        later.push_back(openOnce(*window, rows, QDate(2024, 1, 9 + i % 7)));
    }
    std::sort(later.begin(), later.end());
    std::printf("planner with 9 rows: first opening %.1f ms; later openings median %.1f ms, slowest %.1f ms (%d)\n",
                firstMs, later[later.size() / 2], later.back(), rounds);
    return 0;
}
