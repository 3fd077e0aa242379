#pragma once
// The countdown's message: a lime strip that stays above other windows and shows the message in its one
// (disabled, read-only) field. Its close box hides it, and so do Escape and Return.
#include <QWidget>

#include <memory>

namespace Ui {
class MessageWindow;
}

namespace ui {

namespace widgets {
class KeepOnScreen;
}

class MessageWindow : public QWidget {
    Q_OBJECT

public:
    // home: the window on whose monitor the message is first shown (the clock); the primary monitor without one.
    explicit MessageWindow(const QWidget* home = nullptr);
    ~MessageWindow() override;

    // Shows text, not modal; centred on the screen the first time only. A window already shown stays where it is
    // (not even raised), unless the window manager minimised it: then it comes back as it was.
    void showMessage(const QString& text);
    QString text() const;

    // The window on whose monitor it is first shown.
    void setHome(const QWidget* home);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::MessageWindow> ui_;
    widgets::KeepOnScreen* keepOnScreen_;
};

} // namespace ui
