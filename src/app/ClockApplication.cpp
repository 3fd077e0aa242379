/*
 * Builds the controllers around one shared clock state, wires their signals together and drives
 * them from a single timer. Each tick checks the preview, draws the faces, then checks the
 * countdown and the alarms. A change signalled by a controller makes all the saving controllers
 * write into one settings object, which goes to the store if there is one. Construction order
 * matters, since later controllers take references to earlier ones.
 */
#include "app/ClockApplication.h"

#include "platform/ErrorReport.h"
#include "platform/SettingsStore.h"
#include "ui/AlarmsController.h"
#include "ui/AppearanceMenus.h"
#include "ui/CountdownController.h"
#include "ui/FacesController.h"
#include "ui/MeetingPlanner.h"
#include "ui/PlacesController.h"
#include "ui/PreviewController.h"
#include "ui/SkinController.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace app {

namespace {

// Shorter than half a second, so each second gets at least two punctual ticks: 0, 450 and 900 ms
// fall in the first, 1350 and 1800 ms in the next.
constexpr int kTickMs = 450;

} // namespace

// A mode given for this run overrides the remembered one in the state, while the places controller
// still receives the remembered mode.
ClockApplication::ClockApplication(const model::Settings& remembered, std::optional<model::ZoneMode> runMode,
                                   platform::SettingsStore* store, const std::optional<QString>& runSkin)
    : settings_(remembered),
      store_(store),
      state_(runMode.value_or(remembered.zoneMode), remembered.marks),
      skin_(std::make_unique<ui::SkinController>(remembered.skin, runSkin)),
      faces_(std::make_unique<ui::FacesController>(state_, commands_, *skin_)),
      places_(std::make_unique<ui::PlacesController>(state_, remembered.zoneMode)),
      preview_(std::make_unique<ui::PreviewController>(state_, *faces_)),
      alarms_(std::make_unique<ui::AlarmsController>(remembered, state_, *faces_, *places_)),
      countdown_(std::make_unique<ui::CountdownController>(remembered, state_, *faces_)),
      meetingPlanner_(std::make_unique<ui::MeetingPlanner>(remembered, state_, *faces_, *preview_)),
      tickTimer_(new QTimer(this))
{
    auto* quit = new QAction(tr("時計終了(&Q)"), this);
    quit->setObjectName(QStringLiteral("quitAction"));
    connect(quit, &QAction::triggered, this, &ClockApplication::quit);
    // Can be filled only now, because the actions belong to controllers that must exist first; it
    // has to be complete before the faces open below.
    commands_ = {places_->realPlacesAction(),     faces_->addFaceAction(),
                 faces_->closeFaceAction(),       places_->placeAction(),
                 preview_->showTimeAction(),      preview_->backToNowAction(),
                 alarms_->alarmsAction(),         skin_->menu(),
                 countdown_->settingsAction(),    quit,
                 meetingPlanner_->plannerAction()};
    places_->setFaces(*faces_);

    // Connected before the faces open, so that a signal sent during opening is not lost.
    connect(skin_.get(), &ui::SkinController::changed, this, &ClockApplication::remember);
    connect(faces_.get(), &ui::FacesController::changed, this, &ClockApplication::remember);
    connect(faces_.get(), &ui::FacesController::quitRequested, this, &ClockApplication::quit);
    connect(faces_.get(), &ui::FacesController::firstPainted, this, &ClockApplication::firstPainted);
    connect(faces_.get(), &ui::FacesController::previewStepRequested, preview_.get(), &ui::PreviewController::step);
    connect(places_.get(), &ui::PlacesController::changed, this, &ClockApplication::remember);
    connect(alarms_.get(), &ui::AlarmsController::changed, this, &ClockApplication::remember);
    connect(alarms_.get(), &ui::AlarmsController::stopwatchRunningChanged, &state_,
            &ui::ClockState::setStopwatchRunning);
    connect(countdown_.get(), &ui::CountdownController::changed, this, &ClockApplication::remember);
    connect(meetingPlanner_.get(), &ui::MeetingPlanner::changed, this, &ClockApplication::remember);
    connect(countdown_.get(), &ui::CountdownController::quitRequested, this, &ClockApplication::quit);

    faces_->open(remembered.faces);
    countdown_->facesOpened();

    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(kTickMs);
    // Qt's default coarse timer may drift by 5%, here about 22 ms a tick.
    tickTimer_->setTimerType(Qt::PreciseTimer);
    connect(tickTimer_, &QTimer::timeout, this, &ClockApplication::tick);
    // The countdown is checked by the tick also where the faces cannot tick.
    tickTimer_->start();
    // A skin the command line chose is remembered at once.
    if (runSkin && runSkin != remembered.skin)
        remember();
}

// Defined here, where the controller types are complete, as unique_ptr needs to delete them.
ClockApplication::~ClockApplication() = default;

void ClockApplication::show()
{
    faces_->show();
}

void ClockApplication::tick()
{
    // Runs before the drawing, so that whatever it changes shows in this same tick.
    preview_->check();
    faces_->drawFaces();
    platform::guarded([this] { countdown_->check(); });
    platform::guarded([this] { alarms_->check(); });
}

// Saves nothing itself: settings are written as changes happen.
void ClockApplication::quit()
{
    // The event loop ends; the windows go with the program.
    QCoreApplication::exit(0);
}

void ClockApplication::remember()
{
    skin_->saveTo(settings_);
    faces_->saveTo(settings_);
    places_->saveTo(settings_);
    alarms_->saveTo(settings_);
    countdown_->saveTo(settings_);
    meetingPlanner_->saveTo(settings_);
    // Without a store the settings are still gathered in memory, and the last write result stays
    // as it was.
    if (store_)
        lastChangeWritten_ = store_->save(settings_);
}

} // namespace app
