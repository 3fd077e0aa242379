// Sheets read from a skin folder: PNG sheets (their transparency flattened onto black, anything but a PNG refused),
// the BMP where both are, the language subfolder's sheet over the skin's own, and a missing sheet named with its
// folder.
#include "FixtureSheets.h"
#include "face/BmpLoader.h"
#include "face/FaceComposer.h"
#include "face/PictureErrors.h"
#include "model/FaceLayout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace layout = model::face_layout;

namespace {

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writePng(const QImage& image, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pngBytes(image)) > 0;
}

} // namespace

class SkinLoadTest : public QObject {
    Q_OBJECT

private slots:
    void pngFlattenedOntoBlack_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("opaque") << qRgba(10, 200, 30, 255) << qRgb(10, 200, 30);
        QTest::newRow("clear") << qRgba(255, 255, 255, 0) << qRgb(0, 0, 0);
        QTest::newRow("half") << qRgba(200, 100, 0, 128) << qRgb(100, 50, 0);
    }
    void pngFlattenedOntoBlack()
    {
        QFETCH(QRgb, pixel);
        QFETCH(QRgb, expected);
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(pixel);
        const QImage decoded = face::decodePng(pngBytes(image));
        QCOMPARE(decoded.format(), QImage::Format_RGB32);
        QCOMPARE(decoded.size(), QSize(3, 2));
        const QRgb got = decoded.pixel(2, 1);
        // Within one step of rounding either way.
        QVERIFY2(std::abs(qRed(got) - qRed(expected)) <= 1 && std::abs(qGreen(got) - qGreen(expected)) <= 1 &&
                     std::abs(qBlue(got) - qBlue(expected)) <= 1,
                 qPrintable(QString::number(got, 16)));
    }

    void notPngRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        QTest::newRow("bmp bytes") << bmp;
        QTest::newRow("garbage") << QByteArray("not a picture at all");
        QTest::newRow("truncated png") << pngBytes(image).left(40);
        QTest::newRow("empty") << QByteArray();
    }
    void notPngRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(face::InvalidBitmapError, face::decodePng(bytes));
    }

    void composerReadsSkinFolder()
    {
        // The face as PNG beside a BMP of another picture (the BMP wins), the flags as PNG only, and English
        // weekdays in en/.
        QTemporaryDir dir;
        fixture::writeAllSheets(dir.path());
        const QDir skin(dir.path());
        QImage other(layout::kFaceWidth, layout::kFaceHeight, QImage::Format_RGB32);
        other.fill(Qt::magenta);
        QVERIFY(writePng(other, skin.filePath(QStringLiteral("bd.png"))));
        const QImage flags = fixture::makeSheet(fixture::Flags, layout::kFlagsWidth, layout::kFlagsHeight);
        QVERIFY(QFile::remove(skin.filePath(QStringLiteral("flag.bmp"))));
        QVERIFY(writePng(flags, skin.filePath(QStringLiteral("flag.png"))));
        QVERIFY(skin.mkdir(QStringLiteral("en")));
        QImage english(layout::kWeekdaysWidth, layout::kWeekdaysHeight, QImage::Format_RGB32);
        english.fill(Qt::cyan);
        QVERIFY(fixture::writeBmp24(english, skin.filePath(QStringLiteral("en/yo.bmp"))));

        face::FaceComposer composer;
        composer.load(dir.path(), QStringLiteral("en"));
        QCOMPARE(composer.face(), fixture::makeSheet(fixture::Face, layout::kFaceWidth, layout::kFaceHeight));
        QCOMPARE(composer.flags(), flags);
        QCOMPARE(composer.weekdays(), english);

        face::FaceComposer japanese;
        japanese.load(dir.path());
        QCOMPARE(japanese.weekdays(),
                 fixture::makeSheet(fixture::Weekdays, layout::kWeekdaysWidth, layout::kWeekdaysHeight));
    }

    void doubledWithoutSheetsIsTheFaceInBlocks_data()
    {
        QTest::addColumn<bool>("colonStill");
        QTest::newRow("ticking") << false;
        QTest::newRow("previewed") << true;
    }
    void doubledWithoutSheetsIsTheFaceInBlocks()
    {
        // Drawn alike, the doubled composer without @2x sheets shows exactly the single face in 2 x 2 blocks: every
        // place, cell and the colon's ring at twice their coordinates.
        QFETCH(bool, colonStill);
        QTemporaryDir dir;
        fixture::writeAllSheets(dir.path());
        face::FaceComposer single;
        single.load(dir.path());
        face::FaceComposer doubled;
        QVERIFY(!doubled.loadDoubled(dir.path(), QString(), single));
        model::DecodedDateTime t{};
        t.date = {2024, 11, 28};
        t.hour = 19;
        t.minute = 47;
        t.weekday = 5;
        for (face::FaceComposer* c : {&single, &doubled}) {
            c->compose(t, colonStill);
            c->drawFlag(7);
        }
        const QImage blocks =
            single.face().scaled(single.face().size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QCOMPARE(doubled.face(), blocks);
    }

    void doubledSheetsUsed()
    {
        QTemporaryDir dir;
        fixture::writeAllSheets(dir.path());
        const QImage big = fixture::makeSheet(fixture::Face, 2 * layout::kFaceWidth, 2 * layout::kFaceHeight);
        QVERIFY(fixture::writeBmp24(big, QDir(dir.path()).filePath(QStringLiteral("bd@2x.bmp"))));
        face::FaceComposer single;
        single.load(dir.path());
        face::FaceComposer doubled;
        QVERIFY(doubled.loadDoubled(dir.path(), QString(), single));
        QCOMPARE(doubled.face(), big);
        // A doubled sheet not exactly twice each side is not a picture the clock can use.
        const QImage wrong =
            fixture::makeSheet(fixture::Weekdays, 2 * layout::kWeekdaysWidth + 1, 2 * layout::kWeekdaysHeight);
        QVERIFY(fixture::writeBmp24(wrong, QDir(dir.path()).filePath(QStringLiteral("yo@2x.bmp"))));
        face::FaceComposer again;
        QVERIFY_THROWS_EXCEPTION(face::InvalidBitmapError, again.loadDoubled(dir.path(), QString(), single));
    }

    void missingSheetNamedWithFolder()
    {
        QTemporaryDir dir;
        fixture::writeAllSheets(dir.path());
        QVERIFY(QFile::remove(QDir(dir.path()).filePath(QStringLiteral("ns.bmp"))));
        face::FaceComposer composer;
        try {
            composer.load(dir.path());
            QFAIL("a skin without ns.bmp was read");
        } catch (const face::FileOpenError& e) {
            QVERIFY2(e.message().contains(dir.path() + QLatin1String("/ns.bmp")), qPrintable(e.message()));
        }
        // The sheets before it were read, the one that failed stands white, those after it unmade.
        QVERIFY(!composer.flags().isNull());
        QVERIFY(composer.timeDigits().isNull());
    }
};

QTEST_GUILESS_MAIN(SkinLoadTest)
#include "SkinLoadTest.moc"
