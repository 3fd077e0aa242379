#pragma once
// The window of an alarm or timer that rings: titled with its label (アラーム / タイマー without one), which it also
// shows in large type, above other windows, centred on the monitor of its home window (the first face), telling the
// place's time it was set for, with 止める (Stop) and 5分後に再通知 (Snooze 5 min). Its sound (the sound theme's
// alarm-clock-elapsed) is played again and again while it is shown, for at most kSoundMs. Closing it, or Escape, stops
// it as Stop does; the sound is cut short when the last ring is answered. Where the session has a notification service,
// a desktop notification tells the same, with the same two actions.
#include "ui/AlarmClock.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
namespace platform {
class DesktopNotification;
}

namespace ui {

namespace widgets {
class KeepOnScreen;
}

class RingWindow : public QWidget {
    Q_OBJECT

public:
    // The sound is played again this often, and for no longer than kSoundMs in all.
    static constexpr int kSoundRepeatMs = 3000;
    static constexpr int kSoundMs = 5 * 60 * 1000;
    // The window grows to show a long label whole in its title bar, up to this width.
    static constexpr int kMostWidth = 600;
    // The label's type beside the window's own.
    static constexpr double kHeadingScale = 1.8;

    RingWindow(const AlarmClock::Ring& ring, const QWidget* home);

    const AlarmClock::Ring& ring() const { return ring_; }
    // The sound's repeat, and the end of its kSoundMs.
    QTimer* soundTimer() const { return soundTimer_; }
    QTimer* soundLimitTimer() const { return soundLimit_; }

    // Not yet stopped or snoozed.
    bool isRinging() const { return !finished_; }

    // Shows the window (without taking the keyboard; no button is a default one that Return would press) and
    // starts its sound (where the ring asks for a sound).
    void ring();

signals:
    // Stop or Snooze was chosen (or the window closed: Stop); the window then closes and deletes itself.
    void stopped();
    void snoozed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void finish(bool snooze);

    AlarmClock::Ring ring_;
    QLabel* heading_;
    QLabel* text_;
    QPushButton* stopButton_;
    QPushButton* snoozeButton_;
    QTimer* soundTimer_;
    QTimer* soundLimit_;
    platform::DesktopNotification* notification_;
    widgets::KeepOnScreen* keepOnScreen_;
    bool finished_ = false;
};

} // namespace ui
