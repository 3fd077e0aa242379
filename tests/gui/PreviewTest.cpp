// Another moment than now on every face: the wheel over a face moves it by quarter hours (a whole hour with Shift)
// and every face draws it in its own zone, the colon stands still in lime while ticks leave the faces alone, a typed
// moment in a face's place, and back to now by Escape, the menu and the return timer. The countdown runs on.
#include "GuiFixture.h"
#include "model/FaceLayout.h"
#include "ui/ClockMenu.h"
#include "ui/ShowTimeWindow.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <QTimeEdit>
#include <QWheelEvent>

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void wheelMovesEveryFace_data();
    void wheelMovesEveryFace();
    void colonStandsStillAndTicksLeaveTheFace();
    void backToNow_data();
    void backToNow();
    void typedMomentInTheFacesPlace();
    void escapeClosesTheTypedMomentWithoutChange();
    void markPressedDuringPreviewShowsTheMomentThere();
    void countdownRunsOnTheRealClock();
};

namespace layout = model::face_layout;

namespace {

constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kLime = 0xFF00FF00;

QPoint markOf(int zone)
{
    return {5 + 16 * (zone - 1) + 8, 70};
}

// A wheel turn over the face view: angle in eighths of a degree, 120 a notch; positive away from the user.
void turnWheel(ui::FaceView& view, int angle, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF at(40, 30);
    QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&view, &event);
}

QString reading(const ui::ClockFace& face)
{
    return QString::fromStdString(face.composer().dateText()) + QLatin1Char(' ') +
           QString::fromStdString(face.composer().timeText());
}

QRgb colonCentre(const ui::ClockFace& face)
{
    return face.faceImage().pixel(layout::kColonUpper.Left + 1, layout::kColonUpper.Top + 1);
}

std::int64_t utcMs(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()).toMSecsSinceEpoch();
}

// Two faces: zone 1 (nine hours behind the machine's clock) and zone 2 (eight behind), the machine at 09:05:30 UTC
// on Sunday 2024-01-07, both drawn once.
ui::ClockFace& twoFaces(GuiFixture& f)
{
    f.setNow(2024, 1, 7, 9, 5, 30);
    ui::ClockFace* second = f.program().faces().addFace(&f.clock());
    second->selectZoneAt(Qt::LeftButton, markOf(2).x(), markOf(2).y());
    f.tick();
    return *second;
}

} // namespace

void PreviewTest::wheelMovesEveryFace_data()
{
    QTest::addColumn<QList<int>>("angles");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<qint64>("moment");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("two notches back, the day before in zone 1")
        << QList<int>{-120, -120} << false << qint64(utcMs(2024, 1, 7, 8, 45)) << "20240106 2345"
        << "20240107 0045";
    QTest::newRow("one notch forward") << QList<int>{120} << false << qint64(utcMs(2024, 1, 7, 9, 15))
                                       << "20240107 0015"
                                       << "20240107 0115";
    QTest::newRow("a notch back with shift: an hour, off the quarter")
        << QList<int>{-120} << true << qint64(utcMs(2024, 1, 7, 8, 5, 30)) << "20240106 2305"
        << "20240107 0005";
    QTest::newRow("two notches forward with shift")
        << QList<int>{120, 120} << true << qint64(utcMs(2024, 1, 7, 11, 5, 30)) << "20240107 0205"
        << "20240107 0305";
    QTest::newRow("half notches add up") << QList<int>{-60, -60} << false << qint64(utcMs(2024, 1, 7, 9, 0))
                                         << "20240107 0000"
                                         << "20240107 0100";
    QTest::newRow("there and back") << QList<int>{120, -120, -120} << false << qint64(utcMs(2024, 1, 7, 8, 45))
                                    << "20240106 2345"
                                    << "20240107 0045";
}

void PreviewTest::wheelMovesEveryFace()
{
    QFETCH(QList<int>, angles);
    QFETCH(bool, shift);
    QFETCH(qint64, moment);
    QFETCH(QString, first);
    QFETCH(QString, second);

    GuiFixture f;
    ui::ClockFace& other = twoFaces(f);
    const model::Settings remembered = f.program().settings();
    for (int angle : angles)
        turnWheel(f.faceView(), angle, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(f.program().preview().previewedMoment(), std::optional<std::int64_t>(moment));
    // Drawn at once, without waiting for a tick, on the face turned and on the other.
    QCOMPARE(reading(f.clock()), first);
    QCOMPARE(reading(other), second);
    QCOMPARE(f.clock().previewedMoment(), std::optional<std::int64_t>(moment));
    QCOMPARE(other.previewedMoment(), std::optional<std::int64_t>(moment));
    // Nothing remembered changes.
    QCOMPARE(f.program().settings().faces.size(), remembered.faces.size());
    QVERIFY(f.errors.isEmpty());
}

void PreviewTest::colonStandsStillAndTicksLeaveTheFace()
{
    GuiFixture f;
    twoFaces(f);
    turnWheel(f.faceView(), -120);
    QCOMPARE(colonCentre(f.clock()), kLime);
    const QImage previewed = f.clock().faceImage().copy();
    const int phase = f.clock().composer().colonPhase();
    // The clock goes on to the next minute and the ticks run: the face stays as it is.
    for (int second = 0; second < 4; ++second) {
        f.setNow(2024, 1, 7, 9, 6, second * 20);
        f.tick();
        QCOMPARE(f.clock().faceImage(), previewed);
        QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0000"));
    }
    QCOMPARE(f.clock().composer().colonPhase(), phase);
    // What the face tells says what is shown and how far it lies from now.
    QCOMPARE(f.clock().toolTip(), QStringLiteral("プレビュー: 00:00 (Ｅ) -0時間6分"));
    QVERIFY2(f.faceView().accessibleDescription().startsWith(f.clock().toolTip()),
             qPrintable(f.faceView().accessibleDescription()));
}

void PreviewTest::backToNow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the menu") << "menu";
    QTest::newRow("the return timer") << "timer";
}

void PreviewTest::backToNow()
{
    QFETCH(QString, how);

    GuiFixture f;
    ui::ClockFace& other = twoFaces(f);
    turnWheel(f.faceView(), -120);
    turnWheel(f.faceView(), -120);
    QTimer* timer = f.program().preview().returnTimer();
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 10'000);
    f.setNow(2024, 1, 7, 9, 6, 10);

    ui::ClockMenu* menu = f.clock().menu();
    QAction* backAction = menuAction(f.clock(), QStringLiteral("backToNowAction"));
    QVERIFY(backAction);
    emit menu->aboutToShow();
    QVERIFY(backAction->isVisible());

    if (how == QLatin1String("escape")) {
        QTest::keyClick(&f.clock(), Qt::Key_Escape);
    } else if (how == QLatin1String("menu")) {
        backAction->trigger();
    } else {
        // The timer's interval made short: it restarts, and the preview ends when it runs out.
        timer->setInterval(1);
        QTRY_VERIFY(!f.program().preview().previewedMoment());
    }
    QVERIFY(!f.program().preview().previewedMoment());
    QVERIFY(!timer->isActive());
    // Back to now at once, on every face, without waiting for the next tick.
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0006"));
    QCOMPARE(reading(other), QStringLiteral("20240107 0106"));
    QCOMPARE(f.clock().toolTip(), QString());
    emit menu->aboutToShow();
    QVERIFY(!backAction->isVisible());
    // The colon changes colour again, tick by tick.
    const QRgb afterReturn = colonCentre(f.clock());
    f.tick();
    QVERIFY(colonCentre(f.clock()) != afterReturn);
    QVERIFY(colonCentre(f.clock()) == kBlue || colonCentre(f.clock()) == kLime);
}

void PreviewTest::typedMomentInTheFacesPlace()
{
    GuiFixture f;
    ui::ClockFace& other = twoFaces(f);
    // Opened on the second face (zone 2, eight hours behind: 01:05 on the 7th there).
    QAction* showTime = menuAction(other, QStringLiteral("showTimeAction"));
    QVERIFY(showTime);
    emit other.menu()->aboutToShow(); // chosen in that face's menu
    showTime->trigger();
    ui::ShowTimeWindow* window = f.program().preview().showTimeWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto* timeEdit = control<QTimeEdit>(*window, "timeEdit");
    QCOMPARE(timeEdit->time(), QTime(1, 5));
    timeEdit->setTime(QTime(15, 0));
    control<QComboBox>(*window, "dayBox")->setCurrentIndex(1); // tomorrow
    QTest::keyClick(timeEdit, Qt::Key_Return);
    QVERIFY(!window->isVisible());
    // 15:00 on the 8th in zone 2 is 23:00 UTC on the 8th, 14:00 in zone 1.
    QCOMPARE(f.program().preview().previewedMoment(), std::optional<std::int64_t>(utcMs(2024, 1, 8, 23, 0)));
    QCOMPARE(reading(other), QStringLiteral("20240108 1500"));
    QCOMPARE(reading(f.clock()), QStringLiteral("20240108 1400"));
    QCOMPARE(other.toolTip(), QStringLiteral("プレビュー: 15:00 (Ｓ) +37時間55分"));
    QVERIFY(f.program().preview().returnTimer()->isActive());
}

void PreviewTest::escapeClosesTheTypedMomentWithoutChange()
{
    GuiFixture f;
    twoFaces(f);
    f.program().preview().openShowTime(&f.clock());
    ui::ShowTimeWindow* window = f.program().preview().showTimeWindow();
    auto* timeEdit = control<QTimeEdit>(*window, "timeEdit");
    timeEdit->setTime(QTime(15, 0));
    QTest::keyClick(timeEdit, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(!f.program().preview().previewedMoment());
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0005"));
}

void PreviewTest::markPressedDuringPreviewShowsTheMomentThere()
{
    GuiFixture f;
    twoFaces(f);
    turnWheel(f.faceView(), -120);
    turnWheel(f.faceView(), -120);
    // Zone 5 keeps the machine's clock: 08:45 UTC, shown from the next tick on.
    QTest::mouseClick(&f.faceView(), Qt::LeftButton, {}, markOf(5));
    QCOMPARE(f.clock().zone(), 5);
    f.setNow(2024, 1, 7, 9, 6, 0);
    f.tick();
    QCOMPARE(reading(f.clock()), QStringLiteral("20240107 0845"));
    QCOMPARE(colonCentre(f.clock()), kLime);
    QCOMPARE(f.program().settings().faces.front().zone, 5); // the zone is remembered as ever
}

void PreviewTest::countdownRunsOnTheRealClock()
{
    GuiFixture f;
    twoFaces(f);
    f.program().countdown().timer().resume(f.now + 1.0 / 1440.0, true, false); // due a minute from now
    turnWheel(f.faceView(), 120, Qt::ShiftModifier);
    turnWheel(f.faceView(), 120, Qt::ShiftModifier); // two hours on: the countdown is not due for that
    f.tick();
    QVERIFY(f.log.isEmpty());
    f.setNow(2024, 1, 7, 9, 6, 31);
    f.tick();
    QCOMPARE(f.log.value(0), QStringLiteral("beep plain"));
    QVERIFY(f.program().preview().previewedMoment());
}

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
