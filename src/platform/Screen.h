#pragma once
// The monitors: the one a window is on, for placing it, and news of that monitor changing under the window (another
// resolution, or the monitor taken away, when the window goes to the primary monitor).
#include <QHash>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace platform {

// The whole primary monitor in pixels with its place among the monitors, read afresh at each call; no task bar or
// panel is subtracted. Empty where there is no screen.
QRect screenGeometry();
// The same for the monitor that window is on (Qt's record of it: where most of the window is).
QRect screenGeometry(const QWidget* window);

// Tells when the geometry of the monitor a window is on changes, with the geometry before and after; and when that
// monitor goes away, as a change from its geometry to the primary monitor's. Nothing when a monitor keeps its
// geometry, or when the window moves from one monitor to another.
class ScreenWatcher : public QObject {
    Q_OBJECT

public:
    explicit ScreenWatcher(QWidget* window);

signals:
    void geometryChanged(const QRect& oldGeometry, const QRect& newGeometry);

private:
    void watch(QScreen* screen);
    void screenRemoved(QScreen* screen);

    QWidget* window_;
    // The last real geometry of each monitor: a monitor without one (switched off) leaves nowhere to keep a window.
    QHash<QScreen*, QRect> geometries_;
};

} // namespace platform
