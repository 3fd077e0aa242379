#pragma once
#include <QLocale>

namespace platform {

// The character the locale puts between hours and minutes (":" in most, "." in fi_FI and da_DK); ":" where its
// time format has none.
char32_t timeSeparator(const QLocale& locale = QLocale::system());

} // namespace platform
