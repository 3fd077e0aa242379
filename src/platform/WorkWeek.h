#pragma once
// Which days a place works, from ICU's week data for its country (Saturday and Sunday off in most of the world,
// Friday and Saturday in Saudi Arabia, Friday alone in Iran), and a place's working hours before the user sets any.
#include "model/WorkHours.h"

#include <QByteArray>
#include <QString>

namespace platform {

// The working days of the country whose ISO 3166 code is country ("SA"); Monday to Friday for none or one ICU does
// not know.
model::WorkDays workDaysOfCountry(const QString& country);

// 09:00 to 18:00 on the working days of zoneId's country; Monday to Friday for a zone of no country.
model::WorkHours defaultWorkHours(const QByteArray& zoneId);

} // namespace platform
