#pragma once
// The settings dialog: the usage text, the clock's corner placement, quit and OK, and the countdown's controls.
// It asks the clock to move or to quit by signals; its countdown controls show the countdown it is given and send it
// what the user does.
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class SettingsDialog;
}

namespace ui {

namespace widgets {
class KeepOnScreen;
}

class CountdownTimer;

class SettingsDialog : public QWidget {
    Q_OBJECT

public:
    // home: the window on whose monitor the dialog is first shown (the clock); the primary monitor without one.
    explicit SettingsDialog(CountdownTimer& countdown, const QWidget* home = nullptr);
    ~SettingsDialog() override;

    // Shows the dialog, not modal; does nothing while it is shown (it is not even raised), unless the window
    // manager minimised it: then it comes back as it was.
    void showDialog();

    // The message shown until the user writes one, in the language the program speaks.
    static QString defaultMessageText();
    // What the countdown's message says.
    QString messageText() const;
    void setMessageText(const QString& text);

    // The window on whose monitor it is first shown.
    void setHome(const QWidget* home);

signals:
    void cornerRequested(Qt::Corner corner);
    void quitRequested();
    // The message's text changed (typed, or set by the program).
    void messageTextChanged(const QString& text);

protected:
    // Escape closes the dialog, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void quit();
    void acceptSettings();
    void placeClock(Qt::Corner corner);
    // Shows the countdown's state in its controls.
    void showCountdown();

    std::unique_ptr<Ui::SettingsDialog> ui_;
    widgets::KeepOnScreen* keepOnScreen_;
    CountdownTimer& countdown_;
};

} // namespace ui
