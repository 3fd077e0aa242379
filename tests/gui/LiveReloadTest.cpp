// The shown skin read again while the clock runs: a sheet saved in place or by renaming a new file over it, a
// language's sheet added and removed, each shown on every face; its folder deleted and made again, watched again; a
// sheet caught broken told in one line (never a box) while the faces keep their last good pictures, and shown once it
// is whole.
#include "GuiFixture.h"

#include "FixtureSheets.h"
#include "model/FaceLayout.h"
#include "ui/SkinWatcher.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace layout = model::face_layout;

namespace {

QImage plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Writes the image as a BMP by renaming a finished file over path, as many editors save.
bool saveByRename(const QImage& image, const QString& path)
{
    const QString temporary = path + QStringLiteral(".part");
    return fixture::writeBmp24(image, temporary) && (!QFile::exists(path) || QFile::remove(path)) &&
           QFile::rename(temporary, path);
}

QRgb weekdayPixel(const ui::ClockFace& face)
{
    return face.faceImage().pixel(layout::kWeekday.Left + 3, layout::kWeekday.Top + 3);
}

} // namespace

class LiveReloadTest : public QObject {
    Q_OBJECT

private slots:
    void savedSheetShowsOnEveryFace_data()
    {
        QTest::addColumn<bool>("byRename");
        QTest::newRow("written in place") << false;
        QTest::newRow("renamed over it") << true;
    }
    void savedSheetShowsOnEveryFace()
    {
        QFETCH(bool, byRename);
        GuiFixture f;
        ui::ClockFace* second = f.program().faces().addFace(&f.clock());
        f.tick();
        const QString bd = QDir(f.path()).filePath(QStringLiteral("bd.bmp"));
        // Saved twice: the second save is followed too, also after a rename replaced the file watched.
        for (const QRgb colour : {0xFF203040u, 0xFF405060u}) {
            const QImage face = plain(layout::kFaceWidth, layout::kFaceHeight, colour);
            QVERIFY(byRename ? saveByRename(face, bd) : fixture::writeBmp24(face, bd));
            QTRY_COMPARE(f.clock().faceImage().pixel(0, 0), colour);
            QCOMPARE(second->faceImage().pixel(0, 0), colour);
        }
        QCOMPARE(f.errors, QStringList());
    }

    void languageSheetAddedAndRemoved()
    {
        // The program speaks Japanese here: its language's subfolder is ja/.
        GuiFixture f;
        f.tick();
        const QRgb own = weekdayPixel(f.clock());
        QVERIFY(QDir(f.path()).mkdir(QStringLiteral("ja")));
        const QString sheet = QDir(f.path()).filePath(QStringLiteral("ja/yo.bmp"));
        QVERIFY(fixture::writeBmp24(plain(layout::kWeekdaysWidth, layout::kWeekdaysHeight, 0xFF00FFFF), sheet));
        QTRY_COMPARE(weekdayPixel(f.clock()), QRgb(0xFF00FFFF));
        QVERIFY(QFile::remove(sheet));
        QTRY_COMPARE(weekdayPixel(f.clock()), own);
    }

    void brokenSheetToldInOneLine()
    {
        GuiFixture f;
        f.tick();
        QSignalSpy problems(&f.program().skin(), &ui::SkinController::skinProblem);
        const QString nl = QDir(f.path()).filePath(QStringLiteral("nl.bmp"));
        const QImage good = f.clock().faceImage().copy();
        {
            QFile file(nl);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("BM half written");
        }
        QTRY_COMPARE(problems.size(), 1);
        const QString line = problems.at(0).at(0).toString();
        QVERIFY2(line.startsWith(QStringLiteral("sekaidokei: ")) && line.contains(QDir::currentPath()) &&
                     !line.contains(QLatin1Char('\n')),
                 qPrintable(line));
        QCOMPARE(f.errors, QStringList()); // no box
        QVERIFY(f.program().faces().facesTicking());
        QCOMPARE(f.clock().faceImage(), good);
        // Whole again: shown.
        const QImage digits = plain(layout::kTimeDigitsWidth, layout::kTimeDigitsHeight, 0xFFFF8000);
        QVERIFY(fixture::writeBmp24(digits, nl));
        QTRY_COMPARE(f.clock().faceImage().pixel(layout::kTimeDigitX[0] + 2, layout::kTimeDigitY + 2),
                     QRgb(0xFFFF8000));
        QCOMPARE(problems.size(), 1);
    }

    void folderDeletedAndMadeAgain()
    {
        // The shown skin's folder deleted and made again (an unpacked copy put in its place) is watched again: its
        // sheets show, and so does the next save of one.
        GuiFixture f;
        QTemporaryDir parent;
        const QString skin = QDir(parent.path()).filePath(QStringLiteral("night"));
        QVERIFY(QDir().mkpath(skin));
        fixture::writeAllSheets(skin);
        QVERIFY(f.program().skin().showSkin(skin));
        f.tick();
        ui::SkinWatcher* watcher = f.program().skin().watcher();
        QSignalSpy changed(watcher, &ui::SkinWatcher::skinChanged);
        QVERIFY(QDir(skin).removeRecursively());
        QTRY_COMPARE(changed.size(), 1); // gone: read, and found missing
        // While it is gone, a change beside it is nothing to read.
        QVERIFY(fixture::writeBmp24(plain(4, 4, 0xFF000000), QDir(parent.path()).filePath(QStringLiteral("x.bmp"))));
        const auto* settle = watcher->findChild<QTimer*>(QStringLiteral("skinSettleTimer"));
        QVERIFY(settle);
        QTRY_VERIFY(settle->isActive());
        QTRY_VERIFY(!settle->isActive());
        QCOMPARE(changed.size(), 1);

        QVERIFY(QDir().mkpath(skin));
        fixture::writeAllSheets(skin);
        QVERIFY(fixture::writeBmp24(plain(layout::kFaceWidth, layout::kFaceHeight, 0xFF123456),
                                    QDir(skin).filePath(QStringLiteral("bd.bmp"))));
        QTRY_COMPARE(f.clock().faceImage().pixel(0, 0), QRgb(0xFF123456));
        QVERIFY(fixture::writeBmp24(plain(layout::kFaceWidth, layout::kFaceHeight, 0xFF654321),
                                    QDir(skin).filePath(QStringLiteral("bd.bmp"))));
        QTRY_COMPARE(f.clock().faceImage().pixel(0, 0), QRgb(0xFF654321));
        QCOMPARE(f.errors, QStringList());
    }

    void burstReadOnce()
    {
        // Three saves in a row are one change: the skin is read once after the folder was still.
        GuiFixture f;
        QSignalSpy changed(f.program().skin().watcher(), &ui::SkinWatcher::skinChanged);
        const QString bd = QDir(f.path()).filePath(QStringLiteral("bd.bmp"));
        for (const QRgb colour : {0xFF010101u, 0xFF020202u, 0xFF030303u})
            QVERIFY(fixture::writeBmp24(plain(layout::kFaceWidth, layout::kFaceHeight, colour), bd));
        QTRY_COMPARE(f.clock().faceImage().pixel(0, 0), QRgb(0xFF030303));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(LiveReloadTest)
#include "LiveReloadTest.moc"
