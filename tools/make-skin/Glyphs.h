#pragma once
// The glyph sheets: small and large seven-segment digits and the weekday signs.
#include <QImage>
#include <QString>
#include <QStringList>

namespace skin {

QImage smallDigitSheet(); // "ns.bmp": 121 x 20, digit d in (1+12d, 1), 11 x 18
QImage largeDigitSheet(); // "nl.bmp": 161 x 26, digit d in (1+16d, 1), 15 x 24
// "yo.bmp": 190 x 28, weekday w (1 = Sunday) in (27w-26, 1), 26 x 26, in a language the clock speaks: Japanese
// (日 月 ...) for an empty language, the skin's own; else one of weekdayLanguages(), for its subfolder (en/yo.bmp:
// SU MO ..., de/yo.bmp: So Mo ...).
QImage weekdaySheet(const QString& language = {});
// The languages of the subfolders' weekday sheets, as the clock names them (en, de, pt_BR, zh_TW ...).
QStringList weekdayLanguages();

// The separator between year, month and day on the panel: a lit segment the width of the date's middle bar,
// in a gap of the given width, drawn at (x, y) on the panel where y is the top of the date digits.
void drawDateSeparator(QImage& panel, int x, int gapWidth, int y);

} // namespace skin
