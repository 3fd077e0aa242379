/*
 * Shows one line of text in a window of fixed size and closes it on Escape, Return or Enter. The
 * window can be used again: showMessage() replaces the text before showing it, and setHome()
 * passes a new home window to the KeepOnScreen helper made in the constructor.
 */
#include "ui/MessageWindow.h"

#include "ui/widgets/DesignProperties.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/WindowShowing.h"
#include "ui_MessageWindow.h"

#include <QKeyEvent>

namespace ui {

namespace {

// A fixed frame with a title bar and a close box, above ordinary windows.
constexpr Qt::WindowFlags kMessageFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

} // namespace

MessageWindow::MessageWindow(const QWidget* home)
    : QWidget(nullptr, kMessageFlags), ui_(std::make_unique<Ui::MessageWindow>())
{
    ui_->setupUi(this);
    widgets::applyDesignProperties(this);
    setFixedSize(481, 47);
    keepOnScreen_ = new widgets::KeepOnScreen(this, home);
}

MessageWindow::~MessageWindow() = default;

void MessageWindow::showMessage(const QString& text)
{
    ui_->messageText->setText(text);
    widgets::showWindow(this);
}

QString MessageWindow::text() const
{
    return ui_->messageText->text();
}

void MessageWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Enter on the keypad arrives with KeypadModifier, so that is accepted as well as no modifier.
    // With Shift, Ctrl or Alt held the keys go on to QWidget.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void MessageWindow::setHome(const QWidget* home)
{
    keepOnScreen_->setHome(home);
}

} // namespace ui
