// The set of faces: which zone an added face shows, the limit of nine, and the faces as the settings file remembers
// them (where an added face stands: FaceColumnsTest).
#include "model/FaceSet.h"
#include "model/Settings.h"

#include <QTest>

#include <vector>

// Calls the model's functions directly, with no window and no file. The zone search is run over a
// table of shown zones, the limit over counts at its edge, and the faces are turned into settings
// values and back to show that their order and choices survive. The slots share no state. The
// declaration lets a vector of zones be a column of the table.
Q_DECLARE_METATYPE(std::vector<int>)

class FaceSetTest : public QObject {
    Q_OBJECT

private slots:
    void nextFreeZone_data();
    void nextFreeZone();
    void limit();
    void facesAreRememberedInOrder();
};

void FaceSetTest::nextFreeZone_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<std::vector<int>>("shown");
    QTest::addColumn<int>("expected");
    QTest::newRow("the next mark") << 1 << std::vector<int>{1} << 2;
    // The search starts after from: 4 and 5 are taken, so 6.
    QTest::newRow("shown ones passed over") << 3 << std::vector<int>{3, 4, 5} << 6;
    QTest::newRow("after 9 comes 1") << 9 << std::vector<int>{9} << 1;
    // 9 is taken, the search goes on at 1, passes 1 and 2, and stops at 3.
    QTest::newRow("wraps past shown ones") << 8 << std::vector<int>{8, 9, 1, 2} << 3;
    // The search runs 6 to 9, then 1 to 3, and finds 4 last: a full round is needed before giving
    // up.
    QTest::newRow("the only one left, before from") << 5 << std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9} << 4;
    // 0 is the answer for no free zone, as zones run from 1 to 9.
    QTest::newRow("all shown") << 4 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 0;
    // 0 is no zone, but works as a start: the next one is 1.
    QTest::newRow("from a face that could not load (zone 0)") << 0 << std::vector<int>{0} << 1;
    // A zone listed twice counts as taken once and does not disturb the search.
    QTest::newRow("two faces of one zone") << 2 << std::vector<int>{2, 2} << 3;
}

void FaceSetTest::nextFreeZone()
{
    QFETCH(int, from);
    QFETCH(std::vector<int>, shown);
    QFETCH(int, expected);
    QCOMPARE(model::nextFreeZone(from, shown), expected);
}

void FaceSetTest::limit()
{
    // The argument is the number of faces there already: with 8 a ninth may come, with 9 none, and
    // a count beyond the limit is refused as well.
    QVERIFY(model::canAddFace(1));
    QVERIFY(model::canAddFace(8));
    QVERIFY(!model::canAddFace(9));
    QVERIFY(!model::canAddFace(10));
}

void FaceSetTest::facesAreRememberedInOrder()
{
    // Three faces with their own choices come back from the file's values as they were, in their order.
    model::Settings settings;
    // Whatever faces new settings start with must go, or the indices 0 to 2 below would not be the
    // three added here.
    settings.faces.clear();
    // The zones are out of numeric order, so faces sorted on the way would be noticed. Each flag
    // is true for just one of the three, so a flag given to the wrong face shows too.
    for (int zone : {4, 1, 9}) {
        model::FaceSettings face;
        face.zone = zone;
        face.titled = zone == 1;
        face.onTop = zone == 9;
        face.allWorkspaces = zone == 4;
        // Without a corner the face stands at a position, made from its zone so that no two are
        // alike.
        face.placement.corner.reset();
        face.placement.position = QPoint(zone * 10, zone * 20);
        face.placement.inColumn = zone == 9;
        settings.faces.push_back(face);
    }
    // The middle face stands in a corner instead, so both kinds of placement make the round trip.
    // Its position is therefore not compared below.
    settings.faces[1].placement = model::startPlacement();
    settings.faces[1].placement.corner = Qt::BottomRightCorner;
    settings.faces[1].placement.offset = QPoint(0, 0);
    const model::CheckedSettings back = model::settingsFromValues(model::valuesFromSettings(settings));
    // Values the model wrote itself must raise no complaint when checked; the problems are printed
    // if they do.
    QVERIFY2(back.problems.isEmpty(), qPrintable(back.problems.join(QLatin1Char('\n'))));
    // Checked before the loop, since a failure here returns and keeps the indexing below within
    // range.
    QCOMPARE(back.settings.faces.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        QCOMPARE(back.settings.faces[i].zone, settings.faces[i].zone);
        QCOMPARE(back.settings.faces[i].titled, settings.faces[i].titled);
        QCOMPARE(back.settings.faces[i].onTop, settings.faces[i].onTop);
        QCOMPARE(back.settings.faces[i].allWorkspaces, settings.faces[i].allWorkspaces);
        QCOMPARE(back.settings.faces[i].placement.corner, settings.faces[i].placement.corner);
        QCOMPARE(back.settings.faces[i].placement.inColumn, settings.faces[i].placement.inColumn);
    }
    QCOMPARE(back.settings.faces[2].placement.position, QPoint(90, 180));
    QCOMPARE(back.settings.faces[0].placement.position, QPoint(40, 80));
    // A file of one face (written before faces could be added) is one face.
    model::SettingsValues one;
    // The one key given is enough for a face; no second face may be made up.
    one.insert(QStringLiteral("Face0/Zone"), QStringLiteral("7"));
    QCOMPARE(model::settingsFromValues(one).settings.faces.size(), std::size_t(1));
    QCOMPARE(model::settingsFromValues(one).settings.faces[0].zone, 7);
}

QTEST_GUILESS_MAIN(FaceSetTest)
#include "FaceSetTest.moc"
