#include "model/FaceSet.h"

#include "model/Mark.h"
#include "model/ScreenPlacement.h"

#include <algorithm>
#include <cstdlib>

namespace model {

int nextFreeZone(int from, const std::vector<int>& shown)
{
    const int start = Mark::of(from) ? from : 0;
    for (int step = 1; step <= kZoneCount; ++step) {
        const int zone = (start - 1 + step + kZoneCount) % kZoneCount + 1;
        if (std::find(shown.begin(), shown.end(), zone) == shown.end())
            return zone;
    }
    return 0;
}

namespace {

bool overlapsAny(const QRect& rect, const std::vector<QRect>& faces)
{
    return std::any_of(faces.begin(), faces.end(), [&](const QRect& face) { return face.intersects(rect); });
}

// Steps of 0, 1, -1, 2, -2, ... up to reach in either direction.
std::vector<int> nearestFirst(int reach)
{
    std::vector<int> steps{0};
    for (int step = 1; step <= reach; ++step) {
        steps.push_back(step);
        steps.push_back(-step);
    }
    return steps;
}

} // namespace

QPoint placeNewFace(const QRect& from, const std::vector<QRect>& faces, const QSize& window, const QRect& monitor,
                    int titleBar)
{
    const int w = std::max(window.width(), 1);
    const int h = std::max(window.height(), 1);
    const bool fits = !monitor.isEmpty() && window.width() <= monitor.width() && window.height() <= monitor.height();
    if (fits) {
        // The grid reaches every place on the monitor from wherever from stands on it.
        const int columns = monitor.width() / w + 1;
        const int rows = monitor.height() / h + 1;
        std::vector<QPoint> steps{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        for (int column : nearestFirst(columns)) {
            for (int row : nearestFirst(rows)) {
                const QPoint step(column, row);
                if (!step.isNull() && std::find(steps.begin(), steps.end(), step) == steps.end())
                    steps.push_back(step);
            }
        }
        for (const QPoint& step : steps) {
            // In line with from's edges: a step left or up ends at from's left or top edge.
            const QPoint at(from.x() + (step.x() >= 0 ? step.x() * from.width() : step.x() * w),
                            from.y() + (step.y() >= 0 ? step.y() * from.height() : step.y() * h));
            const QRect candidate(keepWhole(QRect(at, window), monitor), window);
            if (!overlapsAny(candidate, faces))
                return candidate.topLeft();
        }
    }
    // Overlapping: each face keeps its top-left corner in sight.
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
