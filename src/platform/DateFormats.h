#pragma once
// The date formats of the language the program speaks (QLocale's default locale), from ICU's patterns for what is
// shown: the best pattern CLDR has for a year, an abbreviated month, a day and a short weekday with hour and minute.
#include "model/DateFormats.h"

#include <QLocale>

namespace platform {

model::DateFormats dateFormatsOf(const QLocale& locale);

// For QLocale(): made once for each language and kept.
const model::DateFormats& dateFormats();

} // namespace platform
