#pragma once
// The clock window: owns the face image, the five picture sheets and all of the clock's state; its 450 ms tick
// computes the zone time, draws the face and presents it.
#include "core/DateTime.h"
#include "core/PixelView.h"
#include "core/Real48.h"
#include "core/Rect.h"
#include "platform/DirectPresent.h"
#include "platform/Memory.h"
#include "platform/TickThread.h"

#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TForm1;

// The paint area: shows the face image 1:1 (or enlarged by whole device pixels) and passes mouse presses to the
// clock window's handlers.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(TForm1* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TForm1* owner_;
};

class TForm1 : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFaceWidth = 186;
    static constexpr int kFaceHeight = 84;

    TForm1();
    ~TForm1() override;

    // Controls
    TPaintBox* PaintBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* Button1 = nullptr;

    // Images: null until created by FormCreate.
    std::unique_ptr<QImage> FaceBitmap;
    std::unique_ptr<QImage> FlagStrip;
    std::unique_ptr<QImage> SmallDigits;
    std::unique_ptr<QImage> LargeDigits;
    std::unique_ptr<QImage> WeekdayStrip;

    core::Rect FaceRect;
    core::Rect DestRect;
    core::Rect SourceRect;
    core::Real48 ZoneOffset;
    core::Real48 ZoneTime;
    std::int32_t ZoneIndex = 0;
    std::int32_t ColonPhase = 0;
    std::string DateText;
    std::string TimeText;
    std::array<char, 8> DateDigits{};
    std::array<char, 4> TimeDigits{};
    std::int32_t TimerHours = 0;
    std::int32_t TimerMinutes = 0;
    double AlarmDueTime = 0.0;
    double TimerDuration = 0.0;
    std::int32_t TimerArmed = 0;

    // Event handlers
    void FormCreate();
    void FormDestroy();
    void Button1Click();
    void PaintBox1MouseDown(Qt::MouseButton button, std::int32_t x, std::int32_t y);
    void PaintBox1DblClick();
    void Timer1Timer();

    // Copies the whole face onto the screen, synchronously.
    void presentFace();
    // Copies what was drawn into the face since it was last presented: the tick's present, which so shows the
    // whole face as composed at no more cost than its changes.
    void presentChanges();

    // Outer bounds of the window, frame included.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int left);
    void setTop(int top);
    bool isTitled() const { return titled_; }

    // Lets a running tick move to a thread of its own (Timer1 then stops) whenever the window takes the face's
    // changes straight from it and no countdown runs: at rest the tick composes and presents the face there, and
    // only a new minute, day or zone (for assistive technology) wakes the GUI thread. Where the window stops taking
    // them (another screen scale, say) or a countdown starts, the tick goes back to Timer1. The application must
    // hold platform::eventLock() while it delivers events on the GUI thread.
    void tickOnOwnThread();

    // Makes the dialog and the message window (Form2, Form3); called when the button first asks for the dialog.
    void setSecondaryFormsMaker(std::function<void()> make) { makeSecondaryForms_ = std::move(make); }

    // What the paint area shows: the face as composed (a blank face before the first load).
    const QImage& faceImage() const;

signals:
    // The face has been on the screen for the first time.
    void firstPainted();

private:
    friend class TPaintBox;
    // Tests and benchmarks reach the drawing operations one by one through this.
    friend struct TForm1Access;

    // Drawing operations of the face
    void DrawFlag();
    void DrawColon();
    void DrawWeekday(int w);
    void DrawDate();
    void DrawTime();
    void DrawSmallDigit(std::int32_t x, char ch);
    void DrawLargeDigit(std::int32_t x, char ch);
    void GlyphCopy(const std::unique_ptr<QImage>& sheet);
    void TickGlyphCopy(const core::PixelView& sheet);
    // Takes the pixels the tick draws with from the images again; on the GUI thread, before it draws.
    void refreshViews();

    // The tick in its two halves: the new zone time drawn into the face, then everything else (present, assistive
    // technology, countdown).
    void composeTick();
    void finishTick();
    // The tick on its own thread: what is left for the GUI thread (a TickRequest).
    int threadTick(int pending);
    void guiFollowUp(int request);
    bool accessibleTextCurrent() const;

    // Countdown expiry checks, run by the tick
    void CheckAlarmExpiry();
    void CheckMessageExpiry();

    void updateAccessibleText(const core::DecodedDateTime& t);
    void updateButtonAccessibleText();

    void loadSheet(std::unique_ptr<QImage>& image, int width, int height, const char* fileName);
    void applyFrameState(bool titled);

    void composeFace(const core::DecodedDateTime& t);

    bool titled_ = false;
    bool painted_ = false; // the face has been on the screen
    std::function<void()> makeSecondaryForms_;
    QImage blankFace_;
    QRect unpresented_; // bounds of the face pixels drawn since the last present
    // The pixels of the face and of the sheets the tick draws from, taken from the images on the GUI thread (after
    // loading, and before each of its ticks and flag draws): a tick on its own thread draws on them without a call
    // into the toolkit. Nothing else writes to the face, so its pixels stay where they are in between.
    core::PixelView faceView_;
    core::PixelView smallDigitsView_;
    core::PixelView largeDigitsView_;
    core::PixelView weekdayView_;
    platform::DirectPresenter presenter_;
    platform::IdlePageTrimmer idlePages_; // asked by every tick at rest, on whichever thread ticks
    // The last copy the tick made to each of its destinations (the weekday and the twelve digits).
    struct CopyRecord {
        core::Rect dest;
        core::Rect source;
        const std::uint8_t* sheet = nullptr;
    };
    std::array<CopyRecord, 16> lastCopies_{};
    // What assistive technology was last told.
    std::int32_t accessibleZone_ = -1;
    std::string accessibleDate_;
    std::string accessibleTime_;
    std::int32_t accessibleArmed_ = -1;

    void startTickThread();
    void stopTickThread();
    bool tickThreadWanted_ = false;
    int wholeGuiTicksInARow_ = 0; // ticks the thread left whole to the GUI thread since its last one at rest
    std::unique_ptr<platform::TickThread> tickThread_;
    bool storeBehind_ = false; // the window shows direct presents that the backing store does not hold

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
