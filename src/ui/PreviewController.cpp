#include "ui/PreviewController.h"

#include "model/Preview.h"
#include "platform/ErrorReport.h"
#include "platform/WallClock.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/FacesController.h"
#include "ui/ShowTimeWindow.h"

#include <QAction>
#include <QTime>

namespace ui {

PreviewController::PreviewController(ClockState& state, const FacesController& faces, QObject* parent)
    : QObject(parent),
      state_(state),
      faces_(faces),
      showTime_(new QAction(tr("時刻を指定して表示...(&V)"), this)),
      backToNow_(new QAction(tr("現在時刻に戻る(&N)"), this))
{
    showTime_->setObjectName(QStringLiteral("showTimeAction"));
    connect(showTime_, &QAction::triggered, this, [this] { openShowTime(faces_.faceOf(showTime_)); });
    backToNow_->setObjectName(QStringLiteral("backToNowAction"));
    backToNow_->setVisible(false);
    connect(backToNow_, &QAction::triggered, this, &PreviewController::backToNow);
    connect(&state, &ClockState::previewChanged, this,
            [this] { backToNow_->setVisible(state_.previewedMoment().has_value()); });
}

PreviewController::~PreviewController() = default;

std::optional<std::int64_t> PreviewController::previewedMoment() const
{
    return state_.previewedMoment();
}

void PreviewController::step(int notches, bool wholeHours)
{
    if (!faces_.facesTicking() || notches == 0)
        return;
    const std::int64_t from = state_.previewedMoment().value_or(platform::utcNowMs());
    // A notch with Shift moves the moment by a whole hour, on the quarter or off it.
    showMoment(wholeHours ? from + notches * std::int64_t(3'600'000) : model::stepQuarters(from, notches));
}

void PreviewController::showMoment(std::int64_t utcMs)
{
    if (!faces_.facesTicking())
        return;
    state_.setPreview(utcMs, platform::utcNowMs());
    changedAt_ = platform::elapsedMs();
}

void PreviewController::check()
{
    // Counted on the elapsed clock, which nobody sets and which runs on while the machine sleeps: a minute after the
    // last change, also across a suspend, whatever the wall clock was set to meanwhile.
    if (state_.previewedMoment() && holders_.isEmpty() && platform::elapsedMs() - changedAt_ >= kReturnAfterMs)
        backToNow();
}

void PreviewController::hold(const QObject* holder)
{
    holders_.insert(holder);
}

void PreviewController::release(const QObject* holder)
{
    if (holders_.remove(holder) && holders_.isEmpty())
        changedAt_ = platform::elapsedMs();
}

void PreviewController::backToNow()
{
    if (state_.previewedMoment())
        state_.setPreview(std::nullopt, 0);
}

void PreviewController::openShowTime(ClockFace* face)
{
    if (!face || !faces_.facesTicking())
        return;
    platform::guarded([&] {
        if (!window_) {
            window_ = std::make_unique<ShowTimeWindow>();
            // The window holds the preview for as long as it is open.
            connect(window_.get(), &QDialog::finished, this, [this] { release(window_.get()); });
            connect(window_.get(), &ShowTimeWindow::showRequested, this, [this](model::PreviewDay day, QTime time) {
                if (windowFace_)
                    showMoment(
                        windowFace_->zoneClock().typedMoment(state_.zoneMode(), platform::utcNowMs(), day, time));
            });
        }
        windowFace_ = face;
        // The field starts at the time the face shows.
        const QTime shown = QTime::fromString(QString::fromStdString(face->composer().timeText()), u"hhmm");
        hold(window_.get());
        window_->ask(face->whereText(), shown.isValid() ? shown : QTime(0, 0), face);
    });
}

} // namespace ui
