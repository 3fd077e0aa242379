#include "Flags.h"

#include "Paint.h"
#include "Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace skin {

namespace {

// Every flag is 55 pixels long (two pixels of well either side) and as high as its own proportions make it,
// centred in the cell's height; drawn in flag-local coordinates.
constexpr int flagLength = 55;

QPolygonF star(QPointF centre, double outer, double inner, int points)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        poly << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

void fillStar(QPainter& p, QPointF centre, double outer, double inner, int points, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(star(centre, outer, inner, points));
}

void fillDisc(QPainter& p, QPointF centre, double radius, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(centre, radius, radius);
}

// Horizontal stripes of equal height, their edges rounded to whole rows.
void stripes(QPainter& p, int height, std::initializer_list<QColor> colours)
{
    const int n = int(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const int top = int(std::lround(double(i) * height / n));
        const int bottom = int(std::lround(double(i + 1) * height / n));
        p.fillRect(QRect(0, top, flagLength, bottom - top), c);
        ++i;
    }
}

const QColor unionBlue{1, 33, 105};
const QColor unionRed{200, 16, 46};

// The union flag in a canton of w x h pixels at the origin: blue field, white and red saltires, the white-edged red
// cross. Proportions of the 1:2 pattern: white saltire 6/30 of the height, red 2/30, white cross 10/30, red 6/30.
void unionFlag(QPainter& p, int w, int h)
{
    p.save();
    p.setClipRect(0, 0, w, h);
    p.fillRect(0, 0, w, h, unionBlue);
    const QLineF d1(0, 0, w, h), d2(0, h, w, 0);
    p.setPen(QPen(Qt::white, h * 6.0 / 30, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(d1);
    p.drawLine(d2);
    p.setPen(QPen(unionRed, std::max(1.0, h * 2.0 / 30), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(d1);
    p.drawLine(d2);
    // The cross on whole pixels, so that its edges stay sharp.
    const int whiteW = 5, redW = 3, whiteH = 4, redH = 2;
    p.fillRect((w - whiteW) / 2, 0, whiteW, h, Qt::white);
    p.fillRect(0, (h - whiteH) / 2, w, whiteH, Qt::white);
    p.fillRect((w - redW) / 2, 0, redW, h, unionRed);
    p.fillRect(0, (h - redH) / 2, w, redH, unionRed);
    p.restore();
}

int england(QPainter& p)
{
    // St George's cross, 3:5; the cross is a fifth of the height wide.
    const int h = 33;
    p.fillRect(0, 0, flagLength, h, Qt::white);
    const QColor red{206, 17, 38};
    p.fillRect(24, 0, 7, h, red);
    p.fillRect(0, 13, flagLength, 7, red);
    return h;
}

int sweden(QPainter& p)
{
    // 10:16; the yellow cross splits the length 5:2:9 and the height 4:2:4.
    const int h = 35;
    p.fillRect(0, 0, flagLength, h, QColor(0, 106, 167));
    const QColor yellow{254, 204, 2};
    p.fillRect(17, 0, 7, h, yellow);
    p.fillRect(0, 14, flagLength, 7, yellow);
    return h;
}

int germany(QPainter& p)
{
    const int h = 33;
    stripes(p, h, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
    return h;
}

int singapore(QPainter& p)
{
    // 2:3; red over white, a white crescent and five white stars in a ring in the upper hoist.
    const int h = 36;
    p.fillRect(0, 0, flagLength, h / 2, QColor(238, 36, 57));
    p.fillRect(0, h / 2, flagLength, h - h / 2, Qt::white);
    const double cy = h / 4.0;
    fillDisc(p, QPointF(12.0, cy), 6.8, Qt::white);
    fillDisc(p, QPointF(14.6, cy), 6.2, QColor(238, 36, 57));
    const QPointF ring(17.2, cy + 0.3);
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        fillStar(p, ring + QPointF(3.4 * std::cos(a), 3.4 * std::sin(a)), 1.6, 0.7, 5, Qt::white);
    }
    return h;
}

int japan(QPainter& p)
{
    // 2:3; a red disc three fifths of the height across, in the centre.
    const int h = 37;
    p.fillRect(0, 0, flagLength, h, Qt::white);
    fillDisc(p, QPointF(flagLength / 2.0, h / 2.0), h * 3.0 / 10, QColor(188, 0, 45));
    return h;
}

int australia(QPainter& p)
{
    // 1:2; blue ensign: the union flag in the upper hoist, the seven-pointed Commonwealth star below it and the
    // Southern Cross in the fly.
    const int h = 28;
    p.fillRect(0, 0, flagLength, h, unionBlue);
    unionFlag(p, 27, 14);
    fillStar(p, QPointF(13.75, 21.0), 4.4, 2.0, 7, Qt::white);
    const QPointF alpha(41.25, 23.5), beta(34.6, 13.0), gamma(41.25, 4.8), delta(47.4, 11.2), epsilon(44.2, 16.4);
    for (QPointF s : {alpha, beta, gamma, delta})
        fillStar(p, s, 2.4, 1.1, 7, Qt::white);
    fillStar(p, epsilon, 1.5, 0.7, 5, Qt::white);
    return h;
}

int hawaii(QPainter& p)
{
    // 1:2; eight stripes white, red and blue from the top, and the union flag over the upper four.
    const int h = 28;
    const QColor white = Qt::white, red{206, 17, 38}, blue{0, 40, 104};
    stripes(p, h, {white, red, blue, white, red, blue, white, red});
    unionFlag(p, 27, 14);
    return h;
}

int washington(QPainter& p)
{
    // Dark green with the state seal in the centre: a gold ring lettered round its edge and the portrait of the
    // first president in the middle, here as a dark bust on a pale ground.
    const int h = 35;
    const QColor green{0, 98, 65}, gold{238, 190, 40}, dark{28, 36, 30}, pale{236, 232, 214};
    p.fillRect(0, 0, flagLength, h, green);
    const QPointF c(flagLength / 2.0, h / 2.0);
    fillDisc(p, c, 13.0, dark);
    fillDisc(p, c, 12.0, gold);
    // The lettering of the ring, as a dotted band.
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * std::numbers::pi / 28;
        if (i >= 12 && i <= 16)
            continue; // the gap under the portrait where the year stands
        fillDisc(p, c + QPointF(10.2 * std::cos(a), 10.2 * std::sin(a)), 0.55, dark);
    }
    fillDisc(p, c, 8.6, dark);
    fillDisc(p, c, 7.8, pale);
    p.save();
    QPainterPath inner;
    inner.addEllipse(c, 7.8, 7.8);
    p.setClipPath(inner);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(c + QPointF(0, 7.4), 6.4, 5.0); // coat
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(c + QPointF(-0.6, -1.4), 3.6, 4.0); // powdered hair
    p.setBrush(QColor(222, 170, 140));
    p.drawEllipse(c + QPointF(0.4, -0.6), 2.6, 3.4); // face
    p.restore();
    return h;
}

int unitedStates(QPainter& p)
{
    // 10:19; thirteen stripes red and white, and the blue union over the upper seven, a field of white stars that
    // at this size becomes a regular sprinkle of points.
    const int h = 29;
    const QColor red{178, 34, 52}, white = Qt::white, blue{60, 59, 110};
    stripes(p, h, {red, white, red, white, red, white, red, white, red, white, red, white, red});
    const int unionH = int(std::lround(7.0 * h / 13)), unionW = 22;
    p.fillRect(0, 0, unionW, unionH, blue);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col) {
            const int x = 2 + 4 * col + 2 * (row % 2), y = 1 + 2 * row;
            if (x < unionW - 1 && y < unionH - 1)
                p.fillRect(x, y, 1, 1, white);
        }
    return h;
}

using FlagPainter = int (*)(QPainter&);

struct ZoneFlag {
    Zone zone;
    FlagPainter paint;
};

const ZoneFlag zoneFlags[zoneCount] = {
    {{u"Ｅ", "England (London), UTC+0"}, england},
    {{u"Ｓ", "Sweden (Stockholm), UTC+1"}, sweden},
    {{u"Ｇ", "Germany (Berlin), UTC+1"}, germany},
    {{u"Ｓ", "Singapore, UTC+8"}, singapore},
    {{u"Ｊ", "Japan (Tokyo), UTC+9"}, japan},
    {{u"Ａ", "Australia (Sydney, Canberra), UTC+10"}, australia},
    {{u"Ｈ", "Hawaii (Honolulu), UTC-10"}, hawaii},
    {{u"Ｗ", "Washington State (Seattle), UTC-8"}, washington},
    {{u"Ｅ", "Eastern United States (New York), UTC-5"}, unitedStates},
};

} // namespace

const Zone* zones()
{
    static Zone list[zoneCount];
    for (int i = 0; i < zoneCount; ++i)
        list[i] = zoneFlags[i].zone;
    return list;
}

QImage flagSheet()
{
    QImage sheet = newImage(zoneCount * flagSize.width(), flagSize.height(), colours().flagWell);
    for (int z = 1; z <= zoneCount; ++z) {
        // Each flag is drawn on its own canvas first, to learn its height, then placed in the middle of its cell.
        QImage flag = newImage(flagLength, flagSize.height(), colours().flagWell);
        int h = 0;
        {
            QPainter p(&flag);
            p.setRenderHint(QPainter::Antialiasing, true);
            h = zoneFlags[z - 1].paint(p);
        }
        const int left = (z - 1) * flagSize.width() + (flagSize.width() - flagLength) / 2;
        const int top = (flagSize.height() - h) / 2;
        QPainter p(&sheet);
        p.drawImage(QPoint(left, top), flag, QRect(0, 0, flagLength, h));
    }
    return sheet;
}

QImage flagCell(const QImage& sheet, int zone)
{
    return sheet.copy((zone - 1) * flagSize.width(), 0, flagSize.width(), flagSize.height());
}

} // namespace skin
