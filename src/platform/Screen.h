#pragma once
// The monitors: the one a window is on, for placing it, and news of that monitor changing under the window (another
// resolution, or the monitor taken away, when the window goes to the primary monitor).
#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QScreen;

namespace platform {

// The whole primary monitor in pixels with its place among the monitors, read afresh at each call; no task bar or
// panel is subtracted. Empty where there is no screen.
QRect screenGeometry();
// The same for a monitor (a window's screen(): Qt's record of where most of the window is); the primary monitor's
// for none.
QRect screenGeometry(const QScreen* screen);

// Tells when the geometry of the monitor a window is on changes, with the geometry before and after; and when that
// monitor goes away, as a change from its geometry to the primary monitor's. Nothing when a monitor keeps its
// geometry, or when the window moves from one monitor to another.
class ScreenWatcher : public QObject {
    Q_OBJECT

public:
    // screenOfWindow: the monitor the window is on now. The watcher is owned by owner.
    ScreenWatcher(QObject* owner, std::function<const QScreen*()> screenOfWindow);

signals:
    void geometryChanged(const QRect& oldGeometry, const QRect& newGeometry);

private:
    void watch(QScreen* screen);
    void screenRemoved(QScreen* screen);

    std::function<const QScreen*()> screenOfWindow_;
    // The last real geometry of each monitor: a monitor without one (switched off) leaves nowhere to keep a window.
    QHash<QScreen*, QRect> geometries_;
};

} // namespace platform
