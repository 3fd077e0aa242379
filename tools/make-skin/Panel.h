#pragma once
// The face panel, "bd.bmp": everything on the clock's face that the program does not draw over.
#include <QImage>

namespace skin {

// flags is the flag sheet: the panel shows the first zone's flag until the user picks a zone, because the clock
// draws a flag only when the face is clicked.
QImage panel(const QImage& flags);

} // namespace skin
