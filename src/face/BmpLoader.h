#pragma once
// Loading the clock's picture sheets: Windows BMP files with a 40- or 12-byte information header, and PNG files.
//
// The header is checked here before Qt's BMP reader decodes the pixels, because that reader accepts more than a
// BMP (it decodes a PNG named .bmp), fills the missing rows of a truncated file with whatever memory held, and
// allocates whatever size a header claims. Run-length encoded files are decoded here: Qt leaves the pixels that an
// RLE stream skips uninitialised.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace face {

// Largest picture accepted, in pixels: far beyond any sheet, far below what would strain memory.
constexpr qint64 kMaxBitmapPixels = qint64(1) << 24;
constexpr int kMaxBitmapSide = 32767;

// Decodes BMP bytes into a Format_RGB32 image; throws InvalidBitmapError.
QImage decodeBmp(const QByteArray& bytes);

// Opens fileName read-only (relative to the working directory) and decodes it; throws FileOpenError or
// InvalidBitmapError.
QImage loadBmpFile(const QString& fileName);

// Decodes PNG bytes into a Format_RGB32 image, transparency flattened onto black; throws InvalidBitmapError.
QImage decodePng(const QByteArray& bytes);

// A sheet file: a name ending in .png is read as PNG, any other as BMP. Throws as loadBmpFile.
QImage loadPictureFile(const QString& fileName);

} // namespace face
