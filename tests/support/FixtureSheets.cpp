/*
 * Makes pictures whose colours carry their own coordinates, and stores them as BMP files.
 * makeSheet paints each pixel through encode, writeBmp24 writes the result, and decode turns a
 * colour found later back into sheet and position. encode and decode share one bit layout and must
 * change together. writeAllSheets takes names and sizes from the same table that sheetSpecs hands
 * out.
 */
#include "FixtureSheets.h"

#include <QDir>
#include <QFile>

namespace fixture {

namespace {

const SheetSpec kSpecs[5] = {
    {Face, "bd.bmp", 186, 84},        {Flags, "flag.bmp", 531, 54},  {SmallDigits, "ns.bmp", 121, 20},
    {LargeDigits, "nl.bmp", 161, 26}, {Weekdays, "yo.bmp", 190, 28},
};

void putU16(QByteArray& b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray& b, quint32 v)
{
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

} // namespace

const SheetSpec* sheetSpecs()
{
    return kSpecs;
}

// Holds x below 4096 and y below 256. Flags at (530, 53): 530 is 0x212, so red is 0x12, green 53
// and blue 0x22, sheet 2 above the high bits of x.
QRgb encode(Sheet sheet, int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, (int(sheet) << 4) | ((x >> 8) & 0x0F));
}

Origin decode(QRgb colour)
{
    const int blue = qBlue(colour);
    const int sheet = blue >> 4;
    // Black gives sheet 0 and white 15; both come back as the default Origin.
    if (sheet < Face || sheet > Weekdays)
        return {};
    return {sheet, qRed(colour) | ((blue & 0x0F) << 8), qGreen(colour)};
}

QImage makeSheet(Sheet sheet, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, encode(sheet, x, y));
    return image;
}

bool writeBmp24(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // For 531 pixels this is 1596 bytes, 1593 of colour and 3 of padding.
    const int stride = ((w * 24 + 31) / 32) * 4;
    QByteArray b;
    b.append("BM");
    putU32(b, quint32(14 + 40 + stride * h));
    putU32(b, 0);
    putU32(b, 14 + 40);
    putU32(b, 40);
    putU32(b, quint32(w));
    putU32(b, quint32(h));
    putU16(b, 1);
    putU16(b, 24);
    putU32(b, 0);
    putU32(b, quint32(stride * h));
    putU32(b, 3780);
    putU32(b, 3780);
    putU32(b, 0);
    putU32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        // The cast holds because Format_RGB32 stores one QRgb per pixel, which the conversion
        // above ensures.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            row.append(char(qBlue(line[x])));
            row.append(char(qGreen(line[x])));
            row.append(char(qRed(line[x])));
        }
        row.append(QByteArray(stride - row.size(), '\0'));
        b.append(row);
    }
    QFile f(path);
    // False when the file cannot be opened or takes fewer bytes than given; an existing file is
    // replaced.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

void writeAllSheets(const QString& dir)
{
    QDir().mkpath(dir);
    for (int i = 0; i < 5; ++i) {
        const SheetSpec& s = kSpecs[i];
        writeBmp24(makeSheet(s.sheet, s.width, s.height), dir + QLatin1Char('/') + QLatin1String(s.fileName));
    }
}

} // namespace fixture
