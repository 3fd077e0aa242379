// Writes the fuzzing seed corpus: small picture files of every kind Qt's BMP reader knows (1, 4, 8, 24 and 32 bits,
// 16 and 32 bits with bit fields, RLE4 and RLE8, 12- and 40-byte headers, and the 64-, 108- and 124-byte headers the
// loader refuses), each valid, and broken variants of them (cut short, wrong sizes, streams that stop or run wild).
//
//   make_seeds OUTPUT_DIR
#include "BmpBuilder.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <vector>

using fixture::BmpBuilder;
namespace rle = fixture::rle;

namespace {

// Set once in main, before the first seed is written; seed() resolves each file name against it.
QDir out;
int written = 0;

// Writes one corpus file, replacing one of the same name, and ends the program with status 1 if it
// can't be opened or the write comes up short, so a partial corpus never passes for a finished
// one.
void seed(const char* name, const QByteArray& bytes)
{
    QFile file(out.filePath(QString::fromLatin1(name) + QStringLiteral(".bmp")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_seeds: cannot write %s\n", name);
        std::exit(1);
    }
    ++written;
}

// Overwrites four bytes in place, lowest byte first whatever the host's byte order: 0xF800 becomes
// 00 F8 00 00. The caller must make sure that at + 4 does not pass the end of b.
void putU32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

using fixture::indexPattern;
using fixture::paletteOf;
using fixture::pattern;

// 16-bit pixels, 5-6-5 or 5-5-5, rows padded to 4 bytes, bottom row first.
QByteArray rows16(int w, int h)
{
    QByteArray pixels;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < w; ++x) {
            // A fixed formula, so each run writes the same bytes: x = 1, y = 1 gives 3090, or
            // 0x0C12, stored as 12 0C.
            const std::uint16_t v = std::uint16_t((x * 2113 + y * 977) & 0xFFFF);
            row.append(char(v & 0xFF));
            row.append(char(v >> 8));
        }
        // Seven pixels take 14 bytes and get two of padding, so three rows make 48 bytes.
        while (row.size() % 4)
            row.append('\0');
        pixels.append(row);
    }
    return pixels;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds OUTPUT_DIR\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;

    // An odd width makes padding necessary: a 24-bit row has 21 bytes of pixels and is stored in
    // 24, and a 4-bit row ends in half a byte.
    const int w = 7, h = 3;
    const QImage rgb = pattern(w, h);

    // Valid, directly coded.
    seed("rgb24", BmpBuilder::rgb24(rgb));
    // A negative height announces that the top row comes first, so the rows have to be laid out in
    // that order too.
    seed("rgb24-topdown", BmpBuilder().size(w, -h).bitCount(24).pixelData(BmpBuilder::rgbRows(rgb, 24, true)).build());
    seed("rgb24-core",
         BmpBuilder().headerSize(12).size(w, h).bitCount(24).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());
    seed("rgb32", BmpBuilder().size(w, h).bitCount(32).pixelData(BmpBuilder::rgbRows(rgb, 32)).build());
    seed("rgb32-bitfields", BmpBuilder()
                                .size(w, h)
                                .bitCount(32)
                                .compression(fixture::BiBitFields)
                                .pixelData(BmpBuilder::rgbRows(rgb, 32))
                                .build());
    {
        // The builder writes 8-8-8 masks; 16 bits needs 5-6-5 (and 5-5-5 without bit fields).
        QByteArray b =
            BmpBuilder().size(w, h).bitCount(16).compression(fixture::BiBitFields).pixelData(rows16(w, h)).build();
        // The three masks follow the 14-byte file header and the 40-byte info header, hence
        // offsets 54, 58 and 62 for red, green and blue.
        putU32(b, 54, 0xF800);
        putU32(b, 58, 0x07E0);
        putU32(b, 62, 0x001F);
        seed("rgb16-bitfields-565", b);
        // The same pixel bytes without masks, which the format then defines as 5-5-5.
        seed("rgb16-555", BmpBuilder().size(w, h).bitCount(16).pixelData(rows16(w, h)).build());
    }
    seed("rgb24-1x1", BmpBuilder::rgb24(pattern(1, 1)));

    // Valid, with a palette.
    for (const int bits : {1, 4, 8}) {
        // 2, 16 or 256 palette entries, the full number for the depth.
        const int colours = 1 << bits;
        const auto indices = indexPattern(w, h, colours);
        const QByteArray pixels = BmpBuilder::indexRows(indices, w, h, bits);
        const QByteArray name = "pal" + QByteArray::number(bits);
        seed(name, BmpBuilder().size(w, h).bitCount(bits).palette(paletteOf(colours)).pixelData(pixels).build());
        seed(name + "-core", BmpBuilder()
                                 .headerSize(12)
                                 .size(w, h)
                                 .bitCount(bits)
                                 .palette(paletteOf(colours))
                                 .pixelData(pixels)
                                 .build());
        seed(name + "-topdown", BmpBuilder()
                                    .size(w, -h)
                                    .bitCount(bits)
                                    .palette(paletteOf(colours))
                                    .pixelData(BmpBuilder::indexRows(indices, w, h, bits, true))
                                    .build());
    }
    // The header's count shortens the palette to three entries instead of the 256 that 8 bits
    // imply.
    seed("pal8-3-used", BmpBuilder()
                            .size(w, h)
                            .bitCount(8)
                            .colorsUsed(3)
                            .palette(paletteOf(3))
                            .pixelData(BmpBuilder::indexRows(indexPattern(w, h, 3), w, h, 8))
                            .build());

    // Run-length encoded.
    const auto rle8 = [&](const QByteArray& stream) {
        return BmpBuilder()
            .size(w, h)
            .bitCount(8)
            .compression(fixture::BiRle8)
            .palette(paletteOf(256))
            .pixelData(stream)
            .build();
    };
    const auto rle4 = [&](const QByteArray& stream) {
        return BmpBuilder()
            .size(w, h)
            .bitCount(4)
            .compression(fixture::BiRle4)
            .palette(paletteOf(16))
            .pixelData(stream)
            .build();
    };
    // Each line adds up to exactly seven pixels: 7, then 3 + 4, then 7.
    seed("rle8-runs", rle8(rle::run(7, 1) + rle::endOfLine() + rle::run(3, 2) + rle::run(4, 3) + rle::endOfLine() +
                           rle::run(7, 4) + rle::endOfLine() + rle::endOfBitmap()));
    // Five literal pixels and a run of two fill the first row. The delta then goes from the start
    // of the second row to column 2 of the third, so the second row gets no pixels from the
    // stream.
    seed("rle8-absolute", rle8(rle::absolute8({1, 2, 3, 4, 5}) + rle::run(2, 9) + rle::endOfLine() + rle::delta(2, 1) +
                               rle::run(3, 7) + rle::endOfBitmap()));
    seed("rle8-early-end", rle8(rle::run(3, 5) + rle::endOfBitmap()));
    // A 4-bit run alternates its two halves: 0x12 over seven pixels gives 1 2 1 2 1 2 1.
    seed("rle4-runs", rle4(rle::run(7, 0x12) + rle::endOfLine() + rle::absolute4({1, 2, 3, 4, 5}) + rle::endOfLine() +
                           rle::delta(1, 0) + rle::run(5, 0x34) + rle::endOfLine() + rle::endOfBitmap()));
    // Skips to column 3 of the last row, where the run of four ends exactly at the right edge.
    seed("rle4-delta", rle4(rle::delta(3, 2) + rle::run(4, 0xAB) + rle::endOfBitmap()));

    // The larger headers: refused by the loader, read by Qt's reader had it been asked.
    for (const int size : {64, 108, 124})
        seed(qPrintable(QStringLiteral("header%1").arg(size)),
             BmpBuilder().headerSize(size).size(w, h).bitCount(24).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());

    // Broken.
    const QByteArray good = BmpBuilder::rgb24(rgb);
    // Ends just before the field that holds the pixel data's offset.
    seed("cut-file-header", good.left(10));
    // 14 bytes of file header and 16 of the 40 info bytes: the cut falls after the bit count,
    // before the compression.
    seed("cut-info-header", good.left(30));
    // The last stored row loses its three padding bytes and two bytes of its last pixel.
    seed("cut-pixels", good.left(good.size() - 5));
    seed("no-pixels", good.left(54));
    // Keeps 100 bytes of palette, 25 of the 256 entries.
    seed("cut-palette", BmpBuilder()
                            .size(w, h)
                            .bitCount(8)
                            .palette(paletteOf(256))
                            .pixelData(BmpBuilder::indexRows(indexPattern(w, h, 256), w, h, 8))
                            .build()
                            .left(14 + 40 + 100));
    // Ten thousand million pixels: the product does not fit in 32 bits, so a size check has to
    // multiply in a wider type.
    seed("absurd-size", BmpBuilder().size(100000, 100000).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());
    seed("claims-more-rows", BmpBuilder().size(w, 40).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());
    seed("zero-width", BmpBuilder().size(0, h).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());
    // INT32_MIN has no positive counterpart in 32 bits, so negating it to get the row count would
    // overflow.
    seed("most-negative-height", BmpBuilder().size(w, INT32_MIN).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());
    seed("bits7", BmpBuilder().size(w, h).bitCount(7).pixelData(BmpBuilder::rgbRows(rgb, 24)).build());
    // At four bytes an entry, this count wraps to 0xFFFFFFFC in 32-bit arithmetic, while only four
    // entries are there.
    seed("colors-used-huge", BmpBuilder()
                                 .size(w, h)
                                 .bitCount(8)
                                 .colorsUsed(0xFFFFFFFFu)
                                 .palette(paletteOf(4))
                                 .pixelData(BmpBuilder::indexRows(indexPattern(w, h, 4), w, h, 8))
                                 .build());
    {
        QByteArray b = good;
        // Read as a signed 32-bit number, this offset is -16.
        putU32(b, 10, 0xFFFFFFF0u); // pixel data far beyond the end
        seed("offset-past-end", b);
    }
    seed("rle8-stops-short", rle8(rle::run(4, 1) + rle::endOfLine()));
    // Each pair of bytes is a run of 255 pixels, 2000 runs for a picture seven wide, and no end
    // marker follows.
    seed("rle8-far-past-edge", rle8(QByteArray(4000, '\xff')));
    // The delta leaves the picture on both axes before the run tries to write.
    seed("rle8-big-delta", rle8(rle::delta(255, 255) + rle::run(9, 1) + rle::endOfBitmap()));
    // The format allows run-length encoding only with the bottom row first.
    seed("rle4-topdown", BmpBuilder()
                             .size(w, -h)
                             .bitCount(4)
                             .compression(fixture::BiRle4)
                             .palette(paletteOf(16))
                             .pixelData(rle::run(7, 0x12) + rle::endOfBitmap())
                             .build());
    seed("rle-wrong-depth", BmpBuilder()
                                .size(w, h)
                                .bitCount(24)
                                .compression(fixture::BiRle8)
                                .pixelData(rle::run(7, 1) + rle::endOfBitmap())
                                .build());
    seed("bitfields-24", BmpBuilder()
                             .size(w, h)
                             .bitCount(24)
                             .compression(fixture::BiBitFields)
                             .pixelData(BmpBuilder::rgbRows(rgb, 24))
                             .build());
    {
        QByteArray b = BmpBuilder()
                           .size(w, h)
                           .bitCount(32)
                           .compression(fixture::BiBitFields)
                           .pixelData(BmpBuilder::rgbRows(rgb, 32))
                           .build();
        // Red has no bits at all, green has all 32, and blue has only the two outermost, which are
        // not contiguous and overlap green. Code that derives shifts and widths from masks must
        // cope with each.
        putU32(b, 54, 0);
        putU32(b, 58, 0xFFFFFFFFu);
        putU32(b, 62, 0x80000001u);
        seed("bitfields-odd-masks", b);
    }
    {
        // A valid picture of another format; seed() still gives it the .bmp ending, so only its
        // content tells it apart.
        QByteArray png;
        QImage img = pattern(4, 4);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        seed("png", png);
    }
    std::printf("%d seeds written to %s\n", written, argv[1]);
    return 0;
}
