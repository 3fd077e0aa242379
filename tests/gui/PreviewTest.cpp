// Another moment than now on every face: the wheel over a face moves it by quarter hours (a whole hour with Shift)
// and every face draws it in its own zone, the colon stands still in lime while ticks leave the faces alone and every
// face's small button shows the preview's sign, a typed date and time in a face's place or another mark's, and back to
// now by Escape, the menu, and by itself a minute after the last change unless the Show a Time window holds it. The
// countdown runs on.
#include "GuiFixture.h"
#include "model/FaceLayout.h"
#include "ui/ClockMenu.h"
#include "ui/FaceSettingsButton.h"
#include "ui/ShowTimeWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QMap>
#include <QTest>
#include <QTimeEdit>
#include <QWheelEvent>

#include <array>

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void wheelMovesEveryFace_data();
    void wheelMovesEveryFace();
    void colonStandsStillAndTicksLeaveTheFace();
    void backToNow_data();
    void backToNow();
    void backToNowAMinuteAfterTheLastChange_data();
    void backToNowAMinuteAfterTheLastChange();
    void signOnEveryFacesButton_data();
    void signOnEveryFacesButton();
    void showATime_data();
    void showATime();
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

// The machine's clock set to seconds after 09:05:30 UTC on 2024-01-07, where twoFaces() starts it. The elapsed clock,
// which a preview's return is counted on, follows it.
void secondsLater(GuiFixture& f, int seconds)
{
    const QDateTime t = QDateTime(QDate(2024, 1, 7), QTime(9, 5, 30), QTimeZone::utc()).addSecs(seconds);
    f.setNow(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second());
}

ui::FaceSettingsButton& buttonOf(const ui::ClockFace& face)
{
    return *control<ui::FaceSettingsButton>(face, "settingsButton");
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
    // The clock goes on to the next minute and the ticks run, within the minute the preview lasts: the face stays as
    // it is.
    for (int second = 0; second < 4; ++second) {
        f.setNow(2024, 1, 7, 9, 6, second * 9);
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
}

void PreviewTest::backToNow()
{
    QFETCH(QString, how);

    GuiFixture f;
    ui::ClockFace& other = twoFaces(f);
    turnWheel(f.faceView(), -120);
    turnWheel(f.faceView(), -120);
    f.setNow(2024, 1, 7, 9, 6, 10);

    ui::ClockMenu* menu = f.clock().menu();
    QAction* backAction = menuAction(f.clock(), QStringLiteral("backToNowAction"));
    QVERIFY(backAction);
    emit menu->aboutToShow();
    QVERIFY(backAction->isVisible());

    if (how == QLatin1String("escape"))
        QTest::keyClick(&f.clock(), Qt::Key_Escape);
    else
        backAction->trigger();
    QVERIFY(!f.program().preview().previewedMoment());
    QVERIFY(!buttonOf(f.clock()).showsPreview());
    QVERIFY(!buttonOf(other).showsPreview());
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

void PreviewTest::backToNowAMinuteAfterTheLastChange_data()
{
    // Seconds after the first notch: the later notches (a single step forward each), where the Show a Time window
    // is opened and closed (-1: never), and the ticks with whether each still finds the moment previewed.
    QTest::addColumn<QList<int>>("notchesAt");
    QTest::addColumn<int>("windowOpenedAt");
    QTest::addColumn<int>("windowClosedAt");
    QTest::addColumn<QList<int>>("ticksAt");
    QTest::addColumn<QList<bool>>("previewedThen");

    QTest::newRow("a minute after the notch, not a second before")
        << QList<int>{} << -1 << -1 << QList<int>{10, 30, 59, 60} << QList<bool>{true, true, true, false};
    QTest::newRow("a notch starts the minute again")
        << QList<int>{40} << -1 << -1 << QList<int>{60, 99, 100} << QList<bool>{true, true, false};
    QTest::newRow("held while the Show a Time window is open, a minute from its closing")
        << QList<int>{} << 20 << 600 << QList<int>{60, 599, 659, 660} << QList<bool>{true, true, true, false};
    QTest::newRow("the window opened and closed within the minute still gives a whole minute")
        << QList<int>{} << 5 << 30 << QList<int>{60, 89, 90} << QList<bool>{true, true, false};
}

void PreviewTest::backToNowAMinuteAfterTheLastChange()
{
    QFETCH(QList<int>, notchesAt);
    QFETCH(int, windowOpenedAt);
    QFETCH(int, windowClosedAt);
    QFETCH(QList<int>, ticksAt);
    QFETCH(QList<bool>, previewedThen);

    GuiFixture f;
    ui::ClockFace& other = twoFaces(f);
    turnWheel(f.faceView(), -120);
    QVERIFY(f.program().preview().previewedMoment());
    // What happens at each second, in order: notches, the window, ticks.
    QMap<int, QStringList> events;
    for (int at : notchesAt)
        events[at] << QStringLiteral("notch");
    if (windowOpenedAt >= 0) {
        events[windowOpenedAt] << QStringLiteral("open");
        events[windowClosedAt] << QStringLiteral("close");
    }
    for (qsizetype i = 0; i < ticksAt.size(); ++i)
        events[ticksAt[i]] << QStringLiteral("tick %1").arg(i);
    for (auto it = events.cbegin(); it != events.cend(); ++it) {
        secondsLater(f, it.key());
        for (const QString& event : it.value()) {
            if (event == QLatin1String("notch")) {
                turnWheel(f.faceView(), 120);
            } else if (event == QLatin1String("open")) {
                f.program().preview().openShowTime(&f.clock());
            } else if (event == QLatin1String("close")) {
                QTest::keyClick(control<QTimeEdit>(*f.program().preview().showTimeWindow(), "timeEdit"),
                                Qt::Key_Escape);
            } else {
                const int i = event.section(QLatin1Char(' '), 1).toInt();
                f.tick();
                const bool previewed = f.program().preview().previewedMoment().has_value();
                QVERIFY2(previewed == previewedThen[i], qPrintable(QStringLiteral("at %1 s").arg(it.key())));
                QCOMPARE(buttonOf(other).showsPreview(), previewed);
            }
        }
    }
    // Back to now, zone 1 shows the clock as it is then, nine hours behind it.
    const QDateTime zoneNow =
        QDateTime(QDate(2024, 1, 7), QTime(9, 5, 30), QTimeZone::utc()).addSecs(ticksAt.last() - 9 * 3600);
    QCOMPARE(reading(f.clock()), zoneNow.toString(u"yyyyMMdd HHmm"));
}

void PreviewTest::signOnEveryFacesButton_data()
{
    // What the skin's folder holds besides its five sheets, and the size of the second face.
    QTest::addColumn<QString>("previewFile");
    QTest::addColumn<QSize>("signSize");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("skinSign"); // the skin's sign shows, else the button inverted
    QTest::addColumn<bool>("refused");  // a line says the file was not used

    QTest::newRow("no sign in the skin: inverted") << QString() << QSize() << 100 << false << false;
    QTest::newRow("no sign in the skin, at 200 %: inverted") << QString() << QSize() << 200 << false << false;
    QTest::newRow("preview.bmp") << "preview.bmp" << QSize(20, 13) << 100 << true << false;
    QTest::newRow("preview.bmp at 200 %: in blocks") << "preview.bmp" << QSize(20, 13) << 200 << true << false;
    QTest::newRow("preview.bmp at 300 %: in blocks") << "preview.bmp" << QSize(20, 13) << 300 << true << false;
    QTest::newRow("a language's own sign over the skin's") << "ja/preview.bmp" << QSize(20, 13) << 100 << true << false;
    QTest::newRow("a sign of another size is not used: inverted")
        << "preview.bmp" << QSize(21, 13) << 100 << false << true;
    QTest::newRow("a sign that is no picture is not used: inverted")
        << "preview.bmp" << QSize(0, 0) << 100 << false << true;
}

void PreviewTest::signOnEveryFacesButton()
{
    QFETCH(QString, previewFile);
    QFETCH(QSize, signSize);
    QFETCH(int, percent);
    QFETCH(bool, skinSign);
    QFETCH(bool, refused);

    // A sign whose every pixel differs from its neighbours, so that a shifted, mirrored or smoothed copy shows.
    QImage sign;
    if (signSize.isValid() && !signSize.isEmpty()) {
        sign = QImage(signSize, QImage::Format_RGB32);
        for (int y = 0; y < sign.height(); ++y)
            for (int x = 0; x < sign.width(); ++x)
                sign.setPixel(x, y, qRgb(10 * x + 3, 17 * y + 5, 200 - 7 * x));
    }
    GuiFixture f([&](const QDir& dir) {
        if (previewFile.isEmpty())
            return;
        if (previewFile.contains(QLatin1Char('/'))) {
            dir.mkpath(previewFile.section(QLatin1Char('/'), 0, 0));
            // The skin's own sign, which the language's replaces.
            QImage plain(20, 13, QImage::Format_RGB32);
            plain.fill(Qt::red);
            QVERIFY(fixture::writeBmp24(plain, dir.filePath(QStringLiteral("preview.bmp"))));
        }
        if (sign.isNull()) {
            QFile broken(dir.filePath(previewFile));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("BM not a picture");
        } else {
            QVERIFY(fixture::writeBmp24(sign, dir.filePath(previewFile)));
        }
    });
    ui::ClockFace& other = twoFaces(f);
    other.setSizePercent(percent);
    QCOMPARE(f.program().skin().skin().refused.size(), refused ? 1 : 0);
    // The first face at 100 %, the second at the size chosen.
    const std::array<ui::FaceSettingsButton*, 2> buttons{&buttonOf(f.clock()), &buttonOf(other)};
    const std::array<int, 2> factors{1, percent / 100};
    const QString plainName = buttons[0]->accessibleName();
    std::array<QImage, 2> before;
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        before[b] = buttons[b]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(before[b].size(), QSize(20, 13) * factors[b]);
    }

    turnWheel(f.faceView(), 120);
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        QVERIFY(buttons[b]->showsPreview());
        QCOMPARE(buttons[b]->accessibleName(), QStringLiteral("プレビュー中: ") + plainName);
        const QImage during = buttons[b]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(during.size(), before[b].size());
        QStringList wrong;
        for (int y = 0; y < during.height(); ++y) {
            for (int x = 0; x < during.width(); ++x) {
                // The inverted button is compared inside its outline, where the style draws the button itself.
                const bool edge = x < 2 || y < 2 || x >= during.width() - 2 || y >= during.height() - 2;
                if (!skinSign && edge)
                    continue;
                const QRgb expected = skinSign ? sign.pixel(x / factors[b], y / factors[b])
                                               : (before[b].pixel(x, y) ^ 0x00ffffffu);
                if (during.pixel(x, y) != expected && wrong.size() < 5)
                    wrong << QStringLiteral("(%1, %2) %3 not %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(during.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                                 .arg(expected & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
        QVERIFY2(wrong.isEmpty(),
                 qPrintable(QStringLiteral("face %1: ").arg(b + 1) + wrong.join(QStringLiteral("; "))));
    }

    // Back to now, every button is as before, and so is its name.
    f.program().preview().backToNow();
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        QVERIFY(!buttons[b]->showsPreview());
        QCOMPARE(buttons[b]->accessibleName(), plainName);
        QCOMPARE(buttons[b]->grab().toImage().convertToFormat(QImage::Format_RGB32), before[b]);
    }
}

void PreviewTest::showATime_data()
{
    // The second face shows faceZone; the window is opened on it, and its fields start at defaultDate and
    // defaultTime in that face's place; then date (none: as it is), place (an index of the list; -1: as it starts)
    // and time are chosen, in that order.
    QTest::addColumn<int>("faceZone");
    QTest::addColumn<QDate>("defaultDate");
    QTest::addColumn<QTime>("defaultTime");
    QTest::addColumn<int>("place");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<qint64>("moment");
    QTest::addColumn<QString>("first");  // zone 1, nine hours behind the machine's UTC clock
    QTest::addColumn<QString>("second"); // faceZone
    QTest::addColumn<QString>("tip");    // the second face's

    // At 09:05:30 UTC on the 7th: zone 2 (eight hours behind) shows 01:05 on the 7th, zone 7 (nineteen behind) 14:05
    // on the 6th.
    QTest::newRow("the face's place, the day after")
        << 2 << QDate(2024, 1, 7) << QTime(1, 5) << -1 << QDate(2024, 1, 8) << QTime(15, 0)
        << qint64(utcMs(2024, 1, 8, 23, 0)) << "20240108 1400"
        << "20240108 1500"
        << "プレビュー: 15:00 (Ｓ) +37時間55分";
    QTest::newRow("today where the face's place is still on the day before")
        << 7 << QDate(2024, 1, 6) << QTime(14, 5) << -1 << QDate(2024, 1, 6) << QTime(20, 0)
        << qint64(utcMs(2024, 1, 7, 15, 0)) << "20240107 0600"
        << "20240106 2000"
        << "プレビュー: 20:00 (Ｈ) +5時間55分";
    QTest::newRow("another mark's place") << 2 << QDate(2024, 1, 7) << QTime(1, 5) << 6 << QDate(2024, 1, 6)
                                          << QTime(15, 0) << qint64(utcMs(2024, 1, 7, 10, 0)) << "20240107 0100"
                                          << "20240107 0200"
                                          << "プレビュー: 02:00 (Ｓ) +0時間55分";
    QTest::newRow("today follows the place chosen")
        << 2 << QDate(2024, 1, 7) << QTime(1, 5) << 6 << QDate() << QTime(20, 0) << qint64(utcMs(2024, 1, 7, 15, 0))
        << "20240107 0600"
        << "20240107 0700"
        << "プレビュー: 07:00 (Ｓ) +5時間55分";
    QTest::newRow("a date typed stays when the place changes")
        << 2 << QDate(2024, 1, 7) << QTime(1, 5) << 6 << QDate(2024, 1, 9) << QTime(20, 0)
        << qint64(utcMs(2024, 1, 10, 15, 0)) << "20240110 0600"
        << "20240110 0700"
        << "プレビュー: 07:00 (Ｓ) +77時間55分";
    QTest::newRow("a mark's place of one's own, half an hour off the hour")
        << 2 << QDate(2024, 1, 7) << QTime(1, 5) << 2 << QDate(2024, 1, 7) << QTime(12, 0)
        << qint64(utcMs(2024, 1, 7, 6, 30)) << "20240106 2130"
        << "20240106 2230"
        << "プレビュー: 22:30 (Ｓ) -2時間36分";
    QTest::newRow("years ahead") << 2 << QDate(2024, 1, 7) << QTime(1, 5) << -1 << QDate(2031, 12, 31) << QTime(23, 30)
                                 << qint64(utcMs(2032, 1, 1, 7, 30)) << "20311231 2230"
                                 << "20311231 2330"
                                 << "プレビュー: 23:30 (Ｓ) +69982時間25分";
    QTest::newRow("long ago") << 2 << QDate(2024, 1, 7) << QTime(1, 5) << -1 << QDate(1901, 2, 3) << QTime(6, 0)
                              << qint64(utcMs(1901, 2, 3, 14, 0)) << "19010203 0500"
                              << "19010203 0600"
                              << "プレビュー: 06:00 (Ｓ) -1077547時間6分";
}

void PreviewTest::showATime()
{
    QFETCH(int, faceZone);
    QFETCH(QDate, defaultDate);
    QFETCH(QTime, defaultTime);
    QFETCH(int, place);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(qint64, moment);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, tip);

    // Mark 3 has a place of one's own, five and a half hours ahead of UTC.
    model::Settings remembered;
    remembered.marks[2] = {QStringLiteral("Asia/Kolkata"), QStringLiteral("実家")};
    GuiFixture f({}, model::ZoneMode::FixedOffsets, remembered);
    ui::ClockFace& other = twoFaces(f);
    other.selectZoneAt(Qt::LeftButton, markOf(faceZone).x(), markOf(faceZone).y());
    f.tick();
    // Chosen in that face's menu.
    QAction* showTime = menuAction(other, QStringLiteral("showTimeAction"));
    QVERIFY(showTime);
    emit other.menu()->aboutToShow();
    showTime->trigger();
    ui::ShowTimeWindow* window = f.program().preview().showTimeWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    auto* dateEdit = control<QDateEdit>(*window, "dateEdit");
    auto* timeEdit = control<QTimeEdit>(*window, "timeEdit");
    auto* placeBox = control<QComboBox>(*window, "placeBox");
    QCOMPARE(dateEdit->date(), defaultDate);
    QCOMPARE(timeEdit->time(), defaultTime);
    QCOMPARE(placeBox->currentIndex(), faceZone - 1);
    // Every mark, as the face prints it, with its place of one's own, else its hours from the machine's clock (two
    // marks share a letter).
    const QStringList marks{
        QStringLiteral("Ｅ　(-9時間)"),  QStringLiteral("Ｓ　(-8時間)"),  QStringLiteral("Ｇ　実家"),
        QStringLiteral("Ｓ　(-1時間)"),  QStringLiteral("Ｊ　(±0時間)"),  QStringLiteral("Ａ　(+1時間)"),
        QStringLiteral("Ｈ　(-19時間)"), QStringLiteral("Ｗ　(-17時間)"), QStringLiteral("Ｅ　(-14時間)")};
    QStringList listed;
    for (int i = 0; i < placeBox->count(); ++i)
        listed << placeBox->itemText(i);
    QCOMPARE(listed, marks);

    if (date.isValid())
        dateEdit->setDate(date);
    if (place >= 0)
        placeBox->setCurrentIndex(place);
    timeEdit->setTime(time);
    QTest::keyClick(timeEdit, Qt::Key_Return);
    QVERIFY(!window->isVisible());
    QCOMPARE(f.program().preview().previewedMoment(), std::optional<std::int64_t>(moment));
    QCOMPARE(reading(f.clock()), first);
    QCOMPARE(reading(other), second);
    QCOMPARE(other.toolTip(), tip);
    // Closed, the window holds the preview no more.
    QVERIFY(!f.program().preview().isHeld());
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
    f.setNow(2024, 1, 7, 9, 5, 45); // the preview, begun now, lasts beyond the countdown's end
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
