/*
 * Turns settings into readable text for failed comparisons and builds face placements in one call.
 * toString passes the settings through valuesFromSettings and settingsLines, then joins the lines
 * with "; ".
 */
#include "SettingsFixtures.h"

namespace model {

char* toString(const Settings& settings)
{
    // The copy must be on the heap: the QByteArray dies with this statement, and QCOMPARE frees
    // the text with delete[].
    return qstrdup(
        fixture::settingsLines(valuesFromSettings(settings)).join(QStringLiteral("; ")).toUtf8().constData());
}

} // namespace model

namespace fixture {

QStringList settingsLines(const model::SettingsValues& values)
{
    QStringList lines;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    return lines;
}

model::FacePlacement draggedTo(int x, int y)
{
    model::FacePlacement placement;
    // Cleared explicitly, so the result has no corner whatever a default placement holds.
    placement.corner.reset();
    placement.position = QPoint(x, y);
    return placement;
}

model::FacePlacement inCorner(Qt::Corner corner, QPoint offset, model::Monitor monitor)
{
    model::FacePlacement placement;
    placement.corner = corner;
    placement.offset = offset;
    placement.monitor = monitor;
    return placement;
}

} // namespace fixture
