#include "ui/ClockWindow.h"

#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "model/Places.h"
#include "model/ScreenPlacement.h"
#include "platform/AlarmSound.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "platform/WallClock.h"
#include "ui/ClockMenu.h"
#include "ui/FaceView.h"
#include "ui/MessageWindow.h"
#include "ui/SettingsDialog.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QBackingStore>
#include <QMoveEvent>
#include <QPainter>
#include <QWindow>

namespace layout = model::face_layout;

namespace {

constexpr int kTickMs = 450;

constexpr QRect toQRect(const model::Rect& r) { return QRect(r.Left, r.Top, r.width(), r.height()); }
constexpr QRect kSettingsButtonGeometry = toQRect(layout::kSettingsButton);

constexpr Qt::WindowFlags kBorderlessFlags = Qt::Window | Qt::FramelessWindowHint;
// A fixed frame with a title bar and a close box only.
constexpr Qt::WindowFlags kTitledFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The face less the part that the settings button covers: that part cannot be seen, and leaving it out of a
// repaint spares the button a repaint in its style, which costs more than the face itself.
const QRegion& visibleFace()
{
    static const QRegion region =
        QRegion(0, 0, layout::kFaceWidth, layout::kFaceHeight) - QRegion(kSettingsButtonGeometry);
    return region;
}

} // namespace

ClockWindow::ClockWindow(model::ZoneMode zoneMode) : QWidget(nullptr, kBorderlessFlags), zoneMode_(zoneMode)
{
    setWindowTitle(QStringLiteral("ほしまるの世界時計 Ver2.1"));
    setFixedSize(layout::kFaceWidth, layout::kFaceHeight);
    placedAt_ = QPoint(0, -1); // one pixel above the top edge of the screen, as the clock has always stood
    move(placedAt_);
    connect(new platform::ScreenWatcher(this), &platform::ScreenWatcher::geometryChanged, this,
            &ClockWindow::followScreen);

    faceView_ = new FaceView(composer_.face(), this);
    faceView_->setGeometry(0, 0, layout::kFaceWidth, layout::kFaceHeight);
    connect(faceView_, &FaceView::pressed, this, &ClockWindow::selectZoneAt);
    connect(faceView_, &FaceView::doubleClicked, this, [this](Qt::MouseButton button, int x, int y) {
        // Qt sends press, release, double-click, release: the second press arrives as the double-click, which
        // toggles the title bar first and is then a press like the first, so a double-click on a mark also selects
        // it. Only the left button double-clicks: a right or middle one is two presses that do nothing.
        if (button == Qt::LeftButton)
            toggleTitleBar();
        selectZoneAt(button, x, y);
    });
    connect(faceView_, &FaceView::firstPainted, this, &ClockWindow::firstPainted);

    settingsButton_ = new QPushButton(this);
    settingsButton_->setObjectName(QStringLiteral("settingsButton"));
    settingsButton_->setGeometry(kSettingsButtonGeometry);
    QFont buttonFont(QStringLiteral("ＭＳ ゴシック"));
    buttonFont.setPixelSize(11);
    buttonFont.setBold(true);
    settingsButton_->setFont(buttonFont);
    QPalette buttonPalette = settingsButton_->palette();
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    settingsButton_->setPalette(buttonPalette);
    settingsButton_->setFocusPolicy(Qt::NoFocus);
    settingsButton_->setAutoDefault(false);
    settingsButton_->setAccessibleName(QStringLiteral("使用法と時計配置・簡易タイマーの設定を開く"));
    updateButtonAccessibleText();
    connect(settingsButton_, &QPushButton::clicked, this, &ClockWindow::openSettings);

    tickTimer_ = new QTimer(this);
    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(kTickMs);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    connect(tickTimer_, &QTimer::timeout, this, &ClockWindow::tick);

    platform::guarded([this] { load(); });
    // The countdown is checked by the tick also where the face cannot tick (a picture could not be read).
    tickTimer_->start();
}

// The message window and the dialog go before the countdown and the face they were given.
ClockWindow::~ClockWindow() = default;

void ClockWindow::load()
{
    // A picture that cannot be read stops the start here: the clock then shows what was read and never ticks.
    composer_.load();
    zone_ = 1;
    zoneOffset_ = *model::zoneOffset(zone_);
    faceTicking_ = true;
}

void ClockWindow::openSettings()
{
    platform::guarded([this] {
        if (!settingsDialog_) {
            // Made on first use: a clock that is only looked at never holds their widgets and fonts.
            settingsDialog_ = std::make_unique<SettingsDialog>(countdown_, this);
            messageWindow_ = std::make_unique<MessageWindow>(this);
            connect(settingsDialog_.get(), &SettingsDialog::cornerRequested, this, &ClockWindow::moveToCorner);
            connect(settingsDialog_.get(), &SettingsDialog::quitRequested, this, &QWidget::close);
            connect(settingsDialog_.get(), &SettingsDialog::countdownShown, this, &ClockWindow::showCountdownRunning);
        }
        settingsDialog_->showDialog();
    });
}

void ClockWindow::selectZoneAt(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    platform::guarded([&] {
        if (const std::int32_t z = model::zoneAt(x, y); z != 0)
            zone_ = z;
        // Stored again on every press, also when the zone did not change. After a failed start the zone is 0 and
        // names no row: the offset then stays as it is.
        if (const model::Real48* offset = model::zoneOffset(zone_))
            zoneOffset_ = *offset;
        unshown_ |= composer_.drawFlag(zone_);
    });
}

void ClockWindow::toggleTitleBar()
{
    platform::guarded([this] {
        const QPoint outerTopLeft = frameGeometry().topLeft();
        titled_ = !titled_;
        const bool wasVisible = isVisible();
        setWindowFlags(windowFlagsNow()); // recreates the window, hidden
        setFixedSize(layout::kFaceWidth, layout::kFaceHeight);
        placedAt_ = outerTopLeft;
        move(outerTopLeft);
        if (wasVisible)
            show();
    });
}

Qt::WindowFlags ClockWindow::windowFlagsNow() const
{
    return (titled_ ? kTitledFlags : kBorderlessFlags) | (onTop_ ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
}

void ClockWindow::setOnTop(bool onTop)
{
    if (onTop == onTop_)
        return;
    onTop_ = onTop;
    // The native window takes the new stacking as it is, without being made again: the window manager is told, and
    // the clock stays where it stands. A window not made yet gets it when it is.
    if (QWindow* window = windowHandle())
        window->setFlags(windowFlagsNow());
    else
        setWindowFlags(windowFlagsNow());
}

void ClockWindow::setZoneMode(model::ZoneMode mode)
{
    if (mode == zoneMode_)
        return;
    zoneMode_ = mode;
    accessibleZone_ = -1; // the place's name is told instead of the mark, or the other way round
    if (faceTicking_) {
        platform::guarded([this] { tickFace(); });
    }
}

ClockMenu* ClockWindow::menu()
{
    if (!menu_) {
        menu_ = new ClockMenu(this);
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            menu_->setTicks({zoneMode_ == model::ZoneMode::RealPlaces, onTop_, false, false});
        });
        connect(menu_, &ClockMenu::realPlacesToggled, this, [this](bool on) {
            setZoneMode(on ? model::ZoneMode::RealPlaces : model::ZoneMode::FixedOffsets);
        });
        connect(menu_, &ClockMenu::onTopToggled, this, &ClockWindow::setOnTop);
        connect(menu_, &ClockMenu::settingsRequested, this, &ClockWindow::openSettings);
        connect(menu_, &ClockMenu::quitRequested, this, &QWidget::close);
    }
    return menu_;
}

void ClockWindow::openMenu(const QPoint& pos)
{
    menu()->popup(mapToGlobal(pos));
}

void ClockWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // A right press (which selects no zone), the Menu key, or Shift+F10 below.
    openMenu(event->reason() == QContextMenuEvent::Mouse ? event->pos() : QPoint(0, height()));
}

void ClockWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openMenu(QPoint(0, height()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClockWindow::moveToCorner(Qt::Corner corner)
{
    // The whole monitor the clock is on counts, panels included, and nothing is clamped: the clock's outer edges go
    // onto the monitor's edges. Sideways first, then up or down.
    const QRect screen = platform::screenGeometry(this);
    const QSize outer = frameGeometry().size();
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const int left = right ? screen.right() + 1 - outer.width() : screen.left();
    const int top = bottom ? screen.bottom() + 1 - outer.height() : screen.top();
    corner_ = corner;
    placedAt_ = QPoint(left, top);
    // A titled window hears of the first step's move too, after both steps: it is the program's, not a drag.
    passingThrough_ = QPoint(left, frameGeometry().y());
    if (left != frameGeometry().x())
        move(left, frameGeometry().y());
    if (top != frameGeometry().y())
        move(frameGeometry().x(), top);
}

void ClockWindow::followScreen(const QRect& oldScreen, const QRect& newScreen)
{
    const QRect outer(placedAt_, frameGeometry().size());
    placedAt_ = model::placeAfterScreenChange(corner_, oldScreen, newScreen, outer);
    move(placedAt_);
}

void ClockWindow::moveEvent(QMoveEvent* event)
{
    // Only a window with a title bar can be dragged: a move there that the program did not ask for is the user's,
    // and the window no longer keeps to a corner. A borderless window moves only where the program puts it (or
    // where the window manager pulls it when the screen changes, which followScreen puts right).
    const QPoint at = frameGeometry().topLeft();
    if (titled_ && isVisible() && at != placedAt_ && at != passingThrough_) {
        corner_.reset();
        placedAt_ = frameGeometry().topLeft();
    }
    QWidget::moveEvent(event);
}

void ClockWindow::tick()
{
    if (faceTicking_) {
        try {
            tickFace();
        } catch (...) {
            // An error of the face would come back at every tick, a box over a box: it is reported once, and the
            // face then stands as a face that could not load does. The countdown goes on.
            faceTicking_ = false;
            platform::reportCurrentException();
        }
    }
    platform::guarded([this] {
        checkCountdown();
        updateButtonAccessibleText();
    });
}

void ClockWindow::tickFace()
{
    // Weekday, date and time all come from the one zone time, so they always agree.
    const model::DecodedDateTime t = model::decodeDateTime(zoneTimeNow());
    unshown_ |= composer_.compose(t);
    if (!unshown_.isEmpty()) {
        showFace(visibleFace() & unshown_);
        unshown_ = QRect();
    }
    updateAccessibleText(t);
}

void ClockWindow::showFace(const QRegion& region)
{
    // The face view stands at the window's origin and paints nothing but the face: its changed part is drawn into
    // the window's backing store and flushed from there, as the view's repaint would, without sending a paint
    // event through the widget tree. A window that is not on the screen is left to its next repaint.
    QBackingStore* store = backingStore();
    QWindow* window = windowHandle();
    if (!store || !window || !window->isExposed()) {
        faceView_->update(region);
        return;
    }
    store->beginPaint(region);
    {
        QPainter painter(store->paintDevice());
        painter.setClipRegion(region);
        const QRect bounds = region.boundingRect();
        painter.drawImage(bounds.topLeft(), composer_.face(), bounds);
    }
    store->endPaint();
    store->flush(region, window);
}

double ClockWindow::zoneTimeNow()
{
    if (zoneMode_ == model::ZoneMode::RealPlaces) {
        if (const auto place = placeClock_.timeAt(zone_, model::millisecondsSince1970(platform::utcNow()))) {
            zoneTime_ = model::Real48::fromDouble(place->dateTime);
            return place->dateTime;
        }
    }
    zoneTime_ = model::zoneTimeAt(platform::now(), zoneOffset_);
    return zoneTime_.toDouble();
}

void ClockWindow::checkCountdown()
{
    // Both are decided at the same moment: a countdown that runs out with both wanted sounds the alarm first and
    // then shows the message.
    const model::Countdown::Due due = countdown_.dueAt(platform::utcNow());
    if (!settingsDialog_)
        return; // nothing can have armed it
    if (due.alarm) {
        settingsDialog_->untickAlarmSound();
        showCountdownRunning(false);
        countdown_.disarm();
        platform::playAlarmSound(platform::AlarmSound::Plain);
        platform::playAlarmSound(platform::AlarmSound::Warning);
    }
    if (due.message) {
        settingsDialog_->untickShowMessage();
        showCountdownRunning(false);
        countdown_.disarm();
        messageWindow_->showMessage(settingsDialog_->messageText());
    }
}

void ClockWindow::showCountdownRunning(bool running)
{
    settingsButton_->setText(running ? QStringLiteral("■") : QString());
}

void ClockWindow::closeEvent(QCloseEvent* event)
{
    // The main window: closing it asks the loop to end. The window stays until the program exits.
    event->ignore();
    QCoreApplication::quit();
}

// ---------------------------------------------------------------------------------------------------------------
// What assistive technology is told

void ClockWindow::updateAccessibleText(const model::DecodedDateTime& t)
{
    // Checked first, without building any text, so that a tick that changes neither minute, day nor zone
    // allocates nothing and listeners hear of no change.
    if (zone_ == accessibleZone_ && composer_.dateText() == accessibleDate_ && composer_.timeText() == accessibleTime_)
        return;
    accessibleZone_ = zone_;
    accessibleDate_ = composer_.dateText();
    accessibleTime_ = composer_.timeText();
    static const char16_t* const kWeekdays[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    // The zone's mark, or with real places the place's name.
    const model::Zone* zone = zone_ >= 1 && zone_ <= model::kZoneCount ? &model::zoneTable()[zone_ - 1] : nullptr;
    const model::Place* place = zoneMode_ == model::ZoneMode::RealPlaces ? model::placeOfZone(zone_) : nullptr;
    const QString mark = place ? QString::fromUtf8(place->japaneseName)
                               : zone ? QString::fromUtf8(zone->mark) : QString();
    const QString weekday = QString::fromUtf16(kWeekdays[(t.weekday - 1) % 7]);
    const QString name = QStringLiteral("%1 %2/%3/%4(%5) %6:%7")
                             .arg(mark)
                             .arg(t.date.year, 4, 10, QLatin1Char('0'))
                             .arg(t.date.month, 2, 10, QLatin1Char('0'))
                             .arg(t.date.day, 2, 10, QLatin1Char('0'))
                             .arg(weekday)
                             .arg(t.hour, 2, 10, QLatin1Char('0'))
                             .arg(t.minute, 2, 10, QLatin1Char('0'));
    setAccessibleName(name);
    faceView_->setAccessibleName(name);
    const QString where = place ? QStringLiteral("%1 (%2) ").arg(mark, QString::fromUtf8(place->timeZoneId))
                                : QStringLiteral("ゾーン%1").arg(mark);
    const QString description = QStringLiteral("%1の時刻 %2年%3月%4日 %5曜日 %6時%7分")
                                    .arg(where)
                                    .arg(t.date.year)
                                    .arg(t.date.month)
                                    .arg(t.date.day)
                                    .arg(weekday)
                                    .arg(t.hour)
                                    .arg(t.minute, 2, 10, QLatin1Char('0'));
    setAccessibleDescription(description);
    faceView_->setAccessibleDescription(description);
}

void ClockWindow::updateButtonAccessibleText()
{
    const int running = countdown_.armed() ? 1 : 0;
    if (running == accessibleRunning_)
        return;
    accessibleRunning_ = running;
    settingsButton_->setAccessibleDescription(running ? QStringLiteral("簡易タイマー動作中")
                                                      : QStringLiteral("簡易タイマー停止中"));
}
