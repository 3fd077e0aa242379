// What assistive technology learns through Qt's accessibility interfaces: the clock's zone, weekday, date and time
// as text, told again only when one of them changes; the tiny button's purpose and the countdown's state; the
// names of the dialog's and the message window's controls, which are their captions.
#include "GuiFixture.h"
#include "app/Translation.h"
#include "model/DateTime.h"
#include "ui/PlacePicker.h"
#include "ui/RingWindow.h"
#include "ui/ShowTimeWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// What a widget tells assistive technology, as stored. Qt sends NameChanged and DescriptionChanged to a screen
// reader at each write of these (and only while a platform bridge listens, never on the offscreen platform), so a
// write is what a test must see or not see. A write of a newly built text, even an equal one, replaces the stored
// string; an untouched one stays the very same shared string.
struct Told {
    QString name;
    QString description;

    explicit Told(const QWidget* w) : name(w->accessibleName()), description(w->accessibleDescription()) {}
};

// Which of the two texts were written since the snapshot.
QString writtenSince(const Told& before, const QWidget* w)
{
    QStringList written;
    if (w->accessibleName().constData() != before.name.constData())
        written << QStringLiteral("name");
    if (w->accessibleDescription().constData() != before.description.constData())
        written << QStringLiteral("description");
    return written.join(QLatin1Char('+'));
}

QString accessibleText(QObject* object, QAccessible::Text which)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QStringLiteral("<no accessible interface>");
}

// A point in the middle of a zone's mark on the face.
void pressMark(ui::ClockFace& clock, int zone)
{
    clock.selectZoneAt(Qt::LeftButton, 5 + 16 * (zone - 1) + 8, 70);
}

double moment(int year, int month, int day, int hour, int minute, int second, int millisecond = 0)
{
    return model::encodeDateTime(year, month, day, hour, minute, second, millisecond);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void clockText_data();
    void clockText();
    void toldOnlyWhenZoneMinuteOrDayChange_data();
    void toldOnlyWhenZoneMinuteOrDayChange();
    void settingsButtonAndCountdownState();
    void everyTabStopNamed_data();
    void everyTabStopNamed();
    void controlNamesAreTheirCaptions_data();
    void controlNamesAreTheirCaptions();
};

void AccessibilityTest::clockText_data()
{
    QTest::addColumn<double>("now");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("realPlaces");

    // Local Monday 2024-01-01 05:00; zone offsets -9, 0, +1 and -19 hours.
    const double newYear = moment(2024, 1, 1, 5, 0, 30);
    QTest::newRow("zone 1, back into the old year") << newYear << 1 << "Ｅ 2023/12/31(日) 20:00"
                                                    << "ゾーンＥの時刻 2023年12月31日日曜日 20時00分\n休日" << false;
    QTest::newRow("zone 5, local time") << newYear << 5 << "Ｊ 2024/01/01(月) 05:00"
                                        << "ゾーンＪの時刻 2024年1月1日月曜日 5時00分\n就寝中" << false;
    QTest::newRow("zone 6, an hour ahead") << newYear << 6 << "Ａ 2024/01/01(月) 06:00"
                                           << "ゾーンＡの時刻 2024年1月1日月曜日 6時00分\n就寝中" << false;
    QTest::newRow("zone 7, nineteen hours behind") << newYear << 7 << "Ｈ 2023/12/31(日) 10:00"
                                                   << "ゾーンＨの時刻 2023年12月31日日曜日 10時00分\n休日" << false;
    // Local Sunday 2024-01-07 09:05, zone 9 fourteen hours behind: Saturday evening.
    QTest::newRow("zone 9, Saturday") << moment(2024, 1, 7, 9, 5, 30) << 9 << "Ｅ 2024/01/06(土) 19:05"
                                      << "ゾーンＥの時刻 2024年1月6日土曜日 19時05分\n休日" << false;
    // The same Monday evening, after work.
    QTest::newRow("zone 5, after work") << moment(2024, 1, 1, 19, 30, 0) << 5 << "Ｊ 2024/01/01(月) 19:30"
                                        << "ゾーンＪの時刻 2024年1月1日月曜日 19時30分\n勤務時間外" << false;
    // Zones 2 and 3 share their offset and differ in their mark.
    QTest::newRow("zone 3, leap day") << moment(2024, 2, 29, 23, 59, 0) << 3 << "Ｇ 2024/02/29(木) 15:59"
                                      << "ゾーンＧの時刻 2024年2月29日木曜日 15時59分\n勤務時間 (あと2時間1分)"
                                      << false;
    // Real places at the UTC moment Monday 2024-07-15 13:05: each place's summer or winter time, named.
    const double july = moment(2024, 7, 15, 13, 5, 30);
    QTest::newRow("London in summer")
        << july << 1 << "ロンドン 2024/07/15(月) 14:05"
        << "ロンドン (Europe/London) の時刻 2024年7月15日月曜日 14時05分\n勤務時間 (あと3時間55分)" << true;
    QTest::newRow("Sydney in winter") << july << 6 << "シドニー 2024/07/15(月) 23:05"
                                      << "シドニー (Australia/Sydney) の時刻 2024年7月15日月曜日 23時05分\n就寝中"
                                      << true;
    QTest::newRow("Los Angeles in summer")
        << july << 8 << "ロサンゼルス 2024/07/15(月) 06:05"
        << "ロサンゼルス (America/Los_Angeles) の時刻 2024年7月15日月曜日 6時05分\n就寝中" << true;
}

void AccessibilityTest::clockText()
{
    QFETCH(double, now);
    QFETCH(int, zone);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, realPlaces);

    GuiFixture f({}, realPlaces ? model::ZoneMode::RealPlaces : model::ZoneMode::FixedOffsets);
    f.now = now;
    pressMark(f.clock(), zone);
    f.tick();
    // The window and its face view both tell it: a reader may land on either.
    for (QObject* object : {static_cast<QObject*>(&f.clock()), static_cast<QObject*>(&f.faceView())}) {
        QCOMPARE(accessibleText(object, QAccessible::Name), name);
        QCOMPARE(accessibleText(object, QAccessible::Description), description);
    }
}

void AccessibilityTest::toldOnlyWhenZoneMinuteOrDayChange_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<int>("zoneBefore");
    QTest::addColumn<double>("after");
    QTest::addColumn<int>("press"); // the mark pressed before the second tick, 0 for none, -1 off the marks
    QTest::addColumn<bool>("told");

    const double t = moment(2024, 1, 7, 9, 5, 30);
    QTest::newRow("next tick, same minute") << t << 1 << t + 0.45 / 86400 << 0 << false;
    QTest::newRow("seconds run on, same minute")
        << moment(2024, 1, 7, 9, 5, 0, 100) << 1 << moment(2024, 1, 7, 9, 5, 59, 900) << 0 << false;
    QTest::newRow("same zone pressed again") << t << 5 << t << 5 << false;
    QTest::newRow("press off the marks") << t << 5 << t << -1 << false;
    QTest::newRow("next minute") << moment(2024, 1, 7, 9, 5, 59, 900) << 1 << moment(2024, 1, 7, 9, 6, 0, 100) << 0
                                 << true;
    QTest::newRow("next hour") << moment(2024, 1, 7, 9, 59, 59) << 5 << moment(2024, 1, 7, 10, 0, 0) << 0 << true;
    QTest::newRow("midnight: the day turns")
        << moment(2024, 1, 7, 23, 59, 59) << 5 << moment(2024, 1, 8, 0, 0, 1) << 0 << true;
    QTest::newRow("another zone") << t << 1 << t << 6 << true;
    QTest::newRow("zone 2 to 3: same time, another mark") << t << 2 << t << 3 << true;
}

void AccessibilityTest::toldOnlyWhenZoneMinuteOrDayChange()
{
    QFETCH(double, before);
    QFETCH(int, zoneBefore);
    QFETCH(double, after);
    QFETCH(int, press);
    QFETCH(bool, told);

    GuiFixture f;
    ui::ClockFace& clock = f.clock();
    ui::FaceView* view = &f.faceView();
    QPushButton* settingsButton = &f.settingsButton();
    f.now = before;
    pressMark(clock, zoneBefore);
    f.tick();
    const Told window(&clock);
    const Told shownFace(view);
    const Told button(settingsButton);

    f.now = after;
    if (press > 0)
        pressMark(clock, press);
    else if (press < 0)
        clock.selectZoneAt(Qt::LeftButton, 30, 30);
    f.tick();

    // Both texts of the window and of its face view, once, or nothing at all.
    const QString expected = told ? QStringLiteral("name+description") : QString();
    QCOMPARE(writtenSince(window, &clock), expected);
    QCOMPARE(writtenSince(shownFace, view), expected);
    QCOMPARE(clock.accessibleName() != window.name, told);
    // The button's text is the countdown's, which no tick here changes.
    QCOMPARE(writtenSince(button, settingsButton), QString());
}

void AccessibilityTest::settingsButtonAndCountdownState()
{
    GuiFixture f;
    const DialogControls c = f.controls();
    QPushButton* button = &f.settingsButton();
    f.tick();
    QCOMPARE(accessibleText(button, QAccessible::Name), QStringLiteral("使用法と時計配置・簡易タイマーの設定を開く"));
    QCOMPARE(accessibleText(button, QAccessible::Description), QStringLiteral("簡易タイマー停止中"));
    QCOMPARE(accessibleText(c.statusLabel, QAccessible::Name), QStringLiteral("停止中"));
    const Told atStart(button);

    // A countdown of one hour with the alarm: the status says so at once, the button from the next tick on.
    c.hoursUpButton->click();
    c.alarmSoundCheck->setChecked(true);
    c.setButton->click();
    QVERIFY(f.countdown().armed());
    QCOMPARE(accessibleText(c.statusLabel, QAccessible::Name), QStringLiteral("動作中"));
    f.tick();
    QCOMPARE(accessibleText(button, QAccessible::Description), QStringLiteral("簡易タイマー動作中"));
    QCOMPARE(writtenSince(atStart, button), QStringLiteral("description"));
    const Told running(button);
    f.tick();
    QCOMPARE(writtenSince(running, button), QString());

    // Past the due moment: the tick that notices it stops the countdown; the button says so by the next.
    f.now += 1.0 / 24 + 1.0 / 86400;
    f.tick();
    QVERIFY(!f.countdown().armed());
    QCOMPARE(accessibleText(c.statusLabel, QAccessible::Name), QStringLiteral("停止中"));
    f.tick();
    QCOMPARE(accessibleText(button, QAccessible::Description), QStringLiteral("簡易タイマー停止中"));
    // Its name never changes: it always opens the dialog.
    QCOMPARE(button->accessibleName(), atStart.name);
}

void AccessibilityTest::everyTabStopNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QStringList languages{QString()};
    languages << app::availableTranslations();
    for (const QString& language : languages) {
        for (const char* window : {"mark's place", "alarm's place", "show a time", "ringing timer"})
            QTest::addRow("%s: %s", language.isEmpty() ? "Japanese" : qPrintable(language), window)
                << language << QString::fromLatin1(window);
    }
}

// Every control Tab reaches in the smaller windows has a name assistive technology reads.
void AccessibilityTest::everyTabStopNamed()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    app::Translations translations(language);
    translations.install();
    GuiFixture f;
    app::ClockApplication& program = f.program();
    QWidget* top = nullptr;
    if (window == QLatin1String("mark's place")) {
        program.places().openPlacePicker(3);
        top = program.places().placePicker();
    } else if (window == QLatin1String("alarm's place")) {
        program.places().openZonePicker(QStringLiteral("Asia/Tokyo"), QStringLiteral("7:30"));
        top = program.places().placePicker();
    } else if (window == QLatin1String("show a time")) {
        program.preview().openShowTime(&f.clock());
        top = program.preview().showTimeWindow();
    } else {
        program.alarms().clock().addTimer(1000, QString(), model::millisecondsSince1970(f.now));
        program.alarms().clock().addTimer(1000, QStringLiteral("お茶"), model::millisecondsSince1970(f.now));
        f.now += 2.0 / 86'400.0;
        f.tick();
        QVERIFY(program.alarms().ringWindow() && program.alarms().ringWindow()->isVisible());
        top = program.alarms().ringWindow();
    }
    QVERIFY(top);
    QVERIFY(QTest::qWaitForWindowExposed(top));
    int reached = 0;
    const QStringList unnamed = unnamedTabStops(top, &reached);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QVERIFY2(reached >= 3, qPrintable(QString::number(reached)));
}

void AccessibilityTest::controlNamesAreTheirCaptions_data()
{
    QTest::addColumn<int>("window"); // 2 the dialog, 3 the message window
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    // The check boxes are bare boxes; the captions beside them are labels of their own.
    QTest::newRow("alarm box") << 2 << "alarmSoundCheck"
                               << "アラーム音を鳴らす";
    QTest::newRow("message box") << 2 << "showMessageCheck"
                                 << "MSGを表示する";
    // The arrows around the hours and the minutes.
    QTest::newRow("hours down") << 2 << "hoursDownButton"
                                << "時間を減らす";
    QTest::newRow("hours up") << 2 << "hoursUpButton"
                              << "時間を増やす";
    QTest::newRow("minutes down") << 2 << "minutesDownButton"
                                  << "分を減らす";
    QTest::newRow("minutes up") << 2 << "minutesUpButton"
                                << "分を増やす";
    // The fields take the captions that follow or precede them: "今から [0] 時間 [00] 分後に", "MSG: [...]".
    QTest::newRow("hours field") << 2 << "hoursEdit"
                                 << "時間";
    QTest::newRow("minutes field") << 2 << "minutesEdit"
                                   << "分後に";
    QTest::newRow("message field") << 2 << "messageEdit"
                                   << "MSG";
    QTest::newRow("usage text") << 2 << "usageText"
                                << "使用法";
    // Buttons, panels and labels say what they show.
    QTest::newRow("quit") << 2 << "quitButton"
                          << "時計終了";
    QTest::newRow("OK") << 2 << "okButton"
                        << "ＯＫ";
    QTest::newRow("upper left") << 2 << "topLeftButton"
                                << "左上";
    QTest::newRow("upper right") << 2 << "topRightButton"
                                 << "右上";
    QTest::newRow("lower left") << 2 << "bottomLeftButton"
                                << "左下";
    QTest::newRow("lower right") << 2 << "bottomRightButton"
                                 << "右下";
    QTest::newRow("set") << 2 << "setButton"
                         << "設定";
    QTest::newRow("timer panel") << 2 << "countdownPanel"
                                 << "簡易タイマー";
    QTest::newRow("label before the hours") << 2 << "fromNowLabel"
                                            << "今から";
    QTest::newRow("alarm caption") << 2 << "alarmSoundLabel"
                                   << "アラーム音を鳴らす";
    QTest::newRow("status") << 2 << "statusLabel"
                            << "停止中";
    QTest::newRow("the dialog") << 2 << ""
                                << "使用法及び時計配置";
    QTest::newRow("message") << 3 << "messageText"
                             << "メッセージ";
    QTest::newRow("the message window") << 3 << ""
                                        << "簡易タイマーからのメッセージ";
}

void AccessibilityTest::controlNamesAreTheirCaptions()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    QFETCH(QString, name);

    GuiFixture f;
    QWidget* top = window == 2 ? static_cast<QWidget*>(&f.dialog()) : static_cast<QWidget*>(&f.messageWindow());
    QWidget* widget = control.isEmpty() ? top : top->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
