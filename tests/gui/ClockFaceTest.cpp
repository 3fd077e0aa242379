// The clock face as a tick composes it, checked pixel by pixel. The fixture sheets encode sheet and coordinates in
// every pixel, so each pixel of the face says which sheet and which source pixel it came from; the expected face is
// built here from the layout (destination rectangles, cell grids) alone.
#include "Form1Harness.h"

#include <QTest>

namespace {

using fixture::encode;

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kLime = 0xFF00FF00;

const int kSmallX[8] = {70, 82, 94, 106, 124, 136, 154, 166};
const int kLargeX[4] = {78, 94, 116, 132};

// The face as the fixture bd.bmp holds it.
QImage freshFace()
{
    return fixture::makeSheet(fixture::Face, 186, 84);
}

void copyFrom(QImage& face, fixture::Sheet sheet, int srcLeft, int srcTop, int dstLeft, int dstTop, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            face.setPixel(dstLeft + x, dstTop + y, encode(sheet, srcLeft + x, srcTop + y));
}

void putFlag(QImage& face, int zone)
{
    copyFrom(face, fixture::Flags, 59 * (zone - 1), 0, 4, 4, 59, 54);
}

void putColon(QImage& face, QRgb centre)
{
    for (const int top : {37, 45})
        for (int y = top; y < top + 4; ++y)
            for (int x = 111; x < 115; ++x)
                face.setPixel(x, y, (y == top || y == top + 3 || x == 111 || x == 114) ? kBlack : centre);
}

// Weekday 1 = Sunday; date "yyyymmdd"; time "hhnn".
void putReading(QImage& face, int weekday, const char* date, const char* time)
{
    copyFrom(face, fixture::Weekdays, 27 * weekday - 26, 1, 152, 29, 26, 26);
    for (int i = 0; i < 8; ++i)
        copyFrom(face, fixture::SmallDigits, 1 + 12 * (date[i] - '0'), 1, kSmallX[i], 7, 11, 18);
    for (int i = 0; i < 4; ++i)
        copyFrom(face, fixture::LargeDigits, 1 + 16 * (time[i] - '0'), 1, kLargeX[i], 30, 15, 24);
}

QString describe(QRgb c)
{
    const fixture::Origin o = fixture::decode(c);
    if (o.sheet == 0)
        return QStringLiteral("colour %1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    static const char* names[] = {"", "bd", "flag", "ns", "nl", "yo"};
    return QStringLiteral("%1.bmp(%2, %3)").arg(QLatin1String(names[o.sheet])).arg(o.x).arg(o.y);
}

// Every pixel of the face equals the expectation; the first difference is named by where it came from.
bool sameFace(const QImage& actual, const QImage& expected, QString* why)
{
    if (actual.size() != expected.size()) {
        *why = QStringLiteral("face is %1x%2").arg(actual.width()).arg(actual.height());
        return false;
    }
    int differences = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y) | 0xFF000000;
            const QRgb e = expected.pixel(x, y) | 0xFF000000;
            if (a != e && differences++ == 0)
                first = QStringLiteral("at (%1, %2): %3, expected %4").arg(x).arg(y).arg(describe(a), describe(e));
        }
    if (differences)
        *why = QStringLiteral("%1 pixels differ; first %2").arg(differences).arg(first);
    return differences == 0;
}

#define COMPARE_FACE(actual, expected)                                                                             \
    do {                                                                                                           \
        QString why_;                                                                                              \
        QVERIFY2(sameFace((actual), (expected), &why_), qPrintable(why_));                                        \
    } while (false)

// A point on the mark of each zone, in the middle of its column and the strip.
QPoint markOf(int zone)
{
    return {5 + 16 * (zone - 1) + 8, 70};
}

// The stored offsets, as the zone table lists their bytes.
QByteArray offsetBytes(int zone)
{
    static const unsigned char rows[9][6] = {
        {0x7F, 0x00, 0x00, 0x00, 0x00, 0xC0}, {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA}, {0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA},
        {0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0xAA}, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0x7C, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A},
        {0x80, 0xAB, 0xAA, 0xAA, 0xAA, 0xCA}, {0x80, 0x55, 0x55, 0x55, 0x55, 0xB5}, {0x80, 0x55, 0x55, 0x55, 0x55, 0x95},
    };
    return QByteArray(reinterpret_cast<const char*>(rows[zone - 1]), 6);
}

QByteArray bytesOf(const model::Real48& r)
{
    return QByteArray(reinterpret_cast<const char*>(r.bytes.data()), 6);
}

} // namespace

class Form1FaceTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithBackgroundOnly();
    void tick_data();
    void tick();
    void colonAlternates();
    void tickOnItsOwnThread();
    void zoneSelection_data();
    void zoneSelection();
    void pressOffTheMarksKeepsZone_data();
    void pressOffTheMarksKeepsZone();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void mouseReachesHandler();
    void newZoneShowsAtNextTick();
    void nonDigitKeepsSourceLeft();
};

void Form1FaceTest::startsWithBackgroundOnly()
{
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    QVERIFY(clock.reports.isEmpty());
    QVERIFY(clock.timerStarted);
    QCOMPARE(clock.timerInterval, 450);
    QCOMPARE(f.ZoneIndex, 1);
    QCOMPARE(f.ColonPhase, 1);
    QCOMPARE(bytesOf(f.ZoneOffset), offsetBytes(1));
    QCOMPARE(f.FaceRect, (model::Rect{0, 0, 186, 84}));
    QCOMPARE(f.TimerArmed, 0);
    // Each sheet takes its file's picture and size.
    QCOMPARE(f.FlagStrip->size(), QSize(531, 54));
    QCOMPARE(f.SmallDigits->size(), QSize(121, 20));
    QCOMPARE(f.LargeDigits->size(), QSize(161, 26));
    QCOMPARE(f.WeekdayStrip->size(), QSize(190, 28));
    QCOMPARE(fixture::decode(f.WeekdayStrip->pixel(189, 27)), (fixture::Origin{fixture::Weekdays, 189, 27}));
    // Nothing is drawn before the first tick.
    COMPARE_FACE(*f.FaceBitmap, freshFace());
}

// Each row: local now, the zone to select (0: keep zone 1 and press nothing), and what the face must show.
void Form1FaceTest::tick_data()
{
    QTest::addColumn<QList<int>>("now"); // year, month, day, hour, minute, second
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    // Zone 1 (-9 h) shows 09:05 on Sunday 2024-01-07; no press yet, so the flag area is still the background's.
    QTest::newRow("09:05 Sunday 2024-01-07, zone 1")
        << QList<int>{2024, 1, 7, 18, 5, 30} << 0 << 1 << "20240107" << "0905";
    QTest::newRow("09:05 Sunday 2024-01-07, zone 5")
        << QList<int>{2024, 1, 7, 9, 5, 30} << 5 << 1 << "20240107" << "0905";
    // Local 05:00 on Monday 2024-01-01 across the turn of the year.
    QTest::newRow("05:00 Mon 2024-01-01, zone 1") << QList<int>{2024, 1, 1, 5, 0, 30} << 0 << 1 << "20231231"
                                                  << "2000";
    QTest::newRow("05:00 Mon 2024-01-01, zone 1 pressed") << QList<int>{2024, 1, 1, 5, 0, 30} << 1 << 1
                                                          << "20231231" << "2000";
    QTest::newRow("05:00 Mon 2024-01-01, zone 5") << QList<int>{2024, 1, 1, 5, 0, 30} << 5 << 2 << "20240101"
                                                  << "0500";
    QTest::newRow("05:00 Mon 2024-01-01, zone 6") << QList<int>{2024, 1, 1, 5, 0, 30} << 6 << 2 << "20240101"
                                                  << "0600";
    QTest::newRow("05:00 Mon 2024-01-01, zone 7") << QList<int>{2024, 1, 1, 5, 0, 30} << 7 << 1 << "20231231"
                                                  << "1000";
    // Saturday takes the last cell of yo.bmp (x 163 to 188).
    QTest::newRow("Saturday 2024-01-06 12:34, zone 5") << QList<int>{2024, 1, 6, 12, 34, 30} << 5 << 7
                                                       << "20240106" << "1234";
    // Zone 9 (-14 h) takes the last flag (x 472 to 530) and shows a leap day.
    QTest::newRow("leap day, zone 9") << QList<int>{2024, 2, 29, 23, 59, 30} << 9 << 5 << "20240229" << "0959";
    // Zone 8 (-17 h) at a moment whose texts hold all ten digits: Saturday 2089-07-16 23:45.
    QTest::newRow("every digit, zone 8") << QList<int>{2089, 7, 17, 16, 45, 30} << 8 << 7 << "20890716" << "2345";
}

void Form1FaceTest::tick()
{
    QFETCH(QList<int>, now);
    QFETCH(int, zone);
    QFETCH(int, weekday);
    QFETCH(QString, date);
    QFETCH(QString, time);

    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    clock.setNow(now[0], now[1], now[2], now[3], now[4], now[5]);
    QImage expected = freshFace();
    if (zone) {
        const QPoint p = markOf(zone);
        f.PaintBox1MouseDown(Qt::LeftButton, p.x(), p.y());
        putFlag(expected, zone);
    }
    f.Timer1Timer();
    putColon(expected, kBlue); // the first tick's colon is blue
    putReading(expected, weekday, qPrintable(date), qPrintable(time));
    COMPARE_FACE(*f.FaceBitmap, expected);
    QCOMPARE(QString::fromStdString(f.DateText), date);
    QCOMPARE(QString::fromStdString(f.TimeText), time);
    QCOMPARE(QByteArray(f.DateDigits.data(), 8), date.toLatin1());
    QCOMPARE(QByteArray(f.TimeDigits.data(), 4), time.toLatin1());
    QVERIFY(clock.reports.isEmpty());
    // The screen shows the face as composed: the tick presented it.
    const QImage shown = f.PaintBox1->grab().toImage();
    COMPARE_FACE(shown.convertToFormat(QImage::Format_RGB32), expected);
}

void Form1FaceTest::colonAlternates()
{
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    clock.setNow(2024, 1, 7, 18, 5, 30);
    QImage expected = freshFace();
    putReading(expected, 1, "20240107", "0905");
    const QRgb centres[] = {kBlue, kLime, kBlue, kLime};
    for (int tick = 0; tick < 4; ++tick) {
        f.Timer1Timer();
        putColon(expected, centres[tick]);
        COMPARE_FACE(*f.FaceBitmap, expected);
        QCOMPARE(f.ColonPhase, tick % 2 == 0 ? 0 : 1);
    }
}

// On a thread of its own, the tick goes on composing the face every 450 ms. A window that takes no direct present
// (offscreen, here) has the GUI thread do every tick, and after a few such ticks the ticking goes back to Timer1.
void Form1FaceTest::tickOnItsOwnThread()
{
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    clock.setNow(2024, 1, 7, 18, 5, 30);
    f.Timer1->start(); // running, as the start left it
    f.show();
    TForm1Access::startTickThread(f);
    QVERIFY(TForm1Access::tickThreadRuns(f));
    QVERIFY(!f.Timer1->isActive());
    QImage expected = freshFace();
    putReading(expected, 1, "20240107", "0905");
    const QPoint colonCentre(112, 38);
    for (const QRgb centre : {kBlue, kLime, kBlue}) {
        QTRY_COMPARE_WITH_TIMEOUT(f.FaceBitmap->pixel(colonCentre), centre, 5000);
        putColon(expected, centre);
        COMPARE_FACE(*f.FaceBitmap, expected);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!TForm1Access::tickThreadRuns(f), 10000);
    QVERIFY(f.Timer1->isActive());
    QCOMPARE(f.Timer1->interval(), 450);
}

void Form1FaceTest::zoneSelection_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("zone");

    QTest::newRow("(5, 62)") << QPoint(5, 62) << 1;
    QTest::newRow("(20, 78)") << QPoint(20, 78) << 1;
    QTest::newRow("(21, 70)") << QPoint(21, 70) << 2;
    QTest::newRow("(37, 62)") << QPoint(37, 62) << 3;
    QTest::newRow("(68, 78)") << QPoint(68, 78) << 4;
    QTest::newRow("(84, 70)") << QPoint(84, 70) << 5;
    QTest::newRow("(85, 70)") << QPoint(85, 70) << 6;
    QTest::newRow("(101, 62)") << QPoint(101, 62) << 7;
    QTest::newRow("(132, 78)") << QPoint(132, 78) << 8;
    QTest::newRow("(148, 78)") << QPoint(148, 78) << 9;
}

void Form1FaceTest::zoneSelection()
{
    QFETCH(QPoint, press);
    QFETCH(int, zone);
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    f.PaintBox1MouseDown(Qt::LeftButton, press.x(), press.y());
    QCOMPARE(f.ZoneIndex, zone);
    QCOMPARE(bytesOf(f.ZoneOffset), offsetBytes(zone));
    // The flag is drawn into the face and nothing else changes.
    QImage expected = freshFace();
    putFlag(expected, zone);
    COMPARE_FACE(*f.FaceBitmap, expected);
}

// A left press off the marks keeps the zone, stores its offset again and draws its flag again.
void Form1FaceTest::pressOffTheMarksKeepsZone_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::newRow("(4, 70)") << QPoint(4, 70);
    QTest::newRow("(149, 70)") << QPoint(149, 70);
    QTest::newRow("(50, 61)") << QPoint(50, 61);
    QTest::newRow("(50, 79)") << QPoint(50, 79);
    QTest::newRow("on the flag (30, 30)") << QPoint(30, 30);
    QTest::newRow("on the time (100, 40)") << QPoint(100, 40);
    QTest::newRow("outside the face (-10, 500)") << QPoint(-10, 500);
}

void Form1FaceTest::pressOffTheMarksKeepsZone()
{
    QFETCH(QPoint, press);
    {
        // A freshly started clock: the first such press draws zone 1's flag for the first time.
        harness::ClockWindow clock;
        TForm1& f = *clock.form;
        f.PaintBox1MouseDown(Qt::LeftButton, press.x(), press.y());
        QCOMPARE(f.ZoneIndex, 1);
        QCOMPARE(bytesOf(f.ZoneOffset), offsetBytes(1));
        QImage expected = freshFace();
        putFlag(expected, 1);
        COMPARE_FACE(*f.FaceBitmap, expected);
    }
    {
        // After zone 4 was chosen: its offset is stored again (even over a changed value) and its flag redrawn
        // over whatever the flag area shows.
        harness::ClockWindow clock;
        TForm1& f = *clock.form;
        const QPoint mark = markOf(4);
        f.PaintBox1MouseDown(Qt::LeftButton, mark.x(), mark.y());
        f.ZoneOffset = model::Real48{};
        for (int y = 4; y < 58; ++y)
            for (int x = 4; x < 63; ++x)
                f.FaceBitmap->setPixel(x, y, qRgb(1, 2, 3));
        f.PaintBox1MouseDown(Qt::LeftButton, press.x(), press.y());
        QCOMPARE(f.ZoneIndex, 4);
        QCOMPARE(bytesOf(f.ZoneOffset), offsetBytes(4));
        QImage expected = freshFace();
        putFlag(expected, 4);
        COMPARE_FACE(*f.FaceBitmap, expected);
    }
}

void Form1FaceTest::otherButtonsDoNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::newRow("right on zone 6") << Qt::RightButton << markOf(6);
    QTest::newRow("middle on zone 9") << Qt::MiddleButton << markOf(9);
    QTest::newRow("right on the flag") << Qt::RightButton << QPoint(30, 30);
    QTest::newRow("middle off the marks") << Qt::MiddleButton << QPoint(150, 40);
}

void Form1FaceTest::otherButtonsDoNothing()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    clock.setNow(2024, 1, 1, 5, 0, 30);
    f.Timer1Timer();
    // A fresh clock: the flag area is the background's and stays so.
    const QImage before = f.FaceBitmap->copy();
    f.PaintBox1MouseDown(button, press.x(), press.y());
    QCOMPARE(f.ZoneIndex, 1);
    COMPARE_FACE(*f.FaceBitmap, before);

    // After zone 2 was picked, a changed flag area and offset are not touched: not even the flag is redrawn.
    const QPoint two = markOf(2);
    f.PaintBox1MouseDown(Qt::LeftButton, two.x(), two.y());
    f.ZoneOffset = model::Real48{};
    f.FaceBitmap->setPixel(30, 30, qRgb(1, 2, 3));
    const QImage changed = f.FaceBitmap->copy();
    f.PaintBox1MouseDown(button, press.x(), press.y());
    QCOMPARE(f.ZoneIndex, 2);
    QCOMPARE(bytesOf(f.ZoneOffset), QByteArray(6, '\0'));
    COMPARE_FACE(*f.FaceBitmap, changed);
    QCOMPARE(f.ColonPhase, 0); // no tick ran in between
}

// Real mouse presses on the paint area reach the selection handler with face coordinates and their button.
void Form1FaceTest::mouseReachesHandler()
{
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(85, 70));
    QCOMPARE(f.ZoneIndex, 6);
    QTest::mouseClick(f.PaintBox1, Qt::RightButton, {}, QPoint(148, 70));
    QCOMPARE(f.ZoneIndex, 6);
    QTest::mouseClick(f.PaintBox1, Qt::MiddleButton, {}, QPoint(20, 70));
    QCOMPARE(f.ZoneIndex, 6);
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(148, 78));
    QCOMPARE(f.ZoneIndex, 9);
    QTest::mouseClick(f.PaintBox1, Qt::LeftButton, {}, QPoint(149, 78));
    QCOMPARE(f.ZoneIndex, 9);
    QImage expected = freshFace();
    putFlag(expected, 9);
    COMPARE_FACE(*f.FaceBitmap, expected);
    QVERIFY(clock.reports.isEmpty());
}

// A press draws the new flag at once but leaves weekday, date and time to the next tick.
void Form1FaceTest::newZoneShowsAtNextTick()
{
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    clock.setNow(2024, 1, 1, 5, 0, 30);
    f.Timer1Timer(); // zone 1: Sunday 2023-12-31 20:00
    const QPoint six = markOf(6);
    f.PaintBox1MouseDown(Qt::LeftButton, six.x(), six.y());
    QImage expected = freshFace();
    putColon(expected, kBlue);
    putReading(expected, 1, "20231231", "2000");
    putFlag(expected, 6);
    COMPARE_FACE(*f.FaceBitmap, expected);
    f.Timer1Timer();
    putColon(expected, kLime);
    putReading(expected, 2, "20240101", "0600");
    COMPARE_FACE(*f.FaceBitmap, expected);
}

// A character other than a digit leaves SourceRect.Left as the previous glyph copy of any kind set it, and copies
// the piece of the sheet, of the digit cell's size, that begins there.
void Form1FaceTest::nonDigitKeepsSourceLeft()
{
    harness::ClockWindow clock;
    TForm1& f = *clock.form;
    QImage expected = freshFace();

    TForm1Access::DrawSmallDigit(f, 70, '3'); // Left 37
    copyFrom(expected, fixture::SmallDigits, 37, 1, 70, 7, 11, 18);
    TForm1Access::DrawSmallDigit(f, 82, 'x');
    QCOMPARE(f.SourceRect, (model::Rect{37, 1, 48, 19}));
    QCOMPARE(f.DestRect, (model::Rect{82, 7, 93, 25}));
    copyFrom(expected, fixture::SmallDigits, 37, 1, 82, 7, 11, 18);

    TForm1Access::DrawWeekday(f, 2); // Left 28
    copyFrom(expected, fixture::Weekdays, 28, 1, 152, 29, 26, 26);
    TForm1Access::DrawSmallDigit(f, 94, ' ');
    QCOMPARE(f.SourceRect, (model::Rect{28, 1, 39, 19}));
    copyFrom(expected, fixture::SmallDigits, 28, 1, 94, 7, 11, 18);

    f.PaintBox1MouseDown(Qt::LeftButton, markOf(2).x(), markOf(2).y()); // the flag copy: Left 59
    putFlag(expected, 2);
    TForm1Access::DrawLargeDigit(f, 116, '\0');
    QCOMPARE(f.SourceRect, (model::Rect{59, 1, 74, 25}));
    QCOMPARE(f.DestRect, (model::Rect{116, 30, 131, 54}));
    copyFrom(expected, fixture::LargeDigits, 59, 1, 116, 30, 15, 24);

    TForm1Access::DrawLargeDigit(f, 78, '9'); // Left 145: large "9" is x 145 to 159
    copyFrom(expected, fixture::LargeDigits, 145, 1, 78, 30, 15, 24);
    TForm1Access::DrawSmallDigit(f, 106, '9'); // small "9" is x 109 to 119
    copyFrom(expected, fixture::SmallDigits, 109, 1, 106, 7, 11, 18);

    COMPARE_FACE(*f.FaceBitmap, expected);
}

QTEST_MAIN(Form1FaceTest)
#include "Form1FaceTest.moc"
