#pragma once
// The primary screen: its size for placing windows, and news of its geometry changing (another resolution, a
// monitor added or removed, another primary screen).
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;

namespace platform {

// The whole primary display in pixels, read afresh at each call; no task bar or panel is subtracted.
QSize screenSize();
// The same with its place among the screens; empty where there is no screen.
QRect screenGeometry();

// Tells when the primary screen's geometry changes, with the geometry before and after; nothing when it stays.
class ScreenWatcher : public QObject {
    Q_OBJECT

public:
    explicit ScreenWatcher(QObject* parent);

signals:
    void geometryChanged(const QRect& oldGeometry, const QRect& newGeometry);

private:
    void watch(QScreen* screen);
    void check();

    QRect geometry_;
    QMetaObject::Connection screenConnection_;
};

} // namespace platform
