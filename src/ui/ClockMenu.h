#pragma once
// A face's context menu: the marks' mode, the face's place among other windows and workspaces and in the task bar,
// starting with the session, more faces or one fewer, another moment shown and back to now, the skin, the face's size
// and opacity, the dialog and quit. The program's commands are the features' own actions (ui::ClockCommands), marked as
// chosen on this face when the menu opens; what acts on the face alone is reported by signals, and its ticks are set
// each time before the menu shows.
#include "ui/ClockCommands.h"

#include <QMenu>

class QAction;

namespace ui {

class PercentMenu;

class ClockMenu : public QMenu {
    Q_OBJECT

public:
    // face: the face it is the menu of, and its parent.
    ClockMenu(QWidget* face, const ui::ClockCommands& commands);

    // The ticks of the face's own items as the face has them now.
    struct Ticks {
        bool onTop = false;
        bool allWorkspaces = false;
        int size = 100; // the face's size and opacity, per cent
        int opacity = 100;
        // Whether an opacity can be seen: a compositing manager runs, or that cannot be known. Without one the
        // opacities are greyed, with a tooltip that says why.
        bool opacityShown = true;
        bool inTaskBar = false;
    };
    void setTicks(const Ticks& ticks);

signals:
    void onTopToggled(bool on);
    void allWorkspacesToggled(bool on);
    void inTaskBarToggled(bool on);
    void sizeChosen(int percent);
    void opacityChosen(int percent);

private:
    QAction* addCheckable(const QString& text, const char* objectName, void (ClockMenu::*toggled)(bool));

    QAction* onTop_;
    QAction* allWorkspaces_;
    QAction* inTaskBar_;
    QAction* startAtLogin_;
    PercentMenu* sizes_;
    PercentMenu* opacities_;
};

} // namespace ui
