// Starting the clock with a picture file missing, unusable or smaller than its grid: the one report, what is left
// created and set, and that presses and ticks afterwards stay inside the pictures.
#include "Form1Harness.h"

#include <QFile>
#include <QTest>

namespace {

const char* const kFiles[5] = {"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp", "yo.bmp"};
const QSize kSizes[5] = {{186, 84}, {531, 54}, {121, 20}, {161, 26}, {190, 28}};

std::unique_ptr<QImage>* image(TForm1& f, int i)
{
    std::unique_ptr<QImage>* images[5] = {&f.FaceBitmap, &f.FlagStrip, &f.SmallDigits, &f.LargeDigits,
                                          &f.WeekdayStrip};
    return images[i];
}

bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return false;
    return true;
}

} // namespace

class Form1StartupTest : public QObject {
    Q_OBJECT

private slots:
    void failedLoad_data();
    void failedLoad();
    void sheetsSmallerThanTheirGrid_data();
    void sheetsSmallerThanTheirGrid();
};

void Form1StartupTest::failedLoad_data()
{
    QTest::addColumn<int>("failing"); // index into kFiles
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");

    for (int i = 0; i < 5; ++i)
        QTest::addRow("%s missing", kFiles[i]) << i << "missing" << QStringLiteral("ﾌｧｲﾙ %1 は開けません").arg(QLatin1String(kFiles[i]));
    QTest::newRow("bd.bmp is a folder") << 0 << "folder" << "ﾌｧｲﾙ bd.bmp は開けません";
    QTest::newRow("bd.bmp is a PNG") << 0 << "png" << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    QTest::newRow("ns.bmp is a PNG") << 2 << "png" << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    QTest::newRow("yo.bmp is empty") << 4 << "empty" << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
}

void Form1StartupTest::failedLoad()
{
    QFETCH(int, failing);
    QFETCH(QString, what);
    QFETCH(QString, message);

    harness::ClockWindow clock([&](const QDir& dir) {
        const QString path = dir.filePath(QLatin1String(kFiles[failing]));
        QFile::remove(path);
        if (what == QLatin1String("folder"))
            dir.mkdir(QLatin1String(kFiles[failing]));
        else if (what == QLatin1String("png"))
            fixture::makeSheet(fixture::Face, kSizes[failing].width(), kSizes[failing].height()).save(path, "PNG");
        else if (what == QLatin1String("empty"))
            QFile(path).open(QIODevice::WriteOnly);
    });
    TForm1& f = *clock.form;

    QCOMPARE(clock.reports, QStringList{message});
    // The sheets before the failing one hold their files; the failing one stays blank white at its expected
    // size; the later ones were never created.
    for (int i = 0; i < failing; ++i) {
        QVERIFY(*image(f, i));
        QCOMPARE((*image(f, i))->size(), kSizes[i]);
        QCOMPARE(fixture::decode((*image(f, i))->pixel(5, 7)).sheet, int(fixture::sheetSpecs()[i].sheet));
    }
    QVERIFY(*image(f, failing));
    QCOMPARE((*image(f, failing))->size(), kSizes[failing]);
    QVERIFY(allWhite(**image(f, failing)));
    for (int i = failing + 1; i < 5; ++i)
        QVERIFY2(!*image(f, i), kFiles[i]);
    // The steps after the failing load did not run.
    QCOMPARE(f.ZoneIndex, 0);
    QCOMPARE(f.ColonPhase, 0);
    QVERIFY(f.ZoneOffset == model::Real48{});
    QVERIFY(!clock.timerStarted);
    QCOMPARE(f.FaceRect, failing == 0 ? model::Rect{} : (model::Rect{0, 0, 186, 84}));

    // Left presses anywhere afterwards fail nowhere and read nothing outside a picture; right presses do nothing.
    const QImage faceBefore = f.FaceBitmap->copy();
    f.PaintBox1MouseDown(Qt::RightButton, 90, 70);
    QCOMPARE(*f.FaceBitmap, faceBefore);
    for (const QPoint p : {QPoint(30, 30), QPoint(90, 70), QPoint(148, 78), QPoint(149, 70), QPoint(-5, -5)})
        f.PaintBox1MouseDown(Qt::LeftButton, p.x(), p.y());
    QCOMPARE(clock.reports, QStringList{message});
    // The window still shows the face as far as it was loaded.
    const QImage shown = f.PaintBox1->grab().toImage();
    QCOMPARE(shown.size(), QSize(186, 84));
    if (failing == 0)
        QVERIFY(allWhite(shown));
}

// Valid pictures smaller than their grids: ticks and presses copy only what lies inside each sheet, and everything
// that no element covers keeps the background.
void Form1StartupTest::sheetsSmallerThanTheirGrid_data()
{
    QTest::addColumn<int>("small"); // index into kFiles, or -1 for all four sheets
    QTest::newRow("flag.bmp 10x10") << 1;
    QTest::newRow("ns.bmp 10x10") << 2;
    QTest::newRow("nl.bmp 10x10") << 3;
    QTest::newRow("yo.bmp 10x10") << 4;
    QTest::newRow("all sheets 10x10") << -1;
    QTest::newRow("bd.bmp 10x10") << 0;
}

void Form1StartupTest::sheetsSmallerThanTheirGrid()
{
    QFETCH(int, small);
    harness::ClockWindow clock([&](const QDir& dir) {
        for (int i = 0; i < 5; ++i)
            if (i == small || (small < 0 && i > 0))
                fixture::writeBmp24(fixture::makeSheet(fixture::sheetSpecs()[i].sheet, 10, 10),
                                    dir.filePath(QLatin1String(kFiles[i])));
    });
    TForm1& f = *clock.form;
    QVERIFY(clock.reports.isEmpty());
    QCOMPARE(f.ZoneIndex, 1);
    QVERIFY(clock.timerStarted);

    clock.setNow(2089, 7, 16, 23, 45, 30); // texts that use every digit
    for (int zone = 1; zone <= 9; ++zone) {
        f.PaintBox1MouseDown(Qt::LeftButton, 5 + 16 * (zone - 1), 62);
        QCOMPARE(f.ZoneIndex, zone);
        f.Timer1Timer();
    }
    QVERIFY(clock.reports.isEmpty());

    // Rows 62 and below hold no element: they are the background's own pixels.
    const QImage& face = *f.FaceBitmap;
    for (int y = 62; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            QCOMPARE(fixture::decode(face.pixel(x, y)), (fixture::Origin{fixture::Face, x, y}));
    // Any pixel that came from a sheet lies inside that sheet's 10 x 10 picture.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const fixture::Origin o = fixture::decode(face.pixel(x, y));
            if (o.sheet > fixture::Face && (small < 0 || o.sheet == int(fixture::sheetSpecs()[small].sheet)))
                QVERIFY2(o.x < 10 && o.y < 10, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
}

QTEST_MAIN(Form1StartupTest)
#include "Form1StartupTest.moc"
