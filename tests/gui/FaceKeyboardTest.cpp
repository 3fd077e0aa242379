// The keyboard on a face: the marks by number and by Left/Right, the previewed moment by + and -, Escape back to
// now, Return for the dialog; the dotted outline in the small button that shows, once a key was pressed, that the
// face has the keyboard, and nothing else of the face changing with it. And the face's tooltips while another window
// has the keyboard.
#include "GuiFixture.h"
#include "ui/FaceSettingsButton.h"

#include <QTest>
#include <QToolTip>

namespace {

QPoint markOf(int zone)
{
    return {5 + 16 * (zone - 1) + 8, 70};
}

std::int64_t utcMs(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()).toMSecsSinceEpoch();
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
};

void press(ui::ClockFace& face, const QList<Key>& keys)
{
    for (const Key& k : keys)
        QTest::keyClick(&face, k.key, k.modifiers);
}

// The face as it is on the screen, its small button included.
QImage shown(ui::ClockFace& face)
{
    return face.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

Q_DECLARE_METATYPE(QList<Key>)

class FaceKeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keysPickAMark_data();
    void keysPickAMark();
    void plusAndMinusPreview_data();
    void plusAndMinusPreview();
    void escapeGoesBackToNow();
    void returnOpensTheDialog();
    void outlineShowsTheKeyboard_data();
    void outlineShowsTheKeyboard();
    void outlineOnThePreviewsSign();
    void tooltipWhileAnotherWindowIsActive();
};

void FaceKeyboardTest::keysPickAMark_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("zone");

    QTest::newRow("3") << 1 << QList<Key>{{Qt::Key_3}} << 3;
    QTest::newRow("9, then 1") << 4 << QList<Key>{{Qt::Key_9}, {Qt::Key_1}} << 1;
    QTest::newRow("5 on the number pad") << 1 << QList<Key>{{Qt::Key_5, Qt::KeypadModifier}} << 5;
    QTest::newRow("0 is no mark") << 4 << QList<Key>{{Qt::Key_0}} << 4;
    QTest::newRow("Right") << 4 << QList<Key>{{Qt::Key_Right}} << 5;
    QTest::newRow("Left") << 4 << QList<Key>{{Qt::Key_Left}, {Qt::Key_Left}} << 2;
    QTest::newRow("Right after the last mark: the first") << 9 << QList<Key>{{Qt::Key_Right}} << 1;
    QTest::newRow("Left before the first mark: the last") << 1 << QList<Key>{{Qt::Key_Left}} << 9;
    QTest::newRow("Ctrl+3 is not the face's") << 1 << QList<Key>{{Qt::Key_3, Qt::ControlModifier}} << 1;
    QTest::newRow("Alt+Right neither") << 1 << QList<Key>{{Qt::Key_Right, Qt::AltModifier}} << 1;
}

// A key picks a mark as a press on it does: the same face on the screen, and the zone remembered.
void FaceKeyboardTest::keysPickAMark()
{
    QFETCH(int, from);
    QFETCH(QList<Key>, keys);
    QFETCH(int, zone);

    // Ticked as often as the face below: the colon changes at each tick.
    GuiFixture pressed;
    pressed.clock().selectZoneAt(Qt::LeftButton, markOf(zone).x(), markOf(zone).y());
    pressed.tick();
    pressed.tick();

    GuiFixture f;
    f.clock().selectZoneAt(Qt::LeftButton, markOf(from).x(), markOf(from).y());
    f.tick();
    press(f.clock(), keys);
    f.tick();
    QCOMPARE(f.clock().zone(), zone);
    QCOMPARE(f.clock().faceImage(), pressed.clock().faceImage());
    QCOMPARE(f.program().settings().faces.at(0).zone, zone);
    QVERIFY(f.errors.isEmpty());
}

void FaceKeyboardTest::plusAndMinusPreview_data()
{
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<qint64>("moment");

    QTest::newRow("+: the next quarter hour") << QList<Key>{{Qt::Key_Plus}} << qint64(utcMs(2024, 1, 7, 9, 15));
    QTest::newRow("-: the one before") << QList<Key>{{Qt::Key_Minus}} << qint64(utcMs(2024, 1, 7, 9, 0));
    QTest::newRow("+ + -") << QList<Key>{{Qt::Key_Plus}, {Qt::Key_Plus}, {Qt::Key_Minus}}
                           << qint64(utcMs(2024, 1, 7, 9, 15));
    // Most layouts need Shift to type +: it moves by a quarter all the same.
    QTest::newRow("+ typed with Shift") << QList<Key>{{Qt::Key_Plus, Qt::ShiftModifier}}
                                        << qint64(utcMs(2024, 1, 7, 9, 15));
    QTest::newRow("Shift and + on the number pad: an hour")
        << QList<Key>{{Qt::Key_Plus, Qt::ShiftModifier | Qt::KeypadModifier}} << qint64(utcMs(2024, 1, 7, 10, 5, 30));
    QTest::newRow("Shift and - on the number pad, twice: two hours back")
        << QList<Key>{{Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier},
                      {Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier}}
        << qint64(utcMs(2024, 1, 7, 7, 5, 30));
    QTest::newRow("- on the number pad") << QList<Key>{{Qt::Key_Minus, Qt::KeypadModifier}}
                                         << qint64(utcMs(2024, 1, 7, 9, 0));
}

// + and - move the moment every face previews, as the wheel does, and Escape goes back to now.
void FaceKeyboardTest::plusAndMinusPreview()
{
    QFETCH(QList<Key>, keys);
    QFETCH(qint64, moment);

    GuiFixture f;
    f.setNow(2024, 1, 7, 9, 5, 30);
    ui::ClockFace* other = f.program().faces().addFace(&f.clock());
    f.tick();
    press(f.clock(), keys);
    QCOMPARE(f.program().preview().previewedMoment(), std::optional<std::int64_t>(moment));
    QCOMPARE(other->previewedMoment(), std::optional<std::int64_t>(moment));
    QTest::keyClick(&f.clock(), Qt::Key_Escape);
    QCOMPARE(f.program().preview().previewedMoment(), std::nullopt);
    QCOMPARE(other->previewedMoment(), std::nullopt);
    QVERIFY(f.errors.isEmpty());
}

// Escape with nothing previewed leaves everything as it is, and the key goes on to whoever else takes it.
void FaceKeyboardTest::escapeGoesBackToNow()
{
    GuiFixture f;
    f.clock().selectZoneAt(Qt::LeftButton, markOf(4).x(), markOf(4).y());
    f.tick();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&f.clock(), &escape);
    QVERIFY(!escape.isAccepted());
    QCOMPARE(f.clock().zone(), 4);
    QCOMPARE(f.program().preview().previewedMoment(), std::nullopt);
    QVERIFY(f.errors.isEmpty());
}

// Return on a face opens the small button's dialog, whose corner buttons then place that face.
void FaceKeyboardTest::returnOpensTheDialog()
{
    GuiFixture f;
    ui::ClockFace* second = f.program().faces().addFace(&f.clock());
    QTest::keyClick(second, Qt::Key_Return);
    ui::SettingsDialog* dialog = f.program().countdown().settingsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    control<QPushButton>(*dialog, "bottomRightButton")->click();
    QCOMPARE(second->corner(), std::optional(Qt::BottomRightCorner));
    QCOMPARE(f.clock().corner(), std::optional(Qt::TopLeftCorner));
    dialog->hide();
    QTest::keyClick(&f.clock(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(dialog->isVisible());
    QVERIFY(f.errors.isEmpty());
}

void FaceKeyboardTest::outlineShowsTheKeyboard_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("100 %") << 100;
    QTest::newRow("300 %") << 300;
}

// No outline until a key is pressed on the face; then a dotted one inside the small button, every other face pixel
// along a rectangle kFocusInset in from the button's edges, and nothing else of the face changed. A press of the
// mouse on the face, or another window taking the keyboard, takes it away.
void FaceKeyboardTest::outlineShowsTheKeyboard()
{
    QFETCH(int, size);
    const int factor = size / 100;
    GuiFixture f;
    ui::ClockFace& face = f.clock();
    face.setSizePercent(size);
    face.show();
    QVERIFY(QTest::qWaitForWindowActive(&face));
    // A press draws the shown mark's flag into the face: pressed once before, the face stays as it is after.
    QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, QPoint(40, 20) * factor);
    f.tick();
    const QImage without = shown(face);

    QTest::keyClick(&face, Qt::Key_Shift);
    const QImage with = shown(face);
    const QRect button(ui::FaceSettingsButton::kFaceGeometry.topLeft() * factor,
                       ui::FaceSettingsButton::kFaceGeometry.size() * factor);
    const QRect outline = QRect(QPoint(0, 0), ui::FaceSettingsButton::kFaceGeometry.size())
                              .adjusted(ui::FaceSettingsButton::kFocusInset, ui::FaceSettingsButton::kFocusInset,
                                        -ui::FaceSettingsButton::kFocusInset, -ui::FaceSettingsButton::kFocusInset);
    int dots = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (!button.contains(x, y)) {
                if (with.pixel(x, y) != without.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("the face changed at %1,%2").arg(x).arg(y)));
                continue;
            }
            // In the button's face pixels.
            const QPoint p((x - button.x()) / factor, (y - button.y()) / factor);
            const bool onOutline = outline.contains(p) && !outline.adjusted(1, 1, -1, -1).contains(p);
            const bool dot = onOutline && (p.x() + p.y()) % 2 == 0;
            if (dot) {
                QCOMPARE(QColor(with.pixel(x, y)), QColor(Qt::black));
                ++dots;
            } else {
                QCOMPARE(with.pixel(x, y), without.pixel(x, y));
            }
        }
    }
    QVERIFY(dots > 0);

    QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, QPoint(40, 20) * factor);
    QCOMPARE(shown(face), without);

    QTest::keyClick(&face, Qt::Key_Shift);
    QCOMPARE(shown(face), with);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_COMPARE(shown(face), without);
}

// While a preview inverts the small button (a skin without a sign of its own), the outline's dots are inverted too,
// so that they show on the dark button; back to now, they are black again.
void FaceKeyboardTest::outlineOnThePreviewsSign()
{
    GuiFixture f;
    ui::ClockFace& face = f.clock();
    f.tick();
    QTest::keyClick(&face, Qt::Key_Plus);
    QVERIFY(f.program().preview().previewedMoment());
    auto& button = *control<ui::FaceSettingsButton>(face, "settingsButton");
    QVERIFY(button.showsPreview());
    const QPoint dot = ui::FaceSettingsButton::kFaceGeometry.topLeft() +
                       QPoint(ui::FaceSettingsButton::kFocusInset, ui::FaceSettingsButton::kFocusInset);
    QCOMPARE(QColor(shown(face).pixel(dot)), QColor(Qt::white));
    QTest::keyClick(&face, Qt::Key_Escape);
    QVERIFY(!button.showsPreview());
    QCOMPARE(QColor(shown(face).pixel(dot)), QColor(Qt::black));
}

// Resting the pointer on a face shows its tooltip while another window has the keyboard: a clock on the desktop is
// looked at while one works elsewhere.
void FaceKeyboardTest::tooltipWhileAnotherWindowIsActive()
{
    GuiFixture f;
    ui::ClockFace& face = f.clock();
    face.show();
    QVERIFY(QTest::qWaitForWindowExposed(&face));
    f.tick();
    QWidget other;
    other.move(face.frameGeometry().bottomRight() + QPoint(50, 50));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!face.isActiveWindow());
    QToolTip::hideText();
    QTest::mouseMove(&f.faceView(), markOf(3));
    // Qt shows a tooltip once the pointer has rested for its wake-up delay (700 ms).
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), face.markTipText(3));
    QToolTip::hideText();
}

QTEST_MAIN(FaceKeyboardTest)
#include "FaceKeyboardTest.moc"
