/*
 * Presents the places a search found as table rows, with their local times worked out when a cell
 * is asked for. setFound() replaces the rows and setMoment() only moves the time they show. Each
 * entry of found_ indexes both the search's places and the directory's offsets, so the two must
 * list the places in the same order. A search that found nothing is shown as one row with a
 * message, which placeAt() reports as no place.
 */
#include "ui/PlaceTable.h"

#include "platform/PlaceDirectory.h"

#include <QDateTime>
#include <QTimeZone>

namespace ui {

PlaceTable::PlaceTable(platform::PlaceDirectory& directory, QObject* parent)
    : QAbstractTableModel(parent), directory_(directory)
{
}

namespace {

int machineOffsetAt(std::int64_t utcMs)
{
    return QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utcMs, QTimeZone::utc()));
}

} // namespace

// The search is not owned: it must stay alive until the next call here, and null empties the
// table. The rows, the moment and the machine's offset change within one reset, so a view never
// sees them mixed.
void PlaceTable::setFound(const model::PlaceSearch* search, std::vector<std::size_t> found, std::int64_t utcMs)
{
    beginResetModel();
    search_ = search;
    found_ = std::move(found);
    utcMs_ = utcMs;
    machineOffset_ = machineOffsetAt(utcMs);
    endResetModel();
}

void PlaceTable::setMoment(std::int64_t utcMs)
{
    utcMs_ = utcMs;
    machineOffset_ = machineOffsetAt(utcMs);
    // Only the cells from the time to the offset are announced, as the names do not depend on the
    // moment. The message row has nothing to update.
    if (!found_.empty())
        emit dataChanged(index(0, TimeColumn), index(int(found_.size()) - 1, OffsetColumn), {Qt::DisplayRole});
}

std::optional<std::size_t> PlaceTable::placeAt(int row) const
{
    if (row < 0 || std::size_t(row) >= found_.size())
        return std::nullopt;
    return found_[std::size_t(row)];
}

int PlaceTable::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || search_ == nullptr)
        return 0;
    // No search gives no rows, while a search without results gives one row for the message, so a
    // row count of 1 does not prove that a place was found.
    return found_.empty() ? 1 : int(found_.size());
}

int PlaceTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString PlaceTable::cellText(const model::PlaceEntry& place, int column, int offsetSeconds, int machineOffsetSeconds,
                             std::int64_t utcMs)
{
    switch (column) {
    case CityColumn:
        return model::shownCityName(place);
    case CountryColumn:
        // A country with the same name as its city is left blank rather than shown twice.
        return place.country == place.city ? QString() : place.country;
    case TimeColumn:
        // The moment is shifted by the offset and read as if it were UTC: utcMs 0 with an offset
        // of 19800 seconds becomes 19800000 ms, shown as 5:30.
        return QDateTime::fromMSecsSinceEpoch(utcMs + std::int64_t{offsetSeconds} * 1000, QTimeZone::utc())
            .time()
            .toString(QStringLiteral("H:mm"));
    case DayColumn:
        return model::dayDifferenceText(model::daysAhead(utcMs, offsetSeconds, machineOffsetSeconds));
    case OffsetColumn:
        return model::utcOffsetText(offsetSeconds);
    default:
        return QString();
    }
}

QVariant PlaceTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || search_ == nullptr)
        return {};
    // This must come before found_ is indexed, since the message row has no entry there.
    if (found_.empty()) {
        if (role == Qt::DisplayRole && index.column() == CityColumn)
            return tr("見つかりません。国名や +5:30 でも探せます");
        return {};
    }
    const std::size_t place = found_[std::size_t(index.row())];
    if (role == Qt::DisplayRole)
        return cellText(search_->places()[place], index.column(), directory_.offsetAt(place, utcMs_), machineOffset_,
                        utcMs_);
    if (role == Qt::TextAlignmentRole && index.column() >= TimeColumn)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant PlaceTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case CityColumn:
        return tr("都市");
    case CountryColumn:
        return tr("国");
    case TimeColumn:
        return tr("時刻");
    case DayColumn:
        return tr("日", "column: the place's day against the machine's");
    case OffsetColumn:
        return tr("UTC からの差");
    default:
        return {};
    }
}

Qt::ItemFlags PlaceTable::flags(const QModelIndex& index) const
{
    // The message row is neither enabled nor selectable, so clicking it cannot highlight it.
    if (!index.isValid() || found_.empty())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace ui
