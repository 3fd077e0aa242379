// Places of one's own on the faces: a mark given a place shows that place's time in both modes on every face that
// shows it, and gives it back when reset; the picker window that chooses it; the flag drawn for it; the tooltips.
#include "FixtureSheets.h"
#include "GuiFixture.h"
#include "model/FaceLayout.h"
#include "model/Zones.h"
#include "ui/ClockMenu.h"
#include "ui/PlacePicker.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdlib>

// Drives a whole clock program through its widgets, with the clock set by hand, and checks what a
// mark shows once a place is set for it. Places enter either as remembered settings given to the
// fixture at the start, through setMarkPlace, or through the picker window opened from the face's
// menu. Results are read back as the composer's text, as pixels of the face image, as tooltip text
// and as the stored settings. Wherever a test moves the clock and then reads a face, a tick comes
// between the two. The tooltip is state of the whole application, so the tests that raise one hide
// it at the end.
class PlacesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by name: the slot with the _data suffix runs first, and
    // the test then runs once for each row. Renaming one of a pair without the other leaves QFETCH
    // with no data to fetch.
    void markShowsItsPlaceInBothModes_data();
    void markShowsItsPlaceInBothModes();
    void everyFaceShowsTheMarksPlace();
    void menuOpensPickerForTheMark_data();
    void menuOpensPickerForTheMark();
    void pickerTakesTypedPlace_data();
    void pickerTakesTypedPlace();
    void pickerEscapeChangesNothing();
    void pickerResetGivesOwnPlaceBack();
    void pickerRowsFollowTheClock();
    void flagOfThePlace_data();
    void flagOfThePlace();
    void flagFromTheSkinShownAtStart_data();
    void flagFromTheSkinShownAtStart();
    void tooltips_data();
    void tooltips();
    void tooltipFollowsTheTime();
};

namespace {

// The middle of a mark in face coordinates. Marks count from 1, are 16 pixels wide and start at x
// = 5: mark 1 is hit at x = 13, mark 3 at 45, mark 9 at 141.
QPoint markOf(int zone)
{
    return {5 + 16 * (zone - 1) + 8, 70};
}

// The date and time the composer holds, as one string such as "20240107 1435". The time stands
// last, in four digits, and pickerTakesTypedPlace relies on that when it takes the last four
// characters.
QString reading(const ui::ClockFace& face)
{
    return QString::fromStdString(face.composer().dateText()) + QLatin1Char(' ') +
           QString::fromStdString(face.composer().timeText());
}

// Settings as if remembered from an earlier run, with one mark given a place. The mark counts from
// 1 while the array counts from 0. The name is read as UTF-8 because the tests pass Japanese
// names; zone identifiers are plain ASCII.
model::Settings withPlace(int mark, const char* zone, const char* name = "")
{
    model::Settings settings;
    settings.marks[std::size_t(mark - 1)] = {QString::fromLatin1(zone), QString::fromUtf8(name)};
    return settings;
}

// Types text as keys, one character at a time (QTest::keyClicks takes Latin-1 only).
void type(QWidget* widget, const QString& text)
{
    // The key code is left unknown, so the field takes its input from the text carried by the
    // event. This loop goes by UTF-16 units, which is enough for the kana and kanji typed here.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QAction* action(ui::ClockFace& clock, const char* name)
{
    return menuAction(clock, QLatin1String(name));
}

// The picker for mark, opened through the menu as a right press on the mark opens it.
ui::PlacePicker& openPicker(GuiFixture& f, int mark)
{
    // The order matters: opening the menu at the mark settles which mark the command is for, and
    // that choice has to outlast the closing of the menu, as the command is triggered afterwards.
    f.clock().openMenu(markOf(mark));
    f.clock().menu()->close();
    action(f.clock(), "placeAction")->trigger();
    ui::PlacePicker* picker = f.program().places().placePicker();
    // QVERIFY returns from its function without a value, so it cannot be used in a helper that
    // returns a reference; qFatal ends the run before a null pointer is followed.
    if (!picker)
        qFatal("no place picker");
    return *picker;
}

// A row of the picker's table, its cells joined: "コルカタ | インド | 14:35 |  | UTC+5:30".
QString rowText(const QTableView& table, int row)
{
    // An empty cell still gets its separators, which is why the expected rows hold " |  | ". The
    // position of a cell is therefore fixed, and the time can be cut out as section 2.
    QStringList cells;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        cells << table.model()->index(row, column).data().toString();
    return cells.join(QStringLiteral(" | "));
}

// Reads the rows from the table's own model, so it gives what the current search text leaves in
// the list, in the order listed.
QStringList rows(const ui::PlacePicker& picker)
{
    QStringList texts;
    const auto* table = control<QTableView>(picker, "placeList");
    for (int i = 0; i < table->model()->rowCount(); ++i)
        texts << rowText(*table, i);
    return texts;
}

QString highlighted(const ui::PlacePicker& picker)
{
    // With nothing highlighted the result is an empty string, so a comparison fails with a
    // readable message instead of reading an invalid row.
    const auto* table = control<QTableView>(picker, "placeList");
    return table->currentIndex().isValid() ? rowText(*table, table->currentIndex().row()) : QString();
}

} // namespace

void PlacesTest::markShowsItsPlaceInBothModes_data()
{
    // The mode travels as an int and is cast back in the test, so the enum needs no metatype of
    // its own.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("shown");

    // The machine's clock at 09:05:30 UTC on Sunday 2024-01-07; mark 1 has Kolkata (+5:30), mark 3 Auckland (+13
    // in its summer); mark 2 has its own place.
    const int fixed = int(model::ZoneMode::FixedOffsets);
    const int real = int(model::ZoneMode::RealPlaces);
    // 09:05 plus 5:30 is 14:35 in either mode: a mark with a chosen place follows that place's
    // rules, and the mode matters just for marks left alone. Mark 2 shows the difference: 09:05
    // less eight hours is 01:05, while Stockholm's winter time gives 10:05.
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
    // Two marks have places at once, and the face is set to the mark under test, so the rows for
    // mark 2 also prove that a neighbour's place does not spill over.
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
    ui::ClockFace* other = f.program().faces().addFace(&f.clock());
    // The second face is put on mark 1 explicitly. The first is on it from the start, as its
    // reading shows: 09:05 less nine hours is 00:05.
    other->selectZoneAt(Qt::LeftButton, markOf(1).x(), markOf(1).y());
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0005"));

    // The name ends in a line break on purpose. The settings compared below hold it without one,
    // so the name is tidied on its way in.
    f.program().places().setMarkPlace(1, {QStringLiteral("Asia/Kolkata"), QStringLiteral("ムンバイ支社\n")});
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 1435"));
    QCOMPARE(reading(*other), QStringLiteral("20240107 1435"));
    QCOMPARE(f.program().settings().marks[0],
             (model::MarkSettings{QStringLiteral("Asia/Kolkata"), QStringLiteral("ムンバイ支社")}));

    // Its own place again: nine hours behind the machine's clock.
    f.program().places().setMarkPlace(1, {});
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0005"));
    QCOMPARE(reading(*other), QStringLiteral("20240107 0005"));
    // A reset leaves the mark equal to a default one, with no leftover name or country.
    QCOMPARE(f.program().settings().marks[0], model::MarkSettings{});
}

void PlacesTest::menuOpensPickerForTheMark_data()
{
    // A point on the row of marks picks the mark under it. The other two points, one on the time
    // and one below the face, hit no mark, so the picker falls back to mark 6, which the test
    // gives the face.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("mark");
    QTest::newRow("a right press on mark 3") << markOf(3) << 3;
    QTest::newRow("a right press on mark 9") << markOf(9) << 9;
    QTest::newRow("on the time: the mark the face shows") << QPoint(100, 30) << 6;
    QTest::newRow("the keyboard: below the face") << QPoint(0, 84) << 6;
}

void PlacesTest::menuOpensPickerForTheMark()
{
    QFETCH(QPoint, at);
    QFETCH(int, mark);
    model::Settings remembered;
    remembered.faces[0].zone = 6;
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered);
    f.clock().openMenu(at);
    f.clock().menu()->close();
    // The time is reported in the log and not checked, so a slow machine cannot fail the test.
    QElapsedTimer opening;
    opening.start();
    action(f.clock(), "placeAction")->trigger();
    qDebug("the picker opened with all places listed in %lld ms", static_cast<long long>(opening.elapsed()));
    ui::PlacePicker* picker = f.program().places().placePicker();
    QVERIFY(picker);
    QCOMPARE(picker->mark(), mark);
    QVERIFY(picker->isVisible());
    // The title names the mark it edits.
    QCOMPARE(picker->windowTitle(),
             QStringLiteral("場所の選択 — 印 ") + QString::fromUtf8(model::zoneTable()[std::size_t(mark - 1)].mark));
    // The search field has the focus on opening, so a person can type without a click first.
    QCOMPARE(picker->focusWidget(), control<QLineEdit>(*picker, "searchEdit"));
    // Nothing typed: every place of the database, UTC too.
    QVERIFY(rows(*picker).size() > 400);
}

void PlacesTest::pickerTakesTypedPlace_data()
{
    // Each row is one visit to the picker: the text searched for, the keys that follow, the row
    // that must be highlighted when the choice is confirmed, and the three values the mark must
    // then hold.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys"); // after typing: "Up", "Down", "Return", or a name to type in the name field
    QTest::addColumn<QString>("row");      // the row highlighted before Return
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("name");

    QTest::addColumn<QString>("country");

    // A city gives the mark its zone, its name and its country; a zone gives its zone alone.
    QTest::newRow("Kolkata in Japanese, Return")
        << "コルカタ" << QStringList{"Return"} << "コルカタ | インド | 14:35 |  | UTC+5:30"
        << "Asia/Kolkata"
        << "コルカタ"
        << "IN";
    // The search matches the country's English name though the list is in Japanese. The first row
    // is taken: the mark is named after Mumbai, while its zone is the one that city shares with
    // Kolkata.
    QTest::newRow("India in English: its most populous city")
        << "India" << QStringList{"Return"} << "ムンバイ | インド | 14:35 |  | UTC+5:30"
        << "Asia/Kolkata"
        << "ムンバイ"
        << "IN";
    // The hour in a row has no leading zero: 09:05 less three hours is listed as 6:05, which the
    // face shows as 0605.
    QTest::newRow("sao paulo without its accent")
        << "sao paulo" << QStringList{"Return"} << "サンパウロ | ブラジル | 6:05 |  | UTC-3"
        << "America/Sao_Paulo"
        << "サンパウロ"
        << "BR";
    // The row displays a city, but it was found as a zone, so the mark's name and country stay
    // empty. The first case above highlights the same row text and stores both.
    QTest::newRow("an offset finds zones: Down and Up past the ends")
        << "+5:30" << QStringList{"Up", "Down", "Up", "Up", "Return"} << "コルカタ | インド | 14:35 |  | UTC+5:30"
        << "Asia/Kolkata"
        << ""
        << "";
    // The typed name takes the place of the city's name in the setting; zone and country are still
    // those of the city.
    QTest::newRow("a name of one's own, OK") << "Auckland" << QStringList{"name:オークランド支社", "OK"}
                                             << "オークランド | ニュージーランド | 22:05 |  | UTC+13"
                                             << "Pacific/Auckland"
                                             << "オークランド支社"
                                             << "NZ";
    QTest::newRow("UTC, Return in the list: the zone before cities that only contain the text")
        << "UTC" << QStringList{"listReturn"} << "UTC |  | 9:05 |  | UTC+0"
        << "UTC"
        << ""
        << "";
    QTest::newRow("Stockholm: Sweden, not the country of the zone it is linked to")
        << "Stockholm" << QStringList{"Return"} << "ストックホルム | スウェーデン | 10:05 |  | UTC+1"
        << "Europe/Stockholm"
        << "ストックホルム"
        << "SE";
}

void PlacesTest::pickerTakesTypedPlace()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, row);
    QFETCH(QString, place);
    QFETCH(QString, name);
    QFETCH(QString, country);
    GuiFixture f;
    f.setNow(2024, 1, 7, 9, 5, 30);
    f.tick();
    ui::PlacePicker& picker = openPicker(f, 1);
    auto* search = control<QLineEdit>(picker, "searchEdit");
    type(search, typed);
    // Up and Down go to the search field, not to the table: the highlight has to move while the
    // focus stays where the person types.
    for (const QString& key : keys) {
        if (key == QLatin1String("Up") || key == QLatin1String("Down")) {
            QTest::keyClick(search, key == QLatin1String("Up") ? Qt::Key_Up : Qt::Key_Down);
        } else if (key.startsWith(QLatin1String("name:"))) {
            // Drops the five characters of "name:" and types the rest into the name field.
            type(control<QLineEdit>(picker, "nameEdit"), key.mid(5));
        } else {
            // Compared before the confirming key, because that key closes the picker. The last
            // branch takes whatever word is left, so a misspelt key in the data would press OK.
            QCOMPARE(highlighted(picker), row);
            if (key == QLatin1String("Return"))
                QTest::keyClick(search, Qt::Key_Return);
            else if (key == QLatin1String("listReturn"))
                QTest::keyClick(control<QTableView>(picker, "placeList"), Qt::Key_Return);
            else
                control<QPushButton>(picker, "okButton")->click();
        }
    }
    // Return in the search field, Return in the list and the OK button must each close the window
    // and store the same kind of result.
    QVERIFY(!picker.isVisible());
    QCOMPARE(f.program().settings().marks[0], (model::MarkSettings{place, name, country}));
    f.tick();
    // The face shows the place's time, as its row did.
    const QTime rowTime = QTime::fromString(row.section(QStringLiteral(" | "), 2, 2), QStringLiteral("H:mm"));
    // Both sides are brought to four digits: a row's "9:05" is parsed as a time and written as
    // "0905".
    QCOMPARE(reading(f.clock()).right(4), rowTime.toString(QStringLiteral("HHmm")));
}

void PlacesTest::pickerEscapeChangesNothing()
{
    GuiFixture f({}, model::ZoneMode::FixedOffsets, withPlace(2, "Asia/Tokyo", "東京本社"));
    // No time is set in this test, so just the city and country cells of the highlighted row are
    // compared below, not its time.
    ui::PlacePicker& picker = openPicker(f, 2);
    // The mark's place stands highlighted (the city that names its zone), its name in the name field.
    QVERIFY2(highlighted(picker).startsWith(QStringLiteral("東京都 | 日本 | ")), qPrintable(highlighted(picker)));
    QCOMPARE(control<QLineEdit>(picker, "nameEdit")->text(), QStringLiteral("東京本社"));
    // Typing another place first gives Escape something to discard; without it an unchanged
    // setting would prove little.
    type(control<QLineEdit>(picker, "searchEdit"), QStringLiteral("Kolkata"));
    QTest::keyClick(control<QLineEdit>(picker, "searchEdit"), Qt::Key_Escape);
    QVERIFY(!picker.isVisible());
    QCOMPARE(f.program().settings().marks[1],
             (model::MarkSettings{QStringLiteral("Asia/Tokyo"), QStringLiteral("東京本社")}));
}

void PlacesTest::pickerResetGivesOwnPlaceBack()
{
    GuiFixture f({}, model::ZoneMode::FixedOffsets, withPlace(1, "Asia/Kolkata", "支社"));
    f.setNow(2024, 1, 7, 9, 5, 30);
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 1435"));
    ui::PlacePicker& picker = openPicker(f, 1);
    // The button acts at once: it closes the window and clears place and name together, with no OK
    // needed.
    control<QPushButton>(picker, "resetButton")->click();
    QVERIFY(!picker.isVisible());
    QCOMPARE(f.program().settings().marks[0], model::MarkSettings{});
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0005"));
}

void PlacesTest::pickerRowsFollowTheClock()
{
    GuiFixture f;
    f.setNow(2024, 1, 7, 9, 5, 30);
    ui::PlacePicker& picker = openPicker(f, 1);
    // A full zone identifier narrows the list to one row, so the whole list can be compared in one
    // go.
    type(control<QLineEdit>(picker, "searchEdit"), QStringLiteral("Asia/Kolkata"));
    QCOMPARE(rows(picker), QStringList{QStringLiteral("コルカタ | インド | 14:35 |  | UTC+5:30")});
    f.setNow(2024, 1, 7, 9, 6, 0);
    // Crossing from 9:05:30 to 9:06:00 changes the minute shown. There is no tick here, so the
    // open picker must refresh its rows by itself, and the check is repeated for up to three
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(rows(picker), QStringList{QStringLiteral("コルカタ | インド | 14:36 |  | UTC+5:30")},
                              3000);
    QTest::keyClick(control<QLineEdit>(picker, "searchEdit"), Qt::Key_Escape);
}

namespace {

namespace layout = model::face_layout;

// Cuts the flag's rectangle out of the face image. QImage::copy makes a separate image, so a
// result kept in a variable does not change when the face is drawn again later.
QImage flagArea(const ui::ClockFace& face)
{
    return face.faceImage().copy(layout::kFlag.Left, layout::kFlag.Top, layout::kFlagWidth, layout::kFlagHeight);
}

// Whether the flag area holds a colour near wanted (each channel within 40).
bool holdsColour(const QImage& flag, QRgb wanted)
{
    // The tolerance is needed because a font's flag is drawn to size and its colours blend at the
    // edges. A difference of 39 counts, 40 does not: for saffron (255, 153, 51) that means red
    // from 216, green 114 to 192 and blue 12 to 90. One such pixel is enough.
    for (int y = 0; y < flag.height(); ++y) {
        for (int x = 0; x < flag.width(); ++x) {
            const QRgb c = flag.pixel(x, y);
            if (std::abs(qRed(c) - qRed(wanted)) < 40 && std::abs(qGreen(c) - qGreen(wanted)) < 40 &&
                std::abs(qBlue(c) - qBlue(wanted)) < 40)
                return true;
        }
    }
    return false;
}

} // namespace

void PlacesTest::flagOfThePlace_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("country"); // the city's country, where a city was chosen
    QTest::addColumn<bool>("skinFlag");   // the skin has flags/IN.bmp
    QTest::addColumn<QString>("shown");   // "skin", "emoji India", "emoji Vietnam", "mark 1", "mark 2"

    // With no country given, it is derived from the zone: Asia/Kolkata leads to India and so to
    // flags/IN.bmp.
    QTest::newRow("Kolkata, the skin's own flag") << "Asia/Kolkata"
                                                  << "" << true << "skin";
    QTest::newRow("Kolkata, no skin flag: the font's") << "Asia/Kolkata"
                                                       << "" << false << "emoji India";
    QTest::newRow("a city of India in a zone of its own: the skin's flag of its country") << "Asia/Kolkata"
                                                                                          << "IN" << true << "skin";
    // The country stored with the city wins over the zone's. The skin has a flag for India alone,
    // so Vietnam's has to come from the font even though skinFlag is true.
    QTest::newRow("Hanoi: its country's flag, not that of the zone's country") << "Asia/Bangkok"
                                                                               << "VN" << true << "emoji Vietnam";
    QTest::newRow("UTC: no country, the mark's own") << "UTC"
                                                     << "" << true << "mark 1";
    QTest::newRow("its own place") << ""
                                   << "" << true << "mark 1";
}

void PlacesTest::flagOfThePlace()
{
    QFETCH(QString, zone);
    QFETCH(QString, country);
    QFETCH(bool, skinFlag);
    QFETCH(QString, shown);
    QImage skin(layout::kFlagWidth, layout::kFlagHeight, QImage::Format_RGB32);
    skin.fill(qRgb(0x12, 0x34, 0x56));
    // One pixel of another colour makes a shifted copy fail the exact comparison, which a flat
    // fill alone would let through.
    skin.setPixel(58, 53, qRgb(0xAB, 0xCD, 0xEF));
    GuiFixture f([&](const QDir& dir) {
        if (skinFlag) {
            dir.mkdir(QStringLiteral("flags"));
            fixture::writeBmp24(skin, dir.filePath(QStringLiteral("flags/IN.bmp")));
        }
    });
    // Mark 2 is visited first so that the face ends on mark 1, the one about to be given a place.
    f.clock().selectZoneAt(Qt::LeftButton, markOf(2).x(), markOf(2).y());
    const QImage markTwo = flagArea(f.clock());
    f.clock().selectZoneAt(Qt::LeftButton, markOf(1).x(), markOf(1).y());
    const QImage markOne = flagArea(f.clock());
    // If the two marks had the same flag, the comparisons at the end could not tell which of them
    // was drawn.
    QVERIFY(markOne != markTwo);

    // Chosen for the mark the face shows: drawn at once, without a tick.
    f.program().places().setMarkPlace(1, {zone, QString(), country});
    const QImage flag = flagArea(f.clock());
    if (shown == QLatin1String("skin")) {
        QCOMPARE(flag, skin);
    } else if (shown == QLatin1String("emoji India")) {
        // Without the font the checks below would fail for a reason that has nothing to do with
        // the program, so its absence is reported by name.
        QVERIFY2(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")),
                 "the colour emoji font (fonts-noto-color-emoji) is not installed");
        QVERIFY(flag != markOne);
        QVERIFY(holdsColour(flag, qRgb(0xFF, 0x99, 0x33))); // saffron
        QVERIFY(holdsColour(flag, qRgb(0x13, 0x88, 0x08))); // green
    } else if (shown == QLatin1String("emoji Vietnam")) {
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")));
        // Red is in both flags and would decide nothing. The yellow star is Vietnam's alone, and
        // blue and white appear in Thailand's.
        QVERIFY(holdsColour(flag, qRgb(0xFF, 0xFF, 0x00)));  // the star
        QVERIFY(!holdsColour(flag, qRgb(0x2D, 0x2A, 0x4A))); // none of Thailand's blue
        QVERIFY(!holdsColour(flag, qRgb(0xF4, 0xF5, 0xF8))); // nor its white
    } else {
        QCOMPARE(flag, markOne);
    }

    // Another mark shows its own flag; back on mark 1, the place's flag again; reset, the mark's own.
    f.clock().selectZoneAt(Qt::LeftButton, markOf(2).x(), markOf(2).y());
    // The place's flag belongs to its mark and not to the face: switching away and back must bring
    // up the same pixels, and the reset takes effect without a tick, as the choice did.
    QCOMPARE(flagArea(f.clock()), markTwo);
    f.clock().selectZoneAt(Qt::LeftButton, markOf(1).x(), markOf(1).y());
    QCOMPARE(flagArea(f.clock()), flag);
    f.program().places().setMarkPlace(1, {});
    QCOMPARE(flagArea(f.clock()), markOne);
}

void PlacesTest::flagFromTheSkinShownAtStart_data()
{
    QTest::addColumn<bool>("doubled"); // the skin has doubled sheets, and the face is at 200 %
    QTest::newRow("100 %") << false;
    QTest::newRow("200 %, doubled sheets") << true;
}

void PlacesTest::flagFromTheSkinShownAtStart()
{
    // The skin remembered is another folder than the started-in one, and only it has India's flag.
    QFETCH(bool, doubled);
    // Declared before the fixture, so the folder is removed after the program that uses it is
    // gone.
    QTemporaryDir skin;
    const QDir skinDir(skin.path());
    fixture::writeAllSheets(skin.path());
    skinDir.mkdir(QStringLiteral("flags"));
    QImage flag(layout::kFlagWidth, layout::kFlagHeight, QImage::Format_RGB32);
    flag.fill(qRgb(0x12, 0x34, 0x56));
    flag.setPixel(0, 0, qRgb(0xAB, 0xCD, 0xEF));
    fixture::writeBmp24(flag, skinDir.filePath(QStringLiteral("flags/IN.bmp")));
    // The flag itself gets no doubled file, so at 200 % it has to be enlarged from the single-size
    // one.
    if (doubled) {
        fixture::writeBmp24(fixture::makeSheet(fixture::Face, 2 * layout::kFaceWidth, 2 * layout::kFaceHeight),
                            skinDir.filePath(QStringLiteral("bd@2x.bmp")));
    }
    model::Settings remembered = withPlace(1, "Asia/Kolkata");
    remembered.skin = skin.path();
    remembered.faces[0].size = doubled ? 200 : 100;
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered);
    // Makes sure the remembered folder is the one in use; a wrong flag below is then not the fault
    // of a skin that failed to load.
    QCOMPARE(f.program().skin().folder(), skin.path());
    // The face image keeps its 100 % size and coordinates even when the face is shown at 200 %, so
    // this comparison holds for both rows.
    QCOMPARE(flagArea(f.clock()), flag);
    if (doubled) {
        const face::FaceComposer* big = f.clock().doubledComposer();
        QVERIFY(big);
        // The enlarged flag must be the small one with its pixels doubled and unsmoothed: the odd
        // pixel at (0, 0) becomes a block of two by two. Fast transformation gives exactly that.
        QCOMPARE(big->face().copy(2 * layout::kFlag.Left, 2 * layout::kFlag.Top, 2 * layout::kFlagWidth,
                                  2 * layout::kFlagHeight),
                 flag.scaled(flag.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

namespace {

// The tooltip the face shows for the pointer resting at (x, y), or an empty string.
QString tooltipAt(ui::ClockFace& face, QPoint at)
{
    // The help event goes to the view inside the face, so the point is in the view's coordinates,
    // and the event carries the screen position as well. sendEvent returns after the event is
    // handled, so the tooltip can be read right away.
    ui::FaceView& view = *face.findChild<ui::FaceView*>();
    QHelpEvent event(QEvent::ToolTip, at, view.mapToGlobal(at));
    QApplication::sendEvent(&view, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

void PlacesTest::tooltips_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("text");
    const int fixed = int(model::ZoneMode::FixedOffsets);
    const int real = int(model::ZoneMode::RealPlaces);

    // The machine's clock at 09:00:30 UTC on Tuesday 2026-10-20; mark 1 is London with a name of one's own, five days
    // before its summer time ends; mark 3 is Kolkata.
    QTest::newRow("a place with a name of one's own, before its change")
        << fixed << markOf(1)
        << "ロンドン支社\n2026年10月20日(火) 10:00\nUTC+1\n10月25日(日) 2:00 に夏時間終了 (UTC+1 → UTC+0)\n勤務時間 "
           "(あと8時間)";
    // The hours left count down to 18:00 local time: from 14:30 that is 3 hours 30 minutes, and
    // from London's 10:00 it is 8 hours.
    QTest::newRow("a place by its city") << real << markOf(3)
                                         << "コルカタ\n2026年10月20日(火) 14:30\nUTC+5:30\n勤務時間 (あと3時間30分)";
    // Nineteen hours behind 09:00 on Tuesday is 14:00 on Monday, so the date and weekday have to
    // step back too. 18:00 is then four hours away.
    QTest::newRow("a mark of its own, fixed offsets")
        << fixed << markOf(7) << "Ｈ\n2026年10月19日(月) 14:00\nローカル時刻との差 -19:00\n勤務時間 (あと4時間)";
    // Tokyo stands at half a minute past 18:00, so its working hours are already over and no
    // remainder is given.
    QTest::newRow("a mark of its own, real places")
        << real << markOf(5) << "東京\n2026年10月20日(火) 18:00\nUTC+9\n勤務時間外";
    // Away from the marks the tooltip has one line per face, in the order of the faces: the first
    // is on mark 3, the second on mark 2, eight hours behind 09:00.
    QTest::newRow("elsewhere: every face")
        << fixed << QPoint(100, 30) << "コルカタ　2026年10月20日(火) 14:30\nＳ　2026年10月20日(火) 1:00";
}

void PlacesTest::tooltips()
{
    QFETCH(int, mode);
    QFETCH(QPoint, at);
    QFETCH(QString, text);
    model::Settings remembered = withPlace(1, "Europe/London", "ロンドン支社");
    remembered.marks[2].place = QStringLiteral("Asia/Kolkata");
    remembered.faces[0].zone = 3;
    // The second face is there for the last data row, which expects a line for it.
    remembered.faces.push_back(model::FaceSettings{});
    remembered.faces[1].zone = 2;
    GuiFixture f({}, model::ZoneMode(mode), remembered);
    // Half a minute past: the fixed offsets' 6-byte real keeps a zone's time to a few milliseconds.
    f.setNow(2026, 10, 20, 9, 0, 30);
    f.tick();
    QCOMPARE(tooltipAt(f.clock(), at), text);
    // The next row would otherwise find this tooltip still showing and could read its text as its
    // own.
    QToolTip::hideText();
}

void PlacesTest::tooltipFollowsTheTime()
{
    GuiFixture f({}, model::ZoneMode::FixedOffsets, withPlace(1, "Asia/Kolkata"));
    f.setNow(2026, 10, 20, 9, 0, 0);
    f.tick();
    QCOMPARE(tooltipAt(f.clock(), markOf(1)),
             QStringLiteral("コルカタ\n2026年10月20日(火) 14:30\nUTC+5:30\n勤務時間 (あと3時間30分)"));
    // The face's accessible description says the same.
    QCOMPARE(f.clock().accessibleDescription(),
             QStringLiteral("コルカタ\n2026年10月20日(火) 14:30\nUTC+5:30\n勤務時間 (あと3時間30分)"));
    // A minute later the pointer has not moved and no new help event is sent. The tick alone must
    // change the text of the open tooltip: 14:30 becomes 14:31, and the time left drops from 3:30
    // to 3:29.
    f.setNow(2026, 10, 20, 9, 1, 0);
    f.tick();
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(),
             QStringLiteral("コルカタ\n2026年10月20日(火) 14:31\nUTC+5:30\n勤務時間 (あと3時間29分)"));
    QToolTip::hideText();
}

// Supplies main with a QApplication, which widgets and tooltips need. The moc file included after
// it is required because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(PlacesTest)
#include "PlacesTest.moc"
