/*
 * Maps the names of the edge colours to palette roles and paints one-pixel frames with them. The
 * active group is read throughout, so edges keep their colours in an inactive window or a disabled
 * control.
 */
#include "ui/widgets/Edges.h"

#include <QPainter>

namespace ui {

namespace widgets {

QColor faceColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Button);
}
QColor shadowColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Dark);
}
QColor highlightColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Light);
}
QColor darkShadowColour(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Shadow);
}

void drawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int left = r.left();
    const int top = r.top();
    // The last column inside r: at left 0 and width 4 it is 3, so the top row covers 0 to 2 and
    // the bottom row 1 to 3.
    const int right = r.left() + r.width() - 1;
    const int bottom = r.top() + r.height() - 1;
    // Gives the caller back its own antialiasing setting at restore().
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, top)), topLeft);
    painter.fillRect(QRect(QPoint(left, top), QPoint(left, bottom)), topLeft);
    painter.fillRect(QRect(QPoint(right, top), QPoint(right, bottom - 1)), bottomRight);
    painter.fillRect(QRect(QPoint(left + 1, bottom), QPoint(right, bottom)), bottomRight);
    painter.restore();
}

} // namespace widgets

} // namespace ui
