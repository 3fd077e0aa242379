#pragma once
// The place picker's results as a table: one row per place found, with its city (and state, where two cities of a
// country share a name), its country, its time now, its day against the machine's and its offset from UTC. When
// nothing is found, one row says so. The times are those of the moment given last.
#include "model/PlaceSearch.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class PlaceDirectory;
}

namespace ui {

class PlaceTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { CityColumn, CountryColumn, TimeColumn, DayColumn, OffsetColumn, ColumnCount };

    explicit PlaceTable(platform::PlaceDirectory& directory, QObject* parent = nullptr);

    // The rows: places, indices into the directory's places, at the UTC moment utcMs.
    void setFound(const model::PlaceSearch* search, std::vector<std::size_t> found, std::int64_t utcMs);
    // The times, days and offsets at utcMs.
    void setMoment(std::int64_t utcMs);

    // The place of row, an index into the directory's places; nothing for the row that says nothing was found.
    std::optional<std::size_t> placeAt(int row) const;
    // Whether the one row says that nothing was found.
    bool showsNothingFound() const { return found_.empty() && search_ != nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What a cell shows: the city's column of place, and so on.
    static QString cellText(const model::PlaceEntry& place, int column, int offsetSeconds, int machineOffsetSeconds,
                            std::int64_t utcMs);

private:
    platform::PlaceDirectory& directory_;
    const model::PlaceSearch* search_ = nullptr;
    std::vector<std::size_t> found_;
    std::int64_t utcMs_ = 0;
    int machineOffset_ = 0;
};

} // namespace ui
