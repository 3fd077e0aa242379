#include "face/BmpLoader.h"

#include "face/PictureErrors.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace face {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr qint64 kMaxFileSize = qint64(256) << 20;

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

std::uint32_t u16(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t u32(const QByteArray& b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

[[noreturn]] void invalid()
{
    throw face::InvalidBitmapError();
}

struct Header {
    std::uint32_t headerSize = 0;
    qint64 width = 0;
    qint64 height = 0; // rows, always positive
    bool topDown = false;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = Rgb;
    qint64 paletteEntries = 0;
    int paletteEntrySize = 4;
    qint64 dataStart = 0; // where the reader finds the first pixel row
};

Header readHeader(const QByteArray& bytes)
{
    if (bytes.size() < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        invalid();
    Header h;
    h.headerSize = u32(bytes, kFileHeaderSize);
    if (h.headerSize != kInfoHeaderSize && h.headerSize != kCoreHeaderSize)
        invalid();
    if (bytes.size() < kFileHeaderSize + qint64(h.headerSize))
        invalid();
    const qsizetype at = kFileHeaderSize + 4;
    std::uint32_t planes = 0;
    qint64 colorsUsed = 0;
    if (h.headerSize == kCoreHeaderSize) {
        h.width = u16(bytes, at);
        h.height = u16(bytes, at + 2);
        planes = u16(bytes, at + 4);
        h.bitCount = u16(bytes, at + 6);
        h.paletteEntrySize = 3;
    } else {
        h.width = std::int32_t(u32(bytes, at));
        const std::int32_t height = std::int32_t(u32(bytes, at + 4));
        h.topDown = height < 0;
        h.height = height < 0 ? -qint64(height) : qint64(height);
        planes = u16(bytes, at + 8);
        h.bitCount = u16(bytes, at + 10);
        h.compression = u32(bytes, at + 12);
        colorsUsed = u32(bytes, at + 28);
    }
    if (planes != 1 || h.width <= 0 || h.height <= 0 || h.width > kMaxBitmapSide || h.height > kMaxBitmapSide ||
        h.width * h.height > kMaxBitmapPixels)
        invalid();
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        invalid();
    }
    const bool ok = h.compression == Rgb || (h.compression == Rle8 && h.bitCount == 8 && !h.topDown) ||
                    (h.compression == Rle4 && h.bitCount == 4 && !h.topDown) ||
                    (h.compression == BitFields && (h.bitCount == 16 || h.bitCount == 32));
    if (!ok)
        invalid();
    if (h.bitCount <= 8) {
        h.paletteEntries = colorsUsed ? colorsUsed : (qint64(1) << h.bitCount);
        if (h.paletteEntries > 256)
            invalid();
    }
    const qint64 masks = (h.compression == BitFields) ? 12 : 0;
    const qint64 afterPalette = kFileHeaderSize + h.headerSize + masks + h.paletteEntries * h.paletteEntrySize;
    if (afterPalette > bytes.size())
        invalid();
    const qint64 offset = u32(bytes, 10);
    h.dataStart = offset > afterPalette ? offset : afterPalette;
    if (h.dataStart > bytes.size())
        invalid();
    return h;
}

QList<QRgb> readPalette(const QByteArray& bytes, const Header& h)
{
    QList<QRgb> colors;
    const qint64 start = kFileHeaderSize + h.headerSize;
    for (qint64 i = 0; i < h.paletteEntries; ++i) {
        const qint64 p = start + i * h.paletteEntrySize;
        colors.append(qRgb(std::uint8_t(bytes[p + 2]), std::uint8_t(bytes[p + 1]), std::uint8_t(bytes[p])));
    }
    return colors;
}

// Run-length encoded pixels, bottom-up. Every pixel that the stream does not reach keeps colour index 0; a stream
// cut short is invalid.
QImage decodeRle(const QByteArray& bytes, const Header& h)
{
    const int w = int(h.width);
    const int rows = int(h.height);
    QImage image(w, rows, QImage::Format_Indexed8);
    if (image.isNull())
        invalid();
    image.fill(0);
    image.setColorTable(readPalette(bytes, h));
    const bool four = h.compression == Rle4;
    qint64 pos = h.dataStart;
    const qint64 end = bytes.size();
    auto next = [&]() -> int {
        if (pos >= end)
            invalid();
        return std::uint8_t(bytes[pos++]);
    };
    int x = 0;
    int y = 0; // counted from the bottom row
    // The column stops at the right edge: pixels and moves beyond it are dropped, and a long enough stream of them
    // would otherwise carry it past the largest int and back to a negative index.
    auto put = [&](int index) {
        if (x < w && y < rows)
            image.scanLine(rows - 1 - y)[x] = std::uint8_t(index);
        if (x < w)
            ++x;
    };
    while (y < rows) {
        const int count = next();
        const int value = next();
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            x = std::min(x + next(), w);
            y += next();
        } else { // absolute run of `value` pixels, padded to a 16-bit boundary
            const int n = value;
            const int dataBytes = four ? (n + 1) / 2 : n;
            int b = 0;
            for (int i = 0; i < n; ++i) {
                if (!four)
                    b = next();
                else if ((i & 1) == 0)
                    b = next();
                put(four ? ((i & 1) ? b & 0x0F : b >> 4) : b);
            }
            if (dataBytes & 1)
                next();
        }
    }
    // The palette has at least one colour (readHeader); indices beyond it read as its last, as Qt's conversion does.
    return image;
}

} // namespace

QImage decodeBmp(const QByteArray& bytes)
{
    const Header h = readHeader(bytes);
    QImage image;
    if (h.compression == Rle8 || h.compression == Rle4) {
        image = decodeRle(bytes, h);
    } else {
        const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
        if (h.dataStart + stride * h.height > bytes.size())
            invalid(); // the file lacks pixel rows its header claims
        // Qt's own BMP reader and no other: the bytes are not offered to every image format's reader to sniff, so
        // no other format's code ever sees them (nor is loaded for them).
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setAutoDetectImageFormat(false);
        if (!reader.read(&image) || image.width() != h.width || image.height() != h.height)
            invalid();
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        invalid();
    return image;
}

namespace {

// The bytes of a picture file. Only a regular file is read: a folder, a pipe or a device by that name cannot be
// opened as a picture (a pipe would block the clock's start for ever).
QByteArray readPictureFile(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        throw face::FileOpenError(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw face::FileOpenError(fileName);
    if (file.size() > kMaxFileSize)
        invalid();
    return file.readAll();
}

} // namespace

QImage loadBmpFile(const QString& fileName)
{
    return decodeBmp(readPictureFile(fileName));
}

QImage decodePng(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own PNG reader and no other, as for BMP; the size the header claims is checked before any pixel is made.
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxBitmapSide || size.height() > kMaxBitmapSide ||
        qint64(size.width()) * size.height() > kMaxBitmapPixels)
        invalid();
    QImage image;
    if (!reader.read(&image) || image.size() != size)
        invalid();
    // Transparency is flattened onto black: the face is drawn opaque, and a clear pixel shows as the black around
    // a face picture smaller than the face.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::black);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

namespace {

// The width and height a picture's header claims; none where the header is not one the loaders read (they then
// refuse the file themselves).
std::optional<QSize> headerSize(QFile& file, bool png)
{
    if (png) {
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        const QSize size = reader.size();
        return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
    }
    const QByteArray head = file.peek(kFileHeaderSize + 12);
    if (head.size() < kFileHeaderSize + 12 || head[0] != 'B' || head[1] != 'M')
        return std::nullopt;
    const qsizetype at = kFileHeaderSize + 4;
    switch (u32(head, kFileHeaderSize)) {
    case kCoreHeaderSize:
        if (u16(head, at) == 0 || u16(head, at + 2) == 0)
            return std::nullopt;
        return QSize(int(u16(head, at)), int(u16(head, at + 2)));
    case kInfoHeaderSize: {
        const std::int32_t width = std::int32_t(u32(head, at));
        const std::int32_t height = std::int32_t(u32(head, at + 4));
        // The most negative height has no positive counterpart: the decoder refuses it.
        if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
        return QSize(width, height < 0 ? -height : height);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

QImage loadSheetFile(const QString& fileName, QSize needed, SheetFit fit)
{
    const bool png = fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    {
        if (!QFileInfo(fileName).isFile())
            throw face::FileOpenError(fileName);
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw face::FileOpenError(fileName);
        if (const std::optional<QSize> size = headerSize(file, png)) {
            const bool fits = fit == SheetFit::Exactly
                                  ? *size == needed
                                  : size->width() <= needed.width() && size->height() <= needed.height();
            if (!fits)
                throw SheetSizeError(fileName, *size, needed, fit == SheetFit::Exactly);
        }
    }
    return loadPictureFile(fileName);
}

QImage loadPictureFile(const QString& fileName)
{
    if (!fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return loadBmpFile(fileName);
    return decodePng(readPictureFile(fileName));
}

} // namespace face
