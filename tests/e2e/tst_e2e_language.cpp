// The real program in the language of its environment, as a desktop starts it: the clock window's title, and the
// dialog's once the clock's tiny button opened it, read from the X server.
//
// TZ=UTC, clock frozen at local 2024-01-07 09:05:30.
#include "DialogLayout.h"
#include "E2eTest.h"

#include <QTest>

using namespace e2e;

class LanguageTest : public E2eTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void titles_data();
    void titles();
};

void LanguageTest::initTestCase()
{
    QString why;
    QVERIFY2(startSession(&why), qPrintable(why));
}

void LanguageTest::cleanupTestCase()
{
    endSession();
}

void LanguageTest::cleanup()
{
    clock_.reset();
}

void LanguageTest::titles_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value, over LANG=C.UTF-8 without LANGUAGE
    QTest::addColumn<QString>("clockTitle");
    QTest::addColumn<QString>("dialogTitle");

    const QString englishClock = QStringLiteral("Hoshimaru's World Clock Ver2.1");
    const QString englishDialog = QStringLiteral("Usage and Clock Placement");
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << englishClock << englishDialog;
    // A language the program has no translation for shows English.
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << englishClock << englishDialog;
    // LANGUAGE comes before LANG. (Not the other way round here: xdotool finds a window by its legacy WM_NAME, which
    // Qt writes in the C library's locale, and LANG=en_US.UTF-8 may name a locale the machine has not generated, in
    // which a Japanese title is not written as text. The English titles are the same in every locale.)
    QTest::newRow("LANGUAGE=en, LANG=ja_JP.UTF-8")
        << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=en"} << englishClock << englishDialog;
    // The source texts where the environment asks for nothing else.
    QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << QStringLiteral("ほしまるの世界時計 Ver2.1")
                                  << QStringLiteral("使用法及び時計配置");
}

void LanguageTest::titles()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, clockTitle);
    QFETCH(QString, dialogTitle);
    const bool english = !clockTitle.startsWith(QStringLiteral("ほしまる"));

    ClockProcess::Options options = clockOptions();
    for (const QString& setting : environment)
        options.extraEnvironment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QString why;
    QVERIFY2(launchClock(options, &why), qPrintable(why));

    const qulonglong clockWindow = session_->waitForWindow(ClockProcess::clockWindowPattern(english));
    QVERIFY2(clockWindow, qPrintable(clock_->report()));
    QCOMPARE(session_->windowName(clockWindow), clockTitle);
    // No window of the other language's.
    QVERIFY(session_->findWindows(ClockProcess::clockWindowPattern(!english)).isEmpty());

    const WindowGeometry face = waitUntilSettled(*session_, clockWindow, kPatienceMs);
    QVERIFY(face.viewable);
    QVERIFY(session_->click(face.client.topLeft() + layout::centre(layout::kClockButton)));
    // The titles hold no character that xdotool's regular expressions read otherwise.
    const qulonglong dialog = session_->waitForWindow(QLatin1Char('^') + dialogTitle + QLatin1Char('$'));
    QVERIFY2(dialog, qPrintable(clock_->report()));
    QCOMPARE(session_->windowName(dialog), dialogTitle);
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_e2e_language.moc"
