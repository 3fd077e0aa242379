#pragma once
// The flag sheet: nine flags, one per zone mark, each on its own 59 x 54 cell.
#include <QImage>
#include <QString>

namespace skin {

struct Zone {
    const char16_t* mark; // the letter printed on the panel's mark strip
    const char* place;    // whose flag the cell shows
};

// The nine zones in mark order; zone z is entry z-1.
const Zone* zones();

QImage flagSheet(); // "flag.bmp": 531 x 54, zone z in (59(z-1), 0), 59 x 54

// The cell of one zone cut from the sheet.
QImage flagCell(const QImage& sheet, int zone);

} // namespace skin
