// Starting the clock with a picture file missing, unusable or smaller than its grid: the one report, what is left
// created and set, and that presses and ticks afterwards stay inside the pictures.
#include "GuiFixture.h"

#include <QFile>
#include <QTest>

namespace {

const char* const kFiles[5] = {"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp", "yo.bmp"};
const QSize kSizes[5] = {{186, 84}, {531, 54}, {121, 20}, {161, 26}, {190, 28}};
const fixture::Sheet kSheets[5] = {fixture::Face, fixture::Flags, fixture::SmallDigits, fixture::LargeDigits,
                                   fixture::Weekdays};

bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

} // namespace

class ClockStartupTest : public QObject {
    Q_OBJECT

private slots:
    void failedLoad_data();
    void failedLoad();
    void sheetsSmallerThanTheirGrid_data();
    void sheetsSmallerThanTheirGrid();
    void unusableDoubledSheetKeepsTheFace_data();
    void unusableDoubledSheetKeepsTheFace();
};

void ClockStartupTest::failedLoad_data()
{
    QTest::addColumn<int>("failing"); // index into kFiles
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");

    for (int i = 0; i < 5; ++i)
        QTest::addRow("%s missing", kFiles[i])
            << i << "missing" << QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(QLatin1String(kFiles[i]));
    QTest::newRow("bd.bmp is a folder") << 0 << "folder"
                                        << "ﾌｧｲﾙ bd.bmp は開けません";
    QTest::newRow("bd.bmp is a PNG") << 0 << "png"
                                     << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    QTest::newRow("ns.bmp is a PNG") << 2 << "png"
                                     << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    QTest::newRow("yo.bmp is empty") << 4 << "empty"
                                     << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    // Larger than its grid: refused from its header, naming the file, its size and the grid's.
    QTest::newRow("bd.bmp a pixel wider than its grid") << 0 << "wider"
                                                        << "bd.bmp は 187 x 84 で、186 x 84 を超えています";
    QTest::newRow("nl.bmp a pixel wider than its grid") << 3 << "wider"
                                                        << "nl.bmp は 162 x 26 で、161 x 26 を超えています";
    QTest::newRow("bd.png of 4096 x 4096 in place of bd.bmp") << 0 << "huge png"
                                                              << "bd.png は 4096 x 4096 で、186 x 84 を超えています";
}

void ClockStartupTest::failedLoad()
{
    QFETCH(int, failing);
    QFETCH(QString, what);
    QFETCH(QString, message);

    GuiFixture f([&](const QDir& dir) {
        const QString path = dir.filePath(QLatin1String(kFiles[failing]));
        QFile::remove(path);
        if (what == QLatin1String("folder"))
            dir.mkdir(QLatin1String(kFiles[failing]));
        else if (what == QLatin1String("png"))
            fixture::makeSheet(fixture::Face, kSizes[failing].width(), kSizes[failing].height()).save(path, "PNG");
        else if (what == QLatin1String("empty"))
            QFile(path).open(QIODevice::WriteOnly);
        else if (what == QLatin1String("wider"))
            fixture::writeBmp24(
                fixture::makeSheet(kSheets[failing], kSizes[failing].width() + 1, kSizes[failing].height()), path);
        else if (what == QLatin1String("huge png"))
            fixture::makeSheet(kSheets[failing], 4096, 4096).save(dir.filePath(QStringLiteral("bd.png")), "PNG");
    });
    ui::ClockFace& clock = f.clock();

    QCOMPARE(f.errors, QStringList{message});
    // The sheets before the failing one hold their files; the failing one stays blank white at its expected
    // size; the later ones were never created. The face is the first sheet.
    const QImage& face = clock.faceImage();
    QVERIFY(!face.isNull());
    QCOMPARE(face.size(), kSizes[0]);
    if (failing == 0)
        QVERIFY(allWhite(face));
    else
        QCOMPARE(fixture::decode(face.pixel(5, 7)).sheet, int(kSheets[0]));
    const face::FaceComposer& c = clock.composer();
    const QImage* sheets[5] = {&c.face(), &c.flags(), &c.dateDigits(), &c.timeDigits(), &c.weekdays()};
    for (int i = 1; i < failing; ++i) {
        QVERIFY(!sheets[i]->isNull());
        QCOMPARE(sheets[i]->size(), kSizes[i]);
        QCOMPARE(fixture::decode(sheets[i]->pixel(5, 7)).sheet, int(kSheets[i]));
    }
    if (failing > 0) {
        QVERIFY(!sheets[failing]->isNull());
        QCOMPARE(sheets[failing]->size(), kSizes[failing]);
        QVERIFY(allWhite(*sheets[failing]));
    }
    for (int i = std::max(failing + 1, 1); i < 5; ++i)
        QVERIFY2(sheets[i]->isNull(), kFiles[i]);

    // The steps after the failing load did not run.
    QCOMPARE(clock.zone(), 0);
    QCOMPARE(clock.composer().colonPhase(), 0);
    QVERIFY(clock.zoneClock().offset() == model::Real48{});
    // The tick still runs, for the countdown, but the face does not tick: it stays as loaded.
    QVERIFY(f.timerStarted);
    const QImage loaded = clock.faceImage().copy();
    f.tick();
    f.tick();
    QCOMPARE(clock.faceImage(), loaded);
    QCOMPARE(clock.composer().colonPhase(), 0);

    // Left presses anywhere afterwards fail nowhere and read nothing outside a picture; right presses do nothing.
    const QImage faceBefore = clock.faceImage().copy();
    clock.selectZoneAt(Qt::RightButton, 90, 70);
    QCOMPARE(clock.faceImage(), faceBefore);
    for (const QPoint p : {QPoint(30, 30), QPoint(90, 70), QPoint(148, 78), QPoint(149, 70), QPoint(-5, -5)})
        clock.selectZoneAt(Qt::LeftButton, p.x(), p.y());
    QCOMPARE(f.errors, QStringList{message});
    // The window still shows the face as far as it was loaded.
    const QImage shown = f.faceView().grab().toImage();
    QCOMPARE(shown.size(), QSize(186, 84));
    if (failing == 0)
        QVERIFY(allWhite(shown));
}

// Valid pictures smaller than their grids: ticks and presses copy only what lies inside each sheet, and everything
// that no element covers keeps the background.
void ClockStartupTest::sheetsSmallerThanTheirGrid_data()
{
    QTest::addColumn<int>("small"); // index into kFiles, or -1 for all four sheets
    QTest::newRow("flag.bmp 10x10") << 1;
    QTest::newRow("ns.bmp 10x10") << 2;
    QTest::newRow("nl.bmp 10x10") << 3;
    QTest::newRow("yo.bmp 10x10") << 4;
    QTest::newRow("all sheets 10x10") << -1;
    QTest::newRow("bd.bmp 10x10") << 0;
}

void ClockStartupTest::sheetsSmallerThanTheirGrid()
{
    QFETCH(int, small);
    GuiFixture f([&](const QDir& dir) {
        for (int i = 0; i < 5; ++i)
            if (i == small || (small < 0 && i > 0))
                fixture::writeBmp24(fixture::makeSheet(kSheets[i], 10, 10), dir.filePath(QLatin1String(kFiles[i])));
    });
    ui::ClockFace& clock = f.clock();
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(clock.zone(), 1);
    QVERIFY(f.timerStarted);

    f.setNow(2089, 7, 16, 23, 45, 30); // texts that use every digit
    for (int zone = 1; zone <= 9; ++zone) {
        clock.selectZoneAt(Qt::LeftButton, 5 + 16 * (zone - 1), 62);
        QCOMPARE(clock.zone(), zone);
        f.tick();
    }
    QVERIFY(f.errors.isEmpty());

    // Rows 62 and below hold no element: they are the background's own pixels.
    const QImage& face = clock.faceImage();
    for (int y = 62; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            QCOMPARE(fixture::decode(face.pixel(x, y)), (fixture::Origin{fixture::Face, x, y}));
    // Any pixel that came from a sheet lies inside that sheet's 10 x 10 picture.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const fixture::Origin o = fixture::decode(face.pixel(x, y));
            if (o.sheet > fixture::Face && (small < 0 || o.sheet == int(kSheets[small])))
                QVERIFY2(o.x < 10 && o.y < 10, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

// A doubled sheet the clock cannot use costs only the doubled sizes' sharpness: no box, and a face that ticks at
// 100 % (where that sheet is not even drawn from) and at 200 % from the designed sheets in blocks.
void ClockStartupTest::unusableDoubledSheetKeepsTheFace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bd@2x.bmp a pixel short") << "bd@2x.bmp" << QSize(371, 168);
    QTest::newRow("flag@2x.bmp at the designed size") << "flag@2x.bmp" << QSize(531, 54);
    QTest::newRow("yo@2x.bmp far too large") << "yo@2x.bmp" << QSize(3000, 3000);
}

void ClockStartupTest::unusableDoubledSheetKeepsTheFace()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    GuiFixture f([&](const QDir& dir) {
        fixture::writeBmp24(fixture::makeSheet(fixture::Face, size.width(), size.height()), dir.filePath(file));
    });
    QCOMPARE(f.errors, QStringList());
    QVERIFY(f.program().faces().facesTicking());
    f.setNow(2024, 1, 7, 9, 5, 30);
    f.tick();
    ui::ClockFace& clock = f.clock();
    QCOMPARE(QString::fromStdString(clock.composer().dateText()), QStringLiteral("20240107"));
    QCOMPARE(fixture::decode(clock.faceImage().pixel(5, 70)), (fixture::Origin{fixture::Face, 5, 70}));
    QVERIFY(!clock.doubledComposer()); // the skin has no other doubled sheet
    clock.setSizePercent(200);
    f.tick();
    const QImage shown = f.faceView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(372, 168));
    // The face's own picture in blocks: (10, 140) and (11, 141) on the screen are (5, 70) of the designed sheet.
    QCOMPARE(fixture::decode(shown.pixel(10, 140)), (fixture::Origin{fixture::Face, 5, 70}));
    QCOMPARE(fixture::decode(shown.pixel(11, 141)), (fixture::Origin{fixture::Face, 5, 70}));
    QCOMPARE(f.errors, QStringList());
}

QTEST_MAIN(ClockStartupTest)
#include "ClockStartupTest.moc"
