// The committed skins: the default one's file format, sizes, cell grids, and how the sheets fit the panel, the
// weekday sheets of every language among them; the night skin's format, dark with light digits; both skins' preview
// signs and names; and the icons.
#include "face/Skin.h"
#include "model/SkinFiles.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <cstdint>

namespace {

QString skinFile(const QString& name)
{
    return QStringLiteral(SKIN_DIR "/") + name;
}
QString nightFile(const QString& name)
{
    return QStringLiteral(NIGHT_SKIN_DIR "/") + name;
}
QString iconFile(int size)
{
    return QStringLiteral(ICON_DIR "/sekaidokei-%1.png").arg(size);
}

std::uint32_t le32(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(const QByteArray& b, int at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

QImage loadRgb(const QString& path)
{
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

bool singleColour(const QImage& image, const QRect& r)
{
    const QRgb first = image.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Cells of a one-row grid: count cells of size w x h, the first at (left, top), each step pixels after the last.
QVector<QRect> rowOfCells(int count, int left, int top, int step, int w, int h)
{
    QVector<QRect> cells;
    for (int i = 0; i < count; ++i)
        cells << QRect(left + i * step, top, w, h);
    return cells;
}

struct GlyphPlace {
    const char* file;
    QVector<QRect> cells;
    QPoint destination; // where the clock puts the top-left of a cell on the face
};

// The weekday sheets of the languages the clock speaks besides Japanese, each in its subfolder.
const char* const kWeekdaySheets[] = {"en/yo.bmp", "de/yo.bmp",    "es/yo.bmp",    "fr/yo.bmp",
                                      "ko/yo.bmp", "pt_BR/yo.bmp", "zh_CN/yo.bmp", "zh_TW/yo.bmp"};

const QVector<GlyphPlace>& gridSheets()
{
    static const QVector<GlyphPlace> sheets = [] {
        QVector<GlyphPlace> all = {
            {"flag.bmp", rowOfCells(9, 0, 0, 59, 59, 54), QPoint(4, 4)},
            {"ns.bmp", rowOfCells(10, 1, 1, 12, 11, 18), QPoint(70, 7)},
            {"nl.bmp", rowOfCells(10, 1, 1, 16, 15, 24), QPoint(78, 30)},
            {"yo.bmp", rowOfCells(7, 1, 1, 27, 26, 26), QPoint(152, 29)},
        };
        for (const char* weekdays : kWeekdaySheets)
            all.append({weekdays, rowOfCells(7, 1, 1, 27, 26, 26), QPoint(152, 29)});
        return all;
    }();
    return sheets;
}

} // namespace

class SkinSheetsTest : public QObject {
    Q_OBJECT

private slots:
    void bmpFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const struct {
            const char* name;
            int width;
            int height;
        } sheets[] = {{"bd.bmp", 186, 84}, {"flag.bmp", 531, 54}, {"ns.bmp", 121, 20},
                      {"nl.bmp", 161, 26}, {"yo.bmp", 190, 28},   {"preview.bmp", 20, 13}};
        for (const auto& sheet : sheets) {
            QTest::addRow("default %s", sheet.name)
                << skinFile(QLatin1String(sheet.name)) << sheet.width << sheet.height;
            QTest::addRow("night %s", sheet.name)
                << nightFile(QLatin1String(sheet.name)) << sheet.width << sheet.height;
        }
        for (const char* weekdays : kWeekdaySheets) {
            QTest::addRow("default %s", weekdays) << skinFile(QLatin1String(weekdays)) << 190 << 28;
            QTest::addRow("night %s", weekdays) << nightFile(QLatin1String(weekdays)) << 190 << 28;
        }
    }

    // The clock reads these files with the platform's BMP reader: 24 bits a pixel, a 40-byte information header,
    // no compression, the whole pixel array present.
    void bmpFormat()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        QFile f(file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray b = f.readAll();
        QVERIFY(b.size() >= 54);
        QCOMPARE(b.left(2), QByteArray("BM"));
        QCOMPARE(le32(b, 14), 40u);
        QCOMPARE(int(le32(b, 18)), width);
        QCOMPARE(std::abs(int(le32(b, 22))), height);
        QCOMPARE(le16(b, 26), std::uint16_t(1)); // planes
        QCOMPARE(le16(b, 28), std::uint16_t(24));
        QCOMPARE(le32(b, 30), 0u); // BI_RGB
        const int stride = (width * 3 + 3) / 4 * 4;
        QVERIFY(qint64(b.size()) >= qint64(le32(b, 10)) + qint64(stride) * height);

        const QImage image = loadRgb(f.fileName());
        QCOMPARE(image.size(), QSize(width, height));
    }

    // The night skin: a dark face and display, its digits light; the English weekdays are not the Japanese ones.
    void nightIsDarkWithLightDigits()
    {
        const auto brightness = [](QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; };
        const QImage face = loadRgb(nightFile(QStringLiteral("bd.bmp")));
        QVERIFY(!face.isNull());
        long long sum = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                sum += brightness(face.pixel(x, y));
        QVERIFY2(sum / (face.width() * face.height()) < 80, "the night face is not dark");
        const QImage digits = loadRgb(nightFile(QStringLiteral("nl.bmp")));
        QVERIFY(!digits.isNull());
        const QRect eight(1 + 16 * 8, 1, 15, 24);
        int lightest = 0;
        for (int y = eight.top(); y <= eight.bottom(); ++y)
            for (int x = eight.left(); x <= eight.right(); ++x)
                lightest = std::max(lightest, brightness(digits.pixel(x, y)));
        QVERIFY2(lightest > 180, "the night digits are not light");
        QVERIFY(brightness(digits.pixel(0, 0)) < 60);
    }

    // Each language's weekdays are its own: no sheet repeats the skin's Japanese one or another language's, in either
    // skin. (Simplified and Traditional Chinese write the same signs, each in its own region's font.)
    void weekdaysOfEachLanguage()
    {
        for (const QString& dir : {QStringLiteral(SKIN_DIR), QStringLiteral(NIGHT_SKIN_DIR)}) {
            QVector<QImage> seen{loadRgb(dir + QStringLiteral("/yo.bmp"))};
            for (const char* weekdays : kWeekdaySheets) {
                const QImage sheet = loadRgb(dir + QLatin1Char('/') + QLatin1String(weekdays));
                QVERIFY2(!sheet.isNull(), weekdays);
                if (QLatin1String(weekdays) != QLatin1String("zh_TW/yo.bmp"))
                    QVERIFY2(!seen.contains(sheet), weekdays);
                seen << sheet;
            }
        }
    }

    // Both skins name themselves in the menu in every language the clock speaks, Japanese too, and not alike.
    void namedInEachLanguage()
    {
        QStringList languages{QStringLiteral("ja")};
        for (const char* weekdays : kWeekdaySheets)
            languages << QString::fromLatin1(weekdays).section(QLatin1Char('/'), 0, 0);
        const auto read = [](const QString& dir) {
            QFile file(dir + QStringLiteral("/skin.ini"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        const QString day = read(QStringLiteral(SKIN_DIR));
        const QString night = read(QStringLiteral(NIGHT_SKIN_DIR));
        for (const QString& language : languages) {
            const QString dayName = model::skin_files::skinName(day, language);
            const QString nightName = model::skin_files::skinName(night, language);
            QVERIFY2(!dayName.isEmpty() && !nightName.isEmpty() && dayName != nightName, qPrintable(language));
            // A name of the language's own, but for English, whose is the one for every language.
            if (language != QLatin1String("en"))
                QVERIFY2(dayName != model::skin_files::skinName(day, QString()), qPrintable(language));
        }
    }

    void signsInsideTheirCells_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("yo.bmp") << skinFile(QStringLiteral("yo.bmp"));
        for (const char* weekdays : kWeekdaySheets) {
            QTest::addRow("default %s", weekdays) << skinFile(QLatin1String(weekdays));
            QTest::addRow("night %s", weekdays) << nightFile(QLatin1String(weekdays));
        }
    }

    // The lines between the weekday cells and the sheet's border are bare display: a sign that spills out of its
    // 26 x 26 cell would show a sliver of its neighbour on the face.
    void signsInsideTheirCells()
    {
        QFETCH(QString, file);
        const QImage sheet = loadRgb(file);
        QVERIFY(!sheet.isNull());
        const QRgb display = sheet.pixel(0, 0);
        QStringList inked;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if ((x % 27 == 0 || y == 0 || y == 27) && sheet.pixel(x, y) != display)
                    inked << QStringLiteral("(%1, %2)").arg(x).arg(y);
        QVERIFY2(inked.isEmpty(), qPrintable(inked.join(QLatin1Char(' '))));
    }

    void cellsInkedAndDistinct_data()
    {
        QTest::addColumn<int>("sheet");
        for (int i = 0; i < gridSheets().size(); ++i)
            QTest::newRow(gridSheets()[i].file) << i;
    }

    // Every cell shows something, and no two cells look alike: a cell left blank or drawn twice would make two
    // zones, digits or weekdays indistinguishable on the face.
    void cellsInkedAndDistinct()
    {
        QFETCH(int, sheet);
        const GlyphPlace& g = gridSheets()[sheet];
        const QImage image = loadRgb(skinFile(g.file));
        QVERIFY(!image.isNull());
        QVector<QImage> cuts;
        for (const QRect& cell : g.cells) {
            QVERIFY(image.rect().contains(cell));
            QVERIFY2(!singleColour(image, cell), qPrintable(QStringLiteral("blank cell at x %1").arg(cell.x())));
            cuts << image.copy(cell);
        }
        for (int i = 0; i < cuts.size(); ++i)
            for (int j = i + 1; j < cuts.size(); ++j)
                QVERIFY2(cuts[i] != cuts[j], qPrintable(QStringLiteral("cells %1 and %2 are the same").arg(i).arg(j)));
    }

    void glyphCellsJoinThePanel_data()
    {
        QTest::addColumn<int>("sheet");
        for (int i = 1; i < gridSheets().size(); ++i)
            QTest::newRow(gridSheets()[i].file) << i;
    }

    // The clock copies a glyph cell whole, background included: the corners of every cell must have the colour the
    // panel shows just left of the glyph's place, or each digit would sit on a visible patch.
    void glyphCellsJoinThePanel()
    {
        QFETCH(int, sheet);
        const GlyphPlace& g = gridSheets()[sheet];
        const QImage image = loadRgb(skinFile(g.file));
        const QImage panel = loadRgb(skinFile("bd.bmp"));
        QVERIFY(!image.isNull() && !panel.isNull());
        const QRgb around = panel.pixel(g.destination - QPoint(1, 0));
        for (const QRect& cell : g.cells)
            for (QPoint corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
                QCOMPARE(QColor(image.pixel(corner)), QColor(around));
    }

    // The clock draws a flag only after the first click on its face, so the panel itself shows zone 1's flag,
    // which is the zone the clock starts in.
    void panelShowsTheStartZonesFlag()
    {
        const QImage panel = loadRgb(skinFile("bd.bmp"));
        const QImage flags = loadRgb(skinFile("flag.bmp"));
        QVERIFY(!panel.isNull() && !flags.isNull());
        QCOMPARE(panel.copy(4, 4, 59, 54), flags.copy(0, 0, 59, 54));
    }

    // The clock's push button lies over this place; anything drawn there would peek out around its edges.
    void buttonPlaceIsPlain()
    {
        const QImage panel = loadRgb(skinFile("bd.bmp"));
        QVERIFY(!panel.isNull());
        QVERIFY(singleColour(panel, QRect(154, 64, 20, 13)));
    }

    // Both skins have a preview sign the clock reads as it is (nothing refused), lit in the still colon's lime with a
    // black sign on it, unlike the plain button place it stands for.
    void previewSignReadAndLit_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::newRow("default") << QStringLiteral(SKIN_DIR);
        QTest::newRow("night") << QStringLiteral(NIGHT_SKIN_DIR);
    }
    void previewSignReadAndLit()
    {
        QFETCH(QString, dir);
        face::Skin skin;
        skin.read(dir, QString());
        QVERIFY2(skin.refused.isEmpty(), qPrintable(skin.refused.join(QLatin1Char('\n'))));
        const QImage sign = skin.previewSign.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(sign.size(), QSize(20, 13));
        int lime = 0, black = 0;
        for (int y = 1; y < sign.height() - 1; ++y) {
            for (int x = 1; x < sign.width() - 1; ++x) {
                lime += sign.pixel(x, y) == qRgb(0, 255, 0);
                black += sign.pixel(x, y) == qRgb(0, 0, 0);
            }
        }
        const int inside = (sign.width() - 2) * (sign.height() - 2);
        QVERIFY2(lime * 2 > inside, qPrintable(QString::number(lime)));
        QVERIFY2(black >= 20, qPrintable(QString::number(black)));
        QCOMPARE(lime + black, inside);
    }

    // Each of the nine mark columns on rows 62 to 78 carries a mark.
    void everyMarkColumnIsInked()
    {
        const QImage panel = loadRgb(skinFile("bd.bmp"));
        QVERIFY(!panel.isNull());
        for (int k = 0; k < 9; ++k) {
            // The column minus its outermost pixels, which a key's bevel may fill in one colour.
            const QRect inside(5 + 16 * k + 2, 64, 12, 13);
            QVERIFY2(!singleColour(panel, inside), qPrintable(QStringLiteral("mark column %1").arg(k)));
        }
    }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("maxColours");
        QTest::newRow("32") << 32 << 16;
        QTest::newRow("48") << 48 << INT_MAX;
        QTest::newRow("64") << 64 << INT_MAX;
        QTest::newRow("128") << 128 << INT_MAX;
        QTest::newRow("256") << 256 << INT_MAX;
    }

    // Every icon is square at its size and fully opaque; the 32-pixel one keeps to 16 colours.
    void icons()
    {
        QFETCH(int, size);
        QFETCH(int, maxColours);
        QImage image(iconFile(size));
        QVERIFY2(!image.isNull(), qPrintable(iconFile(size)));
        QCOMPARE(image.size(), QSize(size, size));
        image = image.convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb c = image.pixel(x, y);
                QCOMPARE(qAlpha(c), 255);
                colours.insert(c);
            }
        QVERIFY2(colours.size() <= maxColours, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
        QVERIFY(colours.size() > 1);
    }
};

QTEST_GUILESS_MAIN(SkinSheetsTest)
#include "SkinSheetsTest.moc"
