#pragma once
// The countdown: its timer (checked by the tick), the dialog that sets it (and places the face it was opened on),
// the message window it shows when it runs out, the dialog's message text, and what is remembered of them.
#include "model/Settings.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAction;

namespace ui {

class ClockFace;
class CountdownTimer;
class MessageWindow;
class SettingsDialog;

class ClockState;
class FacesController;

class CountdownController : public QObject {
    Q_OBJECT

public:
    // A countdown that ran when the program last ended runs on (the faces show ■); one that fell due meanwhile runs
    // out at the first tick. Nothing is written at start.
    CountdownController(const model::Settings& remembered, ClockState& state, const FacesController& faces,
                        QObject* parent = nullptr);
    ~CountdownController() override;

    // The menu's command that opens the dialog.
    QAction* settingsAction() const { return settings_; }
    CountdownTimer& timer() { return *timer_; }
    // Once the faces are open: a resumed countdown is shown in the dialog, hidden, as it runs.
    void facesOpened();
    // The tick: a countdown that ran out sounds its alarm or shows its message.
    void check();
    // Opens the dialog for face: its corner buttons place that face.
    void openSettings(ClockFace* face);
    // Null until a settings button was first clicked, and until a message was first shown.
    SettingsDialog* settingsDialog() const { return dialog_.get(); }
    MessageWindow* messageWindow() const { return messageWindow_.get(); }

    void saveTo(model::Settings& settings) const;

signals:
    void changed();
    // The dialog's quit button.
    void quitRequested();

private:
    void makeDialog();
    void makeMessageWindow();
    void ranOut(bool alarm, bool message);
    void faceClosing(ClockFace* face);
    QString messageText() const;

    const FacesController& faces_;
    QAction* settings_;
    CountdownTimer* timer_;
    bool resumed_;
    std::optional<QString> messageText_; // the user's own; the dialog's stands until one is written
    // The face whose button or menu last opened the dialog: it places the dialog and the message window.
    QPointer<ClockFace> dialogFace_;
    std::unique_ptr<SettingsDialog> dialog_;
    std::unique_ptr<MessageWindow> messageWindow_;
};

} // namespace ui
