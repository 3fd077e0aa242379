// Which file of a skin folder each sheet is read from: BMP over PNG, the doubled sheets only as themselves, the
// language subfolder over the skin's own, and what makes a folder a skin.
#include "model/SkinFiles.h"

#include <QTest>

// The choice of sheets, languages and names is tested on plain lists of file names and texts, so
// no skin folder is needed. The functions build on one idea: sheetLanguage turns a locale into a
// language, languageFolders turns that into folders in order of preference, and sheetFile takes a
// sheet from the first folder that has it. The tests call each function on its own, so a change in
// the order of folders has to be made in the rows of both languageFolders and sheetFile.
class SkinFilesTest : public QObject {
    Q_OBJECT

private slots:
    void sheetFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<QString>("expected");

        // A null string stands for no language. An empty expected text means that no file is
        // found.
        const QString none;
        QTest::newRow("bmp") << QStringList{"bd.bmp"} << none << false << "bd.bmp";
        QTest::newRow("png") << QStringList{"bd.png"} << none << false << "bd.png";
        QTest::newRow("bmp over png") << QStringList{"bd.png", "bd.bmp"} << none << false << "bd.bmp";
        QTest::newRow("no sheet") << QStringList{"flag.bmp", "bd.jpg"} << none << false << "";
        // Names are compared with their case: neither BD.BMP nor bd.PNG counts as a sheet.
        QTest::newRow("case as written") << QStringList{"BD.BMP", "bd.PNG"} << none << false << "";
        QTest::newRow("another sheet's doubled only") << QStringList{"bd@2x.bmp"} << none << false << "";
        QTest::newRow("doubled") << QStringList{"bd.bmp", "bd@2x.png"} << none << true << "bd@2x.png";
        QTest::newRow("doubled bmp over png") << QStringList{"bd@2x.png", "bd@2x.bmp"} << none << true << "bd@2x.bmp";
        QTest::newRow("doubled missing: none, not the single") << QStringList{"bd.bmp"} << none << true << "";
        QTest::newRow("language over own") << QStringList{"bd.bmp", "en/bd.png"} << "en" << false << "en/bd.png";
        QTest::newRow("language absent: own") << QStringList{"bd.bmp", "de/bd.bmp"} << "en" << false << "bd.bmp";
        QTest::newRow("no language: subfolder unused")
            << QStringList{"bd.bmp", "en/bd.bmp"} << none << false << "bd.bmp";
        QTest::newRow("language doubled")
            << QStringList{"bd@2x.bmp", "en/bd.bmp", "en/bd@2x.bmp"} << "en" << true << "en/bd@2x.bmp";
        QTest::newRow("language single hides own doubled")
            << QStringList{"bd.bmp", "bd@2x.bmp", "en/bd.bmp"} << "en" << true << "";
        // The folder is chosen for each sheet by itself: en holds yo but not bd, so bd still comes
        // from the skin's own.
        QTest::newRow("language without sheet: own doubled")
            << QStringList{"bd@2x.bmp", "en/yo.bmp"} << "en" << true << "bd@2x.bmp";
        // Another language: its region's folder, its language's, then English, then the skin's own.
        const QStringList everyFolder{"bd.bmp", "en/bd.bmp", "zh/bd.bmp", "zh_TW/bd.bmp", "de/bd.png"};
        QTest::newRow("region's own") << everyFolder << "zh_TW" << false << "zh_TW/bd.bmp";
        // The folders tried are zh_HK, zh and en; the first does not exist, and zh_TW is not tried
        // for another region.
        QTest::newRow("region falls to its language") << everyFolder << "zh_HK" << false << "zh/bd.bmp";
        // The folder counts before the format: a PNG in de wins over the BMP files in en and in
        // the skin's own folder.
        QTest::newRow("language's own, as png") << everyFolder << "de_DE" << false << "de/bd.png";
        QTest::newRow("no sheet of its own: English") << everyFolder << "fr_FR" << false << "en/bd.bmp";
        QTest::newRow("nor English: the skin's own")
            << QStringList{"bd.bmp", "de/bd.bmp"} << "fr_FR" << false << "bd.bmp";
        QTest::newRow("Japanese: the skin's own, not English")
            << QStringList{"bd.bmp", "en/bd.bmp"} << "ja_JP" << false << "bd.bmp";
        QTest::newRow("English of a region") << QStringList{"bd.bmp", "en/bd.bmp"} << "en_GB" << false << "en/bd.bmp";
        // The rule holds between language folders too: de has the single sheet, so the doubled one
        // in en is not used.
        QTest::newRow("language single hides English doubled")
            << QStringList{"bd@2x.bmp", "de/bd.bmp", "en/bd@2x.bmp"} << "de_DE" << true << "";
        // Neither fr_FR nor fr has the sheet, so en decides, and its doubled sheet wins over the
        // skin's own.
        QTest::newRow("English doubled for a language with none")
            << QStringList{"bd.bmp", "bd@2x.bmp", "en/bd.bmp", "en/bd@2x.bmp"} << "fr_FR" << true << "en/bd@2x.bmp";
    }
    void sheetFile()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, language);
        QFETCH(bool, doubled);
        QFETCH(QString, expected);
        QCOMPARE(model::skin_files::sheetFile(names, QStringLiteral("bd"), language, doubled), expected);
    }

    void holdsAllSheets_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("expected");
        // All five sheets must lie in the skin's own folder at single size, each as BMP or PNG. A
        // language folder or a doubled sheet cannot fill a gap, as the rows below show.
        QTest::newRow("five bmp") << QStringList{"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp", "yo.bmp"} << true;
        QTest::newRow("mixed formats") << QStringList{"bd.png", "flag.bmp", "ns.png", "nl.bmp", "yo.png"} << true;
        QTest::newRow("one missing") << QStringList{"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp"} << false;
        QTest::newRow("only in language folder")
            << QStringList{"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp", "en/yo.bmp"} << false;
        QTest::newRow("only doubled") << QStringList{"bd.bmp", "flag.bmp", "ns.bmp", "nl.bmp", "yo@2x.bmp"} << false;
        QTest::newRow("empty") << QStringList{} << false;
    }
    void holdsAllSheets()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, expected);
        QCOMPARE(model::skin_files::holdsAllSheets(names), expected);
    }

    void sheetLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US"
                               << "en_US";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "ja_JP";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt_BR";
        // Everything from the dot on is dropped, so the encoding and the modifier never become
        // part of a folder name.
        QTest::newRow("encoding and modifier") << "de_DE.UTF-8@euro"
                                               << "de_DE";
        QTest::newRow("script") << "zh_Hant_TW"
                                << "zh_Hant_TW";
        // The result is used as a folder name, so a text with a slash gives no language at all,
        // rather than its leading de.
        QTest::newRow("a path") << "de/../x"
                                << "";
        // The C locale names no language, so the skin's own sheets are used, as for an empty text.
        QTest::newRow("C") << "C"
                           << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("dots") << ".."
                              << "";
    }
    void sheetLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(model::skin_files::sheetLanguage(locale), expected);
    }

    void languageFolders_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("zh_TW") << "zh_TW" << QStringList{"zh_TW", "zh", "en"};
        QTest::newRow("pt_BR") << "pt_BR" << QStringList{"pt_BR", "pt", "en"};
        QTest::newRow("de") << "de" << QStringList{"de", "en"};
        // English is already the fallback, so en stands once in the list and not twice.
        QTest::newRow("en_US") << "en_US" << QStringList{"en_US", "en"};
        // Japanese has no en at the end: a sheet missing in both folders comes from the skin's
        // own, not from the English ones.
        QTest::newRow("ja_JP") << "ja_JP" << QStringList{"ja_JP", "ja"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void languageFolders()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QCOMPARE(model::skin_files::languageFolders(language), expected);
    }

    void skinName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // There is no Name[zh_CN], Name[de] or Name[en], so the rows below can show each step from
        // region to language to the plain Name.
        const QString all = QStringLiteral("[Skin]\nName=Night\nName[ja]=夜\nName[zh]=夜晚\nName[zh_TW]=夜間\n");
        QTest::newRow("Japanese") << all << "ja_JP"
                                  << "夜";
        QTest::newRow("the region's own") << all << "zh_TW"
                                          << "夜間";
        QTest::newRow("the language's, for another region") << all << "zh_CN"
                                                            << "夜晚";
        QTest::newRow("none of the language: Name=") << all << "de"
                                                     << "Night";
        QTest::newRow("no language") << all << ""
                                     << "Night";
        QTest::newRow("English: Name=") << all << "en_US"
                                        << "Night";
        // A Name before any group header counts. Comment lines starting with # or ; are passed
        // over, and the spaces around key and value and the carriage return are dropped, while the
        // space inside the name stays.
        QTest::newRow("no group, spaces and comments, CRLF") << "# a skin\r\n; of mine\r\n\r\n  Name = Ocean blue \r\n"
                                                             << "ja"
                                                             << "Ocean blue";
        // The group matters once there is one: the Name under [Author] comes first in the text but
        // is skipped.
        QTest::newRow("another group's Name= is not the skin's") << "[Author]\nName=Someone\n[Skin]\nName=Mine\n"
                                                                 << "ja"
                                                                 << "Mine";
        QTest::newRow("the first of two") << "Name=First\nName=Second\n"
                                          << "ja"
                                          << "First";
        // An empty translation counts as missing, so the skin is not left without a name to show.
        QTest::newRow("an empty name in the language: Name=") << "Name=Mine\nName[ja]=\n"
                                                              << "ja"
                                                              << "Mine";
        QTest::newRow("no name") << "[Skin]\nAuthor=Someone\n"
                                 << "ja"
                                 << "";
        // Bytes that are no ini text give an empty name, the same answer as a file without a Name.
        QTest::newRow("not an ini file") << "BM\x01\x02garbage"
                                         << "ja"
                                         << "";
    }
    void skinName()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QCOMPARE(model::skin_files::skinName(text, language), expected);
    }
};

QTEST_GUILESS_MAIN(SkinFilesTest)
#include "SkinFilesTest.moc"
