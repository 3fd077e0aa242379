#pragma once
// A meeting invitation as an iCalendar file (RFC 5545): one VEVENT in a VCALENDAR, its start and end in UTC, written
// by libical.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace platform {

struct Invitation {
    QString summary;
    QString description;
    std::int64_t startUtcMs = 0;
    std::int64_t durationMs = 0;
    QString uid;                 // unique for each invitation
    std::int64_t stampUtcMs = 0; // when it was made
};

// The file's text, lines ended by CRLF as the format wants them.
QByteArray invitationText(const Invitation& invitation);

} // namespace platform
