#pragma once
// The alarms and timers that ring now, each until it is stopped or snoozed: their rows in the one ringing window
// (made at the first ring that is seen and kept for every ring after it), a desktop notification for each with Stop
// and Snooze, and the sound they share. The sound (the sound theme's alarm-clock-elapsed) plays again every
// kSoundRepeatMs while some ring's sound has not given up (the ring's RingChoices::giveUpMs after it began), and is cut
// short the moment the last ring that is heard is answered. A ring set to sound only is told by its notification
// alone; where no notification can be shown, or it is closed unanswered, the ring comes into the window after all,
// so that it can always be stopped.
#include "model/RingingRows.h"
#include "ui/AlarmClock.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QTimer;
class QWidget;
namespace platform {
class DesktopNotification;
}

namespace ui {

class RingWindow;

class RingingAlarms : public QObject {
    Q_OBJECT

public:
    static constexpr int kSoundRepeatMs = 3000;

    explicit RingingAlarms(QObject* parent = nullptr);
    ~RingingAlarms() override;

    // ring rings from now; home is the face it belongs to, on whose monitor the window is centred when it shows
    // afresh for it.
    void ring(const AlarmClock::Ring& ring, const QWidget* home);
    // Answers one ring (nothing where it rings no more), or every ring the window shows.
    void stop(model::RingingRows::Id id);
    void snooze(model::RingingRows::Id id);
    void stopAll();

    const model::RingingRows& rows() const { return rows_; }
    // The ringing window; null until something rang in it.
    RingWindow* window() const { return window_.get(); }
    // The sound's repeat.
    QTimer* soundTimer() const { return soundTimer_; }

signals:
    // ring was snoozed: it is to ring again later.
    void snoozed(const AlarmClock::Ring& ring);

private:
    struct Ringing {
        AlarmClock::Ring ring;
        QPointer<const QWidget> home;
        platform::DesktopNotification* notification = nullptr; // a child of this
    };

    void answer(model::RingingRows::Id id, bool snooze);
    // Takes back the notification of a ring that was answered (which may be the one telling the answer).
    void retire(const Ringing& ringing);
    // After an answer: the sound cut short where nothing is heard now, and the window showing what rings on.
    void finished();
    void showWindow();
    void repeatSound();

    model::RingingRows rows_;
    std::map<model::RingingRows::Id, Ringing> ringing_;
    std::unique_ptr<RingWindow> window_;
    QTimer* soundTimer_;
};

} // namespace ui
