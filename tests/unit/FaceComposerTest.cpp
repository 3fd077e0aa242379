// The face composer's glyph copies, on fixture sheets read from a working folder: the cell a character that is not
// a digit draws, and what the composer reports as changed.
#include "face/FaceComposer.h"
#include "FixtureSheets.h"
#include "model/DateTime.h"
#include "model/FaceLayout.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace layout = model::face_layout;

namespace {

// A composer that has read the fixture sheets.
struct LoadedComposer {
    LoadedComposer()
    {
        fixture::writeAllSheets(dir.path());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        composer.load();
        QDir::setCurrent(previous);
    }
    QTemporaryDir dir;
    face::FaceComposer composer;
};

// Copies a w x h piece of a fixture sheet at (sx, sy) onto the expected face at (dx, dy).
void copyFrom(QImage& face, fixture::Sheet sheet, int sx, int sy, int dx, int dy, int w, int h)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            face.setPixel(dx + x, dy + y, fixture::encode(sheet, sx + x, sy + y));
}

QImage freshFace()
{
    return fixture::makeSheet(fixture::Face, layout::kFaceWidth, layout::kFaceHeight);
}

} // namespace

class FaceComposerTest : public QObject {
    Q_OBJECT

private slots:
    void nonDigitKeepsSourceLeft();
    void reportsOnlyWhatChanged();
};

// A character other than a digit leaves the source column as the previous glyph copy of any kind set it, and
// copies the piece of the sheet, of the digit cell's size, that begins there.
void FaceComposerTest::nonDigitKeepsSourceLeft()
{
    LoadedComposer loaded;
    face::FaceComposer& c = loaded.composer;
    QImage expected = freshFace();

    c.drawDateDigit(70, '3'); // column 37
    copyFrom(expected, fixture::SmallDigits, 37, 1, 70, 7, 11, 18);
    QCOMPARE(c.drawDateDigit(82, 'x'), QRect(82, 7, 11, 18));
    copyFrom(expected, fixture::SmallDigits, 37, 1, 82, 7, 11, 18);

    c.drawWeekday(2); // column 28
    copyFrom(expected, fixture::Weekdays, 28, 1, 152, 29, 26, 26);
    c.drawDateDigit(94, ' ');
    copyFrom(expected, fixture::SmallDigits, 28, 1, 94, 7, 11, 18);

    c.drawFlag(2); // column 59
    copyFrom(expected, fixture::Flags, 59, 0, 4, 4, 59, 54);
    QCOMPARE(c.drawTimeDigit(116, '\0'), QRect(116, 30, 15, 24));
    copyFrom(expected, fixture::LargeDigits, 59, 1, 116, 30, 15, 24);

    c.drawTimeDigit(78, '9'); // large "9" is x 145 to 159
    copyFrom(expected, fixture::LargeDigits, 145, 1, 78, 30, 15, 24);
    c.drawDateDigit(106, '9'); // small "9" is x 109 to 119
    copyFrom(expected, fixture::SmallDigits, 109, 1, 106, 7, 11, 18);

    QCOMPARE(c.face(), expected);
}

// A moment drawn twice changes only the colon the second time; a new minute adds just its digit.
void FaceComposerTest::reportsOnlyWhatChanged()
{
    LoadedComposer loaded;
    face::FaceComposer& c = loaded.composer;
    const model::DecodedDateTime first = model::decodeDateTime(model::encodeDateTime(2024, 1, 7, 9, 5, 0, 0));
    const QRect all = c.compose(first);
    QVERIFY(all.contains(QRect(70, 7, 107, 18))); // the whole date
    const QRect colon(111, 37, 4, 12);
    QCOMPARE(c.compose(first), colon);
    const model::DecodedDateTime next = model::decodeDateTime(model::encodeDateTime(2024, 1, 7, 9, 6, 0, 0));
    QCOMPARE(c.compose(next), colon | QRect(132, 30, 15, 24));
    QCOMPARE(c.dateText(), std::string("20240107"));
    QCOMPARE(c.timeText(), std::string("0906"));
}

QTEST_GUILESS_MAIN(FaceComposerTest)
#include "FaceComposerTest.moc"
