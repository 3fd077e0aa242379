#include "ui/ClockWindow.h"

#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "model/FaceSet.h"
#include "model/Places.h"
#include "model/ScreenPlacement.h"
#include "platform/Autostart.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "platform/WallClock.h"
#include "platform/WorkspaceHints.h"
#include "ui/ClockMenu.h"
#include "ui/ClockProgram.h"
#include "ui/FaceView.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QScreen>
#include <QMoveEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace layout = model::face_layout;

namespace {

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

// A text translated in the context "ClockWindow" with a word on what it is, since a lone character says little.
struct Described {
    const char* source;
    const char* comment;
};

// The weekdays from Sunday, as the face shows them and as they are said; the months from January, as said.
constexpr Described kShortWeekdays[7] = {
    QT_TRANSLATE_NOOP3("ClockWindow", "日", "short weekday"), QT_TRANSLATE_NOOP3("ClockWindow", "月", "short weekday"),
    QT_TRANSLATE_NOOP3("ClockWindow", "火", "short weekday"), QT_TRANSLATE_NOOP3("ClockWindow", "水", "short weekday"),
    QT_TRANSLATE_NOOP3("ClockWindow", "木", "short weekday"), QT_TRANSLATE_NOOP3("ClockWindow", "金", "short weekday"),
    QT_TRANSLATE_NOOP3("ClockWindow", "土", "short weekday")};
constexpr Described kWeekdays[7] = {
    QT_TRANSLATE_NOOP3("ClockWindow", "日曜日", "weekday"), QT_TRANSLATE_NOOP3("ClockWindow", "月曜日", "weekday"),
    QT_TRANSLATE_NOOP3("ClockWindow", "火曜日", "weekday"), QT_TRANSLATE_NOOP3("ClockWindow", "水曜日", "weekday"),
    QT_TRANSLATE_NOOP3("ClockWindow", "木曜日", "weekday"), QT_TRANSLATE_NOOP3("ClockWindow", "金曜日", "weekday"),
    QT_TRANSLATE_NOOP3("ClockWindow", "土曜日", "weekday")};
constexpr Described kMonths[12] = {
    QT_TRANSLATE_NOOP3("ClockWindow", "1月", "month"),  QT_TRANSLATE_NOOP3("ClockWindow", "2月", "month"),
    QT_TRANSLATE_NOOP3("ClockWindow", "3月", "month"),  QT_TRANSLATE_NOOP3("ClockWindow", "4月", "month"),
    QT_TRANSLATE_NOOP3("ClockWindow", "5月", "month"),  QT_TRANSLATE_NOOP3("ClockWindow", "6月", "month"),
    QT_TRANSLATE_NOOP3("ClockWindow", "7月", "month"),  QT_TRANSLATE_NOOP3("ClockWindow", "8月", "month"),
    QT_TRANSLATE_NOOP3("ClockWindow", "9月", "month"),  QT_TRANSLATE_NOOP3("ClockWindow", "10月", "month"),
    QT_TRANSLATE_NOOP3("ClockWindow", "11月", "month"), QT_TRANSLATE_NOOP3("ClockWindow", "12月", "month")};

} // namespace

ClockWindow::ClockWindow(ClockProgram& program, const model::FaceSettings& remembered)
    : QWidget(nullptr, kBorderlessFlags), program_(program), titled_(remembered.titled), onTop_(remembered.onTop),
      allWorkspaces_(remembered.allWorkspaces), rememberedZone_(remembered.zone)
{
    setWindowTitle(tr("ほしまるの世界時計 Ver2.1"));
    setWindowFlags(windowFlagsNow());
    setFixedSize(layout::kFaceWidth, layout::kFaceHeight);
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
    connect(faceView_, &FaceView::firstPainted, this, [this] {
        painted_ = true;
        // Mapped now: the window manager is asked as well as told by the hint set before mapping.
        if (allWorkspaces_)
            platform::setOnAllWorkspaces(windowHandle(), true);
        placeInCornerOnceFramed();
        emit firstPainted();
    });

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
    settingsButton_->setAccessibleName(tr("使用法と時計配置・簡易タイマーの設定を開く"));
    updateButtonAccessibleText();
    connect(settingsButton_, &QPushButton::clicked, this, &ClockWindow::openSettings);

    // The pictures the program read; after a failed start the face shows what was read, selects no zone and never
    // ticks.
    composer_.loadFrom(program_.pictures());
    if (program_.picturesLoaded()) {
        zone_ = remembered.zone;
        zoneOffset_ = *model::zoneOffset(zone_);
        // The face picture shows the first zone's flag; another zone's is drawn over it.
        if (zone_ != 1)
            platform::guarded([this] { composer_.drawFlag(zone_); });
    }

    // Where it was left, on today's monitors.
    QList<model::Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.append({screen->name(), screen->geometry()});
    corner_ = remembered.placement.corner;
    placedAt_ = model::restoredTopLeft(remembered.placement, size(), monitors, platform::screenGeometry());
    move(placedAt_);
}

ClockWindow::~ClockWindow() = default;

model::FaceSettings ClockWindow::faceSettings() const
{
    model::FaceSettings settings;
    settings.zone = zone_ != 0 ? zone_ : rememberedZone_;
    const QScreen* screen = this->screen();
    const model::Monitor monitor = screen ? model::Monitor{screen->name(), screen->geometry()} : model::Monitor{};
    settings.placement = model::placementOf(corner_, QRect(placedAt_, frameGeometry().size()), monitor);
    settings.titled = titled_;
    settings.onTop = onTop_;
    settings.allWorkspaces = allWorkspaces_;
    return settings;
}

model::ZoneMode ClockWindow::zoneMode() const
{
    return program_.zoneMode();
}

model::Countdown& ClockWindow::countdown()
{
    return program_.countdown();
}

SettingsDialog* ClockWindow::settingsDialog() const
{
    return program_.settingsDialog();
}

MessageWindow* ClockWindow::messageWindow() const
{
    return program_.messageWindow();
}

void ClockWindow::tick()
{
    program_.tick();
}

void ClockWindow::openSettings()
{
    program_.openSettings(this);
}

void ClockWindow::selectZoneAt(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    platform::guarded([&] {
        if (const std::int32_t z = model::zoneAt(x, y); z != 0 && z != zone_) {
            zone_ = z;
            program_.remember();
        }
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
        program_.remember();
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
    program_.remember();
}

void ClockWindow::setOnAllWorkspaces(bool on)
{
    if (on == allWorkspaces_)
        return;
    allWorkspaces_ = on;
    if (windowHandle())
        platform::setOnAllWorkspaces(windowHandle(), on);
    program_.remember();
}

void ClockWindow::showEvent(QShowEvent* event)
{
    // Right before the window is mapped (also when the title bar's change made it anew): the window manager reads
    // the workspace hint as it maps the window.
    if (allWorkspaces_)
        platform::setOnAllWorkspaces(windowHandle(), true);
    QWidget::showEvent(event);
}

void ClockWindow::zoneModeChanged()
{
    accessibleZone_ = -1; // the place's name is told instead of the mark, or the other way round
    if (program_.facesTicking())
        platform::guarded([this] { tickFace(); });
}

ClockMenu* ClockWindow::menu()
{
    if (!menu_) {
        menu_ = new ClockMenu(this);
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            ClockMenu::Ticks ticks;
            ticks.realPlaces = program_.zoneMode() == model::ZoneMode::RealPlaces;
            ticks.onTop = onTop_;
            ticks.allWorkspaces = allWorkspaces_;
            ticks.startAtLogin = platform::isAutostartOn();
            ticks.canAddFace = model::canAddFace(program_.faces().size());
            ticks.canCloseFace = program_.faces().size() > 1;
            menu_->setTicks(ticks);
        });
        connect(menu_, &ClockMenu::realPlacesToggled, this, [this](bool on) {
            program_.setZoneMode(on ? model::ZoneMode::RealPlaces : model::ZoneMode::FixedOffsets);
        });
        connect(menu_, &ClockMenu::onTopToggled, this, &ClockWindow::setOnTop);
        connect(menu_, &ClockMenu::allWorkspacesToggled, this, &ClockWindow::setOnAllWorkspaces);
        connect(menu_, &ClockMenu::startAtLoginToggled, this, [](bool on) { platform::setAutostart(on); });
        connect(menu_, &ClockMenu::addFaceRequested, this, [this] { program_.addFace(this); });
        // Queued: the face goes away with the menu that asked for it.
        connect(menu_, &ClockMenu::closeFaceRequested, this, [this] { program_.closeFace(this); },
                Qt::QueuedConnection);
        connect(menu_, &ClockMenu::settingsRequested, this, &ClockWindow::openSettings);
        connect(menu_, &ClockMenu::quitRequested, &program_, &ClockProgram::quit);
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
    const QPoint target = model::anchoredTopLeft(corner, platform::screenGeometry(this), frameGeometry().size());
    const int left = target.x();
    const int top = target.y();
    corner_ = corner;
    placedAt_ = QPoint(left, top);
    // A titled window hears of the first step's move too, after both steps: it is the program's, not a drag.
    passingThrough_ = QPoint(left, frameGeometry().y());
    if (left != frameGeometry().x())
        move(left, frameGeometry().y());
    if (top != frameGeometry().y())
        move(frameGeometry().x(), top);
    program_.remember();
}

void ClockWindow::placeAt(const QPoint& topLeft)
{
    placedAt_ = topLeft;
    move(topLeft);
}

void ClockWindow::placeInCornerOnceFramed()
{
    // A titled window was placed at start by its face's size, its frame unknown: in a right or bottom corner its
    // frame would stand over the edge. Placed again by its outer size, at the same offset from the corner.
    if (!titled_ || !corner_ || *corner_ == Qt::TopLeftCorner)
        return;
    const QWindow* window = windowHandle();
    if (!window || window->frameMargins().isNull())
        return;
    const QRect screen = platform::screenGeometry(this);
    const QPoint offset = placedAt_ - model::anchoredTopLeft(*corner_, screen, size());
    placeAt(model::anchoredTopLeft(*corner_, screen, frameGeometry().size()) + offset);
}

void ClockWindow::followScreen(const QRect& oldScreen, const QRect& newScreen)
{
    const QRect outer(placedAt_, frameGeometry().size());
    placeAt(model::placeAfterScreenChange(corner_, oldScreen, newScreen, outer));
}

void ClockWindow::moveEvent(QMoveEvent* event)
{
    // Only a window with a title bar can be dragged: a move there that the program did not ask for is the user's,
    // and the window no longer keeps to a corner. A borderless window moves only where the program puts it (or
    // where the window manager pulls it when the screen changes, which followScreen puts right).
    const QPoint at = frameGeometry().topLeft();
    if (titled_ && isVisible() && painted_ && at != placedAt_ && at != passingThrough_) {
        corner_.reset();
        placedAt_ = at;
        emit dragged();
    }
    QWidget::moveEvent(event);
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
    const QImage& face = composer_.face();
    // On X11 the backing store paints into an image of the window's own pixel layout (opaque 32-bit pixels, stored
    // as premultiplied ARGB). At one device pixel a face pixel, the changed rows are copied straight into it: a
    // painter begun and ended for a few pixels cost a fifth of the whole tick.
    auto* target = dynamic_cast<QImage*>(store->paintDevice());
    const bool opaqueTarget = target && (target->format() == QImage::Format_RGB32 ||
                                         target->format() == QImage::Format_ARGB32_Premultiplied ||
                                         target->format() == QImage::Format_ARGB32);
    if (opaqueTarget && face.format() == QImage::Format_RGB32 && target->devicePixelRatio() == 1.0) {
        for (const QRect& changed : region) {
            const QRect rect = changed & face.rect() & target->rect();
            for (int y = rect.top(); y <= rect.bottom(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(face.constScanLine(y)) + rect.left();
                auto* to = reinterpret_cast<QRgb*>(target->scanLine(y)) + rect.left();
                // An RGB32 pixel's top byte is meant to be 0xff; it is made so, since the target reads it as alpha.
                for (int x = 0; x < rect.width(); ++x)
                    to[x] = from[x] | 0xff000000u;
            }
        }
    } else {
        QPainter painter(store->paintDevice());
        painter.setClipRegion(region);
        const QRect bounds = region.boundingRect();
        painter.drawImage(bounds.topLeft(), face, bounds);
    }
    store->endPaint();
    store->flush(region, window);
}

double ClockWindow::zoneTimeNow()
{
    if (program_.zoneMode() == model::ZoneMode::RealPlaces) {
        if (const auto place = placeClock_.timeAt(zone_, model::millisecondsSince1970(platform::utcNow()))) {
            zoneTime_ = model::Real48::fromDouble(place->dateTime);
            return place->dateTime;
        }
    }
    zoneTime_ = model::zoneTimeAt(platform::now(), zoneOffset_);
    return zoneTime_.toDouble();
}

void ClockWindow::showCountdownRunning(bool running)
{
    settingsButton_->setText(running ? QStringLiteral("■") : QString());
    updateButtonAccessibleText();
}

void ClockWindow::closeEvent(QCloseEvent* event)
{
    // Qt closes every window when the program quits: then it goes. Otherwise the close box of a face among several
    // closes that face, and of the only face ends the program.
    if (program_.isQuitting()) {
        event->accept();
        return;
    }
    event->ignore();
    if (program_.faces().size() > 1)
        QMetaObject::invokeMethod(&program_, [this] { program_.closeFace(this); }, Qt::QueuedConnection);
    else
        program_.quit();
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
    // The zone's mark, or with real places the place's name.
    const model::Zone* zone = zone_ >= 1 && zone_ <= model::kZoneCount ? &model::zoneTable()[zone_ - 1] : nullptr;
    const model::Place* place = program_.zoneMode() == model::ZoneMode::RealPlaces ? model::placeOfZone(zone_) : nullptr;
    const QString mark = place  ? QCoreApplication::translate("model::Places", place->japaneseName)
                         : zone ? QCoreApplication::translate("model::Zones", zone->mark)
                                : QString();
    const auto weekday = [&t](const Described (&names)[7]) {
        const Described& n = names[(t.weekday - 1) % 7];
        return tr(n.source, n.comment);
    };
    //: The face in short: the zone's mark (or the place), year, month, day, short weekday, hour and minute.
    const QString name = tr("%1 %2/%3/%4(%5) %6:%7")
                             .arg(mark)
                             .arg(t.date.year, 4, 10, QLatin1Char('0'))
                             .arg(t.date.month, 2, 10, QLatin1Char('0'))
                             .arg(t.date.day, 2, 10, QLatin1Char('0'))
                             .arg(weekday(kShortWeekdays))
                             .arg(t.hour, 2, 10, QLatin1Char('0'))
                             .arg(t.minute, 2, 10, QLatin1Char('0'));
    setAccessibleName(name);
    faceView_->setAccessibleName(name);
    //: A place and its time zone, where the time is told.
    const QString where = place ? tr("%1 (%2) ").arg(mark, QString::fromUtf8(place->timeZoneId))
                                //: A zone by its mark, where the time is told.
                                : tr("ゾーン%1").arg(mark);
    const Described& month = kMonths[std::clamp(t.date.month, 1, 12) - 1];
    //: The face in words: where (a zone or a place), year, month's name, day, weekday's name, hour and minute.
    const QString description = tr("%1の時刻 %2年%3%4日 %5 %6時%7分")
                                    .arg(where)
                                    .arg(t.date.year)
                                    .arg(tr(month.source, month.comment))
                                    .arg(t.date.day)
                                    .arg(weekday(kWeekdays))
                                    .arg(t.hour)
                                    .arg(t.minute, 2, 10, QLatin1Char('0'));
    setAccessibleDescription(description);
    faceView_->setAccessibleDescription(description);
}

void ClockWindow::updateButtonAccessibleText()
{
    const int running = program_.countdown().armed() ? 1 : 0;
    if (running == accessibleRunning_)
        return;
    accessibleRunning_ = running;
    settingsButton_->setAccessibleDescription(running ? tr("簡易タイマー動作中") : tr("簡易タイマー停止中"));
}
