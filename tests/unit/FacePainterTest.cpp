// Glyph copies and the colon's squares on the face: exact copies where rectangles lie inside the pictures, and
// nothing written or read outside them where they do not (a sheet smaller than its grid, a zone index of 0).
#include "face/FacePainter.h"
#include "FixtureSheets.h"

#include <QTest>

// Paints on small generated images and compares the whole 186 by 84 face, pixel by pixel, with a
// result worked out in the test itself. Pixels from fixture::makeSheet carry their sheet and
// position, so a pixel read back tells where it came from. Qt Test runs each _data slot first,
// then the slot of the same name once for each row, where QFETCH finds columns by name and type.
// The images are made anew for each row, so rows share nothing. The declaration lets model::Rect
// travel in that table.
Q_DECLARE_METATYPE(model::Rect)

class FacePainterTest : public QObject {
    Q_OBJECT

private slots:
    void copyRect_data();
    void copyRect();
    void framedRect_data();
    void framedRect();
};

void FacePainterTest::copyRect_data()
{
    // Right and Bottom are exclusive in these rectangles: {13, 1, 24, 19} is 11 wide and 18 high.
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<model::Rect>("src");
    QTest::addColumn<model::Rect>("dst");

    QTest::newRow("inside") << QSize(121, 20) << model::Rect{13, 1, 24, 19} << model::Rect{82, 7, 93, 25};
    QTest::newRow("last cell") << QSize(121, 20) << model::Rect{109, 1, 120, 19} << model::Rect{166, 7, 177, 25};
    // Only columns 1 to 9 and rows 1 to 9 of the cell exist, so 9 by 9 pixels change, from (70, 7)
    // to (78, 15); the rest of the destination stays.
    QTest::newRow("sheet smaller than its cell")
        << QSize(10, 10) << model::Rect{1, 1, 12, 19} << model::Rect{70, 7, 81, 25};
    QTest::newRow("cell beyond a small sheet")
        << QSize(10, 10) << model::Rect{109, 1, 120, 19} << model::Rect{70, 7, 81, 25};
    // One flag is 59 wide, so index 0 lands at columns -59 to -1, wholly left of the sheet:
    // nothing may be copied.
    QTest::newRow("flag of zone 0") << QSize(531, 54) << model::Rect{-59, 0, 0, 54} << model::Rect{4, 4, 63, 58};
    // Source column 0 falls on face column 24 (4 + 20), so columns 4 to 23 keep the face's pixels.
    // Cutting the source must not slide the picture to the left.
    QTest::newRow("source partly left of the sheet")
        << QSize(531, 54) << model::Rect{-20, 0, 39, 54} << model::Rect{4, 4, 63, 58};
    QTest::newRow("source partly above the sheet")
        << QSize(190, 28) << model::Rect{1, -5, 27, 21} << model::Rect{152, 29, 178, 55};
    // Of 26 by 26 pixels only columns 170 to 185 and rows 70 to 83 are on the face.
    QTest::newRow("destination past the face")
        << QSize(190, 28) << model::Rect{1, 1, 27, 27} << model::Rect{170, 70, 196, 96};
    // The first visible pixel, (0, 0), comes from source (11, 4): what is cut from the destination
    // must be skipped in the source too.
    QTest::newRow("destination left of the face")
        << QSize(190, 28) << model::Rect{1, 1, 27, 27} << model::Rect{-10, -3, 16, 23};
    QTest::newRow("far away") << QSize(190, 28) << model::Rect{100000, 1, 100026, 27} << model::Rect{152, 29, 178, 55};
    // The copy is bounded by the smaller extent, 186 by 84, and those source pixels start at
    // -1000000, so nothing changes although the source rectangle covers the sheet.
    QTest::newRow("huge source") << QSize(190, 28) << model::Rect{-1000000, -1000000, 1000000, 1000000}
                                 << model::Rect{0, 0, 186, 84};
}

void FacePainterTest::copyRect()
{
    QFETCH(QSize, sheetSize);
    QFETCH(model::Rect, src);
    QFETCH(model::Rect, dst);
    // The sheet is tagged SmallDigits whatever its size; what matters is that the tag differs from
    // the face's, so a copied pixel can't pass for an untouched one.
    const QImage sheet = fixture::makeSheet(fixture::SmallDigits, sheetSize.width(), sheetSize.height());
    QImage face = fixture::makeSheet(fixture::Face, 186, 84);
    face::copyRect(face, dst, sheet, src);

    // Each face pixel: inside the destination with its source pixel inside the sheet, it is that source pixel;
    // otherwise it is untouched.
    const qint64 w = std::min<qint64>(qint64(src.Right) - src.Left, qint64(dst.Right) - dst.Left);
    // Pictures are not scaled: the smaller extent wins. The 64-bit differences can't overflow for
    // far-apart int edges.
    const qint64 h = std::min<qint64>(qint64(src.Bottom) - src.Top, qint64(dst.Bottom) - dst.Top);
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 186; ++x) {
            // Source and destination are matched by their top-left corners: in the row "inside",
            // face x 84 is source x 13 + (84 - 82) = 15.
            const qint64 sx = qint64(src.Left) + (x - dst.Left);
            const qint64 sy = qint64(src.Top) + (y - dst.Top);
            const bool copied = x >= dst.Left && x - dst.Left < w && y >= dst.Top && y - dst.Top < h && sx >= 0 &&
                                sx < sheet.width() && sy >= 0 && sy < sheet.height();
            // Narrowing to int loses nothing, as copied has already put sx and sy inside the
            // sheet.
            const fixture::Origin expected = copied ? fixture::Origin{fixture::SmallDigits, int(sx), int(sy)}
                                                    : fixture::Origin{fixture::Face, x, y};
            // QFAIL returns from the slot, so a row reports its first wrong pixel only.
            if (fixture::decode(face.pixel(x, y)) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
}

void FacePainterTest::framedRect_data()
{
    QTest::addColumn<model::Rect>("rect");
    // A 4 by 4 square: a ring of 12 black pixels around 2 by 2 of the fill colour.
    QTest::newRow("upper colon dot") << model::Rect{111, 37, 115, 41};
    QTest::newRow("lower colon dot") << model::Rect{111, 45, 115, 49};
    // Column 186 would hold the right side of the ring but is off the face, so column 185 is still
    // interior and shows no black edge there.
    QTest::newRow("across the right edge") << model::Rect{183, 80, 187, 84};
    // Only (0, 0) to (1, 1) is visible: (0, 0) is fill, the other three are ring. The ring belongs
    // to the whole rectangle, not to its visible part.
    QTest::newRow("across the top-left corner") << model::Rect{-2, -2, 2, 2};
}

void FacePainterTest::framedRect()
{
    QFETCH(model::Rect, rect);
    QImage face = fixture::makeSheet(fixture::Face, 186, 84);
    face::framedRect(face, rect, qRgb(0, 0, 255));
    for (int y = 0; y < 84; ++y)
        for (int x = 0; x < 186; ++x) {
            const bool inside = x >= rect.Left && x < rect.Right && y >= rect.Top && y < rect.Bottom;
            const bool ring = inside &&
                              (x == rect.Left || x == rect.Right - 1 || y == rect.Top || y == rect.Bottom - 1);
            const QRgb expected = !inside ? fixture::encode(fixture::Face, x, y)
                                  : ring  ? qRgb(0, 0, 0)
                                          : qRgb(0, 0, 255);
            // Alpha is forced to opaque on both sides, so that only red, green and blue are
            // compared.
            if ((face.pixel(x, y) | 0xFF000000) != (expected | 0xFF000000))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
}

QTEST_GUILESS_MAIN(FacePainterTest)
#include "FacePainterTest.moc"
