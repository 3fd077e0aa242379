#pragma once
// The meeting planner: one row per place, the columns of one day (the first row's, whole hours or half hours) on the
// same instants for every row, each cell the row's local time shaded working, awake, asleep or off, the columns
// where every row works marked as the overlap and told in words under the grid. A column chosen (a click, or
// Left/Right and Return) is offered as the moment to preview; Copy puts it on the clipboard, one line per row; Save
// Invitation writes it as an iCalendar file. Escape closes it.
#include "model/MeetingPlan.h"

#include <QDate>
#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ui {

class PlannerWindow : public QDialog {
    Q_OBJECT

public:
    explicit PlannerWindow(QWidget* parent = nullptr);

    // The rows: the first fixedRows are the faces' places, the others were added here and have a button that
    // removes them.
    void setPlaces(const std::vector<model::MeetingPlace>& places, int fixedRows);
    const std::vector<model::MeetingPlace>& places() const { return places_; }

    // The day shown: the first row's date.
    QDate date() const { return date_; }
    void setDate(QDate date);
    // The day the Today button goes to.
    void setToday(QDate today);

    // The moment chosen (the start of the column chosen); none before one is chosen on this day.
    std::optional<std::int64_t> chosenMoment() const;
    // Chooses column; as a click on it does.
    void chooseColumn(int column);

    // The text Copy puts on the clipboard: the moment chosen on every row's wall clock, one line each.
    QString chosenText() const;
    // Writes the invitation for the moment chosen to path; whether it was written.
    bool saveInvitation(const QString& path, std::int64_t stampUtcMs);

    QTableWidget* grid() const { return grid_; }
    QLabel* overlapLabel() const { return overlapLabel_; }

signals:
    // A column was chosen: every face is to preview the moment.
    void momentChosen(std::int64_t utcMs);
    void addPlaceRequested();
    // The added place of row (fixedRows or after) is to go.
    void removePlaceRequested(int row);
    // The user gave row's place other working hours (from its row's hours and days fields).
    void workHoursEdited(int row, const model::HoursOfDay& hours, model::WorkDays days);
    // The window closed.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    // The grid and the overlap line for date_ and the places.
    void rebuild();
    void showNextOverlap();
    void copyChosen();
    void askToSaveInvitation();
    // Shows the chosen row's hours and days in the fields that edit them.
    void showRowHours(int row);
    void applyRowHours();

    std::vector<model::MeetingPlace> places_;
    int fixedRows_ = 0;
    QDate date_;
    QDate today_;
    std::vector<std::int64_t> columns_;
    std::int64_t columnLengthMs_ = 0;
    std::optional<int> chosenColumn_;

    QPushButton* previousDayButton_;
    QPushButton* todayButton_;
    QPushButton* nextDayButton_;
    QDateEdit* dateEdit_;
    QTableWidget* grid_;
    QLabel* overlapLabel_;
    QPushButton* nextOverlapButton_;
    QPushButton* addPlaceButton_;
    QLineEdit* hoursEdit_;
    QLineEdit* daysEdit_;
    QPushButton* applyHoursButton_;
    QPushButton* copyButton_;
    QLineEdit* summaryEdit_;
    QComboBox* durationBox_;
    QPushButton* saveInvitationButton_;
};

} // namespace ui
