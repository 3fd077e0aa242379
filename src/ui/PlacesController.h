#pragma once
// The marks: whether they show fixed offsets or real places (a choice remembered, which a run's command line may
// override), each mark's place and name of one's own, the directory of every place and the picker that chooses one.
#include "model/Settings.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
namespace platform {
class PlaceDirectory;
} // namespace platform

namespace ui {

class PlacePicker;

class ClockState;
class FacesController;

class PlacesController : public QObject {
    Q_OBJECT

public:
    PlacesController(ClockState& state, model::ZoneMode rememberedMode, QObject* parent = nullptr);
    ~PlacesController() override;

    // The menu's commands: real places or fixed offsets, and the place of the mark the menu was opened on.
    QAction* realPlacesAction() const { return realPlaces_; }
    QAction* placeAction() const { return place_; }
    // Where the place command finds the face it was chosen on.
    void setFaces(const FacesController& faces) { faces_ = &faces; }

    // The marks' mode shown, also the user's choice of it from now on.
    void setZoneMode(model::ZoneMode mode);
    // Gives mark (1..9) a place of one's own (an empty place: its own again) and a name of one's own, on every face.
    void setMarkPlace(std::int32_t mark, const model::MarkSettings& place);
    // Opens the place picker for mark (1..9).
    void openPlacePicker(std::int32_t mark);
    // Opens the place picker for a place alone (the alarms window's, for alarm, as the title names it), currentZone
    // highlighted; zoneChosen tells the choice.
    void openZonePicker(const QString& currentZone, const QString& alarm);
    // Null until first opened.
    PlacePicker* placePicker() const { return picker_.get(); }

    void saveTo(model::Settings& settings) const;

signals:
    void changed();
    void zoneChosen(const QString& zoneId);

private:
    // The place picker, made with every place's names when first asked for.
    PlacePicker& pickerMade();

    ClockState& state_;
    model::ZoneMode chosenMode_; // remembered
    QAction* realPlaces_;
    QAction* place_;
    const FacesController* faces_ = nullptr;
    // Every place with its names, read when the picker first opens; the picker uses it.
    std::unique_ptr<platform::PlaceDirectory> directory_;
    std::unique_ptr<PlacePicker> picker_;
};

} // namespace ui
