#pragma once
// The clock window as the program makes it, in a temporary working folder of fixture picture sheets, with the
// seams replaced: a wall clock the test sets, alarm sounds, shown messages and error reports recorded in order.
// The clock's own tick timer is stopped, so that only the test's explicit ticks run.
#include "FixtureSheets.h"
#include "app/ClockApplication.h"
#include "ui/AlarmsController.h"
#include "ui/ClockFace.h"
#include "ui/ClockMenu.h"
#include "ui/CountdownController.h"
#include "ui/CountdownTimer.h"
#include "ui/FaceView.h"
#include "ui/FacesController.h"
#include "ui/MessageWindow.h"
#include "ui/PlacesController.h"
#include "ui/PreviewController.h"
#include "ui/SettingsDialog.h"
#include "ui/SkinController.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/ByteLimitedEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/PlainLabel.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// A named child control of a window. Where there is none of that type the test program ends at once, naming it,
// rather than going on to use a null pointer.
template <typename T>
T* control(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s named %s", window.metaObject()->className(), T::staticMetaObject.className(), name);
    return child;
}

struct DialogControls;

// The item named name of face's menu, or of a submenu of it (null where there is none): the program's commands are
// actions shared by every face's menu, not children of one. And the submenu named name.
QAction* menuAction(ui::ClockFace& face, const QString& name);
QMenu* subMenu(ui::ClockFace& face, const QString& name);

class GuiFixture {
public:
    // prepare runs in the working folder after the five fixture sheets were written; it may remove or replace any.
    // With real places, now is read as the UTC moment.
    // remembered: what the program starts from, as if read from its settings file; store: where it writes changes.
    explicit GuiFixture(const std::function<void(const QDir&)>& prepare = {},
                        model::ZoneMode zoneMode = model::ZoneMode::FixedOffsets,
                        const model::Settings& remembered = {}, platform::SettingsStore* store = nullptr);
    ~GuiFixture();
    GuiFixture(const GuiFixture&) = delete;
    GuiFixture& operator=(const GuiFixture&) = delete;

    // The program, and its first face.
    app::ClockApplication& program() const { return *program_; }
    ui::ClockFace& clock() const { return *program_->faces().faces().front(); }
    // The countdown the program keeps.
    const model::Countdown& countdown() const { return program_->countdown().timer().state(); }
    // The clock's face view: where the face is shown and pressed.
    ui::FaceView& faceView() const;
    // The small button over the face's lower right corner that opens the dialog and marks a running countdown.
    QPushButton& settingsButton() const { return *control<QPushButton>(clock(), "settingsButton"); }
    // The settings dialog and the message window, made as a click on the settings button makes them (the dialog
    // is shown by it).
    ui::SettingsDialog& dialog();
    ui::MessageWindow& messageWindow();
    // The dialog's controls (the dialog made and shown first, as by dialog()).
    DialogControls controls();

    // One tick of the clock window.
    void tick() { program_->tick(); }

    // The moment platform::now() answers, as a date-time value.
    double now = 45000.5; // 2023-03-15 12:00
    void setNow(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);
    void setNowMs(double day, qint64 msOfDay) { now = day + double(msOfDay) / 86'400'000.0; }

    // What happened, in order: "beep plain", "beep warning", "beep alarm-clock", "message <text>" (the message window
    // shown), with whatever the test adds.
    QStringList log;
    QStringList errors;
    // Called at each beep before it is logged, to note the dialog's state at that moment.
    std::function<QString()> beepSnapshot;

    // Whether the clock's start started its tick timer, and its interval then.
    bool timerStarted = false;
    int timerInterval = 0;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previousDir_;
    std::unique_ptr<app::ClockApplication> program_;
    std::unique_ptr<QObject> showWatcher_;
};

// The settings dialog's controls, found by their object names once; each is checked to be there.
struct DialogControls {
    explicit DialogControls(const ui::SettingsDialog& dialog);

    QPushButton* quitButton;
    QPushButton* okButton;
    QPushButton* topLeftButton;
    QPushButton* topRightButton;
    QPushButton* bottomLeftButton;
    QPushButton* bottomRightButton;
    QPushButton* setButton;
    ui::ArrowButton* hoursDownButton;
    ui::ArrowButton* hoursUpButton;
    ui::ArrowButton* minutesDownButton;
    ui::ArrowButton* minutesUpButton;
    QCheckBox* alarmSoundCheck;
    QCheckBox* showMessageCheck;
    QLineEdit* hoursEdit;
    QLineEdit* minutesEdit;
    ui::ByteLimitedEdit* messageEdit;
    ui::PlainLabel* fromNowLabel;
    ui::PlainLabel* hoursLabel;
    ui::PlainLabel* minutesLaterLabel;
    ui::PlainLabel* alarmSoundLabel;
    ui::PlainLabel* showMessageLabel;
    ui::PlainLabel* messageLabel;
    ui::PlainLabel* statusLabel;
    QPlainTextEdit* usageText;
    ui::Panel* cornerPanel;
    ui::Panel* countdownPanel;
    ui::Bevel* countdownBevel;
    ui::Bevel* statusBevel;
};

// The four invariants of the countdown between the clock and its dialog; an empty string when they hold, else what
// is wrong.
QString countdownInvariantViolation(const model::Countdown& countdown, ui::ClockFace& clock,
                                    const ui::SettingsDialog& dialog);

// The controls of window that Tab reaches, in turn from the first, without a name assistive technology reads (a
// field inside a spin box, time edit or combo box read as the control it is part of), as "objectName Class";
// reached, where given, counts the controls reached.
QStringList unnamedTabStops(QWidget* window, int* reached = nullptr);
