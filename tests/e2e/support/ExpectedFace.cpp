/*
 * Builds a map that says, for each pixel of the clock face, which fixture sheet pixel it should
 * come from or which colour it should have, and checks a screenshot against it. The constructor
 * lays down the bare face, then tick() and flag() overwrite areas of the same pixel array, so a
 * later call replaces what an earlier one put there. Sheet pixels are recognised by their colour,
 * which fixture::decode() turns back into sheet and coordinates, so a mismatch can name the pixel
 * that was really drawn. compare() and shows() read the map without changing it.
 */
#include "ExpectedFace.h"

#include "FixtureSheets.h"
#include "model/FaceLayout.h"

#include <QStringList>

namespace e2e {

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kLime = 0xFF00FF00;

namespace layout = model::face_layout;

constexpr QRect toQRect(const model::Rect& r)
{
    return QRect(r.Left, r.Top, r.width(), r.height());
}
constexpr const auto& kDateLeft = layout::kDateDigitX;
constexpr const auto& kTimeLeft = layout::kTimeDigitX;
// Upper and lower dot of the colon: 4 x 4, a black ring round 2 x 2 of the colon's colour.
constexpr QRect kColonDots[2] = {toQRect(layout::kColonUpper), toQRect(layout::kColonLower)};

QString colourText(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

ExpectedFace::ExpectedFace() : pixels_(std::size_t(kWidth) * kHeight)
{
    copy(fixture::Face, QRect(0, 0, kWidth, kHeight), QPoint(0, 0));
    // Marked after the copy and left alone by later copy() calls, which skip ignored pixels.
    // QRect's bottom() and right() are inclusive, hence <=: 64 + 13 - 1 makes row 76 the last.
    for (int y = kButton.top(); y <= kButton.bottom(); ++y)
        for (int x = kButton.left(); x <= kButton.right(); ++x)
            at(x, y).kind = Pixel::Ignored;
}

void ExpectedFace::copy(int sheet, QRect dest, QPoint sourceTopLeft)
{
    // Source and destination advance together. For weekday 3 the source starts at (27 * 3 - 26, 1)
    // = (55, 1), so face pixel (160, 30), 8 right of and 1 below (152, 29), expects sheet pixel
    // (63, 2).
    for (int y = dest.top(); y <= dest.bottom(); ++y)
        for (int x = dest.left(); x <= dest.right(); ++x) {
            Pixel& p = at(x, y);
            if (p.kind == Pixel::Ignored)
                continue;
            p = Pixel{Pixel::Copied, sheet, sourceTopLeft.x() + x - dest.left(), sourceTopLeft.y() + y - dest.top()};
        }
}

ExpectedFace& ExpectedFace::tick(const QString& date8, const QString& time4, int weekday, Colon colon)
{
    // Both strings must hold decimal digits: digitValue() gives -1 for anything else, and the
    // source would then lie left of the first cell.
    Q_ASSERT(date8.size() == 8 && time4.size() == 4 && weekday >= 1 && weekday <= 7);
    for (const QRect& dot : kColonDots)
        for (int y = dot.top(); y <= dot.bottom(); ++y)
            for (int x = dot.left(); x <= dot.right(); ++x) {
                const bool ring = x == dot.left() || x == dot.right() || y == dot.top() || y == dot.bottom();
                Pixel& p = at(x, y);
                if (ring)
                    p = Pixel{Pixel::Colour, 0, 0, 0, kBlack};
                else if (colon == Colon::Either)
                    p = Pixel{Pixel::OneOfTwo, 0, 0, 0, kBlue, kLime};
                else
                    p = Pixel{Pixel::Colour, 0, 0, 0, colon == Colon::Blue ? kBlue : kLime};
            }
    // Weekday w: cell (27w - 26, 1, 27w, 27) of yo.bmp onto (152, 29, 178, 55).
    copy(fixture::Weekdays, QRect(152, 29, 26, 26), QPoint(27 * weekday - 26, 1));
    // Small digit d: cell (1 + 12d, 1, 12 + 12d, 19) of ns.bmp, 11 x 18, at y 7.
    for (int i = 0; i < 8; ++i)
        copy(fixture::SmallDigits, QRect(kDateLeft[i], 7, 11, 18), QPoint(1 + 12 * date8[i].digitValue(), 1));
    // Large digit d: cell (1 + 16d, 1, 16 + 16d, 25) of nl.bmp, 15 x 24, at y 30.
    for (int i = 0; i < 4; ++i)
        copy(fixture::LargeDigits, QRect(kTimeLeft[i], 30, 15, 24), QPoint(1 + 16 * time4[i].digitValue(), 1));
    return *this;
}

// The zone is not checked here and must be 1 .. 9; zone 3 reads the sheet from x 59 * 2 = 118.
ExpectedFace& ExpectedFace::flag(int zone)
{
    // Zone z: cell (59(z - 1), 0, 59z, 54) of flag.bmp onto (4, 4, 63, 58).
    copy(fixture::Flags, QRect(4, 4, 59, 54), QPoint(59 * (zone - 1), 0));
    return *this;
}

QString ExpectedFace::describe(const Pixel& p)
{
    switch (p.kind) {
    case Pixel::Copied:
        return QStringLiteral("sheet %1 (%2, %3)").arg(p.sheet).arg(p.x).arg(p.y);
    case Pixel::Colour:
        return colourText(p.colour);
    case Pixel::OneOfTwo:
        return colourText(p.colour) + QStringLiteral(" or ") + colourText(p.other);
    case Pixel::Ignored:
        break;
    }
    return QStringLiteral("anything");
}

bool ExpectedFace::ignored(int x, int y) const
{
    return at(x, y).kind == Pixel::Ignored;
}

bool ExpectedFace::shows(int x, int y, QRgb colour) const
{
    const Pixel& p = at(x, y);
    // The stored colours are opaque, so the alpha byte is forced to 0xFF first; a colour given
    // without alpha still matches.
    const QRgb got = colour | 0xFF000000;
    switch (p.kind) {
    case Pixel::Copied: {
        const fixture::Origin o = fixture::decode(got);
        return o.sheet == p.sheet && o.x == p.x && o.y == p.y;
    }
    case Pixel::Colour:
        return got == p.colour;
    case Pixel::OneOfTwo:
        return got == p.colour || got == p.other;
    case Pixel::Ignored:
        break;
    }
    return true;
}

QString ExpectedFace::compare(const QImage& screen, QPoint faceTopLeft, QRect region) const
{
    // at() does no bounds check, so the region is cut to the face before the loop.
    region &= QRect(0, 0, kWidth, kHeight);
    int wrong = 0;
    int compared = 0;
    QStringList examples;
    QRect wrongArea;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QPoint s = faceTopLeft + QPoint(x, y);
            if (!screen.rect().contains(s))
                continue;
            const Pixel& p = at(x, y);
            const QRgb got = screen.pixel(s) | 0xFF000000;
            bool ok = true;
            switch (p.kind) {
            case Pixel::Copied: {
                const fixture::Origin o = fixture::decode(got);
                ok = o.sheet == p.sheet && o.x == p.x && o.y == p.y;
                break;
            }
            case Pixel::Colour:
                ok = got == p.colour;
                break;
            case Pixel::OneOfTwo:
                ok = got == p.colour || got == p.other;
                break;
            case Pixel::Ignored:
                // This continues the pixel loop, not the switch: an ignored pixel counts neither
                // as compared nor as wrong.
                continue;
            }
            ++compared;
            if (ok)
                continue;
            ++wrong;
            // Uniting with a null rectangle gives the other one, so the first wrong pixel starts
            // the area and later ones widen it to their bounding box.
            wrongArea |= QRect(x, y, 1, 1);
            if (examples.size() < 6) {
                const fixture::Origin o = fixture::decode(got);
                examples << QStringLiteral("face (%1, %2): expected %3, screen %4 = sheet %5 (%6, %7)")
                                .arg(x)
                                .arg(y)
                                .arg(describe(p), colourText(got))
                                .arg(o.sheet)
                                .arg(o.x)
                                .arg(o.y);
            }
        }
    // A region that is empty or wholly off the screen counts as a failure; without this it would
    // pass as having no differences.
    if (compared == 0)
        return QStringLiteral("no face pixel of the region lies on the screen");
    if (wrong == 0)
        return {};
    return QStringLiteral("%1 of %2 face pixels differ, within face (%3, %4)..(%5, %6); e.g. %7")
        .arg(wrong)
        .arg(compared)
        .arg(wrongArea.left())
        .arg(wrongArea.top())
        .arg(wrongArea.right())
        .arg(wrongArea.bottom())
        .arg(examples.join(QStringLiteral("; ")));
}

ExpectedFace faceOfZoneAtSundayMorning(int zone)
{
    struct Moment {
        const char* date8;
        const char* time4;
        int weekday; // 1 = Sunday
    };
    // Indexed by the zone itself, so entry 0 is a blank that keeps 1 .. 9 in place. Zone 7 is 19
    // hours behind Sunday 09:05, which is Saturday 14:05: date 20240106, weekday 7.
    static const Moment moments[10] = {
        {},
        {"20240107", "0005", 1},
        {"20240107", "0105", 1},
        {"20240107", "0105", 1},
        {"20240107", "0805", 1},
        {"20240107", "0905", 1},
        {"20240107", "1005", 1},
        {"20240106", "1405", 7},
        {"20240106", "1605", 7},
        {"20240106", "1905", 7},
    };
    const Moment& m = moments[zone];
    return ExpectedFace().tick(QLatin1String(m.date8), QLatin1String(m.time4), m.weekday, Colon::Either).flag(zone);
}

} // namespace e2e
