// The countdown on a locale whose time separator is "." (Finnish): Set must still start it. The locale is chosen
// before the application starts, as a user's session would.
#include "GuiFixture.h"

#include <QApplication>
#include <QtTest>

#include <cstdlib>

class CountdownLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void setStartsTheCountdown();
};

void CountdownLocaleTest::setStartsTheCountdown()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QTest::mouseClick(c.hoursUpButton, Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(c.minutesUpButton, Qt::LeftButton); // 1:30
    QTest::mouseClick(c.alarmSoundCheck, Qt::LeftButton, {}, QPoint(8, 8));
    f.now = 45000.0;
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(u',')));
    QVERIFY(f.countdown().armed());
    QCOMPARE(f.countdown().dueTime(), 45000.0 + 90.0 / 1440);
    QCOMPARE(c.statusLabel->text(), QStringLiteral("動作中"));
    f.now = 45000.0 + 91.0 / 1440;
    f.tick();
    QCOMPARE(f.log, (QStringList{"beep plain", "beep warning"}));
}

int main(int argc, char* argv[])
{
    // Read by Qt's system locale when the application starts.
    setenv("LC_ALL", "fi_FI.UTF-8", 1);
    QApplication app(argc, argv);
    CountdownLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CountdownLocaleTest.moc"
