// The countdown on a locale whose time separator is "." (Finnish): Set must still start it, and a text that is not
// a time is reported in that locale's notation. The locale is chosen before the application starts, as a user's
// session would.
#include "CountdownFixture.h"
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
    CountdownFixture f;
    TForm2* d = f.form2();
    QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(d->SpeedButton4, Qt::LeftButton); // 1:30
    QTest::mouseClick(d->CheckBox1, Qt::LeftButton, {}, QPoint(8, 8));
    f.clock = 45000.0;
    QTest::mouseClick(d->Button8, Qt::LeftButton);
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(u',')));
    QCOMPARE(f.form1()->TimerArmed, 1);
    QCOMPARE(f.form1()->TimerDuration, 90.0 / 1440);
    QCOMPARE(d->Label7->text(), QStringLiteral("動作中"));
    f.clock = 45000.0 + 91.0 / 1440;
    f.tick();
    QCOMPARE(f.log, (QStringList{"beep 65535", "beep 48"}));
}

void CountdownLocaleTest::notATimeNamesTheText()
{
    CountdownFixture f;
    TForm2* d = f.form2();
    QTest::mouseClick(d->CheckBox2, Qt::LeftButton, {}, QPoint(8, 8));
    d->Edit1->setText(QStringLiteral("24")); // no hour of a day
    QTest::mouseClick(d->Button8, Qt::LeftButton);
    QCOMPARE(f.errors, QStringList{QStringLiteral("'024.00.00' は時刻ではありません")});
    QCOMPARE(f.form1()->TimerArmed, 0);
    QVERIFY(d->Button8->isEnabled());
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
