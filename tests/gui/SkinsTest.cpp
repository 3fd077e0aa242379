// Skins on the running program: a skin chosen from the menu shows on every face at once and is remembered; one that
// cannot be read is reported as at start while the faces keep theirs and tick on; a remembered skin is shown at the
// next start; the user's skins folder is made and opened.
#include "GuiFixture.h"

#include "FixtureSheets.h"
#include "app/Translation.h"
#include "model/AccessKeys.h"
#include "model/FaceLayout.h"
#include "platform/SkinSearch.h"
#include "ui/AppearanceMenus.h"
#include "ui/ClockMenu.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace layout = model::face_layout;

namespace {

constexpr QRgb kNightFace = 0xFF102030;

// A user's skin folder for one test: $XDG_DATA_HOME points into a temporary folder while it lives, and
// $XDG_DATA_DIRS to a folder without skins, so that no installed skin is found.
class UserSkins {
public:
    UserSkins() : saved_(qgetenv("XDG_DATA_HOME")), savedDirs_(qgetenv("XDG_DATA_DIRS"))
    {
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (data_.path() + QStringLiteral("/none")).toLocal8Bit());
    }
    ~UserSkins()
    {
        qputenv("XDG_DATA_HOME", saved_);
        qputenv("XDG_DATA_DIRS", savedDirs_);
    }
    UserSkins(const UserSkins&) = delete;
    UserSkins& operator=(const UserSkins&) = delete;

    // A skin of the fixture sheets whose face is one colour; broken: "missing" (no ns.bmp) or "invalid" (ns.bmp
    // not a picture).
    QString make(const QString& name, const QString& broken = QString()) const
    {
        const QString folder = platform::userSkinsFolder() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        fixture::writeAllSheets(folder);
        QImage face(layout::kFaceWidth, layout::kFaceHeight, QImage::Format_RGB32);
        face.fill(kNightFace);
        fixture::writeBmp24(face, folder + QStringLiteral("/bd.bmp"));
        const QString ns = folder + QStringLiteral("/ns.bmp");
        if (broken == QLatin1String("missing"))
            QFile::remove(ns);
        if (broken == QLatin1String("invalid")) {
            QFile file(ns);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write("not a bitmap");
        }
        return folder;
    }

private:
    QTemporaryDir data_;
    QByteArray saved_;
    QByteArray savedDirs_;
};

// The skins submenu of face's menu, filled as it is when it opens.
ui::SkinMenu* skinMenu(ui::ClockFace& face)
{
    emit face.menu()->aboutToShow();
    auto* menu = qobject_cast<ui::SkinMenu*>(subMenu(face, QStringLiteral("skinMenu")));
    if (!menu)
        qFatal("no skin menu");
    emit menu->aboutToShow();
    return menu;
}

// The skins menu's items as they read, without the marks of their Alt keys ("&night", "夜(&1)"), the ticked one with "
// *".
QStringList listed(ui::ClockFace& face)
{
    QStringList texts;
    for (QAction* action : skinMenu(face)->actions()) {
        if (!action->isSeparator())
            texts << QString(action->text())
                             .remove(QRegularExpression(QStringLiteral("\\(&.\\)$")))
                             .remove(QRegularExpression(QStringLiteral("&(?!&)"))) +
                         (action->isChecked() ? QStringLiteral(" *") : QString());
    }
    return texts;
}

QAction* skinAction(ui::ClockFace& face, const QString& folder)
{
    for (QAction* action : skinMenu(face)->actions()) {
        if (action->data().toString() == folder)
            return action;
    }
    return nullptr;
}

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class SkinsTest : public QObject {
    Q_OBJECT

private slots:
    void chosenFromTheMenu()
    {
        UserSkins skins;
        const QString night = skins.make(QStringLiteral("night"));
        GuiFixture f;
        ui::ClockFace* second = f.program().faces().addFace(&f.clock());
        QVERIFY(second);
        f.tick();
        const QRgb before = f.clock().faceImage().pixel(0, 0);
        QVERIFY(before != kNightFace);

        // The started-in folder first, ticked; then the user's skin.
        QCOMPARE(listed(f.clock()), (QStringList{QDir(f.path()).dirName() + QStringLiteral(" *"),
                                                 QStringLiteral("night"), QStringLiteral("スキンのフォルダーを開く")}));

        QAction* action = skinAction(f.clock(), night);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(f.errors, QStringList());
        for (ui::ClockFace* face : f.program().faces().faces()) {
            QCOMPARE(face->faceImage().pixel(0, 0), kNightFace);
            // Drawn whole: the time's digits are on the new face, not only its background.
            QVERIFY(face->faceImage().pixel(layout::kTimeDigitX[0] + 1, layout::kTimeDigitY + 1) != kNightFace);
        }
        QCOMPARE(f.program().skin().folder(), night);
        QCOMPARE(f.program().settings().skin, std::optional<QString>(night));
        QVERIFY(skinAction(*second, night)->isChecked());
        // A face added later is drawn from the same skin.
        ui::ClockFace* third = f.program().faces().addFace(second);
        f.tick();
        QCOMPARE(third->faceImage().pixel(0, 0), kNightFace);
    }

    void brokenSkinKeepsTheFaces_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("error"); // what the report holds
        QTest::newRow("a sheet missing") << "missing"
                                         << "/night/ns.bmp は開けません";
        QTest::newRow("a sheet not a picture") << "invalid"
                                               << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    }
    void brokenSkinKeepsTheFaces()
    {
        QFETCH(QString, broken);
        QFETCH(QString, error);
        UserSkins skins;
        const QString night = skins.make(QStringLiteral("night"), broken);
        GuiFixture f;
        f.tick();
        const QImage shown = f.clock().faceImage().copy();
        QVERIFY(!f.program().skin().showSkin(night));
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(error), qPrintable(f.errors[0]));
        QCOMPARE(f.clock().faceImage(), shown);
        QCOMPARE(f.program().skin().folder(), QDir::currentPath());
        QCOMPARE(f.program().settings().skin, std::nullopt);
        // Ticking on: the colon changes colour at the next tick.
        QVERIFY(f.program().faces().facesTicking());
        f.tick();
        QVERIFY(f.clock().faceImage() != shown);
        QCOMPARE(f.errors.size(), 1);
    }

    void rememberedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("remembered"); // "@": the skin's folder
        QTest::addColumn<bool>("night");
        QTest::newRow("its folder") << "@" << true;
        QTest::newRow("its name") << "night" << true;
        QTest::newRow("a folder that is gone: the started-in folder") << "/nonexistent/skin" << false;
        QTest::newRow("an unknown name: the started-in folder") << "day" << false;
    }
    void rememberedAtTheNextStart()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, night);
        UserSkins skins;
        const QString folder = skins.make(QStringLiteral("night"));
        model::Settings settings;
        settings.skin = remembered == QLatin1String("@") ? folder : remembered;
        GuiFixture f({}, model::ZoneMode::FixedOffsets, settings);
        f.tick();
        QCOMPARE(f.errors, QStringList());
        QCOMPARE(f.clock().faceImage().pixel(0, 0) == kNightFace, night);
        QCOMPARE(f.program().skin().folder(), night ? folder : QDir::currentPath());
    }

    void goodSkinAfterABrokenStart()
    {
        // The started-in folder lacks a sheet: the faces stand still until a skin that can be read is chosen.
        UserSkins skins;
        const QString night = skins.make(QStringLiteral("night"));
        GuiFixture f([](const QDir& dir) { QFile::remove(dir.filePath(QStringLiteral("yo.bmp"))); });
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(!f.program().faces().facesTicking());
        QCOMPARE(f.clock().zone(), 0);
        QVERIFY(f.program().skin().showSkin(night));
        QVERIFY(f.program().faces().facesTicking());
        QCOMPARE(f.clock().zone(), 1);
        QCOMPARE(f.clock().composer().timeText().size(), std::size_t(4)); // drawn: it ticks
        QCOMPARE(f.clock().faceImage().pixel(0, 0), kNightFace);
    }

    // The skins by the names their skin.ini gives them in the clock's language, else their folders' names, each
    // with an Alt key of its own; the skin shown ticked however it was chosen, also one from a folder the search does
    // not look in.
    void namesAndTicks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("night");
        QTest::addColumn<QString>("open");
        QTest::newRow("Japanese") << "ja_JP"
                                  << "夜"
                                  << "スキンのフォルダーを開く";
        QTest::newRow("English") << "en_US"
                                 << "Night"
                                 << "Open Skins Folder";
    }
    void namesAndTicks()
    {
        QFETCH(QString, locale);
        QFETCH(QString, night);
        QFETCH(QString, open);
        UserSkins skins;
        const QString nightFolder = skins.make(QStringLiteral("night"));
        skins.make(QStringLiteral("plain"));
        skins.make(QStringLiteral("salt"));
        const auto writeIni = [](const QString& folder, const QByteArray& text) {
            QFile file(folder + QStringLiteral("/skin.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        writeIni(nightFolder, "[Skin]\nName=Night\nName[ja]=\xe5\xa4\x9c\n");
        writeIni(platform::userSkinsFolder() + QStringLiteral("/salt"), "Name=Salt & Pepper\n");
        // A skin of its own elsewhere, as --skin path/to/folder chooses one.
        QTemporaryDir elsewhere;
        fixture::writeAllSheets(elsewhere.path());
        writeIni(elsewhere.path(), "Name=Elsewhere\n");

        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        std::optional<app::Translations> english;
        if (locale.startsWith(QLatin1String("en"))) {
            english.emplace(QStringLiteral("en"));
            english->install();
        }
        GuiFixture f;
        const QString here = QDir(f.path()).dirName();
        QCOMPARE(listed(f.clock()), (QStringList{here + QStringLiteral(" *"), night, QStringLiteral("plain"),
                                                 QStringLiteral("Salt & Pepper"), open}));
        // Every item its own key: the folder's item's too.
        QStringList keys;
        for (QAction* action : skinMenu(f.clock())->actions())
            if (!action->isSeparator())
                keys << model::accessKey(action->text());
        QVERIFY2(!keys.contains(QChar()), qPrintable(keys.join(QLatin1Char(','))));
        QCOMPARE(QStringList(keys).removeDuplicates(), 0);

        QVERIFY(f.program().skin().showSkin(nightFolder));
        QCOMPARE(listed(f.clock()), (QStringList{here, night + QStringLiteral(" *"), QStringLiteral("plain"),
                                                 QStringLiteral("Salt & Pepper"), open}));
        QVERIFY(f.program().skin().showSkin(elsewhere.path()));
        QCOMPARE(listed(f.clock()), (QStringList{QStringLiteral("Elsewhere *"), here, night, QStringLiteral("plain"),
                                                 QStringLiteral("Salt & Pepper"), open}));
        // Chosen at start, by its path, too.
        ui::SkinController started(std::nullopt, elsewhere.path());
        emit started.menu()->aboutToShow();
        QCOMPARE(started.menu()->actions().front()->data().toString(), QDir::cleanPath(elsewhere.path()));
        QVERIFY(started.menu()->actions().front()->isChecked());
        QLocale::setDefault(saved);
    }

    void skinsFolderMadeAndOpened()
    {
        UserSkins skins;
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        GuiFixture f;
        QVERIFY(!QDir(platform::userSkinsFolder()).exists());
        QAction* open = skinMenu(f.clock())->findChild<QAction*>(QStringLiteral("openSkinsFolderAction"));
        QVERIFY(open);
        open->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(QDir(platform::userSkinsFolder()).exists());
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(platform::userSkinsFolder())});
    }
};

QTEST_MAIN(SkinsTest)
#include "SkinsTest.moc"
