#include "Paint.h"

#include "Palette.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace skin {

namespace {
constexpr int dotsPerMeter96Dpi = 3780;
} // namespace

QImage newImage(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter96Dpi);
    image.setDotsPerMeterY(dotsPerMeter96Dpi);
    image.fill(fill);
    return image;
}

void saveBmp(const QImage& image, const QString& path)
{
    // Qt writes an RGB32 image as 24 bits a pixel with a BITMAPINFOHEADER, bottom-up, rows padded to four bytes.
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(dotsPerMeter96Dpi);
    rgb.setDotsPerMeterY(dotsPerMeter96Dpi);
    QImageWriter writer(path, "BMP");
    if (!writer.write(rgb))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void savePng(const QImage& image, const QString& path)
{
    // RGB888 has no alpha channel, so the PNG carries none either.
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(dotsPerMeter96Dpi);
    rgb.setDotsPerMeterY(dotsPerMeter96Dpi);
    QImageWriter writer(path, "PNG");
    if (!writer.write(rgb))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
}

void bevelOutside(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    const int l = r.left() - 1, t = r.top() - 1, rr = r.right() + 1, b = r.bottom() + 1;
    p.fillRect(QRect(QPoint(l, t), QPoint(rr - 1, t)), topLeft);
    p.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), topLeft);
    p.fillRect(QRect(QPoint(l, b), QPoint(rr, b)), bottomRight);
    p.fillRect(QRect(QPoint(rr, t), QPoint(rr, b)), bottomRight);
}

QFont gothic(const char* family, int pixelSize, bool antialias)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    int strategy = QFont::NoFontMerging | QFont::NoSubpixelAntialias;
    strategy |= antialias ? QFont::PreferAntialias : QFont::NoAntialias;
    font.setStyleStrategy(QFont::StyleStrategy(strategy));
    const QString got = QFontInfo(font).family();
    if (got != font.family())
        throw std::runtime_error("font " + std::string(family) + " is not installed (got " + got.toStdString() +
                                 "); install fonts-ipafont-gothic");
    return font;
}

void drawCentredInk(QPainter& p, const QFont& font, const QString& text, int cx2, int cy2, const QColor& colour,
                    double weight)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The outline's bounds stand for the ink; centring on them rather than on the advance keeps narrow and wide
    // glyphs alike in the middle of their boxes. Rounded to whole pixels so that stems stay sharp.
    const QRectF ink = path.boundingRect();
    const double x = std::round((cx2 / 2.0) - ink.center().x());
    const double y = std::round((cy2 / 2.0) - ink.center().y());
    p.save();
    if (weight <= 0) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPointF(x, y), text);
    } else {
        // Heavier strokes than the font's own: the outline filled and traced with a pen of the extra width.
        p.translate(x, y);
        p.setPen(QPen(colour, weight, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(path);
    }
    p.restore();
}

namespace {
const Colours* drawn = &day;
} // namespace

const Colours& colours()
{
    return *drawn;
}

void drawWith(const Colours& chosen)
{
    drawn = &chosen;
}

} // namespace skin
