#include "model/FaceColumns.h"

#include <algorithm>
#include <cstdlib>

namespace model {

namespace {

// The arithmetic is done for a column that grows down and to the right; the other ways are its mirror images.
struct Mirror {
    bool x = false;
    bool y = false;
    QRect operator()(const QRect& r) const
    {
        return {x ? -(r.x() + r.width()) : r.x(), y ? -(r.y() + r.height()) : r.y(), r.width(), r.height()};
    }
    QPoint topLeft(const QPoint& mirrored, const QSize& size) const { return (*this)(QRect(mirrored, size)).topLeft(); }
};

const QRect* overlapped(const QRect& rect, const std::vector<QRect>& others)
{
    const auto it =
        std::find_if(others.begin(), others.end(), [&](const QRect& other) { return other.intersects(rect); });
    return it == others.end() ? nullptr : &*it;
}

} // namespace

ColumnStart columnStart(const Anchor& corner, const QRect& first, const QRect& monitor)
{
    ColumnStart start{first};
    if (corner) {
        start.upwards = *corner == Qt::BottomLeftCorner || *corner == Qt::BottomRightCorner;
        start.leftwards = *corner == Qt::TopRightCorner || *corner == Qt::BottomRightCorner;
    } else if (!monitor.isEmpty()) {
        // Doubled to stay in whole numbers: the middle of first against the middle of the monitor.
        start.upwards = 2 * first.y() + first.height() > 2 * monitor.y() + monitor.height();
        start.leftwards = 2 * first.x() + first.width() > 2 * monitor.x() + monitor.width();
    }
    return start;
}

std::vector<QPoint> columnPositions(const ColumnStart& start, const std::vector<QSize>& faces,
                                    const std::vector<QRect>& others, const QRect& monitor, int titleBar)
{
    const Mirror mirror{start.leftwards, start.upwards};
    const QRect first = mirror(start.first);
    const QRect screen = monitor.isEmpty() ? QRect() : mirror(monitor);
    std::vector<QRect> obstacles;
    for (const QRect& other : others)
        obstacles.push_back(mirror(other));

    // Every column starts in line with the first face, but on the monitor: the first face may stand a line above
    // it (the start spot hides its top edge), a face added beside it stands whole.
    const int columnTop = screen.isEmpty() ? first.y() : std::max(first.y(), screen.y());
    int left = first.x();
    int width = first.width(); // of the widest face of the column so far; 0 in a column still empty
    int y = first.y() + first.height();
    bool full = false; // no column beside is left on the monitor
    std::vector<QRect> placed{first};
    std::vector<QPoint> positions;
    for (const QSize& size : faces) {
        QRect at;
        while (!full) {
            // In line with the first face, kept on the monitor across.
            const int x = screen.isEmpty() ? left : keepWhole(QRect(left, screen.y(), size.width(), 1), screen).x();
            at = QRect(QPoint(x, y), size);
            // A face taller than the monitor still stands at the top of a column of its own.
            const bool pastEnd = !screen.isEmpty() && y + size.height() > screen.y() + screen.height() &&
                                 !(y == columnTop && width == 0);
            if (!pastEnd) {
                if (const QRect* other = overlapped(at, obstacles)) {
                    y = other->y() + other->height();
                    continue;
                }
                break;
            }
            left += std::max(width, size.width());
            width = 0;
            y = columnTop;
            full = left + size.width() > screen.x() + screen.width();
        }
        if (full) {
            std::vector<QRect> shown = placed;
            shown.insert(shown.end(), obstacles.begin(), obstacles.end());
            at = QRect(overlappingPlace(first, shown, size, screen, titleBar), size);
        } else {
            width = std::max(width, size.width());
            y = at.y() + at.height();
        }
        placed.push_back(at);
        positions.push_back(mirror.topLeft(at.topLeft(), size));
    }
    return positions;
}

QPoint overlappingPlace(const QRect& from, const std::vector<QRect>& faces, const QSize& window, const QRect& monitor,
                        int titleBar)
{
    const int step = std::max(titleBar, 1);
    const auto crowded = [&](const QPoint& at) {
        return std::any_of(faces.begin(), faces.end(), [&](const QRect& face) {
            return std::abs(face.x() - at.x()) < step && std::abs(face.y() - at.y()) < step;
        });
    };
    const auto whole = [&](const QPoint& at) { return monitor.isEmpty() || monitor.contains(QRect(at, window)); };
    const QPoint diagonal(step, step);
    for (QPoint at = from.topLeft() + diagonal; whole(at); at += diagonal)
        if (!crowded(at))
            return at;
    // Then row by row over the monitor, a title bar's height apart.
    if (!monitor.isEmpty()) {
        for (int y = monitor.y(); y + window.height() <= monitor.y() + monitor.height(); y += step)
            for (int x = monitor.x(); x + window.width() <= monitor.x() + monitor.width(); x += step)
                if (!crowded({x, y}))
                    return {x, y};
    }
    return keepWhole(QRect(from.topLeft() + QPoint(step, step), window), monitor);
}

} // namespace model
