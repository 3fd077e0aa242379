// Starting the real program on broken skins: every picture file missing, unreadable, empty, not a BMP, with a
// header the loader refuses, cut short, with absurd dimensions, smaller than its grid, or valid with a palette.
// A file that cannot be used gives exactly one error box with the platform's message (for absurd dimensions, the
// file's size against its grid's), and the program goes on to show its clock window; a file that can be used gives
// a correct face. Nothing crashes or hangs.
//
// The box's text is drawn by the toolkit and is in no window property, so it is compared pixel for pixel with a
// reference box showing the expected text (tst_e2e_broken_skins_box), drawn with the same fonts and style.
//
// Every start runs the program as the unprivileged user "nobody": the tests run as root, and root reads a file
// whatever its permissions say. The skin folder is world-readable for that; only the unreadable file is not. The
// program and the reference box are copied into a world-readable scratch folder first, as the build folder may lie
// in a folder that only its owner may enter.
#include "BmpBuilder.h"
#include "E2eTest.h"
#include "FixtureSheets.h"
#include "model/FaceLayout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using namespace e2e;
using fixture::BmpBuilder;

namespace {

const QString kInvalid = QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です.");

QString cannotOpen(const QString& file)
{
    return QStringLiteral("ﾌｧｲﾙ %1 は開けません.").arg(file);
}

enum class Defect {
    Missing,
    Unreadable,
    Empty,
    Png,
    Header64,
    CutInHeader,
    CutInRows,
    AbsurdSize, // refused
    SmallerThanGrid,
    Palette1,
    Palette4,
    Palette8, // loaded
};

const fixture::SheetSpec* specOf(const QString& fileName)
{
    for (int i = 0; i < 5; ++i)
        if (fileName == QLatin1String(fixture::sheetSpecs()[i].fileName))
            return &fixture::sheetSpecs()[i];
    return nullptr;
}

// Palettes with colours that no fixture sheet pixel and no colon colour has, and the index of each sheet pixel.
QList<QRgb> paletteOf(int bits)
{
    QList<QRgb> p;
    for (int i = 0; i < (1 << bits); ++i)
        p << qRgb(3 + (i * 37) % 250, 250 - (i * 11) % 200, 7 + i % 5);
    return p;
}

int paletteIndex(int x, int y, int bits)
{
    return (x * 7 + y * 3) % (1 << bits);
}

QByteArray palettedSheet(int width, int height, int bits)
{
    std::vector<std::uint8_t> indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices.push_back(std::uint8_t(paletteIndex(x, y, bits)));
    return BmpBuilder()
        .size(width, height)
        .bitCount(bits)
        .palette(paletteOf(bits))
        .pixelData(BmpBuilder::indexRows(indices, width, height, bits))
        .build();
}

void putU32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Breaks (or replaces) one file of a complete fixture skin.
bool applyDefect(const QString& dir, const QString& fileName, Defect defect)
{
    const QString path = QDir(dir).filePath(fileName);
    const fixture::SheetSpec* sheetSpec = specOf(fileName);
    QFile in(path);
    if (!sheetSpec || !in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray good = in.readAll();
    in.close();
    const QImage sheet = fixture::makeSheet(sheetSpec->sheet, sheetSpec->width, sheetSpec->height);
    QByteArray bytes;
    switch (defect) {
    case Defect::Missing:
        return QFile::remove(path);
    case Defect::Unreadable:
        return QFile::setPermissions(path, QFileDevice::Permissions());
    case Defect::Empty:
        break;
    case Defect::Png: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!sheet.save(&buffer, "PNG"))
            return false;
        break;
    }
    case Defect::Header64:
        bytes = BmpBuilder()
                    .headerSize(64)
                    .size(sheet.width(), sheet.height())
                    .bitCount(24)
                    .pixelData(BmpBuilder::rgbRows(sheet, 24))
                    .build();
        break;
    case Defect::CutInHeader:
        bytes = good.left(30);
        break;
    case Defect::CutInRows:
        bytes = good.left(54 + (good.size() - 54) / 2);
        break;
    case Defect::AbsurdSize:
        bytes = good;
        putU32(bytes, 18, 30000); // 30000 x 30000: far more pixels than any picture the clock accepts
        putU32(bytes, 22, 30000);
        break;
    case Defect::SmallerThanGrid:
        return fixture::writeBmp24(fixture::makeSheet(sheetSpec->sheet, sheetSpec->width / 2, sheetSpec->height / 2),
                                   path);
    case Defect::Palette1:
    case Defect::Palette4:
    case Defect::Palette8:
        bytes = palettedSheet(sheetSpec->width, sheetSpec->height,
                              defect == Defect::Palette1   ? 1
                              : defect == Defect::Palette4 ? 4
                                                           : 8);
        break;
    }
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

// The program (or the reference box) started as "nobody", under a frozen wall clock: local 2024-01-07 09:05:30,
// which zone 1 shows as Sunday 2024-01-07 00:05 (half a minute clear of the 6-byte real's rounding of the zone
// time, which may put a whole minute a few milliseconds before it). Monotonic time is real, so the tick runs.
class Unprivileged {
public:
    Unprivileged(const XSession& session, const QString& workingDirectory, const QString& runtimeDirectory,
                 const QString& program, const QStringList& arguments = {})
    {
        QProcessEnvironment env = session.environment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        speakSourceLanguage(env);
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        env.insert(QStringLiteral("HOME"), runtimeDirectory);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory);
        // libfaketime goes into the program only, through env run as nobody: loaded into setpriv it would make its
        // shared state as root under the PID that the program keeps, and the program could not open it.
        started_ = process_.start(QStringLiteral("setpriv"),
                                  QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                              QStringLiteral("--clear-groups"), QStringLiteral("env"),
                                              QStringLiteral("LD_PRELOAD=") + ClockProcess::fakeTimeLibrary(),
                                              QStringLiteral("FAKETIME=2024-01-07 09:05:30"),
                                              QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC=1"), program} +
                                      arguments,
                                  env, workingDirectory);
    }
    bool started() const { return started_; }
    qint64 pid() const { return process_.pid(); }
    bool running() const { return process_.running(); }
    QString report() { return QStringLiteral("the program ") + process_.report(); }
    OwnedProcess& process() { return process_; }

private:
    OwnedProcess process_;
    bool started_ = false;
};

QImage clientPixels(const XSession& session, qulonglong window)
{
    const QRect client = session.geometry(window).client;
    const QImage screen = session.grabScreen();
    if (screen.isNull() || client.isEmpty())
        return {};
    return screen.copy(client);
}

} // namespace

class BrokenSkinsTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void referenceBoxesTellTheMessagesApart();
    void refusedFileGivesItsBoxAndTheProgramGoesOn_data();
    void refusedFileGivesItsBoxAndTheProgramGoesOn();
    void usableFileGivesAFace_data();
    void usableFileGivesAFace();

private:
    QString privateDir(const QString& name);
    // A fresh skin folder with every sheet, readable by the program's user, and one file given the defect; empty
    // when the defect could not be made.
    QString skinWithDefect(const QString& file, Defect defect);
    // The one visible window of pid, waited for; 0 when there was none or more than one.
    qulonglong waitForOnlyWindow(qint64 pid, int timeoutMs);
    QImage referenceBox(const QString& text);
    bool answerBox(qulonglong box);

    QTemporaryDir scratch_;
    QString runtime_;
    QString program_;      // the program, where nobody can run it
    QString referenceBox_; // the reference box, likewise
    QHash<QString, QImage> referenceBoxes_;
};

void BrokenSkinsTest::initTestCase()
{
    if (::geteuid() == 0 && !::getpwnam("nobody"))
        QSKIP("no user \"nobody\" to run the program as");
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY(scratch_.isValid());
    QVERIFY(QFile::setPermissions(scratch_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther));
    // HOME and the runtime folder of "nobody": its own, so that nothing it might write lands in ours.
    runtime_ = privateDir(QStringLiteral("runtime"));
    const passwd* nobody = ::getpwnam("nobody");
    QVERIFY(nobody && ::chown(runtime_.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    QVERIFY(QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // The programs this test runs as nobody, copied where nobody can reach them; what they load of ours is linked
    // into them.
    const QString bin = privateDir(QStringLiteral("bin"));
    program_ = bin + QStringLiteral("/sekaidokei");
    referenceBox_ = bin + QStringLiteral("/reference-box");
    QVERIFY(QFile::copy(ClockProcess::programPath(), program_));
    QVERIFY(QFile::copy(QStringLiteral(SEKAIDOKEI_REFERENCE_BOX), referenceBox_));
    for (const QString& path : {program_, referenceBox_})
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                QFile::ExeOther));
    // Said at once, rather than as a window that never comes: a scratch folder nobody cannot enter.
    const CommandResult reachable =
        session_->run(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups"), QStringLiteral("test"), QStringLiteral("-x"), program_});
    QVERIFY2(reachable.ok(), qPrintable(QStringLiteral("user nobody cannot run %1: the temporary folder (TMPDIR) "
                                                       "must be one that every user may enter")
                                            .arg(program_)));
}

void BrokenSkinsTest::cleanupTestCase()
{
    endSession();
}

QString BrokenSkinsTest::privateDir(const QString& name)
{
    const QString path = scratch_.filePath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    return path;
}

QString BrokenSkinsTest::skinWithDefect(const QString& file, Defect defect)
{
    const QString skin = privateDir(QStringLiteral("skin"));
    fixture::writeAllSheets(skin);
    for (const QString& name : QDir(skin).entryList(QDir::Files))
        QFile::setPermissions(QDir(skin).filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    return applyDefect(skin, file, defect) ? skin : QString();
}

qulonglong BrokenSkinsTest::waitForOnlyWindow(qint64 pid, int timeoutMs)
{
    qulonglong window = 0;
    waitUntil(
        [&] {
            const QList<qulonglong> windows = session_->findWindowsOfPid(pid);
            window = windows.size() == 1 ? windows.front() : 0;
            return window != 0;
        },
        timeoutMs);
    return window;
}

bool BrokenSkinsTest::answerBox(qulonglong box)
{
    session_->run(QStringLiteral("xdotool"),
                  {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box)});
    return session_->key(QStringLiteral("Return"));
}

QImage BrokenSkinsTest::referenceBox(const QString& text)
{
    if (referenceBoxes_.contains(text))
        return referenceBoxes_.value(text);
    // A second try when the first start was too slow to show its box (a busy machine, fontconfig's first scan).
    for (int attempt = 0; attempt < 2; ++attempt) {
        Unprivileged box(*session_, scratch_.path(), runtime_, referenceBox_, {text});
        if (!box.started()) {
            qWarning("reference box: could not start: %s", qPrintable(box.report()));
            continue;
        }
        const qulonglong window = waitForOnlyWindow(box.pid(), kPatienceMs);
        if (!window) {
            qWarning("reference box: no window: %s", qPrintable(box.report()));
            continue;
        }
        // Drawn when two screenshots in a row agree.
        QImage last;
        QImage pixels;
        const bool settled = waitUntil(
            [&] {
                pixels = clientPixels(*session_, window);
                const bool same = !pixels.isNull() && pixels == last;
                last = pixels;
                return same;
            },
            kPatienceMs, 100);
        answerBox(window);
        box.process().process()->waitForFinished(5000);
        if (!settled) {
            qWarning("reference box: never settled");
            continue;
        }
        referenceBoxes_.insert(text, pixels);
        return pixels;
    }
    return {};
}

void BrokenSkinsTest::referenceBoxesTellTheMessagesApart()
{
    // Else a comparison with them would prove nothing about the text.
    const QImage invalid = referenceBox(kInvalid);
    const QImage faceMissing = referenceBox(cannotOpen(QStringLiteral("bd.bmp")));
    const QImage weekdaysMissing = referenceBox(cannotOpen(QStringLiteral("yo.bmp")));
    QVERIFY(!invalid.isNull() && !faceMissing.isNull() && !weekdaysMissing.isNull());
    QVERIFY(invalid != faceMissing);
    QVERIFY(faceMissing != weekdaysMissing);
}

void BrokenSkinsTest::refusedFileGivesItsBoxAndTheProgramGoesOn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Defect>("defect");
    QTest::addColumn<QString>("message");

    const struct {
        const char* name;
        Defect defect;
        bool cannotOpen;
    } kinds[] = {
        {"missing", Defect::Missing, true},
        {"unreadable", Defect::Unreadable, true},
        {"empty", Defect::Empty, false},
        {"PNG named .bmp", Defect::Png, false},
        {"64-byte header", Defect::Header64, false},
        {"cut in its header", Defect::CutInHeader, false},
        {"cut in its pixel rows", Defect::CutInRows, false},
        {"30000 x 30000", Defect::AbsurdSize, false},
    };
    for (int i = 0; i < 5; ++i) {
        const fixture::SheetSpec& sheet = fixture::sheetSpecs()[i];
        const QString file = QString::fromLatin1(sheet.fileName);
        // A size far beyond the grid is refused from the header, naming both sizes.
        const QString tooLarge = QStringLiteral("%1 は 30000 x 30000 で、%2 x %3 を超えています.")
                                     .arg(file)
                                     .arg(sheet.width)
                                     .arg(sheet.height);
        for (const auto& kind : kinds)
            QTest::addRow("%s %s", qPrintable(file), kind.name) << file << kind.defect
                                                                << (kind.cannotOpen ? cannotOpen(file)
                                                                    : kind.defect == Defect::AbsurdSize ? tooLarge
                                                                                                        : kInvalid);
    }
}

void BrokenSkinsTest::refusedFileGivesItsBoxAndTheProgramGoesOn()
{
    QFETCH(QString, file);
    QFETCH(Defect, defect);
    QFETCH(QString, message);

    const QImage expectedBox = referenceBox(message);
    QVERIFY2(!expectedBox.isNull(), "the reference box could not be drawn");

    const QString skin = skinWithDefect(file, defect);
    QVERIFY(!skin.isEmpty());

    Unprivileged clock(*session_, skin, runtime_, program_);
    QVERIFY(clock.started());

    // The box comes while the clock window is being created, before it is shown: the program's one window.
    const qulonglong box = waitForOnlyWindow(clock.pid(), kPatienceMs);
    QVERIFY2(box, qPrintable(QStringLiteral("no error box; ") + clock.report()));
    QVERIFY2(session_->findWindows(ClockProcess::clockWindowPattern()).isEmpty(),
             "the clock window is shown before the error box is answered");
    QCOMPARE(session_->windowName(box), QStringLiteral("世界時計"));
    QImage shown;
    waitUntil(
        [&] {
            shown = clientPixels(*session_, box);
            return shown == expectedBox;
        },
        kPatienceMs, 100);
    if (shown != expectedBox) {
        const QString saved = QDir(scratch_.path()).filePath(QStringLiteral("box.png"));
        shown.save(saved);
        QFAIL(qPrintable(QStringLiteral("the box differs from one that says \"%1\" (%2x%3 against %4x%5)")
                             .arg(message)
                             .arg(shown.width())
                             .arg(shown.height())
                             .arg(expectedBox.width())
                             .arg(expectedBox.height())));
    }

    QVERIFY(answerBox(box));
    QVERIFY2(waitUntil([&] { return !session_->findWindowsOfPid(clock.pid()).contains(box); }, kPatienceMs),
             "the error box stayed after Return");

    // The program goes on: its clock window opens where it always does, and no second box follows.
    const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern());
    QVERIFY2(window, qPrintable(clock.report()));
    QCOMPARE(session_->geometry(window).client, QRect(kStartSpot, QSize(ExpectedFace::kWidth, ExpectedFace::kHeight)));
    QTest::qWait(1000); // two tick intervals: a clock that were to tick (or fail again) would show it by now
    QCOMPARE(session_->findWindowsOfPid(clock.pid()), QList<qulonglong>{window});
    QVERIFY(clock.running());
}

void BrokenSkinsTest::usableFileGivesAFace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Defect>("defect");

    for (int i = 0; i < 5; ++i) {
        const QString file = QString::fromLatin1(fixture::sheetSpecs()[i].fileName);
        QTest::addRow("%s smaller than its grid", qPrintable(file)) << file << Defect::SmallerThanGrid;
    }
    QTest::newRow("ns.bmp 1 bit with a palette") << "ns.bmp" << Defect::Palette1;
    QTest::newRow("nl.bmp 4 bits with a palette") << "nl.bmp" << Defect::Palette4;
    QTest::newRow("yo.bmp 8 bits with a palette") << "yo.bmp" << Defect::Palette8;
    QTest::newRow("bd.bmp 8 bits with a palette") << "bd.bmp" << Defect::Palette8;
}

void BrokenSkinsTest::usableFileGivesAFace()
{
    QFETCH(QString, file);
    QFETCH(Defect, defect);

    const QString skin = skinWithDefect(file, defect);
    QVERIFY(!skin.isEmpty());

    Unprivileged clock(*session_, skin, runtime_, program_);
    QVERIFY(clock.started());
    const qulonglong window = session_->waitForWindow(ClockProcess::clockWindowPattern());
    QVERIFY2(window, qPrintable(clock.report()));
    QCOMPARE(session_->findWindowsOfPid(clock.pid()), QList<qulonglong>{window}); // no box

    // Zone 1 at local 2024-01-07 09:05:30: Sunday 2024-01-07 00:05. What comes from the replaced sheet is checked
    // against that sheet's palette; everything else against the fixture sheets.
    const int bits = defect == Defect::Palette1   ? 1
                     : defect == Defect::Palette4 ? 4
                     : defect == Defect::Palette8 ? 8
                                                  : 0;
    const QList<QRgb> palette = bits ? paletteOf(bits) : QList<QRgb>();
    const ExpectedFace expected =
        ExpectedFace().tick(QStringLiteral("20240107"), QStringLiteral("0005"), 1, Colon::Either);
    struct Glyph {
        QRect dest;    // on the face
        QPoint source; // top-left in the sheet
    };
    QList<Glyph> fromSheet; // the face areas the replaced sheet fills at a tick
    const QString date = QStringLiteral("20240107");
    const QString time = QStringLiteral("0005");
    if (file == QLatin1String("ns.bmp"))
        for (int i = 0; i < 8; ++i)
            fromSheet.append(
                {QRect(model::face_layout::kDateDigitX[i], 7, 11, 18), QPoint(1 + 12 * date[i].digitValue(), 1)});
    if (file == QLatin1String("nl.bmp"))
        for (int i = 0; i < 4; ++i)
            fromSheet.append(
                {QRect(model::face_layout::kTimeDigitX[i], 30, 15, 24), QPoint(1 + 16 * time[i].digitValue(), 1)});
    if (file == QLatin1String("yo.bmp"))
        fromSheet.append({QRect(152, 29, 26, 26), QPoint(1, 1)});

    const QString why = session_->waitForScreen([&](const QImage& screen) -> QString {
        if (defect == Defect::SmallerThanGrid) {
            // What a glyph copy beyond a small sheet shows is the program's choice; the rest must be right.
            if (file == QLatin1String("bd.bmp"))
                return {};
            const QRect region = file == QLatin1String("flag.bmp") ? QRect(64, 0, 122, 84) : QRect(0, 0, 70, 84);
            return expected.compare(screen, kStartSpot, region);
        }
        if (file == QLatin1String("bd.bmp")) {
            // The face background itself: every pixel that no tick draws comes from the paletted picture.
            for (int y = 1; y < 84; ++y)
                for (int x = 0; x < 70; ++x) {
                    if (ExpectedFace::kButton.contains(x, y))
                        continue;
                    const QRgb want = palette[paletteIndex(x, y, bits)];
                    if ((screen.pixel(x, y - 1) & 0xFFFFFF) != (want & 0xFFFFFF))
                        return QStringLiteral("face (%1, %2) is not the paletted background").arg(x).arg(y);
                }
            return {};
        }
        for (const Glyph& g : fromSheet)
            for (int y = g.dest.top(); y <= g.dest.bottom(); ++y)
                for (int x = g.dest.left(); x <= g.dest.right(); ++x) {
                    const int sx = g.source.x() + x - g.dest.left();
                    const int sy = g.source.y() + y - g.dest.top();
                    const QRgb want = palette[paletteIndex(sx, sy, bits)];
                    if ((screen.pixel(x, y - 1) & 0xFFFFFF) != (want & 0xFFFFFF))
                        return QStringLiteral("face (%1, %2) should show sheet pixel (%3, %4)")
                            .arg(x)
                            .arg(y)
                            .arg(sx)
                            .arg(sy);
                }
        return expected.compare(screen, kStartSpot, QRect(0, 0, 70, 84));
    });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QTest::qWait(1000);
    QVERIFY2(clock.running(), qPrintable(clock.report()));
    QCOMPARE(session_->findWindowsOfPid(clock.pid()), QList<qulonglong>{window});
}

QTEST_GUILESS_MAIN(BrokenSkinsTest)
#include "tst_e2e_broken_skins.moc"
