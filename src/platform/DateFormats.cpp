/*
 * Turns a locale into two Qt date formats, one with the year and one without: ICU's generator
 * picks a pattern for each skeleton, and model::qtDateFormat translates it into Qt's letters. The
 * result for the default locale is kept in function statics and remade when that locale's name
 * changes.
 */
#include "platform/DateFormats.h"

#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <memory>

namespace platform {

namespace {

// Hour and minute on the 24-hour clock, as the clock shows them; the date's fields as each format shows it.
constexpr const char16_t* kDateTimeSkeleton = u"yMMMEdHmm";
constexpr const char16_t* kMonthDayTimeSkeleton = u"MMMEdHmm";

QString bestPattern(icu::DateTimePatternGenerator& generator, const char16_t* skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
    if (U_FAILURE(status))
        return {};
    // The buffer need not end in a zero, so the length goes along; QString takes its own copy.
    return QString(reinterpret_cast<const QChar*>(pattern.getBuffer()), pattern.length());
}

} // namespace

model::DateFormats dateFormatsOf(const QLocale& locale)
{
    // The program's own Japanese, where ICU makes no generator.
    model::DateFormats formats{QStringLiteral("yyyy年M月d日(ddd) H:mm"), QStringLiteral("M月d日(ddd) H:mm")};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status) || !generator)
        return formats;
    const QString dateTime = bestPattern(*generator, kDateTimeSkeleton);
    const QString monthDayTime = bestPattern(*generator, kMonthDayTimeSkeleton);
    // Both patterns or neither: one failure keeps the Japanese pair whole, so the two formats
    // never mix languages.
    if (!dateTime.isEmpty() && !monthDayTime.isEmpty())
        formats = {model::qtDateFormat(dateTime), model::qtDateFormat(monthDayTime)};
    return formats;
}

// The reference stays valid, but what it refers to changes when a call finds another default
// locale. The statics are filled without a lock, so calls must not overlap between threads.
const model::DateFormats& dateFormats()
{
    static QString language;
    static model::DateFormats formats;
    const QLocale locale;
    if (language != locale.name() || formats.dateTime.isEmpty()) {
        language = locale.name();
        formats = dateFormatsOf(locale);
    }
    return formats;
}

} // namespace platform
