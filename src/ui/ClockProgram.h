#pragma once
// What the program's clock faces share: the pictures (read once), the one 450 ms tick that draws every face and
// checks the countdown, the countdown with its dialog and message window, the marks' mode, and what is remembered
// between starts. It makes the faces, one to nine, and writes the settings whenever something remembered changes.
#include "face/FaceComposer.h"
#include "model/Countdown.h"
#include "model/Settings.h"
#include "model/Zones.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class ClockWindow;
class MessageWindow;
class SettingsDialog;

namespace platform {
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
    const std::vector<ClockWindow*>& faces() const { return faces_; }
    // Opens another face beside from, showing the next zone no face shows; null where nine are open.
    ClockWindow* addFace(ClockWindow* from);
    // Closes face; the last one is kept.
    void closeFace(ClockWindow* face);

    // The pictures as read, which every face draws from.
    const face::FaceComposer& pictures() const { return pictures_; }
    bool picturesLoaded() const { return picturesLoaded_; }
    // Whether the faces tick: the pictures were read and no tick has failed.
    bool facesTicking() const { return facesTicking_; }

    // The marks' mode shown, and the user's choice of it, remembered.
    model::ZoneMode zoneMode() const { return zoneMode_; }
    void setZoneMode(model::ZoneMode mode);

    model::Countdown& countdown() { return countdown_; }
    SettingsDialog* settingsDialog() const { return settingsDialog_.get(); }
    MessageWindow* messageWindow() const { return messageWindow_.get(); }
    // Opens the dialog for face: its corner buttons place that face.
    void openSettings(ClockWindow* face);

    // What is remembered now, and written where there is a store.
    const model::Settings& settings() const { return settings_; }
    // Takes what is remembered from the faces and the countdown, and writes what changed.
    void remember();

    // Whether the program is ending: its windows then close when Qt closes them.
    bool isQuitting() const { return quitting_; }

public slots:
    // One tick: every face drawn, then the countdown checked.
    void tick();
    // Ends the program with all its faces.
    void quit();

signals:
    // The first face has been on the screen for the first time.
    void firstPainted();

private:
    ClockWindow* makeFace(const model::FaceSettings& settings);
    void makeDialog();
    void checkCountdown();
    void showCountdownRunning(bool running);
    void countdownShown(bool running);

    face::FaceComposer pictures_;
    bool picturesLoaded_ = false;
    bool facesTicking_ = false; // the pictures were read and no tick has failed
    bool quitting_ = false;
    model::ZoneMode zoneMode_ = model::ZoneMode::FixedOffsets;
    model::Settings settings_;
    platform::SettingsStore* store_;

    QTimer* tickTimer_ = nullptr;
    QTimer* restTimer_ = nullptr; // a dragged face is remembered where it comes to rest
    std::vector<ClockWindow*> faces_;
    ClockWindow* dialogFace_ = nullptr; // the face whose button or menu last opened the dialog

    model::Countdown countdown_;
    std::unique_ptr<SettingsDialog> settingsDialog_;
    std::unique_ptr<MessageWindow> messageWindow_;
};
