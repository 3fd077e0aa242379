/*
 * Carries the user's choices about the marks from the menu actions and the place picker into
 * ClockState, and sends changed() when one of them alters something. The mode is held twice: the
 * state has the one in effect, chosenMode_ the one to be remembered, and the two may differ until
 * the user chooses. The directory and the picker are made together at the first opening. saveTo()
 * gathers the remembered mode and the state's marks into the settings.
 */
#include "ui/PlacesController.h"

#include "model/Mark.h"
#include "model/Places.h"
#include "platform/ErrorReport.h"
#include "platform/PlaceDirectory.h"
#include "platform/WallClock.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/FacesController.h"
#include "ui/PlacePicker.h"

#include <QAction>
#include <QCoreApplication>

namespace ui {

PlacesController::PlacesController(ClockState& state, model::ZoneMode rememberedMode, QObject* parent)
    : QObject(parent),
      state_(state),
      chosenMode_(rememberedMode),
      realPlaces_(new QAction(tr("実際の時刻で表示(&R)"), this)),
      place_(new QAction(tr("この印の場所...(&P)"), this))
{
    realPlaces_->setObjectName(QStringLiteral("realPlacesAction"));
    realPlaces_->setCheckable(true);
    // The tick follows the mode in effect, not rememberedMode, which may be another one.
    realPlaces_->setChecked(state.zoneMode() == model::ZoneMode::RealPlaces);
    // triggered, not toggled: only the user's choice counts, never the tick set to match the state.
    connect(realPlaces_, &QAction::triggered, this,
            [this](bool on) { setZoneMode(on ? model::ZoneMode::RealPlaces : model::ZoneMode::FixedOffsets); });
    connect(&state, &ClockState::zoneModeChanged, this,
            [this](model::ZoneMode mode) { realPlaces_->setChecked(mode == model::ZoneMode::RealPlaces); });
    place_->setObjectName(QStringLiteral("placeAction"));
    // For the mark the menu was opened on, else for the mark the face shows.
    connect(place_, &QAction::triggered, this, [this] {
        if (const ClockFace* face = faces_ ? faces_->faceOf(place_) : nullptr)
            openPlacePicker(face->menuMark());
    });
}

// Defined here because the header only declares PlacePicker and PlaceDirectory, and unique_ptr
// needs the full types to delete them.
PlacesController::~PlacesController() = default;

void PlacesController::setZoneMode(model::ZoneMode mode)
{
    // Both must match: with RealPlaces in effect but FixedOffsets remembered, choosing RealPlaces
    // changes nothing on the faces yet still has to be recorded.
    if (mode == state_.zoneMode() && mode == chosenMode_)
        return;
    chosenMode_ = mode; // the user's choice, also over a run started with the command line's
    state_.setZoneMode(mode);
    emit changed();
}

void PlacesController::setMarkPlace(std::int32_t mark, const model::MarkSettings& place)
{
    if (!model::Mark::of(mark))
        return;
    // This is a copy, so the state stays untouched until setMarkPlaces() below; mark 1 is kept at
    // index 0.
    ClockState::MarkPlaces marks = state_.markPlaces();
    model::MarkSettings& kept = marks[std::size_t(mark - 1)];
    model::MarkSettings cleaned = place;
    // Cleaned before the comparison, so a name that differs only in what cleaning takes away
    // counts as no change.
    cleaned.name = model::cleanedMarkName(place.name);
    if (kept == cleaned)
        return;
    kept = cleaned;
    state_.setMarkPlaces(marks);
    emit changed();
}

PlacePicker& PlacesController::pickerMade()
{
    // The directory comes first, as the picker is built on a reference to it. The connections are
    // made here once, not at each opening.
    if (!picker_) {
        directory_ = std::make_unique<platform::PlaceDirectory>(platform::PlaceDirectory::clockLanguage());
        picker_ = std::make_unique<PlacePicker>(*directory_);
        connect(picker_.get(), &PlacePicker::placeChosen, this, &PlacesController::setMarkPlace);
        connect(picker_.get(), &PlacePicker::zoneChosen, this, &PlacesController::zoneChosen);
    }
    return *picker_;
}

void PlacesController::openPlacePicker(std::int32_t mark)
{
    if (!model::Mark::of(mark))
        return;
    platform::guarded([&] {
        // This must come before directory_ is used below, which is null until the first call.
        PlacePicker& picker = pickerMade();
        const model::MarkSettings& current = state_.markPlace(mark);
        // What the mark is called without a name of one's own: its place's city, or its own place's name.
        QString ownName = QCoreApplication::translate("model::Places", model::placeOfZone(mark)->japaneseName);
        if (const auto place = directory_->place(current.place.toLatin1(), platform::utcNowMs()))
            ownName = place->city;
        picker.ask(mark, current, ownName);
    });
}

void PlacesController::openZonePicker(const QString& currentZone, const QString& alarm)
{
    platform::guarded([&] { pickerMade().askPlace(currentZone, alarm); });
}

void PlacesController::saveTo(model::Settings& settings) const
{
    // The remembered mode, not the state's, so a mode given for one run does not replace the
    // user's choice.
    settings.zoneMode = chosenMode_;
    settings.marks = state_.markPlaces();
}

} // namespace ui
