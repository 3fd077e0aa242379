#include "ui/FaceView.h"

#include "model/FaceZoom.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The face pixel under the mouse. Positions are in logical pixels, factor of them to a face pixel. Where a platform
// passes fractions on a scaled screen, the pixel is the one the position lies in, not the nearest corner; xcb hands
// over positions already rounded to whole logical pixels, so there a press counts for the face pixel nearest to it.
QPoint facePixel(const QMouseEvent* event, int factor)
{
    const QPointF p = event->position();
    return model::facePixelAt(p.x(), p.y(), factor);
}

// A region of face pixels as the view's pixels.
QRegion zoomed(const QRegion& region, int factor)
{
    return factor == 1 ? region : QTransform::fromScale(factor, factor).map(region);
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
    // Zoomed, each face pixel is a block of factor x factor pixels, sampled the same way.
    QPainter painter(this);
    const QRect askedView = event->rect();
    if (!QRect(QPoint(0, 0), face_.size() * factor_).contains(askedView))
        painter.fillRect(askedView, Qt::black); // a face picture smaller than the face leaves the rest black
    // The face pixels whose blocks the asked-for part touches.
    const QRect asked(QPoint(askedView.left() / factor_, askedView.top() / factor_),
                      QPoint(askedView.right() / factor_, askedView.bottom() / factor_));
    const QRect drawn = asked & face_.rect();
    if (!drawn.isEmpty())
        drawFace(painter, drawn, devicePixelRatioF());
    if (!painted_) {
        painted_ = true;
        emit firstPainted();
    }
}

void FaceView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = facePixel(event, factor_);
    emit pressed(event->button(), p.x(), p.y());
}

void FaceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = facePixel(event, factor_);
    emit doubleClicked(event->button(), p.x(), p.y());
}

void FaceView::wheelEvent(QWheelEvent* event)
{
    // A notch is 15 degrees (120 eighths); a fine-grained wheel or touchpad counts once its turns add up to one. Some
    // platforms turn a vertical wheel held with a modifier into a horizontal one: that counts the same.
    const QPoint angle = event->angleDelta();
    wheelAngle_ += angle.y() != 0 ? angle.y() : angle.x();
    const int notches = wheelAngle_ / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    event->accept();
    if (notches != 0)
        emit wheelTurned(notches, event->modifiers());
}

bool FaceView::showsDoubled(qreal devicePixelRatio) const
{
    const qreal devicePixels = factor_ * devicePixelRatio;
    return doubled_ && !doubled_->isNull() && doubled_->size() == face_.size() * 2 &&
           std::fmod(devicePixels, 2.0) == 0.0;
}

void FaceView::drawFace(QPainter& painter, const QRect& bounds, qreal devicePixelRatio) const
{
    // Without smooth pixmap transformation the painter samples the nearest pixel: blocks, never a blur.
    if (showsDoubled(devicePixelRatio)) {
        painter.scale(factor_ / 2.0, factor_ / 2.0);
        painter.drawImage(bounds.topLeft() * 2, *doubled_, QRect(bounds.topLeft() * 2, bounds.size() * 2));
    } else {
        painter.scale(factor_, factor_);
        painter.drawImage(bounds.topLeft(), face_, bounds);
    }
}

void FaceView::setDoubledFace(const QImage* doubled)
{
    doubled_ = doubled;
    update();
}

void FaceView::setFactor(int factor)
{
    factor_ = std::clamp(factor, 1, 4);
    update();
}

void FaceView::showNow(const QRegion& faceRegion)
{
    const QRegion region = zoomed(faceRegion, factor_);
    // The changed part is drawn into the window's backing store and flushed from there, as a repaint would, without
    // sending a paint event through the widget tree. A window that is not on the screen is left to its next repaint.
    QBackingStore* store = backingStore();
    QWindow* window = this->window()->windowHandle();
    if (!store || !window || !window->isExposed()) {
        update(region);
        return;
    }
    // faceRegion in face pixels, region in the view's.
    store->beginPaint(region);
    // On X11 the backing store paints into an image of the window's own pixel layout (opaque 32-bit pixels, stored
    // as premultiplied ARGB). At one device pixel a face pixel, the changed rows are copied straight into it: a
    // painter begun and ended for a few pixels cost a fifth of the whole tick.
    auto* target = dynamic_cast<QImage*>(store->paintDevice());
    const bool opaqueTarget = target && (target->format() == QImage::Format_RGB32 ||
                                         target->format() == QImage::Format_ARGB32_Premultiplied ||
                                         target->format() == QImage::Format_ARGB32);
    if (opaqueTarget && face_.format() == QImage::Format_RGB32 && target->devicePixelRatio() == 1.0 &&
        factor_ == 1) { // (where a face pixel is one device pixel the doubled face never shows)
        for (const QRect& changed : region) {
            const QRect rect = changed & face_.rect() & target->rect();
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(face_.constScanLine(y)) + rect.left();
                auto* to = reinterpret_cast<QRgb*>(target->scanLine(y)) + rect.left();
                // An RGB32 pixel's top byte is meant to be 0xff; it is made so, since the target reads it as alpha.
                for (int x = 0; x < rect.width(); ++x)
                    to[x] = from[x] | 0xff000000u;
            }
        }
    } else {
        // Zoomed, or on a screen of scaled pixels: the painter samples the nearest face pixel, without smoothing.
        QPainter painter(store->paintDevice());
        painter.setClipRegion(region);
        drawFace(painter, faceRegion.boundingRect(), store->paintDevice()->devicePixelRatioF());
    }
    store->endPaint();
    store->flush(region, window);
}

} // namespace ui
