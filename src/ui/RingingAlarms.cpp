#include "ui/RingingAlarms.h"

#include "platform/DesktopNotification.h"
#include "platform/WallClock.h"
#include "ui/AlarmBell.h"
#include "ui/RingWindow.h"

#include <QTimer>

#include <algorithm>

namespace ui {

RingingAlarms::RingingAlarms(QObject* parent) : QObject(parent), soundTimer_(new QTimer(this))
{
    soundTimer_->setObjectName(QStringLiteral("soundTimer"));
    soundTimer_->setInterval(kSoundRepeatMs);
    connect(soundTimer_, &QTimer::timeout, this, &RingingAlarms::repeatSound);
}

// What still rings when the program ends goes with it, its notifications taken back by their own destructors.
RingingAlarms::~RingingAlarms() = default;

void RingingAlarms::ring(const AlarmClock::Ring& ring, const QWidget* home)
{
    const model::RingingRows::Id id =
        rows_.join(ring.title(), ring.sound, ring.message, platform::elapsedMs(), ring.choices.giveUpMs());
    Ringing& ringing = ringing_[id];
    ringing.ring = ring;
    ringing.home = home;
    ringing.notification = new platform::DesktopNotification(this);
    connect(ringing.notification, &platform::DesktopNotification::actionInvoked, this,
            [this, id](const QString& key) { answer(id, key == QLatin1String("snooze")); });
    // A ring that only its notification told (sound only) comes into the window where the notification cannot
    // be shown, or is closed unanswered: else nothing would be left to stop its sound.
    const auto intoWindow = [this, id] {
        if (rows_.showInWindow(id))
            showWindow();
    };
    connect(ringing.notification, &platform::DesktopNotification::notShown, this, intoWindow);
    connect(ringing.notification, &platform::DesktopNotification::dismissed, this, intoWindow);
    ringing.notification->show(ring.title(), ring.description(),
                               {QStringLiteral("stop"), tr("止める"), QStringLiteral("snooze"),
                                tr("%1分後に再通知").arg(ring.choices.snoozeMs() / 60000)});
    if (ring.message)
        showWindow();
    if (ring.sound) {
        soundRing(ring.choices.sound);
        soundTimer_->start();
    }
}

void RingingAlarms::stop(model::RingingRows::Id id)
{
    answer(id, false);
}

void RingingAlarms::snooze(model::RingingRows::Id id)
{
    answer(id, true);
}

void RingingAlarms::stopAll()
{
    const std::vector<model::RingingRows::Row> rows = rows_.takeWindowRows();
    if (rows.empty())
        return;
    for (const model::RingingRows::Row& row : rows) {
        retire(ringing_.at(row.id));
        ringing_.erase(row.id);
    }
    finished();
}

void RingingAlarms::answer(model::RingingRows::Id id, bool snooze)
{
    if (!rows_.take(id))
        return; // answered already, by the window or the notification
    const auto it = ringing_.find(id);
    const AlarmClock::Ring ring = it->second.ring;
    retire(it->second);
    ringing_.erase(it);
    finished();
    if (snooze)
        emit snoozed(ring);
}

void RingingAlarms::retire(const Ringing& ringing)
{
    ringing.notification->close();
    ringing.notification->deleteLater();
}

void RingingAlarms::finished()
{
    // The rings share one sound: it plays on while any is heard, and stops the moment the last one is answered.
    if (!rows_.soundsAt(platform::elapsedMs())) {
        soundTimer_->stop();
        platform::cancelAlarmClockSound();
    }
    if (window_)
        showWindow();
}

void RingingAlarms::showWindow()
{
    if (!window_) {
        window_ = std::make_unique<RingWindow>();
        connect(window_.get(), &RingWindow::stopRequested, this, &RingingAlarms::stop);
        connect(window_.get(), &RingWindow::snoozeRequested, this, &RingingAlarms::snooze);
        connect(window_.get(), &RingWindow::stopAllRequested, this, &RingingAlarms::stopAll);
    }
    std::vector<RingWindow::Row> shown;
    const QWidget* home = nullptr;
    for (const model::RingingRows::Row& row : rows_.windowRows()) {
        const Ringing& ringing = ringing_.at(row.id);
        if (shown.empty())
            home = ringing.home;
        shown.push_back({row.id, row.title, ringing.ring.description(), int(ringing.ring.choices.snoozeMs() / 60000)});
    }
    window_->showRows(shown, rows_.windowTitle(), rows_.offersStopAll(), home);
}

void RingingAlarms::repeatSound()
{
    // The rings share one sound: the one of the latest ring still heard.
    const std::int64_t now = platform::elapsedMs();
    const std::vector<model::RingingRows::Row>& rows = rows_.rows();
    const auto heard = std::find_if(rows.rbegin(), rows.rend(), [now](const model::RingingRows::Row& row) {
        return row.sound && now < row.soundEndMs;
    });
    if (heard != rows.rend())
        soundRing(ringing_.at(heard->id).ring.choices.sound);
    else
        soundTimer_->stop(); // every ring's sound gave up; the rows stay until they are answered
}

} // namespace ui
