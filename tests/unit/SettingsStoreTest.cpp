// The settings file: what a file's text loads as (with the problems told and the defaults used), the INI text read as
// QSettings reads it, what stands at the path (only a regular file, or a link to one, is read and written), the
// folders it is found in, that loading never writes, that saving writes what changed and the faces as one set, two
// programs writing the one file at once, and every fuzzing seed loaded and saved.
#include "platform/SettingsStore.h"
#include "SettingsFixtures.h"
#include "app/Translation.h"
#include "model/AlarmSettings.h"
#include "model/DateTime.h"
#include "model/Settings.h"
#include "model/ShiftJis.h"
#include "platform/IniFile.h"
#include "platform/XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <chrono>
#include <functional>
#include <memory>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using fixture::draggedTo;
using fixture::inCorner;

namespace {

// How SettingsStoreTest::load prepares the settings path before it loads: Text writes the row's
// content, Unreadable and ReadOnly write it and then take permissions away, Folder makes a
// directory under the file's name, and Missing leaves nothing there.
enum class FileState { Text, Missing, Unreadable, ReadOnly, Folder };

// The clock with nothing remembered: one face at the start spot, zone 1, fixed offsets, no title bar, not on top, on
// one workspace, no message of the user's (the dialog offers its own), no countdown. Written out here rather than
// taken from the defaults, so that a changed default shows.
model::Settings todaysClock()
{
    // Fields not set here, such as size and opacity, keep the defaults of model::FaceSettings.
    model::FaceSettings face;
    face.zone = 1;
    face.placement.corner = Qt::TopLeftCorner;
    face.placement.offset = QPoint(0, -1);
    face.placement.monitor = {};
    face.placement.position = QPoint();
    face.titled = false;
    face.onTop = false;
    face.allWorkspaces = false;
    face.inTaskBar = true;
    model::Settings settings;
    settings.faces = {face};
    settings.zoneMode = model::ZoneMode::FixedOffsets;
    // An absent message differs from an empty one: a file with "Message=" loads as a message that
    // is set and empty.
    settings.messageText.reset();
    settings.countdown.reset();
    return settings;
}

// Builds a row's expected settings: today's clock with the lambda's changes applied, so a row
// spells out just what its file alters. What the lambda leaves alone is compared too, so a value
// that ends up in the wrong field also fails the row.
model::Settings changed(const std::function<void(model::Settings&)>& change)
{
    model::Settings settings = todaysClock();
    change(settings);
    return settings;
}

// A face as a file that names only its zone gives it: the first face read has an entry in the task bar, the others
// have none.
model::FaceSettings face(int zone, bool first = false)
{
    // Unlike todaysClock, this starts from the defaults of model::FaceSettings and sets two
    // fields. inTaskBar has to be passed in because it follows from a face's place in the reading
    // order.
    model::FaceSettings settings;
    settings.zone = zone;
    settings.inTaskBar = first;
    return settings;
}

// Gives a moment in the model's own date-time form, a double, through the model's conversions. The
// milliseconds are passed apart from the whole seconds: 2024-01-07T09:05:00.250Z is utc(2024, 1,
// 7, 9, 5, 0, 250).
double utc(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return model::dateTimeFromSecondsSince1970(model::secondsSince1970(year, month, day, hour, minute, second),
                                               millisecond);
}

// Every file in folder (recursively) with its size and modification time: what a write would change.
QStringList folderState(const QString& folder)
{
    // Entries come sorted by name and a folder's contents follow its own line, so two snapshots of
    // an unchanged tree are equal lists. Hidden brings in dot files, and System brings in FIFOs,
    // sockets, devices and dangling links, which QDir otherwise leaves out.
    QStringList state;
    QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        state << QStringLiteral("%1 %2 %3")
                     .arg(info.fileName())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
        if (info.isDir())
            state << folderState(info.filePath());
    }
    return state;
}

// Replaces the file at path with content and makes missing parent folders first, since the
// configuration folder starts out empty in each row.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // These macros return from this helper, not from the test that called it: the failure is
    // recorded and the caller runs on.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

// QTest::addColumn needs this for a type of the test's own before FileState can stand in a data
// table. The macro has to be used at global scope, outside the unnamed namespace that holds the
// enum.
Q_DECLARE_METATYPE(FileState)

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the first test, and init and cleanup around every
    // data row, so a row's files are gone before the next row starts.
    void initTestCase();
    void init();
    void cleanup();

    void load_data();
    void load();
    void iniTextReadsAsQSettingsReadsIt_data();
    void iniTextReadsAsQSettingsReadsIt();
    void valuesQSettingsWritesReadBack_data();
    void valuesQSettingsWritesReadBack();
    void fileKinds_data();
    void fileKinds();
    void pathThatStopsBeingAFileIsNotWritten();
    void baseFolders_data();
    void baseFolders();
    void savedSettingsLoadBack();
    void keepsWhatAnotherProgramWrote();
    void facesAreWrittenAsOneSet();
    void firstChangeClosesAGap();
    void firstSaveMendsTheFile();
    void tooLargeIsReplacedAtTheFirstChange();
    void fullestFileStaysWellUnderItsCap_data();
    void fullestFileStaysWellUnderItsCap();
    void fileNotReadWholeIsKeptBeforeItIsWrittenOver_data();
    void fileNotReadWholeIsKeptBeforeItIsWrittenOver();
    void reportStaysShort();
    void dropsWhatNoLongerApplies();
    void saveThatCannotWriteWarns();
    void twoProgramsWritingAtOnce();
    void everySeedLoadsAndSaves_data();
    void everySeedLoadsAndSaves();

private:
    // Usable between init and cleanup, while config_ holds a folder; cleanup resets the pointer.
    QString configFolder() const { return config_->path(); }
    // The expected path is spelt out here, and init compares it with the one the program works out
    // from XDG_CONFIG_HOME.
    QString settingsPath() const { return configFolder() + QStringLiteral("/sekaidokei/sekaidokei.conf"); }

    // Owns the row's folder: QTemporaryDir deletes the folder with its contents when it is
    // destroyed, which cleanup brings about with reset().
    std::unique_ptr<QTemporaryDir> config_;
    // A member rather than a local of initTestCase, so that the installed translation lives
    // through the tests that compare problem texts.
    app::Translations english_{QStringLiteral("en")};
    // What baseFolders changes, put back after each test.
    QByteArray home_;
    // Null when the variable was not set; cleanup goes by that to unset it again rather than set
    // it to an empty text.
    QByteArray dataHome_;
    QString workingFolder_;
};

// A failure here ends the run before any test function is called, so the later tests can count on
// the English texts. The environment and the working folder are saved before the first row changes
// them.
void SettingsStoreTest::initTestCase()
{
    // The problems below are the program's English ones; the Japanese source texts are checked with the
    // translation (tests/unit/TranslationTest.cpp).
    QVERIFY(english_.loaded());
    english_.install();
    home_ = qgetenv("HOME");
    dataHome_ = qgetenv("XDG_DATA_HOME");
    workingFolder_ = QDir::currentPath();
}

void SettingsStoreTest::init()
{
    // Each test gets a configuration folder of its own, and the real one is never touched.
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    // Default-constructed stores, and the writers that twoProgramsWritingAtOnce starts, find the
    // file through this variable, so it has to be set before they exist.
    qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
    // Guards the user's own file: when init fails, Qt Test does not run the test function, so
    // nothing is saved to a path other than the one in the temporary folder.
    QCOMPARE(platform::SettingsStore::defaultPath(), settingsPath());
}

void SettingsStoreTest::cleanup()
{
    // A folder left without permissions would stop its own removal.
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    // Has to come after the line above, since settingsPath() reads config_. XDG_CONFIG_HOME is not
    // put back, as init sets it anew for the next row.
    config_.reset();
    qputenv("HOME", home_);
    if (dataHome_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome_);
    // baseFolders makes a temporary folder the working folder, and that folder is deleted at the
    // end of the test; the next row must not start in a folder that is gone.
    QDir::setCurrent(workingFolder_);
}

// In a row, problems holds one fragment for each expected problem. load() demands that the counts
// agree, so an extra problem fails a row as much as a missing one does, while the rest of a
// problem's wording is left open.
void SettingsStoreTest::load_data()
{
    QTest::addColumn<FileState>("state");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<model::Settings>("expected");
    // Each problem told holds its text here, in order.
    QTest::addColumn<QStringList>("problems");

    // Used by two rows with different outcomes: unreadable, it gives today's clock; read-only, it
    // gives zone 3 and the title bar.
    const QByteArray oneFace = "[Face0]\nZone=3\nTitleBar=true\n";

    QTest::newRow("no file: today's clock") << FileState::Missing << QByteArray() << todaysClock() << QStringList();
    QTest::newRow("empty file") << FileState::Text << QByteArray() << todaysClock() << QStringList();
    // What can be read is read: a bad byte is U+FFFD, a line that is no setting is passed over, each named.
    QTest::newRow("binary junk") << FileState::Text
                                 << QByteArray("\x7f"
                                               "ELF\x02\x01\x01") +
                                        QByteArray(3, '\0') + "[Face0]\nZone=3\n"
                                 << todaysClock()
                                 << QStringList{"bytes that are not UTF-8 text are read as \uFFFD: line 1",
                                                "lines that are not settings are not used: line 1 \u201C?ELF",
                                                "keys the clock does not know are not used: Zone"};
    // The byte E9 followed by a line end is no UTF-8 sequence. Its line is the fourth of the text,
    // and the "caf" before it is kept.
    QTest::newRow("text that is not UTF-8: the rest of its line is read")
        << FileState::Text << QByteArray("[Face0]\nZone=3\n[Countdown]\nMessage=caf\xe9\n") << changed([](auto& s) {
               s.faces[0].zone = 3;
               s.messageText = QStringLiteral("caf\uFFFD");
           })
        << QStringList{"bytes that are not UTF-8 text are read as \uFFFD: line 4"};
    // The length, 40, has to be given because the literal holds a NUL, at which the constructor
    // without a length would stop. The NUL is reported like a bad byte and becomes U+FFFD, so Zone
    // reads as "4" and that character, which is no number, and zone 1 stays. FF and FE give one
    // U+FFFD each.
    QTest::newRow("a NUL byte and bad bytes on several lines")
        << FileState::Text << QByteArray("[Face0]\nZone=4\x00\n[Countdown]\nMessage=a\xff\xfe\n", 40)
        << changed([](auto& s) { s.messageText = QStringLiteral("a\uFFFD\uFFFD"); })
        << QStringList{"bytes that are not UTF-8 text are read as \uFFFD: line 2, line 4",
                       "Face0/Zone=4\uFFFD is not a zone"};
    // "[Face1" lacks its closing bracket and is reported, yet it still opens the group: Zone=5
    // below it makes a second face.
    QTest::newRow("lines that are not settings: the rest is used")
        << FileState::Text << QByteArray("[Face0]\nZone=4\nthis is no setting\n[Face1\nZone=5\n")
        << changed([](auto& s) {
               s.faces[0].zone = 4;
               s.faces.push_back(face(5));
           })
        << QStringList{"lines that are not settings are not used: line 3 \u201Cthis is no setting\u201D, line 4 "
                       "\u201C[Face1\u201D"};
    QTest::newRow("unreadable") << FileState::Unreadable << oneFace << todaysClock() << QStringList{"cannot be read"};
    QTest::newRow("read-only: used, and told that changes are not kept")
        << FileState::ReadOnly << oneFace << changed([](auto& s) {
               s.faces[0].zone = 3;
               s.faces[0].titled = true;
           })
        << QStringList{"cannot be written"};
    QTest::newRow("a folder in its place")
        << FileState::Folder << QByteArray() << todaysClock() << QStringList{"not a file"};

    QTest::newRow("every value of a face")
        << FileState::Text
        << QByteArray("[Face0]\nZone=9\nCorner=bottom-right\nOffset=\"8,26\"\nMonitor=HDMI-1\n"
                      "MonitorGeometry=\"1366,0,1920,1080\"\nTitleBar=true\nOnTop=true\nAllWorkspaces=true\n")
        << changed([](auto& s) {
               // The braces fill the first five fields of model::FaceSettings by position, so a
               // field inserted among them would shift these values.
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
    // A bad value costs just that value: the zone falls back to 1 while OnTop of the same group is
    // still used.
    QTest::newRow("zone 0") << FileState::Text << QByteArray("[Face0]\nZone=0\nOnTop=true\n")
                            << changed([](auto& s) { s.faces[0].onTop = true; })
                            << QStringList{"Face0/Zone=0 is not a zone 1 to 9; 1 is used"};
    QTest::newRow("a skin, a size and an opacity")
        << FileState::Text << QByteArray("[General]\nSkin=/home/u/skins/night\n[Face0]\nSize=300\nOpacity=75\n")
        << changed([](auto& s) {
               s.skin = QStringLiteral("/home/u/skins/night");
               s.faces[0].size = 300;
               s.faces[0].opacity = 75;
           })
        << QStringList();
    // Both settings take values from a fixed list. One that is not on it is replaced by 100 and
    // not moved to its nearest neighbour: 250 gives 100, not 200 or 300.
    QTest::newRow("a size and an opacity not offered")
        << FileState::Text << QByteArray("[Face0]\nSize=250\nOpacity=0\n") << todaysClock()
        << QStringList{"Face0/Size=250 is not one of 100, 200, 300, 400; 100 is used",
                       "Face0/Opacity=0 is not one of 100, 90, 75, 50; 100 is used"};
    QTest::newRow("zone 12") << FileState::Text << QByteArray("[Face0]\nZone=12\n") << todaysClock()
                             << QStringList{"Face0/Zone=12"};
    QTest::newRow("zone not a number") << FileState::Text << QByteArray("[Face0]\nZone=three\n") << todaysClock()
                                       << QStringList{"Face0/Zone=three"};
    QTest::newRow("zone empty") << FileState::Text << QByteArray("[Face0]\nZone=\n") << todaysClock()
                                << QStringList{"Face0/Zone="};
    // A corner that cannot be read takes its offset with it: 5,5 is dropped too, although it would
    // be a valid point.
    QTest::newRow("corner name that does not exist: the start spot")
        << FileState::Text << QByteArray("[Face0]\nCorner=middle\nOffset=\"5,5\"\n") << todaysClock()
        << QStringList{"Face0/Corner=middle"};
    QTest::newRow("a corner without an offset stands on it")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-left\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::TopLeftCorner); }) << QStringList();
    // Commas without quotes still read as one value, and the space after a comma is ignored: "0,
    // -1" gives the point 0,-1. A geometry without a Monitor key leaves the monitor's name empty.
    QTest::newRow("points written by hand without quotes")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-right\nOffset=0, -1\nMonitorGeometry=0,0,800,600\n")
        << changed([](auto& s) {
               s.faces[0].placement = inCorner(Qt::TopRightCorner, QPoint(0, -1), {QString(), QRect(0, 0, 800, 600)});
           })
        << QStringList();
    // The corner is kept and the offset alone is dropped. 84 is the height of the face that
    // everySeedLoadsAndSaves places (186 by 84), so -84 would move such a face by its full height.
    QTest::newRow("offset as large as the face")
        << FileState::Text << QByteArray("[Face0]\nCorner=bottom-left\nOffset=\"0,-84\"\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::BottomLeftCorner); })
        << QStringList{"Face0/Offset=0,-84"};
    // A width of 0 makes the rectangle unusable; the name L does not depend on it and stays.
    QTest::newRow("monitor geometry without a size")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-left\nMonitor=L\nMonitorGeometry=\"0,0,0,768\"\n")
        << changed([](auto& s) {
               s.faces[0].placement = inCorner(Qt::TopLeftCorner, {}, {QStringLiteral("L"), {}});
           })
        << QStringList{"Face0/MonitorGeometry=0,0,0,768"};
    // Corner=none marks a dragged face, whose place comes from Position. Negative coordinates are
    // allowed, as x is here.
    QTest::newRow("dragged") << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"-50,1000\"\n")
                             << changed([](auto& s) { s.faces[0].placement = draggedTo(-50, 1000); }) << QStringList();
    // An unreadable Position does not bring back the start spot: the face still counts as dragged,
    // to 0,0.
    QTest::newRow("dragged to a position that is not numbers")
        << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"left,top\"\n")
        << changed([](auto& s) { s.faces[0].placement = draggedTo(0, 0); }) << QStringList{"Face0/Position=left,top"};
    // OnTop=TRUE is taken, while yes and 1 are reported and leave the default, false.
    QTest::newRow("true and false in any case, nothing else")
        << FileState::Text << QByteArray("[Face0]\nTitleBar=yes\nOnTop=TRUE\nAllWorkspaces=1\n")
        << changed([](auto& s) { s.faces[0].onTop = true; })
        << QStringList{"Face0/TitleBar=yes", "Face0/AllWorkspaces=1"};

    QTest::newRow("real places") << FileState::Text << QByteArray("[General]\nMode=real-places\n")
                                 << changed([](auto& s) { s.zoneMode = model::ZoneMode::RealPlaces; }) << QStringList();
    QTest::newRow("a mode that does not exist")
        << FileState::Text << QByteArray("[General]\nMode=real\n") << todaysClock() << QStringList{"Mode=real"};

    // Missing keys give defaults in the later faces as well: Face2 names no zone and gets the
    // default one.
    QTest::newRow("three faces")
        << FileState::Text
        << QByteArray("[Face0]\nZone=2\n[Face1]\nZone=5\nCorner=none\nPosition=\"300,200\"\n[Face2]\nOnTop=true\n")
        << changed([](auto& s) {
               s.faces[0].zone = 2;
               model::FaceSettings second;
               second.zone = 5;
               second.placement = draggedTo(300, 200);
               second.inTaskBar = false;
               model::FaceSettings third;
               third.onTop = true;
               third.inTaskBar = false;
               s.faces.push_back(second);
               s.faces.push_back(third);
           })
        << QStringList();
    // The numbers may have holes: Face2 becomes the second face of the list. How the hole leaves
    // the file is tested in firstChangeClosesAGap.
    QTest::newRow("a gap: every face is read")
        << FileState::Text << QByteArray("[Face0]\nZone=2\n[Face2]\nZone=5\n") << changed([](auto& s) {
               s.faces[0].zone = 2;
               s.faces.push_back(face(5));
           })
        << QStringList();
    // The groups are ordered by number: 1, 3, 10. Sorted as text, Face10 would come before Face3.
    QTest::newRow("faces in the order of their numbers, not of the file")
        << FileState::Text << QByteArray("[Face10]\nZone=9\n[Face3]\nZone=3\n[Face1]\nZone=1\n")
        << changed([](auto& s) {
               s.faces = {face(1, true), face(3), face(9)};
           })
        << QStringList();
    // The task bar entry goes to the first face read, whatever its number.
    QTest::newRow("no Face0: the first face there is")
        << FileState::Text << QByteArray("[Face1]\nZone=5\n") << changed([](auto& s) { s.faces = {face(5, true)}; })
        << QStringList();
    QByteArray tenFaces;
    // i % 9 + 1 gives zones 1 to 9 and then 1 again for Face9, so the zones are valid throughout
    // and the tenth face is the one problem.
    for (int i = 0; i < 10; ++i)
        tenFaces += QStringLiteral("[Face%1]\nZone=%2\n").arg(i).arg(i % 9 + 1).toUtf8();
    QTest::newRow("ten faces: nine are used") << FileState::Text << tenFaces << changed([](auto& s) {
        s.faces.clear();
        for (int i = 0; i < 9; ++i)
            s.faces.push_back(face(i + 1, i == 0));
    }) << QStringList{"[Face9] not used (a clock shows at most 9 faces)"};

    // Numbers are checked for range before anything is done with them: no sum of a coordinate and a size overflows.
    QTest::newRow("monitor geometry at the end of the int range")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-left\nMonitorGeometry=\"2147483647,0,2,1\"\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::TopLeftCorner); })
        << QStringList{"Face0/MonitorGeometry=2147483647,0,2,1 is not a rectangle x,y,width,height with x,y from "
                       "-1000000 to 1000000 and width,height from 1 to 1000000; none is used"};
    QTest::newRow("position at the end of the int range")
        << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"2147483647,2147483647\"\n")
        << changed([](auto& s) { s.faces[0].placement = draggedTo(0, 0); })
        << QStringList{"Face0/Position=2147483647,2147483647 is not x,y from -1000000 to 1000000; 0,0 is used"};
    // This row and the next pin the limit from both sides: 1000000 is still taken, 1000001 is not.
    QTest::newRow("position at the limits is used")
        << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"-1000000,1000000\"\n")
        << changed([](auto& s) { s.faces[0].placement = draggedTo(-1000000, 1000000); }) << QStringList();
    QTest::newRow("position one beyond the limits")
        << FileState::Text << QByteArray("[Face0]\nCorner=none\nPosition=\"0,-1000001\"\n")
        << changed([](auto& s) { s.faces[0].placement = draggedTo(0, 0); })
        << QStringList{"Face0/Position=0,-1000001 is not x,y from"};
    // The smallest int has no positive counterpart, so taking its absolute value before the range
    // check would overflow.
    QTest::newRow("offset at the smallest int")
        << FileState::Text << QByteArray("[Face0]\nCorner=bottom-right\nOffset=\"-2147483648,0\"\n")
        << changed([](auto& s) { s.faces[0].placement = inCorner(Qt::BottomRightCorner); })
        << QStringList{"Face0/Offset=-2147483648,0 is not x,y from"};
    // Numbers that do not fit an int fail while they are read, so the text is "not a point" and
    // not the one about the range. The readable 1 is discarded along with its partner, and the
    // face goes to 0,0.
    QTest::newRow("a number too long for an int")
        << FileState::Text
        << QByteArray("[Face0]\nZone=99999999999999999999\nCorner=none\nPosition=\"1,99999999999\"\n")
        << changed([](auto& s) { s.faces[0].placement = draggedTo(0, 0); })
        << QStringList{"Face0/Zone=99999999999999999999 is not a zone", "Face0/Position=1,99999999999 is not a point"};
    // Width 0, a negative height, a width one over the limit, and the largest int as height. In
    // each case the geometry is dropped and the name L kept.
    for (const char* size : {"0,1", "1,-5", "1000001,1", "1,2147483647"}) {
        QTest::addRow("monitor size %s", size)
            << FileState::Text
            << QByteArray("[Face0]\nCorner=top-left\nMonitor=L\nMonitorGeometry=\"0,0,") + size + "\"\n"
            << changed([](auto& s) {
                   s.faces[0].placement = inCorner(Qt::TopLeftCorner, {}, {QStringLiteral("L"), {}});
               })
            << QStringList{"Face0/MonitorGeometry=0,0," + QString::fromLatin1(size) + " is not a rectangle"};
    }
    // Position and size are held to their limits separately: y at 1000000 is taken with a height
    // of 1, although the bottom edge then lies beyond the limit.
    QTest::newRow("monitor geometry at the limits is used")
        << FileState::Text << QByteArray("[Face0]\nCorner=top-left\nMonitorGeometry=\"-1000000,1000000,1000000,1\"\n")
        << changed([](auto& s) {
               s.faces[0].placement =
                   inCorner(Qt::TopLeftCorner, {}, {QString(), QRect(-1000000, 1000000, 1000000, 1)});
           })
        << QStringList();

    // Due keeps its milliseconds, 250 here. SoundAlarm and ShowMessage differ, so mixing the two
    // up would show.
    QTest::newRow("a running countdown")
        << FileState::Text
        << QByteArray(
               "[Countdown]\nMessage=お茶の時間\nDue=2024-01-07T09:05:00.250Z\nSoundAlarm=true\nShowMessage=false\n")
        << changed([](auto& s) {
               s.messageText = QStringLiteral("お茶の時間");
               s.countdown = model::RunningCountdown{utc(2024, 1, 7, 9, 5, 0, 250), true, false};
           })
        << QStringList();
    // 18:05 at nine hours ahead of UTC is 09:05 UTC. SoundAlarm is not in the file and counts as
    // false.
    QTest::newRow("due with an offset from UTC")
        << FileState::Text << QByteArray("[Countdown]\nDue=2024-01-07T18:05:00+09:00\nShowMessage=true\n")
        << changed([](auto& s) {
               s.countdown = model::RunningCountdown{utc(2024, 1, 7, 9, 5, 0, 0), false, true};
           })
        << QStringList();
    // Without a zone the text does not fix a moment, so the countdown is dropped as a whole,
    // SoundAlarm=true included.
    QTest::newRow("due without a zone") << FileState::Text
                                        << QByteArray("[Countdown]\nDue=2024-01-07T09:05:00\nSoundAlarm=true\n")
                                        << todaysClock() << QStringList{"Countdown/Due=2024-01-07T09:05:00 is not"};
    QTest::newRow("due not a moment") << FileState::Text << QByteArray("[Countdown]\nDue=soon\nSoundAlarm=true\n")
                                      << todaysClock() << QStringList{"Countdown/Due=soon"};
    // ShowMessage is missing and so false. With both false the countdown would end without any
    // effect, and it is not kept.
    QTest::newRow("due with nothing to do")
        << FileState::Text << QByteArray("[Countdown]\nDue=2024-01-07T09:05:00Z\nSoundAlarm=false\n") << todaysClock()
        << QStringList{"neither SoundAlarm nor ShowMessage"};
    // The forty digits take 40 bytes and each kana takes 2: with あい the text reaches exactly 44,
    // and う would make it 46, so it is cut.
    QTest::newRow("message longer than the edit takes: cut to 44 bytes of Shift-JIS")
        << FileState::Text << QByteArray("[Countdown]\nMessage=\"1234567890123456789012345678901234567890あいう\"\n")
        << changed([](auto& s) { s.messageText = QStringLiteral("1234567890123456789012345678901234567890あい"); })
        << QStringList{"Countdown/Message is longer than 44 bytes"};
    QTest::newRow("an empty message is a message")
        << FileState::Text << QByteArray("[Countdown]\nMessage=\n")
        << changed([](auto& s) { s.messageText = QString(); }) << QStringList();

    // Junk: named, never taken silently.
    QTest::newRow("keys it does not know are named, and not used")
        << FileState::Text << QByteArray("[General]\nVersion=7\n[Face0]\nColour=red\n[Window]\nX=1\n") << todaysClock()
        << QStringList{"keys the clock does not know are not used: Face0/Colour, Version, Window/X"};
    QTest::newRow("many keys it does not know: the first three and a count")
        << FileState::Text << QByteArray("[X]\na=1\nb=2\nc=3\nd=4\ne=5\n") << todaysClock()
        << QStringList{"keys the clock does not know are not used: X/a, X/b, X/c and 2 more"};
    // Both [Face0] blocks count as one group: Zone comes from the later block, and TitleBar
    // survives from the earlier one.
    QTest::newRow("a key given twice: the last value, and told")
        << FileState::Text << QByteArray("[Face0]\nZone=3\nTitleBar=true\n[Countdown]\nMessage=a\n[Face0]\nZone=4\n")
        << changed([](auto& s) {
               s.faces[0].zone = 4;
               s.faces[0].titled = true;
               s.messageText = QStringLiteral("a");
           })
        << QStringList{"given more than once, the last value is used: Face0/Zone"};
    // Group names have to match exactly: [face0] is not taken for Face0, nor [Face01] for Face1.
    // That leaves no face in the file, so the clock starts with its default one.
    QTest::newRow("groups that differ from the clock's only in case or number")
        << FileState::Text << QByteArray("[face0]\nZone=3\n[Face01]\nZone=4\n[COUNTDOWN]\nMessage=x\n") << todaysClock()
        << QStringList{"groups not written as the clock writes its own ([Face0], [Countdown]...) are not used: "
                       "[COUNTDOWN], [Face01], [face0]"};
    // A key before any group belongs to General, so Mode is given twice here and the second value
    // wins.
    QTest::newRow("[general] is [General], keys before any group too")
        << FileState::Text << QByteArray("Mode=fixed-offsets\n[general]\nMode=real-places\n")
        << changed([](auto& s) { s.zoneMode = model::ZoneMode::RealPlaces; })
        << QStringList{"given more than once, the last value is used: Mode"};
    // The mark, EF BB BF, must not stick to the first line, or its semicolon would no longer begin
    // a comment. The comment after Zone=3 is cut off together with the space before it.
    QTest::newRow("a byte-order mark, CR LF line ends and comments")
        << FileState::Text << QByteArray("\xef\xbb\xbf; made by hand\r\n[Face0]\r\nZone=3 ; the zone\r\nOnTop=true\r\n")
        << changed([](auto& s) {
               s.faces[0].zone = 3;
               s.faces[0].onTop = true;
           })
        << QStringList();
    // The \n inside the quotes is an INI escape, so Zone holds a real line break. The report has
    // to stay on one line, hence the question mark in its place.
    QTest::newRow("a value with a line break is named on one line")
        << FileState::Text << QByteArray("[Face0]\nZone=\"1\\n2\"\n") << todaysClock()
        << QStringList{"Face0/Zone=1?2 is not a zone"};
    // The value is 5000 characters long; the problem shows its first 40 and an ellipsis (U+2026).
    QTest::newRow("a long value is cut where it is named")
        << FileState::Text << QByteArray("[Face0]\nZone=") + QByteArray(5000, 'x') + "\n"
        << todaysClock()
        << QStringList{"Face0/Zone=" + QString(40, QLatin1Char('x')) + QChar(0x2026) + " is not a zone"};
    QByteArray oneMebibyte = "[Face0]\nZone=3\n;";
    // Fills the file exactly to the limit: the 16 bytes so far, 1048559 times x and a line end
    // make 1048576. The x run belongs to a comment line, so it adds size and no problem.
    oneMebibyte += QByteArray(platform::SettingsStore::kMaxFileSize - oneMebibyte.size() - 1, 'x') + "\n";
    QTest::newRow("a file of 1 MiB is read")
        << FileState::Text << oneMebibyte << changed([](auto& s) { s.faces[0].zone = 3; }) << QStringList();
    // One more line end makes 1048577 bytes. Nothing of the file is used then, not even the Zone=3
    // at its start.
    QTest::newRow("a file over 1 MiB is not read")
        << FileState::Text << oneMebibyte + "\n"
        << todaysClock()
        << QStringList{"is larger than 1048576 bytes and is not read: the defaults are used, and the file is kept "
                       "beside itself before the first change"};
    // Bad values do not stop the reading: each is reported by itself, the mode first, then the
    // face's values, then the countdown's.
    QTest::newRow("several problems, each told")
        << FileState::Text << QByteArray("[General]\nMode=x\n[Face0]\nZone=12\nCorner=middle\n[Countdown]\nDue=x\n")
        << todaysClock() << QStringList{"Mode=x", "Face0/Zone=12", "Face0/Corner=middle", "Countdown/Due=x"};
}

// Prepares the path, takes a snapshot of the folder, loads with a new store and compares settings,
// problems and report. The snapshot comes after the preparation, so a difference at the end can be
// put down to load().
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
        // An empty QFile::Permissions() takes away every permission bit, so even the owner cannot
        // open the file.
        QVERIFY(QFile::setPermissions(settingsPath(),
                                      state == FileState::ReadOnly ? QFile::ReadOwner : QFile::Permissions()));
        break;
    case FileState::Folder:
        QVERIFY(QDir().mkpath(settingsPath()));
        break;
    }
    const QStringList before = folderState(configFolder());

    platform::SettingsStore store;
    const platform::SettingsStore::Loaded loaded = store.load();

    QCOMPARE(loaded.settings, expected);
    // Has to come before the loop: QCOMPARE returns when the sizes differ, which keeps
    // loaded.problems[i] within the list.
    QCOMPARE(loaded.problems.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(loaded.problems[i].contains(problems[i]), qPrintable(loaded.problems[i]));
    // The report follows from the problems: empty when there are none, otherwise one line that
    // names the file, however many problems there are.
    if (problems.isEmpty()) {
        QVERIFY(loaded.report.isEmpty());
    } else {
        QVERIFY2(loaded.report.contains(settingsPath()), qPrintable(loaded.report));
        QVERIFY(!loaded.report.contains(QLatin1Char('\n')));
    }
    // Reading writes nothing: no folder, file or lock made, nothing mended.
    QCOMPARE(folderState(configFolder()), before);
}

// The rows hold text alone, as the expected result comes from QSettings when the test runs.
// Another detail of the format can be covered by adding a row, with no result worked out by hand.
void SettingsStoreTest::iniTextReadsAsQSettingsReadsIt_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("spaces around keys and values") << QByteArray("[Face0]\n  Zone =  3  \nMonitor=  a b  \n");
    // Without quotes QSettings splits a value at its commas and returns a list. The last line ends
    // in a comma with nothing after it.
    QTest::newRow("lists without quotes") << QByteArray("Offset=0, -1\nList= a , b ,c \nEnd=a,\n");
    QTest::newRow("quotes") << QByteArray("A=\" a, b \"\nB=\"x\" , \"y\"\nC=\"a\"b\"c\"\nD=\"x \"  \nE=\"x\" y  \n");
    // Covers control characters, hexadecimal (\x41) and octal (\101) escapes, unknown ones, a \x
    // with no digits after it, and a backslash as the last character of the text.
    QTest::newRow("escapes") << QByteArray("A=\\t\\n\\r\\a\\b\\f\\v\\\"\\?\\'\\\\|\nB=\\x41\\x3042z\\x\nC=\\101\\60x\n"
                                           "D=\\q\\u0042\nE=a \\t\nF=x\\");
    // A backslash at the end of a line joins the next line to it, here before LF, before CR LF and
    // inside quotes.
    QTest::newRow("a line continued") << QByteArray("A=one \\\ntwo\nB=x\\\r\ny\nC=\"p\\\nq\"\n");
    QTest::newRow("comments") << QByteArray("; c\n[S]\n  ;c2\nA=1;c3\nB=\"1;2\"\n#C=3\nD=1 # 2\n");
    QTest::newRow("line ends") << QByteArray("A=1\r\nB=2\rC=3\n\n\r\nD=4");
    QTest::newRow("a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                     "A=1\n");
    // QSettings keeps [General] for keys without a group, and so writes a group that is really
    // named General as [%General].
    QTest::newRow("[general], [%General]") << QByteArray("[general]\nA=1\n[%General]\nB=2\n[ GENERAL ]\nC=3\n");
    // In names a percent sign starts an escape: %E4 is ä, %2F a slash and %U3042 あ. In "bad%G1%"
    // neither percent sign is followed by valid hexadecimal digits.
    QTest::newRow("keys and groups with escapes")
        << QByteArray("[F%E4ce]\nK%E9y=1\n[a%2Fb]\nc\\d=2\n%U3042=3\nbad%G1%=4\n[x\\y]\nz=5\n");
    QTest::newRow("a key twice, a group twice") << QByteArray("[S]\nA=1\n[T]\nB=1\n[S]\nA=2\nA=3\n");
    QTest::newRow("a quote left open runs on") << QByteArray("A=\"abc\nB=2\n[S]\nC=3\n");
    QTest::newRow("a group without its ]") << QByteArray("[S\nA=1\n[T]x\nB=2\n");
    QTest::newRow("lines that are not settings") << QByteArray("junk\nA=1\n[S]\nmore junk\nB=2\n");
    // QSettings marks typed values with a leading @ and doubles the @ of a plain text that begins
    // with one, so @@x stands for @x.
    QTest::newRow("@@") << QByteArray("A=@@x\nB=@@\nC=\"@@y\", @@z\n");
    QTest::newRow("not ASCII") << QByteArray("A=お茶\n[時計]\nキー=値\nB=\"お\"茶\n");
    QTest::newRow("empty values") << QByteArray("A=\nB=\"\"\nC= \nD=,\n");
    QTest::newRow("tabs") << QByteArray("A=\t x\t\n\tB\t=\ty\n");
}

// The settings file is read by the clock's own reader and written by QSettings, which reads it again to merge:
// both must see the same keys and texts (QSettings' typed values, "@Rect(...)" and the like, aside).
void SettingsStoreTest::iniTextReadsAsQSettingsReadsIt()
{
    QFETCH(QByteArray, text);
    // QSettings needs a file to read, while platform::ini::read gets the same bytes directly.
    writeFile(settingsPath(), text);
    const QSettings file(settingsPath(), QSettings::IniFormat);
    QMap<QString, QString> expected;
    for (const QString& key : file.allKeys()) {
        const QVariant value = file.value(key);
        // An unquoted comma makes QSettings return a list where the clock's reader keeps one text.
        // Joined with commas the two can be compared: the items 0 and -1 become 0,-1.
        expected.insert(key, value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                      : value.toString());
    }
    // In a map the later entry of a repeated key overwrites the earlier one, which matches
    // QSettings, where the last value counts. The order of the entries in the text drops out too.
    QMap<QString, QString> read;
    const platform::ini::Contents contents = platform::ini::read(text);
    for (const platform::ini::Entry& entry : contents.entries)
        read.insert(entry.key, entry.text);
    QCOMPARE(read, expected);
    // The two must also agree on whether a text has faulty lines at all: QSettings has one status
    // for the whole file, the clock's reader a list of lines.
    QCOMPARE(!contents.badLines.isEmpty(), file.status() == QSettings::FormatError);
}

// Tests the other direction from the table above: QSettings writes these values, and the clock's
// reader has to give them back unchanged.
void SettingsStoreTest::valuesQSettingsWritesReadBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("what INI treats specially") << "Countdown/Message"
                                               << " \"時間\"; a=b, c\\d # ";
    QTest::newRow("control characters") << "Countdown/Message"
                                        << "tab\there\nnew line\x01\x7f and \x1b[31m";
    // A hexadecimal escape takes in the hex digits that follow it, so the "a" must not be read as
    // part of the escape for \x01. The literal is in two pieces because C++ has the same rule.
    // QChar(0) puts a NUL at the end.
    QTest::newRow("an escape before a hex digit") << "Countdown/Message"
                                                  << QStringLiteral("\x01"
                                                                    "ab") +
                                                         QChar(0);
    // Has the form of a typed QSettings value but is a plain text, and must come back as one.
    QTest::newRow("@ first") << "Countdown/Message"
                             << "@Rect(1 2 3 4)";
    QTest::newRow("outside the BMP") << "Countdown/Message"
                                     << "😀 ～ é";
    QTest::newRow("spaces only") << "Face0/Monitor"
                                 << "   ";
    // The space, the equals sign, the semicolon and the letters outside ASCII are escaped in the
    // written key, and the reader has to undo that.
    QTest::newRow("an odd key") << "Fäce 0/K=y;é"
                                << "v";
}

void SettingsStoreTest::valuesQSettingsWritesReadBack()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    {
        // In a block of its own, so that the object is gone and its writing done before the file
        // is opened below.
        QSettings file(settingsPath(), QSettings::IniFormat);
        file.setValue(key, value);
        file.sync();
        QCOMPARE(file.status(), QSettings::NoError);
    }
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const platform::ini::Contents contents = platform::ini::read(text);
    QVERIFY(contents.badLines.isEmpty());
    // Checked before entries[0] is used. A single entry also shows that a line break inside a
    // value did not split it in two.
    QCOMPARE(contents.entries.size(), std::size_t(1));
    QCOMPARE(contents.entries[0].key, key);
    QCOMPARE(contents.entries[0].text, value);
}

namespace {

// What stands at the settings path in each case of fileKinds.
enum class Thing {
    Fifo,
    Socket,
    Folder,
    Device,
    LinkLoop,
    LinkToNothing,
    LinkToFifo,
    LinkToFolder,
    LinkToDevice,
    LinkToFile,
    RelativeLinkToFile,
    LinkToLinkToFile
};

// What a path is, as lstat and readlink see it, and what it leads to: a write in its place would change it.
struct Fingerprint {
    // Zero if nothing stands at the path. It comes from lstat, so for a link it says link,
    // whatever the link leads to.
    mode_t type = 0;
    dev_t device = 0;
    QByteArray linkText;
    // Found by following links; it stays zero where they lead to nothing or in a circle.
    mode_t targetType = 0;
    dev_t targetDevice = 0;
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
};

// Works in two steps: lstat describes what stands at the path itself, stat what it leads to;
// without a link the two agree. A step that fails leaves its fields at zero, so dangling and
// looping links have a fingerprint that can be compared as well.
Fingerprint fingerprint(const QString& path)
{
    Fingerprint f;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (lstat(name.constData(), &st) != 0)
        return f;
    // Just the bits for the kind of file are kept, so a change of permissions makes no difference.
    f.type = st.st_mode & S_IFMT;
    f.device = st.st_rdev;
    if (S_ISLNK(st.st_mode)) {
        // readlink writes no terminating NUL and returns the length, or -1 on failure; the buffer
        // is cut to that length, or to nothing.
        QByteArray text(4096, '\0');
        const ssize_t n = readlink(name.constData(), text.data(), std::size_t(text.size()));
        f.linkText = text.left(n < 0 ? 0 : n);
    }
    if (stat(name.constData(), &st) == 0) {
        f.targetType = st.st_mode & S_IFMT;
        f.targetDevice = st.st_rdev;
    }
    return f;
}

} // namespace

Q_DECLARE_METATYPE(Thing)

void SettingsStoreTest::fileKinds_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<QString>("told"); // the one problem; empty: none, the file is read and written
    QTest::newRow("FIFO") << Thing::Fifo << "is a FIFO, not a file: the defaults are used and nothing is written there";
    QTest::newRow("socket") << Thing::Socket << "is a socket, not a file";
    QTest::newRow("folder") << Thing::Folder << "is a folder, not a file";
    QTest::newRow("device node") << Thing::Device << "is a device, not a file";
    // For links the text also says where they lead, so the reason why the path is refused can be
    // told from the message alone.
    QTest::newRow("link that loops") << Thing::LinkLoop << "is a symbolic link that loops, not a file";
    QTest::newRow("link to nothing") << Thing::LinkToNothing << "is a symbolic link to nothing, not a file";
    QTest::newRow("link to a FIFO") << Thing::LinkToFifo << "is a symbolic link to a FIFO, not a file";
    QTest::newRow("link to a folder") << Thing::LinkToFolder << "is a symbolic link to a folder, not a file";
    QTest::newRow("link to a device node") << Thing::LinkToDevice << "is a symbolic link to a device, not a file";
    QTest::newRow("link to a file") << Thing::LinkToFile << QString();
    QTest::newRow("relative link to a file") << Thing::RelativeLinkToFile << QString();
    QTest::newRow("link to a link to a file") << Thing::LinkToLinkToFile << QString();
}

// Only a regular file is read and written, through any links to it, which stay links; anything else is named at
// start, and neither reading nor a change writes there (nor blocks: a FIFO opened to read or write would wait for
// the other end for ever).
void SettingsStoreTest::fileKinds()
{
    QFETCH(Thing, thing);
    QFETCH(QString, told);

    const QString path = settingsPath();
    const QString dotfiles = configFolder() + QStringLiteral("/dotfiles");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(QDir().mkpath(dotfiles));
    const QByteArray name = QFile::encodeName(path);
    // Puts a symbolic link at the settings path. The target is stored as given, so a relative one
    // is resolved from the folder in which the link stands.
    const auto link = [&](const QString& to) {
        return symlink(QFile::encodeName(to).constData(), name.constData()) == 0;
    };
    // A node of the test's own with the numbers of the zero device: never the system's /dev/zero.
    const auto device = [&](const QString& at) {
        return mknod(QFile::encodeName(at).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
    };
    const QString file = dotfiles + QStringLiteral("/sekaidokei.conf");
    // Written in each case, also where no link leads to it. Where the path is refused, it is part
    // of the state that must stay unchanged.
    writeFile(file, "[Face0]\nZone=3\n");
    switch (thing) {
    case Thing::Fifo:
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
        break;
    case Thing::Socket: {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path is a short array (108 bytes on Linux), so the length is checked before the
        // copy. The structure starts out zeroed and the name is strictly shorter than the array,
        // so a NUL follows it.
        QVERIFY(std::size_t(name.size()) < sizeof(address.sun_path));
        std::copy(name.begin(), name.end(), address.sun_path);
        QCOMPARE(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        // The socket's node stays in the folder after its descriptor is closed.
        close(fd);
        break;
    }
    case Thing::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Thing::Device:
        if (!device(path))
            QSKIP("making a device node needs the right to (root)");
        break;
    case Thing::LinkLoop:
        // The target is the link's own name in its own folder, so following it leads back to the
        // link.
        QVERIFY(link(QFileInfo(path).fileName()));
        break;
    case Thing::LinkToNothing:
        QVERIFY(link(dotfiles + QStringLiteral("/missing.conf")));
        break;
    case Thing::LinkToFifo:
        QCOMPARE(mkfifo(QFile::encodeName(dotfiles + QStringLiteral("/fifo")).constData(), 0600), 0);
        QVERIFY(link(dotfiles + QStringLiteral("/fifo")));
        break;
    case Thing::LinkToFolder:
        QVERIFY(QDir().mkpath(dotfiles + QStringLiteral("/folder")));
        QVERIFY(link(dotfiles + QStringLiteral("/folder")));
        break;
    case Thing::LinkToDevice:
        if (!device(dotfiles + QStringLiteral("/zero")))
            QSKIP("making a device node needs the right to (root)");
        QVERIFY(link(dotfiles + QStringLiteral("/zero")));
        break;
    case Thing::LinkToFile:
        QVERIFY(link(file));
        break;
    case Thing::RelativeLinkToFile:
        // The link stands in the sekaidokei folder, and ../dotfiles is the folder beside that one.
        QVERIFY(link(QStringLiteral("../dotfiles/sekaidokei.conf")));
        break;
    case Thing::LinkToLinkToFile:
        // Makes a chain: the settings path leads to link.conf, which leads to sekaidokei.conf in
        // the same folder.
        QCOMPARE(symlink("sekaidokei.conf", QFile::encodeName(dotfiles + QStringLiteral("/link.conf")).constData()), 0);
        QVERIFY(link(dotfiles + QStringLiteral("/link.conf")));
        break;
    }
    // Both snapshots are taken once the case is set up and before the store exists. The
    // fingerprint is compared again after the save; the list is compared after the load and, where
    // the path is refused, after the save as well.
    const Fingerprint before = fingerprint(path);
    const QStringList state = folderState(configFolder());

    platform::SettingsStore store;
    const platform::SettingsStore::Loaded loaded = store.load();
    QCOMPARE(folderState(configFolder()), state);
    if (told.isEmpty()) {
        QCOMPARE(loaded.problems, QStringList());
        // Zone 3 stands in the dotfile alone, so it shows that the file was read through the link.
        QCOMPARE(loaded.settings.faces[0].zone, 3);
    } else {
        QCOMPARE(loaded.problems.size(), 1);
        QVERIFY2(loaded.problems[0].contains(told), qPrintable(loaded.problems[0]));
        QCOMPARE(loaded.settings, todaysClock());
    }

    model::Settings settings = loaded.settings;
    settings.faces[0].onTop = true;
    // save() has to return true where the path leads to a regular file and false elsewhere. onTop
    // was switched on just before, so there is a change to write.
    QCOMPARE(store.save(settings), told.isEmpty());
    // A save that put a new file in place of the path would turn a link into a regular file, which
    // shows here as a different type.
    QCOMPARE(fingerprint(path), before);
    if (told.isEmpty()) {
        // Written through the links: the dotfile itself holds the change.
        QCOMPARE(platform::SettingsStore(file).load().settings, settings);
        QCOMPARE(platform::SettingsStore().load().settings, settings);
    } else {
        QCOMPARE(folderState(configFolder()), state);
    }
}

// What stands at the path is looked at again at each change: a file replaced by a FIFO while the clock runs is not
// written, and that is said once.
void SettingsStoreTest::pathThatStopsBeingAFileIsNotWritten()
{
    writeFile(settingsPath(), "[Face0]\nZone=3\n");
    platform::SettingsStore store;
    model::Settings settings = store.load().settings;
    // The FIFO takes the file's place after the store has loaded it, so what load() found no
    // longer describes the path.
    QVERIFY(QFile::remove(settingsPath()));
    QCOMPARE(mkfifo(QFile::encodeName(settingsPath()).constData(), 0600), 0);

    settings.faces[0].zone = 4;
    // Registered before the call that gives the warning; the test fails if the message does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not a file: nothing is written there")));
    QVERIFY(!store.save(settings));
    settings.faces[0].zone = 5;
    QVERIFY(!store.save(settings));
    QCOMPARE(fingerprint(settingsPath()).type, mode_t(S_IFIFO));
}

void SettingsStoreTest::baseFolders_data()
{
    QTest::addColumn<QString>("home");   // "~": a fresh folder of the test's own; "": unset
    QTest::addColumn<QString>("config"); // XDG_CONFIG_HOME, with "~" for that folder; "": unset
    QTest::addColumn<QString>("data");   // XDG_DATA_HOME
    // Where the settings file and the data folder are; "@": under the home the passwd entry gives.
    QTest::addColumn<QString>("settingsFile");
    QTest::addColumn<QString>("dataFolder");

    const QString file = QStringLiteral("/sekaidokei/sekaidokei.conf");
    // The folders named here do not exist in the fresh home yet, so saving has to make them.
    QTest::newRow("absolute folders") << "~"
                                      << "~/my/config"
                                      << "~/my/data"
                                      << "~/my/config" + file << "~/my/data";
    QTest::newRow("unset") << "~"
                           << ""
                           << ""
                           << "~/.config" + file << "~/.local/share";
    QTest::newRow("relative folders are ignored") << "~"
                                                  << "config"
                                                  << "./data"
                                                  << "~/.config" + file << "~/.local/share";
    QTest::newRow("relative folders going up") << "~"
                                               << "../config"
                                               << "../../data"
                                               << "~/.config" + file << "~/.local/share";
    // A HOME that is not absolute is passed over, and the folders lie under the home of the passwd
    // entry. That is the user's real one, so the test body stops before it saves.
    QTest::newRow("a relative home") << "home"
                                     << ""
                                     << ""
                                     << "@/.config" + file << "@/.local/share";
    QTest::newRow("no home") << ""
                             << "rel"
                             << "rel"
                             << "@/.config" + file << "@/.local/share";
}

// A relative path in XDG_CONFIG_HOME or XDG_DATA_HOME is ignored: the settings are never written into the working
// folder.
void SettingsStoreTest::baseFolders()
{
    QFETCH(QString, home);
    QFETCH(QString, config);
    QFETCH(QString, data);
    QFETCH(QString, settingsFile);
    QFETCH(QString, dataFolder);

    QTemporaryDir homeFolder;
    QTemporaryDir workingFolder;
    QVERIFY(homeFolder.isValid() && workingFolder.isValid());
    const passwd* entry = getpwuid(getuid());
    QVERIFY(entry && entry->pw_dir);
    // Takes its text by value because replace() changes it in place; the caller's column stays as
    // fetched.
    const auto expand = [&](QString text) {
        return text.replace(QLatin1Char('~'), homeFolder.path())
            .replace(QLatin1Char('@'), QString::fromLocal8Bit(entry->pw_dir));
    };
    // An empty column removes the variable instead of setting it to an empty text.
    const auto set = [&](const char* variable, const QString& value) {
        if (value.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, QFile::encodeName(expand(value)));
    };
    set("HOME", home);
    set("XDG_CONFIG_HOME", config);
    set("XDG_DATA_HOME", data);
    // A working folder of its own, apart from the home, so that a relative path followed as it
    // stands would leave a trace there.
    QVERIFY(QDir::setCurrent(workingFolder.path()));

    QCOMPARE(platform::SettingsStore::defaultPath(), QDir::cleanPath(expand(settingsFile)));
    // Cuts the 27 characters of the file's part off the path, which leaves the base folder:
    // "~/.config/sekaidokei/sekaidokei.conf" gives "~/.config". sizeof counts the literal's NUL as
    // well, hence the minus 1.
    QCOMPARE(platform::xdg::configHome(),
             QDir::cleanPath(expand(settingsFile)).chopped(qsizetype(sizeof("/sekaidokei/sekaidokei.conf") - 1)));
    QCOMPARE(platform::xdg::dataHome(), QDir::cleanPath(expand(dataFolder)));

    // Written where it says, never into the working folder (and, for the passwd's home, not written at all here).
    if (!settingsFile.startsWith(QLatin1Char('~')))
        return;
    platform::SettingsStore store;
    model::Settings settings = store.load().settings;
    // Saving writes what changed, so a value is changed first to get a file written.
    settings.faces[0].zone = 6;
    QVERIFY(store.save(settings));
    QVERIFY(QFile::exists(expand(settingsFile)));
    QCOMPARE(QDir(workingFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Saves without a load before it, into an empty folder, and reads back with a new store, so
// nothing that the first store remembers can hide a value missing from the file. The two faces
// cover both kinds of placement: a corner, with a monitor at negative coordinates, and a dragged
// position.
void SettingsStoreTest::savedSettingsLoadBack()
{
    model::Settings settings = todaysClock();
    settings.zoneMode = model::ZoneMode::RealPlaces;
    settings.faces[0].zone = 7;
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
    settings.countdown = model::RunningCountdown{utc(2031, 12, 31, 23, 59, 59, 999), true, true};

    platform::SettingsStore store;
    QVERIFY(store.save(settings));
    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    QCOMPARE(loaded.settings, settings);
    // QSettings itself reads the file whole.
    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    // QSettings gives the keys of [General] without a group prefix, hence Mode and not
    // General/Mode.
    QCOMPARE(file.value(QStringLiteral("Mode")).toString(), QStringLiteral("real-places"));
}

// Another program changes values after this one read the file; this one then changes one value of its face. The
// other program's values of the program as a whole stay (and so does a mode this program runs with but did not
// choose); the faces are written as one set, this program's.
void SettingsStoreTest::keepsWhatAnotherProgramWrote()
{
    writeFile(settingsPath(), "[General]\nMode=fixed-offsets\n[Face0]\nZone=2\n");
    platform::SettingsStore store;
    model::Settings mine = store.load().settings;

    {
        // Plays the other program, after this store has loaded. sync() brings the values into the
        // file before save() is called below.
        QSettings other(settingsPath(), QSettings::IniFormat);
        other.setValue(QStringLiteral("Mode"), QStringLiteral("real-places"));
        other.setValue(QStringLiteral("Face0/TitleBar"), QStringLiteral("true"));
        other.setValue(QStringLiteral("Face1/Zone"), QStringLiteral("8"));
        other.setValue(QStringLiteral("Countdown/Message"), QStringLiteral("other"));
        other.sync();
        QCOMPARE(other.status(), QSettings::NoError);
    }

    mine.faces[0].zone = 5;
    QVERIFY(store.save(mine));

    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    // The mode and the message come from the other program. Its title bar and its Face1 are gone:
    // a new zone is a change to a face, so this program's single untitled face replaced the whole
    // set.
    QCOMPARE(loaded.settings, changed([](auto& s) {
                 s.zoneMode = model::ZoneMode::RealPlaces;
                 s.faces[0].zone = 5;
                 s.messageText = QStringLiteral("other");
             }));
}

// Two programs on one file, as a user runs them: A adds a face, B (started then) closes its second, A adds another.
// Each face change writes the faces whole, so the file never holds a gap, and reads back as the last writer's.
void SettingsStoreTest::facesAreWrittenAsOneSet()
{
    // The two stores stand for the two programs and share nothing but the file. This one loads
    // before there is a file.
    platform::SettingsStore a;
    model::Settings aSettings = a.load().settings;
    aSettings.faces.push_back(face(2));
    QVERIFY(a.save(aSettings));

    platform::SettingsStore b;
    model::Settings bSettings = b.load().settings;
    QCOMPARE(bSettings.faces.size(), std::size_t(2));
    bSettings.faces.pop_back();
    QVERIFY(b.save(bSettings));

    // This program still holds the two faces it saved, so it now has three, although the file
    // holds one since the other's save.
    aSettings.faces.push_back(face(3));
    QVERIFY(a.save(aSettings));

    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.childGroups(),
             (QStringList{QStringLiteral("Face0"), QStringLiteral("Face1"), QStringLiteral("Face2")}));
    QCOMPARE(platform::SettingsStore().load().settings, aSettings);

    // A change of B's face now: B's one face is the set.
    bSettings.faces[0].onTop = true;
    QVERIFY(b.save(bSettings));
    QCOMPARE(platform::SettingsStore().load().settings, bSettings);
}

// A file with a gap (written by hand) reads every face; the first change of any kind writes them without one.
void SettingsStoreTest::firstChangeClosesAGap()
{
    writeFile(settingsPath(), "[Face0]\nZone=2\n[Face5]\nZone=6\nOnTop=true\n");
    platform::SettingsStore store;
    model::Settings settings = store.load().settings;
    QCOMPARE(settings.faces.size(), std::size_t(2));
    // No face is changed here, just the message, and still Face5 has to become Face1.
    settings.messageText = QStringLiteral("changed");
    QVERIFY(store.save(settings));

    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.childGroups(),
             (QStringList{QStringLiteral("Countdown"), QStringLiteral("Face0"), QStringLiteral("Face1")}));
    QCOMPARE(file.value(QStringLiteral("Face1/Zone")).toString(), QStringLiteral("6"));
    QCOMPARE(platform::SettingsStore().load().settings, settings);
}

// Values that could not be used stay in the file until the user changes something; then the file holds what the
// program uses, and loads without a problem about them. Keys it does not know stay, and are still named.
void SettingsStoreTest::firstSaveMendsTheFile()
{
    // The five problems are Zone=13 (the last of the two values), TitleBar=yes, Due=soon, the
    // repeated Zone and the unknown Other/Kept. The jump from Face0 to Face2 is not a problem of
    // its own.
    writeFile(settingsPath(), "[Face0]\nZone=12\nTitleBar=yes\nZone=13\n[Face2]\nZone=3\n[Countdown]\nDue=soon\n"
                              "[Other]\nKept=1\n");
    platform::SettingsStore store;
    platform::SettingsStore::Loaded loaded = store.load();
    QCOMPARE(loaded.problems.size(), 5);

    loaded.settings.messageText = QStringLiteral("changed");
    QVERIFY(store.save(loaded.settings));

    const platform::SettingsStore::Loaded again = platform::SettingsStore().load();
    // Saving leaves the unknown key in the file, so its problem is the one that remains.
    QCOMPARE(again.problems, QStringList{"keys the clock does not know are not used: Other/Kept"});
    QCOMPARE(again.settings, loaded.settings);
    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Face0/Zone")).toString(), QStringLiteral("1"));
    // The faces were numbered anew in the same save: what was Face2 is now Face1, and the old
    // group has to be gone, or the face would be read twice.
    QCOMPARE(file.value(QStringLiteral("Face1/Zone")).toString(), QStringLiteral("3"));
    QVERIFY(!file.contains(QStringLiteral("Face2/Zone")));
    QVERIFY(!file.contains(QStringLiteral("Countdown/Due")));
    QCOMPARE(file.value(QStringLiteral("Other/Kept")).toString(), QStringLiteral("1"));
}

// A file too large to read is left as it is until a change, and then replaced by the settings alone.
void SettingsStoreTest::tooLargeIsReplacedAtTheFirstChange()
{
    // Begins with valid lines, so a store that used just the start of the file would give zone 4
    // instead of today's clock.
    const QByteArray huge = "[Face0]\nZone=4\n" + QByteArray(3 * platform::SettingsStore::kMaxFileSize, 'j');
    writeFile(settingsPath(), huge);
    platform::SettingsStore store;
    model::Settings settings = store.load().settings;
    QCOMPARE(settings, todaysClock());
    QCOMPARE(QFileInfo(settingsPath()).size(), huge.size());

    settings.faces[0].titled = true;
    QVERIFY(store.save(settings));
    // The settings alone take far less than 1000 bytes more than nothing of the filler could, so a
    // larger size means that some of the old text was carried over.
    QVERIFY(QFileInfo(settingsPath()).size() < 1000);
    const platform::SettingsStore::Loaded again = platform::SettingsStore().load();
    QCOMPARE(again.problems, QStringList());
    QCOMPARE(again.settings, settings);
}

void SettingsStoreTest::fullestFileStaysWellUnderItsCap_data()
{
    // The character of every label and name: the ones that take the most bytes as the file writes them.
    QTest::addColumn<QString>("character");
    // A single character in memory that UTF-8 cannot express; it takes the six characters \xdc00
    // in the file.
    QTest::newRow("a half of a surrogate pair alone (\\xdc00)") << QString(QChar(0xdc00));
    QTest::newRow("a control character before a hex digit (\\x1\\x61)") << QStringLiteral("\x01"
                                                                                          "a");
    QTest::newRow("Japanese (three bytes)") << QStringLiteral("時");
    QTest::newRow("a quote (escaped)") << QStringLiteral("\"");
}

// Every alarm and timer the clock keeps, each label at its longest in the costliest characters, due in the year
// 10000 at the longest zone id, with nine faces and every mark named: the file written stays under three quarters
// of the size it is read up to, and reads back whole.
void SettingsStoreTest::fullestFileStaysWellUnderItsCap()
{
    QFETCH(QString, character);
    QString label;
    // The row's text can be two characters long, as for the control character, so the loop may go
    // one past the limit; truncate() brings the label back to it.
    while (label.size() < model::kMaxLabelLength)
        label += character;
    label.truncate(model::kMaxLabelLength);
    QString longestZone;
    // The ids come from the system's time zone data, so the size of the written file can differ
    // from one machine to another.
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        if (id.size() > longestZone.size())
            longestZone = QString::fromLatin1(id);
    }
    // A year of five digits makes the due times longer than those of the present are.
    const std::int64_t year10000 = QDateTime(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();

    model::Settings settings = todaysClock();
    model::FaceSettings farFace;
    farFace.placement = draggedTo(-999999, -999999);
    settings.faces.assign(model::kMaxFaces, farFace);
    // A mark's name holds no control character (model::cleanedMarkName): its costliest is three bytes.
    for (model::MarkSettings& mark : settings.marks) {
        mark.place = longestZone;
        mark.name = QString(model::kMarkNameMaxLength, QChar(0x6642));
    }
    // 時 (U+6642) takes 2 bytes in Shift-JIS, so 22 of them fill the 44 bytes that a message may
    // have; in UTF-8 they take 3 bytes each.
    settings.messageText = QString(22, QChar(0x6642));
    settings.skin = QString(200, QLatin1Char('s'));
    model::ScheduledAlarm alarm;
    alarm.alarm.place = longestZone;
    alarm.alarm.days = 0b1010101; // sun,tue,thu,sat: the longest list of days
    alarm.alarm.label = label;
    // The word false is one character longer than true.
    alarm.alarm.sound = alarm.alarm.message = alarm.alarm.on = false;
    alarm.dueMs = year10000;
    settings.alarms.assign(model::kMaxAlarms, alarm);
    // The middle value is 99 hours in milliseconds, 356400000, which still fits an int.
    settings.timers.assign(model::kMaxTimers, {year10000, 99 * 3600 * 1000, label});

    platform::SettingsStore store;
    QVERIFY(store.save(settings));
    const qint64 size = QFileInfo(settingsPath()).size();
    qInfo("the fullest file: %lld bytes, %.0f %% of the cap", size,
          100.0 * double(size) / double(platform::SettingsStore::kMaxFileSize));
    // Three quarters of 1048576 are 786432 bytes. The remainder leaves room for text that is not
    // the clock's own, such as unknown keys, which saving keeps in the file.
    QVERIFY2(size < platform::SettingsStore::kMaxFileSize * 3 / 4, qPrintable(QString::number(size)));
    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    QCOMPARE(loaded.settings, settings);
}

void SettingsStoreTest::fileNotReadWholeIsKeptBeforeItIsWrittenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    // What the file holds after the change, with onTop set; the message's text where one was read.
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("message");
    QTest::newRow("a byte that is not UTF-8")
        << QByteArray("[Face0]\nZone=3\n[Countdown]\nMessage=caf\xe9\n[Mine]\nKept=1\n") << 3
        << QStringLiteral("caf\uFFFD");
    // As in load_data, the length is given because of the NUL: 39 bytes, the NUL included.
    QTest::newRow("a NUL") << QByteArray("[Face0]\nZone=4\n[Countdown]\nMessage=a\0b\n", 39) << 4
                           << QStringLiteral("a\uFFFDb");
    QTest::newRow("a line that is no setting")
        << QByteArray("[Face0]\nZone=5\nnot a setting\n[Countdown]\nMessage=m\n") << 5 << QStringLiteral("m");
    // The valid lines stand first, yet nothing of a file over the limit is read, so zone 1 and no
    // message are expected, not zone 6.
    QTest::newRow("larger than 1 MiB") << "[Face0]\nZone=6\n" + QByteArray(platform::SettingsStore::kMaxFileSize, ';')
                                       << 1 << QString();
}

// A file that was not read whole is kept beside itself, byte for byte, before the first change writes over it, and
// that is said on standard error; the file then written reads whole, with what was read and the change. The next
// change keeps nothing more.
void SettingsStoreTest::fileNotReadWholeIsKeptBeforeItIsWrittenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(int, zone);
    QFETCH(QString, message);
    writeFile(settingsPath(), content);
    const QDir folder(QFileInfo(settingsPath()).absolutePath());
    const QStringList keptPattern{QStringLiteral("sekaidokei.conf.bad-*")};

    platform::SettingsStore store;
    const platform::SettingsStore::Loaded loaded = store.load();
    QVERIFY(!loaded.problems.isEmpty());
    // Loading must not make the copy; it is made at the first change.
    QCOMPARE(folder.entryList(keptPattern, QDir::Files), QStringList());

    model::Settings settings = loaded.settings;
    settings.faces[0].onTop = true;
    // The copy's name ends in eight digits, a hyphen and six digits. The expectation is registered
    // ahead of save(), which gives the warning.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("could not be read whole: it was kept as .*/sekaidokei\\.conf"
                                                        "\\.bad-\\d{8}-\\d{6} before being written over$")));
    QVERIFY(store.save(settings));
    const QStringList kept = folder.entryList(keptPattern, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^sekaidokei\\.conf\\.bad-\\d{8}-\\d{6}$")).match(kept[0]).hasMatch(),
             qPrintable(kept[0]));
    QFile keptFile(folder.filePath(kept[0]));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QVERIFY(keptFile.readAll() == content);

    const platform::SettingsStore::Loaded again = platform::SettingsStore().load();
    const QStringList unknown{"keys the clock does not know are not used: Mine/Kept"};
    // Just the first row has a [Mine] group. Its key survives the rewriting and is still reported,
    // while in the other rows the rewritten file loads without a problem.
    QCOMPARE(again.problems, content.contains("[Mine]") ? unknown : QStringList());
    QCOMPARE(again.settings.faces[0].zone, zone);
    QVERIFY(again.settings.faces[0].onTop);
    QCOMPARE(again.settings.messageText.value_or(QString()), message);

    settings.faces[0].titled = true;
    QVERIFY(store.save(settings));
    // The same list as before: the file written by the first save reads whole, so the second save
    // has nothing to keep.
    QCOMPARE(folder.entryList(keptPattern, QDir::Files), kept);
}

// However many problems a file holds, the line at start names a few and counts the rest.
void SettingsStoreTest::reportStaysShort()
{
    QByteArray faces;
    // Each round adds an unknown key, a repeated one, a zone 0 and a group in the wrong case. A
    // round takes at most 57 bytes, so the file stays below 570000 bytes and is read, not refused
    // for its size.
    for (int i = 0; i < 10000; ++i)
        faces += QStringLiteral("[Face%1]\nZone=%1\nColour=red\nZone=0\n[face%1]\nZone=1\n").arg(i).toUtf8();
    writeFile(settingsPath(), faces);
    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QVERIFY2(loaded.report.size() < 600, qPrintable(loaded.report));
    QVERIFY(!loaded.report.contains(QLatin1Char('\n')));
    QVERIFY2(loaded.report.contains(QLatin1String("; and ")), qPrintable(loaded.report));
    // The report names just a few problems, so the length is checked over the full list too.
    for (const QString& problem : loaded.problems)
        QVERIFY2(problem.size() < 300, qPrintable(problem));
    QCOMPARE(loaded.settings.faces.size(), std::size_t(model::kMaxFaces));
}

// Saves a fuller state and then a smaller one through the same store, and checks that the keys of
// what went away are removed and cannot come back at the next load.
void SettingsStoreTest::dropsWhatNoLongerApplies()
{
    model::Settings settings = todaysClock();
    settings.faces[0].placement =
        inCorner(Qt::TopRightCorner, QPoint(0, 0), {QStringLiteral("L"), QRect(0, 0, 800, 600)});
    settings.faces.resize(3);
    settings.countdown = model::RunningCountdown{utc(2024, 1, 7, 9, 5, 0, 0), true, false};
    platform::SettingsStore store;
    QVERIFY(store.save(settings));

    settings.faces.resize(1);
    // A dragged face has no corner, so its offset and monitor no longer apply. The Corner key
    // itself stays and says none.
    settings.faces[0].placement = draggedTo(100, 100);
    settings.countdown.reset();
    QVERIFY(store.save(settings));

    const QSettings file(settingsPath(), QSettings::IniFormat);
    // Face1, Face2 and Countdown must be gone as groups. Keys of General belong to no group in
    // QSettings and would not show up here.
    QCOMPARE(file.childGroups(), QStringList{QStringLiteral("Face0")});
    QCOMPARE(file.value(QStringLiteral("Face0/Corner")).toString(), QStringLiteral("none"));
    for (const char* gone : {"Face0/Offset", "Face0/Monitor", "Face0/MonitorGeometry", "Countdown/Due",
                             "Countdown/SoundAlarm", "Countdown/ShowMessage", "Countdown/Message"})
        QVERIFY2(!file.contains(QLatin1String(gone)), gone);
    QCOMPARE(platform::SettingsStore().load().settings, settings);
}

void SettingsStoreTest::saveThatCannotWriteWarns()
{
    // A file where the settings folder should be stops every write, also for root.
    writeFile(configFolder() + QStringLiteral("/sekaidokei"), "not a folder");
    platform::SettingsStore store;
    const platform::SettingsStore::Loaded loaded = store.load();
    // A missing file is no problem, as load_data shows; here the path runs through a regular file,
    // so opening it fails with a different error, which is told in the system's words.
    QCOMPARE(loaded.problems, QStringList{"it cannot be read (Not a directory); the defaults are used"});
    model::Settings settings = loaded.settings;
    settings.faces[0].zone = 4;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(!store.save(settings));

    // Once it can be written, the value that was not written goes in with the next change.
    QVERIFY(QFile::remove(configFolder() + QStringLiteral("/sekaidokei")));
    // Zone 4 was not written above. The comparison below expects it together with onTop, so a
    // failed save must not count its values as written.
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
    // The writers inherit this process's environment, and with it XDG_CONFIG_HOME, so they work on
    // this row's file. Both get the same number of changes and the same start time.
    zoneWriter.start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("zone"), count, QString::number(start), "0"});
    messageWriter.start(QStringLiteral(SETTINGS_WRITER),
                        {QStringLiteral("message"), count, QString::number(start), "1"});
    for (QProcess* writer : {&zoneWriter, &messageWriter}) {
        // Each writer gets at most 30 seconds, so one that hangs fails the test instead of holding
        // it up.
        QVERIFY(writer->waitForFinished(30000));
        QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                 writer->readAllStandardError().constData());
    }

    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    const platform::SettingsStore::Loaded loaded = platform::SettingsStore().load();
    QCOMPARE(loaded.problems, QStringList());
    QCOMPARE(loaded.settings, changed([&](auto& s) {
                 // With 20 changes the last zone is 1 + 20 % 9 = 3, and the last text is "message
                 // 20".
                 s.faces[0].zone = 1 + changes % 9;
                 s.messageText = QStringLiteral("message %1").arg(changes);
             }));
}

void SettingsStoreTest::everySeedLoadsAndSaves_data()
{
    QTest::addColumn<QString>("seed");
    // The build passes both folders in as macros. The rows come from whatever files lie there, so
    // a new seed is tested without a change here.
    for (const char* folder : {SETTINGS_SEEDS, SETTINGS_REGRESSIONS}) {
        const QDir dir(QString::fromUtf8(folder));
        for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(info.fileName())) << info.filePath();
    }
}

// Each file the settings fuzzer starts from, loaded as the program loads it at start (in the sanitizer build too,
// where any overflow or bad read fails the test): one short line, settings within their ranges, every face placed on
// today's monitors; then a change is saved, and the file reads back as the program holds it.
void SettingsStoreTest::everySeedLoadsAndSaves()
{
    QFETCH(QString, seed);
    QFile source(seed);
    QVERIFY(source.open(QIODevice::ReadOnly));
    writeFile(settingsPath(), source.readAll());

    platform::SettingsStore store;
    const platform::SettingsStore::Loaded loaded = store.load();
    QVERIFY(!loaded.report.contains(QLatin1Char('\n')));
    QVERIFY2(loaded.report.size() < 800, qPrintable(loaded.report));
    const model::Settings& settings = loaded.settings;
    QVERIFY(!settings.faces.empty() && settings.faces.size() <= std::size_t(model::kMaxFaces));
    // Two monitors of 1024 by 768 side by side, together 2048 by 768 from 0,0: the area in which a
    // dragged face has to lie below.
    const QList<model::Monitor> monitors{{QStringLiteral("L"), QRect(0, 0, 1024, 768)},
                                         {QStringLiteral("R"), QRect(1024, 0, 1024, 768)}};
    for (const model::FaceSettings& f : settings.faces) {
        QVERIFY(f.zone >= 1 && f.zone <= 9);
        const model::FacePlacement& p = f.placement;
        // The limits have to hold whatever the seed says, because loading replaces a number
        // outside them before it reaches the settings.
        for (const int n : {p.offset.x(), p.offset.y(), p.position.x(), p.position.y(), p.monitor.geometry.x(),
                            p.monitor.geometry.y()})
            QVERIFY(std::abs(n) <= model::kMaxCoordinate);
        // An empty geometry means that none is remembered, so the limits on its size do not apply
        // to it.
        QVERIFY(p.monitor.geometry.isEmpty() ||
                (p.monitor.geometry.width() <= model::kMaxSize && p.monitor.geometry.height() <= model::kMaxSize));
        const QPoint at = model::restoredTopLeft(p, QSize(186, 84), monitors, monitors[0].geometry);
        // Twice the limit leaves room for the sum of two coordinates that each stand at their
        // limit.
        QVERIFY2(std::abs(at.x()) <= 2 * model::kMaxCoordinate && std::abs(at.y()) <= 2 * model::kMaxCoordinate,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // A face without a corner was dragged, and it has to come out wholly on the monitors even
        // if its Position lies far outside them. A face in a corner is held just to the wider
        // bound above.
        if (!p.corner)
            QVERIFY(QRect(0, 0, 2048, 768).contains(QRect(at, QSize(186, 84))));
    }
    if (settings.messageText) {
        // Views the string's own UTF-16 units without copying them, so it is valid while the
        // settings stay unchanged.
        const std::u16string_view units(reinterpret_cast<const char16_t*>(settings.messageText->utf16()),
                                        std::size_t(settings.messageText->size()));
        QVERIFY(model::shiftJisLength(units) <= std::size_t(model::kMessageMaxBytes));
    }

    model::Settings changed = settings;
    // Goes on to the next zone, 3 to 4 and 9 to 1, so the value differs whatever the seed gave and
    // stays within 1 to 9.
    changed.faces[0].zone = changed.faces[0].zone % 9 + 1;
    QVERIFY(store.save(changed));
    QCOMPARE(platform::SettingsStore().load().settings, changed);
}

// Makes a main() with a QCoreApplication, so the tests need no display. The .moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
