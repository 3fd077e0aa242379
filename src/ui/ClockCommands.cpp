/*
 * Carries a face in an action's single data slot, so each set replaces the last.
 */
#include "ui/ClockCommands.h"

#include <QPointer>
#include <QWidget>

namespace ui {

void setCommandFace(QAction* action, QWidget* face)
{
    // QPointer nulls itself when the face is destroyed, leaving no dangling pointer.
    action->setData(QVariant::fromValue(QPointer<QWidget>(face)));
}

QWidget* commandFace(const QAction* action)
{
    return action->data().value<QPointer<QWidget>>().data();
}

} // namespace ui
