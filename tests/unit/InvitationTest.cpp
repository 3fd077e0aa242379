// The meeting invitation's iCalendar text, read back by libical's own parser: one event in UTC, its summary and
// description as given (Japanese, commas, semicolons and new lines included), lines folded and ended as RFC 5545 wants.
#include "platform/Invitation.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <libical/ical.h>

#include <memory>

// Builds invitations with platform::invitationText and checks the text from two sides. readBack
// parses it once per row of readBack_data and compares the event's fields with what went in, while
// linesAreFoldedAndEnded looks at the raw bytes, since a parsed tree no longer shows where lines
// broke. Times are milliseconds since the epoch on both sides: utc() makes them from ISO text, and
// msOf() turns libical's times back into them.
class InvitationTest : public QObject {
    Q_OBJECT

private slots:
    void readBack_data();
    void readBack();
    void linesAreFoldedAndEnded();
};

namespace {

using Component = std::unique_ptr<icalcomponent, void (*)(icalcomponent*)>;

// Expects text without an offset, which Qt reads as local time. setTimeZone then keeps the clock
// reading and changes only the zone, so the result does not depend on the machine:
// "2024-01-08T07:00:00" gives 1704697200000.
std::int64_t utc(const char* iso)
{
    QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    t.setTimeZone(QTimeZone::utc());
    return t.toMSecsSinceEpoch();
}

// Reads the time's digits as UTC, so a time without a zone would pass here too; readBack therefore
// checks icaltime_is_utc first. The cast comes before the multiplication so that a narrow time_t
// cannot overflow.
std::int64_t msOf(icaltimetype time)
{
    return std::int64_t(icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone())) * 1000;
}

} // namespace

void InvitationTest::readBack_data()
{
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("description");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("duration");
    QTest::newRow("half an hour") << "定例会議"
                                  << "1月8日(月) 16:00 東京\n1月8日(月) 07:00 ロンドン"
                                  << qint64(utc("2024-01-08T07:00:00")) << qint64(30 * 60000);
    // 22:30 plus four hours is 02:30 on March 11, so the end needs a new date as well as a new
    // hour. Comma, semicolon and backslash have to be escaped in iCalendar text.
    QTest::newRow("four hours, over midnight")
        << "Planning; review, and more"
        << "a, b; c\\d" << qint64(utc("2024-03-10T22:30:00")) << qint64(4 * 3600000);
    QTest::newRow("nothing typed") << ""
                                   << "" << qint64(utc("2024-01-08T07:00:00")) << qint64(60 * 60000);
    // Each of these characters takes three bytes in UTF-8, so the summary alone is 360 bytes and
    // must be folded.
    QTest::newRow("long summary") << QString(120, QChar(0x4f1a)) << "" << qint64(utc("2027-01-04T09:00:00"))
                                  << qint64(90 * 60000);
}

void InvitationTest::readBack()
{
    QFETCH(QString, summary);
    QFETCH(QString, description);
    QFETCH(qint64, start);
    QFETCH(qint64, duration);
    const platform::Invitation invitation{
        summary, description, start, duration, QStringLiteral("uid-1@sekaidokei"), utc("2024-01-01T00:00:00")};
    const QByteArray text = platform::invitationText(invitation);
    const Component calendar(icalparser_parse_string(text.constData()), icalcomponent_free);
    QVERIFY(calendar);
    QCOMPARE(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    QCOMPARE(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT), 1);
    // libical's parser carries on past a bad line and records an error in the tree, so a calendar
    // that parsed is not proof enough.
    QCOMPARE(icalcomponent_count_errors(calendar.get()), 0);
    QVERIFY(icalcomponent_get_first_property(calendar.get(), ICAL_PRODID_PROPERTY));
    QCOMPARE(
        QByteArray(icalproperty_get_version(icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY))),
        QByteArray("2.0"));
    // The event belongs to the calendar and is freed with it.
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    const icaltimetype dtstart = icalcomponent_get_dtstart(event);
    const icaltimetype dtend = icalcomponent_get_dtend(event);
    QVERIFY(icaltime_is_utc(dtstart));
    QVERIFY(icaltime_is_utc(dtend));
    QCOMPARE(msOf(dtstart), start);
    QCOMPARE(msOf(dtend), start + duration);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)), summary);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_description(event)), description);
    QCOMPARE(QByteArray(icalcomponent_get_uid(event)), QByteArray("uid-1@sekaidokei"));
}

void InvitationTest::linesAreFoldedAndEnded()
{
    const platform::Invitation invitation{QString(120, QChar(0x4f1a)),        QStringLiteral("x"),
                                          utc("2024-01-08T07:00:00"),         30 * 60000,
                                          QStringLiteral("uid-2@sekaidokei"), utc("2024-01-01T00:00:00")};
    const QByteArray text = platform::invitationText(invitation);
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(text.contains("DTSTART:20240108T070000Z\r\n"));
    QVERIFY(text.contains("DTEND:20240108T073000Z\r\n"));
    // Splitting at the line feed leaves the carriage return on each line, and an empty piece after
    // the last one.
    for (const QByteArray& line : text.split('\n')) {
        QVERIFY2(line.isEmpty() || line.endsWith('\r'), line.constData());
        QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
    }
}

QTEST_GUILESS_MAIN(InvitationTest)
#include "InvitationTest.moc"
