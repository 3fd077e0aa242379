/*
 * Builds the planner's rows from the faces' marks and the added places, and turns the window's
 * signals into changes of the clock's state. The rows of the marks come first and the added places
 * after them; removePlace() and setHours() rely on that order to turn a row number back into a
 * list index or a mark. An edit that changes something ends in refresh(), which hands the window
 * newly built rows, and then in changed(). saveTo() writes the added places alone, since the
 * working hours are kept with the marks in ClockState.
 */
#include "ui/MeetingPlanner.h"

#include "model/DateTime.h"
#include "model/Zones.h"
#include "platform/ErrorReport.h"
#include "platform/MeetingPlaces.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"
#include "ui/ClockCommands.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/FacesController.h"
#include "ui/MarkTips.h"
#include "ui/PlacePicker.h"
#include "ui/PlannerWindow.h"
#include "ui/PreviewController.h"
#include "ui/widgets/WindowShowing.h"

#include <QAction>
#include <QCoreApplication>
#include <QTableWidget>

#include <algorithm>

namespace {

std::int64_t nowMs()
{
    return model::millisecondsSince1970(platform::utcNow());
}

// A place as its row names it: the city in the clock's language, else its zone id.
QString cityOf(const QString& zoneId)
{
    const QString city = platform::PlaceDirectory::cityName(zoneId.toLatin1());
    return city.isEmpty() ? zoneId : city;
}

} // namespace

namespace ui {

MeetingPlanner::MeetingPlanner(const model::Settings& remembered, ClockState& state, const FacesController& faces,
                               PreviewController& preview, QObject* parent)
    : QObject(parent),
      state_(state),
      faces_(faces),
      preview_(preview),
      places_(remembered.plannerPlaces),
      action_(new QAction(tr("会議の時間を探す...(&F)"), this))
{
    action_->setObjectName(QStringLiteral("meetingPlannerAction"));
    connect(action_, &QAction::triggered, this, [this] { open(faces_.faceOf(action_)); });
}

// Defined here because deleting the unique_ptr members needs the complete window, directory and
// picker types, which the header only declares.
MeetingPlanner::~MeetingPlanner() = default;

std::vector<int> MeetingPlanner::faceMarks() const
{
    std::vector<int> marks;
    for (const ClockFace* face : faces_.faces()) {
        const int mark = face->faceSettings().zone;
        // Marks outside 1..kZoneCount are skipped because rows() and setHours() use mark - 1 as an
        // index. Faces showing marks 3, 5 and 3 give {3, 5}.
        if (mark >= 1 && mark <= model::kZoneCount && std::find(marks.begin(), marks.end(), mark) == marks.end())
            marks.push_back(mark);
    }
    return marks;
}

std::vector<model::MeetingPlace> MeetingPlanner::rows() const
{
    std::vector<model::MeetingPlace> rows;
    for (const int mark : faceMarks()) {
        const model::MarkSettings& own = state_.markPlace(mark);
        model::MeetingPlace place =
            platform::meetingPlaceOfMark(mark, state_.zoneMode(), own, platform::localTimeZone());
        const QByteArray zoneId = platform::markZoneId(mark, state_.zoneMode(), own);
        // A mark without a zone id has no city to be named after, so it goes by the name of one's
        // own or else by its translated entry in the zone table.
        if (!zoneId.isEmpty())
            place.name = markPlaceName(mark, own, platform::PlaceDirectory::cityName(own.place.toLatin1()));
        else if (!own.name.isEmpty())
            place.name = own.name;
        else
            place.name = QCoreApplication::translate("model::Zones", model::zoneTable()[std::size_t(mark - 1)].mark);
        rows.push_back(place);
    }
    for (const QString& zoneId : places_) {
        model::MeetingPlace place = platform::meetingPlaceOfZone(zoneId.toLatin1());
        place.name = cityOf(zoneId);
        rows.push_back(place);
    }
    return rows;
}

void MeetingPlanner::open(QWidget* home)
{
    platform::guarded([&] {
        if (!window_) {
            window_ = std::make_unique<PlannerWindow>();
            connect(window_.get(), &PlannerWindow::momentChosen, this, [this](std::int64_t utcMs) {
                preview_.showMoment(utcMs);
                // The moment stays on the faces while the planner is open.
                preview_.hold(this);
                previewing_ = true;
            });
            connect(window_.get(), &PlannerWindow::closed, this, [this] {
                preview_.release(this);
                // The faces are sent back to now only if a moment was chosen in this window;
                // closing the planner unused makes no such call.
                if (previewing_)
                    preview_.backToNow();
                previewing_ = false;
            });
            connect(window_.get(), &PlannerWindow::addPlaceRequested, this, [this] {
                platform::guarded([this] {
                    if (!picker_) {
                        directory_ =
                            std::make_unique<platform::PlaceDirectory>(platform::PlaceDirectory::clockLanguage());
                        // The picker keeps a reference to the directory, so the directory is made
                        // first. It is also declared before picker_ in the class, and so destroyed
                        // after it.
                        picker_ = std::make_unique<PlacePicker>(*directory_);
                        connect(picker_.get(), &PlacePicker::zoneChosen, this, &MeetingPlanner::addPlace);
                    }
                    picker_->askPlace(QString());
                });
            });
            connect(window_.get(), &PlannerWindow::removePlaceRequested, this, &MeetingPlanner::removePlace);
            connect(window_.get(), &PlannerWindow::workHoursEdited, this, &MeetingPlanner::setHours);
        }
        const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs(), platform::localTimeZone()).date();
        window_->setToday(today);
        refresh();
        // Only a hidden window has its date set; asking again for an open planner keeps the date
        // being looked at. The rows must be refreshed by now, since the first one decides the
        // date: at 20:00 UTC a first row in Tokyo is already on the next day.
        if (!window_->isVisible()) {
            // The first row's today.
            const std::vector<model::MeetingPlace>& places = window_->places();
            window_->setDate(places.empty() ? today : model::wallClockAt(places.front(), nowMs()).date());
            window_->setToday(window_->date());
        }
        if (home)
            window_->move(home->frameGeometry().topLeft());
        widgets::showWindow(window_.get());
        window_->raise();
        window_->activateWindow();
        window_->grid()->setFocus();
    });
}

void MeetingPlanner::refresh()
{
    if (window_)
        window_->setPlaces(rows(), int(faceMarks().size()));
}

void MeetingPlanner::addPlace(const QString& zoneId)
{
    // Duplicates are looked for among the added places only, not among the faces' rows.
    if (zoneId.isEmpty() || places_.contains(zoneId))
        return;
    places_ << zoneId;
    refresh();
    emit changed();
}

void MeetingPlanner::removePlace(int row)
{
    const int index = row - int(faceMarks().size());
    // With two marks on the faces, row 3 is places_[1], while rows 0 and 1 give a negative index,
    // so a face's row is never removed here.
    if (index < 0 || index >= places_.size())
        return;
    places_.removeAt(index);
    refresh();
    emit changed();
}

void MeetingPlanner::setHours(int row, const model::HoursOfDay& hours, model::WorkDays days)
{
    const std::vector<int> marks = faceMarks();
    if (row < 0 || row >= int(marks.size()))
        return; // an added place keeps its country's hours
    ClockState::MarkPlaces kept = state_.markPlaces();
    // With marks {3, 5} on the faces, row 1 is mark 5, which is entry 4. The change is made in a
    // copy of all the marks, which is then set as a whole.
    model::MarkSettings& mark = kept[std::size_t(marks[std::size_t(row)] - 1)];
    if (mark.workHours == hours && mark.workDays == days)
        return;
    mark.workHours = hours;
    mark.workDays = days;
    // The marks are remembered with their places (the places' feature writes them).
    state_.setMarkPlaces(kept);
    refresh();
    emit changed();
}

void MeetingPlanner::saveTo(model::Settings& settings) const
{
    settings.plannerPlaces = places_;
}

} // namespace ui
