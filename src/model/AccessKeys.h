#pragma once
// Alt keys (mnemonics) for menu items whose texts come from elsewhere (a skin's name): the '&' that marks the key in a
// Qt text, given to each text so that no two share a key.
#include <QChar>
#include <QString>
#include <QStringList>

namespace model {

// The key a text marks with '&' ("S&kin" -> 'K', "スキン(&K)" -> 'K'), upper case; a null QChar where it marks none
// ("&&" is a plain '&').
QChar accessKey(const QString& text);

// texts, each with an Alt key that none of the others, nor any of taken (upper case), has: the first of its letters
// or digits (A to Z, 0 to 9) still free, marked with '&' in place; else one still free of 1 to 9 and A to Z,
// appended as "(&1)" as Japanese menus write it. A '&' of a text's own is doubled, so that it shows as itself. A text
// is left without a key once all 35 are taken.
QStringList withAccessKeys(const QStringList& texts, const QString& taken = QString());

} // namespace model
