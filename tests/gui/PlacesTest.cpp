// Places of one's own on the faces: a mark given a place shows that place's time in both modes on every face that
// shows it, and gives it back when reset; the picker window that chooses it; the flag drawn for it; the tooltips.
#include "GuiFixture.h"

#include <QTest>

class PlacesTest : public QObject {
    Q_OBJECT

private slots:
    void markShowsItsPlaceInBothModes_data();
    void markShowsItsPlaceInBothModes();
    void everyFaceShowsTheMarksPlace();
};

namespace {

QPoint markOf(int zone)
{
    return {5 + 16 * (zone - 1) + 8, 70};
}

QString reading(const ClockFace& face)
{
    return QString::fromStdString(face.composer().dateText()) + QLatin1Char(' ') +
           QString::fromStdString(face.composer().timeText());
}

model::Settings withPlace(int mark, const char* zone, const char* name = "")
{
    model::Settings settings;
    settings.marks[std::size_t(mark - 1)] = {QString::fromLatin1(zone), QString::fromUtf8(name)};
    return settings;
}

} // namespace

void PlacesTest::markShowsItsPlaceInBothModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("shown");

    // The machine's clock at 09:05:30 UTC on Sunday 2024-01-07; mark 1 has Kolkata (+5:30), mark 3 Auckland (+13
    // in its summer); mark 2 has its own place.
    const int fixed = int(model::ZoneMode::FixedOffsets);
    const int real = int(model::ZoneMode::RealPlaces);
    QTest::newRow("fixed offsets, Kolkata") << fixed << 1 << "20240107 1435";
    QTest::newRow("real places, Kolkata") << real << 1 << "20240107 1435";
    QTest::newRow("fixed offsets, Auckland in summer time") << fixed << 3 << "20240107 2205";
    QTest::newRow("real places, Auckland in summer time") << real << 3 << "20240107 2205";
    QTest::newRow("fixed offsets, a mark of its own: eight hours behind") << fixed << 2 << "20240107 0105";
    QTest::newRow("real places, a mark of its own: Stockholm") << real << 2 << "20240107 1005";
}

void PlacesTest::markShowsItsPlaceInBothModes()
{
    QFETCH(int, mode);
    QFETCH(int, mark);
    QFETCH(QString, shown);
    model::Settings remembered = withPlace(1, "Asia/Kolkata");
    remembered.marks[2].place = QStringLiteral("Pacific/Auckland");
    remembered.faces[0].zone = mark;
    GuiFixture f({}, model::ZoneMode(mode), remembered);
    f.setNow(2024, 1, 7, 9, 5, 30);
    f.tick();
    QCOMPARE(reading(f.clock()), shown);
}

void PlacesTest::everyFaceShowsTheMarksPlace()
{
    GuiFixture f;
    f.setNow(2024, 1, 7, 9, 5, 30);
    ClockFace* other = f.program().addFace(&f.clock());
    other->selectZoneAt(Qt::LeftButton, markOf(1).x(), markOf(1).y());
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0005"));

    f.program().setMarkPlace(1, {QStringLiteral("Asia/Kolkata"), QStringLiteral("ムンバイ支社\n")});
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 1435"));
    QCOMPARE(reading(*other), QStringLiteral("20240107 1435"));
    QCOMPARE(f.program().settings().marks[0],
             (model::MarkSettings{QStringLiteral("Asia/Kolkata"), QStringLiteral("ムンバイ支社")}));

    // Its own place again: nine hours behind the machine's clock.
    f.program().setMarkPlace(1, {});
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0005"));
    QCOMPARE(reading(*other), QStringLiteral("20240107 0005"));
    QCOMPARE(f.program().settings().marks[0], model::MarkSettings{});
}

QTEST_MAIN(PlacesTest)
#include "PlacesTest.moc"
