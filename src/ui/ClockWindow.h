#pragma once
// The clock window: the face, the small settings button over its lower right corner, and a 450 ms tick that reads
// the wall clock, adds the zone's offset, draws the new moment into the face and repaints what changed. It owns
// the countdown, and makes the settings dialog and the message window when the button first asks for the dialog.
#include "face/FaceComposer.h"
#include "model/Countdown.h"
#include "model/Real48.h"
#include "model/Zones.h"
#include "platform/PlaceClock.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ClockMenu;
class FaceView;
class MessageWindow;
class SettingsDialog;

class ClockWindow : public QWidget {
    Q_OBJECT

public:
    explicit ClockWindow(model::ZoneMode zoneMode = model::ZoneMode::FixedOffsets);
    ~ClockWindow() override;

    // The face as composed (a null image where bd.bmp was never made).
    const QImage& faceImage() const { return composer_.face(); }
    const face::FaceComposer& composer() const { return composer_; }
    std::int32_t zone() const { return zone_; }
    model::Real48 zoneOffset() const { return zoneOffset_; }
    model::Real48 zoneTime() const { return zoneTime_; }
    bool isTitled() const { return titled_; }
    model::ZoneMode zoneMode() const { return zoneMode_; }
    bool isOnTop() const { return onTop_; }
    // The context menu (made on first use).
    ClockMenu* menu();

    model::Countdown& countdown() { return countdown_; }
    // Null until the settings button was first clicked.
    SettingsDialog* settingsDialog() const { return settingsDialog_.get(); }
    MessageWindow* messageWindow() const { return messageWindow_.get(); }

public slots:
    // One tick: the zone time now, drawn into the face; what changed repainted; the countdown checked.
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
    // The nine marks as fixed offsets from local time, or as real places; the face shows the new time at once.
    void setZoneMode(model::ZoneMode mode);
    // Keeps the clock above ordinary windows, or not, where it stands.
    void setOnTop(bool onTop);
    // Opens the context menu with its top-left corner at pos (window coordinates).
    void openMenu(const QPoint& pos);

signals:
    // The face has been on the screen for the first time.
    void firstPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load();
    // The window's flags for its title bar and stacking choices.
    Qt::WindowFlags windowFlagsNow() const;
    // Puts region of the face on the screen.
    void showFace(const QRegion& region);
    // The face's part of a tick: the zone time now drawn and put on the screen.
    void tickFace();
    // The zone time now, as a date-time value.
    double zoneTimeNow();
    // Keeps the window in its corner, or whole, on its monitor whose geometry changed from oldScreen to newScreen
    // (or on the primary, where its monitor went away).
    void followScreen(const QRect& oldScreen, const QRect& newScreen);
    void checkCountdown();
    void updateAccessibleText(const model::DecodedDateTime& t);
    void updateButtonAccessibleText();

    face::FaceComposer composer_;
    FaceView* faceView_ = nullptr;
    QPushButton* settingsButton_ = nullptr;
    QTimer* tickTimer_ = nullptr;

    model::ZoneMode zoneMode_;
    platform::PlaceClock placeClock_;
    std::int32_t zone_ = 0;
    model::Real48 zoneOffset_;
    model::Real48 zoneTime_;
    bool titled_ = false;
    bool onTop_ = false;
    bool faceTicking_ = false; // the pictures were read and no tick has failed
    QRect unshown_; // what was drawn into the face since the last repaint asked for
    // The screen corner the window was put in (at start, or by the corner buttons), kept through a change of the
    // screen; none once the user moved it elsewhere.
    std::optional<Qt::Corner> corner_ = Qt::TopLeftCorner;
    QPoint placedAt_;       // the outer top-left corner where the program last put the window
    QPoint passingThrough_; // where a move to a corner stood between its two steps

    model::Countdown countdown_;
    std::unique_ptr<SettingsDialog> settingsDialog_;
    std::unique_ptr<MessageWindow> messageWindow_;
    ClockMenu* menu_ = nullptr;

    // What assistive technology was last told.
    std::int32_t accessibleZone_ = -1;
    std::string accessibleDate_;
    std::string accessibleTime_;
    int accessibleRunning_ = -1;
};
