#pragma once
// The one-pixel 3-D edges shared by bevels, panels and speed buttons.
#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace ui {

namespace widgets {

// The system colours these edges are drawn in: button face, button shadow, button highlight, and the dark edge of
// a raised button.
QColor faceColour(const QPalette& palette);
QColor shadowColour(const QPalette& palette);
QColor highlightColour(const QPalette& palette);
QColor darkShadowColour(const QPalette& palette);

// A one-pixel frame just inside r: the top row (but its last pixel) and the whole left column in topLeft, the right
// column (but its last pixel) and the bottom row from its second pixel in bottomRight, so the bottom-left corner
// takes topLeft and the top-right corner bottomRight.
void drawEdge(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);

} // namespace widgets

} // namespace ui
