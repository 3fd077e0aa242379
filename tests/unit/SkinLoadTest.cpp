// Sheets read from a skin folder: PNG sheets (their transparency flattened onto black, anything but a PNG refused),
// the BMP where both are, the language subfolder's sheet over the skin's own, a missing sheet named with its
// folder, and a sheet of a size its grid cannot use refused from its header in one line (a doubled one drawn in
// blocks instead).
#include "BmpBuilder.h"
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
        // A doubled sheet not exactly twice each side is refused in one line and drawn in blocks; the other doubled
        // sheets are still used.
        const QImage wrong =
            fixture::makeSheet(fixture::Weekdays, 2 * layout::kWeekdaysWidth + 1, 2 * layout::kWeekdaysHeight);
        const QString yo2x = QDir(dir.path()).filePath(QStringLiteral("yo@2x.bmp"));
        QVERIFY(fixture::writeBmp24(wrong, yo2x));
        face::FaceComposer again;
        QStringList refused;
        QVERIFY(again.loadDoubled(dir.path(), QString(), single, &refused));
        QCOMPARE(refused, QStringList{yo2x + QStringLiteral(" は 381 x 56 で、380 x 56 ではありません")});
        QCOMPARE(again.face(), big);
        QCOMPARE(again.weekdays(),
                 single.weekdays().scaled(single.weekdays().size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void sheetSizeReadFromItsHeader_data()
    {
        // Each file is written whole where it is taken, and as its header alone where it is refused: a refusal
        // that decoded the pixels would find none and say the picture is broken instead.
        QTest::addColumn<QString>("format"); // "bmp", "bmp core" (12-byte header), "bmp top-down" or "png"
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("needed");
        QTest::addColumn<bool>("exactly");
        QTest::addColumn<QString>("refusal"); // empty: taken

        const QSize face(layout::kFaceWidth, layout::kFaceHeight);
        const QSize twice = face * 2;
        QTest::newRow("BMP at its size") << "bmp" << face << face << false << QString();
        QTest::newRow("BMP smaller than its grid") << "bmp" << QSize(10, 10) << face << false << QString();
        QTest::newRow("BMP a pixel wider")
            << "bmp" << QSize(187, 84) << face << false << "%1 は 187 x 84 で、186 x 84 を超えています";
        QTest::newRow("BMP a pixel taller")
            << "bmp" << QSize(186, 85) << face << false << "%1 は 186 x 85 で、186 x 84 を超えています";
        QTest::newRow("BMP with a 12-byte header, larger")
            << "bmp core" << QSize(4000, 4000) << face << false << "%1 は 4000 x 4000 で、186 x 84 を超えています";
        QTest::newRow("BMP top-down, larger")
            << "bmp top-down" << QSize(186, 3000) << face << false << "%1 は 186 x 3000 で、186 x 84 を超えています";
        QTest::newRow("PNG at its size") << "png" << face << face << false << QString();
        QTest::newRow("PNG of 4096 x 4096")
            << "png" << QSize(4096, 4096) << face << false << "%1 は 4096 x 4096 で、186 x 84 を超えています";
        QTest::newRow("doubled BMP exactly twice") << "bmp" << twice << twice << true << QString();
        QTest::newRow("doubled BMP a pixel short")
            << "bmp" << QSize(371, 168) << twice << true << "%1 は 371 x 168 で、372 x 168 ではありません";
        QTest::newRow("doubled BMP at the designed size")
            << "bmp" << face << twice << true << "%1 は 186 x 84 で、372 x 168 ではありません";
        QTest::newRow("doubled PNG exactly twice") << "png" << twice << twice << true << QString();
        QTest::newRow("doubled PNG a pixel more")
            << "png" << QSize(372, 169) << twice << true << "%1 は 372 x 169 で、372 x 168 ではありません";
    }

    void sheetSizeReadFromItsHeader()
    {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(QSize, needed);
        QFETCH(bool, exactly);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const bool png = format == QLatin1String("png");
        const QString path = QDir(dir.path()).filePath(png ? QStringLiteral("bd.png") : QStringLiteral("bd.bmp"));
        const bool whole = refusal.isEmpty();
        QByteArray bytes;
        if (png) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(qRgb(40, 80, 120));
            bytes = pngBytes(image);
            // Everything before the first pixel data, and that chunk's length and type: the size, and nothing to
            // decode.
            if (!whole)
                bytes = bytes.left(bytes.indexOf("IDAT") + 4);
        } else {
            fixture::BmpBuilder builder;
            const bool topDown = format == QLatin1String("bmp top-down");
            builder.size(size.width(), topDown ? -size.height() : size.height());
            if (format == QLatin1String("bmp core"))
                builder.headerSize(12);
            if (whole) {
                QImage image(size, QImage::Format_RGB32);
                image.fill(qRgb(40, 80, 120));
                builder.pixelData(fixture::BmpBuilder::rgbRows(image, 24, topDown));
            }
            bytes = builder.build();
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        const face::SheetFit fit = exactly ? face::SheetFit::Exactly : face::SheetFit::AtMost;
        if (whole) {
            const QImage image = face::loadSheetFile(path, needed, fit);
            QCOMPARE(image.size(), size);
            QCOMPARE(image.pixel(0, 0), qRgb(40, 80, 120));
            return;
        }
        try {
            face::loadSheetFile(path, needed, fit);
            QFAIL("taken");
        } catch (const face::SheetSizeError& e) {
            QCOMPARE(e.message(), refusal.arg(path));
        }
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
