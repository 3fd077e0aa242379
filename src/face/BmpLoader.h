#pragma once
// Loading the clock's picture sheets: Windows BMP files with a 40- or 12-byte information header, and PNG files.
//
// The header is checked here before Qt's BMP reader decodes the pixels, because that reader accepts more than a
// BMP (it decodes a PNG named .bmp), fills the missing rows of a truncated file with whatever memory held, and
// allocates whatever size a header claims. Run-length encoded files are decoded here: Qt leaves the pixels that an
// RLE stream skips uninitialised.
#include <QByteArray>
#include <QImage>
#include <QSize>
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

// How a sheet's picture must fit the size its grid needs: no larger (a smaller one leaves part of its grid to the
// composer, which copies only what lies inside a sheet), or exactly (a doubled sheet, or a cell-sized picture).
enum class SheetFit { AtMost, Exactly };

// A sheet file as loadPictureFile reads it, its size first read from its header and held against needed before
// the file is read whole or a pixel is decoded: a picture of another size throws SheetSizeError, naming the file,
// its size and the size needed, and takes no more memory than its header. A header whose size cannot be read
// throws as loadPictureFile does.
QImage loadSheetFile(const QString& fileName, QSize needed, SheetFit fit);

} // namespace face
