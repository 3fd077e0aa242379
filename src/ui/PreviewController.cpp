#include "ui/PreviewController.h"

#include "model/Mark.h"
#include "model/Preview.h"
#include "model/Zones.h"
#include "platform/ErrorReport.h"
#include "platform/WallClock.h"
#include "ui/ClockFace.h"
#include "ui/ClockState.h"
#include "ui/FacesController.h"
#include "ui/MarkTips.h"
#include "ui/ShowTimeWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QTime>

#include <array>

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

QStringList PreviewController::markNames() const
{
    QStringList names;
    for (std::int32_t mark = 1; mark <= model::kZoneCount; ++mark) {
        const model::Zone& zone = model::zoneTable()[std::size_t(mark - 1)];
        const QString letter = QCoreApplication::translate("model::Zones", zone.mark);
        const QString where = markWhere(mark, state_.zoneMode(), state_.markPlace(mark), state_.ownCity(mark));
        if (where.isEmpty() || where == letter) {
            // A mark of a fixed offset (two marks may share a letter): told by its hours from the machine's clock.
            const QString hours = zone.offsetHours > 0   ? QStringLiteral("+%1").arg(zone.offsetHours)
                                  : zone.offsetHours < 0 ? QString::number(zone.offsetHours)
                                                         : QStringLiteral("±0");
            //: A mark to choose in Show a Time (%1), with its hours ahead of the machine's local time (%2: "+1", "-9").
            names << tr("%1　(%2時間)").arg(letter, hours);
        } else {
            //: A mark to choose in Show a Time (%1), with its place (%2).
            names << tr("%1　%2").arg(letter, where);
        }
    }
    return names;
}

platform::ZoneClock& PreviewController::markClock(std::int32_t mark)
{
    std::array<QByteArray, model::kZoneCount> ids;
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = state_.markPlaces()[i].place.toLatin1();
    markClock_.setOwnPlaces(ids);
    markClock_.setZone(mark);
    return markClock_;
}

void PreviewController::openShowTime(ClockFace* face)
{
    if (!face || !faces_.facesTicking() || !model::Mark::of(face->zone()))
        return;
    platform::guarded([&] {
        if (!window_) {
            window_ = std::make_unique<ShowTimeWindow>();
            // The window holds the preview for as long as it is open.
            connect(window_.get(), &QDialog::finished, this, [this] { release(window_.get()); });
            connect(window_.get(), &ShowTimeWindow::showRequested, this, [this](int place, QDate date, QTime time) {
                if (place >= 0 && place < model::kZoneCount)
                    showMoment(markClock(place + 1).typedMoment(state_.zoneMode(), date, time));
            });
        }
        // The fields start at today and at the time the face shows, in the face's place.
        const QTime shown = QTime::fromString(QString::fromStdString(face->composer().timeText()), u"hhmm");
        const std::int64_t now = platform::utcNowMs();
        const QStringList names = markNames();
        QList<ShowTimeWindow::Place> places;
        for (std::int32_t mark = 1; mark <= model::kZoneCount; ++mark)
            places.append({names[mark - 1], markClock(mark).dateAt(state_.zoneMode(), now)});
        hold(window_.get());
        window_->ask(places, face->zone() - 1, shown.isValid() ? shown : QTime(0, 0), face);
    });
}

} // namespace ui
