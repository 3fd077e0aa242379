#pragma once
// What the program's clock faces share: the pictures (read once), the one 450 ms tick that draws every face and
// checks the countdown, the countdown with its dialog and message window, the marks' mode, the moment every face
// previews instead of now, and what is remembered between starts. It makes the faces, one to nine, wires what each asks to what the program does, pushes the shared
// state into them, and writes the settings whenever something remembered changes.
#include "face/FaceComposer.h"
#include "model/Settings.h"
#include "model/Zones.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class ClockFace;
class CountdownTimer;
class MessageWindow;
class PlacePicker;
class SettingsDialog;
class ShowTimeWindow;

namespace platform {
class PlaceDirectory;
class SettingsStore;
}

class ClockProgram : public QObject {
    Q_OBJECT

public:
    // Reads the pictures (a picture that cannot be read is reported, and the faces then never tick) and makes the
    // remembered faces, hidden. runMode: the marks' mode for this run where the command line chose one. store: where
    // changes are written; none writes nothing.
    explicit ClockProgram(const model::Settings& remembered = {}, std::optional<model::ZoneMode> runMode = {},
                          platform::SettingsStore* store = nullptr);
    ~ClockProgram() override;

    // Shows every face.
    void show();
    // The faces, in the order they were opened.
    const std::vector<ClockFace*>& faces() const { return faces_; }
    // Opens another face beside from, showing the next zone no face shows; null where nine are open.
    ClockFace* addFace(ClockFace* from);
    // Closes face; the only one is kept.
    void closeFace(ClockFace* face);

    // Whether the faces tick: the pictures were read and no tick has failed.
    bool facesTicking() const { return facesTicking_; }

    // The marks' mode shown, and the user's choice of it, remembered.
    model::ZoneMode zoneMode() const { return zoneMode_; }
    void setZoneMode(model::ZoneMode mode);

    CountdownTimer& countdown() { return *countdown_; }
    // Null until a settings button was first clicked, and until a message was first shown.
    SettingsDialog* settingsDialog() const { return settingsDialog_.get(); }
    MessageWindow* messageWindow() const { return messageWindow_.get(); }
    // Opens the dialog for face: its corner buttons place that face.
    void openSettings(ClockFace* face);

    // The moment every face previews (milliseconds since 1970-01-01 00:00 UTC); none while they show now. A preview
    // goes back to now by itself after previewReturnTimer()'s interval, counted from its last change.
    std::optional<std::int64_t> previewedMoment() const { return preview_; }
    QTimer* previewReturnTimer() const { return previewTimer_; }
    // Moves the moment previewed (now where none is) by notches: to the UTC quarter hours, or by whole hours.
    void stepPreview(int notches, bool wholeHours = false);
    // Every face shows the UTC moment utcMs.
    void showPreview(std::int64_t utcMs);
    // Every face shows now again, at once.
    void backToNow();
    // Opens the window that asks for a moment in face's place; null until first opened.
    void openShowTime(ClockFace* face);
    ShowTimeWindow* showTimeWindow() const { return showTimeWindow_.get(); }

    // What is remembered now, and written where there is a store.
    const model::Settings& settings() const { return settings_; }
    // Gives mark (1..9) a place of one's own (an empty place: its own again) and a name of one's own, on every face,
    // and remembers them.
    void setMarkPlace(std::int32_t mark, const model::MarkSettings& place);
    // Opens the place picker for mark (1..9).
    void openPlacePicker(std::int32_t mark);
    PlacePicker* placePicker() const { return placePicker_.get(); }

public slots:
    // One tick: every face drawn, then the countdown checked.
    void tick();
    // Ends the program with all its faces.
    void quit();

signals:
    // The first face has been on the screen for the first time.
    void firstPainted();

private:
    ClockFace* makeFace(const model::FaceSettings& settings);
    void makeDialog();
    void makeMessageWindow();
    // Tells every face whether a face may be added or closed.
    void facesCountChanged();
    // Every face drawn, where the faces tick; an error stops their ticking, reported once.
    void drawFaces();
    void countdownRanOut(bool alarm, bool message);
    QString messageText() const;
    // Takes what is remembered from the faces and the countdown, and writes what changed.
    void remember();

    face::FaceComposer pictures_;
    bool picturesLoaded_ = false;
    bool facesTicking_ = false; // the pictures were read and no tick has failed
    model::ZoneMode zoneMode_ = model::ZoneMode::FixedOffsets;
    model::Settings settings_;
    platform::SettingsStore* store_;

    QTimer* tickTimer_ = nullptr;
    QTimer* restTimer_ = nullptr; // a dragged face is remembered where it comes to rest
    std::vector<ClockFace*> faces_;
    // The face whose button or menu last opened the dialog: it places the dialog and the message window.
    QPointer<ClockFace> dialogFace_;

    CountdownTimer* countdown_;
    std::unique_ptr<SettingsDialog> settingsDialog_;
    std::unique_ptr<MessageWindow> messageWindow_;

    std::optional<std::int64_t> preview_;
    QTimer* previewTimer_ = nullptr;
    std::unique_ptr<ShowTimeWindow> showTimeWindow_;
    QPointer<ClockFace> showTimeFace_; // the face whose place the typed moment is read in
    // Every place with its names, read when the picker first opens; the picker uses it.
    std::unique_ptr<platform::PlaceDirectory> placeDirectory_;
    std::unique_ptr<PlacePicker> placePicker_;
};
