// Which file of a skin folder each sheet is read from: BMP over PNG, the doubled sheets only as themselves, the
// language subfolder over the skin's own, and what makes a folder a skin.
#include "model/SkinFiles.h"

#include <QTest>

class SkinFilesTest : public QObject {
    Q_OBJECT

private slots:
    void sheetFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("doubled");
        QTest::addColumn<QString>("expected");

        const QString none;
        QTest::newRow("bmp") << QStringList{"bd.bmp"} << none << false << "bd.bmp";
        QTest::newRow("png") << QStringList{"bd.png"} << none << false << "bd.png";
        QTest::newRow("bmp over png") << QStringList{"bd.png", "bd.bmp"} << none << false << "bd.bmp";
        QTest::newRow("no sheet") << QStringList{"flag.bmp", "bd.jpg"} << none << false << "";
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
        QTest::newRow("language without sheet: own doubled")
            << QStringList{"bd@2x.bmp", "en/yo.bmp"} << "en" << true << "bd@2x.bmp";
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

    void languageFolder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en_US") << "en_US"
                               << "en";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "ja";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "pt";
        QTest::newRow("C") << "C"
                           << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("dots") << ".."
                              << "";
    }
    void languageFolder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(model::skin_files::languageFolder(locale), expected);
    }
};

QTEST_GUILESS_MAIN(SkinFilesTest)
#include "SkinFilesTest.moc"
