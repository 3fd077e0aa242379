// The message window as laid out: always on top, lime, one disabled edit whose text stays readable.
#include "GuiFixture.h"

#include <QtTest>

// Each test builds its own GuiFixture, so no window state passes from one to the next. The message
// window starts hidden: the two tests that look at pixels grab it without showing it, while the
// two that close it first go through showMessage, then check that the clock is still there and
// that no error was gathered.
class MessageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void layout();
    void disabledTextIsReadable();
    void closeBoxHides();
    void keysClose_data();
    void keysClose();
};

void MessageWindowTest::layout()
{
    GuiFixture f;
    ui::MessageWindow* m = &f.messageWindow();
    QLineEdit* field = control<QLineEdit>(*m, "messageText");
    QCOMPARE(m->windowTitle(), QStringLiteral("簡易タイマーからのメッセージ"));
    QCOMPARE(m->parentWidget(), nullptr);
    const Qt::WindowFlags flags = m->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The two flags are masked together, so either one alone fails the check.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(m->minimumSize(), QSize(481, 47));
    QCOMPARE(m->maximumSize(), QSize(481, 47));
    QVERIFY(!m->isVisible());
    // In the 481x47 window this leaves 8 pixels left and right (481 - 8 - 465) and 10 above and
    // below (47 - 10 - 27); the pixels sampled further down, (3, 3) and (240, 42), rely on those
    // margins.
    QCOMPARE(field->geometry(), QRect(8, 10, 465, 27));
    QVERIFY(!field->isEnabled());
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->text(), QString());
    // QFontInfo tells the family really used, where the QFont itself would only repeat the one
    // asked for.
    QCOMPARE(QFontInfo(field->font()).family(), QStringLiteral("IPAGothic"));
    QCOMPARE(field->font().pixelSize(), 19);
    QVERIFY(field->font().bold());
    const QImage image = m->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.pixelColor(3, 3), QColor(0, 255, 0)); // lime around the edit
    QCOMPARE(image.pixelColor(240, 42), QColor(0, 255, 0));
}

void MessageWindowTest::disabledTextIsReadable()
{
    GuiFixture f;
    QLineEdit* field = control<QLineEdit>(f.messageWindow(), "messageText");
    field->setText(QStringLiteral("時間だよ"));
    const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Sampled near the right end at half height, beyond the columns 4 to 99 searched for ink
    // below, so a short text at the left does not reach it.
    const QColor background = image.pixelColor(image.width() - 6, image.height() / 2);
    // Counts pixels that pass both limits: on a background of value 255 the fixed limit of 160
    // decides, on one of 200 a pixel must be below 120.
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4; x < 100; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Clearly darker than the background: the grey text of a disabled edit.
            inked += c.value() + 80 < background.value() && c.value() < 160;
        }
    QVERIFY2(inked > 40, qPrintable(QString::number(inked)));
}

void MessageWindowTest::closeBoxHides()
{
    GuiFixture f;
    ui::MessageWindow* m = &f.messageWindow();
    m->showMessage(m->text());
    QVERIFY(m->isVisible());
    // The pointer is used again after closing, so the window has to outlive its close and only be
    // hidden.
    QVERIFY(m->close());
    QVERIFY(!m->isVisible());
    QVERIFY(f.clock().isWindow()); // nothing else went
    QVERIFY(f.errors.isEmpty());
}

void MessageWindowTest::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    // Qt marks number pad keys with KeypadModifier, so a handler that accepts Enter only without
    // modifiers fails this row.
    QTest::newRow("Enter on the number pad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
}

// The message, shown and active, goes away on Escape or Return as by its close box; other keys leave it.
void MessageWindowTest::keysClose()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);
    GuiFixture f;
    ui::MessageWindow* m = &f.messageWindow();
    m->showMessage(QStringLiteral("時間だよ"));
    QVERIFY(QTest::qWaitForWindowActive(m));
    // Sent to the window itself, as the disabled edit cannot take the focus. The next check does
    // not wait, so the window has to hide while the key is being handled.
    QTest::keyClick(m, Qt::Key(key), modifiers);
    QCOMPARE(m->isVisible(), !closes);
    QVERIFY(f.clock().isWindow());
    QVERIFY(f.errors.isEmpty());
}

QTEST_MAIN(MessageWindowTest)
#include "MessageWindowTest.moc"
