/*
 * Assembles BMP files in memory from values taken as given, even where they disagree. The setters
 * store one value each and return the builder, so calls chain in any order, and build() turns what
 * is stored into bytes without changing it. Pixel data arrives ready-made from rgbRows, indexRows
 * or joined rle pieces; the caller must set the size, bit count and compression that match it.
 * rgb24 runs the whole path for a plain picture, and the functions at the end supply pictures,
 * indices and palettes to feed in.
 */
#include "BmpBuilder.h"

#include <initializer_list>

namespace fixture {

namespace {

// Low byte first, as BMP stores its numbers; bits above the low 16 are dropped, so 0x1234 becomes
// 34 12.
void putU16(QByteArray& b, std::uint32_t v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray& b, std::uint32_t v)
{
    putU16(b, v & 0xFFFF);
    putU16(b, v >> 16);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Rounds a row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, so 12 bytes.
int stride(int width, int bitCount)
{
    return ((width * bitCount + 31) / 32) * 4;
}

} // namespace

BmpBuilder& BmpBuilder::size(std::int32_t width, std::int32_t height)
{
    width_ = width;
    height_ = height;
    return *this;
}

BmpBuilder& BmpBuilder::bitCount(int bits)
{
    bitCount_ = bits;
    return *this;
}

BmpBuilder& BmpBuilder::headerSize(int bytes)
{
    headerSize_ = bytes;
    return *this;
}

BmpBuilder& BmpBuilder::compression(std::uint32_t compression)
{
    compression_ = compression;
    return *this;
}

BmpBuilder& BmpBuilder::planes(int planes)
{
    planes_ = planes;
    return *this;
}

BmpBuilder& BmpBuilder::palette(const QList<QRgb>& colours)
{
    palette_ = colours;
    return *this;
}

BmpBuilder& BmpBuilder::colorsUsed(std::uint32_t count)
{
    colorsUsed_ = count;
    return *this;
}

BmpBuilder& BmpBuilder::pixelData(const QByteArray& data)
{
    pixels_ = data;
    return *this;
}

QByteArray BmpBuilder::build() const
{
    const bool core = headerSize_ == 12;
    const int entrySize = core ? 3 : 4;
    // Only a 40-byte header has the masks behind it; from 52 bytes on they are part of the header.
    const int masks = (compression_ == BiBitFields && headerSize_ == 40) ? 12 : 0;
    // Has to count everything written ahead of the pixels: a 40-byte header with two palette
    // entries gives 14 + 40 + 0 + 8 = 62.
    const std::uint32_t dataOffset = 14 + headerSize_ + masks + entrySize * std::uint32_t(palette_.size());

    QByteArray b;
    b.append("BM");
    putU32(b, dataOffset + std::uint32_t(pixels_.size()));
    putU32(b, 0);
    putU32(b, dataOffset);

    // Built apart from b so that the zero padding below can measure the header alone.
    QByteArray h;
    putU32(h, std::uint32_t(headerSize_));
    // The 12-byte header keeps the low 16 bits of width and height and has no field for
    // compression_ or colorsUsed_.
    if (core) {
        putU16(h, std::uint32_t(width_));
        putU16(h, std::uint32_t(height_));
        putU16(h, std::uint32_t(planes_));
        putU16(h, std::uint32_t(bitCount_));
    } else {
        putU32(h, std::uint32_t(width_));
        putU32(h, std::uint32_t(height_));
        putU16(h, std::uint32_t(planes_));
        putU16(h, std::uint32_t(bitCount_));
        putU32(h, compression_);
        putU32(h, std::uint32_t(pixels_.size()));
        putU32(h, 3780);
        putU32(h, 3780);
        putU32(h, colorsUsed_);
        putU32(h, 0);
        if (headerSize_ >= 52) { // the V4/V5 colour masks, then colour space and the rest, zero
            putU32(h, 0x00FF0000);
            putU32(h, 0x0000FF00);
            putU32(h, 0x000000FF);
        }
        if (headerSize_ >= 56)
            putU32(h, 0);
        if (headerSize_ >= 60)
            putU32(h, 0x73524742); // 'sRGB'
        // A 108-byte header has 60 bytes by now and gets 48 zeros; a 40-byte one is already full.
        while (h.size() < headerSize_)
            h.append('\0');
    }
    b.append(h);
    if (masks) {
        putU32(b, 0x00FF0000);
        putU32(b, 0x0000FF00);
        putU32(b, 0x000000FF);
    }
    for (QRgb c : palette_) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        if (!core)
            b.append('\0');
    }
    b.append(pixels_);
    return b;
}

QByteArray BmpBuilder::rgbRows(const QImage& source, int bitCount, bool topDown)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    QByteArray out;
    for (int i = 0; i < h; ++i) {
        // The source row for stored row i: with h = 3 and bottom-up order, i = 0, 1, 2 reads y =
        // 2, 1, 0.
        const int y = topDown ? i : h - 1 - i;
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            row.append(char(qBlue(c)));
            row.append(char(qGreen(c)));
            row.append(char(qRed(c)));
            if (bitCount == 32)
                row.append('\0');
        }
        // Two pixels of 24 bits fill 6 of 8 bytes, so two zeros follow; rows of 32-bit pixels need
        // none.
        row.append(QByteArray(stride(w, bitCount) - row.size(), '\0'));
        out.append(row);
    }
    return out;
}

QByteArray BmpBuilder::indexRows(const std::vector<std::uint8_t>& indices, int width, int height, int bitCount,
                                 bool topDown)
{
    QByteArray out;
    for (int i = 0; i < height; ++i) {
        const int y = topDown ? i : height - 1 - i;
        QByteArray row(stride(width, bitCount), '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitCount;
            // The leftmost pixel takes the highest bits: at 4 bits x = 0 shifts by 4 and x = 1 by
            // 0. The bit count must divide 8, or an index would straddle two bytes.
            const int shift = 8 - bitCount - bit % 8;
            // The mask keeps an index too large for the bit count from spilling into its
            // neighbour's bits.
            const std::uint8_t v = indices[std::size_t(y * width + x)] & ((1 << bitCount) - 1);
            row[bit / 8] = char(std::uint8_t(row[bit / 8]) | (v << shift));
        }
        out.append(row);
    }
    return out;
}

QByteArray BmpBuilder::rgb24(const QImage& image)
{
    return BmpBuilder().size(image.width(), image.height()).bitCount(24).pixelData(rgbRows(image, 24)).build();
}

namespace rle {

// Both values become one byte each, so count must lie in 1 to 255; a 0 there introduces an escape.
QByteArray run(int count, std::uint8_t value)
{
    return bytes({count, value});
}

QByteArray endOfLine()
{
    return bytes({0, 0});
}

QByteArray endOfBitmap()
{
    return bytes({0, 1});
}

QByteArray delta(int right, int up)
{
    return bytes({0, 2, right, up});
}

// Needs 3 to 255 indices: the second byte is the count, and 0, 1 or 2 there would read as end of
// line, end of bitmap or delta.
QByteArray absolute8(const std::vector<std::uint8_t>& indices)
{
    QByteArray b = bytes({0, int(indices.size())});
    for (std::uint8_t i : indices)
        b.append(char(i));
    if (indices.size() % 2)
        b.append('\0');
    return b;
}

QByteArray absolute4(const std::vector<std::uint8_t>& indices)
{
    QByteArray b = bytes({0, int(indices.size())});
    QByteArray data;
    for (std::size_t i = 0; i < indices.size(); i += 2) {
        const int hi = indices[i] & 0x0F;
        // An odd count leaves the last low half zero; the count byte tells a reader to ignore it.
        const int lo = i + 1 < indices.size() ? indices[i + 1] & 0x0F : 0;
        data.append(char((hi << 4) | lo));
    }
    // The padding goes by bytes, not pixels: 5 indices pack into 3 bytes and get one zero, 3
    // indices fill 2 bytes and get none.
    if (data.size() % 2)
        data.append('\0');
    return b + data;
}

} // namespace rle

// Red depends on x alone and green on y alone. Up to x = 6 and y = 7 neither passes 255 (250 and
// 230), so each pixel names its column and row.
QImage pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(10 + 40 * x, 20 + 30 * y, 200 - 7 * x - 11 * y));
    return image;
}

// Each row starts 3 further on: with count 4, row 0 begins 0, 1, 2, 3 and row 1 begins 3, 0, 1, 2.
// With count 3 all rows would be alike. count must be 1 to 256 to fit a byte.
std::vector<std::uint8_t> indexPattern(int w, int h, int count)
{
    std::vector<std::uint8_t> v;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v.push_back(std::uint8_t((x + 3 * y) % count));
    return v;
}

// Red falls by one per entry, which keeps up to 256 colours distinct: entry 0 is (255, 0, 5),
// entry 1 is (254, 37, 96).
QList<QRgb> paletteOf(int count)
{
    QList<QRgb> p;
    for (int i = 0; i < count; ++i)
        p << qRgb(255 - i, (37 * i) & 0xFF, (91 * i + 5) & 0xFF);
    return p;
}

} // namespace fixture
