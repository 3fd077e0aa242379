#pragma once
// The program's commands that every face's menu offers: each is one QAction, owned by the feature it belongs to, and
// added to the menu of every face. A command that is chosen on a face (a clock added beside it, a time asked for in
// its place, this face closed) finds that face as the action's data, set as the face's menu opens or as the face
// itself triggers the action.
#include <QAction>

#include <array>

class QMenu;
class QWidget;

namespace ui {

struct ClockCommands {
    QAction* realPlaces = nullptr; // places: the marks' mode
    QAction* addFace = nullptr;    // faces
    QAction* closeFace = nullptr;
    QAction* place = nullptr;    // places: the place of the mark the menu was opened on
    QAction* showTime = nullptr; // preview
    QAction* backToNow = nullptr;
    QAction* alarms = nullptr;         // alarms and timers
    QMenu* skins = nullptr;            // skin: the list of skins and the skins folder
    QAction* settings = nullptr;       // countdown: the dialog
    QAction* quit = nullptr;           // the program
    QAction* meetingPlanner = nullptr; // the meeting planner

    // The commands that find the face they were chosen on.
    std::array<QAction*, 7> onFace() const
    {
        return {addFace, closeFace, place, showTime, alarms, meetingPlanner, settings};
    }
};

// Marks action as chosen on face; the face it was chosen on (null where it was never set or the face is gone).
void setCommandFace(QAction* action, QWidget* face);
QWidget* commandFace(const QAction* action);

} // namespace ui
