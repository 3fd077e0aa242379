/*
 * Paints bevels, fill and caption from stored settings. Each setter stores its value and calls
 * update(), which only schedules a repaint, so several settings in a row can share one.
 */
#include "ui/widgets/Panel.h"

#include "ui/widgets/Edges.h"

#include <QPainter>

namespace ui {

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background first, so paintEvent() has to cover the whole rectangle
    // with bevels and fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setCaption(const QString& caption)
{
    caption_ = caption;
    // Drawn by hand, so assistive technology learns the caption only from the accessible name.
    if (accessibleName() != caption)
        setAccessibleName(caption);
    update();
}

void Panel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void Panel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

void Panel::setBevelOuter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor shadow = widgets::shadowColour(palette());
    const QColor highlight = widgets::highlightColour(palette());
    // Outer before inner, as r shrinks after each bevel drawn. A 100 x 20 panel with one bevel
    // leaves 98 x 18 to fill, with two 96 x 16; None takes no space.
    for (const Bevel bevel : {outer_, inner_}) {
        if (bevel == None)
            continue;
        if (bevel == Lowered)
            widgets::drawEdge(painter, r, shadow, highlight);
        else
            widgets::drawEdge(painter, r, highlight, shadow);
        r.adjust(1, 1, -1, -1);
    }
    painter.fillRect(r, color_.isValid() ? color_ : widgets::faceColour(palette()));
    if (!caption_.isEmpty()) {
        painter.setFont(font());
        painter.setPen(fontColor_);
        painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

} // namespace ui
