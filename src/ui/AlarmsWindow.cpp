/*
 * Shows the clock's alarms in a list and edits one of them in a form below it. Row i of the list
 * is alarm i of the clock, and this index is what the buttons and check boxes pass on. A change
 * goes to the clock first; its changed signal then leads to showAlarms(), which rebuilds the rows,
 * restores the current one and has alarmSelected() fill the form again. While rows are being built
 * showing_ is true, so that the list's own signals are not taken for the user's. The place field
 * shows names and keeps zone ids as item data, and chosenPlace() turns its text back into an id.
 */
#include "ui/AlarmsWindow.h"

#include "model/Alarm.h"
#include "model/AlarmSettings.h"
#include "model/DateTime.h"
#include "model/Duration.h"
#include "model/PlaceSearch.h"
#include "model/Places.h"
#include "platform/DateFormats.h"
#include "platform/WallClock.h"
#include "ui/AlarmClock.h"
#include "ui/RingChoicesEdit.h"
#include "ui/TimersPanel.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui {

AlarmsWindow::AlarmsWindow(AlarmClock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window),
      clock_(clock),
      alarmList_(new QTreeWidget(this)),
      timeEdit_(new QTimeEdit(this)),
      placeCombo_(new QComboBox(this)),
      findPlaceButton_(new QPushButton(tr("場所を探す...(&E)"), this)),
      alarmLabelEdit_(new QLineEdit(this)),
      soundBox_(new QCheckBox(tr("音を鳴らす(&O)"), this)),
      messageBox_(new QCheckBox(tr("窓を出す(&W)"), this)),
      alarmChoices_(new RingChoicesEdit(this)),
      addAlarmButton_(new QPushButton(tr("追加(&A)"), this)),
      changeAlarmButton_(new QPushButton(tr("変更(&C)"), this)),
      deleteAlarmButton_(new QPushButton(tr("削除(&D)"), this)),
      timersPanel_(new TimersPanel(clock, this)),
      timersColumn_(new QVBoxLayout),
      alarmRefusal_(new QLabel(this))
{
    setObjectName(QStringLiteral("alarmsWindow"));
    setWindowTitle(tr("アラームとタイマー"));

    // Alarms.
    alarmList_->setObjectName(QStringLiteral("alarmList"));
    alarmList_->setAccessibleName(tr("アラーム"));
    alarmList_->setRootIsDecorated(false);
    alarmList_->setMinimumWidth(560);
    alarmList_->setHeaderLabels({tr("時刻"), tr("場所"), tr("曜日"), tr("名前"), tr("知らせ方"), tr("次に鳴る時刻")});
    timeEdit_->setObjectName(QStringLiteral("alarmTimeEdit"));
    timeEdit_->setAccessibleName(tr("時刻"));
    timeEdit_->setDisplayFormat(QStringLiteral("HH:mm"));
    timeEdit_->setTime(QTime(7, 0));
    // As wide as a time, not as the form; and its hour chosen whenever it gets the keyboard, as Tab chooses it, so
    // that a time typed whole ("20:21") replaces the one shown wherever the click landed. (With the whole text
    // selected the field refuses the typed hour.)
    timeEdit_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    timeEdit_->installEventFilter(this);
    placeCombo_->setObjectName(QStringLiteral("placeCombo"));
    placeCombo_->setAccessibleName(tr("場所"));
    placeCombo_->setEditable(true);
    // Enter must not add the typed text as an item, because it would carry no zone id. Items come
    // from here and from offerPlace().
    placeCombo_->setInsertPolicy(QComboBox::NoInsert);
    // The local place has to stay item 0: setMarkPlaces() removes everything after it.
    placeCombo_->addItem(AlarmClock::placeName(model::kLocalPlace), model::kLocalPlace);
    // These places serve until setMarkPlaces() replaces them.
    for (const model::Place& place : model::placeTable())
        offerPlace(QString::fromLatin1(place.timeZoneId),
                   QCoreApplication::translate("model::Places", place.japaneseName));
    findPlaceButton_->setObjectName(QStringLiteral("findPlaceButton"));
    findPlaceButton_->setAccessibleName(tr("場所を探す"));
    QStringList zoneIds;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        zoneIds << QString::fromUtf8(id);
    // Completes over the zone ids, not over the names in the list, and matches inside them:
    // "tokyo" finds "Asia/Tokyo". It can be set because the field was made editable above.
    auto* completer = new QCompleter(zoneIds, placeCombo_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    placeCombo_->setCompleter(completer);
    // Monday comes first because index d is also bit d of an alarm's days.
    static const char* const kDays[7] = {QT_TR_NOOP("月"), QT_TR_NOOP("火"), QT_TR_NOOP("水"), QT_TR_NOOP("木"),
                                         QT_TR_NOOP("金"), QT_TR_NOOP("土"), QT_TR_NOOP("日")};
    // The full names are for assistive technology; the boxes themselves show one character.
    static const char* const kDayNames[7] = {QT_TR_NOOP("月曜日"), QT_TR_NOOP("火曜日"), QT_TR_NOOP("水曜日"),
                                             QT_TR_NOOP("木曜日"), QT_TR_NOOP("金曜日"), QT_TR_NOOP("土曜日"),
                                             QT_TR_NOOP("日曜日")};
    auto* days = new QHBoxLayout;
    for (int d = 0; d < 7; ++d) {
        dayBoxes_[d] = new QCheckBox(tr(kDays[d]), this);
        dayBoxes_[d]->setObjectName(QStringLiteral("dayBox%1").arg(d));
        dayBoxes_[d]->setAccessibleName(tr(kDayNames[d]));
        days->addWidget(dayBoxes_[d]);
    }
    // Tab goes through the form as it reads: the days, made after the other controls, between place and label.
    QWidget::setTabOrder(findPlaceButton_, dayBoxes_[0]);
    for (int d = 1; d < 7; ++d)
        QWidget::setTabOrder(dayBoxes_[d - 1], dayBoxes_[d]);
    QWidget::setTabOrder(dayBoxes_[6], alarmLabelEdit_);
    alarmLabelEdit_->setObjectName(QStringLiteral("alarmLabelEdit"));
    alarmLabelEdit_->setAccessibleName(tr("アラームの名前"));
    alarmLabelEdit_->setMaxLength(model::kMaxLabelLength);
    soundBox_->setObjectName(QStringLiteral("soundBox"));
    soundBox_->setChecked(true);
    messageBox_->setObjectName(QStringLiteral("messageBox"));
    messageBox_->setChecked(true);
    addAlarmButton_->setObjectName(QStringLiteral("addAlarmButton"));
    changeAlarmButton_->setObjectName(QStringLiteral("changeAlarmButton"));
    deleteAlarmButton_->setObjectName(QStringLiteral("deleteAlarmButton"));
    auto* alarmForm = new QFormLayout;
    alarmForm->addRow(tr("時刻(&H):"), timeEdit_);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(placeCombo_, 1);
    placeRow->addWidget(findPlaceButton_);
    // A row whose field is a layout gets no buddy from the form, so the label is made by hand to
    // let Alt+P reach the combo box.
    auto* placeLabel = new QLabel(tr("場所(&P):"), this);
    placeLabel->setBuddy(placeCombo_);
    alarmForm->addRow(placeLabel, placeRow);
    alarmForm->addRow(tr("繰り返す曜日:"), days);
    alarmForm->addRow(tr("名前(&L):"), alarmLabelEdit_);
    auto* alarmWays = new QHBoxLayout;
    alarmWays->addWidget(soundBox_);
    alarmWays->addWidget(messageBox_);
    alarmWays->addStretch();
    alarmForm->addRow(alarmWays);
    alarmChoices_->setObjectName(QStringLiteral("alarmChoices"));
    alarmForm->addRow(alarmChoices_);
    auto* alarmButtons = new QHBoxLayout;
    alarmButtons->addWidget(addAlarmButton_);
    alarmButtons->addWidget(changeAlarmButton_);
    alarmButtons->addWidget(deleteAlarmButton_);
    alarmButtons->addStretch();
    auto* alarmsGroup = new QGroupBox(tr("アラーム"), this);
    auto* alarmsLayout = new QVBoxLayout(alarmsGroup);
    alarmsLayout->addWidget(alarmList_);
    alarmsLayout->addLayout(alarmForm);
    alarmsLayout->addLayout(alarmButtons);
    alarmRefusal_->setWordWrap(true);
    alarmRefusal_->hide();
    alarmRefusal_->setObjectName(QStringLiteral("alarmRefusal"));
    alarmsLayout->addWidget(alarmRefusal_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(alarmsGroup, 3);
    timersColumn_->addWidget(timersPanel_);
    layout->addLayout(timersColumn_, 2);

    connect(alarmList_, &QTreeWidget::itemSelectionChanged, this, &AlarmsWindow::alarmSelected);
    // The check box in the first column switches an alarm on or off without going through the
    // form.
    connect(alarmList_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (showing_)
            return;
        // An item not found gives -1, which becomes the largest size_t and fails the range test
        // below.
        const std::size_t index = std::size_t(alarmList_->indexOfTopLevelItem(item));
        if (index >= clock_.alarms().size())
            return;
        // Starts from the stored alarm, not from the form, so that edits not yet applied are not
        // saved along with the tick.
        model::Alarm alarm = clock_.alarms()[index].alarm;
        alarm.on = item->checkState(0) == Qt::Checked;
        clock_.setAlarm(index, alarm, platform::utcNowMs());
    });
    connect(addAlarmButton_, &QPushButton::clicked, this, &AlarmsWindow::addAlarm);
    connect(changeAlarmButton_, &QPushButton::clicked, this, &AlarmsWindow::changeAlarm);
    connect(deleteAlarmButton_, &QPushButton::clicked, this, &AlarmsWindow::deleteAlarm);
    connect(placeCombo_, &QComboBox::currentTextChanged, this, &AlarmsWindow::placeEdited);
    connect(findPlaceButton_, &QPushButton::clicked, this, [this] {
        const QString label = alarmLabelEdit_->text().trimmed();
        // The hour has no leading zero here, unlike in the list: 07:05 without a label gives "アラーム
        // 7:05".
        const QString alarm =
            tr("アラーム %1", "the alarm's time").arg(timeEdit_->time().toString(QStringLiteral("H:mm")));
        emit placeChoiceRequested(chosenPlace(), label.isEmpty() ? alarm : alarm + QLatin1Char(' ') + label);
    });
    connect(&clock_, &AlarmClock::changed, this, &AlarmsWindow::showAlarms);

    keepOnScreen_ = new widgets::KeepOnScreen(this);
    // No row is current yet, so Change and Delete start disabled and the form keeps its defaults,
    // such as 07:00.
    showAlarms();
    alarmSelected();
}

void AlarmsWindow::showBeside(const QWidget* home)
{
    keepOnScreen_->setHome(home);
    timersPanel_->showLive();
    widgets::showWindow(this);
}

void AlarmsWindow::addPanel(QWidget* panel)
{
    // The column belongs to the window's layout, so adding the panel makes the window its parent
    // and owner.
    timersColumn_->addWidget(panel);
}

void AlarmsWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape that no control took (an open list or completion takes its own) closes the window, as it does a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AlarmsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == timeEdit_ && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, timeEdit_, [this] { timeEdit_->setSelectedSection(QDateTimeEdit::HourSection); });
    }
    // The focus event is passed on, so the field still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void AlarmsWindow::setMarkPlaces(const std::vector<NamedPlace>& places)
{
    // Both are taken before the items go. A half-typed "Asia/To" names no place, so its text is
    // what gets put back; otherwise the id is chosen again.
    const QString chosen = chosenPlace();
    const QString typed = placeCombo_->currentText();
    {
        // Removing and adding items changes the current text many times over. The signals are held
        // back and placeEdited() runs once at the end.
        const QSignalBlocker blocker(placeCombo_);
        while (placeCombo_->count() > 1)
            placeCombo_->removeItem(1);
        for (const NamedPlace& place : places) {
            // The first name given for a zone id wins; later entries with the same id are skipped.
            if (place.zoneId != model::kLocalPlace && placeCombo_->findData(place.zoneId) < 0)
                offerPlace(place.zoneId, place.name);
        }
        // A place missing from the new list, such as one found through the picker, is offered
        // again by choosePlace() and so is not lost.
        if (!chosen.isEmpty())
            choosePlace(chosen);
        else
            placeCombo_->setEditText(typed);
    }
    // The list names places by the field's items, which have just changed.
    showAlarms();
    placeEdited();
}

void AlarmsWindow::choosePlace(const QString& zoneId)
{
    // An unknown id leaves the field as it was.
    if (!model::isKnownPlace(zoneId))
        return;
    // placeName() finds no item for this id yet, so the name comes from AlarmClock::placeName.
    if (placeCombo_->findData(zoneId) < 0)
        offerPlace(zoneId, placeName(zoneId));
    placeCombo_->setCurrentIndex(placeCombo_->findData(zoneId));
}

void AlarmsWindow::offerPlace(const QString& zoneId, const QString& name)
{
    // Texts must differ because chosenPlace() looks an item up by its text and would find the
    // first of two equal ones. If "Paris" is already offered, a second zone X of that name is
    // shown as "Paris (X)".
    const QString shown = placeCombo_->findText(name) < 0 ? name : QStringLiteral("%1 (%2)").arg(name, zoneId);
    placeCombo_->addItem(shown, zoneId);
}

QString AlarmsWindow::placeName(const QString& place) const
{
    const int index = placeCombo_->findData(place);
    if (index >= 0)
        return placeCombo_->itemText(index);
    return AlarmClock::placeName(place);
}

void AlarmsWindow::placeEdited()
{
    // Add needs a place that can be resolved; Change needs a current row as well.
    const bool known = !chosenPlace().isEmpty();
    addAlarmButton_->setEnabled(known);
    changeAlarmButton_->setEnabled(known && alarmList_->currentItem());
}

QString AlarmsWindow::chosenPlace() const
{
    const QString text = placeCombo_->currentText().trimmed();
    // Goes by the text, since the current index of an editable combo box may still point to an
    // item the user has typed over. A typed "Europe/Paris" that matches no item is accepted as a
    // zone id, while an unfinished "Europe/Par" gives an empty string.
    const int index = placeCombo_->findText(text);
    if (index >= 0)
        return placeCombo_->itemData(index).toString();
    return model::isKnownPlace(text) ? text : QString();
}

void AlarmsWindow::showAlarms()
{
    // Creating rows and setting their check states emits itemChanged, which would otherwise write
    // back to the clock while its alarms are being read.
    showing_ = true;
    // clear() deletes the items, so the row number is kept instead of the pointer.
    const int current = alarmList_->currentItem() ? alarmList_->indexOfTopLevelItem(alarmList_->currentItem()) : -1;
    alarmList_->clear();
    for (const model::ScheduledAlarm& scheduled : clock_.alarms()) {
        const model::Alarm& a = scheduled.alarm;
        QStringList ways;
        if (a.sound)
            ways << tr("音");
        if (a.message)
            ways << tr("窓");
        // When it rings next on the machine's own clock, which is what a place's time comes to here.
        const QString next =
            a.on ? model::placeDateTimeText(QDateTime::fromMSecsSinceEpoch(scheduled.dueMs, platform::localTimeZone()),
                                            platform::dateFormats())
                 : QString();
        // The texts follow the order of the header labels set in the constructor. An alarm with
        // both ways shows "音+窓", and one that is off has an empty last column.
        auto* item = new QTreeWidgetItem(alarmList_, {a.time.toString(QStringLiteral("HH:mm")), placeName(a.place),
                                                      model::repeatDaysShown(a.days, QLocale()), a.label,
                                                      ways.join(QLatin1Char('+')), next});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, a.on ? Qt::Checked : Qt::Unchecked);
    }
    // With the row number kept, deleting the first of three alarms makes the one that moves up
    // current. Deleting the last leaves 2 against a count of 2, so no row is current.
    if (current >= 0 && current < alarmList_->topLevelItemCount())
        alarmList_->setCurrentItem(alarmList_->topLevelItem(current));
    for (int column = 0; column < alarmList_->columnCount(); ++column)
        alarmList_->resizeColumnToContents(column);
    // Cleared before the call below, because alarmSelected() does not fill the form while showing_
    // is true.
    showing_ = false;
    alarmSelected();
}

void AlarmsWindow::alarmSelected()
{
    QTreeWidgetItem* item = alarmList_->currentItem();
    const int index = item ? alarmList_->indexOfTopLevelItem(item) : -1;
    // The buttons are set even while the list is being filled; only the form waits.
    changeAlarmButton_->setEnabled(index >= 0 && !chosenPlace().isEmpty());
    deleteAlarmButton_->setEnabled(index >= 0);
    if (index < 0 || showing_ || std::size_t(index) >= clock_.alarms().size())
        return;
    const model::Alarm& a = clock_.alarms()[std::size_t(index)].alarm;
    timeEdit_->setTime(a.time);
    // A place this machine does not know is shown as plain text. chosenPlace() is then empty,
    // which keeps Add and Change disabled until another place is given.
    if (model::isKnownPlace(a.place))
        choosePlace(a.place);
    else
        placeCombo_->setEditText(a.place);
    // Bit 0 is Monday: days of 17 (1 + 16) ticks Monday and Friday.
    for (int d = 0; d < 7; ++d)
        dayBoxes_[d]->setChecked(a.days & (1u << d));
    alarmLabelEdit_->setText(a.label);
    soundBox_->setChecked(a.sound);
    messageBox_->setChecked(a.message);
    alarmChoices_->setChoices(a.choices);
}

model::Alarm AlarmsWindow::editedAlarm() const
{
    model::Alarm alarm;
    // Built from hour and minute alone, so the seconds are zero.
    alarm.time = QTime(timeEdit_->time().hour(), timeEdit_->time().minute());
    alarm.place = chosenPlace();
    alarm.days = 0;
    // The reverse of alarmSelected(): Monday and Sunday give 1 + 64 = 65, and no ticked box gives
    // 0.
    for (int d = 0; d < 7; ++d) {
        if (dayBoxes_[d]->isChecked())
            alarm.days |= 1u << d;
    }
    alarm.label = alarmLabelEdit_->text();
    alarm.sound = soundBox_->isChecked();
    alarm.message = messageBox_->isChecked();
    alarm.choices = alarmChoices_->choices();
    // Applying the form to an alarm that was off therefore switches it on.
    alarm.on = true;
    return alarm;
}

void AlarmsWindow::addAlarm()
{
    // Without this test editedAlarm() would hand the clock an alarm with an empty place.
    if (chosenPlace().isEmpty())
        return;
    const QString refusal = clock_.addAlarm(editedAlarm(), platform::utcNowMs());
    showRefusal(alarmRefusal_, refusal);
    // An empty refusal means the alarm was taken. Selecting the last row relies on the clock's
    // changed signal having rebuilt the list during addAlarm(), with the new alarm at the end.
    if (refusal.isEmpty())
        alarmList_->setCurrentItem(alarmList_->topLevelItem(alarmList_->topLevelItemCount() - 1));
}

void AlarmsWindow::showRefusal(QLabel* label, const QString& refusal)
{
    // An empty refusal also clears and hides the message of an earlier attempt.
    label->setText(refusal);
    label->setVisible(!refusal.isEmpty());
}

void AlarmsWindow::changeAlarm()
{
    QTreeWidgetItem* item = alarmList_->currentItem();
    if (!item || chosenPlace().isEmpty())
        return;
    // The row is the alarm's index in the clock. Success returns an empty text, so an older
    // refusal disappears.
    showRefusal(alarmRefusal_, clock_.setAlarm(std::size_t(alarmList_->indexOfTopLevelItem(item)), editedAlarm(),
                                               platform::utcNowMs()));
}

void AlarmsWindow::deleteAlarm()
{
    if (QTreeWidgetItem* item = alarmList_->currentItem())
        clock_.removeAlarm(std::size_t(alarmList_->indexOfTopLevelItem(item)));
}

} // namespace ui
