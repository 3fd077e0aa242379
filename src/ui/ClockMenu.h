#pragma once
// The clock's context menu: the zone mode, the window's place among other windows and workspaces, starting with the
// session, more faces or one fewer, another moment shown and back to now, the skin, the face's size and opacity, the
// dialog and quit. It only reports what the user chose; the clock decides and keeps the state, and sets the ticks
// each time before the menu shows.
#include <QMenu>

class QAction;
class PercentMenu;
class SkinMenu;

class ClockMenu : public QMenu {
    Q_OBJECT

public:
    explicit ClockMenu(QWidget* parent);

    // The ticks as the clock's state has them now.
    struct Ticks {
        bool realPlaces = false;
        bool onTop = false;
        bool allWorkspaces = false;
        bool startAtLogin = false;
        bool canAddFace = true;    // fewer faces than the most a program shows
        bool canCloseFace = false; // more than one face
        bool previewing = false;   // the faces show another moment than now
        QString skinFolder;        // the skin shown
        int size = 100;            // the face's size and opacity, per cent
        int opacity = 100;
    };
    void setTicks(const Ticks& ticks);

signals:
    void realPlacesToggled(bool on);
    void onTopToggled(bool on);
    void allWorkspacesToggled(bool on);
    void startAtLoginToggled(bool on);
    void addFaceRequested();
    void closeFaceRequested();
    void showTimeRequested();
    void placeRequested();
    void backToNowRequested();
    void alarmsRequested();
    void settingsRequested();
    void quitRequested();
    void skinChosen(const QString& folder);
    void openSkinsFolderRequested();
    void sizeChosen(int percent);
    void opacityChosen(int percent);

private:
    QAction* addCheckable(const QString& text, const char* objectName, void (ClockMenu::*toggled)(bool));

    QAction* realPlaces_;
    QAction* onTop_;
    QAction* allWorkspaces_;
    QAction* startAtLogin_;
    QAction* addFace_;
    QAction* closeFace_;
    QAction* showTime_;
    QAction* place_;
    QAction* backToNow_;
    QAction* alarms_;
    QAction* settings_;
    QAction* quit_;
    SkinMenu* skins_;
    PercentMenu* sizes_;
    PercentMenu* opacities_;
};
