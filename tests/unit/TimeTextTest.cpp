// Texts of the countdown and the message: the duration text and reading it back as a time of day, the locale's
// time separator, and Shift-JIS lengths.
#include "model/ShiftJis.h"
#include "model/TimeText.h"
#include "platform/TimeSeparator.h"

#include <QTest>

// Checks text functions of the model and platform against tables of examples. Qt Test runs the
// private slots as tests: it calls a slot's _data twin first, then the slot once for each row,
// where QFETCH picks the values by column name. Names and types in QFETCH must therefore match
// addColumn. The tables hold QString, which the tests turn into UTF-8 for the duration and time
// functions and into UTF-16 views for the Shift-JIS ones. The tests share no state, so their order
// does not matter.
class TimeTextTest : public QObject {
    Q_OBJECT

private slots:
    void durationText_data();
    void durationText();
    void parse_data();
    void parse();
    void notATime_data();
    void notATime();
    void separator_data();
    void separator();
    void shiftJisLength_data();
    void shiftJisLength();
    void shiftJisFit_data();
    void shiftJisFit();
    void surrogatePairNeverSplit();
};

// Hours go in without a leading zero and must come out with two digits; the seconds are 00 in
// every row.
void TimeTextTest::durationText_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    // A row's value must have exactly the column's type, so the rows write uint(':'): a bare ':'
    // is a char and would stop the test.
    QTest::addColumn<uint>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 h 30") << "1" << "30" << uint(':') << "01:30:00";
    QTest::newRow("5 min") << "0" << "05" << uint(':') << "00:05:00";
    QTest::newRow("9 h 55") << "9" << "55" << uint(':') << "09:55:00";
    QTest::newRow("zero") << "0" << "00" << uint(':') << "00:00:00";
    QTest::newRow("dot") << "1" << "30" << uint('.') << "01.30.00";
}

void TimeTextTest::durationText()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(uint, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(model::durationText(hours.toStdString(), minutes.toStdString(), separator)), text);
}

void TimeTextTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("separator");
    QTest::addColumn<double>("days");

    QTest::newRow("01:30:00") << "01:30:00" << uint(':') << 0.0625; // 1.5 / 24, exact in binary
    QTest::newRow("00:00:00") << "00:00:00" << uint(':') << 0.0;
    QTest::newRow("06:00:00") << "06:00:00" << uint(':') << 0.25;
    // The fraction of a day in milliseconds: five minutes are 300'000 of 86'400'000.
    QTest::newRow("00:05:00") << "00:05:00" << uint(':') << 300'000.0 / 86'400'000.0;
    QTest::newRow("09:55:00") << "09:55:00" << uint(':') << 35'700'000.0 / 86'400'000.0;
    // The latest time accepted; notATime_data has the first values past each limit.
    QTest::newRow("23:59:59") << "23:59:59" << uint(':') << 86'399'000.0 / 86'400'000.0;
    // Parts need no leading zero: 3600 + 120 + 3 = 3723 seconds.
    QTest::newRow("single digits") << "1:2:3" << uint(':') << 3'723'000.0 / 86'400'000.0;
    QTest::newRow("dot") << "01.30.00" << uint('.') << 0.0625;
    QTest::newRow("12.00.00 with dot") << "12.00.00" << uint('.') << 0.5;
}

void TimeTextTest::parse()
{
    QFETCH(QString, text);
    QFETCH(uint, separator);
    QFETCH(double, days);
    // QCOMPARE allows doubles a tiny relative difference, but none around zero, so 00:00:00 must
    // give exactly 0.
    QCOMPARE(model::parseTimeOfDay(text.toStdString(), separator), days);
}

void TimeTextTest::notATime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("separator");

    // A locale whose separator is "." cannot read what the countdown writes with ":".
    QTest::newRow("colon text, dot locale") << "01:30:00" << uint('.');
    QTest::newRow("dot text, colon locale") << "01.30.00" << uint(':');
    QTest::newRow("empty") << "" << uint(':');
    QTest::newRow("hours only") << "01" << uint(':');
    QTest::newRow("no seconds") << "01:30" << uint(':');
    QTest::newRow("trailing separator") << "01:30:" << uint(':');
    QTest::newRow("left over") << "01:30:00x" << uint(':');
    QTest::newRow("four parts") << "01:30:00:00" << uint(':');
    QTest::newRow("empty minutes") << "01::00" << uint(':');
    QTest::newRow("letters") << "ab:cd:ef" << uint(':');
    QTest::newRow("24 hours") << "24:00:00" << uint(':');
    QTest::newRow("60 minutes") << "00:60:00" << uint(':');
    QTest::newRow("60 seconds") << "00:00:60" << uint(':');
    // Twenty nines exceed even 64 bits; the number must be refused, not wrapped round to an hour
    // that looks valid.
    QTest::newRow("huge hours") << "99999999999999999999:00:00" << uint(':');
    QTest::newRow("negative") << "-1:00:00" << uint(':');
    // Unicode counts these as digits too, but only the ASCII ones may be read.
    QTest::newRow("full-width digits") << "０１:３０:００" << uint(':');
}

void TimeTextTest::notATime()
{
    QFETCH(QString, text);
    QFETCH(uint, separator);
    const std::string utf8 = text.toStdString();
    try {
        model::parseTimeOfDay(utf8, separator);
        // Reached only when nothing was thrown: QFAIL records the failure and leaves the function.
        QFAIL("read as a time");
    } catch (const model::NotATimeError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("'%1' は時刻ではありません").arg(text));
    }
}

void TimeTextTest::separator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<uint>("separator");
    QTest::newRow("C") << "C" << uint(':');
    QTest::newRow("ja_JP") << "ja_JP" << uint(':');
    QTest::newRow("en_US") << "en_US" << uint(':');
    QTest::newRow("fi_FI") << "fi_FI" << uint('.');
    QTest::newRow("da_DK") << "da_DK" << uint('.');
}

void TimeTextTest::separator()
{
    QFETCH(QString, locale);
    QFETCH(uint, separator);
    // The cast gives both sides one type, as QCOMPARE needs.
    QCOMPARE(uint(platform::timeSeparator(QLocale(locale))), separator);
}

void TimeTextTest::shiftJisLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ASCII") << "MSG: 12" << 7;
    QTest::newRow("half-width katakana") << "ﾌｧｲﾙ" << 4;
    QTest::newRow("full-width") << "時間だよ" << 8;
    // Four half-width katakana at one byte, eight ASCII characters counting both spaces, and six
    // full-width ones at two bytes: 24.
    QTest::newRow("mixed") << "ﾌｧｲﾙ bd.bmp は開けません" << 4 + 8 + 12;
    // The default message: 17 full-width characters.
    QTest::newRow("default message") << "じっちゃんの名にかけて時間だよ～！" << 34;
}

void TimeTextTest::shiftJisLength()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    // The view borrows the string's buffer without copying, so text must outlive it; its size
    // counts UTF-16 units, not bytes.
    QCOMPARE(int(model::shiftJisLength(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                            std::size_t(text.size())))),
             bytes);
}

// The limit is in Shift-JIS bytes, the result in UTF-16 units, ready for substr.
void TimeTextTest::shiftJisFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<int>("units");

    QTest::newRow("all fits") << "abc" << 44 << 3;
    QTest::newRow("ASCII cut") << "abcdef" << 4 << 4;
    QTest::newRow("full-width, even limit") << "時間だよ" << 4 << 2;
    // Two characters take 4 bytes and a third would need 6, so the fifth byte stays unused.
    QTest::newRow("full-width never halved") << "時間だよ" << 5 << 2;
    QTest::newRow("after one ASCII") << "a時間" << 2 << 1;
    QTest::newRow("22 full-width in 44") << QString(30, QChar(0x6642)) << 44 << 22;
    QTest::newRow("half-width katakana one each") << "ｱｲｳｴｵ" << 3 << 3;
    QTest::newRow("zero") << "abc" << 0 << 0;
}

void TimeTextTest::shiftJisFit()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(int, units);
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    const std::size_t fit = model::shiftJisFit(view, std::size_t(maxBytes));
    QCOMPARE(int(fit), units);
    // Ties both functions together: what was cut must measure within the limit, as 4 bytes do for
    // a limit of 5.
    QVERIFY(model::shiftJisLength(view.substr(0, fit)) <= std::size_t(maxBytes));
}

// A character outside the basic plane takes two UTF-16 units; a cut never falls between them.
void TimeTextTest::surrogatePairNeverSplit()
{
    // The literal is split because \x80b would be read as one hex escape. The units are a at 0,
    // the pair at 1 and 2, b at 3.
    const QString text = QString::fromUtf8("a\xF0\x9F\x98\x80" "b");
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    // A result of 2 would keep the first half of the pair alone. The loop fixes no byte cost for
    // the pair, only that no limit cuts there.
    for (std::size_t maxBytes = 0; maxBytes <= 6; ++maxBytes)
        QVERIFY2(model::shiftJisFit(view, maxBytes) != 2, qPrintable(QString::number(maxBytes)));
}

// Makes a main with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TimeTextTest)
#include "TimeTextTest.moc"
