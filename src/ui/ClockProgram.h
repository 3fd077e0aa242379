#pragma once
// What the program's clock faces share: the pictures (read once), the one 450 ms tick that draws every face and
// checks the countdown, the countdown with its dialog and message window, the marks' mode, the moment every face
// previews instead of now, and what is remembered between starts. It makes the faces, one to nine, wires what each asks
// to what the program does, pushes the shared state into them, and writes the settings whenever something remembered
// changes.
#include "face/FaceComposer.h"
#include "model/Settings.h"
#include "model/Zones.h"
#include "ui/AlarmClock.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class AlarmsWindow;
class ClockFace;
class CountdownTimer;
class RingWindow;
class MessageWindow;
class PlacePicker;
class SettingsDialog;
class ShowTimeWindow;
class SkinWatcher;

namespace platform {
class PlaceDirectory;
class SettingsStore;
} // namespace platform

class ClockProgram : public QObject {
    Q_OBJECT

public:
    // Reads the pictures (a picture that cannot be read is reported, and the faces then never tick) and makes the
    // remembered faces, hidden. runMode: the marks' mode for this run where the command line chose one. store: where
    // changes are written; none writes nothing.
    // runSkin: the skin folder the command line chose, shown and remembered; else the remembered skin where its
    // folder is found, else the folder the program was started in.
    explicit ClockProgram(const model::Settings& remembered = {}, std::optional<model::ZoneMode> runMode = {},
                          platform::SettingsStore* store = nullptr, const std::optional<QString>& runSkin = {});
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
    // The alarms and timers beside the countdown, checked by the tick; the windows of those that ring now.
    AlarmClock& alarmClock() { return *alarmClock_; }
    std::vector<RingWindow*> ringWindows() const;
    // Opens the window of alarms and timers beside face; null until first opened.
    void openAlarms(ClockFace* face);
    AlarmsWindow* alarmsWindow() const { return alarmsWindow_.get(); }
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

    // The folder of the skin shown (absolute).
    const QString& skinFolder() const { return skinFolder_; }
    // Reads the skin in folder and shows it on every face at once, and remembers it; a skin that cannot be read is
    // reported as at start, and the faces keep the skin they had. Returns whether it is shown.
    bool showSkin(const QString& folder);
    // Makes the user's skins folder and opens it in the file manager.
    void openSkinsFolder();
    // What watches the shown skin's folder: a sheet saved, added or removed there is read again and shown on every
    // face; a skin that cannot be read then is told in one line on stderr (skinProblem), and the faces keep the
    // pictures they show.
    SkinWatcher* skinWatcher() const { return skinWatcher_; }
    // Reads the shown skin again, as the watcher does once its folder is still.
    void reloadSkin();

    // What is remembered now, and written where there is a store.
    const model::Settings& settings() const { return settings_; }
    // Gives mark (1..9) a place of one's own (an empty place: its own again) and a name of one's own, on every face,
    // and remembers them.
    void setMarkPlace(std::int32_t mark, const model::MarkSettings& place);
    // Opens the place picker for mark (1..9).
    void openPlacePicker(std::int32_t mark);
    // Opens the place picker for the alarms window's place field, currentZone highlighted.
    void openAlarmPlacePicker(const QString& currentZone);
    PlacePicker* placePicker() const { return placePicker_.get(); }

public slots:
    // One tick: every face drawn, then the countdown checked.
    void tick();
    // Ends the program with all its faces.
    void quit();

signals:
    // The first face has been on the screen for the first time.
    void firstPainted();
    // The shown skin changed and could not be read again: the line written on stderr.
    void skinProblem(const QString& line);

private:
    ClockFace* makeFace(const model::FaceSettings& settings);
    void makeDialog();
    void makeMessageWindow();
    // Tells every face whether a face may be added or closed.
    void facesCountChanged();
    // Every face drawn, where the faces tick; an error stops their ticking, reported once.
    void drawFaces();
    void countdownRanOut(bool alarm, bool message);
    void alarmRang(const AlarmClock::Ring& ring);
    QString messageText() const;
    // Takes what is remembered from the faces and the countdown, and writes what changed.
    void remember();

    // Reads the skin in folder into pictures, and its doubled sheets into doubled; whether it has any doubled
    // sheet. Throws what reading throws.
    bool readSkin(const QString& folder, face::FaceComposer& pictures, face::FaceComposer& doubled) const;
    // Every face drawn anew from pictures_ and ticked.
    void picturesChanged();
    // The place picker, made with every place's names when first asked for.
    PlacePicker& placePickerMade();
    // The places the alarms window offers: the faces' places, then the other marks', each named as its mark.
    void offerAlarmPlaces();

    face::FaceComposer pictures_;
    face::FaceComposer doubled_; // the sheets at twice their size, where the skin has any
    bool hasDoubled_ = false;
    QString skinFolder_;
    QString language_; // the subfolder of sheets for the language the program speaks
    SkinWatcher* skinWatcher_ = nullptr;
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

    AlarmClock* alarmClock_;
    std::vector<QPointer<RingWindow>> ringWindows_;
    std::unique_ptr<AlarmsWindow> alarmsWindow_;

    std::optional<std::int64_t> preview_;
    QTimer* previewTimer_ = nullptr;
    std::unique_ptr<ShowTimeWindow> showTimeWindow_;
    QPointer<ClockFace> showTimeFace_; // the face whose place the typed moment is read in
    // Every place with its names, read when the picker first opens; the picker uses it.
    std::unique_ptr<platform::PlaceDirectory> placeDirectory_;
    std::unique_ptr<PlacePicker> placePicker_;
};
