/*
 * Paints a shadow and highlight edge around its whole rectangle, letting mouse events through to
 * whatever lies beneath.
 */
#include "TBevel.h"

#include "Edges.h"

#include <QPainter>

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    controls::drawEdge(painter, rect(), controls::shadowColour(palette()), controls::highlightColour(palette()));
}
