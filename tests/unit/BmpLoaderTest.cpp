// Loading the picture sheets: every kind of BMP the clock accepts decodes to exactly the pixels written, and every
// file it cannot use fails with the platform's message instead of giving a picture of whatever memory held.
#include "face/BmpLoader.h"
#include "BmpBuilder.h"
#include "face/PictureErrors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using fixture::BmpBuilder;
namespace rle = fixture::rle;

namespace {

// Compared character for character, half-width katakana included, by the tests of refused data and
// of file errors.
const QString kInvalidMessage = QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です");

using fixture::indexPattern;
using fixture::paletteOf;
using fixture::pattern;

// Takes the indices row by row from the top, whatever order the file stores them in: with a width
// of 7, the pixel at x 2, y 1 is index 9 of the list. Every value must be below the length of the
// palette.
QImage fromIndices(const std::vector<std::uint8_t>& indices, int w, int h, const QList<QRgb>& palette)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, palette[indices[std::size_t(y * w + x)]]);
    return image;
}

// Compares pixel by pixel and names the first difference.
bool samePixels(const QImage& actual, const QImage& expected, QString* why)
{
    // Sizes are compared first, because the loop below reads both pictures at the positions of the
    // expected one. The text behind why is set only when the result is false.
    if (actual.size() != expected.size()) {
        *why = QStringLiteral("size %1x%2, expected %3x%4")
                   .arg(actual.width())
                   .arg(actual.height())
                   .arg(expected.width())
                   .arg(expected.height());
        return false;
    }
    // The actual pixel is rebuilt from its three colours, which makes it opaque, so a stray alpha
    // value in the decoded picture does not count as a difference.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (qRgb(qRed(actual.pixel(x, y)), qGreen(actual.pixel(x, y)), qBlue(actual.pixel(x, y))) !=
                expected.pixel(x, y)) {
                *why = QStringLiteral("pixel (%1, %2) is %3, expected %4")
                           .arg(x)
                           .arg(y)
                           .arg(actual.pixel(x, y), 8, 16)
                           .arg(expected.pixel(x, y), 8, 16);
                return false;
            }
    return true;
}

// With 24 bits per pixel, a row of 5 takes 15 bytes and one of padding. The three rows of 16 bytes
// follow 54 bytes of headers, 102 in all, and the cuts in refuses_data are measured against this
// layout.
QByteArray valid24()
{
    return BmpBuilder::rgb24(pattern(5, 3));
}

} // namespace

// The tests come in pairs: a data function builds complete files in memory, and the test of the
// same name decodes them. The later tests go through real files, changing the working directory
// for the call and restoring it before any check that could return early.
class BmpLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void runLengthEncoded_data();
    void runLengthEncoded();
    void runLengthFarPastTheEdge();
    void refuses_data();
    void refuses();
    void loadsFile();
    void fileErrors_data();
    void fileErrors();
    void unreadableFile();
};

void BmpLoaderTest::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");

    // Widths 5 and 7 need row padding at every depth.
    const QImage rgb = pattern(5, 3);
    QTest::newRow("24-bit") << BmpBuilder::rgb24(rgb) << rgb;
    QTest::newRow("32-bit") << BmpBuilder().size(5, 3).bitCount(32).pixelData(BmpBuilder::rgbRows(rgb, 32)).build()
                            << rgb;
    // A negative height means that the first row in the file is the top one. The pixel data is
    // built in that order too, so the expected picture stays the same.
    QTest::newRow("24-bit top-down")
        << BmpBuilder().size(5, -3).bitCount(24).pixelData(BmpBuilder::rgbRows(rgb, 24, true)).build() << rgb;
    // The short header has 16-bit sizes and no compression field, so the loader has to read its
    // fields at other positions than in the 40-byte one.
    QTest::newRow("24-bit, 12-byte header")
        << BmpBuilder().headerSize(12).size(5, 3).bitCount(24).pixelData(BmpBuilder::rgbRows(rgb, 24)).build() << rgb;
    QTest::newRow("1x1") << BmpBuilder::rgb24(pattern(1, 1)) << pattern(1, 1);

    for (const int bits : {8, 4, 1}) {
        // The full palette for the depth: 256, 16 or 2 colours. The pattern uses the same number,
        // so each index has an entry.
        const int colours = 1 << bits;
        const QList<QRgb> palette = paletteOf(colours);
        const auto indices = indexPattern(7, 3, colours);
        const QImage expected = fromIndices(indices, 7, 3, palette);
        QTest::addRow("%d-bit palette", bits) << BmpBuilder()
                                                     .size(7, 3)
                                                     .bitCount(bits)
                                                     .palette(palette)
                                                     .pixelData(BmpBuilder::indexRows(indices, 7, 3, bits))
                                                     .build()
                                              << expected;
        // With the 12-byte header a palette entry takes 3 bytes instead of 4, so a wrong step
        // would spoil both the colours and the start of the pixels.
        QTest::addRow("%d-bit palette, 12-byte header", bits)
            << BmpBuilder()
                   .headerSize(12)
                   .size(7, 3)
                   .bitCount(bits)
                   .palette(palette)
                   .pixelData(BmpBuilder::indexRows(indices, 7, 3, bits))
                   .build()
            << expected;
        QTest::addRow("%d-bit palette, top-down", bits)
            << BmpBuilder()
                   .size(7, -3)
                   .bitCount(bits)
                   .palette(palette)
                   .pixelData(BmpBuilder::indexRows(indices, 7, 3, bits, true))
                   .build()
            << expected;
    }
    // A short palette, its length given in the header.
    const QList<QRgb> three = paletteOf(3);
    // Indices are limited to the three colours present. The pixels begin right after those three
    // entries, so a loader that assumed 256 would look for them far too late.
    const auto indices = indexPattern(7, 3, 3);
    QTest::newRow("8-bit, 3 colours used") << BmpBuilder()
                                                  .size(7, 3)
                                                  .bitCount(8)
                                                  .colorsUsed(3)
                                                  .palette(three)
                                                  .pixelData(BmpBuilder::indexRows(indices, 7, 3, 8))
                                                  .build()
                                           << fromIndices(indices, 7, 3, three);
}

void BmpLoaderTest::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QImage image;
    try {
        image = face::decodeBmp(bytes);
    } catch (const model::UserError& e) {
        QFAIL(qPrintable(e.message()));
    }
    // The format is part of what decodeBmp promises, whatever the depth of the file.
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QString why;
    QVERIFY2(samePixels(image, expected, &why), qPrintable(why));
}

// RLE streams (bottom row first; an absolute run needs at least 3 pixels, shorter counts are escapes). Pixels that a
// stream skips with an end of line, a delta or an early end of picture take palette index 0, never whatever the memory
// held.
void BmpLoaderTest::runLengthEncoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QImage>("expected");

    const QList<QRgb> palette = paletteOf(16);
    // Expected pictures are written from the top row down while the streams start at the bottom,
    // so the first run of a stream shows up at the end of the list.
    auto image = [&](const std::vector<std::uint8_t>& topFirst, int w, int h) {
        return fromIndices(topFirst, w, h, palette);
    };
    // At 8 bits the palette could have 256 entries, so the header has to state the 16 given here.
    // In rle4 below, 16 is already the full number for 4 bits.
    auto rle8 = [&](int w, int h, const QByteArray& stream) {
        return BmpBuilder()
            .size(w, h)
            .bitCount(8)
            .compression(fixture::BiRle8)
            .colorsUsed(16)
            .palette(palette)
            .pixelData(stream)
            .build();
    };
    auto rle4 = [&](int w, int h, const QByteArray& stream) {
        return BmpBuilder()
            .size(w, h)
            .bitCount(4)
            .compression(fixture::BiRle4)
            .palette(palette)
            .pixelData(stream)
            .build();
    };

    // The run of four 3s fills the bottom row. After the end of line, the absolute run gives 5, 6,
    // 7 and the run of one adds 8, which makes the top row.
    QTest::newRow("RLE8 full") << rle8(4, 2,
                                       rle::run(4, 3) + rle::endOfLine() + rle::absolute8({5, 6, 7}) + rle::run(1, 8) +
                                           rle::endOfLine() + rle::endOfBitmap())
                               << image({5, 6, 7, 8, 3, 3, 3, 3}, 4, 2);
    // Three index bytes are an odd number, and the format pads an absolute run to an even one. The
    // 4 comes out right only if the decoder skips the padding byte.
    QTest::newRow("RLE8 odd absolute run")
        << rle8(4, 1, rle::absolute8({1, 2, 3}) + rle::run(1, 4) + rle::endOfBitmap()) << image({1, 2, 3, 4}, 4, 1);
    QTest::newRow("RLE8 end of line skips the rest of the row")
        << rle8(4, 2, rle::run(1, 9) + rle::endOfLine() + rle::run(4, 2) + rle::endOfLine() + rle::endOfBitmap())
        << image({2, 2, 2, 2, 9, 0, 0, 0}, 4, 2);
    // The 7 goes to column 0 of the bottom row and leaves the position at column 1. The delta
    // moves it 2 to the right and 1 up, so the 8 lands in column 3 of the middle row. The end of
    // line then leads to the top row, filled with 1s.
    QTest::newRow("RLE8 delta skips pixels and rows")
        << rle8(4, 3,
                rle::run(1, 7) + rle::delta(2, 1) + rle::run(1, 8) + rle::endOfLine() + rle::run(4, 1) +
                    rle::endOfBitmap())
        << image({1, 1, 1, 1, 0, 0, 0, 8, 7, 0, 0, 0}, 4, 3);
    // The end mark comes after one pixel of the middle row. The rest of that row and the whole top
    // row take index 0, and the picture is still accepted.
    QTest::newRow("RLE8 early end of picture")
        << rle8(3, 3, rle::run(3, 4) + rle::endOfLine() + rle::run(1, 5) + rle::endOfBitmap())
        << image({0, 0, 0, 5, 0, 0, 4, 4, 4}, 3, 3);
    QTest::newRow("RLE8 nothing but the end") << rle8(3, 2, rle::endOfBitmap()) << image({0, 0, 0, 0, 0, 0}, 3, 2);
    // RLE4: a run alternates the two indices of its byte.
    QTest::newRow("RLE4 full") << rle4(5, 2,
                                       rle::run(5, 0x12) + rle::endOfLine() + rle::absolute4({3, 4, 5}) +
                                           rle::run(2, 0x66) + rle::endOfLine() + rle::endOfBitmap())
                               << image({3, 4, 5, 6, 6, 1, 2, 1, 2, 1}, 5, 2);
    // Starting with a delta leaves the bottom row untouched: 9, 10 and 11 go to columns 1 to 3 of
    // the middle row, and all the rest is index 0.
    QTest::newRow("RLE4 delta and early end")
        << rle4(5, 3, rle::delta(1, 1) + rle::absolute4({9, 10, 11}) + rle::endOfBitmap())
        << image({0, 0, 0, 0, 0, 0, 9, 10, 11, 0, 0, 0, 0, 0, 0}, 5, 3);
}

void BmpLoaderTest::runLengthEncoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QImage, expected);
    QImage image;
    try {
        image = face::decodeBmp(bytes);
    } catch (const model::UserError& e) {
        QFAIL(qPrintable(e.message()));
    }
    QString why;
    QVERIFY2(samePixels(image, expected, &why), qPrintable(why));
}

// Moves and runs past the right edge are dropped, however far they go: a stream of 8.5 million moves of 255 pixels
// (2.2 billion in all) takes the column beyond the range of a 32-bit integer, where it must not come back round to
// a position inside, or before, the picture.
void BmpLoaderTest::runLengthFarPastTheEdge()
{
    const QList<QRgb> palette = paletteOf(16);
    QByteArray stream = rle::run(1, 2);
    const QByteArray move = rle::delta(255, 0);
    // Each delta takes 4 bytes, so the stream grows to about 34 million. Reserving that at once
    // avoids repeated copying while it is built.
    stream.reserve(stream.size() + 8'500'000 * move.size() + 8);
    // The column starts at 1 after the first run and ends at 2,167,500,001, beyond the
    // 2,147,483,647 that a signed 32-bit integer can hold.
    for (int i = 0; i < 8'500'000; ++i)
        stream.append(move);
    // The run of 3s lies far outside and must leave no trace. The end of line brings the column
    // back to 0, so the two 4s still fill the top row.
    stream += rle::run(2, 3) + rle::endOfLine() + rle::run(2, 4) + rle::endOfBitmap();
    const QByteArray bytes = BmpBuilder()
                                 .size(2, 2)
                                 .bitCount(8)
                                 .compression(fixture::BiRle8)
                                 .colorsUsed(16)
                                 .palette(palette)
                                 .pixelData(stream)
                                 .build();
    QImage image;
    try {
        image = face::decodeBmp(bytes);
    } catch (const model::UserError& e) {
        QFAIL(qPrintable(e.message()));
    }
    QString why;
    // The top row is 4, 4. The bottom row keeps its 2 and has index 0 where nothing was drawn; a 3
    // anywhere would mean that the column had wrapped round.
    QVERIFY2(samePixels(image, fromIndices({4, 4, 2, 0}, 2, 2, palette), &why), qPrintable(why));
}

void BmpLoaderTest::refuses_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QImage rgb = pattern(5, 3);
    const QByteArray rows = BmpBuilder::rgbRows(rgb, 24);
    const QByteArray good = valid24();

    QByteArray png;
    {
        // A real PNG made in memory. The inner block closes the buffer before the bytes are used
        // in a row.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        rgb.save(&buffer, "PNG");
    }
    QTest::newRow("PNG") << png;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("just BM") << QByteArray("BM");
    QTest::newRow("text") << QByteArray("this is not a picture at all, only some words in a file");
    // Changing the copy leaves good as it was for the cuts further down. Only the first letter
    // differs, so the signature alone must cause the refusal.
    QByteArray noSignature = good;
    noSignature[0] = 'P';
    QTest::newRow("no signature") << noSignature;

    // Header sizes other than 12 and 40, each otherwise a sound picture.
    for (const int size : {64, 108, 124, 16, 0})
        QTest::addRow("%d-byte header", size) << BmpBuilder().headerSize(size).size(5, 3).pixelData(rows).build();

    // Cut short: in the file header, in the information header, in the palette, in the pixel rows.
    QTest::newRow("cut in file header") << good.left(10);
    // The file header is 14 bytes and the information header 40, so 10 bytes end inside the first
    // and 30 inside the second.
    QTest::newRow("cut in info header") << good.left(30);
    const QByteArray paletted = BmpBuilder()
                                    .size(7, 3)
                                    .bitCount(8)
                                    .palette(paletteOf(256))
                                    .pixelData(BmpBuilder::indexRows(indexPattern(7, 3, 256), 7, 3, 8))
                                    .build();
    // The palette would take 1024 bytes; here it ends after 100, which is 25 entries.
    QTest::newRow("cut in palette") << paletted.left(14 + 40 + 100);
    // Exactly one padded row of 16 bytes is gone. Rows run from the bottom up, so it is the top
    // row of the picture.
    QTest::newRow("last row missing") << good.left(good.size() - 16);
    // The missing byte is only the padding of the last row; all the colours are there, and the
    // file is refused all the same.
    QTest::newRow("last byte missing") << good.left(good.size() - 1);
    QTest::newRow("no pixels") << good.left(14 + 40);
    QTest::newRow("cut, 12-byte header")
        << BmpBuilder().headerSize(12).size(5, 3).pixelData(rows.left(rows.size() - 1)).build();

    // Sizes the data cannot hold, or no size at all.
    QTest::newRow("absurd size") << BmpBuilder().size(100000, 100000).pixelData(rows).build();
    // At 3 bytes per pixel one row would need 6 billion bytes, more than 32 bits can count, so a
    // size worked out in 32 bits could come out small enough to pass.
    QTest::newRow("huge width") << BmpBuilder().size(2'000'000'000, 1).pixelData(rows).build();
    // A negative height is normally turned positive, but this value has no positive counterpart in
    // 32 bits.
    QTest::newRow("most negative height")
        << BmpBuilder().size(5, std::numeric_limits<std::int32_t>::min()).pixelData(rows).build();
    // Thirty rows of 16 bytes would need 480 bytes, and only 48 are there.
    QTest::newRow("claims more rows") << BmpBuilder().size(5, 30).pixelData(rows).build();
    QTest::newRow("zero width") << BmpBuilder().size(0, 3).pixelData(rows).build();
    QTest::newRow("zero height") << BmpBuilder().size(5, 0).pixelData(rows).build();
    // Unlike a negative height, a negative width has no meaning in the format.
    QTest::newRow("negative width") << BmpBuilder().size(-5, 3).pixelData(rows).build();
    QTest::newRow("zero width, 12-byte header") << BmpBuilder().headerSize(12).size(0, 3).pixelData(rows).build();
    QTest::newRow("bit count 7") << BmpBuilder().size(5, 3).bitCount(7).pixelData(rows).build();
    QTest::newRow("unknown compression") << BmpBuilder().size(5, 3).compression(9).pixelData(rows).build();

    // RLE streams that stop before the picture is complete (no end-of-picture mark).
    const QList<QRgb> palette = paletteOf(16);
    // All these streams are for a picture of 4 by 2. The early ends accepted in
    // runLengthEncoded_data differ from them in having the end mark.
    auto rle8 = [&](const QByteArray& stream) {
        return BmpBuilder()
            .size(4, 2)
            .bitCount(8)
            .compression(fixture::BiRle8)
            .colorsUsed(16)
            .palette(palette)
            .pixelData(stream)
            .build();
    };
    QTest::newRow("RLE8 empty stream") << rle8(QByteArray());
    QTest::newRow("RLE8 stops after one row") << rle8(rle::run(4, 1) + rle::endOfLine());
    // The top row's run has its count of 4 but not the index byte that should follow.
    QTest::newRow("RLE8 stops inside a run") << rle8(rle::run(4, 1) + rle::endOfLine() + QByteArray(1, '\x04'));
    // The full sequence is an escape byte, the count 4 and four indices. Cutting it to 4 bytes
    // leaves two of the indices.
    QTest::newRow("RLE8 stops inside an absolute run") << rle8(rle::absolute8({1, 2, 3, 4}).left(4));
    // A delta is two bytes of code, then the move to the right and the move up; the last of these
    // is missing.
    QTest::newRow("RLE8 stops inside a delta") << rle8(rle::delta(1, 1).left(3));
    QTest::newRow("RLE4 stops after one row") << BmpBuilder()
                                                     .size(4, 2)
                                                     .bitCount(4)
                                                     .compression(fixture::BiRle4)
                                                     .palette(palette)
                                                     .pixelData(rle::run(4, 0x12) + rle::endOfLine())
                                                     .build();
}

void BmpLoaderTest::refuses()
{
    QFETCH(QByteArray, bytes);
    // Only the error for unusable pictures is caught, so a refusal by another kind of exception
    // does not pass. If a picture comes back instead, the failure names its size.
    try {
        const QImage image = face::decodeBmp(bytes);
        QFAIL(qPrintable(QStringLiteral("decoded as %1x%2").arg(image.width()).arg(image.height())));
    } catch (const face::InvalidBitmapError& e) {
        QCOMPARE(e.message(), kInvalidMessage);
    }
}

void BmpLoaderTest::loadsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QFile file(QStringLiteral("ns.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(valid24());
    // Closing writes out the buffered bytes; without it the loader could find the file still
    // incomplete.
    file.close();
    QImage image;
    try {
        image = face::loadBmpFile(QStringLiteral("ns.bmp")); // relative to the working directory
    } catch (const model::UserError& e) {
        // The directory is restored before QFAIL, which returns from the test at once.
        QDir::setCurrent(previous);
        QFAIL(qPrintable(e.message()));
    }
    QDir::setCurrent(previous);
    QString why;
    QVERIFY2(samePixels(image, pattern(5, 3), &why), qPrintable(why));
}

void BmpLoaderTest::fileErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // what stands under that name
    QTest::addColumn<QString>("message");

    // The message repeats the name as it was passed in, without the folder, and the second row
    // shows that the name is not fixed.
    QTest::newRow("missing") << "bd.bmp"
                             << "nothing"
                             << "ﾌｧｲﾙ bd.bmp は開けません";
    QTest::newRow("missing, other name") << "yo.bmp"
                                         << "nothing"
                                         << "ﾌｧｲﾙ yo.bmp は開けません";
    // A folder of that name exists but cannot be read as a file, so it is reported as a file that
    // does not open, not as an invalid picture.
    QTest::newRow("folder") << "bd.bmp"
                            << "folder"
                            << "ﾌｧｲﾙ bd.bmp は開けません";
    // An empty file opens without trouble, so the refusal comes from decoding and has the other
    // message. The PNG below shows that the content decides, not the ending of the name.
    QTest::newRow("empty file") << "flag.bmp"
                                << "empty" << kInvalidMessage;
    QTest::newRow("PNG named .bmp") << "nl.bmp"
                                    << "png" << kInvalidMessage;
}

void BmpLoaderTest::fileErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // The kind "nothing" matches none of the branches, so the path stays free.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("empty")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("png")) {
        QVERIFY(pattern(5, 3).save(path, "PNG"));
    }
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Stays empty if loadBmpFile throws nothing, and the comparison at the end then fails.
    QString caught;
    try {
        face::loadBmpFile(name);
    } catch (const model::UserError& e) {
        caught = e.message();
    }
    QDir::setCurrent(previous);
    QCOMPARE(caught, message);
}

void BmpLoaderTest::unreadableFile()
{
    if (geteuid() == 0)
        QSKIP("running as root: file permissions do not stop reading");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ns.bmp"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(valid24());
    }
    // Takes away every permission, the owner's too, so the file is there but cannot be opened.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QString caught;
    try {
        face::loadBmpFile(QStringLiteral("ns.bmp"));
    } catch (const model::UserError& e) {
        caught = e.message();
    }
    QDir::setCurrent(previous);
    // The owner's access and the working directory are both restored before the comparison, which
    // can end the test.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(caught, QStringLiteral("ﾌｧｲﾙ ns.bmp は開けません"));
}

// A QCoreApplication is enough, since QImage works without a display.
QTEST_GUILESS_MAIN(BmpLoaderTest)
#include "BmpLoaderTest.moc"
