#pragma once
// A country's flag for the face's flag cell (59 x 54), for a mark whose place of one's own lies in that country:
// the skin's own picture flags/<ISO 3166 code>.bmp where it has one, else the country's flag as the colour emoji
// font draws it, as large as fits the cell and centred on it over background. A null image where neither is there
// (no such file and no emoji font, or a code that names no flag), so that the mark's own flag stays.
// For the doubled face (scale 2) the cell is 118 x 108: the skin's flags/<code>@2x.bmp, else its flags/<code>.bmp in
// 2 x 2 blocks, as the sheets without a doubled file are, else the font's flag drawn at that size.
#include <QImage>
#include <QString>

namespace face {

// code: two capital letters ("IN"); skinFolder: where the face's sheets were read from; scale: 1, or 2 for the
// doubled face.
QImage countryFlag(const QString& code, const QString& skinFolder, QRgb background, int scale = 1);

// The flag as the emoji font draws it, fitted into the cell (at scale) as countryFlag() does; null without the font.
QImage emojiFlag(const QString& code, QRgb background, int scale = 1);

} // namespace face
