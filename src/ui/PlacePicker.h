#pragma once
// The window that chooses a mark's place of one's own: a search field (focused) over the table of the cities and
// zones it finds (ui/PlaceTable.h), kept up to date while the window is open, its columns as wide as their text and
// the window as wide as the columns (up to its monitor); Up and Down in the search field move through the table,
// Return takes the highlighted place as OK does (and nothing where nothing was found); a name of one's own below; OK,
// Cancel (Escape) and a reset that gives the mark back its own place. A city gives the mark its zone, its country and
// its name, unless a name of one's own is typed. The title names the mark. The program keeps what was chosen. For an
// alarm's place the same window asks for a place alone, its title naming the alarm: no name and no reset.
#include "model/PlaceSearch.h"
#include "model/Settings.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QFormLayout;
class QLineEdit;
class QTableView;
class QPushButton;
class QTimer;
namespace platform {
class PlaceDirectory;
}

namespace ui {

class PlaceTable;

class PlacePicker : public QDialog {
    Q_OBJECT

public:
    // directory: every place, read when the picker is first made; it outlives the picker.
    explicit PlacePicker(platform::PlaceDirectory& directory, QWidget* parent = nullptr);

    // Opens the window for mark (1..9), which has the place and name current (an empty place: its own, named
    // ownName).
    void ask(std::int32_t mark, const model::MarkSettings& current, const QString& ownName);
    // Opens the window for a place alone (an alarm's, which alarm names; none for another), currentZone highlighted
    // where it is a place of the database.
    void askPlace(const QString& currentZone, const QString& alarm = QString());

    // Whether the window asks for a mark's place and name, not for a place alone.
    bool asksForMark() const { return mark_ != 0; }

    std::int32_t mark() const { return mark_; }
    // The place and name chosen as the window stands: the highlighted place (none highlighted: the current one) and
    // the name field's text.
    model::MarkSettings choice() const;

    // The place of the highlighted row, an index into the directory's places; nothing where none is highlighted.
    std::optional<std::size_t> highlighted() const;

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
    // The search over the directory's places as they are now.
    void refreshSearch();
    // Whether name is the name of the city current stands for (in the clock's language, English or another name of
    // it), not one of one's own.
    bool isCityName(const model::MarkSettings& current) const;
    // Columns as wide as their text; the window wide enough for them, up to its monitor's width.
    void fitColumns();

    platform::PlaceDirectory& directory_;
    std::optional<model::PlaceSearch> search_;
    std::vector<std::size_t> found_; // the rows' places, indices into the directory's places
    std::int32_t mark_ = 0;
    model::MarkSettings current_;
    QString cityNameShown_; // the current place's city name, shown in the name field's place when not one's own
    QLineEdit* searchEdit_;
    PlaceTable* table_;
    QTableView* placeList_;
    QLineEdit* nameEdit_;
    QFormLayout* nameForm_;
    QPushButton* resetButton_;
    QTimer* rowTimer_;
};

} // namespace ui
