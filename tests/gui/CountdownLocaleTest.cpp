// The countdown on a locale whose time separator is "." (Finnish): Set must still start it, and a text that is not
// a time is reported in that locale's notation. The locale is chosen before the application starts, as a user's
// session would.
#include "GuiFixture.h"
#include "platform/TimeSeparator.h"

#include <QApplication>
#include <QtTest>

#include <cstdlib>

class CountdownLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void separatorIsDot();
    void setStartsTheCountdown();
    void notATimeNamesTheText();
};

void CountdownLocaleTest::separatorIsDot()
{
    QCOMPARE(platform::timeSeparator(), U'.');
}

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
    QVERIFY(f.clock().countdown().armed());
    QCOMPARE(f.clock().countdown().duration(), 90.0 / 1440);
    QCOMPARE(c.statusLabel->text(), QStringLiteral("動作中"));
    f.now = 45000.0 + 91.0 / 1440;
    f.tick();
    QCOMPARE(f.log, (QStringList{"beep plain", "beep warning"}));
}

void CountdownLocaleTest::notATimeNamesTheText()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QTest::mouseClick(c.showMessageCheck, Qt::LeftButton, {}, QPoint(8, 8));
    c.hoursEdit->setText(QStringLiteral("24")); // no hour of a day
    QTest::mouseClick(c.setButton, Qt::LeftButton);
    QCOMPARE(f.errors, QStringList{QStringLiteral("'024.00.00' は時刻ではありません")});
    QVERIFY(!f.clock().countdown().armed());
    QVERIFY(c.setButton->isEnabled());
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
