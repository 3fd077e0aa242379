// Dates as each language the program speaks writes them: ICU's patterns turned into QLocale formats, the mark's
// tooltip line, a summer-time change's moment and the face's description's date in full, for every translation built
// in and the Japanese source.
#include "model/DateFormats.h"
#include "app/Translation.h"
#include "model/PlaceSearch.h"
#include "platform/DateFormats.h"
#include "ui/FaceDescription.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <map>

class DateFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void icuPatternAsQtFormat_data();
    void icuPatternAsQtFormat();
    void everyLanguageWritesItsOwnDates_data();
    void everyLanguageWritesItsOwnDates();
    void formatsFollowTheLanguage();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
};

void DateFormatsTest::icuPatternAsQtFormat_data()
{
    QTest::addColumn<QString>("icu");
    QTest::addColumn<QString>("qt");
    QTest::newRow("Japanese") << "y年M月d日(E) H:mm"
                              << "yyyy年M月d日(ddd) H:mm";
    QTest::newRow("quoted words") << "EEE, d 'de' MMM 'de' y, HH:mm"
                                  << "ddd, d 'de' MMM 'de' yyyy, HH:mm";
    QTest::newRow("a quote inside quotes and alone") << "d 'o''clock' ''"
                                                     << "d 'o''clock' ''";
    QTest::newRow("full names, stand-alone forms") << "EEEE, LLLL d, yy"
                                                   << "dddd, MMMM d, yy";
    QTest::newRow("twelve-hour clock") << "h:mm a"
                                       << "h:mm AP";
    QTest::newRow("padded numbers") << "dd.MM.y HH:mm"
                                    << "dd.MM.yyyy HH:mm";
    // An era QLocale cannot write is left out, with the space before it.
    QTest::newRow("era") << "d MMM y G"
                         << "d MMM yyyy";
}

void DateFormatsTest::icuPatternAsQtFormat()
{
    QFETCH(QString, icu);
    QFETCH(QString, qt);
    QCOMPARE(model::qtDateFormat(icu), qt);
}

void DateFormatsTest::everyLanguageWritesItsOwnDates_data()
{
    QTest::addColumn<QString>("language"); // as the translation's file names it; empty for the Japanese source
    QTest::addColumn<QString>("dateTime");
    QTest::addColumn<QString>("monthDayTime");
    QTest::addColumn<QString>("fullDate");

    struct Dates {
        const char* dateTime;
        const char* monthDayTime;
        const char* fullDate;
    };
    // Sunday 2024-01-07 09:05.
    const std::map<QString, Dates> expected{
        {"", {"2024年1月7日(日) 9:05", "1月7日(日) 9:05", "2024年1月7日日曜日"}},
        {"en", {"Sun, Jan 7, 2024, 09:05", "Sun, Jan 7, 09:05", "Sunday, January 7, 2024"}},
        {"de", {"So., 7. Jan. 2024, 09:05", "So., 7. Jan., 09:05", "Sonntag, 7. Januar 2024"}},
        {"fr", {"dim. 7 janv. 2024, 09:05", "dim. 7 janv., 09:05", "dimanche 7 janvier 2024"}},
        {"es", {"dom, 7 ene 2024, 9:05", "dom, 7 ene, 9:05", "domingo, 7 de enero de 2024"}},
        {"pt_BR", {"dom., 7 de jan. de 2024, 09:05", "dom., 7 de jan., 09:05", "domingo, 7 de janeiro de 2024"}},
        {"zh_CN", {"2024年1月7日周日 09:05", "1月7日周日 09:05", "2024年1月7日星期日"}},
        {"zh_TW", {"2024年1月7日 週日 09:05", "1月7日 週日 09:05", "2024年1月7日 星期日"}},
        {"ko", {"2024년 1월 7일 (일) 09:05", "1월 7일 (일) 09:05", "2024년 1월 7일 일요일"}},
    };
    // Every language the program speaks has its row: a new translation is checked without a change here.
    QStringList languages{QString()};
    languages << app::availableTranslations();
    for (const QString& language : languages) {
        const auto it = expected.find(language);
        QVERIFY2(it != expected.end(), qPrintable(QStringLiteral("no dates known for ") + language));
        QTest::newRow(language.isEmpty() ? "ja" : qPrintable(language))
            << language << QString::fromUtf8(it->second.dateTime) << QString::fromUtf8(it->second.monthDayTime)
            << QString::fromUtf8(it->second.fullDate);
    }
}

void DateFormatsTest::everyLanguageWritesItsOwnDates()
{
    QFETCH(QString, language);
    QFETCH(QString, dateTime);
    QFETCH(QString, monthDayTime);
    QFETCH(QString, fullDate);
    // As the program sets it: the translation's language is the default locale.
    app::Translations translations(language);
    QVERIFY(language.isEmpty() || translations.loaded());
    translations.install();
    const QDateTime moment(QDate(2024, 1, 7), QTime(9, 5), QTimeZone::utc());
    const model::DateFormats& formats = platform::dateFormats();
    QCOMPARE(model::placeDateTimeText(moment, formats), dateTime);

    // A summer-time change's moment is written without its year.
    model::MarkTip tip;
    tip.wallClock = moment.addDays(-7);
    tip.utcOffset = 0;
    tip.change = model::SummerTimeChange{moment.toMSecsSinceEpoch(), 0, 3600, true};
    const QStringList lines = model::markTipText(tip, formats).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[2].contains(monthDayTime), qPrintable(lines[2]));
    QVERIFY2(!lines[2].contains(QStringLiteral("2024")), qPrintable(lines[2]));

    // The face's description has the date in full; the time follows it in the translation's words.
    model::DecodedDateTime t{};
    t.date = {2024, 1, 7};
    t.weekday = 1; // Sunday, as the face counts
    t.hour = 9;
    t.minute = 5;
    const QString description = ui::describeFace(QLocale(), QStringLiteral("X"), QString(), t).description;
    QVERIFY2(description.contains(fullDate), qPrintable(description));
}

// The formats are made for the language in force when asked, not kept from the first.
void DateFormatsTest::formatsFollowTheLanguage()
{
    const QDateTime moment(QDate(2024, 1, 7), QTime(9, 5), QTimeZone::utc());
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    QCOMPARE(model::placeDateTimeText(moment, platform::dateFormats()), QStringLiteral("So., 7. Jan. 2024, 09:05"));
    QLocale::setDefault(QLocale(QStringLiteral("ko")));
    QCOMPARE(model::placeDateTimeText(moment, platform::dateFormats()), QStringLiteral("2024년 1월 7일 (일) 09:05"));
    QLocale::setDefault(QLocale(QStringLiteral("de")));
    QCOMPARE(model::placeDateTimeText(moment, platform::dateFormats()), QStringLiteral("So., 7. Jan. 2024, 09:05"));
}

QTEST_GUILESS_MAIN(DateFormatsTest)
#include "DateFormatsTest.moc"
