#pragma once
// The fonts the windows are drawn in, chosen for the language the program speaks.
#include <QFont>
#include <QLocale>
#include <QString>

#include <optional>

namespace platform {

// The windows name the Japanese system fonts "ＭＳ ゴシック" and "ＭＳ Ｐゴシック", which Linux does not have
// (fontconfig would answer with a Latin font). Maps them to fonts drawn to the same plan: for Chinese and Korean the
// Noto Sans CJK fonts of that language (its fixed-pitch one for ＭＳ ゴシック), so that Han characters take the shapes
// that language writes and Hangul comes from a font made for it; for every other language the IPA Gothic fonts,
// drawn to the metrics of the original ones. For Chinese and Korean the application's font (the desktop's) is given
// the same Noto Sans CJK font after its own family, for every character that family lacks (or for all, where the
// desktop names an alias such as "Sans Serif"). Call again after the language changed: fonts made before keep what
// they had.
void installFontSubstitutes(const QLocale& language);

// The Noto Sans CJK family made for a language: "Noto Sans CJK SC" for Simplified Chinese, "… TC" for Traditional
// Chinese (Taiwan, Hong Kong, Macao), "… KR" for Korean; empty for every other language.
QString cjkFamilyFor(const QLocale& language);

// The font's em box in pixels, as its designer set it for text (the OpenType OS/2 table's typographic ascender and
// descender): for the CJK fonts the ideographic em box that holds every ideograph and Hangul syllable, where Qt's
// ascent and descent leave room for marks stacked on Latin letters and make a line half as tall again. Empty for a
// font without that table.
struct EmBox {
    int ascent = 0;  // from the top of the em box down to the baseline
    int descent = 0; // from the baseline down to the bottom of the em box
    int height() const { return ascent + descent; }
};
std::optional<EmBox> emBoxOf(const QFont& font);

} // namespace platform
