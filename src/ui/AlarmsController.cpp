/*
 * Ties the alarm clock to the rest of the program. The tick enters through check(), the clock
 * answers with rang, and rang() passes the ring to ringing_ together with the face it belongs to;
 * a snooze travels back to the clock. The alarms window is built at the first openAlarms() and
 * then kept, so code that touches it first tests window_. The places it offers are gathered from
 * the faces and marks at each opening and whenever the marks' places change.
 */
#include "ui/AlarmsController.h"

#include "model/Mark.h"
#include "model/Places.h"
#include "platform/ErrorReport.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"
#include "ui/AlarmBell.h"
#include "ui/AlarmsWindow.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/FacesController.h"
#include "ui/MarkTips.h"
#include "ui/PlacesController.h"
#include "ui/RingWindow.h"
#include "ui/RingingAlarms.h"
#include "ui/StopwatchPanel.h"

#include <QAction>

#include <algorithm>

namespace ui {

AlarmsController::AlarmsController(const model::Settings& remembered, const ClockState& state,
                                   const FacesController& faces, PlacesController& places, QObject* parent)
    : QObject(parent),
      state_(state),
      faces_(faces),
      places_(places),
      alarms_(new QAction(tr("アラームとタイマー...(&M)"), this)),
      clock_(new AlarmClock(remembered.alarms, remembered.timers, {}, this)),
      stopwatch_([] { return platform::elapsedMs(); }),
      ringing_(new RingingAlarms(this))
{
    alarms_->setObjectName(QStringLiteral("alarmsAction"));
    connect(alarms_, &QAction::triggered, this, [this] { openAlarms(faces_.faceOf(alarms_)); });
    // What fell due while the program was not running rings at the first tick, and is written then.
    connect(clock_, &AlarmClock::changed, this, &AlarmsController::changed);
    connect(clock_, &AlarmClock::rang, this, &AlarmsController::rang);
    connect(ringing_, &RingingAlarms::snoozed, this,
            [this](const AlarmClock::Ring& ring) { clock_->snooze(ring, platform::utcNowMs()); });
    connect(&state, &ClockState::markPlacesChanged, this, &AlarmsController::offerPlaces);
    // A place chosen before the window was first opened has no form to go to and is dropped.
    connect(&places, &PlacesController::zoneChosen, this, [this](const QString& zoneId) {
        if (window_)
            window_->choosePlace(zoneId);
    });
}

// Defined here because unique_ptr needs the complete AlarmsWindow to delete it. window_ goes
// before stopwatch_, which is declared earlier, and before the QObject base deletes clock_, which
// the window refers to.
AlarmsController::~AlarmsController() = default;

void AlarmsController::check()
{
    clock_->check(platform::utcNowMs(), platform::elapsedMs());
}

void AlarmsController::rang(const AlarmClock::Ring& ring)
{
    // A ring with neither sound nor message stops here and is not handed to ringing_.
    if (ring.sound || ring.message)
        ringing_->ring(ring, homeOf(ring));
}

const QWidget* AlarmsController::homeOf(const AlarmClock::Ring& ring) const
{
    const std::vector<ClockFace*> faces = faces_.faces();
    if (!ring.timer) {
        for (const ClockFace* face : faces) {
            // The mark test must come first: placeOfMark() dereferences what placeOfZone() finds
            // for the number.
            if (model::Mark::of(face->zone()) && placeOfMark(face->zone()) == ring.place)
                return face;
        }
    }
    return faces.empty() ? nullptr : faces.front();
}

RingWindow* AlarmsController::ringWindow() const
{
    return ringing_->window();
}

QString AlarmsController::placeOfMark(std::int32_t mark) const
{
    const model::MarkSettings& own = state_.markPlace(mark);
    return own.place.isEmpty() ? QString::fromLatin1(model::placeOfZone(mark)->timeZoneId) : own.place;
}

void AlarmsController::openAlarms(ClockFace* face)
{
    if (!window_) {
        window_ = std::make_unique<AlarmsWindow>(*clock_);
        connect(window_.get(), &AlarmsWindow::placeChoiceRequested, &places_, &PlacesController::openZonePicker);
        auto* stopwatch = new StopwatchPanel(stopwatch_);
        window_->addPanel(stopwatch);
        connect(stopwatch, &StopwatchPanel::runningChanged, this, &AlarmsController::stopwatchRunningChanged);
    }
    // Done at each opening, since faces may have changed without markPlacesChanged.
    offerPlaces();
    window_->showBeside(face);
}

void AlarmsController::offerPlaces()
{
    if (!window_)
        return;
    std::vector<std::int32_t> marks;
    for (const ClockFace* face : faces_.faces()) {
        if (model::Mark::of(face->zone()))
            marks.push_back(face->zone());
    }
    // A face's mark comes up again here. The window keeps the first entry for a zone id, so the
    // faces' places stay in front.
    for (const model::Mark mark : model::Mark::all())
        marks.push_back(mark.number());
    std::vector<AlarmsWindow::NamedPlace> places;
    for (const std::int32_t mark : marks) {
        const model::MarkSettings& own = state_.markPlace(mark);
        const QString zoneId = placeOfMark(mark);
        const QString ownCity = own.place.isEmpty() ? QString()
                                                    : platform::PlaceDirectory::cityName(own.place.toLatin1());
        places.push_back({zoneId, markPlaceName(mark, own, ownCity)});
    }
    window_->setMarkPlaces(places);
}

void AlarmsController::saveTo(model::Settings& settings) const
{
    // Fills these two fields and leaves the other settings as they are.
    settings.alarms = clock_->alarms();
    settings.timers = clock_->timers();
}

} // namespace ui
