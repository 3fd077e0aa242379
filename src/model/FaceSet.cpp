/*
 * Picks an added face's zone by a search that wraps round, and its position from a neighbouring
 * face.
 */
#include "model/FaceSet.h"

#include "model/ScreenPlacement.h"

#include <algorithm>

namespace model {

int nextFreeZone(int from, const std::vector<int>& shown)
{
    const int start = from >= 1 && from <= kZoneCount ? from : 0;
    for (int step = 1; step <= kZoneCount; ++step) {
        // From 9, step 1 gives 18 % 9 + 1 = 1; the last step comes back to start itself.
        const int zone = (start - 1 + step + kZoneCount) % kZoneCount + 1;
        if (std::find(shown.begin(), shown.end(), zone) == shown.end())
            return zone;
    }
    return 0;
}

QPoint placeBeside(const QRect& from, const QSize& window, const QRect& monitor)
{
    QPoint at(from.x(), from.y() + from.height());
    if (!monitor.isEmpty() && at.y() + window.height() > monitor.y() + monitor.height())
        at.setY(from.y() - window.height());
    return keepWhole(QRect(at, window), monitor);
}

} // namespace model
