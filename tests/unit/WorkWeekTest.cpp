// The days a place works, from ICU's week data for its country, and the hours a place has before the user sets any.
#include "platform/WorkWeek.h"

#include <QTest>

// Compares the default working week of countries and time zones with fixed expectations, written
// as day texts so that a failure is readable. One test passes country codes, the other zone
// identifiers, which also have to be traced to a country. Both cover input that leads to no
// country, where Monday to Friday is expected.
class WorkWeekTest : public QObject {
    Q_OBJECT

private slots:
    void countries_data();
    void countries();
    void places_data();
    void places();
};

void WorkWeekTest::countries_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("days");
    QTest::newRow("Japan") << "JP"
                           << "mon-fri";
    QTest::newRow("United States") << "US"
                                   << "mon-fri";
    QTest::newRow("Saudi Arabia") << "SA"
                                  << "sun-thu";
    QTest::newRow("Israel") << "IL"
                            << "sun-thu";
    // Only Friday is free here, so the week is six days and runs across Sunday.
    QTest::newRow("Iran") << "IR"
                          << "sat-thu";
    QTest::newRow("lower case") << "sa"
                                << "sun-thu";
    QTest::newRow("no country") << ""
                                << "mon-fri";
    // A country's name is not accepted in place of its two-letter code and gets the same answer as
    // no country.
    QTest::newRow("not a code") << "Japan"
                                << "mon-fri";
}

void WorkWeekTest::countries()
{
    QFETCH(QString, country);
    QFETCH(QString, days);
    QCOMPARE(model::workDaysText(platform::workDaysOfCountry(country)), days);
}

void WorkWeekTest::places_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("days");
    QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << "mon-fri";
    QTest::newRow("New York") << QByteArray("America/New_York") << "mon-fri";
    QTest::newRow("Riyadh") << QByteArray("Asia/Riyadh") << "sun-thu";
    QTest::newRow("Jerusalem") << QByteArray("Asia/Jerusalem") << "sun-thu";
    QTest::newRow("Tehran") << QByteArray("Asia/Tehran") << "sat-thu";
    // A valid zone can belong to no country; it is treated like the unknown zone below.
    QTest::newRow("UTC, no country") << QByteArray("UTC") << "mon-fri";
    QTest::newRow("unknown zone") << QByteArray("Mars/Olympus") << "mon-fri";
}

void WorkWeekTest::places()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, days);
    // Only the days depend on the zone: each row expects the hours 09:00 to 18:00, even for an
    // unknown zone.
    const model::WorkHours hours = platform::defaultWorkHours(zone);
    QCOMPARE(model::workDaysText(hours.days), days);
    QCOMPARE(hours.start, QTime(9, 0));
    QCOMPARE(hours.end, QTime(18, 0));
}

QTEST_GUILESS_MAIN(WorkWeekTest)
#include "WorkWeekTest.moc"
