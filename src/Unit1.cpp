#include "Unit1.h"

#include "Forms.h"
#include "Unit2.h"
#include "Unit3.h"
#include "core/DateTime.h"
#include "core/Zones.h"
#include "face/FacePainter.h"
#include "platform/Beep.h"
#include "platform/BmpLoader.h"
#include "platform/Clock.h"
#include "platform/ErrorReport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>
#include <exception>

TForm1* Form1 = nullptr;

namespace {

constexpr int kTickMs = 450;
constexpr QRgb kBlue = 0xFF0000FF;  // clBlue
constexpr QRgb kLime = 0xFF00FF00;  // clLime

constexpr QRect kButton1Geometry(154, 64, 20, 13);
constexpr core::Rect kFlagDest{4, 4, 63, 58};
constexpr core::Rect kColonUpper{111, 37, 115, 41};
constexpr core::Rect kColonLower{111, 45, 115, 49};
constexpr core::Rect kWeekdayDest{152, 29, 178, 55};
constexpr std::array<std::int32_t, 8> kDateX{70, 82, 94, 106, 124, 136, 154, 166};
constexpr std::array<std::int32_t, 4> kTimeX{78, 94, 116, 132};

constexpr Qt::WindowFlags kBorderlessFlags = Qt::Window | Qt::FramelessWindowHint;
// A fixed frame with a title bar and a close box only.
constexpr Qt::WindowFlags kTitledFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A new image of the given size, white, as the picture sheets start before their files are read.
std::unique_ptr<QImage> blankImage(int width, int height)
{
    auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    image->fill(Qt::white);
    return image;
}

// The face less the part that the small button covers: that part cannot be seen, and leaving it out of a present
// spares the button a repaint in its style (which costs more than the face itself).
const QRegion& visibleFace()
{
    static const QRegion region =
        QRegion(0, 0, TForm1::kFaceWidth, TForm1::kFaceHeight) - QRegion(kButton1Geometry);
    return region;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(TForm1* owner) : QWidget(owner), owner_(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers every pixel: no background to erase first
}

// Whenever the platform repaints the clock (first showing, uncovering, the window recreated by the title-bar
// toggle), the face is presented: this is the clock window's repaint handler and its present at once.
void TPaintBox::paintEvent(QPaintEvent*)
{
    // On a high-density screen the painter scales the face by the device pixel ratio. Without smooth pixmap
    // transformation it samples the nearest face pixel, so every face pixel stays a sharp block: exactly square
    // at whole factors, and blocks of one or two device pixels at fractional ones, never a blur.
    QPainter painter(this);
    const QImage& face = owner_->faceImage();
    const QRect faceRect(0, 0, TForm1::kFaceWidth, TForm1::kFaceHeight);
    if (face.width() < faceRect.width() || face.height() < faceRect.height())
        painter.fillRect(faceRect, Qt::black); // a face picture smaller than the face leaves the rest black
    painter.drawImage(QPoint(0, 0), face, faceRect);
    if (!owner_->painted_) {
        owner_->painted_ = true;
        emit owner_->firstPainted();
    }
}

namespace {

// The face pixel under the mouse. Positions are in logical pixels, which are face pixels. Where a platform passes
// fractions on a scaled screen, the pixel is the one the position lies in, not the nearest corner; xcb hands over
// positions already rounded to whole logical pixels, so there a press counts for the face pixel nearest to it.
QPoint facePixel(const QMouseEvent* event)
{
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = facePixel(event);
    platform::guarded([&] { owner_->PaintBox1MouseDown(event->button(), p.x(), p.y()); });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double-click, release; the second press raises the double-click first and then
    // reaches the press handler again, so a double-click on a mark also selects it. Only the left button
    // double-clicks: a right or middle one is two presses that do nothing.
    const QPoint p = facePixel(event);
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton)
        platform::guarded([&] { owner_->PaintBox1DblClick(); });
    platform::guarded([&] { owner_->PaintBox1MouseDown(button, p.x(), p.y()); });
}

// ---------------------------------------------------------------------------------------------------------------
// TForm1

TForm1::TForm1() : QWidget(nullptr, kBorderlessFlags)
{
    Form1 = this;
    setWindowTitle(QStringLiteral("ほしまるの世界時計 Ver2.1"));
    setFixedSize(kFaceWidth, kFaceHeight);
    move(0, -1); // one pixel above the top edge of the screen, as the clock has always stood

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setGeometry(0, 0, kFaceWidth, kFaceHeight);

    Button1 = new QPushButton(this);
    Button1->setGeometry(kButton1Geometry);
    QFont buttonFont(QStringLiteral("ＭＳ ゴシック"));
    buttonFont.setPixelSize(11);
    buttonFont.setBold(true);
    Button1->setFont(buttonFont);
    QPalette buttonPalette = Button1->palette();
    buttonPalette.setColor(QPalette::ButtonText, Qt::black);
    Button1->setPalette(buttonPalette);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setAutoDefault(false);
    Button1->setAccessibleName(QStringLiteral("使用法と時計配置・簡易タイマーの設定を開く"));
    updateButtonAccessibleText();
    connect(Button1, &QPushButton::clicked, this, [this] { platform::guarded([this] { Button1Click(); }); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickMs);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] {
        platform::guarded([this] { Timer1Timer(); });
        if (TimerArmed != 0)
            return;
        idlePages_.atRest();
        // The first tick at rest whose present went straight to the window moves the ticking to its own thread.
        if (tickThreadWanted_ && presenter_.armed())
            startTickThread();
    });

    platform::guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    tickThread_.reset(); // no tick runs once the window starts to go
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::loadSheet(std::unique_ptr<QImage>& image, int width, int height, const char* fileName)
{
    image = blankImage(width, height);
    *image = platform::loadBmpFile(QString::fromLatin1(fileName));
}

void TForm1::FormCreate()
{
    loadSheet(FaceBitmap, kFaceWidth, kFaceHeight, "bd.bmp");
    FaceRect = {0, 0, kFaceWidth, kFaceHeight};
    loadSheet(FlagStrip, 531, 54, "flag.bmp");
    loadSheet(SmallDigits, 121, 20, "ns.bmp");
    loadSheet(LargeDigits, 161, 26, "nl.bmp");
    loadSheet(WeekdayStrip, 190, 28, "yo.bmp");
    refreshViews();
    ZoneIndex = 1;
    ZoneOffset = *core::zoneOffset(1);
    ColonPhase = 1;
    // The pen (black, solid, one pixel) and the solid brush are fixed in face::framedRect.
    Timer1->start();
    TimerHours = 0;
    TimerMinutes = 0;
    TimerArmed = 0;
}

void TForm1::FormDestroy()
{
    FaceBitmap.reset();
    FlagStrip.reset();
    SmallDigits.reset();
    LargeDigits.reset();
    WeekdayStrip.reset();
    refreshViews();
}

void TForm1::refreshViews()
{
    faceView_ = FaceBitmap ? face::writableView(*FaceBitmap) : core::PixelView{};
    smallDigitsView_ = SmallDigits ? face::readOnlyView(*SmallDigits) : core::PixelView{};
    largeDigitsView_ = LargeDigits ? face::readOnlyView(*LargeDigits) : core::PixelView{};
    weekdayView_ = WeekdayStrip ? face::readOnlyView(*WeekdayStrip) : core::PixelView{};
}

void TForm1::Button1Click()
{
    if (!Form2 && makeSecondaryForms_)
        makeSecondaryForms_();
    if (Form2)
        Form2->showDialog();
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, std::int32_t x, std::int32_t y)
{
    if (button != Qt::LeftButton)
        return;
    const std::int32_t z = core::HitTestMark(x, y);
    if (z != 0)
        ZoneIndex = z;
    // Stored again on every press, also when the zone did not change. After a failed start ZoneIndex is 0 and
    // names no row: the offset then stays as it is.
    if (const core::Real48* offset = core::zoneOffset(ZoneIndex))
        ZoneOffset = *offset;
    DrawFlag();
}

void TForm1::PaintBox1DblClick()
{
    applyFrameState(!titled_);
    presentFace();
}

void TForm1::applyFrameState(bool titled)
{
    const QPoint outerTopLeft = frameGeometry().topLeft();
    titled_ = titled;
    const bool wasVisible = isVisible();
    setWindowFlags(titled ? kTitledFlags : kBorderlessFlags); // recreates the window, hidden
    setFixedSize(kFaceWidth, kFaceHeight);
    move(outerTopLeft);
    if (wasVisible)
        show();
}

void TForm1::Timer1Timer()
{
    refreshViews();
    composeTick();
    finishTick();
}

void TForm1::composeTick()
{
    ZoneTime = core::zoneTimeAt(platform::now(), ZoneOffset);
    // Weekday, date and time all come from the one stored zone time, so they always agree.
    composeFace(core::decodeDateTime(ZoneTime.toDouble()));
}

void TForm1::finishTick()
{
    presentChanges();
    updateAccessibleText(core::decodeDateTime(ZoneTime.toDouble()));
    if (TimerArmed == 1 && Form2) {
        if (Form2->CheckBox1->isChecked())
            CheckAlarmExpiry();
        // Read after the alarm check, whatever it did; TimerArmed is not looked at again.
        if (Form2->CheckBox2->isChecked())
            CheckMessageExpiry();
    }
    updateButtonAccessibleText();
}

namespace {

// What a tick on its own thread leaves to the GUI thread.
enum TickRequest : int {
    kNothingLeft = 0,
    kFinishOnGui = 1, // composed, the rest is the GUI thread's
    kTickOnGui = 2,   // the whole tick
};

} // namespace

void TForm1::tickOnOwnThread()
{
    tickThreadWanted_ = true;
    // The clock stops when the event loop ends, before the windows start to go.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        tickThreadWanted_ = false;
        tickThread_.reset();
    });
}

void TForm1::startTickThread()
{
    // A clock whose start failed stands still: there is no tick to move.
    if (tickThread_ || !Timer1->isActive())
        return;
    try {
        tickThread_ = std::make_unique<platform::TickThread>(
            std::chrono::milliseconds(kTickMs), [this](int pending) { return threadTick(pending); },
            [this](int request) { guiFollowUp(request); });
    } catch (const std::exception&) {
        tickThreadWanted_ = false; // no thread to be had (out of threads or file descriptors): Timer1 goes on
        return;
    }
    Timer1->stop();
    wholeGuiTicksInARow_ = 0;
}

void TForm1::stopTickThread()
{
    if (!tickThread_)
        return;
    tickThread_.reset();
    Timer1->start();
}

int TForm1::threadTick(int pending)
{
    // Between the GUI thread's events only: a tick that would have to wait for one is left to that thread, and so is
    // a tick that comes while the GUI thread still owes a whole one (the two are then done as one, as a timer late
    // in its event loop would do them, rather than this one getting ahead).
    std::unique_lock<std::recursive_mutex> lock(platform::eventLock(), std::try_to_lock);
    if (!lock.owns_lock() || pending == kTickOnGui)
        return kTickOnGui;
    // At rest: the face presented straight to the window before, no countdown, and assistive technology told of
    // the countdown's state. Anything else is the GUI thread's.
    if (!faceView_ || !presenter_.armed() || TimerArmed != 0 || accessibleArmed_ != TimerArmed)
        return kTickOnGui;
    wholeGuiTicksInARow_ = 0;
    try {
        composeTick();
    } catch (...) {
        // No message box can be shown from here: the GUI thread ticks again and reports what goes wrong there.
        return kTickOnGui;
    }
    const QRect changed = unpresented_;
    if (!changed.isEmpty()) {
        // The button's part of the face is the GUI thread's to present (it repaints the button over it).
        if (face::overlap(changed, kButton1Geometry) || !presenter_.presentAside(faceView_, changed))
            return kFinishOnGui;
        unpresented_ = QRect();
        storeBehind_ = true;
    }
    if (!accessibleTextCurrent())
        return kFinishOnGui;
    // Still between events: no library is loaded or unloaded on the GUI thread while pages are dropped.
    idlePages_.atRest();
    return kNothingLeft;
}

void TForm1::guiFollowUp(int request)
{
    const std::lock_guard<std::recursive_mutex> lock(platform::eventLock());
    if (request != kTickOnGui) {
        platform::guarded([this] { finishTick(); });
        return;
    }
    platform::guarded([this] { Timer1Timer(); });
    // While every tick is the GUI thread's (a window that takes no direct present, a running countdown), the tick's
    // own thread only adds a wake-up to each one: after a few in a row the ticking goes back to Timer1 (from the
    // event loop, not from inside the thread's own delivery), which hands it back once the clock is at rest again.
    if (++wholeGuiTicksInARow_ == 4)
        QMetaObject::invokeMethod(this, [this] { stopTickThread(); }, Qt::QueuedConnection);
}

bool TForm1::event(QEvent* event)
{
    // A new native window (the first, or another after the frame was switched) is no longer the one the tick
    // presents to; the next present on the GUI thread checks it again. Its events are watched from the start.
    if (event->type() == QEvent::WinIdChange) {
        presenter_.disarm();
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle()) {
        switch (event->type()) {
        case QEvent::Expose:
            // The toolkit shows an exposed window from its backing store, which the direct presents do not write:
            // the face is repainted into it first.
            if (storeBehind_) {
                storeBehind_ = false;
                PaintBox1->update(visibleFace());
            }
            break;
        case QEvent::ScreenChangeInternal:
        case QEvent::PlatformSurface:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            presenter_.disarm(); // perhaps another scale, or no window: checked again by the next present
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::composeFace(const core::DecodedDateTime& t)
{
    DrawColon();
    DrawWeekday(t.weekday);
    DateText = core::formatDate8(t);
    for (std::size_t i = 0; i < DateDigits.size(); ++i)
        DateDigits[i] = i < DateText.size() ? DateText[i] : '\0';
    DrawDate();
    TimeText = core::formatTime4(t);
    for (std::size_t i = 0; i < TimeDigits.size(); ++i)
        TimeDigits[i] = i < TimeText.size() ? TimeText[i] : '\0';
    DrawTime();
}

void TForm1::presentFace()
{
    unpresented_ = QRect();
    PaintBox1->repaint(visibleFace());
}

void TForm1::presentChanges()
{
    // What the screen shows is the whole face either way: everything else on it was presented before and has not
    // changed since. Most ticks change only the colon, a 4 x 12 corner of the face.
    const QRect changed = unpresented_;
    unpresented_ = QRect();
    if (changed.isEmpty())
        return;
    const QRegion visible = visibleFace() & changed;
    // Once the face has been painted, the changes go straight to the screen where the platform allows it: a
    // repaint would cost the tick several times more than the pixels.
    if (painted_ && presenter_.present(PaintBox1, faceImage(), visible)) {
        storeBehind_ = true;
        return;
    }
    PaintBox1->repaint(visible);
}

const QImage& TForm1::faceImage() const
{
    if (FaceBitmap)
        return *FaceBitmap;
    return blankFace_;
}

// ---------------------------------------------------------------------------------------------------------------
// What assistive technology is told

void TForm1::updateAccessibleText(const core::DecodedDateTime& t)
{
    // Checked first, without building any text, so that a tick that changes neither minute, day nor zone
    // allocates nothing and listeners hear of no change.
    if (accessibleTextCurrent())
        return;
    accessibleZone_ = ZoneIndex;
    accessibleDate_ = DateText;
    accessibleTime_ = TimeText;
    static const char16_t* const kWeekdays[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    const core::Zone* zone = ZoneIndex >= 1 && ZoneIndex <= core::kZoneCount ? &core::zoneTable()[ZoneIndex - 1]
                                                                              : nullptr;
    const QString mark = zone ? QString::fromUtf8(zone->mark) : QString();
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
    PaintBox1->setAccessibleName(name);
    const QString description = QStringLiteral("ゾーン%1の時刻 %2年%3月%4日 %5曜日 %6時%7分")
                                    .arg(mark)
                                    .arg(t.date.year)
                                    .arg(t.date.month)
                                    .arg(t.date.day)
                                    .arg(weekday)
                                    .arg(t.hour)
                                    .arg(t.minute, 2, 10, QLatin1Char('0'));
    setAccessibleDescription(description);
    PaintBox1->setAccessibleDescription(description);
}

bool TForm1::accessibleTextCurrent() const
{
    return ZoneIndex == accessibleZone_ && DateText == accessibleDate_ && TimeText == accessibleTime_;
}

void TForm1::updateButtonAccessibleText()
{
    if (TimerArmed == accessibleArmed_)
        return;
    accessibleArmed_ = TimerArmed;
    Button1->setAccessibleDescription(TimerArmed == 1 ? QStringLiteral("簡易タイマー動作中")
                                                      : QStringLiteral("簡易タイマー停止中"));
}

// ---------------------------------------------------------------------------------------------------------------
// Face composition

void TForm1::GlyphCopy(const std::unique_ptr<QImage>& sheet)
{
    if (sheet) {
        const QRect changed = face::copyRect(faceView_, DestRect, face::readOnlyView(*sheet), SourceRect);
        unpresented_ = face::bounds(unpresented_, changed);
    }
}

void TForm1::TickGlyphCopy(const core::PixelView& sheet)
{
    if (!faceView_ || !sheet)
        return;
    // The weekday and the twelve digits each have a destination that no other drawing touches, and the sheets
    // never change after they are loaded: a copy of the same cell to the same place as at the last tick would
    // leave every pixel as it is, so it is skipped. Most ticks then draw nothing but the colon.
    for (CopyRecord& record : lastCopies_) {
        if (record.sheet == nullptr || record.dest == DestRect) {
            if (record.sheet == sheet.bits && record.source == SourceRect)
                return;
            record = {DestRect, SourceRect, sheet.bits};
            break;
        }
    }
    unpresented_ = face::bounds(unpresented_, face::copyRect(faceView_, DestRect, sheet, SourceRect));
}

void TForm1::DrawFlag()
{
    refreshViews();
    const std::int32_t z = ZoneIndex;
    SourceRect = {59 * (z - 1), 0, 59 * (z - 1) + 59, 54};
    DestRect = kFlagDest;
    GlyphCopy(FlagStrip);
}

void TForm1::DrawColon()
{
    const QRgb colour = ColonPhase == 1 ? kBlue : kLime;
    unpresented_ = face::bounds(unpresented_, face::framedRect(faceView_, kColonUpper, colour));
    unpresented_ = face::bounds(unpresented_, face::framedRect(faceView_, kColonLower, colour));
    ColonPhase = ColonPhase == 1 ? 0 : 1;
}

void TForm1::DrawWeekday(int w)
{
    SourceRect = {27 * w - 26, 1, 27 * w, 27};
    DestRect = kWeekdayDest;
    TickGlyphCopy(weekdayView_);
}

void TForm1::DrawDate()
{
    for (std::size_t i = 0; i < kDateX.size(); ++i)
        DrawSmallDigit(kDateX[i], DateDigits[i]);
}

void TForm1::DrawTime()
{
    for (std::size_t i = 0; i < kTimeX.size(); ++i)
        DrawLargeDigit(kTimeX[i], TimeDigits[i]);
}

// A character other than a digit leaves SourceRect.Left as the previous glyph copy of any kind left it.
void TForm1::DrawSmallDigit(std::int32_t x, char ch)
{
    DestRect = {x, 7, x + 11, 25};
    SourceRect.Top = 1;
    SourceRect.Bottom = 19;
    if (ch >= '0' && ch <= '9')
        SourceRect.Left = 1 + 12 * (ch - '0');
    SourceRect.Right = SourceRect.Left + 11;
    TickGlyphCopy(smallDigitsView_);
}

void TForm1::DrawLargeDigit(std::int32_t x, char ch)
{
    DestRect = {x, 30, x + 15, 54};
    SourceRect.Top = 1;
    SourceRect.Bottom = 25;
    if (ch >= '0' && ch <= '9')
        SourceRect.Left = 1 + 16 * (ch - '0');
    SourceRect.Right = SourceRect.Left + 15;
    TickGlyphCopy(largeDigitsView_);
}

// ---------------------------------------------------------------------------------------------------------------
// Countdown expiry

void TForm1::CheckAlarmExpiry()
{
    // Expired only once now is strictly later than the due moment.
    if (AlarmDueTime - platform::now() >= 0)
        return;
    Form2->CheckBox1->setChecked(false); // runs CheckBox1Click before going on
    Button1->setText(QString());
    TimerArmed = 0;
    platform::MessageBeep(platform::kBeepSimple);
    platform::MessageBeep(platform::kBeepExclamation);
}

void TForm1::CheckMessageExpiry()
{
    if (AlarmDueTime - platform::now() >= 0)
        return;
    Form2->CheckBox2->setChecked(false); // runs CheckBox2Click before going on
    Button1->setText(QString());
    TimerArmed = 0;
    Form3->Edit1->setText(Form2->Edit3->text());
    Form3->showMessageWindow();
}

// ---------------------------------------------------------------------------------------------------------------
// Window

int TForm1::Left() const { return frameGeometry().x(); }
int TForm1::Top() const { return frameGeometry().y(); }
int TForm1::Width() const { return frameGeometry().width(); }
int TForm1::Height() const { return frameGeometry().height(); }

void TForm1::setLeft(int left)
{
    if (left != Left())
        move(left, Top());
}

void TForm1::setTop(int top)
{
    if (top != Top())
        move(Left(), top);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The main window: closing it asks the loop to end. The window stays until the program exits.
    event->ignore();
    QCoreApplication::quit();
}
