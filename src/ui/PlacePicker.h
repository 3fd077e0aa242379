#pragma once
// The window that chooses a mark's place of one's own: a search field (focused) over the list of the places it
// finds, each row with the city, its country, its time now and its offset from UTC, kept up to date while the window
// is open; Up and Down in the search field move through the list, Return takes the highlighted place as OK does; a
// name of one's own below; OK, Cancel (Escape) and a reset that gives the mark back its own place. The program
// keeps what was chosen. For an alarm's place the same window asks for a place alone: no name and no reset.
#include "model/PlaceSearch.h"
#include "model/Settings.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QFormLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace platform {
class PlaceDirectory;
}

class PlacePicker : public QDialog {
    Q_OBJECT

public:
    // directory: every place, read when the picker is first made; it outlives the picker.
    explicit PlacePicker(platform::PlaceDirectory& directory, QWidget* parent = nullptr);

    // Opens the window for mark (1..9), which has the place and name current (an empty place: its own, named
    // ownName).
    void ask(std::int32_t mark, const model::MarkSettings& current, const QString& ownName);
    // Opens the window for a place alone (an alarm's), currentZone highlighted where it is a place of the database.
    void askPlace(const QString& currentZone);

    // Whether the window asks for a mark's place and name, not for a place alone.
    bool asksForMark() const { return mark_ != 0; }

    std::int32_t mark() const { return mark_; }
    // The place and name chosen as the window stands: the highlighted place (none highlighted: the current one) and
    // the name field's text.
    model::MarkSettings choice() const;

    // "コルカタ — インド　14:35　UTC+5:30": a place's row at the UTC moment utcMs.
    static QString rowText(const model::PlaceEntry& place, int offsetSeconds, std::int64_t utcMs);

signals:
    // OK or Return: mark is to have place (its own again where place's place is empty).
    void placeChosen(std::int32_t mark, const model::MarkSettings& place);
    // OK or Return when asked for a place alone: the zone id of the place chosen.
    void zoneChosen(const QString& zoneId);

public slots:
    // OK, and Return in the search field, the list or the name field: the choice is given to the mark.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list for the search field's text, the first place found highlighted.
    void search();
    // The rows' times and offsets now.
    void updateRows();
    // Shows the window for current's place, with the name field and reset where a mark is asked for.
    void open(const model::MarkSettings& current);

    platform::PlaceDirectory& directory_;
    std::optional<model::PlaceSearch> search_;
    std::vector<std::size_t> found_; // the rows' places, indices into the directory's places
    std::int32_t mark_ = 0;
    model::MarkSettings current_;
    QLineEdit* searchEdit_;
    QListWidget* placeList_;
    QLineEdit* nameEdit_;
    QFormLayout* nameForm_;
    QPushButton* resetButton_;
    QTimer* rowTimer_;
};
