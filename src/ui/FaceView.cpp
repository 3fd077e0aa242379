#include "ui/FaceView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

// The face pixel under the mouse. Positions are in logical pixels, which are face pixels. Where a platform passes
// fractions on a scaled screen, the pixel is the one the position lies in, not the nearest corner; xcb hands over
// positions already rounded to whole logical pixels, so there a press counts for the face pixel nearest to it.
QPoint facePixel(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

FaceView::FaceView(const QImage& face, QWidget* parent) : QWidget(parent), face_(face)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers every pixel: no background to erase first
}

void FaceView::paintEvent(QPaintEvent* event)
{
    // Only the asked-for part is copied: a tick changes little more than the colon. On a high-density screen the
    // painter scales the face by the device pixel ratio; without smooth pixmap transformation it samples the
    // nearest face pixel, so every face pixel stays a sharp block, never a blur.
    QPainter painter(this);
    const QRect asked = event->rect();
    const QRect drawn = asked & face_.rect();
    if (drawn != asked)
        painter.fillRect(asked, Qt::black); // a face picture smaller than the face leaves the rest black
    if (!drawn.isEmpty())
        painter.drawImage(drawn.topLeft(), face_, drawn);
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void FaceView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = facePixel(event);
    emit pressed(event->button(), p.x(), p.y());
}

void FaceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = facePixel(event);
    emit doubleClicked(event->button(), p.x(), p.y());
}
