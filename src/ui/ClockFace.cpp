#include "ui/ClockFace.h"

#include "model/DateTime.h"
#include "model/FaceLayout.h"
#include "model/FaceZoom.h"
#include "model/Places.h"
#include "platform/Compositor.h"
#include "platform/ErrorReport.h"
#include "platform/WorkspaceHints.h"
#include "ui/ClockMenu.h"
#include "ui/ClockState.h"
#include "ui/FacePositioner.h"
#include "ui/FaceSettingsButton.h"
#include "ui/FaceView.h"
#include "ui/MarkTips.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QWindow>

namespace ui {

namespace layout = model::face_layout;

namespace {

constexpr Qt::WindowFlags kBorderlessFlags = Qt::Window | Qt::FramelessWindowHint;
// A fixed frame with a title bar and a close box only.
constexpr Qt::WindowFlags kTitledFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowCloseButtonHint;

// The face less the part that the settings button covers: that part cannot be seen, and leaving it out of a
// repaint spares the button a repaint in its style, which costs more than the face itself.
const QRegion& visibleFace()
{
    static const QRegion region =
        QRegion(0, 0, layout::kFaceWidth, layout::kFaceHeight) - QRegion(FaceSettingsButton::kFaceGeometry);
    return region;
}

} // namespace

ClockFace::ClockFace(const face::Skin& skin, bool picturesLoaded, const model::FaceSettings& remembered,
                     const ui::ClockState& state, const ui::ClockCommands& commands)
    : QWidget(nullptr, kBorderlessFlags),
      state_(state),
      commands_(commands),
      titled_(remembered.titled),
      onTop_(remembered.onTop),
      allWorkspaces_(remembered.allWorkspaces),
      inTaskBar_(remembered.inTaskBar),
      rememberedZone_(remembered.zone)
{
    setWindowTitle(tr("ほしまるの世界時計 Ver2.1"));
    setWindowFlags(windowFlagsNow());
    // A clock on the desktop is looked at while another program has the keyboard: its tooltips, which name its
    // places, show all the same.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    faceView_ = new FaceView(skin_.pictures.face(), this);
    faceView_->installEventFilter(this);
    tip_.emplace(faceView_, [this](std::int32_t mark) { return tipText(mark); });
    settingsButton_ = new FaceSettingsButton(this);
    connect(faceView_, &FaceView::pressed, this, &ClockFace::selectZoneAt);
    // The keyboard's outline shows once a key is pressed on the face, until the mouse presses it.
    connect(faceView_, &FaceView::pressed, settingsButton_, [this] { settingsButton_->showKeyboardFocus(false); });
    connect(faceView_, &FaceView::doubleClicked, this, [this](Qt::MouseButton button, int x, int y) {
        // Qt sends press, release, double-click, release: the second press arrives as the double-click, which
        // toggles the title bar first and is then a press like the first, so a double-click on a mark also selects
        // it. Only the left button double-clicks: a right or middle one is two presses that do nothing.
        if (button == Qt::LeftButton)
            toggleTitleBar();
        selectZoneAt(button, x, y);
    });
    connect(faceView_, &FaceView::wheelTurned, this, [this](int notches, Qt::KeyboardModifiers modifiers) {
        emit previewStepRequested(notches, modifiers.testFlag(Qt::ShiftModifier));
    });
    connect(faceView_, &FaceView::firstPainted, this, [this] {
        painted_ = true;
        positioner_->setDraggable(titled_);
        // Mapped now: the window manager is asked as well as told by the hint set before mapping.
        if (allWorkspaces_)
            platform::setOnAllWorkspaces(windowHandle(), true);
        if (titled_)
            positioner_->placeOnceFramed();
        emit firstPainted();
    });

    connect(settingsButton_, &QPushButton::clicked, this, [this] { trigger(commands_.settings); });
    size_ = remembered.size;
    applySize();

    // The pictures the program read; after a failed start the face shows what was read, selects no zone and never
    // ticks.
    skin_.pictures.loadFrom(skin.pictures);
    skin_.previewSign = skin.previewSign;
    settingsButton_->setPreviewSign(skin_.previewSign);
    picturesLoaded_ = picturesLoaded;
    if (remembered.opacity != 100)
        setOpacityPercent(remembered.opacity);
    if (picturesLoaded) {
        zoneClock_.setZone(remembered.zone);
        // The face picture shows the first zone's flag; another zone's is drawn over it.
        if (zone() != 1)
            platform::guarded([this] { drawShownFlag(); });
    }

    setOwnPlaces();
    if (picturesLoaded && skin.doubled) {
        skin_.doubled.emplace();
        skin_.doubled->loadFrom(*skin.doubled);
        platform::guarded([this] { showNewSkin(); });
    }
    settingsButton_->showCountdownRunning(state_.countdownRunning());
    if (state_.previewedMoment())
        followPreview();
    connect(&state_, &ui::ClockState::zoneModeChanged, this, [this] {
        previewDrawn_ = false;
        accessibleZone_ = -1; // the place's name is told instead of the mark, or the other way round
    });
    connect(&state_, &ui::ClockState::markPlacesChanged, this, &ClockFace::followMarkPlaces);
    connect(&state_, &ui::ClockState::previewChanged, this, &ClockFace::followPreview);
    connect(&state_, &ui::ClockState::countdownRunningChanged, settingsButton_,
            &FaceSettingsButton::showCountdownRunning);

    // A window manager that starts while the face is shown knows nothing of what was asked for without one.
    connect(new platform::WindowManagerWatcher(this, [this] { return internalWinId(); }),
            &platform::WindowManagerWatcher::windowManagerAppeared, this, &ClockFace::askWindowStatesAgain);

    // Where it was left, on today's monitors.
    positioner_ = new FacePositioner(this, remembered.placement);
    connect(positioner_, &FacePositioner::dragged, this, &ClockFace::dragged);
}

ClockFace::~ClockFace() = default;

void ClockFace::setOwnPlaces()
{
    std::array<QByteArray, model::kZoneCount> ids;
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = state_.markPlaces()[i].place.toLatin1();
    zoneClock_.setOwnPlaces(ids);
}

void ClockFace::followMarkPlaces()
{
    // The shown mark's flag is drawn anew where its place changed, and its time from the next tick on.
    setOwnPlaces();
    if (zone() == 0)
        return;
    previewDrawn_ = false;
    accessibleZone_ = -1;
    if (!flag_.shows(markPlace(zone())))
        platform::guarded([this] { unshown_ |= drawShownFlag(); });
}

QString ClockFace::markTipText(std::int32_t zone) const
{
    return markTip(zone, zoneMode(), markPlace(zone), state_.ownCity(zone));
}

QString ClockFace::placeLine() const
{
    return markLine(zone(), zoneMode(), markPlace(zone()), state_.ownCity(zone()));
}

QString ClockFace::tipText(std::int32_t mark) const
{
    QString text = mark != 0 ? markTipText(mark) : facesListing_ ? facesListing_() : placeLine();
    if (state_.stopwatchRunning())
        text += QLatin1Char('\n') + tr("ストップウォッチ計測中");
    return text;
}

bool ClockFace::eventFilter(QObject* watched, QEvent* event)
{
    // A preview's own tooltip on the face stands while a moment is previewed.
    if (watched == faceView_ && event->type() == QEvent::ToolTip && !preview_ && zone() != 0) {
        const auto* help = static_cast<QHelpEvent*>(event);
        tip_->show(help->globalPos(), markAt(help->pos()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QRect ClockFace::drawShownFlag()
{
    return flag_.draw(skin_, zone(), markPlace(zone()), skinFolder_);
}

std::optional<Qt::Corner> ClockFace::corner() const
{
    return positioner_->corner();
}

bool ClockFace::inColumn() const
{
    return positioner_->inColumn();
}

void ClockFace::placeInColumn(const QPoint& topLeft)
{
    positioner_->placeInColumn(topLeft);
}

void ClockFace::leaveColumn()
{
    positioner_->leaveColumn();
}

model::FaceSettings ClockFace::faceSettings() const
{
    model::FaceSettings settings;
    settings.zone = zone() != 0 ? zone() : rememberedZone_;
    settings.placement = positioner_->placement();
    settings.titled = titled_;
    settings.onTop = onTop_;
    settings.allWorkspaces = allWorkspaces_;
    settings.inTaskBar = inTaskBar_;
    settings.size = size_;
    settings.opacity = opacity_;
    return settings;
}

void ClockFace::selectZoneAt(Qt::MouseButton button, int x, int y)
{
    if (button == Qt::LeftButton)
        selectZone(model::zoneAt(x, y));
}

void ClockFace::selectZone(std::int32_t z)
{
    platform::guarded([&] {
        const bool zoneChanged = z != 0 && z != zone();
        if (zoneChanged) {
            zoneClock_.setZone(z);
            previewDrawn_ = false; // a preview shows its moment in the new zone
        }
        unshown_ |= drawShownFlag();
        if (zoneChanged)
            emit changed();
    });
}

void ClockFace::toggleTitleBar()
{
    platform::guarded([this] {
        const QPoint outerTopLeft = frameGeometry().topLeft();
        titled_ = !titled_;
        positioner_->setDraggable(titled_ && painted_);
        const bool wasVisible = isVisible();
        setWindowFlags(windowFlagsNow()); // recreates the window, hidden
        setFixedSize(faceSize());
        positioner_->placeAt(outerTopLeft);
        if (wasVisible)
            show();
        emit changed();
    });
}

void ClockFace::moveToCorner(Qt::Corner corner)
{
    positioner_->moveToCorner(corner);
    emit movedToCorner();
    emit changed();
}

Qt::WindowFlags ClockFace::windowFlagsNow() const
{
    return (titled_ ? kTitledFlags : kBorderlessFlags) | (onTop_ ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
}

void ClockFace::setOnTop(bool onTop)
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
    emit changed();
}

void ClockFace::setOnAllWorkspaces(bool on)
{
    if (on == allWorkspaces_)
        return;
    allWorkspaces_ = on;
    if (windowHandle())
        platform::setOnAllWorkspaces(windowHandle(), on);
    emit changed();
}

void ClockFace::setShownInTaskBar(bool shown)
{
    if (shown == inTaskBar_)
        return;
    inTaskBar_ = shown;
    if (windowHandle())
        platform::setShownInTaskBar(windowHandle(), shown);
    emit changed();
}

void ClockFace::askWindowStatesAgain()
{
    QWindow* window = windowHandle();
    if (!window || !isVisible())
        return;
    // Qt asks the window manager only for a change of the flags: off and on again asks the new one.
    if (onTop_) {
        window->setFlags(windowFlagsNow() & ~Qt::WindowStaysOnTopHint);
        window->setFlags(windowFlagsNow());
    }
    if (allWorkspaces_)
        platform::setOnAllWorkspaces(window, true);
}

void ClockFace::showEvent(QShowEvent* event)
{
    // Right before the window is mapped (also when the title bar's change made it anew): the window manager reads
    // the workspace hint as it maps the window.
    if (allWorkspaces_)
        platform::setOnAllWorkspaces(windowHandle(), true);
    if (!inTaskBar_)
        platform::setShownInTaskBar(windowHandle(), false);
    QWidget::showEvent(event);
}

ClockMenu* ClockFace::menu()
{
    if (!menu_) {
        menu_ = new ClockMenu(this, commands_);
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            // Asked as the menu opens: a compositing manager may have started or stopped since.
            menu_->setTicks({onTop_, allWorkspaces_, size_, opacity_,
                             platform::compositorRunning(windowHandle()).value_or(true), inTaskBar_});
        });
        connect(menu_, &ClockMenu::onTopToggled, this, &ClockFace::setOnTop);
        connect(menu_, &ClockMenu::allWorkspacesToggled, this, &ClockFace::setOnAllWorkspaces);
        connect(menu_, &ClockMenu::inTaskBarToggled, this, &ClockFace::setShownInTaskBar);
        connect(menu_, &ClockMenu::sizeChosen, this, &ClockFace::setSizePercent);
        connect(menu_, &ClockMenu::opacityChosen, this, [this](int percent) {
            if (percent == opacity_)
                return;
            setOpacityPercent(percent);
            emit changed();
        });
    }
    return menu_;
}

void ClockFace::trigger(QAction* command)
{
    ui::setCommandFace(command, this);
    command->trigger();
}

void ClockFace::setPictures(const face::Skin& skin)
{
    skin_.loadFrom(skin);
    settingsButton_->setPreviewSign(skin_.previewSign);
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        zoneClock_.setZone(rememberedZone_);
    }
    previewDrawn_ = false;
    showNewSkin();
}

void ClockFace::showNewSkin()
{
    // The face picture shows the first zone's flag; another zone's, or a place's own, is drawn over it, from the
    // skin's flags at both sizes. The whole face is new.
    flag_.setStale();
    if (picturesLoaded_ && (zone() != 1 || !markPlace(zone()).place.isEmpty()))
        drawShownFlag();
    faceView_->setDoubledFace(skin_.doubled ? &skin_.doubled->face() : nullptr);
    unshown_ = QRect(0, 0, layout::kFaceWidth, layout::kFaceHeight);
}

void ClockFace::setSkinFolder(const QString& folder)
{
    if (folder == skinFolder_)
        return;
    skinFolder_ = folder;
    // A place's flag may be the skin's own picture.
    flag_.setStale();
    if (picturesLoaded_ && !markPlace(zone()).place.isEmpty())
        platform::guarded([this] { unshown_ |= drawShownFlag(); });
}

QSize ClockFace::faceSize() const
{
    return QSize(layout::kFaceWidth, layout::kFaceHeight) * model::zoomFactor(size_);
}

void ClockFace::applySize()
{
    const int factor = model::zoomFactor(size_);
    setFixedSize(faceSize());
    faceView_->setGeometry(QRect(QPoint(0, 0), faceSize()));
    faceView_->setFactor(factor);
    settingsButton_->setFactor(factor);
}

void ClockFace::setSizePercent(int percent)
{
    if (percent == size_)
        return;
    const QPoint outerTopLeft = frameGeometry().topLeft();
    const QSize before = size();
    size_ = percent;
    applySize();
    // A face in a corner keeps to it: the sides on the corner's edges stay where they are, the frame's too.
    if (const std::optional<Qt::Corner> kept = corner()) {
        const QSize change = faceSize() - before;
        const bool right = *kept == Qt::TopRightCorner || *kept == Qt::BottomRightCorner;
        const bool bottom = *kept == Qt::BottomLeftCorner || *kept == Qt::BottomRightCorner;
        positioner_->placeAt(outerTopLeft - QPoint(right ? change.width() : 0, bottom ? change.height() : 0));
    }
    emit sizePercentChanged();
    emit changed();
}

void ClockFace::setOpacityPercent(int percent)
{
    opacity_ = percent;
    // The window manager's compositor shows it (_NET_WM_WINDOW_OPACITY); a window made anew keeps it.
    setWindowOpacity(percent / 100.0);
}

void ClockFace::openMenu(const QPoint& pos)
{
    menuMark_ = markAt(faceView_->mapFrom(this, pos));
    menu()->popup(mapToGlobal(pos));
}

std::int32_t ClockFace::markAt(const QPoint& pos) const
{
    const QPoint pixel = model::facePixelAt(pos.x(), pos.y(), faceView_->factor());
    return model::zoneAt(pixel.x(), pixel.y());
}

void ClockFace::tickFace()
{
    // A previewed moment stands still: it is drawn once, and later ticks only put a flag drawn since on the screen.
    const bool drawPreview = preview_ && !previewDrawn_;
    std::optional<model::DecodedDateTime> t;
    if (drawPreview) {
        t = model::decodeDateTime(zoneClock_.timeAt(zoneMode(), *preview_));
        unshown_ |= skin_.pictures.compose(*t, true);
        if (skin_.doubled)
            skin_.doubled->compose(*t, true);
        previewDrawn_ = true;
    } else if (!preview_) {
        // Weekday, date and time all come from the one zone time, so they always agree.
        t = model::decodeDateTime(zoneClock_.timeNow(zoneMode()));
        unshown_ |= skin_.pictures.compose(*t);
        if (skin_.doubled)
            skin_.doubled->compose(*t);
    }
    if (!unshown_.isEmpty()) {
        faceView_->showNow(visibleFace() & unshown_);
        unshown_ = QRect();
    }
    if (t)
        updateAccessibleText(*t);
    tip_->follow();
}

void ClockFace::followPreview()
{
    preview_ = state_.previewedMoment();
    previewNow_ = state_.previewChosenAt();
    previewDrawn_ = false;
    accessibleZone_ = -1; // what is shown is told anew
    settingsButton_->showPreview(preview_.has_value());
    if (!preview_)
        setToolTip(QString());
}

void ClockFace::closeEvent(QCloseEvent* event)
{
    // The close box: the program closes this face among several, or ends with the only one. Either way the program
    // decides, after this event.
    event->ignore();
    trigger(commands_.closeFace);
}

} // namespace ui
