/*
 * Finds and offers a meeting time over several places. setPlaces() and setDate() store their input
 * and call rebuild(), which takes the day's column starts and the overlap from the model and fills
 * the grid anew. A choice is kept as an index into those columns; chosenMoment() turns it into an
 * instant, on which the copied text and the invitation rest. Choosing sends momentChosen(). Added
 * or removed places and edited hours are only announced by signals: the rows change when
 * setPlaces() is called with the new list.
 */
#include "ui/PlannerWindow.h"

#include "platform/Invitation.h"
#include "ui/widgets/WindowShowing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QUrl>
#include <QUuid>
#include <QVBoxLayout>

namespace ui {

namespace {

// 64 bits wide, so that minutes times this is computed in 64 bits as well: 60 minutes give
// 3,600,000.
constexpr std::int64_t kMinuteMs = 60 * 1000;
// The lengths an invitation may have, in minutes.
constexpr int kDurations[] = {30, 60, 90, 120, 180, 240};

QColor stateColour(model::LocalState state)
{
    switch (state) {
    case model::LocalState::Working:
        return QColor(0xa8, 0xd8, 0x8f);
    case model::LocalState::Awake:
        return QColor(0xf6, 0xe7, 0xa6);
    case model::LocalState::Asleep:
        return QColor(0x9a, 0xa5, 0xc4);
    case model::LocalState::DayOff:
        return QColor(0xd0, 0xd0, 0xd0);
    }
    // Reached only by a value outside the four states above; an invalid colour is returned for it.
    return QColor();
}

// Makes a button with an accessible name apart from its text, since a sign such as ◀ or × says
// little when read aloud.
QPushButton* plainButton(const QString& text, const char* name, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(accessibleName);
    // Return belongs to the grid and the fields: no button takes it as the dialog's default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

PlannerWindow::PlannerWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("plannerWindow"));
    setWindowTitle(tr("会議の時間を探す"));

    previousDayButton_ = plainButton(QStringLiteral("◀"), "previousDayButton", tr("前の日"), this);
    todayButton_ = plainButton(tr("今日"), "todayButton", tr("今日"), this);
    nextDayButton_ = plainButton(QStringLiteral("▶"), "nextDayButton", tr("次の日"), this);
    dateEdit_ = new QDateEdit(this);
    dateEdit_->setObjectName(QStringLiteral("dateEdit"));
    dateEdit_->setAccessibleName(tr("日付"));
    dateEdit_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dateEdit_->setCalendarPopup(true);
    connect(previousDayButton_, &QPushButton::clicked, this, [this] { setDate(date_.addDays(-1)); });
    connect(nextDayButton_, &QPushButton::clicked, this, [this] { setDate(date_.addDays(1)); });
    // today_ is null until setToday() is called, and setDate() ignores a null date, so the button
    // does nothing before that.
    connect(todayButton_, &QPushButton::clicked, this, [this] { setDate(today_); });
    connect(dateEdit_, &QDateEdit::dateChanged, this, [this](QDate date) { setDate(date); });

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("plannerGrid"));
    grid_->setAccessibleName(tr("場所ごとの時刻"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole columns, one at a time: a column is one instant across all rows, so a selection stands
    // for a single moment.
    grid_->setSelectionBehavior(QAbstractItemView::SelectColumns);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->installEventFilter(this);
    // A click chooses the column. Moving the current cell with the arrow keys chooses nothing yet;
    // it only brings the hours fields to the new row, and Return, caught in eventFilter(), makes
    // the choice.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int, int column) { chooseColumn(column); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { showRowHours(row); });

    overlapLabel_ = new QLabel(this);
    overlapLabel_->setObjectName(QStringLiteral("overlapLabel"));
    nextOverlapButton_ = plainButton(tr("次の重なり ▶"), "nextOverlapButton", tr("次の重なり"), this);
    connect(nextOverlapButton_, &QPushButton::clicked, this, &PlannerWindow::showNextOverlap);
    addPlaceButton_ = plainButton(tr("場所を追加..."), "addPlaceButton", tr("場所を追加"), this);
    connect(addPlaceButton_, &QPushButton::clicked, this, &PlannerWindow::addPlaceRequested);

    hoursEdit_ = new QLineEdit(this);
    hoursEdit_->setObjectName(QStringLiteral("hoursEdit"));
    hoursEdit_->setAccessibleName(tr("選んだ場所の勤務時間"));
    hoursEdit_->setPlaceholderText(QStringLiteral("09:00-18:00"));
    daysEdit_ = new QLineEdit(this);
    daysEdit_->setObjectName(QStringLiteral("daysEdit"));
    daysEdit_->setAccessibleName(tr("選んだ場所の勤務日"));
    daysEdit_->setPlaceholderText(QStringLiteral("mon-fri"));
    applyHoursButton_ = plainButton(tr("勤務時間を設定"), "applyHoursButton", tr("勤務時間を設定"), this);
    connect(applyHoursButton_, &QPushButton::clicked, this, &PlannerWindow::applyRowHours);
    connect(hoursEdit_, &QLineEdit::returnPressed, this, &PlannerWindow::applyRowHours);
    connect(daysEdit_, &QLineEdit::returnPressed, this, &PlannerWindow::applyRowHours);

    copyButton_ = plainButton(tr("コピー"), "copyButton", tr("選んだ時刻をコピー"), this);
    connect(copyButton_, &QPushButton::clicked, this, &PlannerWindow::copyChosen);
    summaryEdit_ = new QLineEdit(this);
    summaryEdit_->setObjectName(QStringLiteral("summaryEdit"));
    summaryEdit_->setAccessibleName(tr("会議の件名"));
    summaryEdit_->setPlaceholderText(tr("会議の件名"));
    durationBox_ = new QComboBox(this);
    durationBox_->setObjectName(QStringLiteral("durationBox"));
    durationBox_->setAccessibleName(tr("会議の長さ"));
    for (const int minutes : kDurations)
        durationBox_->addItem(model::lengthText(minutes * kMinuteMs), minutes);
    // Index 1 of kDurations, 60 minutes.
    durationBox_->setCurrentIndex(1);
    saveInvitationButton_ = plainButton(tr("招待状を保存..."), "saveInvitationButton", tr("招待状を保存"), this);
    connect(saveInvitationButton_, &QPushButton::clicked, this, &PlannerWindow::askToSaveInvitation);

    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(previousDayButton_);
    dayRow->addWidget(todayButton_);
    dayRow->addWidget(nextDayButton_);
    dayRow->addWidget(dateEdit_);
    dayRow->addStretch();
    dayRow->addWidget(addPlaceButton_);
    auto* overlapRow = new QHBoxLayout;
    overlapRow->addWidget(overlapLabel_, 1);
    overlapRow->addWidget(nextOverlapButton_);
    auto* hoursRow = new QHBoxLayout;
    auto* hoursLabel = new QLabel(tr("勤務時間(&H):"), this);
    hoursLabel->setBuddy(hoursEdit_);
    auto* daysLabel = new QLabel(tr("勤務日(&W):"), this);
    daysLabel->setBuddy(daysEdit_);
    hoursRow->addWidget(hoursLabel);
    hoursRow->addWidget(hoursEdit_);
    hoursRow->addWidget(daysLabel);
    hoursRow->addWidget(daysEdit_);
    hoursRow->addWidget(applyHoursButton_);
    hoursRow->addStretch();
    auto* actionRow = new QHBoxLayout;
    actionRow->addWidget(copyButton_);
    actionRow->addStretch();
    actionRow->addWidget(summaryEdit_, 1);
    actionRow->addWidget(durationBox_);
    actionRow->addWidget(saveInvitationButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dayRow);
    layout->addWidget(grid_, 1);
    layout->addLayout(overlapRow);
    layout->addLayout(hoursRow);
    layout->addLayout(actionRow);

    // This has to stay after the widgets are made: setDate() runs rebuild(), which writes to the
    // grid, the overlap label, the hours fields and their button. date_ is still null here, so
    // today counts as a new date.
    setDate(QDate::currentDate());
    setMinimumWidth(widgets::widthForTitle(this));
    resize(900, 360);
}

void PlannerWindow::setPlaces(const std::vector<model::MeetingPlace>& places, int fixedRows)
{
    places_ = places;
    // Set before rebuild(), which gives the rows from this index on their remove buttons and
    // decides by it whether the hours fields are enabled.
    fixedRows_ = fixedRows;
    rebuild();
}

void PlannerWindow::setDate(QDate date)
{
    if (!date.isValid())
        return;
    // A column index belongs to the day it was chosen on, so another day drops the choice. The
    // same day given again keeps it and still rebuilds.
    if (date != date_) {
        date_ = date;
        chosenColumn_.reset();
    }
    if (dateEdit_->date() != date) {
        // Without the block, dateChanged would call setDate() again and build the grid twice. When
        // the user edits the field itself, the dates already agree and this step is skipped.
        const QSignalBlocker block(dateEdit_);
        dateEdit_->setDate(date);
    }
    rebuild();
}

void PlannerWindow::setToday(QDate today)
{
    today_ = today;
}

std::optional<std::int64_t> PlannerWindow::chosenMoment() const
{
    // The index may outlast its column: index 30 of 48 half-hour columns points at nothing once a
    // rebuild leaves 24, and then no moment counts as chosen.
    if (!chosenColumn_ || *chosenColumn_ >= int(columns_.size()))
        return std::nullopt;
    return columns_[std::size_t(*chosenColumn_)];
}

void PlannerWindow::chooseColumn(int column)
{
    // The grid has one column more than columns_, the one of the remove buttons. It is refused
    // here, as is the -1 of a grid without a current cell.
    if (column < 0 || column >= int(columns_.size()))
        return;
    chosenColumn_ = column;
    // After a click the current cell is already in this column. For a call from elsewhere the row
    // is kept, or row 0 taken when there is none (-1).
    if (grid_->currentColumn() != column)
        grid_->setCurrentCell(std::max(grid_->currentRow(), 0), column);
    grid_->selectColumn(column);
    emit momentChosen(columns_[std::size_t(column)]);
}

QString PlannerWindow::chosenText() const
{
    const std::optional<std::int64_t> moment = chosenMoment();
    return moment ? model::momentLines(places_, *moment).join(QLatin1Char('\n')) : QString();
}

bool PlannerWindow::saveInvitation(const QString& path, std::int64_t stampUtcMs)
{
    // Without a chosen moment it returns before touching path.
    const std::optional<std::int64_t> moment = chosenMoment();
    if (!moment)
        return false;
    platform::Invitation invitation;
    invitation.summary = summaryEdit_->text().trimmed();
    if (invitation.summary.isEmpty())
        invitation.summary = tr("会議");
    invitation.description = chosenText();
    invitation.startUtcMs = *moment;
    invitation.durationMs = durationBox_->currentData().toInt() * kMinuteMs;
    // A new identifier at each save, so a calendar takes two saved files as two events, even for
    // the same moment.
    invitation.uid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@sekaidokei");
    invitation.stampUtcMs = stampUtcMs;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write() need not be looked at: QSaveFile remembers a write error and commit()
    // then returns false. The text goes to a temporary file that replaces path only in commit(),
    // so a failure leaves an existing file as it was.
    file.write(platform::invitationText(invitation));
    return file.commit();
}

bool PlannerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Returning true afterwards keeps the key from the grid and the dialog, which would
            // otherwise handle Return in their own way.
            chooseColumn(grid_->currentColumn());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlannerWindow::done(int result)
{
    // Escape and the close button end up here too, through reject(), so closed() is sent for them
    // as well, after the dialog is hidden.
    QDialog::done(result);
    emit closed();
}

void PlannerWindow::rebuild()
{
    columns_ = model::columnStarts(places_, date_);
    columnLengthMs_ = model::columnLengthMs(places_, date_);
    const std::vector<model::Span> overlap = model::overlapOn(places_, date_);
    const int columnCount = int(columns_.size());
    const int removeColumn = columnCount;
    // Read before clear(), which drops the selection and the current cell along with the items.
    const int currentRow = grid_->currentRow();
    grid_->clear();
    grid_->setRowCount(int(places_.size()));
    // One column beyond the times, at index columnCount, holds the remove buttons.
    grid_->setColumnCount(columnCount + 1);
    // Columns of 3,600,000 ms leave no remainder; half hours of 1,800,000 ms do.
    const bool wholeHours = columnLengthMs_ % (3600 * 1000) == 0;
    for (int c = 0; c < columnCount; ++c) {
        const std::int64_t at = columns_[std::size_t(c)];
        const bool inOverlap = model::inOverlap(overlap, at, columnLengthMs_);
        auto* header = new QTableWidgetItem(inOverlap ? QStringLiteral("◎") : QString());
        header->setData(Qt::UserRole, inOverlap);
        header->setToolTip(inOverlap ? tr("全員の勤務時間") : QString());
        grid_->setHorizontalHeaderItem(c, header);
        for (int r = 0; r < int(places_.size()); ++r) {
            const model::MeetingPlace& place = places_[std::size_t(r)];
            const QDateTime wallClock = model::wallClockAt(place, at);
            const model::LocalState state = model::localStateAt(place.hours, wallClock.date(), wallClock.time());
            // With whole-hour columns 9:00 is written "9", but a place half an hour off still
            // shows "9:30". With half-hour columns the minutes are always written, "9:00" too.
            QString text = wallClock.time().toString(
                wholeHours && wallClock.time().minute() == 0 ? QStringLiteral("H") : QStringLiteral("H:mm"));
            // The row's day is marked where it starts and where it changes.
            const bool newDay = c == 0 ||
                                model::wallClockAt(place, columns_[std::size_t(c - 1)]).date() != wallClock.date();
            // A row that reads 23:00 in one column and 0:00 in the next gets its new day above the
            // 0. The test for column 0 comes first, so the column before it is never looked up.
            if (newDay)
                text = model::dayText(wallClock.date()) + QLatin1Char('\n') + text;
            auto* item = new QTableWidgetItem(text);
            // In a cell UserRole holds the state and UserRole + 1 the overlap, whereas a column
            // header holds the overlap under UserRole.
            item->setData(Qt::UserRole, int(state));
            item->setData(Qt::UserRole + 1, inOverlap);
            item->setBackground(stateColour(state));
            // The backgrounds are fixed light colours, so the text is fixed too; a dark theme's
            // light text would be hard to read on them.
            item->setForeground(QColor(Qt::black));
            item->setTextAlignment(Qt::AlignCenter);
            if (inOverlap) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            //: A cell of the planner as assistive technology reads it: place, day and time, its state.
            item->setData(Qt::AccessibleTextRole,
                          tr("%1 %2 %3 %4")
                              .arg(place.name, model::dayText(wallClock.date()),
                                   wallClock.time().toString(QStringLiteral("HH:mm")), model::localStateText(state)));
            grid_->setItem(r, c, item);
        }
    }
    // An empty title, since a header without an item shows its column number: "25" after 24
    // columns.
    grid_->setHorizontalHeaderItem(removeColumn, new QTableWidgetItem(QString()));
    QStringList names;
    for (int r = 0; r < int(places_.size()); ++r) {
        const model::MeetingPlace& place = places_[std::size_t(r)];
        names << place.name;
        if (r >= fixedRows_) {
            auto* remove = plainButton(QStringLiteral("×"), "removePlaceButton", tr("%1を外す").arg(place.name), grid_);
            remove->setToolTip(tr("%1を外す").arg(place.name));
            // r is captured by value and is the row as of this build. The click only asks for the
            // removal; the row stays until setPlaces() is called.
            connect(remove, &QPushButton::clicked, this, [this, r] { emit removePlaceRequested(r); });
            grid_->setCellWidget(r, removeColumn, remove);
        }
    }
    grid_->setVerticalHeaderLabels(names);
    // front() needs at least one place, so an empty list gets an empty line.
    overlapLabel_->setText(places_.empty() ? QString() : model::overlapText(places_.front(), overlap));
    overlapLabel_->setAccessibleName(overlapLabel_->text());
    if (chosenColumn_ && *chosenColumn_ < columnCount) {
        // A remembered row 3 becomes row 1 when two places are left, and -1 becomes 0. The inner
        // max keeps the upper bound from falling below 0 when there are no places. The choice is
        // shown again without sending momentChosen().
        grid_->setCurrentCell(std::clamp(currentRow, 0, std::max(0, int(places_.size()) - 1)), *chosenColumn_);
        grid_->selectColumn(*chosenColumn_);
    } else if (!places_.empty() && columnCount > 0) {
        // The keyboard starts at the first column of the overlap, else at the first column.
        int start = 0;
        for (int c = 0; c < columnCount; ++c) {
            if (model::inOverlap(overlap, columns_[std::size_t(c)], columnLengthMs_)) {
                start = c;
                break;
            }
        }
        // NoUpdate moves the current cell without selecting it, so no column looks chosen before
        // the user chooses one.
        const QSignalBlocker block(grid_->selectionModel());
        grid_->setCurrentCell(std::clamp(currentRow, 0, int(places_.size()) - 1), start, QItemSelectionModel::NoUpdate);
    }
    // Called by hand because currentCellChanged is not sent while the selection model is blocked,
    // and because a row that stayed the same may have new hours.
    showRowHours(grid_->currentRow());
}

void PlannerWindow::showNextOverlap()
{
    if (places_.empty())
        return;
    if (const std::optional<QDate> next = model::nextDayWithOverlap(places_, date_)) {
        setDate(*next);
        return;
    }
    // This text stays until the next rebuild(), which writes the day's own overlap line again.
    overlapLabel_->setText(tr("14 日以内に重なる日はありません"));
    overlapLabel_->setAccessibleName(overlapLabel_->text());
}

void PlannerWindow::copyChosen()
{
    const QString text = chosenText();
    // With nothing chosen the text is empty, and the clipboard keeps what it had.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void PlannerWindow::askToSaveInvitation()
{
    // Asked first, so the user does not pick a file for an invitation that has no moment.
    if (!chosenMoment()) {
        QMessageBox::information(this, windowTitle(), tr("先に表の時刻を選んでください。"));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(this, tr("招待状を保存"), QStringLiteral("meeting.ics"),
                                                      tr("iCalendar ファイル (*.ics)"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    if (!saveInvitation(path, QDateTime::currentMSecsSinceEpoch())) {
        QMessageBox::warning(this, windowTitle(), tr("%1 に書き込めません。").arg(path));
        return;
    }
    if (QMessageBox::question(this, windowTitle(), tr("招待状をカレンダーで開きますか?")) == QMessageBox::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void PlannerWindow::showRowHours(int row)
{
    // The faces' places have hours of their marks'; an added place keeps its country's.
    const bool valid = row >= 0 && row < std::min(fixedRows_, int(places_.size()));
    hoursEdit_->setEnabled(valid);
    daysEdit_->setEnabled(valid);
    applyHoursButton_->setEnabled(valid);
    // The disabled fields keep the text of the row shown before. With 2 fixed rows of 4, rows 0
    // and 1 can be edited, rows 2 and 3 cannot.
    if (!valid)
        return;
    const model::WorkHours& hours = places_[std::size_t(row)].hours;
    hoursEdit_->setText(model::workHoursText(hours.start, hours.end));
    daysEdit_->setText(model::workDaysText(hours.days));
}

void PlannerWindow::applyRowHours()
{
    const int row = grid_->currentRow();
    // Added rows pass this test, but showRowHours() has disabled the fields and the button for
    // them, so no input of the user's leads here.
    if (row < 0 || row >= int(places_.size()))
        return;
    const std::optional<model::HoursOfDay> hours = model::parseWorkHours(hoursEdit_->text().trimmed());
    const std::optional<model::WorkDays> days = model::parseWorkDays(daysEdit_->text().trimmed());
    // A days value of 0 is refused like text that cannot be read. The fields keep what was typed,
    // so it can be corrected.
    if (!hours || !days || *days == 0) {
        QMessageBox::warning(this, windowTitle(),
                             tr("勤務時間は 09:00-18:00、勤務日は mon-fri のように書いてください。"));
        return;
    }
    // places_ is not changed here; the grid shows the new hours once setPlaces() brings them.
    emit workHoursEdited(row, *hours, *days);
}

} // namespace ui
