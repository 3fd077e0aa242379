// The real program in the language of its environment, as a desktop starts it: the clock window's title, the
// dialog's once the clock's tiny button opened it, the menu (the key of its Alarms and Timers item in that language
// opens the window of that title) and the face's weekday, read from the X server and the screen.
//
// TZ=UTC, clock running from local Sunday 2024-01-07 09:05:00. The skin folder holds the fixture sheets and, in its
// language subfolders, the shipped skin's weekday sheets.
#include "ClockWindows.h"
#include "DialogLayout.h"
#include "E2eTest.h"
#include "model/FaceLayout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace e2e;

namespace {

// The glibc locales the rows name, made for the program alone: Qt writes a window's legacy name (which xdotool finds
// windows by) in the C library's locale, and a title such as 闹钟和计时器 is no text in a locale the machine lacks.
const char* const kLocales[] = {"de_DE", "en_US", "ja_JP", "nl_NL", "pt_PT", "zh_CN"};

// The shipped skin's weekday sheets, copied into the fixture skin's subfolders.
const char* const kWeekdayFolders[] = {"de", "en", "es", "fr", "ko", "pt_BR", "zh_CN", "zh_TW"};

// text as an extended regular expression that matches it alone.
QString exactly(const QString& text)
{
    QString pattern = QStringLiteral("^");
    for (const QChar c : text) {
        if (QStringLiteral(".^$*+?()[]{}|\\").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('$');
}

} // namespace

class LanguageTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void speaksTheLanguage_data();
    void speaksTheLanguage();

private:
    QTemporaryDir locales_;
};

void LanguageTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
    QVERIFY(locales_.isValid());
    for (const char* locale : kLocales) {
        const QString name = QLatin1String(locale);
        const CommandResult made =
            session_->run(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                           locales_.filePath(name + QStringLiteral(".UTF-8"))},
                          60000);
        QVERIFY2(made.ok(), qPrintable(QStringLiteral("localedef %1: %2").arg(name, QString::fromUtf8(made.err))));
    }
    for (const char* folder : kWeekdayFolders) {
        const QString sheet = QLatin1String(folder) + QStringLiteral("/yo.bmp");
        QVERIFY(QDir(skin_->path()).mkpath(QLatin1String(folder)));
        QVERIFY2(QFile::copy(QStringLiteral(SEKAIDOKEI_SKIN_DIR "/") + sheet, skin_->filePath(sheet)),
                 qPrintable(sheet));
    }
}

void LanguageTest::cleanupTestCase()
{
    endSession();
}

void LanguageTest::cleanup()
{
    clock_.reset();
}

void LanguageTest::speaksTheLanguage_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value, over LANG=C.UTF-8 without LANGUAGE
    QTest::addColumn<QString>("clockTitle");
    QTest::addColumn<QString>("dialogTitle");
    QTest::addColumn<QString>("alarmsKey"); // the mnemonic of the menu's Alarms and Timers item
    QTest::addColumn<QString>("alarmsTitle");
    QTest::addColumn<QString>("weekdays"); // the sheet the face's weekday comes from, in the skin folder

    const QString englishClock = QStringLiteral("Hoshimaru's World Clock Ver2.1");
    const QString englishDialog = QStringLiteral("Usage and Clock Placement");
    const QString englishAlarms = QStringLiteral("Alarms and Timers");
    const QString germanClock = QStringLiteral("Hoshimarus Weltuhr Ver2.1");
    const QString germanDialog = QStringLiteral("Bedienung und Uhrposition");
    const QString germanAlarms = QStringLiteral("Wecker und Timer");
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << englishClock << englishDialog << "m"
                                      << englishAlarms << "en/yo.bmp";
    // In English and Japanese "w" toggles the workspaces item; in German it opens Wecker und Timer.
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << germanClock << germanDialog << "w"
                                      << germanAlarms << "de/yo.bmp";
    QTest::newRow("LANG=zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"}
                                      << QStringLiteral("Hoshimaru 的世界时钟 Ver2.1")
                                      << QStringLiteral("使用说明与时钟位置") << "m" << QStringLiteral("闹钟和计时器")
                                      << "zh_CN/yo.bmp";
    // Portugal reads Brazil's Portuguese until it has its own.
    QTest::newRow("LANG=pt_PT.UTF-8") << QStringList{"LANG=pt_PT.UTF-8"}
                                      << QStringLiteral("Relógio mundial de Hoshimaru Ver2.1")
                                      << QStringLiteral("Uso e posição do relógio") << "m"
                                      << QStringLiteral("Alarmes e temporizadores") << "pt_BR/yo.bmp";
    // A language the program has no translation for shows English.
    QTest::newRow("LANG=nl_NL.UTF-8") << QStringList{"LANG=nl_NL.UTF-8"} << englishClock << englishDialog << "m"
                                      << englishAlarms << "en/yo.bmp";
    // LANGUAGE comes before LANG, also where its first language is one of the translations.
    QTest::newRow("LANGUAGE=de:en, LANG=en_US.UTF-8")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=de:en"} << germanClock << germanDialog << "w" << germanAlarms
        << "de/yo.bmp";
    QTest::newRow("LANGUAGE=en, LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=en"} << englishClock
                                                   << englishDialog << "m" << englishAlarms << "en/yo.bmp";
    // The source texts where the environment asks for nothing else, and the skin's own weekdays.
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringLiteral("ほしまるの世界時計 Ver2.1")
                                  << QStringLiteral("使用法及び時計配置") << "m" << QStringLiteral("アラームとタイマー")
                                  << "yo.bmp";
}

void LanguageTest::speaksTheLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, clockTitle);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, alarmsKey);
    QFETCH(QString, alarmsTitle);
    QFETCH(QString, weekdays);

    ClockProcess::Options options = clockOptions();
    for (const QString& setting : environment)
        options.extraEnvironment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The locales made above; the machine's own C.UTF-8 is not among them.
    if (options.extraEnvironment.value(QStringLiteral("LANG")) != QLatin1String("C.UTF-8"))
        options.extraEnvironment.insert(QStringLiteral("LOCPATH"), locales_.path());
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));

    const qulonglong clockWindow = session_->waitForWindow(exactly(clockTitle));
    QVERIFY2(clockWindow, qPrintable(clock_->report()));
    QCOMPARE(session_->windowName(clockWindow), clockTitle);
    const WindowGeometry face = waitUntilSettled(*session_, clockWindow, kPatienceMs);
    QVERIFY(face.viewable);

    // The weekday cell of Sunday, as the language's sheet holds it, on the face.
    const QImage sheet(skin_->filePath(weekdays));
    QVERIFY2(!sheet.isNull(), qPrintable(weekdays));
    const model::Rect cell = model::face_layout::weekdayCell(1);
    const model::Rect place = model::face_layout::kWeekday;
    const QPoint onScreen = face.client.topLeft() + QPoint(place.Left, place.Top);
    const QString weekdayShown = session_->waitForScreen([&](const QImage& screen) {
        for (int y = 0; y < place.Bottom - place.Top; ++y)
            for (int x = 0; x < place.Right - place.Left; ++x)
                if (screen.pixel(onScreen + QPoint(x, y)) != sheet.pixel(cell.Left + x, cell.Top + y))
                    return QStringLiteral("the weekday's pixel (%1, %2) is not %3's").arg(x).arg(y).arg(weekdays);
        return QString();
    });
    QVERIFY2(weekdayShown.isEmpty(), qPrintable(weekdayShown));

    QVERIFY(session_->click(face.client.topLeft() + layout::centre(layout::kClockButton)));
    const qulonglong dialog = session_->waitForWindow(exactly(dialogTitle));
    QVERIFY2(dialog, qPrintable(clock_->report()));
    QCOMPARE(session_->windowName(dialog), dialogTitle);

    QVERIFY2(!openClockMenu(*session_, face.client.topLeft() + kPlainFacePoint, kPatienceMs, &why).isEmpty(),
             qPrintable(why));
    QVERIFY2(chooseMenuItem(*session_, alarmsKey, kPatienceMs, &why), qPrintable(why));
    const qulonglong alarms = session_->waitForWindow(exactly(alarmsTitle));
    QVERIFY2(alarms, qPrintable(QStringLiteral("no window %1 after the menu's %2\n").arg(alarmsTitle, alarmsKey) +
                                clock_->report()));
    QCOMPARE(session_->windowName(alarms), alarmsTitle);
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_e2e_language.moc"
