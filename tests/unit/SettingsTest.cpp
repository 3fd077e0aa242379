// The settings and their file texts, without a file: exactly which keys and texts each kind of settings writes (the
// format other programs and older files share), that what is written reads back as it was, every written key known
// as a setting, and the remembered places at the ends of their ranges placed without any int overflow.
#include "model/Settings.h"
#include "SettingsFixtures.h"

#include <QTest>

using fixture::draggedTo;
using fixture::inCorner;
using fixture::settingsLines;

// Tables of rows drive the two conversions of the settings, to keys with texts and back. Qt Test
// runs the private slots; one ending in _data fills the table for the slot of the same name, whose
// QFETCH names must match its columns. valuesFromSettings is first held against literal lines,
// then joined with settingsFromValues in a round trip. Two later tests start from texts as a file
// may hold them and look at the placement and the task bar entries that follow.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void writtenReadsBack_data();
    void writtenReadsBack();
    void remembersPlacesAtTheLimits_data();
    void remembersPlacesAtTheLimits();
    void shownText_data();
    void shownText();
    void taskBarEntries_data();
    void taskBarEntries();
};

void SettingsTest::written_data()
{
    QTest::addColumn<model::Settings>("settings");
    QTest::addColumn<QStringList>("written");

    // The lines of an untouched face, added to the rows that change something else. Monitor,
    // MonitorGeometry, Size and Opacity are missing because an untouched face writes none of them.
    const QStringList defaultFace{
        "Face0/AllWorkspaces=false", "Face0/Corner=top-left", "Face0/OnTop=false", "Face0/Offset=0,-1",
        "Face0/TaskBar=true",        "Face0/TitleBar=false",  "Face0/Zone=1"};
    QTest::newRow("nothing remembered: no message")
        << model::Settings{} << QStringList{"Mode=fixed-offsets"} + defaultFace;

    // The two faces cover both forms of a place: a corner writes Corner and Offset, while a
    // dragged face writes Corner=none and Position.
    model::Settings everything;
    everything.zoneMode = model::ZoneMode::RealPlaces;
    everything.faces[0] = {9, inCorner(Qt::BottomRightCorner, {8, 26}, {"HDMI-1", QRect(1366, 0, 1920, 1080)}), true,
                           true, true};
    // Of the three flags only the second is true, so OnTop swapped with either neighbour would
    // show in the lines.
    everything.faces.push_back({3, draggedTo(-50, 1000), false, true, false});
    everything.faces[1].inTaskBar = false;
    everything.messageText = QStringLiteral("お茶");
    // The due time counts days: 45298 of them lead to 2024-01-07, and 0.37847222222 of a day is
    // 545 minutes, so 09:05. The alarm and message flags differ so that a swap shows.
    everything.countdown = model::RunningCountdown{45298.37847222222, true, false};
    QTest::newRow("every key") << everything
                               << QStringList{"Countdown/Due=2024-01-07T09:05:00.000+00:00",
                                              "Countdown/Message=お茶",
                                              "Countdown/ShowMessage=false",
                                              "Countdown/SoundAlarm=true",
                                              "Face0/AllWorkspaces=true",
                                              "Face0/Corner=bottom-right",
                                              "Face0/Monitor=HDMI-1",
                                              "Face0/MonitorGeometry=1366,0,1920,1080",
                                              "Face0/OnTop=true",
                                              "Face0/Offset=8,26",
                                              "Face0/TaskBar=true",
                                              "Face0/TitleBar=true",
                                              "Face0/Zone=9",
                                              "Face1/AllWorkspaces=false",
                                              "Face1/Corner=none",
                                              "Face1/OnTop=true",
                                              "Face1/Position=-50,1000",
                                              "Face1/TaskBar=false",
                                              "Face1/TitleBar=false",
                                              "Face1/Zone=3",
                                              "Mode=real-places"};

    model::Settings skinned;
    skinned.skin = QStringLiteral("/usr/share/sekaidokei/skins/night");
    skinned.faces[0].size = 200;
    skinned.faces[0].opacity = 50;
    QTest::newRow("a skin, a size, an opacity")
        << skinned
        << QStringList{"Face0/Opacity=50", "Face0/Size=200", "Mode=fixed-offsets",
                       "Skin=/usr/share/sekaidokei/skins/night"} +
               defaultFace;

    // An empty message is a value of its own. Untouched settings write no Countdown/Message at
    // all, so a writer that skipped empty texts would lose the difference.
    model::Settings emptyMessage;
    emptyMessage.messageText = QString();
    QTest::newRow("an empty message is written")
        << emptyMessage << QStringList{"Countdown/Message="} + QStringList{"Mode=fixed-offsets"} + defaultFace;

    // The empty name drops Face0/Monitor but not the geometry. The offset is 0,0 here, not the
    // untouched face's 0,-1, so defaultFace cannot be added.
    model::Settings monitorWithoutName;
    monitorWithoutName.faces[0].placement = inCorner(Qt::TopLeftCorner, {}, {QString(), QRect(0, 0, 800, 600)});
    QTest::newRow("a monitor known by its geometry only")
        << monitorWithoutName
        << QStringList{"Face0/AllWorkspaces=false", "Face0/Corner=top-left", "Face0/MonitorGeometry=0,0,800,600",
                       "Face0/OnTop=false",         "Face0/Offset=0,0",      "Face0/TaskBar=true",
                       "Face0/TitleBar=false",      "Face0/Zone=1",          "Mode=fixed-offsets"};
}

// The exact keys and texts: a change here changes the file other programs and older files share.
void SettingsTest::written()
{
    QFETCH(model::Settings, settings);
    QFETCH(QStringList, written);
    // Rows list their lines in any handy order, such as Mode before the Face0 lines, so they are
    // sorted here; settingsLines must return its lines in that same order.
    written.sort();
    QCOMPARE(settingsLines(model::valuesFromSettings(settings)), written);
}

void SettingsTest::writtenReadsBack_data()
{
    QTest::addColumn<model::Settings>("settings");

    QTest::newRow("nothing remembered") << model::Settings{};
    model::Settings nine;
    nine.faces.clear();
    // Odd faces are dragged, even ones sit in a corner: i = 1 gives zone 2 at -999900,999999, and
    // i = 2 gives zone 3, bottom left, offset -3,3, on monitor M2. Zones stay within 1 to 9, and
    // exactly one of the three flags is true on each face.
    for (int i = 0; i < model::kMaxFaces; ++i)
        nine.faces.push_back({i % 9 + 1,
                              i % 2 ? draggedTo(i * 100 - 1000000, 1000000 - i)
                                    : inCorner(Qt::Corner(i % 4), {i - 5, 5 - i}, {QStringLiteral("M%1").arg(i), {}}),
                              i % 3 == 0, i % 3 == 1, i % 3 == 2});
    // Face 0 out of the task bar and face 4 in it are the opposite of what a missing TaskBar key
    // reads as, so a lost key would show.
    nine.faces[0].inTaskBar = false;
    nine.faces[4].inTaskBar = true;
    nine.faces[5].inTaskBar = false;
    nine.messageText = QStringLiteral(" \"時間\"; a=b, c\\d # ");
    nine.countdown = model::RunningCountdown{80000.5, false, true};
    QTest::newRow("nine faces, a message and a countdown") << nine;
    model::Settings zoomed;
    zoomed.skin = QStringLiteral("night");
    for (int i = 0; i < 4; ++i) {
        // The first round must grow the list from its one face before faces[i] is used; later
        // rounds change nothing. Sizes run up their table while opacities run down theirs, so four
        // faces cover both.
        zoomed.faces.resize(4);
        zoomed.faces[i].size = model::kFaceSizes[i];
        zoomed.faces[i].opacity = model::kFaceOpacities[3 - i];
    }
    QTest::newRow("every size and opacity, a skin by name") << zoomed;
    model::Settings limits;
    limits.faces[0].placement =
        inCorner(Qt::BottomLeftCorner, {-185, 83}, {QStringLiteral("L"), QRect(-1000000, 1000000, 1000000, 1000000)});
    limits.faces.push_back({1, draggedTo(1000000, -1000000), false, false, false});
    QTest::newRow("every number at its limit") << limits;
    // In the same count of days these are the start of 0001-01-01 and 23:59:59.999 on 9999-12-31,
    // a millisecond being about 0.0000000116 of a day.
    for (const double due : {-693593.0, 2958465.9999999884}) {
        model::Settings countdown;
        countdown.countdown = model::RunningCountdown{due, true, true};
        QTest::addRow("due at %f", due) << countdown;
    }
}

// Whatever the clock writes it reads back as it was, without a problem, each key one it knows.
void SettingsTest::writtenReadsBack()
{
    QFETCH(model::Settings, settings);
    const model::SettingsValues values = model::valuesFromSettings(settings);
    // A key added to the writer but not to isSettingsKey fails here, with the key as the message.
    for (auto it = values.keyBegin(); it != values.keyEnd(); ++it)
        QVERIFY2(model::isSettingsKey(*it), qPrintable(*it));
    const model::CheckedSettings back = model::settingsFromValues(values);
    // Compared before the settings, so that a refused text is reported itself and not only as a
    // difference between two settings.
    QCOMPARE(back.problems, QStringList());
    QCOMPARE(back.settings, settings);
}

void SettingsTest::remembersPlacesAtTheLimits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    const QString m = QString::number(model::kMaxCoordinate);
    const QString n = QString::number(-model::kMaxCoordinate);
    QTest::newRow("dragged far right, far down") << "Position" << m + "," + m;
    QTest::newRow("dragged far left, far up") << "Position" << n + "," + n;
    // One less than the 186 by 84 face of the test on each axis; if that size changes, these
    // numbers must follow.
    QTest::newRow("a corner's offsets at their largest") << "Offset"
                                                         << "185,-83";
    QTest::newRow("a monitor at the far corner") << "MonitorGeometry" << m + "," + m + "," + m + "," + m;
    QTest::newRow("a monitor at the near corner") << "MonitorGeometry" << n + "," + n + "," + m + "," + m;
    QTest::newRow("beyond: not used") << "Position"
                                      << "2147483647,2147483647";
    // The x alone still fits an int, but the right edge would be 2147483647 + 2 - 1, one past the
    // largest.
    QTest::newRow("beyond, a monitor: not used") << "MonitorGeometry"
                                                 << "2147483647,0,2,1";
}

// A place read from the file, at the ends of what the file may hold, is placed on today's monitors without any
// overflow (the sanitizer build fails on one) and ends up whole on one of them.
void SettingsTest::remembersPlacesAtTheLimits()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    // A Position goes with Corner=none, as the writer pairs them; the Offset and MonitorGeometry
    // rows need a real corner to measure from.
    const QString corner = key == QLatin1String("Position") ? QStringLiteral("none") : QStringLiteral("bottom-right");
    const model::CheckedSettings read =
        model::settingsFromValues({{QStringLiteral("Face0/Corner"), corner}, {QStringLiteral("Face0/") + key, text}});
    const QList<model::Monitor> monitors{{QStringLiteral("L"), QRect(0, 0, 1024, 768)},
                                         {QStringLiteral("R"), QRect(1024, 0, 1024, 768)}};
    const QSize face(186, 84);
    const QPoint at = model::restoredTopLeft(read.settings.faces[0].placement, face, monitors, monitors[0].geometry);
    const QRect placed(at, face);
    // A corner's offset may put the face up to its size over the monitor's edges, never further.
    const QRect allowed = QRect(0, 0, 2048, 768).adjusted(-face.width(), -face.height(), face.width(), face.height());
    // With this face, allowed starts at -186,-84 and is 2420 by 936; contains() asks for the whole
    // of placed, not just its top left point.
    QVERIFY2(allowed.contains(placed), qPrintable(QStringLiteral("placed at %1,%2").arg(at.x()).arg(at.y())));
    // The rows to be refused are known by their text. Two numbers out of range in one text make
    // one problem, and such a face must still have passed the check above.
    if (text.contains(QLatin1String("2147483647")))
        QCOMPARE(read.problems.size(), 1);
    else
        QCOMPARE(read.problems, QStringList());
}

void SettingsTest::shownText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "top-left"
                           << "top-left";
    // Each control character becomes one question mark, the escape character too, while the plain
    // [31m after it stays.
    QTest::newRow("line breaks and escapes") << "a\nb\r\x1b[31mc\td"
                                             << "a?b??[31mc?d";
    QTest::newRow("a line separator") << QStringLiteral("a\u2028b") << "a?b";
    QTest::newRow("40 characters") << QString(40, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
    // From the 41st character on, the text is cut to its first 40 and an ellipsis follows, so the
    // result has 41 characters.
    QTest::newRow("41 characters") << QString(41, QLatin1Char('x')) << QString(40, QLatin1Char('x')) + QChar(0x2026);
    const QString face = QStringLiteral("😀");
    // Each of these takes two UTF-16 units: 80 units must stay of 82. A limit counted in units
    // would cut after the twentieth.
    QTest::newRow("characters beyond the BMP count as one") << face.repeated(41) << face.repeated(40) + QChar(0x2026);
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('a') << QStringLiteral("\uFFFDa");
}

void SettingsTest::shownText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(model::shownText(text), shown);
}

void SettingsTest::taskBarEntries_data()
{
    QTest::addColumn<model::SettingsValues>("values");
    QTest::addColumn<QList<bool>>("inTaskBar");
    QTest::addColumn<int>("problems");

    QTest::newRow("the first start: one face, in the task bar") << model::SettingsValues{} << QList<bool>{true} << 0;
    QTest::newRow("a file that does not say: the first face only")
        << model::SettingsValues{{"Face0/Zone", "1"}, {"Face1/Zone", "2"}, {"Face2/Zone", "3"}}
        << QList<bool>{true, false, false} << 0;
    // The numbers in the keys are not list positions: Face3 and Face7 become faces[0] and
    // faces[1], so Face3 gets the first face's default.
    QTest::newRow("the first read is the first, gaps or not")
        << model::SettingsValues{{"Face3/Zone", "1"}, {"Face7/Zone", "2"}} << QList<bool>{true, false} << 0;
    QTest::newRow("as the file says") << model::SettingsValues{{"Face0/TaskBar", "false"},
                                                               {"Face1/TaskBar", "true"},
                                                               {"Face2/Zone", "3"}}
                                      << QList<bool>{false, true, false} << 0;
    // Both texts are refused with a problem each, yet end differently: face 0 falls back to true
    // although it says no, face 1 to false.
    QTest::newRow("a value that is no choice: that face's default")
        << model::SettingsValues{{"Face0/TaskBar", "no"}, {"Face1/TaskBar", "1"}} << QList<bool>{true, false} << 2;
}

// Which faces have an entry in the task bar: as remembered, else the first face alone.
void SettingsTest::taskBarEntries()
{
    QFETCH(model::SettingsValues, values);
    QFETCH(QList<bool>, inTaskBar);
    QFETCH(int, problems);
    const model::CheckedSettings read = model::settingsFromValues(values);
    QList<bool> shown;
    for (const model::FaceSettings& face : read.settings.faces)
        shown << face.inTaskBar;
    QCOMPARE(shown, inTaskBar);
    QCOMPARE(read.problems.size(), problems);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "SettingsTest.moc"
