/*
 * Lets the user search the directory's places and reports the one chosen, by placeChosen() for a
 * mark or by zoneChosen() for a place alone. ask() and askPlace() set the mode through mark_,
 * renew the search if needed and end in open(), which fills the list and highlights the current
 * place. Typing runs search() again, and accept() reads the result through choice(). The table,
 * the highlighted row and the search share one numbering, the index into search_->places(), so the
 * table must let go of a search before it is replaced.
 */
#include "ui/PlacePicker.h"

#include "model/DateTime.h"
#include "model/Zones.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"
#include "ui/PlaceTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// Room on either side of a cell's text, as the style's item view draws it, and then some.
constexpr int kCellMargin = 8;

} // namespace

PlacePicker::PlacePicker(platform::PlaceDirectory& directory, QWidget* parent) : QDialog(parent), directory_(directory)
{
    setObjectName(QStringLiteral("placePicker"));
    setWindowTitle(tr("場所の選択"));

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setPlaceholderText(tr("都市、国、時間帯、UTC からの差 (+5:30)"));
    searchEdit_->setClearButtonEnabled(true);
    searchEdit_->installEventFilter(this);
    table_ = new PlaceTable(directory_, this);
    placeList_ = new QTableView(this);
    placeList_->setObjectName(QStringLiteral("placeList"));
    placeList_->setAccessibleName(tr("見つかった場所"));
    placeList_->setModel(table_);
    placeList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    placeList_->setSelectionMode(QAbstractItemView::SingleSelection);
    placeList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    placeList_->setShowGrid(false);
    placeList_->setWordWrap(false);
    placeList_->setTextElideMode(Qt::ElideNone);
    // Tab leaves the list for the next field instead of stepping through its cells.
    placeList_->setTabKeyNavigation(false);
    placeList_->verticalHeader()->hide();
    placeList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    placeList_->verticalHeader()->setDefaultSectionSize(placeList_->fontMetrics().height() + 6);
    placeList_->horizontalHeader()->setHighlightSections(false);
    placeList_->horizontalHeader()->setStretchLastSection(false);
    // Every row's width is looked at up to this many rows; a search with more rows lists the most populous first.
    placeList_->horizontalHeader()->setResizeContentsPrecision(400);
    placeList_->setMinimumSize(360, 240);
    placeList_->installEventFilter(this);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("nameEdit"));
    nameEdit_->setMaxLength(model::kMarkNameMaxLength);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    resetButton_ = buttons->addButton(tr("元の場所に戻す"), QDialogButtonBox::ResetRole);
    resetButton_->setObjectName(QStringLiteral("resetButton"));
    // A dialog's buttons are auto-default unless told otherwise; without this, Return with the
    // focus here would reset the mark instead of pressing OK.
    resetButton_->setAutoDefault(false);
    // accept() is virtual, so this connection reaches PlacePicker::accept(), which emits the
    // choice before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The mark's own place and name again; done() rather than accept(), which would take the highlighted place.
    connect(resetButton_, &QPushButton::clicked, this, [this] {
        emit placeChosen(mark_, model::MarkSettings{});
        QDialog::done(QDialog::Accepted);
    });
    connect(placeList_, &QTableView::activated, this, [this] {
        // The row that says nothing was found has no place, so activating it does not close the
        // window.
        if (highlighted())
            accept();
    });
    connect(searchEdit_, &QLineEdit::textChanged, this, &PlacePicker::search);

    nameForm_ = new QFormLayout;
    nameForm_->addRow(tr("名前(&N):"), nameEdit_);
    auto* layout = new QVBoxLayout(this);
    auto* searchForm = new QFormLayout;
    searchForm->addRow(tr("検索(&S):"), searchEdit_);
    layout->addLayout(searchForm);
    layout->addWidget(placeList_, 1);
    layout->addLayout(nameForm_);
    layout->addWidget(buttons);

    // The rows' times, a second apart: a minute turns over within a second of its moment.
    rowTimer_ = new QTimer(this);
    rowTimer_->setInterval(1000);
    connect(rowTimer_, &QTimer::timeout, this, &PlacePicker::updateRows);
    // accept(), reject() and done() all end in finished(), so the timer runs only while the window
    // is open; open() starts it again.
    connect(this, &QDialog::finished, rowTimer_, &QTimer::stop);
}

void PlacePicker::ask(std::int32_t mark, const model::MarkSettings& current, const QString& ownName)
{
    mark_ = mark;
    const QString letter = mark >= 1 && mark <= model::kZoneCount
                               ? QString::fromUtf8(model::zoneTable()[std::size_t(mark - 1)].mark)
                               : QString();
    setWindowTitle(tr("場所の選択 — 印 %1", "the mark's letter").arg(letter));
    // This comes before isCityName(), which reads search_ and needs it to be filled.
    refreshSearch();
    // A city's name that came with the city stands in the name field's place, and goes when another place is chosen.
    cityNameShown_ = isCityName(current) ? current.name : QString();
    nameEdit_->setPlaceholderText(cityNameShown_.isEmpty() ? ownName : cityNameShown_);
    model::MarkSettings shown = current;
    // The name field is left empty so that the placeholder shows the city's name. choice() falls
    // back on cityNameShown_ when nothing is typed and no row is highlighted.
    if (!cityNameShown_.isEmpty())
        shown.name.clear();
    open(shown);
}

void PlacePicker::askPlace(const QString& currentZone, const QString& alarm)
{
    // Mark 0 is what makes asksForMark() false: open() then hides the name row and the reset
    // button, and accept() emits zoneChosen().
    mark_ = 0;
    setWindowTitle(alarm.isEmpty() ? tr("場所の選択") : tr("場所の選択 — %1", "the alarm").arg(alarm));
    refreshSearch();
    cityNameShown_.clear();
    model::MarkSettings current;
    current.place = currentZone;
    open(current);
}

void PlacePicker::refreshSearch()
{
    // The search's words hold the zones' offsets: it is made again only when one of them changed since.
    const std::vector<model::PlaceEntry>& places = directory_.places(platform::utcNowMs());
    const bool same = search_ && search_->places().size() == places.size() &&
                      std::equal(places.begin(), places.end(), search_->places().begin(),
                                 [](const model::PlaceEntry& a, const model::PlaceEntry& b) {
                                     return a.offsetSeconds == b.offsetSeconds;
                                 });
    if (!same) {
        // The table holds a pointer to the search and indices into its places. It is emptied while
        // the old search still exists, because emplace() destroys that one.
        table_->setFound(nullptr, {}, 0);
        search_.emplace(places);
    }
}

bool PlacePicker::isCityName(const model::MarkSettings& current) const
{
    // choice() stores a country only for a city, so a mark without one was given a bare zone and
    // its name cannot have come from a city.
    if (current.country.isEmpty() || current.name.isEmpty())
        return false;
    return std::any_of(search_->places().begin(), search_->places().end(), [&](const model::PlaceEntry& place) {
        return place.isCity && place.zoneId == current.place && place.countryCode == current.country &&
               (place.city == current.name || place.cityEnglish == current.name ||
                place.otherNames.contains(current.name));
    });
}

void PlacePicker::open(const model::MarkSettings& current)
{
    current_ = current;
    nameEdit_->setText(current.name);
    nameForm_->setRowVisible(nameEdit_, asksForMark());
    resetButton_->setVisible(asksForMark());
    {
        // The signal is blocked so that clearing the field does not run search() by itself. The
        // call below then runs it exactly once, even if the field was already empty.
        const QSignalBlocker blocker(searchEdit_);
        searchEdit_->clear();
    }
    search();
    // With nothing typed, the current place stands highlighted: its city where it has one, else its zone, or the
    // city that names the zone and stands for it in the list.
    placeList_->clearSelection();
    // search() has just made the first row current, and highlighted() goes by the current index,
    // not by the selection. If no row matches below, choice() must find nothing highlighted and
    // keep the current place instead of taking the first one.
    placeList_->setCurrentIndex(QModelIndex());
    QStringList names{cityNameShown_};
    if (cityNameShown_.isEmpty()) {
        // Without a city's name to go by, the names come from the zone's own entry, so that a city
        // bearing one of them can stand for the zone if the zone itself is not listed.
        for (const model::PlaceEntry& place : search_->places())
            if (!place.isCity && place.zoneId == current.place)
                names = QStringList{place.city, place.cityEnglish};
    }
    const QString country = cityNameShown_.isEmpty() ? QString() : current.country;
    const auto named = [&names](const model::PlaceEntry& place) {
        return std::any_of(names.begin(), names.end(), [&place](const QString& name) {
            return !name.isEmpty() &&
                   (place.city == name || place.cityEnglish == name || place.otherNames.contains(name));
        });
    };
    int cityRow = -1;
    int zoneRow = -1;
    for (int row = 0; row < table_->rowCount(); ++row) {
        // The message row has no place behind it, so the loop ends there with both rows still -1.
        const auto index = table_->placeAt(row);
        if (!index)
            break;
        const model::PlaceEntry& place = search_->places()[*index];
        if (place.zoneId != current.place)
            continue;
        if (!place.isCity && zoneRow < 0)
            zoneRow = row;
        if (place.isCity && cityRow < 0 && (country.isEmpty() || place.countryCode == country) && named(place))
            cityRow = row;
    }
    // With cityRow 4 and zoneRow 2, a current place that came with a city's name takes row 4 and
    // one without takes row 2. If the zone is not listed (-1), the latter takes row 4 too.
    const int row = !cityNameShown_.isEmpty() && cityRow >= 0 ? cityRow : zoneRow >= 0 ? zoneRow : cityRow;
    if (row >= 0) {
        placeList_->selectRow(row);
        placeList_->scrollTo(table_->index(row, 0), QAbstractItemView::PositionAtCenter);
    }
    show();
    // fitColumns() compares against the list's actual width, so it runs once the window is shown;
    // search() leaves it out while the window is hidden.
    fitColumns();
    raise();
    activateWindow();
    searchEdit_->setFocus();
    rowTimer_->start();
}

void PlacePicker::accept()
{
    const model::MarkSettings chosen = choice();
    if (asksForMark())
        emit placeChosen(mark_, chosen);
    else if (!chosen.place.isEmpty())
        emit zoneChosen(chosen.place);
    QDialog::accept();
}

std::optional<std::size_t> PlacePicker::highlighted() const
{
    const QModelIndex current = placeList_->currentIndex();
    return current.isValid() ? table_->placeAt(current.row()) : std::nullopt;
}

model::MarkSettings PlacePicker::choice() const
{
    // Starting from the current settings keeps what this window does not edit, such as the working
    // hours.
    model::MarkSettings chosen = current_;
    const QString typed = model::cleanedMarkName(nameEdit_->text().trimmed());
    if (const auto index = highlighted()) {
        const model::PlaceEntry& place = search_->places()[*index];
        chosen.place = place.zoneId;
        chosen.country = place.isCity ? place.countryCode : QString();
        // A typed name always wins. With nothing typed, a city gives its own name and a zone
        // leaves the name empty, which also drops the name of a city chosen earlier.
        chosen.name = !typed.isEmpty() || !place.isCity ? typed : model::cleanedMarkName(place.city);
    } else {
        // Nothing highlighted: the place stays, with the name as typed (or the city's that came with it).
        chosen.name = typed.isEmpty() ? cityNameShown_ : typed;
    }
    return chosen;
}

void PlacePicker::search()
{
    if (!search_)
        return;
    const std::int64_t now = platform::utcNowMs();
    table_->setFound(&*search_, search_->find(searchEdit_->text()), now);
    // The message row's span is dropped first, so that it does not stay on row 0 when places are
    // found again.
    placeList_->clearSpans();
    if (table_->showsNothingFound())
        placeList_->setSpan(0, 0, 1, PlaceTable::ColumnCount);
    else
        placeList_->selectRow(0);
    if (isVisible())
        fitColumns();
}

void PlacePicker::fitColumns()
{
    // The row that says nothing was found spans the columns as they were; the window grows for its text alone.
    int columns = 0;
    if (table_->showsNothingFound()) {
        const QString text = table_->data(table_->index(0, 0), Qt::DisplayRole).toString();
        columns = placeList_->fontMetrics().horizontalAdvance(text) + 2 * kCellMargin;
    } else {
        placeList_->resizeColumnsToContents();
    }
    int sum = 0;
    for (int column = 0; column < PlaceTable::ColumnCount; ++column)
        sum += placeList_->columnWidth(column);
    const int wanted =
        std::max(columns, sum) + placeList_->frameWidth() * 2 + placeList_->verticalScrollBar()->sizeHint().width();
    // The window only ever grows. If the list is 360 wide and 500 is wanted, a window 400 wide
    // becomes 540, or as wide as the screen's available area if that is less.
    const int grow = wanted - placeList_->width();
    if (grow <= 0)
        return;
    const QScreen* screen = this->screen();
    const int most = screen != nullptr ? screen->availableGeometry().width() : QWIDGETSIZE_MAX;
    const int newWidth = std::min(width() + grow, most);
    if (newWidth > width())
        resize(newWidth, height());
}

void PlacePicker::updateRows()
{
    // Only the moment changes, without a model reset, so the highlighted row and the scroll
    // position survive each tick.
    table_->setMoment(platform::utcNowMs());
}

bool PlacePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The message row counts as no row, so Up and Down pass through to the search field when
        // nothing was found.
        const int rows = table_->showsNothingFound() ? 0 : table_->rowCount();
        if (watched == searchEdit_ && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && rows > 0) {
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            const int row = placeList_->currentIndex().isValid() ? placeList_->currentIndex().row() : -1;
            // With no current row the step starts from -1, so Down gives 0 and Up gives -2,
            // clamped to 0. At either end the highlight stays where it is.
            placeList_->selectRow(std::clamp(row + step, 0, rows - 1));
            return true;
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return where nothing was found takes nothing: the window stays for another try.
        if (enter && (watched == searchEdit_ || watched == placeList_) && table_->showsNothingFound())
            return true;
        if (watched == placeList_ && enter) {
            accept();
            // The event stops here so that the list does not also emit activated() and accept a
            // second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
