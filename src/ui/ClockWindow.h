#pragma once
// One clock face on the screen: the face, the small settings button over its lower right corner, the zone it shows,
// its title bar, its place (a corner of its monitor, or where it was dragged), its stacking and workspaces, and its
// context menu. What all faces share (the pictures, the tick, the countdown, the dialog, the message window and
// what is remembered) belongs to the ClockProgram that made it; the face asks it by name.
#include "face/FaceComposer.h"
#include "model/Countdown.h"
#include "model/Real48.h"
#include "model/Settings.h"
#include "model/Zones.h"
#include "platform/PlaceClock.h"

#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

class ClockMenu;
class ClockProgram;
class FaceView;
class MessageWindow;
class SettingsDialog;

class ClockWindow : public QWidget {
    Q_OBJECT

public:
    // A face of program, as remembered; zone 0 where the pictures could not be read.
    ClockWindow(ClockProgram& program, const model::FaceSettings& remembered);
    ~ClockWindow() override;

    ClockProgram& program() const { return program_; }

    // The face as composed (a null image where bd.bmp was never made).
    const QImage& faceImage() const { return composer_.face(); }
    const face::FaceComposer& composer() const { return composer_; }
    std::int32_t zone() const { return zone_; }
    model::Real48 zoneOffset() const { return zoneOffset_; }
    model::Real48 zoneTime() const { return zoneTime_; }
    bool isTitled() const { return titled_; }
    bool isOnTop() const { return onTop_; }
    bool isOnAllWorkspaces() const { return allWorkspaces_; }
    // The corner it keeps to; none once the user dragged it elsewhere.
    std::optional<Qt::Corner> corner() const { return corner_; }
    // What is remembered of this face as it stands now.
    model::FaceSettings faceSettings() const;

    // What the program shares, as this face sees it.
    model::ZoneMode zoneMode() const;
    model::Countdown& countdown();
    // Null until a settings button was first clicked (or a running countdown was resumed).
    SettingsDialog* settingsDialog() const;
    MessageWindow* messageWindow() const;
    // The context menu (made on first use).
    ClockMenu* menu();

    // The face's part of a tick: the zone time now drawn and put on the screen. Throws what drawing throws.
    void tickFace();

public slots:
    // One tick of the program: every face, then the countdown.
    void tick();
    void openSettings();
    // A press on the face at (x, y): a left press on a zone's mark selects the zone; every left press draws the
    // zone's flag into the face, which the next tick shows.
    void selectZoneAt(Qt::MouseButton button, int x, int y);
    // Shows or hides the title bar, keeping the window's outer top-left corner where it is.
    void toggleTitleBar();
    // Puts the window's outer edges on the edges of the monitor it is on, at that corner.
    void moveToCorner(Qt::Corner corner);
    // Shows the running countdown's mark on the settings button, or takes it away.
    void showCountdownRunning(bool running);
    // The marks' mode changed: the face shows the new time at once.
    void zoneModeChanged();
    // Keeps the clock above ordinary windows, or not, where it stands.
    void setOnTop(bool onTop);
    // Shows the clock on every workspace, or on the current one.
    void setOnAllWorkspaces(bool on);
    // Opens the context menu with its top-left corner at pos (window coordinates).
    void openMenu(const QPoint& pos);

signals:
    // The face has been on the screen for the first time.
    void firstPainted();
    // The user moved the titled window (at every step of a drag).
    void dragged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Puts the window's outer top-left corner at topLeft, as the program's own move (not a drag).
    void placeAt(const QPoint& topLeft);
    // The window's flags for its title bar and stacking choices.
    Qt::WindowFlags windowFlagsNow() const;
    // Puts region of the face on the screen.
    void showFace(const QRegion& region);
    // The zone time now, as a date-time value.
    double zoneTimeNow();
    // Keeps the window in its corner, or whole, on its monitor whose geometry changed from oldScreen to newScreen
    // (or on the primary, where its monitor went away).
    void followScreen(const QRect& oldScreen, const QRect& newScreen);
    // Places a titled window in its corner again once the window manager has framed it and its outer size is known.
    void placeInCornerOnceFramed();
    void updateAccessibleText(const model::DecodedDateTime& t);
    void updateButtonAccessibleText();

    ClockProgram& program_;
    face::FaceComposer composer_;
    FaceView* faceView_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    ClockMenu* menu_ = nullptr;

    platform::PlaceClock placeClock_;
    std::int32_t zone_ = 0;
    model::Real48 zoneOffset_;
    model::Real48 zoneTime_;
    bool titled_ = false;
    bool onTop_ = false;
    bool allWorkspaces_ = false;
    bool painted_ = false;
    std::int32_t rememberedZone_; // the zone remembered, kept where the pictures could not be read
    QRect unshown_; // what was drawn into the face since the last repaint asked for
    // The monitor corner the window was put in (at start, or by the corner buttons), kept through a change of the
    // monitor; none once the user moved it elsewhere.
    std::optional<Qt::Corner> corner_ = Qt::TopLeftCorner;
    QPoint placedAt_;       // the outer top-left corner where the program last put the window
    QPoint passingThrough_; // where a move to a corner stood between its two steps

    // What assistive technology was last told.
    std::int32_t accessibleZone_ = -1;
    std::string accessibleDate_;
    std::string accessibleTime_;
    int accessibleRunning_ = -1;
};
