// Skins, sizes and opacity on the real program: a skin in the user's folder chosen from the menu and remembered
// across a restart; a sheet replaced while the clock runs shown on the screen (the time it took printed); a skin
// of PNG sheets, a clear pixel shown black; 200 % with every face pixel a sharp 2 x 2 block and a mark clicked
// where it is shown; the opacity chosen, where a compositor runs, on the window's _NET_WM_WINDOW_OPACITY.
#include "E2eTest.h"
#include "FixtureSheets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;

namespace {

constexpr QSize kScreen(1024, 768);
constexpr QSize kFace(186, 84);
constexpr QRgb kMine = 0xFF306090;
constexpr QRgb kReplaced = 0xFF905030;

// The face pixel (x, y) of the face at the start spot, zoomed by factor, on the screen.
QPoint onScreen(int x, int y, int factor = 1)
{
    return kStartSpot + QPoint(x * factor, y * factor);
}

QImage plainFace(QRgb colour)
{
    QImage face(kFace, QImage::Format_ARGB32);
    face.fill(colour);
    return face;
}

// "#rrggbb" of a colour, for messages.
QString hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

class SkinsTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void userSkinChosenFromTheMenuAndRemembered();
    void replacedSheetShows();
    void pngSkin();
    void doubleSizeSharpAndClicked();
    void opacityOnTheWindow();

private:
    // The options of a start with the user's skins in userData_ and no installed skins.
    ClockProcess::Options options() const;
    // The screen pixel at p once it shows colour; empty, or what it showed.
    QString waitForPixel(QPoint p, QRgb colour) const;
    // Opens the menu on the face and chooses, in the submenu of mnemonic `menu`, the item `down` rows below its
    // first.
    bool chooseInSubmenu(const QString& menu, int down, QString* why);

    std::unique_ptr<QTemporaryDir> userData_;
};

void SkinsTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why, kScreen), qPrintable(why));
}

void SkinsTest::cleanupTestCase()
{
    endSession();
}

void SkinsTest::init()
{
    QVERIFY(newSettingsFolder());
    userData_ = std::make_unique<QTemporaryDir>();
    QVERIFY(userData_->isValid());
}

void SkinsTest::cleanup()
{
    QVERIFY(endClock());
    dropSettingsFolder();
    userData_.reset();
}

ClockProcess::Options SkinsTest::options() const
{
    ClockProcess::Options o = clockOptions();
    o.extraEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), userData_->path());
    o.extraEnvironment.insert(QStringLiteral("XDG_DATA_DIRS"), userData_->path() + QStringLiteral("/none"));
    return o;
}

QString SkinsTest::waitForPixel(QPoint p, QRgb colour) const
{
    return session_->waitForScreen([&](const QImage& screen) {
        const QRgb got = screen.pixel(p) | 0xFF000000u;
        return got == colour ? QString() : QStringLiteral("%1 at %2, not %3").arg(hex(got), pointText(p), hex(colour));
    });
}

bool SkinsTest::chooseInSubmenu(const QString& menu, int down, QString* why)
{
    if (openClockMenu(*session_, onScreen(kPlainFacePoint.x(), kPlainFacePoint.y()), kPatienceMs, why).isEmpty())
        return false;
    // The mnemonic opens the submenu with its first item selected: a second popup beside the menu.
    session_->key(menu);
    if (!waitUntil([&] { return session_->popupWindows().size() >= 2; }, kPatienceMs)) {
        *why = QStringLiteral("the submenu did not open");
        return false;
    }
    for (int i = 0; i < down; ++i)
        session_->key(QStringLiteral("Down"));
    return chooseMenuItem(*session_, QStringLiteral("Return"), kPatienceMs, why);
}

void SkinsTest::userSkinChosenFromTheMenuAndRemembered()
{
    // The user's skin "mine": the fixture sheets with a face of one colour.
    const QString mine = userData_->path() + QStringLiteral("/sekaidokei/skins/mine");
    QVERIFY(QDir().mkpath(mine));
    fixture::writeAllSheets(mine);
    QVERIFY(fixture::writeBmp24(plainFace(kMine), mine + QStringLiteral("/bd.bmp")));

    QString why;
    QVERIFY2(startClock(options(), &why), qPrintable(why));
    const QPoint plain = onScreen(kPlainFacePoint.x(), kPlainFacePoint.y());
    QVERIFY(session_->grabScreen().pixel(plain) != kMine);
    // スキン(&K): the started-in folder's skin first, then "mine".
    QVERIFY2(chooseInSubmenu(QStringLiteral("k"), 1, &why), qPrintable(why));
    QString mismatch = waitForPixel(plain, kMine);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char(' ') + clock_->report()));
    mismatch = waitForRemembered(QStringLiteral("Skin"), mine);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Started again in the same folder: the skin chosen, not the folder's.
    QVERIFY(endClock());
    QVERIFY2(startClock(options(), &why), qPrintable(why));
    mismatch = waitForPixel(plain, kMine);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char(' ') + clock_->report()));
}

void SkinsTest::replacedSheetShows()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    fixture::writeAllSheets(folder.path());
    ClockProcess::Options o = options();
    o.workingDirectory = folder.path();
    QString why;
    QVERIFY2(startClock(o, &why), qPrintable(why));
    const QPoint plain = onScreen(kPlainFacePoint.x(), kPlainFacePoint.y());
    QVERIFY(session_->grabScreen().pixel(plain) != kReplaced);

    // Saved as an editor does: a new file renamed over the old one.
    const QString bd = folder.filePath(QStringLiteral("bd.bmp"));
    QVERIFY(fixture::writeBmp24(plainFace(kReplaced), bd + QStringLiteral(".new")));
    QVERIFY(QFile::remove(bd) && QFile::rename(bd + QStringLiteral(".new"), bd));
    QElapsedTimer shown;
    shown.start();
    const QString mismatch = waitForPixel(plain, kReplaced);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char(' ') + clock_->report()));
    qInfo("the replaced sheet showed after %lld ms", static_cast<long long>(shown.elapsed()));
}

void SkinsTest::pngSkin()
{
    // Every sheet a PNG; the face's pixel at (30, 40) clear, its neighbour opaque.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    fixture::writeAllSheets(folder.path());
    for (const char* sheet : {"bd", "flag", "ns", "nl", "yo"}) {
        const QString bmp = folder.filePath(QString::fromLatin1(sheet) + QStringLiteral(".bmp"));
        QImage image(bmp);
        QVERIFY(!image.isNull());
        if (qstrcmp(sheet, "bd") == 0) {
            image = plainFace(kMine);
            image.setPixel(kPlainFacePoint, qRgba(255, 255, 255, 0));
        }
        QVERIFY(image.save(folder.filePath(QString::fromLatin1(sheet) + QStringLiteral(".png")), "PNG"));
        QVERIFY(QFile::remove(bmp));
    }
    ClockProcess::Options o = options();
    o.arguments = QStringList{QStringLiteral("--skin"), folder.path()};
    QString why;
    QVERIFY2(startClock(o, &why), qPrintable(why));
    QString mismatch = waitForPixel(onScreen(kPlainFacePoint.x() + 1, kPlainFacePoint.y()), kMine);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch + QLatin1Char(' ') + clock_->report()));
    mismatch = waitForPixel(onScreen(kPlainFacePoint.x(), kPlainFacePoint.y()), 0xFF000000);
    QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("clear pixel: ") + mismatch));
}

void SkinsTest::doubleSizeSharpAndClicked()
{
    QString why;
    const qulonglong window = startClock(options(), &why);
    QVERIFY2(window, qPrintable(why));
    // 大きさ(&Z): 100 %, then 200 %.
    QVERIFY2(chooseInSubmenu(QStringLiteral("z"), 1, &why), qPrintable(why));
    QVERIFY2(waitUntil([&] { return session_->geometry(window).client.size() == kFace * 2; }, kPatienceMs),
             qPrintable(session_->geometry(window).toString()));
    QCOMPARE(waitForRemembered(QStringLiteral("Face0/Size"), QStringLiteral("200")), QString());

    // The fixture face's pixels all differ: each shows as a block of 2 x 2 screen pixels of its colour.
    const QImage bd(skin_->filePath(QStringLiteral("bd.bmp")));
    QVERIFY(!bd.isNull());
    const QString mismatch = session_->waitForScreen([&](const QImage& screen) {
        for (int y = 30; y < 50; ++y) {
            for (int x = 20; x < 50; ++x) {
                for (int d = 0; d < 4; ++d) {
                    const QPoint p = onScreen(x, y, 2) + QPoint(d % 2, d / 2);
                    if ((screen.pixel(p) | 0xFF000000u) != (bd.pixel(x, y) | 0xFF000000u))
                        return QStringLiteral("face pixel (%1, %2) at %3: %4, not %5")
                            .arg(x)
                            .arg(y)
                            .arg(pointText(p), hex(screen.pixel(p)), hex(bd.pixel(x, y)));
                }
            }
        }
        return QString();
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The mark of zone 5 (face x 69 to 84, y 62 to 78) clicked on its zoomed place, which at 100 % is no mark.
    QVERIFY(session_->click(onScreen(77, 70, 2)));
    const QString zone = waitForRemembered(QStringLiteral("Face0/Zone"), QStringLiteral("5"));
    QVERIFY2(zone.isEmpty(), qPrintable(zone));
}

void SkinsTest::opacityOnTheWindow()
{
    QString why;
    const qulonglong id = startClock(options(), &why);
    QVERIFY2(id, qPrintable(why));
    // Offered where a compositor shows it.
    OwnedProcess compositor;
    QVERIFY2(session_->startCompositor(compositor, &why), qPrintable(why));
    // 不透明度(&O): 100 %, 90 %, then 75 %.
    QVERIFY2(chooseInSubmenu(QStringLiteral("o"), 2, &why), qPrintable(why));
    const QString window = QString::number(id);
    QString seen;
    const bool set = waitUntil(
        [&] {
            seen = QString::fromLocal8Bit(session_
                                              ->run(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                                              QStringLiteral("_NET_WM_WINDOW_OPACITY")})
                                              .out);
            // 75 % of 0xffffffff, as Qt rounds it.
            return seen.contains(QLatin1String("= 3221225471")) || seen.contains(QLatin1String("= 3221225472"));
        },
        kPatienceMs);
    QVERIFY2(set, qPrintable(seen));
    QCOMPARE(waitForRemembered(QStringLiteral("Face0/Opacity"), QStringLiteral("75")), QString());
}

QTEST_GUILESS_MAIN(SkinsTest)
#include "tst_e2e_skins.moc"
