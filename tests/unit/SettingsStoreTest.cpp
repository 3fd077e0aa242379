// The settings file: what a file's text loads as (with the problems told and the defaults used), that loading never
// writes, that saving writes what changed and nothing else, and two programs writing the one file at once.
#include "app/Translation.h"
#include "model/DateTime.h"
#include "model/Settings.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace model {

// Printed by QCOMPARE when two settings differ: the file's text of each.
char* toString(const Settings& settings);
// Stands in namespace model because QCOMPARE finds it by the namespace of its argument. The text
// comes from valuesFromSettings, so a difference that function does not write out would fail the
// comparison yet look the same here.
char* toString(const Settings& settings)
{
    QStringList lines;
    const SettingsValues values = valuesFromSettings(settings);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    // QCOMPARE takes ownership of the returned text and frees it with delete[], which is what
    // qstrdup allocates for.
    return qstrdup(lines.join(QStringLiteral("; ")).toUtf8().constData());
}

} // namespace model

namespace {

// How load() prepares the settings path before the store reads it. Text, Unreadable and ReadOnly
// write the row's content there; Missing and Folder pass over it.
enum class FileState { Text, Missing, Unreadable, ReadOnly, Folder };

// The clock as it has always started: one face at the start spot, zone 1, fixed offsets, no title bar, not on top,
// on one workspace, the message the dialog has always offered (in English: the test runs in the program's English,
// see initTestCase), no countdown. Written out here rather than taken from the defaults, so that a changed default
// shows.
model::Settings todaysClock()
{
    model::FaceSettings face;
    face.zone = 1;
    face.placement.corner = Qt::TopLeftCorner;
    face.placement.offset = QPoint(0, -1);
    face.placement.monitor = {};
    face.placement.position = QPoint();
    face.titled = false;
    face.onTop = false;
    face.allWorkspaces = false;
    model::Settings settings;
    settings.faces = {face};
    settings.zoneMode = model::ZoneMode::FixedOffsets;
    settings.messageText = QStringLiteral("On my grandpa's name, it's time!");
    settings.countdown.reset();
    return settings;
}

// Builds an expectation as today's clock plus the difference a row is about. Each call starts from
// a fresh copy, so no row can alter what another expects.
model::Settings changed(const std::function<void(model::Settings&)>& change)
{
    model::Settings settings = todaysClock();
    change(settings);
    return settings;
}

// A placement without a corner is a dragged one, which the file writes as Corner=none with a
// Position.
model::FacePlacement draggedTo(int x, int y)
{
    model::FacePlacement placement;
    placement.corner.reset();
    placement.position = QPoint(x, y);
    return placement;
}

// Left out, the offset is (0, 0) and the monitor is unnamed without a geometry. That is not the
// start spot, whose offset is (0, -1).
model::FacePlacement inCorner(Qt::Corner corner, QPoint offset = {}, model::Monitor monitor = {})
{
    model::FacePlacement placement;
    placement.corner = corner;
    placement.offset = offset;
    placement.monitor = monitor;
    return placement;
}

// The moment a Due value should load as: utc(2024, 1, 7, 9, 5, 0, 250) stands for
// 2024-01-07T09:05:00.250Z.
double utc(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return model::dateTimeFromSecondsSince1970(model::secondsSince1970(year, month, day, hour, minute, second),
                                               millisecond);
}

// Every file in folder (recursively) with its size and modification time: what a write would change.
QStringList folderState(const QString& folder)
{
    QStringList state;
    QDir dir(folder);
    // Hidden and system entries are listed so that a lock or temporary file with a dot in front
    // shows too. Sorting by name gives two listings of an unchanged folder the same order, as
    // their comparison needs.
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // The time, in milliseconds, shows a file rewritten with the same bytes, which its size
        // would not. A subfolder's own time also moves when something is made in it and removed
        // again.
        state << QStringLiteral("%1 %2 %3")
                     .arg(info.fileName())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
        if (info.isDir())
            state << folderState(info.filePath());
    }
    return state;
}

// A check that fails in here returns from this helper alone: the test is marked as failed, but its
// caller runs on.
void writeFile(const QString& path, const QByteArray& content)
{
    // QFile creates a missing file but not the folders above it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// Lets both types travel in a QVariant, as test data columns do. The macro has to stand outside
// every namespace.
Q_DECLARE_METATYPE(FileState)
Q_DECLARE_METATYPE(model::Settings)

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function and around each row of load_data, so
    // no row meets a file left by another.
    void init();
    void cleanup();

    void load_data();
    void load();
    void savedSettingsLoadBack();
    void keepsWhatAnotherProgramWrote();
    void firstSaveMendsTheFile();
    void dropsWhatNoLongerApplies();
    void saveThatCannotWriteWarns();
    void twoProgramsWritingAtOnce();

private:
    // Valid between init and cleanup; outside them config_ holds no folder.
    QString configFolder() const { return config_->path(); }
    // Written out rather than asked of the store, so that a changed file location shows in init.
    QString settingsPath() const { return configFolder() + QStringLiteral("/sekaidokei/sekaidokei.conf"); }

    // Held by pointer so that init can put a new folder in its place and cleanup can remove the
    // old one with all it holds.
    std::unique_ptr<QTemporaryDir> config_;
    // A member, so that the translation lives through all the tests and not just through
    // initTestCase.
    app::Translations english_{QStringLiteral("en")};
};

void SettingsStoreTest::initTestCase()
{
    // The problems below are the program's English ones; the Japanese source texts are checked with the
    // translation (tests/unit/TranslationTest.cpp).
    QVERIFY(english_.loaded());
    english_.install();
}

void SettingsStoreTest::init()
{
    // Each test gets a configuration folder of its own, and the real one is never touched.
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    // Has to be set before a test makes its store. The writer programs of the last test inherit it
    // and so reach the same file.
    qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
    // If the store's path were not in the temporary folder, init would fail here and Qt Test would
    // not run the test, so nothing gets written elsewhere.
    QCOMPARE(platform::SettingsStore::defaultPath(), settingsPath());
}

void SettingsStoreTest::cleanup()
{
    // A folder left without permissions would stop its own removal.
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    config_.reset();
}

void SettingsStoreTest::load_data()
{
    QTest::addColumn<FileState>("state");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<model::Settings>("expected");
    // Each problem told holds its text here, in order.
    QTest::addColumn<QStringList>("problems");

    // Three rows share this text: the unreadable one expects none of it, while the read-only and
    // the plain one both expect zone 3 with a title bar.
    const QByteArray oneFace = "[Face0]\nZone=3\nTitleBar=true\n";

    QTest::newRow("no file: today's clock") << FileState::Missing << QByteArray() << todaysClock() << QStringList();
    QTest::newRow("empty file") << FileState::Text << QByteArray() << todaysClock() << QStringList();
    // The literal is split after \x7f because the E that follows is a hex digit and would join the
    // escape. The zero bytes are added apart because a QByteArray made from a literal ends at the
    // first one. The good [Face0] behind the junk is not used either.
    QTest::newRow("binary junk") << FileState::Text << QByteArray("\x7f" "ELF\x02\x01\x01") + QByteArray(3, '\0') + "[Face0]\nZone=3\n"
                                 << todaysClock() << QStringList{"not a settings file"};
    // In UTF-8 the byte e9 opens a longer sequence, and a line end cannot continue it. The whole
    // file is refused, so the good zone 3 is lost with it.
    QTest::newRow("text that is not UTF-8") << FileState::Text << QByteArray("[Face0]\nZone=3\n[Countdown]\nMessage=caf\xe9\n")
                                            << todaysClock() << QStringList{"not a settings file"};
    // Unlike the two rows above, a bad line costs just itself: zone 4 still counts.
    QTest::newRow("lines that are not settings: the rest is used")
        << FileState::Text << QByteArray("[Face0]\nZone=4\nthis is no setting\n")
        << changed([](auto& s) { s.faces[0].zone = 4; }) << QStringList{"lines are not settings"};
    QTest::newRow("unreadable") << FileState::Unreadable << oneFace << todaysClock()
                                << QStringList{"cannot be read"};
    QTest::newRow("read-only: used, and told that changes are not kept")
        << FileState::ReadOnly << oneFace << changed([](auto& s) {
               s.faces[0].zone = 3;
               s.faces[0].titled = true;
           })
        << QStringList{"cannot be written"};
    QTest::newRow("a folder in its place") << FileState::Folder << QByteArray() << todaysClock()
                                           << QStringList{"not a file"};

    // Points and rectangles stand in quotes because QSettings splits a bare value at its commas
    // into a list.
    QTest::newRow("every value of a face")
        << FileState::Text
        << QByteArray("[Face0]\nZone=9\nCorner=bottom-right\nOffset=\"8,26\"\nMonitor=HDMI-1\n"
                      "MonitorGeometry=\"1366,0,1920,1080\"\nTitleBar=true\nOnTop=true\nAllWorkspaces=true\n")
        << changed([](auto& s) {
               s.faces[0] = {9,
                             inCorner(Qt::BottomRightCorner, QPoint(8, 26),
                                      {QStringLiteral("HDMI-1"), QRect(1366, 0, 1920, 1080)}),
                             true, true, true};
           })
        << QStringList();
    QTest::newRow("a face with only some values: the others are defaults")
        << FileState::Text << oneFace << changed([](auto& s) {
               s.faces[0].zone = 3;
               s.faces[0].titled = true;
           })
        << QStringList();
    // The zone alone falls back to 1; OnTop from the same face is kept. This row also checks that
    // the problem names the value used instead.
    QTest::newRow("zone 0") << FileState::Text << QByteArray("[Face0]\nZone=0\nOnTop=true\n")
                            << changed([](auto& s) { s.faces[0].onTop = true; })
                            << QStringList{"Face0/Zone=0 is not a zone 1 to 9; 1 is used"};
    QTest::newRow("zone 12") << FileState::Text << QByteArray("[Face0]\nZone=12\n") << todaysClock()
                             << QStringList{"Face0/Zone=12"};
    QTest::newRow("zone not a number") << FileState::Text << QByteArray("[Face0]\nZone=three\n") << todaysClock()
                                       << QStringList{"Face0/Zone=three"};
    // An empty value is a problem, while a missing Zone key is not: other rows leave the key out
    // and expect nothing told.
    QTest::newRow("zone empty") << FileState::Text << QByteArray("[Face0]\nZone=\n") << todaysClock()
                                << QStringList{"Face0/Zone="};
    // Without a usable corner the offset has nothing to refer to, so "5,5" is dropped as well and
    // the face gets the start offset (0, -1).
    QTest::newRow("corner name that does not exist: the start spot")
        << FileState::Text << QByteArray("[Face0]\nCorner=middle\nOffset=\"5,5\"\n") << todaysClock()
        << QStringList{"Face0/Corner=middle"};
    // The missing offset becomes (0, 0), not the (0, -1) of the start spot, which is the default
    // for a face without any corner.
    QTest::newRow("a corner without an offset stands on it")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-left\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::TopLeftCorner); }) << QStringList();
    // QSettings reads "0, -1" without quotes as a list of two strings, which must give the same
    // point as the quoted form. The geometry is also kept when no monitor name comes with it.
    QTest::newRow("points written by hand without quotes")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-right\nOffset=0, -1\nMonitorGeometry=0,0,800,600\n")
        << changed([](auto& s) {
               s.faces[0].placement = inCorner(Qt::TopRightCorner, QPoint(0, -1), {QString(), QRect(0, 0, 800, 600)});
           })
        << QStringList();
    // Just the offset is refused: the face stays at the bottom left, with (0, 0) in place of (0,
    // -84).
    QTest::newRow("offset as large as the face")
        << FileState::Text << QByteArray("[Face0]\nCorner=bottom-left\nOffset=\"0,-84\"\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::BottomLeftCorner); })
        << QStringList{"Face0/Offset=0,-84"};
    // A width of 0 makes the rectangle useless, so it is dropped while the monitor name L stays.
    QTest::newRow("monitor geometry without a size")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-left\nMonitor=L\nMonitorGeometry=\"0,0,0,768\"\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::TopLeftCorner, {}, {QStringLiteral("L"), {}}); })
        << QStringList{"Face0/MonitorGeometry=0,0,0,768"};
    // Negative and large coordinates are taken as they are, with no problem told.
    QTest::newRow("dragged") << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"-50,1000\"\n")
                             << changed([](auto& s) { s.faces[0].placement = draggedTo(-50, 1000); })
                             << QStringList();
    // Corner=none still holds when the position is bad, so the face goes to (0, 0) and not back to
    // the start spot.
    QTest::newRow("dragged to a position that is not numbers")
        << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"left,top\"\n")
        << changed([](auto& s) { s.faces[0].placement = draggedTo(0, 0); })
        << QStringList{"Face0/Position=left,top"};
    // TRUE is taken; yes and 1 are each told as a problem and leave their value false.
    QTest::newRow("true and false in any case, nothing else")
        << FileState::Text << QByteArray("[Face0]\nTitleBar=yes\nOnTop=TRUE\nAllWorkspaces=1\n")
        << changed([](auto& s) { s.faces[0].onTop = true; })
        << QStringList{"Face0/TitleBar=yes", "Face0/AllWorkspaces=1"};

    QTest::newRow("real places") << FileState::Text << QByteArray("[General]\nMode=real-places\n")
                                 << changed([](auto& s) { s.zoneMode = model::ZoneMode::RealPlaces; })
                                 << QStringList();
    // The beginning of a valid name is not enough: "real" does not count as real-places, and the
    // fixed offsets stay.
    QTest::newRow("a mode that does not exist")
        << FileState::Text << QByteArray("[General]\nMode=real\n") << todaysClock() << QStringList{"Mode=real"};

    QTest::newRow("three faces")
        << FileState::Text
        << QByteArray("[Face0]\nZone=2\n[Face1]\nZone=5\nCorner=none\nPosition=\"300,200\"\n[Face2]\nOnTop=true\n")
        << changed([](auto& s) {
               s.faces[0].zone = 2;
               // The added faces start from the defaults of FaceSettings, whereas the first comes
               // from the values written out in todaysClock. The third sets OnTop alone and
               // expects defaults for the rest.
               model::FaceSettings second;
               second.zone = 5;
               second.placement = draggedTo(300, 200);
               model::FaceSettings third;
               third.onTop = true;
               s.faces.push_back(second);
               s.faces.push_back(third);
           })
        << QStringList();
    // Faces are counted up from 0 and the first missing number ends them: without Face1, Face2 is
    // told as unused and its zone 5 goes nowhere.
    QTest::newRow("a gap ends the faces")
        << FileState::Text << QByteArray("[Face0]\nZone=2\n[Face2]\nZone=5\n")
        << changed([](auto& s) { s.faces[0].zone = 2; }) << QStringList{"[Face2] is not used"};
    // The same rule leaves no face at all here, but the settings still hold one, the default.
    // Face1 does not move up to take its place.
    QTest::newRow("no Face0: one face at the start spot")
        << FileState::Text << QByteArray("[Face1]\nZone=5\n") << todaysClock()
        << QStringList{"[Face1] is not used"};
    QByteArray tenFaces;
    // Zones run from 1 for Face0 to 9 for Face8, and Face9 gets 9 % 9 + 1 = 1. Its zone is
    // therefore valid, and it is refused for being the tenth face alone.
    for (int i = 0; i < 10; ++i)
        tenFaces += QStringLiteral("[Face%1]\nZone=%2\n").arg(i).arg(i % 9 + 1).toUtf8();
    QTest::newRow("ten faces: nine are used")
        << FileState::Text << tenFaces << changed([](auto& s) {
               s.faces.clear();
               for (int i = 0; i < 9; ++i) {
                   model::FaceSettings face;
                   face.zone = i + 1;
                   s.faces.push_back(face);
               }
           })
        << QStringList{"[Face9] is not used"};

    // The fraction has to survive: .250 in the text becomes 250 milliseconds in the expected
    // moment.
    QTest::newRow("a running countdown")
        << FileState::Text
        << QByteArray("[Countdown]\nMessage=お茶の時間\nDue=2024-01-07T09:05:00.250Z\nSoundAlarm=true\nShowMessage=false\n")
        << changed([](auto& s) {
               s.messageText = QStringLiteral("お茶の時間");
               s.countdown = model::RunningCountdown{utc(2024, 1, 7, 9, 5, 0, 250), true, false};
           })
        << QStringList();
    // 18:05 at nine hours ahead of UTC is 09:05 UTC. The missing SoundAlarm counts as false and is
    // not told as a problem.
    QTest::newRow("due with an offset from UTC")
        << FileState::Text << QByteArray("[Countdown]\nDue=2024-01-07T18:05:00+09:00\nShowMessage=true\n")
        << changed([](auto& s) { s.countdown = model::RunningCountdown{utc(2024, 1, 7, 9, 5, 0, 0), false, true}; })
        << QStringList();
    // Without Z or an offset the moment would depend on the time zone of the machine. The whole
    // countdown is dropped, although SoundAlarm is valid.
    QTest::newRow("due without a zone") << FileState::Text
                                        << QByteArray("[Countdown]\nDue=2024-01-07T09:05:00\nSoundAlarm=true\n")
                                        << todaysClock() << QStringList{"Countdown/Due=2024-01-07T09:05:00 is not"};
    QTest::newRow("due not a moment") << FileState::Text << QByteArray("[Countdown]\nDue=soon\nSoundAlarm=true\n")
                                      << todaysClock() << QStringList{"Countdown/Due=soon"};
    // A valid moment is not enough: with SoundAlarm false and ShowMessage missing, so false too,
    // no countdown is loaded.
    QTest::newRow("due with nothing to do") << FileState::Text
                                            << QByteArray("[Countdown]\nDue=2024-01-07T09:05:00Z\nSoundAlarm=false\n")
                                            << todaysClock() << QStringList{"neither SoundAlarm nor ShowMessage"};
    // Each digit takes one byte in Shift-JIS and each kana two: 40 + 3 * 2 = 46 is over the limit,
    // and 40 + 2 * 2 = 44 just fits, so the last kana goes.
    QTest::newRow("message longer than the edit takes: cut to 44 bytes of Shift-JIS")
        << FileState::Text
        << QByteArray("[Countdown]\nMessage=\"1234567890123456789012345678901234567890あいう\"\n")
        << changed([](auto& s) { s.messageText = QStringLiteral("1234567890123456789012345678901234567890あい"); })
        << QStringList{"Countdown/Message is longer than 44 bytes"};
    // Distinct from a missing Message key, for which the default text is used.
    QTest::newRow("an empty message is a message")
        << FileState::Text << QByteArray("[Countdown]\nMessage=\n")
        << changed([](auto& s) { s.messageText.clear(); }) << QStringList();

    // Unknown keys and groups are passed over in silence, unlike a numbered face that is not used.
    QTest::newRow("keys it does not know are passed over")
        << FileState::Text << QByteArray("[General]\nVersion=7\n[Face0]\nColour=red\n[Window]\nX=1\n")
        << todaysClock() << QStringList();
    // One bad value does not stop the reading of the others. The list is in the order in which the
    // problems must be told, since load() compares them by index.
    QTest::newRow("several problems, each told")
        << FileState::Text << QByteArray("[General]\nMode=x\n[Face0]\nZone=12\nCorner=middle\n[Countdown]\nDue=x\n")
        << todaysClock() << QStringList{"Mode=x", "Face0/Zone=12", "Face0/Corner=middle", "Countdown/Due=x"};
}

void SettingsStoreTest::load()
{
    QFETCH(FileState, state);
    QFETCH(QByteArray, content);
    QFETCH(model::Settings, expected);
    QFETCH(QStringList, problems);

    switch (state) {
    case FileState::Missing:
        break;
    case FileState::Text:
        writeFile(settingsPath(), content);
        break;
    case FileState::Unreadable:
    case FileState::ReadOnly:
        if (geteuid() == 0)
            QSKIP("root reads and writes a file whatever its permissions");
        writeFile(settingsPath(), content);
        // Comes after the writing, which needs the permissions taken away here.
        QVERIFY(QFile::setPermissions(settingsPath(), state == FileState::ReadOnly ? QFile::ReadOwner
                                                                                  : QFile::Permissions()));
        break;
    case FileState::Folder:
        QVERIFY(QDir().mkpath(settingsPath()));
        break;
    }
    // Taken once the file is prepared and before the store exists, so a write by its constructor
    // would show as well as one by load().
    const QStringList before = folderState(configFolder());

    platform::SettingsStore store;
    const platform::SettingsStore::Loaded loaded = store.load();

    QCOMPARE(loaded.settings, expected);
    // Has to come before the loop: a different count returns here, so problems[i] exists on both
    // sides below.
    QCOMPARE(loaded.problems.size(), problems.size());
    // A row gives a part of each problem's text, so the rest of the wording may change without
    // breaking the test.
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(loaded.problems[i].contains(problems[i]), qPrintable(loaded.problems[i]));
    if (problems.isEmpty()) {
        // The report is empty exactly when there are no problems; otherwise it is a single line
        // that names the file.
        QVERIFY(loaded.report.isEmpty());
    } else {
        QVERIFY2(loaded.report.contains(settingsPath()), qPrintable(loaded.report));
        QVERIFY(!loaded.report.contains(QLatin1Char('\n')));
    }
    // Reading writes nothing: no folder, file or lock made, nothing mended.
    QCOMPARE(folderState(configFolder()), before);
}

void SettingsStoreTest::savedSettingsLoadBack()
{
    model::Settings settings = todaysClock();
    settings.zoneMode = model::ZoneMode::RealPlaces;
    settings.faces[0].zone = 7;
    // A monitor to the left of and above the main one has negative coordinates, and their signs
    // must survive the way through the text.
    settings.faces[0].placement =
        inCorner(Qt::BottomRightCorner, QPoint(8, 26), {QStringLiteral("DP-1"), QRect(-1920, -200, 1920, 1080)});
    settings.faces[0].titled = true;
    model::FaceSettings dragged;
    dragged.placement = draggedTo(-30, 2000);
    dragged.onTop = true;
    dragged.allWorkspaces = true;
    settings.faces.push_back(dragged);
    // What INI treats specially: quotes, commas, semicolons, equals signs, backslashes, spaces at the ends.
    settings.messageText = QStringLiteral(" \"時間\"; a=b, c\\d # ");
    // The last millisecond of a year: rounding up to a full second would carry through every field
    // and give 2032.
    settings.countdown = model::RunningCountdown{utc(2031, 12, 31, 23, 59, 59, 999), true, true};

    platform::SettingsStore store;
    // Neither the file nor its folder exists yet and nothing was loaded before, so this save has
    // to create both.
    QVERIFY(store.save(settings));
    // Read by a new store, so that the values come from the file and not from what the first store
    // holds.
    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    QCOMPARE(loaded.settings, settings);
    // QSettings itself reads the file whole.
    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    // QSettings puts the keys of [General] at the top level, so the name is Mode without a group.
    QCOMPARE(file.value(QStringLiteral("Mode")).toString(), QStringLiteral("real-places"));
}

// Another program changes values after this one read the file; this one then changes one value. Only that value is
// written: the other program's stay, and so does a mode this program runs with but did not choose.
void SettingsStoreTest::keepsWhatAnotherProgramWrote()
{
    writeFile(settingsPath(), "[General]\nMode=fixed-offsets\n[Face0]\nZone=2\n");
    platform::SettingsStore store;
    // What is read here is what save() later tells changes by: zone 2 and fixed offsets.
    model::Settings mine = store.load().settings;

    {
        QSettings other(settingsPath(), QSettings::IniFormat);
        other.setValue(QStringLiteral("Mode"), QStringLiteral("real-places"));
        other.setValue(QStringLiteral("Face0/TitleBar"), QStringLiteral("true"));
        other.setValue(QStringLiteral("Countdown/Message"), QStringLiteral("other"));
        // Writes at once; otherwise QSettings might hold the values back until it is destroyed.
        // The status after it tells whether the write worked.
        other.sync();
        QCOMPARE(other.status(), QSettings::NoError);
    }

    // mine still holds fixed offsets, no title bar and the default message. If save() wrote all of
    // that, it would undo the three values just set by the other program.
    mine.faces[0].zone = 5;
    QVERIFY(store.save(mine));

    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    // Zone 5 comes from this program and the other three values from the other one.
    QCOMPARE(loaded.settings, changed([](auto& s) {
                 s.zoneMode = model::ZoneMode::RealPlaces;
                 s.faces[0].zone = 5;
                 s.faces[0].titled = true;
                 s.messageText = QStringLiteral("other");
             }));
}

// Values that could not be used stay in the file until the user changes something; then the file holds what the
// program uses, and loads without a problem.
void SettingsStoreTest::firstSaveMendsTheFile()
{
    writeFile(settingsPath(), "[Face0]\nZone=12\nTitleBar=yes\n[Face2]\nZone=3\n[Countdown]\nDue=soon\n"
                              "[Other]\nKept=1\n");
    platform::SettingsStore store;
    platform::SettingsStore::Loaded loaded = store.load();
    // The four are zone 12, TitleBar=yes, the unreachable [Face2] and the due time "soon". The
    // unknown group [Other] is not among them.
    QCOMPARE(loaded.problems.size(), 4);

    // The change has nothing to do with any of the bad values, yet the save has to mend them all.
    loaded.settings.messageText = QStringLiteral("changed");
    QVERIFY(store.save(loaded.settings));

    const platform::SettingsStore::Loaded again = platform::SettingsStore().load();
    QCOMPARE(again.problems, QStringList());
    QCOMPARE(again.settings, loaded.settings);
    const QSettings file(settingsPath(), QSettings::IniFormat);
    // The unusable 12 is replaced by the zone the program ran with. What has no use at all, Face2
    // and Due, is removed instead, and the unknown Other/Kept stays.
    QCOMPARE(file.value(QStringLiteral("Face0/Zone")).toString(), QStringLiteral("1"));
    QVERIFY(!file.contains(QStringLiteral("Face2/Zone")));
    QVERIFY(!file.contains(QStringLiteral("Countdown/Due")));
    QCOMPARE(file.value(QStringLiteral("Other/Kept")).toString(), QStringLiteral("1"));
}

// A face closed, a countdown run out, a face dragged out of its corner: their keys go, and the file loads as saved.
void SettingsStoreTest::dropsWhatNoLongerApplies()
{
    model::Settings settings = todaysClock();
    settings.faces[0].placement = inCorner(Qt::TopRightCorner, QPoint(0, 0), {QStringLiteral("L"), QRect(0, 0, 800, 600)});
    // Adds two faces with default values, so the first save writes Face1 and Face2 for the second
    // to remove.
    settings.faces.resize(3);
    settings.countdown = model::RunningCountdown{utc(2024, 1, 7, 9, 5, 0, 0), true, false};
    platform::SettingsStore store;
    QVERIFY(store.save(settings));

    settings.faces.resize(1);
    settings.faces[0].placement = draggedTo(100, 100);
    settings.countdown.reset();
    // The same store saves again, so it has to remove keys that it wrote itself.
    QVERIFY(store.save(settings));

    const QSettings file(settingsPath(), QSettings::IniFormat);
    // Countdown stays as a group because the message remains in it after the countdown has gone.
    // [General] would not show here, as QSettings counts its keys as top level.
    QCOMPARE(file.childGroups(), (QStringList{QStringLiteral("Countdown"), QStringLiteral("Face0")}));
    QCOMPARE(file.value(QStringLiteral("Face0/Corner")).toString(), QStringLiteral("none"));
    // The corner's own keys have to go with it, while Corner stays and says none.
    for (const char* gone : {"Face0/Offset", "Face0/Monitor", "Face0/MonitorGeometry", "Countdown/Due",
                             "Countdown/SoundAlarm", "Countdown/ShowMessage"})
        QVERIFY2(!file.contains(QLatin1String(gone)), gone);
    QCOMPARE(platform::SettingsStore().load().settings, settings);
}

void SettingsStoreTest::saveThatCannotWriteWarns()
{
    // A folder where the file should be stops every write, also for root.
    QVERIFY(QDir().mkpath(settingsPath()));
    platform::SettingsStore store;
    // With a folder in its place the file gives the defaults, so zone 4 below is a real change.
    model::Settings settings = store.load().settings;
    settings.faces[0].zone = 4;
    // Has to stand before the save that warns. It also makes the warning required: the test fails
    // if no such message comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(!store.save(settings));

    // Once it can be written, the value that was not written goes in with the next change.
    QVERIFY(QDir().rmdir(settingsPath()));
    // Just onTop changes after the failed save. The last comparison holds only if zone 4 is
    // written too, so a failed save must not count its values as stored.
    settings.faces[0].onTop = true;
    QVERIFY(store.save(settings));
    QCOMPARE(platform::SettingsStore().load().settings, settings);
}

// Two programs change different values of the one file, taking turns as two users' clicks would; the file that is
// left holds each program's last value and reads back whole. The turns are 25 ms apart: QSettings tells that
// another program wrote by the file's size and modification time, and a change within the same clock tick of the
// file system, of the same size, would go unseen.
void SettingsStoreTest::twoProgramsWritingAtOnce()
{
    const int changes = 20;
    // Both start their turns a second from now, on the clock all processes share.
    const auto start = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch() + std::chrono::seconds(1))
                           .count();
    QProcess zoneWriter;
    QProcess messageWriter;
    const QString count = QString::number(changes);
    // Both writers get the same count and start, so they differ in the value they change and in
    // the last argument. SETTINGS_WRITER has to be defined as a string literal when this is built.
    zoneWriter.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("zone"), count, QString::number(start), "0"});
    messageWriter.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("message"), count, QString::number(start), "1"});
    for (QProcess* writer : {&zoneWriter, &messageWriter}) {
        // Both run at the same time, so waiting for one does not hold up the other. A program that
        // could not be started also fails here.
        QVERIFY(writer->waitForFinished(30000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        // What the writer printed as its error becomes the failure text.
        QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                 writer->readAllStandardError().constData());
    }

    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    // With 20 changes the last zone is 1 + 20 % 9 = 3 and the last text "message 20". Finding both
    // shows that neither writer put back an old value of the other's.
    QCOMPARE(loaded.settings, changed([&](auto& s) {
                 s.faces[0].zone = 1 + changes % 9;
                 s.messageText = QStringLiteral("message %1").arg(changes);
             }));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
