#pragma once
// What every pixel of the 186 x 84 clock face should show when the program runs on the fixture sheets: the sheet
// and the coordinates the pixel was copied from, or a colon colour. Built from the face layout by hand, never from
// the program's own output, and compared against the screen read back.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <vector>

namespace e2e {

enum class Colon {
    Blue,   // the tick that drew it was an odd one (the first, third, ...)
    Lime,   // an even one
    Either, // a tick drew it, which one does not matter
};

class ExpectedFace {
public:
    static constexpr int kWidth = 186;
    static constexpr int kHeight = 84;
    // The tiny button lies over the face here; it is a widget of its own and never compared.
    static constexpr QRect kButton{154, 64, 20, 13};
    // Weekday, date, colon and time: what a tick draws, without the flag area.
    static constexpr QRect kTickedRegion{66, 4, 116, 54};
    // The flag area, where a press draws the flag of the zone in force.
    static constexpr QRect kFlagRegion{4, 4, 59, 54};
    // The middle of zone z's mark (1 .. 9): the marks lie on rows 62 to 78, 16 columns each from x 5, so zone z takes
    // x 5 + 16(z - 1) to 20 + 16(z - 1). A left press there selects the zone.
    static constexpr QPoint markCentre(int zone) { return QPoint(5 + 16 * (zone - 1) + 8, 70); }

    // The face before anything is drawn on it: "bd.bmp" as stored.
    ExpectedFace();

    // What a tick draws: the colon, the weekday (1 = Sunday .. 7 = Saturday), the eight date digits "yyyymmdd"
    // and the four time digits "hhnn".
    ExpectedFace& tick(const QString& date8, const QString& time4, int weekday, Colon colon);
    // The flag of a zone (1 .. 9) in its place.
    ExpectedFace& flag(int zone);

    // Compares the face on the screen whose pixel (0, 0) lies at faceTopLeft in screen coordinates. Face pixels
    // off the screen are skipped; only pixels inside region (face coordinates) are compared. Empty when every
    // pixel matches, else how many did not and the first few of them.
    QString compare(const QImage& screen, QPoint faceTopLeft, QRect region = QRect(0, 0, kWidth, kHeight)) const;

    // Whether a colour is what face pixel (x, y) should show; a pixel that is never compared accepts any colour.
    bool shows(int x, int y, QRgb colour) const;
    // Whether face pixel (x, y) is never compared (it lies under the tiny button).
    bool ignored(int x, int y) const;

private:
    struct Pixel {
        enum Kind { Copied, Colour, OneOfTwo, Ignored } kind = Copied;
        int sheet = 0;
        int x = 0;
        int y = 0;
        QRgb colour = 0;
        QRgb other = 0;
    };

    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * kWidth + std::size_t(x)]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * kWidth + std::size_t(x)]; }
    // Face rectangle dest (left, top, width, height) shows the sheet from (sourceLeft, sourceTop) on.
    void copy(int sheet, QRect dest, QPoint sourceTopLeft);
    static QString describe(const Pixel& p);

    std::vector<Pixel> pixels_;
};

// The face of zone (1..9), its flag drawn, at local Sunday 2024-01-07 09:05 (the zones' offsets -9, -8, -8, -1,
// 0, +1, -19, -17 and -14 hours), with either colon: what the tests that pick zones see.
ExpectedFace faceOfZoneAtSundayMorning(int zone);

} // namespace e2e
