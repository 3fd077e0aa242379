/*
 * Paints a panel from the outside in: up to two bevels, the fill, then a centred caption. The
 * setters store a value and request a repaint, so several changes made together are normally
 * painted once. Painting reads the palette anew each time.
 */
#include "TPanel.h"

#include "Edges.h"

#include <QPainter>

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt erases nothing before painting, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setCaption(const QString& caption)
{
    caption_ = caption;
    // Drawn by hand, so assistive technology learns the caption only from the accessible name.
    if (accessibleName() != caption)
        setAccessibleName(caption);
    update();
}

void TPanel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void TPanel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

void TPanel::setBevelOuter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

void TPanel::setBevelInner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor shadow = controls::shadowColour(palette());
    const QColor highlight = controls::highlightColour(palette());
    for (const Bevel bevel : {outer_, inner_}) {
        if (bevel == None)
            continue;
        if (bevel == Lowered)
            controls::drawEdge(painter, r, shadow, highlight);
        else
            controls::drawEdge(painter, r, highlight, shadow);
        // Only a bevel that is drawn shrinks r: with two, a 100 by 40 panel leaves 96 by 36.
        r.adjust(1, 1, -1, -1);
    }
    painter.fillRect(r, color_.isValid() ? color_ : controls::faceColour(palette()));
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(fontColor_);
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}
