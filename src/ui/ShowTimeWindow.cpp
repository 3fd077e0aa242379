#include "ui/ShowTimeWindow.h"

#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace ui {

ShowTimeWindow::ShowTimeWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("showTimeWindow"));
    setWindowTitle(tr("時刻を指定して表示"));

    dateEdit_ = new QDateEdit(this);
    dateEdit_->setObjectName(QStringLiteral("dateEdit"));
    // Year, month and day in the face's own order; any date of the Gregorian calendar.
    dateEdit_->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dateEdit_->setCalendarPopup(true);
    timeEdit_ = new QTimeEdit(this);
    timeEdit_->setObjectName(QStringLiteral("timeEdit"));
    timeEdit_->setDisplayFormat(QStringLiteral("HH:mm"));
    placeBox_ = new QComboBox(this);
    placeBox_->setObjectName(QStringLiteral("placeBox"));
    connect(placeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A date left at the last place's today becomes the new place's today: today there, as it was here.
        const auto today = [this](int i) { return i >= 0 && i < places_.size() ? places_[i].today : QDate(); };
        if (today(index).isValid() && dateEdit_->date() == today(shownPlace_))
            dateEdit_->setDate(today(index));
        shownPlace_ = index;
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* show = buttons->addButton(tr("表示"), QDialogButtonBox::AcceptRole);
    show->setObjectName(QStringLiteral("showButton"));
    show->setDefault(true);
    buttons->addButton(tr("閉じる"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, [this] { emit showRequested(place(), date(), time()); });

    // The date and the time beside it, each with its own label, so that each is named and has its key.
    auto* dateLabel = new QLabel(tr("日付(&D):"), this);
    dateLabel->setBuddy(dateEdit_);
    auto* timeLabel = new QLabel(tr("時刻(&T):"), this);
    timeLabel->setBuddy(timeEdit_);
    auto* moment = new QHBoxLayout;
    moment->addWidget(dateEdit_);
    moment->addSpacing(8);
    moment->addWidget(timeLabel);
    moment->addWidget(timeEdit_);
    auto* form = new QFormLayout;
    form->addRow(dateLabel, moment);
    form->addRow(tr("場所(&P):"), placeBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Its controls alone would make it narrower than its title.
    setMinimumWidth(widgets::widthForTitle(this));
    keepOnScreen_ = new widgets::KeepOnScreen(this);
}

void ShowTimeWindow::ask(const QList<Place>& places, int place, QTime time, const QWidget* home)
{
    keepOnScreen_->setHome(home);
    shownPlace_ = -1;
    places_.clear();
    placeBox_->clear();
    places_ = places;
    for (const Place& p : places)
        placeBox_->addItem(p.name);
    placeBox_->setCurrentIndex(place);
    shownPlace_ = placeBox_->currentIndex();
    dateEdit_->setDate(shownPlace_ >= 0 ? places_[shownPlace_].today : QDate());
    timeEdit_->setTime(time);
    widgets::showWindow(this);
    raise();
    activateWindow();
    timeEdit_->setFocus();
    timeEdit_->setSelectedSection(QDateTimeEdit::HourSection);
}

int ShowTimeWindow::place() const
{
    return placeBox_->currentIndex();
}

QDate ShowTimeWindow::date() const
{
    return dateEdit_->date();
}

QTime ShowTimeWindow::time() const
{
    return timeEdit_->time();
}

} // namespace ui
