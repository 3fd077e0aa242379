// The message window as laid out: always on top, lime, one disabled edit whose text stays readable.
#include "CountdownFixture.h"

#include <QtTest>

class Form3Test : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void disabledTextIsReadable();
    void closeBoxHides();
};

void Form3Test::layout()
{
    CountdownFixture f;
    TForm3* m = f.form3();
    QCOMPARE(m->windowTitle(), QStringLiteral("簡易タイマーからのメッセージ"));
    QCOMPARE(m->parentWidget(), nullptr);
    const Qt::WindowFlags flags = m->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m->minimumSize(), QSize(481, 47));
    QCOMPARE(m->maximumSize(), QSize(481, 47));
    QVERIFY(!m->isVisible());
    QCOMPARE(m->Edit1->geometry(), QRect(8, 10, 465, 27));
    QVERIFY(!m->Edit1->isEnabled());
    QVERIFY(m->Edit1->isReadOnly());
    QCOMPARE(m->Edit1->text(), QString());
    QCOMPARE(QFontInfo(m->Edit1->font()).family(), QStringLiteral("IPAGothic"));
    QCOMPARE(m->Edit1->font().pixelSize(), 19);
    QVERIFY(m->Edit1->font().bold());
    const QImage image = m->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.pixelColor(3, 3), QColor(0, 255, 0)); // lime around the edit
    QCOMPARE(image.pixelColor(240, 42), QColor(0, 255, 0));
}

void Form3Test::disabledTextIsReadable()
{
    CountdownFixture f;
    TForm3* m = f.form3();
    m->Edit1->setText(QStringLiteral("時間だよ"));
    const QImage image = m->Edit1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = image.pixelColor(image.width() - 6, image.height() / 2);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4; x < 100; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Clearly darker than the background: the grey text of a disabled edit.
            inked += c.value() + 80 < background.value() && c.value() < 160;
        }
    QVERIFY2(inked > 40, qPrintable(QString::number(inked)));
}

void Form3Test::closeBoxHides()
{
    CountdownFixture f;
    TForm3* m = f.form3();
    m->showMessageWindow();
    QVERIFY(m->isVisible());
    QVERIFY(m->close());
    QVERIFY(!m->isVisible());
    QVERIFY(f.form1()->isWindow()); // nothing else went
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(Form3Test)
#include "Form3Test.moc"
