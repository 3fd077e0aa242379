// The settings file under abuse, on the real program: in its place a symbolic link to a device node (made by the test
// in its own folder, with the zero device's numbers: never the system's node), a FIFO, and a dotfile kept elsewhere
// and linked. The clock names a path that is not a file in one line at start, ticks, answers a change without
// hanging and writes nothing there; a link to a regular file is read and written through and stays a link.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30 (its timers run): zone z shows faceOfZoneAtSundayMorning(z).
#include "E2eTest.h"
#include "model/FaceLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace e2e;

namespace {

// The colon's two squares, which each tick shows in the other colour.
constexpr QRect kColon(model::face_layout::kColonUpper.Left, model::face_layout::kColonUpper.Top,
                       model::face_layout::kColonUpper.Right - model::face_layout::kColonUpper.Left,
                       model::face_layout::kColonLower.Bottom - model::face_layout::kColonUpper.Top);

// What stands at a path, as lstat and readlink see it, and what it leads to.
QString describe(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (lstat(name.constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString what = QStringLiteral("mode %1").arg(st.st_mode & S_IFMT, 0, 8);
    if (S_ISCHR(st.st_mode))
        what += QStringLiteral(" device %1,%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    if (S_ISLNK(st.st_mode)) {
        QByteArray text(4096, '\0');
        const ssize_t n = readlink(name.constData(), text.data(), std::size_t(text.size()));
        what += QStringLiteral(" link to ") + QFile::decodeName(text.left(n < 0 ? 0 : n));
    }
    return what;
}

// Every name in a folder, recursively, with what stands there.
QStringList folderState(const QString& folder)
{
    QStringList state;
    for (const QFileInfo& info : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        state << info.fileName() + QLatin1Char(' ') + describe(info.filePath());
        if (info.isDir() && !info.isSymLink())
            state << folderState(info.filePath());
    }
    return state;
}

} // namespace

class SettingsFileTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void notAFileIsNeverWritten_data();
    void notAFileIsNeverWritten();
    void dotfileLinkIsWrittenThrough();

private:
    // Waits until the face at the start spot shows the zone (1: as at start, no flag drawn; else picked on its mark)
    // with a colon of the given colour.
    QString waitForFace(int zone, Colon colon);
};

void SettingsFileTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void SettingsFileTest::cleanupTestCase()
{
    endSession();
}

void SettingsFileTest::init()
{
    // XDG_CONFIG_HOME of the program, and the test's own nodes; the program's folder in it made.
    QVERIFY(newSettingsFolder());
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
}

void SettingsFileTest::cleanup()
{
    QVERIFY(endClock());
    dropSettingsFolder();
}

QString SettingsFileTest::waitForFace(int zone, Colon colon)
{
    // Zone 1 at start shows no flag: nothing has been pressed on the face.
    constexpr QRect kTickedRegion(66, 4, 116, 54); // weekday, date, colon and time
    const ExpectedFace face = zone == 1
                                  ? ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, colon)
                                  : faceOfZoneAtSundayMorning(zone);
    const QRect region = zone == 1 ? kTickedRegion : QRect(0, 0, ExpectedFace::kWidth, ExpectedFace::kHeight);
    const ExpectedFace colonFace = ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, colon);
    return session_->waitForScreen(
        [&](const QImage& s) {
            const QString why = face.compare(s, kStartSpot, region);
            return why.isEmpty() ? colonFace.compare(s, kStartSpot, kColon) : why;
        },
        kPatienceMs);
}

void SettingsFileTest::notAFileIsNeverWritten_data()
{
    QTest::addColumn<bool>("fifo");     // a FIFO; else a link to a device node
    QTest::addColumn<QString>("named"); // what the line at start calls it (the program speaks Japanese here)
    QTest::newRow("link to a device node") << false << "デバイス へのシンボリックリンク";
    QTest::newRow("FIFO") << true << "FIFO";
}

void SettingsFileTest::notAFileIsNeverWritten()
{
    QFETCH(bool, fifo);
    QFETCH(QString, named);
    const QByteArray path = QFile::encodeName(settingsFile());
    if (fifo) {
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    } else {
        // The zero device's numbers, on a node of the test's own.
        const QString node = settingsPath(QStringLiteral("zero"));
        if (mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("making a device node needs the right to (root)");
        QCOMPARE(symlink(QFile::encodeName(node).constData(), path.constData()), 0);
    }
    const QStringList before = folderState(settings_->path());

    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    // Named in one line at start.
    const auto said = [&] {
        QCoreApplication::processEvents(); // the program's output is read from its pipes by the event loop
        return clock_->output().contains(named);
    };
    QVERIFY2(waitUntil(said, kPatienceMs), qPrintable(clock_->output()));
    const QStringList lines = clock_->output().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.filter(QStringLiteral("sekaidokei.conf")).size(), 1);

    // It ticks (the colon changes colour at each tick), answers a change (zone 5 picked on its mark: a change the
    // program would write), and ticks on after it.
    why = waitForFace(1, Colon::Blue);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    why = waitForFace(1, Colon::Lime);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(session_->click(kStartSpot + ExpectedFace::markCentre(5)));
    for (const Colon colon : {Colon::Blue, Colon::Lime, Colon::Blue}) {
        why = waitForFace(5, colon);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("after the change: ") + why));
    }
    QVERIFY2(quitFromMenu(&why), qPrintable(why));

    // Nothing was written: the same nodes and link, no file, lock or temporary file beside them.
    QCOMPARE(folderState(settings_->path()), before);
}

void SettingsFileTest::dotfileLinkIsWrittenThrough()
{
    const QString dotfile = settingsPath(QStringLiteral("dotfiles/sekaidokei.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(dotfile).absolutePath()));
    {
        QFile file(dotfile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Face0]\nZone=3\n");
    }
    QCOMPARE(symlink("../dotfiles/sekaidokei.conf", QFile::encodeName(settingsFile()).constData()), 0);
    const QString link = describe(settingsFile());

    QString why;
    QVERIFY2(startClock(clockOptions(), &why), qPrintable(why));
    why = waitForFace(3, Colon::Either);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("the dotfile's zone: ") + why));
    QVERIFY(session_->click(kStartSpot + ExpectedFace::markCentre(6)));
    why = waitForFace(6, Colon::Either);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(waitUntil(
                 [&] {
                     const QSettings file(dotfile, QSettings::IniFormat);
                     return file.value(QStringLiteral("Face0/Zone")).toString() == QLatin1String("6");
                 },
                 kPatienceMs),
             "the dotfile does not hold the zone picked");
    QCOMPARE(describe(settingsFile()), link);
    QVERIFY2(quitFromMenu(&why), qPrintable(why));
    QCOMPARE(describe(settingsFile()), link);
    QVERIFY(!clock_->output().contains(QStringLiteral("sekaidokei.conf")));
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "tst_e2e_settings_file.moc"
