/*
 * Outlines itself with a single drawEdge() call, the shadow colour passed first so that the box
 * looks sunken.
 */
#include "ui/widgets/Bevel.h"

#include "ui/widgets/Edges.h"

#include <QPainter>

namespace ui {

Bevel::Bevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    widgets::drawEdge(painter, rect(), widgets::shadowColour(palette()), widgets::highlightColour(palette()));
}

} // namespace ui
