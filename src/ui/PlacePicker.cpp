#include "ui/PlacePicker.h"

#include "model/DateTime.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

PlacePicker::PlacePicker(platform::PlaceDirectory& directory, QWidget* parent) : QDialog(parent), directory_(directory)
{
    setObjectName(QStringLiteral("placePicker"));
    setWindowTitle(tr("場所の選択"));

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setPlaceholderText(tr("都市、国、時間帯、UTC からの差 (+5:30)"));
    searchEdit_->setClearButtonEnabled(true);
    searchEdit_->installEventFilter(this);
    placeList_ = new QListWidget(this);
    placeList_->setObjectName(QStringLiteral("placeList"));
    placeList_->setAccessibleName(tr("見つかった場所"));
    placeList_->setUniformItemSizes(true);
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
    resetButton_->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The mark's own place and name again; done() rather than accept(), which would take the highlighted place.
    connect(resetButton_, &QPushButton::clicked, this, [this] {
        emit placeChosen(mark_, model::MarkSettings{});
        QDialog::done(QDialog::Accepted);
    });
    connect(placeList_, &QListWidget::itemActivated, this, &QDialog::accept);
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
    connect(this, &QDialog::finished, rowTimer_, &QTimer::stop);
}

void PlacePicker::ask(std::int32_t mark, const model::MarkSettings& current, const QString& ownName)
{
    mark_ = mark;
    nameEdit_->setPlaceholderText(ownName);
    open(current);
}

void PlacePicker::askPlace(const QString& currentZone)
{
    mark_ = 0;
    model::MarkSettings current;
    current.place = currentZone;
    open(current);
}

void PlacePicker::open(const model::MarkSettings& current)
{
    current_ = current;
    search_.emplace(directory_.places(platform::utcNowMs()));
    nameEdit_->setText(current.name);
    nameForm_->setRowVisible(nameEdit_, asksForMark());
    resetButton_->setVisible(asksForMark());
    {
        const QSignalBlocker blocker(searchEdit_);
        searchEdit_->clear();
    }
    search();
    // With nothing typed, the current place stands highlighted.
    placeList_->setCurrentRow(-1);
    for (std::size_t row = 0; row < found_.size(); ++row) {
        if (search_->places()[found_[row]].zoneId == current.place)
            placeList_->setCurrentRow(int(row));
    }
    show();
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

model::MarkSettings PlacePicker::choice() const
{
    model::MarkSettings chosen = current_;
    const int row = placeList_->currentRow();
    if (row >= 0 && std::size_t(row) < found_.size())
        chosen.place = search_->places()[found_[std::size_t(row)]].zoneId;
    chosen.name = model::cleanedMarkName(nameEdit_->text().trimmed());
    return chosen;
}

QString PlacePicker::rowText(const model::PlaceEntry& place, int offsetSeconds, std::int64_t utcMs)
{
    const QTime wallClock =
        QDateTime::fromMSecsSinceEpoch(utcMs + std::int64_t{offsetSeconds} * 1000, QTimeZone::utc()).time();
    const QString where = place.country.isEmpty() || place.country == place.city
                              ? place.city
                              : tr("%1 — %2", "city — country").arg(place.city, place.country);
    return QStringLiteral("%1\u3000%2\u3000%3")
        .arg(where, wallClock.toString(QStringLiteral("H:mm")), model::utcOffsetText(offsetSeconds));
}

void PlacePicker::search()
{
    if (!search_)
        return;
    found_ = search_->find(searchEdit_->text());
    placeList_->clear();
    const std::int64_t now = platform::utcNowMs();
    for (const std::size_t i : found_)
        placeList_->addItem(rowText(search_->places()[i], directory_.offsetAt(i, now), now));
    if (!found_.empty())
        placeList_->setCurrentRow(0);
}

void PlacePicker::updateRows()
{
    const std::int64_t now = platform::utcNowMs();
    for (std::size_t row = 0; row < found_.size(); ++row) {
        const std::size_t i = found_[row];
        const QString text = rowText(search_->places()[i], directory_.offsetAt(i, now), now);
        QListWidgetItem* item = placeList_->item(int(row));
        if (item->text() != text)
            item->setText(text);
    }
}

bool PlacePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int rows = placeList_->count();
        if (watched == searchEdit_ && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && rows > 0) {
            const int step = key->key() == Qt::Key_Up ? -1 : 1;
            placeList_->setCurrentRow(std::clamp(placeList_->currentRow() + step, 0, rows - 1));
            return true;
        }
        if (watched == placeList_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
