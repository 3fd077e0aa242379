// The message's length as the message field counts it: bytes of Shift-JIS.
#include "model/ShiftJis.h"

#include <QTest>

// Two functions are checked against each other: shiftJisLength counts the bytes a text takes, and
// shiftJisFit tells how many UTF-16 units from its start fit a byte limit. The limit is in bytes
// but the result in units, so the two numbers differ as soon as a two-byte character appears.
class ShiftJisTest : public QObject {
    Q_OBJECT

private slots:
    void shiftJisLength_data();
    void shiftJisLength();
    void shiftJisFit_data();
    void shiftJisFit();
    void surrogatePairNeverSplit();
};

void ShiftJisTest::shiftJisLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ASCII") << "MSG: 12" << 7;
    QTest::newRow("half-width katakana") << "ﾌｧｲﾙ" << 4;
    QTest::newRow("full-width") << "時間だよ" << 8;
    // Four katakana of one byte, eight ASCII characters with both spaces, and six full-width
    // characters of two bytes.
    QTest::newRow("mixed") << "ﾌｧｲﾙ bd.bmp は開けません" << 4 + 8 + 12;
    // The default message: 17 full-width characters.
    QTest::newRow("default message") << "じっちゃんの名にかけて時間だよ～！" << 34;
}

void ShiftJisTest::shiftJisLength()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QCOMPARE(int(model::shiftJisLength(
                 std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())))),
             bytes);
}

void ShiftJisTest::shiftJisFit_data()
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

void ShiftJisTest::shiftJisFit()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(int, units);
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    const std::size_t fit = model::shiftJisFit(view, std::size_t(maxBytes));
    QCOMPARE(int(fit), units);
    QVERIFY(model::shiftJisLength(view.substr(0, fit)) <= std::size_t(maxBytes));
}

// A character outside the basic plane takes two UTF-16 units; a cut never falls between them.
void ShiftJisTest::surrogatePairNeverSplit()
{
    // The literal is split because a hex escape takes every hex digit that follows: \x80b would be
    // read as one number.
    const QString text = QString::fromUtf8("a\xF0\x9F\x98\x80"
                                           "b");
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    // The units are a, the two halves of the pair, and b, so 2 is the one cut that would split it.
    for (std::size_t maxBytes = 0; maxBytes <= 6; ++maxBytes)
        QVERIFY2(model::shiftJisFit(view, maxBytes) != 2, qPrintable(QString::number(maxBytes)));
}

QTEST_GUILESS_MAIN(ShiftJisTest)
#include "ShiftJisTest.moc"
