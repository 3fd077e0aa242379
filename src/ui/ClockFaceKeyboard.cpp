// What a face does with the keyboard: the Menu key and Shift+F10, keys that pick marks, step a preview and open the
// dialog, and the outline in the small button that shows which face has the keyboard.
#include "ui/ClockFace.h"

#include "model/Zones.h"
#include "ui/ClockCommands.h"
#include "ui/FaceSettingsButton.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>

namespace ui {

void ClockFace::contextMenuEvent(QContextMenuEvent* event)
{
    // A right press (which selects no zone), the Menu key, or Shift+F10 below.
    openMenu(event->reason() == QContextMenuEvent::Mouse ? event->pos() : QPoint(0, height()));
}

void ClockFace::keyPressEvent(QKeyEvent* event)
{
    settingsButton_->showKeyboardFocus(true);
    if (!handleKey(*event))
        QWidget::keyPressEvent(event);
}

bool ClockFace::handleKey(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        openMenu(QPoint(0, height()));
        return true;
    }
    if (modifiers & ~Qt::ShiftModifier)
        return false; // a key held with Ctrl, Alt or Meta is another program's or the desktop's
    switch (key) {
    case Qt::Key_Escape:
        if (preview_)
            commands_.backToNow->trigger();
        return preview_.has_value();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        trigger(commands_.settings);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (zone() != 0)
            selectZone((zone() - 1 + (key == Qt::Key_Right ? 1 : model::kZoneCount - 1)) % model::kZoneCount + 1);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Most layouts type + with Shift, so Shift there cannot mean more: it steps whole hours on the number pad,
        // where + and - need no Shift.
        emit previewStepRequested(key == Qt::Key_Plus ? 1 : -1,
                                  event.modifiers().testFlag(Qt::KeypadModifier) && modifiers == Qt::ShiftModifier);
        return true;
    default:
        if (key >= Qt::Key_1 && key <= Qt::Key_9) {
            selectZone(key - Qt::Key_0);
            return true;
        }
        return false;
    }
}

void ClockFace::changeEvent(QEvent* event)
{
    // The keyboard's outline goes with the keyboard.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        settingsButton_->showKeyboardFocus(false);
    QWidget::changeEvent(event);
}

} // namespace ui
