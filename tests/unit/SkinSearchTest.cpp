// The skin search on temporary folders: the started-in folder first where it holds the five sheets, then the user's
// skins by name, then the installed ones in the data folders' order, each folder once; and what a --skin value or a
// remembered Skin= names.
#include "platform/SkinSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A folder under root holding the given sheet files (empty files: the search looks at names only).
void makeFolder(const QDir& root, const QString& path, const QStringList& files)
{
    // mkpath makes the missing parents too, so "user/alpha" needs no "user" first, and it succeeds
    // on a folder that is already there, as "here" is in order().
    QVERIFY(root.mkpath(path));
    for (const QString& file : files) {
        // Opening for writing is enough to make the empty file; the QFile closes at the end of
        // each turn.
        QFile f(root.filePath(path + QLatin1Char('/') + file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
}

// The order matters to order(), which takes mid(1) of this list for its partial folders, so those
// lack bd.bmp and hold the other four.
const QStringList kFive{"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp", "yo.bmp"};

// "kind:name" for each skin, the way the table writes them.
QStringList listed(const std::vector<platform::Skin>& skins)
{
    QStringList out;
    for (const platform::Skin& s : skins) {
        const char* kind = s.kind == platform::Skin::Kind::StartedIn ? "started"
                           : s.kind == platform::Skin::Kind::User    ? "user"
                                                                     : "installed";
        out.append(QString::fromLatin1(kind) + QLatin1Char(':') + s.name);
    }
    return out;
}

} // namespace

// Each test with a _data partner runs once for every row there. The tests that need folders build
// them under a temporary root of their own, removed when the run ends, so no row sees another's
// skins.
class SkinSearchTest : public QObject {
    Q_OBJECT

private slots:
    void order_data()
    {
        // Folders under the temporary root: "here" is the started-in folder, "user" the user's skins, "sys1" and
        // "sys2" two installed folders in that order.
        QTest::addColumn<QStringList>("skins");   // folders that hold the five sheets
        QTest::addColumn<QStringList>("partial"); // folders that hold four
        QTest::addColumn<QString>("startedIn");
        QTest::addColumn<QStringList>("expected");

        // The user's skins are given as zeta, alpha and expected as alpha, zeta, so the order must
        // come from the search and not from the order the folders were made in.
        QTest::newRow("all kinds in order")
            << QStringList{"here", "user/zeta", "user/alpha", "sys1/default", "sys2/night"} << QStringList{} << "here"
            << QStringList{"started:here", "user:alpha", "user:zeta", "installed:default", "installed:night"};
        QTest::newRow("started-in without the five sheets left out")
            << QStringList{"user/mine"} << QStringList{"here"} << "here" << QStringList{"user:mine"};
        QTest::newRow("partial skins left out")
            << QStringList{"sys1/default"} << QStringList{"user/broken"} << "here" << QStringList{"installed:default"};
        // The started-in folder is also met in sys1. It keeps its first place and the kind
        // "started", and does not come again as "installed:default".
        QTest::newRow("started in an installed skin: listed once, first")
            << QStringList{"sys1/default", "sys1/night"} << QStringList{} << "sys1/default"
            << QStringList{"started:default", "installed:night"};
        // Only the same folder met twice counts as a repeat; two folders that share a name are
        // both kept.
        QTest::newRow("same name user and installed: both, the user's first")
            << QStringList{"user/night", "sys2/night"} << QStringList{} << "here"
            << QStringList{"user:night", "installed:night"};
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "here" << QStringList{};
    }
    void order()
    {
        QFETCH(QStringList, skins);
        QFETCH(QStringList, partial);
        QFETCH(QString, startedIn);
        QFETCH(QStringList, expected);
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        // Made empty for every row, so a row that starts in "here" without listing it has a folder
        // that exists but holds no sheets.
        root.mkpath(QStringLiteral("here"));
        for (const QString& s : skins)
            makeFolder(root, s, kFive);
        for (const QString& s : partial)
            makeFolder(root, s, kFive.mid(1));
        // "missing" is never made, and in several rows "user", "sys1" or "sys2" is not there
        // either: a folder that does not exist must add nothing and leave the order of the others
        // alone.
        const std::vector<platform::Skin> found =
            platform::findSkins(root.filePath(startedIn), root.filePath(QStringLiteral("user")),
                                {root.filePath(QStringLiteral("sys1")), root.filePath(QStringLiteral("missing")),
                                 root.filePath(QStringLiteral("sys2"))});
        QCOMPARE(listed(found), expected);
        for (const platform::Skin& s : found)
            QVERIFY2(QDir::isAbsolutePath(s.folder) && QDir(s.folder).exists(), qPrintable(s.folder));
    }

    void named_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // relative to the root; empty: none
        QTest::newRow("name of a user's skin") << "night"
                                               << "user/night";
        QTest::newRow("name of an installed skin") << "default"
                                                   << "sys/default";
        QTest::newRow("unknown name") << "nosuch"
                                      << "";
        // "loose" lies outside both folders searched, so it is in no list of skins and can only be
        // found as a path relative to the root.
        QTest::newRow("relative folder") << "loose"
                                         << "loose";
        QTest::newRow("folder with a slash") << "./user/night"
                                             << "user/night";
        // The temporary root is known only at run time, so a leading @ stands for it here and
        // named() puts the real path in.
        QTest::newRow("absolute folder") << "@/sys/default"
                                         << "sys/default";
        QTest::newRow("folder that is missing") << "./gone"
                                                << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void named()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        makeFolder(root, QStringLiteral("user/night"), kFive);
        makeFolder(root, QStringLiteral("sys/default"), kFive);
        makeFolder(root, QStringLiteral("loose"), kFive);
        const std::vector<platform::Skin> skins = platform::findSkins(QString(), root.filePath(QStringLiteral("user")),
                                                                      {root.filePath(QStringLiteral("sys"))});
        if (text.startsWith(QLatin1Char('@')))
            text = root.path() + text.mid(1);
        // The last argument is the folder that relative values are resolved against; the test
        // passes its root, so the result does not hang on the directory the test is run from.
        const std::optional<QString> folder = platform::skinFolderNamed(text, skins, root.path());
        if (expected.isEmpty()) {
            // value_or lets the message be built whether or not a folder came back.
            QVERIFY2(!folder, qPrintable(folder.value_or(QString())));
        } else {
            QVERIFY(folder);
            // The result must come back cleaned: "./user/night" has to give the root's
            // "user/night" with no "./" left in it.
            QCOMPARE(*folder, QDir::cleanPath(root.filePath(expected)));
        }
    }

    void dataFolders_data()
    {
        QTest::addColumn<QByteArray>("dataDirs");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("unset") << QByteArray()
                               << QStringList{"/usr/local/share/sekaidokei/skins", "/usr/share/sekaidokei/skins"};
        // Split at the colons this is "/opt/b", "rel/x", "/opt/a/" and an empty last part. The
        // relative and the empty part give no folder, the slash after "a" is not doubled, and b
        // stays before a because the order is not sorted.
        QTest::newRow("given order, relative ignored")
            << QByteArray("/opt/b:rel/x:/opt/a/:") << QStringList{"/opt/b/sekaidokei/skins", "/opt/a/sekaidokei/skins"};
    }
    void dataFolders()
    {
        QFETCH(QByteArray, dataDirs);
        QFETCH(QStringList, expected);
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        // A null array, as in the first row, means the variable is taken away altogether, which is
        // not the same as setting it to an empty value.
        if (dataDirs.isNull())
            qunsetenv("XDG_DATA_DIRS");
        else
            qputenv("XDG_DATA_DIRS", dataDirs);
        const QStringList folders = platform::installedSkinsFolders();
        qputenv("XDG_DATA_DIRS", saved);
        // Compared only after the environment has been written again, since a failing QCOMPARE
        // returns at once and would leave the row's value to the tests that follow.
        QCOMPARE(folders, expected);
    }

    // The menu's names: each skin's skin.ini in the language the clock speaks, else the folder's name; the name that
    // --skin finds it by stays the folder's.
    void titles_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected"); // name=title, in the menu's order
        // The order follows the folders' names, not the titles: 夜 stays between big and plain.
        QTest::newRow("Japanese") << "ja_JP" << QStringList{"big=big", "night=夜", "plain=plain", "salt=Salt & Pepper"};
        QTest::newRow("English") << "en_US"
                                 << QStringList{"big=big", "night=Night", "plain=plain", "salt=Salt & Pepper"};
    }
    void titles()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        QTemporaryDir tmp;
        const QDir root(tmp.path());
        for (const char* skin : {"user/night", "user/plain", "user/salt", "user/big"})
            makeFolder(root, QLatin1String(skin), kFive);
        // The file is closed when the lambda returns, so its text is on the disk before findSkins
        // reads it.
        const auto write = [&](const QString& path, const QByteArray& text) {
            QFile file(root.filePath(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        // ja_JP must take Name[ja] by its language alone; en_US has no entry of its own here and
        // falls back to the plain Name.
        write(QStringLiteral("user/night/skin.ini"), "[Skin]\nName=Night\nName[ja]=\xe5\xa4\x9c\n");
        // No [Skin] line here, yet the name must still be read, and its ampersand must come
        // through unchanged.
        write(QStringLiteral("user/salt/skin.ini"), "Name=Salt & Pepper\n");
        // Larger than any name needs: no skin.ini.
        write(QStringLiteral("user/big/skin.ini"), "Name=Big\n" + QByteArray(70 * 1024, '#'));
        // A default-made QLocale holds the current default, which is put back straight after the
        // search, before any comparison can leave the test early. The titles must therefore be
        // chosen inside findSkins.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        const std::vector<platform::Skin> skins = platform::findSkins(QString(), root.filePath("user"), {});
        QLocale::setDefault(saved);
        QStringList got;
        for (const platform::Skin& skin : skins)
            got << skin.name + QLatin1Char('=') + skin.title;
        QCOMPARE(got, expected);
        // Looked up by the folder's name even though the title is now 夜 or Night.
        QCOMPARE(platform::skinFolderNamed(QStringLiteral("night"), skins), std::optional(root.filePath("user/night")));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc must be included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SkinSearchTest)
#include "SkinSearchTest.moc"
