#pragma once
// Builds Windows BMP files byte by byte, including the ones a careful reader must refuse: other header sizes, RLE
// streams that skip pixels or stop short, sizes that do not match the data. Tests use it for small hand-made
// pictures; the fuzzing seeds come from it too.
#include <QByteArray>
#include <QImage>
#include <QList>

#include <cstdint>
#include <vector>

namespace fixture {

enum BmpCompression : std::uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitFields = 3 };

class BmpBuilder {
public:
    // Width and height as written to the header; a negative height means rows stored top-down.
    BmpBuilder& size(std::int32_t width, std::int32_t height);
    BmpBuilder& bitCount(int bits);
    // 12 (core header), 40, 64, 108 or 124 bytes.
    BmpBuilder& headerSize(int bytes);
    BmpBuilder& compression(std::uint32_t compression);
    BmpBuilder& planes(int planes);
    // Palette written after the header: 4 bytes an entry, 3 with the 12-byte header.
    BmpBuilder& palette(const QList<QRgb>& colours);
    // The header's count of palette entries (0 means "all that the bit count allows").
    BmpBuilder& colorsUsed(std::uint32_t count);
    // Pixel data exactly as stored after the palette.
    BmpBuilder& pixelData(const QByteArray& data);

    QByteArray build() const;

    // Rows of RGB pixels (24 or 32 bits), padded to 4 bytes, bottom row first unless topDown.
    static QByteArray rgbRows(const QImage& image, int bitCount, bool topDown = false);
    // Rows of palette indices (1, 4 or 8 bits each, packed high bits first), padded to 4 bytes. indices holds
    // width x height values, top row first; the rows are stored bottom row first unless topDown.
    static QByteArray indexRows(const std::vector<std::uint8_t>& indices, int width, int height, int bitCount,
                                bool topDown = false);

    // A complete 24-bit file of image (40-byte header, bottom-up).
    static QByteArray rgb24(const QImage& image);

private:
    std::int32_t width_ = 1;
    std::int32_t height_ = 1;
    int bitCount_ = 24;
    int headerSize_ = 40;
    std::uint32_t compression_ = BiRgb;
    int planes_ = 1;
    QList<QRgb> palette_;
    std::uint32_t colorsUsed_ = 0;
    QByteArray pixels_;
};

// RLE stream pieces: a run of count pixels of one value (for RLE4 the value holds two alternating indices), end of
// line, end of picture, a move right and up, and an absolute run (padded to an even number of bytes).
namespace rle {
QByteArray run(int count, std::uint8_t value);
QByteArray endOfLine();
QByteArray endOfBitmap();
QByteArray delta(int right, int up);
QByteArray absolute8(const std::vector<std::uint8_t>& indices);
QByteArray absolute4(const std::vector<std::uint8_t>& indices);
} // namespace rle

// Test pictures. pattern: a small picture whose pixels all differ, so that a swapped row, column or channel
// shows. indexPattern: palette indices of a w x h picture, top row first, cycling through count colours.
// paletteOf: count distinct colours.
QImage pattern(int w, int h);
std::vector<std::uint8_t> indexPattern(int w, int h, int count);
QList<QRgb> paletteOf(int count);

} // namespace fixture
