#pragma once
// Picture sheets for tests whose every pixel tells where it came from: sheet number in the high bits of blue, the x
// coordinate in red (low 8 bits) and the low bits of blue, the y coordinate in green. A pixel on the face that
// shows the wrong cell, or lands in the wrong place, is then seen at once.
#include <QImage>
#include <QString>

namespace fixture {

enum Sheet { Face = 1, Flags = 2, SmallDigits = 3, LargeDigits = 4, Weekdays = 5 };

struct SheetSpec {
    Sheet sheet;
    const char* fileName;
    int width;
    int height;
};

// The five sheets at their expected sizes, in the order the clock loads them.
const SheetSpec* sheetSpecs(); // 5 entries

QRgb encode(Sheet sheet, int x, int y);

struct Origin {
    int sheet = 0; // 0 where the colour encodes no sheet
    int x = 0;
    int y = 0;
    friend bool operator==(const Origin&, const Origin&) = default;
};
Origin decode(QRgb colour);

// A Format_RGB32 image of the sheet, every pixel encoded; width and height may differ from the expected ones.
QImage makeSheet(Sheet sheet, int width, int height);

// Writes all five sheets as 24-bit BMP files (40-byte header) into dir.
void writeAllSheets(const QString& dir);

// Writes one image as a 24-bit BMP file with a 40-byte header.
bool writeBmp24(const QImage& image, const QString& path);

} // namespace fixture
