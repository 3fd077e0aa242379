#pragma once
// Small drawing helpers shared by the sheets: images with fixed metadata, bevels, and text in the installed
// Japanese fonts with fixed rendering settings, so that every run on a machine gives the same pixels.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace skin {

// A Format_RGB32 image filled with one colour, at 96 dots per inch whatever the platform says.
QImage newImage(int width, int height, const QColor& fill);

// Writes a 24-bit BMP with a 40-byte header; throws std::runtime_error when it cannot.
void saveBmp(const QImage& image, const QString& path);
// Writes an opaque RGB PNG; throws std::runtime_error when it cannot.
void savePng(const QImage& image, const QString& path);

// A one-pixel bevel drawn just outside rect: light above and left, dark below and right for a raised edge,
// the other way round for a sunken one.
void bevelOutside(QPainter& p, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

// One of the installed IPA Gothic families at a pixel size. Throws when fontconfig gives another family, since
// the sheets would silently change.
QFont gothic(const char* family, int pixelSize, bool antialias);

// Draws text so that the ink of its glyphs (not the line box) is centred on the point (cx, cy), given in
// half pixels (2 * coordinate) so that centres between pixels stay exact. A weight above 0 thickens every stroke
// by that many pixels.
void drawCentredInk(QPainter& p, const QFont& font, const QString& text, int cx2, int cy2, const QColor& colour,
                    double weight = 0);

} // namespace skin
