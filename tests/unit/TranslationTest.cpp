// The language the program speaks: which translation a list of the user's languages chooses, what the real program
// prints under each locale's environment, that Qt's own texts come in the same language, and the texts made outside
// the windows (errors, the settings file's problems, the default message, the places' names) in each language.
#include "app/Translation.h"
#include "face/PictureErrors.h"
#include "model/Places.h"
#include "model/Real48.h"
#include "model/Settings.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Checks the language choice at three depths: the bare choice made from two lists, the output of
// the real program started under a prepared environment, and texts made inside this process once a
// translation is installed. A slot ending in _data fills a table, and Qt Test runs its partner
// once per row, fetching values by column name. An empty language or choice stands for the
// Japanese source texts, so it is an expected answer and not a failure. Installed translations act
// on the whole process, so tests keep them in local objects that end with the row and leave the
// next one to start from the source texts.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void chosenTranslation_data();
    void chosenTranslation();
    void programFollowsTheEnvironment_data();
    void programFollowsTheEnvironment();
    void translationsAreBuiltIn();
    void qtTextsInTheSameLanguage_data();
    void qtTextsInTheSameLanguage();
    void textsMadeOutsideTheWindows_data();
    void textsMadeOutsideTheWindows();
    void settingsReportInEachLanguage_data();
    void settingsReportInEachLanguage();
    void placesInEnglishAreTheirEnglishNames();
};

namespace {

// With this list a row can end in only two ways, English or the source texts, which isolates the
// fallback rule from the matching of regions and scripts.
const QStringList kEnglishOnly{QStringLiteral("en")};
// Japanese is absent because it is the source language and needs no translation. Rows pass this
// list in as the available translations, so their results do not hang on what is built in.
const QStringList kShipped{"de", "en", "es", "fr", "ko", "pt_BR", "zh_CN", "zh_TW"};

// The program's translation into language installed for the object's life; nothing for the source texts.
class Speaking {
public:
    // An empty language installs nothing, so Japanese rows can use the same code as the others.
    // The object must be a named local: an unnamed temporary would end at its own semicolon,
    // before any text is made.
    explicit Speaking(const QString& language)
    {
        if (language.isEmpty())
            return;
        translations_.emplace(language);
        // A missing translation ends the whole run here. Otherwise the texts would fall back to
        // Japanese and the comparisons would fail without showing the cause.
        if (!translations_->loaded())
            qFatal("no translation into %s is built in", qPrintable(language));
        translations_->install();
    }

private:
    // Optional because the source texts have no translation object at all. It is filled in place
    // by the constructor and destroyed together with this object.
    std::optional<app::Translations> translations_;
};

} // namespace

void TranslationTest::chosenTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages"); // as QLocale::uiLanguages() gives them
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen"); // empty: the Japanese source texts

    // What Qt 6.4 makes of LANG alone.
    QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << kEnglishOnly << "en";
    QTest::newRow("en_GB") << QStringList{"en-GB", "en-Latn-GB", "en"} << kEnglishOnly << "en";
    // Japanese among the user's languages is a match in its own right that yields the empty
    // choice, although English is available.
    QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << kEnglishOnly << "";
    QTest::newRow("ja alone") << QStringList{"ja"} << kEnglishOnly << "";
    // C and POSIX count as a request for the source texts, unlike a real language the program
    // lacks, which gets English.
    QTest::newRow("C") << QStringList{"C"} << kEnglishOnly << "";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << kEnglishOnly << "";
    // A language without a translation of its own shows English.
    QTest::newRow("de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << kEnglishOnly << "en";
    QTest::newRow("zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << kEnglishOnly << "en";
    // Entries may also come in the form fr_CA. Here French is not available, so the answer is
    // still English.
    QTest::newRow("written with underscores") << QStringList{"fr_CA"} << kEnglishOnly << "en";
    // LANGUAGE lists several, most wanted first: the first the program speaks wins.
    QTest::newRow("LANGUAGE=de:ja") << QStringList{"de", "de-Latn-DE", "de-DE", "ja", "ja-Jpan-JP", "ja-JP"}
                                    << kEnglishOnly << "";
    QTest::newRow("LANGUAGE=fr:ja:en") << QStringList{"fr", "ja", "en"} << kEnglishOnly << "";
    // English wins here as a listed language standing before Japanese, not as the fallback.
    QTest::newRow("LANGUAGE=de:en:ja") << QStringList{"de", "en", "ja"} << kEnglishOnly << "en";
    QTest::newRow("LANGUAGE=en:ja") << QStringList{"en", "en-Latn-US", "en-US", "ja"} << kEnglishOnly << "en";
    // C ends the search just as Japanese does, so the "en" after it is not reached.
    QTest::newRow("C before English") << QStringList{"C", "en"} << kEnglishOnly << "";
    // Translations of a region and of a language: the most particular one that is there.
    const QStringList portuguese{"en", "pt", "pt_BR"};
    QTest::newRow("pt_BR with its own") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << portuguese << "pt_BR";
    // Neither "pt-PT" nor "pt-Latn-PT" has a translation, so the third entry, "pt", decides.
    // Brazil's is available too but is not taken while the plain language is there.
    QTest::newRow("pt_PT with the language's") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << portuguese << "pt";
    QTest::newRow("pt_PT, only Brazil's there")
        << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << QStringList{"en", "pt_BR"} << "pt_BR";
    // Another region's translation of the same language in the same script, where a region has none of its own.
    QTest::newRow("zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << kShipped << "zh_CN";
    QTest::newRow("zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << kShipped << "zh_TW";
    // The list holds no bare "zh", so the link to Taiwan's translation has to come from the
    // script: Hant is Traditional, as in Taiwan, while the Hans of the Singapore row leads to
    // zh_CN.
    QTest::newRow("zh_HK reads Taiwan's") << QStringList{"zh-HK", "zh-Hant-HK"} << kShipped << "zh_TW";
    QTest::newRow("zh_MO reads Taiwan's") << QStringList{"zh-MO", "zh-Hant-MO"} << kShipped << "zh_TW";
    QTest::newRow("zh_SG reads the mainland's") << QStringList{"zh-SG", "zh-Hans-SG"} << kShipped << "zh_CN";
    // With neither region nor script given, Simplified is assumed, although both Chinese
    // translations are available.
    QTest::newRow("zh alone is Simplified") << QStringList{"zh"} << kShipped << "zh_CN";
    // Sharing a language is not enough: a Traditional reader is given English rather than the
    // Simplified text of zh_CN.
    QTest::newRow("Traditional without Taiwan's")
        << QStringList{"zh-HK", "zh-Hant-HK"} << QStringList{"en", "zh_CN"} << "en";
    QTest::newRow("pt_PT among all") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << kShipped << "pt_BR";
    QTest::newRow("de_AT") << QStringList{"de-AT", "de-Latn-AT", "de"} << kShipped << "de";
    QTest::newRow("fr_CA") << QStringList{"fr-CA", "fr-Latn-CA", "fr"} << kShipped << "fr";
    QTest::newRow("es_MX") << QStringList{"es-MX", "es-Latn-MX", "es"} << kShipped << "es";
    QTest::newRow("ko_KR") << QStringList{"ko-KR", "ko-Kore-KR", "ko"} << kShipped << "ko";
    QTest::newRow("nl_NL speaks English") << QStringList{"nl-NL", "nl-Latn-NL", "nl"} << kShipped << "en";
    QTest::newRow("LANGUAGE=de:en") << QStringList{"de", "en"} << kShipped << "de";
    QTest::newRow("LANGUAGE=nl:fr") << QStringList{"nl", "fr"} << kShipped << "fr";
    QTest::newRow("de with its own") << QStringList{"de-DE", "de-Latn-DE", "de"} << QStringList{"de", "en"} << "de";
    // German is available, but Japanese stands first, so the empty choice must not be mistaken for
    // "nothing found yet, go on".
    QTest::newRow("Japanese before a translation") << QStringList{"ja", "de"} << QStringList{"de", "en"} << "";
    // Without an English translation a language the program does not speak gets the source texts.
    QTest::newRow("nothing built in") << QStringList{"de-DE", "de"} << QStringList{} << "";
    // An empty list names no language, not even C, so it gets English and not the source texts.
    QTest::newRow("no languages at all") << QStringList{} << kEnglishOnly << "en";
}

void TranslationTest::chosenTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);
    // Both lists come from the row, so this test needs no locale set up and installs no
    // translation.
    QCOMPARE(app::chosenTranslation(uiLanguages, available), chosen);
}

void TranslationTest::programFollowsTheEnvironment_data()
{
    // The values are kept apart from the expected line so that a row can set several variables and
    // show which one outranks the others.
    QTest::addColumn<QStringList>("environment"); // NAME=value; LANGUAGE, LC_ALL, LC_MESSAGES and LANG unset first
    QTest::addColumn<QString>("firstLine");       // of --help

    const QString english = QStringLiteral("Usage: sekaidokei [OPTION]...");
    const QString japanese = QStringLiteral("使い方: sekaidokei [オプション]...");
    const QString german = QStringLiteral("Aufruf: sekaidokei [OPTION]...");
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << english;
    QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << japanese;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << japanese;
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << japanese;
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << japanese;
    // With all four variables unset the program behaves as under LANG=C and prints Japanese.
    QTest::newRow("no locale at all") << QStringList{} << japanese;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << german;
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << japanese;
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=en_GB.UTF-8"} << english;
    // LC_ALL outranks LANG even when it names the C locale, so English in LANG has no effect.
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_ALL=C"} << japanese;
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=en"} << english;
    // The same LANGUAGE value gives Japanese in the table above, where only English is available.
    // The real program has a German translation, so its first entry wins.
    QTest::newRow("LANGUAGE=de:ja") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de:ja"} << german;
    QTest::newRow("LANGUAGE=ja:de") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=ja:de"} << japanese;
    QTest::newRow("LANGUAGE=de:en") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de:en"} << german;
    // French puts a no-break space before the colon. It is written as an escape because it looks
    // like a plain space, which would fail the comparison.
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"}
                                      << QStringLiteral("Usage\u00a0: sekaidokei [OPTION]...");
    QTest::newRow("LANG=es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"}
                                      << QStringLiteral("Uso: sekaidokei [OPCIÓN]...");
    QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"LANG=pt_PT.UTF-8"}
                                      << QStringLiteral("Uso: sekaidokei [OPÇÃO]...");
    QTest::newRow("LANG=zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"}
                                      << QStringLiteral("用法：sekaidokei [选项]...");
    // Hong Kong gets Traditional characters, 選項 where the row for zh_CN has 选项, which shows the
    // script rule at work in the real program.
    QTest::newRow("LANG=zh_HK.UTF-8") << QStringList{"LANG=zh_HK.UTF-8"}
                                      << QStringLiteral("用法：sekaidokei [選項]...");
    QTest::newRow("LANG=ko_KR.UTF-8") << QStringList{"LANG=ko_KR.UTF-8"}
                                      << QStringLiteral("사용법: sekaidokei [옵션]...");
    QTest::newRow("LANG=nl_NL.UTF-8") << QStringList{"LANG=nl_NL.UTF-8"} << english;
    // A locale Qt does not know is no C locale: English.
    QTest::newRow("LANG=xx_YY.FOO@bar") << QStringList{"LANG=xx_YY.FOO@bar"} << english;
    QTest::newRow("LC_ALL=xx over LANG=C") << QStringList{"LANG=C", "LC_ALL=xx_YY"} << english;
}

// The real program's --help, printed before the application exists: the language chosen from the environment.
void TranslationTest::programFollowsTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    // The child keeps the rest of the test's environment, such as search paths it may need to
    // start. The four language variables are taken out first, or the locale of the machine running
    // the test would leak into rows that leave them unset.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // The first section is the name and everything after the first equals sign is the value, so
    // LANG=ja_JP.UTF-8 sets LANG to ja_JP.UTF-8, and a further equals sign would stay in the
    // value.
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(env);
    // SEKAIDOKEI_PROGRAM must be defined by the build as a string literal, because QStringLiteral
    // works on literals only.
    program.start(QStringLiteral(SEKAIDOKEI_PROGRAM), {QStringLiteral("--help")});
    // False means the program could not start, or had not ended within 30 seconds. The error
    // string tells which, and the test stops here before reading an exit code that would mean
    // nothing.
    QVERIFY2(program.waitForFinished(30000), qPrintable(program.errorString()));
    QCOMPARE(program.exitCode(), 0);
    // The output is decoded as UTF-8 whatever the child's locale, so even under LANG=C the
    // Japanese line must arrive as UTF-8. Only the text before the first line break is compared.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0), firstLine);
}

void TranslationTest::translationsAreBuiltIn()
{
    // English has to be present because it is the fallback for languages the program does not
    // speak.
    QVERIFY(app::availableTranslations().contains(QStringLiteral("en")));
    QVERIFY(app::Translations(QStringLiteral("en")).loaded());
    // The source texts need none, and a language the program does not speak has none.
    QVERIFY(!app::Translations(QString()).loaded());
    QVERIFY(!app::Translations(QStringLiteral("xx")).loaded());
}

void TranslationTest::qtTextsInTheSameLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel"); // a message box's button
    QTest::addColumn<QString>("undo");   // a text field's menu

    // Qt's own source texts are English, so Japanese, the program's source language, is the one
    // that needs a translation from Qt.
    QTest::newRow("Japanese") << QString() << QStringLiteral("キャンセル") << QStringLiteral("元に戻す(&U)");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Cancel") << QStringLiteral("&Undo");
}

// Qt's own translations come from Qt's folder (package qt6-translations-l10n, which the program's run packages name).
void TranslationTest::qtTextsInTheSameLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QFETCH(QString, undo);
    // Translations is used directly, since Speaking installs nothing for an empty language. Here
    // the empty language must still bring in Qt's Japanese texts, although it loads no translation
    // of the program's own.
    app::Translations translations(language);
    translations.install();
    // The context and English source text must match Qt's own exactly. A lookup that finds nothing
    // returns the source text, so the English row would pass even without a translator, and the
    // Japanese row is the one that proves Qt's translation was found.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
}

void TranslationTest::textsMadeOutsideTheWindows_data()
{
    QTest::addColumn<QString>("language");
    // A key that picks the branch in the test below; it is not shown to the user.
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");

    const QString en = QStringLiteral("en");
    // The Japanese text uses half-width katakana. Full-width letters would read the same but
    // compare as different.
    QTest::newRow("file not opened, Japanese") << QString() << "file"
                                               << "ﾌｧｲﾙ nl.bmp は開けません";
    QTest::newRow("file not opened, English") << en << "file"
                                              << "Cannot open file nl.bmp";
    QTest::newRow("not a picture, Japanese") << QString() << "bitmap"
                                             << "ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です";
    QTest::newRow("not a picture, English") << en << "bitmap"
                                            << "Bitmap image is not valid";
    QTest::newRow("overflow, Japanese") << QString() << "overflow"
                                        << "浮動小数点オーバーフロー";
    QTest::newRow("overflow, English") << en << "overflow"
                                       << "Floating point overflow";
    QTest::newRow("zone problem, Japanese") << QString() << "zone"
                                            << "Face0/Zone=12 は、1 から 9 のゾーンではないため「1」とします";
    QTest::newRow("zone problem, English") << en << "zone"
                                           << "Face0/Zone=12 is not a zone 1 to 9; 1 is used";
    QTest::newRow("mode problem, Japanese")
        << QString() << "mode"
        << "Mode=both は、fixed-offsets か real-places の値ではないため「fixed-offsets」とします";
    QTest::newRow("mode problem, English") << en << "mode"
                                           << "Mode=both is not fixed-offsets or real-places; fixed-offsets is used";
    QTest::newRow("corner problem, Japanese")
        << QString() << "corner"
        << "Face0/Corner=middle は、top-left、top-right、bottom-left、bottom-right、none のいずれかではないため"
           "「最初の位置」とします";
    QTest::newRow("corner problem, English")
        << en << "corner"
        << "Face0/Corner=middle is not top-left, top-right, bottom-left, bottom-right or none; the start spot is used";
}

void TranslationTest::textsMadeOutsideTheWindows()
{
    QFETCH(QString, language);
    QFETCH(QString, what);
    QFETCH(QString, text);
    // Installed before any error or problem is made, so that a text translated at construction and
    // one translated on request both come out in the row's language.
    const Speaking speaking(language);

    // Feeds a single setting through the reader and expects exactly one complaint. With none or
    // several, the joined list is returned behind "problems: ", which matches no row, so the
    // failed comparison shows what came instead.
    const auto problem = [](const QString& key, const QString& value) {
        const QStringList problems = model::settingsFromValues({{key, value}}).problems;
        return problems.size() == 1 ? problems.front() : QStringLiteral("problems: ") + problems.join(QLatin1Char('|'));
    };
    // Stays empty if a row's key matches no branch, and the comparison then fails because no row
    // expects an empty text.
    QString made;
    if (what == QLatin1String("file"))
        made = face::FileOpenError(QStringLiteral("nl.bmp")).message();
    else if (what == QLatin1String("bitmap"))
        made = face::InvalidBitmapError().message();
    else if (what == QLatin1String("overflow"))
        made = QString::fromUtf8(model::Real48Overflow().what());
    else if (what == QLatin1String("zone"))
        made = problem(QStringLiteral("Face0/Zone"), QStringLiteral("12"));
    else if (what == QLatin1String("mode"))
        made = problem(QStringLiteral("Mode"), QStringLiteral("both"));
    else if (what == QLatin1String("corner"))
        made = problem(QStringLiteral("Face0/Corner"), QStringLiteral("middle"));
    QCOMPARE(made, text);
}

void TranslationTest::settingsReportInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("report"); // %1: the file

    // The joining differs by language as well: in Japanese each problem ends with its own full
    // stop, while in English a semicolon and a space stand between the two and nothing follows the
    // last.
    QTest::newRow("Japanese") << QString()
                              << "sekaidokei: %1: Face0/Zone=0 は、1 から 9 のゾーンではないため「1」とします。"
                                 "Face0/TitleBar=maybe は、true か false の値ではないため「false」とします。";
    QTest::newRow("English") << QStringLiteral("en")
                             << "sekaidokei: %1: Face0/Zone=0 is not a zone 1 to 9; 1 is used; "
                                "Face0/TitleBar=maybe is not true or false; false is used";
}

// The one line printed at start for a settings file with two values that cannot be used.
void TranslationTest::settingsReportInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, report);
    const Speaking speaking(language);
    // The folder and the file in it are removed when this object goes, so it must outlive the call
    // to load.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("sekaidokei.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Face0]\nZone=0\nTitleBar=maybe\n");
    // Closing writes out the buffered bytes. Without it the store could open the file while it is
    // still empty and report no problems.
    file.close();
    // The full path replaces %1, since the folder's name differs from run to run.
    QCOMPARE(platform::SettingsStore(path).load().report, report.arg(path));
}

void TranslationTest::placesInEnglishAreTheirEnglishNames()
{
    // This pass must come before English is installed. With no translator, a lookup returns its
    // source text, so each Japanese name has to come back unchanged.
    for (const model::Place& place : model::placeTable())
        QCOMPARE(QCoreApplication::translate("model::Places", place.japaneseName),
                 QString::fromUtf8(place.japaneseName));
    const Speaking english(QStringLiteral("en"));
    // The names stand in the order of the place table and are matched by index. The loop below
    // runs over the table's size, so a place added or moved there needs the same change here.
    const char* const englishNames[] = {"London", "Stockholm", "Berlin",      "Singapore", "Tokyo",
                                        "Sydney", "Honolulu",  "Los Angeles", "New York"};
    for (std::size_t i = 0; i < model::placeTable().size(); ++i)
        QCOMPARE(QCoreApplication::translate("model::Places", model::placeTable()[i].japaneseName),
                 QString::fromUtf8(englishNames[i]));
}

// The guiless main creates a QCoreApplication, which translators need, but no window system. The
// moc file is included because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TranslationTest)
#include "TranslationTest.moc"
